#include "LineQuantity.h"

#include "ImportReport.h"
#include "ImportState.h"
#include "Quantities.h"
#include "Variant.h"

namespace ImpExp {

QString LineQuantity::kept(const QString& quantity, QString& notes, const QString& title)
{
    if (quantity.trimmed().isEmpty() || Vb::isNumeric(quantity) ||
        TW3Lib::basServer::ParseQuantity(quantity, 2) != -1.0)
        return quantity;
    notes = notes.isEmpty() ? quantity : quantity + QStringLiteral("\r\n") + notes;
    ImportReport::recipeNotice(state().CurrentFile, title, ImportReport::QuantityUnread,
                               {quantity});
    return QString();
}

} // namespace ImpExp
