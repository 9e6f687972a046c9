#pragma once

#include <QString>
#include <QVariant>

// Quantities as recipe lines, pantry rows and shopping lines keep them: the text the user
// typed ("1 1/2", "¾", "2.5") or a number, read as numbers, written as kitchen fractions or
// in the user's preferred form; and the Soundex code under which ingredient names match.
namespace TW3Lib::basServer {

// The quantity systems of the settings: original text, decimal, fraction.
enum twQuantityType { twQuantityOriginal = 1, twQuantityDecimal = 2, twQuantityFraction = 3 };

// The value of a quantity, rounded (0 places count as 2, 6 or more leave it unrounded);
// -1 for a text that is no quantity; 0 for Null or a blank text.
double ParseQuantity(const QVariant& quantity, int decimalPlaces = 0);

// False for a number, or the text of one, that is not finite (NaN, an infinity): no quantity
// or cost is kept as one.
bool IsFiniteQuantity(const QVariant& quantity);

// A quantity as a text column is to keep it. The database writes a number there with 15
// digits, which the largest numbers overflow when they are read back: such a number is kept
// as the shortest text that reads back exactly; any other value is left as it is.
QVariant QuantityForTextColumn(const QVariant& quantity);

// The kitchen-fraction text of a value ("1 1/2", "2/3", "2 4/100"); callers pass 0.11.
QString FractionText(const QVariant& value, double tolerance = 0.11);

// The value in the given quantity system: a fraction text, a rounded number, or unchanged.
QVariant FormatQuantity(const QVariant& value, int decimalPlaces, int quantitySystem);

// Five characters: an upper-case letter and four digits, "00000" when the name cannot be
// coded, empty for an empty name.
QString SoundexCode(const QString& name);

} // namespace TW3Lib::basServer
