#pragma once

#include <ListPanel.h>

#include <QDate>
#include <QVariant>
#include <array>
#include <memory>

class CommandBarButtons;
class DayItem;
class MonthView;
class QFont;
class QLabel;
class QWidget;
class WeekView;
namespace kvcmctl1 {
class DateBox;
class FlatButton;
} // namespace kvcmctl1
namespace TW3Lib {
class MealPlan;
class Results;
class Search;
} // namespace TW3Lib

// The user's meal plans: a sortable, filterable list of plans, one row per planned day (the
// favourites, the latest, all of them, a healthy filter, a saved search or what the find dialog
// found), in three column sets, with the commands on the selected plan: open, new, delete, copy,
// move, flag done, skip a day, make a shopping list, export and print. The rows, their order, the
// quick find, the saved searches and the settings come from the list panel kit.
//
// In place of the list the panel shows a month or a week calendar with one entry per planned
// day, or today's plan opened in the editor. The calendars are filled by a search of their own;
// the list keeps the kit's.
class MealPlanList : public Panels::ListPanel
{
    Q_OBJECT
    Q_PROPERTY(int DataType READ DataType)
    Q_PROPERTY(QObject* ActiveObject READ ActiveObject)
    Q_PROPERTY(bool IsExportable READ IsExportable)
    Q_PROPERTY(bool IsPrintable READ IsPrintable)
    Q_PROPERTY(bool IsSendable READ IsSendable)
    Q_PROPERTY(int ReportExportType READ ReportExportType)

public:
    // The views; also the values of the parameter "Calendar" and of the kept "ListType".
    enum ViewMode { ViewDay = 1, ViewWeek = 2, ViewMonth = 4, ViewList = 8 };

    explicit MealPlanList(QWidget* parent = nullptr);
    ~MealPlanList() override;

    int DataType() const { return 2048; }
    QObject* ActiveObject() const;
    bool IsExportable() const { return true; }
    bool IsPrintable() const { return listSearch() != nullptr; }
    bool IsSendable() const { return IsPrintable(); }
    int ReportExportType() const { return 1; }

    // "Calendar" chooses the view; in the list the first parameter chooses what it shows.
    Q_INVOKABLE void Refresh(Parameters* parameters = nullptr) override;
    // Runs the command of the key, then the commands follow the selection.
    Q_INVOKABLE void ButtonClick(CommandBarButton* button) override;
    // The report of the view shown: every favourite plan (report 27) for the list, whatever it
    // shows; the planned days of the month (18) or the week (19) for the calendars.
    Q_INVOKABLE void PrintTo(QObject** printObject);
    // Exports the plans of the shown days through the export dialog.
    Q_INVOKABLE void ExportMealPlans();
    // Only plans rated above 3 show, or every plan again.
    Q_INVOKABLE void ToggleTopRated();

    // The commands on the selected plan.
    void NewPlan();
    void GoTo();
    void DeletePlan();
    void CreateShoppingListFromPlan();
    void AddPlanToShoppingList();
    void CopyPlan();
    void MovePlan();
    void FlagPlanCompleted();
    void SkipPlanOccurrence();

    // The calendars and today: the view of the date is shown and filled.
    void ShowMonth(const QDate& day);
    void ShowWeek(const QDate& day);
    void ShowDay(const QDate& day);
    // 2: the week of the selected day; 4: the month of the week shown.
    void SwitchCalendar(int kind);
    // The plan selected in the view shown (0 without one) and the day of the selection, left
    // untouched where the view has none.
    qint32 GetSelectedPlan(QDate* day) const;
    void OpenPlan(qint32 id);

    int viewMode() const { return m_viewMode; }
    // The report filter of the planned days from `first` to `last`.
    static QString calendarReportFilter(const QDate& first, const QDate& last);
    MonthView* monthView() const { return m_mvwMonth; }
    WeekView* weekView() const { return m_wvwWeek; }
    QLabel* todayLabel() const { return m_lblToday; }
    kvcmctl1::DateBox* dateBox() const { return m_dbxDate; }
    bool topRatedOnly() const { return m_topRatedOnly; }
    // The plan of the selected row, read anew at every selection; nullptr without one.
    TW3Lib::MealPlan* selectedPlan() const;
    // The selected row's plan id (0 without one) and its planned day.
    qint32 selectedPlanId(QDate* day = nullptr) const;
    kvcmctl1::FlatButton* goToButton() const { return m_cmdGoTo; }
    kvcmctl1::FlatButton* newButton() const { return m_cmdNew; }
    kvcmctl1::FlatButton* deleteButton() const { return m_cmdDelete; }

protected:
    void loadSettings() override;
    void saveSettings() override;
    std::vector<Panels::ListTaskBar> taskBars() override;
    QString rowFilter() const override;
    void listEnded() override;
    void rowAdded(qint32 id) override;
    void rowChanged(qint32 id) override;
    void rowActivated(int row) override;
    void enableCommands() override;
    std::array<qint32, 3> defaultScheme() const override;
    void listLaidOut() override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void declareCommands();
    void buildCalendars();
    void connectCalendars();
    void layOutCalendars();
    bool calendarShown() const;
    // Only the view of the mode shows; the plan of an earlier selection is let go.
    void showOnly(QWidget* view, int mode);
    // The plans of the days from `first` to `last` fill the view shown.
    void searchPlans(const QDate& first, const QDate& last);
    // The entries' fonts: another day's, then today's.
    using CalendarFonts = std::array<std::shared_ptr<QFont>, 2>;
    static std::shared_ptr<QFont> entryFont(bool today);
    void fillCalendarRow(const QVariant& fields, const CalendarFonts& fonts);
    void calendarSearchEnded(TW3Lib::Search& search);
    // The plan of a calendar entry opens; an entry whose tag is no plan id does nothing.
    void openEntry(const DayItem* item);
    // A double click: a day without plans starts one, a day with one opens it.
    void openOrStartOnDay(const QList<DayItem*>& items);
    void monthDayClicked(qint16 day);
    void weekDayClicked(qint16 day, qint32 weekday);
    void dateChosen(const QDateTime& day);
    void showCalendarMenu(QWidget* view, const QString& menu, float x, float y);
    // The first and last day of the calendar shown (the week's outside the month view).
    std::pair<QDate, QDate> calendarRange() const;
    // The plan the commands act on: the selected row's, or the one a calendar selection read.
    TW3Lib::MealPlan* currentPlan() const;
    void readCalendarPlan(qint32 id);
    int viewAsked(Parameters* parameters) const;
    void buildButtons();
    void layOutButtons();
    void enableMenuItems(bool selected, bool open);
    void checkViewItems(CommandBarButtons& buttons) const;
    // The list's own bag for a refresh: what the list shows comes first.
    Parameters* listParameters(Parameters* parameters);
    // The plan of the selected row and its day, with an empty bag of the panel's own for the
    // command; nullptr without a selected plan.
    TW3Lib::MealPlan* planForCommand(QDate* day);
    // Raises a plan dialog with the bag; when it answered, the panel shows its view again with
    // the list read anew.
    void askAndRefresh(const QString& form);
    void openPlan();
    // Every row of a deleted plan leaves the list, without a new search.
    void removePlanRows(qint32 id);

    kvcmctl1::FlatButton* m_cmdGoTo = nullptr;
    kvcmctl1::FlatButton* m_cmdNew = nullptr;
    kvcmctl1::FlatButton* m_cmdDelete = nullptr;
    QLabel* m_lblDate = nullptr;
    kvcmctl1::DateBox* m_dbxDate = nullptr;
    MonthView* m_mvwMonth = nullptr;
    WeekView* m_wvwWeek = nullptr;
    QLabel* m_lblToday = nullptr;
    std::unique_ptr<TW3Lib::Search> m_calendarSearch;
    // The plan a calendar selection read, and the one last handed to the editor, which keeps
    // it while it shows.
    std::unique_ptr<TW3Lib::MealPlan> m_calendarPlan;
    std::unique_ptr<TW3Lib::MealPlan> m_openedPlan;
    qint16 m_selectedDay = 0;
    qint16 m_selectedMonthDay = 0;
    qint32 m_dayPlanId = 0;
    // The plan under the pointer when a calendar's menu opened (-1: no menu open): its
    // commands act on it even when the pointer has left the entry since.
    qint32 m_menuPlanId = -1;
    std::unique_ptr<QObject> m_report; // the last report handed out to print
    int m_viewMode = 0;                // no view before the first refresh
    int m_keptViewMode = ViewMonth;    // the view the settings keep
    QDate m_shownDay;                  // the day the calendars showed last, none at first
    bool m_topRatedOnly = false;
};
