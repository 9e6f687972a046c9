#pragma once

#include "DeclaredEntry.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace TW3Lib {

class Options;

// How a setting's text converts: reads with CStr, CBool, CInt, CLng, CDbl or CByte, dates in
// ISO or the locale's forms; writes flags as -1 and 0, numbers with ".", a Date as the ISO day
// and a Stamp as "yyyy-MM-dd HH:mm:ss". LeadingWhole reads the text's leading number rounded;
// NumberFlag is a flag whose text must be a number (the words True and False are refused).
enum class SettingType {
    Text,
    Boolean,
    Integer,
    Long,
    Double,
    Byte,
    Date,
    Stamp,
    LeadingWhole,
    NumberFlag,
};

// When the stored text counts as unset, so that the default stands in.
enum class Unset {
    Blank,         // empty or blanks only; a set text is returned untrimmed
    Empty,         // empty only: blanks are a value
    Trimmed,       // the text is trimmed, then empty counts as unset
    StoresDefault, // as Blank, and the default is stored for every later read
    NeverStored,   // only a value never stored: an empty text is a value (a choice of none)
};

// How a setting's argument (an item kind, a destination, …) names its value.
enum class Named {
    Plain,           // not at all
    Numbered,        // the name followed by the argument's number ("Favorite3")
    KindFolder,      // the folder name of the item kind ("Recipes")
    UnderKindFolder, // the name, under a sub-key of the item kind's folder name
    MediaFolder,     // the media folder of the kind, with backslashes ("Media\Glasses")
};

// What a write does after storing.
enum class SettingNotification { Silent, MirrorToDatabase };

using MakeDefault = QVariant (*)(Options& options, int argument);

// What an unset value reads as: a text, a number, a flag or a value made at the read.
struct SettingDefault
{
    constexpr SettingDefault(const char* text) : text(text) {}
    constexpr SettingDefault(int number) : number(number), isNumber(true) {}
    constexpr SettingDefault(bool flag) : number(flag ? -1 : 0), isNumber(true) {}
    constexpr SettingDefault(MakeDefault make) : make(make) {}

    QVariant made(Options& options, int argument) const;

    const char* text = "";
    int number = 0;
    bool isNumber = false;
    MakeDefault make = nullptr;
};

// The values a setting accepts; tested on the leading number of the text before it converts
// (a text without one tests as 0), except ZeroIsDefault which tests the converted value, so a
// text that does not convert still raises.
struct SettingRange
{
    enum Rule { Any, NonZero, AtLeast, ClampedAtLeast, ZeroIsDefault };

    static constexpr SettingRange nonZero() { return {NonZero, 0}; }
    // Below the minimum the default stands in.
    static constexpr SettingRange atLeast(double minimum) { return {AtLeast, minimum}; }
    // Below the minimum the minimum stands in.
    static constexpr SettingRange clampedAtLeast(double minimum)
    {
        return {ClampedAtLeast, minimum};
    }
    static constexpr SettingRange zeroIsDefault() { return {ZeroIsDefault, 0}; }

    Rule rule = Any;
    double minimum = 0;
};

// One setting of Options, declared once in the settings table: where it is stored (a registry
// root, a key under the settings key and a value name), its type, default and range, and
// what a write notifies. Options reads and writes every setting through read and write.
struct Setting
{
    const char* property;
    quint32 hive;
    const char* key;
    const char* name;
    SettingType type;
    SettingDefault fallback = "";
    Named named = Named::Plain;
    Unset unset = Unset::Blank;
    SettingRange range = {};
    SettingNotification notification = SettingNotification::Silent;

    // The value as its type reads it; a stored text that does not convert raises KvError (13,
    // or 6 for a number out of range) to the caller.
    QVariant read(Options& owner, int argument = 0) const;
    void write(Options& owner, const QVariant& value, int argument = 0) const;
    // The default converted as a stored text would be.
    QVariant defaultValue(Options& owner, int argument = 0) const;
    // Whether the registry holds exactly what writing `value` would store.
    bool holds(const QVariant& value, int argument = 0) const;

    // The registry under the settings key, as the settings and the lists of Options keep it.
    static QString storedText(quint32 hive, const QString& key, const QString& name);
    // The stored text, or none when the value was never stored.
    static std::optional<QString> storedValue(quint32 hive, const QString& key,
                                              const QString& name);
    static void storeText(quint32 hive, const QString& key, const QString& name,
                          const QString& text);

private:
    QString keyFor(int argument) const;
    QString nameFor(int argument) const;
    QVariant chosenText(Options& owner, int argument) const;
    QVariant inRange(Options& owner, int argument, const QString& text) const;
    QVariant converted(const QVariant& text) const;
    QString textOf(const QVariant& value) const;
};

} // namespace TW3Lib
