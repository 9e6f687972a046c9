#pragma once

#include <ListPanel.h>

#include <QDate>
#include <QVariant>
#include <memory>

class CommandBarButtons;
class QWidget;
namespace kvcmctl1 {
class FlatButton;
}
namespace TW3Lib {
class MealPlan;
}

// The user's meal plans: a sortable, filterable list of plans, one row per planned day (the
// favourites, the latest, all of them, a healthy filter, a saved search or what the find dialog
// found), in three column sets, with the commands on the selected plan: open, new, delete, copy,
// move, flag done, skip a day, make a shopping list, export and print. The rows, their order, the
// quick find, the saved searches and the settings come from the list panel kit.
//
// The month and week calendars of the panel are not part of this class yet: their place under
// the view line stays empty, and a request for the month, the week or today shows the list.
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
    // The grid moves under the strip and keeps ending above the buttons.
    Q_INVOKABLE void ShowQuickFind(bool showHelp = false) override;
    Q_INVOKABLE void Resize() override;
    // Runs the command of the key, then the commands follow the selection.
    Q_INVOKABLE void ButtonClick(CommandBarButton* button) override;
    // The list's report: every favourite plan (report 27), whatever the list shows.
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
    void CopyPlan();
    void MovePlan();
    void FlagPlanCompleted();
    void SkipPlanOccurrence();

    int viewMode() const { return m_viewMode; }
    bool topRatedOnly() const { return m_topRatedOnly; }
    // The plan of the selected row, read anew at every selection; nullptr without one.
    TW3Lib::MealPlan* selectedPlan() const;
    // The selected row's plan id (0 without one) and its planned day.
    qint32 selectedPlanId(QDate* day = nullptr) const;
    kvcmctl1::FlatButton* goToButton() const { return m_cmdGoTo; }
    kvcmctl1::FlatButton* newButton() const { return m_cmdNew; }
    kvcmctl1::FlatButton* deleteButton() const { return m_cmdDelete; }
    // Where the month and week calendars go.
    QWidget* calendarPlace() const { return m_calendarPlace; }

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
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void declareCommands();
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
    QWidget* m_calendarPlace = nullptr;
    std::unique_ptr<QObject> m_report; // the last report handed out to print
    int m_viewMode = ViewList;
    bool m_topRatedOnly = false;
};
