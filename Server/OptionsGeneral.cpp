// The settings of logging, advisors, shopping, calendar, learning, backup, points and quick find.
#include "Options.h"

#include "OptionSettings.h"
#include "basServer.h"

namespace TW3Lib {

using OptionSettings::setting;

qint16 Options::LogLevel()
{
    return read<qint16>(setting("LogLevel"));
}

void Options::setLogLevel(qint16 value)
{
    write(setting("LogLevel"), value);
}

QString Options::EmailRecipients()
{
    return read<QString>(setting("EmailRecipients"));
}

void Options::setEmailRecipients(const QString& value)
{
    write(setting("EmailRecipients"), value);
}

bool Options::HasAdvisor(int AdvisorType)
{
    return read<bool>(setting("HasAdvisor"), AdvisorType);
}

void Options::setHasAdvisor(int AdvisorType, bool value)
{
    write(setting("HasAdvisor"), value, AdvisorType);
}

bool Options::PerformanceFlatCombos()
{
    return read<bool>(setting("PerformanceFlatCombos"));
}

void Options::setPerformanceFlatCombos(bool value)
{
    write(setting("PerformanceFlatCombos"), value);
}

bool Options::PerishableCalendar()
{
    return read<bool>(setting("PerishableCalendar"));
}

void Options::setPerishableCalendar(bool value)
{
    write(setting("PerishableCalendar"), value);
}

bool Options::ExcludeOnHand()
{
    return read<bool>(setting("ExcludeOnHand"));
}

void Options::setExcludeOnHand(bool value)
{
    write(setting("ExcludeOnHand"), value);
}

bool Options::SeparatePerishable()
{
    return read<bool>(setting("SeparatePerishable"));
}

void Options::setSeparatePerishable(bool value)
{
    write(setting("SeparatePerishable"), value);
}

bool Options::IsAutoFavorite(int ItemType)
{
    return read<bool>(setting("IsAutoFavorite"), ItemType);
}

void Options::setIsAutoFavorite(int ItemType, bool value)
{
    write(setting("IsAutoFavorite"), value, ItemType);
}

qint32 Options::ShoppingListPrinting()
{
    return read<qint32>(setting("ShoppingListPrinting"));
}

void Options::setShoppingListPrinting(qint32 value)
{
    write(setting("ShoppingListPrinting"), value);
}

bool Options::ForceIngredients()
{
    return read<bool>(setting("ForceIngredients"));
}

void Options::setForceIngredients(bool value)
{
    write(setting("ForceIngredients"), value);
}

QString Options::DefaultTemplate(int ItemType)
{
    return read<QString>(setting("DefaultTemplate"), ItemType);
}

QString Options::existingDefaultTemplate(int ItemType)
{
    // The setting first: a change made in this process ends what was held.
    const QString file = DefaultTemplate(ItemType);
    if (m_holds > 0) {
        const auto held = m_heldTemplates.constFind(ItemType);
        if (held != m_heldTemplates.constEnd())
            return held.value();
    }
    const QString existing = !file.isEmpty() && basServer::FileExists(file) ? file : QString();
    if (m_holds > 0)
        m_heldTemplates.insert(ItemType, existing);
    return existing;
}

void Options::setDefaultTemplate(int ItemType, const QString& value)
{
    write(setting("DefaultTemplate"), value, ItemType);
}

qint16 Options::CalendarFirstDayofWeek()
{
    return read<qint16>(setting("CalendarFirstDayofWeek"));
}

void Options::setCalendarFirstDayofWeek(qint16 value)
{
    write(setting("CalendarFirstDayofWeek"), value);
}

qint32 Options::CalendarSchemeType()
{
    return read<qint32>(setting("CalendarSchemeType"));
}

void Options::setCalendarSchemeType(qint32 value)
{
    write(setting("CalendarSchemeType"), value);
}

qint32 Options::CalendarSchemeColor(int ItemType)
{
    // A default scheme reads the default colours whatever is stored.
    const Setting& color = setting("CalendarSchemeColor");
    if (CalendarSchemeType() == twSchemeDefault)
        return color.defaultValue(*this, ItemType).toInt();
    return read<qint32>(color, ItemType);
}

void Options::setCalendarSchemeColor(int ItemType, qint32 value)
{
    write(setting("CalendarSchemeColor"), value, ItemType);
}

qint16 Options::RandomRecipes()
{
    return read<qint16>(setting("RandomRecipes"));
}

void Options::setRandomRecipes(qint16 value)
{
    write(setting("RandomRecipes"), value);
}

bool Options::PlaySounds()
{
    return read<bool>(setting("PlaySounds"));
}

void Options::setPlaySounds(bool value)
{
    write(setting("PlaySounds"), value);
}

qint32 Options::LearningUser()
{
    return read<qint32>(setting("LearningUser"));
}

void Options::setLearningUser(qint32 value)
{
    write(setting("LearningUser"), value);
}

qint16 Options::LearningRecipePool()
{
    return read<qint16>(setting("LearningRecipePool"));
}

void Options::setLearningRecipePool(qint16 value)
{
    write(setting("LearningRecipePool"), value);
}

qint16 Options::LearningTimeLimit()
{
    return read<qint16>(setting("LearningTimeLimit"));
}

void Options::setLearningTimeLimit(qint16 value)
{
    write(setting("LearningTimeLimit"), value);
}

bool Options::LearningOnlyPictures()
{
    return read<bool>(setting("LearningOnlyPictures"));
}

void Options::setLearningOnlyPictures(bool value)
{
    write(setting("LearningOnlyPictures"), value);
}

bool Options::LearningCreateTask()
{
    return read<bool>(setting("LearningCreateTask"));
}

void Options::setLearningCreateTask(bool value)
{
    write(setting("LearningCreateTask"), value);
}

QString Options::LastPanel()
{
    return read<QString>(setting("LastPanel"));
}

void Options::setLastPanel(const QString& value)
{
    write(setting("LastPanel"), value);
}

bool Options::IsIMAPIBurn()
{
    return read<bool>(setting("IsIMAPIBurn"));
}

void Options::setIsIMAPIBurn(bool value)
{
    write(setting("IsIMAPIBurn"), value);
}

QString Options::BackupLastDate(int Destination)
{
    return read<QString>(setting("BackupLastDate"), Destination);
}

void Options::setBackupLastDate(int Destination, const QString& value)
{
    write(setting("BackupLastDate"), value, Destination);
}

QString Options::BackupLastFile(int Destination)
{
    return read<QString>(setting("BackupLastFile"), Destination);
}

void Options::setBackupLastFile(int Destination, const QString& value)
{
    write(setting("BackupLastFile"), value, Destination);
}

bool Options::BackupEnabled(int Destination)
{
    return read<bool>(setting("BackupEnabled"), Destination);
}

void Options::setBackupEnabled(int Destination, bool value)
{
    write(setting("BackupEnabled"), value, Destination);
}

QString Options::BackupPath(int Destination)
{
    return read<QString>(setting("BackupPath"), Destination);
}

void Options::setBackupPath(int Destination, const QString& value)
{
    write(setting("BackupPath"), value, Destination);
}

bool Options::BackupPrompt(int Destination)
{
    return read<bool>(setting("BackupPrompt"), Destination);
}

void Options::setBackupPrompt(int Destination, bool value)
{
    write(setting("BackupPrompt"), value, Destination);
}

qint16 Options::BackupDays(int Destination)
{
    return read<qint16>(setting("BackupDays"), Destination);
}

void Options::setBackupDays(int Destination, qint16 value)
{
    write(setting("BackupDays"), value, Destination);
}

bool Options::BackupCompress(int Destination)
{
    return read<bool>(setting("BackupCompress"), Destination);
}

void Options::setBackupCompress(int Destination, bool value)
{
    write(setting("BackupCompress"), value, Destination);
}

bool Options::IsAdvisorEnabled(int AdvisorType)
{
    return read<bool>(setting("IsAdvisorEnabled"), AdvisorType);
}

void Options::setIsAdvisorEnabled(int AdvisorType, bool value)
{
    write(setting("IsAdvisorEnabled"), value, AdvisorType);
}

double Options::DailyValue()
{
    return read<double>(setting("DailyValue"));
}

void Options::setDailyValue(double value)
{
    write(setting("DailyValue"), value);
}

double Options::WinePriceUpTo(int WinePrice)
{
    return read<double>(setting("WinePriceUpTo"), WinePrice);
}

void Options::setWinePriceUpTo(int WinePrice, double value)
{
    write(setting("WinePriceUpTo"), value, WinePrice);
}

bool Options::PointsUpdated()
{
    return read<bool>(setting("PointsUpdated"));
}

void Options::setPointsUpdated(bool value)
{
    write(setting("PointsUpdated"), value);
}

bool Options::PointsWarning()
{
    return read<bool>(setting("PointsWarning"));
}

void Options::setPointsWarning(bool value)
{
    write(setting("PointsWarning"), value);
}

bool Options::BrowseWithin()
{
    return read<bool>(setting("BrowseWithin"));
}

void Options::setBrowseWithin(bool value)
{
    write(setting("BrowseWithin"), value);
}

qint16 Options::QuickFindMax()
{
    return read<qint16>(setting("QuickFindMax"));
}

void Options::setQuickFindMax(qint16 value)
{
    write(setting("QuickFindMax"), value);
}

double Options::PointsCoefficient(int Coefficient)
{
    return read<double>(setting("PointsCoefficient"), Coefficient);
}

void Options::setPointsCoefficient(int Coefficient, double value)
{
    write(setting("PointsCoefficient"), value, Coefficient);
}

QString Options::VisitedURLs()
{
    return read<QString>(setting("VisitedURLs"));
}

void Options::setVisitedURLs(const QString& value)
{
    write(setting("VisitedURLs"), value);
}

} // namespace TW3Lib
