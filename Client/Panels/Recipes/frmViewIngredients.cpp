/*
 * Shows a recipe as a tree in which the recipes it uses are opened in place. readInputs takes the
 * recipe from the bag and calls addRecipe, which makes a node and has addLines fill it; addLines
 * calls addRecipe again for a line that is itself a recipe. m_path holds the ids of the recipes
 * being filled at that moment, which ends the recursion when recipes use each other in a circle.
 */
#include "frmViewIngredients.h"

#include "FlatButton.h"
#include "Parameters.h"
#include "PopupKeys.h"
#include "Recipe.h"
#include "RecipeItem.h"
#include "RecipeItems.h"
#include "Swallowed.h"
#include "basPanels.h"
#include "twEnums.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTreeWidget>
#include <exception>

namespace {

constexpr int kViewIngredientsCaption = 9238;
constexpr qint32 kViewIngredientsWorkspace = static_cast<qint32>(0x8000000C);

void makeRecipeNode(QTreeWidgetItem* node, const QString& name)
{
    node->setText(0, name);
    QFont bold = node->font(0);
    bold.setBold(true);
    node->setFont(0, bold);
}

} // namespace

frmViewIngredients::frmViewIngredients(QWidget* parent)
    : RecipeItemDialog(0, parent), m_tree(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("frmViewIngredients"));
    m_tree->setObjectName(QStringLiteral("tvwList"));
    m_tree->setHeaderHidden(true);
    m_tree->setFrameShape(QFrame::NoFrame);
    m_tree->setGeometry(9, 9, 228, 313);
    cancelButton()->hide(); // OK is the cancel button too; the close box still cancels
    okButton()->setGeometry(160, 333, 77, 23);
    fixSize(246, 367);
}

void frmViewIngredients::readInputs()
{
    // The text may mark a shortcut letter with "&", which has no meaning in a title bar.
    setWindowTitle(services().text(kViewIngredientsCaption).remove(QLatin1Char('&')));
    m_tree->setUpdatesEnabled(false);
    m_tree->clear();
    Parameters* bag = parameters();
    if (bag) {
        // A missing entry or an object of another class gives null here, and the window opens with
        // an empty tree instead of failing.
        auto* recipe =
            qobject_cast<TW3Lib::Recipe*>(bag->valueOr(QStringLiteral("Recipe")).value<QObject*>());
        if (recipe)
            addRecipe(recipe, nullptr);
    }
    m_tree->setUpdatesEnabled(true);
}

void frmViewIngredients::addRecipe(TW3Lib::Recipe* recipe, QTreeWidgetItem* parentNode)
{
    auto* node = parentNode ? new QTreeWidgetItem(parentNode) : new QTreeWidgetItem(m_tree);
    makeRecipeNode(node, recipe->Name());
    if (!parentNode)
        m_tree->scrollToItem(node);
    const qint32 id = recipe->ID();
    // Only the path down from the top counts, not what was shown elsewhere. If A uses B and C and
    // both use D, D appears in full twice; if D uses A, that inner A is a bare node.
    if (m_path.contains(id))
        return;
    m_path.insert(id);
    // The guard encloses one recipe's lines, so nodes added before a failure stay. Taking the id
    // off the path below relies on this call returning; an id left behind would make later uses of
    // the recipe look like a circle.
    Platform::guardLoadStep("add a recipe's lines",
                            "the rest of this recipe's lines stay out; the recipe using it goes on",
                            [&] { addLines(recipe, node); });
    m_path.remove(id);
    node->setExpanded(true);
}

void frmViewIngredients::addLines(TW3Lib::Recipe* recipe, QTreeWidgetItem* node)
{
    TW3Lib::RecipeItems* lines = recipe->Items();
    if (!lines)
        return;
    // The lines count from 1, so the last position is Count() itself.
    for (int position = 1; position <= lines->Count(); ++position) {
        auto* line = qobject_cast<TW3Lib::RecipeItem*>(lines->Item(position));
        // A line marked for deletion is still in the list and must be left out here.
        if (!line || line->ToDelete())
            continue;
        if (line->ItemType() == TW3Lib::twRecipeIngredient) {
            // An ingredient "Milk" with the capacity "1 cup" reads "Milk (1 cup)". Without an
            // ingredient the line still appears, with only the part in brackets.
            QObject* ingredient = line->Item();
            const QString name = ingredient ? ingredient->property("Name").toString() : QString();
            new QTreeWidgetItem(
                node, {name + QStringLiteral(" (") + line->Capacity() + QLatin1Char(')')});
        } else if (line->ItemType() == TW3Lib::twRecipeRecipe) {
            // Unlike an ingredient line, a recipe line whose recipe is absent adds no node.
            if (auto* used = qobject_cast<TW3Lib::Recipe*>(line->Item()))
                addRecipe(used, node);
        }
    }
}

void frmViewIngredients::storeValues()
{
    if (Parameters* bag = parameters())
        bag->Clear();
}

// Esc acts as OK here: the window only shows.
bool frmViewIngredients::eventFilter(QObject* watched, QEvent* event)
{
    // An Esc meant for a popup goes on to the base class. Otherwise it is used up here, before the
    // base class can treat it as a cancel.
    if (event->type() == QEvent::KeyPress && !PopupKeys::isForPopup(watched) &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        confirm();
        return true;
    }
    return RecipeItemDialog::eventFilter(watched, event);
}

void frmViewIngredients::keyPressEvent(QKeyEvent* event)
{
    // Covers an Esc that reaches the window without having been caught by the filter.
    if (event->key() == Qt::Key_Escape) {
        confirm();
        return;
    }
    RecipeItemDialog::keyPressEvent(event);
}

void frmViewIngredients::paintEvent(QPaintEvent* event)
{
    RecipeItemDialog::paintEvent(event);
    QPainter painter(this);
    Panels::basPanels::DrawControlFrame(&painter, kViewIngredientsWorkspace, m_tree, false, 0, 0, 0,
                                        0);
}
