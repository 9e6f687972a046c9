#pragma once

#include <QString>

// Numbers and money as the user's locale writes them: what a cost, price or weight box
// accepts, and the "Currency" form it shows when it does not have the focus.
namespace LocaleAmounts {

// A number in the locale's form or the plain form, or an amount in the locale's currency
// form (its symbol and grouping); false for anything else, blank text included.
bool readNumber(const QString& text, double& value);
bool isNumeric(const QString& text);

// The amount in the locale's currency form with the locale's decimals.
QString currency(double value);
// The number as the locale writes it, without grouping or symbol.
QString plain(double value);

} // namespace LocaleAmounts
