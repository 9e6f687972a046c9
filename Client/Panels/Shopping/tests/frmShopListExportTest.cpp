#include "frmShopListExport.h"
#include "ShoppingPanelFixture.h"

#include <Application.h>
#include <DateBox.h>
#include <DesktopRecorder.h>
#include <FlatButton.h>
#include <Options.h>
#include <SaveDialogAnswerer.h>

#include <QDate>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>

using pnlShopping::frmShopListExport;

namespace {

// The export as the shopping list editor and the list of shopping lists open it, writing
// into a private export folder: a list that shops on two days of May and one of June, and a
// list on no day.
class ShopListExportTest : public ShoppingPanelTest
{
protected:
    void SetUp() override
    {
        ShoppingPanelTest::SetUp();
        if (HasFatalFailure())
            return;
        application().Options()->setPath(901, folder.path());
        market = storedList(QStringLiteral("Saturday market"), {QStringLiteral("Oat flakes")});
        for (const char* day : {"2026-05-02", "2026-05-30", "2026-06-06"})
            execute(QStringLiteral("INSERT INTO calendar (parent_table, parent_id, name, "
                                   "\"date\") VALUES ('shopping', ?, 'Saturday market', ?)"),
                    {market->ID(), QLatin1String(day) + QStringLiteral(" 00:00:00")});
        unscheduled = storedList(QStringLiteral("No day yet"), {QStringLiteral("Rice")});
    }

    QString written(const char* name) const
    {
        QFile file(folder.filePath(QLatin1String(name)));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    QStringList toldTexts() const
    {
        QStringList texts;
        for (const Platform::MessageRequest& request : messages.messages())
            texts << request.text;
        return texts;
    }
    void openFromTheEditor(TW3Lib::ShoppingList* list)
    {
        bag.Clear();
        bag.Add(QStringLiteral("Caller"), QStringLiteral("ShoppingDetails"));
        bag.Add(QStringLiteral("ShopList"), QVariant::fromValue<QObject*>(list));
    }
    void openForDays(const QString& caller, const QDate& from, const QDate& to)
    {
        bag.Clear();
        bag.Add(QStringLiteral("Caller"), caller);
        bag.Add(QStringLiteral("From"), QDateTime(from, QTime(0, 0)));
        bag.Add(QStringLiteral("To"), QDateTime(to, QTime(0, 0)));
    }

    QTemporaryDir folder;
    // The person keeps the name each save dialog offers, in the export folder.
    TestSupport::SaveDialogAnswerer saving{
        [this](const TestSupport::SaveDialogAnswerer::Offer& offer) {
            return folder.filePath(offer.name);
        }};
    TestSupport::DesktopRecorder desktop;
    std::unique_ptr<TW3Lib::ShoppingList> market;
    std::unique_ptr<TW3Lib::ShoppingList> unscheduled;
};

} // namespace

// From the list of shopping lists: the dates come from the bag and are changed on the date
// step; Enter in a date box exports calendar entries and tasks of those days, and the user is
// told where both files are.
TEST_F(ShopListExportTest, FromTheListTheDaysChosenBecomeEntriesAndTasks)
{
    openForDays(QStringLiteral("ShoppingList"), QDate(2026, 6, 1), QDate(2026, 6, 30));
    EXPECT_FALSE(show<frmShopListExport>("ShopListExport", [](frmShopListExport* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Export Shopping Lists..."));
        EXPECT_TRUE(w->nextButton()->isVisible());
        EXPECT_FALSE(w->backButton()->Enabled());
        w->kindOption(frmShopListExport::Both)->click();
        TestSupport::savePicture(*w, QStringLiteral("frmShopListExport.png"));
        emit w->nextButton()->Click();
        EXPECT_EQ(w->currentStep(), frmShopListExport::RangeStep);
        EXPECT_TRUE(w->backButton()->Enabled());
        EXPECT_EQ(w->fromBox()->Value().toDate(), QDate(2026, 6, 1));
        EXPECT_EQ(w->toBox()->Value().toDate(), QDate(2026, 6, 30));
        w->fromBox()->setValue(QDate(2026, 5, 1));
        w->toBox()->setValue(QDate(2026, 5, 31));
        TestSupport::savePicture(*w, QStringLiteral("frmShopListExport_range.png"));
        QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    }));
    const QString entries = written("ShoppingLists.ics");
    EXPECT_EQ(entries.count(QStringLiteral("BEGIN:VEVENT")), 2);
    EXPECT_TRUE(entries.contains(QStringLiteral("DTSTART:20260502T070000")));
    EXPECT_TRUE(entries.contains(QStringLiteral("DTSTART:20260530T070000")));
    EXPECT_TRUE(entries.contains(QStringLiteral("Oat flakes")));
    EXPECT_EQ(written("ShoppingListTasks.ics").count(QStringLiteral("BEGIN:VTODO")), 2);
    ASSERT_EQ(toldTexts().size(), 1);
    EXPECT_TRUE(toldTexts().first().contains(QStringLiteral("ShoppingLists.ics")));
    EXPECT_TRUE(toldTexts().first().contains(QStringLiteral("ShoppingListTasks.ics")));
    // Both files go to the desktop's calendar.
    ASSERT_EQ(desktop.opened.size(), 2);
    EXPECT_TRUE(desktop.opened.at(0).toLocalFile().endsWith(QStringLiteral("ShoppingLists.ics")));
}

// From the editor the one list goes by its id, on one page; another caller gets the dates of
// its bag without a date step. Cancel and Escape end cancelled and write nothing, and a list
// on no day writes nothing and says nothing.
TEST_F(ShopListExportTest, FromTheEditorOneListOnOnePage)
{
    openFromTheEditor(market.get());
    EXPECT_TRUE(show<frmShopListExport>(
        "ShopListExport", [](frmShopListExport* w) { QTest::keyClick(w, Qt::Key_Escape); }));
    EXPECT_TRUE(show<frmShopListExport>("ShopListExport", [](frmShopListExport* w) {
        emit w->findChild<kvcmctl1::FlatButton*>(QStringLiteral("cmdCancel"))->Click();
    }));
    EXPECT_TRUE(folder.isValid() && QDir(folder.path()).isEmpty());

    EXPECT_FALSE(show<frmShopListExport>("ShopListExport", [](frmShopListExport* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Export to Calendar..."));
        EXPECT_FALSE(w->nextButton()->isVisible());
        EXPECT_FALSE(w->backButton()->isVisible());
        w->kindOption(frmShopListExport::Tasks)->click();
        emit w->okButton()->Click();
    }));
    EXPECT_EQ(written("ShoppingListTasks.ics").count(QStringLiteral("BEGIN:VTODO")), 3);
    EXPECT_TRUE(written("ShoppingLists.ics").isEmpty());

    messages.clear();
    openFromTheEditor(unscheduled.get());
    EXPECT_FALSE(show<frmShopListExport>(
        "ShopListExport", [](frmShopListExport* w) { emit w->okButton()->Click(); }));
    EXPECT_TRUE(written("ShoppingLists.ics").isEmpty());
    EXPECT_TRUE(toldTexts().isEmpty());

    openForDays(QStringLiteral("Calendar"), QDate(2026, 6, 1), QDate(2026, 6, 30));
    EXPECT_FALSE(show<frmShopListExport>("ShopListExport", [](frmShopListExport* w) {
        EXPECT_FALSE(w->nextButton()->isVisible());
        QTest::keyClick(w, Qt::Key_Return);
    }));
    EXPECT_EQ(written("ShoppingLists.ics").count(QStringLiteral("BEGIN:VEVENT")), 1);
}

// An export that reports an error (the folder chosen is a file) is told with the export's
// own text and ends not cancelled; so is the calendar file that cannot be written when the
// tasks after it can. One that cannot run (no list in the bag) is told and ends cancelled.
TEST_F(ShopListExportTest, ExportErrorsAreToldAndAFailureEndsCancelled)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("ShoppingLists.ics")));
    openFromTheEditor(market.get());
    EXPECT_FALSE(show<frmShopListExport>("ShopListExport", [](frmShopListExport* w) {
        w->kindOption(frmShopListExport::Both)->click();
        emit w->okButton()->Click();
    }));
    EXPECT_EQ(written("ShoppingListTasks.ics").count(QStringLiteral("BEGIN:VTODO")), 3);
    ASSERT_EQ(toldTexts().size(), 1);
    EXPECT_TRUE(toldTexts().first().contains(QStringLiteral("ShoppingLists.ics")))
        << toldTexts().first().toStdString();
    EXPECT_TRUE(toldTexts().first().contains(QStringLiteral("75 - ")));

    messages.clear();
    QFile blocker(folder.filePath(QStringLiteral("not a folder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    saving.setPathFor([&blocker](const TestSupport::SaveDialogAnswerer::Offer& offer) {
        return blocker.fileName() + QLatin1Char('/') + offer.name;
    });
    openFromTheEditor(market.get());
    EXPECT_FALSE(show<frmShopListExport>(
        "ShopListExport", [](frmShopListExport* w) { emit w->okButton()->Click(); }));
    ASSERT_EQ(toldTexts().size(), 1);
    EXPECT_TRUE(toldTexts().first().startsWith(QStringLiteral("The recipes could not be exported")))
        << toldTexts().first().toStdString();
    EXPECT_TRUE(toldTexts().first().contains(QStringLiteral("75 - ")));

    messages.clear();
    bag.Clear();
    bag.Add(QStringLiteral("Caller"), QStringLiteral("ShoppingDetails"));
    EXPECT_TRUE(show<frmShopListExport>("ShopListExport",
                                        [](frmShopListExport* w) { emit w->okButton()->Click(); }));
    EXPECT_EQ(toldTexts(),
              QStringList{QStringLiteral("The shopping lists could not be exported.")});
}
