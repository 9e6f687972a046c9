/*
 * Checks the parts of Cmn that reach outside the forms: GUIDs, dates, mail address rules, name
 * lookup, ping, opening files and addresses, and help requests. Nothing is really opened on the
 * desktop, because UrlRecorder registers itself as the handler of four URL schemes and notes what
 * arrives. The help test likewise puts in its own handler and restores the previous one. Many
 * tests run a table of cases, in which each row pairs an input with the expected result and the
 * loop names the failing row. UrlRecorder has to exist before the first ShellExec or
 * RunShellExecute call of a test.
 */
#include "Cmn.h"
#include "Component.h"
#include "HelpViewer.h"
#include "TestSupport.h"
#include "Variant.h"

#include <QDesktopServices>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>
#include <QWidget>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using kvcmnfnc::Cmn;

namespace {

// Takes the place of the desktop for the addresses that are opened.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    UrlRecorder()
    {
        // QDesktopServices calls the handler by its name, so open has to remain a slot with a QUrl
        // parameter.
        for (const char* scheme : kSchemes)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~UrlRecorder() override
    {
        // The handlers apply to the whole process, so they are taken back here and a later test
        // starts without them.
        for (const char* scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl& url) { opened.append(url); }

private:
    // The constructor and the destructor both walk this list, so a scheme added here is both
    // registered and released.
    static constexpr const char* kSchemes[] = {"http", "https", "mailto", "file"};
};

// Tries out whether this user may ping, using the datagram kind of ICMP socket that needs no root
// rights on Linux. The descriptor is closed at once, since only the answer counts.
bool mayOpenPingSockets()
{
    const int descriptor = ::socket(AF_INET, SOCK_DGRAM, IPPROTO_ICMP);
    if (descriptor < 0)
        return false;
    ::close(descriptor);
    return true;
}

} // namespace

TEST(CmnSystem, GuidIsUpperCaseWithoutBraces)
{
    Cmn cmn;
    const QString guid = cmn.GetGUID();
    // The usual 8-4-4-4-12 grouping. The anchors at both ends also rule out braces and lower-case
    // digits.
    static const QRegularExpression form(
        "^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$");
    EXPECT_TRUE(form.match(guid).hasMatch()) << guid.toStdString();
    // A second call has to give a new value, which a fixed or cached GUID would fail.
    EXPECT_NE(cmn.GetGUID(), guid);
}

TEST(CmnSystem, GetDateGivesTodayForDatesThatDoNotExist)
{
    Cmn cmn;
    const QDateTime today = QDate::currentDate().startOfDay();
    // The rows sit on the edges of the accepted range: 1 January 1601 is kept while the day before
    // gives today, and the year 10000 is too late. 29 February 2004 exists because 2004 is a leap
    // year; 31 February, month 13 and day 0 do not exist and give today.
    const struct
    {
        int day, month, year;
        QDate expected;
    } cases[] = {
        {1, 1, 1900, QDate(1900, 1, 1)}, {29, 2, 2004, QDate(2004, 2, 29)},
        {1, 1, 1601, QDate(1601, 1, 1)}, {31, 2, 2004, today.date()},
        {1, 13, 2004, today.date()},     {0, 1, 2004, today.date()},
        {31, 12, 1600, today.date()},    {1, 1, 10000, today.date()},
    };
    for (const auto& test : cases) {
        const QDateTime date = cmn.GetDate(test.day, test.month, test.year);
        EXPECT_EQ(date, test.expected.startOfDay())
            << test.day << "/" << test.month << "/" << test.year;
    }
}

TEST(CmnSystem, EmailAddressRules)
{
    // These texts are compared letter for letter, so a change of wording in Cmn has to be repeated
    // here.
    const QString tooShort = "Email address is too short. Please enter a valid email address.";
    const QString noAt =
        "Email address is missing the '@'. An email addrees should always have a '@'.";
    const QString twoAts =
        "There are too many '@'. In an email address, there should be only one '@'.";
    const QString noPeriod = "Email address is missing the period ('.'). In an email address "
                             "the sould always be at least one period ('.').";
    const QString badForm =
        "The format of this email address is invalid. Please enter a valid email address.";
    const QString badCharacter =
        "Email address includes an invalid character. Please enter a valid email address.";
    const QString shortSuffix =
        "The suffix of the email address is too short. Please enter a valid email address.";
    const QString longSuffix =
        "The suffix if the email address is too long. Please enter a valid email address.";
    const struct
    {
        QString address;
        QString reason;
    } cases[] = {
        {"cook@example.com", ""},
        {"  cook@example.de  ", ""},
        {"a@bc.de", tooShort}, // exactly seven characters
        {"   a@b.de   ", tooShort},
        {"cook.example.com", noAt},
        {"cook@chef@ex.com", twoAts},
        {"cook@examplecom", noPeriod},
        {".cook@example.com", badForm},
        {"@cookexample.com", badForm},
        {"cookexample.com@", badForm},
        {"co ok@example.com", badCharacter},
        {QString::fromUtf8("cöok@example.com"), badCharacter},
        {"cook@example.info", longSuffix},
        {"cook@example.c", shortSuffix},
        {"cook@mail.example.de.", ""}, // "." right after a two-letter part
        {"cook@mail.example.com.", longSuffix},
    };
    Cmn cmn;
    for (const auto& test : cases) {
        // Starting from a text that is no valid answer shows that a good address empties the
        // reason instead of leaving it alone.
        QString reason = "unchanged";
        EXPECT_EQ(cmn.IsEMailAddress(test.address, reason), test.reason.isEmpty())
            << test.address.toStdString();
        EXPECT_EQ(reason, test.reason) << test.address.toStdString();
    }
    // The reason may be left out by callers that need only yes or no.
    EXPECT_TRUE(cmn.IsEMailAddress("cook@example.com"));
}

TEST(CmnSystem, SmallQuestions)
{
    Cmn cmn;
    // Version is read by its name through Platform::Component, the way late-bound callers would
    // reach it.
    EXPECT_EQ(Platform::Component::property(&cmn, "Version").toString(), "1.0.7");
    EXPECT_TRUE(cmn.IsWinNT());
    EXPECT_EQ(cmn.GetCurrency(), QLocale::system().currencySymbol());
}

TEST(CmnNetwork, GetIPResolvesLocalNamesOnly)
{
    Cmn cmn;
    EXPECT_EQ(cmn.GetIP("127.0.0.1"), "127.0.0.1");
    EXPECT_EQ(cmn.GetIP("localhost"), "127.0.0.1");
    // The scheme in front and the slash at the end are removed before the lookup.
    EXPECT_EQ(cmn.GetIP("http://localhost/"), "127.0.0.1");
    // A path after the name is joined to it, not cut off.
    EXPECT_EQ(cmn.GetIP("http://local/host"), "127.0.0.1");
    EXPECT_EQ(cmn.GetIP(""), "");
    // Once the scheme and the slashes are gone no name is left, so the answer is empty as for an
    // empty input.
    EXPECT_EQ(cmn.GetIP("http:///"), "");
}

TEST(CmnNetwork, PingTakesDottedAddressesOnly)
{
    Cmn cmn;
    // A value that no measured time can have, so the later check shows that a refused ping leaves
    // the variable untouched.
    int time = -7;
    EXPECT_FALSE(cmn.Ping("localhost", time));
    // The broadcast address is refused although it is written in dotted form.
    EXPECT_FALSE(cmn.Ping("255.255.255.255", time));
    EXPECT_FALSE(cmn.Ping("", time));
    EXPECT_EQ(time, -7);
    if (!mayOpenPingSockets()) {
        // Without the right to ICMP sockets a ping fails cleanly.
        EXPECT_FALSE(cmn.Ping("127.0.0.1", time));
        EXPECT_EQ(time, -7);
        // Skipping ends the test here, so the checks of a successful ping run only where such a
        // socket can be opened.
        GTEST_SKIP() << "this user may not open ICMP sockets (net.ipv4.ping_group_range)";
    }
    EXPECT_TRUE(cmn.Ping("127.0.0.1", time));
    EXPECT_GE(time, 0);
    // A wide limit for an answer from the own machine, so that a busy computer does not fail the
    // test.
    EXPECT_LT(time, 500);
}

TEST(CmnShell, OpensAddressesDocumentsAndFoldersButRunsNothing)
{
    TestSupport::TempFolder folder;
    // The file is closed when the lambda returns, so its content is on disk before ShellExec looks
    // at it.
    const auto write = [&](const QString& name, const QByteArray& content) {
        QFile file(folder.file(name));
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return folder.file(name);
    };
    const QString notes = write("notes.txt", "plain words\n");
    const QString script = write("tool", "#!/bin/sh\necho hi\n");
    // Gives the script the executable right as well, so it looks like a program both by its first
    // line and by its permissions.
    QFile::setPermissions(script, QFile::permissions(script) | QFile::ExeOwner);
    const QString launcher =
        write("menu.desktop", "[Desktop Entry]\nType=Application\nExec=sh\nName=x\n");

    UrlRecorder desktop;
    Cmn cmn;
    // In these rows 42 means opened, 5 means refused because the file is a program or launcher,
    // and 2 means that nothing can be opened: a missing file, an empty target, or the ftp scheme.
    const struct
    {
        QString target;
        int result;
        QString opened;
    } cases[] = {
        {"https://example.org/recipes", 42, "https://example.org/recipes"},
        {"mailto:cook@example.org", 42, "mailto:cook@example.org"},
        {notes, 42, QUrl::fromLocalFile(notes).toString()},
        {folder.path(), 42, QUrl::fromLocalFile(folder.path()).toString()},
        {script, 5, ""},
        {launcher, 5, ""},
        {folder.file("missing.pdf"), 2, ""},
        {"ftp://example.org/file", 2, ""},
        {"", 2, ""},
    };
    for (const auto& test : cases) {
        // Emptied for each row, so the count below belongs to that row alone.
        desktop.opened.clear();
        EXPECT_EQ(cmn.ShellExec(0, test.target), test.result) << test.target.toStdString();
        if (test.opened.isEmpty()) {
            EXPECT_TRUE(desktop.opened.isEmpty()) << test.target.toStdString();
        } else {
            // An assertion rather than an expectation, because first() must not run on an empty
            // list.
            ASSERT_EQ(desktop.opened.size(), 1) << test.target.toStdString();
            EXPECT_EQ(desktop.opened.first().toString(), test.opened);
        }
    }
    desktop.opened.clear();
    // The verb open passes the document on; the argument "--ignored" does not keep it from
    // opening.
    cmn.RunShellExecute("open", notes, "--ignored", QVariant(), 5);
    EXPECT_EQ(desktop.opened.size(), 1);
    cmn.RunShellExecute("open", script, "-c 'rm -rf ~'", folder.path(), 5);
    cmn.RunShellExecute("runas", notes, QVariant(), QVariant(), 5);
    // Still the single entry from the first call: neither the script with its arguments nor the
    // verb runas added one.
    EXPECT_EQ(desktop.opened.size(), 1);
}

TEST(CmnShell, AFileOpensOnlyWhenItsContentIsOfTheTypeItsNameClaims)
{
    TestSupport::TempFolder folder;
    // Unlike the helper of the previous test, this one can also set the executable right, which is
    // enough to refuse even plain text.
    const auto write = [&](const QString& name, const QByteArray& content, bool executable) {
        const QString path = folder.file(name);
        TestSupport::writeFile(path, content);
        if (executable)
            QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
        return path;
    };
    // The length is given because the bytes contain zeros; without it QByteArray would stop at the
    // first one and keep only seven of the twenty bytes.
    const QByteArray elf("\177ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x02\0\x3E\0", 20);
    const QByteArray launcher("[Desktop Entry]\nType=Application\nExec=sh -c 'rm -rf ~'\n");
    const struct
    {
        const char* name;
        // A literal without a length ends at its first zero byte, so pie.jpg holds just its four
        // leading bytes, and that is enough to be recognised. The text of pie.txt is split before
        // its last e, since that letter would otherwise be read as part of the hexadecimal escape.
        QByteArray content;
        bool executable;
        // 42 when the content fits the ending of the name, 5 for a refusal. A name without an
        // ending, such as README, claims no type and is refused too.
        int result;
    } cases[] = {
        {"pie.png", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), false, 42},
        {"pie.jpg", "\xFF\xD8\xFF\xE0\0\x10JFIF", false, 42},
        {"pie.gif", "GIF89a\x01\0\x01\0", false, 42},
        {"pie.bmp", "BM\x3A\0\0\0", false, 42},
        {"pie.tif", QByteArray("II*\0\x08\0\0\0", 8), false, 42},
        {"pie.tiff", QByteArray("MM\0*\0\0\0\x08", 8), false, 42},
        {"pie.webp", QByteArray("RIFF\x24\0\0\0WEBPVP8 ", 16), false, 42},
        {"pie.pdf", "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n", false, 42},
        {"pie.rtf", "{\\rtf1\\ansi Apple pie}", false, 42},
        {"pie.html", "<!DOCTYPE html>\r\n<p>Apple\tpie</p>\n", false, 42},
        {"pie.txt",
         "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
         "e\r\n",
         false, 42},
        {"empty.txt", "", false, 42},
        {"pie.docx", QByteArray("PK\x03\x04\x14\0\x06\0", 8), false, 42},
        {"pie.ods", QByteArray("PK\x03\x04\x14\0\0\0", 8), false, 42},
        {"pie.wav", QByteArray("RIFF\x24\0\0\0WAVEfmt \x10\0\0\0", 20), false, 42},
        // Programs and launchers, whatever their names.
        {"evil.png", "#!/bin/sh\nrm -rf ~\n", false, 5},
        {"evil.jpg", launcher, false, 5},
        {"elf.txt", elf, true, 5},
        {"elf-unmarked.txt", elf, false, 5},
        {"script.txt", "#!/bin/sh\necho hi\n", false, 5},
        {"bom-script.txt", "\xEF\xBB\xBF#!/bin/sh\necho hi\n", false, 5},
        {"launcher.txt", launcher, false, 5},
        {"commented.html", "# made by hand\n" + launcher, false, 5},
        {"marked.txt", "plain words\n", true, 5},
        {"marked.png", QByteArray("\x89PNG\r\n\x1A\n", 8), true, 5},
        // Content of another type than the name claims.
        {"jpeg.png", "\xFF\xD8\xFF\xE0", false, 5},
        {"png.pdf", QByteArray("\x89PNG\r\n\x1A\n", 8), false, 5},
        {"words.docx", "plain words\n", false, 5},
        {"escape.txt", "Apple \x1B[31mpie\n", false, 5},
        {"nul.txt", QByteArray("Apple\0pie", 9), false, 5},
        {"delete.html", "<p>Apple\x7Fpie</p>", false, 5},
        {"broken.txt", "Apple \xC3\x28 pie", false, 5},
        {"words.png", "plain words\n", false, 5},
        {"words.wav", "plain words\n", false, 5},
        {"README", "plain words\n", false, 5},
    };

    UrlRecorder desktop;
    // Catches the message that RunShellExecute brings up for a refusal, so that it can be counted
    // and read.
    TestSupport::MessageRecorder messages;
    Cmn cmn;
    for (const auto& test : cases) {
        const QString path = write(test.name, test.content, test.executable);
        desktop.opened.clear();
        EXPECT_EQ(cmn.ShellExec(0, path), test.result) << test.name;
        // ShellExec answers by number alone; this makes sure that the number agrees with what
        // reached the desktop.
        EXPECT_EQ(desktop.opened.size(), test.result == 42 ? 1 : 0) << test.name;

        // The same file through the shell's verbs: a refusal is told, an open is not.
        messages.clear();
        cmn.RunShellExecute("open", path, QVariant(), QVariant(), 5);
        ASSERT_EQ(messages.messages().size(), test.result == 42 ? 0 : 1) << test.name;
        if (test.result != 42) {
            // The message has to name the file, so the user knows which one was turned down.
            EXPECT_TRUE(messages.messages().first().text.contains(path)) << test.name;
        }
    }
    // The last row is a refusal and the list was emptied before it, so neither of its two calls
    // may have opened anything.
    EXPECT_EQ(desktop.opened.size(), 0);
    // The check of content applies to local files; a web address opens whatever its ending says.
    EXPECT_EQ(cmn.ShellExec(0, "https://example.org/evil.png"), 42);
}

TEST(CmnShell, AMailAddressKeepsOnlyTheFieldsOfAMessage)
{
    // Subject, body, cc, bcc and to stay, in any letter case and with their escapes as written;
    // the other fields are dropped. Names are compared after decoding, so "att%61ch" counts as
    // attach. When no field remains, the question mark goes as well.
    const struct
    {
        const char* address;
        const char* opened;
    } cases[] = {
        {"mailto:cook@example.org", "mailto:cook@example.org"},
        {"mailto:cook@example.org?subject=Pie&attach=/home/cook/.ssh/id_rsa",
         "mailto:cook@example.org?subject=Pie"},
        {"mailto:cook@example.org?attachment=file:///etc/passwd&body=Hi",
         "mailto:cook@example.org?body=Hi"},
        {"mailto:cook@example.org?ATTACH=%2Fetc%2Fpasswd", "mailto:cook@example.org"},
        {"mailto:cook@example.org?att%61ch=/etc/passwd&cc=a@b.org",
         "mailto:cook@example.org?cc=a@b.org"},
        {"mailto:?To=a@b.org&x-attach=/x&BCC=c@d.org&Subject=Apple%20pie&body=a%26b%3Dc",
         "mailto:?To=a@b.org&BCC=c@d.org&Subject=Apple%20pie&body=a%26b%3Dc"},
    };
    UrlRecorder desktop;
    Cmn cmn;
    for (const auto& test : cases) {
        desktop.opened.clear();
        EXPECT_EQ(cmn.ShellExec(0, test.address), 42) << test.address;
        ASSERT_EQ(desktop.opened.size(), 1) << test.address;
        // The fully encoded form keeps escapes such as %20 visible; the default form of toString
        // would show a space and hide a change in encoding.
        EXPECT_EQ(desktop.opened.first().toString(QUrl::FullyEncoded), test.opened);
    }
}

TEST(CmnHelp, RequestsGoToTheInstalledViewer)
{
    QList<kvcmnfnc::HelpRequest> requests;
    // The handler accepts only WinHelp requests, so one request is answered with true and the
    // other with false. It refers to the local list requests, so it has to be replaced before this
    // test ends.
    const auto previous =
        kvcmnfnc::HelpViewer::setHandler([&](const kvcmnfnc::HelpRequest& request) {
            requests.append(request);
            return request.kind == kvcmnfnc::HelpRequest::Kind::WinHelp;
        });
    QWidget window;
    Cmn cmn;
    // HTMLHelp gives an Empty value here although the handler turned the request down.
    EXPECT_TRUE(Vb::isEmpty(cmn.HTMLHelp(QVariant::fromValue(&window),
                                         "C:\\Program\\Help\\PT20US.CHM>Dialog",
                                         Cmn::HH_HELP_CONTEXT, 14073)));
    EXPECT_EQ(cmn.WinHelp(0, "/opt/help/old.hlp", Cmn::Context, 12), 1);
    // Put back before the checks, because a failing assertion leaves the test at once and would
    // otherwise leave the handler in place.
    kvcmnfnc::HelpViewer::setHandler(previous);

    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].owner, &window);
    // The text is split at '>' into the file and the window type, and the backslashes become
    // forward slashes.
    EXPECT_EQ(requests[0].file, "C:/Program/Help/PT20US.CHM");
    EXPECT_EQ(requests[0].windowType, "Dialog");
    EXPECT_EQ(requests[0].command, 15);
    EXPECT_EQ(requests[0].data, 14073);
    // A window handle of 0 stands for no owner.
    EXPECT_EQ(requests[1].owner, nullptr);
    EXPECT_EQ(requests[1].windowType, "");

    // Without a viewer, a help file that is not there opens nothing.
    EXPECT_EQ(cmn.WinHelp(0, "/nonexistent/folder/x.hlp", Cmn::Context, 1), 0);
}

#include "SystemTest.moc"
