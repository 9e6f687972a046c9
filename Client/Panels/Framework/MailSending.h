#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>

class Parameters;
class QComboBox;
class QPlainTextEdit;

namespace Mail {
class SmtpSender;
}

namespace Panels {

class LibraryContext;

// What the e-mail dialogs share: the mail setup raised through the dialog's caller, the
// progress lines, and sending the files of an export folder through the desktop's mail
// composer or the mail server of the settings.
class MailSending : public QObject
{
    Q_OBJECT

public:
    MailSending(LibraryContext& library, QPlainTextEdit* progress, QObject* parent = nullptr);
    ~MailSending() override;

    // The object that opened the dialog: a panel, or the main window ("frmMainMenu").
    void setCaller(QObject* caller) { m_caller = caller; }
    // Opens the mail setup with the emptied bag; true when it was cancelled or failed.
    bool showEmailSetup(::Parameters* bag);
    void addProgressLine(const QString& text);
    // Sends the files of the folder to the recipients of the box (addresses and distribution
    // list names separated by ";" or ","). True when the mail went out; a failure adds a
    // progress line and shows why. The addresses are remembered only after a send.
    bool sendEmail(const QString& folder, int itemCount, QComboBox* to, const QString& subject,
                   const QString& message);
    // Ends a send under way without a message (the window is closing).
    void abort();
    // The archive the last send packed the files into; empty when it attached them as they are.
    QString archivePath() const { return m_archive; }

    // The desktop's mail composer, when there is one.
    static QString composerProgram();

private:
    QStringList recipients(const QString& typed) const;
    QStringList attachments(const QString& folder, int itemCount, bool zipping);
    bool sendBySmtp(const QStringList& recipients, const QStringList& files, const QString& subject,
                    const QString& body, QString& error);
    bool sendByComposer(const QStringList& recipients, const QStringList& files,
                        const QString& subject, const QString& body, QString& error);
    void rememberAddresses(const QString& typed);
    QString text(int id, const QString& first = QString()) const;

    LibraryContext& m_library;
    QPointer<QPlainTextEdit> m_progress;
    QPointer<QObject> m_caller;
    std::unique_ptr<Mail::SmtpSender> m_sender;
    QString m_archive;
    bool m_stopped = false;
};

} // namespace Panels
