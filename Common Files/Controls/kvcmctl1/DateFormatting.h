#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// Dates as text under the named formats of the date box ("General Date", "Long Date",
// "Medium Date", "Short Date") or a custom VB-style format, in the user's locale; and text read
// back as a date the way the date box accepts it.
namespace kvcmctl1::DateFormatting {

// Short dates always show the whole year: a two-digit year would read back in another
// century.
QString format(const QDateTime& value, const QString& formatText);

// A date (with its time when the text has one) from text in one of the forms format() writes,
// the locale's own short and long forms, ISO, "dd-MMM-yy" and "d MMM yyyy"; nothing when the
// text is no date. Under the C locale its short form is the POSIX one ("12/24/2026").
// Two-digit years below 30 are years 2000 to 2029, the others 1930 to 1999.
std::optional<QDateTime> parse(const QString& text);

// The characters between the parts of a date written in a named or custom format (" " of
// "24 Dec 2026", "/" of "12/24/2026").
QString separatorsOf(const QString& formatText);

// A VB date format ("dd/mm/yyyy hh:nn") in Qt's notation.
QString qtFormatOf(const QString& vbFormat);

} // namespace kvcmctl1::DateFormatting
