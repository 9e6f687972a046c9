// The settings of logging, advisors, shopping, calendar, learning, backup, points and quick find.
#include "Options.h"

#include "OptionSettings.h"
#include "basServer.h"

namespace TW3Lib {

using OptionSettings::setting;

// The lines with the argument macro are for settings read with a selector, as
// DefaultTemplate(ItemType) is below. Code that uses such a setting must pass the same selector
// when reading and writing.
OPTION_SETTING_ACCESSORS(qint16, LogLevel, setLogLevel)
OPTION_SETTING_ACCESSORS(QString, EmailRecipients, setEmailRecipients)
OPTION_ARGUMENT_SETTING_ACCESSORS(bool, HasAdvisor, setHasAdvisor)
OPTION_SETTING_ACCESSORS(bool, PerformanceFlatCombos, setPerformanceFlatCombos)
OPTION_SETTING_ACCESSORS(bool, PerishableCalendar, setPerishableCalendar)
OPTION_SETTING_ACCESSORS(bool, ExcludeOnHand, setExcludeOnHand)
OPTION_SETTING_ACCESSORS(bool, SeparatePerishable, setSeparatePerishable)
OPTION_ARGUMENT_SETTING_ACCESSORS(bool, IsAutoFavorite, setIsAutoFavorite)
OPTION_SETTING_ACCESSORS(qint32, ShoppingListPrinting, setShoppingListPrinting)
OPTION_SETTING_ACCESSORS(bool, ForceIngredients, setForceIngredients)
OPTION_ARGUMENT_SETTING_ACCESSORS(QString, DefaultTemplate, setDefaultTemplate)

QString Options::existingDefaultTemplate(int ItemType)
{
    // The setting first: a change made in this process ends what was held.
    const QString file = DefaultTemplate(ItemType);
    // Results are reused only while m_holds is above zero; otherwise each call asks the file
    // system again. During a hold, a template file that is created or deleted on disk goes
    // unnoticed once its item type has an entry.
    if (m_holds > 0) {
        const auto held = m_heldTemplates.constFind(ItemType);
        if (held != m_heldTemplates.constEnd())
            return held.value();
    }
    // An empty setting skips the file check. A template that is named but missing also gives an
    // empty string, so callers get either a file that was found or nothing, and need not tell the
    // two cases apart.
    const QString existing = !file.isEmpty() && basServer::FileExists(file) ? file : QString();
    // Empty results are held as well, so a missing template costs one file check for its item type
    // during a hold and not one at each call.
    if (m_holds > 0)
        m_heldTemplates.insert(ItemType, existing);
    return existing;
}

OPTION_SETTING_ACCESSORS(qint16, CalendarFirstDayofWeek, setCalendarFirstDayofWeek)
OPTION_SETTING_ACCESSORS(qint32, CalendarSchemeType, setCalendarSchemeType)

qint32 Options::CalendarSchemeColor(int ItemType)
{
    // A default scheme reads the default colours whatever is stored.
    const Setting& color = setting("CalendarSchemeColor");
    // Only twSchemeDefault takes this branch; any other scheme type reads the stored colour. The
    // stored colours are not erased by the default scheme and return when the type changes.
    if (CalendarSchemeType() == twSchemeDefault)
        return color.defaultValue(*this, ItemType).toInt();
    return read<qint32>(color, ItemType);
}

// Storing a colour does not change the scheme type. A caller that wants the colour to take effect
// must also make sure that CalendarSchemeType() is something other than twSchemeDefault.
void Options::setCalendarSchemeColor(int ItemType, qint32 value)
{
    write(setting("CalendarSchemeColor"), value, ItemType);
}

// BackupLastDate is text, unlike the QDateTime settings such as LastCabinetUpdate, so code that
// compares backup dates has to convert it first. DailyValue, WinePriceUpTo and PointsCoefficient
// are doubles and keep fractions.
OPTION_SETTING_ACCESSORS(qint16, RandomRecipes, setRandomRecipes)
OPTION_SETTING_ACCESSORS(bool, PlaySounds, setPlaySounds)
OPTION_SETTING_ACCESSORS(qint32, LearningUser, setLearningUser)
OPTION_SETTING_ACCESSORS(qint16, LearningRecipePool, setLearningRecipePool)
OPTION_SETTING_ACCESSORS(qint16, LearningTimeLimit, setLearningTimeLimit)
OPTION_SETTING_ACCESSORS(bool, LearningOnlyPictures, setLearningOnlyPictures)
OPTION_SETTING_ACCESSORS(bool, LearningCreateTask, setLearningCreateTask)
OPTION_SETTING_ACCESSORS(QString, LastPanel, setLastPanel)
OPTION_SETTING_ACCESSORS(bool, IsIMAPIBurn, setIsIMAPIBurn)
OPTION_ARGUMENT_SETTING_ACCESSORS(QString, BackupLastDate, setBackupLastDate)
OPTION_ARGUMENT_SETTING_ACCESSORS(QString, BackupLastFile, setBackupLastFile)
OPTION_ARGUMENT_SETTING_ACCESSORS(bool, BackupEnabled, setBackupEnabled)
OPTION_ARGUMENT_SETTING_ACCESSORS(QString, BackupPath, setBackupPath)
OPTION_ARGUMENT_SETTING_ACCESSORS(bool, BackupPrompt, setBackupPrompt)
OPTION_ARGUMENT_SETTING_ACCESSORS(qint16, BackupDays, setBackupDays)
OPTION_ARGUMENT_SETTING_ACCESSORS(bool, BackupCompress, setBackupCompress)
OPTION_ARGUMENT_SETTING_ACCESSORS(bool, IsAdvisorEnabled, setIsAdvisorEnabled)
OPTION_SETTING_ACCESSORS(double, DailyValue, setDailyValue)
OPTION_ARGUMENT_SETTING_ACCESSORS(double, WinePriceUpTo, setWinePriceUpTo)
OPTION_SETTING_ACCESSORS(bool, PointsUpdated, setPointsUpdated)
OPTION_SETTING_ACCESSORS(bool, PointsWarning, setPointsWarning)
OPTION_SETTING_ACCESSORS(bool, BrowseWithin, setBrowseWithin)
OPTION_SETTING_ACCESSORS(qint16, QuickFindMax, setQuickFindMax)
OPTION_ARGUMENT_SETTING_ACCESSORS(double, PointsCoefficient, setPointsCoefficient)
OPTION_SETTING_ACCESSORS(QString, VisitedURLs, setVisitedURLs)

} // namespace TW3Lib
