// The report list reads a family in one statement and leaves out rows whose layout is missing
// or named by a path; the report preview shows the pages of the document it is handed.
#include "Dialog.h"
#include "LibraryPanelFixture.h"
#include "ReportList.h"
#include "ReportPreview.h"

#include <Report.h>
#include <ReportPage.h>
#include <ReportPages.h>
#include <ReportViewer.h>

#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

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
        execute(QStringLiteral("INSERT INTO reports (name, description, filename, \"type\", "
                               "system_yn) VALUES (?, 'made here', ?, 2, 0)"),
                {QString::fromLatin1(row.name), QString::fromLatin1(row.filename)});
    m_host.show();
    auto* list = makePanel<ReportList>("ReportList");
    list->show();
    list->Refresh(nullptr);
    list->ShowReports(TW3Lib::twReportDrinks);
    const QStringList names = listed(list);
    for (const auto& row : cases)
        EXPECT_EQ(names.contains(QString::fromLatin1(row.name)), row.listed)
            << row.name << " among " << names.join(QStringLiteral(", ")).toStdString();
    // The first row is chosen, and it is the report Go To prints.
    ASSERT_TRUE(list->ActiveObject());
    EXPECT_EQ(list->ActiveObject()->property("Name").toString(), names.front());
}

// The favourites are empty on the shipped kitchen: the list says so instead of a blank grid.
TEST_F(ReportPanelsTest, AnEmptyFamilySaysThereAreNoReports)
{
    execute(QStringLiteral("UPDATE reports SET favorite_yn = FALSE"));
    m_host.show();
    auto* list = makePanel<ReportList>("ReportList");
    list->show();
    list->Refresh(nullptr);
    list->ShowReports(TW3Lib::twReportFavorite);
    EXPECT_EQ(list->grid()->count(), 0);
    auto* empty = list->findChild<QLabel*>(QStringLiteral("lblNoReports"));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isVisible());
    EXPECT_EQ(empty->text(), QStringLiteral("There are no reports of this kind."));
    EXPECT_FALSE(list->ActiveObject());
}

// The preview shows every page of the document under the report's name; a document that
// cannot be read shows no pages rather than the pages shown before.
TEST_F(ReportPanelsTest, ThePreviewShowsTheDocumentsPages)
{
    QTemporaryDir folder;
    const QString document = folder.filePath(QStringLiteral("Pantry.rdf"));
    Reports::ReportPages written;
    written.setPages({Reports::ReportPage(QSize(12240, 15840)),
                      Reports::ReportPage(QSize(12240, 15840)),
                      Reports::ReportPage(QSize(12240, 15840))});
    ASSERT_TRUE(written.Save(document));
    std::unique_ptr<QObject> report(application().GetItem(TW3Lib::twItemType::Report, 1));
    ASSERT_TRUE(report);

    m_host.show();
    auto* preview = makePanel<ReportPreview>("ReportPreview");
    preview->show();
    Parameters shown;
    shown.Add(QStringLiteral("Document"), document);
    shown.Add(QStringLiteral("Object"), QVariant::fromValue<QObject*>(report.get()));
    preview->Refresh(&shown);
    EXPECT_EQ(preview->viewer()->pages()->Count(), 3);
    EXPECT_EQ(preview->viewer()->currentPage(), 1);
    EXPECT_EQ(preview->ActiveObject(), report.get());
    EXPECT_EQ(preview->PrintTo(QVariant()), report.get());
    EXPECT_EQ(preview->property("ReportExportType").toInt(), 1);
    EXPECT_TRUE(preview->property("IsPreview").toBool());

    Parameters unreadable;
    unreadable.Add(QStringLiteral("Document"), folder.filePath(QStringLiteral("gone.rdf")));
    preview->Refresh(&unreadable);
    EXPECT_EQ(preview->viewer()->pages()->Count(), 0);
    EXPECT_FALSE(preview->ActiveObject());
}

} // namespace
