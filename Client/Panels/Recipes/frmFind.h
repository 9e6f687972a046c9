#pragma once

#include "CriteriaFindDialog.h"

#include <QVariantList>
#include <array>
#include <memory>

class QButtonGroup;
class QLineEdit;
class SortedComboBox;
class TypeAheadCombo;
class RecipeSearchStatement;

namespace TW3Lib {
class Results;
class Search;
} // namespace TW3Lib

// The recipe find dialog, on the criteria find dialog: its nine criteria pages, the search it
// runs row by row and the recipes it lists. What the user typed reaches the statement only as
// bound values.
class frmFind : public Panels::CriteriaFindDialog
{
    Q_OBJECT

public:
    enum Flag {
        RecipeFlag = 0,
        IngredientsFlag,
        ModifiedFlag,
        OptionsFlag,
        TechniquesFlag,
        NutritionFlag,
        MealFlag,
        ExtraFlag,
        AllergiesFlag,
        FlagCount
    };

    explicit frmFind(QWidget* parent = nullptr);
    ~frmFind() override;

    bool criteriaFlag(Flag flag) const { return mark(flag); }
    // The help topic of the step or criteria page shown.
    qint32 helpContextId() const { return helpContext(); }

protected:
    void readInputs() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum ListKind { Ingredients = 0, Techniques, Allergies, Nutrients, ListCount };

    // Building the window.
    void buildChoiceStep();
    void buildCriteriaStep();
    QWidget* buildRecipePage();
    QWidget* buildMealPage();
    QWidget* buildExtraPage();
    QWidget* buildListPage(ListKind kind, const char* pageName);
    void connectControls();

    // Opening and closing.
    void fillLists();
    void addSections();
    void LoadTechniques();
    void releaseSearches();

    // Criteria entry.
    void setFlag(Flag flag, bool on) { setMark(flag, on); }
    void updateRecipeFlag();
    void updateMealFlag();
    void updateExtraFlag();
    void ResetCriteria();
    void addRow(ListKind kind);
    bool validateTyped(ListKind kind);
    static void offerEntries(QComboBox* box);
    bool numberOrBlank(QLineEdit* box);
    void updateNutrientAdd();

    // The statement of the search.
    std::unique_ptr<Panels::SearchStatement> newStatement() override;
    void addCriteria(Panels::SearchStatement& built) override;
    void addGeneralCriteria(Panels::SearchStatement& built);
    void addListCriteria(Panels::SearchStatement& built);

    std::array<CriteriaList, ListCount> m_lists{};

    // Step 1.
    QWidget* m_pages[9] = {};
    QLineEdit* m_txtName = nullptr;
    SortedComboBox* m_cboCategory = nullptr;
    SortedComboBox* m_cboGlass = nullptr;
    SortedComboBox* m_cboAlcohol = nullptr;
    SortedComboBox* m_cboExplicit = nullptr;
    SortedComboBox* m_cboRating = nullptr;
    SortedComboBox* m_cboCuisine = nullptr;
    SortedComboBox* m_cboMealType = nullptr;
    SortedComboBox* m_cboCourse = nullptr;
    SortedComboBox* m_cboEffort = nullptr;
    QLineEdit* m_txtPointsFrom = nullptr;
    QLineEdit* m_txtPointsTo = nullptr;
    QLineEdit* m_txtAuthor = nullptr;
    QLineEdit* m_txtSource = nullptr;
    QLineEdit* m_txtServings = nullptr;
    SortedComboBox* m_cboSeason = nullptr;
    SortedComboBox* m_cboTemperature = nullptr;
    QLineEdit* m_txtOccasion = nullptr;

    // Steps 2 to 4.

    // State.
    std::unique_ptr<TW3Lib::Search> m_techniqueSearch;
    TW3Lib::Results* m_techniques = nullptr;
};
