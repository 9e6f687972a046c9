/*
 * Sends a small template document or a one-label report through DispatchPrint to files, previews,
 * the desktop, a printer, mail and fax, and checks the returned code, the path handed back and
 * what is on disk. The fixture builds the item, and its dispatch() passes it on with a fixed
 * subject and body. The mail options are blanked before each test, so a test that mails has to set
 * up its own route. Outgoing mail is caught either by a shell script found through PATH or by a
 * fake SMTP server. The last test calls ExportReport directly, with and without a working export
 * filter.
 */
#include "ActiveReport.h"
#include "Component.h"
#include "Document.h"
#include "FakeSmtpServer.h"
#include "LibraryState.h"
#include "Options.h"
#include "PdfExport.h"
#include "PrintDialog.h"
#include "PrintDispatch.h"
#include "ReportPages.h"
#include "SessionFixture.h"
#include "TestSupport.h"
#include "WordDocuments.h"
#include "twEnums.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace TW3Lib;
using namespace TW3Lib::basServer;

namespace {

// Sets environment variables for the object's lifetime.
class Environment
{
public:
    // Puts back what set() recorded. A null value marks a variable that did not exist before, so
    // it is removed instead of being left behind as an empty one.
    ~Environment()
    {
        for (auto it = m_previous.cbegin(); it != m_previous.cend(); ++it) {
            if (it.value().isNull())
                qunsetenv(it.key().constData());
            else
                qputenv(it.key().constData(), it.value());
        }
    }
    void set(const char* name, const QString& value)
    {
        // Only the first call for a name records the old value. Otherwise a second set() of PATH
        // would store the test's own value, and the destructor would restore that one.
        if (!m_previous.contains(name))
            m_previous.insert(name, qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray());
        qputenv(name, value.toLocal8Bit());
    }

private:
    QHash<QByteArray, QByteArray> m_previous;
};

// Gives an empty string when the file cannot be opened, so a contains() or startsWith() check on a
// missing file simply fails. A PDF is not valid UTF-8 throughout, so only its plain ASCII start is
// compared.
QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Holds the session, a scratch folder and the item being printed. Members are destroyed in reverse
// order, so the report goes before the folder and the session it was made in.
class Dispatch : public ::testing::Test
{
protected:
    // A failed ASSERT here keeps the test body from running, so the tests can use options without
    // checking it.
    void SetUp() override
    {
        options = fixture.application().Options();
        ASSERT_TRUE(options);
        options->setMailType(QString());
        options->setMailShowDialog(QString());
        options->setMailFromName(QString());
        options->setMailFromEmail(QString());
        options->setMailSMTPServer(QString());
    }

    // The document may already have been closed by the dispatch; the QPointer is then null and the
    // delete does nothing. Both steps run while the session is still alive, because the members
    // are destroyed only after TearDown.
    void TearDown() override
    {
        delete document.data();
        QuitWord(true);
    }

    // Makes a document with a single "Text" section, replacing and deleting the previous one, so a
    // pointer from an earlier call must not be used again. The block number from insertSection
    // tells setBookmarkText which copy of the bookmark to fill.
    Documents::Document* newDocument()
    {
        delete document.data();
        std::unique_ptr<Documents::Document> made = Documents::Document::fromTemplate(
            TestSupport::sourcePath(QStringLiteral("Data/Templates/Generic.dot")));
        EXPECT_TRUE(made);
        made->clear();
        const int block = made->insertSection(QStringLiteral("Text"));
        made->setBookmarkText(QStringLiteral("Text"), QStringLiteral("Pancakes for four"), block);
        // Ownership leaves the unique_ptr here. The QPointer does not own the document but turns
        // null when it is deleted, which is how the tests see whether a dispatch closed it.
        document = made.release();
        return document;
    }

    // Writes a one-section layout, loads it and runs it, so the report has its page before it is
    // dispatched. The fixture keeps ownership: report.get() can be dispatched again, but the next
    // newReport() destroys it.
    Reports::ActiveReport* newReport()
    {
        const QString layout = folder.file(QStringLiteral("layout.xml"));
        QFile file(layout);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<Report name=\"Card\"><Section type=\"Detail\" height=\"400\">"
                   "<Label name=\"lblText\" caption=\"Pancakes for four\"/></Section></Report>");
        // Closing flushes the layout to disk; LoadLayout opens the file by name and could
        // otherwise find it incomplete.
        file.close();
        report = std::make_unique<Reports::ActiveReport>();
        EXPECT_TRUE(report->LoadLayout(layout));
        EXPECT_TRUE(report->Run(false));
        return report.get();
    }

    // Clears path first, so a result left by an earlier dispatch cannot satisfy a later check. The
    // subject contains a semicolon and a $(...) on purpose: a shell would act on them, and the
    // tests expect them to arrive unchanged.
    int dispatch(QObject* item, int target, const QString& name, const QString& sendTo = QString())
    {
        path.clear();
        return DispatchPrint(item, target, name, path, sendTo, QStringLiteral("Dinner; $(id)"),
                             QStringLiteral("See attached"));
    }

    // A stand-in for xdg-email that writes its arguments, one a line, to a file.
    QString installMailClient(Environment& environment)
    {
        const QString bin = folder.file(QStringLiteral("bin"));
        QDir().mkpath(bin);
        const QString script = bin + QStringLiteral("/xdg-email");
        QFile file(script);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The script writes to a temporary name and then renames it, so the log appears only once
        // it is complete. mv needs its full path because PATH will hold nothing but this bin
        // folder.
        file.write(
            "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$MAIL_LOG.tmp\"\n"
            "/bin/mv \"$MAIL_LOG.tmp\" \"$MAIL_LOG\"\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString log = folder.file(QStringLiteral("mail.log"));
        // PATH is replaced, not extended, so an xdg-email installed on the machine cannot be
        // started by the test.
        environment.set("PATH", bin);
        environment.set("MAIL_LOG", log);
        return log;
    }

    // Waits up to ten seconds for the log, since the client may still be running when the dispatch
    // returns. Empty arguments are dropped, and an argument with line breaks comes back as several
    // entries. An old log must be removed before the next mail, or the wait ends at once with the
    // earlier arguments.
    static QStringList waitForArguments(const QString& log)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(log); }, 10000));
        return readAll(log).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    SessionFixture fixture;
    TestSupport::TempFolder folder;
    Options* options = nullptr;
    QPointer<Documents::Document> document;
    std::unique_ptr<Reports::ActiveReport> report;
    QString path;
};

} // namespace

// The extension check for files ignores case: "report.DOC" is kept, while "menu" and "notes.txt"
// get ".doc" added after the whole name.
TEST_F(Dispatch, FilesKeepOrGetTheDocumentExtension)
{
    struct Case
    {
        const char* name;
        const char* written;
    };
    for (const Case& each : {Case{"report.DOC", "report.DOC"}, Case{"menu", "menu.doc"},
                             Case{"notes.txt", "notes.txt.doc"}}) {
        const QString name = folder.file(QString::fromLatin1(each.name));
        EXPECT_EQ(dispatch(newDocument(), twPrintToFile, name), 0) << each.name;
        EXPECT_EQ(path, folder.file(QString::fromLatin1(each.written)));
        EXPECT_TRUE(readAll(path).contains(QStringLiteral("Pancakes for four")));
        // The page header went on first; the document stays open for its owner.
        EXPECT_TRUE(readAll(path).contains(library().Title + QStringLiteral(" - ")));
        EXPECT_TRUE(document);
    }
    // A report to a file is a PDF, whatever the name ends with.
    EXPECT_EQ(dispatch(newReport(), twPrintToFile, folder.file(QStringLiteral("list.rtf"))), 0);
    // An ending of another format is not replaced, so "list.rtf" becomes "list.rtf.pdf".
    EXPECT_EQ(path, folder.file(QStringLiteral("list.rtf.pdf")));
    EXPECT_TRUE(readAll(path).startsWith(QStringLiteral("%PDF")));
    // A file that cannot be written is a failure.
    EXPECT_EQ(dispatch(newDocument(), twPrintToFile, folder.file(QStringLiteral("no/such/x"))),
              twErrPrintFailed);
    // Uses the report that newReport() ran above, so the missing folder is the only thing that can
    // differ from the successful export.
    EXPECT_EQ(dispatch(report.get(), twPrintToFile, folder.file(QStringLiteral("no/such/x"))),
              twErrPrintFailed);
}

// The given name plays no part in a preview. A document becomes an .mht file and is closed, and a
// report becomes an .rdf file that ReportPages can read back.
TEST_F(Dispatch, ScreenPreviewsAreGuidNamedFilesInTheTemporaryFolder)
{
    EXPECT_EQ(dispatch(newDocument(), twPrintToScreen, QStringLiteral("ignored")), 0);
    EXPECT_TRUE(path.startsWith(library().TempFolder));
    EXPECT_TRUE(path.endsWith(QStringLiteral(".mht")));
    // A GUID without braces has 32 hex digits and 4 hyphens, which makes 36 characters.
    EXPECT_EQ(QFileInfo(path).completeBaseName().size(), 36);
    EXPECT_TRUE(readAll(path).contains(QStringLiteral("multipart/related")));
    EXPECT_FALSE(document); // closed

    EXPECT_EQ(dispatch(newReport(), twPrintToScreen, QStringLiteral("ignored")), 0);
    EXPECT_TRUE(path.startsWith(library().TempFolder));
    EXPECT_TRUE(path.endsWith(QStringLiteral(".rdf")));
    Reports::ReportPages preview;
    EXPECT_TRUE(preview.Load(path));
    EXPECT_EQ(preview.Count(), 1);
}

// Names for the desktop are made into plain file names, so no part of them can lead out of the
// folder.
TEST_F(Dispatch, TheDesktopTakesSafeNamesAndAnExactDocumentExtension)
{
    Environment environment;
    TestSupport::TempFolder home;
    // Both variables are needed to move the desktop: Qt looks for user-dirs.dirs under
    // XDG_CONFIG_HOME and, when there is none, falls back to Desktop under HOME.
    environment.set("HOME", home.path());
    environment.set("XDG_CONFIG_HOME", home.file(QStringLiteral(".config")));
    const QString desktop = home.file(QStringLiteral("Desktop"));

    // Unlike the file target, this one compares the extension with case, so ".DOC" does not count
    // and ".doc" is added.
    EXPECT_EQ(dispatch(newDocument(), twPrintToDesktop, QStringLiteral("report.DOC")), 0);
    EXPECT_EQ(path, desktop + QStringLiteral("/report.DOC.doc"));
    EXPECT_TRUE(QFile::exists(path));
    // Slashes turn into underscores and the leading dots go: "../1/2 cup cake" gives "_1_2 cup
    // cake". Dots further in stay, so "../../list" below gives "_.._list".
    EXPECT_EQ(dispatch(newDocument(), twPrintToDesktop, QStringLiteral("../1/2 cup cake")), 0);
    EXPECT_EQ(path, desktop + QStringLiteral("/_1_2 cup cake.doc"));
    EXPECT_EQ(dispatch(newReport(), twPrintToDesktop, QStringLiteral("../../list")), 0);
    EXPECT_EQ(path, desktop + QStringLiteral("/_.._list.pdf"));
    EXPECT_TRUE(QFile::exists(path));
}

// The handler takes the place of the dialog. Returning true accepts the printer it has set, and
// returning false cancels.
TEST_F(Dispatch, APrinterThatDoesNotExistFails)
{
    const Reports::PrintDialog::Handler previous =
        Reports::PrintDialog::setHandler([](QPrinter& printer, QWidget*) {
            printer.setPrinterName(QStringLiteral("No such printer"));
            return true;
        });
    EXPECT_EQ(dispatch(newReport(), twPrintToPrinter, QStringLiteral("list")), twErrPrintFailed);
    // Cancelling the print dialog prints nothing and fails nothing.
    Reports::PrintDialog::setHandler([](QPrinter&, QWidget*) { return false; });
    EXPECT_EQ(dispatch(report.get(), twPrintToPrinter, QStringLiteral("list")), 0);
    // Must come before the skip below, which leaves the test at once and would keep the cancelling
    // handler installed for whatever prints next.
    Reports::PrintDialog::setHandler(previous);

    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "This machine has a printer; documents would be printed on it.";
    EXPECT_EQ(dispatch(newDocument(), twPrintToPrinter, QStringLiteral("card")), twErrPrintFailed);
}

// Checks that a missing route is reported with its own code, twErrPrintMailNotConfigured, for both
// mail targets and both kinds of item.
TEST_F(Dispatch, MailWithoutAMailRouteIsNotSetUp)
{
    Environment environment;
    environment.set("PATH", folder.path()); // no xdg-email there
    struct Case
    {
        const char* mailType;
        const char* server;
    };
    // Each case lacks one thing: no mail type although a server is given, type 2 without a server,
    // and type 1 without a mail client in PATH.
    for (const Case& each : {Case{"", "smtp.example.org"}, Case{"2", ""}, Case{"1", ""}}) {
        options->setMailType(QString::fromLatin1(each.mailType));
        // The sender is filled in every time, so the missing route is the only reason left for the
        // error.
        options->setMailFromName(QStringLiteral("Cook"));
        options->setMailFromEmail(QStringLiteral("cook@example.org"));
        options->setMailSMTPServer(QString::fromLatin1(each.server));
        for (int target : {twPrintToMailRecipient, twPrintToMailRecipientText}) {
            EXPECT_EQ(dispatch(newDocument(), target, QStringLiteral("card"),
                               QStringLiteral("ann@example.org")),
                      twErrPrintMailNotConfigured)
                << each.mailType << " " << target;
            // The copy for the mail was written; closing the document deletes it.
            EXPECT_EQ(path, library().TempFolder + QStringLiteral("card.doc"));
            EXPECT_TRUE(QFile::exists(path));
            // The target has to be passed along, since closing for a mail target also removes the
            // copy. The report below needs no such step: its PDF is already gone when the dispatch
            // returns.
            CloseWordDocument(document, target);
            EXPECT_FALSE(QFile::exists(path));

            EXPECT_EQ(dispatch(newReport(), target, QStringLiteral("list"),
                               QStringLiteral("ann@example.org")),
                      twErrPrintMailNotConfigured);
            EXPECT_EQ(path, library().TempFolder + QStringLiteral("list.pdf"));
            EXPECT_FALSE(QFile::exists(path));
        }
    }
}

// Mail type 1 hands the message to xdg-email. The name, subject and address are chosen so that any
// shell parsing or option parsing on the way would change the recorded arguments.
TEST_F(Dispatch, TheDesktopMailClientGetsItsArgumentsAsTheyAre)
{
    Environment environment;
    const QString log = installMailClient(environment);
    options->setMailType(QStringLiteral("1"));

    ASSERT_EQ(dispatch(newReport(), twPrintToMailRecipient, QStringLiteral("../list"),
                       QStringLiteral("--attach ann@example.org")),
              0);
    const QStringList arguments = waitForArguments(log);
    // Stops the test on a wrong count, because the entries up to index 7 are read below.
    ASSERT_EQ(arguments.size(), 8) << arguments.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(arguments.mid(0, 5),
              (QStringList{QStringLiteral("--utf8"), QStringLiteral("--subject"),
                           QStringLiteral("Dinner; $(id)"), QStringLiteral("--body"),
                           QStringLiteral("See attached")}));
    EXPECT_EQ(arguments.at(5), QStringLiteral("--attach"));
    // The client reads its own copy later; the export itself is gone, and stayed in the folder.
    EXPECT_EQ(arguments.at(6), library().TempFolder + QStringLiteral("mail/_list.pdf"));
    EXPECT_TRUE(readAll(arguments.at(6)).startsWith(QStringLiteral("%PDF")));
    EXPECT_EQ(path, library().TempFolder + QStringLiteral("_list.pdf"));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(arguments.at(7), QStringLiteral("mailto:--attach%20ann@example.org"));

    // Without this the next wait would find the first mail's log and return its arguments.
    QFile::remove(log);
    ASSERT_EQ(dispatch(newDocument(), twPrintToMailRecipientText, QStringLiteral("card"),
                       QStringLiteral("ann@example.org")),
              0);
    const QStringList text = waitForArguments(log);
    // The text target puts the document's own text in the body and attaches nothing. The body may
    // fill several lines of the log, so the check looks for one line, not a position.
    EXPECT_TRUE(text.contains(QStringLiteral("Pancakes for four")));
    EXPECT_FALSE(text.contains(QStringLiteral("--attach")));
}

// Mail type 2 talks SMTP to the server named in the options, here on the port the fake server
// listens on.
TEST_F(Dispatch, AReportGoesOutThroughTheMailServerOfTheSettings)
{
    FakeSmtpServer server;
    options->setMailType(QStringLiteral("2"));
    options->setMailFromName(QStringLiteral("Cook"));
    // The blanks around the address must be trimmed; the MAIL FROM check below expects none.
    options->setMailFromEmail(QStringLiteral(" cook@example.org "));
    options->setMailSMTPServer(QStringLiteral("127.0.0.1:%1").arg(server.port()));
    options->setMailSendStyle(0); // one message to each

    ASSERT_EQ(dispatch(newReport(), twPrintToMailRecipient, QStringLiteral("list"),
                       QStringLiteral("ann@example.org; bob@example.org")),
              0);
    ASSERT_EQ(server.messages.size(), 2);
    EXPECT_TRUE(server.commands.contains(QStringLiteral("MAIL FROM:<cook@example.org>")));
    EXPECT_TRUE(server.commands.contains(QStringLiteral("RCPT TO:<bob@example.org>")));
    const QByteArray first = server.messages.first();
    EXPECT_TRUE(first.contains("To: ann@example.org\r\n"));
    // With style 0 a recipient must not learn of the others, so the second address may not appear
    // anywhere in the first message.
    EXPECT_FALSE(first.contains("bob@example.org"));
    EXPECT_TRUE(first.contains("Subject: Dinner; $(id)\r\n"));
    EXPECT_TRUE(first.contains("filename=\"list.pdf\""));
    // The attachment is the report as a PDF ("%PDF" in base64); the export itself is gone.
    EXPECT_TRUE(first.contains("\r\n\r\nJVBER"));
    EXPECT_FALSE(QFile::exists(path));

    // Grouped: one message for both.
    options->setMailSendStyle(1);
    // The server collects across dispatches; clearing makes the count below stand for the grouped
    // mail alone.
    server.messages.clear();
    ASSERT_EQ(dispatch(newReport(), twPrintToMailRecipient, QStringLiteral("list"),
                       QStringLiteral("ann@example.org, bob@example.org")),
              0);
    ASSERT_EQ(server.messages.size(), 1);
    // The list was split at a comma this time and at a semicolon before. Both are accepted, and
    // the header joins the addresses with a comma and a space.
    EXPECT_TRUE(server.messages.first().contains("To: ann@example.org, bob@example.org\r\n"));
}

TEST_F(Dispatch, AMailTheServerRefusesIsAFailure)
{
    FakeSmtpServer server;
    options->setMailType(QStringLiteral("2"));
    options->setMailFromName(QStringLiteral("Cook"));
    options->setMailFromEmail(QStringLiteral("cook@example.org"));
    options->setMailSMTPServer(QStringLiteral("127.0.0.1:%1").arg(server.port()));
    // A 5xx reply is a permanent refusal in SMTP, so the dispatch has to report failure, and it
    // still has to delete the exported PDF.
    server.replies.insert(QStringLiteral("RCPT"), "550 no such user");
    EXPECT_EQ(dispatch(newReport(), twPrintToMailRecipient, QStringLiteral("list"),
                       QStringLiteral("ann@example.org")),
              twErrPrintFailed);
    EXPECT_FALSE(QFile::exists(path));
    // From here on the server would accept mail, so the failures below must come from checking the
    // address.
    server.replies.clear();
    // No address, or one that is none, never reaches the server.
    for (const char* sendTo : {" ; ", "ann@example.org\r\nRCPT TO:<eve@example.org>"})
        EXPECT_EQ(dispatch(newDocument(), twPrintToMailRecipientText, QStringLiteral("card"),
                           QString::fromLatin1(sendTo)),
                  twErrPrintFailed)
            << sendTo;
    // Covers the whole test: neither the refused recipient nor the two bad addresses led to a
    // message. The second one holds a line break and an SMTP command, which must not be passed on
    // as protocol lines.
    EXPECT_TRUE(server.messages.isEmpty());
}

// A fax fails only when a number is given; without one, the same targets return 0.
TEST_F(Dispatch, FaxHasNoServiceAndOtherTargetsDoNothing)
{
    for (int target : {twPrintToFax, twPrintToFaxInternet}) {
        EXPECT_EQ(dispatch(newDocument(), target, QStringLiteral("card"), QStringLiteral("555")),
                  twErrPrintFailed);
        EXPECT_EQ(dispatch(newReport(), target, QStringLiteral("list"), QStringLiteral("555")),
                  twErrPrintFailed);
        // Sends the document that was refused above, which shows that a failed fax leaves it open.
        EXPECT_EQ(dispatch(document, target, QStringLiteral("card")), 0);
    }
    // Neither 0 nor two targets combined is a target of its own. Nothing is written and path stays
    // empty, but the header is there, so it is added before the target is looked at.
    for (int target : {0, twPrintToFile | twPrintToScreen}) {
        EXPECT_EQ(dispatch(newDocument(), target, QStringLiteral("card")), 0);
        EXPECT_TRUE(path.isEmpty());
        EXPECT_FALSE(document->header().text.isEmpty());
    }
    EXPECT_EQ(dispatch(nullptr, twPrintToFile, folder.file(QStringLiteral("x"))), twErrPrintFailed);
}

// The filter is looked up by its registered name, so the outcome depends on the factory stored
// there and not on the report.
TEST_F(Dispatch, ExportNeedsItsFilter)
{
    newReport();
    const QString pdfFilter = QStringLiteral("ActiveReportsPDFExport.ARExportPDF");
    // An empty factory cannot create the filter, which gives twErrPrintNoExport.
    Platform::Component::registerClass(pdfFilter, {});
    QString name = folder.file(QStringLiteral("list"));
    EXPECT_EQ(ExportReport(report.get(), name, twExportPDF), twErrPrintNoExport);
    // The name is changed in place even though the export failed. The second call then receives
    // "list.pdf" and adds nothing more.
    EXPECT_EQ(name, folder.file(QStringLiteral("list.pdf")));
    EXPECT_FALSE(QFile::exists(name));
    // Needed for more than the next line: without a working factory, later PDF exports in the same
    // process could fail too.
    Platform::Component::registerClass(pdfFilter, [] { return new Reports::PdfExport(); });
    EXPECT_EQ(ExportReport(report.get(), name, twExportPDF), 0);
    EXPECT_TRUE(QFile::exists(name));

    QString rich = folder.file(QStringLiteral("list.RTF"));
    EXPECT_EQ(ExportReport(report.get(), rich, twExportRTF), 0);
    EXPECT_EQ(rich, folder.file(QStringLiteral("list.RTF")));
    EXPECT_TRUE(readAll(rich).startsWith(QStringLiteral("{\\rtf")));
}
