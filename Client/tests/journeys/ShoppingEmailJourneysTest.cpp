#include "FakeSmtpServer.h"
#include "JourneyWindow.h"
#include "OnScreen.h"
#include "ShoppingSteps.h"
#include "UserInput.h"
#include "basMain.h"

#include <Application.h>
#include <Options.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QTableView>

using namespace UserInput;

// A cook mails a shopping list: the list is made and saved in the editor, opened again from the
// list of shopping lists, and sent from the editor's task pane to a mail server on this machine.
class ShoppingEmailJourneys : public JourneyWindow
{
protected:
    // The program with an ingredient in its database and its mail settings naming the server.
    void startWithMailServer(const QString& ingredient)
    {
        ASSERT_TRUE(startProgram());
        // A metric cook: the lines are bought in kilograms and litres.
        chooseMeasureSystem("Metric");
        TW3Lib::Application* application = basMain::Globals().Application;
        ASSERT_NE(application, nullptr);
        ASSERT_TRUE(ShoppingSteps::saveIngredientAndShop(ingredient));
        TW3Lib::Options* options = application->Options();
        options->setMailType(QStringLiteral("2"));
        options->setMailFromEmail(QStringLiteral("cook@example.com"));
        options->setMailFromName(QStringLiteral("Sam Cook"));
        options->setMailSMTPServer(QStringLiteral("127.0.0.1:%1").arg(m_server.port()));
        options->setMailSendStyle(1);
    }

    // The attachment of a mail by its file name, decoded; empty when the mail has none such.
    static QByteArray attachment(const QByteArray& mail, const QByteArray& fileName)
    {
        const qsizetype named = mail.indexOf("filename=\"" + fileName + "\"");
        if (named < 0)
            return {};
        const qsizetype start = mail.indexOf("\r\n\r\n", named) + 4;
        QByteArray encoded = mail.mid(start, mail.indexOf("\r\n--", start) - start);
        return QByteArray::fromBase64(encoded.replace("\r\n", ""));
    }

    FakeSmtpServer m_server;
};

// The list saved with Done is opened again and mailed as a package: the mail carries the
// list's package, named after the list, with its subject.
TEST_F(ShoppingEmailJourneys, AListIsMailedFromTheEditorToTheMailServer)
{
    startWithMailServer(QStringLiteral("Whole milk"));
    ASSERT_TRUE(choose({"File", "New", "Shopping List"}));
    ASSERT_TRUE(waitForText("New Shopping List")) << OnScreen::describe().toStdString();
    ASSERT_TRUE(fill("Shopping list:", "Weekly shop"));
    ASSERT_TRUE(ShoppingSteps::addLine(QStringLiteral("Whole milk"), QStringLiteral("2"),
                                       QStringLiteral("litres")));
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitFor([] { return !OnScreen::find("Done").isValid(); }));

    ASSERT_TRUE(ShoppingSteps::openShoppingLists());
    ASSERT_TRUE(listShows("Weekly shop")) << OnScreen::describe().toStdString();
    doubleClick(OnScreen::find("Weekly shop", OnScreen::first<QTableView>()));
    ASSERT_TRUE(waitForText("Whole milk", OnScreen::first<vbalGrid>()));

    auto sent = std::make_shared<bool>(false);
    whenWindowShows("E-mail Shopping Lists", [this, sent](QWidget* dialog) {
        EXPECT_TRUE(click("Recipe package", dialog)); // the package of the list
        EXPECT_TRUE(click("Next", dialog));
        EXPECT_TRUE(fill("To:", "friend@example.com"));
        EXPECT_TRUE(fill("Message:", "Could you pick these up?"));
        picture(QStringLiteral("shopping_email"), dialog);
        EXPECT_TRUE(click("Send", dialog));
        EXPECT_TRUE(waitFor([this] { return !m_server.messages.isEmpty(); }))
            << OnScreen::describe().toStdString();
        // The window stays open on the message page for a further send.
        EXPECT_TRUE(waitForText("Type the recipients, the subject and a message, then press Send.",
                                dialog));
        *sent = true;
        EXPECT_TRUE(click("Cancel", dialog));
    });
    ASSERT_TRUE(click("E-mail Shopping List...", OnScreen::first<vbalExplorerBarCtl>()));
    ASSERT_TRUE(waitFor([sent] { return *sent; })) << OnScreen::describe().toStdString();

    ASSERT_EQ(m_server.messages.size(), 1);
    const QByteArray mail = m_server.messages.first();
    EXPECT_TRUE(mail.contains("To: friend@example.com\r\n"));
    EXPECT_TRUE(mail.contains("Subject: Weekly shop\r\n"));
    const QByteArray package = attachment(mail, "Weeklyshop.SFX");
    EXPECT_TRUE(package.contains("<MyShopping>")) << package.left(400).toStdString();
    EXPECT_TRUE(package.contains("<MyIngredients>"));
}
