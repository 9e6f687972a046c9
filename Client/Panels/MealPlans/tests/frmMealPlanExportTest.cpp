#include "frmMealPlanExport.h"
#include "FlatButton.h"
#include "MealPlanDialogFixture.h"

#include <Application.h>
#include <DateBox.h>
#include <DesktopRecorder.h>
#include <MealPlan.h>
#include <MessageSink.h>
#include <Options.h>
#include <SaveDialogAnswerer.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>

using pnlMealPlans::frmMealPlanExport;

namespace {

// The export as the meal plan list and the editor open it, writing into a private export
// folder.
class MealPlanExportDialog : public MealPlanDialogTest
{
protected:
    void SetUp() override
    {
        MealPlanDialogTest::SetUp();
        application().Options()->setPath(901, folder.path());
        for (const auto& [name, day] : {std::pair{"Sunday roast", QDate(2026, 5, 3)},
                                        std::pair{"Soup, again", QDate(2026, 6, 20)}}) {
            execute(QStringLiteral("INSERT INTO mealplans (name) VALUES (?)"),
                    {QLatin1String(name)});
            const qint32 id = idOf("mealplans", QLatin1String(name));
            execute(QStringLiteral("INSERT INTO calendar (parent_table, parent_id, \"date\") "
                                   "VALUES ('mealplans', ?, ?)"),
                    {id, day.toString(Qt::ISODate) + QStringLiteral(" 00:00:00")});
        }
        m_previousSink =
            Platform::MessageSink::setHandler([this](const Platform::MessageRequest& request) {
                shown << request.text;
                return Platform::MessageAnswer::Ok;
            });
    }

    void TearDown() override
    {
        Platform::MessageSink::setHandler(m_previousSink);
        MealPlanDialogTest::TearDown();
    }

    QString written(const char* name) const
    {
        QFile file(folder.filePath(QLatin1String(name)));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir folder;
    // The person keeps the name each save dialog offers, in the export folder.
    TestSupport::SaveDialogAnswerer saving{
        [this](const TestSupport::SaveDialogAnswerer::Offer& offer) {
            return folder.filePath(offer.name);
        }};
    TestSupport::DesktopRecorder desktop;
    QStringList shown;
    Platform::MessageSink::Handler m_previousSink;
};

} // namespace

// From the list: the dates come from the bag and can be changed on the date step; calendar
// entries and tasks write both files, and the user is told where.
TEST_F(MealPlanExportDialog, FromTheListTheRangeIsExportedAsBothFiles)
{
    bag.Add(QStringLiteral("Caller"), QStringLiteral("MealPlanList"));
    bag.Add(QStringLiteral("From"), QDateTime(QDate(2026, 6, 1), QTime(0, 0)));
    bag.Add(QStringLiteral("To"), QDateTime(QDate(2026, 6, 7), QTime(0, 0)));
    EXPECT_FALSE(show<frmMealPlanExport>("MealPlanExport", 0, [](frmMealPlanExport* window) {
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Export Meal Plans..."));
        EXPECT_TRUE(window->nextButton()->isVisible());
        window->kindOption(frmMealPlanExport::Both)->click();
        emit window->nextButton()->Click();
        EXPECT_EQ(window->currentStep(), frmMealPlanExport::RangeStep);
        EXPECT_EQ(window->fromBox()->Value().toDate(), QDate(2026, 6, 1));
        window->fromBox()->setValue(QDate(2026, 5, 1));
        window->toBox()->setValue(QDate(2026, 5, 31));
        savePicture(*window, QStringLiteral("frmMealPlanExport_range.png"));
        QTest::keyClick(window, Qt::Key_Return);
    }));
    EXPECT_TRUE(written("MealPlans.ics").contains(QStringLiteral("SUMMARY:Sunday roast\r\n")));
    EXPECT_FALSE(written("MealPlans.ics").contains(QStringLiteral("Soup")));
    EXPECT_TRUE(written("MealPlanTasks.ics").contains(QStringLiteral("BEGIN:VTODO")));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().contains(QStringLiteral("MealPlanTasks.ics")));
    // Each file is asked for, starting in the export folder with its own name.
    ASSERT_EQ(saving.offers().size(), 2);
    EXPECT_EQ(saving.offers().at(0).title, QStringLiteral("Save Calendar File"));
    EXPECT_EQ(saving.offers().at(0).folder, QDir(folder.path()).absolutePath());
    EXPECT_EQ(saving.offers().at(0).name, QStringLiteral("MealPlans.ics"));
    EXPECT_EQ(saving.offers().at(1).name, QStringLiteral("MealPlanTasks.ics"));
    // Both files go to the desktop's calendar.
    ASSERT_EQ(desktop.opened.size(), 2);
    EXPECT_TRUE(desktop.opened.at(1).toLocalFile().endsWith(QStringLiteral("MealPlanTasks.ics")));
}

// From the editor one plan is exported by its id without a date step; Cancel and Escape end
// cancelled and write nothing.
TEST_F(MealPlanExportDialog, FromTheEditorOnePlanAndCancelWritesNothing)
{
    std::unique_ptr<QObject> plan(application().GetItem(
        TW3Lib::twItemType::MealPlan, idOf("mealplans", QStringLiteral("Soup, again"))));
    bag.Add(QStringLiteral("Caller"), QStringLiteral("MealPlanDetails"));
    bag.Add(QStringLiteral("MealPlan"), QVariant::fromValue(plan.get()));
    EXPECT_TRUE(show<frmMealPlanExport>("MealPlanExport", 0, [](frmMealPlanExport* window) {
        QTest::keyClick(window, Qt::Key_Escape);
    }));
    EXPECT_TRUE(show<frmMealPlanExport>("SelectMealPlanWizard", 0, [](frmMealPlanExport* window) {
        emit window->findChild<kvcmctl1::FlatButton*>(QStringLiteral("cmdCancel"))->Click();
    }));
    EXPECT_TRUE(written("MealPlans.ics").isEmpty());
    // A cancelled save dialog writes nothing and leaves the window for another choice.
    saving.setPathFor([](const TestSupport::SaveDialogAnswerer::Offer&) { return QString(); });
    EXPECT_TRUE(show<frmMealPlanExport>("MealPlanExport", 0, [](frmMealPlanExport* window) {
        emit window->okButton()->Click();
        EXPECT_TRUE(window->isVisible());
        QTest::keyClick(window, Qt::Key_Escape);
    }));
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    // Saved under a name of the person's own.
    saving.setPathFor([this](const TestSupport::SaveDialogAnswerer::Offer&) {
        return folder.filePath(QStringLiteral("soup.ics"));
    });
    EXPECT_FALSE(show<frmMealPlanExport>("MealPlanExport", 0, [](frmMealPlanExport* window) {
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Export Meal Plan..."));
        EXPECT_FALSE(window->nextButton()->isVisible());
        EXPECT_FALSE(window->backButton()->isVisible());
        window->kindOption(frmMealPlanExport::Tasks)->click();
        emit window->okButton()->Click();
    }));
    EXPECT_TRUE(written("soup.ics").contains(QStringLiteral("SUMMARY:Soup\\, again")));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"soup.ics"});
}
