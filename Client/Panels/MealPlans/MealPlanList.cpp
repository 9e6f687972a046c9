/*
 * Shows the meal plans as a list, a month or a week, and keeps buttons, menus, reports and export
 * in step with the view. A declaration sets up the shared list panel; this class adds the
 * calendars and the plan commands. Refresh loads the settings, lets the parameters choose view and
 * day, and shows them. m_viewMode then decides which plan commands act on: the selected row's, or
 * m_calendarPlan, which enableCommands reads for the calendar's selection. Calls that can end the
 * panel are followed by a guard check before it is used again.
 */
#include "MealPlanList.h"

#include "LibraryContext.h"
#include "MealPlanListColumns.h"
#include "Parameters.h"
#include "ResultsModel.h"
#include "basMealPlans.h"

#include <Application.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <Component.h>
#include <FlatButton.h>
#include <LifeGuard.h>
#include <MealPlan.h>
#include <Options.h>
#include <Scheduler.h>
#include <Swallowed.h>
#include <Variant.h>
#include <twEnums.h>
#include <vbalCommandBar.h>

#include <DateBox.h>
#include <MonthView.h>
#include <WeekView.h>
#include <basServer.h>

#include <QApplication>
#include <QDateTime>
#include <QLocale>
#include <QTableView>

// The same name stands as toolName in the navigation below; the two have to stay alike.
PANTRIO_COMPONENT("pnlMealPlans.MealPlanList", MealPlanList);

namespace {

const QString kFavorites = QStringLiteral("Favorites");
constexpr qint32 kListHelp = 2084;
constexpr qint32 kTopRatedHelp = 1120;
constexpr qint32 kListReport = 27;
constexpr qint32 kListReportStatement = 40804;
constexpr qint32 kListReportFilter = 40813;
constexpr qint32 kCalendarReportFilter = 40814;
constexpr qint32 kMonthReport = 18;
constexpr qint32 kWeekReport = 19;

Panels::ListNavigation mealPlanListNavigation()
{
    Panels::ListNavigation navigation;
    navigation.toolName = QStringLiteral("pnlMealPlans.MealPlanList");
    // Only these three filters are built in. The others that declareCommands offers, such as
    // "LowCal", are missing here on purpose and are looked up as saved searches through the prefix
    // below.
    navigation.fixedFilters = {{kFavorites, 40336, kListHelp},
                               {QStringLiteral("Latest"), 40337, kListHelp},
                               {QStringLiteral("All"), 40338, kListHelp}};
    navigation.defaultFilterTag = QStringLiteral("Favorite Meal Plans");
    navigation.idListStatement = 40335;
    navigation.savedSearchesStatement = 40205;
    navigation.savedSearchByNameStatement = 40207;
    navigation.queryItemType = TW3Lib::twItemType::MealPlan;
    // The healthy filters ("LowCal", "LowFat" …) are system searches found by name.
    navigation.savedQueryNamePrefix = QStringLiteral("low");
    navigation.searchHelpContext = kListHelp;
    navigation.savedSearchesMenu = QStringLiteral("popMealPlansSearches");
    navigation.noSavedSearchesText = 7554;
    return navigation;
}

Panels::ListPanel::Declaration mealPlanListDeclaration()
{
    Panels::ListPanel::Declaration declaration;
    declaration.name = QStringLiteral("MealPlanList");
    declaration.columns = MealPlanListColumns::table();
    declaration.defaultSortBy = QStringLiteral("Plan");
    declaration.emptyTextId = 2429;
    declaration.rowMenu = QStringLiteral("popMealPlansList");
    declaration.navigation = mealPlanListNavigation();
    // loadSettings and saveSettings use these names, so a new name has to be changed there too.
    // "ListType" holds the number of a view mode as text.
    declaration.settings = {
        {QStringLiteral("Rating"), Panels::ListSettingKind::Switch, {}},
        {QStringLiteral("ListType"), Panels::ListSettingKind::Text, QStringLiteral("4")}};
    // checkViewItems builds its keys from this name, "_" and a column, as in
    // "popMealPlansListSort_Rating".
    declaration.sortMenu = QStringLiteral("popMealPlansListSort");
    declaration.commandSound = 6;
    declaration.itemType = static_cast<qint32>(TW3Lib::twItemType::MealPlan);
    declaration.iconPictures = MealPlanListColumns::iconPictures();
    declaration.titleId = 4346;
    declaration.titleMenu = QStringLiteral("popMealPlansListTitle");
    declaration.helpContext = kListHelp;
    declaration.quickFindHelpContext = 1011;
    declaration.menuFile = true;
    // The set names are also the endings of menu keys: with the menu given last, "Details" becomes
    // "popMealPlansView_Details", which checkViewItems checks.
    declaration.views = {
        MealPlanListColumns::viewWidths,
        {QStringLiteral("Plans"), QStringLiteral("Details"), QStringLiteral("Nutrition")},
        QStringLiteral("Details"),
        QStringLiteral("popMealPlansView")};
    declaration.unansweredFormsCancel = true;
    return declaration;
}

// The parameters that name what the list shows.
bool namesTheList(const QString& name)
{
    // Upper and lower case are the same here, so "filter" counts as "Filter". Callers pass only
    // the name of a bag's first entry, which makes the order of entries matter.
    for (const char* known :
         {"Filter", "SearchResultsIDs", "SearchResultsSQL", "SearchResultsSubset"}) {
        if (name.compare(QLatin1String(known), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

MealPlanList::MealPlanList(QWidget* parent)
    : Panels::ListPanel(basMealPlans::Library(), mealPlanListDeclaration(), parent)
{
    buildButtons();
    buildCalendars();
    declareCommands();
}

MealPlanList::~MealPlanList()
{
    // This has to happen here: once ListPanel's destructor runs, the members of this class are
    // already gone.
    Dispose();
    searchStopped();
    m_calendarSearch.reset();
}

// The menus' commands by key; the sort, column set and saved-search commands come from the
// declaration. The plan commands are the same in the list's, the month's and the week's menus.
void MealPlanList::declareCommands()
{
    Panels::ListCommands& table = commands();
    table.add(QStringLiteral("popMealPlansListTitle_QuickFind"), [this] { ShowQuickFind(true); });
    table.add(QStringLiteral("popMealPlansView_Rating"), [this] { ToggleTopRated(); });
    // The day is read when the command runs, not when it is declared, so a panel left open past
    // midnight still shows the right one.
    table.add(QStringLiteral("popMealPlansView_Today"), [this] { ShowDay(QDate::currentDate()); });
    table.add(QStringLiteral("popMealPlansView_Week"), [this] { ShowWeek(QDate::currentDate()); });
    table.add(QStringLiteral("popMealPlansView_Month"),
              [this] { ShowMonth(QDate::currentDate()); });
    table.add(QStringLiteral("popMealPlansMonth_Week"), [this] { SwitchCalendar(ViewWeek); });
    table.add(QStringLiteral("popMealPlansWeek_Month"), [this] { SwitchCalendar(ViewMonth); });
    const std::pair<const char*, std::function<void()>> planCommands[] = {
        {"_Details", [this] { GoTo(); }},
        {"_ShopList", [this] { CreateShoppingListFromPlan(); }},
        {"_AddShopList", [this] { AddPlanToShoppingList(); }},
        {"_Copy", [this] { CopyPlan(); }},
        {"_Move", [this] { MovePlan(); }},
        {"_Flag", [this] { FlagPlanCompleted(); }},
        {"_Skip", [this] { SkipPlanOccurrence(); }},
        {"_Add", [this] { NewPlan(); }},
        {"_Delete", [this] { DeletePlan(); }},
    };
    // Each of the nine actions is entered under three menus, 27 commands in all, with keys such as
    // "popMealPlansMonth_Copy". An action added to the table above is at once known to all three.
    for (const char* menu : {"popMealPlansMonth", "popMealPlansWeek", "popMealPlansList"}) {
        for (const auto& [suffix, action] : planCommands)
            table.add(QLatin1String(menu) + QLatin1String(suffix), action);
    }
    const std::pair<const char*, const char*> filters[] = {
        {"popMealPlansMyPlans_Favorites", "Favorites"},
        {"popMealPlansMyPlans_Latest", "Latest"},
        {"popMealPlansHealthy_LowCalorie", "LowCal"},
        {"popMealPlansHealthy_LowCarb", "LowCarb"},
        {"popMealPlansHealthy_LowFat", "LowFat"},
        {"popMealPlansHealthy_LowSodium", "LowSodium"},
        {"popMealPlansView_All", "All"}};
    // From a calendar a filter shows the list, also the filter the list showed last.
    for (const auto& [key, filter] : filters) {
        // Copied for the command, which outlives this table. Inside the loop the name "filter"
        // means the table's entry, so the method has to be called through this.
        const QString shown = QLatin1String(filter);
        table.add(QLatin1String(key), [this, shown](CommandBarButton& button) {
            // The rows read behind the calendar show; they followed every change since.
            if (m_viewMode != ViewList && shown == this->filter()) {
                // "Filter" must be the first entry, since that is where viewAsked and
                // listParameters look for the name of a list. ForceRefresh false keeps the rows
                // already read.
                Parameters* bag = OwnParameters();
                bag->ClearAndAdd(QStringLiteral("Filter"), shown);
                bag->Add(QStringLiteral("ForceRefresh"), false);
                bag->Add(QStringLiteral("Calendar"), static_cast<int>(ViewList));
                Refresh(bag);
            }
            SetFilter(shown, button.Caption(), false);
        });
    }
}

// The export task shows only while calendar entries can be written.
std::vector<Panels::ListTaskBar> MealPlanList::taskBars()
{
    // Both the import and export wizard and the calendar program must be there; otherwise the
    // panel shows no task bar at all.
    TW3Lib::Application* application = library().application();
    if (!application || !application->HasWizard(TW3Lib::twWizardImportExport) ||
        !application->HasOutlook())
        return {};
    // The application is asked for again at each click instead of being kept from now, and without
    // one the export merely goes without its sound.
    const auto exportPlans = [this] {
        if (TW3Lib::Application* server = library().application())
            server->PlaySound(TW3Lib::twSoundClickTask);
        ExportMealPlans();
    };
    return {{QStringLiteral("barOutlook"),
             11007,
             {{QStringLiteral("itmExport"), 9244, {}, exportPlans}}}};
}

std::array<qint32, 3> MealPlanList::defaultScheme() const
{
    return {10861212, 15200239, 5932618};
}

QObject* MealPlanList::ActiveObject() const
{
    // isHidden tells whether a view itself was put away, not whether it is on screen, so the right
    // one is found even while the whole panel is out of sight. The list is tried first.
    for (QWidget* view : {static_cast<QWidget*>(grid()), static_cast<QWidget*>(m_mvwMonth),
                          static_cast<QWidget*>(m_wvwWeek)})
        if (!view->isHidden())
            return view;
    return nullptr;
}

TW3Lib::MealPlan* MealPlanList::currentPlan() const
{
    // The panel keeps ownership. In a calendar this is the plan enableCommands read last, and it
    // can be null.
    return m_viewMode == ViewList ? selectedPlan() : m_calendarPlan.get();
}

TW3Lib::MealPlan* MealPlanList::selectedPlan() const
{
    // Without a current row the selected item is not asked for; an item that is not a meal plan
    // gives null as well.
    return grid()->currentIndex().isValid() ? qobject_cast<TW3Lib::MealPlan*>(selectedItem())
                                            : nullptr;
}

// A plan stands in the list once per planned day: the row's own day is the one its commands
// act on.
qint32 MealPlanList::selectedPlanId(QDate* day) const
{
    const QModelIndex current = grid()->currentIndex();
    // An id of 0 means no row is selected, and the caller's day is then left as it was.
    if (!current.isValid())
        return 0;
    if (day) {
        // The day may come as a date or as text. Text that does not convert directly is read by
        // the fixed pattern, so year, month, day and time with a space between are understood. If
        // neither works, the day is invalid.
        const QVariant planned = model()->valueAt(current.row(), QStringLiteral("Date"));
        QDateTime when = planned.toDateTime();
        if (!when.isValid())
            when = QDateTime::fromString(Vb::CStr(planned), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        *day = when.date();
    }
    return model()->idAt(current.row());
}

// --- Settings ---

// The view last shown comes back (the month without one); the calendars and the date box count
// the week from the day the options keep.
void MealPlanList::loadSettings()
{
    Panels::ListPanel::loadSettings();
    m_topRatedOnly = settings().flag(QStringLiteral("Rating"));
    // Text that holds no number counts as 0, and 0 becomes the month.
    const int kept = qRound(Vb::Val(settings().text(QStringLiteral("ListType"))));
    m_keptViewMode = kept == 0 ? static_cast<int>(ViewMonth) : kept;
    TW3Lib::Application* application = library().application();
    if (!application || !application->Options())
        return;
    // The month view takes the option first, and the other two copy what it then reports, so all
    // three begin the week on the same day.
    m_mvwMonth->setFirstDayOfWeek(application->Options()->CalendarFirstDayofWeek());
    m_wvwWeek->setFirstDayOfWeek(m_mvwMonth->FirstDayOfWeek());
    m_dbxDate->setFirstDayOfWeek(m_mvwMonth->FirstDayOfWeek());
}

void MealPlanList::saveSettings()
{
    // A mode of 0 is not written: it would replace the view kept from last time, and loadSettings
    // would read it back as the month.
    if (m_viewMode != 0)
        settings().setText(QStringLiteral("ListType"), QString::number(m_viewMode));
    // The values are set before the base class saves, so that they are part of what it writes.
    settings().setFlag(QStringLiteral("Rating"), m_topRatedOnly);
    Panels::ListPanel::saveSettings();
}

void MealPlanList::hideEvent(QHideEvent* event)
{
    Panels::ListPanel::hideEvent(event);
    // A hide event can arrive before the panel is set up; saving then would overwrite the kept
    // settings with starting values.
    if (PanelCreated())
        saveSettings();
}

// --- Refresh and the views ---

// A bag whose first entry names no list (the date a copy, a move or a skip left) shows the
// list's own filter again, read anew.
Parameters* MealPlanList::listParameters(Parameters* parameters)
{
    // Null and a bag that names a list pass through unchanged. An empty bag does not name one and
    // is replaced below.
    if (!parameters || (parameters->Count() > 0 && namesTheList(parameters->Item(1).Name())))
        return parameters;
    // The filter is read before the bag is cleared, and the bag may be the very one passed in. One
    // that begins with "Date" while "Latest" shows becomes Filter = "Latest", read anew, in the
    // list view.
    const QString shown = filter();
    Parameters* bag = OwnParameters();
    bag->ClearAndAdd(QStringLiteral("Filter"), shown);
    bag->Add(QStringLiteral("ForceRefresh"), true);
    bag->Add(QStringLiteral("Calendar"), static_cast<int>(ViewList));
    return bag;
}

// "Calendar" chooses the view; without it a bag that names a list (a filter, what a find
// found) shows the list, and any other keeps the view last shown, the month for today.
int MealPlanList::viewAsked(Parameters* parameters) const
{
    if (!parameters)
        return m_keptViewMode;
    // A number under "Calendar" wins over everything else, even over a bag that names a list. A
    // value that is no number is passed over, and the rules below decide.
    if (parameters->contains(QStringLiteral("Calendar"))) {
        bool number = false;
        const int asked = parameters->Item(QStringLiteral("Calendar")).Value().toInt(&number);
        if (number)
            return asked;
    }
    if (parameters->Count() > 0 && namesTheList(parameters->Item(1).Name()))
        return ViewList;
    // The day view is not brought back as such: a kept day turns into the month.
    return m_keptViewMode == ViewDay ? static_cast<int>(ViewMonth) : m_keptViewMode;
}

void MealPlanList::Refresh(Parameters* parameters)
{
    // Loading, searching and raising help can each end with the panel destroyed, so the guard is
    // asked after each of them before a member is used.
    const Platform::LifeGuard guard(this);
    loadSettings();
    if (!guard.alive())
        return;
    // Coming back (from a plan's editor, say) shows the month or week left, not today's.
    QDate day = m_shownDay.isValid() ? m_shownDay : QDate::currentDate();
    // A date in the parameters replaces the day last shown; one that cannot be read leaves it in
    // force.
    if (parameters && parameters->contains(QStringLiteral("Date"))) {
        const QDateTime asked =
            TW3Lib::basServer::toDateTime(parameters->Item(QStringLiteral("Date")).Value());
        if (asked.isValid())
            day = asked.date();
    }
    const int view = viewAsked(parameters);
    // The list's own filter is read once behind a calendar too: its menu then offers the last
    // search ("All") and the list is there to print.
    if ((view == ViewWeek || view == ViewMonth) && !listSearch()) {
        // Null is passed instead of the caller's parameters, because those concern the calendar
        // and not the list. It happens only while there is no search yet, so later refreshes of a
        // calendar skip it.
        Panels::ListPanel::Refresh(nullptr);
        if (!guard.alive())
            return;
    }
    if (view == ViewWeek) {
        ShowWeek(day);
    } else if (view == ViewMonth) {
        ShowMonth(day);
    } else {
        raiseHelp(kListHelp);
        if (!guard.alive())
            return;
        // Every view other than week and month ends here. The list is put in front before its rows
        // are read.
        showOnly(grid(), ViewList);
        Panels::ListPanel::Refresh(listParameters(parameters));
    }
    if (guard.alive())
        enableCommands();
}

void MealPlanList::ButtonClick(CommandBarButton* button)
{
    // The base class runs the button's command, which can close the panel; the commands are set
    // again only if it still lives.
    const Platform::LifeGuard guard(this);
    Panels::ListPanel::ButtonClick(button);
    if (guard.alive())
        enableCommands();
}

// --- Rows ---

QString MealPlanList::rowFilter() const
{
    // Ratings of 4 and above stay and a 3 is left out. An empty filter lets every row through.
    return m_topRatedOnly ? QStringLiteral("Rating > 3") : QString();
}

void MealPlanList::ToggleTopRated()
{
    raiseHelp(kTopRatedHelp);
    // Turned over before the rows are arranged, so that rowFilter already answers for the new
    // state, and saved at once.
    m_topRatedOnly = !m_topRatedOnly;
    rearrange();
    saveSettings();
}

void MealPlanList::listEnded()
{
    // Setting the filter that is already in force changes no choice of the user's; it brings the
    // view line and the settings up to date.
    SetFilter(filter(), QString(), false);
    selectionChanged(-1);
    searchStopped();
}

// A plan saved elsewhere joined the list or changed: the list keeps its order and filter, and
// the view line and the settings follow.
void MealPlanList::rowAdded(qint32 id)
{
    Panels::ListPanel::rowAdded(id);
    SetFilter(filter(), QString(), false);
}

void MealPlanList::rowChanged(qint32 id)
{
    SetFilter(filter(), QString(), false);
    Panels::ListPanel::rowChanged(id);
}

void MealPlanList::rowActivated(int row)
{
    // A negative row stands for no row, and nothing is opened.
    if (row >= 0)
        openPlan();
}

// --- Commands follow the selection ---

void MealPlanList::enableCommands()
{
    Panels::ListPanel::enableCommands();
    QDate day;
    qint32 id = 0;
    if (m_viewMode == ViewList) {
        id = selectedPlan() ? selectedPlanId(&day) : 0;
    } else {
        id = GetSelectedPlan(&day);
        // The plan is read only when the calendar's selection has moved to another id, since this
        // method runs after every refresh and every button.
        if (id > 0 && (!m_calendarPlan || m_calendarPlan->ID() != id))
            readCalendarPlan(id);
    }
    // Can be null although the id is valid, when the plan could not be read. The selection
    // commands then stay on, while moving and flagging go off.
    TW3Lib::MealPlan* plan = id > 0 ? currentPlan() : nullptr;
    // The selection's own day: a day flagged done can no longer be moved or flagged.
    bool completed = false;
    // Completion belongs to a single day, so a plan that repeats can be done on one day and open
    // on the next. If reading fails, the flag stays false and the day counts as open.
    if (plan && plan->Scheduler())
        Platform::guardCommand("reading whether a planned day is done", "the day counts as open",
                               [&] { completed = plan->Scheduler()->IsCompleted(day); });
    const bool selected = id > 0;
    m_cmdGoTo->setEnabledProperty(selected);
    m_cmdDelete->setEnabledProperty(selected);
    // New is offered only while nothing is selected, the reverse of the other two buttons.
    m_cmdNew->setEnabledProperty(!selected);
    enableMenuItems(selected, plan && !completed);
}

void MealPlanList::readCalendarPlan(qint32 id)
{
    // The plan held before is let go here, so a pointer from currentPlan must not be kept across a
    // change of selection.
    m_calendarPlan = basMealPlans::StoredPlan(library().application(), id);
}

void MealPlanList::enableMenuItems(bool selected, bool open)
{
    vbalCommandBar* menu = services().hostMenu();
    if (!menu)
        return;
    CommandBarButtons* buttons = menu->Buttons();
    const auto enable = [buttons](const QString& key, bool enabled) {
        // A key the host's menu does not have is passed over.
        if (CommandBarButton* button = buttons->Item(key))
            button->setEnabled(enabled);
    };
    const bool list = m_viewMode == ViewList;
    // Quick find, sorting, the rating switch and the column sets concern rows, so they are off
    // while a calendar shows.
    for (const char* key :
         {"popMealPlansListTitle_QuickFind", "popMealPlansView_Sort", "popMealPlansView_Rating",
          "popMealPlansView_Plans", "popMealPlansView_Details", "popMealPlansView_Nutrition"})
        enable(QLatin1String(key), list);
    // On a day already done, "_Move" and "_Flag" are off while "_Copy", "_Skip" and "_Delete" stay
    // on. "_Add" is the reverse of a selection. The loops below set the eight entries in all three
    // menus, 24 keys.
    const std::pair<const char*, bool> items[] = {{"_Details", selected}, {"_ShopList", selected},
                                                  {"_Copy", selected},    {"_Move", open},
                                                  {"_Flag", open},        {"_Skip", selected},
                                                  {"_Add", !selected},    {"_Delete", selected}};
    for (const char* popup : {"popMealPlansMonth", "popMealPlansWeek", "popMealPlansList"}) {
        for (const auto& [suffix, enabled] : items)
            enable(QLatin1String(popup) + QLatin1String(suffix), enabled);
    }
    checkViewItems(*buttons);
}

// The menus check the sort column, the order, the column set and the rating switch in force.
void MealPlanList::checkViewItems(CommandBarButtons& buttons) const
{
    const auto check = [&buttons](const QString& key, bool checked) {
        if (CommandBarButton* button = buttons.Item(key))
            button->setChecked(checked);
    };
    // Keys are put together from the declared menu name, so the column names here must match both
    // the menu's endings and what sortBy returns.
    const QString sortMenu = declaration().sortMenu + QLatin1Char('_');
    for (const char* column : {"Plan", "Category", "Rating", "Author", "Creation"})
        check(sortMenu + QLatin1String(column), sortBy() == QLatin1String(column));
    check(sortMenu + QStringLiteral("Asc"), sortOrder() == QLatin1String("Asc"));
    check(sortMenu + QStringLiteral("Desc"), sortOrder() == QLatin1String("Desc"));
    const QString viewMenu = declaration().views.menu + QLatin1Char('_');
    // The set names come from the declaration, so a set added there is checked here without a
    // change.
    for (const QString& set : declaration().views.names)
        check(viewMenu + set, view() == set);
    check(viewMenu + QStringLiteral("Rating"), m_topRatedOnly);
}

// --- Printing and export ---

void MealPlanList::PrintTo(QObject** printObject)
{
    // The result is set to null before anything else, so the caller finds null on every way out
    // that prepares no report.
    if (!printObject)
        return;
    *printObject = nullptr;
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    // The returns further down leave only the guarded block, not this method, so the cursor is put
    // back on every one of them.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The panel keeps the report: the main window holds it only while it prints.
    Platform::guardCommand("prepare the meal plans' report", "nothing is printed", [&] {
        // The view that is not hidden decides the report: the list has one of its own, the month
        // and the week one each.
        if (!grid()->isHidden()) {
            // Taking a new report deletes the one from the last call. The caller gets a plain
            // pointer and must not delete it.
            m_report.reset(application->GetItem(TW3Lib::twItemType::Report, kListReport));
            if (!m_report)
                return;
            m_report->setProperty("SQL", services().text(kListReportStatement));
            m_report->setProperty("Filter", services().text(kListReportFilter));
            *printObject = m_report.get();
            return;
        }
        QWidget* calendar = !m_mvwMonth->isHidden()  ? static_cast<QWidget*>(m_mvwMonth)
                            : !m_wvwWeek->isHidden() ? static_cast<QWidget*>(m_wvwWeek)
                                                     : nullptr;
        if (!calendar)
            return;
        const bool month = calendar == m_mvwMonth;
        m_report.reset(
            application->GetItem(TW3Lib::twItemType::Report, month ? kMonthReport : kWeekReport));
        if (!m_report)
            return;
        // The layouts take their dates from the filter; the view shown goes with them.
        if (QObject* engine = m_report->property("ActiveReport").value<QObject*>()) {
            // The engine is known here only as a QObject, so its method is called by name. The
            // name and argument types must match its declaration exactly; a mismatch shows only at
            // run time.
            QMetaObject::invokeMethod(engine, "AddNamedItem", Q_ARG(QString, "Report"),
                                      Q_ARG(QObject*, m_report.get()));
            QMetaObject::invokeMethod(engine, "AddNamedItem", Q_ARG(QString, "Calendar"),
                                      Q_ARG(QObject*, calendar));
        }
        // The same range feeds the export, so a calendar's report and its export cover the same
        // days.
        const auto [first, last] = calendarRange();
        m_report->setProperty("Filter", calendarReportFilter(first, last));
        *printObject = m_report.get();
    });
    QApplication::restoreOverrideCursor();
}

QString MealPlanList::calendarReportFilter(const QDate& first, const QDate& last)
{
    // Both ends are given as midnight: for a week from the 3rd to the 9th the filter names the
    // start of the 3rd and the start of the 9th.
    return basMealPlans::Services().text(
        kCalendarReportFilter, Vb::CStr(basMealPlans::FormatSQLDate(QDateTime(first, QTime(0, 0)))),
        Vb::CStr(basMealPlans::FormatSQLDate(QDateTime(last, QTime(0, 0)))));
}

// The days shown: the month's, else the week's, also while the list shows.
void MealPlanList::ExportMealPlans()
{
    const auto [first, last] = calendarRange();
    // The bag is shared with the panel's other forms and refreshes, so it is cleared with the
    // first entry. "Caller" tells the form who raised it.
    Parameters* bag = OwnParameters();
    bag->ClearAndAdd(QStringLiteral("Caller"), QStringLiteral("MealPlanList"));
    bag->Add(QStringLiteral("From"), QDateTime(first, QTime(0, 0)));
    bag->Add(QStringLiteral("To"), QDateTime(last, QTime(0, 0)));
    raiseForm(QStringLiteral("FormMealPlanExport"));
}
