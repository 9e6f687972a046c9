/*
 * Checks distribution lists and their members in memory and in the session's database. Members are
 * added, flagged for removal or taken back on the collection, and the list's Save() writes them
 * together with the list. The stored result is checked by plain SQL through storedMembers() or by
 * loading a second object with loadList(), so it does not rest on the state of the object that was
 * saved. Where a write has to fail or must not happen, a temporary SQL trigger refuses it.
 */
#include "DistributionList.h"
#include "Application.h"
#include "Database.h"
#include "DistributionListMembers.h"
#include "Field.h"
#include "Fields.h"
#include "Namespace.h"
#include "Recordset.h"
#include "Results.h"
#include "SessionFixture.h"
#include "SessionTest.h"
#include "twEnums.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

#pragma push_macro("EOF")
#undef EOF

using namespace TW3Lib;

namespace {

// Adds helpers for lists to the session and database of SessionTest. The lists they return belong
// to the test and go away with their unique_ptr.
class DistributionListTest : public SessionTest
{
protected:
    // The list exists only in memory: its ID stays 0 until a Save() succeeds.
    std::unique_ptr<DistributionList> newList(const QString& name)
    {
        std::unique_ptr<DistributionList> list(qobject_cast<DistributionList*>(
            m_fixture.application().CreateItem(twItemType::DistributionList)));
        list->setName(name);
        return list;
    }
    // Reads the list into a new object with a member collection of its own, so nothing kept in
    // memory by an earlier object can show up in it.
    std::unique_ptr<DistributionList> loadList(qint32 id)
    {
        return std::unique_ptr<DistributionList>(qobject_cast<DistributionList*>(
            m_fixture.application().GetItem(twItemType::DistributionList, id)));
    }
    // A failed ASSERT leaves only this helper. It marks the test as failed, but the calling test
    // goes on.
    void execute(const QString& statement)
    {
        ASSERT_TRUE(database()->ExecuteSQL(statement)) << statement.toStdString();
    }
    // "name <email>" of the stored members of a list, in id order.
    QStringList storedMembers(qint32 listId)
    {
        // Reads the rows directly, without the collection under test. Rows that were kept come
        // before rows inserted later, so the order also tells an update from a delete and a new
        // insert.
        std::unique_ptr<KvADO::Recordset> rows(database()->OpenRecordset(
            QStringLiteral("SELECT name, email FROM distributionlists_members WHERE list_id = ? "
                           "ORDER BY id"),
            QVariantList{listId}));
        QStringList members;
        for (; rows && !rows->isEOF(); rows->MoveNext()) {
            // Columns count from 1 here: 1 is the name and 2 the email. A query that fails gives
            // an empty list.
            members.append(rows->Fields()->Item(1)->Value().toString() + QStringLiteral(" <") +
                           rows->Fields()->Item(2)->Value().toString() + QLatin1Char('>'));
        }
        return members;
    }
};

} // namespace

// Addresses are compared with case and keys without, and the key argument works both ways: an
// empty one receives the generated key, a filled one is used as it is.
TEST_F(DistributionListTest, AddFilesMembersUnderTheirKeyAndReusesAnAddressOfTheSameCase)
{
    auto list = newList(QStringLiteral("Friends"));
    DistributionListMembers* members = list->Members();
    ASSERT_TRUE(members);

    QString key;
    DistributionListMember* ann =
        members->Add(QStringLiteral("ann@example.org"), QStringLiteral("Ann"), &key);
    ASSERT_TRUE(ann);
    EXPECT_EQ(key, ann->Key());
    EXPECT_FALSE(key.isEmpty());
    EXPECT_EQ(members->Item(key.toLower()), ann); // keys compare without case

    QString untouched = QStringLiteral("kept");
    // The same address returns the existing member and does not file a second one, so the key
    // passed in is neither used nor overwritten.
    EXPECT_EQ(members->Add(QStringLiteral("ann@example.org"), QString(), &untouched), ann);
    EXPECT_EQ(ann->Name(), QString()); // an omitted name empties it
    EXPECT_EQ(untouched, QStringLiteral("kept"));
    EXPECT_EQ(members->Count(), 1);

    QString own = QStringLiteral("ANN-2");
    ASSERT_TRUE(members->Add(QStringLiteral("ANN@example.org"), QStringLiteral("Ann 2"), &own));
    EXPECT_EQ(members->Count(), 2);
    EXPECT_EQ(members->Exists(QStringLiteral("ANN@example.org")), 2);

    // A key already taken (in any case) adds nothing.
    QString taken = QStringLiteral("ann-2");
    EXPECT_EQ(members->Add(QStringLiteral("bob@example.org"), QString(), &taken), nullptr);
    EXPECT_EQ(members->Count(), 2);
}

// Follows five entries through renaming, adding, taking back and repeating, down to the four rows
// stored.
TEST_F(DistributionListTest, AddAllTakesEachEntryAsAddDoesAndBringsBackARemovedMember)
{
    auto list = newList(QStringLiteral("Club"));
    DistributionListMembers* members = list->Members();
    members->Add(QStringLiteral("ann@example.org"), QStringLiteral("Ann"));
    members->Add(QStringLiteral("bo@example.org"), QStringLiteral("Bo"));
    ASSERT_EQ(list->Save(), twRecordSuccess);
    // Bo is already stored, so this only flags the member; the entry in the list below can still
    // bring it back.
    members->Remove(2);

    const QList<QPair<QString, QString>> entries{
        {QStringLiteral("ann@example.org"), QStringLiteral("Ann Smith")}, // renamed
        {QStringLiteral("Ann@example.org"), QStringLiteral("Ann Upper")}, // other case: new
        {QStringLiteral("bo@example.org"), QStringLiteral("Bo Brown")},   // taken back
        {QStringLiteral("cy@example.org"), QStringLiteral("Cy")},
        {QStringLiteral("cy@example.org"), QStringLiteral("Cy Again")}, // the same twice: one
    };
    EXPECT_EQ(members->AddAll(entries), 5);
    ASSERT_EQ(list->Save(), twRecordSuccess);
    EXPECT_EQ(storedMembers(list->ID()),
              QStringList({"Ann Smith <ann@example.org>", "Bo Brown <bo@example.org>",
                           "Ann Upper <Ann@example.org>", "Cy Again <cy@example.org>"}));
}

// Keys live only in the collection and are not stored, while the suspended flag is.
TEST_F(DistributionListTest, MembersAreSavedWithTheListAndReadBackUnderNewKeys)
{
    auto list = newList(QStringLiteral("Team"));
    EXPECT_EQ(list->Save(), twErrDistributionListNoMembers);
    // The list now lacks both a name and members, and the error shows that the name is checked
    // first.
    list->setName(QString());
    EXPECT_EQ(list->Save(), twErrDistributionListNoName);
    list->setName(QStringLiteral("Team"));

    DistributionListMembers* members = list->Members();
    QString annKey;
    members->Add(QStringLiteral("ann@example.org"), QStringLiteral("Ann"), &annKey);
    members->Add(QStringLiteral("bob@example.org"), QStringLiteral("Bob"))->setIsSuspended(true);
    members->Add(QStringLiteral("cy@example.org"), QStringLiteral("Cy"));
    ASSERT_EQ(list->Save(), twRecordSuccess);
    const qint32 id = list->ID();
    EXPECT_EQ(storedMembers(id), QStringList({"Ann <ann@example.org>", "Bob <bob@example.org>",
                                              "Cy <cy@example.org>"}));
    // Saved members keep their key for as long as the collection lives, and are not read again.
    EXPECT_EQ(members->Item(annKey), members->item(1));
    EXPECT_EQ(list->Members()->Count(), 3);
    // Bob is suspended and therefore left out of the recipients, though he is still counted and
    // stored.
    EXPECT_EQ(list->GetRecipients(), QStringLiteral("ann@example.org;cy@example.org"));

    auto again = loadList(id);
    DistributionListMembers* loaded = again->Members();
    ASSERT_EQ(loaded->Count(), 3);
    // The key from the first collection is unknown here, because loading hands out new ones.
    EXPECT_FALSE(loaded->Item(annKey));
    EXPECT_TRUE(loaded->item(2)->IsSuspended());
    // Filling a member from its row must not mark it as changed, or each save would write all of
    // them again.
    EXPECT_FALSE(loaded->item(2)->IsChanged());
    EXPECT_EQ(loaded->item(2)->ListID(), id);
}

// Removal of a stored member is only a flag until the save, so adding the address again before
// that can undo it.
TEST_F(DistributionListTest, OnlyChangedMembersAreWrittenAndRemovedOnesGoAtTheSave)
{
    auto list = newList(QStringLiteral("Club"));
    list->Members()->Add(QStringLiteral("ann@example.org"), QStringLiteral("Ann"));
    list->Members()->Add(QStringLiteral("bob@example.org"), QStringLiteral("Bob"));
    ASSERT_EQ(list->Save(), twRecordSuccess);
    const qint32 id = list->ID();

    // Unchanged members are not written: a refused update does not matter.
    execute(QStringLiteral("CREATE TRIGGER no_member_update BEFORE UPDATE ON "
                           "distributionlists_members BEGIN SELECT RAISE(ABORT, 'no'); END"));
    // The members are read before saving, so the save has them at hand and still must not update
    // any. With the trigger in place, a single update would make it fail.
    auto again = loadList(id);
    DistributionListMembers* members = again->Members();
    EXPECT_EQ(again->Save(), twRecordSuccess);
    execute(QStringLiteral("DROP TRIGGER no_member_update"));

    // A text that is no key is taken as a position, so "1" means the first member, Ann.
    members->Remove(QStringLiteral("1"));
    EXPECT_EQ(members->Count(), 2); // flagged, still listed until the save
    EXPECT_TRUE(members->item(1)->ToDelete());
    members->Remove(2);
    members->Add(QStringLiteral("bob@example.org"), QStringLiteral("Robert")); // taken back
    members->Add(QStringLiteral("cy@example.org"), QStringLiteral("Cy"));
    ASSERT_EQ(again->Save(), twRecordSuccess);
    EXPECT_EQ(members->Count(), 2);
    // Ann's row is deleted, Bob's is updated with the new name, and Cy's is inserted, which leaves
    // two of the three.
    EXPECT_EQ(storedMembers(id), QStringList({"Robert <bob@example.org>", "Cy <cy@example.org>"}));

    // A new member removed before any save leaves at once.
    members->Add(QStringLiteral("dee@example.org"));
    // Dee was never stored, so there is no row to delete at the save and no reason to keep a
    // flagged entry.
    members->Remove(3);
    EXPECT_EQ(members->Count(), 2);
}

// The list and its members are saved as one unit: if one member is refused, nothing of the others
// may remain, in the database or in their state.
TEST_F(DistributionListTest, AFailedSaveKeepsEveryMemberForTheRetryAndACopyTakesThemAll)
{
    auto list = newList(QStringLiteral("Neighbours"));
    list->Members()->Add(QStringLiteral("ann@example.org"), QStringLiteral("Ann"));
    list->Members()->Add(QStringLiteral("refused@example.org"), QStringLiteral("Zed"));
    execute(QStringLiteral("CREATE TRIGGER refuse_member BEFORE INSERT ON "
                           "distributionlists_members WHEN NEW.email LIKE 'refused%' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_EQ(list->Save(), twRecordNotInserted);
    EXPECT_EQ(list->ID(), 0);
    // Ann comes before the refused member, yet she has no ID and still counts as changed. If she
    // kept an ID, the retry would not insert her, and her row would be missing.
    EXPECT_EQ(list->Members()->item(1)->ID(), 0);
    EXPECT_TRUE(list->Members()->item(1)->IsChanged());

    execute(QStringLiteral("DROP TRIGGER refuse_member"));
    ASSERT_EQ(list->Save(), twRecordSuccess);
    EXPECT_EQ(storedMembers(list->ID()).size(), 2);

    const qint32 original = list->ID();
    ASSERT_EQ(list->SaveAs(QStringLiteral("Neighbours 2")), twRecordSuccess);
    // After SaveAs the object stands for the copy, so the old ID has to be noted beforehand to
    // compare the two.
    EXPECT_NE(list->ID(), original);
    EXPECT_EQ(storedMembers(list->ID()), storedMembers(original));
}

// The whole name must match, without regard to case. A deleted list, a part of a name and a null
// application all give 0.
TEST_F(DistributionListTest, IdNamedFindsAListByItsNameButNoDeletedOne)
{
    // Returns the list and not just its ID, since the test still has to delete one of them.
    const auto saved = [this](const QString& name) {
        auto list = newList(name);
        list->Members()->Add(QStringLiteral("ann@example.org"), QStringLiteral("Ann"));
        EXPECT_EQ(list->Save(), twRecordSuccess);
        return list;
    };
    auto family = saved(QStringLiteral("Family"));
    auto old = saved(QStringLiteral("Old Friends"));
    ASSERT_EQ(old->Delete(), twRecordSuccess);

    EXPECT_EQ(DistributionList::IdNamed(&application(), QStringLiteral("family")), family->ID());
    EXPECT_EQ(DistributionList::IdNamed(&application(), QStringLiteral("Old Friends")), 0);
    EXPECT_EQ(DistributionList::IdNamed(&application(), QStringLiteral("Fam")), 0);
    EXPECT_EQ(DistributionList::IdNamed(nullptr, QStringLiteral("Family")), 0);
}

// A name of blanks counts as none, and both checks must come before the first write.
TEST_F(DistributionListTest, ABlankNameOrNoMemberIsRefusedBeforeAnythingIsWritten)
{
    auto list = newList(QStringLiteral("   "));
    // Counts the list's WriteItem signals; staying at 0 proves that the refused saves stopped
    // before writing.
    QSignalSpy written(list.get(), &DistributionList::WriteItem);
    list->Members()->Add(QStringLiteral("ann@example.org"), QStringLiteral("Ann"));
    EXPECT_EQ(list->Save(), twErrDistributionListNoName);
    list->setName(QStringLiteral("Club"));
    // Ann was never saved, so she leaves at once and the list is empty.
    list->Members()->Remove(1);
    EXPECT_EQ(list->Save(), twErrDistributionListNoMembers);
    EXPECT_EQ(written.count(), 0);
    EXPECT_EQ(list->ID(), 0);

    // A stored list that lost its members cannot even be deleted: the delete saves it.
    list->Members()->Add(QStringLiteral("ann@example.org"), QStringLiteral("Ann"));
    ASSERT_EQ(list->Save(), twRecordSuccess);
    // Takes the members away behind the object's back, which Save() itself would not allow.
    execute(QStringLiteral("DELETE FROM distributionlists_members"));
    auto loaded = loadList(list->ID());
    // The save inside Delete() finds no members and is refused, so deleted_yn keeps its 0.
    EXPECT_EQ(loaded->Delete(), twRecordNotDeleted);
    EXPECT_EQ(scalar(database(),
                     QStringLiteral("SELECT deleted_yn FROM distributionlists WHERE id = ?"),
                     {list->ID()})
                  .toInt(),
              0);
}

// Uses the first two categories the session offers, whatever they are called, so the expected text
// is built from the data.
TEST_F(DistributionListTest, ListsKeepNotesFavouriteAndCategoriesAndAreFoundByNameEvenDeleted)
{
    Results* categories = application().Categories();
    ASSERT_TRUE(categories);
    KvADO::Fields* first = categories->GetFirst();
    ASSERT_TRUE(first);
    const QString firstId = first->Item(QStringLiteral("ID"))->Value().toString();
    const QString firstName = first->Item(QStringLiteral("Name"))->Value().toString();
    KvADO::Fields* second = categories->GetNext();
    ASSERT_TRUE(second);
    const QString secondId = second->Item(QStringLiteral("ID"))->Value().toString();
    const QString secondName = second->Item(QStringLiteral("Name"))->Value().toString();

    auto list = newList(QStringLiteral("Supper Club"));
    QSignalSpy changes(list.get(), &DistributionList::PropertyChange);
    list->setNotes(QStringLiteral("Second Fridays"));
    list->setIsFavorite(true);
    // Gives the ids in reverse order, one of them twice, and adds one that is taken not to exist.
    // All three oddities must be gone from the names read back.
    list->setCategories(secondId + QLatin1Char(',') + firstId + QLatin1Char(',') + secondId +
                        QStringLiteral(",999999"));
    // One signal for each of the three setters above; the name was set before the spy was
    // attached.
    EXPECT_EQ(changes.count(), 3);
    list->Members()->Add(QStringLiteral("ann@example.org"), QStringLiteral("Ann"));
    list->Members()
        ->Add(QStringLiteral("bob@example.org"), QStringLiteral("Bob"))
        ->setIsSuspended(true);
    list->Members()->Add(QStringLiteral("cy@example.org"), QStringLiteral("Cy"));
    ASSERT_EQ(list->Save(), twRecordSuccess);
    ASSERT_EQ(list->Delete(), twRecordSuccess);

    // Deleted lists are found by name too; the name is a bound value.
    EXPECT_EQ(list->GetByName(QStringLiteral("x' OR '1'='1")), nullptr);
    // Case is ignored here as in IdNamed, but this lookup also returns deleted lists. The object
    // returned belongs to the caller.
    std::unique_ptr<DistributionList> found(list->GetByName(QStringLiteral("supper club")));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->ID(), list->ID());
    EXPECT_TRUE(found->IsDeleted());
    EXPECT_EQ(found->Notes(), QStringLiteral("Second Fridays"));
    EXPECT_TRUE(found->IsFavorite());
    EXPECT_EQ(found->GetRecipients(), QStringLiteral("ann@example.org;cy@example.org"));
    // In the order of the category list, each once; an unknown id is skipped.
    EXPECT_EQ(found->GetCategoryNames(), firstName + QStringLiteral(", ") + secondName);

    // With each member suspended, the recipients are an empty string, without stray separators.
    for (int position = 1; position <= found->Members()->Count(); ++position)
        found->Members()->item(position)->setIsSuspended(true);
    EXPECT_EQ(found->GetRecipients(), QString());
}

// The loaded list's Members() is not called before the copy, so SaveAs has to fetch the members
// itself or the copy would have none.
TEST_F(DistributionListTest, SaveAsCopiesMembersNeverReadAndRefusesTheSameName)
{
    auto list = newList(QStringLiteral("Team"));
    list->Members()->Add(QStringLiteral("ann@example.org"), QStringLiteral("Ann"));
    list->Members()->Add(QStringLiteral("bob@example.org"), QStringLiteral("Bob"));
    ASSERT_EQ(list->Save(), twRecordSuccess);
    const qint32 original = list->ID();

    auto loaded = loadList(original);
    // The same name in the same case is refused, and the object keeps its ID. "TEAM" differs in
    // case only and is accepted as a new list.
    EXPECT_EQ(loaded->SaveAs(QStringLiteral("Team")), twRecordNotInserted);
    EXPECT_EQ(loaded->ID(), original);
    ASSERT_EQ(loaded->SaveAs(QStringLiteral("TEAM")), twRecordSuccess);
    EXPECT_NE(loaded->ID(), original);
    EXPECT_EQ(storedMembers(loaded->ID()), storedMembers(original));
    // The original still has both rows, so the members were copied and not moved to the new list.
    EXPECT_EQ(storedMembers(original).size(), 2);
    // A list without members cannot get in through SaveAs either, even though a name is given.
    EXPECT_EQ(newList(QString())->SaveAs(QStringLiteral("Never stored")), twRecordNotInserted);
}

#pragma pop_macro("EOF")
