/*
 * Sends a finished document or report to a printer, file, screen preview, mail or the desktop, and
 * reports the outcome as a status code. DispatchPrint() chooses the branch by the type of the
 * item, and dispatchDocument() or dispatchReport() then acts on the target and leaves the
 * resulting file name in path. Helpers below them throw on failure, and DispatchPrint() turns
 * those exceptions into a trace and twErrPrintFailed, while missing mail settings come back as a
 * status of their own. Reports become files through ExportReport(), which also works alone.
 * CheckPrintTarget() can be called beforehand to test a file name, and throws instead of returning
 * a status.
 */
#include "PrintDispatch.h"

#include "ActiveReport.h"
#include "Component.h"
#include "Document.h"
#include "KvError.h"
#include "LibraryState.h"
#include "MailMessage.h"
#include "Options.h"
#include "Paths.h"
#include "PrintDialog.h"
#include "ReportPages.h"
#include "SmtpSender.h"
#include "Swallowed.h"
#include "Variant.h"
#include "WordDocuments.h"
#include "basServer.h"
#include "twEnums.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QUrl>
#include <memory>

namespace TW3Lib::basServer {

namespace {

const QString kPrintDispatchSource = QStringLiteral("TW3Lib");
// The one value of MailSendStyle() that groups the recipients into a shared message; any other
// value gives each recipient a separate one.
constexpr qint32 kGroupedSendStyle = 1;

// This only builds the error; the caller has to throw it.
KvError printFailed(const QString& description)
{
    return {twErrPrintFailed, kPrintDispatchSource, description};
}

// The folder of the library state wins, and GetTempFolder() is used only when that is empty.
// Callers append file names directly, so the folder has to end with a separator.
QString tempFolder()
{
    const QString folder = library().TempFolder;
    return folder.isEmpty() ? GetTempFolder() : folder;
}

// Missing options become an exception that DispatchPrint() can report, where a plain dereference
// of the null pointer would be undefined behaviour.
Options& options()
{
    if (!library().options)
        throw KvError(91, kPrintDispatchSource,
                      QStringLiteral("Object variable or With block variable not set"));
    return *library().options;
}

// The name the word processor saves under: ".doc" is added unless the name ends with it.
QString documentFileName(const QString& name, Qt::CaseSensitivity compare)
{
    // With a case-insensitive comparison "Menu.DOC" stays as it is; with a case-sensitive one it
    // becomes "Menu.DOC.doc". A name shorter than four characters is compared whole and gets the
    // ending.
    return name.right(4).compare(QLatin1String(".doc"), compare) == 0
               ? name
               : name + QStringLiteral(".doc");
}

QString desktopFolder()
{
    std::unique_ptr<QObject> cmn(Platform::Component::create(QStringLiteral("kvcmnfnc.Cmn")));
    if (!cmn)
        throw printFailed(Platform::Component::lastError());
    QString folder = Vb::CStr(Platform::Component::call(
        cmn.get(), QStringLiteral("GetSpecialFolder"), {QVariant(0), QVariant(0)}));
    if (folder.isEmpty())
        throw printFailed(QStringLiteral("There is no desktop folder."));
    // The caller appends the file name directly, so the separator must be there.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    // The result is not checked here: if the folder cannot be made, saving into it fails
    // afterwards and reports the error.
    QDir().mkpath(folder);
    return folder;
}

// Turns a false result into an exception, so the branches of dispatchDocument() can go on to mail
// or delete the document knowing that it was saved.
void saveDocument(Documents::Document& document, const QString& path,
                  Documents::SaveFormat format = Documents::SaveFormat::Document)
{
    if (!document.saveAs(path, format))
        throw printFailed(QStringLiteral("The document cannot be saved as %1.").arg(path));
}

void printDocument(Documents::Document& document)
{
    if (!document.printOut())
        throw printFailed(QStringLiteral("The document cannot be printed."));
}

void printReport(Reports::ActiveReport& report)
{
    QPrinter printer(QPrinter::HighResolution);
    // Cancelling the print dialog prints nothing and is no failure.
    if (!Reports::PrintDialog::ask(printer))
        return;
    // An invalid printer stops the condition before printTo() runs. The general text is used
    // whenever the report has no error text of its own.
    if (!printer.isValid() || !report.printTo(printer))
        throw printFailed(report.LastError().isEmpty() ? QStringLiteral("No printer is available.")
                                                       : report.LastError());
}

// What step 4 of a mail needs: a mail route the settings name.
int mailCheck()
{
    const QString type = options().MailType();
    if (type.trimmed().isEmpty())
        return twErrPrintMailNotConfigured;
    // Type "2" needs a sender name, a sender address and a server. Other non-empty types pass
    // here, and sendMail() checks what its chosen route needs.
    if (type == QLatin1String("2") &&
        (options().MailFromName().isEmpty() || options().MailFromEmail().isEmpty() ||
         options().MailSMTPServer().isEmpty()))
        return twErrPrintMailNotConfigured;
    return twErrSuccess;
}

// The callers fill this by position, as in {sendTo, subject, body, path}. All four fields are
// QString, so changing their order would still compile but put texts in the wrong places.
struct OutgoingMail
{
    QString sendTo;
    QString subject;
    QString body;
    QString attachment; // empty: none
};

// The desktop mail client reads the attachment after xdg-email has returned, so it gets a copy
// of its own that outlives the print's clean-up.
QString attachmentCopy(const QString& file)
{
    const QString folder = tempFolder() + QStringLiteral("mail/");
    QDir().mkpath(folder);
    const QString copy = folder + QFileInfo(file).fileName();
    // QFile::copy() does not overwrite an existing file, so a copy left by an earlier mail with
    // the same file name has to go first.
    QFile::remove(copy);
    if (!QFile::copy(file, copy))
        throw printFailed(QStringLiteral("The attachment %1 cannot be copied.").arg(file));
    return copy;
}

int sendThroughDesktopClient(const OutgoingMail& mail)
{
    // Without xdg-email on the search path this route counts as not configured, which callers can
    // tell apart from a failed print.
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (program.isEmpty())
        return twErrPrintMailNotConfigured;
    // The option applies to the arguments after it, so it has to stay first for subject and body
    // to be read as UTF-8.
    QStringList arguments{QStringLiteral("--utf8")};
    if (!mail.subject.isEmpty())
        arguments << QStringLiteral("--subject") << mail.subject;
    if (!mail.body.isEmpty())
        arguments << QStringLiteral("--body") << mail.body;
    if (!mail.attachment.isEmpty())
        arguments << QStringLiteral("--attach") << attachmentCopy(mail.attachment);
    // As an address, not an option of xdg-email, whatever the recipient text holds.
    if (!mail.sendTo.trimmed().isEmpty()) {
        // The text becomes the path of a mailto URL, so one that starts with "-" arrives behind
        // "mailto:". Full encoding turns a space inside it into "%20". An empty recipient adds no
        // argument, and the mail is opened without one.
        QUrl address;
        address.setScheme(QStringLiteral("mailto"));
        address.setPath(mail.sendTo.trimmed());
        arguments << address.toString(QUrl::FullyEncoded);
    }
    // Success means only that the program was started. Whether the user then sends the mail is not
    // known here.
    if (!QProcess::startDetached(program, arguments))
        throw printFailed(QStringLiteral("The mail program cannot be started."));
    return twErrSuccess;
}

// The recipient text as typed: addresses separated by ";" or ",".
QStringList recipientList(const QString& sendTo)
{
    // Commas are turned into semicolons in a copy, as replace() changes the string it is called
    // on. "a; b,,c" gives "a", "b" and "c": blanks around entries are trimmed and empty entries
    // dropped.
    QStringList recipients;
    for (const QString& entry :
         QString(sendTo).replace(QLatin1Char(','), QLatin1Char(';')).split(QLatin1Char(';')))
        if (!entry.trimmed().isEmpty())
            recipients << entry.trimmed();
    return recipients;
}

// Sent through the mail server of the settings, one message to all or one to each by the
// send style; a refusal is a failure with the server's reason.
int sendThroughServer(const OutgoingMail& mail)
{
    ::Mail::MailMessage message;
    message.fromAddress = options().MailFromEmail().trimmed();
    message.fromName = options().MailFromName();
    message.subject = mail.subject;
    message.body = mail.body;
    if (!mail.attachment.isEmpty())
        message.attachments << mail.attachment;
    // Text made up only of separators and blanks also gives an empty list, so it fails here before
    // anything is sent.
    const QStringList recipients = recipientList(mail.sendTo);
    if (recipients.isEmpty())
        throw printFailed(QStringLiteral("The message has no recipient."));
    ::Mail::SmtpSender sender;
    sender.setSettings(::Mail::SmtpSettings::fromServerText(options().MailSMTPServer()));
    // The To line is replaced for each envelope, so a message names only the recipients of its own
    // envelope. The first refusal ends the loop, and messages already sent stay sent: if the
    // second of three separate mails fails, the first has gone out and the third is not tried.
    for (const QStringList& envelope : ::Mail::SmtpSender::envelopes(
             recipients, options().MailSendStyle() == kGroupedSendStyle)) {
        message.to = envelope;
        if (!sender.send(message, envelope))
            throw printFailed(sender.errorString());
    }
    return twErrSuccess;
}

int sendMail(const OutgoingMail& mail)
{
    // Only type "1" with a dialog setting other than "0" goes to the desktop client. Type "1" with
    // "0" goes through the server, which is why the address and server are checked again below:
    // mailCheck() asks for them only for type "2".
    const bool desktopClient = options().MailType() == QLatin1String("1") &&
                               options().MailShowDialog() != QLatin1String("0");
    if (desktopClient)
        return sendThroughDesktopClient(mail);
    // Sent at once: only the mail server can do that.
    if (options().MailFromEmail().isEmpty() || options().MailSMTPServer().isEmpty())
        return twErrPrintMailNotConfigured;
    return sendThroughServer(mail);
}

int faxNotAvailable(const QString& sendTo)
{
    // There is no fax service: a fax asked for is a failure, not a silent success.
    return sendTo.isEmpty() ? twErrSuccess : twErrPrintFailed;
}

// After the printer and screen targets the document is deleted, so the item passed to
// DispatchPrint() must not be used again. The other targets leave it alive.
int dispatchDocument(QPointer<Documents::Document> document, int target, const QString& name,
                     QString& path, const QString& sendTo, const QString& subject,
                     const QString& body)
{
    switch (target) {
    case twPrintToPrinter:
        printDocument(*document);
        delete document.data();
        return twErrSuccess;
    case twPrintToFile:
        // The name is used here as a full path, so it is not passed through safeFileName() as the
        // mail and desktop names are.
        path = documentFileName(name, Qt::CaseInsensitive);
        saveDocument(*document, path);
        return twErrSuccess;
    case twPrintToScreen:
        // DispatchPrint() has already put the temporary folder into path, so the name is appended
        // and not assigned.
        path += name + QStringLiteral(".mht");
        saveDocument(*document, path, Documents::SaveFormat::WebArchive);
        delete document.data();
        return twErrSuccess;
    case twPrintToMailRecipient:
    case twPrintToMailRecipientText: {
        path = tempFolder() +
               documentFileName(Platform::Paths::safeFileName(name), Qt::CaseInsensitive);
        // The document is saved before the mail settings are checked, so path names an existing
        // file even when the mail is refused.
        saveDocument(*document, path);
        const int check = mailCheck();
        if (check != twErrSuccess)
            return check;
        // For the text target the document's own text becomes the body. The body argument is
        // ignored and nothing is attached.
        if (target == twPrintToMailRecipientText)
            return sendMail({sendTo, subject, document->text(), QString()});
        return sendMail({sendTo, subject, body, document->fullName()});
    }
    case twPrintToFax:
    case twPrintToFaxInternet:
        return faxNotAvailable(sendTo);
    case twPrintToDesktop:
        path = desktopFolder() +
               documentFileName(Platform::Paths::safeFileName(name), Qt::CaseSensitive);
        saveDocument(*document, path);
        return twErrSuccess;
    // An unknown target does nothing and counts as success, so a new target needs a case of its
    // own in both dispatch functions.
    default:
        return twErrSuccess;
    }
}

int dispatchReport(Reports::ActiveReport& report, int target, const QString& name, QString& path,
                   const QString& sendTo, const QString& subject, const QString& body)
{
    switch (target) {
    case twPrintToPrinter:
        printReport(report);
        return twErrSuccess;
    case twPrintToFile:
        // ExportReport() takes path by reference and may add ".pdf", so the caller gets the name
        // that was really written.
        path = name;
        return ExportReport(&report, path, twExportPDF);
    case twPrintToScreen:
        path += name + QStringLiteral(".rdf");
        if (!report.pages()->Save(path))
            throw printFailed(QStringLiteral("The report preview cannot be written."));
        return twErrSuccess;
    case twPrintToMailRecipient:
    case twPrintToMailRecipientText: {
        // The guard below holds path by reference, so it removes the name as ExportReport()
        // completed it: "Menu" is exported and removed as "Menu.pdf". It also runs when sendMail()
        // throws. Afterwards path still holds the name, but the file is gone.
        path = tempFolder() + Platform::Paths::safeFileName(name);
        // The exported copy is only for the mail, sent or not.
        const auto removeExport = qScopeGuard([&path] {
            if (QFileInfo::exists(path))
                QFile::remove(path);
        });
        // Each step runs only if the one before succeeded, and the first failing status is
        // returned. Unlike documents, reports are attached as PDF for both mail targets, with the
        // given body.
        int status = ExportReport(&report, path, twExportPDF);
        if (status == twErrSuccess)
            status = mailCheck();
        if (status == twErrSuccess)
            status = sendMail({sendTo, subject, body, path});
        return status;
    }
    case twPrintToFax:
    case twPrintToFaxInternet:
        return faxNotAvailable(sendTo);
    case twPrintToDesktop:
        path = desktopFolder() + Platform::Paths::safeFileName(name);
        return ExportReport(&report, path, twExportPDF);
    default:
        return twErrSuccess;
    }
}

} // namespace

void CheckPrintTarget(int target, const QString& name)
{
    // Other targets build their own names, and an empty name is not judged here.
    if (target != twPrintToFile || name.isEmpty())
        return;
    // A relative name is resolved against the current directory, so the folder tested is the one a
    // later write would use under the same directory.
    const QFileInfo file(Platform::Paths::toInternal(name));
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        throw printFailed(
            QStringLiteral("The folder \"%1\" does not exist.").arg(folder.filePath()));
    // A name that belongs to an existing folder is refused even if its parent is writable. Nothing
    // is created by the test, so a later write can still fail.
    if (file.isDir() || !folder.isWritable())
        throw printFailed(
            QStringLiteral("The file \"%1\" cannot be written.").arg(file.filePath()));
}

int ExportReport(QObject* report, QString& fileName, int exportType)
{
    // Any type other than twExportPDF is exported as RTF.
    const bool pdf = exportType == twExportPDF;
    const QString className = pdf ? QStringLiteral("ActiveReportsPDFExport.ARExportPDF")
                                  : QStringLiteral("ActiveReportsRTFExport.ARExportRTF");
    const QString extension = pdf ? QStringLiteral(".pdf") : QStringLiteral(".rtf");
    // Both extensions are four characters long, which the comparison relies on. "Menu.PDF" is
    // kept, while "Menu.rtf" exported as PDF becomes "Menu.rtf.pdf". The caller's string is
    // changed even if the export then fails.
    if (fileName.right(4).toLower() != extension)
        fileName += extension;
    // The pointer stays null when no filter can be made, and that gives twErrPrintNoExport, apart
    // from the twErrPrintFailed of an export that was tried.
    std::unique_ptr<QObject> filter;
    Platform::guardCommand("create the export filter",
                           "a filter that cannot be made is told as a failed export",
                           [&] { filter.reset(Platform::Component::create(className)); });
    if (!filter)
        return twErrPrintNoExport;
    try {
        // The cast gives null both for a null report and for an object of another type, so one
        // check covers both.
        auto* engine = qobject_cast<Reports::ActiveReport*>(report);
        if (!engine)
            throw KvError(91, kPrintDispatchSource,
                          QStringLiteral("There is no report to export."));
        // The file name has to be set before Export is called, as the call itself passes only the
        // pages.
        Platform::Component::setProperty(filter.get(), QStringLiteral("Filename"), fileName);
        const QVariant exported =
            Platform::Component::call(filter.get(), QStringLiteral("Export"),
                                      {QVariant::fromValue<QObject*>(engine->pages())});
        if (!exported.toBool())
            throw printFailed(
                Vb::CStr(Platform::Component::property(filter.get(), QStringLiteral("LastError"))));
        return twErrSuccess;
    } catch (const std::exception& error) {
        WriteTrace(-1, QStringLiteral("basServer.ExportReport()"), twErrPrintFailed,
                   QString::fromUtf8(error.what()));
        return twErrPrintFailed;
    }
}

int DispatchPrint(QObject* item, int target, const QString& name, QString& path,
                  const QString& sendTo, const QString& subject, const QString& body)
{
    try {
        // A preview gets a fresh GUID as its name, so previews do not overwrite each other; the
        // name given by the caller is ignored for this target.
        const QString baseName = target == twPrintToScreen ? NewGuidText() : name;
        // Whatever the caller had in path is replaced. The screen branches append to the folder
        // set here, while the other branches that produce a file assign the whole path.
        path = target == twPrintToScreen ? tempFolder() : QString();
        if (auto* document = qobject_cast<Documents::Document*>(item)) {
            // The header is set before the dispatch, so it is in place when the document is
            // printed, saved or mailed.
            SetWordHeader(document);
            return dispatchDocument(document, target, baseName, path, sendTo, subject, body);
        }
        if (auto* report = qobject_cast<Reports::ActiveReport*>(item))
            return dispatchReport(*report, target, baseName, path, sendTo, subject, body);
        // A null item fails both casts and ends here, as does an object of any other type.
        throw KvError(91, kPrintDispatchSource, QStringLiteral("There is nothing to print."));
    } catch (const std::exception& error) {
        WriteTrace(-1, QStringLiteral("basServer.DispatchPrint()"), twErrPrintFailed,
                   QString::fromUtf8(error.what()));
        return twErrPrintFailed;
    }
}

} // namespace TW3Lib::basServer
