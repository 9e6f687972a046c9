#pragma once

#include <QString>
#include <memory>

class QWidget;

// Steps that several journeys through the shopping lists take.
namespace ShoppingSteps {

// The shipped database holds no ingredients and no aisles: an ingredient, the aisle
// "Groceries" and the supplier "Corner shop" are saved into the program's copy through its
// business library. False when one could not be saved.
bool saveIngredientAndShop(const QString& ingredient);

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
// Done in the shopping list editor; false unless the editor closes.
bool keepList();

} // namespace ShoppingSteps
