#pragma once

#include <QList>
#include <QString>
#include <memory>

class QWidget;

// Steps that several journeys through the shopping lists take.
namespace ShoppingSteps {

// The shipped database holds no ingredients and no aisles: an ingredient and the aisle
// "Groceries" are saved into the program's copy through its business library, and the
// supplier "Corner shop" is written with File › New › Supplier. False when one could not be
// saved.
bool saveIngredientAndShop(const QString& ingredient);

// What a shop sells, as its editor's line dialog takes it.
struct ShopLine
{
    QString ingredient;
    QString aisle;
    QString quantity;
    QString unit;
    QString cost;
};
// File › New › Supplier: the shop's name, and each line it sells written through Add... on the
// editor's Ingredients page; the shop stays open in its editor. False unless every line shows
// in the editor's grid.
bool startShop(const QString& name, const QList<ShopLine>& lines = {});
// Done in the supplier editor; false unless the editor closes.
bool keepShop();

// What the line dialog needs of a line: the ingredient, where it is bought (the shop saved
// above), how much of it in which unit, and what it costs.
void fillLine(QWidget* dialog, const QString& ingredient, const QString& quantity,
              const QString& unit, const QString& cost);

// Add... on the editor's ingredients page, then Ingredient... of its menu, the line typed in
// the line dialog at a cost of 1.00; false unless the line then shows in the grid. A picture
// name takes a picture of the dialog.
bool addLine(const QString& ingredient, const QString& quantity, const QString& unit,
             const QString& pictureName = QString());

// In the Quick Reconcile dialog: Reconcile pressed, and the report it shows after the booking
// (which carries the dialog's title) read and closed with OK; the report's text lands in
// `report`. A picture name takes a picture of the report.
void reconcileAndReadReport(QWidget* dialog, const std::shared_ptr<QString>& report,
                            const QString& pictureName = QString());

// The toolbar's Planning tab, then its Shopping Lists item; false unless the list shows.
bool openShoppingLists();

// File › New › Shopping List, named, with one line typed by hand: an ingredient of the
// catalogue, how much of it in which unit, and what it costs; no shop is needed. The list
// stays open in its editor; false unless the line shows.
bool startListWith(const QString& name, const QString& ingredient, const QString& quantity,
                   const QString& unit, const QString& cost);
// Another line typed by hand into the list open in its editor, as above.
bool addListLine(const QString& ingredient, const QString& quantity, const QString& unit,
                 const QString& cost);
// Done in the shopping list editor; false unless the editor closes.
bool keepList();

} // namespace ShoppingSteps
