/*
 * Checks how recipe lines turn into timed blocks on the cooking planner, from the bare time
 * arithmetic up to a panel running on stored recipes. The fixture builds the planner on first use,
 * hands it a recipe and a target time through Refresh, and reads the result back from the day
 * view, where a recipe is a column and a timed line a block. Tests that need an answer from a
 * dialog connect to the panel's Form signal and fill the parameter bag there. Planner commands
 * work on the current selection, so a block, column or slot is selected before the command is
 * called. Stored effects are checked on a recipe fetched anew from the application.
 */
#include "CookingPlan.h"
#include "PanelTestSupport.h"
#include "Parameters.h"
#include "PlannerClock.h"
#include "PlannerTiming.h"
#include "RecipeCook.h"
#include "RecipePanelFixture.h"

#include <ActiveReport.h>
#include <Application.h>
#include <Database.h>
#include <DayGroup.h>
#include <DayGroups.h>
#include <DayItem.h>
#include <DayItems.h>
#include <DayView.h>
#include <Hyperlink.h>
#include <Namespace.h>
#include <Recipe.h>
#include <RecipeItem.h>
#include <RecipeItems.h>
#include <Registry.h>
#include <Search.h>
#include <TestSupport.h>
#include <twEnums.h>

#include <QTest>
#include <gtest/gtest.h>

using PlannerTiming::lineStart;

namespace {

// The expected times in the fixed-date tests are built on this date, so a start that slipped to
// another day fails even when its clock time is right.
const QDateTime kTarget(QDate(2026, 3, 14), QTime(18, 0));
// The planner's questions are kept here under the current user. One test reads the value the
// planner wrote, another writes it before the planner exists.
const QString kWarningsKey =
    QStringLiteral("Software\\Pantrio\\Pantrio\\4.0\\Panels\\Recipes\\RecipeCook");

// One case for lineStart: the start rule, the stored start as the rule reads it, and the clock
// time expected on the target's date.
struct Timing
{
    // 0 counts minutes before the target, 1 counts hours before it, and 2 takes the start as a
    // time of day.
    int type;
    // A variant because the start may be text, a number or not set, and the cases cover the three.
    QVariant start;
    QTime from;
};

} // namespace

// The line lasts 30 minutes and the target is 18:00. Without a usable offset the line is placed to
// end at the target, so it starts at 17:30. With an offset the length no longer matters: "60"
// under rule 0 gives 17:00, and "1.5" under rule 1 is 90 minutes and gives 16:30.
TEST(PlannerTiming, ALineOfThirtyMinutesStartsByItsOwnRule)
{
    const Timing cases[] = {
        {0, QString(), QTime(17, 30)},  // blank: ends at the target
        {0, QVariant(), QTime(17, 30)}, // never stored: as blank
        {0, QStringLiteral("60"), QTime(17, 0)},
        {0, QStringLiteral("0"), QTime(17, 30)}, // 0 minutes before: ends at the target
        {1, QStringLiteral("2"), QTime(16, 0)},
        {1, QStringLiteral("1.5"), QTime(16, 30)},
        {1, 0, QTime(17, 30)},
        {2, QStringLiteral("09:15"), QTime(9, 15)},
        {2, QStringLiteral("9:15:00"), QTime(9, 15)},
        {7, QStringLiteral("45"), QTime(17, 30)}, // an unknown rule ends at the target
    };
    for (const Timing& timing : cases)
        EXPECT_EQ(lineStart(timing.type, timing.start, 30, kTarget),
                  QDateTime(kTarget.date(), timing.from))
            << timing.type << " " << timing.start.toString().toStdString();
    // A start that reads as nothing keeps the line off the plan.
    EXPECT_ANY_THROW(lineStart(0, QStringLiteral("soon"), 30, kTarget));
    // The hour is valid here but the minute is past 59, and the whole start is refused rather than
    // carried over to 13:15.
    EXPECT_ANY_THROW(lineStart(2, QStringLiteral("12:75"), 30, kTarget));
    // A recipe's one start for all its lines.
    EXPECT_EQ(PlannerTiming::commonStart(0, QStringLiteral("45"), kTarget),
              QDateTime(kTarget.date(), QTime(17, 15)));
    // No length is passed to commonStart, since lines of different lengths share the result. A
    // start given as a time of day replaces the target's time and keeps its date.
    EXPECT_EQ(PlannerTiming::commonStart(2, QStringLiteral("12:30:00"), kTarget),
              QDateTime(kTarget.date(), QTime(12, 30)));
    // Without a length there is nothing to count back from, so a blank start yields no value where
    // lineStart would fall back to ending at the target. A start of spaces counts as blank.
    EXPECT_FALSE(PlannerTiming::commonStart(2, QStringLiteral(" "), kTarget).has_value());
}

// A time needs exactly one colon with digits on both sides, an hour from 0 to 23 and a minute from
// 0 to 59. Leading zeros are optional, so "7:5" passes as well as "07:05".
TEST(PlannerClock, TakesHoursAndMinutesOfADayOnly)
{
    for (const char* accepted : {"7:5", "07:05", "23:59", "0:00"})
        EXPECT_TRUE(PlannerClock::accepted(QLatin1String(accepted))) << accepted;
    // The refused texts cover the upper limits, a missing part on either side, a third part, wrong
    // separators, a fraction, letters and the empty text.
    for (const char* refused :
         {"24:00", "12:60", "12", "12:", ":30", "1:2:3", "7.30", "1.5:00", "ab:cd", "25:99", ""})
        EXPECT_FALSE(PlannerClock::accepted(QLatin1String(refused))) << refused;
}

// The planner on a logged-on copy of the shipped databases, with recipes of its own.
class CookingPlanner : public RecipePanelTest
{
protected:
    // The planner is built on the fixture's host and bound to its application, so it has to go
    // before the base class takes those down.
    void TearDown() override
    {
        m_planner.reset();
        RecipePanelTest::TearDown();
    }

    // Builds the planner on the first call and returns the same one afterwards. Whatever it reads
    // while being made, such as the stored warnings, must therefore be in place before a test
    // first calls this, directly or through plan(), view() or block(). Binding comes before
    // CreatePanel, so the panel is created with its application and key already known.
    RecipeCook& planner()
    {
        if (!m_planner) {
            m_planner = std::make_unique<RecipeCook>(m_host.content);
            PanelTestSupport::bindAsTheMainWindowDoes(*m_planner, "pnlRecipes_RecipeCook",
                                                      &application(), kAppKey);
            m_planner->CreatePanel();
            m_planner->resize(900, 700);
        }
        return *m_planner;
    }

    // Adds an ingredient line with quantity 1 that is marked for the planner. The block's length
    // is work plus ready, both in minutes, so 20 and 10 give half an hour. Both are narrowed to
    // eight bits, so keep them within 0 to 255. The start rule is left unset, which makes the line
    // end at the target unless the caller changes the returned line.
    static TW3Lib::RecipeItem* timedLine(TW3Lib::Recipe& recipe, qint32 ingredient, int work,
                                         int ready)
    {
        TW3Lib::RecipeItem* line =
            recipe.Items()->Add(TW3Lib::twRecipeIngredient, ingredient, QStringLiteral("1"));
        line->setShowInCookingPlanner(true);
        line->setPreparationTime(quint8(work));
        line->setReadyInTime(quint8(ready));
        return line;
    }

    // Passes the recipe and the target to Refresh the way a caller of the panel would. The
    // "Recipes" entry is added only for a list that isn't empty, because leaving it out is a case
    // of its own: the recipe is then planned alone. The bag holds a bare pointer, so the recipe
    // must outlive the call.
    void plan(TW3Lib::Recipe& recipe, const QDateTime& target,
              const QStringList& recipes = QStringList())
    {
        Parameters bag;
        bag.Add(QStringLiteral("Recipe"), QVariant::fromValue<QObject*>(&recipe));
        bag.Add(QStringLiteral("Target"), target);
        if (!recipes.isEmpty())
            bag.Add(QStringLiteral("Recipes"), recipes);
        planner().Refresh(&bag);
    }

    DayView& view() { return *planner().form().dvwPlan; }
    // Finds a block by its caption within one column and returns null when there is none, which
    // the removal test relies on. The column itself must exist, since the group is dereferenced
    // unchecked. With equal captions the first block wins, so tests use a distinct ingredient name
    // per column. Look the block up again after a command that may place it anew.
    DayItem* block(const QString& groupKey, const QString& caption)
    {
        for (DayItem* item : view().Groups()->Item(QVariant(groupKey))->Items()->NewEnum())
            if (item->Caption() == caption)
                return item;
        return nullptr;
    }
    // Keys come in the order of the columns, so comparing the list checks the order and the
    // absence of duplicates as well as the names.
    QStringList groupKeys()
    {
        QStringList keys;
        for (DayGroup* group : *view().Groups())
            keys << group->Key();
        return keys;
    }

    // Null until planner() is first called.
    std::unique_ptr<RecipeCook> m_planner;
};

// Gives the soup one line that earns a block among several that don't, plus a sub-recipe used
// twice, then checks the columns, the block times and that planning again adds nothing.
TEST_F(CookingPlanner, TimedLinesBecomeBlocksAndSubRecipesColumnsOfTheirOwn)
{
    const qint32 onion = newIngredient(QStringLiteral("Planner onion"));
    const qint32 stock = newIngredient(QStringLiteral("Planner stock"));
    // 20 minutes of work and 25 until ready make a block of 45 minutes. The line has no start of
    // its own, so its place comes from the line that uses the broth.
    std::unique_ptr<TW3Lib::Recipe> broth =
        storedRecipe(QStringLiteral("Planner broth"),
                     [&](TW3Lib::Recipe& recipe) { timedLine(recipe, stock, 20, 25); });
    std::unique_ptr<TW3Lib::Recipe> soup =
        storedRecipe(QStringLiteral("Planner soup"), [&](TW3Lib::Recipe& recipe) {
            // A header is marked for the planner too, yet gets no block, as the count of 1 below
            // shows. It also makes the onion the second line of the recipe.
            recipe.Items()
                ->Add(TW3Lib::twRecipeHeader, 0, {}, 0, 0, QStringLiteral("First"))
                ->setShowInCookingPlanner(true);
            timedLine(recipe, onion, 20, 10);
            timedLine(recipe, stock, 0, 0); // no time: no block
            // This line has ten minutes of time, so the switched-off flag is the one thing keeping
            // it off the plan.
            TW3Lib::RecipeItem* hidden = timedLine(recipe, stock, 5, 5);
            hidden->setShowInCookingPlanner(false);
            // Both uses carry the same start, and the broth must still yield one column rather
            // than two.
            for (int use = 0; use < 2; ++use) {
                TW3Lib::RecipeItem* sub =
                    recipe.Items()->Add(TW3Lib::twRecipeRecipe, broth->ID(), QStringLiteral("1"));
                sub->setStartTimeType(PlannerTiming::Minutes);
                sub->setStartTime(QStringLiteral("45"));
            }
        });
    plan(*soup, kTarget);

    const QString soupKey = CookingPlan::groupKey(soup->ID());
    const QString brothKey = CookingPlan::groupKey(broth->ID());
    // The broth used twice has one column, after the soup's.
    EXPECT_EQ(groupKeys(), (QStringList{soupKey, brothKey}));
    // Of the soup's six lines only the onion has a block here: the header, the untimed line and
    // the hidden line have none, and the two broth lines lead to the other column.
    EXPECT_EQ(view().Groups()->Item(QVariant(soupKey))->Items()->Count(), 1);
    DayItem* onionBlock = block(soupKey, QStringLiteral("Planner onion"));
    ASSERT_NE(onionBlock, nullptr);
    // 20 plus 10 minutes counted back from 18:00 gives 17:30.
    EXPECT_EQ(onionBlock->StartDateTime(), QDateTime(kTarget.date(), QTime(17, 30)));
    EXPECT_EQ(onionBlock->EndDateTime(), kTarget);
    EXPECT_EQ(onionBlock->BackColor(), quint32(PlannerTiming::kDefaultColour));
    // The part before the first semicolon is left out of the comparison. The rest holds the
    // ingredient's id in the middle, and its last number agrees with the onion being the second
    // line.
    EXPECT_EQ(onionBlock->Tag().section(QLatin1Char(';'), 1), QStringLiteral("1;%1;2").arg(onion));
    // Every line of the sub-recipe starts 45 minutes before the target, with its own length.
    DayItem* stockBlock = block(brothKey, QStringLiteral("Planner stock"));
    ASSERT_NE(stockBlock, nullptr);
    // 45 minutes before 18:00 is 17:15, and the block's own 45 minutes bring it back to 18:00.
    EXPECT_EQ(stockBlock->StartDateTime(), QDateTime(kTarget.date(), QTime(17, 15)));
    EXPECT_EQ(stockBlock->EndDateTime(), QDateTime(kTarget.date(), QTime(18, 0)));
    // Planned again, the same plan.
    plan(*soup, kTarget);
    // Columns from the first plan must be replaced, not joined by a second set.
    EXPECT_EQ(groupKeys(), (QStringList{soupKey, brothKey}));
    EXPECT_TRUE(planner().form().lnkView->Text().startsWith(QStringLiteral("Showing ")));
}

// Reminders are compared with the real clock, so this test plans around the current time instead
// of kTarget. One reminder lies ahead and one behind, and the one ahead is then made due on a
// block marked as completed.
TEST_F(CookingPlanner, OnlyRemindersStillAheadAreArmedAndADoneBlockRaisesNone)
{
    const qint32 rice = newIngredient(QStringLiteral("Planner rice"));
    const qint32 beans = newIngredient(QStringLiteral("Planner beans"));
    std::unique_ptr<TW3Lib::Recipe> bowl =
        storedRecipe(QStringLiteral("Planner bowl"), [&](TW3Lib::Recipe& recipe) {
            for (qint32 ingredient : {rice, beans}) {
                TW3Lib::RecipeItem* line = timedLine(recipe, ingredient, 20, 10);
                line->setHasReminder(true);
                // The 15 minutes count back from the start of the block, not from the target.
                line->setReminderTime(15);
            }
            // Lines are numbered from 1, so this is the beans. Their start, five hours before a
            // target four hours away, was an hour ago, and the reminder 15 minutes before that.
            recipe.Items()->item(2)->setStartTimeType(PlannerTiming::Hours);
            recipe.Items()->item(2)->setStartTime(QStringLiteral("5"));
        });
    // Ready in four hours: the rice's reminder is ahead, the beans' (five hours before) past.
    const QDateTime target = QDateTime::currentDateTime().addSecs(4 * 3600);
    plan(*bowl, target);
    const QString key = CookingPlan::groupKey(bowl->ID());
    DayItem* riceBlock = block(key, QStringLiteral("Planner rice"));
    DayItem* beansBlock = block(key, QStringLiteral("Planner beans"));
    ASSERT_TRUE(riceBlock && beansBlock);
    EXPECT_TRUE(riceBlock->HasReminder());
    // The rice takes 30 minutes and its reminder comes 15 minutes earlier, hence 45 minutes before
    // the target. Comparing by whole seconds lets a difference of milliseconds pass.
    EXPECT_EQ(riceBlock->ReminderDateTime().secsTo(target.addSecs(-45 * 60)), 0);
    EXPECT_EQ(riceBlock->IconIndex(), 0);
    EXPECT_FALSE(beansBlock->HasReminder()) << "a moment already past is not armed";
    // The icon is the same as on the rice, so the beans still show that the line has a reminder
    // although none is armed.
    EXPECT_EQ(beansBlock->IconIndex(), 0);

    QStringList stated;
    QObject::connect(&planner(), &Panels::PanelControl::Stat,
                     [&](const QString& text, qint16) { stated << text; });
    // The rice's reminder is still more than three hours away, so this tick must stay silent.
    view().minuteTick();
    EXPECT_TRUE(stated.isEmpty());
    // Moves the reminder just into the past, so the next tick meets a time that has come. Marking
    // the block as completed beforehand has to be what keeps it silent.
    riceBlock->setReminderDateTime(QDateTime::currentDateTime().addSecs(-1));
    riceBlock->setSelected(true);
    planner().MarkItemCompleted();
    view().minuteTick();
    EXPECT_TRUE(stated.isEmpty()) << "a completed block is disarmed";
    EXPECT_EQ(riceBlock->BackColor(), quint32(0x8000000F));
}

// A plan made with a list of recipes must not leak into the next one: a Refresh for another recipe
// without a list drops the earlier columns.
TEST_F(CookingPlanner, AnotherRecipeWithoutAListOfItsOwnIsPlannedAlone)
{
    const qint32 bread = newIngredient(QStringLiteral("Planner bread"));
    const auto recipeOf = [&](const char* name) {
        return storedRecipe(QLatin1String(name),
                            [&](TW3Lib::Recipe& recipe) { timedLine(recipe, bread, 10, 10); });
    };
    std::unique_ptr<TW3Lib::Recipe> toast = recipeOf("Planner toast");
    std::unique_ptr<TW3Lib::Recipe> salad = recipeOf("Planner salad");
    std::unique_ptr<TW3Lib::Recipe> jam = recipeOf("Planner jam");
    // The list names the bound recipe as well as the further one, and that gives two columns, not
    // three.
    plan(*toast, kTarget, {CookingPlan::groupKey(toast->ID()), CookingPlan::groupKey(salad->ID())});
    EXPECT_EQ(groupKeys().size(), 2);
    // Further recipes start at the target's clock time.
    EXPECT_EQ(
        block(CookingPlan::groupKey(salad->ID()), QStringLiteral("Planner bread"))->StartDateTime(),
        kTarget);
    plan(*jam, kTarget);
    EXPECT_EQ(groupKeys(), QStringList{CookingPlan::groupKey(jam->ID())});
}

// Runs the same removal twice, first cancelled and then accepted, and looks at the block and the
// stored line after both.
TEST_F(CookingPlanner, TakingALineOffAsksFirstAndACancelKeepsBlockAndRecipe)
{
    const qint32 egg = newIngredient(QStringLiteral("Planner egg"));
    std::unique_ptr<TW3Lib::Recipe> omelette =
        storedRecipe(QStringLiteral("Planner omelette"),
                     [&](TW3Lib::Recipe& recipe) { timedLine(recipe, egg, 10, 5); });
    plan(*omelette, kTarget);
    const QString key = CookingPlan::groupKey(omelette->ID());
    // Captured by reference, so changing it later changes the answer of the handler already
    // connected.
    bool cancel = true;
    QStringList forms;
    QObject::connect(&planner(), &Panels::PanelControl::Form,
                     [&](const QString& name, Parameters* bag, bool* cancelled, QVariant*) {
                         forms << name;
                         *cancelled = cancel;
                         // 0 is the check box left clear, which keeps the question for the next
                         // time.
                         bag->ClearAndAdd(QStringLiteral("Value"), 0);
                     });
    // Fetches the recipe again, because the omelette object held by the test says nothing about
    // what was stored.
    const auto storedShown = [&] {
        std::unique_ptr<QObject> stored(
            application().GetItem(TW3Lib::twItemType::Recipe, omelette->ID()));
        return qobject_cast<TW3Lib::Recipe*>(stored.get())
            ->Items()
            ->item(1)
            ->ShowInCookingPlanner();
    };
    block(key, QStringLiteral("Planner egg"))->setSelected(true);
    planner().RemovePlannerItem(false);
    EXPECT_EQ(forms, QStringList{QStringLiteral("FormMsgBoxCheck")});
    EXPECT_NE(block(key, QStringLiteral("Planner egg")), nullptr) << "cancelled: the block stays";
    EXPECT_TRUE(storedShown());

    cancel = false;
    // The block isn't selected again, so the selection must have survived the cancelled attempt.
    planner().RemovePlannerItem(false);
    EXPECT_EQ(block(key, QStringLiteral("Planner egg")), nullptr);
    // Removal clears the line's planner flag. The line itself stays in the recipe, since item(1)
    // is still read here.
    EXPECT_FALSE(storedShown());
    EXPECT_TRUE(planner().warnings().remove) << "the box left clear keeps the question";
    QString stored;
    Platform::Registry::read(Platform::Registry::CurrentUser, kWarningsKey,
                             QStringLiteral("ItemRemoveWarning"), stored);
    // The setting is written even though the answer left it unchanged, with -1 for a question that
    // is still asked. The next test uses 0 for one turned off.
    EXPECT_EQ(stored, QStringLiteral("-1"));
}

// A question the cook turned off stays off the next time the planner is made.
TEST_F(CookingPlanner, AWarningTurnedOffBeforeIsReadFromThePlannersKey)
{
    // Written before the first call of planner(), because that call makes the planner which reads
    // the key.
    Platform::Registry::write(Platform::Registry::CurrentUser, kWarningsKey,
                              QStringLiteral("ItemRemoveWarning"), QStringLiteral("0"));
    EXPECT_FALSE(planner().warnings().remove);
    // The questions are held separately, so turning off the one for removing leaves the one for
    // adding on.
    EXPECT_TRUE(planner().warnings().add);
}

// Answers the edit dialog with values at and beyond the limits, then compares the block on the
// plan with the line as stored.
TEST_F(CookingPlanner, AnEditStoresTheNewTimingAndPlacesTheBlockAgain)
{
    const qint32 pasta = newIngredient(QStringLiteral("Planner pasta"));
    std::unique_ptr<TW3Lib::Recipe> dinner =
        storedRecipe(QStringLiteral("Planner dinner"),
                     [&](TW3Lib::Recipe& recipe) { timedLine(recipe, pasta, 10, 10); });
    plan(*dinner, kTarget);
    const QString key = CookingPlan::groupKey(dinner->ID());
    QObject::connect(&planner(), &Panels::PanelControl::Form,
                     [&](const QString& name, Parameters* bag, bool* cancelled, QVariant*) {
                         *cancelled = false;
                         if (name == QLatin1String("FormCookingPlannerItem")) {
                             // The dialog must open with the line's present values, here the 10
                             // minutes of work given by timedLine.
                             EXPECT_EQ(bag->Item("Time").Value().toInt(), 10);
                             // The bag serves both ways, so the values handed in are cleared
                             // before the answers go in under the same names.
                             bag->Clear();
                             for (const auto& [answer, value] :
                                  std::initializer_list<std::pair<const char*, QVariant>>{
                                      {"Days", 4.0}, // no preparation: stored as 0
                                      {"Time", 15.0},
                                      {"Ready", 300.0}, // more than a line holds
                                      {"StartType", 2},
                                      {"StartTime", QStringLiteral("07:30")},
                                      {"HasReminder", false},
                                      {"Reminder", 10},
                                      {"Color", 6341119}})
                                 bag->Add(QLatin1String(answer), value);
                         } else {
                             // Any other form is the question about storing the change. It is
                             // accepted, and 1 ticks the box that stops it from being asked again.
                             bag->ClearAndAdd(QStringLiteral("Value"), 1);
                         }
                     });
    block(key, QStringLiteral("Planner pasta"))->setSelected(true);
    planner().EditPlannerItem();
    DayItem* moved = block(key, QStringLiteral("Planner pasta"));
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->StartDateTime(), QDateTime(kTarget.date(), QTime(7, 30)));
    // Ready is limited to 255, so the block lasts 15 plus 255 minutes, four and a half hours from
    // 07:30. With the 300 as answered it would end at 12:45.
    EXPECT_EQ(moved->EndDateTime(), QDateTime(kTarget.date(), QTime(12, 0)));
    EXPECT_EQ(moved->BackColor(), quint32(6341119));
    EXPECT_FALSE(planner().warnings().change) << "the ticked box stops the question";
    std::unique_ptr<QObject> stored(
        application().GetItem(TW3Lib::twItemType::Recipe, dinner->ID()));
    TW3Lib::RecipeItem* line = qobject_cast<TW3Lib::Recipe*>(stored.get())->Items()->item(1);
    EXPECT_EQ(line->PreparationDays(), 0);
    // Held at the limit instead of wrapping round, which would have turned 300 into 44.
    EXPECT_EQ(line->ReadyInTime(), 255);
    EXPECT_EQ(line->StartTime().toString(), QStringLiteral("07:30"));
}

// Accepts the form for a new ingredient but declines the question about storing it, so plan and
// recipe part ways. The line then known only to the plan is moved to see that this asks and stores
// nothing.
TEST_F(CookingPlanner, AnAddedLineWhoseStoringIsDeclinedStaysOnThePlanOnly)
{
    const qint32 garlic = newIngredient(QStringLiteral("Planner garlic"));
    std::unique_ptr<TW3Lib::Recipe> roast = storedRecipe(QStringLiteral("Planner roast"));
    plan(*roast, kTarget);
    const QString key = CookingPlan::groupKey(roast->ID());
    // The handler passes on a bare pointer to this ingredient, so it must stay alive until
    // AddPlannerIngredient has returned.
    std::unique_ptr<QObject> ingredient(
        application().GetItem(TW3Lib::twItemType::Ingredient, garlic));
    QStringList forms;
    QObject::connect(&planner(), &Panels::PanelControl::Form,
                     [&](const QString& name, Parameters* bag, bool* cancelled, QVariant*) {
                         forms << name;
                         *cancelled = name == QLatin1String("FormMsgBoxCheck");
                         if (name != QLatin1String("FormAddRecipeIngredient"))
                             return;
                         // The form is opened with the planner flag already set, as the line is
                         // being added from the planner.
                         EXPECT_TRUE(bag->Item("ShowInCookingPlanner").Value().toBool());
                         bag->Clear();
                         bag->Add(QStringLiteral("Ingredient"),
                                  QVariant::fromValue<QObject*>(ingredient.get()));
                         for (const auto& [answer, value] :
                              std::initializer_list<std::pair<const char*, QVariant>>{
                                  {"Quantity", QStringLiteral("2")},
                                  {"UnitID", 0},
                                  {"PreparationID", 0},
                                  {"Time", 10.0},
                                  {"Ready", 5.0},
                                  {"StartType", 0},
                                  {"StartTime", QStringLiteral("30")},
                                  {"ShowInCookingPlanner", true},
                                  {"NDBNo", QStringLiteral("CUSTOM")},
                                  {"Notes", QStringLiteral("crushed")}})
                             bag->Add(QLatin1String(answer), value);
                     });
    // The selected column tells the command which recipe the new line belongs to.
    view().Groups()->Item(QVariant(key))->setSelected(true);
    planner().AddPlannerIngredient();
    // The order counts too: the question about storing comes after the ingredient has been chosen.
    EXPECT_EQ(forms, (QStringList{"FormAddRecipeIngredient", "FormMsgBoxCheck"}));
    DayItem* added = block(key, QStringLiteral("Planner garlic"));
    ASSERT_NE(added, nullptr);
    // A start of 30 minutes before 18:00 gives 17:30. Had the line's 15 minutes been used to end
    // at the target, it would be 17:45.
    EXPECT_EQ(added->StartDateTime(), QDateTime(kTarget.date(), QTime(17, 30)));
    EXPECT_EQ(added->Notes(), QStringLiteral("crushed"));
    std::unique_ptr<QObject> stored(application().GetItem(TW3Lib::twItemType::Recipe, roast->ID()));
    EXPECT_EQ(qobject_cast<TW3Lib::Recipe*>(stored.get())->Items()->Count(), 0)
        << "declined: the recipe is as it was";

    // The unsaved line moves without a question and without storing.
    forms.clear();
    // The first handler would otherwise run as well, noting the form a second time and answering
    // with the values of a new ingredient.
    QObject::disconnect(&planner(), &Panels::PanelControl::Form, nullptr, nullptr);
    QObject::connect(&planner(), &Panels::PanelControl::Form,
                     [&](const QString& name, Parameters* bag, bool* cancelled, QVariant*) {
                         forms << name;
                         *cancelled = false;
                         bag->ClearAndAdd(QStringLiteral("Time"), QStringLiteral("09:00"));
                     });
    added->setSelected(true);
    planner().MovePlannerItem();
    // A single entry means the question about storing was not asked.
    EXPECT_EQ(forms, QStringList{"FormCookingPlannerMoveItem"});
    DayItem* moved = block(key, QStringLiteral("Planner garlic"));
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->StartDateTime(), QDateTime(kTarget.date(), QTime(9, 0)));
}

// Covers the printing state without a recipe and with one, then runs the report's own query to see
// that its filter holds.
TEST_F(CookingPlanner, PrintsTheCookingPlanReportOfTheBoundRecipeOnly)
{
    // A Refresh without a bag leaves the planner with no recipe bound.
    planner().Refresh();
    {
        QObject* report = planner().PrintTo();
        ASSERT_NE(report, nullptr) << "the report is handed back without a recipe too";
        EXPECT_TRUE(report->property("Filter").toString().isEmpty());
        EXPECT_FALSE(planner().IsPrintable());
        EXPECT_FALSE(planner().IsSendable());
    }
    const qint32 rice = newIngredient(QStringLiteral("Planner rice"));
    std::unique_ptr<TW3Lib::Recipe> risotto =
        storedRecipe(QStringLiteral("Planner risotto"),
                     [&](TW3Lib::Recipe& recipe) { timedLine(recipe, rice, 20, 5); });
    plan(*risotto, kTarget);
    EXPECT_TRUE(planner().IsPrintable());
    EXPECT_TRUE(planner().IsSendable());
    QObject* report = planner().PrintTo();
    ASSERT_NE(report, nullptr);
    // The filter names the bound recipe's id, and the query below puts it into a WHERE clause as
    // it stands.
    EXPECT_EQ(report->property("Filter").toString(),
              QStringLiteral("RecipeID = %1").arg(risotto->ID()));
    auto* engine =
        qobject_cast<Reports::ActiveReport*>(report->property("ActiveReport").value<QObject*>());
    ASSERT_NE(engine, nullptr);
    // The report finds its data and the calendar by these names, and the calendar has to be the
    // planner's own view, not a copy.
    EXPECT_EQ(engine->namedItem(QStringLiteral("Report")), report);
    EXPECT_EQ(engine->namedItem(QStringLiteral("Calendar")), &view());
    // The report's own statement with the filter reads the planned line of that recipe only.
    storedRecipe(QStringLiteral("Planner other"),
                 [&](TW3Lib::Recipe& recipe) { timedLine(recipe, rice, 30, 0); });
    const QString statement = report->property("SQL").toString() + QStringLiteral(" WHERE ") +
                              report->property("Filter").toString();
    // The other recipe uses the same ingredient with 30 and 0 minutes. If the filter let it
    // through, group_concat would join a second entry to the text.
    EXPECT_EQ(scalar(application().Session()->Database(),
                     QStringLiteral("SELECT group_concat(Item || ':' || PreparationTime || ':' || "
                                    "ReadyInTime) FROM (%1)")
                         .arg(statement))
                  .toString(),
              QStringLiteral("Planner rice:20:5"));
}

// Adds favourites twice, first with no slot selected and then with one, where the second choice
// includes a recipe that already has a column.
TEST_F(CookingPlanner, FavouritesStartAtTheChosenHourAndOnesPlannedAlreadyAreNamed)
{
    const qint32 flour = newIngredient(QStringLiteral("Planner flour"));
    const auto recipeOf = [&](const char* name) {
        return storedRecipe(QLatin1String(name),
                            [&](TW3Lib::Recipe& recipe) { timedLine(recipe, flour, 10, 0); });
    };
    std::unique_ptr<TW3Lib::Recipe> cake = recipeOf("Planner cake");
    std::unique_ptr<TW3Lib::Recipe> scones = recipeOf("Planner scones");
    std::unique_ptr<TW3Lib::Recipe> tart = recipeOf("Planner tart");
    const QDateTime target(kTarget.date(), QTime(12, 30));
    plan(*cake, target);
    TestSupport::MessageRecorder messages;
    QStringList forms;
    // Filled anew before each command and read by the handler at the time of the call. The recipes
    // remain owned by the pointers above.
    std::vector<TW3Lib::Recipe*> chosen;
    QObject::connect(&planner(), &Panels::PanelControl::Form,
                     [&](const QString& name, Parameters* bag, bool* cancelled, QVariant*) {
                         forms << name;
                         *cancelled = false;
                         bag->Clear();
                         for (TW3Lib::Recipe* recipe : chosen)
                             bag->Add(recipe->Name(), QVariant::fromValue<QObject*>(recipe));
                     });
    // Expects the recipe to have its flour block and dereferences it unchecked, so the number of
    // columns is asserted before it is used.
    const auto startOf = [&](TW3Lib::Recipe& recipe) {
        return block(CookingPlan::groupKey(recipe.ID()), QStringLiteral("Planner flour"))
            ->StartDateTime()
            .time();
    };
    // No slot chosen: the target's hour.
    chosen = {scones.get()};
    planner().AddFavoriteRecipes();
    EXPECT_EQ(forms, QStringList{QStringLiteral("FormSelectFavorite")});
    ASSERT_EQ(groupKeys().size(), 2);
    // The target is 12:30, but a favourite takes its hour alone, so the scones start at 12:00.
    EXPECT_EQ(startOf(*scones), QTime(12, 0));
    EXPECT_TRUE(messages.messages().isEmpty());

    // Slot 15 is 07:30, read as the hour 7; the cake is on the plan already.
    view().Groups()->Item(QVariant(CookingPlan::groupKey(cake->ID())))->Box(15).setSelected(true);
    chosen = {cake.get(), tart.get()};
    planner().AddFavoriteRecipes();
    // Cake, scones and tart: the cake chosen again gets no second column, and it doesn't stop the
    // tart from being added.
    ASSERT_EQ(groupKeys().size(), 3);
    EXPECT_EQ(startOf(*tart), QTime(7, 0));
    ASSERT_EQ(messages.messages().size(), 1);
    // The names come last, after a blank line, so comparing the end shows that the cake is named
    // and the tart isn't.
    EXPECT_TRUE(messages.messages()[0].text.endsWith(QStringLiteral("\r\n\r\nPlanner cake")))
        << messages.messages()[0].text.toStdString();
}

// Found recipes differ from favourites in two ways: they start at the full target time, minutes
// included, and a selected slot doesn't move them.
TEST_F(CookingPlanner, FoundRecipesStartAtTheTargetTimeAndOnlyAChosenSubsetCounts)
{
    const qint32 milk = newIngredient(QStringLiteral("Planner milk"));
    const auto recipeOf = [&](const char* name) {
        return storedRecipe(QLatin1String(name),
                            [&](TW3Lib::Recipe& recipe) { timedLine(recipe, milk, 10, 0); });
    };
    std::unique_ptr<TW3Lib::Recipe> porridge = recipeOf("Planner porridge");
    std::unique_ptr<TW3Lib::Recipe> custard = recipeOf("Planner custard");
    std::unique_ptr<TW3Lib::Recipe> pudding = recipeOf("Planner pudding");
    const QDateTime target(kTarget.date(), QTime(12, 30));
    plan(*porridge, target);
    // Selects the 07:30 slot, which must have no effect: the found recipes are expected at 12:30
    // below.
    view()
        .Groups()
        ->Item(QVariant(CookingPlan::groupKey(porridge->ID())))
        ->Box(15)
        .setSelected(true);
    // The name under which the handler returns the search, set before each command to tell a full
    // result from a chosen subset.
    QString answerName;
    QObject::connect(
        &planner(), &Panels::PanelControl::Form,
        [&](const QString& name, Parameters* bag, bool* cancelled, QVariant* mode) {
            EXPECT_EQ(name, QStringLiteral("FormFindRecipes"));
            EXPECT_EQ(mode->toInt(), 10);
            *cancelled = false;
            bag->Clear();
            // A real search limited to the two recipes is run before it is handed back, so the
            // planner receives finished results. Making the bag its parent ties its lifetime to
            // the bag.
            TW3Lib::Search* search = application().NewSearch(
                TW3Lib::twSearchCustom,
                QStringLiteral("SELECT id AS ID, name AS Name FROM recipes WHERE id IN (%1, %2)")
                    .arg(custard->ID())
                    .arg(pudding->ID()),
                false);
            search->StartSearch(true, false);
            search->setParent(bag);
            bag->Add(answerName, QVariant::fromValue<QObject*>(search));
        });
    answerName = QStringLiteral("SearchResultsAll");
    planner().AddOtherRecipes();
    // The same two recipes came back under the other name, so the name alone decides whether they
    // are added.
    EXPECT_EQ(groupKeys().size(), 1) << "only a chosen subset is added";

    answerName = QStringLiteral("SearchResultsSubset");
    planner().AddOtherRecipes();
    ASSERT_EQ(groupKeys().size(), 3);
    for (TW3Lib::Recipe* found : {custard.get(), pudding.get()})
        EXPECT_EQ(block(CookingPlan::groupKey(found->ID()), QStringLiteral("Planner milk"))
                      ->StartDateTime(),
                  target)
            << found->Name().toStdString();
}
