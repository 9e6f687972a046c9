// The meal plan list on the list panel kit: what it lists for its filters and for what a find
// handed over, its column sets, its commands on the selected plan and how they follow the
// selection.
#include "MealPlanList.h"
#include "ListFollowing.h"
#include "ListPanelRows.h"
#include "MealPlanListColumns.h"
#include "PanelTestHost.h"
#include "PanelTestSupport.h"
#include "Parameters.h"
#include "ResultsModel.h"
#include "SessionFixture.h"

#include <Application.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <Database.h>
#include <DateBox.h>
#include <DayItem.h>
#include <DayItems.h>
#include <FlatButton.h>
#include <Hyperlink.h>
#include <MealPlan.h>
#include <MealPlanItems.h>
#include <MonthView.h>
#include <Namespace.h>
#include <Options.h>
#include <QuickFind.h>
#include <Registry.h>
#include <Scheduler.h>
#include <TestSupport.h>
#include <WeekView.h>
#include <basServer.h>
#include <twEnums.h>
#include <vbalCommandBar.h>

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QTableView>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString kListAppKey = QStringLiteral("Software\\Pantrio\\Pantrio\\4.0");

// A task the list raised, with the names and values of its bag.
struct RaisedTask
{
    QString name;
    QStringList entries;
    QVariantMap values;
};

class MealPlanListTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_session.logon()); }
    void TearDown() override { m_list.reset(); }

    TW3Lib::Application& application() { return m_session.application(); }

    // A plan on a day with one header line, saved.
    // "Twice" on two days (1 and 8 April 2031) beside "Other" on 3 April; the id of "Twice".
    qint32 twicePlannedBesideAnother()
    {
        const qint32 twice = storedPlan(QStringLiteral("Twice"), day(4, 1));
        storedPlan(QStringLiteral("Other"), day(4, 3));
        execute(QStringLiteral("INSERT INTO calendar (parent_table, parent_id, date) "
                               "VALUES ('mealplans', ?, '2031-04-08 00:00:00')"),
                {twice});
        return twice;
    }

    qint32 storedPlan(const QString& name, const QDate& day, bool favourite = true, int rating = 0)
    {
        std::unique_ptr<TW3Lib::MealPlan> plan(qobject_cast<TW3Lib::MealPlan*>(
            application().CreateItem(TW3Lib::twItemType::MealPlan)));
        plan->setName(name);
        plan->setDatePlanned(QDateTime(day, QTime(0, 0)));
        plan->setIsFavorite(favourite);
        plan->setRating(static_cast<quint8>(rating));
        plan->setIgnoreDateConflict(true);
        plan->Items()->Add(1, 1, TW3Lib::twMealPlanHeader, 0, QVariant(), 0, QString(),
                           QStringLiteral("Lunch"), 0);
        EXPECT_EQ(plan->Save(), TW3Lib::twRecordSuccess) << name.toStdString();
        return plan->ID();
    }

    void execute(const QString& statement, const QVariantList& parameters = {})
    {
        ASSERT_TRUE(application().Session()->Database()->ExecuteSQL(statement, parameters))
            << statement.toStdString();
    }

    // A list bound and created as the main window does; its tasks are recorded and its
    // dialogs are answered by `m_answerForm` (unanswered: cancelled).
    MealPlanList& makeList(int keptView = MealPlanList::ViewList)
    {
        Platform::Registry::write(Platform::Registry::CurrentUser,
                                  kListAppKey +
                                      QStringLiteral("\\Panels\\Meal Plans\\MealPlanList"),
                                  QStringLiteral("ListType"), QString::number(keptView));
        m_list = std::make_unique<MealPlanList>(m_host.content);
        PanelTestSupport::bindAsTheMainWindowDoes(*m_list, "pnlMealPlans_MealPlanList",
                                                  &application(), kListAppKey);
        m_list->resize(671, 475);
        m_list->CreatePanel();
        QObject::connect(m_list.get(), &Panels::PanelControl::Task, m_list.get(),
                         [this](const QString& name, Parameters* bag) {
                             RaisedTask task{name, {}, {}};
                             for (int i = 1; bag && i <= bag->Count(); ++i) {
                                 task.entries << bag->Item(i).Name();
                                 task.values.insert(bag->Item(i).Name(), bag->Item(i).Value());
                             }
                             m_tasks << task;
                         });
        QObject::connect(m_list.get(), &Panels::PanelControl::Form, m_list.get(),
                         [this](const QString& form, Parameters* bag, bool* cancel, QVariant*) {
                             m_forms << form;
                             *cancel = !(m_answerForm && m_answerForm(form, *bag));
                         });
        m_list->show();
        return *m_list;
    }

    static void refresh(MealPlanList& list, Parameters* bag = nullptr)
    {
        list.Refresh(bag);
        ASSERT_TRUE(QTest::qWaitFor([&list] { return list.listWhole(); }));
    }

    // The plan names of the rows shown, in their order.
    static QStringList names(const MealPlanList& list)
    {
        return ListPanelRows::values(*list.model(), QStringLiteral("MealName"));
    }

    static QString cell(const MealPlanList& list, const QString& name, const char* key)
    {
        return ListPanelRows::shown(*list.model(), QStringLiteral("MealName"), name,
                                    list.model()->columnOf(QLatin1String(key)));
    }

    static void select(MealPlanList& list, const QString& name)
    {
        const int row = names(list).indexOf(name);
        ASSERT_GE(row, 0) << name.toStdString();
        QTableView* grid = list.grid();
        grid->scrollTo(list.model()->index(row, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(list.model()->index(row, 0)).center());
        ASSERT_NE(list.selectedPlan(), nullptr);
    }

    // Chooses a menu item of the host's menu, as the main window passes it on.
    void choose(const char* key)
    {
        CommandBarButton* button = m_host.menu->Buttons()->Item(QLatin1String(key));
        ASSERT_NE(button, nullptr) << key;
        m_list->ButtonClick(button);
    }

    bool itemEnabled(const char* key) const
    {
        CommandBarButton* button = m_host.menu->Buttons()->Item(QLatin1String(key));
        return button && button->isEnabled();
    }

    static QDate day(int month, int dayOfMonth) { return QDate(2031, month, dayOfMonth); }

    // A calendar of the list shown for a date, as a refresh with "Calendar" asks.
    void showCalendar(MealPlanList& list, int view, const QDate& shown)
    {
        // The calendars lay their entries out as they are drawn: the host shows.
        if (!m_host.isVisible()) {
            m_host.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_host));
        }
        Parameters bag;
        bag.Add(QStringLiteral("Date"), QDateTime(shown, QTime(0, 0)));
        bag.Add(QStringLiteral("Calendar"), view);
        list.Refresh(&bag);
    }

    // The captions and tags of a day's entries.
    static QStringList entries(DayItems* items)
    {
        QStringList shown;
        for (DayItem* item : items ? items->NewEnum() : QList<DayItem*>())
            shown << item->Caption() + QLatin1Char('=') + item->Tag();
        return shown;
    }
    static QStringList monthEntries(MealPlanList& list, const QDate& date)
    {
        return entries(list.monthView()->DateItems(QDateTime(date, QTime(0, 0))));
    }

    // The middle of the first entry drawn on a day of the month view.
    static QPoint entryPoint(MealPlanList& list, const QDate& date)
    {
        DayItems* items = list.monthView()->DateItems(QDateTime(date, QTime(0, 0)));
        if (!items || items->Count() == 0)
            return {};
        const WinRect box = items->Item(1)->Rect();
        return QPoint((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    }

    QString reportFilter(MealPlanList& list)
    {
        QObject* report = nullptr;
        list.PrintTo(&report);
        return report ? report->property("ID").toString() + QLatin1Char(' ') +
                            report->property("Filter").toString()
                      : QStringLiteral("<no report>");
    }

    SessionFixture m_session;
    TestSupport::MessageRecorder m_messages{Platform::MessageAnswer::Yes};
    PanelTestHost m_host;
    std::unique_ptr<MealPlanList> m_list;
    QList<RaisedTask> m_tasks;
    QStringList m_forms;
    std::function<bool(const QString&, Parameters&)> m_answerForm;
};

} // namespace

TEST_F(MealPlanListTest, ShowsTheFavouritePlansFirstAndEveryPlanUnderAll)
{
    const qint32 lunch = storedPlan(QStringLiteral("Sunday lunch"), day(3, 2), true, 5);
    storedPlan(QStringLiteral("Pasta night"), day(3, 4), false, 2);
    execute(QStringLiteral("UPDATE mealplans SET fat = 12.5, carbs = 13.5, author = 'Ann' "
                           "WHERE id = ?"),
            {lunch});
    MealPlanList& list = makeList();
    refresh(list);

    EXPECT_EQ(names(list), QStringList{QStringLiteral("Sunday lunch")});
    EXPECT_EQ(list.filter(), QStringLiteral("Favorites"));
    EXPECT_EQ(cell(list, QStringLiteral("Sunday lunch"), "Fat"), QStringLiteral("12 %"));
    EXPECT_EQ(cell(list, QStringLiteral("Sunday lunch"), "Carbs"), QStringLiteral("14 %"));
    EXPECT_EQ(cell(list, QStringLiteral("Sunday lunch"), "Author"), QStringLiteral("Ann"));
    EXPECT_TRUE(list.viewLine()->Text().contains(QStringLiteral("Favorite Meal Plans")))
        << list.viewLine()->Text().toStdString();

    choose("popMealPlansView_All");
    ASSERT_TRUE(QTest::qWaitFor([&list] { return list.listWhole(); }));
    EXPECT_EQ(names(list),
              (QStringList{QStringLiteral("Pasta night"), QStringLiteral("Sunday lunch")}));
    EXPECT_TRUE(list.viewLine()->Text().contains(QStringLiteral("All Meal Plans")));

    // The sort and the column set chosen are the ones the menus check.
    choose("popMealPlansListSort_Desc");
    choose("popMealPlansView_Nutrition");
    EXPECT_EQ(names(list),
              (QStringList{QStringLiteral("Sunday lunch"), QStringLiteral("Pasta night")}));
    for (const auto& [key, checked] : {std::pair{"popMealPlansListSort_Plan", true},
                                       std::pair{"popMealPlansListSort_Desc", true},
                                       std::pair{"popMealPlansListSort_Asc", false},
                                       std::pair{"popMealPlansView_Nutrition", true},
                                       std::pair{"popMealPlansView_Details", false}})
        EXPECT_EQ(m_host.menu->Buttons()->Item(QLatin1String(key))->isChecked(), checked) << key;
    EXPECT_TRUE(list.viewLine()->Text().contains(QStringLiteral("Nutrition (Plan, descending)")))
        << list.viewLine()->Text().toStdString();
}

// Opened on stored plans, the list follows what other windows store, rename and delete.
TEST_F(MealPlanListTest, TheListOpenedOnRowsFollowsChangesMadeElsewhere)
{
    std::vector<std::unique_ptr<MealPlanList>> opened;
    int nextDay = 1;
    const ListFollowing::Case listed{
        "meal plans", TW3Lib::twItemType::MealPlan,
        [&](const QString& name) { return storedPlan(name, day(5, nextDay++)); },
        [&]() -> Panels::ListPanel* {
            m_host.show();
            refresh(makeList());
            opened.push_back(std::move(m_list));
            return opened.back().get();
        },
        QStringLiteral("MealName")};
    ListFollowing::followsChangesMadeElsewhere(application(), listed);
}

// A plan on two days stands in the list twice: renamed elsewhere, both rows change; given a
// third day, a third row comes; its days skipped, the rows go, as a list read afresh shows.
TEST_F(MealPlanListTest, EveryRowOfAPlanOnSeveralDaysFollowsItsChanges)
{
    const qint32 twice = twicePlannedBesideAnother();
    MealPlanList& list = makeList();
    refresh(list);
    ASSERT_EQ(names(list).count(QStringLiteral("Twice")), 2);

    const auto storeElsewhere = [this,
                                 twice](const std::function<void(TW3Lib::MealPlan&)>& change) {
        std::unique_ptr<QObject> loaded(application().GetItem(TW3Lib::twItemType::MealPlan, twice));
        auto* plan = qobject_cast<TW3Lib::MealPlan*>(loaded.get());
        ASSERT_NE(plan, nullptr);
        change(*plan);
        EXPECT_EQ(plan->Save(), TW3Lib::twRecordSuccess);
    };
    storeElsewhere([](TW3Lib::MealPlan& plan) { plan.setName(QStringLiteral("Thrice")); });
    EXPECT_EQ(names(list), (QStringList{QStringLiteral("Other"), QStringLiteral("Thrice"),
                                        QStringLiteral("Thrice")}));

    storeElsewhere([this, twice](TW3Lib::MealPlan& plan) {
        execute(QStringLiteral("INSERT INTO calendar (parent_table, parent_id, date) "
                               "VALUES ('mealplans', ?, '2031-04-15 00:00:00')"),
                {twice});
        plan.setName(QStringLiteral("Three times"));
    });
    EXPECT_EQ(names(list).count(QStringLiteral("Three times")), 3);
    EXPECT_EQ(names(list).count(QStringLiteral("Thrice")), 0);

    storeElsewhere([this, twice](TW3Lib::MealPlan& plan) {
        execute(QStringLiteral("UPDATE calendar SET deleted_yn = 1 WHERE parent_id = ? AND "
                               "parent_table = 'mealplans' AND date > '2031-04-02'"),
                {twice});
        plan.setName(QStringLiteral("Once"));
    });
    EXPECT_EQ(names(list), (QStringList{QStringLiteral("Once"), QStringLiteral("Other")}));
}

// What a find hands over shows; ids that are not a list of whole numbers never reach the
// statement, and the favourites show instead.
TEST_F(MealPlanListTest, ShowsThePlansAFindHandsOverAndRefusesAnythingButIds)
{
    const qint32 brunch = storedPlan(QStringLiteral("Brunch"), day(5, 1), false);
    storedPlan(QStringLiteral("Supper"), day(5, 2), false);
    storedPlan(QStringLiteral("Picnic"), day(5, 3), true);
    MealPlanList& list = makeList();
    const struct
    {
        QString ids;
        QStringList shown;
    } cases[] = {{QString::number(brunch), {QStringLiteral("Brunch")}},
                 {QStringLiteral("0) OR (1 = 1"), {QStringLiteral("Picnic")}}};
    for (const auto& [ids, shown] : cases) {
        Parameters bag;
        bag.Add(QStringLiteral("SearchResultsIDs"), ids);
        bag.Add(QStringLiteral("ForceRefresh"), true);
        bag.Add(QStringLiteral("Calendar"), 8);
        refresh(list, &bag);
        EXPECT_EQ(names(list), shown) << ids.toStdString();
    }
    // A statement handed over runs only when it only reads.
    Parameters writing;
    writing.Add(QStringLiteral("SearchResultsSQL"), QStringLiteral("DELETE FROM mealplans"));
    writing.Add(QStringLiteral("ForceRefresh"), true);
    refresh(list, &writing);
    EXPECT_TRUE(names(list).isEmpty());
    EXPECT_EQ(scalar(application().Session()->Database(),
                     QStringLiteral("SELECT COUNT(*) FROM mealplans WHERE deleted_yn = 0"))
                  .toInt(),
              3);
}

TEST_F(MealPlanListTest, ColumnSetsShareNineUnitsOfTheGridLessSixtySixPixels)
{
    const auto widths = [](const char* view) {
        QStringList shown;
        for (const auto& [key, width] : MealPlanListColumns::viewWidths(QLatin1String(view), 723))
            if (width > 0)
                shown << key + QLatin1Char('=') + QString::number(width);
        return shown.join(QLatin1Char(' '));
    };
    // 73 pixels a unit; 4.5 and 1.5 units round half to even.
    EXPECT_EQ(widths("Plans"), QStringLiteral("Plan=328 Category=146 Date=110 Servings=73"));
    EXPECT_EQ(widths("Details"),
              QStringLiteral("Plan=146 Category=110 Author=146 Source=146 Creation=110"));
    EXPECT_EQ(widths("Nutrition"),
              QStringLiteral("Plan=146 Servings=73 Calories=110 Fat=110 Carbs=110 Proteins=110"));
    EXPECT_TRUE(MealPlanListColumns::viewWidths(QStringLiteral("Month"), 723).empty());
}

TEST_F(MealPlanListTest, OpeningARowOrStartingANewPlanRaisesTheEditorsTask)
{
    storedPlan(QStringLiteral("Sunday lunch"), day(3, 2));
    MealPlanList& list = makeList();
    refresh(list);
    ASSERT_FALSE(list.goToButton()->Enabled());
    ASSERT_TRUE(list.newButton()->Enabled());

    // Go to without a row starts a new plan on no day of its own.
    QTest::mouseClick(list.newButton(), Qt::LeftButton);
    ASSERT_EQ(m_tasks.size(), 1);
    EXPECT_EQ(m_tasks.last().name, QStringLiteral("TaskMealPlanDetails"));
    EXPECT_EQ(m_tasks.last().entries, (QStringList{"Date", "Results"}));

    select(list, QStringLiteral("Sunday lunch"));
    EXPECT_TRUE(list.goToButton()->Enabled());
    EXPECT_FALSE(list.newButton()->Enabled());
    QTest::mouseDClick(list.grid()->viewport(), Qt::LeftButton, {},
                       list.grid()->visualRect(list.model()->index(0, 0)).center());
    ASSERT_EQ(m_tasks.size(), 2);
    EXPECT_EQ(m_tasks.last().entries, (QStringList{"MealPlan", "Date", "Results"}));
    auto* plan =
        qobject_cast<TW3Lib::MealPlan*>(m_tasks.last().values["MealPlan"].value<QObject*>());
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->Name(), QStringLiteral("Sunday lunch"));
    EXPECT_EQ(m_tasks.last().values["Date"].toDateTime().date(), day(3, 2));
}

// The question names the plan; No keeps it; a plan on two days leaves the list with both rows.
TEST_F(MealPlanListTest, DeleteAsksFirstAndTakesEveryRowOfThePlanAway)
{
    const qint32 twice = twicePlannedBesideAnother();
    MealPlanList& list = makeList();
    refresh(list);
    ASSERT_EQ(names(list).count(QStringLiteral("Twice")), 2);

    select(list, QStringLiteral("Twice"));
    m_messages.setAnswer(Platform::MessageAnswer::No);
    QTest::mouseClick(list.deleteButton(), Qt::LeftButton);
    ASSERT_EQ(m_messages.messages().size(), 1);
    EXPECT_TRUE(m_messages.messages().first().text.contains(QStringLiteral("\"Twice\"")));
    EXPECT_EQ(names(list).count(QStringLiteral("Twice")), 2);

    select(list, QStringLiteral("Twice"));
    m_messages.setAnswer(Platform::MessageAnswer::Yes);
    QTest::mouseClick(list.deleteButton(), Qt::LeftButton);
    EXPECT_EQ(names(list), QStringList{QStringLiteral("Other")});
    EXPECT_EQ(scalar(application().Session()->Database(),
                     QStringLiteral("SELECT deleted_yn FROM mealplans WHERE id = ?"), {twice})
                  .toInt(),
              1);
}

// In the list the row's own day decides: once it is flagged done, Move and Flag are no longer
// offered, while the other commands stay.
TEST_F(MealPlanListTest, TheMenuFollowsTheSelectionAndTheRowsDay)
{
    storedPlan(QStringLiteral("Sunday lunch"), QDate::currentDate().addDays(3));
    MealPlanList& list = makeList();
    refresh(list);
    EXPECT_TRUE(itemEnabled("popMealPlansList_Add"));
    EXPECT_FALSE(itemEnabled("popMealPlansList_Delete"));
    EXPECT_FALSE(itemEnabled("popMealPlansList_Move"));
    EXPECT_TRUE(itemEnabled("popMealPlansView_Details"));

    select(list, QStringLiteral("Sunday lunch"));
    for (const char* key :
         {"popMealPlansList_Details", "popMealPlansList_Copy", "popMealPlansList_Move",
          "popMealPlansList_Flag", "popMealPlansList_Skip", "popMealPlansList_Delete"})
        EXPECT_TRUE(itemEnabled(key)) << key;
    EXPECT_FALSE(itemEnabled("popMealPlansList_Add"));

    choose("popMealPlansList_Flag");
    EXPECT_FALSE(itemEnabled("popMealPlansList_Move"));
    EXPECT_FALSE(itemEnabled("popMealPlansList_Flag"));
    EXPECT_TRUE(itemEnabled("popMealPlansList_Copy"));
    EXPECT_TRUE(itemEnabled("popMealPlansList_Delete"));
}

TEST_F(MealPlanListTest, TopRatedOnlyKeepsRowsRatedAboveThreeAndQuickFindNarrowsByAColumn)
{
    storedPlan(QStringLiteral("Chicken week"), day(6, 1), true, 5);
    storedPlan(QStringLiteral("Roast chicken"), day(6, 2), true, 4);
    storedPlan(QStringLiteral("Pasta night"), day(6, 3), true, 3);
    MealPlanList& list = makeList();
    refresh(list);
    ASSERT_EQ(names(list).size(), 3);

    choose("popMealPlansView_Rating");
    EXPECT_EQ(names(list),
              (QStringList{QStringLiteral("Chicken week"), QStringLiteral("Roast chicken")}));
    choose("popMealPlansView_Rating");
    EXPECT_EQ(names(list).size(), 3);

    list.ShowQuickFind(false);
    ASSERT_FALSE(list.quickFind()->isHidden());
    EXPECT_LE(list.grid()->geometry().bottom(), list.goToButton()->y());
    Q_EMIT list.quickFind()->Find(QStringLiteral("chick"), 1);
    EXPECT_EQ(names(list),
              (QStringList{QStringLiteral("Chicken week"), QStringLiteral("Roast chicken")}));
}

// No dialog for a plan without lines; a plan still to come proposes the day before it.
TEST_F(MealPlanListTest, AShoppingListIsProposedForTheDayBeforeAPlanToCome)
{
    const QDate ahead = QDate::currentDate().addDays(5);
    storedPlan(QStringLiteral("Feast"), ahead);
    MealPlanList& list = makeList();
    refresh(list);
    select(list, QStringLiteral("Feast"));
    QVariant proposed;
    m_answerForm = [&proposed](const QString&, Parameters& bag) {
        proposed = bag.valueOr(QStringLiteral("DefaultDate"));
        return false;
    };
    choose("popMealPlansList_ShopList");
    EXPECT_EQ(m_forms, QStringList{QStringLiteral("FormCreateShoppingList")});
    EXPECT_EQ(proposed.toDateTime().date(), ahead.addDays(-1));

    list.selectedPlan()->Items()->Clear();
    m_forms.clear();
    choose("popMealPlansList_ShopList");
    EXPECT_TRUE(m_forms.isEmpty());
}

// A cancelled copy changes nothing; an answered one reads the list again with its filter.
TEST_F(MealPlanListTest, AnAnsweredCopyShowsTheListAgainWithItsOwnFilter)
{
    storedPlan(QStringLiteral("Brunch"), day(7, 1));
    MealPlanList& list = makeList();
    refresh(list);
    select(list, QStringLiteral("Brunch"));
    choose("popMealPlansList_Copy");
    EXPECT_EQ(m_forms, QStringList{QStringLiteral("FormMealPlanCopy")});
    EXPECT_EQ(names(list), QStringList{QStringLiteral("Brunch")});

    storedPlan(QStringLiteral("Brunch copy"), day(7, 8));
    m_answerForm = [](const QString&, Parameters& bag) {
        bag.ClearAndAdd(QStringLiteral("Date"), QDateTime(QDate(2031, 7, 8), QTime(0, 0)));
        return true;
    };
    select(list, QStringLiteral("Brunch"));
    choose("popMealPlansList_Copy");
    ASSERT_TRUE(QTest::qWaitFor([&list] { return list.listWhole(); }));
    EXPECT_EQ(list.filter(), QStringLiteral("Favorites"));
    EXPECT_EQ(names(list), (QStringList{QStringLiteral("Brunch"), QStringLiteral("Brunch copy")}));
}

// The healthy filters run the shipped system searches of meal plans by name.
TEST_F(MealPlanListTest, TheLowFatFilterShowsThePlansOfTheShippedSearch)
{
    const qint32 light = storedPlan(QStringLiteral("Light lunch"), day(8, 1));
    const qint32 rich = storedPlan(QStringLiteral("Rich dinner"), day(8, 2));
    execute(QStringLiteral("UPDATE mealplans SET fat = 12 WHERE id = ?"), {light});
    execute(QStringLiteral("UPDATE mealplans SET fat = 45 WHERE id = ?"), {rich});
    MealPlanList& list = makeList();
    refresh(list);
    ASSERT_EQ(names(list).size(), 2);

    choose("popMealPlansHealthy_LowFat");
    ASSERT_TRUE(QTest::qWaitFor([&list] { return list.listWhole(); }));
    EXPECT_EQ(names(list), QStringList{QStringLiteral("Light lunch")});
    EXPECT_EQ(list.filter(), QStringLiteral("LowFat"));
    EXPECT_TRUE(list.viewLine()->Text().contains(QStringLiteral("Low Fat Meal Plans")))
        << list.viewLine()->Text().toStdString();
}

// The list prints the shipped report of the favourite plans, whatever filter it shows.
TEST_F(MealPlanListTest, PrintingTheListGivesTheReportOfTheFavouritePlans)
{
    storedPlan(QStringLiteral("Brunch"), day(9, 1));
    MealPlanList& list = makeList();
    refresh(list);
    choose("popMealPlansView_All");
    ASSERT_TRUE(QTest::qWaitFor([&list] { return list.listWhole(); }));
    QObject* report = nullptr;
    list.PrintTo(&report);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->property("ID").toInt(), 27);
    EXPECT_EQ(report->property("SQL").toString(),
              QStringLiteral("SELECT * FROM template_mealplans_calendar"));
    EXPECT_EQ(report->property("Filter").toString(),
              QStringLiteral("deleted_yn = FALSE AND MealPlanIsFavorite = TRUE"));
}

// Twelve saved searches of meal plans fill the menu past ten entries; a search deleted since
// leaves it at the next refresh, and choosing one shows the plans it finds.
TEST_F(MealPlanListTest, TheSavedSearchMenuHoldsEverySearchAndRunsTheOneChosen)
{
    const qint32 brunch = storedPlan(QStringLiteral("Brunch"), day(10, 1), false);
    storedPlan(QStringLiteral("Supper"), day(10, 2));
    for (int i = 1; i <= 12; ++i)
        execute(QStringLiteral("INSERT INTO queries (name, sql, itemtype, system_yn) "
                               "VALUES (?, ?, 28, 0)"),
                {QStringLiteral("Search %1").arg(i, 2, 10, QLatin1Char('0')),
                 QStringLiteral("SELECT %1 AS id").arg(brunch)});
    MealPlanList& list = makeList();
    refresh(list);
    const auto entries = [this] {
        QStringList captions;
        for (int n = 0; n < 20; ++n)
            if (CommandBarButton* button =
                    m_host.menu->Buttons()->Item(QStringLiteral("popMealPlansSearches_%1").arg(n)))
                captions << button->Caption();
        return captions;
    };
    ASSERT_EQ(entries().size(), 12);
    EXPECT_EQ(entries().last(), QStringLiteral("Search 12"));

    execute(QStringLiteral("DELETE FROM queries WHERE name = 'Search 12'"));
    refresh(list);
    EXPECT_EQ(entries().size(), 11);

    choose("popMealPlansSearches_10");
    ASSERT_TRUE(QTest::qWaitFor([&list] { return list.listWhole(); }));
    EXPECT_EQ(names(list), QStringList{QStringLiteral("Brunch")});
}

// The month holds an entry for every planned day in it, none for a day flagged done, a skipped
// day or a day of another month; its report covers the month's days. The week counts from the
// first day the options keep, and its date box shows the week's last day.
TEST_F(MealPlanListTest, TheCalendarsShowThePlannedDaysOfTheirMonthOrWeek)
{
    const qint32 twice = storedPlan(QStringLiteral("Twice"), day(3, 5));
    execute(QStringLiteral("INSERT INTO calendar (parent_table, parent_id, date) "
                           "VALUES ('mealplans', ?, '2031-03-20 00:00:00')"),
            {twice});
    const qint32 done = storedPlan(QStringLiteral("Done"), day(3, 7));
    execute(QStringLiteral("UPDATE calendar SET completed_yn = 1 WHERE parent_id = ?"), {done});
    const qint32 skipped = storedPlan(QStringLiteral("Skipped"), day(3, 9));
    execute(QStringLiteral("UPDATE calendar SET deleted_yn = 1 WHERE parent_id = ?"), {skipped});
    storedPlan(QStringLiteral("April"), day(4, 1));
    application().Options()->setCalendarFirstDayofWeek(2); // Monday
    MealPlanList& list = makeList();
    showCalendar(list, MealPlanList::ViewMonth, day(3, 10));

    ASSERT_TRUE(list.monthView()->isVisible());
    EXPECT_FALSE(list.grid()->isVisible());
    const QString tag = QStringLiteral("Twice=") + QString::number(twice);
    EXPECT_EQ(monthEntries(list, day(3, 5)), QStringList{tag});
    EXPECT_EQ(monthEntries(list, day(3, 20)), QStringList{tag});
    for (int empty : {7, 9, 1, 31})
        EXPECT_TRUE(monthEntries(list, day(3, empty)).isEmpty()) << empty;
    EXPECT_EQ(reportFilter(list),
              QStringLiteral("18 IsDeleted = FALSE AND ParentTable = 'mealplans' AND (ItemDate "
                             ">= #03/01/2031# AND ItemDate <= #03/31/2031#)"));
    // The export offers the days shown.
    QVariantMap exported;
    m_answerForm = [&exported](const QString&, Parameters& bag) {
        exported = {{"From", bag.valueOr(QStringLiteral("From"))},
                    {"To", bag.valueOr(QStringLiteral("To"))}};
        return true;
    };
    list.ExportMealPlans();
    EXPECT_EQ(m_forms.last(), QStringLiteral("FormMealPlanExport"));
    EXPECT_EQ(exported["From"].toDateTime().date(), day(3, 1));
    EXPECT_EQ(exported["To"].toDateTime().date(), day(3, 31));

    showCalendar(list, MealPlanList::ViewWeek, day(3, 20)); // a Thursday
    ASSERT_TRUE(list.weekView()->isVisible());
    EXPECT_FALSE(list.monthView()->isVisible());
    EXPECT_EQ(list.weekView()->Caption(), QStringLiteral("From March 17, 2031 to March 23, 2031"));
    EXPECT_EQ(TW3Lib::basServer::toDateTime(list.dateBox()->Value()).date(), day(3, 23));
    EXPECT_EQ(entries(list.weekView()->DateItems(4)), QStringList{tag});
    EXPECT_EQ(list.weekView()->DateTag(4), QString::number(twice));
    EXPECT_EQ(reportFilter(list),
              QStringLiteral("19 IsDeleted = FALSE AND ParentTable = 'mealplans' AND (ItemDate "
                             ">= #03/17/2031# AND ItemDate <= #03/23/2031#)"));
    list.ExportMealPlans();
    EXPECT_EQ(exported["From"].toDateTime().date(), day(3, 17));
    EXPECT_EQ(exported["To"].toDateTime().date(), day(3, 23));
}

// Before a click only New is offered; a click on an entry opens its plan and offers the plan's
// commands; a delete takes every planned day of the plan off the month.
TEST_F(MealPlanListTest, AnEntryOfTheMonthOffersItsPlanAndADeleteTakesEveryDayOfIt)
{
    const qint32 twice = storedPlan(QStringLiteral("Twice"), day(3, 5));
    execute(QStringLiteral("INSERT INTO calendar (parent_table, parent_id, date) "
                           "VALUES ('mealplans', ?, '2031-03-20 00:00:00')"),
            {twice});
    MealPlanList& list = makeList();
    showCalendar(list, MealPlanList::ViewMonth, day(3, 1));
    EXPECT_TRUE(list.newButton()->Enabled());
    EXPECT_TRUE(itemEnabled("popMealPlansMonth_Add"));
    for (const char* key : {"popMealPlansMonth_Details", "popMealPlansMonth_Move",
                            "popMealPlansMonth_Flag", "popMealPlansMonth_Delete"})
        EXPECT_FALSE(itemEnabled(key)) << key;

    // The entries are laid out once the month is drawn.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !entryPoint(list, day(3, 20)).isNull(); }));
    const QPoint entry = entryPoint(list, day(3, 20));
    QTest::mouseMove(list.monthView(), entry);
    QTest::mouseClick(list.monthView(), Qt::LeftButton, {}, entry);
    ASSERT_EQ(m_tasks.size(), 1);
    EXPECT_EQ(m_tasks.last().entries, (QStringList{"MealPlan", "Date", "Results"}));
    EXPECT_EQ(m_tasks.last().values["Date"].toDateTime().date(), day(3, 5));
    EXPECT_FALSE(list.newButton()->Enabled());
    for (const char* key :
         {"popMealPlansMonth_Details", "popMealPlansMonth_Copy", "popMealPlansMonth_Move",
          "popMealPlansMonth_Flag", "popMealPlansMonth_Skip", "popMealPlansMonth_Delete"})
        EXPECT_TRUE(itemEnabled(key)) << key;
    QDate selected;
    EXPECT_EQ(list.GetSelectedPlan(&selected), twice);
    EXPECT_EQ(selected, day(3, 20));

    choose("popMealPlansMonth_Delete");
    EXPECT_TRUE(monthEntries(list, day(3, 20)).isEmpty());
    EXPECT_TRUE(monthEntries(list, day(3, 5)).isEmpty());
}

// A day kept from a longer month is the shorter month's last day, so New starts there and not
// on some other day.
TEST_F(MealPlanListTest, TheSelectedDayOfALongerMonthBecomesTheLastDayOfTheNext)
{
    MealPlanList& list = makeList();
    showCalendar(list, MealPlanList::ViewMonth, day(3, 1));
    MonthView* month = list.monthView();
    ASSERT_TRUE(QTest::qWaitFor([month] { return month->arrowShown(2); }));
    QTest::mouseClick(month, Qt::LeftButton, {}, month->dayRect(31).center());
    QTest::mouseClick(month, Qt::LeftButton, {}, month->arrowRect(2).center());
    ASSERT_EQ(month->Value().date().month(), 4);
    QDate selected;
    EXPECT_EQ(list.GetSelectedPlan(&selected), 0);
    EXPECT_EQ(selected, day(4, 30));
    QTest::mouseClick(list.newButton(), Qt::LeftButton);
    ASSERT_EQ(m_tasks.size(), 1);
    EXPECT_EQ(m_tasks.last().values["Date"].toDateTime().date(), day(4, 30));
}

// Before any day of the month is clicked, New starts the plan on the month's own date (the
// day it opened on), not on the first of the month.
TEST_F(MealPlanListTest, NewBeforeAnyClickStartsOnTheMonthsOwnDay)
{
    MealPlanList& list = makeList();
    showCalendar(list, MealPlanList::ViewMonth, day(3, 19));
    QTest::mouseClick(list.newButton(), Qt::LeftButton);
    ASSERT_EQ(m_tasks.size(), 1);
    EXPECT_EQ(m_tasks.last().values["Date"].toDateTime().date(), day(3, 19));
}

// Today opens the plan of the day in the editor; a day without one says so in place of the
// calendars.
TEST_F(MealPlanListTest, TodayOpensTheDaysPlanOrSaysThereIsNone)
{
    MealPlanList& list = makeList();
    showCalendar(list, MealPlanList::ViewMonth, QDate::currentDate());
    choose("popMealPlansView_Today");
    EXPECT_TRUE(m_tasks.isEmpty());
    EXPECT_TRUE(list.todayLabel()->isVisible());
    EXPECT_FALSE(list.monthView()->isVisible());
    EXPECT_TRUE(list.todayLabel()->text().contains(
        QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)))
        << list.todayLabel()->text().toStdString();

    storedPlan(QStringLiteral("Tonight"), QDate::currentDate());
    choose("popMealPlansView_Today");
    ASSERT_EQ(m_tasks.size(), 1);
    auto* plan =
        qobject_cast<TW3Lib::MealPlan*>(m_tasks.last().values["MealPlan"].value<QObject*>());
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->Name(), QStringLiteral("Tonight"));
    EXPECT_FALSE(list.todayLabel()->isVisible());
}

// A double click on a day without plans starts a plan on that day; on a day of one plan it
// opens that plan.
TEST_F(MealPlanListTest, ADoubleClickOnADayStartsAPlanThereOrOpensItsOnlyPlan)
{
    storedPlan(QStringLiteral("Lone"), day(3, 12));
    MealPlanList& list = makeList();
    showCalendar(list, MealPlanList::ViewMonth, day(3, 1));
    MonthView* month = list.monthView();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !entryPoint(list, day(3, 12)).isNull(); }));
    const struct
    {
        int dayOfMonth;
        QStringList entries;
        QDate date;
    } cases[] = {{9, {"Date", "Results"}, day(3, 9)},
                 {12, {"MealPlan", "Date", "Results"}, day(3, 12)}};
    for (const auto& [dayOfMonth, entries, date] : cases) {
        m_tasks.clear();
        // Beside the entry: its top left corner.
        const QPoint point = month->dayRect(dayOfMonth).topLeft() + QPoint(3, 3);
        QTest::mouseMove(month, point);
        QTest::mouseDClick(month, Qt::LeftButton, {}, point);
        ASSERT_FALSE(m_tasks.isEmpty()) << dayOfMonth;
        EXPECT_EQ(m_tasks.last().entries, entries) << dayOfMonth;
        EXPECT_EQ(m_tasks.last().values["Date"].toDateTime().date(), date) << dayOfMonth;
    }
}
