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
        for (const char* scheme : kSchemes)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~UrlRecorder() override
    {
        for (const char* scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl& url) { opened.append(url); }

private:
    static constexpr const char* kSchemes[] = {"http", "https", "mailto", "file"};
};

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
    static const QRegularExpression form(
        "^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$");
    EXPECT_TRUE(form.match(guid).hasMatch()) << guid.toStdString();
    EXPECT_NE(cmn.GetGUID(), guid);
}

TEST(CmnSystem, GetDateGivesTodayForDatesThatDoNotExist)
{
    Cmn cmn;
    const QDateTime today = QDate::currentDate().startOfDay();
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
        QString reason = "unchanged";
        EXPECT_EQ(cmn.IsEMailAddress(test.address, reason), test.reason.isEmpty())
            << test.address.toStdString();
        EXPECT_EQ(reason, test.reason) << test.address.toStdString();
    }
    EXPECT_TRUE(cmn.IsEMailAddress("cook@example.com"));
}

TEST(CmnSystem, SmallQuestions)
{
    Cmn cmn;
    EXPECT_EQ(Platform::Component::property(&cmn, "Version").toString(), "1.0.7");
    EXPECT_TRUE(cmn.IsWinNT());
    EXPECT_EQ(cmn.GetCurrency(), QLocale::system().currencySymbol());
}

TEST(CmnNetwork, GetIPResolvesLocalNamesOnly)
{
    Cmn cmn;
    EXPECT_EQ(cmn.GetIP("127.0.0.1"), "127.0.0.1");
    EXPECT_EQ(cmn.GetIP("localhost"), "127.0.0.1");
    EXPECT_EQ(cmn.GetIP("http://localhost/"), "127.0.0.1");
    // A path after the name is joined to it, not cut off.
    EXPECT_EQ(cmn.GetIP("http://local/host"), "127.0.0.1");
    EXPECT_EQ(cmn.GetIP(""), "");
    EXPECT_EQ(cmn.GetIP("http:///"), "");
}

TEST(CmnNetwork, PingTakesDottedAddressesOnly)
{
    Cmn cmn;
    int time = -7;
    EXPECT_FALSE(cmn.Ping("localhost", time));
    EXPECT_FALSE(cmn.Ping("255.255.255.255", time));
    EXPECT_FALSE(cmn.Ping("", time));
    EXPECT_EQ(time, -7);
    if (!mayOpenPingSockets()) {
        // Without the right to ICMP sockets a ping fails cleanly.
        EXPECT_FALSE(cmn.Ping("127.0.0.1", time));
        EXPECT_EQ(time, -7);
        GTEST_SKIP() << "this user may not open ICMP sockets (net.ipv4.ping_group_range)";
    }
    EXPECT_TRUE(cmn.Ping("127.0.0.1", time));
    EXPECT_GE(time, 0);
    EXPECT_LT(time, 500);
}

TEST(CmnShell, OpensAddressesDocumentsAndFoldersButRunsNothing)
{
    TestSupport::TempFolder folder;
    const auto write = [&](const QString& name, const QByteArray& content) {
        QFile file(folder.file(name));
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return folder.file(name);
    };
    const QString notes = write("notes.txt", "plain words\n");
    const QString script = write("tool", "#!/bin/sh\necho hi\n");
    QFile::setPermissions(script, QFile::permissions(script) | QFile::ExeOwner);
    const QString launcher =
        write("menu.desktop", "[Desktop Entry]\nType=Application\nExec=sh\nName=x\n");

    UrlRecorder desktop;
    Cmn cmn;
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
        desktop.opened.clear();
        EXPECT_EQ(cmn.ShellExec(0, test.target), test.result) << test.target.toStdString();
        if (test.opened.isEmpty()) {
            EXPECT_TRUE(desktop.opened.isEmpty()) << test.target.toStdString();
        } else {
            ASSERT_EQ(desktop.opened.size(), 1) << test.target.toStdString();
            EXPECT_EQ(desktop.opened.first().toString(), test.opened);
        }
    }
    desktop.opened.clear();
    cmn.RunShellExecute("open", notes, "--ignored", QVariant(), 5);
    EXPECT_EQ(desktop.opened.size(), 1);
    cmn.RunShellExecute("open", script, "-c 'rm -rf ~'", folder.path(), 5);
    cmn.RunShellExecute("runas", notes, QVariant(), QVariant(), 5);
    EXPECT_EQ(desktop.opened.size(), 1);
}

TEST(CmnHelp, RequestsGoToTheInstalledViewer)
{
    QList<kvcmnfnc::HelpRequest> requests;
    const auto previous =
        kvcmnfnc::HelpViewer::setHandler([&](const kvcmnfnc::HelpRequest& request) {
            requests.append(request);
            return request.kind == kvcmnfnc::HelpRequest::Kind::WinHelp;
        });
    QWidget window;
    Cmn cmn;
    EXPECT_TRUE(Vb::isEmpty(cmn.HTMLHelp(QVariant::fromValue(&window),
                                         "C:\\Program\\Help\\PT20US.CHM>Dialog",
                                         Cmn::HH_HELP_CONTEXT, 14073)));
    EXPECT_EQ(cmn.WinHelp(0, "/opt/help/old.hlp", Cmn::Context, 12), 1);
    kvcmnfnc::HelpViewer::setHandler(previous);

    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].owner, &window);
    EXPECT_EQ(requests[0].file, "C:/Program/Help/PT20US.CHM");
    EXPECT_EQ(requests[0].windowType, "Dialog");
    EXPECT_EQ(requests[0].command, 15);
    EXPECT_EQ(requests[0].data, 14073);
    EXPECT_EQ(requests[1].owner, nullptr);
    EXPECT_EQ(requests[1].windowType, "");

    // Without a viewer, a help file that is not there opens nothing.
    EXPECT_EQ(cmn.WinHelp(0, "/nonexistent/folder/x.hlp", Cmn::Context, 1), 0);
}

#include "SystemTest.moc"
