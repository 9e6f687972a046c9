#pragma once

#include "DetailsFields.h"
#include "MealPlanDetailsForm.h"
#include "MealPlanEditing.h"
#include "MealPlanItemsGrid.h"
#include "RecordDetails.h"

#include <MealPlan.h>

#include <QHash>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class ExplorerBarItem;
class MealPlanAdding;
class MealPlanLines;
class MealPlanStrip;
namespace kvcmctl1 {
class FlatControl;
}

// The meal plan editor: one plan's name, date and servings, its lines grouped by meal type and
// course, its general fields, and a strip of three months; the lines, their adding and the
// strip are helpers behind MealPlanEditing. Dialogs are raised by name through the task map;
// the plan is saved through the business library, which tells when another plan lies on the
// same date, and the panel then asks the user what to do with the two plans.
class MealPlanDetails : public Panels::RecordDetails, private MealPlanEditing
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

    // The helper of the lines: editing, moving and removing them.
    MealPlanLines& lines() { return *m_lines; }

public slots:
    // A drop from the favourites pane (ingredients 12, recipes 14, wines 81): started, one
    // call per favourite, ended. The target course is chosen once, at the start.
    void FavoritesAddStarted(int itemType, bool* cancel);
    void FavoritesItemAdded(int itemType, qint32 itemId);
    void FavoritesAddEnded(int itemType);

public:
    void UpdateTotalCost();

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
    MealPlanItemsGrid& items() override { return m_items; }
    TW3Lib::MealPlan* plan() const override { return qobject_cast<TW3Lib::MealPlan*>(record()); }
    bool nutrientsWarning() const { return m_nutrientsWarning; }
    QString templateFolder() const { return m_templateFolder; }

protected:
    void createContent() override;
    void disposeContent() override;
    qint32 saveRecord(bool stay) override { return SavePlan(stay, false); }
    // The copy lies on the plan's own date by design: that is no conflict to ask about.
    void copyPreparing(TW3Lib::MainRecord& copy) override;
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
    void bindPassed(TW3Lib::MealPlan* passed, Parameters& parameters);
    // The Results passed go to the plan shown and become the list's; a plan opened without
    // them changes no list.
    void takePassedResults(Parameters* parameters);
    void fillCategories();

    // Saving.
    // The servings typed, rounded to a whole number as the plan stores them.
    qint16 servingsTyped() const;
    qint32 ResolveDateConflict();
    void showPlanAgain();
    qint32 storePlan(bool ignoreDateConflict);
    qint32 replaceOldPlan(qint32 oldId);
    qint32 mergeIntoOldPlan(qint32 oldId);
    void tellSaveRefusal(qint32 status);

    // Commands.
    void UpdateAddMenu(const QString& kind);
    void addGroup(bool mealType, qint32 id, bool last);
    void updateRemoveAllCaption(const MealPlanItemsGrid::RowIds& ids);
    // Lines are added under a course: a meal type without one says how to give it one.
    void hintCourseNeeded(const MealPlanItemsGrid::RowIds& ids);

    // What the helpers reach of the panel.
    Panels::PanelControl& panel() override { return *this; }
    const MealPlanDetailsForm& controls() const override { return m_form; }
    void markChanged() override { setIsChanged(true); }
    void updateCommands() override { UpdateCommands(); }
    void updateTotalCost() override { UpdateTotalCost(); }
    bool showLoadedPlan(std::unique_ptr<TW3Lib::MealPlan> loaded) override;
    QObject* plansOfList() const override { return listResults(); }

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
    std::unique_ptr<MealPlanLines> m_lines;
    std::unique_ptr<MealPlanAdding> m_adding;
    std::unique_ptr<MealPlanStrip> m_strip;
    // The plan whose calculation the panel follows.
    QPointer<TW3Lib::MealPlan> m_calculatedPlan;
    bool m_calculating = false;
    bool m_courseHintShown = false;
};
