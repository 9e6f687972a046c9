#include "frmShopListEmail.h"
#include "ExportStandIn.h"
#include "FakeSmtpServer.h"
#include "FlatButton.h"
#include "MailSetupCaller.h"
#include "Options.h"
#include "ShoppingDetails.h"
#include "ShoppingPanelFixture.h"

#include <Component.h>
#include <ComponentStandIn.h>
#include <MessageSink.h>
#include <Paths.h>

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>

// What the export stand-in was given, and the file it wrote.
struct ShopListEmailExportGiven
{
    // The name the dialog asked for, without extension; empty when it left the naming to the
    // export.
    QString fileName;
    QString folder;
    int criteriaType = 0;
    QString criteriaFrom;
    int dataKind = 0;
    // Formats count from 0, so -1 means that no export ran.
    int exportFile = -1;
    // The name of the file in the folder, extension included.
    QString written;
};

// Takes the place of the import and export library in these tests: it writes one file named as
// the real export names it, reports it, and remembers what it was given.
class ShopListEmailExportStandIn : public ExportStandIn
{
    Q_OBJECT

public:
    // Static, because the registered factory makes the object and a test never holds it. The
    // values outlive a test, so SetUp() clears this one and the error.
    static inline ShopListEmailExportGiven last;
    static inline QString nextError;
    // Also writes a file that it does not report.
    static inline bool writeStray = false;

    // Announces the item, writes the file, reports its path and records the request, in that
    // order. A set error does not stop the writing; it just makes the result false, so a failed
    // export leaves a file behind to be cleaned up.
    Q_INVOKABLE bool Export(int dataKind, int exportFile)
    {
        // Indexed by the format, which must be 0, 1 or 2.
        static const char* const extensions[] = {".SFX", ".XML", ".CEF"};
        m_error = nextError;
        // "Weeklyshopv2" in format 1 becomes "Weeklyshopv2.XML"; without a name it is "Export" and
        // the fourteen digits of the date and time.
        const QString name =
            (fileName.isEmpty() ? QStringLiteral("Export") + QDateTime::currentDateTime().toString(
                                                                 QStringLiteral("yyyyMMddHHmmss"))
                                : fileName) +
            QLatin1String(extensions[exportFile]);
        bool cancel = false;
        emit WorkItem(dataKind, QStringLiteral("Weekly"), &cancel);
        QFile file(QDir(folder).filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write("lists " + criteriaFrom.toUtf8());
        // The whole path is reported, folder included, since the dialog removes files by these
        // reports.
        emit WorkFile(file.fileName());
        if (writeStray) {
            QFile stray(QDir(folder).filePath(QStringLiteral("unreported.txt")));
            if (stray.open(QIODevice::WriteOnly))
                stray.write("not ours");
        }
        // Must come before fileName is overwritten below, or the record would show the written
        // name in place of the one asked for.
        last = {fileName, folder, criteriaType, criteriaFrom, dataKind, exportFile, name};
        fileName = name;
        return m_error.isEmpty();
    }
};

namespace {

// The e-mail dialog opened from the shopping list editor on a stored list, with the mail
// server of the settings being a fake one on this machine.
class ShopListEmail : public ShoppingPanelTest
{
protected:
    void SetUp() override
    {
        ShoppingPanelTest::SetUp();
        // A fatal failure in the base class returns from its own SetUp() only, so it has to be
        // looked for here before its objects are used.
        if (HasFatalFailure())
            return;
        TW3Lib::Options* options = application().Options();
        options->setMailType(QStringLiteral("2"));
        options->setMailFromEmail(QStringLiteral("cook@example.com"));
        // The port comes from the running server, so no fixed one has to be free.
        options->setMailSMTPServer(QStringLiteral("127.0.0.1:%1").arg(server.port()));
        options->setMailSendStyle(1);
        // Emptied so that the address found here after a send is known to come from that send.
        options->setEmailRecipients(QString());
        exportStandIn = std::make_unique<TestSupport::ComponentStandIn>(
            QStringLiteral("kvtwwiex.Export"), [] { return new ShopListEmailExportStandIn; });
        ShopListEmailExportStandIn::last = {};
        ShopListEmailExportStandIn::nextError.clear();
        editor = makePanel<pnlShopping::ShoppingDetails>("pnlShopping_ShoppingDetails");
        // The space and the dot in this name stay in the mail's subject but are dropped from the
        // attachment's name.
        list = storedList(QStringLiteral("Weekly shop v.2"), {QStringLiteral("Oats")});
        bag.Add(QStringLiteral("Parent"), QVariant::fromValue<QObject*>(editor));
        bag.Add(QStringLiteral("List"), QVariant::fromValue<QObject*>(list.get()));
    }

    bool showEmail(const std::function<void(pnlShopping::frmShopListEmail*)>& act)
    {
        return show<pnlShopping::frmShopListEmail>("EmailShoppingList", act);
    }

    // Goes on to the second step if the window is not there yet, enters the address and sends. The
    // callers check the outcome right after it returns, so the send must be over when the click
    // is. The assertion leaves just this function, not the test that called it.
    static void sendTo(pnlShopping::frmShopListEmail* window, const QString& to)
    {
        if (window->nextButton()->Enabled())
            window->nextButton()->Click();
        window->toBox()->setEditText(to);
        ASSERT_TRUE(window->okButton()->Enabled());
        window->okButton()->Click();
    }

    // Reads the names straight from the raw mail, in the order of its parts and joined by commas;
    // a mail without attachments gives an empty text.
    static QString attachmentNames(const QByteArray& mail)
    {
        QStringList names;
        qsizetype at = 0;
        while ((at = mail.indexOf("filename=\"", at)) >= 0) {
            // Ten is the length of filename=" with its quote. Stepping over it puts the position
            // at the name and keeps the next search from finding the same place again.
            at += 10;
            names << QString::fromUtf8(mail.mid(at, mail.indexOf('"', at) - at));
        }
        return names.join(QLatin1Char(','));
    }

    FakeSmtpServer server;
    std::unique_ptr<TestSupport::ComponentStandIn> exportStandIn;
    pnlShopping::ShoppingDetails* editor = nullptr;
    std::unique_ptr<TW3Lib::ShoppingList> list;
};

} // namespace

TEST_F(ShopListEmail, TheEditorsListIsMailedInEachFormatAndItsFilesAreRemoved)
{
    const QString id = QString::number(list->ID());
    // Collected during the loop, because each send overwrites the record of the last export.
    QStringList folders;
    EXPECT_TRUE(showEmail([&](pnlShopping::frmShopListEmail* window) {
        EXPECT_EQ(window->windowTitle(), QStringLiteral("E-mail Shopping Lists"));
        EXPECT_EQ(window->subjectBox()->text(), QStringLiteral("Weekly shop v.2"));
        EXPECT_FALSE(window->okButton()->Enabled());
        TestSupport::savePicture(*window, QStringLiteral("frmShopListEmail-step0.png"));
        // The window stays open after a send: each format goes in turn.
        for (int format = 0; format < 3; ++format) {
            // After a send the window is on its second step, and the format is chosen on the
            // first. In the first round there is nothing to go back to.
            if (window->previousButton()->Enabled())
                window->previousButton()->Click();
            window->formatOption(format)->click();
            sendTo(window, QStringLiteral("guest@example.com"));
            EXPECT_EQ(window->currentStep(), 1);
            EXPECT_TRUE(window->progressBox()->toPlainText().contains(
                QLatin1String("Preparing Weekly...")));
            folders << ShopListEmailExportStandIn::last.folder;
            EXPECT_EQ(ShopListEmailExportStandIn::last.exportFile, format);
        }
        TestSupport::savePicture(*window, QStringLiteral("frmShopListEmail-step1.png"));
        window->cancelButton()->Click();
    }));
    EXPECT_TRUE(messages.messages().isEmpty());
    ASSERT_EQ(server.messages.size(), 3);
    // The line end is part of the search, so the header must hold this value and nothing after it.
    EXPECT_TRUE(server.messages.first().contains("Subject: Weekly shop v.2\r\n"));
    EXPECT_TRUE(server.messages.first().contains("To: guest@example.com\r\n"));
    EXPECT_EQ(attachmentNames(server.messages.at(0)), QStringLiteral("Weeklyshopv2.SFX"));
    EXPECT_EQ(attachmentNames(server.messages.at(1)), QStringLiteral("Weeklyshopv2.XML"));
    EXPECT_EQ(attachmentNames(server.messages.at(2)), QStringLiteral("Weeklyshopv2.CEF"));
    EXPECT_EQ(ShopListEmailExportStandIn::last.dataKind, 32);
    EXPECT_EQ(ShopListEmailExportStandIn::last.criteriaType, 9);
    EXPECT_EQ(ShopListEmailExportStandIn::last.criteriaFrom, id);
    // A private folder of its own for each send, gone afterwards.
    EXPECT_EQ(QSet<QString>(folders.begin(), folders.end()).size(), 3);
    for (const QString& folder : folders) {
        EXPECT_TRUE(folder.startsWith(QDir(Platform::Paths::privateTempFolder()).absolutePath()));
        EXPECT_FALSE(QDir(folder).exists()) << folder.toStdString();
    }
    EXPECT_EQ(application().Options()->EmailRecipients(), QStringLiteral("guest@example.com"));
}

// Only what the send reported writing is removed; anything else stays, and so does the folder.
TEST_F(ShopListEmail, AFileTheExportDidNotReportIsLeftAlone)
{
    ShopListEmailExportStandIn::writeStray = true;
    EXPECT_TRUE(showEmail([&](pnlShopping::frmShopListEmail* window) {
        sendTo(window, QStringLiteral("guest@example.com"));
        window->close();
    }));
    ShopListEmailExportStandIn::writeStray = false;
    const QDir folder(ShopListEmailExportStandIn::last.folder);
    EXPECT_FALSE(QFile::exists(folder.filePath(ShopListEmailExportStandIn::last.written)));
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("unreported.txt"))));
    // The attachments are whatever lies in the folder, the unreported file included, while the
    // removal goes by the reports. With no mail received, value(0) gives an empty one and the
    // check fails without a crash.
    EXPECT_EQ(attachmentNames(server.messages.value(0)),
              QStringLiteral("Weeklyshopv2.SFX,unreported.txt"));
    // The dialog left the folder because of the stray file, so the test clears it away.
    QDir(folder).removeRecursively();
}

// Dots and spaces are dropped and both kinds of slash become underscores, so a list's name cannot
// lead to another folder. "../../etc/pass wd" first loses its dots and its space, and the three
// slashes left then give "__etc_passwd".
TEST_F(ShopListEmail, AFileNameFromTheListsNameStaysInTheFolder)
{
    const QList<std::pair<QString, QString>> names{
        {QStringLiteral("../../etc/pass wd"), QStringLiteral("__etc_passwd")},
        {QStringLiteral("Sat\\urday"), QStringLiteral("Sat_urday")},
        {QStringLiteral(" . . "), QString()},
    };
    for (const auto& [name, fileName] : names) {
        list->setName(name);
        // The new name is stored before each showing, and the test ends if that fails.
        ASSERT_EQ(list->Save(), TW3Lib::twRecordSuccess);
        EXPECT_TRUE(showEmail([&](pnlShopping::frmShopListEmail* window) {
            sendTo(window, QStringLiteral("guest@example.com"));
            window->close();
        }));
        EXPECT_EQ(ShopListEmailExportStandIn::last.fileName, fileName) << name.toStdString();
    }
    // No name left: the export names the file by the date and time.
    EXPECT_TRUE(ShopListEmailExportStandIn::last.written.startsWith(QLatin1String("Export")));
    // One mail for each name, the one that left no file name included.
    EXPECT_EQ(server.messages.size(), 3);
}

TEST_F(ShopListEmail, SeveralListsFromAnotherCallerAndIdListsThatDoNotRead)
{
    MailSetupCaller caller;
    const auto other = storedList(QStringLiteral("Party"), {QStringLiteral("Rice")});
    bag.Clear();
    bag.Add(QStringLiteral("Parent"), QVariant::fromValue<QObject*>(&caller));
    // Written with a space after the comma; the export must get the ids without it, as "12,15" for
    // "12, 15".
    bag.Add(QStringLiteral("Lists"), QStringLiteral("%1, %2").arg(list->ID()).arg(other->ID()));
    EXPECT_TRUE(showEmail([&](pnlShopping::frmShopListEmail* window) {
        EXPECT_EQ(window->subjectBox()->text(), QStringLiteral("Shopping Lists"));
        sendTo(window, QStringLiteral("guest@example.com"));
        window->close();
    }));
    EXPECT_EQ(ShopListEmailExportStandIn::last.criteriaFrom,
              QStringLiteral("%1,%2").arg(list->ID()).arg(other->ID()));
    // Several lists have no one name to offer, so the naming is left to the export.
    EXPECT_TRUE(ShopListEmailExportStandIn::last.fileName.isEmpty());
    ASSERT_EQ(server.messages.size(), 1);

    // Texts that are not plain lists of ids, such as a statement behind a number, a gap between
    // two commas or a negative number, must not open the window.
    expectIdListsOpenNoWindow(dialog, QStringLiteral("EmailShoppingList"), bag, &caller,
                              QStringLiteral("Lists"),
                              {"12, 15; DROP TABLE shopping", "", "12,,15", "-3"});
}

TEST_F(ShopListEmail, AFailedExportAMissingExportAndMissingMailSettingsSendNothing)
{
    ShopListEmailExportStandIn::nextError = QStringLiteral("75 - disk full");
    EXPECT_TRUE(showEmail([&](pnlShopping::frmShopListEmail* window) {
        sendTo(window, QStringLiteral("guest@example.com"));
        window->close();
    }));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages().first().text.endsWith(QLatin1String("\n\n75 - disk full")));
    EXPECT_FALSE(QDir(ShopListEmailExportStandIn::last.folder).exists());

    messages.clear();
    // A factory that gives no object plays the export that is not installed. The return type is
    // spelled out because nullptr alone would make it nullptr_t.
    Platform::Component::registerClass(QStringLiteral("kvtwwiex.Export"),
                                       []() -> QObject* { return nullptr; });
    EXPECT_TRUE(showEmail([&](pnlShopping::frmShopListEmail* window) {
        sendTo(window, QStringLiteral("guest@example.com"));
        window->close();
    }));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().icon, Platform::MessageRequest::Icon::Information);
    EXPECT_TRUE(messages.messages().first().text.startsWith(
        QLatin1String("The shopping lists cannot be exported")));

    // Mail of no kind set up: the setup is asked for, and cancelled it leaves the window as it was.
    messages.clear();
    Platform::Component::registerClass(QStringLiteral("kvtwwiex.Export"),
                                       [] { return new ShopListEmailExportStandIn; });
    // The record still holds the failed export from the start of this test.
    ShopListEmailExportStandIn::last = {};
    application().Options()->setMailType(QString());
    MailSetupCaller caller;
    bag.Clear();
    bag.Add(QStringLiteral("Parent"), QVariant::fromValue<QObject*>(&caller));
    bag.Add(QStringLiteral("Lists"), QString::number(list->ID()));
    EXPECT_TRUE(showEmail([&](pnlShopping::frmShopListEmail* window) {
        sendTo(window, QStringLiteral("guest@example.com"));
        EXPECT_EQ(window->currentStep(), 1);
        EXPECT_TRUE(window->progressBox()->toPlainText().isEmpty());
        window->close();
    }));
    EXPECT_EQ(caller.forms, QStringList{"FormEmailSetup"});
    EXPECT_TRUE(ShopListEmailExportStandIn::last.folder.isEmpty()); // nothing was exported
    // The server is never emptied in between, so this covers all three attempts.
    EXPECT_TRUE(server.messages.isEmpty());
}

#include "frmShopListEmailTest.moc"
