/*
 * Tests the windows for distribution lists against a real database: the member dialog, the
 * overview of lists and the editor of one list. The member dialog is driven through the common
 * Dialog and a bag, the two panels through their own controls. The editor does not open the member
 * dialog itself but raises a Form signal, which its test answers in place of the host. Results are
 * checked both on screen and, after saving, by queries on the stored rows.
 */
#include "DistributionLists.h"
#include "Dialog.h"
#include "DistributionListDetails.h"
#include "DistributionListMembersGrid.h"
#include "LibraryPanelFixture.h"
#include "frmAddMember.h"

#include <DistributionList.h>
#include <DistributionListMembers.h>
#include <FlatButton.h>
#include <ResultsModel.h>
#include <twEnums.h>
#include <vbalGrid.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

namespace {

// The distribution list windows on a logged-on copy of the shipped databases.
class DistributionListsTest : public LibraryPanelTest<pnlCommon::Dialog>
{
protected:
    DistributionListsTest() : LibraryPanelTest(QSize(710, 536)) {}

    qint32 storedList(const QString& name, const QStringList& emails, qint32 categoryId = 0)
    {
        // The new record belongs to this helper and is deleted on return; only its id is handed
        // on.
        std::unique_ptr<TW3Lib::DistributionList> list(qobject_cast<TW3Lib::DistributionList*>(
            application().CreateItem(TW3Lib::twItemType::DistributionList)));
        list->setName(name);
        if (categoryId > 0)
            list->setCategoryID(categoryId);
        for (const QString& email : emails)
            list->Members()->Add(email, email.section(QLatin1Char('@'), 0, 0));
        // An ASSERT would not compile here, because it returns without a value and this function
        // returns the id.
        EXPECT_EQ(list->Save(), TW3Lib::twRecordSuccess);
        return list->ID();
    }
    static QStringList column(DistributionLists* list, int column)
    {
        QStringList shown;
        // Keeps the row order of the model, so comparing a column also checks the sorting.
        for (int row = 0; row < list->model()->rowCount(); ++row)
            shown << list->model()->index(row, column).data().toString();
        return shown;
    }
};

struct MemberEntry
{
    const char* email;
    const char* name;
    bool passes;
};

// OK waits for a name and an address with "@" of at least 3 characters, spaces counted.
TEST_F(DistributionListsTest, theMemberDialogChecksTheEntriesAndHandsThemBackTrimmed)
{
    // " @ " passes because its spaces make up the 3 characters, while "@b" has only 2.
    // "annexample.org" is long enough but lacks the "@", and a name of spaces counts as none. The
    // last entry must be a passing one, as OK is clicked with it still in the boxes.
    const MemberEntry entries[] = {{"a@b", "Ann", true},
                                   {"ab", "Ann", false},
                                   {"@b", "Ann", false},
                                   {"annexample.org", "Ann", false},
                                   {" @ ", "Ann", true},
                                   {"a@b", "   ", false},
                                   {"  ann@example.org ", "  Ann  Lee ", true}};
    bag.Clear();
    const bool cancelled = show<frmAddMember>("AddMember", 0, [&](frmAddMember* window) {
        // A new member starts with empty boxes, so OK must be disabled before anything is typed.
        EXPECT_FALSE(window->okButton()->Enabled());
        for (const MemberEntry& entry : entries) {
            window->emailBox()->setText(QLatin1String(entry.email));
            window->nameBox()->setText(QLatin1String(entry.name));
            EXPECT_EQ(window->okButton()->Enabled(), entry.passes)
                << entry.email << " / " << entry.name;
        }
        window->okButton()->Click();
    });
    ASSERT_FALSE(cancelled);
    ASSERT_EQ(bag.Count(), 3);
    EXPECT_EQ(bag.Item(1).Name(), QStringLiteral("Email"));
    EXPECT_EQ(bag.valueOr(QStringLiteral("Email")).toString(), QStringLiteral("ann@example.org"));
    // Only the outer spaces are cut; the two between the words stay.
    EXPECT_EQ(bag.valueOr(QStringLiteral("Name")).toString(), QStringLiteral("Ann  Lee"));
    EXPECT_EQ(bag.valueOr(QStringLiteral("Suspend")), QVariant(false));
}

// Edit mode shows the member at once; a bag without the member's entries is no member to edit,
// and the dialog ends as cancelled rather than handing the bag back as confirmed.
TEST_F(DistributionListsTest, theMemberDialogEditsTheGivenMemberAndRefusesAnIncompleteOne)
{
    bag.Clear();
    bag.Add(QStringLiteral("Email"), QStringLiteral("bo@example.org"));
    bag.Add(QStringLiteral("Name"), QStringLiteral("Bo"));
    bag.Add(QStringLiteral("Suspend"), true);
    const bool cancelled = show<frmAddMember>("AddMember", 1, [](frmAddMember* window) {
        EXPECT_EQ(window->emailBox()->text(), QStringLiteral("bo@example.org"));
        EXPECT_TRUE(window->suspendBox()->isChecked());
        EXPECT_TRUE(window->okButton()->Enabled());
        // The member came in as suspended, so the false checked below can only come from this
        // change.
        window->suspendBox()->setChecked(false);
        window->okButton()->Click();
    });
    ASSERT_FALSE(cancelled);
    EXPECT_EQ(bag.valueOr(QStringLiteral("Suspend")), QVariant(false));

    bag.Clear();
    bag.Add(QStringLiteral("Email"), QStringLiteral("bo@example.org"));
    // This bag has an address but neither Name nor Suspend. Show is called directly without a
    // window action, because the dialog has to end by itself.
    dialog.setRecordMode(1);
    EXPECT_TRUE(dialog.Show(QStringLiteral("AddMember"), &bag));
}

// The list shows each list's category and its addresses; ids given to it are read as numbers
// only, so text in the id list never reaches the statement.
TEST_F(DistributionListsTest, theListShowsCategoryAndMembersAndReadsGivenIdsAsNumbers)
{
    execute(QStringLiteral("INSERT INTO categories (name, \"type\") VALUES ('Family', 13)"));
    // Relies on the row just inserted having the highest id.
    const qint32 family =
        scalar(database(), QStringLiteral("SELECT MAX(id) FROM categories")).toInt();
    // Stored before "Cousins" but expected after it, which shows that the list is sorted by name.
    // It also has no category, hence the empty text in the second column.
    storedList(QStringLiteral("Neighbours"), {QStringLiteral("cy@example.org")});
    const qint32 cousins =
        storedList(QStringLiteral("Cousins"),
                   {QStringLiteral("al@example.org"), QStringLiteral("bea@example.org")}, family);

    auto* list = makePanel<DistributionLists>("pnlCommon_DistributionLists");
    list->show();
    list->Refresh(nullptr);
    EXPECT_EQ(column(list, 0), QStringList({"Cousins", "Neighbours"}));
    EXPECT_EQ(column(list, 1), QStringList({"Family", ""}));
    EXPECT_EQ(column(list, 2), QStringList({"al@example.org; bea@example.org", "cy@example.org"}));

    Parameters ids;
    // With an id of 7 the text reads "7,0) OR (1=1". Placed unchanged between the brackets of an
    // id list it would match every row, and "Neighbours" would show as well.
    ids.Add(QStringLiteral("SearchResultsIDs"),
            QString::number(cousins) + QStringLiteral(",0) OR (1=1"));
    list->Refresh(&ids);
    EXPECT_EQ(column(list, 0), QStringList({"Cousins"}));
}

// Members are added through the member dialog, a repeated address is refused with its
// message, and the list is stored with its members; a blank name is refused.
TEST_F(DistributionListsTest, theEditorAddsMembersOnceAndStoresTheList)
{
    auto* panel = makePanel<DistributionListDetails>("pnlCommon_DistributionListDetails");
    m_host.show();
    panel->show();
    // The handler below holds this by reference, so changing it later changes the next answer.
    QString answerEmail = QStringLiteral("dee@example.org");
    // Answers the request for the member dialog as the host would: not cancelled, with the three
    // entries a confirmed dialog leaves in the bag.
    QObject::connect(panel, &Panels::PanelControl::Form, panel,
                     [&](const QString& name, Parameters* parameters, bool* cancel, QVariant*) {
                         EXPECT_EQ(name, QStringLiteral("FormAddMember"));
                         *cancel = false;
                         // Whatever the panel put into the bag is dropped, so it holds just the
                         // answer.
                         parameters->Clear();
                         parameters->Add(QStringLiteral("Email"), answerEmail);
                         parameters->Add(QStringLiteral("Name"), QStringLiteral("Dee"));
                         parameters->Add(QStringLiteral("Suspend"), true);
                     });
    panel->Refresh(nullptr);
    vbalGrid* grid = panel->form().grdMembers;
    panel->form().cmdAdd->Click();
    // The second click gets the same address again, so the grid stays at one row and one message
    // appears.
    panel->form().cmdAdd->Click();
    ASSERT_EQ(grid->Rows(), 1);
    EXPECT_EQ(grid->CellText(1, grid->ColumnIndex(QStringLiteral("Email"))).toString(),
              QStringLiteral("dee@example.org"));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages().first().text.contains(QStringLiteral("dee@example.org")));
    answerEmail = QStringLiteral("Dee@example.org"); // letter case counts
    panel->form().cmdAdd->Click();
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_TRUE(panel->form().cmdRemoveAll->Enabled());

    // The refused address left a message behind; without clearing, the count of 1 below would be
    // wrong.
    messages.clear();
    panel->form().txtName->setText(QStringLiteral("   "));
    EXPECT_EQ(panel->SaveDistributionList(true), TW3Lib::twErrDistributionListNoName);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().text,
              QStringLiteral("Please enter a name for the distribution list."));

    // The outer spaces are there on purpose: the query below finds the list only if the name was
    // stored trimmed.
    panel->form().txtName->setText(QStringLiteral(" Book club "));
    ASSERT_EQ(panel->SaveDistributionList(true), TW3Lib::twRecordSuccess);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM distributionlists WHERE name = 'Book "
                                   "club'")),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM distributionlists_members m JOIN "
                                   "distributionlists d ON d.id = m.list_id WHERE d.name = "
                                   "'Book club' AND m.suspend_yn <> 0")),
              2);
}

// Enter in the notes starts a new line after the last one wherever the caret stands, once; the
// members grid shows the check-box picture over the suspend column.
TEST_F(DistributionListsTest, notesTakeEnterAtTheirEndAndTheSuspendHeaderShowsItsPicture)
{
    auto* panel = makePanel<DistributionListDetails>("pnlCommon_DistributionListDetails");
    m_host.show();
    panel->show();
    panel->Refresh(nullptr);
    panel->ShowSection(QStringLiteral("General"));
    QPlainTextEdit* notes = panel->form().txtNotes;
    notes->setPlainText(QStringLiteral("Bring\nthe cake"));
    QTextCursor caret = notes->textCursor();
    // Position 2 lies inside "Bring", where Enter would normally split the word into "Br" and
    // "ing".
    caret.setPosition(2);
    notes->setTextCursor(caret);
    notes->setFocus();
    QTest::keyClick(notes, Qt::Key_Return);
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("Bring\nthe cake\n"));
    EXPECT_EQ(notes->textCursor().position(), notes->toPlainText().size());
    // The letter lands after the new line, so typing goes on at the end and Enter added one line
    // break, not two.
    QTest::keyClick(notes, Qt::Key_A);
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("Bring\nthe cake\na"));

    panel->ShowSection(QStringLiteral("Members"));
    vbalGrid* grid = panel->form().grdMembers;
    // Taken after switching to the Members section, so that the grid is laid out and visible.
    const QImage shown = grid->grab().toImage();
    TestSupport::savePicture(*grid, QStringLiteral("distribution_members_header.png"));
    const QColor header = grid->palette().color(QPalette::Button);
    int drawn = 0;
    // The area covers x 4 to 16 and y 2 to 14, 169 pixels in all. Those that differ from the plain
    // button colour count as drawn, and more than 30 are needed, so a blank header fails.
    for (int x = 4; x < 17; ++x) {
        for (int y = 2; y < 15; ++y)
            drawn += shown.pixelColor(x, y) != header ? 1 : 0;
    }
    EXPECT_GT(drawn, 30) << "pixels of the check-box picture in the suspend column's header";
}

} // namespace
