#pragma once

#include <QMetaType>
#include <QVariant>

// The value model of the components: a QVariant where an invalid value is Null and
// a value of the marker type Vb::EmptyValue is Empty (a variable never set). Rows skip Empty
// values on update and store Null ones, so the two must stay apart.
namespace Vb {

struct EmptyValue
{
    bool operator==(const EmptyValue&) const { return true; }
};

QVariant empty();
inline QVariant null()
{
    return QVariant();
}
bool isEmpty(const QVariant& value);
bool isNull(const QVariant& value);
// Empty, Null or an empty text: what most callers treat as "no value".
bool isBlank(const QVariant& value);

// Conversions with the classic Basic rules. They throw KvError 13 (type mismatch) for text that is
// no number and 94 (invalid use of Null) for Null where a value is needed.
QString CStr(const QVariant& value);
qint32 CLng(const QVariant& value);
qint16 CInt(const QVariant& value);
quint8 CByte(const QVariant& value);
double CDbl(const QVariant& value);
bool CBool(const QVariant& value);

// Val(): the leading number of a text ("12 pieces" is 12, "&H1F" is 31, "1D3" is 1000);
// blanks inside the number are skipped; no number at all gives 0. Never throws.
double Val(const QString& text);

// Number formatting as CStr gives it: no trailing zeros, up to 15 significant digits.
QString numberText(double value);

// Banker's rounding, as CLng and CInt round.
double roundHalfEven(double value);

// True when the text reads as a number, as IsNumeric() tells.
bool isNumeric(const QVariant& value);

// The kind of number a value's type holds, whatever the value: None for every other type,
// truth values, texts and dates among them (callers that take those as numbers say so).
enum class NumberType { None, Whole, Fractional };
NumberType numberType(const QVariant& value);
inline bool holdsNumber(const QVariant& value)
{
    return numberType(value) != NumberType::None;
}

} // namespace Vb

Q_DECLARE_METATYPE(Vb::EmptyValue)
