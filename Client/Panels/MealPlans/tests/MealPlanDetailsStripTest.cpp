/*
 * Drives the meal plan editor's month views, day list, date link and task pane by emitting their
 * signals or sending mouse clicks, then checks the widgets and the database. Plans are stored
 * through the domain classes first; panel() builds and binds the editor on its first call. Dialogs
 * and tasks the editor raises are noted in one list; a dialog goes ahead only if the test has put
 * an answer for it in place beforehand, and a task's bag is copied for later checks. These records
 * build up over a test, which clears them itself where a step needs a fresh start.
 */
#include "GridRows.h"
#include "MealPlanDetails.h"
#include "PanelTestHost.h"
#include "PanelTestSupport.h"
#include "Parameters.h"
#include "SessionFixture.h"

#include <Database.h>
#include <DateBox.h>
#include <ExplorerBar.h>
#include <ExplorerBarItem.h>
#include <ExplorerBarItems.h>
#include <ExplorerBars.h>
#include <Hyperlink.h>
#include <Ingredient.h>
#include <MealPlan.h>
#include <MealPlanItems.h>
#include <MonthView.h>
#include <Namespace.h>
#include <TestSupport.h>
#include <twEnums.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <FlatButton.h>

#include <QCheckBox>
#include <QDesktopServices>
#include <QLineEdit>
#include <QTest>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using TW3Lib::MealPlan;

namespace {

// Registry root the panel is bound with; the panel's settings key begins with it.
const QString kStripAppKey = QStringLiteral("Software\\Pantrio\\Pantrio\\4.0");
// The first of a month exists in every month, so paging from it does not shorten the day, as
// paging from the 31st does.
const QDate kStripMonth(2027, 1, 1);

using StripAnswer = std::function<bool(Parameters& bag)>;

} // namespace

// The meal plan editor's calendar strip and tasks, bound as the main window binds the panel,
// over plans stored in January 2027; the dialogs and tasks it raises are recorded and answered
// by the test.
class MealPlanStripAndTasks : public ::testing::Test
{
protected:
    // Logs on, then stores the meal type, the course and the ingredient that the plan lines refer
    // to by id. A failed ASSERT ends SetUp, and googletest then skips the test body, so no test
    // runs with half of these rows.
    void SetUp() override
    {
        ASSERT_TRUE(m_session.logon());
        KvADO::Database* db = m_session.application().Session()->Database();
        ASSERT_TRUE(db->ExecuteSQL(QStringLiteral(
            "INSERT INTO meal_types (name, default_yn, counter) VALUES ('Lunch', 1, 1)")));
        // last_insert_rowid() is SQLite's id of the latest insert on the connection, so it is read
        // before the course is inserted; afterwards it would give the course's id.
        m_lunch = scalar(db, QStringLiteral("SELECT last_insert_rowid()")).toInt();
        ASSERT_TRUE(db->ExecuteSQL(
            QStringLiteral("INSERT INTO courses (name, counter) VALUES ('Main', 1)")));
        m_main = scalar(db, QStringLiteral("SELECT last_insert_rowid()")).toInt();
        m_ingredient.reset(qobject_cast<TW3Lib::Ingredient*>(
            application().CreateItem(TW3Lib::twItemType::Ingredient)));
        m_ingredient->setName(QStringLiteral("Leeks"));
        // Save() returns 0 on success. The plan lines use the ingredient's id, so it has to be
        // stored before any plan.
        ASSERT_EQ(m_ingredient->Save(), 0);
    }

    TW3Lib::Application& application() { return m_session.application(); }

    // Builds the editor on the first call and hands back the same one from then on, so a test can
    // store its plans first and call this freely. The recorders are connected after CreatePanel()
    // and see what the panel raises from that point.
    MealPlanDetails& panel()
    {
        if (m_panel)
            return *m_panel;
        m_panel = std::make_unique<MealPlanDetails>(m_host.content);
        PanelTestSupport::bindAsTheMainWindowDoes(*m_panel, "pnlMealPlans_MealPlanDetails",
                                                  &application(), kStripAppKey);
        m_panel->CreatePanel();
        QObject::connect(m_panel.get(), &Panels::PanelControl::Form, m_panel.get(),
                         [this](const QString& form, Parameters* bag, bool* cancel, QVariant*) {
                             m_raised << form;
                             // The dialog counts as cancelled unless an answer is registered, the
                             // panel sent a bag and the answer returns true. The conditions are
                             // tested in that order, so neither the end iterator nor a null bag is
                             // dereferenced. With no entry for "FormScheduler", for instance,
                             // cancel becomes true.
                             const auto answer = m_answers.constFind(form);
                             *cancel = answer == m_answers.cend() || !bag || !(*answer)(*bag);
                         });
        QObject::connect(m_panel.get(), &Panels::PanelControl::Task, m_panel.get(),
                         [this](const QString& task, Parameters* bag) {
                             m_raised << task;
                             // Names and values are copied, so a test can read them after the
                             // signal has returned without needing the panel's bag. Clearing first
                             // leaves the entries of the latest task alone.
                             m_taskBag.Clear();
                             // Entries of a bag are numbered from 1, hence the start and the <=. A
                             // null bag fails the condition at once and leaves the copy empty.
                             for (int i = 1; bag && i <= bag->Count(); ++i)
                                 m_taskBag.Add(bag->Item(i).Name(), bag->Item(i).Value());
                         });
        return *m_panel;
    }

    // A stored plan on that date with one line of leeks under lunch's main course.
    qint32 stored(const QString& name, const QDate& date)
    {
        std::unique_ptr<MealPlan> made(
            qobject_cast<MealPlan*>(application().CreateItem(TW3Lib::twItemType::MealPlan)));
        made->setName(name);
        made->setDatePlanned(QDateTime(date, QTime(0, 0)));
        // The line matters to the tests that save the plan through the editor, as the editor
        // refuses to save a plan without one.
        made->Items()->Add(m_lunch, m_main, 1, m_ingredient->ID(), 2, 0, QString(), QString(), 1);
        // Lets a plan be stored on a date that is taken already: "Sunday roast" and "Leek soup"
        // both go on 10 January.
        made->setIgnoreDateConflict(true);
        // EXPECT and not ASSERT, since googletest's fatal assertions can only be used in functions
        // that return void.
        EXPECT_EQ(made->Save(), 0) << name.toStdString();
        return made->ID();
    }

    // Runs a statement directly on the session's database, past the domain classes, to reach
    // states such as a calendar entry deleted without its plan. The ASSERT ends this function
    // alone; the calling test goes on.
    void execute(const QString& statement)
    {
        ASSERT_TRUE(application().Session()->Database()->ExecuteSQL(statement))
            << statement.toStdString();
    }

    // Shows the plan as the meal plan list hands it over.
    void open(qint32 id)
    {
        // The fixture owns the plan, as the bag below carries a plain pointer. The id is passed by
        // value and GetItem() returns before reset() deletes the previous plan, so
        // open(m_shown->ID()) can replace the very plan it names.
        m_shown.reset(
            qobject_cast<MealPlan*>(application().GetItem(TW3Lib::twItemType::MealPlan, id)));
        Parameters bag;
        bag.Add(QStringLiteral("MealPlan"), QVariant::fromValue<QObject*>(m_shown.get()));
        panel().Refresh(&bag);
    }

    // Views are numbered 0 to 2, with the earliest month first.
    MonthView* month(int index) { return panel().form().mvwMonth[index]; }

    // A day clicked in a month view as a person clicks it.
    void clickDay(int index, int day)
    {
        MonthView* view = month(index);
        // Lifts the hidden state that a narrow panel puts on the later views, so the click does
        // not depend on the panel's width.
        view->show();
        QTest::mouseClick(view, Qt::LeftButton, {}, view->dayRect(day).center());
    }

    QStringList dayList() { return GridRows::columnTexts(panel().form().grdMeal, 1); }

    // Finds the task by the keys of its bar and item and emits the signal a click on it would. The
    // tests look at the results straight after the call, so the panel's handler must have run by
    // the time emit returns.
    void clickTask(const char* bar, const char* key)
    {
        ExplorerBar* group = panel().form().expTasks->Bars()->Item(QLatin1String(bar));
        ASSERT_NE(group, nullptr) << bar;
        ExplorerBarItem* item = group->Items()->Item(QLatin1String(key));
        ASSERT_NE(item, nullptr) << key;
        // Emitting the signal by hand goes past the control's own handling of disabled items, so
        // the state is checked here.
        ASSERT_TRUE(item->Enabled()) << key;
        emit panel().form().expTasks->ItemClick(item);
    }

    QStringList messageTexts() const
    {
        QStringList texts;
        for (const auto& message : m_messages.messages())
            texts << message.text;
        return texts;
    }

    // Members are destroyed in reverse order, so the session and the host outlive the ingredient,
    // the plan and the panel declared below them.
    SessionFixture m_session;
    PanelTestHost m_host;
    TestSupport::MessageRecorder m_messages{Platform::MessageAnswer::Yes};
    std::unique_ptr<TW3Lib::Ingredient> m_ingredient;
    // The plan open() handed over last. The panel is declared after it and therefore goes first.
    std::unique_ptr<MealPlan> m_shown;
    std::unique_ptr<MealPlanDetails> m_panel;
    QHash<QString, StripAnswer> m_answers;
    // Dialogs and tasks share this list in the order they were raised, so an empty list means that
    // neither kind was.
    QStringList m_raised;
    Parameters m_taskBag;
    qint32 m_lunch = 0;
    qint32 m_main = 0;
};

// Days with live plans are bold in every view, hidden ones too; a deleted plan and a skipped
// day are not. A day click lists that day's plans, and the date link opens a day's only plan.
TEST_F(MealPlanStripAndTasks, TheStripMarksStoredPlansAndListsADaysPlans)
{
    const qint32 roast = stored(QStringLiteral("Sunday roast"), QDate(2027, 1, 10));
    stored(QStringLiteral("Leek soup"), QDate(2027, 1, 10));
    const qint32 brunch = stored(QStringLiteral("Brunch"), QDate(2027, 1, 17));
    const qint32 gone = stored(QStringLiteral("Gone"), QDate(2027, 1, 20));
    const qint32 skipped = stored(QStringLiteral("Skipped"), QDate(2027, 1, 24));
    stored(QStringLiteral("Easter"), QDate(2027, 3, 28));
    // Marks the plan's row alone, while the next statement marks a calendar entry alone. Either
    // mark by itself has to take the bold off its day, the 20th here and the 24th there.
    execute(QStringLiteral("UPDATE mealplans SET deleted_yn = 1 WHERE id = %1").arg(gone));
    execute(QStringLiteral("UPDATE calendar SET deleted_yn = 1 WHERE parent_table = 'mealplans' "
                           "AND parent_id = %1")
                .arg(skipped));
    panel().resize(600, 552); // one month shown
    panel().Refresh();
    month(0)->setValue(QDateTime(kStripMonth, QTime(0, 0)));
    // Paging right and back goes through the panel's arrow handler, which sets the other views
    // from the first: January to February and back to January leaves the third view on 1 March.
    emit month(0)->ArrowClicked(kvcalctl::ArrowRight);
    emit month(0)->ArrowClicked(kvcalctl::ArrowLeft);
    EXPECT_FALSE(month(2)->isVisible());
    EXPECT_EQ(month(2)->Value().date(), QDate(2027, 3, 1));
    EXPECT_TRUE(month(2)->DateBold(QDateTime(QDate(2027, 3, 28), QTime(0, 0))));
    // The 10th and the 17th hold live plans, the 20th the deleted plan, the 24th the plan with the
    // deleted calendar entry, and the 11th nothing.
    for (const auto& [day, bold] :
         {std::pair{10, true}, {17, true}, {20, false}, {24, false}, {11, false}})
        EXPECT_EQ(month(0)->DateBold(QDateTime(QDate(2027, 1, day), QTime(0, 0))), bold) << day;

    clickDay(0, 10);
    EXPECT_EQ(dayList(), (QStringList{"Sunday roast", "Leek soup"}));
    // The row keeps its plan's id as item data beside the name, so the plan can be found even if
    // two share a name.
    EXPECT_EQ(panel().form().grdMeal->CellItemData(1, 1), roast);
    EXPECT_TRUE(panel().form().lnkMealDate->Text().endsWith(QStringLiteral(" - Meal Plans")));
    EXPECT_EQ(panel().form().lnkMealDate->ItemData(), 0) << "two plans: the link opens none";
    clickDay(0, 11);
    EXPECT_TRUE(dayList().isEmpty());
    clickDay(0, 17);
    EXPECT_EQ(dayList(), QStringList{QStringLiteral("Brunch")});
    emit panel().form().lnkMealDate->Click();
    EXPECT_EQ(panel().form().txtName->text(), QStringLiteral("Brunch"));
    ASSERT_NE(panel().plan(), nullptr);
    EXPECT_EQ(panel().plan()->ID(), brunch);
}

// The views stay three months in a row: a month on from the 31st is the last of February.
TEST_F(MealPlanStripAndTasks, ArrowsPageTheThreeMonthsTogether)
{
    panel().Refresh();
    // February 2027 has no 31st, so the step ends on the 28th; adding 31 days instead would give 3
    // March.
    month(0)->setValue(QDateTime(QDate(2027, 1, 31), QTime(0, 0)));
    emit month(0)->ArrowClicked(kvcalctl::ArrowRight);
    EXPECT_EQ(month(0)->Value().date(), QDate(2027, 2, 28));
    EXPECT_EQ(month(1)->Value().date().month(), 3);
    EXPECT_EQ(month(2)->Value().date().month(), 4);
    // The arrow of the last view moves all three as well: February, March and April go back to
    // January, February and March.
    emit month(2)->ArrowClicked(kvcalctl::ArrowLeft);
    EXPECT_EQ(month(2)->Value().date().month(), 3);
    EXPECT_EQ(month(1)->Value().date().month(), 2);
    EXPECT_EQ(month(0)->Value().date().month(), 1);
}

// A double click on a day's plan shows it and starts the months at its date; the calendar box
// keeps its state.
TEST_F(MealPlanStripAndTasks, ADoubleClickedDayPlanTakesThePanel)
{
    stored(QStringLiteral("Harvest supper"), QDate(2027, 9, 5));
    panel().Refresh();
    panel().form().chkCalendar->setChecked(true);
    // With the first view on August, paging right and back puts September in the second view. The
    // double click below then has to move the months, because the plan's month is not the first
    // one shown.
    month(0)->setValue(QDateTime(QDate(2027, 8, 1), QTime(0, 0)));
    emit month(0)->ArrowClicked(kvcalctl::ArrowRight);
    emit month(0)->ArrowClicked(kvcalctl::ArrowLeft);
    clickDay(1, 5);
    ASSERT_EQ(dayList(), QStringList{QStringLiteral("Harvest supper")});
    emit panel().form().grdMeal->DblClick(1, 1);
    EXPECT_EQ(panel().form().txtName->text(), QStringLiteral("Harvest supper"));
    EXPECT_EQ(month(0)->Value().date(), QDate(2027, 9, 5));
    EXPECT_TRUE(month(0)->DateBold(QDateTime(QDate(2027, 9, 5), QTime(0, 0))));
    EXPECT_TRUE(panel().form().chkCalendar->isChecked());
    // Opened from the month it is in, the day's plans stay listed.
    stored(QStringLiteral("Harvest lunch"), QDate(2027, 9, 5));
    emit month(0)->ArrowClicked(kvcalctl::ArrowRight);
    emit month(0)->ArrowClicked(kvcalctl::ArrowLeft);
    clickDay(0, 5);
    ASSERT_EQ(dayList(), (QStringList{"Harvest supper", "Harvest lunch"}));
    emit panel().form().grdMeal->DblClick(2, 1);
    EXPECT_EQ(panel().form().txtName->text(), QStringLiteral("Harvest lunch"));
    EXPECT_EQ(dayList(), (QStringList{"Harvest supper", "Harvest lunch"}));
}

// A plan never stored is neither exported nor made into a list or a menu: each says why and
// raises nothing.
TEST_F(MealPlanStripAndTasks, TasksOnAPlanNeverStoredSayWhyAndRaiseNothing)
{
    // Refresh() without a bag starts a new plan, whose id stays 0 until it is saved.
    panel().Refresh();
    const std::pair<const char*, const char*> refused[] = {
        {"itmShopList", "Save the meal plan first"}, {"itmCreateMenu", "Save the meal plan first"}};
    for (const auto& [key, text] : refused) {
        // Cleared for each task, so the count of one message below belongs to this task.
        m_messages.clear();
        clickTask("barOther", key);
        ASSERT_EQ(messageTexts().size(), 1) << key;
        EXPECT_TRUE(messageTexts().first().startsWith(QLatin1String(text))) << key;
    }
    m_messages.clear();
    // Called on the panel directly, so the refusal has to come from ExportPlan() itself and not
    // from a disabled task.
    panel().ExportPlan();
    EXPECT_EQ(messageTexts(),
              QStringList{QStringLiteral("Save the meal plan before you export it.")});
    EXPECT_TRUE(m_raised.isEmpty()) << m_raised.join(", ").toStdString();
}

// A changed plan asks to be saved before its shopping list: No makes nothing, Yes saves and
// proposes the day before the plan.
TEST_F(MealPlanStripAndTasks, AShoppingListOfAChangedPlanIsMadeOnlyAfterItsSave)
{
    open(stored(QStringLiteral("Sunday roast"), QDate(2027, 1, 10)));
    // Setting the text marks the plan changed, which is what makes the task ask before it goes on.
    panel().form().txtName->setText(QStringLiteral("Sunday roast for six"));
    // No ends the task before the dialog is raised, and the edit stays unsaved with its mark.
    m_messages.setAnswer(Platform::MessageAnswer::No);
    clickTask("barOther", "itmShopList");
    EXPECT_TRUE(m_raised.isEmpty());
    EXPECT_TRUE(panel().property("IsChanged").toBool());

    m_messages.setAnswer(Platform::MessageAnswer::Yes);
    QVariant proposed;
    // Plays the dialog: it checks the proposed values and then fills the bag with the user's. It
    // runs inside clickTask() below, while the captured local is still alive.
    m_answers.insert(QStringLiteral("FormCreateShoppingList"), [&](Parameters& bag) {
        proposed = bag.valueOr(QStringLiteral("DefaultDate"));
        EXPECT_EQ(bag.valueOr(QStringLiteral("DefaultName")).toString(),
                  QStringLiteral("Sunday roast for six"));
        // The same bag brings the defaults in and takes the answer out, so the defaults are
        // removed first.
        bag.Clear();
        bag.Add(QStringLiteral("Name"), QStringLiteral("Roast shopping"));
        bag.Add(QStringLiteral("Date"), QDate(2027, 1, 9));
        return true;
    });
    clickTask("barOther", "itmShopList");
    EXPECT_EQ(m_raised, QStringList{QStringLiteral("FormCreateShoppingList")});
    // The plan is on 10 January, which makes the proposed day 9 January.
    EXPECT_EQ(proposed.toDateTime().date(), QDate(2027, 1, 9));
    // Finding the new name in the database shows that Yes stored the edit before the list was
    // made.
    EXPECT_EQ(scalar(application().Session()->Database(),
                     QStringLiteral("SELECT COUNT(*) FROM mealplans WHERE name = 'Sunday roast for "
                                    "six'"))
                  .toInt(),
              1);
    EXPECT_EQ(scalar(application().Session()->Database(),
                     QStringLiteral("SELECT COUNT(*) FROM shopping WHERE name = 'Roast "
                                    "shopping'"))
                  .toInt(),
              1);
}

// Only a confirmed recurrence dialog marks the plan changed; a cancel keeps the mark earlier
// edits made.
TEST_F(MealPlanStripAndTasks, ACancelledScheduleKeepsTheUnsavedChangesMark)
{
    open(stored(QStringLiteral("Sunday roast"), QDate(2027, 1, 10)));
    // No answer is registered for this dialog yet, so it comes back cancelled.
    clickTask("barOther", "itmScheduler");
    EXPECT_EQ(m_raised, QStringList{QStringLiteral("FormScheduler")});
    EXPECT_FALSE(panel().property("IsChanged").toBool());
    // This edit sets the mark before the second cancel, which has to leave it set and not reset it
    // to false.
    panel().form().txtName->setText(QStringLiteral("Roast"));
    clickTask("barOther", "itmScheduler");
    EXPECT_TRUE(panel().property("IsChanged").toBool());

    // Opening the stored plan again drops the typed name and the mark, so the last check starts
    // from an unchanged plan.
    open(m_shown->ID());
    m_answers.insert(QStringLiteral("FormScheduler"), [](Parameters& bag) {
        EXPECT_EQ(bag.valueOr(QStringLiteral("Caller")).toString(), QStringLiteral("MealPlan"));
        EXPECT_NE(bag.valueOr(QStringLiteral("Scheduler")).value<QObject*>(), nullptr);
        return true;
    });
    clickTask("barOther", "itmScheduler");
    EXPECT_TRUE(panel().property("IsChanged").toBool());
}

// The nutrients task hands the plan, with the name typed, to the nutrient list; the line popup
// opens an ingredient line's ingredient.
TEST_F(MealPlanStripAndTasks, NutrientsAndALinesItemOpenTheirPanels)
{
    open(stored(QStringLiteral("Sunday roast"), QDate(2027, 1, 10)));
    panel().form().txtName->setText(QStringLiteral("Roast"));
    clickTask("barCommon", "itmNutrients");
    ASSERT_EQ(m_raised, QStringList{QStringLiteral("TaskNutrientList")});
    // The pointers are equal: the nutrient list receives the plan object itself and not a copy.
    EXPECT_EQ(m_taskBag.valueOr(QStringLiteral("Parent")).value<QObject*>(), m_shown.get());
    EXPECT_EQ(m_taskBag.valueOr(QStringLiteral("Previous")).toString(),
              QStringLiteral("pnlMealPlans_MealPlanDetails"));
    EXPECT_EQ(m_taskBag.valueOr(QStringLiteral("View")).toInt(), 4);
    // The name was typed into the box only; raising the task has written it into the plan object,
    // so the receiver sees the edit.
    EXPECT_EQ(m_shown->Name(), QStringLiteral("Roast"));

    m_raised.clear();
    vbalGrid* grid = panel().form().grdItems;
    // The row is searched by its text because the headings for the meal type and the course take
    // up rows too.
    grid->setSelectedRow(GridRows::rowOf(grid, QStringLiteral("Item"), QStringLiteral("Leeks")));
    panel().OpenItemDetails();
    ASSERT_EQ(m_raised, QStringList{QStringLiteral("TaskIngredientDetails")});
    auto* opened = qobject_cast<TW3Lib::Ingredient*>(
        m_taskBag.valueOr(QStringLiteral("Ingredient")).value<QObject*>());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->ID(), m_ingredient->ID());
    m_raised.clear();
    panel().ViewItemIngredients();
    EXPECT_TRUE(m_raised.isEmpty()) << "an ingredient has no ingredients to view";
}

namespace {

// Receives what the panel hands to the desktop.
class SiteRecorder : public QObject
{
    Q_OBJECT
public Q_SLOTS:
    // Must be a slot of a Q_OBJECT class, as QDesktopServices calls it by the name "open" through
    // the meta-object. The .moc included at the end of the file supplies that meta-object.
    void open(const QUrl& url) { opened << url.toString(); }

public:
    QStringList opened;
};

} // namespace

// The web site's Go button opens web and mail addresses only: a local file named there is
// never handed to the desktop.
TEST_F(MealPlanStripAndTasks, TheWebSiteButtonOpensOnlyWebAndMailAddresses)
{
    SiteRecorder recorder;
    // The file scheme is taken over as well, so an attempt to open a local file would be recorded
    // here and not reach the desktop.
    for (const char* scheme : {"http", "https", "mailto", "file"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &recorder, "open");
    panel().Refresh();
    const struct
    {
        const char* typed;
        bool opened;
    } cases[] = {{"https://example.org/roast", true},
                 {"mailto:cook@example.org", true},
                 {"file:///etc/passwd", false}};
    for (const auto& [typed, opened] : cases) {
        recorder.opened.clear();
        panel().form().txtWebsite->setText(QLatin1String(typed));
        // A refusal may show as a disabled button or as a click without effect; both end with
        // nothing recorded.
        if (panel().form().cmdSite->Enabled())
            panel().form().cmdSite->Click();
        EXPECT_EQ(recorder.opened.size(), opened ? 1 : 0) << typed;
    }
    // URL handlers are set for the whole process, so they are removed to give later tests the
    // desktop's own handling back.
    for (const char* scheme : {"http", "https", "mailto", "file"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

#include "MealPlanDetailsStripTest.moc"
