/*
 * Keeps the lines of a menu, adds new ones and sums their cost and price. Add first asks Exists
 * for a line with the same recipe or wine and updates it instead of adding a second one. Exists
 * finds nothing for header and text lines, so those are created each time.
 */
#include "BarMenuItems.h"

#include "Application.h"

#include <memory>

namespace TW3Lib {

BarMenuItems::BarMenuItems(QObject* parent) : RecordCollection<BarMenuItem>(parent) {}

QString BarMenuItems::loadStatement() const
{
    return QStringLiteral("SELECT id FROM barmenus_items WHERE menu_id = ? ORDER BY counter");
}

qint32 BarMenuItems::Exists(int ItemType, qint32 ItemID) const
{
    if (ItemType != twBarMenuRecipe && ItemType != twBarMenuWine)
        return 0;
    for (int position = 1; position <= Count(); ++position) {
        BarMenuItem* line = item(position);
        if (line->ItemType() == ItemType && line->ItemID() == ItemID)
            return position;
    }
    return 0;
}

BarMenuItem* BarMenuItems::Add(int ItemType, const QString& Text, qint32 ItemID, double SalesPrice,
                               qint32 Order, qint32 Servings, const QString& Key)
{
    try {
        const int position = Exists(ItemType, ItemID);
        std::unique_ptr<BarMenuItem> created;
        BarMenuItem* line = position > 0 ? item(position) : nullptr;
        if (line) {
            // Takes back a removal that has not been saved yet; otherwise the next save would
            // still delete the line.
            line->setToDelete(false);
        } else {
            created = std::make_unique<BarMenuItem>();
            created->Init(m_application);
            line = created.get();
        }
        line->setItemType(ItemType);
        const bool food = ItemType == twBarMenuRecipe || ItemType == twBarMenuWine;
        // The id column of the other kind is set to 0, so a line refers to one item at most.
        line->setRecipeID(ItemType == twBarMenuRecipe ? ItemID : 0);
        line->setWineID(ItemType == twBarMenuWine ? ItemID : 0);
        // Food lines take their text from the item, and header and text lines carry no price that
        // would add to the menu's sum.
        line->setPrice(food ? SalesPrice : 0);
        line->setText(food ? QString() : Text);
        // A new line is not in the collection yet: with three lines present, an Order of 0 gives
        // it 4.
        line->setOrder(static_cast<qint16>(Order > 0 ? Order : Count() + 1));
        line->setServings(static_cast<qint16>(Servings));
        if (created) {
            // Until the collection has the line, the pointer owns it, so an error in the setters
            // above frees it.
            AddItem(created.get(), Key.isEmpty() ? created->Key() : Key);
            created.release();
        }
        return line;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Add"), error);
        return nullptr;
    }
}

qint32 BarMenuItems::FoodItems() const
{
    qint32 food = 0;
    for (BarMenuItem* line : *this)
        food += line->IsEdible() ? 1 : 0;
    return food;
}

double BarMenuItems::Cost() const
{
    double total = 0;
    // A food line whose item cannot be loaded adds 0, because CostWastePrice catches the error.
    for (BarMenuItem* line : *this)
        total += line->IsEdible() ? line->CostWastePrice() : 0;
    return total;
}

double BarMenuItems::Price() const
{
    double total = 0;
    for (BarMenuItem* line : *this)
        total += line->Price();
    return total;
}

} // namespace TW3Lib
