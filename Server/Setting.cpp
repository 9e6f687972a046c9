/*
 * Keeps option values as text in the registry and converts them to and from their types. A read
 * goes through chosenText, which picks the stored text or the default and applies the range, and
 * then through converted; a write goes through textOf and storeText. The two conversions must stay
 * a pair: what textOf writes has to be readable by converted for the same type. Each Setting
 * describes one option, and the argument selects the key or value name where an option exists once
 * per number or folder.
 */
#include "Setting.h"

#include "KvError.h"
#include "LibraryState.h"
#include "Options.h"
#include "Registry.h"
#include "Variant.h"
#include "basServer.h"

#include <QDateTime>
#include <QLocale>

namespace TW3Lib {

namespace {

const QString kSettingSource = QStringLiteral("Options");

// Written as ISO text; older values may be in the locale's short or long form.
QDateTime settingDateOf(const QVariant& text)
{
    const QDateTime stamp = basServer::toDateTime(text);
    if (stamp.isValid())
        return stamp;
    for (const QLocale::FormatType format : {QLocale::ShortFormat, QLocale::LongFormat}) {
        const QDateTime local = QLocale::system().toDateTime(text.toString().trimmed(), format);
        if (local.isValid())
            return local;
    }
    // Text that fits no form throws instead of giving an invalid date. Defaults pass through the
    // same conversion, so a date setting's default must be readable too.
    throw KvError::typeMismatch(kSettingSource);
}

bool numberFlagOf(const QVariant& text)
{
    // Any number other than 0 is true, including the "-1" textOf writes; text that is no number
    // throws instead of counting as false.
    if (!Vb::isNumeric(text))
        throw KvError::typeMismatch(kSettingSource);
    return Vb::CInt(text) != 0;
}

} // namespace

QVariant SettingDefault::made(Options& options, int argument) const
{
    // A make function wins over the fixed values. A fixed number is returned as text, so that it
    // takes the same conversion as stored text.
    if (make)
        return make(options, argument);
    return isNumber ? QString::number(number) : QString::fromLatin1(text);
}

QString Setting::storedText(quint32 hive, const QString& key, const QString& name)
{
    // A missing value and an empty one look alike here; storedValue keeps them apart.
    return storedValue(hive, key, name).value_or(QString());
}

std::optional<QString> Setting::storedValue(quint32 hive, const QString& key, const QString& name)
{
    QString text;
    // The two key parts are joined without a separator, so one of them must bring it.
    if (!Platform::Registry::read(hive, library().SettingsKey + key, name, text))
        return std::nullopt;
    return text;
}

void Setting::storeText(quint32 hive, const QString& key, const QString& name, const QString& text)
{
    Platform::Registry::write(hive, library().SettingsKey + key, name, text);
}

QVariant Setting::read(Options& owner, int argument) const
{
    const QVariant value = converted(chosenText(owner, argument));
    // Tested after the conversion, so text that only becomes 0 there counts as well: "0.3" in an
    // Integer setting gives the default.
    if (range.rule == SettingRange::ZeroIsDefault && Vb::CDbl(value) == 0)
        return defaultValue(owner, argument);
    return value;
}

void Setting::write(Options& owner, const QVariant& value, int argument) const
{
    // No range is checked on writing; a value out of range is stored as given and replaced when it
    // is read. The store comes before the mirroring, so an update that reads the option finds the
    // new value.
    storeText(hive, keyFor(argument), nameFor(argument), textOf(value));
    if (notification == SettingNotification::MirrorToDatabase)
        owner.UpdateDBOptions();
}

bool Setting::holds(const QVariant& value, int argument) const
{
    const std::optional<QString> stored = storedValue(hive, keyFor(argument), nameFor(argument));
    // Compares texts, not meanings: a Boolean stored as "1" does not hold true, which is written
    // "-1". A value that was never stored is not held, even if it equals the default.
    return stored && *stored == textOf(value);
}

QVariant Setting::defaultValue(Options& owner, int argument) const
{
    return converted(fallback.made(owner, argument));
}

QString Setting::keyFor(int argument) const
{
    const QString base = QString::fromLatin1(key);
    return named == Named::UnderKindFolder ? base + basServer::TemplateFolderOf(argument) : base;
}

QString Setting::nameFor(int argument) const
{
    switch (named) {
    case Named::Numbered:
        // The name "Col" with argument 3 gives "Col3".
        return QString::fromLatin1(name) + QString::number(argument);
    case Named::KindFolder:
        return basServer::TemplateFolderOf(argument);
    case Named::MediaFolder:
        return basServer::MediaFolderOf(argument).replace(QLatin1Char('/'), QLatin1Char('\\'));
    case Named::Plain:
    case Named::UnderKindFolder:
        break;
    }
    return QString::fromLatin1(name);
}

QVariant Setting::chosenText(Options& owner, int argument) const
{
    if (unset == Unset::NeverStored) {
        const std::optional<QString> stored =
            storedValue(hive, keyFor(argument), nameFor(argument));
        if (!stored)
            return fallback.made(owner, argument);
        // Under this rule only a missing value gets the default. A stored empty text is an answer
        // of its own and skips the range check, where it would count as 0.
        return stored->isEmpty() ? QVariant(*stored) : inRange(owner, argument, *stored);
    }
    QString text = storedText(hive, keyFor(argument), nameFor(argument));
    if (unset == Unset::Trimmed)
        text = text.trimmed();
    // Two spaces are a value under Empty but count as unset under Trimmed and the remaining rules.
    // Only Trimmed also strips the text it returns.
    const bool exact = unset == Unset::Empty || unset == Unset::Trimmed;
    if (!(exact ? text.isEmpty() : text.trimmed().isEmpty()))
        return inRange(owner, argument, text);
    const QVariant made = fallback.made(owner, argument);
    // The first read fixes the default in the registry, so later reads return it even if a
    // computed default would have changed.
    if (unset == Unset::StoresDefault)
        storeText(hive, keyFor(argument), nameFor(argument), made.toString());
    return made;
}

QVariant Setting::inRange(Options& owner, int argument, const QString& text) const
{
    // Only the leading number counts: "12 px" is 12, and text without one is 0. With a minimum of
    // 5 and a default of 10, a stored "3" becomes 10 under AtLeast and 5 under ClampedAtLeast.
    const double number = Vb::Val(text);
    switch (range.rule) {
    case SettingRange::NonZero:
        return number != 0 ? text : fallback.made(owner, argument);
    case SettingRange::AtLeast:
        return number >= range.minimum ? text : fallback.made(owner, argument);
    case SettingRange::ClampedAtLeast:
        return number >= range.minimum ? text : QString::number(range.minimum);
    case SettingRange::Any:
    case SettingRange::ZeroIsDefault:
        break;
    }
    return text;
}

QVariant Setting::converted(const QVariant& text) const
{
    switch (type) {
    case SettingType::Text:
        return text.toString();
    case SettingType::Boolean:
        return Vb::CBool(text);
    case SettingType::Integer:
        return Vb::CInt(text);
    case SettingType::Long:
        return Vb::CLng(text);
    case SettingType::Double:
        return Vb::CDbl(text);
    case SettingType::Byte:
        return Vb::CByte(text);
    case SettingType::Date:
    case SettingType::Stamp:
        // Both date types are read alike; they differ only in what textOf writes.
        return settingDateOf(text);
    case SettingType::LeadingWhole:
        // Takes the number at the start and ignores the rest, so "12abc" gives 12.
        return Vb::CLng(Vb::Val(text.toString()));
    case SettingType::NumberFlag:
        return numberFlagOf(text);
    }
    return text;
}

QString Setting::textOf(const QVariant& value) const
{
    switch (type) {
    case SettingType::Boolean:
    case SettingType::NumberFlag:
        return value.toBool() ? QStringLiteral("-1") : QStringLiteral("0");
    case SettingType::Integer:
    case SettingType::Long:
    case SettingType::Byte:
    case SettingType::LeadingWhole:
        return QString::number(value.toLongLong());
    case SettingType::Double:
        // With "." whatever the locale, so the leading-number rules read it back whole.
        return Vb::numberText(value.toDouble());
    case SettingType::Date:
        // The day alone, in ISO form so that no locale can misread it.
        return value.toDateTime().date().toString(Qt::ISODate);
    case SettingType::Stamp:
        // Fractions of a second are lost. An invalid date becomes empty text, here and for Date,
        // which the rules other than NeverStored read as unset.
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case SettingType::Text:
        break;
    }
    return value.toString();
}

} // namespace TW3Lib
