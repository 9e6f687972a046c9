/*
 * Checks the Options settings against the registry values behind them: defaults, range rules,
 * conversion errors, the stored text, and which hive holds what. The fixture gives access to the
 * session's Options object, while store and stored go to the registry directly, so a test can
 * plant a text no setter would write and see what a setter really left. Most tests run without a
 * logon; those that touch the database call logon first. The locale is fixed for each test because
 * the measure defaults depend on it. Larger groups of settings are run as tables of small read
 * functions.
 */
#include "Options.h"
#include "Application.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "KvError.h"
#include "LibraryState.h"
#include "Namespace.h"
#include "Recordset.h"
#include "Registry.h"
#include "SessionTest.h"
#include "User.h"
#include "twEnums.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QStandardPaths>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace TW3Lib;

namespace {

constexpr quint32 HKCU = Options::HKCU;
constexpr quint32 HKLM = Options::HKLM;

// The locale the defaults of the measure settings are read from, for one test.
class ScopedLocale
{
public:
    // The old locale is saved before this body runs, because members are initialised first. Locale
    // scopes must end in the reverse order of their creation, as local objects do, or the wrong
    // locale is left in force.
    explicit ScopedLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~ScopedLocale() { QLocale::setDefault(m_previous); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    // A QLocale built without arguments is the default locale of that moment, so this needs no
    // initialiser to hold the earlier one.
    QLocale m_previous;
};

class OptionsTest : public SessionTest
{
protected:
    // Qt's C locale is US English: US measures shown as fractions, whatever the machine runs.
    ScopedLocale m_locale{QLocale::c()};

    // The measure settings the session's cases start with are left out: these cases read the
    // defaults.
    OptionsTest()
    {
        // Both values are deleted, not set to zero or blank, so the cases start from settings that
        // really do not exist. Each name is a value under the Options key of the user hive.
        for (const char* name : {"MeasureSystem", "QuantitySystem"})
            Platform::Registry::deleteValue(
                HKCU, library().SettingsKey + QStringLiteral("\\Options"), QLatin1String(name));
    }

    // Settings are read without a session; the cases that need one log on themselves.
    void SetUp() override {}

    // The reference comes from the session's application on each call and must not outlive the
    // fixture.
    Options& options() { return *application().Options(); }
    QString dataFolder() const { return m_fixture.dataFolder(); }
    bool logon() { return m_fixture.logon(); }

    // Writes the text as given, past the setters and their conversions. The key is appended to the
    // library's settings key, so it has to begin with a backslash.
    static void store(quint32 hive, const QString& key, const QString& name, const QString& text)
    {
        Platform::Registry::write(hive, library().SettingsKey + key, name, text);
    }
    // The stored text, or "<none>" when the value does not exist.
    static QString stored(quint32 hive, const QString& key, const QString& name)
    {
        // The marker tells a missing value from an empty one, which the tests need where a default
        // must not have been written.
        QString text;
        if (!Platform::Registry::read(hive, library().SettingsKey + key, name, text))
            return QStringLiteral("<none>");
        return text;
    }
    // Lists the names only; an empty list is what a key without values gives, so the tests use it
    // to show that a read has created nothing.
    static QStringList valuesUnder(quint32 hive, const QString& key)
    {
        return Platform::Registry::valueNames(hive, library().SettingsKey + key);
    }
};

using TestSupport::errorOf;

// The setting name serves only to label a failure. The type of expected decides the comparison: a
// double is compared as a number, anything else by its text, so an integer, a colour or an enum
// value compares by its decimal digits and a null string equals an empty one.
struct DefaultCase
{
    const char* setting;
    std::function<QVariant(Options&)> read;
    QVariant expected;
};

} // namespace

TEST_F(OptionsTest, EverySettingReadsItsDefaultAndTheReadWritesNothing)
{
    // Settings that take an index or a kind are read with one example, or with several where the
    // default differs: BackupEnabled is true for HD and false for CD, and the calendar colours of
    // Recipe, Calendar and any other kind tried here are three different values.
    const QList<DefaultCase> cases{
        {"LogLevel", [](Options& o) { return QVariant(o.LogLevel()); }, 10},
        {"EmailRecipients", [](Options& o) { return QVariant(o.EmailRecipients()); }, QString()},
        {"HasAdvisor", [](Options& o) { return QVariant(o.HasAdvisor(1)); }, false},
        {"PerformanceFlatCombos", [](Options& o) { return QVariant(o.PerformanceFlatCombos()); },
         true},
        {"PerishableCalendar", [](Options& o) { return QVariant(o.PerishableCalendar()); }, true},
        {"ExcludeOnHand", [](Options& o) { return QVariant(o.ExcludeOnHand()); }, false},
        {"SeparatePerishable", [](Options& o) { return QVariant(o.SeparatePerishable()); }, false},
        {"IsAutoFavorite", [](Options& o) { return QVariant(o.IsAutoFavorite(3)); }, false},
        {"ShoppingListPrinting", [](Options& o) { return QVariant(o.ShoppingListPrinting()); }, 0},
        {"ForceIngredients", [](Options& o) { return QVariant(o.ForceIngredients()); }, true},
        {"DefaultTemplate(BarMenu)",
         [](Options& o) { return QVariant(o.DefaultTemplate(twItemType::BarMenu)); }, QString()},
        {"CalendarFirstDayofWeek", [](Options& o) { return QVariant(o.CalendarFirstDayofWeek()); },
         2},
        {"CalendarSchemeType", [](Options& o) { return QVariant(o.CalendarSchemeType()); }, 0},
        {"CalendarSchemeColor(Recipe)",
         [](Options& o) { return QVariant(o.CalendarSchemeColor(twItemType::Recipe)); }, 0xD6A584},
        {"CalendarSchemeColor(Calendar)",
         [](Options& o) { return QVariant(o.CalendarSchemeColor(twItemType::Calendar)); },
         0x61A3F5},
        {"CalendarSchemeColor(other)",
         [](Options& o) { return QVariant(o.CalendarSchemeColor(twItemType::Wine)); }, 0x80E4FB},
        {"RandomRecipes", [](Options& o) { return QVariant(o.RandomRecipes()); }, 1000},
        {"PlaySounds", [](Options& o) { return QVariant(o.PlaySounds()); }, true},
        {"LearningUser", [](Options& o) { return QVariant(o.LearningUser()); }, 0},
        {"LearningRecipePool", [](Options& o) { return QVariant(o.LearningRecipePool()); }, 10},
        {"LearningTimeLimit", [](Options& o) { return QVariant(o.LearningTimeLimit()); }, 30},
        {"LearningOnlyPictures", [](Options& o) { return QVariant(o.LearningOnlyPictures()); },
         true},
        {"LearningCreateTask", [](Options& o) { return QVariant(o.LearningCreateTask()); }, true},
        {"LastPanel", [](Options& o) { return QVariant(o.LastPanel()); }, QString()},
        {"IsIMAPIBurn", [](Options& o) { return QVariant(o.IsIMAPIBurn()); }, false},
        {"BackupLastDate", [](Options& o) { return QVariant(o.BackupLastDate(0)); }, QString()},
        {"BackupLastFile", [](Options& o) { return QVariant(o.BackupLastFile(0)); }, QString()},
        {"BackupEnabled(HD)", [](Options& o) { return QVariant(o.BackupEnabled(twBackupHD)); },
         true},
        {"BackupEnabled(CD)", [](Options& o) { return QVariant(o.BackupEnabled(twBackupCD)); },
         false},
        {"BackupPrompt(HD)", [](Options& o) { return QVariant(o.BackupPrompt(twBackupHD)); }, true},
        {"BackupPrompt(CD)", [](Options& o) { return QVariant(o.BackupPrompt(twBackupCD)); },
         false},
        {"BackupDays", [](Options& o) { return QVariant(o.BackupDays(1)); }, 21},
        {"BackupCompress", [](Options& o) { return QVariant(o.BackupCompress(1)); }, true},
        {"IsAdvisorEnabled", [](Options& o) { return QVariant(o.IsAdvisorEnabled(5)); }, true},
        {"DailyValue", [](Options& o) { return QVariant(o.DailyValue()); }, 2000.0},
        {"WinePriceUpTo(cheap)", [](Options& o) { return QVariant(o.WinePriceUpTo(0)); }, 9.99},
        {"WinePriceUpTo(moderate)", [](Options& o) { return QVariant(o.WinePriceUpTo(1)); }, 19.99},
        {"PointsUpdated", [](Options& o) { return QVariant(o.PointsUpdated()); }, true},
        {"PointsWarning", [](Options& o) { return QVariant(o.PointsWarning()); }, true},
        {"BrowseWithin", [](Options& o) { return QVariant(o.BrowseWithin()); }, true},
        {"QuickFindMax", [](Options& o) { return QVariant(o.QuickFindMax()); }, 20},
        {"PointsCoefficient(none)",
         [](Options& o) { return QVariant(o.PointsCoefficient(twCoeffNone)); }, 0.0},
        {"PointsCoefficient(calories)",
         [](Options& o) { return QVariant(o.PointsCoefficient(twCoeffCalories)); }, 50.0},
        {"PointsCoefficient(fat)",
         [](Options& o) { return QVariant(o.PointsCoefficient(twCoeffFat)); }, 12.0},
        {"PointsCoefficient(fibre)",
         [](Options& o) { return QVariant(o.PointsCoefficient(twCoeffFiber)); }, -5.0},
        {"VisitedURLs", [](Options& o) { return QVariant(o.VisitedURLs()); }, QString()},
        {"CapturePasteType", [](Options& o) { return QVariant(o.CapturePasteType()); }, 0},
        {"CaptureCaseType", [](Options& o) { return QVariant(o.CaptureCaseType()); },
         twCaseOriginal},
        {"CaptureCase", [](Options& o) { return QVariant(o.CaptureCase()); }, true},
        {"CaptureNew", [](Options& o) { return QVariant(o.CaptureNew()); }, true},
        {"CaptureNewAs", [](Options& o) { return QVariant(o.CaptureNewAs()); }, 1},
        {"CaptureLive", [](Options& o) { return QVariant(o.CaptureLive()); }, false},
        {"NutrientSchemeType", [](Options& o) { return QVariant(o.NutrientSchemeType()); }, 0},
        {"NutrientSchemeColor(fat)",
         [](Options& o) { return QVariant(o.NutrientSchemeColor(twFactorFat)); }, 0x8080FF},
        {"NutrientSchemeColor(sterol)",
         [](Options& o) { return QVariant(o.NutrientSchemeColor(twFactorSterol)); }, 0x8080FF},
        {"NutrientSchemeColor(vitamin)",
         [](Options& o) { return QVariant(o.NutrientSchemeColor(twFactorVitamin)); }, 0x80FF80},
        {"NutrientSchemeColor(energy)",
         [](Options& o) { return QVariant(o.NutrientSchemeColor(twFactorEnergy)); }, 0xFF8080},
        {"UserProperties", [](Options& o) { return QVariant(o.UserProperties(3)); }, QString()},
        {"UserLinks", [](Options& o) { return QVariant(o.UserLinks(3)); }, QString()},
        {"CustomMeasures", [](Options& o) { return QVariant(o.CustomMeasures()); }, true},
        {"MeasureSystem", [](Options& o) { return QVariant(o.MeasureSystem()); }, 3},
        {"QuantitySystem", [](Options& o) { return QVariant(o.QuantitySystem()); }, 3},
        {"DrawToolbarBorder", [](Options& o) { return QVariant(o.DrawToolbarBorder()); }, false},
        {"ShowToolbar", [](Options& o) { return QVariant(o.ShowToolbar()); }, true},
        {"ShowNavigationbar", [](Options& o) { return QVariant(o.ShowNavigationbar()); }, true},
        {"ColorSchemeType", [](Options& o) { return QVariant(o.ColorSchemeType()); }, 0},
        {"ColorSchemeColor(toolbar)", [](Options& o) { return QVariant(o.ColorSchemeColor(0)); },
         0xCEA694},
        {"ColorSchemeColor(taskbar)", [](Options& o) { return QVariant(o.ColorSchemeColor(1)); },
         0xEEE3DF},
        {"ColorSchemeColor(header)", [](Options& o) { return QVariant(o.ColorSchemeColor(2)); },
         0x975126},
        {"MaxOccurrences", [](Options& o) { return QVariant(o.MaxOccurrences()); }, 30},
        {"PanelCache", [](Options& o) { return QVariant(o.PanelCache()); }, 9},
        {"ClientLanguage", [](Options& o) { return QVariant(o.ClientLanguage()); },
         QStringLiteral("EN_US")},
        {"FindMealPlansPanel", [](Options& o) { return QVariant(o.FindMealPlansPanel(1)); }, true},
        {"FindRecipesPanel", [](Options& o) { return QVariant(o.FindRecipesPanel(4)); }, true},
        {"FindWinesPanel", [](Options& o) { return QVariant(o.FindWinesPanel(2)); }, true},
        {"FindIngredientsPanel", [](Options& o) { return QVariant(o.FindIngredientsPanel(3)); },
         true},
        {"FindStyle", [](Options& o) { return QVariant(o.FindStyle()); }, 0},
        {"FindPattern", [](Options& o) { return QVariant(o.FindPattern()); }, 0},
        {"MailSendStyle", [](Options& o) { return QVariant(o.MailSendStyle()); }, 0},
        {"MailType", [](Options& o) { return QVariant(o.MailType()); }, QString()},
        {"MailShowDialog", [](Options& o) { return QVariant(o.MailShowDialog()); }, QString()},
        {"MailFromName", [](Options& o) { return QVariant(o.MailFromName()); }, QString()},
        {"MailFromEmail", [](Options& o) { return QVariant(o.MailFromEmail()); }, QString()},
        {"MailSMTPServer", [](Options& o) { return QVariant(o.MailSMTPServer()); }, QString()},
        {"OnlineUser", [](Options& o) { return QVariant(o.OnlineUser()); }, QString()},
        {"UpdateFrequency", [](Options& o) { return QVariant(o.UpdateFrequency()); }, 1},
        {"UpdateAmount", [](Options& o) { return QVariant(o.UpdateAmount()); }, 1},
        {"DropDown", [](Options& o) { return QVariant(o.DropDown()); }, true},
        {"DropDownTips", [](Options& o) { return QVariant(o.DropDownTips()); }, true},
    };
    // A value of blanks only counts as no value.
    store(HKCU, QStringLiteral("\\Options"), QStringLiteral("RandomRecipes"),
          QStringLiteral("   "));
    // LogLevel belongs to the machine hive, so the rule for blanks is tried once in each hive.
    store(HKLM, QStringLiteral("\\Options"), QStringLiteral("LogLevel"), QStringLiteral(" "));
    // Taken after the blank value is planted and before the first read, so that a difference later
    // can only come from the reads.
    const QStringList userValues = valuesUnder(HKCU, QStringLiteral("\\Options"));
    for (const DefaultCase& each : cases) {
        SCOPED_TRACE(each.setting);
        const QVariant value = each.read(options());
        // DailyValue, the wine prices and the points coefficients take this branch. The braces are
        // left out on purpose-neutral grounds: each EXPECT macro is a single statement.
        if (each.expected.typeId() == QMetaType::Double)
            EXPECT_DOUBLE_EQ(value.toDouble(), each.expected.toDouble());
        else
            EXPECT_EQ(value.toString(), each.expected.toString());
    }
    // A default must stay out of the registry. Once written it would look like a choice of the
    // user, and a later change of the default would not reach that user.
    EXPECT_EQ(valuesUnder(HKCU, QStringLiteral("\\Options")), userValues);
    EXPECT_TRUE(valuesUnder(HKCU, QStringLiteral("\\Options\\Calendar")).isEmpty());
    EXPECT_TRUE(valuesUnder(HKLM, QStringLiteral("\\Backup")).isEmpty());
    EXPECT_TRUE(valuesUnder(HKLM, QStringLiteral("\\Mail")).isEmpty());
}

TEST_F(OptionsTest, RangeRulesTestTheLeadingNumberAndLeaveTheStoredText)
{
    // Like DefaultCase, but with the place and the text to plant before the read.
    struct Case
    {
        quint32 hive;
        const char* key;
        const char* name;
        const char* text;
        std::function<QVariant(Options&)> read;
        QVariant expected;
    };
    // The rules differ by setting. A daily value of 0 falls back to 2000, yet -5 is kept;
    // MaxOccurrences replaces both 0 and -3. A learning time limit of 5 is raised to 10, not set
    // to its default of 30. In the find settings only the leading number counts, so "1.6 start" is
    // 1.6 and rounds to 2. RandomRecipes converts the whole text: "&H10" is 16, and 2.5 goes to
    // the even neighbour 2.
    const QList<Case> cases{
        {HKLM, "\\Options", "LogLevel", "5", [](Options& o) { return QVariant(o.LogLevel()); }, 5},
        {HKCU, "\\Options", "DailyValue", "0", [](Options& o) { return QVariant(o.DailyValue()); },
         2000},
        {HKCU, "\\Options", "DailyValue", "kcal",
         [](Options& o) { return QVariant(o.DailyValue()); }, 2000},
        {HKCU, "\\Options", "DailyValue", "1800",
         [](Options& o) { return QVariant(o.DailyValue()); }, 1800},
        {HKCU, "\\Options", "DailyValue", "-5", [](Options& o) { return QVariant(o.DailyValue()); },
         -5},
        {HKCU, "\\Options\\Learning", "TimeLimit", "5",
         [](Options& o) { return QVariant(o.LearningTimeLimit()); }, 10},
        {HKCU, "\\Options\\Learning", "RecipePool", "5",
         [](Options& o) { return QVariant(o.LearningRecipePool()); }, 10},
        {HKCU, "\\Options", "WinePriceUpTo1", "0.5",
         [](Options& o) { return QVariant(o.WinePriceUpTo(1)); }, 19.99},
        {HKCU, "\\Options", "WinePriceUpTo0", "7.5",
         [](Options& o) { return QVariant(o.WinePriceUpTo(0)); }, 7.5},
        {HKCU, "\\Options", "QuickFindMax", "0",
         [](Options& o) { return QVariant(o.QuickFindMax()); }, 20},
        {HKCU, "\\Options", "MaxOccurrences", "0",
         [](Options& o) { return QVariant(o.MaxOccurrences()); }, 30},
        {HKCU, "\\Options", "MaxOccurrences", "-3",
         [](Options& o) { return QVariant(o.MaxOccurrences()); }, 30},
        {HKCU, "\\Options", "PanelCache", "0", [](Options& o) { return QVariant(o.PanelCache()); },
         9},
        {HKCU, "\\Options", "CaptureNewAs", "0",
         [](Options& o) { return QVariant(o.CaptureNewAs()); }, 1},
        {HKCU, "\\Options", "CaptureNewAs", "abc",
         [](Options& o) { return QVariant(o.CaptureNewAs()); }, 1},
        {HKCU, "\\Options", "CaptureNewAs", "3",
         [](Options& o) { return QVariant(o.CaptureNewAs()); }, 3},
        {HKCU, "\\Options", "MeasureSystem", "0",
         [](Options& o) { return QVariant(o.MeasureSystem()); }, 3},
        {HKCU, "\\Options", "QuantitySystem", "0",
         [](Options& o) { return QVariant(o.QuantitySystem()); }, 3},
        {HKCU, "\\Find", "Style", "x", [](Options& o) { return QVariant(o.FindStyle()); }, 0},
        {HKCU, "\\Find", "Pattern", "1.6 start",
         [](Options& o) { return QVariant(o.FindPattern()); }, 2},
        {HKCU, "\\Find\\Recipes", "4", "2",
         [](Options& o) { return QVariant(o.FindRecipesPanel(4)); }, true},
        {HKCU, "\\Find\\Recipes", "4", "0",
         [](Options& o) { return QVariant(o.FindRecipesPanel(4)); }, false},
        {HKCU, "\\Advisors", "1", "1", [](Options& o) { return QVariant(o.HasAdvisor(1)); }, true},
        {HKCU, "\\Options", "PlaySounds", "False",
         [](Options& o) { return QVariant(o.PlaySounds()); }, false},
        {HKCU, "\\Options", "RandomRecipes", "&H10",
         [](Options& o) { return QVariant(o.RandomRecipes()); }, 16},
        {HKCU, "\\Options", "RandomRecipes", "2.5",
         [](Options& o) { return QVariant(o.RandomRecipes()); }, 2},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(QStringLiteral("%1 = '%2'")
                         .arg(QLatin1String(each.name), QLatin1String(each.text))
                         .toStdString());
        // Cases with the same name overwrite each other in turn, so the text must be stored right
        // before its read.
        store(each.hive, QLatin1String(each.key), QLatin1String(each.name),
              QLatin1String(each.text));
        const QVariant value = each.read(options());
        if (each.expected.typeId() == QMetaType::Double)
            EXPECT_DOUBLE_EQ(value.toDouble(), each.expected.toDouble());
        else
            EXPECT_EQ(value.toString(), each.expected.toString());
        // The replacement happens in the value returned only; the text in the registry stays as it
        // was, even where it is out of range.
        EXPECT_EQ(stored(each.hive, QLatin1String(each.key), QLatin1String(each.name)),
                  QLatin1String(each.text));
    }
}

TEST_F(OptionsTest, AStoredTextThatDoesNotConvertReachesTheCaller)
{
    store(HKCU, QStringLiteral("\\Options"), QStringLiteral("RandomRecipes"),
          QStringLiteral("lots"));
    // In these cases error 13 stands for a text that is not of the wanted type, and error 6 for a
    // number too large for its setting, such as 99999 here or 300 for the panel cache.
    EXPECT_EQ(errorOf([&] { options().RandomRecipes(); }), 13);
    store(HKCU, QStringLiteral("\\Options"), QStringLiteral("RandomRecipes"),
          QStringLiteral("99999"));
    EXPECT_EQ(errorOf([&] { options().RandomRecipes(); }), 6);
    store(HKCU, QStringLiteral("\\Options"), QStringLiteral("PanelCache"), QStringLiteral("300"));
    EXPECT_EQ(errorOf([&] { options().PanelCache(); }), 6);
    store(HKCU, QStringLiteral("\\Options"), QStringLiteral("ShowToolbar"), QStringLiteral("yes"));
    EXPECT_EQ(errorOf([&] { options().ShowToolbar(); }), 13);
    // The find panels take numbers only.
    store(HKCU, QStringLiteral("\\Find\\Wines"), QStringLiteral("2"), QStringLiteral("True"));
    // The panels differ from the ordinary switches in this: PlaySounds accepts the word "False",
    // while a find panel refuses "True" and takes "2" as true.
    EXPECT_EQ(errorOf([&] { options().FindWinesPanel(2); }), 13);
    // A colour slot without a default has nothing to convert.
    EXPECT_EQ(errorOf([&] { options().ColorSchemeColor(5); }), 13);
    // The scheme colours do not trim: blanks are a value, and no number.
    options().setCalendarSchemeType(twSchemeCustom);
    // The custom scheme type has to be set before this. With the default type the stored colour
    // would not be used, and the read would return the default without an error.
    store(HKCU, QStringLiteral("\\Options\\Calendar"), QStringLiteral("SchemeColor3"),
          QStringLiteral("  "));
    EXPECT_EQ(errorOf([&] { options().CalendarSchemeColor(3); }), 13);
}

TEST_F(OptionsTest, ASettingWrittenIsStoredAsTextAndReadBack)
{
    options().setHasAdvisor(1, true);
    // True is stored as -1 and false as 0, the form the other switches in this test and the
    // machine settings use too.
    EXPECT_EQ(stored(HKCU, QStringLiteral("\\Advisors"), QStringLiteral("1")),
              QStringLiteral("-1"));
    EXPECT_TRUE(options().HasAdvisor(1));
    options().setIsAutoFavorite(twItemType::Recipe, true);
    // The value name ends in the number of the item type, which is 3 for Recipe.
    EXPECT_EQ(stored(HKCU, QStringLiteral("\\Options\\Favorites"), QStringLiteral("Favorite3")),
              QStringLiteral("-1"));
    options().setShowToolbar(false);
    EXPECT_EQ(stored(HKCU, QStringLiteral("\\Options"), QStringLiteral("ShowToolbar")),
              QStringLiteral("0"));
    EXPECT_FALSE(options().ShowToolbar());
    options().setDailyValue(1850.5);
    EXPECT_DOUBLE_EQ(options().DailyValue(), 1850.5);
    options().setColorSchemeColor(2, 0x123456);
    // Colours are stored as decimal digits, so the hexadecimal constant is turned into decimal
    // text for the comparison.
    EXPECT_EQ(stored(HKCU, QStringLiteral("\\Options"), QStringLiteral("ColorScheme2")),
              QString::number(0x123456));
    // Colours stored with a default scheme type are returned all the same.
    EXPECT_EQ(options().ColorSchemeColor(2), 0x123456);
    // The blanks around the text must survive the round trip: neither the panel name nor the mail
    // name is trimmed.
    options().setLastPanel(QStringLiteral("  Recipes "));
    EXPECT_EQ(options().LastPanel(), QStringLiteral("  Recipes "));
    options().setMailFromName(QStringLiteral(" Cook "));
    EXPECT_EQ(options().MailFromName(), QStringLiteral(" Cook "));
    options().setFindRecipesPanel(9, false);
    EXPECT_FALSE(options().FindRecipesPanel(9));

    // The time has whole seconds and no milliseconds, so it can be compared exactly after having
    // been stored as text.
    const QDateTime checked(QDate(2026, 3, 5), QTime(14, 35, 10));
    options().setUpdateLastChecked(checked);
    EXPECT_EQ(options().UpdateLastChecked(), checked);
    options().setLastCabinetUpdate(checked);
    // The cabinet update keeps the day only; the time of 14:35:10 comes back as midnight.
    EXPECT_EQ(options().LastCabinetUpdate(), QDateTime(QDate(2026, 3, 5), QTime(0, 0)));
}

// A hold keeps what the first read found, so the lines of a recipe read their settings once;
// a change made in this process is seen at once, a change by another program after the hold.
TEST_F(OptionsTest, HeldReadsKeepTheFirstReadUntilThisProcessChangesASetting)
{
    // The setting must be in the file before the file is edited, because changeOnDisk looks for
    // its exact text.
    options().setMeasureSystem(2);
    const QString file = Platform::Registry::folder() + QStringLiteral("/HKEY_CURRENT_USER.ini");
    // Plays the part of another program: it edits the hive's file without going through Options or
    // the registry functions. The check that the old text is present keeps a replacement that
    // changes nothing from passing unnoticed. A failed ASSERT leaves only this lambda, not the
    // test. QSaveFile puts the new content in place in one step at commit.
    const auto changeOnDisk = [&file](const QByteArray& from, const QByteArray& to) {
        QByteArray text = TestSupport::readFile(file);
        ASSERT_TRUE(text.contains(from)) << text.constData();
        text.replace(from, to);
        QSaveFile replacement(file);
        ASSERT_TRUE(replacement.open(QIODevice::WriteOnly));
        replacement.write(text);
        ASSERT_TRUE(replacement.commit());
    };
    {
        // From here on a value that has been read is kept. The first read below matters: it is the
        // one that puts 2 into the hold before the file changes.
        const Options::HeldReads held(&options());
        EXPECT_EQ(options().MeasureSystem(), 2);
        changeOnDisk("MeasureSystem=2", "MeasureSystem=3");
        EXPECT_EQ(options().MeasureSystem(), 2);
        // Any setting written here: what was kept is read again.
        options().setShowToolbar(false);
        // The write of another setting has dropped what was kept, so the 3 from the file is seen.
        // It also shows that this write left the foreign change in the file alone.
        EXPECT_EQ(options().MeasureSystem(), 3);
        options().setMeasureSystem(1);
        EXPECT_EQ(options().MeasureSystem(), 1);
        changeOnDisk("MeasureSystem=1", "MeasureSystem=2");
        {
            // An inner hold joins the outer one. It does not read afresh when it begins, and its
            // end does not release what the outer hold keeps, so the value stays 1 after the inner
            // block although the file says 2.
            const Options::HeldReads inner(&options());
            EXPECT_EQ(options().MeasureSystem(), 1);
        }
        EXPECT_EQ(options().MeasureSystem(), 1);
    }
    // With the outer hold gone the file is read again and the change made during the hold appears.
    EXPECT_EQ(options().MeasureSystem(), 2);
}

TEST_F(OptionsTest, DatesWithoutAValueAreNowAndYesterday)
{
    // The second of slack keeps the comparison true even if the returned time carries no fraction
    // of a second.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    EXPECT_GE(options().UpdateLastChecked(), before);
    // Yesterday at midnight, not now: without a stored date the cabinet counts as last updated the
    // day before.
    EXPECT_EQ(options().LastCabinetUpdate(),
              QDateTime(QDate::currentDate().addDays(-1), QTime(0, 0)));
}

TEST_F(OptionsTest, SchemeColoursFollowTheirSchemeType)
{
    // The colours are stored while the scheme types still have their defaults. The getters return
    // the default colours until the type becomes custom, and then the same stored values appear
    // without being written again.
    options().setCalendarSchemeColor(twItemType::Recipe, 0x010203);
    options().setNutrientSchemeColor(twFactorFat, 0x040506);
    EXPECT_EQ(options().CalendarSchemeColor(twItemType::Recipe), 0xD6A584);
    EXPECT_EQ(options().NutrientSchemeColor(twFactorFat), 0x8080FF);
    options().setCalendarSchemeType(twSchemeCustom);
    options().setNutrientSchemeType(twSchemeCustom);
    EXPECT_EQ(options().CalendarSchemeColor(twItemType::Recipe), 0x010203);
    EXPECT_EQ(options().NutrientSchemeColor(twFactorFat), 0x040506);
    // A custom scheme without a stored colour still reads the default.
    EXPECT_EQ(options().NutrientSchemeColor(twFactorMineral), 0x80FF80);
}

TEST_F(OptionsTest, MachineSettingsLiveInTheMachineHive)
{
    // Setting the edition stored the data folder: start from no folders at all.
    Platform::Registry::deleteKey(HKLM, library().SettingsKey + QStringLiteral("\\Paths"));
    // The client folder comes from the library state, not from the registry. The paths below are
    // built on it, so it has to be set before the first of them is read.
    library().ClientPath = dataFolder();
    const QString client = dataFolder() + QLatin1Char('/');
    EXPECT_EQ(options().Path(twPathClient), client);
    options().setPath(twPathClient, QStringLiteral("/elsewhere"));
    // Setting the client path has no effect on what is read: the library state still decides.
    EXPECT_EQ(options().Path(twPathClient), client);

    // Unlike an ordinary setting, a folder without a value is stored by its first read, so the
    // registry holds the full path afterwards.
    EXPECT_EQ(options().Path(twPathData), client + QStringLiteral("Data/"));
    EXPECT_EQ(stored(HKLM, QStringLiteral("\\Paths"), QStringLiteral("Data")),
              client + QStringLiteral("Data/"));
    EXPECT_EQ(options().Path(twPathGlasses), client + QStringLiteral("Media/Glasses/"));
    // The value name has a backslash between its parts, while the path stored under it uses
    // forward slashes.
    EXPECT_EQ(stored(HKLM, QStringLiteral("\\Paths"), QStringLiteral("Media\\Glasses")),
              client + QStringLiteral("Media/Glasses/"));
    // A stored folder gains its separator, and keeps it in the registry.
    options().setPath(twPathTemplates, QStringLiteral("\\srv\\Kitchen\\Templates"));
    // Backslashes turn into forward slashes and a closing one is added, so callers can append a
    // file name directly.
    EXPECT_EQ(options().Path(twPathTemplates), QStringLiteral("/srv/Kitchen/Templates/"));
    EXPECT_EQ(stored(HKLM, QStringLiteral("\\Paths"), QStringLiteral("Templates")),
              QStringLiteral("/srv/Kitchen/Templates/"));
    // Where this folder lies is not fixed by the client path here, so only its form and the fact
    // that it was stored are checked.
    const QString export_ = options().Path(twPathExport);
    EXPECT_TRUE(export_.endsWith(QLatin1Char('/')));
    EXPECT_EQ(stored(HKLM, QStringLiteral("\\Paths"), QStringLiteral("Export")), export_);
    EXPECT_EQ(options().BackupPath(twBackupHD), client + QStringLiteral("Backup/"));
    // The backup path is derived on reading but not stored, in contrast to the folders above.
    EXPECT_EQ(stored(HKLM, QStringLiteral("\\Backup"), QStringLiteral("Path0")),
              QStringLiteral("<none>"));

    options().setLogLevel(3);
    options().setBackupEnabled(twBackupCD, true);
    options().setIsIMAPIBurn(true);
    options().setMailType(QStringLiteral("2"));
    options().setMailSendStyle(1);
    options().setUpdateFrequency(2);
    EXPECT_EQ(stored(HKLM, QStringLiteral("\\Options"), QStringLiteral("LogLevel")),
              QStringLiteral("3"));
    // Looking in the other hive as well shows that the setter wrote to one place only; a stray
    // copy for the user would not be noticed by reading the setting.
    EXPECT_EQ(stored(HKCU, QStringLiteral("\\Options"), QStringLiteral("LogLevel")),
              QStringLiteral("<none>"));
    EXPECT_EQ(stored(HKLM, QStringLiteral("\\Backup"), QStringLiteral("Enabled1")),
              QStringLiteral("-1"));
    EXPECT_EQ(stored(HKLM, QStringLiteral("\\Backup"), QStringLiteral("IsIMAPIBurn")),
              QStringLiteral("-1"));
    EXPECT_EQ(stored(HKLM, QStringLiteral("\\Mail"), QStringLiteral("MailType")),
              QStringLiteral("2"));
    // The mail settings are split: the send style belongs to the user, the mail type to the
    // machine. Moving one of them to the other hive would lose the stored choices.
    EXPECT_EQ(stored(HKCU, QStringLiteral("\\Mail"), QStringLiteral("SendStyle")),
              QStringLiteral("1"));
    EXPECT_EQ(stored(HKLM, QStringLiteral("\\Mail"), QStringLiteral("SendStyle")),
              QStringLiteral("<none>"));
    EXPECT_EQ(stored(HKLM, QStringLiteral("\\Update"), QStringLiteral("Frequency")),
              QStringLiteral("2"));
}

TEST_F(OptionsTest, IdentifierAndWebAddressesAreStoredOnTheFirstRead)
{
    const QString guid = options().UserGUID();
    // 36 characters are the 32 hexadecimal digits and four hyphens, without braces.
    EXPECT_EQ(guid.size(), 36);
    EXPECT_EQ(guid, guid.toUpper());
    EXPECT_EQ(stored(HKLM, QStringLiteral("\\Online"), QStringLiteral("GUID")), guid);
    // The second read must return the stored identifier; creating a new one each time would give
    // the installation a different identity on each call.
    EXPECT_EQ(options().UserGUID(), guid);

    store(HKLM, QStringLiteral("\\Update"), QStringLiteral("DefaultURL"),
          QStringLiteral("https://kitchen.example/"));
    // The support address is built from the default address by adding "support", and the result is
    // then stored under its own name.
    EXPECT_EQ(options().SupportURL(), QStringLiteral("https://kitchen.example/support"));
    EXPECT_EQ(stored(HKLM, QStringLiteral("\\Update"), QStringLiteral("SupportURL")),
              QStringLiteral("https://kitchen.example/support"));

    const QString update = options().UpdateURL(); // the fixture runs edition 4
    EXPECT_EQ(update, QStringLiteral("https://www.pantrio.example/dx//resources/updates.asp"));
    EXPECT_EQ(stored(HKLM, QStringLiteral("\\Update"), QStringLiteral("URL")), update);
    // Only the scheme and the ending of this address are pinned, besides the fact that the read
    // stored something.
    EXPECT_TRUE(options().OnlineURL().startsWith(QLatin1String("https://")));
    EXPECT_TRUE(options().OnlineURL().endsWith(QLatin1String("/online/")));
    EXPECT_NE(stored(HKLM, QStringLiteral("\\Online"), QStringLiteral("URL")),
              QStringLiteral("<none>"));
}

TEST_F(OptionsTest, KindsShareTheValuesOfTheirFolderName)
{
    library().ClientPath = dataFolder();
    // The default is the templates folder plus the folder name of the kind. It has no closing
    // slash, unlike the results of Path, and it is not stored by the read.
    EXPECT_EQ(options().TemplateFolder(twItemType::Recipe),
              options().Path(twPathTemplates) + QStringLiteral("Recipes"));
    EXPECT_EQ(
        stored(HKCU, QStringLiteral("\\Templates\\Recipes"), QStringLiteral("TemplateFolder")),
        QStringLiteral("<none>"));
    options().setTemplateFolder(twItemType::Recipe, QStringLiteral("/srv/recipes"));
    EXPECT_EQ(options().TemplateFolder(twItemType::Recipe), QStringLiteral("/srv/recipes"));

    // Category and Ingredient share the value named Standard, so a list written for one is read
    // for the other. Recipe has its own value and stays empty.
    options().setUserLinks(twItemType::Category, QStringLiteral(" Home;Shop "));
    // The blanks are removed on reading; the stored text below still has them.
    EXPECT_EQ(options().UserLinks(twItemType::Ingredient), QStringLiteral("Home;Shop"));
    EXPECT_EQ(stored(HKCU, QStringLiteral("\\Options\\UserLinks"), QStringLiteral("Standard")),
              QStringLiteral(" Home;Shop "));
    EXPECT_EQ(options().UserLinks(twItemType::Recipe), QString());
    options().setUserProperties(twItemType::Recipe, QStringLiteral("Origin"));
    EXPECT_EQ(stored(HKCU, QStringLiteral("\\Options\\UserProperties"), QStringLiteral("Recipes")),
              QStringLiteral("Origin"));
}

TEST_F(OptionsTest, QuickFindListsKeepTheirOrderAndLength)
{
    const QString key = QStringLiteral("pnlRecipes");
    options().AddToQuickFind(key, QStringLiteral("Apple"));
    // Adding the same text again changes nothing, neither the list nor its stored count.
    options().AddToQuickFind(key, QStringLiteral("Apple"));
    EXPECT_EQ(options().QuickFind(key), QStringList{QStringLiteral("Apple")});
    EXPECT_EQ(stored(HKCU, QStringLiteral("\\QuickFind\\pnlRecipes"), QStringLiteral("Count")),
              QStringLiteral("1"));
    // Texts are compared with case, so this is a second entry.
    options().AddToQuickFind(key, QStringLiteral("apple"));
    EXPECT_EQ(options().QuickFind(key).size(), 2);

    // The two entries present plus "Text 3" to "Text 20" make exactly 20, the default maximum, so
    // the next text is the first that has to push one out.
    for (int i = 3; i <= 20; ++i)
        options().AddToQuickFind(key, QStringLiteral("Text %1").arg(i));
    ASSERT_EQ(options().QuickFind(key).size(), 20);
    options().AddToQuickFind(key, QStringLiteral("Newest"));
    QStringList entries = options().QuickFind(key);
    ASSERT_EQ(entries.size(), 20);
    // The oldest entry, "Apple", has gone. New texts are added at the end, and the list loses
    // entries from the front.
    EXPECT_EQ(entries.first(), QStringLiteral("apple"));
    EXPECT_EQ(entries.last(), QStringLiteral("Newest"));

    // A smaller maximum does not shorten a list that is already longer. The next text replaces one
    // entry, so the length stays at 20.
    options().setQuickFindMax(5);
    options().AddToQuickFind(key, QStringLiteral("Later"));
    entries = options().QuickFind(key);
    EXPECT_EQ(entries.size(), 20);
    EXPECT_EQ(entries.last(), QStringLiteral("Later"));
    EXPECT_TRUE(options().QuickFind(QStringLiteral("pnlWines")).isEmpty());
}

TEST_F(OptionsTest, RecentlyUsedFilesAreBoxFilesThatStillExist)
{
    TestSupport::TempFolder folder;
    // Creates an empty file, since the list is checked against files that exist. An open QFile
    // flushes and closes itself when the lambda ends, leaving the file behind.
    const auto make = [&](const QString& name) {
        QFile file(folder.file(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return file.fileName();
    };
    // With no recent file to go by, the documents folder is used. Later in the test it is the
    // folder of the most recent one, with a closing slash in both cases.
    EXPECT_EQ(options().LastDatabasePath(),
              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                  QLatin1Char('/'));
    // The ending is compared with case: the file exists, yet ".BOX" is not taken into the list.
    options().AddToMRU(make(QStringLiteral("Home.BOX")));
    EXPECT_TRUE(options().MRU().isEmpty());

    const QString home = make(QStringLiteral("Home.box"));
    const QString work = make(QStringLiteral("Work.box"));
    options().AddToMRU(home);
    options().AddToMRU(work);
    EXPECT_EQ(options().MRU(), (QStringList{work, home}));
    EXPECT_EQ(options().LastDatabasePath(), folder.path() + QLatin1Char('/'));
    // A file already in the list moves to the front and is not listed twice.
    options().AddToMRU(home);
    EXPECT_EQ(options().MRU(), (QStringList{home, work}));
    // Each file keeps its letter, and this value holds their order. Home was added first and is a,
    // Work is b, and the order is "ab" because Home was used last.
    EXPECT_EQ(stored(HKCU, QStringLiteral("\\MRU"), QStringLiteral("mru")), QStringLiteral("ab"));

    // Nothing is called on Options after the deletion; a file that has gone is left out when the
    // list is read.
    QFile::remove(work);
    EXPECT_EQ(options().MRU(), QStringList{home});
}

TEST_F(OptionsTest, BackupFilesAreTrimmedAndKeptOnce)
{
    // The count tells how many FileN values are read, starting from 1. Here one is empty and is
    // skipped.
    store(HKLM, QStringLiteral("\\Backup\\Files"), QStringLiteral("Count"), QStringLiteral("3"));
    store(HKLM, QStringLiteral("\\Backup\\Files"), QStringLiteral("File1"),
          QStringLiteral("/data/a.txt"));
    store(HKLM, QStringLiteral("\\Backup\\Files"), QStringLiteral("File2"), QString());
    store(HKLM, QStringLiteral("\\Backup\\Files"), QStringLiteral("File3"),
          QStringLiteral(" /DATA/A.TXT "));
    auto files = options().BackupFiles();
    ASSERT_TRUE(files);
    ASSERT_EQ(files->Count(), 1);
    // File3 equals File1 once it is trimmed and case is ignored, so one entry remains, in the
    // spelling that came first. Items are counted from 1.
    EXPECT_EQ(files->Item(1), QStringLiteral("/data/a.txt"));
    EXPECT_TRUE(files->Exists(QStringLiteral("/Data/A.txt")));

    store(HKLM, QStringLiteral("\\Backup\\Files"), QStringLiteral("Count"), QStringLiteral("many"));
    // A count that is not a number gives no collection at all instead of an error, so callers have
    // to test the result before using it.
    EXPECT_FALSE(options().BackupFiles());
}

TEST_F(OptionsTest, ChangeCase)
{
    struct Case
    {
        const char* text;
        int caseType;
        const char* expected;
    };
    // Sentence case trims the text, reduces runs of blanks to one and starts a new sentence only
    // after a full stop followed by a blank, so "1.5" does not capitalise what follows. Title case
    // treats tabs and line breaks as word limits and keeps them. A case type that is not known,
    // here 17, returns the text unchanged, as twCaseOriginal does.
    const Case cases[]{
        {"  hello WORLD  ", twCaseSentence, "Hello world"},
        {"two eggs. beat well.", twCaseSentence, "Two eggs. Beat well."},
        {"add 1.5 cups flour.  STIR", twCaseSentence, "Add 1.5 cups flour. Stir"},
        {"1.5 cups", twCaseSentence, "1.5 cups"},
        {"hello WORLD", twCaseTitle, "Hello World"},
        {"one\ttwo\nthree", twCaseTitle, "One\tTwo\nThree"},
        {"Mixed Case", twCaseLower, "mixed case"},
        {"Mixed Case", twCaseUpper, "MIXED CASE"},
        {"Hello", twCaseOriginal, "Hello"},
        {"Hello", 17, "Hello"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(options().ChangeCase(QString::fromUtf8(each.text), each.caseType),
                  QString::fromUtf8(each.expected))
            << each.text << " / " << each.caseType;
    }
}

TEST_F(OptionsTest, TheOptionsTableMirrorsTheMeasureAndQuantitySystems)
{
    ASSERT_TRUE(logon());
    // Reads the whole table in its current state on each call. The loop also stops at once when no
    // recordset was returned, so a failed query shows up as an empty list. Field items are counted
    // from 1.
    const auto rows = [&] {
        std::unique_ptr<KvADO::Recordset> set(database()->OpenRecordset(
            QStringLiteral("SELECT measure_system, quantity_system FROM options"), QVariantList()));
        QList<QPair<int, int>> result;
        for (; set && !set->isEOF(); set->MoveNext())
            result.append(
                {set->Fields()->Item(1)->Value().toInt(), set->Fields()->Item(2)->Value().toInt()});
        return result;
    };
    // After the logon the table holds a single row, with the values that the C locale gives.
    EXPECT_EQ(rows(), (QList<QPair<int, int>>{{3, 3}}));
    options().setMeasureSystem(1);
    options().setQuantitySystem(2);
    // Each setter has written its column as well; no separate update call is needed after a change
    // through Options.
    EXPECT_EQ(rows(), (QList<QPair<int, int>>{{1, 2}}));
    // A value that does not convert leaves the mirror as it was, and the setting raises.
    store(HKCU, QStringLiteral("\\Options"), QStringLiteral("MeasureSystem"), QStringLiteral("US"));
    // The text was planted past the setter, so the update must be asked for here. It does not pass
    // the conversion error on, whereas reading the setting itself raises 13.
    options().UpdateDBOptions();
    EXPECT_EQ(rows(), (QList<QPair<int, int>>{{1, 2}}));
    EXPECT_EQ(errorOf([&] { options().MeasureSystem(); }), 13);
}

// Until the cook chooses, the measures are the locale's, shown as fractions in cups and spoons
// (US, imperial) and as decimals in metric; a chosen system decides the quantity form too.
TEST_F(OptionsTest, TheMeasureSettingsFollowTheLocaleUntilOneIsChosen)
{
    // An empty storedSystem stands for a setting that was not chosen. Measures are 1 for metric, 2
    // for imperial and 3 for US; quantities are 2 for decimals and 3 for fractions.
    struct LocaleCase
    {
        QLocale locale;
        const char* storedSystem;
        int measureSystem;
        int quantitySystem;
    };
    // The rows with "1" and "3" show that a chosen system overrides the locale and takes its
    // quantity form along: metric in a US locale gives decimals, US measures in a German one give
    // fractions. A stored "0" counts as not chosen.
    const LocaleCase cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "", 3, 3},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "", 2, 3},
        {QLocale(QLocale::German, QLocale::Germany), "", 1, 2},
        {QLocale::c(), "", 3, 3},
        {QLocale(QLocale::English, QLocale::UnitedStates), "1", 1, 2},
        {QLocale(QLocale::German, QLocale::Germany), "3", 3, 3},
        {QLocale(QLocale::German, QLocale::Germany), "0", 1, 2},
    };
    for (const LocaleCase& each : cases) {
        // Lives for one pass of the loop, so the C locale of the fixture is back before the next
        // case and after the loop.
        const ScopedLocale locale(each.locale);
        store(HKCU, QStringLiteral("\\Options"), QStringLiteral("MeasureSystem"),
              QLatin1String(each.storedSystem));
        EXPECT_EQ(options().MeasureSystem(), each.measureSystem)
            << each.locale.name().toStdString() << " " << each.storedSystem;
        // No quantity system is stored during the loop, since the constructor deleted it, so this
        // value is derived from the measures each time.
        EXPECT_EQ(options().QuantitySystem(), each.quantitySystem)
            << each.locale.name().toStdString() << " " << each.storedSystem;
    }
    // A quantity form chosen is kept whatever the measures.
    options().setQuantitySystem(2);
    // With "0" still stored and the C locale back, the derived form would be 3, so a 2 can only
    // come from the choice.
    EXPECT_EQ(options().QuantitySystem(), 2);
}

TEST_F(OptionsTest, TheDefaultUserIsTheFirstUserOfTheDatabase)
{
    ASSERT_TRUE(logon());
    ASSERT_TRUE(database()->ExecuteSQL(QStringLiteral("DELETE FROM users")));
    // An empty users table gives a null pointer, not a user without a name.
    EXPECT_EQ(options().GetDefaultUser(), nullptr);
    ASSERT_TRUE(database()->ExecuteSQL(QStringLiteral("INSERT INTO users (name) VALUES ('Ann')")));
    ASSERT_TRUE(database()->ExecuteSQL(QStringLiteral("INSERT INTO users (name) VALUES ('Bob')")));
    // The caller owns the returned object, so it goes into a unique_ptr. The return type is a
    // plain QObject, hence the cast, which gives null if the object is not a User.
    std::unique_ptr<QObject> user(options().GetDefaultUser());
    auto* first = qobject_cast<User*>(user.get());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Name(), QStringLiteral("Ann"));
}

TEST_F(OptionsTest, AFreshSettingsFilePointsRecipesCookbooksAndTechniquesAtTheShippedTemplates)
{
    for (const auto& [kind, name] : {std::pair{twItemType::Recipe, "Recipe.dot"},
                                     std::pair{twItemType::Cookbook, "Cookbook.dot"},
                                     std::pair{twItemType::Technique, "Technique.dot"}}) {
        // Nothing is stored for these kinds beforehand, so the result is the built-in default. Not
        // each kind has one: BarMenu reads as empty in the table of defaults.
        const QString shipped = options().DefaultTemplate(kind);
        EXPECT_EQ(shipped, options().Path(twPathTemplates) + QLatin1String(name));
        EXPECT_TRUE(QFileInfo::exists(shipped)) << shipped.toStdString();
    }
    // Emptied by the user, it stays empty: no template.
    options().setDefaultTemplate(twItemType::Recipe, QString());
    // A stored empty text therefore differs from a missing value here, unlike the settings where
    // blanks count as no value. Treating both alike would bring the shipped template back against
    // the user's choice.
    EXPECT_EQ(options().DefaultTemplate(twItemType::Recipe), QString());
}
