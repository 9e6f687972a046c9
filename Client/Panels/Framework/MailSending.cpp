/*
 * Sends the files of an export folder as one mail and reports on it in a progress box. A send
 * turns the typed text into addresses, gathers or zips the files, then hands both to the desktop's
 * composer or to the SMTP sender. The steps report trouble either by an exception or by false with
 * an error text, and both end in the same failure message. Typed addresses are remembered only
 * after success. An abort can arrive while a send runs, so the sender and the stop flag are
 * members.
 */
#include "MailSending.h"

#include "Application.h"
#include "Component.h"
#include "DistributionList.h"
#include "Helper.h"
#include "KvError.h"
#include "LibraryContext.h"
#include "MailAddress.h"
#include "MailMessage.h"
#include "MessageSink.h"
#include "Options.h"
#include "Parameters.h"
#include "Paths.h"
#include "SmtpSender.h"
#include "twEnums.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <exception>

namespace Panels {

namespace {

// The ids down to kZippingLine are handed to text(); kArchiveName is one of them, so the archive's
// file name is a translated text too.
constexpr int kSendingLine = 7212;
constexpr int kAttachingLine = 7218;
constexpr int kFailedLine = 7214;
constexpr int kSignature = 7221;
constexpr int kArchiveName = 4090;
constexpr int kZippingLine = 31857;
// Compared with the caller's item count, not with the number of files found: 4 items are attached
// singly, 5 are zipped.
constexpr int kZipFromCount = 5;
constexpr int kGroupedStyle = 1;
constexpr int kZipNoMessages = 2;

// A new folder for the files of one mail handed to the composer. The composer reads them
// after we return, maybe only when the user sends, so they stay until the program ends.
QString composerFolder()
{
    // Static, so one base folder serves the whole run and is removed with its contents when the
    // program ends. The inner folder must not remove itself, or it would vanish on return, before
    // the composer has read it.
    static QTemporaryDir base(Platform::Paths::privateTempFolder() +
                              QStringLiteral("/mail-XXXXXX"));
    QTemporaryDir folder(base.path() + QStringLiteral("/send-XXXXXX"));
    folder.setAutoRemove(false);
    return base.isValid() && folder.isValid() ? folder.path() : QString();
}

QString failureText(const std::exception& failure)
{
    // A KvError carries its own description; the text of any other exception is taken as being in
    // the local 8-bit encoding.
    const auto* error = dynamic_cast<const KvError*>(&failure);
    return error ? error->description() : QString::fromLocal8Bit(failure.what());
}

} // namespace

MailSending::MailSending(LibraryContext& library, QPlainTextEdit* progress, QObject* parent)
    : QObject(parent), m_library(library), m_progress(progress)
{
}

MailSending::~MailSending() = default;

QString MailSending::text(int id, const QString& first) const
{
    Resource::Helper* helper = m_library.helper();
    if (!helper)
        return QString();
    // Only a null `first` picks the plain lookup; an empty but non-null text is still passed on as
    // the insert.
    return first.isNull() ? helper->Translate(id)
                          : helper->Translate(id, nullptr, QString(), false, first);
}

bool MailSending::showEmailSetup(::Parameters* bag)
{
    try {
        // Without a caller or a bag there is nobody to ask, which counts as cancelled.
        if (!m_caller || !bag)
            return true;
        bag->Clear();
        bool cancel = false;
        const bool mainWindow = m_caller->metaObject()->className() == QByteArray("frmMainMenu");
        const QString form = mainWindow ? QStringLiteral("pnlReports.Dialog.EmailSetup")
                                        : QStringLiteral("FormEmailSetup");
        // The handler gets the address of the local `cancel` and reports through it, so the answer
        // has to be written before the call returns.
        Platform::Component::call(m_caller, QStringLiteral("EventRaise"),
                                  {form, QVariant::fromValue<QObject*>(bag),
                                   QVariant::fromValue<bool*>(&cancel), QVariant()});
        return cancel;
    } catch (const std::exception&) {
        return true;
    }
}

void MailSending::addProgressLine(const QString& line)
{
    if (!m_progress)
        return;
    // Setting the whole text anew loses the scroll position, so the cursor and the scroll bar are
    // moved to the end afterwards.
    m_progress->setPlainText(m_progress->toPlainText() + QStringLiteral("\n") + line);
    m_progress->moveCursor(QTextCursor::End);
    m_progress->verticalScrollBar()->setValue(m_progress->verticalScrollBar()->maximum());
}

QString MailSending::composerProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
}

bool MailSending::sendEmail(const QString& folder, int itemCount, QComboBox* to,
                            const QString& subject, const QString& message)
{
    addProgressLine(text(kSendingLine));
    m_archive.clear();
    QString error;
    QString typed;
    bool sent = false;
    try {
        TW3Lib::Application* application = m_library.application();
        if (!application || !to)
            throw KvError(91, QStringLiteral("MailSending"),
                          QStringLiteral("Object variable or With block variable not set"));
        // Commas become semicolons in the box itself, so the later steps split on one separator
        // and the user sees the text that was used.
        to->setEditText(to->currentText().replace(QLatin1Char(','), QLatin1Char(';')));
        typed = to->currentText();
        const QStringList addresses = recipients(typed);
        const QString body = message.trimmed() + QStringLiteral("\n\n") +
                             text(kSignature, QStringLiteral("Pantrio"));
        // The composer needs both the setting and an installed program; otherwise the mail goes by
        // SMTP. Only SMTP mails are zipped.
        const bool composer = application->Options()->MailType() == QLatin1String("1") &&
                              !composerProgram().isEmpty();
        const QStringList files = attachments(folder, itemCount, !composer);
        sent = composer ? sendByComposer(addresses, files, subject, body, error)
                        : sendBySmtp(addresses, files, subject, body, error);
    } catch (const std::exception& failure) {
        error = failureText(failure);
    }
    // Tested before `sent`, so a stopped send shows no failure and remembers no addresses,
    // whatever its result was.
    if (m_stopped)
        return false;
    if (!sent) {
        addProgressLine(text(kFailedLine));
        Platform::MessageSink::show(
            {error, text(kFailedLine), Platform::MessageRequest::Icon::Critical});
        return false;
    }
    rememberAddresses(typed);
    return true;
}

QStringList MailSending::recipients(const QString& typed) const
{
    // Typed order is kept and duplicates stay. An entry with "@" counts as an address without
    // further checks here; a list name is replaced by the list's members at its place.
    QStringList found;
    TW3Lib::Application* application = m_library.application();
    for (const QString& entry : typed.split(QLatin1Char(';'))) {
        if (entry.contains(QLatin1Char('@'))) {
            found << Mail::MailAddress::singleLine(entry).trimmed();
            continue;
        }
        // Any other entry names a distribution list, looked up as typed; an unknown name
        // is dropped.
        const qint32 listId = TW3Lib::DistributionList::IdNamed(application, entry);
        if (listId == 0)
            continue;
        // The fetched list is owned here and freed after each entry; an item of another type fails
        // the cast and adds nothing.
        std::unique_ptr<QObject> list(
            application->GetItem(TW3Lib::twItemType::DistributionList, listId));
        if (auto* members = qobject_cast<TW3Lib::DistributionList*>(list.get())) {
            for (const QString& address : members->GetRecipients().split(QLatin1Char(';')))
                if (!address.trimmed().isEmpty())
                    found << address.trimmed();
        }
    }
    found.removeAll(QString());
    return found;
}

QStringList MailSending::attachments(const QString& folder, int itemCount, bool zipping)
{
    // Read before the archive is created in the same folder, so the new archive is not among its
    // own contents.
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files, QDir::Name);
    // The zip component is created only when wanted, worthwhile and available; in all other cases
    // the files are attached one by one.
    QObject* zip = zipping && itemCount >= kZipFromCount &&
                           Platform::Component::canCreate(QStringLiteral("kvbakres.Zip"))
                       ? Platform::Component::create(QStringLiteral("kvbakres.Zip"), this)
                       : nullptr;
    QStringList files;
    if (!zip) {
        for (const QFileInfo& entry : entries) {
            addProgressLine(text(kAttachingLine) + QLatin1Char(' ') + entry.fileName());
            files << entry.absoluteFilePath();
        }
        return files;
    }
    // Frees the component on every way out, also by an exception, instead of leaving it to its
    // parent until this object dies.
    std::unique_ptr<QObject> owned(zip);
    const QString archive = QDir(folder).filePath(
        Platform::Paths::safeFileName(text(kArchiveName)) + QStringLiteral(".zip"));
    // Set before the zip calls, so archivePath() names the archive even if one of them throws.
    m_archive = archive;
    addProgressLine(text(kZippingLine, QFileInfo(archive).fileName()));
    Platform::Component::setProperty(zip, QStringLiteral("MessageLevel"), kZipNoMessages);
    Platform::Component::setProperty(zip, QStringLiteral("ZipFile"), archive);
    Platform::Component::setProperty(zip, QStringLiteral("BasePath"), folder);
    // Old file specs are cleared before the new ones are added. The specs are bare file names,
    // which is why BasePath is set to the folder.
    Platform::Component::call(zip, QStringLiteral("ClearFileSpecs"));
    Platform::Component::setProperty(zip, QStringLiteral("StoreFolderNames"), false);
    for (const QFileInfo& entry : entries)
        Platform::Component::call(zip, QStringLiteral("AddFileSpec"), {entry.fileName()});
    Platform::Component::call(zip, QStringLiteral("Zip"));
    return {archive};
}

bool MailSending::sendBySmtp(const QStringList& recipients, const QStringList& files,
                             const QString& subject, const QString& body, QString& error)
{
    TW3Lib::Options* options = m_library.application()->Options();
    Mail::MailMessage message;
    message.fromAddress = options->MailFromEmail().trimmed();
    message.fromName = options->MailFromName();
    message.subject = subject;
    message.body = body;
    message.attachments = files;
    // Kept as a member so that abort() can reach the send under way; each send replaces the sender
    // of the one before.
    m_sender = std::make_unique<Mail::SmtpSender>();
    m_sender->setSettings(Mail::SmtpSettings::fromServerText(options->MailSMTPServer()));
    const QPointer<QObject> alive(this);
    // One message goes out per envelope, and its "to" names only that envelope's recipients. The
    // first failure ends the loop, but envelopes sent before it are already out.
    for (const QStringList& envelope :
         Mail::SmtpSender::envelopes(recipients, options->MailSendStyle() == kGroupedStyle)) {
        message.to = envelope;
        const bool sent = m_sender->send(message, envelope);
        if (!alive)
            return false;
        if (!sent) {
            error = m_sender->errorString();
            return false;
        }
    }
    return true;
}

bool MailSending::sendByComposer(const QStringList& recipients, const QStringList& files,
                                 const QString& subject, const QString& body, QString& error)
{
    // Every address is checked before a file is copied or the composer started, so one bad address
    // stops the whole mail.
    for (const QString& recipient : recipients) {
        if (!Mail::MailAddress::isValid(recipient)) {
            error = QStringLiteral("Not a valid e-mail address: %1").arg(recipient);
            return false;
        }
    }
    if (recipients.isEmpty()) {
        error = QStringLiteral("The message has no recipient.");
        return false;
    }
    const QString kept = composerFolder();
    if (kept.isEmpty()) {
        error = QStringLiteral("No folder for the attachments.");
        return false;
    }
    QStringList arguments{QStringLiteral("--utf8"), QStringLiteral("--subject"),
                          Mail::MailAddress::singleLine(subject), QStringLiteral("--body"), body};
    for (const QString& file : files) {
        // The folder is new and the names come from a single folder, so the copies do not collide;
        // QFile::copy would refuse to overwrite.
        const QString copy = QDir(kept).filePath(QFileInfo(file).fileName());
        if (!QFile::copy(file, copy)) {
            error = QStringLiteral("The file %1 cannot be attached.").arg(file);
            return false;
        }
        addProgressLine(text(kAttachingLine) + QLatin1Char(' ') + QFileInfo(file).fileName());
        arguments << QStringLiteral("--attach") << copy;
    }
    // The first recipient is addressed openly and the rest go as blind copies: for a, b and c the
    // arguments end in "a --bcc b,c".
    arguments << recipients.first();
    if (recipients.size() > 1)
        arguments << QStringLiteral("--bcc") << recipients.mid(1).join(QLatin1Char(','));
    // Success means only that the composer was started; whether the user then sends the mail is
    // not known here.
    if (!QProcess::startDetached(composerProgram(), arguments)) {
        error = QStringLiteral("The mail program cannot be started.");
        return false;
    }
    return true;
}

void MailSending::rememberAddresses(const QString& typed)
{
    // Typed entries go in first and older ones follow, so the latest come to the front. Of two
    // that differ only in case the first stays, which lets the typed spelling win. Names of
    // distribution lists lack the "@" and are dropped.
    TW3Lib::Options* options = m_library.application()->Options();
    QStringList kept;
    const auto keep = [&kept](const QString& entry) {
        if (!entry.contains(QLatin1Char('@')))
            return;
        for (const QString& known : kept)
            if (known.compare(entry, Qt::CaseInsensitive) == 0)
                return;
        kept << entry;
    };
    for (const QString& entry : typed.split(QLatin1Char(';')))
        keep(Mail::MailAddress::singleLine(entry).trimmed());
    for (const QString& entry : options->EmailRecipients().split(QLatin1Char(';')))
        keep(entry.trimmed());
    // With nothing to keep, the stored option is left as it was.
    if (!kept.isEmpty())
        options->setEmailRecipients(kept.join(QLatin1Char(';')));
}

void MailSending::abort()
{
    // Set before the sender is stopped, so that sendEmail() already sees it when the broken-off
    // send returns. With the composer there may be no sender, and the flag alone counts.
    m_stopped = true;
    if (m_sender)
        m_sender->abort();
}

} // namespace Panels
