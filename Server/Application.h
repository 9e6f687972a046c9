#pragma once

#include "twEnums.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <memory>

class QDateTime;
class Ticker;

namespace KvADO {
class Fields;
}

namespace Documents {
class HtmlDocument;
}

namespace TW3Lib {

class Cabinet;
class IngredientWords;
class Libraries;
class Namespace;
class Nutrients;
class Options;
class Results;
class Search;
class StoredRows;

// The root object of the business library: one per process, created by the host as
// "TW3Lib.Application" and handed to every panel, dialog and wizard. It owns the library-wide
// state, the settings, the database session, the cached lookup lists, the picture libraries
// and the pantry; it hands out records and searches and raises the host-facing events.
// Events whose name is also a member's (Quit, Purge) are the signals QuitEvent and
// PurgeEvent; late-bound callers connect to them by the event name.
class Application : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Title WRITE setTitle READ title)
    Q_PROPERTY(qint16 Edition READ Edition WRITE setEdition)
    Q_PROPERTY(QString Version READ Version WRITE setVersion)
    Q_PROPERTY(QString Path READ Path)
    Q_PROPERTY(TW3Lib::Namespace* Session READ Session)
    Q_PROPERTY(TW3Lib::Options* Options READ Options)
    Q_PROPERTY(QObject* Statistics READ Statistics)
    Q_PROPERTY(QObject* Trace READ Trace)
    Q_PROPERTY(int Class READ Class)
    Q_PROPERTY(bool HasMailSystem READ HasMailSystem)
    Q_PROPERTY(bool HasWord READ HasWord)
    Q_PROPERTY(bool HasOutlook READ HasOutlook)
    Q_PROPERTY(bool IsGlossaryInstalled READ IsGlossaryInstalled)
    Q_PROPERTY(bool IsNutrientsInstalled READ IsNutrientsInstalled)
    Q_PROPERTY(QObject* Cabinet READ Cabinet)
    Q_PROPERTY(TW3Lib::Libraries* Libraries READ Libraries)
    Q_PROPERTY(TW3Lib::Results* Categories READ Categories)
    Q_PROPERTY(TW3Lib::Results* Glasses READ Glasses)
    Q_PROPERTY(TW3Lib::Results* Ingredients READ Ingredients)
    Q_PROPERTY(TW3Lib::Results* Conversions READ Conversions)
    Q_PROPERTY(TW3Lib::Results* Cuisines READ Cuisines)
    Q_PROPERTY(TW3Lib::Results* Preparations READ Preparations)
    Q_PROPERTY(TW3Lib::Results* Courses READ Courses)
    Q_PROPERTY(TW3Lib::Results* MealTypes READ MealTypes)
    Q_PROPERTY(TW3Lib::Results* Aisles READ Aisles)
    Q_PROPERTY(TW3Lib::Results* Varietals READ Varietals)
    Q_PROPERTY(TW3Lib::Results* Classifications READ Classifications)
    Q_PROPERTY(TW3Lib::Results* Appellations READ Appellations)
    Q_PROPERTY(TW3Lib::Results* Regions READ Regions)
    Q_PROPERTY(TW3Lib::Results* Locations READ Locations)
    Q_PROPERTY(TW3Lib::Results* Equipment READ Equipment)
    Q_PROPERTY(TW3Lib::Results* MonitoringTypes READ MonitoringTypes)
    Q_PROPERTY(TW3Lib::Results* Activities READ Activities)
    Q_PROPERTY(TW3Lib::Results* Goals READ Goals)
    Q_PROPERTY(TW3Lib::Results* Exercises READ Exercises)
    Q_PROPERTY(TW3Lib::Results* Cellars READ Cellars)
    Q_PROPERTY(TW3Lib::Results* Nutrients READ Nutrients)
    Q_PROPERTY(TW3Lib::Results* USDAIngredients READ USDAIngredients)
    Q_PROPERTY(TW3Lib::Results* Reports READ Reports)
    Q_MOC_INCLUDE("Namespace.h")
    Q_MOC_INCLUDE("Options.h")
    Q_MOC_INCLUDE("Libraries.h")
    Q_MOC_INCLUDE("Results.h")
    Q_MOC_INCLUDE("Nutrients.h")

public:
    explicit Application(QObject* parent = nullptr);
    ~Application() override;

    // --- The object itself, its settings start-up and the session ---
    QString title() const;
    void setTitle(const QString& title);
    qint16 Edition() const { return m_edition; }
    void setEdition(qint16 edition);
    QString Version() const;
    void setVersion(const QString& version) { m_version = version; }
    QString Path() const;
    TW3Lib::Namespace* Session() const { return m_session.get(); }
    TW3Lib::Options* Options();
    QObject* Statistics();
    QObject* Trace() const;
    int Class() const { return twApplication; }
    Q_INVOKABLE TW3Lib::Namespace* GetNamespace(const QString& Source);
    Q_INVOKABLE void Quit();
    Q_INVOKABLE QVariant Purge();

    // --- Item factory, searches and lookup lists ---
    Q_INVOKABLE QObject* GetItem(int ItemType, qint32 ID);
    Q_INVOKABLE QObject* CreateItem(int ItemType);
    Q_INVOKABLE TW3Lib::Search* NewSearch(int SearchFor, const QString& Filter = QString(),
                                          bool StartSearch = true);
    // A new, empty value set; the caller owns it.
    Q_INVOKABLE TW3Lib::Nutrients* GetNutrients();
    Q_INVOKABLE QVariant GetRandomRecipes();
    Q_INVOKABLE double ConvertToDecimal(const QVariant& Original, int DecimalPlaces = 2);
    Q_INVOKABLE QString ConvertToFraction(const QVariant& Original);
    Q_INVOKABLE QVariant ConvertToDefault(const QVariant& Original, int DecimalPlaces = 2);
    QObject* Cabinet();
    // Library-internal: the pantry when its items were read, without reading them; none
    // before. What changes rows of the pantry's table keeps its cached items in step through it.
    TW3Lib::Cabinet* readCabinet() const;
    TW3Lib::Libraries* Libraries();
    TW3Lib::Results* Categories();
    TW3Lib::Results* Glasses();
    TW3Lib::Results* Ingredients();
    TW3Lib::Results* Conversions();
    TW3Lib::Results* Cuisines();
    TW3Lib::Results* Preparations();
    TW3Lib::Results* Courses();
    TW3Lib::Results* MealTypes();
    TW3Lib::Results* Aisles();
    TW3Lib::Results* Varietals();
    TW3Lib::Results* Classifications();
    TW3Lib::Results* Appellations();
    TW3Lib::Results* Regions();
    TW3Lib::Results* Locations();
    TW3Lib::Results* Equipment();
    TW3Lib::Results* MonitoringTypes();
    TW3Lib::Results* Activities();
    TW3Lib::Results* Goals();
    TW3Lib::Results* Exercises();
    TW3Lib::Results* Cellars();
    TW3Lib::Results* Nutrients();
    TW3Lib::Results* USDAIngredients();
    TW3Lib::Results* Reports();

    // --- Print events, sounds and probes ---
    Q_INVOKABLE void PlaySound(int Sound);
    Q_INVOKABLE bool HasWizard(int WizardType);
    Q_INVOKABLE bool HasModule(int ModuleType);
    bool HasMailSystem();
    bool HasWord();
    bool HasOutlook();
    bool IsGlossaryInstalled() const;
    bool IsNutrientsInstalled() const;
    Q_INVOKABLE bool HasCoupons(int CouponType);
    // Raises a host event by name; `Args` hold the event's arguments in order, and what the
    // handlers put into the by-reference ones comes back in `Args`.
    void EventRaise(const QString& EventName, QVariantList& Args);
    // "T" + id -> "section;view" of the template views, read once.
    const QHash<QString, QString>& TemplateViews();
    // Fills the placeholder elements of a nutrition label page from a value set.
    void InsertNutrientsHTML(Documents::HtmlDocument* HTMDocument,
                             TW3Lib::Nutrients* ObjectNutrients);

    // --- Reminders, occurrence roll-forward and pantry booking ---
    Q_INVOKABLE bool CreateOccurrences();
    Q_INVOKABLE bool UpdateCabinet();
    void SetReminderTimer(bool Start);
    // The reminder tick for a given time: raises Reminder with the reminders due within the
    // next 30 minutes, when there are any.
    void RaiseDueReminders(const QDateTime& now);

    // The stored row of a unit, read with every other unit by one statement and kept until a
    // unit is saved or deleted (dropStoredUnits); none for an id it does not hold.
    const KvADO::Fields* StoredUnit(qint32 id);
    void dropStoredUnits();

    // The ingredients by every word a cook writes for them (name, plural, confirmed alias),
    // read with the Ingredients list and read again after that list changed.
    const TW3Lib::IngredientWords& ingredientWords();

    // Deletes the temporary print files and drops every cached list and object read through
    // the session, so that they are read again.
    void ClearObject();

    // The sound switch taken from the settings when the edition is set.
    bool soundsOn() const { return m_playSounds; }

Q_SIGNALS:
    void AskRecipient(int ToWhere, QString* SendTo, QString* Subject, QString* Message,
                      bool* Cancel);
    void BeforePrint(int ToWhere, QString* Name, qint32 Max, bool* Cancel);
    void PrintProgress(qint32 Progress, bool* Cancel);
    void AfterPrint(int ToWhere, const QString& Filename, qint32 ReportID, qint32 Status);
    void Reminder(QObject* Reminders);
    void PurgeEvent(bool* Cancel);
    void QuitEvent();

private:
    void construct();
    void readDatabasePaths();
    void writeDefaultPaths();
    TW3Lib::Results* cachedList(int searchKind, char rule);
    void onReminderTimer();
    // Continues one recurring owner's series when its occurrences run out; false when the
    // owner could not be saved.
    bool rollForward(const QString& table, int itemKind, qint32 id);

    qint16 m_edition = 0;
    QString m_version;
    bool m_playSounds = false;
    qint16 m_hasMailSystem = 0;
    qint16 m_hasWord = 0;
    qint16 m_hasOutlook = 0;
    std::unique_ptr<TW3Lib::Namespace> m_session;
    QPointer<QObject> m_statistics;
    QPointer<QObject> m_cabinet;
    QPointer<TW3Lib::Libraries> m_libraries;
    QHash<int, QPointer<TW3Lib::Results>> m_lists; // by search kind
    std::unique_ptr<TW3Lib::StoredRows> m_units;
    std::unique_ptr<TW3Lib::IngredientWords> m_ingredientWords;
    QPointer<TW3Lib::Results> m_wordsList; // the list the words were read with
    bool m_wordsOutdated = true;
    QHash<QString, QString> m_templateViews;
    bool m_templateViewsRead = false;
    Ticker* m_reminders = nullptr;
};

} // namespace TW3Lib
