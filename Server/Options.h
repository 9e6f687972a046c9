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

namespace TW3Lib {

class Application;
struct Setting;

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
// default) and a let writes it at once. Nothing is cached.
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
    QString LastDatabasePath();
    // The extra files of the backup, each keyed by its own text; none after an error.
    std::unique_ptr<Platform::KeyedCollection<QString>> BackupFiles();
    Q_INVOKABLE QString ChangeCase(const QString& TextToConvert, int CaseType);

    // Library-internal: mirrors the measure and quantity systems into the table "options".
    void UpdateDBOptions();

    // --- Logging, advisors, shopping, calendar, learning, backup, points, quick find ---

    qint16 LogLevel();
    void setLogLevel(qint16 value);
    QString EmailRecipients();
    void setEmailRecipients(const QString& value);
    Q_INVOKABLE bool HasAdvisor(int AdvisorType);
    Q_INVOKABLE void setHasAdvisor(int AdvisorType, bool value);
    bool PerformanceFlatCombos();
    void setPerformanceFlatCombos(bool value);
    bool PerishableCalendar();
    void setPerishableCalendar(bool value);
    bool ExcludeOnHand();
    void setExcludeOnHand(bool value);
    bool SeparatePerishable();
    void setSeparatePerishable(bool value);
    Q_INVOKABLE bool IsAutoFavorite(int ItemType);
    Q_INVOKABLE void setIsAutoFavorite(int ItemType, bool value);
    qint32 ShoppingListPrinting();
    void setShoppingListPrinting(qint32 value);
    bool ForceIngredients();
    void setForceIngredients(bool value);
    Q_INVOKABLE QString DefaultTemplate(int ItemType);
    Q_INVOKABLE void setDefaultTemplate(int ItemType, const QString& value);
    // Library-internal: the default template of a kind when its file is there, else empty.
    // While reads are held, the file check is held with the setting.
    QString existingDefaultTemplate(int ItemType);
    qint16 CalendarFirstDayofWeek();
    void setCalendarFirstDayofWeek(qint16 value);
    qint32 CalendarSchemeType();
    void setCalendarSchemeType(qint32 value);
    Q_INVOKABLE qint32 CalendarSchemeColor(int ItemType);
    Q_INVOKABLE void setCalendarSchemeColor(int ItemType, qint32 value);
    qint16 RandomRecipes();
    void setRandomRecipes(qint16 value);
    bool PlaySounds();
    void setPlaySounds(bool value);
    qint32 LearningUser();
    void setLearningUser(qint32 value);
    qint16 LearningRecipePool();
    void setLearningRecipePool(qint16 value);
    qint16 LearningTimeLimit();
    void setLearningTimeLimit(qint16 value);
    bool LearningOnlyPictures();
    void setLearningOnlyPictures(bool value);
    bool LearningCreateTask();
    void setLearningCreateTask(bool value);
    QString LastPanel();
    void setLastPanel(const QString& value);
    bool IsIMAPIBurn();
    void setIsIMAPIBurn(bool value);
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
    double DailyValue();
    void setDailyValue(double value);
    Q_INVOKABLE double WinePriceUpTo(int WinePrice);
    Q_INVOKABLE void setWinePriceUpTo(int WinePrice, double value);
    bool PointsUpdated();
    void setPointsUpdated(bool value);
    bool PointsWarning();
    void setPointsWarning(bool value);
    bool BrowseWithin();
    void setBrowseWithin(bool value);
    qint16 QuickFindMax();
    void setQuickFindMax(qint16 value);
    // 0 for twCoeffNone (and any other kind) while nothing is stored.
    Q_INVOKABLE double PointsCoefficient(int Coefficient);
    Q_INVOKABLE void setPointsCoefficient(int Coefficient, double value);
    QString VisitedURLs();
    void setVisitedURLs(const QString& value);

    // --- Capture, nutrients, measures, display, folders, panels, finding, mail, updates ---

    qint32 CapturePasteType();
    void setCapturePasteType(qint32 value);
    qint32 CaptureCaseType();
    void setCaptureCaseType(qint32 value);
    bool CaptureCase();
    void setCaptureCase(bool value);
    bool CaptureNew();
    void setCaptureNew(bool value);
    qint32 CaptureNewAs();
    void setCaptureNewAs(qint32 value);
    bool CaptureLive();
    void setCaptureLive(bool value);
    qint32 NutrientSchemeType();
    void setNutrientSchemeType(qint32 value);
    Q_INVOKABLE qint32 NutrientSchemeColor(int ColorType);
    Q_INVOKABLE void setNutrientSchemeColor(int ColorType, qint32 value);
    Q_INVOKABLE QString UserProperties(int ItemType);
    Q_INVOKABLE void setUserProperties(int ItemType, const QString& value);
    Q_INVOKABLE QString UserLinks(int ItemType);
    Q_INVOKABLE void setUserLinks(int ItemType, const QString& value);
    bool CustomMeasures();
    void setCustomMeasures(bool value);
    qint32 MeasureSystem();
    void setMeasureSystem(qint32 value);
    qint32 QuantitySystem();
    void setQuantitySystem(qint32 value);
    bool DrawToolbarBorder();
    void setDrawToolbarBorder(bool value);
    bool ShowToolbar();
    void setShowToolbar(bool value);
    bool ShowNavigationbar();
    void setShowNavigationbar(bool value);
    qint32 ColorSchemeType();
    void setColorSchemeType(qint32 value);
    Q_INVOKABLE qint32 ColorSchemeColor(int ColorType);
    Q_INVOKABLE void setColorSchemeColor(int ColorType, qint32 value);
    // The folder of a kind (twPaths), always ending with a separator and written back.
    Q_INVOKABLE QString Path(int PathType);
    Q_INVOKABLE void setPath(int PathType, const QString& value);
    Q_INVOKABLE QString TemplateFolder(int ItemType);
    Q_INVOKABLE void setTemplateFolder(int ItemType, const QString& value);
    qint16 MaxOccurrences();
    void setMaxOccurrences(qint16 value);
    QDateTime LastCabinetUpdate();
    void setLastCabinetUpdate(const QDateTime& value);
    quint8 PanelCache();
    void setPanelCache(quint8 value);
    QString ClientLanguage();
    void setClientLanguage(const QString& value);
    Q_INVOKABLE bool FindMealPlansPanel(int ePanel);
    Q_INVOKABLE void setFindMealPlansPanel(int ePanel, bool value);
    Q_INVOKABLE bool FindRecipesPanel(int ePanel);
    Q_INVOKABLE void setFindRecipesPanel(int ePanel, bool value);
    Q_INVOKABLE bool FindWinesPanel(int ePanel);
    Q_INVOKABLE void setFindWinesPanel(int ePanel, bool value);
    Q_INVOKABLE bool FindIngredientsPanel(int ePanel);
    Q_INVOKABLE void setFindIngredientsPanel(int ePanel, bool value);
    qint32 FindStyle();
    void setFindStyle(qint32 value);
    qint32 FindPattern();
    void setFindPattern(qint32 value);
    qint32 MailSendStyle();
    void setMailSendStyle(qint32 value);
    QString MailType();
    void setMailType(const QString& value);
    QString MailShowDialog();
    void setMailShowDialog(const QString& value);
    QString MailFromName();
    void setMailFromName(const QString& value);
    QString MailFromEmail();
    void setMailFromEmail(const QString& value);
    QString MailSMTPServer();
    void setMailSMTPServer(const QString& value);
    // The installation's identifier, made and stored on the first read.
    QString UserGUID();
    // The web addresses: each default is stored on the first read.
    QString OnlineURL();
    QString OnlineUser();
    QString UpdateURL();
    qint32 UpdateFrequency();
    void setUpdateFrequency(qint32 value);
    quint8 UpdateAmount();
    void setUpdateAmount(quint8 value);
    QDateTime UpdateLastChecked();
    void setUpdateLastChecked(const QDateTime& value);
    QString DefaultURL();
    QString SupportURL();
    // The support site's host name (with an optional ":port"), asked for available updates.
    QString SupportHost();
    bool DropDown();
    void setDropDown(bool value);
    bool DropDownTips();
    void setDropDownTips(bool value);

private:
    // The one way to a declared setting (see Setting and the settings table): read by its
    // type, unset rule and range; written by its type, then its notification.
    template <class T> T read(const Setting& setting, int argument = 0)
    {
        return qvariant_cast<T>(readSetting(setting, argument));
    }
    QVariant readSetting(const Setting& setting, int argument);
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
    // The default templates found there (or not: empty) while reads are held, by item kind.
    QHash<int, QString> m_heldTemplates;
};

} // namespace TW3Lib
