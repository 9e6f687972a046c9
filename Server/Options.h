#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>

namespace TW3Lib {

class Application;

// The one settings object of the library. Every setting is a string value in the registry
// under the settings base key; a get reads the registry (an empty value gives the setting's
// default) and a let writes it at once. Nothing is cached.
class Options : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool PlaySounds READ PlaySounds WRITE setPlaySounds)
    Q_PROPERTY(qint16 RandomRecipes READ RandomRecipes WRITE setRandomRecipes)
    Q_PROPERTY(qint32 QuantitySystem READ QuantitySystem WRITE setQuantitySystem)
    Q_PROPERTY(qint32 MeasureSystem READ MeasureSystem WRITE setMeasureSystem)
    Q_PROPERTY(qint16 MaxOccurrences READ MaxOccurrences WRITE setMaxOccurrences)
    Q_PROPERTY(qint16 CalendarFirstDayofWeek READ CalendarFirstDayofWeek WRITE setCalendarFirstDayofWeek)
    Q_PROPERTY(QString MailType READ MailType WRITE setMailType)
    Q_PROPERTY(QString MailShowDialog READ MailShowDialog WRITE setMailShowDialog)
    Q_PROPERTY(QString MailFromName READ MailFromName WRITE setMailFromName)
    Q_PROPERTY(QString MailFromEmail READ MailFromEmail WRITE setMailFromEmail)
    Q_PROPERTY(QString MailSMTPServer READ MailSMTPServer WRITE setMailSMTPServer)
    Q_PROPERTY(double DailyValue READ DailyValue WRITE setDailyValue)
    Q_PROPERTY(QString DefaultURL READ DefaultURL)
    Q_PROPERTY(QStringList MRU READ MRU)
    Q_PROPERTY(QString LastDatabasePath READ LastDatabasePath)

public:
    enum Hive : quint32 { HKCU = 0x80000001, HKLM = 0x80000002 };

    explicit Options(QObject* parent = nullptr);

    // Library-internal: the owning application; reading it builds the settings key again.
    void setApplication(TW3Lib::Application* application);
    TW3Lib::Application* application() const;

    // The folder of a kind (twPaths), always ending with a separator.
    Q_INVOKABLE QString Path(int PathType);
    Q_INVOKABLE QString DefaultTemplate(int ItemType);

    bool PlaySounds();
    void setPlaySounds(bool value);
    qint16 RandomRecipes();
    void setRandomRecipes(qint16 value);
    qint32 QuantitySystem();
    void setQuantitySystem(qint32 value);
    qint32 MeasureSystem();
    void setMeasureSystem(qint32 value);
    qint16 MaxOccurrences();
    void setMaxOccurrences(qint16 value);
    qint16 CalendarFirstDayofWeek();
    void setCalendarFirstDayofWeek(qint16 value);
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
    // The daily energy reference; 2000 when empty or when its leading number is 0.
    double DailyValue();
    void setDailyValue(double value);
    // The publisher's web site; its default is stored on the first read.
    QString DefaultURL();

    Q_INVOKABLE void AddToMRU(const QString& FilePath);
    QStringList MRU();
    QString LastDatabasePath();

    // Library-internal: mirrors the measure and quantity systems into the table "options".
    void UpdateDBOptions();

    // The read and write rules every setting follows. `key` is the sub-key below the settings
    // base key, beginning with a backslash.
    QString readText(quint32 hive, const QString& key, const QString& name,
                     const QString& defaultText = QString()) const;
    // The text as stored, without default and without trimming.
    QString readStored(quint32 hive, const QString& key, const QString& name) const;
    void writeText(quint32 hive, const QString& key, const QString& name, const QString& value);
    bool readBoolean(quint32 hive, const QString& key, const QString& name, bool defaultValue) const;
    qint32 readWhole(quint32 hive, const QString& key, const QString& name, qint32 defaultValue) const;
    void writeBoolean(quint32 hive, const QString& key, const QString& name, bool value);
    void writeWhole(quint32 hive, const QString& key, const QString& name, qint32 value);

private:
    void SetLastDatabasePath(const QString& path);

    QPointer<TW3Lib::Application> m_application;
};

} // namespace TW3Lib
