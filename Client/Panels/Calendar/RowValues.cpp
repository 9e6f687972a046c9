/*
 * Turns column values into text or numbers, testing for Null before the Vb conversions.
 */
#include "RowValues.h"

#include <Variant.h>

namespace pnlCalendar::RowValues {

QString text(const QVariant& value)
{
    return Vb::isNull(value) ? QString() : Vb::CStr(value);
}

qint32 number(const QVariant& value)
{
    return Vb::isNull(value) ? 0 : Vb::CLng(value);
}

} // namespace pnlCalendar::RowValues
