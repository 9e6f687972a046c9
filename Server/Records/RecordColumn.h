#pragma once

#include "DeclaredEntry.h"

#include <QVariant>
#include <type_traits>

namespace TW3Lib {

// The type a column's property reads and writes; a read converts the stored value with the
// conversion of that type (CStr, CLng, CInt, CByte, CDbl, CBool), Variant leaves it as stored.
enum class ColumnType { Text, Long, Integer, Byte, Double, Boolean, Variant };

// When a write raises PropertyChange: with the column's property, then with `alsoNotifies`.
enum class Notification {
    Silent,       // never
    After,        // after every write
    BeforeChange, // before storing, when the value changes, so a handler still reads the old value
    AfterChange,  // nothing is stored over Null or an equal value; a change is stored, then raised
    WhileSet,     // before storing, whenever the stored flag was set
    // nothing is stored over a value that reads the same (Null reads as empty); a change is
    // stored, then raised
    AfterDifference,
};

// What a Null, Empty or empty-text stored value reads as.
enum class Missing {
    Raises,     // the conversion's error reaches the caller (94 for Null)
    ReadsEmpty, // "", 0 or false
};

// One column of a record's table, declared once in the record class's table and reached only
// through Record::read and Record::write, so the column's name, type and rules are never
// spelled again in a property's body. Changes compare as the written type: texts exactly,
// numbers and flags by value; a Null in the row never changes, a value that does not convert
// always does.
struct RecordColumn
{
    const char* name;
    // The property that reads and writes the column, and the name its events carry; empty for a
    // column without a property of its own.
    const char* property;
    ColumnType type;
    Notification notification;
    Missing missing = Missing::ReadsEmpty;
    const char* alsoNotifies = nullptr;

    // The column's name as rows and statements spell it.
    QString columnName() const { return QString::fromLatin1(name); }
    // The stored value as the property reads it; raises KvError as the conversion does.
    QVariant valueOf(const QVariant& stored) const;
    // A written value as the row keeps it (whole numbers as 32 bits); Null and Empty stay.
    QVariant storedFormOf(const QVariant& value) const;
    // Whether writing `value` (in its stored form) over `stored` raises before it is stored,
    // is skipped altogether, or raises after it is stored.
    bool announcesBefore(const QVariant& stored, const QVariant& value) const;
    bool skips(const QVariant& stored, const QVariant& value) const;
    bool announcesAfter() const;
};

// The enumerators above, for the rows of a record's table of columns: a table is declared in a
// namespace of its own that uses these, so the short names never meet a record's members.
namespace ColumnRules {
using enum ColumnType;
using enum Notification;
using enum Missing;
} // namespace ColumnRules

// How a generated setter takes its value: numbers and flags by value, texts and variants by
// reference.
template <class T> using ColumnArgument = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

} // namespace TW3Lib
