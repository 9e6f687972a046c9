// The report list reads a family's group in one statement and leaves out rows whose layout is
// missing or named by a path; the report preview shows and exports the pages it is handed;
// the template preview shows its document and never deletes it.
#include "Dialog.h"
#include "LibraryPanelFixture.h"
#include "ReportExport.h"
#include "ReportList.h"
#include "ReportPreview.h"
#include "TemplatePreview.h"

#include <CommandBar.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <CommandBars.h>
#include <Component.h>
#include <Registry.h>
#include <Report.h>
#include <ReportPage.h>
#include <ReportPages.h>
#include <ReportViewer.h>
#include <WebArchive.h>
#include <WidgetWindowServices.h>
#include <vbalCommandBar.h>

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>

namespace {

class ReportPanelsTest : public LibraryPanelTest<pnlReports::Dialog>
{
protected:
    ReportPanelsTest() : LibraryPanelTest(QSize(714, 470)) {}

    QStringList listed(ReportList* list)
    {
        QStringList names;
        for (int row = 0; row < list->grid()->count(); ++row)
            names << list->grid()->item(row)->text();
        return names;
    }

    void addReport(const QString& name, const QString& filename, int type, const QString& header,
                   bool favourite = false, bool shipped = false)
    {
        execute(QStringLiteral("INSERT INTO reports (name, description, filename, \"type\", "
                               "header, favorite_yn, system_yn) VALUES (?, 'made here', ?, ?, ?, "
                               "?, ?)"),
                {name, filename, type, header, favourite, shipped});
    }

    ReportList* shownList()
    {
        m_host.show();
        auto* list = makePanel<ReportList>("ReportList");
        list->show();
        list->Refresh(nullptr);
        return list;
    }

    // The captions of a family's menu of groups, as the host holds it.
    QStringList menuOf(const char* popup)
    {
        QStringList captions;
        CommandBar* bar = m_host.menu->CommandBars()->Item(QLatin1String(popup));
        for (int position = 1; bar && position <= bar->Buttons()->Count(); ++position)
            captions << bar->Buttons()->Item(position)->Caption();
        return captions;
    }

    ReportPreview* shownPreview()
    {
        m_host.show();
        auto* preview = makePanel<ReportPreview>("ReportPreview");
        preview->show();
        return preview;
    }

    QString writeDocument(const QString& path, int pageCount)
    {
        Reports::ReportPages written;
        QList<Reports::ReportPage> pages;
        for (int page = 0; page < pageCount; ++page)
            pages << Reports::ReportPage(QSize(12240, 15840));
        written.setPages(pages);
        EXPECT_TRUE(written.Save(path));
        return path;
    }
};

// A row is listed only when it names a layout file of the layout folder itself.
TEST_F(ReportPanelsTest, TheListShowsOnlyReportsWhoseLayoutIsThere)
{
    const struct
    {
        const char* name;
        const char* filename;
        bool listed;
    } cases[] = {
        {"Aa plain layout", "rptCabinet.xml", true},
        {"Ab missing layout", "rptNoSuchLayout.xml", false},
        {"Ac layout reached by a path", "../Standard/rptCabinet.xml", false},
        {"Ad absolute path", "/etc/hosts", false},
    };
    for (const auto& row : cases)
        addReport(QString::fromLatin1(row.name), QString::fromLatin1(row.filename),
                  TW3Lib::twReportDrinks, QStringLiteral("Bar"));
    ReportList* list = shownList();
    list->ShowReports(TW3Lib::twReportDrinks, QStringLiteral("Bar"));
    const QStringList names = listed(list);
    for (const auto& row : cases)
        EXPECT_EQ(names.contains(QString::fromLatin1(row.name)), row.listed)
            << row.name << " among " << names.join(QStringLiteral(", ")).toStdString();
    // Nothing is chosen until the cook picks a row; then it is the report Go To prints.
    EXPECT_FALSE(list->ActiveObject());
    EXPECT_FALSE(list->PrintTo(QVariant()));
    list->grid()->setCurrentRow(0);
    ASSERT_TRUE(list->ActiveObject());
    EXPECT_EQ(list->ActiveObject()->property("Name").toString(), names.front());
    EXPECT_EQ(list->PrintTo(QVariant()), list->ActiveObject());
}

// Each family lists one group; the favourites take no report of the cook's own and the
// cook's own list takes no favourite, and a group with a quote lists exactly its reports.
TEST_F(ReportPanelsTest, AGroupListsItsFamilysReportsOnly)
{
    addReport(QStringLiteral("Own favourite"), QStringLiteral("rptCabinet.xml"),
              TW3Lib::twReportCustom, QStringLiteral("Mine"), true);
    addReport(QStringLiteral("Own plain"), QStringLiteral("rptCabinet.xml"), TW3Lib::twReportCustom,
              QStringLiteral("Mine"));
    addReport(QStringLiteral("Cook's pick"), QStringLiteral("rptCabinet.xml"),
              TW3Lib::twReportDrinks, QStringLiteral("Cook's"), false, true);
    addReport(QStringLiteral("Cooks pick"), QStringLiteral("rptCabinet.xml"),
              TW3Lib::twReportDrinks, QStringLiteral("Cooks"), false, true);
    ReportList* list = shownList();
    const struct
    {
        int family;
        const char* header;
        QStringList names;
    } cases[] = {
        {TW3Lib::twReportCustom, "Mine", {QStringLiteral("Own plain")}},
        {TW3Lib::twReportFavorite, "Mine", {}},
        {TW3Lib::twReportDrinks, "Cook's", {QStringLiteral("Cook's pick")}},
        {TW3Lib::twReportFavorite,
         "Favorites",
         {QStringLiteral("Favorite Meal Plans"), QStringLiteral("Pantry")}},
    };
    for (const auto& row : cases) {
        list->ShowReports(row.family, QString::fromUtf8(row.header));
        EXPECT_EQ(listed(list), row.names) << row.family << " " << row.header;
    }
    // The menus offer the groups each family has.
    EXPECT_EQ(menuOf("popReportsRecipes"),
              QStringList({QStringLiteral("Cook's"), QStringLiteral("Cooks")}));
    EXPECT_EQ(menuOf("popReportsCustom"), QStringList({QStringLiteral("Mine")}));
    EXPECT_EQ(menuOf("popReportsFavorites"), QStringList({QStringLiteral("Favorites")}));
    // A group of a menu lists its reports when chosen.
    CommandBarButton* cooks = m_host.menu->Buttons()->Item(QStringLiteral("popReportsRecipes_1"));
    ASSERT_TRUE(cooks);
    list->ButtonClick(cooks);
    EXPECT_EQ(listed(list), QStringList({QStringLiteral("Cooks pick")}));
    EXPECT_EQ(list->family(), TW3Lib::twReportDrinks);
}

// Every shipped report is listed under a group, so every one can be reached.
TEST_F(ReportPanelsTest, EveryShippedReportHasAGroup)
{
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM reports WHERE system_yn = TRUE AND "
                                   "(header IS NULL OR header = '')")),
              0);
}

// A first start shows the favourites with thumbnails; the group and the thumbnail choice are
// kept for the next start, and an empty group says there are no reports.
TEST_F(ReportPanelsTest, TheShownGroupAndThumbnailsAreKept)
{
    ReportList* list = shownList();
    EXPECT_EQ(list->family(), TW3Lib::twReportFavorite);
    EXPECT_EQ(list->header(), QStringLiteral("Favorites"));
    EXPECT_TRUE(list->showThumbnails());
    EXPECT_EQ(listed(list).size(), 2);

    list->ShowReports(TW3Lib::twReportCustom, QStringLiteral("Nothing here"));
    EXPECT_EQ(list->grid()->count(), 0);
    auto* empty = list->findChild<QLabel*>(QStringLiteral("lblNoReports"));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isVisible());
    EXPECT_FALSE(list->grid()->isVisible());
    EXPECT_EQ(empty->text(), QStringLiteral("There are no reports of this kind."));
    list->ShowReports(TW3Lib::twReportCommon, QStringLiteral("Catalogues"));
    list->Dispose();

    ReportList* again = shownList();
    EXPECT_EQ(again->family(), TW3Lib::twReportCommon);
    EXPECT_EQ(again->header(), QStringLiteral("Catalogues"));
    EXPECT_TRUE(listed(again).contains(QStringLiteral("Courses")));
}

// A refresh lists the kept group again with the row chosen before, when the list is still
// that long; a kept empty group lists the favourites only when nothing is chosen or it is
// asked to. Switching thumbnails lists the group again without a choice.
TEST_F(ReportPanelsTest, ARefreshKeepsTheChosenRow)
{
    ReportList* list = shownList();
    list->grid()->setCurrentRow(1);
    list->Refresh(nullptr);
    EXPECT_EQ(list->grid()->currentRow(), 1);
    ASSERT_TRUE(list->ActiveObject());
    EXPECT_EQ(list->ActiveObject()->property("Name").toString(), QStringLiteral("Pantry"));

    execute(QStringLiteral("UPDATE reports SET favorite_yn = FALSE WHERE id = 1"));
    list->Refresh(nullptr);
    EXPECT_EQ(list->grid()->count(), 1);
    EXPECT_EQ(list->grid()->currentRow(), -1) << "the second row is gone";

    addReport(QStringLiteral("No group"), QStringLiteral("rptCabinet.xml"), TW3Lib::twReportCommon,
              QString(), false, true);
    list->ShowReports(TW3Lib::twReportCommon, QString());
    list->Dispose();
    ReportList* again = shownList();
    EXPECT_EQ(again->header(), QStringLiteral("Favorites")) << "nothing was chosen";
    again->ShowReports(TW3Lib::twReportCommon, QString());
    ASSERT_EQ(listed(again), QStringList({QStringLiteral("No group")}));
    again->grid()->setCurrentRow(0);
    Platform::Registry::write(Platform::Registry::CurrentUser, again->settingsKey(),
                              QStringLiteral("ListHeader"), QString());
    again->Refresh(nullptr);
    EXPECT_EQ(again->header(), QString()) << "a chosen row stays when not asked";
    EXPECT_EQ(again->grid()->currentRow(), 0);
    Parameters force;
    force.Add(QStringLiteral("ForceRefresh"), true);
    again->Refresh(&force);
    EXPECT_EQ(again->header(), QStringLiteral("Favorites"));
}

// The preview shows every page of the document under the stored report's name; a bag
// without "Object" or "Previous" keeps the earlier ones, and without a report id the title
// is the preview's own.
TEST_F(ReportPanelsTest, ThePreviewShowsTheDocumentsPages)
{
    QTemporaryDir folder;
    const QString document = writeDocument(folder.filePath(QStringLiteral("Pantry.rdf")), 3);
    std::unique_ptr<QObject> shownObject(application().GetItem(TW3Lib::twItemType::Report, 1));
    ReportPreview* preview = shownPreview();
    Parameters shown;
    shown.Add(QStringLiteral("Document"), document);
    shown.Add(QStringLiteral("Object"), QVariant::fromValue<QObject*>(shownObject.get()));
    shown.Add(QStringLiteral("Previous"), QStringLiteral("pnlReports_ReportList"));
    shown.Add(QStringLiteral("ReportID"), 1);
    preview->Refresh(&shown);
    EXPECT_EQ(preview->viewer()->pages()->Count(), 3);
    EXPECT_EQ(preview->viewer()->currentPage(), 1);
    EXPECT_EQ(preview->ActiveObject(), shownObject.get());
    ASSERT_TRUE(preview->report());
    EXPECT_EQ(preview->report()->Name(), QStringLiteral("Pantry"));
    EXPECT_EQ(preview->property("ReportExportType").toInt(), 1);
    EXPECT_TRUE(preview->property("IsPreview").toBool());

    Parameters unreadable;
    unreadable.Add(QStringLiteral("Document"), folder.filePath(QStringLiteral("gone.rdf")));
    preview->Refresh(&unreadable);
    EXPECT_EQ(preview->viewer()->pages()->Count(), 0);
    EXPECT_EQ(preview->ActiveObject(), shownObject.get());
    EXPECT_FALSE(preview->report());
    QSignalSpy back(preview, &Panels::PanelControl::Back);
    QTest::keyClick(preview, Qt::Key_Escape);
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back.front().front().toString(), QStringLiteral("pnlReports_ReportList"));
}

// Leaving the preview of a stored report stores its thumbnail; the pages go soon after, and
// a preview without a report stores none.
TEST_F(ReportPanelsTest, LeavingThePreviewStoresTheThumbnailAndEmptiesIt)
{
    Platform::WidgetWindowServices windows;
    Platform::WindowServices* previous = Platform::WindowServices::install(&windows);
    const auto uninstall = qScopeGuard([previous] { Platform::WindowServices::install(previous); });
    QTemporaryDir folder;
    const QString document = writeDocument(folder.filePath(QStringLiteral("Pantry.rdf")), 2);
    ReportPreview* preview = shownPreview();
    const auto showReport = [&](int reportId) {
        Parameters shown;
        shown.Add(QStringLiteral("Document"), document);
        shown.Add(QStringLiteral("ReportID"), reportId);
        preview->Refresh(&shown);
        preview->show();
    };
    const QString thumbnails =
        QStringLiteral("SELECT COUNT(*) FROM reports WHERE thumbnail IS NOT NULL");
    const int before = count(thumbnails);
    showReport(0);
    preview->hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return preview->viewer()->pages()->Count() == 0; }));
    EXPECT_EQ(count(thumbnails), before);

    showReport(1);
    preview->hide();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM reports WHERE id = 1 AND thumbnail IS "
                                   "NOT NULL")),
              1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return preview->viewer()->pages()->Count() == 0; }));
    // Shown again at once, the pages loaded then stay.
    showReport(1);
    preview->hide();
    preview->show();
    // Showing stops the emptying that leaving started, so nothing can take the pages.
    EXPECT_FALSE(preview->emptyTimer()->isActive());
    EXPECT_EQ(preview->viewer()->pages()->Count(), 2);
}

// An export adds the format's extension unless the name ends in it (in any case), writes the
// pages through the format's filter, and says when it could not write them.
TEST_F(ReportPanelsTest, AnExportWritesTheFormatsFile)
{
    const ReportExport::Format* html = ReportExport::formatOf(QStringLiteral("popExportTo_HTML"));
    const ReportExport::Format* excel = ReportExport::formatOf(QStringLiteral("popExportTo_Excel"));
    ASSERT_TRUE(html && excel);
    EXPECT_FALSE(ReportExport::formatOf(QStringLiteral("popSendTo_Fax")));
    const struct
    {
        const ReportExport::Format* format;
        const char* typed;
        const char* written;
    } names[] = {
        {html, "/tmp/a", "/tmp/a.htm"},           {html, "/tmp/a.HTM", "/tmp/a.HTM"},
        {html, "/tmp/a.html", "/tmp/a.html.htm"}, {excel, "/tmp/a.xlsx", "/tmp/a.xlsx"},
        {excel, "/tmp/a.xls", "/tmp/a.xls.xlsx"},
    };
    for (const auto& name : names)
        EXPECT_EQ(ReportExport::withExtension(QLatin1String(name.typed), *name.format),
                  QLatin1String(name.written));

    QTemporaryDir folder;
    Reports::ReportPages pages;
    pages.setPages({Reports::ReportPage(QSize(12240, 15840))});
    QString error;
    for (const ReportExport::Format* format = ReportExport::begin(); format != ReportExport::end();
         ++format) {
        const QString path =
            folder.filePath(QStringLiteral("Pantry") + QLatin1String(format->extension));
        EXPECT_TRUE(ReportExport::write(*format, &pages, path, &error))
            << format->buttonKey << " " << error.toStdString();
        EXPECT_GT(QFileInfo(path).size(), 0) << format->buttonKey;
    }
    const ReportExport::Format* text = ReportExport::formatOf(QStringLiteral("popExportTo_Text"));
    EXPECT_FALSE(ReportExport::write(
        *text, &pages, folder.filePath(QStringLiteral("no folder/Pantry.txt")), &error));
    EXPECT_FALSE(error.isEmpty());
    Reports::ReportPages none;
    EXPECT_FALSE(
        ReportExport::write(*text, &none, folder.filePath(QStringLiteral("x.txt")), &error));
}

// The six export buttons stand in the host's menu, each on while its filter is there; fax
// has no sender here.
TEST_F(ReportPanelsTest, ThePreviewsMenusAreThere)
{
    shownPreview();
    for (const ReportExport::Format* format = ReportExport::begin(); format != ReportExport::end();
         ++format) {
        CommandBarButton* button =
            m_host.menu->Buttons()->Item(QString::fromLatin1(format->buttonKey));
        ASSERT_TRUE(button) << format->buttonKey;
        EXPECT_TRUE(button->isEnabled()) << format->buttonKey;
    }
    CommandBarButton* fax = m_host.menu->Buttons()->Item(QStringLiteral("popSendTo_Fax"));
    ASSERT_TRUE(fax);
    EXPECT_FALSE(fax->isEnabled());
}

// The template preview shows the document it is handed and leaves the file where it is; no
// bag or a missing file shows the blank report page.
TEST_F(ReportPanelsTest, TheTemplatePreviewShowsItsDocumentAndKeepsIt)
{
    QTemporaryDir folder;
    const QString document = folder.filePath(QStringLiteral("Recipe.mht"));
    QFile file(document);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Documents::WebArchive::build(
        QStringLiteral("Recipe"),
        QStringLiteral("<html><body><p>Two cups of flour = one pound</p></body></html>"),
        QStringLiteral("file:///document.htm"), {}));
    file.close();
    m_host.show();
    auto* preview = makePanel<TemplatePreview>("TemplatePreview");
    preview->show();
    EXPECT_EQ(preview->property("ReportExportType").toInt(), 3);

    Parameters shown;
    QString backslashed = document;
    backslashed.replace(QLatin1Char('/'), QLatin1Char('\\'));
    shown.Add(QStringLiteral("Document"), backslashed);
    shown.Add(QStringLiteral("Previous"), QStringLiteral("pnlRecipes_RecipeDetails"));
    preview->Refresh(&shown);
    // The web archive shows as its page, not as the message it is stored in.
    EXPECT_EQ(preview->browser()->toPlainText().trimmed(),
              QStringLiteral("Two cups of flour = one pound"));
    EXPECT_TRUE(QFile::exists(document)) << "the panel never deletes the file it shows";

    const QString blank = QStringLiteral("There is no document to show.");
    for (Parameters* bag : {static_cast<Parameters*>(nullptr), &shown}) {
        if (bag) {
            bag->Clear();
            bag->Add(QStringLiteral("Document"), folder.filePath(QStringLiteral("gone.mht")));
        }
        preview->Refresh(bag);
        EXPECT_TRUE(preview->browser()->toPlainText().contains(blank))
            << preview->browser()->toPlainText().toStdString();
    }
    // The earlier "Previous" stands for a bag without one.
    QSignalSpy back(preview, &Panels::PanelControl::Back);
    QTest::keyClick(preview, Qt::Key_Escape);
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back.front().front().toString(), QStringLiteral("pnlRecipes_RecipeDetails"));
}

} // namespace

namespace {

// The print progress answers "not cancelled" at once, also to a caller by name as the main
// window is, so a print to the screen goes on to its preview.
TEST_F(ReportPanelsTest, ThePrintProgressNeverCancelsAPrint)
{
    const QVariant answer = Platform::Component::call(
        &dialog, QStringLiteral("Show"),
        {QStringLiteral("PrintProgress"), QVariant::fromValue<QObject*>(&bag)});
    EXPECT_FALSE(answer.toBool());
    EXPECT_TRUE(dialog.Show(QStringLiteral("NoSuchForm"), &bag));
}

} // namespace
