#pragma once

#include "IngredientFindStatement.h"

#include <FindDialogFrame.h>

#include <QVariantList>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class Animation;
class SortedComboBox;
namespace kvcmctl1 {
class DateBox;
class FlatButton;
} // namespace kvcmctl1
namespace TW3Lib {
class Query;
class Search;
} // namespace TW3Lib

// The ingredient find dialog, in the find-dialog frame: its criteria pages, the search it
// runs and the ingredients it lists. What the user typed reaches the statement only as bound
// values.
class frmFindIngredient : public Panels::FindDialogFrame
{
    Q_OBJECT

public:
    enum Kind { SavedSearch = 0, SimpleSearch = 1, AdvancedSearch = 2 };

    explicit frmFindIngredient(QWidget* parent = nullptr);
    ~frmFindIngredient() override;

    QRadioButton* kindOption(Kind kind) const { return m_choice.options.at(kind); }
    QString statement() const { return m_statement; }
    QVariantList statementValues() const { return m_values; }
    QString foundIds() const { return m_foundIds; }
    QString criteriaSummary() const;
    // What the criteria pages and the simple search hold now.
    IngredientFindStatement::Criteria criteria() const;

protected:
    void readInputs() override;
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void buildChoiceStep();
    void buildCriteriaStep();
    QWidget* buildIngredientPage();
    QWidget* buildExtraPage();
    QWidget* buildNutrientsPage();
    QWidget* buildModifiedPage();
    QWidget* buildOptionsPage();
    void buildSearchingStep();
    void buildResultStep();
    void buildFinishStep();
    void connectControls();

    void fillLists();
    void loadQueries();
    void loadNutrients();
    void showChosenPages();
    void restoreMatching();
    void storeMatching();

    void kindChosen(Kind kind);
    void queryChosen();
    void deleteQuery();
    void simpleChanged();
    void updateCriteriaSummary();
    // The nutrient rows: Add while a nutrient and a number are given, Remove the selected
    // rows, Remove All; the last row joins nothing.
    void followNutrientInput();
    void addNutrientRow();
    void removeNutrientRows(bool all);
    void followNutrientRows();
    // The date choices are enabled while a date restricts the search, each with its option.
    void followDateOptions();
    void addDateCriteria(IngredientFindStatement::Criteria& chosen) const;
    void clicked(NavButton which);
    void showStep(int step);
    void enableNavigation(int step);
    void runSearch();
    void showFound();
    void finish();
    void saveQuery();
    Kind kind() const;

    ChoiceStep m_choice;
    QTabWidget* m_tabAdvanced = nullptr;
    QLabel* m_lblCriteria = nullptr;
    QLineEdit* m_txtName = nullptr;
    SortedComboBox* m_cboCategory = nullptr;
    SortedComboBox* m_cboLocation = nullptr;
    SortedComboBox* m_cboAlcohol = nullptr;
    SortedComboBox* m_cboFluid = nullptr;
    SortedComboBox* m_cboPerishable = nullptr;
    SortedComboBox* m_cboAisle = nullptr;
    SortedComboBox* m_cboAllergy = nullptr;
    QLineEdit* m_txtUPC = nullptr;
    SortedComboBox* m_cboNutrients = nullptr;
    SortedComboBox* m_cboValues = nullptr;
    QLineEdit* m_txtValue = nullptr;
    SortedComboBox* m_cboNutrientsOperators = nullptr;
    kvcmctl1::FlatButton* m_cmdNutrientAdd = nullptr;
    kvcmctl1::FlatButton* m_cmdNutrientRemove = nullptr;
    kvcmctl1::FlatButton* m_cmdNutrientRemoveAll = nullptr;
    QTableWidget* m_grdNutrients = nullptr;
    QCheckBox* m_chkPercentage = nullptr;
    QRadioButton* m_optAll = nullptr;
    QRadioButton* m_optFiles = nullptr;
    SortedComboBox* m_cboModify = nullptr;
    QRadioButton* m_optBetween = nullptr;
    QRadioButton* m_optMonth = nullptr;
    QRadioButton* m_optDay = nullptr;
    kvcmctl1::DateBox* m_dtpFrom = nullptr;
    kvcmctl1::DateBox* m_dtpTo = nullptr;
    QLineEdit* m_txtMonth = nullptr;
    QLineEdit* m_txtDay = nullptr;
    QRadioButton* m_optWhole = nullptr;
    QRadioButton* m_optPattern = nullptr;
    std::array<QRadioButton*, 3> m_optPatternAt{}; // start, anywhere, end
    Animation* m_anmFind = nullptr;
    QTableWidget* m_grdList = nullptr;
    QWidget* m_pbxFound = nullptr;
    QWidget* m_pbxNotFound = nullptr;
    QLineEdit* m_txtQuery = nullptr;

    std::unique_ptr<TW3Lib::Query> m_query;
    TW3Lib::Search* m_search = nullptr;
    QString m_statement;
    QVariantList m_values;
    QString m_foundIds;
    int m_step = Choice;
    bool m_canFinish = false;
    // The user chose how texts match: the options page counts as a criterion.
    bool m_matchingChosen = false;
    bool m_shown = false;
    // The search went to the caller's bag, which owns it now.
    bool m_handedBack = false;
};
