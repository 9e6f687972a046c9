/*
 * Converts values between the variants the program works with and what SQLite stores, guided by a
 * column's declared type. fromDeclaredType gives the Kind that steers read and toStored;
 * affinityOf gives SQLite's own view of the same declaration, which can differ. toStored brings a
 * caller's value into the form a column keeps, or throws, bind hands a value to a statement, and
 * read turns a result column back into a variant. readAfterStoring foretells what read would give
 * after bind without asking the database, so a change to bind or read has to be followed there and
 * in storedAs. Dates are stored as text and numbers in SQLite's own classes.
 */
#include "ColumnType.h"

#include "DatabaseErrors.h"
#include "JetSql.h"
#include "KvError.h"
#include "LocalDates.h"
#include "Variant.h"

#include <QDateTime>
#include <QHash>
#include <QStringEncoder>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <limits>
#include <sqlite3.h>

namespace KvADO {

namespace {

// The source named in the error that toStored throws for a Null in a small integer column.
const QString kColumnTypeSource = QStringLiteral("KvADO");

// Keys are in capitals, with single blanks and without a length, because fromDeclaredType brings a
// name into that form before it looks here. The table decides ahead of SQLite's affinity rules:
// STRING is Text here, though SQLite gives such a column numeric affinity.
const QHash<QString, ColumnType::Kind>& declaredTypes()
{
    static const QHash<QString, ColumnType::Kind> types = {
        {QStringLiteral("BYTE"), ColumnType::Byte},
        {QStringLiteral("TINYINT"), ColumnType::Byte},
        {QStringLiteral("SMALLINT"), ColumnType::SmallInteger},
        {QStringLiteral("SHORT"), ColumnType::SmallInteger},
        {QStringLiteral("INT2"), ColumnType::SmallInteger},
        {QStringLiteral("INTEGER"), ColumnType::Long},
        {QStringLiteral("INT"), ColumnType::Long},
        {QStringLiteral("INT4"), ColumnType::Long},
        {QStringLiteral("LONG"), ColumnType::Long},
        {QStringLiteral("COUNTER"), ColumnType::Long},
        {QStringLiteral("AUTOINCREMENT"), ColumnType::Long},
        {QStringLiteral("MEDIUMINT"), ColumnType::Long},
        {QStringLiteral("BIGINT"), ColumnType::BigInteger},
        {QStringLiteral("INT8"), ColumnType::BigInteger},
        {QStringLiteral("DOUBLE"), ColumnType::Double},
        {QStringLiteral("DOUBLE PRECISION"), ColumnType::Double},
        {QStringLiteral("FLOAT"), ColumnType::Double},
        {QStringLiteral("FLOAT8"), ColumnType::Double},
        {QStringLiteral("REAL"), ColumnType::Double},
        {QStringLiteral("NUMERIC"), ColumnType::Double},
        {QStringLiteral("DECIMAL"), ColumnType::Double},
        {QStringLiteral("NUMBER"), ColumnType::Double},
        {QStringLiteral("SINGLE"), ColumnType::Single},
        {QStringLiteral("FLOAT4"), ColumnType::Single},
        {QStringLiteral("CURRENCY"), ColumnType::Currency},
        {QStringLiteral("MONEY"), ColumnType::Currency},
        {QStringLiteral("BIT"), ColumnType::Boolean},
        {QStringLiteral("YESNO"), ColumnType::Boolean},
        {QStringLiteral("BOOLEAN"), ColumnType::Boolean},
        {QStringLiteral("BOOL"), ColumnType::Boolean},
        {QStringLiteral("LOGICAL"), ColumnType::Boolean},
        {QStringLiteral("DATETIME"), ColumnType::Date},
        {QStringLiteral("DATE"), ColumnType::Date},
        {QStringLiteral("TIME"), ColumnType::Date},
        {QStringLiteral("TIMESTAMP"), ColumnType::Date},
        {QStringLiteral("TEXT"), ColumnType::Text},
        {QStringLiteral("VARCHAR"), ColumnType::Text},
        {QStringLiteral("NVARCHAR"), ColumnType::Text},
        {QStringLiteral("CHAR"), ColumnType::Text},
        {QStringLiteral("NCHAR"), ColumnType::Text},
        {QStringLiteral("CHARACTER"), ColumnType::Text},
        {QStringLiteral("STRING"), ColumnType::Text},
        {QStringLiteral("MEMO"), ColumnType::Memo},
        {QStringLiteral("LONGTEXT"), ColumnType::Memo},
        {QStringLiteral("LONGCHAR"), ColumnType::Memo},
        {QStringLiteral("NOTE"), ColumnType::Memo},
        {QStringLiteral("CLOB"), ColumnType::Memo},
        {QStringLiteral("BLOB"), ColumnType::Binary},
        {QStringLiteral("BINARY"), ColumnType::Binary},
        {QStringLiteral("VARBINARY"), ColumnType::Binary},
        {QStringLiteral("LONGBINARY"), ColumnType::Binary},
        {QStringLiteral("IMAGE"), ColumnType::Binary},
        {QStringLiteral("OLEOBJECT"), ColumnType::Binary},
    };
    return types;
}

// Reads exactly `count` characters, so the caller must have checked the length. The first
// character that is not a digit gives -1, a value no run of digits can give.
int digitsAt(const char* text, int from, int count)
{
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// `dates` may be null; a plain QDateTime in local time is built then.
QDateTime localStamp(QDate date, QTime time, LocalDates* dates)
{
    return dates ? dates->at(date, time) : QDateTime(date, time);
}

// The stored form "YYYY-MM-DD HH:MM:SS" (or the date alone) read without going through the
// general parser, which is slow; anything else goes through it.
QDateTime readStoredDate(const char* text, int length, LocalDates* dates)
{
    QDate date;
    QTime time;
    if (ColumnType::readStoredForm(text, length, date, time))
        return localStamp(date, time, dates);
    // A failed readStoredForm may have filled in the date already; it is dropped, and the parser
    // starts again from the text.
    return JetSql::parseDateText(QString::fromUtf8(text, length), dates);
}

// A value as SQLite holds it: the storage class and the number, or the bytes of a text or
// blob.
struct Stored
{
    // The storage class says which of the other fields counts: integer, real, or bytes for both
    // text and blob. A fresh Stored is a NULL.
    int storage = SQLITE_NULL;
    qint64 integer = 0;
    double real = 0.0;
    QByteArray bytes;
};

// Numbers that fit 32 bits come back as Int, larger ones as LongLong: 2147483647 is an Int,
// 2147483648 is not. Code that looks at the variant's type has to expect both.
QVariant integerValue(qint64 value)
{
    if (value >= std::numeric_limits<qint32>::min() && value <= std::numeric_limits<qint32>::max())
        return QVariant(static_cast<qint32>(value));
    return QVariant(static_cast<qlonglong>(value));
}

QVariant readStorage(sqlite3_stmt* statement, int column, int storage)
{
    // `storage` is the form wanted, which need not be the one held: read asks for SQLITE_TEXT on a
    // text column whatever is in it, and SQLite converts a number on the way.
    switch (storage) {
    case SQLITE_INTEGER:
        return integerValue(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement, column));
    case SQLITE_BLOB: {
        const void* data = sqlite3_column_blob(statement, column);
        // The size is asked for after the pointer, since fetching the data may convert the value
        // and change its length.
        const int size = sqlite3_column_bytes(statement, column);
        return QVariant(QByteArray(static_cast<const char*>(data), size));
    }
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(statement, column)));
    }
    default:
        return QVariant();
    }
}

// Dates a caller may hand over as text: the stored form, ISO forms and the US short forms
// that Jet accepted.
QDateTime parseDateInput(const QString& text, LocalDates* dates)
{
    // The forms are tried from the layer's own to the loosest, and the first that gives a valid
    // date wins. An invalid result means that none fitted; the caller decides what that means.
    const QString trimmed = text.trimmed();
    QDateTime stamp = JetSql::parseDateText(trimmed, dates);
    if (stamp.isValid())
        return stamp;
    stamp = QDateTime::fromString(trimmed, Qt::ISODate);
    // Built again from date and time alone, which drops any zone or offset the ISO text carried:
    // the clock time is kept as written, not converted.
    if (stamp.isValid())
        return QDateTime(stamp.date(), stamp.time());
    // The month comes first, so 3/4/2020 is the 4th of March, and 13/4/2020 fits none of these
    // forms.
    static const char* const formats[] = {"M/d/yyyy H:mm:ss", "M/d/yyyy H:mm", "M/d/yyyy",
                                          "yyyy-MM-dd"};
    for (const char* format : formats) {
        stamp = QDateTime::fromString(trimmed, QString::fromLatin1(format));
        if (stamp.isValid())
            return stamp;
    }
    return QDateTime();
}

// The stored text of a date the layer keeps: the years 100 to 9999, as Jet kept them. Four
// digits hold no other year, so any other is refused rather than written as another date.
QVariant storableDate(const QDateTime& stamp)
{
    if (!stamp.isValid())
        return QVariant();
    const int year = stamp.date().year();
    if (year < 100 || year > 9999)
        throw DatabaseErrors::cannotStore();
    return QVariant(JetSql::dateText(stamp));
}

QVariant dateFromDays(double days)
{
    // Beyond about ±3.6 million days no date can be stored; the milliseconds would overflow.
    if (!std::isfinite(days) || std::fabs(days) > 4.0e6)
        throw DatabaseErrors::cannotStore();
    // Day 0 is 30 December 1899 and the fraction is the time of day: 1.5 days are 129600000
    // milliseconds, which is 31 December 1899 at 12:00. The limit above only keeps the sum within
    // bounds; years past 9999 that it lets through are refused by storableDate.
    const QDateTime base(QDate(1899, 12, 30), QTime(0, 0));
    const qint64 milliseconds = std::llround(days * 86400000.0);
    return storableDate(base.addMSecs(milliseconds));
}

// Blanks alone count as empty too. Values of other types are never empty here.
bool isEmptyText(const QVariant& value)
{
    return value.typeId() == QMetaType::QString && value.toString().trimmed().isEmpty();
}

// Gives Null or the stored text, and throws cannotStore for a value that is no date. Both toStored
// and bind come through here, so a date is written the same way whichever of them converts it.
QVariant storedDate(const QVariant& value, LocalDates* dates = nullptr)
{
    switch (value.typeId()) {
    case QMetaType::QString: {
        if (value.toString().isEmpty())
            return QVariant();
        const QDateTime stamp = parseDateInput(value.toString(), dates);
        if (!stamp.isValid())
            throw DatabaseErrors::cannotStore();
        return storableDate(stamp);
    }
    case QMetaType::QDate:
        // No date is Null, never an empty text.
        if (!value.toDate().isValid())
            return QVariant();
        return storableDate(localStamp(value.toDate(), QTime(0, 0), dates));
    case QMetaType::QDateTime:
        return storableDate(value.toDateTime());
    case QMetaType::QTime:
        // A time without a date is put on day 0, the same day from which numbers are counted.
        return QVariant(JetSql::dateText(localStamp(QDate(1899, 12, 30), value.toTime(), dates)));
    default:
        // A plain number counts as days since 30 December 1899, with the time as its fraction.
        if (Vb::holdsNumber(value))
            return dateFromDays(value.toDouble());
        throw DatabaseErrors::cannotStore();
    }
}

QVariant storedNumber(ColumnType::Kind kind, const QVariant& value)
{
    // A Null column loaded without Nulls comes back as an empty text; it stores Null again.
    if (isEmptyText(value))
        return QVariant();
    // The conversions throw errors of their own for text that is no number or is out of range;
    // callers get the one cannotStore for them all.
    try {
        switch (kind) {
        case ColumnType::Long:
            if (value.typeId() == QMetaType::Int)
                return value;
            return QVariant(static_cast<qlonglong>(Vb::CLng(value)));
        case ColumnType::BigInteger: {
            // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. The limit of
            // 9.2e18 lies just below the largest 64-bit integer, about 9.223e18, because
            // converting a double beyond that range is undefined.
            const double number = Vb::roundHalfEven(Vb::CDbl(value));
            if (std::fabs(number) > 9.2e18)
                throw DatabaseErrors::cannotStore();
            return QVariant(static_cast<qlonglong>(number));
        }
        case ColumnType::Boolean:
            // True is stored as 1, while read takes every number other than zero as true.
            return QVariant(static_cast<qlonglong>(Vb::CBool(value) ? 1 : 0));
        default:
            if (value.typeId() == QMetaType::Double)
                return value;
            return QVariant(Vb::CDbl(value));
        }
    } catch (const KvError&) {
        throw DatabaseErrors::cannotStore();
    }
}

QVariant storedSmallInteger(ColumnType::Kind kind, const QVariant& value)
{
    // The leading number of the value's text; a number's text leads with the number itself,
    // and a Boolean's ("True", "False") has none.
    double number = 0.0;
    // Unlike storedNumber, text with something behind the number is accepted here, since only the
    // leading number is taken. A Boolean skips both branches and keeps the 0.
    if (Vb::holdsNumber(value)) {
        number = value.toDouble();
    } else if (value.typeId() != QMetaType::Bool) {
        try {
            number = Vb::Val(Vb::CStr(value));
        } catch (const KvError&) {
            throw DatabaseErrors::cannotStore();
        }
    }
    // Rounded before the range is checked: for a Byte 255.4 becomes 255 and is stored, while 255.5
    // goes to the even 256 and is refused.
    number = Vb::roundHalfEven(number);
    const double lowest = kind == ColumnType::Byte ? 0.0 : -32768.0;
    const double highest = kind == ColumnType::Byte ? 255.0 : 32767.0;
    if (number < lowest || number > highest)
        throw DatabaseErrors::cannotStore();
    return QVariant(static_cast<qlonglong>(number));
}

// Text that SQLite's numeric affinities may turn into a number: nothing but a number's
// characters, between spaces.
bool mayReadAsNumber(const QString& text)
{
    // Wide on purpose: "1-2" passes though it is no number. A needless yes only makes storedAs
    // leave the answer to SQLite, whereas a wrong no would foretell text where SQLite keeps a
    // number. Without a single digit nothing can be a number, so "-" or "e" alone is text.
    bool digit = false;
    for (const QChar c : text) {
        if (c.isDigit())
            digit = true;
        else if (!c.isSpace() && c != QLatin1Char('+') && c != QLatin1Char('-') &&
                 c != QLatin1Char('.') && c != QLatin1Char('e') && c != QLatin1Char('E'))
            return false;
    }
    return digit;
}

bool hasSurrogates(const QString& text)
{
    // Finds paired surrogates as well as unpaired ones; a sound pair merely takes the slower way
    // through UTF-8 and comes back the same.
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSurrogate(); });
}

// A real number in an integer, numeric or real column: kept as an integer when it is one.
Stored storedReal(double value, ColumnType::Affinity affinity)
{
    Stored stored;
    if (std::isnan(value))
        return stored; // SQLite binds NaN as NULL
    // SQLite's test: a whole number strictly between the smallest and largest 64-bit integers.
    const bool inRange = value >= -9223372036854775808.0 && value < 9223372036854775808.0;
    // Cast only when in range, since converting a double beyond 64 bits to an integer is
    // undefined. The comparison that follows finds whole numbers: 3.0 gives 3 and matches, 2.5
    // gives 2 and stays a real number.
    const qint64 whole = inRange ? static_cast<qint64>(value) : 0;
    if (inRange && static_cast<double>(whole) == value &&
        whole != std::numeric_limits<qint64>::min() && affinity != ColumnType::Affinity::Blob) {
        stored.storage = SQLITE_INTEGER;
        stored.integer = whole;
        // A real column reads it back as a real number, without the sign of a zero.
        if (affinity == ColumnType::Affinity::Real) {
            stored.storage = SQLITE_FLOAT;
            stored.real = static_cast<double>(stored.integer);
        }
        return stored;
    }
    stored.storage = SQLITE_FLOAT;
    stored.real = value;
    return stored;
}

Stored storedText(const QString& text)
{
    Stored stored;
    stored.storage = SQLITE_TEXT;
    stored.bytes = text.toUtf8();
    return stored;
}

// What SQLite stores for a value bound by ColumnType::bind into a column of that affinity.
std::optional<Stored> storedAs(ColumnType::Affinity affinity, const QVariant& value,
                               LocalDates* dates)
{
    using Affinity = ColumnType::Affinity;
    // The tests on the value's type follow those of bind, and each branch then applies the
    // column's affinity. No result means that SQLite's own conversion decides, and the value has
    // to be read from the database.
    Stored stored;
    if (Vb::isNull(value) || Vb::isEmpty(value))
        return stored;
    // No affinity converts a blob.
    if (value.typeId() == QMetaType::QByteArray) {
        stored.storage = SQLITE_BLOB;
        stored.bytes = value.toByteArray();
        return stored;
    }
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
        if (affinity == Affinity::Text)
            return std::nullopt; // SQLite's own text for the number
        return storedReal(value.toDouble(), affinity);
    }
    if (value.typeId() == QMetaType::Bool || Vb::holdsNumber(value)) {
        const qint64 number =
            value.typeId() == QMetaType::Bool ? (value.toBool() ? 1 : 0) : value.toLongLong();
        // A text column turns a whole number into its digits, 42 into "42"; a real column keeps it
        // as a real number. Integer, numeric and blob columns hold it unchanged.
        if (affinity == Affinity::Text)
            return storedText(QString::number(number));
        if (affinity == Affinity::Real)
            return storedReal(static_cast<double>(number), affinity);
        stored.storage = SQLITE_INTEGER;
        stored.integer = number;
        return stored;
    }
    const QString text = value.typeId() == QMetaType::QDate ||
                                 value.typeId() == QMetaType::QDateTime ||
                                 value.typeId() == QMetaType::QTime
                             ? storedDate(value, dates).toString()
                             : value.toString();
    // A date column declared DATETIME has numeric affinity, so its text is tested too:
    // "2024-05-01" holds only digits and minus signs and is left to SQLite, while a text with a
    // time has colons and is known to stay text.
    if (affinity != Affinity::Text && affinity != Affinity::Blob && mayReadAsNumber(text))
        return std::nullopt;
    return storedText(text);
}

QVariant readStored(const Stored& stored)
{
    // Does for a Stored what readStorage does for a statement's column; the two must give variants
    // of the same types.
    switch (stored.storage) {
    case SQLITE_INTEGER:
        return integerValue(stored.integer);
    case SQLITE_FLOAT:
        return QVariant(stored.real);
    case SQLITE_TEXT: // SQLite hands out an empty text, but no bytes for an empty blob
        return QVariant(QString::fromUtf8(stored.bytes.constData(), stored.bytes.size()));
    case SQLITE_BLOB:
        return QVariant(stored.bytes.isEmpty() ? QByteArray() : stored.bytes);
    default:
        return QVariant();
    }
}

} // namespace

bool ColumnType::readStoredForm(const char* text, int length, QDate& date, QTime& time)
{
    // The length is tested first, so the fixed positions below stay inside the text: "2024-05-01
    // 18:30:00" has 19 characters, the date alone 10. `date` and `time` may be changed even when
    // the result is false.
    if ((length != 19 && length != 10) || text[4] != '-' || text[7] != '-')
        return false;
    date = QDate(digitsAt(text, 0, 4), digitsAt(text, 5, 2), digitsAt(text, 8, 2));
    if (!date.isValid())
        return false;
    time = QTime(0, 0);
    // A date alone stands for midnight.
    if (length == 10)
        return true;
    if (text[10] != ' ' || text[13] != ':' || text[16] != ':')
        return false;
    // An hour of 24, or the -1 of digitsAt for a character that is no digit, makes the time
    // invalid, and the text is not taken as the stored form.
    time = QTime(digitsAt(text, 11, 2), digitsAt(text, 14, 2), digitsAt(text, 17, 2));
    return time.isValid();
}

ColumnType::Kind ColumnType::fromDeclaredType(const char* declaredType)
{
    // A result column that is an expression has no declared type in SQLite, and its values are
    // then read by their storage class.
    if (!declaredType || !*declaredType)
        return Unknown;
    // "varchar (50)" becomes "VARCHAR" by way of capitals, the cut at the bracket and the removal
    // of spare blanks; "double  precision" with two blanks finds its entry as well.
    QString name = QString::fromUtf8(declaredType).toUpper();
    const int bracket = name.indexOf(QLatin1Char('('));
    if (bracket >= 0)
        name.truncate(bracket);
    name = name.simplified();
    const auto found = declaredTypes().constFind(name);
    if (found != declaredTypes().constEnd())
        return found.value();
    // SQLite's own affinity rules for names we do not know.
    if (name.contains(QLatin1String("INT")))
        return Long;
    // The order of these tests counts as it does in SQLite: a name that holds both INT and CHAR
    // has already become Long.
    if (name.contains(QLatin1String("CHAR")) || name.contains(QLatin1String("TEXT")))
        return Text;
    if (name.contains(QLatin1String("CLOB")))
        return Memo;
    if (name.contains(QLatin1String("BLOB")))
        return Binary;
    if (name.contains(QLatin1String("REAL")) || name.contains(QLatin1String("FLOA")) ||
        name.contains(QLatin1String("DOUB")))
        return Double;
    return Unknown;
}

int ColumnType::adoType(Kind kind)
{
    // Single and Currency keep types of their own here, although toStored and read treat both as
    // doubles.
    switch (kind) {
    case Byte:
        return adUnsignedTinyInt;
    case SmallInteger:
        return adSmallInt;
    case Long:
        return adInteger;
    case BigInteger:
        return adBigInt;
    case Double:
        return adDouble;
    case Single:
        return adSingle;
    case Currency:
        return adCurrency;
    case Boolean:
        return adBoolean;
    case Date:
        return adDate;
    case Text:
        return adVarWChar;
    case Memo:
        return adLongVarWChar;
    case Binary:
        return adLongVarBinary;
    case Unknown:
        break;
    }
    return adVariant;
}

// Works on the declaration as SQLite sees it, not on the table of known names. DATETIME, MEMO and
// STRING hold none of these words and are Numeric, so the text "12" written to a MEMO column is
// held as the integer 12, which read gives back as text. The first match wins, so the order must
// stay.
ColumnType::Affinity ColumnType::affinityOf(const QString& declaredType)
{
    const QString name = declaredType.toUpper();
    if (name.contains(QLatin1String("INT")))
        return Affinity::Integer;
    if (name.contains(QLatin1String("CHAR")) || name.contains(QLatin1String("CLOB")) ||
        name.contains(QLatin1String("TEXT")))
        return Affinity::Text;
    if (name.contains(QLatin1String("BLOB")) || name.trimmed().isEmpty())
        return Affinity::Blob;
    if (name.contains(QLatin1String("REAL")) || name.contains(QLatin1String("FLOA")) ||
        name.contains(QLatin1String("DOUB")))
        return Affinity::Real;
    return Affinity::Numeric;
}

// Follows read below, on the value as SQLite would hold it.
std::optional<QVariant> ColumnType::readAfterStoring(Kind kind, Affinity affinity,
                                                     const QVariant& value, LocalDates* dates)
{
    // The quick way for the common case. Date and Binary are left out because read may give a date
    // for a stored text, and gives bytes for a binary column. Empty text goes the general way too,
    // to come back in the form SQLite hands out.
    if (value.typeId() == QMetaType::QString && kind != Date && kind != Binary) {
        // Text kept as text reads back as it was bound, unless its UTF-8 changes it (an
        // unpaired surrogate), which the general way below shows.
        const QString& text = *static_cast<const QString*>(value.constData());
        const bool keptAsText =
            affinity == Affinity::Text || affinity == Affinity::Blob || !mayReadAsNumber(text);
        if (keptAsText && !text.isEmpty() && !hasSurrogates(text))
            return value;
    }
    const std::optional<Stored> held = storedAs(affinity, value, dates);
    if (!held)
        return std::nullopt;
    const Stored& stored = *held;
    const bool number = stored.storage == SQLITE_INTEGER || stored.storage == SQLITE_FLOAT;
    // Counts only when `number` is true. Integers are widened because read asks SQLite for a
    // double in real and Boolean columns, whichever class is held.
    const double real =
        stored.storage == SQLITE_INTEGER ? static_cast<double>(stored.integer) : stored.real;
    if (stored.storage == SQLITE_NULL)
        return QVariant();
    switch (kind) {
    case Byte:
    case SmallInteger:
        // The limits and the variant type must match those in read: 40000 in a small integer
        // column falls through and comes back as a 32-bit Int.
        if (stored.storage == SQLITE_INTEGER && stored.integer >= -32768 && stored.integer <= 32767)
            return QVariant::fromValue(static_cast<qint16>(stored.integer));
        break;
    case BigInteger:
        if (stored.storage == SQLITE_INTEGER)
            return QVariant(static_cast<qlonglong>(stored.integer));
        break;
    case Double:
    case Single:
    case Currency:
        if (number)
            return QVariant(real);
        break;
    case Boolean:
        if (number)
            return QVariant(real != 0.0);
        break;
    case Date:
        // Text that is no date falls through and comes back as text, as it does from read.
        if (stored.storage == SQLITE_TEXT) {
            const QDateTime stamp = readStoredDate(stored.bytes.constData(),
                                                   static_cast<int>(stored.bytes.size()), dates);
            if (stamp.isValid())
                return QVariant(stamp);
        }
        break;
    case Text:
    case Memo:
        // The digits of an integer are certain, but how SQLite writes a real number as text is
        // left to SQLite.
        if (stored.storage == SQLITE_INTEGER)
            return QVariant(QString::number(stored.integer));
        if (stored.storage != SQLITE_TEXT)
            return std::nullopt;
        break;
    case Binary:
        // read would have SQLite turn another class into bytes, which is not imitated here.
        if (stored.storage != SQLITE_BLOB)
            return std::nullopt;
        break;
    case Long:
    case Unknown:
        break;
    }
    return readStored(stored);
}

QVariant ColumnType::read(sqlite3_stmt* statement, int column, Kind kind, LocalDates* dates)
{
    // Asked for before any value is fetched: once SQLite has converted a column, the type it
    // reports is no longer defined.
    const int storage = sqlite3_column_type(statement, column);
    if (storage == SQLITE_NULL)
        return QVariant();
    switch (kind) {
    case Byte:
    case SmallInteger:
        if (storage == SQLITE_INTEGER) {
            // Byte and SmallInteger share the 16-bit result and its limits. A larger number in
            // such a column is not cut off but read by its size at the end.
            const qint64 value = sqlite3_column_int64(statement, column);
            if (value >= -32768 && value <= 32767)
                return QVariant::fromValue(static_cast<qint16>(value));
        }
        break;
    case Long:
        break;
    case BigInteger:
        // Gives a LongLong even for small numbers, while a Long column goes through integerValue
        // and gives an Int where it can.
        if (storage == SQLITE_INTEGER)
            return QVariant(static_cast<qlonglong>(sqlite3_column_int64(statement, column)));
        break;
    case Double:
    case Single:
    case Currency:
        if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT)
            return QVariant(sqlite3_column_double(statement, column));
        break;
    case Boolean:
        if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT)
            return QVariant(sqlite3_column_double(statement, column) != 0.0);
        break;
    case Date:
        if (storage == SQLITE_TEXT) {
            const auto* text =
                reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            const QDateTime stamp =
                readStoredDate(text, sqlite3_column_bytes(statement, column), dates);
            // Text that cannot be read as a date is handed out as it is, so callers of a date
            // column must be ready for a string.
            if (stamp.isValid())
                return QVariant(stamp);
        }
        break;
    case Text:
    case Memo:
        // Asks for text whatever the column holds, so a number that the column's affinity made of
        // a text comes back as text.
        return readStorage(statement, column, SQLITE_TEXT);
    case Binary:
        return readStorage(statement, column, SQLITE_BLOB);
    case Unknown:
        break;
    }
    return readStorage(statement, column, storage);
}

QVariant ColumnType::neutralValue(Kind kind)
{
    // The variant need not have the type that read gives for the kind: a Long's zero is a 16-bit
    // number, and kinds without a case, BigInteger, Currency and Date among them, get a text.
    switch (kind) {
    case Long:
        return QVariant::fromValue(static_cast<qint16>(0));
    case Double:
        return QVariant(0.0);
    case Boolean:
        return QVariant(false);
    default:
        return QVariant(QString(QLatin1String("")));
    }
}

// Gives SQLite's result code, which the caller has to check; a date that cannot be stored throws
// instead.
int ColumnType::bind(sqlite3_stmt* statement, int index, const QVariant& value)
{
    if (Vb::isNull(value) || Vb::isEmpty(value))
        return sqlite3_bind_null(statement, index);
    // The kinds rows hold most, read in place.
    switch (value.typeId()) {
    // Reading through constData is valid only because typeId has just named the exact type held.
    case QMetaType::Int:
        return sqlite3_bind_int64(statement, index, *static_cast<const int*>(value.constData()));
    case QMetaType::LongLong:
        return sqlite3_bind_int64(statement, index,
                                  *static_cast<const qlonglong*>(value.constData()));
    case QMetaType::Double:
        return sqlite3_bind_double(statement, index,
                                   *static_cast<const double*>(value.constData()));
    case QMetaType::QString: {
        // Short texts are encoded on the stack; SQLite copies them. A text the encoder finds
        // invalid (an unpaired surrogate) goes the general way, which writes it as before.
        const QString& text = *static_cast<const QString*>(value.constData());
        // One UTF-16 unit needs at most three bytes in UTF-8, so the buffer cannot overflow. Up to
        // 170 units (510 bytes) stay on the stack; longer texts get memory from the heap.
        QVarLengthArray<char, 512> utf8(text.size() * 3);
        QStringEncoder encoder(QStringEncoder::Utf8);
        const char* end = encoder.appendToBuffer(utf8.data(), text);
        if (encoder.hasError())
            break;
        return sqlite3_bind_text64(statement, index, utf8.constData(),
                                   static_cast<sqlite3_uint64>(end - utf8.constData()),
                                   SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    default:
        break;
    }
    // Takes the remaining number types, those the switch above does not name, by whether they are
    // whole or fractional.
    switch (Vb::numberType(value)) {
    case Vb::NumberType::Whole:
        return sqlite3_bind_int64(statement, index, value.toLongLong());
    case Vb::NumberType::Fractional:
        return sqlite3_bind_double(statement, index, value.toDouble());
    case Vb::NumberType::None:
        break;
    }
    switch (value.typeId()) {
    case QMetaType::Bool:
        return sqlite3_bind_int(statement, index, value.toBool() ? 1 : 0);
    case QMetaType::QByteArray: {
        // An empty array is bound as a blob of no length and not as NULL, since constData gives a
        // valid pointer even then.
        const QByteArray bytes = value.toByteArray();
        return sqlite3_bind_blob64(statement, index, bytes.constData(),
                                   static_cast<sqlite3_uint64>(bytes.size()), SQLITE_TRANSIENT);
    }
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QTime: {
        // An invalid date comes back from storedDate as Null and has to be bound as such, or the
        // column would receive a text.
        const QVariant stored = storedDate(value);
        if (stored.isNull())
            return sqlite3_bind_null(statement, index);
        const QByteArray text = stored.toString().toUtf8();
        return sqlite3_bind_text64(statement, index, text.constData(),
                                   static_cast<sqlite3_uint64>(text.size()), SQLITE_TRANSIENT,
                                   SQLITE_UTF8);
    }
    default: {
        const QByteArray text = value.toString().toUtf8();
        return sqlite3_bind_text64(statement, index, text.constData(),
                                   static_cast<sqlite3_uint64>(text.size()), SQLITE_TRANSIENT,
                                   SQLITE_UTF8);
    }
    }
}

QVariant ColumnType::toStored(Kind kind, const QVariant& value, LocalDates* dates)
{
    if (Vb::isNull(value)) {
        // The small integer kinds refuse Null with an error of their own; the other kinds pass it
        // on.
        if (isSmallInteger(kind))
            throw KvError::invalidUseOfNull(kColumnTypeSource);
        return QVariant();
    }
    switch (kind) {
    case Byte:
    case SmallInteger:
        return storedSmallInteger(kind, value);
    case Long:
    case BigInteger:
    case Double:
    case Single:
    case Currency:
    case Boolean:
        return storedNumber(kind, value);
    case Date:
        return storedDate(value, dates);
    case Text:
    case Memo:
        if (value.typeId() == QMetaType::QString)
            return value;
        // Other values become text by the rules of Vb::CStr; a string is returned above without
        // any change.
        try {
            return QVariant(Vb::CStr(value));
        } catch (const KvError&) {
            throw DatabaseErrors::cannotStore();
        }
    case Binary:
        // Text for a binary column is kept as its UTF-8 bytes. Other values pass unconverted, even
        // numbers, and bind then goes by their own type.
        if (value.typeId() == QMetaType::QString)
            return QVariant(value.toString().toUtf8());
        return value;
    case Unknown:
        break;
    }
    // Without a known kind there is nothing to convert to, so the value's own type decides how it
    // is bound.
    return value;
}

} // namespace KvADO
