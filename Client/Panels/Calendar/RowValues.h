#pragma once

#include <QString>

class QVariant;

// The column values of a search row as the calendar's lists show them.
namespace pnlCalendar::RowValues {

// A column's text or number; Null reads as empty or 0.
QString text(const QVariant& value);
qint32 number(const QVariant& value);

} // namespace pnlCalendar::RowValues
