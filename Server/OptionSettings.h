/*
 * Keeps the program's settings as rows of one compile-time table, each giving a place in the
 * store, a type, a default and the rules for reading it. The accessor macros at the end turn a
 * property name into members of Options: setting() finds the row while compiling, and the members
 * hand that row to read and write. A default is either a constant in the row or one of the
 * functions declared here, which receive the Options object and the accessor's argument. A new
 * setting therefore needs a row and an accessor whose property names agree exactly.
 */
#pragma once

#include "Options.h"
#include "Quantities.h"
#include "Setting.h"

#include <string_view>

// The settings of Options, each declared once: Options' members read and write them through
// read and write by property name. Included by the Options sources only.
namespace TW3Lib::OptionSettings {

using enum SettingType;
using enum Named;
using enum Unset;
using enum SettingNotification;

// Repeated here so that the rows can name a root briefly. Root and key together form the place:
// LogLevel lies in kOptions under HKLM, while the other kOptions rows lie under HKCU.
inline constexpr quint32 HKCU = Options::HKCU;
inline constexpr quint32 HKLM = Options::HKLM;

// These key paths begin with a backslash and end without one. Changing a path makes its settings
// look in another place, so values stored under the old one are no longer found.
inline constexpr const char* kOptions = "\\Options";
// Two Numbered rows share this key and root, HasAdvisor with an empty value name and
// IsAdvisorEnabled with "Advisor". The names have to stay different, or both settings would use
// the same stored value.
inline constexpr const char* kAdvisors = "\\Advisors";
// Written out in full, like the calendar and learning keys below, so a change to kOptions does not
// move it.
inline constexpr const char* kShopping = "\\Options\\ShoppingLists";
inline constexpr const char* kCalendar = "\\Options\\Calendar";
inline constexpr const char* kLearning = "\\Options\\Learning";
// Apart from IsIMAPIBurn, the rows here are Numbered: the argument selects a destination, and each
// destination has its own path, days, prompt and last backup.
inline constexpr const char* kBackup = "\\Backup";
// The four panel settings write their subkeys of this path as literals, so they have to be changed
// along with it.
inline constexpr const char* kFind = "\\Find";
// Split over both roots: MailSendStyle is under HKCU, the other mail rows under HKLM.
inline constexpr const char* kMail = "\\Mail";
inline constexpr const char* kOnline = "\\Online";
inline constexpr const char* kUpdate = "\\Update";
inline constexpr const char* kMru = "\\MRU";

// The publisher's site and the online recipe service, on a reserved domain over https.
inline constexpr const char* kSiteRoot = "https://www.pantrio.example/";
// Not built from kSiteRoot, so a move of the site leaves it as it is. Both end with a slash, which
// lets a path be appended directly.
inline constexpr const char* kOnlineService = "https://recipes.pantrio.example/online/";
// A bare host name without a scheme, unlike the two addresses above. SupportURL is derived from
// DefaultURL and not from this, so the two support settings can differ.
inline constexpr const char* kSupportHost = "support.pantrio.example";

// Defaults that depend on the argument or are made at the read.
QVariant calendarColor(Options& options, int itemType);
// Fat and sterol share one colour, minerals and vitamins another, and any other type gets a third,
// so no argument is left without a default.
QVariant nutrientColor(Options& options, int colorType);
// Only the toolbar, taskbar and header colours have a default: another slot fails to convert.
QVariant schemeColor(Options& options, int colorType);
// The fiber default is negative (-5, against 50 for calories and 12 for fat), so its row declares
// no minimum. A coefficient not named in the function counts as 0.
QVariant pointsCoefficient(Options& options, int coefficient);
// Band 0 gives 9.99 and every other band 19.99; both satisfy the minimum of 1 in the WinePriceUpTo
// row.
QVariant winePriceBand(Options& options, int band);
// Backups to the hard disk are enabled and prompted for; others are not.
QVariant onHardDiskOnly(Options& options, int destination);
// The destination does not matter: each starts with the same Backup folder. The name is appended
// without a separator, so the client path has to end with a slash.
QVariant backupFolder(Options& options, int destination);
// The kinds from twPathImport on default to the documents folder, the others to their
// folder under the program's folder.
QVariant mediaFolder(Options& options, int pathType);
// Joins two parts without adding a separator, so the templates path must bring its own trailing
// slash.
QVariant templateFolder(Options& options, int itemType);
// The print template that ships for recipes, cookbooks and techniques; none for other kinds.
QVariant shippedTemplate(Options& options, int itemType);
// Serves as the default of LastDatabasePath and is also called by mediaFolder, which passes 0
// because the argument has no effect.
QVariant documentsFolder(Options& options, int unused);
// Midnight at the start of the previous local day. It is worked out at each call, so an unset
// LastCabinetUpdate moves on with the calendar.
QVariant yesterday(Options& options, int unused);
// An unset UpdateLastChecked reads as the moment of the call, so the time elapsed since then
// starts near zero.
QVariant now(Options& options, int unused);
// Each call makes a new identifier. The UserGUID row is therefore marked StoresDefault, since an
// identity has to be the same at the next read.
QVariant newGuid(Options& options, int unused);
// The update pages of an edition. The folder ends with "/" and the path starts with one: the
// address holds "//".
QVariant updateAddress(Options& options, int edition);
// Built on the current DefaultURL setting and not on kSiteRoot, so a changed site address carries
// over. "support" is appended directly, which requires that address to end with a slash.
QVariant supportAddress(Options& options, int unused);
// The measure system of the user's locale; Qt's C locale is US English.
QVariant localeMeasureSystem(Options& options, int unused);
// Fractions where cooks measure in cups and spoons (US and imperial), decimals in metric.
QVariant quantitySystemOfMeasures(Options& options, int unused);

// Used by DailyValue, with default 2000, and CaptureNewAs, with default 1; a change of the rule in
// SettingRange reaches both.
inline constexpr SettingRange nonZero = SettingRange::nonZero();
// Meant for the two measure rows, whose defaults are computed. The measure systems are numbered
// from 1, which leaves 0 free to mean that none was chosen.
inline constexpr SettingRange zeroIsDefault = SettingRange::zeroIsDefault();
// A row's constant default should not lie below the minimum given here. QuickFindMax has 20
// against 1, while LearningRecipePool sits exactly on its bound with 10 and 10.
constexpr SettingRange atLeast(double minimum)
{
    return SettingRange::atLeast(minimum);
}
// A separate kind of range from atLeast, so the two are not interchangeable. LearningTimeLimit
// uses it with a bound of 10 and a default of 30, where it matters which of the two numbers
// replaces a value that is too small.
constexpr SettingRange clampedAtLeast(double minimum)
{
    return SettingRange::clampedAtLeast(minimum);
}

// {property, root, key, value name, type, default, naming, unset rule, range, notification}
inline constexpr Setting kSettings[] = {
    // Logging, advisors, shopping, calendar, learning, backup, points, quick find.
    {"LogLevel", HKLM, kOptions, "LogLevel", Integer, 10},
    {"EmailRecipients", HKCU, kOptions, "EmailRecipients", Text, "", Plain, Empty},
    {"HasAdvisor", HKCU, kAdvisors, "", Boolean, false, Numbered},
    {"PerformanceFlatCombos", HKCU, "\\Options\\Performance", "FlatCombos", Boolean, true},
    {"PerishableCalendar", HKCU, "\\Options\\Ingredients", "PerishableCalendar", Boolean, true},
    {"ExcludeOnHand", HKCU, kShopping, "ExcludeOnHand", Boolean, false},
    {"SeparatePerishable", HKCU, kShopping, "SeparatePerishable", Boolean, false},
    {"IsAutoFavorite", HKCU, "\\Options\\Favorites", "Favorite", Boolean, false, Numbered},
    {"ShoppingListPrinting", HKCU, kShopping, "PrintingType", Integer, 0},
    {"ForceIngredients", HKCU, kShopping, "ForceIngredients", Boolean, true},
    {"DefaultTemplate", HKCU, "\\Options\\DefaultTemplates", "DefaultTemplate", Text,
     shippedTemplate, Numbered, NeverStored},
    {"CalendarFirstDayofWeek", HKCU, kCalendar, "CalendarFirstDayofWeek", Integer, 2},
    {"CalendarSchemeType", HKCU, kCalendar, "SchemeType", Long, twSchemeDefault},
    {"CalendarSchemeColor", HKCU, kCalendar, "SchemeColor", Long, calendarColor, Numbered, Empty},
    {"RandomRecipes", HKCU, kOptions, "RandomRecipes", Integer, 1000},
    {"PlaySounds", HKCU, kOptions, "PlaySounds", Boolean, true},
    {"LearningUser", HKCU, kLearning, "User", Long, 0},
    {"LearningRecipePool", HKCU, kLearning, "RecipePool", Integer, 10, Plain, Blank, atLeast(10)},
    {"LearningTimeLimit", HKCU, kLearning, "TimeLimit", Integer, 30, Plain, Blank,
     clampedAtLeast(10)},
    {"LearningOnlyPictures", HKCU, kLearning, "OnlyPictures", Boolean, true},
    {"LearningCreateTask", HKCU, kLearning, "CreateTask", Boolean, true},
    {"LastPanel", HKCU, kOptions, "LastPanel", Text, "", Plain, Empty},
    {"IsIMAPIBurn", HKLM, kBackup, "IsIMAPIBurn", Boolean, false},
    {"BackupLastDate", HKLM, kBackup, "LastDate", Text, "", Numbered, Empty},
    {"BackupLastFile", HKLM, kBackup, "LastFile", Text, "", Numbered, Empty},
    {"BackupEnabled", HKLM, kBackup, "Enabled", Boolean, onHardDiskOnly, Numbered},
    {"BackupPath", HKLM, kBackup, "Path", Text, backupFolder, Numbered},
    {"BackupPrompt", HKLM, kBackup, "Prompt", Boolean, onHardDiskOnly, Numbered},
    {"BackupDays", HKLM, kBackup, "Days", Integer, 21, Numbered},
    {"BackupCompress", HKLM, kBackup, "Compress", Boolean, true, Numbered},
    {"IsAdvisorEnabled", HKCU, kAdvisors, "Advisor", Boolean, true, Numbered},
    {"DailyValue", HKCU, kOptions, "DailyValue", Double, 2000, Plain, Blank, nonZero},
    {"WinePriceUpTo", HKCU, kOptions, "WinePriceUpTo", Double, winePriceBand, Numbered, Blank,
     atLeast(1)},
    {"PointsUpdated", HKCU, kOptions, "PointsUpdated", Boolean, true},
    {"PointsWarning", HKCU, kOptions, "PointsWarning", Boolean, true},
    {"BrowseWithin", HKCU, kOptions, "BrowseWithin", Boolean, true},
    {"QuickFindMax", HKCU, kOptions, "QuickFindMax", Integer, 20, Plain, Blank, atLeast(1)},
    {"PointsCoefficient", HKCU, kOptions, "Coefficient", Double, pointsCoefficient, Numbered},
    {"VisitedURLs", HKCU, kOptions, "VisitedURLs", Text, "", Plain, Empty},
    // The order of the recently used files, a letter each, and the folder of the latest.
    {"MRU", HKCU, kMru, "mru", Text},
    {"LastDatabasePath", HKCU, kMru, "LastDatabasePath", Text, documentsFolder},

    // Capture, nutrients, measures, display, folders, panels, finding, mail, updates.
    {"CapturePasteType", HKCU, kOptions, "CapturePasteType", Long, 0},
    {"CaptureCaseType", HKCU, kOptions, "CaptureCaseType", Long, twCaseOriginal},
    {"CaptureCase", HKCU, kOptions, "CaptureCase", Boolean, true},
    {"CaptureNew", HKCU, kOptions, "CaptureNew", Boolean, true},
    {"CaptureNewAs", HKCU, kOptions, "CaptureNewAs", Long, 1, Plain, Blank, nonZero},
    {"CaptureLive", HKCU, kOptions, "CaptureLive", Boolean, false},
    {"NutrientSchemeType", HKCU, kOptions, "NutrientSchemeType", Long, twSchemeDefault},
    {"NutrientSchemeColor", HKCU, kOptions, "NutrientSchemeColor", Long, nutrientColor, Numbered,
     Empty},
    {"UserProperties", HKCU, "\\Options\\UserProperties", "", Text, "", KindFolder, Trimmed},
    {"UserLinks", HKCU, "\\Options\\UserLinks", "", Text, "", KindFolder, Trimmed},
    {"CustomMeasures", HKCU, kOptions, "CustomMeasures", Boolean, true},
    {"MeasureSystem", HKCU, kOptions, "MeasureSystem", Long, localeMeasureSystem, Plain, Blank,
     zeroIsDefault, MirrorToDatabase},
    {"QuantitySystem", HKCU, kOptions, "QuantitySystem", Long, quantitySystemOfMeasures, Plain,
     Blank, zeroIsDefault, MirrorToDatabase},
    {"DrawToolbarBorder", HKCU, kOptions, "DrawToolbarBorder", Boolean, false},
    {"ShowToolbar", HKCU, kOptions, "ShowToolbar", Boolean, true},
    {"ShowNavigationbar", HKCU, kOptions, "ShowNavigationbar", Boolean, true},
    {"ColorSchemeType", HKCU, kOptions, "ColorSchemeType", Long, twSchemeDefault},
    {"ColorSchemeColor", HKCU, kOptions, "ColorScheme", Long, schemeColor, Numbered},
    {"Path", HKLM, "\\Paths", "", Text, mediaFolder, MediaFolder},
    {"TemplateFolder", HKCU, "\\Templates\\", "TemplateFolder", Text, templateFolder,
     UnderKindFolder},
    {"MaxOccurrences", HKCU, kOptions, "MaxOccurrences", Integer, 30, Plain, Blank, atLeast(1)},
    {"LastCabinetUpdate", HKCU, kOptions, "LastCabinetUpdate", Date, yesterday},
    {"PanelCache", HKCU, kOptions, "PanelCache", Byte, 9, Plain, Blank, atLeast(1)},
    {"ClientLanguage", HKCU, kOptions, "ClientLanguage", Text, "EN_US"},
    {"FindMealPlansPanel", HKCU, "\\Find\\Meal Plans", "", NumberFlag, true, Numbered},
    {"FindRecipesPanel", HKCU, "\\Find\\Recipes", "", NumberFlag, true, Numbered},
    {"FindWinesPanel", HKCU, "\\Find\\Wines", "", NumberFlag, true, Numbered},
    {"FindIngredientsPanel", HKCU, "\\Find\\Ingredients", "", NumberFlag, true, Numbered},
    {"FindStyle", HKCU, kFind, "Style", LeadingWhole, 0},
    {"FindPattern", HKCU, kFind, "Pattern", LeadingWhole, 0},
    {"MailSendStyle", HKCU, kMail, "SendStyle", Integer, 0},
    {"MailType", HKLM, kMail, "MailType", Text, "", Plain, Empty},
    {"MailShowDialog", HKLM, kMail, "ShowDialog", Text, "", Plain, Empty},
    {"MailFromName", HKLM, kMail, "FromName", Text, "", Plain, Empty},
    {"MailFromEmail", HKLM, kMail, "FromEmail", Text, "", Plain, Empty},
    {"MailSMTPServer", HKLM, kMail, "SMTPServer", Text, "", Plain, Empty},
    {"UserGUID", HKLM, kOnline, "GUID", Text, newGuid, Plain, StoresDefault},
    {"OnlineURL", HKLM, kOnline, "URL", Text, kOnlineService, Plain, StoresDefault},
    {"OnlineUser", HKLM, kOnline, "User", Text, "", Plain, Empty},
    {"UpdateURL", HKLM, kUpdate, "URL", Text, updateAddress, Plain, StoresDefault},
    {"UpdateFrequency", HKLM, kUpdate, "Frequency", Long, 1},
    {"UpdateAmount", HKLM, kUpdate, "Amount", Byte, 1},
    {"UpdateLastChecked", HKLM, kUpdate, "LastChecked", Stamp, now},
    {"DefaultURL", HKLM, kUpdate, "DefaultURL", Text, kSiteRoot, Plain, StoresDefault},
    {"SupportURL", HKLM, kUpdate, "SupportURL", Text, supportAddress, Plain, StoresDefault},
    {"SupportHost", HKLM, kUpdate, "SupportHost", Text, kSupportHost, Plain, StoresDefault},
    {"DropDown", HKCU, kOptions, "DropDown", Boolean, true},
    {"DropDownTips", HKCU, kOptions, "DropDownTips", Boolean, true},
};

// Being consteval, the search ends at compile time and accepts only a constant name. The returned
// reference stays valid because kSettings has static storage. Property names must be unique, as
// nothing else tells the rows apart here.
consteval const Setting& setting(std::string_view property)
{
    return declaredEntry(kSettings, property);
}

} // namespace TW3Lib::OptionSettings

// The definitions of the accessors Options declares with OPTION_SETTING, and of those that
// take an argument (an item kind, a destination, …) ahead of the value.
#define OPTION_SETTING_ACCESSORS(Type, Property, Setter)                                           \
    Type Options::Property()                                                                       \
    {                                                                                              \
        return read<Type>(OptionSettings::setting(#Property));                                     \
    }                                                                                              \
    void Options::Setter(SettingArgument<Type> value)                                              \
    {                                                                                              \
        write(OptionSettings::setting(#Property), value);                                          \
    }

// Generates no setter, so a property that can be written needs a setter defined elsewhere.
// #Property must match the row's first column, not its value name: ColorSchemeColor is stored as
// "ColorScheme". Expand these macros where both Options and OptionSettings can be named, as inside
// TW3Lib.
#define OPTION_SETTING_READ_ACCESSOR(Type, Property)                                               \
    Type Options::Property()                                                                       \
    {                                                                                              \
        return read<Type>(OptionSettings::setting(#Property));                                     \
    }

// The setter takes the argument first, but write takes it last. For BackupDays, setting 21 days
// for destination 3 arrives as (3, 21) and goes on as write(row, 21, 3). With int values a swap
// would still compile and store the wrong number under the wrong destination. The getter's
// argument also selects the default in rows that name a function.
#define OPTION_ARGUMENT_SETTING_ACCESSORS(Type, Property, Setter)                                  \
    Type Options::Property(int argument)                                                           \
    {                                                                                              \
        return read<Type>(OptionSettings::setting(#Property), argument);                           \
    }                                                                                              \
    void Options::Setter(int argument, SettingArgument<Type> value)                                \
    {                                                                                              \
        write(OptionSettings::setting(#Property), value, argument);                                \
    }
