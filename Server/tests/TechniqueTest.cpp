/*
 * Exercises technique records against the database of a logged-on session, from saving and reading
 * back to copying, deleting and printing. Each case starts with one category row, and most store a
 * technique with two steps and two links through the fixture. Results are checked twice where it
 * matters: on the object, and by counting rows straight in the tables. Signal spies and handlers
 * show which events a save, delete or print raises. The EOF macro is set aside after the includes
 * and restored on the last line.
 */
#include "Technique.h"
#include "Application.h"
#include "Category.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "Namespace.h"
#include "Options.h"
#include "Recordset.h"
#include "Results.h"
#include "Search.h"
#include "SessionFixture.h"
#include "SessionTest.h"
#include "TechniqueItems.h"
#include "TestSupport.h"
#include "WordDocuments.h"
#include "twEnums.h"

#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

#pragma push_macro("EOF")
#undef EOF

using namespace TW3Lib;

namespace {

QString techniqueTemplate()
{
    return TestSupport::sourcePath(QStringLiteral("Data/Templates/Technique.dot"));
}

class TechniqueTest : public SessionTest
{
protected:
    // A fatal failure here keeps the test body from running, so the cases can rely on an open
    // database and a category to file techniques under.
    void SetUp() override
    {
        ASSERT_TRUE(m_fixture.logon());
        ASSERT_TRUE(database()->ExecuteSQL(
            QStringLiteral("INSERT INTO categories (name, \"type\") VALUES ('Basics', 10)")));
        // The highest id belongs to the row inserted just above, as nothing else adds a category
        // in between.
        m_category = database()->GetMax(QStringLiteral("categories"), QStringLiteral("id"));
    }
    // Printing can leave the word processor running, which would carry over into the next case.
    void TearDown() override { basServer::QuitWord(true); }

    QString dataFolder() const { return m_fixture.dataFolder(); }

    // An id above 0 loads that stored technique; 0 makes a new, unsaved one. The caller owns the
    // result. Loading the same id twice is how the cases compare what is stored with what an
    // earlier object still holds.
    std::unique_ptr<Technique> technique(qint32 id = 0)
    {
        return std::unique_ptr<Technique>(
            qobject_cast<Technique*>(id > 0 ? application().GetItem(twItemType::Technique, id)
                                            : application().CreateItem(twItemType::Technique)));
    }
    // A stored technique with two steps; the first has two links.
    std::unique_ptr<Technique> savedTechnique(const QString& name)
    {
        auto stored = technique();
        stored->setName(name);
        stored->setCategoryID(m_category);
        TechniqueItem* first = stored->Items()->Add(QStringLiteral("Heat the pan"));
        // The apostrophe in the second link would end a quoted SQL literal early, so the link
        // survives a save only if its value is kept apart from the statement text.
        first->setLinks(
            {QStringLiteral("/media/pan.jpg"), QStringLiteral("/media/chef's tip.mp4")});
        stored->Items()->Add(QStringLiteral("Add the oil"));
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void.
        EXPECT_EQ(stored->Save(), twRecordSuccess);
        return stored;
    }
    // Table and condition become part of the statement, while the parameters are bound to its
    // question marks. The condition "1 = 1" counts the whole table.
    int count(const QString& table, const QString& condition, const QVariantList& parameters)
    {
        std::unique_ptr<KvADO::Recordset> rows(database()->OpenRecordset(
            QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" WHERE ") + condition,
            parameters));
        // Fields are numbered from 1. A query that cannot be opened gives -1, so it cannot pass
        // for an expected count of 0.
        return rows ? rows->Fields()->Item(1)->Value().toInt() : -1;
    }

    qint32 m_category = 0;
};

} // namespace

// Takes one draft from invalid to valid, so that each refusal can be told apart by its code, and
// then follows the default template through two saves.
TEST_F(TechniqueTest, ANameAndACategoryAreNeededBeforeAnythingIsStored)
{
    auto draft = technique();
    // WriteItem is counted over the whole case: the refused saves must not raise it and the two
    // successful ones must.
    QSignalSpy written(draft.get(), &Record::WriteItem);
    draft->setCategoryID(m_category);
    // A name made of blanks counts as no name.
    draft->setName(QStringLiteral("  "));
    EXPECT_EQ(draft->Save(), twErrTechniqueNoName);
    // With name and category both missing the name is reported, which fixes the order of the two
    // checks.
    draft->setCategoryID(0);
    EXPECT_EQ(draft->Save(), twErrTechniqueNoName);
    draft->setName(QStringLiteral("Searing"));
    EXPECT_EQ(draft->Save(), twErrTechniqueNoCategory);
    EXPECT_EQ(written.count(), 0);
    EXPECT_EQ(count(QStringLiteral("techniques"), QStringLiteral("1 = 1"), {}), 0);

    // A blank template takes the default one only when its file exists.
    const QString defaultTemplate = dataFolder() + QStringLiteral("/Technique.dot");
    // The path is set as the default before there is a file behind it, so the first successful
    // save has to leave the template blank.
    application().Options()->setDefaultTemplate(twItemType::Technique, defaultTemplate);
    draft->setCategory(nullptr);
    draft->setCategoryID(m_category);
    ASSERT_EQ(draft->Save(), twRecordSuccess);
    EXPECT_EQ(draft->Template(), QString());
    // QFile::copy does not overwrite, so its success also shows that the file was missing during
    // the save above.
    ASSERT_TRUE(QFile::copy(techniqueTemplate(), defaultTemplate));
    QSignalSpy changed(draft.get(), &Record::PropertyChange);
    ASSERT_EQ(draft->Save(), twRecordSuccess);
    EXPECT_EQ(draft->Template(), defaultTemplate);
    ASSERT_GE(changed.count(), 1);
    // The first argument of the signal is the name of the property. The save itself reports the
    // change, since the test sets nothing after the spy is attached.
    EXPECT_EQ(changed.first().first().toString(), QStringLiteral("Template"));
    EXPECT_EQ(written.count(), 2);
    // Saved without its steps ever being read: the row alone.
    EXPECT_EQ(count(QStringLiteral("techniques_text"), QStringLiteral("1 = 1"), {}), 0);
}

// Saves a technique twice, reads it through a second object, then changes that one and reads a
// third. Fresh objects make sure the checks see stored data and not values kept in memory.
TEST_F(TechniqueTest, StepsAreStoredWithTheirLinksAndReadBackInOrder)
{
    auto stored = savedTechnique(QStringLiteral("Searing"));
    stored->setSource(QStringLiteral("Grandma"));
    stored->setWebSite(QStringLiteral("https://example.org/sear"));
    stored->setNotes(QStringLiteral("Dry the meat first"));
    stored->setPreparationTime(15);
    stored->setEffort(2);
    stored->setBulletStyle(1);
    // Reading the steps again after the first save lists them once.
    EXPECT_EQ(stored->Items()->Count(), 2);
    ASSERT_EQ(stored->Save(), twRecordSuccess);

    auto loaded = technique(stored->ID());
    EXPECT_EQ(loaded->Category()->Name(), QStringLiteral("Basics"));
    EXPECT_EQ(loaded->Source(), QStringLiteral("Grandma"));
    EXPECT_EQ(loaded->WebSite(), QStringLiteral("https://example.org/sear"));
    EXPECT_EQ(loaded->PreparationTime(), 15);
    EXPECT_EQ(loaded->Effort(), 2);
    EXPECT_EQ(loaded->BulletStyle(), 1);
    TechniqueItems* steps = loaded->Items();
    ASSERT_EQ(steps->Count(), 2);
    // Steps are numbered from 1, both by position and by order.
    TechniqueItem* heat = steps->item(1);
    EXPECT_EQ(heat->Text(), QStringLiteral("Heat the pan"));
    EXPECT_EQ(heat->Order(), 1);
    // Both links come back in the order they were given, the apostrophe included.
    EXPECT_EQ(heat->Links(), (QStringList{QStringLiteral("/media/pan.jpg"),
                                          QStringLiteral("/media/chef's tip.mp4")}));
    // Filling a step from the database must not mark it as changed.
    EXPECT_FALSE(heat->IsChanged());

    // An emptied link list removes the stored links; a removed step leaves with the save.
    heat->setLinks({});
    steps->Remove(2);
    // The removed step still counts until the save, so the count stays at 2.
    EXPECT_EQ(steps->Count(), 2);
    QString key = QStringLiteral("mine");
    // The step awaiting removal still holds order 2, so the new one gets 3. Its key is then taken,
    // and a second Add with the same key gives null.
    EXPECT_EQ(steps->Add(QStringLiteral("Turn once"), 0, &key)->Order(), 3);
    EXPECT_EQ(steps->Add(QStringLiteral("Again"), 0, &key), nullptr);
    ASSERT_EQ(loaded->Save(), twRecordSuccess);
    // Both stored links belonged to the first step, so emptying its list leaves the table with no
    // rows.
    EXPECT_EQ(count(QStringLiteral("techniques_links"), QStringLiteral("1 = 1"), {}), 0);
    auto again = technique(stored->ID());
    ASSERT_EQ(again->Items()->Count(), 2);
    // Of the orders 1, 2 and 3 the middle one is gone after the save, and the step added as 3 is
    // now found at position 2.
    EXPECT_EQ(again->Items()->item(2)->Text(), QStringLiteral("Turn once"));
}

TEST_F(TechniqueTest, ACopyTakesTheStepsAndLinksAndLeavesTheSource)
{
    auto stored = savedTechnique(QStringLiteral("Searing"));
    const qint32 source = stored->ID();
    // A copy under the technique's own name is refused.
    EXPECT_EQ(stored->SaveAs(QStringLiteral("Searing")), twRecordNotInserted);
    auto fresh = technique();
    // A technique that was never saved has no stored source to copy from.
    EXPECT_EQ(fresh->SaveAs(QStringLiteral("Other")), twRecordNotInserted);

    // Read anew, with the second step removed: the copy gets the first step only.
    auto loaded = technique(source);
    // The removal is pending in this object alone; the stored source still has both steps.
    loaded->Items()->Remove(2);
    // A name that differs only in case makes a copy.
    ASSERT_EQ(loaded->SaveAs(QStringLiteral("SEARING")), twRecordSuccess);
    // After a successful SaveAs the object stands for the copy, which is why the source id was
    // noted beforehand.
    const qint32 copy = loaded->ID();
    ASSERT_NE(copy, source);
    auto copied = technique(copy);
    EXPECT_EQ(copied->Name(), QStringLiteral("SEARING"));
    EXPECT_EQ(copied->CategoryID(), m_category);
    ASSERT_EQ(copied->Items()->Count(), 1);
    EXPECT_EQ(copied->Items()->item(1)->Links().size(), 2);
    // The pending removal shaped the copy and was not written to the source, which keeps its two
    // steps.
    EXPECT_EQ(technique(source)->Items()->Count(), 2);
    // Two links of the source and two of the copy's single step make 4.
    EXPECT_EQ(count(QStringLiteral("techniques_links"), QStringLiteral("1 = 1"), {}), 4);
}

// Runs through a cancelled, an impossible, a failing and a successful delete in turn. The same
// technique serves throughout, so each failed attempt must leave everything in place for the next.
TEST_F(TechniqueTest, ADeleteTakesTheStepsLinksAndRecipeRowsWithIt)
{
    auto stored = savedTechnique(QStringLiteral("Searing"));
    const qint32 id = stored->ID();
    // The test adds no recipe with id 1, so this row does not hold the delete back as a live
    // recipe would; it has to go along with the technique.
    ASSERT_TRUE(database()->ExecuteSQL(
        QStringLiteral("INSERT INTO recipes_techniques (recipe_id, technique_id) VALUES (1, ?)"),
        {id}));
    std::unique_ptr<Search> search(
        application().NewSearch(twSearchCustom, QStringLiteral("SELECT * FROM search_techniques")));
    search->StartSearch(true, false);
    Results* list = search->Results();
    // Ties the technique to the result list, so that a successful delete also takes its entry out
    // of the list.
    stored->setResults(list);
    // Entries are keyed by the letter O and the id, for example O5 for id 5.
    ASSERT_TRUE(list->Item(QStringLiteral("O") + QString::number(id)));
    QSignalSpy removed(list, &Results::ItemRemove);

    // The connection is kept so that it can be undone; left in place it would cancel the later
    // deletes too.
    auto cancel = QObject::connect(stored.get(), &Record::BeforeDelete,
                                   [](QObject*, bool* Cancel) { *Cancel = true; });
    EXPECT_EQ(stored->Delete(), twRecordNotDeleted);
    QObject::disconnect(cancel);
    // A new technique has no row to delete.
    EXPECT_EQ(technique()->Delete(), twRecordNotDeleted);

    // A part that fails takes the whole delete back: the technique and its steps stay.
    const QString refuse =
        QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE DELETE ON "
                       "recipes_techniques BEGIN SELECT RAISE(ABORT, 'no'); END");
    // The trigger makes the delete on recipes_techniques fail, which forces the rollback. Being
    // temporary, it exists on this connection alone.
    ASSERT_TRUE(database()->ExecuteSQL(refuse));
    EXPECT_EQ(stored->Delete(), twRecordNotDeleted);
    EXPECT_EQ(count(QStringLiteral("techniques"), QStringLiteral("id = ?"), {id}), 1);
    EXPECT_EQ(count(QStringLiteral("techniques_text"), QStringLiteral("1 = 1"), {}), 2);
    // The failed delete must close its transaction, or later statements would run inside it.
    EXPECT_FALSE(database()->InTransaction());
    ASSERT_TRUE(database()->ExecuteSQL(QStringLiteral("DROP TRIGGER refuse")));

    EXPECT_EQ(stored->Delete(), twRecordSuccess);
    EXPECT_EQ(count(QStringLiteral("techniques"), QStringLiteral("id = ?"), {id}), 0);
    EXPECT_EQ(count(QStringLiteral("techniques_text"), QStringLiteral("1 = 1"), {}), 0);
    EXPECT_EQ(count(QStringLiteral("techniques_links"), QStringLiteral("1 = 1"), {}), 0);
    EXPECT_EQ(count(QStringLiteral("recipes_techniques"), QStringLiteral("1 = 1"), {}), 0);
    // One removal in all: the cancelled and the failed delete must leave the list untouched.
    EXPECT_EQ(removed.count(), 1);
}

// A recipe that lists the technique keeps it; once that recipe is deleted the technique goes,
// and the deleted recipe's row with it.
TEST_F(TechniqueTest, ADeleteIsRefusedWhileARecipeListsTheTechnique)
{
    auto stored = savedTechnique(QStringLiteral("Braising"));
    const qint32 id = stored->ID();
    ASSERT_TRUE(
        database()->ExecuteSQL(QStringLiteral("INSERT INTO recipes (name) VALUES ('Stew')")));
    const qint32 recipe = database()->GetMax(QStringLiteral("recipes"), QStringLiteral("id"));
    // Unlike the leftover row in the case above, this one points to a recipe that exists and is
    // not marked as deleted.
    ASSERT_TRUE(database()->ExecuteSQL(
        QStringLiteral("INSERT INTO recipes_techniques (recipe_id, technique_id) VALUES (?, ?)"),
        {recipe, id}));

    // The refusal has its own code, apart from the general twRecordNotDeleted, and leaves the
    // technique, its steps and the recipe's row in place.
    EXPECT_EQ(stored->Delete(), twRecordInUse);
    EXPECT_EQ(count(QStringLiteral("techniques"), QStringLiteral("id = ?"), {id}), 1);
    EXPECT_EQ(count(QStringLiteral("techniques_text"), QStringLiteral("technique_id = ?"), {id}),
              2);
    EXPECT_EQ(count(QStringLiteral("recipes_techniques"), QStringLiteral("technique_id = ?"), {id}),
              1);

    // The recipe is marked as deleted while its row stays in the table, so the check for use has
    // to look at the mark and not just at whether the row exists.
    ASSERT_TRUE(database()->ExecuteSQL(
        QStringLiteral("UPDATE recipes SET deleted_yn = 1 WHERE id = ?"), {recipe}));
    EXPECT_EQ(stored->Delete(), twRecordSuccess);
    EXPECT_EQ(count(QStringLiteral("techniques"), QStringLiteral("id = ?"), {id}), 0);
    EXPECT_EQ(count(QStringLiteral("recipes_techniques"), QStringLiteral("technique_id = ?"), {id}),
              0);
}

TEST_F(TechniqueTest, PrintingFillsTheTemplateAndRaisesTheEventsInOrder)
{
    // A fresh settings file gives a new technique the shipped template.
    const QString shipped = application().Options()->DefaultTemplate(twItemType::Technique);
    EXPECT_TRUE(shipped.endsWith(QStringLiteral("/Technique.dot"))) << shipped.toStdString();
    EXPECT_EQ(savedTechnique(QStringLiteral("Braising"))->Template(), shipped);

    // With the default emptied a technique has no template and cannot print.
    application().Options()->setDefaultTemplate(twItemType::Technique, QString());
    auto stored = savedTechnique(QStringLiteral("Searing"));
    EXPECT_EQ(stored->PrintTo(twPrintToFile), twErrPrintNoTemplate);

    stored->setTemplate(techniqueTemplate());
    QStringList events;
    // The handlers capture these flags by reference, so the test can change their answer between
    // prints without connecting anew.
    bool cancelAsk = true;
    bool cancelBefore = true;
    const QString file = dataFolder() + QStringLiteral("/searing.doc");
    Application& app = application();
    // Each handler adds a line to the shared event list, so one comparison checks which events
    // came, in what order and with what numbers.
    QObject::connect(&app, &Application::AskRecipient,
                     [&](int, QString*, QString*, QString*, bool* Cancel) {
                         events << QStringLiteral("Ask");
                         *Cancel = cancelAsk;
                     });
    // The handler also supplies the name of the file to write, before it gives its answer on
    // cancelling.
    QObject::connect(&app, &Application::BeforePrint,
                     [&](int, QString* Name, qint32 Max, bool* Cancel) {
                         events << QStringLiteral("Before %1").arg(Max);
                         *Name = file;
                         *Cancel = cancelBefore;
                     });
    QObject::connect(&app, &Application::PrintProgress, [&](qint32 Progress, bool*) {
        events << QStringLiteral("Progress %1").arg(Progress);
    });
    QObject::connect(&app, &Application::AfterPrint,
                     [&](int, const QString& FileName, qint32, qint32 Status) {
                         events << QStringLiteral("After %1 %2").arg(Status).arg(FileName);
                     });

    // 0 has no bit outside the mail targets: the recipient is asked, and a cancel ends it.
    EXPECT_EQ(stored->PrintTo(0), twErrSuccess);
    // Cancelling at the recipient stage is no error, and neither BeforePrint nor AfterPrint
    // follows.
    EXPECT_EQ(events, QStringList{"Ask"});
    events.clear();
    // A cancelled BeforePrint still ends with AfterPrint and no file.
    EXPECT_EQ(stored->PrintTo(twPrintToFile), twErrSuccess);
    // The file name is empty although the handler had set one, since nothing was written; the
    // status is still 0.
    EXPECT_EQ(events, (QStringList{"Before 3", "After 0 "}));
    events.clear();

    cancelBefore = false;
    ASSERT_EQ(stored->PrintTo(twPrintToFile), twErrSuccess);
    // The maximum of 3 announced by BeforePrint matches the three progress steps. Printing to a
    // file does not ask for a recipient, though cancelAsk is still set.
    EXPECT_EQ(events, (QStringList{"Before 3", "Progress 1", "Progress 2", "Progress 3",
                                   QStringLiteral("After 0 ") + file}));
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(written.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Searing")));
    EXPECT_TRUE(text.contains(QStringLiteral("Basics")));
    // A missing text has index -1, so this comparison alone would pass without the first step; the
    // check after it rules that out.
    EXPECT_LT(text.indexOf(QStringLiteral("Heat the pan")),
              text.indexOf(QStringLiteral("Add the oil")));
    EXPECT_GE(text.indexOf(QStringLiteral("Heat the pan")), 0);
}

#pragma pop_macro("EOF")
