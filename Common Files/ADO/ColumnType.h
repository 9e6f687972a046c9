#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>
#include <optional>

struct sqlite3_stmt;

namespace KvADO {

class LocalDates;

// What a column's declared type makes of its values: the kinds of the row rules (small
// integers, 32-bit Long, Double, Yes/No, dates, text, binary) and the ADO type numbers that
// recordset fields report.
class ColumnType
{
public:
    enum Kind {
        Unknown,      // no declared type (expressions): values come as SQLite stores them
        Byte,         // BYTE, TINYINT
        SmallInteger, // SMALLINT, SHORT
        Long,         // INTEGER, INT, LONG, COUNTER
        BigInteger,   // BIGINT
        Double,       // DOUBLE, FLOAT, REAL, NUMERIC, DECIMAL
        Single,       // SINGLE
        Currency,     // CURRENCY, MONEY
        Boolean,      // BIT, YESNO, BOOLEAN, LOGICAL
        Date,         // DATETIME, DATE, TIME, TIMESTAMP
        Text,         // TEXT, VARCHAR, CHAR
        Memo,         // MEMO, LONGTEXT
        Binary,       // BLOB, BINARY, IMAGE, LONGBINARY
    };

    // ADO data type numbers.
    enum AdoType {
        adEmpty = 0,
        adSmallInt = 2,
        adInteger = 3,
        adSingle = 4,
        adDouble = 5,
        adCurrency = 6,
        adDate = 7,
        adBoolean = 11,
        adVariant = 12,
        adUnsignedTinyInt = 17,
        adBigInt = 20,
        adVarWChar = 202,
        adLongVarWChar = 203,
        adLongVarBinary = 205,
    };

    // SQLite's column affinity, by its rules on the declared type's name.
    enum class Affinity { Blob, Text, Numeric, Integer, Real };

    static Kind fromDeclaredType(const char* declaredType);
    static Affinity affinityOf(const QString& declaredType);
    static int adoType(Kind kind);
    // The small integer types of the row rules (Byte and Integer columns).
    static bool isSmallInteger(Kind kind) { return kind == Byte || kind == SmallInteger; }

    // The value of a result column, typed by the column's kind; Null for SQL NULL. Dates are
    // local date-times, taken from `dates` when given.
    static QVariant read(sqlite3_stmt* statement, int column, Kind kind,
                         LocalDates* dates = nullptr);
    // What read gives for the column once `value` (a value of toStored) is bound into a column
    // of that affinity, without reading it back; nothing when only reading it back can tell
    // (text that SQLite may turn into a number, a real number turned into text).
    static std::optional<QVariant> readAfterStoring(Kind kind, Affinity affinity,
                                                    const QVariant& value,
                                                    LocalDates* dates = nullptr);
    // What a loaded row holds in place of Null when Null is not allowed.
    static QVariant neutralValue(Kind kind);
    // The date and time of a text in the stored form "YYYY-MM-DD HH:MM:SS" or "YYYY-MM-DD"
    // (midnight), read without the general parser; false for any other text.
    static bool readStoredForm(const char* text, int length, QDate& date, QTime& time);

    // Binds a value as it stands: Null and Empty as NULL, Booleans as 0 and 1, dates in the
    // stored text form. Returns SQLite's result code.
    static int bind(sqlite3_stmt* statement, int index, const QVariant& value);

    // The value a column of this kind stores for `value` (not Empty): small integers take the
    // leading number of the value's text, an empty text in a date column stores Null, and
    // every other kind converts as the database would; dates given as text are read through
    // `dates` when given. Throws KvError: 94 for Null in a small integer column, 0x80040E21 for
    // a value the column cannot take.
    static QVariant toStored(Kind kind, const QVariant& value, LocalDates* dates = nullptr);
};

} // namespace KvADO
