/*
 * Runs the contact import dialog from start to finish and checks what it leaves behind. The tests
 * seed stored lists, contact files or both before they call show(); the callback given to show()
 * then works the dialog's controls. show() returns true when the dialog ended cancelled, so false
 * stands for a completed import. Results are read back from the database with members() or
 * count(), or from the messages recorded by the fixture. All contact files lie below m_root, which
 * SetUp() empties so that no test sees folders of another.
 */
#include "Dialog.h"
#include "LibraryContext.h"
#include "LibraryPanelFixture.h"
#include "basCommon.h"
#include "frmEmailImport.h"

#include <DistributionList.h>
#include <DistributionListMembers.h>
#include <FlatButton.h>
#include <Helper.h>
#include <twEnums.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

// The contact import on a logged-on copy of the shipped databases, with contact files written
// into the contacts folder of this test process.
class EmailImportTest : public LibraryPanelTest<pnlCommon::Dialog>
{
protected:
    EmailImportTest() : LibraryPanelTest(QSize(710, 536)) {}

    void SetUp() override
    {
        LibraryPanelTest::SetUp();
        // The path is asked of the dialog class itself, so files written here are the ones its
        // folder tree offers, with no copy of the path rule in the test.
        m_root = frmEmailImport::contactsFolder(QString());
        // A folder left by an earlier test would show up as an extra node. The root is made again
        // right away, since a test that writes no contact file still selects the root node.
        QDir(m_root).removeRecursively();
        QDir().mkpath(m_root);
    }

    // The sub path is relative to the contacts root and may be nested: "Friends/Work" creates both
    // levels. A second call for the same folder replaces its file. The file is flushed and closed
    // when it goes out of scope, so it is complete on return. A failed open ends only this helper,
    // not the calling test.
    void writeContacts(const QString& sub, const QByteArray& bytes)
    {
        QDir().mkpath(m_root + QLatin1Char('/') + sub);
        QFile file(m_root + QLatin1Char('/') + sub + QStringLiteral("/contacts.vcf"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // One complete vCard, so several can be joined with + into one file. Both values go in
    // unescaped: a backslash followed by n in the address reaches the file as these two
    // characters, which is how a vCard writes a line break.
    static QByteArray card(const char* fullName, const char* email)
    {
        return QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:") + fullName + "\r\nEMAIL:" + email +
               "\r\nEND:VCARD\r\n";
    }
    qint32 storedList(const QString& name, const QStringList& emails)
    {
        std::unique_ptr<TW3Lib::DistributionList> list(qobject_cast<TW3Lib::DistributionList*>(
            application().CreateItem(TW3Lib::twItemType::DistributionList)));
        list->setName(name);
        for (const QString& email : emails)
            list->Members()->Add(email, email.section(QLatin1Char('@'), 0, 0));
        // GoogleTest allows ASSERT_ macros only in functions that return void, so a failed save is
        // recorded here and the function goes on.
        EXPECT_EQ(list->Save(), TW3Lib::twRecordSuccess);
        return list->ID();
    }
    // "name <email>" of the stored members of the list of that name, in id order.
    QStringList members(const QString& list)
    {
        QStringList rows;
        const qint32 id = count(
            QStringLiteral("SELECT id FROM distributionlists WHERE name = ? AND deleted_yn = 0"),
            {list});
        // One query per member, with OFFSET 0, 1, 2 and so on until a row comes back empty. A real
        // row is never empty, as it holds at least " <>"; a NULL name or address, however, would
        // turn the whole SQL expression into NULL and end the list early.
        for (int row = 1;; ++row) {
            const QString member =
                scalar(database(),
                       QStringLiteral("SELECT name || ' <' || email || '>' FROM "
                                      "distributionlists_members WHERE list_id = ? ORDER BY id "
                                      "LIMIT 1 OFFSET ?"),
                       {id, row - 1})
                    .toString();
            if (member.isEmpty())
                return rows;
            rows << member;
        }
    }
    // The node of a folder key ("" for the root), ticked or not.
    static QTreeWidgetItem* node(frmEmailImport* window, const QString& key)
    {
        // Each item carries its folder key, such as "Friends/Work", as user data in column 0. The
        // iterator visits nested items as well, so the tree need not be expanded. Without a match
        // the test is marked failed and the caller gets null.
        QTreeWidgetItemIterator it(window->folderTree());
        for (; *it; ++it) {
            if ((*it)->data(0, Qt::UserRole).toString() == key)
                return *it;
        }
        ADD_FAILURE() << "no node " << key.toStdString();
        return nullptr;
    }
    // The tick and the current item are separate states, and the import looks at both: ticks
    // choose the folders to read, while a missing current item stops it. Pass false for select to
    // tick without moving the current item.
    static void tick(frmEmailImport* window, const QString& key, bool select = true)
    {
        QTreeWidgetItem* item = node(window, key);
        ASSERT_TRUE(item);
        item->setCheckState(0, Qt::Checked);
        if (select)
            window->folderTree()->setCurrentItem(item);
    }
    // Expected messages are looked up by id, so the tests follow the language file and not a copy
    // of its wording.
    QString text(qint32 id) { return basCommon::Library().helper()->Translate(id); }
    QString m_root;
};

// Next opens only when the chosen option has what it needs: a picked list for the existing option,
// a name that is more than blanks for the new one. Club stays picked in the box throughout, yet
// must keep its single member at the end.
TEST_F(EmailImportTest, nextFollowsTheChosenOptionAndANewNameWinsOverAPickedList)
{
    storedList(QStringLiteral("Club"), {QStringLiteral("ann@example.org")});
    // The address is repeated in brackets within the full name; the stored name is expected
    // without it, as "Bo Brown".
    writeContacts(QStringLiteral("Friends"), card("Bo Brown (bo@example.org)", "bo@example.org"));
    const bool cancelled = show<frmEmailImport>("EmailImport", 0, [this](frmEmailImport* window) {
        auto* next = window->button(frmEmailImport::Next);
        EXPECT_FALSE(next->Enabled());
        EXPECT_FALSE(window->button(frmEmailImport::Previous)->Enabled());
        window->listBox()->setCurrentIndex(window->listBox()->findText(QStringLiteral("Club")));
        EXPECT_TRUE(next->Enabled());
        // The picked list no longer counts after the switch, so Next closes again until a name is
        // typed.
        window->newOption()->click();
        EXPECT_FALSE(next->Enabled());
        EXPECT_FALSE(window->listBox()->isEnabled());
        window->nameBox()->setText(QStringLiteral("   "));
        EXPECT_FALSE(next->Enabled());
        window->nameBox()->setText(QStringLiteral("  Friends "));
        EXPECT_TRUE(next->Enabled());
        next->Click();
        EXPECT_EQ(window->currentStep(), 1);
        EXPECT_TRUE(window->button(frmEmailImport::Previous)->Enabled());
        // Step 1 is the last one, so Next is shut although the step was reached properly.
        EXPECT_FALSE(next->Enabled());
        tick(window, QStringLiteral("Friends"));
        window->button(frmEmailImport::OK)->Click();
    });
    EXPECT_FALSE(cancelled);
    // The name was typed as "  Friends " and is looked up here by exact match, so it must have
    // been stored without its outer blanks.
    EXPECT_EQ(members(QStringLiteral("Friends")), QStringList({"Bo Brown <bo@example.org>"}));
    EXPECT_EQ(members(QStringLiteral("Club")), QStringList({"ann <ann@example.org>"}));
}

// A folder and its sub-folder are each read once, the folder first; an address already a
// member (same letters) is renamed, one in other letters is a member of its own.
TEST_F(EmailImportTest, tickedFoldersAndSubFoldersAddTheirAddressesOnceToAnExistingList)
{
    storedList(QStringLiteral("Club"), {QStringLiteral("ann@example.org")});
    writeContacts(QStringLiteral("Friends"),
                  card("Ann Smith", "ann@example.org") + card("Ann Upper", "ANN@example.org"));
    writeContacts(QStringLiteral("Friends/Work"),
                  card("Cy Green", "cy@example.org") + card("Cy Green", "cy.green@example.org"));
    const bool cancelled = show<frmEmailImport>("EmailImport", 0, [](frmEmailImport* window) {
        window->listBox()->setCurrentIndex(window->listBox()->findText(QStringLiteral("Club")));
        // The sub-folder is ticked before its parent, yet the expected rows start with the
        // contacts of Friends: the order comes from the folders, not from the ticks.
        tick(window, QStringLiteral("Friends/Work"), false);
        tick(window, QStringLiteral("Friends"));
        window->button(frmEmailImport::OK)->Click();
    });
    EXPECT_FALSE(cancelled);
    // "ann" has become "Ann Smith" instead of gaining a second row. The two Cy Green rows show
    // that the address, not the name, tells members apart.
    EXPECT_EQ(members(QStringLiteral("Club")),
              QStringList({"Ann Smith <ann@example.org>", "Ann Upper <ANN@example.org>",
                           "Cy Green <cy@example.org>", "Cy Green <cy.green@example.org>"}));
}

// Addresses that could never be mailed (a line break or a control character inside) are
// left out of the list, and the import names them, on one line each.
TEST_F(EmailImportTest, addressesWithLineBreaksAreLeftOutAndNamed)
{
    // Three bad cards and a good one: an escaped line break, two escaped breaks in a row, and a
    // quoted-printable =09, which decodes to a tab. Only Fay Ford may be stored, and the bad cards
    // must not stop her.
    writeContacts(QStringLiteral("Mixed"),
                  card("Bob Blue", "bob@example.org\\nBcc: eve@example.org") +
                      card("Cal Cole", "cal@example.org\\n\\nX-Spam: no") +
                      QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Dee Dale\r\n"
                                 "EMAIL;ENCODING=QUOTED-PRINTABLE:dee=09@example.org\r\n"
                                 "END:VCARD\r\n") +
                      card("Fay Ford", "fay@example.org"));
    const bool cancelled = show<frmEmailImport>("EmailImport", 0, [](frmEmailImport* window) {
        window->newOption()->click();
        window->nameBox()->setText(QStringLiteral("Mixed"));
        tick(window, QStringLiteral("Mixed"));
        window->button(frmEmailImport::OK)->Click();
    });
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(members(QStringLiteral("Mixed")), QStringList({"Fay Ford <fay@example.org>"}));
    ASSERT_FALSE(messages.messages().isEmpty());
    const QString told = messages.messages().first().text;
    // Only the first line of the translated text can be compared, as the addresses follow it in
    // the message.
    EXPECT_TRUE(told.startsWith(text(46690).section(QLatin1Char('\n'), 0, 0)))
        << told.toStdString();
    // Each break or control character is shown as one blank, so the two breaks of cal give two
    // blanks and every address stays on its own line.
    EXPECT_TRUE(told.endsWith(QStringLiteral("\nbob@example.org Bcc: eve@example.org\n"
                                             "cal@example.org  X-Spam: no\ndee @example.org")))
        << told.toStdString();
}

// One row of the table below: "why" labels a failed check, newList and name fill the first step,
// and "message" is the text id that must be told.
struct FailedImport
{
    const char* why;
    bool newList;
    const char* name;
    bool tickFolder;
    qint32 message;
};

// The list that cannot be saved is told and nothing is stored: no name (the existing option
// with no list picked makes a new list of the empty name), no members.
TEST_F(EmailImportTest, aListWithoutNameOrMembersIsToldAndTheDialogEndsCancelled)
{
    // A file of zero bytes makes the folder appear in the tree while giving no members.
    writeContacts(QStringLiteral("Empty"), QByteArray());
    // The first case lacks members too, as the ticked folder is empty, but only 5510 is expected:
    // the missing name is told ahead of the missing members, and just one message appears.
    const FailedImport cases[] = {
        {"no list picked", false, "", true, 5510},
        {"no folder ticked", true, "Team", false, 5511},
        {"folder without contacts", true, "Team", true, 5511},
    };
    for (const FailedImport& failed : cases) {
        messages.clear();
        const bool cancelled =
            show<frmEmailImport>("EmailImport", 0, [&failed](frmEmailImport* window) {
                if (failed.newList)
                    window->newOption()->click();
                window->nameBox()->setText(QLatin1String(failed.name));
                // Without a tick the folder is still made current. Otherwise the import would stop
                // at the missing selection and never reach the message under test.
                if (failed.tickFolder)
                    tick(window, QStringLiteral("Empty"));
                else
                    window->folderTree()->setCurrentItem(node(window, QStringLiteral("Empty")));
                window->button(frmEmailImport::OK)->Click();
            });
        EXPECT_TRUE(cancelled) << failed.why;
        ASSERT_EQ(messages.messages().size(), 1) << failed.why;
        EXPECT_EQ(messages.messages().at(0).text, text(failed.message)) << failed.why;
    }
    // Rows marked as deleted are counted as well, so a list that was stored and then withdrawn
    // would also fail here.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM distributionlists")), 0);
}

// No ticks means no new contacts, but Club already has a member, so saving works where a new list
// without members is turned down.
TEST_F(EmailImportTest, anExistingListWithNoFolderTickedSavesUnchanged)
{
    storedList(QStringLiteral("Club"), {QStringLiteral("ann@example.org")});
    const bool cancelled = show<frmEmailImport>("EmailImport", 0, [](frmEmailImport* window) {
        window->listBox()->setCurrentIndex(window->listBox()->findText(QStringLiteral("Club")));
        window->folderTree()->setCurrentItem(node(window, QString()));
        window->button(frmEmailImport::OK)->Click();
    });
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(members(QStringLiteral("Club")), QStringList({"ann <ann@example.org>"}));
}

// Without a selected folder Import says so and stays open, ticked folders or not; a file that
// is no contact file is named, and nothing is saved; Escape cancels.
TEST_F(EmailImportTest, importWantsASelectedFolderAndNamesAFileThatIsNoContactFile)
{
    writeContacts(QStringLiteral("Notes"), QByteArrayLiteral("Milk and eggs\r\n"));
    bool stayedOpen = false;
    const bool cancelled = show<frmEmailImport>("EmailImport", 0, [&](frmEmailImport* window) {
        window->newOption()->click();
        window->nameBox()->setText(QStringLiteral("Notes"));
        tick(window, QStringLiteral("Notes"), false);
        window->button(frmEmailImport::OK)->Click();
        // Taken before Escape ends the dialog; after show() returns, it could no longer be told
        // whether Import had closed it.
        stayedOpen = window->isVisible();
        QTest::keyClick(window, Qt::Key_Escape);
    });
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().at(0).text, text(5564));

    messages.clear();
    EXPECT_TRUE(show<frmEmailImport>("EmailImport", 0, [](frmEmailImport* window) {
        window->newOption()->click();
        window->nameBox()->setText(QStringLiteral("Notes"));
        tick(window, QStringLiteral("Notes"));
        // Return in the tree starts the import like a click on OK. No Escape follows here, so the
        // dialog must end as cancelled by itself after the unreadable file.
        QTest::keyClick(window->folderTree(), Qt::Key_Return);
    }));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages().at(0).text.contains(QStringLiteral("contacts.vcf")))
        << messages.messages().at(0).text.toStdString();
    EXPECT_EQ(messages.messages().at(0).icon, Platform::MessageRequest::Icon::Warning);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM distributionlists")), 0);
}

} // namespace
