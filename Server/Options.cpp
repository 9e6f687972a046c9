/*
 * Serves settings from two caches laid over the registry, keeps the quick-find, recently used and
 * backup lists there, and converts the case of texts. Outside a hold, readSetting uses the
 * longer-lived cache of keptRead where the setting allows it; inside a hold it uses a list of its
 * own. A write updates neither cache: both compare a registry counter at the next read and empty
 * themselves when it has moved. List entries bypass the caches and are stored as numbered or
 * lettered values, with a count or an order text saying which of them are in use. The list methods
 * trace an exception instead of passing it on.
 */
#include "Options.h"

#include "Application.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "KvError.h"
#include "LibraryState.h"
#include "Namespace.h"
#include "OpenRows.h"
#include "OptionSettings.h"
#include "Paths.h"
#include "Recordset.h"
#include "Registry.h"
#include "Swallowed.h"
#include "Variant.h"
#include "basServer.h"
#include "twEnums.h"

#include <QFileInfo>
#include <QLocale>
#include <algorithm>

namespace TW3Lib {

namespace {

const QString kOptionsSource = QStringLiteral("Options");
const QString kMruKey = QStringLiteral("\\MRU");
const QString kBackupFiles = QStringLiteral("\\Backup\\Files");
// Ends with a separator because the name of the list is appended directly: the list "Recipes"
// lives under "\QuickFind\Recipes".
const QString kQuickFind = QStringLiteral("\\QuickFind\\");

// Only a forward slash counts as a separator, so a path must be in the internal form first; an
// empty path becomes "/".
QString withSeparator(const QString& path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

void traceOptionsError(const QString& member, const std::exception& error)
{
    basServer::WriteTrace(-1, QStringLiteral("Options.") + member, error);
}

// The first letter in upper case, the rest in lower case, in the user's locale.
QString capitalised(const QString& text)
{
    // Only the first character is raised, whether or not it is a letter: "2 EGGS" gives "2 eggs".
    if (text.isEmpty())
        return text;
    const QLocale locale = QLocale::system();
    return locale.toUpper(text.left(1)) + locale.toLower(text.mid(1));
}

// Sentences end at a full stop followed by white space or the end of the text; a full stop
// inside a number ("1.5 cups") ends nothing.
QString sentenceCase(const QString& text)
{
    QStringList pieces;
    int start = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('.'))
            continue;
        // A full stop at the very end passes this test too, which leaves an empty last piece
        // behind it.
        if (i + 1 < text.size() && !text.at(i + 1).isSpace())
            continue;
        pieces.append(text.mid(start, i - start));
        start = i + 1;
    }
    pieces.append(text.mid(start));
    for (QString& piece : pieces)
        piece = capitalised(piece.trimmed());
    // The empty last piece is what keeps a closing full stop. "MIX WELL. ADD 1.5 CUPS." splits
    // into "Mix well", "Add 1.5 cups" and "", joins to "Mix well. Add 1.5 cups. " and loses only
    // the last space. White space after a full stop, line breaks included, comes out as one space.
    return pieces.join(QStringLiteral(". ")).trimmed();
}

// Punctuation is not in the set, so a hyphen or an apostrophe does not start a new word: titleCase
// turns "half-and-half" into "Half-and-half".
bool isWordSeparator(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
           c == QLatin1Char('\v') || c == QLatin1Char('\f') || c == QLatin1Char('\r') ||
           c == QChar(0);
}

QString titleCase(const QString& text)
{
    const QLocale locale = QLocale::system();
    QString result;
    result.reserve(text.size());
    bool wordStart = true;
    for (const QChar c : text) {
        result += wordStart ? locale.toUpper(QString(c)) : locale.toLower(QString(c));
        wordStart = isWordSeparator(c);
    }
    return result;
}

} // namespace

using OptionSettings::setting;

Options::Options(QObject* parent) : QObject(parent) {}

// The pointer is a QPointer, so it is not owned and turns null when the application is destroyed.
// Setting it does not build the settings key; that happens in application().
void Options::setApplication(TW3Lib::Application* application)
{
    m_application = application;
}

TW3Lib::Application* Options::application() const
{
    // Reading the application has a side effect: the settings key is rebuilt from its current
    // version. When the key differs from the one keptRead remembers, the kept values are dropped.
    // Without an application the key stays as it was.
    if (m_application) {
        library().SettingsKey = QStringLiteral("Software\\") + companyName() + QLatin1Char('\\') +
                                library().Title + QLatin1Char('\\') + m_application->Version();
    }
    return m_application;
}

// --- The read and write rules ---

// A value is kept between changes unless its default is made at the read from something the
// settings do not hold (the clock, the folders of the machine).
bool Options::keptBetweenChanges(const Setting& setting)
{
    // A null maker means a fixed default. A new maker counts as not kept until it is named here,
    // so forgetting it costs extra reads, not stale values.
    const MakeDefault make = setting.fallback.make;
    return !make || make == OptionSettings::quantitySystemOfMeasures ||
           make == OptionSettings::localeMeasureSystem;
}

QVariant Options::readSetting(const Setting& setting, int argument)
{
    // Without a hold, a setting that may not be kept is read afresh at each call. Under a hold
    // even such a setting keeps its first value, so the rows of one pass agree.
    if (m_holds == 0)
        return keptBetweenChanges(setting) ? keptRead(setting, argument)
                                           : setting.read(*this, argument);
    // This counter follows changes made by this process, while keptRead uses the generation, which
    // also covers other programs. That is why a foreign change stays unseen until the hold ends.
    const quint64 changes = Platform::Registry::changeCount();
    if (changes != m_heldChanges) {
        m_held.clear();
        m_heldTemplates.clear();
        m_heldChanges = changes;
    }
    // Settings are matched by address, so the Setting objects must stay in place for as long as
    // values are held. The argument is part of the match because one setting can hold a value per
    // item kind or destination.
    for (const HeldValue& held : std::as_const(m_held)) {
        if (held.setting == &setting && held.argument == argument)
            return held.value;
    }
    // A read that stores a default changes the count again: the next read starts afresh.
    QVariant value = setting.read(*this, argument);
    m_held.append(HeldValue{&setting, argument, value});
    return value;
}

QVariant Options::keptRead(const Setting& setting, int argument)
{
    const quint64 generation = Platform::Registry::generation();
    const QString& settingsKey = library().SettingsKey;
    // The settings key is compared as well as the generation, since a new key points at other
    // values even when no file has changed.
    if (generation != m_keptGeneration || settingsKey != m_keptSettingsKey) {
        m_kept.clear();
        m_keptGeneration = generation;
        m_keptSettingsKey = settingsKey;
    }
    const KeptKey key{&setting, argument};
    const auto found = m_kept.constFind(key);
    if (found != m_kept.cend())
        return *found;
    // A read that raises an error leaves here before the insert, so the failure is not cached and
    // the next call tries again.
    QVariant value = setting.read(*this, argument);
    // A read that stored its default changed the files: the next read starts afresh anyway.
    m_kept.insert(key, value);
    return value;
}

Options::HeldReads::HeldReads(Options* options) : m_options(options)
{
    // Holds nest: only the outermost one, which finds the count at 0, starts with empty lists, and
    // inner ones share what it has read. A null options pointer makes the hold do nothing.
    if (options && options->m_holds++ == 0) {
        options->m_held.clear();
        options->m_heldTemplates.clear();
        options->m_heldChanges = Platform::Registry::changeCount();
    }
}

Options::HeldReads::~HeldReads()
{
    // The QPointer is null if the options object died during the hold, and then there is nothing
    // to release. Otherwise the values go only when the last hold ends.
    if (m_options && --m_options->m_holds == 0) {
        m_options->m_held.clear();
        m_options->m_heldTemplates.clear();
    }
}

// No cache is cleared here; a stored change moves the registry's counters, and the next read
// notices that.
void Options::write(const Setting& setting, const QVariant& value, int argument)
{
    setting.write(*this, value, argument);
}

// --- Lists ---

QObject* Options::GetDefaultUser()
{
    QObject* user = nullptr;
    try {
        TW3Lib::Application* owner = m_application;
        Namespace* session = owner ? owner->Session() : nullptr;
        KvADO::Database* database = session ? session->Database() : nullptr;
        if (!database)
            return nullptr;
        // The query has no ORDER BY, so the first user is whichever row the database returns
        // first. An empty table gives null.
        OpenRows rows(database,
                      database->OpenRecordset(QStringLiteral("SELECT id FROM users"), 1, 1));
        if (rows && !rows->isEOF()) {
            const qint32 id = Vb::CLng(rows->Fields()->Item(QStringLiteral("ID"))->Value());
            user = owner->GetItem(twItemType::User, id);
        }
    } catch (const std::exception& error) {
        traceOptionsError(QStringLiteral("GetDefaultUser()"), error);
    }
    return user;
}

void Options::AddToQuickFind(const QString& Key, const QString& LookFor, int)
{
    try {
        QStringList entries = QuickFind(Key);
        // A text already in the list keeps its place; using it again does not make it newer.
        if (entries.contains(LookFor, Qt::CaseSensitive))
            return;
        // With a maximum of 3, adding "d" to "a, b, c" gives "b, c, d", written again as 1 to 3
        // because each entry has moved down. With a maximum of 0 and an empty list, nothing is
        // added.
        if (entries.size() < QuickFindMax()) {
            entries.append(LookFor);
        } else if (!entries.isEmpty()) {
            entries.removeFirst();
            entries.append(LookFor);
        }
        const QString key = kQuickFind + Key;
        for (int i = 0; i < entries.size(); ++i) {
            if (!entries.at(i).isEmpty())
                Setting::storeText(HKCU, key, QString::number(i + 1), entries.at(i));
        }
        // The count goes last: if storing an entry raises an error, the old count stays in force.
        Setting::storeText(HKCU, key, QStringLiteral("Count"), QString::number(entries.size()));
    } catch (const std::exception& error) {
        traceOptionsError(QStringLiteral("AddToQuickFind()"), error);
    }
}

QStringList Options::QuickFind(const QString& Key)
{
    QStringList entries;
    try {
        const QString key = kQuickFind + Key;
        const QString count = Setting::storedText(HKCU, key, QStringLiteral("Count"));
        const qint32 total = Vb::CLng(Vb::Val(count));
        // Entries are numbered from 1, matching the i + 1 in AddToQuickFind; a count of 0 or less
        // gives an empty list.
        for (qint32 i = 1; i <= total; ++i)
            entries.append(Setting::storedText(HKCU, key, QString::number(i)));
    } catch (const std::exception& error) {
        traceOptionsError(QStringLiteral("QuickFind_Get()"), error);
        entries.clear();
    }
    return entries;
}

void Options::AddToMRU(const QString& FilePath)
{
    try {
        // The comparison is case-sensitive, so "menu.BOX" is ignored without a trace.
        if (!FilePath.endsWith(QLatin1String(".box")))
            return;
        QStringList entries{FilePath};
        // The old list must be read before the loop below, which reuses the same letters and
        // overwrites its paths. The new file is already first, so an older mention of it, in any
        // letter case, is dropped as a duplicate.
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
        // The path is converted first because QFileInfo and withSeparator work with forward
        // slashes; the list itself stores FilePath as it was given.
        SetLastDatabasePath(
            withSeparator(QFileInfo(Platform::Paths::toInternal(FilePath)).absolutePath()));
        QString order;
        // Character 97 is "a", so up to 20 files take the letters "a" to "t" and older ones fall
        // off the end.
        for (int i = 0; i < entries.size() && i < 20; ++i) {
            const QString letter(QChar(97 + i));
            order += letter;
            Setting::storeText(HKCU, kMruKey, letter, entries.at(i));
        }
        // Three files give the order "abc". MRU() follows only this text, so paths left under
        // later letters are ignored.
        write(setting("MRU"), order);
    } catch (const std::exception& error) {
        traceOptionsError(QStringLiteral("AddToMRU()"), error);
    }
}

QStringList Options::MRU()
{
    QStringList paths;
    try {
        const QString order = read<QString>(setting("MRU"));
        for (const QChar letter : order) {
            const QString path = Setting::storedText(HKCU, kMruKey, QString(letter));
            // A missing file is only left out of the result; its stored entry stays until AddToMRU
            // next rewrites the list.
            if (!path.isEmpty() && QFileInfo(path).isFile())
                paths.append(path);
        }
    } catch (const std::exception& error) {
        traceOptionsError(QStringLiteral("MRU_Get()"), error);
        paths.clear();
    }
    return paths;
}

// Only the getter is public; the folder changes through the private setter below, which AddToMRU
// calls.
OPTION_SETTING_READ_ACCESSOR(QString, LastDatabasePath)

void Options::SetLastDatabasePath(const QString& path)
{
    write(setting("LastDatabasePath"), path);
}

std::unique_ptr<Platform::KeyedCollection<QString>> Options::BackupFiles()
{
    try {
        auto files = std::make_unique<Platform::KeyedCollection<QString>>(kOptionsSource);
        const QString count = Setting::storedText(HKLM, kBackupFiles, QStringLiteral("Count"));
        // A missing or blank count is taken as 0 here, so CInt only receives text with something
        // in it.
        const qint16 n = count.trimmed().isEmpty() ? 0 : Vb::CInt(count);
        for (qint16 i = 1; i <= n; ++i) {
            const QString file =
                Setting::storedText(HKLM, kBackupFiles, QStringLiteral("File") + QString::number(i))
                    .trimmed();
            // The path is also the key, so a file listed twice is checked for and added once.
            if (!file.isEmpty() && !files->Exists(file))
                files->Add(file, file);
        }
        return files;
    } catch (const std::exception& error) {
        traceOptionsError(QStringLiteral("BackupFiles_Get()"), error);
        // Null means that the read failed, while an empty collection means that no files are
        // listed; callers must test for null before using the result.
        return nullptr;
    }
}

QString Options::ChangeCase(const QString& TextToConvert, int CaseType)
{
    try {
        switch (CaseType) {
        case twCaseSentence:
            return sentenceCase(TextToConvert);
        case twCaseLower:
            return QLocale::system().toLower(TextToConvert);
        case twCaseUpper:
            return QLocale::system().toUpper(TextToConvert);
        case twCaseTitle:
            return titleCase(TextToConvert);
        // twCaseOriginal and unknown values both end here and leave the text unchanged.
        default:
            return TextToConvert;
        }
    } catch (const std::exception& error) {
        traceOptionsError(QStringLiteral("ChangeCase()"), error);
        return QString();
    }
}

void Options::UpdateDBOptions()
{
    Platform::guardLoadStep(
        "mirror the measure systems in the options table",
        "the mirror is refreshed at the next log-on or change", [this] {
            TW3Lib::Application* owner = m_application;
            Namespace* session = owner ? owner->Session() : nullptr;
            KvADO::Database* database = session ? session->Database() : nullptr;
            // With no open database there is nothing to mirror, and the step ends without an
            // error.
            if (!database)
                return;
            // Read first: a setting that does not convert must not leave the table empty.
            const qint32 measureSystem = MeasureSystem();
            const qint32 quantitySystem = QuantitySystem();
            basServer::WriteTrace(
                0, QStringLiteral("Options.UpdateDBOptions(): Deleting options from the database"));
            // The whole table is emptied and one row is put back, so repeated runs do not pile up
            // rows.
            database->ExecuteSQL(QStringLiteral("DELETE FROM options"));
            basServer::WriteTrace(
                0,
                QStringLiteral("Options.UpdateDBOptions(): Inserting new options to the database"));
            // The values are bound by position, so their order must match the column list.
            database->ExecuteSQL(
                QStringLiteral(
                    "INSERT INTO options (measure_system, quantity_system) VALUES (?, ?)"),
                {measureSystem, quantitySystem});
        });
}

} // namespace TW3Lib
