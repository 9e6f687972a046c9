#pragma once

#include "CookingPlan.h"
#include "ListCommands.h"
#include "PanelControl.h"
#include "RecipeCookForm.h"

#include <QDateTime>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class DayGroup;
class DayItem;
class QTimer;
namespace TW3Lib {
class Recipe;
class RecipeItem;
} // namespace TW3Lib

// The cooking planner: a recipe, its sub-recipes and further recipes as columns of a day view,
// each timed line a block counted back from the target time, the moment the dish is to be
// ready. The cook edits, moves, completes, adds and removes blocks; edits are stored in the
// recipes after a question the cook can switch off.
class RecipeCook : public Panels::PanelControl
{
    Q_OBJECT
    Q_PROPERTY(qint32 DataType READ DataType)
    Q_PROPERTY(QObject* ActiveObject READ ActiveObject)
    Q_PROPERTY(bool IsChanged READ IsChanged WRITE setIsChanged)
    Q_PROPERTY(bool IsExportable READ IsExportable)
    Q_PROPERTY(bool IsPrintable READ IsPrintable)
    Q_PROPERTY(bool IsSendable READ IsSendable)

public:
    // The questions before storing a change, each one the cook can switch off.
    struct Warnings
    {
        bool add = true;
        bool change = true;
        bool move = true;
        bool remove = true;
        bool deleteLine = true;
    };

    explicit RecipeCook(QWidget* parent = nullptr);
    ~RecipeCook() override;

    qint32 DataType() const { return 1; } // recipes
    QObject* ActiveObject() const;
    // The planner keeps no edits of its own: the flag is taken and forgotten.
    bool IsChanged() const { return false; }
    void setIsChanged(bool) {}
    bool IsExportable() const;
    // A saved recipe prints through the cooking plan report, when that report is installed.
    bool IsPrintable() const;
    bool IsSendable() const { return IsPrintable(); }
    // The cooking plan report, filtered to the bound recipe; the panel keeps it while the
    // main window prints it.
    Q_INVOKABLE QObject* PrintTo(const QVariant& PrintObject = QVariant());

    Q_INVOKABLE void Refresh(Parameters* parameters = nullptr) override;
    Q_INVOKABLE void ButtonClick(CommandBarButton* button) override;
    Q_INVOKABLE void Resize() override;

    // The commands of the popup menus and the task pane.
    void ChangeDateRange();
    void EditPlannerItem();
    void MovePlannerItem();
    void MarkItemCompleted();
    void RemovePlannerItem(bool deleteLine);
    void RemovePlannerRecipe();
    void AddPlannerIngredient();
    void AddPlannerText();
    void AddFavoriteRecipes();
    void AddOtherRecipes();
    void OpenPlannedRecipe();
    void ShowNutrients();
    void ShowProperties();
    void ShowLinks();
    // Enables the popup commands for what is selected on the day view.
    void EnableCommands();

    const RecipeCookForm& form() const { return m_form; }
    QDateTime target() const { return m_plan.target(); }
    const Warnings& warnings() const { return m_warnings; }
    // The keys of the recipes planned ("R" and an id), the bound recipe's first.
    QStringList shownRecipes() const { return m_shownRecipes; }

protected:
    void createContent() override;
    void disposeContent() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The line a block stands for, in a fresh copy of its column's recipe or among the lines
    // added here and not stored.
    struct SelectedLine
    {
        DayItem* block = nullptr;
        DayGroup* group = nullptr;
        std::unique_ptr<TW3Lib::Recipe> recipe;
        TW3Lib::RecipeItem* line = nullptr;
        bool unsaved = false;
    };

    void declareCommands();
    void connectControls();
    void buildTaskPane();
    void buildGrids();
    QString warningsKey() const;
    void loadSettings();
    void saveSettings();
    void arrange();
    QString text(qint32 id) const;

    // Refresh's steps.
    void clearControls();
    void loadPlan(Parameters& parameters);
    void takeTarget(Parameters& parameters);
    void planFurtherRecipes(Parameters& parameters, qint32 boundId);

    // The day view.
    void showFirstBlock();
    void itemClicked(DayGroup* group, DayItem* item);
    void itemReminder(DayGroup* group, DayItem* item);
    void viewMouseUp(qint16 button, qint16 shift, float x, float y);
    void fillGrids(TW3Lib::Recipe& recipe);
    void showViewMenu();
    void taskClicked(const QString& key);

    // The recipes and lines of the selection.
    DayGroup* selectedGroup();
    std::unique_ptr<TW3Lib::Recipe> loadRecipe(qint32 id) const;
    std::unique_ptr<TW3Lib::Recipe> recipeOf(DayGroup* group) const;
    SelectedLine selectedLine();
    TW3Lib::RecipeItem* unsavedLine(const QString& key) const;
    void replaceBlock(SelectedLine& selected);
    void writePlannerValues(TW3Lib::RecipeItem& line, Parameters& answer, bool withNotes);
    // The cook's answer to a question before storing; false when cancelled or declined.
    bool confirm(bool& warning, qint32 title, qint32 checkText);
    void storeRecipe(TW3Lib::Recipe& recipe);
    void keepUnsaved(std::unique_ptr<TW3Lib::Recipe> recipe, TW3Lib::RecipeItem* line);
    void addRecipes(const std::vector<std::unique_ptr<TW3Lib::Recipe>>& recipes,
                    const QString& start);
    QObject* handOver(std::unique_ptr<TW3Lib::Recipe> recipe);
    void raiseRecipeTask(const QString& taskName);

    // The release of the controls after the panel was hidden.
    void watchHost();
    void activePanelChanged(const QString& name);
    void decideRelease();

    RecipeCookForm m_form;
    CookingPlan m_plan;
    Panels::ListCommands m_commands;
    std::unique_ptr<TW3Lib::Recipe> m_recipe;
    std::unique_ptr<TW3Lib::Recipe> m_clickedRecipe;
    QStringList m_shownRecipes;
    // Lines added here whose storing the cook declined, with the recipes that hold them.
    std::vector<std::unique_ptr<TW3Lib::Recipe>> m_unsavedRecipes;
    QList<QPointer<TW3Lib::RecipeItem>> m_unsavedItems;
    Warnings m_warnings;
    std::unique_ptr<QObject> m_printedReport;
    mutable std::optional<bool> m_planReportInstalled;
    QPointer<QObject> m_watchedHost;
    QString m_activePanel;
    bool m_releasePending = false;
};
