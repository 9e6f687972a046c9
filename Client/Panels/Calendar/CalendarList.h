#pragma once

#include "PanePanel.h"

#include <QDate>
#include <memory>

class DayView;
class MonthView;
class QLabel;
class WeekView;
namespace kvcmctl1 {
class DateBox;
class Hyperlink;
} // namespace kvcmctl1

// The calendar: the entries of a day, a week or a month on the calendar views, one view shown
// at a time. A refresh lands on the first day of the month it is given, in the view saved last.
class CalendarList : public Panels::PanePanel
{
    Q_OBJECT
    Q_PROPERTY(QObject* ActiveObject READ ActiveObject)
    Q_PROPERTY(bool IsExportable READ IsExportable)
    Q_PROPERTY(bool IsPrintable READ IsPrintable)

public:
    enum ViewKind { ViewNone = 0, ViewDay = 1, ViewWeek = 2, ViewMonth = 4 };

    explicit CalendarList(QWidget* parent = nullptr);
    ~CalendarList() override;

    QObject* ActiveObject() const;
    bool IsExportable() const { return false; }
    bool IsPrintable() const { return true; }

    Q_INVOKABLE void Refresh(Parameters* parameters = nullptr) override;
    // The entry chosen in the entries dialog goes with the command; the dialog's list follows.
    Q_INVOKABLE void ButtonClick(CommandBarButton* button) override;
    // Favourite recipes, shopping lists and meal plans dropped from the favourites pane become
    // entries on the date box's day; only recipes stay linked to their record.
    Q_INVOKABLE void FavoritesAddStarted(int ItemType, bool* Cancel = nullptr);
    Q_INVOKABLE void FavoritesItemAdded(int ItemType, qint32 ItemID);
    Q_INVOKABLE void FavoritesAddEnded(int ItemType);
    // The report of the month view's month, whichever view is shown; none without the report.
    Q_INVOKABLE void PrintTo(QObject** printObject);
    static QString monthReportFilter(const QDate& first, const QDate& last);

    void ShowDay(const QDate& day);
    void ShowWeek(const QDate& day);
    void ShowMonth(const QDate& day);

    int viewType() const { return m_viewType; }
    MonthView* monthView() const { return m_mvwMonth; }
    WeekView* weekView() const { return m_wvwWeek; }
    DayView* dayView() const { return m_dvwDay; }
    kvcmctl1::Hyperlink* viewLink() const { return m_lnkView; }

protected:
    void createContent() override;
    void disposeContent() override;
    void hideEvent(QHideEvent* event) override;
    void arrangeContent(const QRect& room) override;

private:
    void buildControls();
    void connectViews();
    void declareCommands();
    void LoadSettings();
    void SaveSettings();
    void showView(QWidget* view, ViewKind kind);
    void SearchCalendar(const QDate& from, const QDate& to);
    void addEntry(const QVariant& id, const QString& name, const QDate& day,
                  const QString& parentTable, bool completed);
    void addDayEntry(const QString& id, const QString& name, const QString& parentTable);
    void EndSearch();
    void showForView(const QDate& day);
    void showPopup(const QString& menu, double x, double y);
    void RefreshToDate(const QDate& day);

    // The entry chosen in the entries dialog, when the command came from there.
    struct ChosenEntry
    {
        qint32 itemId = 0;
        QDate itemDate;
        QString parentTable;
        qint32 parentId = 0;
    };
    void readChosenEntry(const QString& key);
    QDate dateBoxDay() const;
    QObject* fetch(int itemType, qint32 id) const;
    void OpenCalendarEntries();
    void EditCalendarEntry(QObject* entry, int mode);
    void AddMealPlan();
    void FlagEntryCompleted();
    void SkipEntryOccurrence();
    void ReconcileShoppingList(bool quick);
    void OpenEntryDetails();
    void DeleteEntry();
    void CookRecipe();

    kvcmctl1::Hyperlink* m_lnkView;
    QLabel* m_lblDate;
    kvcmctl1::DateBox* m_dbxDate;
    MonthView* m_mvwMonth;
    WeekView* m_wvwWeek;
    DayView* m_dvwDay;
    int m_viewType = ViewNone;
    QDate m_viewDate;
    ChosenEntry m_chosen;
    bool m_fromReconcileMenu = false;
    std::unique_ptr<QObject> m_report; // the last report handed out to print
};
