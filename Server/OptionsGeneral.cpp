// The settings of logging, advisors, shopping, calendar, learning, backup, points and quick find.
#include "Options.h"

#include "Variant.h"
#include "twEnums.h"

namespace TW3Lib {

namespace {

const QString kOptions = QStringLiteral("\\Options");
const QString kAdvisors = QStringLiteral("\\Advisors");
const QString kShopping = QStringLiteral("\\Options\\ShoppingLists");
const QString kCalendar = QStringLiteral("\\Options\\Calendar");
const QString kLearning = QStringLiteral("\\Options\\Learning");
const QString kBackup = QStringLiteral("\\Backup");

QString numbered(const char* name, int number)
{
    return QLatin1String(name) + QString::number(number);
}

// The calendar colour of an item kind while no custom scheme is chosen.
QString calendarColorText(int itemType)
{
    switch (itemType) {
    case twItemType::Recipe:
        return QStringLiteral("&HD6A584");
    case twItemType::ShoppingList:
        return QStringLiteral("&H6379E6");
    case twItemType::Ingredient:
        return QStringLiteral("&H67B48B");
    case twItemType::MealPlan:
        return QStringLiteral("&H9AA05B");
    case twItemType::Calendar:
        return QStringLiteral("&H61A3F5");
    default:
        return QStringLiteral("&H80E4FB");
    }
}

QString coefficientText(int coefficient)
{
    switch (coefficient) {
    case twCoeffCalories:
        return QStringLiteral("50");
    case twCoeffFat:
        return QStringLiteral("12");
    case twCoeffFiber:
        return QStringLiteral("-5");
    default:
        return QStringLiteral("0");
    }
}

} // namespace

qint16 Options::LogLevel()
{
    return readInteger(HKLM, kOptions, QStringLiteral("LogLevel"), 10);
}

void Options::setLogLevel(qint16 value)
{
    writeWhole(HKLM, kOptions, QStringLiteral("LogLevel"), value);
}

QString Options::EmailRecipients()
{
    return readStored(HKCU, kOptions, QStringLiteral("EmailRecipients"));
}

void Options::setEmailRecipients(const QString& value)
{
    writeText(HKCU, kOptions, QStringLiteral("EmailRecipients"), value);
}

bool Options::HasAdvisor(int AdvisorType)
{
    return readBoolean(HKCU, kAdvisors, QString::number(AdvisorType), false);
}

void Options::setHasAdvisor(int AdvisorType, bool value)
{
    writeBoolean(HKCU, kAdvisors, QString::number(AdvisorType), value);
}

bool Options::PerformanceFlatCombos()
{
    return readBoolean(HKCU, QStringLiteral("\\Options\\Performance"), QStringLiteral("FlatCombos"),
                       true);
}

void Options::setPerformanceFlatCombos(bool value)
{
    writeBoolean(HKCU, QStringLiteral("\\Options\\Performance"), QStringLiteral("FlatCombos"),
                 value);
}

bool Options::PerishableCalendar()
{
    return readBoolean(HKCU, QStringLiteral("\\Options\\Ingredients"),
                       QStringLiteral("PerishableCalendar"), true);
}

void Options::setPerishableCalendar(bool value)
{
    writeBoolean(HKCU, QStringLiteral("\\Options\\Ingredients"),
                 QStringLiteral("PerishableCalendar"), value);
}

bool Options::ExcludeOnHand()
{
    return readBoolean(HKCU, kShopping, QStringLiteral("ExcludeOnHand"), false);
}

void Options::setExcludeOnHand(bool value)
{
    writeBoolean(HKCU, kShopping, QStringLiteral("ExcludeOnHand"), value);
}

bool Options::SeparatePerishable()
{
    return readBoolean(HKCU, kShopping, QStringLiteral("SeparatePerishable"), false);
}

void Options::setSeparatePerishable(bool value)
{
    writeBoolean(HKCU, kShopping, QStringLiteral("SeparatePerishable"), value);
}

bool Options::IsAutoFavorite(int ItemType)
{
    return readBoolean(HKCU, QStringLiteral("\\Options\\Favorites"), numbered("Favorite", ItemType),
                       false);
}

void Options::setIsAutoFavorite(int ItemType, bool value)
{
    writeBoolean(HKCU, QStringLiteral("\\Options\\Favorites"), numbered("Favorite", ItemType),
                 value);
}

qint32 Options::ShoppingListPrinting()
{
    return readInteger(HKCU, kShopping, QStringLiteral("PrintingType"), 0);
}

void Options::setShoppingListPrinting(qint32 value)
{
    writeWhole(HKCU, kShopping, QStringLiteral("PrintingType"), value);
}

bool Options::ForceIngredients()
{
    return readBoolean(HKCU, kShopping, QStringLiteral("ForceIngredients"), true);
}

void Options::setForceIngredients(bool value)
{
    writeBoolean(HKCU, kShopping, QStringLiteral("ForceIngredients"), value);
}

QString Options::DefaultTemplate(int ItemType)
{
    return readStored(HKCU, QStringLiteral("\\Options\\DefaultTemplates"),
                      numbered("DefaultTemplate", ItemType));
}

void Options::setDefaultTemplate(int ItemType, const QString& value)
{
    writeText(HKCU, QStringLiteral("\\Options\\DefaultTemplates"),
              numbered("DefaultTemplate", ItemType), value);
}

qint16 Options::CalendarFirstDayofWeek()
{
    return readInteger(HKCU, kCalendar, QStringLiteral("CalendarFirstDayofWeek"), 2);
}

void Options::setCalendarFirstDayofWeek(qint16 value)
{
    writeWhole(HKCU, kCalendar, QStringLiteral("CalendarFirstDayofWeek"), value);
}

qint32 Options::CalendarSchemeType()
{
    return readLong(HKCU, kCalendar, QStringLiteral("SchemeType"), twSchemeDefault);
}

void Options::setCalendarSchemeType(qint32 value)
{
    writeWhole(HKCU, kCalendar, QStringLiteral("SchemeType"), value);
}

qint32 Options::CalendarSchemeColor(int ItemType)
{
    const bool custom = CalendarSchemeType() != twSchemeDefault;
    // Only an empty text counts as unset here: a text of blanks fails the conversion.
    const QString text = readStored(HKCU, kCalendar, numbered("SchemeColor", ItemType));
    return Vb::CLng(custom && !text.isEmpty() ? text : calendarColorText(ItemType));
}

void Options::setCalendarSchemeColor(int ItemType, qint32 value)
{
    writeWhole(HKCU, kCalendar, numbered("SchemeColor", ItemType), value);
}

qint16 Options::RandomRecipes()
{
    return readInteger(HKCU, kOptions, QStringLiteral("RandomRecipes"), 1000);
}

void Options::setRandomRecipes(qint16 value)
{
    writeWhole(HKCU, kOptions, QStringLiteral("RandomRecipes"), value);
}

bool Options::PlaySounds()
{
    return readBoolean(HKCU, kOptions, QStringLiteral("PlaySounds"), true);
}

void Options::setPlaySounds(bool value)
{
    writeBoolean(HKCU, kOptions, QStringLiteral("PlaySounds"), value);
}

qint32 Options::LearningUser()
{
    return readLong(HKCU, kLearning, QStringLiteral("User"), 0);
}

void Options::setLearningUser(qint32 value)
{
    writeWhole(HKCU, kLearning, QStringLiteral("User"), value);
}

qint16 Options::LearningRecipePool()
{
    return Vb::CInt(readRanged(HKCU, kLearning, QStringLiteral("RecipePool"), QStringLiteral("10"),
                               [](double n) { return n >= 10; }));
}

void Options::setLearningRecipePool(qint16 value)
{
    writeWhole(HKCU, kLearning, QStringLiteral("RecipePool"), value);
}

qint16 Options::LearningTimeLimit()
{
    const QString text =
        readText(HKCU, kLearning, QStringLiteral("TimeLimit"), QStringLiteral("30"));
    return Vb::CInt(Vb::Val(text) < 10 ? QStringLiteral("10") : text);
}

void Options::setLearningTimeLimit(qint16 value)
{
    writeWhole(HKCU, kLearning, QStringLiteral("TimeLimit"), value);
}

bool Options::LearningOnlyPictures()
{
    return readBoolean(HKCU, kLearning, QStringLiteral("OnlyPictures"), true);
}

void Options::setLearningOnlyPictures(bool value)
{
    writeBoolean(HKCU, kLearning, QStringLiteral("OnlyPictures"), value);
}

bool Options::LearningCreateTask()
{
    return readBoolean(HKCU, kLearning, QStringLiteral("CreateTask"), true);
}

void Options::setLearningCreateTask(bool value)
{
    writeBoolean(HKCU, kLearning, QStringLiteral("CreateTask"), value);
}

QString Options::LastPanel()
{
    return readStored(HKCU, kOptions, QStringLiteral("LastPanel"));
}

void Options::setLastPanel(const QString& value)
{
    writeText(HKCU, kOptions, QStringLiteral("LastPanel"), value);
}

bool Options::IsIMAPIBurn()
{
    return readBoolean(HKLM, kBackup, QStringLiteral("IsIMAPIBurn"), false);
}

void Options::setIsIMAPIBurn(bool value)
{
    writeBoolean(HKLM, kBackup, QStringLiteral("IsIMAPIBurn"), value);
}

QString Options::BackupLastDate(int Destination)
{
    return readStored(HKLM, kBackup, numbered("LastDate", Destination));
}

void Options::setBackupLastDate(int Destination, const QString& value)
{
    writeText(HKLM, kBackup, numbered("LastDate", Destination), value);
}

QString Options::BackupLastFile(int Destination)
{
    return readStored(HKLM, kBackup, numbered("LastFile", Destination));
}

void Options::setBackupLastFile(int Destination, const QString& value)
{
    writeText(HKLM, kBackup, numbered("LastFile", Destination), value);
}

bool Options::BackupEnabled(int Destination)
{
    return readBoolean(HKLM, kBackup, numbered("Enabled", Destination), Destination == twBackupHD);
}

void Options::setBackupEnabled(int Destination, bool value)
{
    writeBoolean(HKLM, kBackup, numbered("Enabled", Destination), value);
}

QString Options::BackupPath(int Destination)
{
    const QString text = readText(HKLM, kBackup, numbered("Path", Destination));
    return text.isEmpty() ? Path(twPathClient) + QStringLiteral("Backup/") : text;
}

void Options::setBackupPath(int Destination, const QString& value)
{
    writeText(HKLM, kBackup, numbered("Path", Destination), value);
}

bool Options::BackupPrompt(int Destination)
{
    return readBoolean(HKLM, kBackup, numbered("Prompt", Destination), Destination == twBackupHD);
}

void Options::setBackupPrompt(int Destination, bool value)
{
    writeBoolean(HKLM, kBackup, numbered("Prompt", Destination), value);
}

qint16 Options::BackupDays(int Destination)
{
    return readInteger(HKLM, kBackup, numbered("Days", Destination), 21);
}

void Options::setBackupDays(int Destination, qint16 value)
{
    writeWhole(HKLM, kBackup, numbered("Days", Destination), value);
}

bool Options::BackupCompress(int Destination)
{
    return readBoolean(HKLM, kBackup, numbered("Compress", Destination), true);
}

void Options::setBackupCompress(int Destination, bool value)
{
    writeBoolean(HKLM, kBackup, numbered("Compress", Destination), value);
}

bool Options::IsAdvisorEnabled(int AdvisorType)
{
    return readBoolean(HKCU, kAdvisors, numbered("Advisor", AdvisorType), true);
}

void Options::setIsAdvisorEnabled(int AdvisorType, bool value)
{
    writeBoolean(HKCU, kAdvisors, numbered("Advisor", AdvisorType), value);
}

double Options::DailyValue()
{
    return Vb::CDbl(readRanged(HKCU, kOptions, QStringLiteral("DailyValue"), QStringLiteral("2000"),
                               [](double n) { return n != 0; }));
}

void Options::setDailyValue(double value)
{
    writeDouble(HKCU, kOptions, QStringLiteral("DailyValue"), value);
}

double Options::WinePriceUpTo(int WinePrice)
{
    const QString band = WinePrice == 0 ? QStringLiteral("9.99") : QStringLiteral("19.99");
    return Vb::CDbl(readRanged(HKCU, kOptions, numbered("WinePriceUpTo", WinePrice), band,
                               [](double n) { return n >= 1; }));
}

void Options::setWinePriceUpTo(int WinePrice, double value)
{
    writeDouble(HKCU, kOptions, numbered("WinePriceUpTo", WinePrice), value);
}

bool Options::PointsUpdated()
{
    return readBoolean(HKCU, kOptions, QStringLiteral("PointsUpdated"), true);
}

void Options::setPointsUpdated(bool value)
{
    writeBoolean(HKCU, kOptions, QStringLiteral("PointsUpdated"), value);
}

bool Options::PointsWarning()
{
    return readBoolean(HKCU, kOptions, QStringLiteral("PointsWarning"), true);
}

void Options::setPointsWarning(bool value)
{
    writeBoolean(HKCU, kOptions, QStringLiteral("PointsWarning"), value);
}

bool Options::BrowseWithin()
{
    return readBoolean(HKCU, kOptions, QStringLiteral("BrowseWithin"), true);
}

void Options::setBrowseWithin(bool value)
{
    writeBoolean(HKCU, kOptions, QStringLiteral("BrowseWithin"), value);
}

qint16 Options::QuickFindMax()
{
    return Vb::CInt(readRanged(HKCU, kOptions, QStringLiteral("QuickFindMax"), QStringLiteral("20"),
                               [](double n) { return n >= 1; }));
}

void Options::setQuickFindMax(qint16 value)
{
    writeWhole(HKCU, kOptions, QStringLiteral("QuickFindMax"), value);
}

double Options::PointsCoefficient(int Coefficient)
{
    return readDouble(HKCU, kOptions, numbered("Coefficient", Coefficient),
                      coefficientText(Coefficient));
}

void Options::setPointsCoefficient(int Coefficient, double value)
{
    writeDouble(HKCU, kOptions, numbered("Coefficient", Coefficient), value);
}

QString Options::VisitedURLs()
{
    return readStored(HKCU, kOptions, QStringLiteral("VisitedURLs"));
}

void Options::setVisitedURLs(const QString& value)
{
    writeText(HKCU, kOptions, QStringLiteral("VisitedURLs"), value);
}

} // namespace TW3Lib
