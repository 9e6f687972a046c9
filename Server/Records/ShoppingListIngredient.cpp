#include "ShoppingListIngredient.h"

#include "Quantities.h"

namespace TW3Lib {

ShoppingListIngredient::ShoppingListIngredient(QObject* parent) : ChildRecord(parent) {}

double ShoppingListIngredient::Quantity() const
{
    return read<double>(column("Quantity"));
}

void ShoppingListIngredient::setQuantity(double quantity)
{
    store(column("QuantityAsEntered"), quantity);
    write(column("Quantity"), basServer::ParseQuantity(quantity, 2));
}

void ShoppingListIngredient::setOrder(qint32 order)
{
    write(column("Order"), order);
}

} // namespace TW3Lib
