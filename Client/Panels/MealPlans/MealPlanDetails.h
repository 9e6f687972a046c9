#pragma once

#include "DetailsPanel.h"
#include "MealPlanDetailsForm.h"
#include "MealPlanItemsGrid.h"

#include <MealPlan.h>

#include <QPointer>
#include <memory>
#include <vector>

class ExplorerBarItem;
namespace kvcmctl1 {
class FlatControl;
}
namespace TW3Lib {
class MealPlan;
class Results;
} // namespace TW3Lib

// The meal plan editor: one plan's name, date and servings, its lines grouped by meal type and
// course, its general fields, and a strip of three months. Dialogs are raised by name through
// the task map; the plan is saved through the business library, which tells when another plan
// lies on the same date, and the panel then asks the user what to do with the two plans.
class MealPlanDetails : public Panels::DetailsPanel
{
    Q_OBJECT
    Q_PROPERTY(qint32 DataType READ DataType)
    Q_PROPERTY(QObject* ActiveObject READ ActiveObject)
    Q_PROPERTY(bool IsChanged READ hasChanged WRITE setIsChanged)
    Q_PROPERTY(bool IsExportable READ IsExportable)
    Q_PROPERTY(bool IsPrintable READ IsPrintable)
    Q_PROPERTY(bool IsSendable READ IsSendable)

public:
    // The panels during whose visit the plan stays on screen.
    static const QStringList& companionPanels();

    explicit MealPlanDetails(QWidget* parent = nullptr);
    ~MealPlanDetails() override;

    qint32 DataType() const { return 2048; }
    QObject* ActiveObject() const;
    bool IsExportable() const;
    bool IsPrintable() const;
    bool IsSendable() const { return IsPrintable(); }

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
    void SavePlanAs();
    void NewPlan();
    void DeletePlan();
    // "General" or "Extra".
    void ShowSection(const QString& section);
    // Lets the user pick further meal types (or courses) and adds them.
    void SelectMoreGroups(bool mealTypes);
    void AddRecipeLines();
    // The plan's recurrence through the schedule dialog; an answered dialog marks the plan
    // changed.
    void EditSchedule();
    void UpdateCommands();
    void UpdateTotalCost();

    const MealPlanDetailsForm& form() const { return m_form; }
    MealPlanItemsGrid& items() { return m_items; }
    TW3Lib::MealPlan* plan() const;
    bool nutrientsWarning() const { return m_nutrientsWarning; }
    QString templateFolder() const { return m_templateFolder; }

protected:
    void createContent() override;
    void disposeContent() override;
    qint32 saveRecord(bool stay) override { return SavePlan(stay, false); }
    QWidget* firstControl() const override;
    void sectionChanging(const QString& section) override;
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

    void taskItemClicked(ExplorerBarItem* item);
    bool runCommand(const QString& key, CommandBarButton* button);
    void showTitleMenu();
    void showPopup(const char* bar, kvcmctl1::FlatButton* below);
    void calendarToggled();
    void calculateNutrients();
    void chooseTemplate();
    void selectCategories();
    void validateCategory();
    void drawGridFrame();

    // Loading.
    void bindNew(const QVariant& date);
    void bindPassed(TW3Lib::MealPlan* plan, Parameters& parameters);
    void showFields(TW3Lib::MealPlan& plan);
    void takeResults(Parameters* parameters);
    void fillCategories();

    // Saving.
    void writeFields(TW3Lib::MealPlan& plan);
    qint32 ResolveDateConflict();
    qint32 replaceOldPlan(qint32 oldId);
    qint32 mergeIntoOldPlan(qint32 oldId);
    void tellSaveRefusal(qint32 status);

    // Commands.
    void UpdateAddMenu(const QString& kind);
    void addGroup(bool mealType, qint32 id, bool last);
    void updateRemoveAllCaption(const MealPlanItemsGrid::RowIds& ids);

    MealPlanDetailsForm m_form;
    MealPlanItemsGrid m_items;
    std::vector<std::unique_ptr<kvcmctl1::FlatControl>> m_flatCombos;
    QPointer<TW3Lib::MealPlan> m_plan;
    // A plan the panel made or loaded itself (a new one, the plan a merge went into).
    std::unique_ptr<TW3Lib::MealPlan> m_ownPlan;
    QPointer<TW3Lib::Results> m_listResults;
    QString m_templateFolder;
    bool m_nutrientsWarning = true;
    bool m_validatingCategory = false;
};
