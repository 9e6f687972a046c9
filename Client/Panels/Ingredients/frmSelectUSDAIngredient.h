#pragma once

#include "PickerWizard.h"

#include <array>

class QLabel;
class QLineEdit;
class QRadioButton;

// Finds the USDA food or the recipe whose nutrient values an ingredient or a recipe line
// takes, in three steps: the way to find it (search or browse the USDA foods or the recipes;
// "Criteria" starts a search box, "Caller" "Recipe" the recipe search), the search itself
// (Cancel stops it at its next row) and what was found as a tree of groups. Finish with an
// item hands back "Name", "Link", "FF", "PF", "CF" and "Type"; Finish without one cancels.
class frmSelectUSDAIngredient : public Panels::PickerWizard
{
    Q_OBJECT

public:
    enum Option { SearchIngredients, BrowseIngredients, SearchRecipes, BrowseRecipes };

    explicit frmSelectUSDAIngredient(QWidget* parent = nullptr);
    ~frmSelectUSDAIngredient() override;

    QRadioButton* option(Option which) const { return m_optFind.at(which); }
    QLineEdit* ingredientsBox() const { return m_txtIngredients; }
    QLineEdit* recipesBox() const { return m_txtRecipes; }
    // The six fields an item node carries, joined by "|"; empty for a group node.
    static QString tagOf(const QTreeWidgetItem* node);

private:
    void buildOptionsStep();
    void connectOptions();
    void readBagCriteria();
    void optionChosen(int option);
    void searchTextChanged(QLineEdit* box);
    int chosenOption() const;
    bool findsIngredients() const;

    void readCriteria() override;
    std::pair<qint32, qint32> stepTitles(int step) const override;
    qint32 searchingText() const override;
    void refreshCriteria() override;
    SearchRequest searchRequest() const override;
    void addRow(const TW3Lib::ResultRow& row) override;
    void finish() override;
    bool isSearchBox(QObject* watched) const override;

    std::array<QRadioButton*, 4> m_optFind{};
    QLabel* m_lblIngredients = nullptr;
    QLineEdit* m_txtIngredients = nullptr;
    QLabel* m_lblRecipes = nullptr;
    QLineEdit* m_txtRecipes = nullptr;
};
