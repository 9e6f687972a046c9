// The reports library's windows of a print run, shown through its Dialog: the favourite report,
// fax and e-mail recipients, the mail settings and the print progress window.
#include "Dialog.h"
#include "LibraryContext.h"
#include "LibraryPanelFixture.h"
#include "PrintProgressBar.h"
#include "basReports.h"
#include "frmAddToFavorites.h"
#include "frmEmail.h"
#include "frmEmailSetup.h"
#include "frmFax.h"
#include "frmPrint.h"

#include <FlatButton.h>
#include <Options.h>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QWindow>

namespace {

// The window that drives a print: it offers the Callback the progress window registers in.
class PrintDriver : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QObject* Callback MEMBER m_callback)

public:
    QPointer<QObject> m_callback;
};

class ReportDialogsTest : public LibraryPanelTest<pnlReports::Dialog>
{
protected:
    ReportDialogsTest() : LibraryPanelTest(QSize(714, 470)) {}

    // The bag's entries as "name=value", in their order.
    QStringList entries() const
    {
        QStringList listed;
        for (int index = 1; index <= bag.Count(); ++index)
            listed << bag.Item(index).Name() + QLatin1Char('=') +
                          bag.Item(index).Value().toString();
        return listed;
    }
    // The close box, as the windowing system reports a click on it.
    static void closeBox(QWidget* window)
    {
        QCloseEvent close;
        QCoreApplication::sendEvent(window->windowHandle(), &close);
    }
    // A click on an option's round box.
    static void choose(QRadioButton* option)
    {
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    }
    static void typeInto(QWidget* box, const QString& text)
    {
        box->setFocus();
        QTest::keyClicks(box, text);
    }
    TW3Lib::Options& options() { return *application().Options(); }
};

TEST_F(ReportDialogsTest, OnlyTheFiveWindowNamesOpenAWindow)
{
    EXPECT_EQ(pnlReports::Dialog::formNames(),
              (QStringList{"Fax", "Email", "EmailSetup", "AddToFavorites", "PrintProgress"}));
    bag.Add(QStringLiteral("Subject"), QStringLiteral("kept"));
    for (const char* name : {"fax", "Print", "EMAIL", ""}) {
        EXPECT_TRUE(dialog.Show(QLatin1String(name), &bag)) << name;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << name;
    }
    EXPECT_EQ(entries(), QStringList{"Subject=kept"});
    EXPECT_TRUE(messages.messages().isEmpty()) << "an unknown name is no window not installed";
}

// The name and description come back trimmed, and only they: what the caller put in is gone.
TEST_F(ReportDialogsTest, AFavouriteIsNamedAndDescribed)
{
    bag.Add(QStringLiteral("Name"), QString());
    bag.Add(QStringLiteral("Description"), QStringLiteral("All the courses"));
    bag.Add(QStringLiteral("ReportID"), 7);
    pnlReports::frmAddToFavorites* shown = nullptr;
    EXPECT_FALSE(show<pnlReports::frmAddToFavorites>(
        "AddToFavorites", -1, [&](pnlReports::frmAddToFavorites* window) {
            shown = window;
            EXPECT_EQ(window->windowTitle(), QStringLiteral("Favorites"));
            EXPECT_FALSE(window->okButton()->Enabled());
            EXPECT_FALSE(window->IsCacheable());
            typeInto(window->nameBox(), QStringLiteral("   "));
            EXPECT_FALSE(window->okButton()->Enabled()) << "spaces are no name";
            typeInto(window->nameBox(), QStringLiteral("Weekly courses  "));
            EXPECT_TRUE(window->okButton()->Enabled());
            // Entered, the description takes a new text; Enter there starts a line, in the
            // name box it confirms.
            typeInto(window->descriptionBox(), QStringLiteral("  The courses"));
            QTest::keyClick(window->descriptionBox(), Qt::Key_Return);
            EXPECT_TRUE(window->isVisible());
            QTest::keyClicks(window->descriptionBox(), QStringLiteral("by week  "));
            QTest::keyClick(window->nameBox(), Qt::Key_Return);
        }));
    EXPECT_EQ(entries(), (QStringList{"Name=Weekly courses", "Description=The courses\nby week"}));
}

TEST_F(ReportDialogsTest, AFavouriteCancelledLeavesTheBagAsItCame)
{
    const std::function<void(pnlReports::frmAddToFavorites*)> ways[] = {
        [](pnlReports::frmAddToFavorites* window) { QTest::keyClick(window, Qt::Key_Escape); },
        [](pnlReports::frmAddToFavorites* window) {
            QTest::mouseClick(window->cancelButton(), Qt::LeftButton);
        },
        [](pnlReports::frmAddToFavorites* window) { closeBox(window); },
    };
    bag.Add(QStringLiteral("Name"), QStringLiteral("Courses"));
    bag.Add(QStringLiteral("Description"), QString());
    for (const auto& way : ways) {
        bool canceled = false;
        EXPECT_TRUE(show<pnlReports::frmAddToFavorites>(
            "AddToFavorites", -1, [&](pnlReports::frmAddToFavorites* window) {
                EXPECT_TRUE(window->okButton()->Enabled());
                typeInto(window->nameBox(), QStringLiteral("Other"));
                QObject::connect(window, &QDialog::finished, window,
                                 [&canceled, window] { canceled = window->Canceled(); });
                way(window);
            }));
        EXPECT_TRUE(canceled);
        EXPECT_EQ(entries(), (QStringList{"Name=Courses", "Description="}));
    }
}

// The fax number and note go back as typed; OK follows the keys released in the number box.
TEST_F(ReportDialogsTest, AFaxNumberIsTakenAsTyped)
{
    bag.Add(QStringLiteral("Subject"), QStringLiteral("Weekly courses"));
    EXPECT_FALSE(show<pnlReports::frmFax>("Fax", -1, [](pnlReports::frmFax* window) {
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Fax Recipient"));
        EXPECT_EQ(window->noteBox()->toPlainText(), QStringLiteral("Weekly courses"));
        EXPECT_FALSE(window->okButton()->Enabled());
        typeInto(window->numberBox(), QStringLiteral("  "));
        EXPECT_FALSE(window->okButton()->Enabled());
        // No journey reaches the window: the menus offer no fax.
        const QString picture = QCoreApplication::applicationDirPath() + "/report_fax.png";
        EXPECT_TRUE(window->grab().save(picture, "PNG"));
        // While OK is off, Enter in the note starts a line and confirms nothing.
        window->noteBox()->setFocus();
        window->noteBox()->moveCursor(QTextCursor::End);
        QTest::keyClick(window->noteBox(), Qt::Key_Return);
        EXPECT_TRUE(window->isVisible());
        QTest::keyClicks(window->numberBox(), QStringLiteral("555 0100 "));
        EXPECT_TRUE(window->okButton()->Enabled());
        window->noteBox()->setFocus();
        window->noteBox()->moveCursor(QTextCursor::End);
        QTest::keyClicks(window->noteBox(), QStringLiteral("  "));
        QTest::keyClick(window->noteBox(), Qt::Key_Return);
    }));
    EXPECT_EQ(entries(), (QStringList{"SendTo=  555 0100 ", "Subject=Weekly courses\n  "}));
}

// The recipient, subject and message come back without their outer spaces, line breaks kept.
TEST_F(ReportDialogsTest, AMailRecipientSubjectAndMessageAreTrimmed)
{
    bag.Add(QStringLiteral("Subject"), QStringLiteral("  Weekly courses "));
    EXPECT_FALSE(show<pnlReports::frmEmail>("Email", -1, [](pnlReports::frmEmail* window) {
        EXPECT_EQ(window->windowTitle(), QStringLiteral("E-mail Recipient"));
        EXPECT_EQ(window->subjectBox()->text(), QStringLiteral("  Weekly courses "));
        // Text put in the box without a key released there leaves OK as it was.
        window->recipientBox()->setText(QStringLiteral("cook@example.org"));
        EXPECT_FALSE(window->okButton()->Enabled());
        window->recipientBox()->clear();
        typeInto(window->recipientBox(), QStringLiteral("   "));
        EXPECT_FALSE(window->okButton()->Enabled());
        QTest::keyClick(window->recipientBox(), Qt::Key_Return);
        EXPECT_TRUE(window->isVisible()) << "Enter does nothing while OK is off";
        typeInto(window->recipientBox(), QStringLiteral("cook@example.org "));
        EXPECT_TRUE(window->okButton()->Enabled());
        typeInto(window->messageBox(), QStringLiteral(" \tSee you\t"));
        QTest::keyClick(window->messageBox(), Qt::Key_Return);
    }));
    EXPECT_EQ(entries(), (QStringList{"SendTo=cook@example.org", "Subject=Weekly courses",
                                      "Message=\tSee you\t"}));
}

// The settings window opened from Setup answers too; the mail window's own OK decides last.
TEST_F(ReportDialogsTest, SetupCancelledThenOkStillSends)
{
    bool setupShown = false;
    EXPECT_FALSE(show<pnlReports::frmEmail>("Email", -1, [&](pnlReports::frmEmail* window) {
        whenShownActive<pnlReports::frmEmailSetup>([&](pnlReports::frmEmailSetup* setup) {
            setupShown = true;
            QTest::mouseClick(setup->cancelButton(), Qt::LeftButton);
        });
        QTest::mouseClick(window->setupButton(), Qt::LeftButton);
        EXPECT_TRUE(basReports::Library().dialogCancelled);
        typeInto(window->recipientBox(), QStringLiteral("cook@example.org"));
        QTest::mouseClick(window->okButton(), Qt::LeftButton);
    }));
    EXPECT_TRUE(setupShown);
    EXPECT_EQ(options().MailType(), QString()) << "the cancelled settings wrote nothing";
}

// With nothing stored the server is chosen, and OK waits for its three fields.
TEST_F(ReportDialogsTest, MailSettingsStartOnTheServerWithNothingStored)
{
    EXPECT_FALSE(
        show<pnlReports::frmEmailSetup>("EmailSetup", -1, [](pnlReports::frmEmailSetup* window) {
            EXPECT_EQ(window->windowTitle(), QStringLiteral("E-mail Settings"));
            EXPECT_TRUE(window->mailServerOption()->isChecked());
            EXPECT_TRUE(window->showBox()->isChecked());
            EXPECT_FALSE(window->showBox()->isEnabled());
            EXPECT_TRUE(window->serverBox()->isEnabled());
            EXPECT_FALSE(window->okButton()->Enabled());
            typeInto(window->fromNameBox(), QStringLiteral(" Sam Cook "));
            typeInto(window->fromEmailBox(), QStringLiteral("sam@example.org"));
            EXPECT_FALSE(window->okButton()->Enabled());
            typeInto(window->serverBox(), QStringLiteral("  "));
            EXPECT_FALSE(window->okButton()->Enabled()) << "a server of spaces is none";
            typeInto(window->serverBox(), QStringLiteral("mail.example.org "));
            EXPECT_TRUE(window->okButton()->Enabled());
            choose(window->groupedOption());
            QTest::mouseClick(window->okButton(), Qt::LeftButton);
        }));
    EXPECT_EQ(
        (QStringList{options().MailType(), options().MailShowDialog(), options().MailFromName(),
                     options().MailFromEmail(), options().MailSMTPServer()}),
        (QStringList{"2", "1", "Sam Cook", "sam@example.org", "mail.example.org"}));
    EXPECT_EQ(options().MailSendStyle(), 1);
}

// The mail client needs no server: OK at once, and the server fields are stored as they stand.
// A send style that is neither option stores the grouped one.
TEST_F(ReportDialogsTest, TheMailClientStoresTheServerFieldsAsTheyStand)
{
    options().setMailType(QStringLiteral("2"));
    options().setMailShowDialog(QStringLiteral("0"));
    options().setMailSMTPServer(QStringLiteral("old.example.org"));
    options().setMailSendStyle(7);
    EXPECT_FALSE(
        show<pnlReports::frmEmailSetup>("EmailSetup", -1, [](pnlReports::frmEmailSetup* window) {
            EXPECT_FALSE(window->showBox()->isChecked());
            EXPECT_FALSE(window->individualOption()->isChecked());
            EXPECT_FALSE(window->groupedOption()->isChecked());
            EXPECT_FALSE(window->okButton()->Enabled());
            choose(window->mailClientOption());
            EXPECT_TRUE(window->okButton()->Enabled());
            EXPECT_TRUE(window->showBox()->isEnabled());
            EXPECT_FALSE(window->serverBox()->isEnabled());
            QTest::keyClick(window, Qt::Key_Return);
        }));
    EXPECT_EQ((QStringList{options().MailType(), options().MailShowDialog(),
                           options().MailFromName(), options().MailSMTPServer()}),
              (QStringList{"1", "0", "", "old.example.org"}));
    EXPECT_EQ(options().MailSendStyle(), 1);
}

// Cancel reports cancelled, the close box not cancelled; neither writes anything.
TEST_F(ReportDialogsTest, MailSettingsLeftWithoutOkWriteNothing)
{
    options().setMailType(QStringLiteral("1"));
    const struct
    {
        std::function<void(pnlReports::frmEmailSetup*)> leave;
        bool cancelled;
    } ways[] = {
        {[](pnlReports::frmEmailSetup* window) {
             QTest::mouseClick(window->cancelButton(), Qt::LeftButton);
         },
         true},
        {[](pnlReports::frmEmailSetup* window) { QTest::keyClick(window, Qt::Key_Escape); }, true},
        {[](pnlReports::frmEmailSetup* window) { closeBox(window); }, false},
    };
    for (const auto& way : ways) {
        EXPECT_EQ(show<pnlReports::frmEmailSetup>("EmailSetup", -1,
                                                  [&](pnlReports::frmEmailSetup* window) {
                                                      choose(window->mailServerOption());
                                                      typeInto(window->serverBox(),
                                                               QStringLiteral("x.example.org"));
                                                      way.leave(window);
                                                  }),
                  way.cancelled);
        EXPECT_EQ(options().MailType(), QStringLiteral("1"));
        EXPECT_EQ(options().MailSMTPServer(), QString());
    }
}

// The window answers at once, keeps its driver disabled and registered, and grows by whole
// steps of the bar's width; the close box does nothing, the driver's close ends it.
TEST_F(ReportDialogsTest, ThePrintProgressGrowsByStepsAndEndsOnlyWithItsDriver)
{
    PrintDriver driver;
    driver.show();
    bag.Add(QStringLiteral("Parent"), QVariant::fromValue<QObject*>(&driver));
    bag.Add(QStringLiteral("Max"), 5);
    EXPECT_FALSE(dialog.Show(QStringLiteral("PrintProgress"), &bag));
    QPointer<pnlReports::frmPrint> window = qobject_cast<pnlReports::frmPrint*>(driver.m_callback);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isEnabled()) << "the window is not disabled with its driver";
    EXPECT_FALSE(driver.isEnabled());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Printing"));
    EXPECT_EQ(window->bar()->innerWidth(), 485);
    EXPECT_EQ(window->pixelsPerStep(), 97);
    EXPECT_EQ(window->bar()->filledWidth(), 0);
    window->Progress(1);
    EXPECT_EQ(window->bar()->filledWidth(), 98);
    window->Progress(5);
    EXPECT_EQ(window->bar()->filledWidth(), 485) << "486 pixels, clipped at the edge";
    EXPECT_FALSE(window->findChild<kvcmctl1::FlatButton*>(QStringLiteral("cmdCancel"))->Enabled());

    closeBox(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(driver.isEnabled());
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
    EXPECT_TRUE(driver.isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A Max of none, 0 or twice the bar's width: hidden, or a bar one pixel wide; without a driver
// nothing is registered or disabled.
TEST_F(ReportDialogsTest, ThePrintProgressWithoutStepsOrDriver)
{
    const struct
    {
        QVariant max;
        bool driven;
        bool shown;
    } cases[] = {
        {QVariant(), true, false},
        {0, true, false},
        {970, true, true},
        {5, false, false},
    };
    for (const auto& item : cases) {
        PrintDriver driver;
        driver.show();
        bag.Clear();
        if (item.driven)
            bag.Add(QStringLiteral("Parent"), QVariant::fromValue<QObject*>(&driver));
        if (item.max.isValid())
            bag.Add(QStringLiteral("Max"), item.max);
        EXPECT_FALSE(dialog.Show(QStringLiteral("PrintProgress"), &bag));
        QPointer<pnlReports::frmPrint> window =
            qobject_cast<pnlReports::frmPrint*>(driver.m_callback);
        EXPECT_EQ(bool(window), item.driven) << item.max.toInt();
        EXPECT_EQ(driver.isEnabled(), !item.driven);
        if (window) {
            EXPECT_EQ(window->isVisible(), item.shown);
            window->Progress(3);
            EXPECT_EQ(window->bar()->filledWidth(), 1) << item.max.toInt();
            window->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(window);
        EXPECT_TRUE(driver.isEnabled());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

} // namespace

#include "ReportDialogsTest.moc"
