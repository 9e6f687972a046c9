#pragma once

#include "FindDialogFrame.h"

#include <QPointer>
#include <QVariantList>
#include <array>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class Animation;
class SortedComboBox;
class TabControl;
class TabControlTab;
class UpDown;
class vbalGrid;
class vbalImageList;

namespace kvcmctl1 {
class DateBox;
class FlatButton;
class FlatControl;
} // namespace kvcmctl1

namespace Panels {
class LeaveChecks;
}

namespace TW3Lib {
class Query;
class Results;
class Search;
} // namespace TW3Lib

namespace pnlMealPlans {

class MealPlanSearchStatement;

// The meal plan find dialog, in the find-dialog frame: a saved search, a word in one field or
// the criteria of seven pages (the plan, its recipes, ingredients and wines, its nutrients,
// the dates and the matching), the search run row by row, and what was found handed back as
// the record mode asks. What the user typed reaches the statement only as bound values.
class frmFindMealPlan : public Panels::FindDialogFrame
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

    bool hasCriteria(Page page) const { return m_marks.at(page - 1); }
    QString statement() const;
    QVariantList statementValues() const { return m_values; }
    QString foundIds() const { return m_foundIds; }
    TabControl* criteriaTabs() const { return m_tabAdvanced; }
    QLabel* criteriaSummary() const { return m_lblCriteria; }
    vbalGrid* criteriaGrid(ListKind kind) const { return m_lists.at(kind).grid; }
    QWidget* foundPanel() const { return m_pbxFound; }
    QWidget* notFoundPanel() const { return m_pbxNotFound; }
    QLabel* foundCount() const { return m_lblFoundCount; }

protected:
    void readInputs() override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct CriteriaList
    {
        QComboBox* entry = nullptr;
        SortedComboBox* joins = nullptr;
        kvcmctl1::FlatButton* add = nullptr;
        kvcmctl1::FlatButton* remove = nullptr;
        kvcmctl1::FlatButton* removeAll = nullptr;
        vbalGrid* grid = nullptr;
        Page page = RecipesPage;
        bool typed = false; // the entry completes what is typed
    };

    // Building the window.
    void buildChoiceStep();
    void buildCriteriaStep();
    QWidget* buildMealPlanPage();
    QWidget* buildListPage(ListKind kind, const char* pageName);
    QWidget* buildModifiedPage();
    QWidget* buildOptionsPage();
    void buildSearchingStep();
    void buildResultStep();
    void buildFinishStep();
    void connectControls();
    void connectLists();
    void connectDates();
    void groupOptions(std::initializer_list<QRadioButton*> options);

    // Opening and closing.
    void loadIcons();
    void fillLists();
    void fillGrids();
    void attachFlatLooks();
    void addPages();
    void FillCategories();
    void LoadNutrientList();
    void loadNameLists();
    void LoadSavedQueries();
    void restoreMatching();
    void storeMatching();
    void releaseSearches();

    // Criteria.
    void setMark(Page page, bool on);
    void updateMealPlanMark();
    void ShowCriteria();
    void ClearCriteria();
    void EnableDateChoices();
    void DisableDateChoices();
    void modifiedChosen(bool files);
    void patternChosen(bool pattern);
    void addRow(ListKind kind);
    void removeRows(ListKind kind);
    void removeAllRows(ListKind kind);
    void followListButtons(ListKind kind);
    bool validateTyped(ListKind kind);
    bool numberOrBlank(QLineEdit* box);
    void updateNutrientAdd();

    // Steps, saved searches and the search.
    void clicked(NavButton which);
    void ShowStep(int step);
    void SetStepButtons(int step);
    void focusStep(int step);
    void findChosen(int option);
    void queryChosen();
    void deleteQuery();
    void tabChosen(TabControlTab* tab);
    void BuildSearchSQL();
    void addMealPlanCriteria(MealPlanSearchStatement& built);
    void addDateCriterion(MealPlanSearchStatement& built);
    void addListCriteria(MealPlanSearchStatement& built);
    void runSearch(const QString& statement, const QVariantList& values);
    void searchStarted();
    void rowFound(const QVariant& index, bool* cancel);
    void addFoundRow(const QVariant& index);
    void searchEnded();
    void finish();
    void saveQuery();
    bool advancedChosen() const;
    int patternOffset() const;

    std::array<bool, PageCount> m_marks{};
    std::array<CriteriaList, ListCount> m_lists{};
    Panels::LeaveChecks* m_checks;

    // Step 0.
    ChoiceStep m_choice;

    // Step 1.
    TabControl* m_tabAdvanced = nullptr;
    QLabel* m_lblCriteria = nullptr;
    std::array<QWidget*, PageCount> m_pages{};
    QLineEdit* m_txtName = nullptr;
    SortedComboBox* m_cboCategory = nullptr;
    SortedComboBox* m_cboRating = nullptr;
    QLineEdit* m_txtAuthor = nullptr;
    QLineEdit* m_txtSource = nullptr;
    QLineEdit* m_txtServings = nullptr;
    SortedComboBox* m_cboValues = nullptr;
    QLineEdit* m_txtValue = nullptr;
    QCheckBox* m_chkPercentage = nullptr;
    QRadioButton* m_optAll = nullptr;
    QRadioButton* m_optFiles = nullptr;
    SortedComboBox* m_cboModify = nullptr;
    QWidget* m_frame2 = nullptr;
    QRadioButton* m_optBetween = nullptr;
    QRadioButton* m_optMonth = nullptr;
    QRadioButton* m_optDay = nullptr;
    kvcmctl1::DateBox* m_dtpFrom = nullptr;
    kvcmctl1::DateBox* m_dtpTo = nullptr;
    QLabel* m_lblAnd = nullptr;
    QLineEdit* m_txtMonth = nullptr;
    UpDown* m_updMonth = nullptr;
    QLabel* m_lblMonth = nullptr;
    QLineEdit* m_txtDay = nullptr;
    UpDown* m_updDay = nullptr;
    QLabel* m_lblDay = nullptr;
    QRadioButton* m_optWhole = nullptr;
    QRadioButton* m_optPattern = nullptr;
    QRadioButton* m_optPatternStart = nullptr;
    QRadioButton* m_optPatternAny = nullptr;
    QRadioButton* m_optPatternEnd = nullptr;

    // Steps 2 to 4.
    Animation* m_anmFind = nullptr;
    QPlainTextEdit* m_txtSearch = nullptr;
    vbalGrid* m_grdList = nullptr;
    vbalImageList* m_imgList16 = nullptr;
    QWidget* m_pbxFound = nullptr;
    QLabel* m_lblFoundCount = nullptr;
    QWidget* m_pbxNotFound = nullptr;
    QLineEdit* m_txtQuery = nullptr;

    // State.
    std::vector<std::unique_ptr<kvcmctl1::FlatControl>> m_flat;
    // The recipe and wine names the entry boxes complete from.
    std::unique_ptr<TW3Lib::Search> m_recipeNames;
    std::unique_ptr<TW3Lib::Search> m_wineNames;
    std::unique_ptr<TW3Lib::Query> m_query;
    QPointer<TW3Lib::Search> m_search;
    QVariantList m_values;
    QString m_foundIds;
    int m_foundRows = 0;
    bool m_canFinish = false;
    bool m_stopRequested = false;
    // From the searching step's showing to the end of its search: Cancel, Escape and the
    // close box then only stop the search.
    bool m_searching = false;
    bool m_clipPlaying = false;
    bool m_shown = false;
    // The search went to the caller's bag, which owns it now.
    bool m_handedBack = false;
};

} // namespace pnlMealPlans
