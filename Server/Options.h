#pragma once

#include "KeyedCollection.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <type_traits>

// A setting of the settings table, read and written by its property name: one line declares
// both accessors, and one line of the sources (OPTION_SETTING_ACCESSORS) defines them.
#define OPTION_SETTING(Type, Property, Setter)                                                     \
    Type Property();                                                                               \
    void Setter(::TW3Lib::SettingArgument<Type> value);

#define OPTION_SETTING_READ(Type, Property) Type Property();

namespace TW3Lib {

class Application;
struct Setting;

// How a setter takes its value: numbers and flags by value, texts and dates by reference.
template <class T> using SettingArgument = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

// What ChangeCase turns a text into.
enum twCaseConversionType {
    twCaseSentence = 0,
    twCaseLower = 1,
    twCaseUpper = 2,
    twCaseTitle = 3,
    twCaseOriginal = 4,
};

enum twSchemeType {
    twSchemeDefault = 0,
    twSchemeCustom = 1,
};

enum twBackupDestination {
    twBackupHD = 0,
    twBackupCD = 1,
};

enum twCoefficientType {
    twCoeffNone = 0,
    twCoeffCalories = 1,
    twCoeffFat = 2,
    twCoeffFiber = 3,
};

// The one settings object of the library. Every setting is a string value in the registry
// under the settings base key, declared once in the settings table with its key, default,
// range and notification; a get reads the registry (an empty value gives the setting's
// default) and a let writes it at once. A value read is kept until the settings files change
// (a write of this process or of another program), except a default made from the clock or
// the machine's folders, which is made at every read.
//
// A plain get traps nothing: a stored text that does not convert to the setting's type raises
// KvError 13 (or 6 for a number out of range) to the caller. Path and UpdateURL trace and
// return an empty text instead; the list members trace and return an empty result.
class Options : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint16 LogLevel READ LogLevel WRITE setLogLevel)
    Q_PROPERTY(QString EmailRecipients READ EmailRecipients WRITE setEmailRecipients)
    Q_PROPERTY(bool PerformanceFlatCombos READ PerformanceFlatCombos WRITE setPerformanceFlatCombos)
    Q_PROPERTY(bool PerishableCalendar READ PerishableCalendar WRITE setPerishableCalendar)
    Q_PROPERTY(bool ExcludeOnHand READ ExcludeOnHand WRITE setExcludeOnHand)
    Q_PROPERTY(bool SeparatePerishable READ SeparatePerishable WRITE setSeparatePerishable)
    Q_PROPERTY(qint32 ShoppingListPrinting READ ShoppingListPrinting WRITE setShoppingListPrinting)
    Q_PROPERTY(bool ForceIngredients READ ForceIngredients WRITE setForceIngredients)
    Q_PROPERTY(
        qint16 CalendarFirstDayofWeek READ CalendarFirstDayofWeek WRITE setCalendarFirstDayofWeek)
    Q_PROPERTY(qint32 CalendarSchemeType READ CalendarSchemeType WRITE setCalendarSchemeType)
    Q_PROPERTY(qint16 RandomRecipes READ RandomRecipes WRITE setRandomRecipes)
    Q_PROPERTY(bool PlaySounds READ PlaySounds WRITE setPlaySounds)
    Q_PROPERTY(qint32 LearningUser READ LearningUser WRITE setLearningUser)
    Q_PROPERTY(qint16 LearningRecipePool READ LearningRecipePool WRITE setLearningRecipePool)
    Q_PROPERTY(qint16 LearningTimeLimit READ LearningTimeLimit WRITE setLearningTimeLimit)
    Q_PROPERTY(bool LearningOnlyPictures READ LearningOnlyPictures WRITE setLearningOnlyPictures)
    Q_PROPERTY(bool LearningCreateTask READ LearningCreateTask WRITE setLearningCreateTask)
    Q_PROPERTY(QString LastPanel READ LastPanel WRITE setLastPanel)
    Q_PROPERTY(bool IsIMAPIBurn READ IsIMAPIBurn WRITE setIsIMAPIBurn)
    Q_PROPERTY(double DailyValue READ DailyValue WRITE setDailyValue)
    Q_PROPERTY(bool PointsUpdated READ PointsUpdated WRITE setPointsUpdated)
    Q_PROPERTY(bool PointsWarning READ PointsWarning WRITE setPointsWarning)
    Q_PROPERTY(bool BrowseWithin READ BrowseWithin WRITE setBrowseWithin)
    Q_PROPERTY(qint16 QuickFindMax READ QuickFindMax WRITE setQuickFindMax)
    Q_PROPERTY(QStringList MRU READ MRU)
    Q_PROPERTY(QString LastDatabasePath READ LastDatabasePath)
    Q_PROPERTY(QString VisitedURLs READ VisitedURLs WRITE setVisitedURLs)
    Q_PROPERTY(qint32 CapturePasteType READ CapturePasteType WRITE setCapturePasteType)
    Q_PROPERTY(qint32 CaptureCaseType READ CaptureCaseType WRITE setCaptureCaseType)
    Q_PROPERTY(bool CaptureCase READ CaptureCase WRITE setCaptureCase)
    Q_PROPERTY(bool CaptureNew READ CaptureNew WRITE setCaptureNew)
    Q_PROPERTY(qint32 CaptureNewAs READ CaptureNewAs WRITE setCaptureNewAs)
    Q_PROPERTY(bool CaptureLive READ CaptureLive WRITE setCaptureLive)
    Q_PROPERTY(qint32 NutrientSchemeType READ NutrientSchemeType WRITE setNutrientSchemeType)
    Q_PROPERTY(bool CustomMeasures READ CustomMeasures WRITE setCustomMeasures)
    Q_PROPERTY(qint32 MeasureSystem READ MeasureSystem WRITE setMeasureSystem)
    Q_PROPERTY(qint32 QuantitySystem READ QuantitySystem WRITE setQuantitySystem)
    Q_PROPERTY(bool DrawToolbarBorder READ DrawToolbarBorder WRITE setDrawToolbarBorder)
    Q_PROPERTY(bool ShowToolbar READ ShowToolbar WRITE setShowToolbar)
    Q_PROPERTY(bool ShowNavigationbar READ ShowNavigationbar WRITE setShowNavigationbar)
    Q_PROPERTY(qint32 ColorSchemeType READ ColorSchemeType WRITE setColorSchemeType)
    Q_PROPERTY(qint16 MaxOccurrences READ MaxOccurrences WRITE setMaxOccurrences)
    Q_PROPERTY(QDateTime LastCabinetUpdate READ LastCabinetUpdate WRITE setLastCabinetUpdate)
    Q_PROPERTY(quint8 PanelCache READ PanelCache WRITE setPanelCache)
    Q_PROPERTY(QString ClientLanguage READ ClientLanguage WRITE setClientLanguage)
    Q_PROPERTY(qint32 FindStyle READ FindStyle WRITE setFindStyle)
    Q_PROPERTY(qint32 FindPattern READ FindPattern WRITE setFindPattern)
    Q_PROPERTY(qint32 MailSendStyle READ MailSendStyle WRITE setMailSendStyle)
    Q_PROPERTY(QString MailType READ MailType WRITE setMailType)
    Q_PROPERTY(QString MailShowDialog READ MailShowDialog WRITE setMailShowDialog)
    Q_PROPERTY(QString MailFromName READ MailFromName WRITE setMailFromName)
    Q_PROPERTY(QString MailFromEmail READ MailFromEmail WRITE setMailFromEmail)
    Q_PROPERTY(QString MailSMTPServer READ MailSMTPServer WRITE setMailSMTPServer)
    Q_PROPERTY(QString UserGUID READ UserGUID)
    Q_PROPERTY(QString OnlineURL READ OnlineURL)
    Q_PROPERTY(QString OnlineUser READ OnlineUser)
    Q_PROPERTY(QString UpdateURL READ UpdateURL)
    Q_PROPERTY(qint32 UpdateFrequency READ UpdateFrequency WRITE setUpdateFrequency)
    Q_PROPERTY(quint8 UpdateAmount READ UpdateAmount WRITE setUpdateAmount)
    Q_PROPERTY(QDateTime UpdateLastChecked READ UpdateLastChecked WRITE setUpdateLastChecked)
    Q_PROPERTY(QString DefaultURL READ DefaultURL)
    Q_PROPERTY(QString SupportURL READ SupportURL)
    Q_PROPERTY(QString SupportHost READ SupportHost)
    Q_PROPERTY(bool DropDown READ DropDown WRITE setDropDown)
    Q_PROPERTY(bool DropDownTips READ DropDownTips WRITE setDropDownTips)

public:
    // While one lives, each setting keeps the value its first read found: the rows of a
    // collection read the same settings for every row. Any change made in this process
    // through the registry ends what was kept; a change by another program is seen at the
    // first read after the hold.
    class HeldReads
    {
    public:
        explicit HeldReads(Options* options);
        ~HeldReads();
        HeldReads(const HeldReads&) = delete;
        HeldReads& operator=(const HeldReads&) = delete;

    private:
        QPointer<Options> m_options;
    };

    enum Hive : quint32 { HKCU = 0x80000001, HKLM = 0x80000002 };

    explicit Options(QObject* parent = nullptr);

    // Library-internal: the owning application; reading it builds the settings key again.
    void setApplication(TW3Lib::Application* application);
    TW3Lib::Application* application() const;

    // --- Lists, case conversion, the default user ---

    // The first user of the open database (a User the caller owns), or none.
    Q_INVOKABLE QObject* GetDefaultUser();
    // Appends a text to the quick-find list `Key` unless it is there (case counts); the oldest
    // entry drops out once the list holds QuickFindMax entries. `SearchIn` is not used.
    Q_INVOKABLE void AddToQuickFind(const QString& Key, const QString& LookFor, int SearchIn = 0);
    // The entries of a quick-find list, oldest first.
    Q_INVOKABLE QStringList QuickFind(const QString& Key);
    // Puts a database file (".box", exactly) at the top of the recently used list.
    Q_INVOKABLE void AddToMRU(const QString& FilePath);
    // The recently used database files that still exist, most recent first.
    QStringList MRU();
    // The folder of the database file added last, else the documents folder.
    OPTION_SETTING_READ(QString, LastDatabasePath)
    // The extra files of the backup, each keyed by its own text; none after an error.
    std::unique_ptr<Platform::KeyedCollection<QString>> BackupFiles();
    Q_INVOKABLE QString ChangeCase(const QString& TextToConvert, int CaseType);

    // Library-internal: mirrors the measure and quantity systems into the table "options".
    void UpdateDBOptions();

    // --- Logging, advisors, shopping, calendar, learning, backup, points, quick find ---

    OPTION_SETTING(qint16, LogLevel, setLogLevel)
    OPTION_SETTING(QString, EmailRecipients, setEmailRecipients)
    Q_INVOKABLE bool HasAdvisor(int AdvisorType);
    Q_INVOKABLE void setHasAdvisor(int AdvisorType, bool value);
    OPTION_SETTING(bool, PerformanceFlatCombos, setPerformanceFlatCombos)
    OPTION_SETTING(bool, PerishableCalendar, setPerishableCalendar)
    OPTION_SETTING(bool, ExcludeOnHand, setExcludeOnHand)
    OPTION_SETTING(bool, SeparatePerishable, setSeparatePerishable)
    Q_INVOKABLE bool IsAutoFavorite(int ItemType);
    Q_INVOKABLE void setIsAutoFavorite(int ItemType, bool value);
    OPTION_SETTING(qint32, ShoppingListPrinting, setShoppingListPrinting)
    OPTION_SETTING(bool, ForceIngredients, setForceIngredients)
    Q_INVOKABLE QString DefaultTemplate(int ItemType);
    Q_INVOKABLE void setDefaultTemplate(int ItemType, const QString& value);
    // Library-internal: the default template of a kind when its file is there, else empty.
    // While reads are held, the file check is held with the setting.
    QString existingDefaultTemplate(int ItemType);
    OPTION_SETTING(qint16, CalendarFirstDayofWeek, setCalendarFirstDayofWeek)
    OPTION_SETTING(qint32, CalendarSchemeType, setCalendarSchemeType)
    Q_INVOKABLE qint32 CalendarSchemeColor(int ItemType);
    Q_INVOKABLE void setCalendarSchemeColor(int ItemType, qint32 value);
    OPTION_SETTING(qint16, RandomRecipes, setRandomRecipes)
    OPTION_SETTING(bool, PlaySounds, setPlaySounds)
    OPTION_SETTING(qint32, LearningUser, setLearningUser)
    OPTION_SETTING(qint16, LearningRecipePool, setLearningRecipePool)
    OPTION_SETTING(qint16, LearningTimeLimit, setLearningTimeLimit)
    OPTION_SETTING(bool, LearningOnlyPictures, setLearningOnlyPictures)
    OPTION_SETTING(bool, LearningCreateTask, setLearningCreateTask)
    OPTION_SETTING(QString, LastPanel, setLastPanel)
    OPTION_SETTING(bool, IsIMAPIBurn, setIsIMAPIBurn)
    Q_INVOKABLE QString BackupLastDate(int Destination);
    Q_INVOKABLE void setBackupLastDate(int Destination, const QString& value);
    Q_INVOKABLE QString BackupLastFile(int Destination);
    Q_INVOKABLE void setBackupLastFile(int Destination, const QString& value);
    Q_INVOKABLE bool BackupEnabled(int Destination);
    Q_INVOKABLE void setBackupEnabled(int Destination, bool value);
    Q_INVOKABLE QString BackupPath(int Destination);
    Q_INVOKABLE void setBackupPath(int Destination, const QString& value);
    Q_INVOKABLE bool BackupPrompt(int Destination);
    Q_INVOKABLE void setBackupPrompt(int Destination, bool value);
    Q_INVOKABLE qint16 BackupDays(int Destination);
    Q_INVOKABLE void setBackupDays(int Destination, qint16 value);
    Q_INVOKABLE bool BackupCompress(int Destination);
    Q_INVOKABLE void setBackupCompress(int Destination, bool value);
    Q_INVOKABLE bool IsAdvisorEnabled(int AdvisorType);
    Q_INVOKABLE void setIsAdvisorEnabled(int AdvisorType, bool value);
    // The daily energy reference; 2000 when empty or when its leading number is 0.
    OPTION_SETTING(double, DailyValue, setDailyValue)
    Q_INVOKABLE double WinePriceUpTo(int WinePrice);
    Q_INVOKABLE void setWinePriceUpTo(int WinePrice, double value);
    OPTION_SETTING(bool, PointsUpdated, setPointsUpdated)
    OPTION_SETTING(bool, PointsWarning, setPointsWarning)
    OPTION_SETTING(bool, BrowseWithin, setBrowseWithin)
    OPTION_SETTING(qint16, QuickFindMax, setQuickFindMax)
    // 0 for twCoeffNone (and any other kind) while nothing is stored.
    Q_INVOKABLE double PointsCoefficient(int Coefficient);
    Q_INVOKABLE void setPointsCoefficient(int Coefficient, double value);
    OPTION_SETTING(QString, VisitedURLs, setVisitedURLs)

    // --- Capture, nutrients, measures, display, folders, panels, finding, mail, updates ---

    OPTION_SETTING(qint32, CapturePasteType, setCapturePasteType)
    OPTION_SETTING(qint32, CaptureCaseType, setCaptureCaseType)
    OPTION_SETTING(bool, CaptureCase, setCaptureCase)
    OPTION_SETTING(bool, CaptureNew, setCaptureNew)
    OPTION_SETTING(qint32, CaptureNewAs, setCaptureNewAs)
    OPTION_SETTING(bool, CaptureLive, setCaptureLive)
    OPTION_SETTING(qint32, NutrientSchemeType, setNutrientSchemeType)
    Q_INVOKABLE qint32 NutrientSchemeColor(int ColorType);
    Q_INVOKABLE void setNutrientSchemeColor(int ColorType, qint32 value);
    Q_INVOKABLE QString UserProperties(int ItemType);
    Q_INVOKABLE void setUserProperties(int ItemType, const QString& value);
    Q_INVOKABLE QString UserLinks(int ItemType);
    Q_INVOKABLE void setUserLinks(int ItemType, const QString& value);
    OPTION_SETTING(bool, CustomMeasures, setCustomMeasures)
    OPTION_SETTING(qint32, MeasureSystem, setMeasureSystem)
    OPTION_SETTING(qint32, QuantitySystem, setQuantitySystem)
    OPTION_SETTING(bool, DrawToolbarBorder, setDrawToolbarBorder)
    OPTION_SETTING(bool, ShowToolbar, setShowToolbar)
    OPTION_SETTING(bool, ShowNavigationbar, setShowNavigationbar)
    OPTION_SETTING(qint32, ColorSchemeType, setColorSchemeType)
    Q_INVOKABLE qint32 ColorSchemeColor(int ColorType);
    Q_INVOKABLE void setColorSchemeColor(int ColorType, qint32 value);
    // The folder of a kind (twPaths), always ending with a separator and written back.
    Q_INVOKABLE QString Path(int PathType);
    Q_INVOKABLE void setPath(int PathType, const QString& value);
    Q_INVOKABLE QString TemplateFolder(int ItemType);
    Q_INVOKABLE void setTemplateFolder(int ItemType, const QString& value);
    OPTION_SETTING(qint16, MaxOccurrences, setMaxOccurrences)
    OPTION_SETTING(QDateTime, LastCabinetUpdate, setLastCabinetUpdate)
    OPTION_SETTING(quint8, PanelCache, setPanelCache)
    OPTION_SETTING(QString, ClientLanguage, setClientLanguage)
    Q_INVOKABLE bool FindMealPlansPanel(int ePanel);
    Q_INVOKABLE void setFindMealPlansPanel(int ePanel, bool value);
    Q_INVOKABLE bool FindRecipesPanel(int ePanel);
    Q_INVOKABLE void setFindRecipesPanel(int ePanel, bool value);
    Q_INVOKABLE bool FindWinesPanel(int ePanel);
    Q_INVOKABLE void setFindWinesPanel(int ePanel, bool value);
    Q_INVOKABLE bool FindIngredientsPanel(int ePanel);
    Q_INVOKABLE void setFindIngredientsPanel(int ePanel, bool value);
    OPTION_SETTING(qint32, FindStyle, setFindStyle)
    OPTION_SETTING(qint32, FindPattern, setFindPattern)
    OPTION_SETTING(qint32, MailSendStyle, setMailSendStyle)
    OPTION_SETTING(QString, MailType, setMailType)
    OPTION_SETTING(QString, MailShowDialog, setMailShowDialog)
    OPTION_SETTING(QString, MailFromName, setMailFromName)
    OPTION_SETTING(QString, MailFromEmail, setMailFromEmail)
    OPTION_SETTING(QString, MailSMTPServer, setMailSMTPServer)
    // The installation's identifier, made and stored on the first read.
    OPTION_SETTING_READ(QString, UserGUID)
    // The web addresses: each default is stored on the first read.
    OPTION_SETTING_READ(QString, OnlineURL)
    OPTION_SETTING_READ(QString, OnlineUser)
    QString UpdateURL();
    OPTION_SETTING(qint32, UpdateFrequency, setUpdateFrequency)
    OPTION_SETTING(quint8, UpdateAmount, setUpdateAmount)
    OPTION_SETTING(QDateTime, UpdateLastChecked, setUpdateLastChecked)
    OPTION_SETTING_READ(QString, DefaultURL)
    OPTION_SETTING_READ(QString, SupportURL)
    // The support site's host name (with an optional ":port"), asked for available updates.
    OPTION_SETTING_READ(QString, SupportHost)
    OPTION_SETTING(bool, DropDown, setDropDown)
    OPTION_SETTING(bool, DropDownTips, setDropDownTips)

private:
    // The one way to a declared setting (see Setting and the settings table): read by its
    // type, unset rule and range; written by its type, then its notification.
    template <class T> T read(const Setting& setting, int argument = 0)
    {
        return qvariant_cast<T>(readSetting(setting, argument));
    }
    QVariant readSetting(const Setting& setting, int argument);
    static bool keptBetweenChanges(const Setting& setting);
    // The value as the settings files hold it, read once for every change of them.
    QVariant keptRead(const Setting& setting, int argument);
    void write(const Setting& setting, const QVariant& value, int argument = 0);

    void SetLastDatabasePath(const QString& path);

    QPointer<TW3Lib::Application> m_application;

    struct HeldValue
    {
        const Setting* setting;
        int argument;
        QVariant value;
    };
    int m_holds = 0;
    quint64 m_heldChanges = 0; // the registry's change count the kept values belong to
    QList<HeldValue> m_held;
    using KeptKey = std::pair<const Setting*, int>;
    QHash<KeptKey, QVariant> m_kept;
    quint64 m_keptGeneration = 0; // the registry's generation the kept values belong to
    QString m_keptSettingsKey;
    // The default templates found there (or not: empty) while reads are held, by item kind.
    QHash<int, QString> m_heldTemplates;
};

} // namespace TW3Lib
