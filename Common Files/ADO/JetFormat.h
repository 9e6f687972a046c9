#pragma once

#include <QString>
#include <QVariant>

// The Format() function of Jet SQL. Internal to the library.
namespace KvADO::JetFormat {

// `value` is Null (an invalid QVariant), a number (integer or double) or text; text in the
// stored date form is a date. The result is text, or Null for a Null value unless the format
// has a fourth section (the text for Null). Named formats ("Short Date", "Fixed", "Yes/No" …)
// and the user-defined date, number and text patterns are understood; month and day names,
// the decimal point and the thousands separator come from the default locale, while "/" and
// ":" in a pattern are written as they stand.
QVariant format(const QVariant& value, const QString& pattern);

} // namespace KvADO::JetFormat
