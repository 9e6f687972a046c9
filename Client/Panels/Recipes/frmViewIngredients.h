#pragma once

#include "RecipeItemDialog.h"

#include <QSet>

class QTreeWidget;
class QTreeWidgetItem;

namespace TW3Lib {
class Recipe;
}

// What a recipe ("Recipe" in the bag) is made of, as a tree: the recipe, its ingredient lines
// and, as branches, the recipes it uses, to any depth. It only shows: OK, Enter and Esc empty
// the bag; the close box cancels.
class frmViewIngredients : public RecipeItemDialog
{
    Q_OBJECT

public:
    explicit frmViewIngredients(QWidget* parent = nullptr);

    QTreeWidget* tree() const { return m_tree; }

protected:
    void readInputs() override;
    void storeValues() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The recipe's node under the parent (the top level without one) and its lines. A recipe
    // already on the path from the top is shown without its lines, so a recipe that uses
    // itself ends there.
    void addRecipe(TW3Lib::Recipe* recipe, QTreeWidgetItem* parentNode);
    void addLines(TW3Lib::Recipe* recipe, QTreeWidgetItem* node);

    QTreeWidget* m_tree;
    QSet<qint32> m_path;
};
