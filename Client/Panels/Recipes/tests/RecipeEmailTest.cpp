#include "Application.h"
#include "Dialog.h"
#include "FakeSmtpServer.h"
#include "FlatButton.h"
#include "MailSetupCaller.h"
#include "Options.h"
#include "Parameters.h"
#include "Recipe.h"
#include "RecipeDetails.h"
#include "RecipePanelFixture.h"
#include "StandInRecipeExport.h"
#include "frmRecipeEmail.h"

#include <Component.h>
#include <ComponentStandIn.h>
#include <MessageSink.h>
#include <ModalDialogs.h>
#include <Paths.h>
#include <TestSupport.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// The e-mail dialog opened from the recipe editor on a stored recipe, with the mail server
// of the settings being a fake one on this machine.
class RecipeEmail : public RecipePanelTest
{
protected:
    // The base set-up comes first, because the panel, the stored recipe and the options need its
    // session. The mail settings are in place before a dialog is opened, and the bag refers to the
    // panel and the recipe without owning them.
    void SetUp() override
    {
        RecipePanelTest::SetUp();
        panel = makePanel();
        recipe = storedRecipe(QStringLiteral("Apple Pie v.2"));
        TW3Lib::Options* options = application().Options();
        options->setMailType(QStringLiteral("2"));
        options->setMailFromEmail(QStringLiteral("cook@example.com"));
        options->setMailFromName(QStringLiteral("Sam Cook"));
        options->setMailSMTPServer(QStringLiteral("127.0.0.1:%1").arg(server.port()));
        // With 0 each recipient gets a separate message; the distribution list test sets 1 and
        // gets one message for everyone.
        options->setMailSendStyle(0);
        // The capitals matter: the first test types the same address in small letters and expects
        // a single entry.
        options->setEmailRecipients(QStringLiteral("Friend@Example.com;old@example.com"));
        exportStandIn = std::make_unique<TestSupport::ComponentStandIn>(
            QStringLiteral("kvtwwiex.Export"), [] { return new StandInRecipeExport; });
        // Static members, so an error or a folder from the previous test would otherwise carry
        // over.
        StandInRecipeExport::nextError.clear();
        StandInRecipeExport::last.folder.clear();
        bag.Add(QStringLiteral("Parent"), QVariant::fromValue<QObject*>(panel));
        bag.Add(QStringLiteral("Recipe"), QVariant::fromValue<QObject*>(recipe.get()));
    }

    // Shows the dialog; `act` runs on the window once it is up.
    bool show(const std::function<void(frmRecipeEmail*)>& act)
    {
        // Registered before Show(), which does not return until the window is closed. The result
        // is true when the dialog ended cancelled, which is also how it ends after a successful
        // send, as the window stays open for another one.
        TestSupport::whenModalShown<frmRecipeEmail>(act);
        return dialog.Show(QStringLiteral("EmailRecipe"), &bag);
    }

    // Goes to the message step, types the recipients and presses Send.
    static void sendTo(frmRecipeEmail* window, const QString& to)
    {
        // The To box belongs to the second step, so Next comes first. A failing ASSERT leaves only
        // this helper; the caller's callback goes on and must still close the window.
        window->nextButton()->Click();
        window->toBox()->setEditText(to);
        ASSERT_TRUE(window->okButton()->Enabled());
        window->okButton()->Click();
    }

    // Collects the attachment names in the order they appear in the mail, joined by commas; a mail
    // without attachments gives an empty text.
    QString attachmentNames(const QByteArray& mail) const
    {
        QStringList names;
        qsizetype at = 0;
        while ((at = mail.indexOf("filename=\"", at)) >= 0) {
            // Skips the 10 characters of filename=" so that the name runs from here to the next
            // quote.
            at += 10;
            names << QString::fromUtf8(mail.mid(at, mail.indexOf('"', at) - at));
        }
        return names.join(QLatin1Char(','));
    }

    // Members are destroyed in reverse order: the bag and the dialog go before the recipe the bag
    // refers to, and the server they send to goes last.
    FakeSmtpServer server;
    std::unique_ptr<TestSupport::ComponentStandIn> exportStandIn;
    TestSupport::MessageRecorder messages;
    RecipeDetails* panel = nullptr;
    std::unique_ptr<TW3Lib::Recipe> recipe;
    pnlRecipes::Dialog dialog;
    Parameters bag;
};

} // namespace

// Follows one send from the subject to the remembered addresses. The file name comes from the
// recipe name without blanks and full stops, so "Apple Pie v.2" is exported as ApplePiev2 and
// attached as ApplePiev2.SFX.
TEST_F(RecipeEmail, aRecipeIsExportedAndMailedToEachRecipient)
{
    EXPECT_TRUE(show([&](frmRecipeEmail* window) {
        EXPECT_EQ(window->subjectBox()->text(), QStringLiteral("Apple Pie v.2"));
        EXPECT_FALSE(window->okButton()->Enabled());
        savePicture(*window, QStringLiteral("frmRecipeEmail-step0.png"));
        window->nextButton()->Click();
        // Sent by hand, so the test does not depend on the window being active. The selection is
        // waited for, as it need not be there when the event returns.
        QFocusEvent entering(QEvent::FocusIn, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(window->subjectBox(), &entering);
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return window->subjectBox()->selectedText() == QStringLiteral("Apple Pie v.2");
        }));
        window->toBox()->setEditText(QStringLiteral("guest@example.com, friend@example.com"));
        window->messageBox()->setPlainText(QStringLiteral("Try this <one>!\nSam"));
        savePicture(*window, QStringLiteral("frmRecipeEmail-step1.png"));
        window->okButton()->Click();
        // The recipients were typed with a comma; the dialog rewrites the list with semicolons.
        EXPECT_EQ(window->toBox()->currentText(),
                  QStringLiteral("guest@example.com; friend@example.com"));
        EXPECT_EQ(window->currentStep(), 1); // ready for another send
        EXPECT_TRUE(window->okButton()->Enabled());
        EXPECT_FALSE(window->nextButton()->Enabled());
        EXPECT_TRUE(window->progressBox()->toPlainText().contains(
            QLatin1String("Attaching ApplePiev2.SFX")));
        window->cancelButton()->Click();
    }));
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(StandInRecipeExport::last.fileName, QStringLiteral("ApplePiev2"));
    EXPECT_EQ(StandInRecipeExport::last.criteriaFrom, QString::number(recipe->ID()));
    EXPECT_EQ(StandInRecipeExport::last.criteria, 31);
    EXPECT_EQ(StandInRecipeExport::last.criteriaType, 9);
    EXPECT_EQ(StandInRecipeExport::last.exportKind, 0);
    EXPECT_FALSE(QDir(StandInRecipeExport::last.folder).exists()); // removed after the send
    // The export must work below the private temporary folder, in a folder of its own that can be
    // removed afterwards.
    EXPECT_TRUE(StandInRecipeExport::last.folder.startsWith(
        QDir(Platform::Paths::privateTempFolder()).absolutePath()));

    ASSERT_EQ(server.messages.size(), 2); // one message to each recipient
    const QByteArray first = server.messages.first();
    EXPECT_TRUE(first.contains("To: guest@example.com\r\n"));
    EXPECT_TRUE(first.contains("Subject: Apple Pie v.2\r\n"));
    EXPECT_EQ(attachmentNames(first), QStringLiteral("ApplePiev2.SFX"));
    EXPECT_TRUE(server.messages.at(1).contains("To: friend@example.com\r\n"));
    // Typed addresses come first; one written in other capitals is not kept twice.
    EXPECT_EQ(application().Options()->EmailRecipients(),
              QStringLiteral("guest@example.com;friend@example.com;old@example.com"));
}

TEST_F(RecipeEmail, anAddressTypedInOtherCapitalsThanARememberedOneIsSentAsTyped)
{
    application().Options()->setEmailRecipients(QStringLiteral("a@x.example;B@Y.EXAMPLE"));
    EXPECT_TRUE(show([&](frmRecipeEmail* window) {
        window->nextButton()->Click();
        QComboBox* to = window->toBox();
        ASSERT_TRUE(QTest::qWaitFor([&] { return to->hasFocus(); }));
        // An editable QComboBox completes without regard to case by default, which could swap the
        // typed text for the remembered entry. Real key strokes are needed to bring that
        // completion into play.
        QTest::keyClicks(to->lineEdit(), QStringLiteral("b@y.example"));
        EXPECT_EQ(to->currentText(), QStringLiteral("b@y.example"));
        // Enter sends; the To box loses the focus when the progress shows.
        QTest::keyClick(to->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(to->currentText(), QStringLiteral("b@y.example"));
        window->cancelButton()->Click();
    }));
    ASSERT_EQ(server.messages.size(), 1);
    EXPECT_TRUE(server.messages.first().contains("To: b@y.example\r\n"));
    EXPECT_EQ(application().Options()->EmailRecipients(),
              QStringLiteral("b@y.example;a@x.example"));
}

// The server refuses the recipient. The user gets one critical message with the server's reply,
// the dialog stays on the message step, the export folder is removed and the remembered addresses
// stay as they were.
TEST_F(RecipeEmail, aRefusedSendSaysSoAndRemembersNoAddress)
{
    server.replies.insert(QStringLiteral("RCPT"), "550 no such user");
    // The failure is told while the progress shows.
    QString progressAtFailure;
    // setHandler() returns the handler it replaces, here the one of the message recorder. The
    // lambda passes each request on to it, so messages are still recorded and answered; it runs
    // only during show(), when recorder already has its value.
    const Platform::MessageSink::Handler recorder =
        Platform::MessageSink::setHandler([&](const Platform::MessageRequest& request) {
            if (auto* window = qobject_cast<frmRecipeEmail*>(QApplication::activeModalWidget())) {
                progressAtFailure = window->progressBox()->toPlainText();
                savePicture(*window, QStringLiteral("frmRecipeEmail-failed.png"));
            }
            return recorder(request);
        });
    EXPECT_TRUE(show([&](frmRecipeEmail* window) {
        sendTo(window, QStringLiteral("nobody@example.com"));
        EXPECT_EQ(window->currentStep(), 1);
        window->close();
    }));
    // Put back before the locals which the lambda captures by reference go out of scope.
    Platform::MessageSink::setHandler(recorder);
    EXPECT_TRUE(progressAtFailure.endsWith(QLatin1String("The e-mail could not be sent.")));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().icon, Platform::MessageRequest::Icon::Critical);
    EXPECT_TRUE(messages.messages().first().text.contains(QLatin1String("550 no such user")));
    EXPECT_TRUE(server.messages.isEmpty());
    EXPECT_EQ(application().Options()->EmailRecipients(),
              QStringLiteral("Friend@Example.com;old@example.com"));
    EXPECT_FALSE(QDir(StandInRecipeExport::last.folder).exists());
}

// A line break in the To text makes the address unacceptable, so the first round ends with one
// message to the user and no mail. In the second round the recipient is valid and only the subject
// holds a break, which becomes a single blank.
TEST_F(RecipeEmail, headerInjectionAndBadAddressesNeverReachTheServer)
{
    EXPECT_TRUE(show([&](frmRecipeEmail* window) {
        window->subjectBox()->setText(QStringLiteral("Pie\r\nBcc: victim@example.com"));
        sendTo(window, QStringLiteral("guest@example.com\r\nBcc: victim@example.com"));
        window->close();
    }));
    EXPECT_TRUE(server.messages.isEmpty());
    EXPECT_EQ(messages.messages().size(), 1);

    messages.clear();
    EXPECT_TRUE(show([&](frmRecipeEmail* window) {
        window->subjectBox()->setText(QStringLiteral("Pie\nBcc: victim@example.com"));
        sendTo(window, QStringLiteral("guest@example.com"));
        window->close();
    }));
    ASSERT_EQ(server.messages.size(), 1);
    // The commands are checked apart from the mail: the words may stand in the subject, but must
    // not turn into a recipient.
    EXPECT_FALSE(server.commands.join(' ').contains(QLatin1String("victim")));
    EXPECT_TRUE(server.messages.first().contains("Subject: Pie Bcc: victim@example.com\r\n"));
}

TEST_F(RecipeEmail, distributionListsAndSeveralRecipesFromTheMainWindow)
{
    execute(QStringLiteral("INSERT INTO distributionlists (name) VALUES ('Family')"));
    // The member rows take the list's id by selecting it by name, so the list has to be inserted
    // first.
    execute(QStringLiteral("INSERT INTO distributionlists_members (list_id, email, suspend_yn) "
                           "SELECT id, ?, ? FROM distributionlists WHERE name = 'Family'"),
            {QStringLiteral("mum@example.com"), 0});
    execute(QStringLiteral("INSERT INTO distributionlists_members (list_id, email, suspend_yn) "
                           "SELECT id, ?, ? FROM distributionlists WHERE name = 'Family'"),
            {QStringLiteral("away@example.com"), 1});
    application().Options()->setMailSendStyle(1);
    const auto other = storedRecipe(QStringLiteral("Lemon Sorbet"));
    QObject mainWindow;
    // Emptied so that the single Recipe from SetUp() does not compete with the list of ids.
    bag.Clear();
    bag.Add(QStringLiteral("Parent"), QVariant::fromValue<QObject*>(&mainWindow));
    // The ids are joined with a comma and a blank; the export must get them without the blank, as
    // criteriaFrom shows below.
    bag.Add(QStringLiteral("Recipes"), QStringLiteral("%1, %2").arg(recipe->ID()).arg(other->ID()));
    EXPECT_TRUE(show([&](frmRecipeEmail* window) {
        EXPECT_EQ(window->subjectBox()->text(), QStringLiteral("Recipes"));
        EXPECT_NE(window->toBox()->findText(QStringLiteral("Family")), -1);
        window->formatOption(2)->click();
        sendTo(window, QStringLiteral("Family;Nobody Known;guest@example.com"));
        window->close();
    }));
    EXPECT_TRUE(messages.messages().isEmpty());
    ASSERT_EQ(server.messages.size(), 1); // one message to everyone
    EXPECT_TRUE(server.messages.first().contains("To: mum@example.com, guest@example.com\r\n"));
    EXPECT_EQ(attachmentNames(server.messages.first()),
              QStringLiteral("Recipe%1.HTM,Recipe%2.HTM").arg(recipe->ID()).arg(other->ID()));
    EXPECT_EQ(StandInRecipeExport::last.criteriaFrom,
              QStringLiteral("%1,%2").arg(recipe->ID()).arg(other->ID()));
    // No single recipe can lend its name here; the attachments are named after the ids.
    EXPECT_TRUE(StandInRecipeExport::last.fileName.isEmpty());

    // An id list that does not read as whole numbers opens nothing.
    expectIdListsOpenNoWindow(dialog, QStringLiteral("EmailRecipe"), bag, &mainWindow,
                              QStringLiteral("Recipes"),
                              {"12, 15; DROP TABLE recipes", "", "12,,15", "1e3"});
}

// Two ways to fail before anything is sent: the export reports an error, whose text follows the
// dialog's own after an empty line, or the export object cannot be created at all. Either gives
// one message.
TEST_F(RecipeEmail, anExportThatFailsOrCannotBeMadeSendsNothing)
{
    StandInRecipeExport::nextError = QStringLiteral("disk full");
    EXPECT_TRUE(show([&](frmRecipeEmail* window) {
        sendTo(window, QStringLiteral("guest@example.com"));
        window->close();
    }));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages().first().text.endsWith(QLatin1String("\n\ndisk full")));

    messages.clear();
    Platform::Component::registerClass(QStringLiteral("kvtwwiex.Export"),
                                       []() -> QObject* { return nullptr; });
    EXPECT_TRUE(show([&](frmRecipeEmail* window) {
        sendTo(window, QStringLiteral("guest@example.com"));
        window->close();
    }));
    // Registered again before the ASSERT below, which could end the test early and leave the null
    // factory in place.
    Platform::Component::registerClass(QStringLiteral("kvtwwiex.Export"),
                                       []() -> QObject* { return new StandInRecipeExport; });
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().text,
              QStringLiteral("The recipes could not be prepared for sending."));
    EXPECT_TRUE(server.messages.isEmpty());
}

// An empty mail type means that mail is not set up. The dialog asks its Parent for the set-up
// form, and as that is not completed, it stays on the message step without starting the progress
// or contacting the server.
TEST_F(RecipeEmail, mailNotSetUpAsksForTheSetupAndSendsNothingWhenItIsCancelled)
{
    application().Options()->setMailType(QString());
    MailSetupCaller caller;
    bag.Clear();
    bag.Add(QStringLiteral("Parent"), QVariant::fromValue<QObject*>(&caller));
    bag.Add(QStringLiteral("Recipes"), QString::number(recipe->ID()));
    EXPECT_TRUE(show([&](frmRecipeEmail* window) {
        sendTo(window, QStringLiteral("guest@example.com"));
        EXPECT_EQ(window->currentStep(), 1);
        EXPECT_TRUE(window->progressBox()->toPlainText().isEmpty());
        window->close();
    }));
    EXPECT_EQ(caller.forms, QStringList{"FormEmailSetup"});
    EXPECT_TRUE(server.commands.isEmpty());
}

// With mail type "1" the mail goes to xdg-email and not to the SMTP server. The script found under
// that name writes its arguments one per line, which makes their order checkable.
TEST_F(RecipeEmail, theMailClientSettingHandsTheMailToTheDesktopComposer)
{
    // A composer that writes down what it was given, first on the search path.
    TestSupport::TempFolder tools;
    const QString given = tools.file(QStringLiteral("given.txt"));
    // The script writes to a .part file and renames it at the end, so the wait for given.txt
    // cannot see a half-written list.
    TestSupport::writeFile(tools.file(QStringLiteral("xdg-email")),
                           "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" +
                               given.toUtf8() + ".part\"\nmv \"" + given.toUtf8() + ".part\" \"" +
                               given.toUtf8() + "\"\n");
    QFile::setPermissions(tools.file(QStringLiteral("xdg-email")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    // Put in front of the old path, so this script is found before an installed one while sh and
    // mv can still be found.
    qputenv("PATH", tools.path().toUtf8() + ':' + path);
    application().Options()->setMailType(QStringLiteral("1"));
    EXPECT_TRUE(show([&](frmRecipeEmail* window) {
        window->messageBox()->setPlainText(QStringLiteral("Enjoy"));
        sendTo(window, QStringLiteral("guest@example.com;friend@example.com"));
        window->close();
    }));
    qputenv("PATH", path);
    // The composer runs as a process of its own and may finish after the dialog has closed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(given); }));
    const QStringList arguments =
        QString::fromUtf8(TestSupport::readFile(given)).split(QLatin1Char('\n'));
    EXPECT_EQ(arguments.mid(0, 4), (QStringList{"--utf8", "--subject", "Apple Pie v.2", "--body"}));
    const int attach = int(arguments.indexOf(QStringLiteral("--attach")));
    // indexOf() gives -1 when the option is missing, and the lines below would then look at the
    // wrong arguments.
    ASSERT_GT(attach, 0);
    EXPECT_TRUE(arguments.at(attach + 1).endsWith(QLatin1String("/ApplePiev2.SFX")));
    EXPECT_TRUE(arguments.at(attach + 1)
                    .startsWith(QDir(Platform::Paths::privateTempFolder()).absolutePath()));
    // The first recipient is passed as a plain argument, the others behind --bcc.
    EXPECT_EQ(arguments.mid(attach + 2, 3),
              (QStringList{"guest@example.com", "--bcc", "friend@example.com"}));
    EXPECT_TRUE(server.commands.isEmpty());
    EXPECT_TRUE(messages.messages().isEmpty());
}

// The recipe of SetUp() and four more make exactly five, the smallest number that is packed; the
// two recipes of the distribution list test still go as separate files.
TEST_F(RecipeEmail, fiveRecipesOrMoreGoAsOneArchiveOfTheBareFileNames)
{
    QStringList ids{QString::number(recipe->ID())};
    std::vector<std::unique_ptr<TW3Lib::Recipe>> others;
    for (const char* name : {"Lemon Sorbet", "Cherry Punch", "Cheese Cake", "Apple Crumble"}) {
        others.push_back(storedRecipe(QString::fromLatin1(name)));
        ids << QString::number(others.back()->ID());
    }
    QObject mainWindow;
    bag.Clear();
    bag.Add(QStringLiteral("Parent"), QVariant::fromValue<QObject*>(&mainWindow));
    bag.Add(QStringLiteral("Recipes"), ids.join(QLatin1Char(',')));
    EXPECT_TRUE(show([&](frmRecipeEmail* window) {
        window->formatOption(2)->click();
        sendTo(window, QStringLiteral("guest@example.com"));
        window->close();
    }));
    ASSERT_EQ(server.messages.size(), 1);
    EXPECT_EQ(attachmentNames(server.messages.first()), QStringLiteral("Recipes.zip"));
    QStringList archived;
    for (const QString& id : ids)
        archived << QStringLiteral("Recipe%1.HTM").arg(id);
    // Sorted as text, not by number: Recipe10.HTM comes before Recipe9.HTM.
    archived.sort();
    const QByteArray mail = server.messages.first();
    // The content starts after the empty line that ends the attachment's headers, hence the 4 for
    // its two line breaks, and runs up to the next part boundary.
    const qsizetype start = mail.indexOf("\r\n\r\n", mail.indexOf("filename=\"Recipes.zip\"")) + 4;
    const QByteArray encoded = mail.mid(start, mail.indexOf("\r\n--", start) - start);
    // Base64 in a mail is broken into lines, so the breaks are taken out before decoding.
    EXPECT_EQ(QByteArray::fromBase64(QByteArray(encoded).replace("\r\n", "")),
              archived.join('\n').toUtf8());
}

// A window closed in the middle of a send must end the wait without a message, remove the export
// folder and leave the remembered addresses alone.
TEST_F(RecipeEmail, closingTheWindowDuringASendStopsItQuietly)
{
    server.silent = true; // the send waits for a greeting that never comes
    EXPECT_TRUE(show([&](frmRecipeEmail* window) {
        // Started before sendTo(), which blocks while the send waits. A 0 ms timer fires on each
        // pass of the event loop, and the check for a connection keeps the close from coming
        // before the send has reached the server.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, window, [&] {
            if (server.connections > 0)
                window->close();
        });
        closer.start(0);
        sendTo(window, QStringLiteral("guest@example.com"));
        EXPECT_FALSE(window->isVisible());
    }));
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_FALSE(QDir(StandInRecipeExport::last.folder).exists());
    EXPECT_EQ(application().Options()->EmailRecipients(),
              QStringLiteral("Friend@Example.com;old@example.com"));
}
