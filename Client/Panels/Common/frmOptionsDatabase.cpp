/*
 * Runs maintenance on the open database: it compacts it with its present locale or with one picked
 * from a list, and reports the outcome in a message. readInputs needs a session with an open
 * database; it fills the locale list and remembers the database path, which openAgain later uses
 * to open the file again. Both commands go through compactWith and leave their result in
 * m_rebuilt, which done turns into the dialog's result. The buttons act at once, so OK has nothing
 * left to store. The links and the backup wizard are side paths that do not touch m_rebuilt.
 */
#include "frmOptionsDatabase.h"

#include "Application.h"
#include "Component.h"
#include "FlatButton.h"
#include "FlatControl.h"
#include "Helper.h"
#include "Hyperlink.h"
#include "LibraryContext.h"
#include "MessageSink.h"
#include "Namespace.h"
#include "Options.h"
#include "SettingsControls.h"
#include "ShellOpen.h"
#include "Swallowed.h"
#include "VbControls.h"
#include "basSettings.h"
#include "twEnums.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QTextStream>
#include <exception>
#include <memory>
#include <stdexcept>

namespace {

const QLatin1String kDatabaseSource("frmOptionsDatabase");
constexpr int kDatabaseCaption = 14053;
constexpr int kDatabaseHelpContext = 1230;
constexpr int kCountryLine = 14054;
constexpr int kLanguageLine = 14055;
constexpr int kCompacted = 14056;
constexpr int kNotCompacted = 14057;
constexpr int kLocaleChanged = 14058;
constexpr int kStillOpen = 14060;
constexpr int kCopiesKept = 14061;
constexpr int kCopiesAdvice = 14062;
constexpr int kUserInterfaceFolder = 5; // twPathUI
constexpr int kDatabaseWidth = 400;
constexpr int kDatabaseHeight = 372;
const QString kBreak = QStringLiteral("\r\n");

// The link gets its fixed text here but no address. readInputs puts the address in the link's tag,
// where openLink looks for it.
kvcmctl1::Hyperlink* makeLink(QWidget* parent, const char* name, const QString& text,
                              const QRect& place)
{
    auto* link = SettingsControls::make<kvcmctl1::Hyperlink>(parent, name, 0, place);
    link->setText(text);
    link->setForeColor(0xFF0000); // blue
    link->setShowUnderline(kvcmctl1::Hyperlink::ShowNever);
    return link;
}

// An entry's identifier: the text between the first and the second "=", a whole number.
int localeIdentifier(const QString& line, int firstEquals)
{
    // In "Name=12=x" the first "=" is at 4 and the second at 7, so mid(5, 2) gives "12". Without a
    // second "=" the length is -1, which makes mid take the rest of the line.
    const int second = line.indexOf(QLatin1Char('='), firstEquals + 1);
    const QString number = line.mid(firstEquals + 1, second < 0 ? -1 : second - firstEquals - 1);
    bool ok = false;
    const int identifier = number.trimmed().toInt(&ok);
    // One bad number gives up the whole list: neither readLocales nor readInputs catches this
    // exception.
    if (!ok)
        throw std::invalid_argument("a locale identifier is no whole number");
    return identifier;
}

} // namespace

frmOptionsDatabase::frmOptionsDatabase(QWidget* parent)
    : CommonDialogFrame(kDatabaseHelpContext, parent)
{
    VbControls::setTag(this, QString::number(kDatabaseCaption));
    layOutCompaction();
    layOutLocale();
    cancelButton()->hide(); // Escape and the close box end the dialog as OK does
    SettingsControls::placeFrameButtons(*this, kDatabaseWidth, kDatabaseHeight);
    fixSize(kDatabaseWidth, kDatabaseHeight);
}

// Defaulted here and not in the header, because destroying the unique_ptr needs the complete
// FlatControl type, which the header only declares.
frmOptionsDatabase::~frmOptionsDatabase() = default;

void frmOptionsDatabase::layOutCompaction()
{
    QGroupBox* frame = SettingsControls::makeFrame(this, "fraCompact", 14044,
                                                   QRect(8, 6, kDatabaseWidth - 16, 96));
    SettingsControls::makeText(frame, "lblTitle", 14045, QRect(12, 18, 360, 44));
    m_compact = SettingsControls::make<kvcmctl1::FlatButton>(frame, "cmdCompact", 14046,
                                                             QRect(12, 66, 120, 21));
    connect(m_compact, &kvcmctl1::FlatButton::Click, this, &frmOptionsDatabase::compact);
}

void frmOptionsDatabase::layOutLocale()
{
    QGroupBox* frame = SettingsControls::makeFrame(this, "fraLocale", 14047,
                                                   QRect(8, 108, kDatabaseWidth - 16, 226));
    SettingsControls::makeText(frame, "lblLocale", 14048, QRect(12, 18, 360, 30));
    m_q1008 = makeLink(frame, "lnkQ1008", QStringLiteral("Q1008 - Changing Locales"),
                       QRect(24, 50, 200, 16));
    m_q1009 = makeLink(frame, "lnkQ1009", QStringLiteral("Q1009 - Default Locales"),
                       QRect(24, 68, 200, 16));
    SettingsControls::makeText(frame, "lblBackup", 14049, QRect(12, 90, 360, 30));
    m_backup = SettingsControls::make<kvcmctl1::FlatButton>(frame, "cmdBackup", 14050,
                                                            QRect(12, 122, 120, 21));
    m_localeInfo = SettingsControls::makeText(frame, "lblLocaleInfo", 0, QRect(12, 150, 360, 30));
    SettingsControls::make<QLabel>(frame, "lblChoose", 14051, QRect(12, 188, 80, 21));
    m_locales = SettingsControls::make<QComboBox>(frame, "cboLocale", 0, QRect(96, 188, 156, 21));
    m_locales->setEditable(false);
    m_changeLocale = SettingsControls::make<kvcmctl1::FlatButton>(frame, "cmdChangeLocale", 14052,
                                                                  QRect(258, 188, 114, 21));
    connect(m_backup, &kvcmctl1::FlatButton::Click, this, &frmOptionsDatabase::startBackupWizard);
    connect(m_changeLocale, &kvcmctl1::FlatButton::Click, this, &frmOptionsDatabase::changeLocale);
    // The link is captured by value, so each connection keeps its own link after the loop has
    // ended.
    for (kvcmctl1::Hyperlink* link : {m_q1008, m_q1009})
        connect(link, &kvcmctl1::Hyperlink::Click, this, [this, link] { openLink(link); });
}

// Gives an empty string when there is no helper, so callers can join texts without testing for
// one.
QString frmOptionsDatabase::text(int id) const
{
    Resource::Helper* helper = library().helper();
    return helper ? helper->Translate(id) : QString();
}

// For a German locale in Germany this gives "Germany (Deutschland)", and languageName gives
// "German (Deutsch)".
QString frmOptionsDatabase::countryName(const QLocale& locale)
{
    return QLocale::territoryToString(locale.territory()) + QStringLiteral(" (") +
           locale.nativeTerritoryName() + QLatin1Char(')');
}

QString frmOptionsDatabase::languageName(const QLocale& locale)
{
    return QLocale::languageToString(locale.language()) + QStringLiteral(" (") +
           locale.nativeLanguageName() + QLatin1Char(')');
}

void frmOptionsDatabase::readInputs()
{
    TW3Lib::Application* application = library().application();
    TW3Lib::Options& options = basSettings::ProgramOptions(library(), kDatabaseSource);
    TW3Lib::Namespace* session = application->Session();
    // Tested before any control is filled, because the locale and the path read below both come
    // from the open database.
    if (!session || !session->Database())
        throw std::runtime_error("no open database");
    // Kept in a member so that the object attached to the list outlives this call.
    if (options.PerformanceFlatCombos()) {
        m_flatLook = std::make_unique<kvcmctl1::FlatControl>();
        m_flatLook->Attach(m_locales);
    }
    m_backup->setEnabled(application->HasWizard(TW3Lib::twWizardBackupRestore));
    const QLocale own = QLocale::system();
    Resource::Helper* helper = library().helper();
    if (helper) {
        m_localeInfo->setText(
            helper->Translate(kCountryLine, nullptr, QString(), false, countryName(own)) +
            QLatin1Char(' ') +
            helper->Translate(kLanguageLine, nullptr, QString(), false, languageName(own)));
    }
    // Folder and file name are joined as they are, so the folder path has to end with its own
    // separator.
    readLocales(options.Path(kUserInterfaceFolder) + QLatin1String(kLocaleFile),
                session->DatabaseLocale());
    // Taken now, while the database is open. Compaction closes it, and openAgain needs the path to
    // find it again.
    m_databasePath = session->DatabaseFile();
    const QString support = options.SupportURL();
    m_q1008->setTag(support + QStringLiteral("/kb/common/q1008.htm"));
    m_q1009->setTag(support + QStringLiteral("/kb/common/q1009.htm"));
}

void frmOptionsDatabase::readLocales(const QString& file, int current)
{
    QFile list(file);
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("the locale list cannot be read");
    QTextStream lines(&list);
    int chosen = -1;
    while (!lines.atEnd()) {
        const QString line = lines.readLine();
        const int equals = line.indexOf(QLatin1Char('='));
        // Blank lines and lines without "=" are passed over silently; only an entry with a "=" can
        // fail on its number.
        if (line.trimmed().isEmpty() || equals < 0)
            continue;
        const int identifier = localeIdentifier(line, equals);
        // The identifier travels as the item's data, and changeLocale reads it back from there.
        // The visible name is the text before the first "=", spaces included.
        m_locales->addItem(line.left(equals), identifier);
        if (identifier == current)
            chosen = m_locales->count() - 1; // the last of several
    }
    // A combo box selects its first item by itself when that item is added to an empty list.
    // Setting -1 undoes this when the database's locale is not in the file, so no wrong locale
    // appears as the current one.
    m_locales->setCurrentIndex(chosen);
}

// Compacts with the locale the database already has, so its sort order stays as it is. The two
// copy names are filled by reference and are needed only for the failure message.
void frmOptionsDatabase::compact()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString firstCopy;
    QString secondCopy;
    try {
        TW3Lib::Namespace* session = library().application()->Session();
        m_rebuilt = compactWith(session->DatabaseLocale(), firstCopy, secondCopy);
    } catch (const std::exception&) {
        // An exception skips the assignment above, so without this line an earlier success would
        // still stand and the dialog would end as accepted.
        m_rebuilt = false;
    }
    // Override cursors form a stack, so each set needs one restore. It comes after the catch to
    // cover both outcomes, and before the message so that the user does not answer it under a wait
    // cursor.
    QApplication::restoreOverrideCursor();
    if (m_rebuilt)
        showInformation(text(kCompacted));
    else
        showFailure(firstCopy, secondCopy);
}

void frmOptionsDatabase::changeLocale()
{
    const int entry = m_locales->currentIndex();
    QString firstCopy;
    QString secondCopy;
    if (entry >= 0) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        try {
            m_rebuilt = compactWith(m_locales->itemData(entry).toInt(), firstCopy, secondCopy);
        } catch (const std::exception&) {
            m_rebuilt = false;
        }
        QApplication::restoreOverrideCursor();
    }
    // Both tests are needed. With no entry chosen nothing is compacted, but m_rebuilt may still be
    // true from an earlier run, and it keeps that value for done.
    if (entry >= 0 && m_rebuilt) {
        showInformation(text(kLocaleChanged) + kBreak + kBreak + QLatin1Char('\t') +
                        m_locales->itemText(entry));
    } else {
        showFailure(firstCopy, secondCopy);
    }
}

bool frmOptionsDatabase::compactWith(int locale, QString& firstCopy, QString& secondCopy)
{
    TW3Lib::Namespace* session = library().application()->Session();
    // Without a session the call is skipped: the result is false and both names stay empty, so the
    // failure message mentions no copies.
    const bool compacted = session && session->CompactDatabase(locale, firstCopy, secondCopy);
    // Compaction closes the database; it is opened again whether or not it succeeded, so a
    // failure leaves the user with the database they had.
    openAgain();
    return compacted;
}

// Opens the user database again in a new session; a failure here is the session's to report.
void frmOptionsDatabase::openAgain()
{
    const auto reopen = [&] {
        TW3Lib::Application* application = library().application();
        TW3Lib::Namespace* session = application->Session();
        // The database has to be obtained first; only then is the namespace for the same path
        // asked for and logged on. A null at either step ends the attempt, and compactWith's
        // result does not change, as it speaks of the compaction alone.
        if (!session || !session->GetDatabase(m_databasePath))
            return;
        if (TW3Lib::Namespace* reopened = application->GetNamespace(m_databasePath))
            reopened->Logon();
    };
    Platform::guardCommand("open the database again", "a failure here is the session's to report",
                           reopen);
}

void frmOptionsDatabase::showInformation(const QString& message)
{
    Platform::MessageRequest request;
    request.text = message;
    request.caption = windowTitle();
    request.icon = Platform::MessageRequest::Icon::Information;
    Platform::MessageSink::show(request);
}

void frmOptionsDatabase::showFailure(const QString& firstCopy, const QString& secondCopy)
{
    QString message = text(kNotCompacted) + kBreak + kBreak + text(kStillOpen);
    // The first name decides for both: when it is empty the message ends after the "still open"
    // text, otherwise both names and the advice follow.
    if (!firstCopy.isEmpty()) {
        message += kBreak + kBreak + text(kCopiesKept) + kBreak + kBreak + firstCopy + kBreak +
                   secondCopy + kBreak + kBreak + text(kCopiesAdvice);
    }
    Platform::MessageRequest request;
    request.text = message;
    request.caption = windowTitle();
    request.icon = Platform::MessageRequest::Icon::Warning;
    Platform::MessageSink::show(request);
}

void frmOptionsDatabase::startBackupWizard()
{
    const auto startWizard = [&] {
        TW3Lib::Application* application = library().application();
        // Tested again at the click, although readInputs already disables the button when the
        // wizard is absent.
        if (!application || !application->HasWizard(TW3Lib::twWizardBackupRestore))
            return;
        // The wizard is created by name and owned here, so it is destroyed when this lambda
        // returns. LoadMe therefore has to complete its use of the object within the call.
        std::unique_ptr<QObject> wizard(
            Platform::Component::create(QStringLiteral("kvbakres.Wizard")));
        if (!wizard)
            return;
        // Both properties are set before LoadMe, so the wizard has them when it runs. They are
        // plain pointers and pass on no ownership.
        Platform::Component::setProperty(wizard.get(), QStringLiteral("Application"),
                                         QVariant::fromValue<QObject*>(application));
        Platform::Component::setProperty(wizard.get(), QStringLiteral("Language"),
                                         QVariant::fromValue<QObject*>(library().helper()));
        Platform::Component::call(wizard.get(), QStringLiteral("LoadMe"));
    };
    Platform::guardCommand("start the backup wizard",
                           "the options stay open when the wizard cannot start", startWizard);
}

void frmOptionsDatabase::openLink(kvcmctl1::Hyperlink* link)
{
    // Only a web address opens; nothing is reported when it cannot.
    const QString address = link->Tag();
    // The comparison is case-sensitive and tests only the start of the address. An empty tag, as
    // before readInputs has run, matches neither prefix and opens nothing.
    if (address.startsWith(QLatin1String("https://")) ||
        address.startsWith(QLatin1String("http://")))
        kvcmnfnc::ShellOpen::open(address);
}

// The result passed in is ignored on purpose. Pressing OK without having compacted gives Rejected,
// and a success followed by a failed run gives Rejected too.
void frmOptionsDatabase::done(int)
{
    // OK, Escape and the close box alike: "cancelled" unless the last compaction succeeded.
    CommonDialogFrame::done(m_rebuilt ? QDialog::Accepted : QDialog::Rejected);
}
