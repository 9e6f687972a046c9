#pragma once

#include "DetailsFields.h"
#include "MealPlanDetailsForm.h"
#include "MealPlanItemsGrid.h"
#include "RecordDetails.h"

#include <MealPlan.h>

#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class ExplorerBarItem;
class QPainter;
class MonthView;
namespace kvcmctl1 {
class FlatControl;
}
namespace TW3Lib {
class MealPlan;
class Results;
class Search;
} // namespace TW3Lib

// The meal plan editor: one plan's name, date and servings, its lines grouped by meal type and
// course, its general fields, and a strip of three months. Dialogs are raised by name through
// the task map; the plan is saved through the business library, which tells when another plan
// lies on the same date, and the panel then asks the user what to do with the two plans.
class MealPlanDetails : public Panels::RecordDetails
{
    Q_OBJECT
    Q_PROPERTY(qint32 DataType READ DataType)
    Q_PROPERTY(bool IsChanged READ hasChanged WRITE setIsChanged)

public:
    // The panels during whose visit the plan stays on screen.
    static const QStringList& companionPanels();

    explicit MealPlanDetails(QWidget* parent = nullptr);
    ~MealPlanDetails() override;

    qint32 DataType() const { return 2048; }

    // Shows the plan of a first parameter named "MealPlan"; anything else starts a new plan
    // (on the date of "Date" when given).
    Q_INVOKABLE void Refresh(Parameters* parameters = nullptr) override;
    Q_INVOKABLE void ButtonClick(CommandBarButton* button) override;
    Q_INVOKABLE void Resize() override;
    // Saves and hands the plan over for printing through its template; none when there is
    // no template or the plan could not be saved.
    Q_INVOKABLE QObject* PrintTo(const QVariant& PrintObject = QVariant());

    // Writes the controls into the plan and saves it: 0 when stored (or nothing to store).
    // Without `noDone` a stored plan raises Done.
    qint32 SavePlan(bool noDone, bool ignoreDateConflict);
    // "General" or "Extra".
    void ShowSection(const QString& section);
    // Lets the user pick further meal types (or courses) and adds them.
    void SelectMoreGroups(bool mealTypes);
    void UpdateCommands();

    // Lines: editing, moving and removing (MealPlanDetailsLines.cpp).
    // The selected line through its dialog: header and text lines their text, the others (and
    // meal type and course headings) their quantity.
    void Edit();
    // Scope -1 by the row's kind, 1 its meal type, 2 its course, 3 its line, -2 every row;
    // mode -1 sets the quantity to `amount`, 0 adds it. Row 0 is the selected row.
    void ChangeServings(int scope, int amount, int mode, int row);
    void ChangeLineServings(int row, double amount, int mode);
    void MoveLine(int direction);
    // Scope as ChangeServings; asks first.
    void RemoveLines(int scope);
    void SelectLine(int row);
    // The record of the selected ingredient, recipe or wine line; none for other rows.
    QObject* selectedLineRecord() const { return m_selectedLineRecord.get(); }

    // Adding lines (MealPlanDetailsAdding.cpp); with `insert` the new lines go right below
    // the selected line, otherwise at the end of its course.
    void AddFavoriteLines(bool insert = false);
    void AddIngredientLine(bool insert = false);
    void AddRecipeLines(bool insert = false);
    void AddWineLines(bool insert = false);
    void AddHeaderTextLine(bool header, bool insert = false);

public slots:
    // A drop from the favourites pane (ingredients 12, recipes 14, wines 81): started, one
    // call per favourite, ended. The target course is chosen once, at the start.
    void FavoritesAddStarted(int itemType, bool* cancel);
    void FavoritesItemAdded(int itemType, qint32 itemId);
    void FavoritesAddEnded(int itemType);

public:
    void UpdateTotalCost();

    // The calendar strip: the plans of the day month view `index` shows; the months paged by
    // an arrow of view `index`; a day clicked in it; the days with plans marked in every view.
    void FillDayPlans(int index);
    void ArrowClicked(int index, int arrow);
    void DayClicked(int index);
    void SearchCalendarPlans();

    // Tasks on the plan and on the selected line.
    void ExportPlan();
    void CreateMenuFromPlan();
    void EditSchedule();
    bool ShowNutrients(bool calculate);
    void CreateShoppingListFromPlan();
    void AddPlanToCookbook();
    void OpenItemDetails();
    void ViewItemIngredients();

    const MealPlanDetailsForm& form() const { return m_form; }
    MealPlanItemsGrid& items() { return m_items; }
    TW3Lib::MealPlan* plan() const;
    bool nutrientsWarning() const { return m_nutrientsWarning; }
    QString templateFolder() const { return m_templateFolder; }

protected:
    void createContent() override;
    void disposeContent() override;
    qint32 saveRecord(bool stay) override { return SavePlan(stay, false); }
    // The copy lies on the plan's own date by design: that is no conflict to ask about.
    void prepareCopy(TW3Lib::MainRecord& copy) override;
    QWidget* firstControl() const override;
    void sectionChanging(const QString& section) override;
    void declareCommands(Panels::ListCommands& commands) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    std::array<qint32, 3> defaultScheme() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void declareSections();
    void connectControls();
    void buildTaskPane();
    void fillRatingCombo();
    void loadMenus();
    void addGroupButtons();
    void LoadSettings();
    void SaveSettings();
    void layout();

    // The task pane's items by key (the item comes along for its tag).
    void declareTasks();
    void taskItemClicked(ExplorerBarItem* item);
    void showTitleMenu();
    void showPopup(const char* bar, kvcmctl1::FlatButton* below);
    void calendarToggled();
    void calculateNutrients();
    void chooseTemplate();
    void selectCategories();
    void validateCategory();
    void drawGridFrame();

    // The fields, each declared once (MealPlanDetailsFields.cpp).
    void declareFields();
    void declareExtraFields();

    // Loading.
    void bindNew(const QVariant& date);
    void bindPassed(TW3Lib::MealPlan* plan, Parameters& parameters);
    // The Results passed go to the plan shown and become the list's; a plan opened without
    // them changes no list.
    void takePassedResults(Parameters* parameters);
    // A plan loaded here becomes the panel's own once Refresh has bound it.
    void keepShownPlan(std::unique_ptr<TW3Lib::MealPlan> loaded);
    void fillCategories();

    // Saving.
    // The servings typed, rounded to a whole number as the plan stores them.
    qint16 servingsTyped() const;
    qint32 ResolveDateConflict();
    qint32 replaceOldPlan(qint32 oldId);
    qint32 mergeIntoOldPlan(qint32 oldId);
    void tellSaveRefusal(qint32 status);

    // Commands.
    void UpdateAddMenu(const QString& kind);
    void addGroup(bool mealType, qint32 id, bool last);
    void updateRemoveAllCaption(const MealPlanItemsGrid::RowIds& ids);
    // Lines are added under a course: a meal type without one says how to give it one.
    void hintCourseNeeded(const MealPlanItemsGrid::RowIds& ids);

    // Lines.
    void connectLineControls();
    void declareLineCommands(Panels::ListCommands& commands);
    void editText(int row, int lineType);
    void editServings(int row, int kind, int lineType);
    void removeRows(int scope, const MealPlanItemsGrid::RowIds& ids, const QString& key);
    void pointAtRow(int button, int x, int y);
    void paintGridMarks(QPainter* painter);
    void gridKeyDown(int* keyCode);
    // Adding.
    struct AddTarget
    {
        qint32 mealType = 0;
        qint32 course = 0;
        QString afterKey; // an insert: the line the new lines go below
    };
    AddTarget beginAdding(bool insert);
    void placeAdded(AddTarget& target, int row);
    void endAdding();
    void addRecords(int lineType, const QList<QObject*>& records, qint32 messageId, bool insert);
    void setAddedServings(int row);
    QList<QObject*> returnedRecords();
    // Calendar strip.
    void connectCalendar();
    void showMonthsFrom(const QDateTime& first);
    void markCalendarPlan(MonthView& view, TW3Lib::Search& search, qint32 position);
    void openDayPlan(int row);
    void openLinkedPlan();
    void refreshCalendar();

    // Tasks.
    bool storedForTask();
    bool recalculateNutrients();
    void followCalculation();
    void calculationStarted();
    void calculationEnded(qint32 status);
    std::unique_ptr<QObject> selectedLineItem() const;

    MealPlanDetailsForm m_form;
    QHash<QString, std::function<void(ExplorerBarItem&)>> m_tasks;
    MealPlanItemsGrid m_items;
    Panels::DetailsFields<TW3Lib::MealPlan> m_fields;
    std::vector<std::unique_ptr<kvcmctl1::FlatControl>> m_flatCombos;
    QString m_templateFolder;
    bool m_nutrientsWarning = true;
    bool m_validatingCategory = false;
    std::unique_ptr<QObject> m_selectedLineRecord;
    // A drop from the favourites pane.
    QString m_favoritesMessage;
    AddTarget m_favoritesTarget;
    // The running search of the calendar strip and the month view it fills.
    std::unique_ptr<TW3Lib::Search> m_calendarSearch;
    int m_fillMonthIndex = 0;
    // The plan whose calculation the panel follows.
    QPointer<TW3Lib::MealPlan> m_calculatedPlan;
    bool m_calculating = false;
    bool m_courseHintShown = false;
};
