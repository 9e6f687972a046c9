#include "Options.h"

#include "Application.h"
#include "Database.h"
#include "LibraryState.h"
#include "Namespace.h"
#include "Paths.h"
#include "Quantities.h"
#include "Recordset.h"
#include "Registry.h"
#include "Variant.h"
#include "basServer.h"
#include "twEnums.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cmath>

namespace TW3Lib {

namespace {

QString fullKey(const QString& subKey)
{
    return library().SettingsKey + subKey;
}

QString withSeparator(const QString& path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

QString documentsFolder()
{
    return withSeparator(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

const QString kOptions = QStringLiteral("\\Options");
const QString kMail = QStringLiteral("\\Mail");
const QString kMruKey = QStringLiteral("\\MRU");

} // namespace

Options::Options(QObject* parent) : QObject(parent) {}

void Options::setApplication(TW3Lib::Application* application)
{
    m_application = application;
}

TW3Lib::Application* Options::application() const
{
    if (m_application) {
        library().SettingsKey = QStringLiteral("Software\\") + companyName() + QLatin1Char('\\') +
                                library().Title + QLatin1Char('\\') + m_application->Version();
    }
    return m_application;
}

QString Options::readText(quint32 hive, const QString& key, const QString& name,
                          const QString& defaultText) const
{
    QString value;
    Platform::Registry::read(hive, fullKey(key), name, value);
    if (value.trimmed().isEmpty())
        return defaultText;
    return value;
}

QString Options::readStored(quint32 hive, const QString& key, const QString& name) const
{
    QString value;
    Platform::Registry::read(hive, fullKey(key), name, value);
    return value;
}

void Options::writeText(quint32 hive, const QString& key, const QString& name, const QString& value)
{
    Platform::Registry::write(hive, fullKey(key), name, value);
}

bool Options::readBoolean(quint32 hive, const QString& key, const QString& name,
                          bool defaultValue) const
{
    const QString text = readText(hive, key, name, defaultValue ? QStringLiteral("-1")
                                                                : QStringLiteral("0"));
    try {
        return Vb::CBool(text);
    } catch (...) {
        return defaultValue;
    }
}

qint32 Options::readWhole(quint32 hive, const QString& key, const QString& name,
                          qint32 defaultValue) const
{
    const QString text = readText(hive, key, name, QString::number(defaultValue));
    try {
        return Vb::CLng(text);
    } catch (...) {
        return defaultValue;
    }
}

void Options::writeBoolean(quint32 hive, const QString& key, const QString& name, bool value)
{
    writeText(hive, key, name, value ? QStringLiteral("-1") : QStringLiteral("0"));
}

void Options::writeWhole(quint32 hive, const QString& key, const QString& name, qint32 value)
{
    writeText(hive, key, name, QString::number(value));
}

QString Options::Path(int PathType)
{
    const QString client = withSeparator(Platform::Paths::toInternal(library().ClientPath));
    if (PathType == twPathClient)
        return client;
    const QString name = basServer::MediaFolderOf(PathType);
    QString value;
    Platform::Registry::read(HKLM, fullKey(QStringLiteral("\\Paths")), name, value);
    if (!value.trimmed().isEmpty())
        return withSeparator(Platform::Paths::toInternal(value));
    const QString folder = PathType >= twPathImport ? documentsFolder() : client + name;
    const QString result = withSeparator(folder);
    Platform::Registry::write(HKLM, fullKey(QStringLiteral("\\Paths")), name, result);
    return result;
}

QString Options::DefaultTemplate(int ItemType)
{
    return readText(HKCU, QStringLiteral("\\Options\\DefaultTemplates"),
                    QStringLiteral("DefaultTemplate") + QString::number(ItemType));
}

bool Options::PlaySounds()
{
    return readBoolean(HKCU, kOptions, QStringLiteral("PlaySounds"), true);
}

void Options::setPlaySounds(bool value)
{
    writeBoolean(HKCU, kOptions, QStringLiteral("PlaySounds"), value);
}

qint16 Options::RandomRecipes()
{
    return static_cast<qint16>(readWhole(HKCU, kOptions, QStringLiteral("RandomRecipes"), 1000));
}

void Options::setRandomRecipes(qint16 value)
{
    writeWhole(HKCU, kOptions, QStringLiteral("RandomRecipes"), value);
}

qint32 Options::QuantitySystem()
{
    const qint32 value = readWhole(HKCU, kOptions, QStringLiteral("QuantitySystem"),
                                   basServer::twQuantityDecimal);
    return value == 0 ? basServer::twQuantityDecimal : value;
}

void Options::setQuantitySystem(qint32 value)
{
    writeWhole(HKCU, kOptions, QStringLiteral("QuantitySystem"), value);
    UpdateDBOptions();
}

qint32 Options::MeasureSystem()
{
    const qint32 value = readWhole(HKCU, kOptions, QStringLiteral("MeasureSystem"), 1);
    return value == 0 ? 1 : value;
}

void Options::setMeasureSystem(qint32 value)
{
    writeWhole(HKCU, kOptions, QStringLiteral("MeasureSystem"), value);
    UpdateDBOptions();
}

qint16 Options::MaxOccurrences()
{
    const QString text = readText(HKCU, kOptions, QStringLiteral("MaxOccurrences"));
    if (text.trimmed().isEmpty() || Vb::Val(text) < 1)
        return 30;
    return static_cast<qint16>(std::lround(Vb::Val(text)));
}

void Options::setMaxOccurrences(qint16 value)
{
    writeWhole(HKCU, kOptions, QStringLiteral("MaxOccurrences"), value);
}

qint16 Options::CalendarFirstDayofWeek()
{
    return static_cast<qint16>(
        readWhole(HKCU, QStringLiteral("\\Options\\Calendar"), QStringLiteral("CalendarFirstDayofWeek"), 2));
}

void Options::setCalendarFirstDayofWeek(qint16 value)
{
    writeWhole(HKCU, QStringLiteral("\\Options\\Calendar"), QStringLiteral("CalendarFirstDayofWeek"), value);
}

QString Options::MailType()
{
    return readStored(HKLM, kMail, QStringLiteral("MailType"));
}

void Options::setMailType(const QString& value)
{
    writeText(HKLM, kMail, QStringLiteral("MailType"), value);
}

QString Options::MailShowDialog()
{
    return readStored(HKLM, kMail, QStringLiteral("ShowDialog"));
}

void Options::setMailShowDialog(const QString& value)
{
    writeText(HKLM, kMail, QStringLiteral("ShowDialog"), value);
}

QString Options::MailFromName()
{
    return readStored(HKLM, kMail, QStringLiteral("FromName"));
}

void Options::setMailFromName(const QString& value)
{
    writeText(HKLM, kMail, QStringLiteral("FromName"), value);
}

QString Options::MailFromEmail()
{
    return readStored(HKLM, kMail, QStringLiteral("FromEmail"));
}

void Options::setMailFromEmail(const QString& value)
{
    writeText(HKLM, kMail, QStringLiteral("FromEmail"), value);
}

QString Options::MailSMTPServer()
{
    return readStored(HKLM, kMail, QStringLiteral("SMTPServer"));
}

void Options::setMailSMTPServer(const QString& value)
{
    writeText(HKLM, kMail, QStringLiteral("SMTPServer"), value);
}

double Options::DailyValue()
{
    const double value = Vb::Val(readText(HKCU, kOptions, QStringLiteral("DailyValue")));
    return value == 0 ? 2000 : value;
}

void Options::setDailyValue(double value)
{
    writeText(HKCU, kOptions, QStringLiteral("DailyValue"), Vb::numberText(value));
}

QString Options::DefaultURL()
{
    const QString stored = readText(HKLM, QStringLiteral("\\Update"), QStringLiteral("DefaultURL"));
    if (!stored.trimmed().isEmpty())
        return stored;
    const QString address = QStringLiteral("http://www.pantrio.example/");
    writeText(HKLM, QStringLiteral("\\Update"), QStringLiteral("DefaultURL"), address);
    return address;
}

void Options::AddToMRU(const QString& FilePath)
{
    try {
        if (!FilePath.endsWith(QLatin1String(".box")))
            return;
        QStringList entries{FilePath};
        for (const QString& previous : MRU()) {
            const QString path = previous.trimmed();
            if (path.isEmpty() || !QFileInfo::exists(path))
                continue;
            const bool known = std::any_of(entries.begin(), entries.end(), [&](const QString& e) {
                return e.compare(path, Qt::CaseInsensitive) == 0;
            });
            if (!known)
                entries.append(path);
        }
        SetLastDatabasePath(withSeparator(QFileInfo(Platform::Paths::toInternal(FilePath)).absolutePath()));
        QString order;
        for (int i = 0; i < entries.size() && i < 20; ++i) {
            const QString letter(QChar(97 + i));
            order += letter;
            writeText(HKCU, kMruKey, letter, entries.at(i));
        }
        writeText(HKCU, kMruKey, QStringLiteral("mru"), order);
    } catch (const std::exception& error) {
        basServer::WriteTrace(-1, QStringLiteral("Options.AddToMRU()"), 5,
                              QString::fromLocal8Bit(error.what()));
    }
}

QStringList Options::MRU()
{
    QStringList paths;
    const QString order = readText(HKCU, kMruKey, QStringLiteral("mru"));
    for (const QChar letter : order) {
        const QString path = readText(HKCU, kMruKey, QString(letter));
        if (!path.isEmpty() && QFileInfo(path).isFile())
            paths.append(path);
    }
    return paths;
}

QString Options::LastDatabasePath()
{
    const QString path = readText(HKCU, kMruKey, QStringLiteral("LastDatabasePath"));
    return path.trimmed().isEmpty() ? documentsFolder() : path;
}

void Options::SetLastDatabasePath(const QString& path)
{
    writeText(HKCU, kMruKey, QStringLiteral("LastDatabasePath"), path);
}

void Options::UpdateDBOptions()
{
    TW3Lib::Application* owner = m_application;
    Namespace* session = owner ? owner->Session() : nullptr;
    KvADO::Database* database = session ? session->Database() : nullptr;
    if (!database)
        return;
    basServer::WriteTrace(0, QStringLiteral("Options.UpdateDBOptions(): Deleting options from the database"));
    database->ExecuteSQL(QStringLiteral("DELETE FROM options"));
    basServer::WriteTrace(0, QStringLiteral("Options.UpdateDBOptions(): Inserting new options to the database"));
    database->ExecuteSQL(QStringLiteral("INSERT INTO options (measure_system, quantity_system) VALUES (?, ?)"),
                         {MeasureSystem(), QuantitySystem()});
}

} // namespace TW3Lib
