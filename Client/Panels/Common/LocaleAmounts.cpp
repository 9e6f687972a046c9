#include "LocaleAmounts.h"

#include "Variant.h"

#include <QLocale>
#include <cmath>

namespace LocaleAmounts {

namespace {

bool readLocaleNumber(const QLocale& locale, const QString& text, double& value)
{
    bool ok = false;
    const double read = locale.toDouble(text, &ok);
    if (!ok || !std::isfinite(read))
        return false;
    value = read;
    return true;
}

} // namespace

bool readNumber(const QString& text, double& value)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    const QLocale locale;
    if (readLocaleNumber(locale, trimmed, value))
        return true;
    if (Vb::isNumeric(trimmed)) {
        value = Vb::CDbl(trimmed);
        return true;
    }
    QString amount = trimmed;
    const QString symbol = locale.currencySymbol();
    if (symbol.isEmpty() || !amount.contains(symbol))
        return false;
    amount.remove(symbol);
    amount.remove(QChar::Nbsp);
    return readLocaleNumber(locale, amount.trimmed(), value);
}

bool isNumeric(const QString& text)
{
    double ignored = 0.0;
    return readNumber(text, ignored);
}

QString currency(double value)
{
    return QLocale().toCurrencyString(value);
}

QString plain(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', QLocale::FloatingPointShortest);
}

} // namespace LocaleAmounts
