/*
 * Holds the rules by which a column's stored value and its property's value are turned into each
 * other and compared. A read goes through valueOf. For a write, storedFormOf gives the form the
 * row keeps, and announcesBefore, skips and announcesAfter then decide from the notification rule
 * whether an event or the storing happens. The two that take the stored value must be asked before
 * it is overwritten, since they compare old with new.
 */
#include "RecordColumn.h"

#include "Variant.h"

namespace TW3Lib {

namespace {

// A Variant column has no empty form of its own, so its Null or Empty is handed back unchanged.
QVariant emptyOf(ColumnType type, const QVariant& stored)
{
    switch (type) {
    case ColumnType::Text:
        return QString();
    case ColumnType::Long:
        return qint32(0);
    case ColumnType::Integer:
        return qint16(0);
    case ColumnType::Byte:
        return quint8(0);
    case ColumnType::Double:
        return 0.0;
    case ColumnType::Boolean:
        return false;
    case ColumnType::Variant:
        break;
    }
    return stored;
}

// Compared as the written value's type; a stored value that does not convert always differs.
bool differs(const QVariant& stored, const QVariant& value)
{
    try {
        switch (value.typeId()) {
        case QMetaType::QString:
            return Vb::CStr(stored) != value.toString();
        case QMetaType::Bool:
            return Vb::CBool(stored) != value.toBool();
        default:
            return Vb::CDbl(stored) != value.toDouble();
        }
    } catch (const std::exception&) {
        return true;
    }
}

} // namespace

// Blank is tested before converting: an empty text in a Long column reads as 0 and never reaches
// CLng. Under Missing::Raises it does reach the conversion.
QVariant RecordColumn::valueOf(const QVariant& stored) const
{
    if (missing == Missing::ReadsEmpty && Vb::isBlank(stored))
        return emptyOf(type, stored);
    switch (type) {
    case ColumnType::Text:
        return Vb::CStr(stored);
    case ColumnType::Long:
        return Vb::CLng(stored);
    case ColumnType::Integer:
        return Vb::CInt(stored);
    case ColumnType::Byte:
        return Vb::CByte(stored);
    case ColumnType::Double:
        return Vb::CDbl(stored);
    case ColumnType::Boolean:
        return Vb::CBool(stored);
    case ColumnType::Variant:
        break;
    }
    return stored;
}

QVariant RecordColumn::storedFormOf(const QVariant& value) const
{
    // Without this, Null in a Long column would turn into 0 and Null in a Text column into "".
    if (Vb::isNull(value) || Vb::isEmpty(value))
        return value;
    switch (type) {
    case ColumnType::Text:
        return value.toString();
    case ColumnType::Long:
    case ColumnType::Integer:
    case ColumnType::Byte:
        return value.toInt();
    case ColumnType::Double:
        return value.toDouble();
    case ColumnType::Boolean:
        return value.toBool();
    case ColumnType::Variant:
        break;
    }
    return value;
}

bool RecordColumn::announcesBefore(const QVariant& stored, const QVariant& value) const
{
    // The written value plays no part here: writing true over true raises as well. Null is ruled
    // out before CBool, which would raise on it.
    if (notification == Notification::WhileSet)
        return !Vb::isNull(stored) && Vb::CBool(stored);
    return notification == Notification::BeforeChange && !Vb::isNull(stored) &&
           differs(stored, value);
}

bool RecordColumn::skips(const QVariant& stored, const QVariant& value) const
{
    // With ReadsEmpty, a Long column holding Null skips a written 0 but stores a 5; under
    // AfterChange both are skipped.
    if (notification == Notification::AfterDifference)
        return valueOf(stored) == value;
    return notification == Notification::AfterChange &&
           (Vb::isNull(stored) || !differs(stored, value));
}

// Depends on the rule alone, so it holds only for a write that skips did not stop.
bool RecordColumn::announcesAfter() const
{
    return notification == Notification::After || notification == Notification::AfterChange ||
           notification == Notification::AfterDifference;
}

} // namespace TW3Lib
