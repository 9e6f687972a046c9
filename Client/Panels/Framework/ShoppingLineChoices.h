#pragma once

#include <QString>
#include <QVariant>
#include <functional>

class QObject;
class SortedComboBox;
namespace TW3Lib {
class Application;
class SupplierIngredient;
} // namespace TW3Lib

namespace Panels {

// What the dialogs that write a shopping line choose alike: the supplier list that refills and
// keeps its choice, the coupon text that outlives a refill of the coupons, the line a supplier
// sells the ingredient on and the capacity the line is bought in.
class ShoppingLineChoices
{
public:
    // The id of the entry the list shows, 0 with none.
    static qint32 chosenId(const SortedComboBox* list);

    // Refills the list and chooses again, without telling, the entry chosen before (none when
    // the refill lost it), or the first one when none was chosen; the caller makes the choice
    // known.
    static void refillKeepingChoice(SortedComboBox* list, const std::function<void()>& refill);

    // Refills the list, the text typed into it kept; the refill handles its own failure.
    static void refillKeepingText(SortedComboBox* list, const std::function<void()>& refill);

    // The line of the supplier record for the ingredient, null when it does not sell it.
    static TW3Lib::SupplierIngredient* supplierLine(QObject* supplier, qint32 ingredientId);

    // The quantity as typed and the unit's abbreviation for exactly one, its plural otherwise;
    // throws when the unit cannot be read.
    static QString capacity(TW3Lib::Application* application, qint32 unitId,
                            const QVariant& quantity);
};

} // namespace Panels
