/*
 * Runs the options dialog for the meal plan find sections twice, first accepted and then
 * cancelled, and compares all seven stored settings after each run. The second run starts from
 * what the first one stored, so their order matters.
 */
#include "frmOptionsMealPlans.h"
#include "FindPanelsPage.h"
#include "MealPlanDialogFixture.h"

#include <Application.h>
#include <FlatButton.h>
#include <Options.h>

#include <QLabel>
#include <QListWidget>

using pnlMealPlans::frmOptionsMealPlans;

namespace {

// Adds one reader to the shared fixture, so that a test can compare the whole set of settings at
// once.
class MealPlanFindOptions : public MealPlanDialogTest
{
protected:
    std::vector<bool> settings()
    {
        std::vector<bool> on;
        // Settings count from 1 but list rows from 0, so setting 7 is item(6) in the list.
        for (int page = 1; page <= 7; ++page)
            on.push_back(application().Options()->FindMealPlansPanel(page));
        return on;
    }
};

} // namespace

// Seven rows ticked from the settings (unset reads as ticked), without "&"; OK stores every
// row, Cancel none; the bag comes back as it went.
TEST_F(MealPlanFindOptions, OkStoresTheTickedSectionsAndCancelNothing)
{
    // Stored before the dialog opens, so that one row has to start unticked.
    application().Options()->setFindMealPlansPanel(7, false);
    bag.Add(QStringLiteral("Kept"), 1);
    EXPECT_FALSE(show<frmOptionsMealPlans>("OptionsMealPlans", 0, [](frmOptionsMealPlans* w) {
        QListWidget* list = w->panelsPage()->panelList();
        ASSERT_EQ(list->count(), 7);
        EXPECT_EQ(list->item(4)->text(), QStringLiteral("Nutrients"));
        EXPECT_EQ(list->item(6)->checkState(), Qt::Unchecked);
        EXPECT_EQ(list->item(1)->checkState(), Qt::Checked);
        EXPECT_EQ(w->panelsPage()->panelTitle()->text(), QStringLiteral("Meal Plan"));
        EXPECT_TRUE(w->panelsPage()->panelDescription()->text().endsWith(
            QStringLiteral("\n\nA section you untick is not offered when you find meal plans.")));
        list->item(1)->setCheckState(Qt::Unchecked);
        savePicture(*w, QStringLiteral("frmOptionsMealPlans.png"));
        emit w->okButton()->Click();
    }));
    // The second value is false through the row unticked above, the seventh through the setting
    // made before opening.
    EXPECT_EQ(settings(), (std::vector<bool>{true, false, true, true, true, true, false}));
    EXPECT_TRUE(show<frmOptionsMealPlans>("OptionsMealPlans", 0, [](frmOptionsMealPlans* w) {
        // Row 0 is setting 1, which must still read true after Cancel.
        w->panelsPage()->panelList()->item(0)->setCheckState(Qt::Unchecked);
        emit w->cancelButton()->Click();
    }));
    EXPECT_EQ(settings(), (std::vector<bool>{true, false, true, true, true, true, false}));
    ASSERT_EQ(bag.Count(), 1);
    EXPECT_EQ(bag.Item(1).Name(), QStringLiteral("Kept"));
}
