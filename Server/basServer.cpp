/*
 * Holds the small stateless helpers that the library shares: reading loosely typed values,
 * checking fields, making keys, naming folders, writing date literals and finding files. The value
 * helpers build on each other: the blank and Null tests decide what reaches the Vb conversions,
 * and toDateTime is the one reader of dates behind both the date rule and the SQL literals. Null
 * is handled in two ways: the Nz readers replace it with a default, while textOf raises an error
 * that passes through ValidateField to its caller.
 */
#include "basServer.h"

#include "KvError.h"
#include "Paths.h"
#include "Variant.h"
#include "twEnums.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <QUuid>
#include <cstring>

namespace TW3Lib::basServer {

namespace {

const QString kSource = QStringLiteral("TW3Lib");

// Blank means Null, Empty or a text of length zero. A text of spaces is not blank here and goes on
// to the caller's conversion.
bool isBlankText(const QVariant& value)
{
    return Vb::isNull(value) || Vb::isEmpty(value) ||
           (value.typeId() == QMetaType::QString && value.toString().isEmpty());
}

QString textOf(const QVariant& value)
{
    if (Vb::isNull(value))
        throw KvError::invalidUseOfNull(kSource);
    return Vb::CStr(value);
}

// A date the database keeps that is more than a time: midnight of the zero date is what the
// host language shows as "00:00:00".
bool isDateWithDay(const QDateTime& stamp)
{
    if (!stamp.isValid() || stamp.date().year() < 100 || stamp.date().year() > 9999)
        return false;
    return stamp != QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

// The trim test keeps a text of spaces from counting as a number, whatever isNumeric makes of it.
bool isNumericText(const QString& text)
{
    return !text.trimmed().isEmpty() && Vb::isNumeric(text);
}

// The time of a value written by a pattern of h, n and s letters; anything else is copied.
QString formatTime(const QTime& time, const QString& pattern)
{
    // The pattern is read in runs of one repeated letter, in either case. For 14:05, "h:nn" gives
    // "14", then the colon copied as it stands, then "05".
    QString result;
    for (int i = 0; i < pattern.size();) {
        const QChar letter = pattern.at(i).toLower();
        int run = 1;
        while (i + run < pattern.size() && pattern.at(i + run).toLower() == letter)
            ++run;
        int part = -1;
        if (letter == QLatin1Char('h'))
            part = time.hour();
        else if (letter == QLatin1Char('n'))
            part = time.minute();
        else if (letter == QLatin1Char('s'))
            part = time.second();
        if (part < 0) {
            result += pattern.mid(i, run);
        } else {
            // A single letter writes the number unpadded and a pair pads it to two digits: 9 hours
            // is "9" for "h" and "09" for "hh". The repeat count is 1 for runs of one or two and 2
            // for runs of three or four.
            const QString digits = QString::number(part);
            // Runs longer than two repeat the two-digit form, as VB's patterns do.
            for (int repeat = 0; repeat < (run + 1) / 2; ++repeat)
                result += (run >= 2 ? digits.rightJustified(2, QLatin1Char('0')) : digits);
        }
        i += run;
    }
    return result;
}

} // namespace

// Gives the value back with its type unchanged unless it is blank; only then is it replaced by the
// integer 0.
QVariant NzVariant(const QVariant& value)
{
    return isBlankText(value) ? QVariant(0) : value;
}

// An empty text counts as 0 here, so it never reaches CDbl; other text is converted by CDbl.
double NzDouble(const QVariant& value)
{
    return isBlankText(value) ? 0.0 : Vb::CDbl(value);
}

QString NzString(const QVariant& value)
{
    return Vb::isNull(value) ? QString() : Vb::CStr(value);
}

// Only Null is replaced by false; an empty text still goes to CBool.
bool NzBoolean(const QVariant& value)
{
    return Vb::isNull(value) ? false : Vb::CBool(value);
}

bool HasNoParentheses(const QVariant& value)
{
    const QString text = Vb::isNull(value) ? QString() : Vb::CStr(value);
    return !text.contains(QLatin1Char('(')) && !text.contains(QLatin1Char(')'));
}

// Returns an invalid QDateTime when the value cannot be read as a date, so callers test isValid()
// rather than catch an error.
QDateTime toDateTime(const QVariant& value)
{
    if (Vb::isNull(value) || Vb::isEmpty(value))
        return {};
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    if (value.typeId() == QMetaType::QDate)
        return QDateTime(value.toDate(), QTime(0, 0));
    // Numbers are not taken as date serials; apart from real date types, only text is read.
    if (value.typeId() != QMetaType::QString)
        return {};
    const QString text = value.toString().trimmed();
    for (const QString& format :
         {QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("yyyy-MM-dd"),
          QStringLiteral("yyyy-MM-ddTHH:mm:ss"), QStringLiteral("M/d/yyyy"),
          QStringLiteral("M/d/yyyy H:mm"), QStringLiteral("M/d/yyyy H:mm:ss")}) {
        // The fixed formats are tried before the user's locale, and the first match wins.
        // "3/5/2007" is therefore 5 March even where the day is written first, while "25/3/2007"
        // fits no month-first format and is left to the locale.
        const QDateTime stamp = QDateTime::fromString(text, format);
        if (stamp.isValid())
            return stamp;
        const QDate date = QDate::fromString(text, format);
        if (date.isValid())
            return QDateTime(date, QTime(0, 0));
    }
    const QDate local = QLocale().toDate(text, QLocale::ShortFormat);
    return local.isValid() ? QDateTime(local, QTime(0, 0)) : QDateTime();
}

// Picks the rule by kind and reports the outcome twice, as the return value and in status. An
// unknown kind fails with errorCode. When textOf raises an error for Null, status keeps the value
// it had before the call.
bool ValidateField(int kind, const QVariant& value, qint32 errorCode, qint32& status)
{
    bool passes = false;
    switch (kind) {
    case valNotBlank:
        passes = !textOf(value).trimmed().isEmpty();
        break;
    case valNotZero:
        passes = Vb::CLng(textOf(value)) != 0;
        break;
    case valNumeric:
        passes = isNumericText(textOf(value));
        break;
    case valPositive:
        // The whole text must be numeric before its sign is looked at, so a text that is no number
        // fails whatever Val makes of it. Zero fails here and passes valNotNegative.
        passes = isNumericText(textOf(value)) && Vb::Val(textOf(value)) > 0;
        break;
    case valNotNegative:
        passes = isNumericText(textOf(value)) && Vb::Val(textOf(value)) >= 0;
        break;
    case valDate: {
        const QString text = textOf(value).trimmed();
        // A bare midnight is refused as text first; the parsed value must then lie in the years
        // 100 to 9999 and not be midnight of the zero date.
        passes = text != QLatin1String("00:00:00") && isDateWithDay(toDateTime(value));
        break;
    }
    case valNegative:
        passes = Vb::Val(textOf(value)) < 0;
        break;
    case valNoParentheses:
        // Null passes this rule, because HasNoParentheses reads it as an empty text instead of
        // calling textOf.
        passes = HasNoParentheses(value);
        break;
    default:
        passes = false;
    }
    // A text SQLite cannot hold as it stands (a lone UTF-16 surrogate, written as "?") is
    // refused, never stored changed.
    if (passes && kind == valNotBlank && !QStringView(textOf(value)).isValidUtf16()) {
        status = twErrInvalidCharacter;
        return false;
    }
    status = passes ? 0 : errorCode;
    return passes;
}

QString NewGuidText()
{
    const QUuid id = QUuid::createUuid();
    if (id.isNull())
        return QString();
    return id.toString(QUuid::WithoutBraces).toUpper();
}

QString NewKeyText()
{
    // Four 32-bit numbers supply the 16 bytes of a QUuid. The static_assert stops the build if the
    // sizes ever differ, since the memcpy below relies on it.
    quint32 random[4];
    QRandomGenerator::global()->fillRange(random);
    QUuid id;
    static_assert(sizeof(random) == sizeof(QUuid));
    std::memcpy(static_cast<void*>(&id), random, sizeof(id));
    // A random (version 4) GUID of the standard variant, as QUuid::createUuid makes them.
    id.data4[0] = (id.data4[0] & 0x3F) | 0x80;
    // Keeps the low 12 bits and sets the top digit to the version: 0xABCD becomes 0x4BCD.
    id.data3 = (id.data3 & 0x0FFF) | 0x4000;
    // Written straight in capitals: every line a recipe reads gets one.
    static constexpr char digits[] = "0123456789ABCDEF";
    // The text starts uninitialized, so the writes below must fill exactly 36 places: 32
    // hexadecimal digits and 4 hyphens.
    QString text(36, Qt::Uninitialized);
    QChar* out = text.data();
    // Writes count digits, highest first, and moves out along. With count 4 the shifts are 12, 8,
    // 4 and 0, so leading zeros are kept.
    const auto put = [&out](quint64 value, int count) {
        for (int shift = (count - 1) * 4; shift >= 0; shift -= 4)
            *out++ = QLatin1Char(digits[(value >> shift) & 0xF]);
    };
    put(id.data1, 8);
    *out++ = QLatin1Char('-');
    put(id.data2, 4);
    *out++ = QLatin1Char('-');
    put(id.data3, 4);
    *out++ = QLatin1Char('-');
    put(id.data4[0], 2);
    put(id.data4[1], 2);
    *out++ = QLatin1Char('-');
    // The last six bytes give the final group of 12 digits.
    for (int index = 2; index < 8; ++index)
        put(id.data4[index], 2);
    return text;
}

QString TemplateFolderOf(int itemKind)
{
    switch (itemKind) {
    case 1:
        return QStringLiteral("Menus");
    case 3:
        return QStringLiteral("Recipes");
    case 4:
        return QStringLiteral("Shopping Lists");
    case 5:
        return QStringLiteral("Suppliers");
    case 13:
        return QStringLiteral("Outlets");
    case 20:
    case 21:
    case 22:
    case 23:
    case 41:
        return QStringLiteral("Administration");
    case 28:
        return QStringLiteral("Meal Plans");
    case 30:
        return QStringLiteral("Cookbooks");
    case 31:
    case 32:
    case 33:
    case 36:
    case 37:
        return QStringLiteral("Wines");
    case 38:
        return QStringLiteral("Techniques");
    case 40:
        return QStringLiteral("Learning");
    case 76:
        return QStringLiteral("Events");
    default:
        return QStringLiteral("Standard");
    }
}

// The folders are relative and have no trailing separator, so the caller adds both the base folder
// and the separator before a file name.
QString MediaFolderOf(int folderKind)
{
    switch (folderKind) {
    case 1:
        return QStringLiteral("Media/Glasses");
    case 2:
        return QStringLiteral("Media/Shapes");
    case 3:
        return QStringLiteral("Data");
    case 4:
        return QStringLiteral("Media/Sounds");
    case 5:
        return QStringLiteral("Media/UI");
    case 6:
        return QStringLiteral("Media/AVIHelp");
    case 7:
        return QStringLiteral("Templates");
    case 8:
        return QStringLiteral("Help");
    case 9:
        return QStringLiteral("Media/Menus");
    case 10:
        return QStringLiteral("Media/Recipes");
    case 98:
        return QStringLiteral("Media/Corkvale/Varietals");
    case 99:
        return QStringLiteral("Media/Corkvale");
    case 900:
        return QStringLiteral("Import");
    case 901:
        return QStringLiteral("Export");
    case 902:
        return QStringLiteral("Demos");
    case 999:
        return QStringLiteral("UserPictures");
    default:
        return QString();
    }
}

QVariant SqlDate(const QVariant& value)
{
    const QDateTime stamp = toDateTime(value);
    if (!stamp.isValid())
        return Vb::empty();
    // The month comes first whatever the user's locale, as a Jet literal between # signs expects.
    return QLatin1Char('#') + stamp.date().toString(QStringLiteral("MM/dd/yyyy")) +
           QLatin1Char('#');
}

QVariant SqlDateTime(const QVariant& value, const QVariant& timePattern)
{
    const QDateTime stamp = toDateTime(value);
    if (!stamp.isValid())
        return Vb::empty();
    // A Null pattern writes no time at all; the blank after the date stays.
    const QString pattern = Vb::isNull(timePattern) ? QString() : Vb::CStr(timePattern);
    return QLatin1Char('#') + stamp.date().toString(QStringLiteral("MM/dd/yyyy")) +
           QLatin1Char(' ') + formatTime(stamp.time(), pattern) + QLatin1Char('#');
}

bool FileExists(const QString& pathOrPattern)
{
    const QString path = Platform::Paths::toInternal(pathOrPattern);
    const QFileInfo info(path);
    QDir folder = info.dir();
    const QString pattern = info.fileName();
    // A path that ends in a separator names no file, so the answer is false even when the folder
    // exists.
    if (pattern.isEmpty())
        return false;
    // A plain name of a visible file that is there needs no listing of its folder: the listing
    // would name it too. Anything else (wildcards, another case, hidden) is listed as before.
    const bool wildcards = pattern.contains(QLatin1Char('*')) ||
                           pattern.contains(QLatin1Char('?')) || pattern.contains(QLatin1Char('['));
    if (!wildcards && !pattern.startsWith(QLatin1Char('.')) && info.isFile())
        return true;
    // Without QDir::Hidden in the filter, the listing leaves hidden files out, and QDir::Files
    // leaves folders out. Name filters ignore case unless QDir::CaseSensitive is given, so a name
    // in another case is still found.
    const QStringList matches =
        folder.entryList({pattern}, QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
    return !matches.isEmpty();
}

QString GetTempFolder()
{
    const QString folder = Platform::Paths::privateTempFolder() + QStringLiteral("/pelmarix");
    // mkpath also succeeds when the folder is already there, so it can run on every call and
    // brings back a folder deleted in the meantime.
    QDir().mkpath(folder);
    return folder + QLatin1Char('/');
}

} // namespace TW3Lib::basServer
