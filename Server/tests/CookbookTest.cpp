/*
 * Drives a cookbook, its chapter tree, the lines of its chapters and the shopping lists made from
 * them against a SQL database. The tests mostly build a book in memory, save it, and compare both
 * the objects and the stored rows, often through a second object loaded by id. The fixture's
 * helpers read and write rows with plain SQL, so a stored result is judged without the classes
 * under test. The order of calls matters: ids are 0 until a save succeeds, and a stored chapter or
 * line that is removed stays in its collection, flagged, until the next save.
 */
#include "Cookbook.h"
#include "Application.h"
#include "CookbookChapters.h"
#include "CookbookItems.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "KvError.h"
#include "Namespace.h"
#include "Nutrients.h"
#include "Options.h"
#include "Recipe.h"
#include "Recordset.h"
#include "SessionFixture.h"
#include "SessionTest.h"
#include "ShoppingList.h"
#include "twEnums.h"

#include <QFile>
#include <QHash>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

#pragma push_macro("EOF")
#undef EOF

using namespace TW3Lib;

namespace {

class CookbookTest : public SessionTest
{
protected:
    // The application's generic factory makes the item, so it is cast down to a cookbook, and the
    // unique_ptr takes it over. Nothing is stored here: the book has id 0 until a test saves it.
    std::unique_ptr<Cookbook> newCookbook(const QString& name)
    {
        std::unique_ptr<Cookbook> book(
            qobject_cast<Cookbook*>(m_fixture.application().CreateItem(twItemType::Cookbook)));
        book->setName(name);
        return book;
    }
    // Gives an object of its own on each call, even while another one for the same id is alive, so
    // tests can compare a fresh reading with the object that was saved. A book marked as deleted
    // is still found this way.
    std::unique_ptr<Cookbook> loadCookbook(qint32 id)
    {
        return std::unique_ptr<Cookbook>(
            qobject_cast<Cookbook*>(m_fixture.application().GetItem(twItemType::Cookbook, id)));
    }
    // ASSERT_TRUE returns from the function it stands in, so it needs a void helper. A failed
    // statement marks the test as failed but does not stop the calling test, which goes on with
    // its next line.
    void execute(const QString& statement)
    {
        ASSERT_TRUE(database()->ExecuteSQL(statement)) << statement.toStdString();
    }
    // The new id is read back as the highest one, which holds as long as ids rise and nothing else
    // inserts a recipe in between. The recipe has a name but no ingredient lines; tests that need
    // those insert them separately.
    qint32 addRecipe(const QString& name)
    {
        database()->ExecuteSQL(QStringLiteral("INSERT INTO recipes (name) VALUES (?)"), {name});
        return scalar(database(), QStringLiteral("SELECT MAX(id) FROM recipes")).toInt();
    }
    // "type:text-or-id" of each stored line of a chapter, in their order.
    QStringList storedLines(qint32 chapterId)
    {
        std::unique_ptr<KvADO::Recordset> rows(database()->OpenRecordset(
            QStringLiteral("SELECT \"type\", header, recipe_id, counter FROM cookbooks_items "
                           "WHERE chapter_id = ? ORDER BY counter"),
            QVariantList{chapterId}));
        QStringList lines;
        // A recordset that could not be opened is null and gives an empty list, so a failed query
        // shows up as a mismatch in the caller's comparison rather than a crash.
        for (; rows && !rows->isEOF(); rows->MoveNext()) {
            // Fields are numbered from 1 in the order of the SELECT: 1 is the type, 2 the header,
            // 3 the recipe id. Reordering the columns in the query means changing these numbers
            // too.
            const KvADO::Fields* row = rows->Fields();
            const int type = row->Item(1)->Value().toInt();
            // A recipe line has no text of its own, so its id stands in for it. Recipe 12 gives
            // "1:12", while a header "Fresh" gives "3:Fresh".
            lines.append(QString::number(type) + QLatin1Char(':') +
                         (type == twCookbookRecipe ? row->Item(3)->Value().toString()
                                                   : row->Item(2)->Value().toString()));
        }
        return lines;
    }
    // Both arguments go into the statement as SQL text, not as bound values. The default condition
    // "1" is true for every row, so leaving it out counts the whole table.
    qint32 count(const QString& table, const QString& where = QStringLiteral("1"))
    {
        return scalar(database(), QStringLiteral("SELECT COUNT(*) FROM ") + table +
                                      QStringLiteral(" WHERE ") + where)
            .toInt();
    }
};

} // namespace

// Lines that point to a record are identified by type and id, so adding one again returns the line
// already there. Headers and texts have no record behind them, so equal text still makes a new
// line. The book is never saved here; all of this happens in memory.
TEST_F(CookbookTest, LinesOfRecordsAreListedOnceAndHeadersAsOftenAsAdded)
{
    auto book = newCookbook(QStringLiteral("Winter"));
    CookbookChapter* soups = book->Chapters()->Add(QStringLiteral("Soups"), nullptr);
    ASSERT_TRUE(soups);
    CookbookItems* lines = soups->Items();
    const qint32 leek = addRecipe(QStringLiteral("Leek soup"));

    QString key;
    CookbookItem* first = lines->Add(twCookbookRecipe, QString(), leek, 0, &key);
    ASSERT_TRUE(first);
    EXPECT_EQ(key, first->Key());
    // The key argument is an output that is written when a line is created. For a line that
    // already exists it must be left alone, which a preset value can show.
    QString untouched = QStringLiteral("kept");
    EXPECT_EQ(lines->Add(twCookbookRecipe, QString(), leek, 0, &untouched), first);
    EXPECT_EQ(untouched, QStringLiteral("kept"));
    EXPECT_EQ(lines->Count(), 1);
    EXPECT_EQ(lines->Exists(twCookbookRecipe, leek), 1);
    EXPECT_EQ(first->Text(), QStringLiteral("Leek soup"));
    EXPECT_TRUE(first->IsEdible());

    // Two headers with the same text must be separate objects, since a chapter may repeat a
    // heading. Their ItemID is a generated stamp rather than a record's id, which is why Exists
    // answers 0 even for the stamp of a header that is in the list.
    CookbookItem* heading = lines->Add(twCookbookHeader, QStringLiteral("Hot"));
    CookbookItem* again = lines->Add(twCookbookHeader, QStringLiteral("Hot"));
    ASSERT_TRUE(heading && again);
    EXPECT_NE(heading, again);
    EXPECT_EQ(lines->Exists(twCookbookHeader, heading->ItemID()), 0);
    EXPECT_EQ(lines->Exists(twCookbookText, 0), 0);
    EXPECT_EQ(heading->Item(), nullptr);
    EXPECT_FALSE(heading->IsEdible());
    EXPECT_EQ(heading->Text(), QStringLiteral("Hot"));
    // The stamp stays, and lines made in the same millisecond still differ.
    EXPECT_EQ(heading->ItemID(), heading->ItemID());
    EXPECT_NE(heading->ItemID(), again->ItemID());

    lines->Add(twCookbookText, QStringLiteral("Serve with bread"));
    // The list now holds the recipe, two headers and the text, so the text, added without an
    // order, gets number 4.
    EXPECT_EQ(lines->item(4)->Order(), 4);
    // A reused line without an order moves to the end of the numbering.
    lines->Add(twCookbookRecipe, QString(), leek);
    // The recipe had order 1. Added again without an order, it takes the current count, 4, and not
    // 5, because no line was added; it now shares that number with the text line.
    EXPECT_EQ(first->Order(), 4);
    // An order that is given is kept as it is, even when it leaves a gap: this is the fifth line,
    // yet its order is 9.
    EXPECT_EQ(lines->Add(twCookbookWine, QString(), 7, 9)->Order(), 9);

    // The two collections differ on a failed lookup: lines throw for an unknown key or position,
    // while chapters return null. Callers have to handle each in its own way.
    EXPECT_THROW(lines->Item(QStringLiteral("absent")), KvError);
    EXPECT_THROW(lines->Item(99), KvError);
    EXPECT_EQ(book->Chapters()->Item(QStringLiteral("absent")), nullptr);
    // Counts lines of all types: one recipe, two headers, one text and one wine. The recipe that
    // was added three times counts once.
    EXPECT_EQ(book->TotalItems(), 5);
}

// Follows a chapter's lines through two readings of their state: the flags held in memory and the
// rows in the table. A removal becomes real at the save, so until then adding the same record
// again can undo it.
TEST_F(CookbookTest, ARemovedLineTakenBackIsKeptAndOrderSurvivesTheRoundTrip)
{
    auto book = newCookbook(QStringLiteral("Summer"));
    CookbookChapter* chapter = book->Chapters()->Add(QStringLiteral("Salads"), nullptr);
    CookbookItems* lines = chapter->Items();
    const qint32 tomato = addRecipe(QStringLiteral("Tomato salad"));
    const qint32 bean = addRecipe(QStringLiteral("Bean salad"));
    // The orders 3, 1, 2 differ from the sequence of the calls on purpose. Were the lines stored
    // or read by insertion instead of by order, the header would come first and the checks below
    // would fail.
    lines->Add(twCookbookHeader, QStringLiteral("Fresh"), 0, 3);
    lines->Add(twCookbookRecipe, QString(), tomato, 1);
    lines->Add(twCookbookRecipe, QString(), bean, 2);
    ASSERT_EQ(book->Save(), twRecordSuccess);
    const qint32 chapterId = chapter->ID();
    EXPECT_EQ(storedLines(chapterId),
              (QStringList{QStringLiteral("1:%1").arg(tomato), QStringLiteral("1:%1").arg(bean),
                           QStringLiteral("3:Fresh")}));

    auto loaded = loadCookbook(book->ID());
    // Positions start at 1 here, for chapters as for lines, unlike Qt's own containers.
    CookbookItems* reread = loaded->Chapters()->item(1)->Items();
    ASSERT_EQ(reread->Count(), 3);
    EXPECT_EQ(reread->item(1)->ItemID(), tomato);
    EXPECT_EQ(reread->item(3)->Text(), QStringLiteral("Fresh"));

    reread->Remove(1);
    EXPECT_EQ(reread->Count(), 3); // flagged until the save
    EXPECT_TRUE(reread->item(1)->ToDelete());
    // Adding the flagged recipe again finds the existing line and clears its flag. A second line
    // for the same recipe would raise the count, and a flag left standing would lose the row at
    // the save.
    reread->Add(twCookbookRecipe, QString(), tomato, 1);
    EXPECT_FALSE(reread->item(1)->ToDelete());
    reread->Remove(2);
    ASSERT_EQ(loaded->Save(), twRecordSuccess);
    // After the save the flagged line leaves the collection as well: tomato and the header remain,
    // and the bean line is gone from both the list and the table.
    EXPECT_EQ(reread->Count(), 2);
    EXPECT_EQ(storedLines(chapterId),
              (QStringList{QStringLiteral("1:%1").arg(tomato), QStringLiteral("3:Fresh")}));

    // Clear flags nothing: the stored lines come back with the next reading.
    reread->Clear();
    EXPECT_EQ(reread->Count(), 0);
    // A save after Clear must not take the empty list as a request to delete. The two rows stay
    // because no line was flagged.
    ASSERT_EQ(loaded->Save(), twRecordSuccess);
    EXPECT_EQ(storedLines(chapterId).size(), 2);
}

// A chapter is identified by its path, the names from the top down joined with backslashes, so the
// same name may occur under different parents. The file stores parent ids and not paths; paths are
// rebuilt on loading.
TEST_F(CookbookTest, TheChapterTreeKeepsLevelsPathsAndParentsThroughSaveAndLoad)
{
    auto book = newCookbook(QStringLiteral("Everyday"));
    CookbookChapters* chapters = book->Chapters();
    CookbookChapter* mains = chapters->Add(QStringLiteral("Mains"), nullptr);
    CookbookChapter* desserts = chapters->Add(QStringLiteral("Desserts"), nullptr);
    CookbookChapter* fish = chapters->Add(QStringLiteral("Fish"), mains);
    CookbookChapter* quick = chapters->Add(QStringLiteral("Quick"), mains);
    CookbookChapter* quickDesserts = chapters->Add(QStringLiteral("Quick"), desserts);
    CookbookChapter* fried = chapters->Add(QStringLiteral("Fried"), fish);
    ASSERT_TRUE(mains && desserts && fish && quick && quickDesserts && fried);

    EXPECT_EQ(chapters->Add(QStringLiteral("Mains"), nullptr), mains);
    // The lower-case name makes a seventh chapter, which is last in the list. That is why removing
    // the position equal to the count takes away exactly this one and leaves six.
    EXPECT_NE(chapters->Add(QStringLiteral("mains"), nullptr), mains); // paths compare exactly
    chapters->Remove(chapters->Count());                               // never stored: gone
    EXPECT_EQ(chapters->Count(), 6);
    EXPECT_NE(quick, quickDesserts);
    EXPECT_EQ(quickDesserts->Path(), QStringLiteral("Desserts\\Quick"));
    EXPECT_EQ(fried->Path(), QStringLiteral("Mains\\Fish\\Fried"));
    // Levels count from 1 at the top: Mains is 1, Fish 2 and Fried 3.
    EXPECT_EQ(fried->Level(), 3);
    EXPECT_EQ(chapters->ItemByPath(QStringLiteral("Mains\\Fish")), fish);
    EXPECT_EQ(chapters->ItemByPath(QStringLiteral("Mains\\fish")), nullptr);
    EXPECT_TRUE(chapters->Item(1));
    EXPECT_EQ(chapters->Item(99), nullptr);

    ASSERT_EQ(book->Save(), twRecordSuccess);
    // Once stored, a chapter's key is "C" followed by its id. Code that holds a key from before
    // the first save should read it again.
    EXPECT_EQ(fried->Key().left(1), QStringLiteral("C"));
    const qint32 bookId = book->ID();

    // A row read before its parent's still finds its parent.
    execute(QStringLiteral("UPDATE cookbooks_chapters SET level = 1 WHERE name = 'Fried'"));
    // Fried now claims level 1 although its parent Fish is at level 2, so a reading ordered by
    // level meets the child first. Loading therefore cannot count on parents being there already
    // when it links a row.
    auto loaded = loadCookbook(bookId);
    CookbookChapters* reread = loaded->Chapters();
    ASSERT_EQ(reread->Count(), 6);
    CookbookChapter* friedAgain = reread->ItemByPath(QStringLiteral("Mains\\Fish\\Fried"));
    ASSERT_TRUE(friedAgain);
    EXPECT_EQ(friedAgain->Key(), QStringLiteral("C") + QString::number(fried->ID()));
    EXPECT_EQ(reread->Item(friedAgain->Key()), friedAgain);
    ASSERT_TRUE(friedAgain->ParentChapter());
    EXPECT_EQ(friedAgain->ParentChapter()->Name(), QStringLiteral("Fish"));
    EXPECT_EQ(reread->ItemByPath(QStringLiteral("Desserts\\Quick"))->Level(), 2);

    // A child keeps its path text until its own name or parent is set again.
    CookbookChapter* fishAgain = friedAgain->ParentChapter();
    // Renaming updates the chapter's own path at once but does not walk down to its children.
    // Fried keeps "Mains\Fish\Fried" until its own name is set, even to the same text, which makes
    // it build the path from its parent again.
    fishAgain->setName(QStringLiteral("Seafood"));
    EXPECT_EQ(fishAgain->Path(), QStringLiteral("Mains\\Seafood"));
    EXPECT_EQ(friedAgain->Path(), QStringLiteral("Mains\\Fish\\Fried"));
    friedAgain->setName(QStringLiteral("Fried"));
    EXPECT_EQ(friedAgain->Path(), QStringLiteral("Mains\\Seafood\\Fried"));
    ASSERT_EQ(loaded->Save(), twRecordSuccess);
    // The link in the table is the parent's id, so the renamed parent is still the same row.
    EXPECT_EQ(scalar(database(),
                     QStringLiteral("SELECT parent_chapter FROM cookbooks_chapters WHERE id = ?"),
                     {fried->ID()})
                  .toInt(),
              fish->ID());

    // Reading the chapters again after the first save lists every row once.
    EXPECT_EQ(book->Chapters()->Count(), 6);
    // The table is counted as well as the collection, since a second insert of chapters already
    // stored would show up as extra rows here.
    EXPECT_EQ(
        count(QStringLiteral("cookbooks_chapters"), QStringLiteral("cookbook_id = %1").arg(bookId)),
        6);
}

// The recipe line sits in the sub-chapter and not in the chapter being removed, so the test fails
// if the removal stops at the first level. A line left in the table would still refer to the
// recipe.
TEST_F(CookbookTest, ARemovedChapterTakesItsSubChaptersAndLinesAlong)
{
    auto book = newCookbook(QStringLiteral("Party"));
    CookbookChapter* drinks = book->Chapters()->Add(QStringLiteral("Drinks"), nullptr);
    CookbookChapter* cocktails = book->Chapters()->Add(QStringLiteral("Cocktails"), drinks);
    book->Chapters()->Add(QStringLiteral("Snacks"), nullptr);
    const qint32 punch = addRecipe(QStringLiteral("Punch"));
    cocktails->Items()->Add(twCookbookRecipe, QString(), punch);
    drinks->Items()->Add(twCookbookText, QStringLiteral("Cheers"));
    ASSERT_EQ(book->Save(), twRecordSuccess);

    book->Chapters()->Remove(drinks->Key());
    // The flag reaches the sub-chapter at the moment of removal, before any save. The count stays
    // 3 until then and drops to 1, the Snacks chapter, afterwards.
    EXPECT_TRUE(cocktails->ToDelete());
    EXPECT_EQ(book->Chapters()->Count(), 3);
    ASSERT_EQ(book->Save(), twRecordSuccess);
    EXPECT_EQ(book->Chapters()->Count(), 1);
    EXPECT_EQ(count(QStringLiteral("cookbooks_chapters"),
                    QStringLiteral("cookbook_id = %1").arg(book->ID())),
              1);
    // No line is left behind to keep the recipe in use.
    EXPECT_EQ(count(QStringLiteral("cookbooks_items")), 0);
    // Removing by an unknown key throws, although looking up an unknown chapter key merely returns
    // null.
    EXPECT_THROW(book->Chapters()->Remove(QStringLiteral("absent")), KvError);
}

// A chapter never goes below itself: refused when set, and a file whose rows make a loop
// opens with every chapter, each reaching the top.
TEST_F(CookbookTest, AChapterParentIsNeverItselfOrBelowItAndADamagedFileOpens)
{
    auto book = newCookbook(QStringLiteral("Loops"));
    CookbookChapters* chapters = book->Chapters();
    CookbookChapter* a = chapters->Add(QStringLiteral("A"), nullptr);
    CookbookChapter* b = chapters->Add(QStringLiteral("B"), a);
    CookbookChapter* c = chapters->Add(QStringLiteral("C"), b);
    ASSERT_TRUE(a && b && c);
    // Tries A itself, its child and its grandchild as the parent of A. A check of the direct
    // parent alone would let C through and close a ring A, B, C.
    for (CookbookChapter* below : {a, b, c}) {
        try {
            a->setParentChapter(below);
            // Reached when the call did not throw, so a parent that was wrongly accepted is
            // reported by name.
            ADD_FAILURE() << below->Name().toStdString() << " was taken as A's parent";
        } catch (const KvError& refused) {
            EXPECT_EQ(refused.number(), 5);
        }
    }
    // A refused parent must leave the tree as it was: A is still at the top and the path of C
    // still runs through B.
    EXPECT_EQ(a->ParentChapter(), nullptr);
    EXPECT_EQ(c->Path(), QStringLiteral("A\\B\\C"));
    c->setParentChapter(a); // a move within the tree stays possible
    EXPECT_EQ(c->Path(), QStringLiteral("A\\C"));
    ASSERT_EQ(book->Save(), twRecordSuccess);
    const qint32 bookId = book->ID();
    // Kept in the order A, B, C because the indexes in the damage table below point into this
    // list.
    const QList<qint32> ids{a->ID(), b->ID(), c->ID()};

    // One way of miswiring the three rows, with a label that is printed when a check fails under
    // it.
    struct Damage
    {
        const char* what;
        QList<int> parents; // of A, B and C: an index into ids, -1 for none
    };
    // Read by position: {1, 0, -1} puts A below B, B below A, and leaves C at the top. {2, 0, 1}
    // puts A below C, B below A and C below B, so no row is a top one.
    const Damage damages[] = {
        {"A its own parent", {0, 0, 0}},
        {"A and B each other's parent", {1, 0, -1}},
        {"a ring of three", {2, 0, 1}},
    };
    // Every round writes the parents of all three rows again, so a case does not depend on what
    // the save at the end of the previous round left in the table.
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        for (int index = 0; index < 3; ++index) {
            const int parent = damage.parents.at(index);
            // An index of -1 is written as 0, the value that marks a chapter without a parent.
            execute(
                QStringLiteral("UPDATE cookbooks_chapters SET parent_chapter = %1 WHERE id = %2")
                    .arg(parent < 0 ? 0 : ids.at(parent))
                    .arg(ids.at(index)));
        }
        auto loaded = loadCookbook(bookId);
        CookbookChapters* reread = loaded->Chapters();
        ASSERT_EQ(reread->Count(), 3);
        int tops = 0;
        for (CookbookChapter* chapter : *reread) {
            int steps = 0;
            // With three chapters, a walk to the top visits at most three. The bound ends the walk
            // at a fourth step, so a loop that survived loading fails the check below instead of
            // hanging the test.
            for (CookbookChapter* up = chapter; up && steps <= 3; up = up->ParentChapter())
                ++steps;
            EXPECT_LE(steps, 3) << chapter->Name().toStdString();
            tops += chapter->ParentChapter() ? 0 : 1;
            EXPECT_EQ(reread->ItemByPath(chapter->Path()), chapter);
        }
        // At least one chapter has to become a top one, or the loop is still closed. The exact
        // number is left open because it depends on the case: with A and B in a ring, C is a top
        // chapter besides the one where the ring was cut.
        EXPECT_GE(tops, 1);
        // Saved, the file holds the tree as it is shown: every chapter reached from a top one.
        ASSERT_EQ(loaded->Save(), twRecordSuccess);
        // The query starts at the rows with parent 0 and follows the links downwards, so chapters
        // in a ring are never reached and the count falls below 3. UNION drops rows already found,
        // which lets the recursion end even if the links run in a circle.
        EXPECT_EQ(scalar(database(),
                         QStringLiteral("WITH RECURSIVE shown(id) AS (SELECT id FROM "
                                        "cookbooks_chapters WHERE cookbook_id = ? AND "
                                        "parent_chapter = 0 UNION SELECT c.id FROM "
                                        "cookbooks_chapters AS c JOIN shown ON c.parent_chapter "
                                        "= shown.id) SELECT COUNT(*) FROM shown"),
                         {bookId})
                      .toInt(),
                  3);
    }
}

// Removing a chapter takes every chapter below it, however deep the file's chain goes, in a
// few statements; a chapter moved elsewhere before the save stays.
TEST_F(CookbookTest, ARemovedChapterTakesEveryChapterBelowItWhateverTheDepth)
{
    // The chain has 1000 chapters: Top, saved through the classes, and 999 rows inserted below it.
    // With Other beside it the book holds 1001.
    constexpr int kDepth = 1000;
    auto book = newCookbook(QStringLiteral("Deep"));
    CookbookChapter* top = book->Chapters()->Add(QStringLiteral("Top"), nullptr);
    book->Chapters()->Add(QStringLiteral("Other"), nullptr);
    ASSERT_EQ(book->Save(), twRecordSuccess);
    const qint32 bookId = book->ID();
    // A chain far past the level limit, as only a damaged file holds one, a line in each.
    qint32 parent = top->ID();
    // One transaction around the roughly two thousand inserts avoids a commit for each of them,
    // which would make the test slow.
    ASSERT_TRUE(database()->SetTransaction(KvADO::Database::ttBegin));
    // Each new row becomes the parent of the next one. All of them carry the same stored level, so
    // their depth can be learned from the parent links alone.
    for (int level = 2; level <= kDepth; ++level) {
        execute(QStringLiteral("INSERT INTO cookbooks_chapters (cookbook_id, parent_chapter, "
                               "name, level) VALUES (%1, %2, 'Level %3', 255)")
                    .arg(bookId)
                    .arg(parent)
                    .arg(level));
        parent =
            scalar(database(), QStringLiteral("SELECT MAX(id) FROM cookbooks_chapters")).toInt();
        execute(QStringLiteral("INSERT INTO cookbooks_items (chapter_id, \"type\", header, "
                               "counter) VALUES (%1, 3, 'Line', 1)")
                    .arg(parent));
    }
    ASSERT_TRUE(database()->SetTransaction(KvADO::Database::ttCommit));
    const qint32 deepest = parent;
    // Another cookbook's row that names a chapter of the chain is not this cookbook's.
    execute(QStringLiteral("INSERT INTO cookbooks_chapters (cookbook_id, parent_chapter, name, "
                           "level) VALUES (%1, %2, 'Elsewhere', 2)")
                .arg(bookId + 1000)
                .arg(deepest));

    auto loaded = loadCookbook(bookId);
    CookbookChapters* chapters = loaded->Chapters();
    // 1000 chapters of the chain and Other. The row named Elsewhere is not among them, as it
    // belongs to another cookbook id even though its parent is in this chain.
    ASSERT_EQ(chapters->Count(), kDepth + 1);
    auto* last = qobject_cast<CookbookChapter*>(chapters->Item(QStringLiteral("C%1").arg(deepest)));
    ASSERT_TRUE(last);
    // A path names at most as many chapters as the tree has levels.
    EXPECT_LE(last->Path().count(QLatin1Char('\\')) + 1, CookbookChapter::MostLevels);
    EXPECT_EQ(chapters->ItemByPath(last->Path()), last);
    // Nothing goes below a chapter deeper than the tree may go.
    CookbookChapter* otherChapter = chapters->ItemByPath(QStringLiteral("Other"));
    ASSERT_TRUE(otherChapter);
    // The refusal comes from depth and not from a loop, since Other is not part of the chain. As
    // with other refused parents, Other keeps the place it had.
    EXPECT_THROW(otherChapter->setParentChapter(last), KvError);
    EXPECT_EQ(otherChapter->ParentChapter(), nullptr);

    // The chain from its third chapter down moves below another top chapter before the save:
    // it stays, the two chapters above it go.
    CookbookChapter* moved = chapters->ItemByPath(QStringLiteral("Top\\Level 2\\Level 3"));
    CookbookChapter* otherAgain = chapters->ItemByPath(QStringLiteral("Other"));
    ASSERT_TRUE(moved && otherAgain);
    // The move has to come before the removal. Removing Top flags what lies below it at that time,
    // and by then Level 3 and everything under it hang below Other.
    moved->setParentChapter(otherAgain);
    chapters->Remove(QStringLiteral("C%1").arg(top->ID()));
    EXPECT_EQ(chapters->Count(), kDepth + 1); // flagged until the save
    ASSERT_EQ(loaded->Save(), twRecordSuccess);
    const QString ofBook = QStringLiteral("cookbook_id = %1").arg(bookId);
    const QString orphans = ofBook + QStringLiteral(" AND parent_chapter <> 0 AND parent_chapter "
                                                    "NOT IN (SELECT id FROM cookbooks_chapters)");
    // Of 1001 chapters, Top and Level 2 are gone, which leaves 999: Other and the 998 chapters
    // from Level 3 down to Level 1000.
    EXPECT_EQ(count(QStringLiteral("cookbooks_chapters"), ofBook), kDepth - 1);
    // Counts chapters of this book whose parent is neither 0 nor an existing row. Level 3 would be
    // one if its new parent had not been written before Level 2 was deleted for good.
    EXPECT_EQ(count(QStringLiteral("cookbooks_chapters"), orphans), 0);
    EXPECT_EQ(chapters->Count(), kDepth - 1);

    // Removing the top of the rest takes all 998 chapters below it and their lines.
    chapters->Remove(otherAgain->Key());
    ASSERT_EQ(loaded->Save(), twRecordSuccess);
    EXPECT_EQ(count(QStringLiteral("cookbooks_chapters"), ofBook), 0);
    // The inserted chapters had one line each, so an empty table shows that both removals took the
    // lines along, those of Level 2 included.
    EXPECT_EQ(count(QStringLiteral("cookbooks_items")), 0);
    EXPECT_EQ(chapters->Count(), 0);
    // The other cookbook's row stays although the chapter it names as parent has been deleted:
    // removal does not reach beyond the book's own rows.
    EXPECT_EQ(count(QStringLiteral("cookbooks_chapters"), QStringLiteral("name = 'Elsewhere'")), 1);
}

// A save is all or nothing, for the rows and for the objects. Database triggers force the failure,
// so the regular save path runs up to an insert that is refused.
TEST_F(CookbookTest, AFailedSaveLeavesNothingAndARetryStoresEverything)
{
    auto book = newCookbook(QStringLiteral("Baking"));
    CookbookChapter* bread = book->Chapters()->Add(QStringLiteral("Bread"), nullptr);
    CookbookChapter* rolls = book->Chapters()->Add(QStringLiteral("Rolls"), bread);
    bread->Items()->Add(twCookbookHeader, QStringLiteral("Yeast"));
    rolls->Items()->Add(twCookbookText, QStringLiteral("refused"));
    // The trigger refuses one text, which sits in the sub-chapter, and lets the header of the
    // parent chapter through. The save therefore breaks at a single line while the rest of the
    // book is valid.
    execute(QStringLiteral("CREATE TRIGGER refuse_line BEFORE INSERT ON cookbooks_items "
                           "WHEN NEW.header = 'refused' BEGIN SELECT RAISE(ABORT, 'no'); END"));

    // The ids must go back to 0 along with the rows. An object that kept an id from the undone
    // transaction would be updated at the retry instead of inserted, and no row with that id would
    // exist. For the same reason the chapter must still count as changed.
    EXPECT_EQ(book->Save(), twRecordNotInserted);
    EXPECT_EQ(book->ID(), 0);
    EXPECT_EQ(bread->ID(), 0);
    EXPECT_EQ(bread->Items()->item(1)->ID(), 0);
    EXPECT_TRUE(bread->IsChanged());
    EXPECT_EQ(count(QStringLiteral("cookbooks")), 0);
    EXPECT_EQ(count(QStringLiteral("cookbooks_chapters")), 0);

    execute(QStringLiteral("DROP TRIGGER refuse_line"));
    // The same objects are saved again without being touched, so a complete result proves that the
    // failed attempt lost none of their pending state.
    ASSERT_EQ(book->Save(), twRecordSuccess);
    EXPECT_EQ(count(QStringLiteral("cookbooks_chapters")), 2);
    EXPECT_EQ(storedLines(bread->ID()), QStringList{QStringLiteral("3:Yeast")});
    EXPECT_EQ(storedLines(rolls->ID()), QStringList{QStringLiteral("4:refused")});
    EXPECT_EQ(scalar(database(),
                     QStringLiteral("SELECT parent_chapter FROM cookbooks_chapters WHERE id = ?"),
                     {rolls->ID()})
                  .toInt(),
              bread->ID());

    // An existing cookbook reports a failed update.
    rolls->Items()->Add(twCookbookText, QStringLiteral("late"));
    execute(QStringLiteral("CREATE TRIGGER refuse_late BEFORE INSERT ON cookbooks_items "
                           "BEGIN SELECT RAISE(ABORT, 'no'); END"));
    // The result code tells the two cases apart: a book without an id reports that it was not
    // inserted, one already stored that it was not updated.
    EXPECT_EQ(book->Save(), twRecordNotUpdated);
    execute(QStringLiteral("DROP TRIGGER refuse_late"));
    ASSERT_EQ(book->Save(), twRecordSuccess);
    // The line stored earlier and the late one, which was kept in memory through the failed save.
    EXPECT_EQ(storedLines(rolls->ID()).size(), 2);
}

// Covers the book's own fields, its signals, its dates, the copy made by SaveAs and deletion, with
// a chapter, a line and a nutrient attached so that the copy has something to carry over.
TEST_F(CookbookTest, TheCookbookKeepsItsFieldsNutrientsAndCopiesEverything)
{
    auto book = newCookbook(QString());
    QStringList changes;
    // Connected after the helper has set the name, so the list starts empty and records just the
    // changes made below.
    QObject::connect(book.get(), &Record::PropertyChange,
                     [&changes](const QString& name) { changes.append(name); });
    int writes = 0;
    QObject::connect(book.get(), &Record::WriteItem, [&writes] { ++writes; });
    // An empty name is refused before anything is written, and the write signal must not fire for
    // such an attempt.
    EXPECT_EQ(book->Save(), twErrCookbookNoName);
    EXPECT_EQ(writes, 0);

    book->setName(QStringLiteral("Grandma's"));
    book->setAuthor(QStringLiteral("Ann"));
    book->setISBN(QStringLiteral("978-3-16-148410-0"));
    book->setRating(4);
    book->setIsFavorite(true);
    // One notification per setter, in the order of the calls. The refused save above has added
    // none.
    EXPECT_EQ(changes,
              (QStringList{QStringLiteral("Name"), QStringLiteral("Author"), QStringLiteral("ISBN"),
                           QStringLiteral("Rating"), QStringLiteral("IsFavorite")}));
    CookbookChapter* cakes = book->Chapters()->Add(QStringLiteral("Cakes"), nullptr);
    cakes->Items()->Add(twCookbookRecipe, QString(), addRecipe(QStringLiteral("Sponge")));
    // Takes the lowest id among the nutrients the database already holds, so the test does not
    // depend on a fixed number.
    const qint32 energy =
        scalar(database(), QStringLiteral("SELECT MIN(id) FROM nutrients")).toInt();
    ASSERT_GT(energy, 0);
    ASSERT_TRUE(book->Nutrients()->Add(energy, 250.0));
    ASSERT_EQ(book->Save(), twRecordSuccess);
    EXPECT_EQ(writes, 1);
    // The first save fills the creation date alone. The modification date stays empty until a
    // stored book is saved again, which the second save does.
    EXPECT_FALSE(book->DateCreated().toString().isEmpty());
    EXPECT_TRUE(book->DateModified().toString().isEmpty());
    ASSERT_EQ(book->Save(), twRecordSuccess); // the values are written again, not lost
    EXPECT_FALSE(book->DateModified().toString().isEmpty());

    auto loaded = loadCookbook(book->ID());
    EXPECT_EQ(loaded->Author(), QStringLiteral("Ann"));
    EXPECT_EQ(loaded->ISBN(), QStringLiteral("978-3-16-148410-0"));
    EXPECT_EQ(loaded->Rating(), 4);
    EXPECT_TRUE(loaded->IsFavorite());
    EXPECT_EQ(loaded->Nutrients()->Count(), 1);
    EXPECT_EQ(loaded->TotalItems(), 1);

    // The copy has chapters, lines and values of its own; the original keeps its rows.
    auto copy = loadCookbook(book->ID());
    // The name is taken by the original, so the copy is refused. A name that differs only in case
    // passes, because names are compared exactly.
    EXPECT_EQ(copy->SaveAs(QStringLiteral("Grandma's")), twRecordNotInserted);
    // After SaveAs the object stands for the new row and has its id. The original is no longer
    // reachable through it and has to be loaded by its own id.
    ASSERT_EQ(copy->SaveAs(QStringLiteral("grandma's")), twRecordSuccess);
    EXPECT_NE(copy->ID(), book->ID());
    auto copied = loadCookbook(copy->ID());
    EXPECT_EQ(copied->TotalItems(), 1);
    EXPECT_EQ(copied->Nutrients()->Count(), 1);
    EXPECT_EQ(loadCookbook(book->ID())->TotalItems(), 1);
    // One value for the original and one for the copy. A total of 1 would mean the value had been
    // moved or was shared.
    EXPECT_EQ(count(QStringLiteral("cookbooks_nutrients")), 2);

    // Deleting marks the row and keeps it, so the book can still be loaded and reports itself as
    // deleted.
    ASSERT_EQ(copied->Delete(), twRecordSuccess);
    EXPECT_TRUE(loadCookbook(copy->ID())->IsDeleted());
    EXPECT_EQ(count(QStringLiteral("cookbooks_chapters")), 2); // a soft delete keeps them
    auto unsaved = newCookbook(QStringLiteral("Draft"));
    // A book that was never stored has no row to mark, so the deletion is reported as failed.
    EXPECT_EQ(unsaved->Delete(), twRecordNotDeleted);
    EXPECT_EQ(unsaved->TotalItems(), 0);
}

// The default template is taken over during a save, and then only if the book has none. The three
// saves cover a default whose file is missing, one whose file exists, and a template of the book's
// own.
TEST_F(CookbookTest, ABlankTemplateTakesTheDefaultOnlyWhenItsFileExists)
{
    Options* options = m_fixture.application().Options();
    const QString missing = m_fixture.dataFolder() + QStringLiteral("/missing.html");
    options->setDefaultTemplate(twItemType::Cookbook, missing);
    auto book = newCookbook(QStringLiteral("Plain"));
    ASSERT_EQ(book->Save(), twRecordSuccess);
    EXPECT_EQ(book->Template(), QString());

    const QString present = m_fixture.dataFolder() + QStringLiteral("/Cookbook.html");
    // An empty file is enough, since its existence is what decides.
    QFile file(present);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    options->setDefaultTemplate(twItemType::Cookbook, present);
    // The book is already stored and still has no template, so the default is picked up on this
    // later save too, not just on the first.
    ASSERT_EQ(book->Save(), twRecordSuccess);
    EXPECT_EQ(book->Template(), present);
    book->setTemplate(QStringLiteral("Own.html"));
    ASSERT_EQ(book->Save(), twRecordSuccess);
    // The book's own template wins over the default and is kept as given, although the test
    // creates no file of that name.
    EXPECT_EQ(book->Template(), QStringLiteral("Own.html"));

    // A delete whose save is refused leaves the cookbook as it was.
    book->setName(QStringLiteral(" "));
    // Deleting goes through a save, and a name made of a blank is refused there. The deleted mark
    // must then be taken back in memory, or the object would disagree with its row.
    EXPECT_EQ(book->Delete(), twRecordNotDeleted);
    EXPECT_FALSE(book->IsDeleted());
    EXPECT_EQ(count(QStringLiteral("cookbooks"), QStringLiteral("deleted_yn = 1")), 0);
}

// The list is built from the book's lines in memory, as the test never saves the book itself. It
// then checks how an ingredient and a recipe that occur twice are merged.
TEST_F(CookbookTest, AShoppingListGathersTheIngredientsOfEveryRecipeLine)
{
    execute(QStringLiteral("INSERT INTO ingredients (name) VALUES ('Flour')"));
    const qint32 flour =
        scalar(database(), QStringLiteral("SELECT MAX(id) FROM ingredients")).toInt();
    const qint32 bread = addRecipe(QStringLiteral("Bread"));
    // The quantity is stored as text, "1 1/2", and has to be read as 1.5 for the sums below.
    database()->ExecuteSQL(
        QStringLiteral("INSERT INTO recipes_items (recipe_id, \"type\", ing_id, qty, unit_id, "
                       "counter) VALUES (?, 1, ?, '1 1/2', 71, 1)"),
        {bread, flour});

    auto book = newCookbook(QStringLiteral("Bakery"));
    CookbookChapter* loaves = book->Chapters()->Add(QStringLiteral("Loaves"), nullptr);
    CookbookChapter* again = book->Chapters()->Add(QStringLiteral("Again"), nullptr);
    loaves->Items()->Add(twCookbookHeader, QStringLiteral("Daily"));
    loaves->Items()->Add(twCookbookWine, QString(), 3);
    // A header and a wine bring no ingredients. With nothing to buy the result is null, and no
    // empty list may be left in the table.
    EXPECT_EQ(book->CreateShoppingList(QStringLiteral("Nothing to buy")), nullptr);
    EXPECT_EQ(count(QStringLiteral("shopping")), 0);

    // The repeat has to be in another chapter: adding the same recipe twice to one chapter would
    // return the existing line and count once.
    loaves->Items()->Add(twCookbookRecipe, QString(), bread);
    again->Items()->Add(twCookbookRecipe, QString(), bread);
    // The caller owns the returned list. It is stored already, as its id shows, so its rows can be
    // queried at once.
    std::unique_ptr<ShoppingList> list(book->CreateShoppingList(QStringLiteral("Weekend")));
    ASSERT_TRUE(list);
    EXPECT_GT(list->ID(), 0);
    EXPECT_EQ(list->CategoryID(), 125);
    // The same recipe twice: its ingredient twice, merged into one line.
    EXPECT_EQ(count(QStringLiteral("shopping_ingredients"),
                    QStringLiteral("shopping_id = %1").arg(list->ID())),
              1);
    // 1.5 from each of the two lines makes 3. The query needs no condition because the table holds
    // this single row.
    EXPECT_DOUBLE_EQ(
        scalar(database(), QStringLiteral("SELECT qty_dec FROM shopping_ingredients")).toDouble(),
        3.0);
    // And the recipe once, counted twice.
    EXPECT_EQ(
        count(QStringLiteral("shopping_recipes"), QStringLiteral("shop_id = %1").arg(list->ID())),
        1);
    EXPECT_EQ(scalar(database(),
                     QStringLiteral("SELECT qty FROM shopping_recipes WHERE shop_id = ? AND "
                                    "recipe_id = ?"),
                     {list->ID(), bread})
                  .toInt(),
              2);
}

// The lines of every recipe of the book are read with one statement for all of them, and make
// the list their recipes make one by one: each ingredient once with its quantities summed
// over the chapters, each recipe counted once.
TEST_F(CookbookTest, AShoppingListReadsTheLinesOfAllItsRecipesAtOnce)
{
    // Maps the ingredient names to their ids, so the recipes and the expected sums below can be
    // written with names.
    QHash<QString, qint32> ingredients;
    for (const char* name : {"Flour", "Milk", "Eggs"}) {
        execute(QStringLiteral("INSERT INTO ingredients (name) VALUES ('%1')").arg(name));
        ingredients.insert(
            QLatin1String(name),
            scalar(database(), QStringLiteral("SELECT MAX(id) FROM ingredients")).toInt());
    }
    // One ingredient line of a recipe. The quantity is text because it is stored that way,
    // fractions included.
    struct Line
    {
        const char* ingredient;
        const char* quantity;
    };
    // Inserts a recipe with its lines numbered from 1 in the order given, and returns its id. All
    // lines share one unit, so that quantities of the same ingredient can be added up.
    const auto recipe = [&](const QString& name, std::initializer_list<Line> lines) {
        const qint32 id = addRecipe(name);
        int counter = 0;
        for (const Line& line : lines)
            database()->ExecuteSQL(
                QStringLiteral("INSERT INTO recipes_items (recipe_id, \"type\", ing_id, qty, "
                               "unit_id, counter) VALUES (?, 1, ?, ?, 71, ?)"),
                {id, ingredients.value(QLatin1String(line.ingredient)),
                 QLatin1String(line.quantity), ++counter});
        return id;
    };
    const qint32 bread = recipe(QStringLiteral("Bread"), {{"Flour", "2"}, {"Milk", "1/2"}});
    const qint32 pancakes =
        recipe(QStringLiteral("Pancakes"), {{"Flour", "1 1/2"}, {"Milk", "1"}, {"Eggs", "2"}});
    const qint32 custard = recipe(QStringLiteral("Custard"), {{"Milk", "2"}, {"Eggs", "3"}});

    auto book = newCookbook(QStringLiteral("Breakfasts"));
    CookbookChapter* baking = book->Chapters()->Add(QStringLiteral("Baking"), nullptr);
    // Sweet lies below Baking, so the custard is found only if sub-chapters are gathered as well
    // as top ones.
    CookbookChapter* sweet = book->Chapters()->Add(QStringLiteral("Sweet"), baking);
    baking->Items()->Add(twCookbookRecipe, QString(), bread);
    baking->Items()->Add(twCookbookRecipe, QString(), pancakes);
    sweet->Items()->Add(twCookbookRecipe, QString(), custard);
    ASSERT_EQ(book->Save(), twRecordSuccess);
    // The list is made from a freshly loaded book, so nothing that was cached while building the
    // first object can hide a statement.
    std::unique_ptr<Cookbook> stored(
        qobject_cast<Cookbook*>(m_fixture.application().GetItem(twItemType::Cookbook, book->ID())));
    ASSERT_TRUE(stored);

    // The log starts after all the setup, so the inserts into recipes_items above do not count
    // against the limits below.
    StatementLog log(database());
    std::unique_ptr<ShoppingList> list(stored->CreateShoppingList(QStringLiteral("Week")));
    ASSERT_TRUE(list);
    // Three recipes, one reading. A statement per recipe would give 3 here, and the log is printed
    // to show which ones they were.
    EXPECT_EQ(log.statements().filter(QStringLiteral("recipes_items")).size(), 1)
        << log.statements().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(log.statements().filter(QStringLiteral("FROM properties")).isEmpty());
    // The empty pantry is read once for all the lines (and once by the save), and no line
    // reads its ingredient again.
    EXPECT_LE(log.statements().filter(QStringLiteral("FROM cabinet LEFT JOIN")).size(), 2);
    EXPECT_TRUE(log.statements()
                    .filter(QStringLiteral("SELECT * FROM ingredients WHERE id = ?"))
                    .isEmpty());

    // Sums the rows of one ingredient in the new list, so the amount is right even if it were
    // spread over several rows. That it is not spread is checked separately by the row count
    // below.
    const auto bought = [&](const char* name) {
        return scalar(database(),
                      QStringLiteral("SELECT SUM(qty_dec) FROM shopping_ingredients WHERE "
                                     "shopping_id = ? AND ing_id = ? AND unit_id = 71"),
                      {list->ID(), ingredients.value(QLatin1String(name))})
            .toDouble();
    };
    // Bought in whole units.
    EXPECT_DOUBLE_EQ(bought("Flour"), std::ceil(2 + 1.5));
    // Half from the bread, 1 from the pancakes and 2 from the custard make 3.5, which is rounded
    // up to 4. Flour likewise goes from 3.5 to 4, while the eggs are whole already at 5.
    EXPECT_DOUBLE_EQ(bought("Milk"), std::ceil(0.5 + 1 + 2));
    EXPECT_DOUBLE_EQ(bought("Eggs"), 2 + 3);
    EXPECT_EQ(count(QStringLiteral("shopping_ingredients"),
                    QStringLiteral("shopping_id = %1").arg(list->ID())),
              3);
    // Unlike a recipe that occurs twice in a book, each of these three occurs once, so each has
    // its own row with quantity 1.
    EXPECT_EQ(count(QStringLiteral("shopping_recipes"),
                    QStringLiteral("shop_id = %1 AND qty = 1").arg(list->ID())),
              3);
}

#pragma pop_macro("EOF")
