/*
 * Decides whether a shopping line already counts as booked, and books a line with its own planned
 * figures. isBooked compares the line's reconcile day with the first open occurrence of the list's
 * schedule; bookAsPlanned takes its amount from quantityOf and hands it to the line's Reconcile. A
 * failed schedule read counts as booked, a failed booking as not booked.
 */
#include "ShoppingLineBooking.h"

#include <Application.h>
#include <Conversion.h>
#include <Scheduler.h>
#include <ShoppingList.h>
#include <ShoppingListIngredient.h>
#include <Swallowed.h>
#include <Variant.h>
#include <basServer.h>
#include <twEnums.h>

#include <QDateTime>

namespace ShoppingLineBooking {

bool isBooked(TW3Lib::ShoppingList* list, TW3Lib::ShoppingListIngredient& line)
{
    const QVariant stamp = line.LastReconcileDate();
    if (Vb::isNull(stamp) || Vb::isEmpty(stamp) || Vb::CStr(stamp).isEmpty())
        return false;
    const QDate reconciled = TW3Lib::basServer::toDateTime(stamp).date();
    if (!reconciled.isValid())
        return false;
    // Stays empty without a saved list or a schedule, and then the reconcile date alone decides.
    QVariant open;
    Platform::guardLoadStep("read the list's first open occurrence", "the line counts as booked",
                            [&] {
                                if (list && list->ID() > 0 && list->Scheduler())
                                    open = list->Scheduler()->FirstOccurrence(false);
                            });
    if (Vb::isEmpty(open) || Vb::isNull(open))
        return true;
    // Whole days are compared: with the first open occurrence on the 10th, a line reconciled on
    // the 10th or 12th is booked, one from the 8th is not.
    return open.toDate() <= reconciled;
}

double quantityOf(TW3Lib::Application& application, TW3Lib::ShoppingListIngredient& line)
{
    return application.ConvertToDecimal(line.Quantity(), 2);
}

bool bookAsPlanned(TW3Lib::Application& application, TW3Lib::ShoppingListIngredient& line)
{
    // Preset to a failure, so a quantity of zero or less, or a step that throws, answers false.
    qint32 status = TW3Lib::twErrShoppingNotReconciled;
    Platform::guardCommand("book a shopping line as planned", "the line counts as not booked", [&] {
        const double quantity = quantityOf(application, line);
        if (quantity <= 0)
            return;
        status = line.Reconcile(quantity, line.Unit()->ID(), line.Cost(), line.Weight(),
                                line.ActualUnit()->ID());
    });
    return status == TW3Lib::twErrSuccess;
}

} // namespace ShoppingLineBooking
