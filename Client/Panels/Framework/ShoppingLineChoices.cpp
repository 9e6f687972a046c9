/*
 * Static helpers for the choices of a shopping line. The two refill methods note what a list
 * shows, run the caller's refill and put the choice or text back; the other two look up a
 * supplier's line and word a quantity with its unit. No state is kept between calls.
 */
#include "ShoppingLineChoices.h"

#include "SortedComboBox.h"

#include <Application.h>
#include <Conversion.h>
#include <Supplier.h>
#include <SupplierIngredient.h>
#include <SupplierIngredients.h>
#include <Variant.h>
#include <twEnums.h>

#include <QSignalBlocker>
#include <memory>
#include <stdexcept>

namespace Panels {

qint32 ShoppingLineChoices::chosenId(const SortedComboBox* list)
{
    const int chosen = list->currentIndex();
    return chosen >= 0 ? list->ItemData(chosen) : 0;
}

void ShoppingLineChoices::refillKeepingChoice(SortedComboBox* list,
                                              const std::function<void()>& refill)
{
    const qint32 remembered = chosenId(list);
    refill();
    int again = -1;
    // An id of 0 means nothing was chosen, so the first entry is taken. A lost id gives -1 from
    // findData, which leaves the list without a choice.
    if (remembered != 0)
        again = list->findData(remembered);
    else if (list->count() > 0)
        again = 0;
    // Only the final choice is silent; signals raised during the refill itself still go out.
    const QSignalBlocker quiet(list);
    list->setCurrentIndex(again);
}

void ShoppingLineChoices::refillKeepingText(SortedComboBox* list,
                                            const std::function<void()>& refill)
{
    const QString typed = list->currentText();
    refill();
    list->setEditText(typed);
}

TW3Lib::SupplierIngredient* ShoppingLineChoices::supplierLine(QObject* supplier,
                                                              qint32 ingredientId)
{
    auto* record = qobject_cast<TW3Lib::Supplier*>(supplier);
    TW3Lib::SupplierIngredients* lines = record ? record->Ingredients() : nullptr;
    return lines ? lines->ItemByIngredientID(ingredientId) : nullptr;
}

QString ShoppingLineChoices::capacity(TW3Lib::Application* application, qint32 unitId,
                                      const QVariant& quantity)
{
    // The record read is owned here and deleted on return, also when the exception is thrown.
    std::unique_ptr<QObject> read(
        application ? application->GetItem(TW3Lib::twItemType::Conversion, unitId) : nullptr);
    auto* unit = qobject_cast<TW3Lib::Conversion*>(read.get());
    if (!unit)
        throw std::runtime_error("the unit cannot be read");
    // "1" and "1.0" both count as one; text that is not numeric takes the plural.
    const bool one = Vb::isNumeric(quantity) && Vb::CDbl(quantity) == 1;
    return Vb::CStr(quantity) + QLatin1Char(' ') + (one ? unit->Abbr() : unit->Plural());
}

} // namespace Panels
