#include "FakeSmtpServer.h"
#include "JourneyWindow.h"
#include "OnScreen.h"
#include "UserInput.h"

#include <vbalExplorerBarCtl.h>

#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QTimer>

using namespace UserInput;

// The windows a print run shows: the progress window while a report is prepared for its
// preview, the favourite report dialog from the preview, and the e-mail recipient with the
// mail settings behind its Setup button.
class ReportDialogJourneys : public JourneyWindow
{
protected:
    // View › Reports › Common › Catalogues, and the report of that name opened in the preview; the
    // progress window of the print is pictured while it shows.
    void previewCommonReport(const QString& report)
    {
        ASSERT_TRUE(choose({"View", "Reports"}));
        ASSERT_TRUE(waitForText("Favorite Meal Plans", OnScreen::first<QListWidget>()))
            << OnScreen::describe().toStdString();
        ASSERT_TRUE(click("Common", OnScreen::first<vbalExplorerBarCtl>()));
        ASSERT_TRUE(waitForText("Catalogues")) << OnScreen::describe().toStdString();
        ASSERT_TRUE(click("Catalogues"));
        ASSERT_TRUE(waitForText(report, OnScreen::first<QListWidget>()))
            << OnScreen::describe().toStdString();
        // The print runs inside the double click and serves the events as it goes.
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [this] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (!top->isVisible() || top->windowTitle() != QLatin1String("Printing"))
                    continue;
                m_progressSeen = true;
                m_mainDisabledWhilePrinting = !contentArea()->window()->isEnabled();
                // The last picture shows the bar as far as the print took it.
                picture(QStringLiteral("print_progress"), top);
            }
        });
        watch.start();
        doubleClick(OnScreen::find(report, OnScreen::first<QListWidget>()));
        ASSERT_TRUE(waitForText("Print To", OnScreen::first<vbalExplorerBarCtl>()))
            << OnScreen::describe().toStdString();
        watch.stop();
    }
    static bool printingShows()
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->windowTitle() == QLatin1String("Printing"))
                return true;
        return false;
    }

    bool m_progressSeen = false;
    bool m_mainDisabledWhilePrinting = false;
};

// A report shown in its preview is kept among the favourites under a name of the cook's own:
// the preview's title and the favourites of the report list show it.
TEST_F(ReportDialogJourneys, APreviewedReportIsKeptAmongTheFavourites)
{
    ASSERT_TRUE(startProgram());
    previewCommonReport(QStringLiteral("Courses"));
    EXPECT_TRUE(m_progressSeen) << "the print showed its progress";
    EXPECT_TRUE(m_mainDisabledWhilePrinting);
    EXPECT_FALSE(printingShows());
    EXPECT_TRUE(contentArea()->window()->isEnabled()) << "the print left the window usable";

    auto named = std::make_shared<bool>(false);
    whenWindowShows("Favorites", [named](QWidget* dialog) {
        EXPECT_EQ(fieldText("Name:"), QStringLiteral("Courses"));
        EXPECT_TRUE(fill("Name:", "  Our courses "));
        EXPECT_TRUE(fill("Description:", "The courses we plan with"));
        picture(QStringLiteral("favourite_report"), dialog);
        EXPECT_TRUE(click("OK", dialog));
        *named = true;
    });
    ASSERT_TRUE(click("Favorites", OnScreen::first<vbalExplorerBarCtl>()));
    ASSERT_TRUE(waitFor([named] { return *named; }));
    ASSERT_TRUE(waitForText("Our courses")) << OnScreen::describe().toStdString();

    // The favourites of the report list now hold the report under its new name, and its
    // preview offers the name and description it was kept under.
    ASSERT_TRUE(choose({"View", "Reports"}));
    // The favourites keep their group: Favorites › Catalogues.
    ASSERT_TRUE(click("Favorites", OnScreen::first<vbalExplorerBarCtl>()));
    ASSERT_TRUE(waitForText("Catalogues")) << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("Catalogues"));
    ASSERT_TRUE(waitForText("Our courses", OnScreen::first<QListWidget>()))
        << OnScreen::describe().toStdString();
    EXPECT_FALSE(OnScreen::find("Cuisines", OnScreen::first<QListWidget>()).isValid());
    picture(QStringLiteral("favourite_reports_list"));
    doubleClick(OnScreen::find("Our courses", OnScreen::first<QListWidget>()));
    ASSERT_TRUE(waitForText("Print To", OnScreen::first<vbalExplorerBarCtl>()));
    auto kept = std::make_shared<bool>(false);
    whenWindowShows("Favorites", [kept](QWidget* dialog) {
        EXPECT_EQ(fieldText("Name:"), QStringLiteral("Our courses"));
        EXPECT_EQ(fieldText("Description:"), QStringLiteral("The courses we plan with"));
        EXPECT_TRUE(click("Cancel", dialog));
        *kept = true;
    });
    ASSERT_TRUE(click("Favorites", OnScreen::first<vbalExplorerBarCtl>()));
    ASSERT_TRUE(waitFor([kept] { return *kept; }));
}

// Send To › Mail Recipient asks for the recipient; its Setup button keeps the mail server the
// cook types, which the settings show when they are opened again.
TEST_F(ReportDialogJourneys, TheMailRecipientsSetupKeepsTheMailServer)
{
    ASSERT_TRUE(startProgram());
    previewCommonReport(QStringLiteral("Courses"));

    auto done = std::make_shared<bool>(false);
    whenWindowShows("E-mail Recipient", [done](QWidget* mail) {
        EXPECT_EQ(fieldText("Subject:"), QStringLiteral("Courses"));
        whenWindowShows("E-mail Settings", [](QWidget* settings) {
            EXPECT_TRUE(click("Use Internet mail server", settings));
            EXPECT_TRUE(fill("From:", "Sam Cook"));
            EXPECT_TRUE(fill("E-mail address:", "sam@example.org"));
            EXPECT_TRUE(fill("SMTP server:", "mail.example.org"));
            picture(QStringLiteral("mail_settings"), settings);
            EXPECT_TRUE(click("OK", settings));
        });
        EXPECT_TRUE(click("Setup...", mail));
        EXPECT_TRUE(waitFor([] { return !OnScreen::find("SMTP server:").isValid(); }));
        whenWindowShows("E-mail Settings", [](QWidget* settings) {
            EXPECT_EQ(fieldText("From:"), QStringLiteral("Sam Cook"));
            EXPECT_EQ(fieldText("E-mail address:"), QStringLiteral("sam@example.org"));
            EXPECT_EQ(fieldText("SMTP server:"), QStringLiteral("mail.example.org"));
            EXPECT_TRUE(click("Cancel", settings));
        });
        EXPECT_TRUE(click("Setup...", mail));
        EXPECT_TRUE(waitFor([] { return !OnScreen::find("SMTP server:").isValid(); }));
        EXPECT_TRUE(fill("To:", "friend@example.org"));
        EXPECT_TRUE(fill("Message:", "Our courses for the week"));
        picture(QStringLiteral("mail_recipient"), mail);
        // Nothing is sent: the journey only asks.
        EXPECT_TRUE(click("Cancel", mail));
        *done = true;
    });
    ASSERT_TRUE(click("Send To", OnScreen::first<vbalExplorerBarCtl>()));
    ASSERT_TRUE(click("Mail Recipient..."));
    ASSERT_TRUE(waitFor([done] { return *done; })) << OnScreen::describe().toStdString();
    EXPECT_TRUE(contentArea()->window()->isEnabled());
    EXPECT_FALSE(printingShows());
}

// A report sent to a mail recipient goes out through the mail server the cook names in the
// settings behind Setup...: it arrives with the report's name as its subject, the recipient
// typed and the report attached as a PDF.
TEST_F(ReportDialogJourneys, AReportMailedToARecipientArrivesAtTheMailServer)
{
    FakeSmtpServer server;
    const QString address = QStringLiteral("127.0.0.1:%1").arg(server.port());
    ASSERT_TRUE(startProgram());
    previewCommonReport(QStringLiteral("Courses"));

    auto asked = std::make_shared<bool>(false);
    whenWindowShows("E-mail Recipient", [asked, address](QWidget* mail) {
        whenWindowShows("E-mail Settings", [address](QWidget* settings) {
            EXPECT_TRUE(click("Use Internet mail server", settings));
            EXPECT_TRUE(fill("From:", "Sam Cook"));
            EXPECT_TRUE(fill("E-mail address:", "sam@example.org"));
            EXPECT_TRUE(fill("SMTP server:", address));
            EXPECT_TRUE(click("OK", settings));
        });
        EXPECT_TRUE(click("Setup...", mail));
        EXPECT_TRUE(waitFor([] { return !OnScreen::find("SMTP server:").isValid(); }));
        EXPECT_TRUE(fill("To:", "friend@example.org"));
        EXPECT_TRUE(fill("Message:", "Our courses for the week"));
        *asked = true;
        EXPECT_TRUE(click("OK", mail));
    });
    ASSERT_TRUE(click("Send To", OnScreen::first<vbalExplorerBarCtl>()));
    ASSERT_TRUE(click("Mail Recipient..."));
    ASSERT_TRUE(waitFor([asked] { return *asked; })) << OnScreen::describe().toStdString();
    ASSERT_TRUE(waitFor([&server] { return !server.messages.isEmpty(); }))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(waitFor([this] { return contentArea()->window()->isEnabled(); }));
    EXPECT_FALSE(printingShows());

    ASSERT_EQ(server.messages.size(), 1);
    const QByteArray sent = server.messages.first();
    EXPECT_TRUE(server.commands.contains(QStringLiteral("MAIL FROM:<sam@example.org>")));
    EXPECT_TRUE(server.commands.contains(QStringLiteral("RCPT TO:<friend@example.org>")));
    EXPECT_TRUE(sent.contains("To: friend@example.org\r\n"));
    EXPECT_TRUE(sent.contains("Subject: Courses\r\n"));
    // The message goes in base64; its 24 characters make whole groups of it.
    EXPECT_TRUE(sent.contains(QByteArray("Our courses for the week").toBase64()));
    // The report attached as a PDF: a ".pdf" file whose data is "%PDF" in base64.
    EXPECT_TRUE(sent.contains(".pdf\"\r\n")) << sent.left(1200).toStdString();
    EXPECT_TRUE(sent.contains("\r\n\r\nJVBER"));
    picture(QStringLiteral("report_mailed"), contentArea()->window());

    // A recipient the server refuses: the cook is told, and nothing arrives.
    server.replies.insert(QStringLiteral("RCPT"), "550 no such user");
    auto told = std::make_shared<QString>();
    whenWindowShows("E-mail Recipient", [](QWidget* mail) {
        EXPECT_TRUE(fill("To:", "nobody@example.org"));
        EXPECT_TRUE(click("OK", mail));
    });
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [told] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            *told = box->text();
            picture(QStringLiteral("report_mail_refused"), box);
            box->done(QMessageBox::Ok);
        }
    });
    watch.start();
    ASSERT_TRUE(click("Send To", OnScreen::first<vbalExplorerBarCtl>()));
    ASSERT_TRUE(click("Mail Recipient..."));
    ASSERT_TRUE(waitFor([told] { return !told->isEmpty(); })) << OnScreen::describe().toStdString();
    watch.stop();
    EXPECT_EQ(server.messages.size(), 1);
    ASSERT_TRUE(waitFor([this] { return contentArea()->window()->isEnabled(); }));
}
