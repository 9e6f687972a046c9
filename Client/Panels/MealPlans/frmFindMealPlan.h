#pragma once

#include "CriteriaFindDialog.h"

#include <QVariantList>
#include <array>
#include <memory>

class QLineEdit;
class SortedComboBox;
class TabControl;
class vbalGrid;

namespace TW3Lib {
class Search;
} // namespace TW3Lib

namespace pnlMealPlans {

// The meal plan find dialog, on the criteria find dialog: a saved search, a word in one field or
// the criteria of seven pages (the plan, its recipes, ingredients and wines, its nutrients,
// the dates and the matching), the search run row by row, and what was found handed back as
// the record mode asks. What the user typed reaches the statement only as bound values.
class frmFindMealPlan : public Panels::CriteriaFindDialog
{
    Q_OBJECT

public:
    // The criteria pages, numbered as their settings and their marks.
    enum Page {
        MealPlanPage = 1,
        RecipesPage,
        IngredientsPage,
        WinesPage,
        NutritionPage,
        ModifiedPage,
        OptionsPage,
        PageCount = OptionsPage
    };
    // The four criteria lists: an entry box, its connector, the buttons and the grid.
    enum ListKind { Recipes = 0, Ingredients, Wines, Nutrients, ListCount };

    explicit frmFindMealPlan(QWidget* parent = nullptr);
    ~frmFindMealPlan() override;

    bool hasCriteria(Page page) const { return mark(page - 1); }
    TabControl* criteriaTabs() const { return m_tabAdvanced; }
    QLabel* criteriaSummary() const { return m_lblCriteria; }
    vbalGrid* criteriaGrid(ListKind kind) const { return m_lists.at(kind).grid; }
    QWidget* foundPanel() const { return m_pbxFound; }
    QWidget* notFoundPanel() const { return m_pbxNotFound; }
    QLabel* foundCount() const { return m_lblFoundCount; }

protected:
    void readInputs() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void escapeClosing() override;

private:
    // Building the window.
    void buildChoiceStep();
    void buildCriteriaStep();
    QWidget* buildMealPlanPage();
    QWidget* buildListPage(ListKind kind, const char* pageName);
    void buildFinishStep();
    void connectControls();
    void connectLists();

    // Opening and closing.
    void fillLists();
    void fillGrids();
    void attachFlatLooks();
    void addPages();
    void FillCategories();
    void loadNameLists();
    void releaseSearches();

    // Criteria.
    void setPageMark(Page page, bool on) { setMark(page - 1, on); }
    void updateMealPlanMark();
    void ClearCriteria();
    void addRow(ListKind kind);
    bool numberOrBlank(QLineEdit* box);
    void updateNutrientAdd();

    // The statement of the search.
    std::unique_ptr<Panels::SearchStatement> newStatement() override;
    void addCriteria(Panels::SearchStatement& built) override;
    void checkSavedStatement(const QString& statement) const override;
    bool anythingFound() const override { return m_foundRows > 0; }
    void showFoundCount(int rows) override;
    void addMealPlanCriteria(Panels::SearchStatement& built);
    void addListCriteria(Panels::SearchStatement& built);

    std::array<CriteriaList, ListCount> m_lists{};

    // Step 1.
    std::array<QWidget*, PageCount> m_pages{};
    QLineEdit* m_txtName = nullptr;
    SortedComboBox* m_cboCategory = nullptr;
    SortedComboBox* m_cboRating = nullptr;
    QLineEdit* m_txtAuthor = nullptr;
    QLineEdit* m_txtSource = nullptr;
    QLineEdit* m_txtServings = nullptr;

    // Steps 2 to 4.
    QLabel* m_lblFoundCount = nullptr;

    // State.
    // The recipe and wine names the entry boxes complete from.
    std::unique_ptr<TW3Lib::Search> m_recipeNames;
    std::unique_ptr<TW3Lib::Search> m_wineNames;
};

} // namespace pnlMealPlans
