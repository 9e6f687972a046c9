#pragma once

#include "WizardFrame.h"

#include <QHash>
#include <array>
#include <memory>

class Animation;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;
namespace kvcmctl1 {
class FlatButton;
}
namespace TW3Lib {
class Search;
}

// Finds the USDA food or the recipe whose nutrient values an ingredient or a recipe line
// takes, in three steps: the way to find it (search or browse the USDA foods or the recipes;
// "Criteria" starts a search box, "Caller" "Recipe" the recipe search), the search itself
// (Cancel stops it at its next row) and what was found as a tree of groups. Finish with an
// item hands back "Name", "Link", "FF", "PF", "CF" and "Type"; Finish without one cancels.
class frmSelectUSDAIngredient : public Panels::WizardFrame
{
    Q_OBJECT

public:
    enum Button { Help, Cancel, Back, Next, Finish };
    enum Option { SearchIngredients, BrowseIngredients, SearchRecipes, BrowseRecipes };

    explicit frmSelectUSDAIngredient(QWidget* parent = nullptr);
    ~frmSelectUSDAIngredient() override;

    kvcmctl1::FlatButton* button(Button which) const { return m_buttons.at(which); }
    QRadioButton* option(Option which) const { return m_optFind.at(which); }
    QLineEdit* ingredientsBox() const { return m_txtIngredients; }
    QLineEdit* recipesBox() const { return m_txtRecipes; }
    QLabel* searchingLabel() const { return m_lblFind; }
    QTreeWidget* tree() const { return m_tvwUSDA; }
    bool searching() const { return m_searching; }
    // The node of a key ("G" + group id, "I" + item id); none when absent.
    QTreeWidgetItem* node(const QString& key) const { return m_nodes.value(key); }
    // The six fields an item node carries, joined by "|"; empty for a group node.
    static QString tagOf(const QTreeWidgetItem* node);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildOptionsStep();
    void buildSearchingStep();
    void buildResultsStep();
    void connectControls();
    void readCriteria();
    void ShowStep(int step);
    void SetStepTexts(int step);
    void SetNavButtons(int step);
    void optionChosen(int option);
    void searchTextChanged(QLineEdit* box);
    void clicked(Button which);
    void RunSearch();
    void startSearch();
    void searchProgress(const QVariant& index, bool* cancel);
    void addRow(const QVariant& index);
    void endSearch();
    QTreeWidgetItem* addNode(QTreeWidgetItem* parent, const QString& key, const QString& text);
    void nodeClicked(QTreeWidgetItem* item);
    void finish();
    bool handleKey(QObject* watched, int key);
    int chosenOption() const;
    bool findsIngredients() const;

    std::array<kvcmctl1::FlatButton*, 5> m_buttons{};
    std::array<QRadioButton*, 4> m_optFind{};
    QLabel* m_lblIngredients = nullptr;
    QLineEdit* m_txtIngredients = nullptr;
    QLabel* m_lblRecipes = nullptr;
    QLineEdit* m_txtRecipes = nullptr;
    QLabel* m_lblFind = nullptr;
    Animation* m_anmFind = nullptr;
    QTreeWidget* m_tvwUSDA = nullptr;
    QHash<QString, QTreeWidgetItem*> m_nodes;
    std::unique_ptr<TW3Lib::Search> m_usda;
    qint32 m_helpContext = 0;
    bool m_canFinish = false;
    bool m_stopRequested = false;
    bool m_searching = false;
    bool m_closeRequested = false;
    bool m_shown = false;
    bool m_clipPlaying = false;
};
