/*
 * Checks the rules that stored records and their collections share, using glasses, meal plans,
 * recipes and calendar entries as examples. Records are made through the application, saved or
 * deleted, and then compared with the table rows, the emitted signals and the lists kept in
 * memory. Reference records such as glasses are really deleted, while a recipe is only marked.
 * Meal plan lines show what a rollback must restore, with a trigger refusing one line so that a
 * save breaks off halfway and can be repeated on the same objects.
 */
#include "Application.h"
#include "Calendar.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "Glass.h"
#include "MealPlan.h"
#include "MealPlanItems.h"
#include "Namespace.h"
#include "Recipe.h"
#include "Recordset.h"
#include "Results.h"
#include "Search.h"
#include "SessionFixture.h"
#include "SessionTest.h"
#include "Variant.h"
#include "basServer.h"
#include "twEnums.h"

#include <QDateTime>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

#pragma push_macro("EOF")
#undef EOF

using namespace TW3Lib;

namespace {

class RecordTest : public SessionTest
{
protected:
    // The caller has to name the class that belongs to the kind; for another class the cast gives
    // null. The returned pointer owns the record.
    template <class T> std::unique_ptr<T> create(int kind)
    {
        return std::unique_ptr<T>(qobject_cast<T*>(application().CreateItem(kind)));
    }
    template <class T> std::unique_ptr<T> get(int kind, qint32 id)
    {
        return std::unique_ptr<T>(qobject_cast<T*>(application().GetItem(kind, id)));
    }
    // The default condition is true for each row, so the WHERE clause stays valid when the whole
    // table is to be counted.
    int count(const QString& table, const QString& condition = QStringLiteral("1 = 1"),
              const QVariantList& parameters = {})
    {
        return scalar(database(),
                      QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" WHERE ") +
                          condition,
                      parameters)
            .toInt();
    }
    // ASSERT leaves only this helper on failure, so the calling test carries on, marked as failed.
    void execute(const QString& statement, const QVariantList& parameters = {})
    {
        ASSERT_TRUE(database()->ExecuteSQL(statement, parameters)) << statement.toStdString();
    }

    std::unique_ptr<Glass> savedGlass(const QString& name)
    {
        auto glass = create<Glass>(twItemType::Glass);
        glass->setName(name);
        EXPECT_EQ(glass->Save(), twRecordSuccess);
        return glass;
    }

    // Refuses every meal plan line whose header is "refused", as a failing database would.
    void refuseMarkedLines()
    {
        // ABORT cancels the insert but not the transaction around it, so the rows written earlier
        // in the same save vanish only if the save rolls back.
        execute(QStringLiteral(
            "CREATE TRIGGER refuse_line BEFORE INSERT ON mealplans_items "
            "WHEN NEW.header = 'refused' BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    }
    void acceptAllLines() { execute(QStringLiteral("DROP TRIGGER refuse_line")); }

    // The header is written straight into the field, so the line is marked as changed by hand.
    // Once added, the line belongs to the plan's collection, and the returned pointer is good only
    // as long as the line stays there. Without a key the line is reached by position.
    MealPlanItem* addLine(MealPlan& plan, const QString& header, const QString& key = QString())
    {
        auto* line = new MealPlanItem();
        line->Init(&application());
        line->setItemType(twMealPlanHeader);
        line->fields()->Item(QStringLiteral("header"))->setValue(header);
        line->setIsChanged(true);
        plan.Items()->AddItem(line, key);
        return line;
    }
};

// A glass whose rows of its own cannot be deleted: the delete must take nothing with it.
class GlassWithStuckRows : public Glass
{
protected:
    bool deleteChildRows(qint32) override
    {
        // Exercises have nothing to do with glasses and serve as a witness. They are emptied
        // before the failure is reported, so a row found there afterwards proves that the whole
        // delete was rolled back.
        database()->ExecuteSQL(QStringLiteral("DELETE FROM exercises"));
        return false;
    }
};

} // namespace

// A name that holds half of a UTF-16 pair cannot be stored as it stands: the save refuses it
// with the invalid-character code and stores nothing, whatever the kind; a whole pair is kept
// exactly.
TEST_F(RecordTest, ANameWithALoneSurrogateIsRefusedAndAWholePairKept)
{
    const QString high(QChar(0xD83C));
    const QString low(QChar(0xDF5E));
    // The three names cover a high half at the end, a low half at the start and both halves in the
    // wrong order. Only high followed by low is a pair: D83C and DF5E together give U+1F35E.
    const QStringList refused{QStringLiteral("Bread ") + high, low + QStringLiteral(" bread"),
                              QStringLiteral("Br") + low + high + QStringLiteral("ead")};
    const QString kept = QStringLiteral("Bread ") + high + low; // U+1F35E
    struct Kind
    {
        int kind;
        const char* table;
    };
    // The four classes are handled alike as plain QObjects, through the Name property and an
    // invokable Save, so one loop serves them all.
    for (const Kind& kind :
         {Kind{twItemType::Supplier, "suppliers"}, Kind{twItemType::Glass, "glasses"},
          Kind{twItemType::Ingredient, "ingredients"}, Kind{twItemType::Cookbook, "cookbooks"}}) {
        SCOPED_TRACE(kind.table);
        const QString table = QString::fromLatin1(kind.table);
        // The table may already hold rows, so the test compares with the count from before instead
        // of with 0.
        const int before = count(table);
        for (const QString& name : refused) {
            std::unique_ptr<QObject> record(application().CreateItem(kind.kind));
            ASSERT_TRUE(record);
            record->setProperty("Name", name);
            qint32 status = 0;
            // invokeMethod returns false if Save cannot be called with this return type. Without
            // the assertion, status would just keep its starting value.
            ASSERT_TRUE(
                QMetaObject::invokeMethod(record.get(), "Save", Q_RETURN_ARG(qint32, status)));
            EXPECT_EQ(status, twErrInvalidCharacter);
        }
        EXPECT_EQ(count(table), before);
        std::unique_ptr<QObject> record(application().CreateItem(kind.kind));
        record->setProperty("Name", kept);
        qint32 status = -1;
        ASSERT_TRUE(QMetaObject::invokeMethod(record.get(), "Save", Q_RETURN_ARG(qint32, status)));
        EXPECT_EQ(status, twRecordSuccess);
        // The name is bound and compared in the database, so a match means that both halves of the
        // pair were stored unchanged.
        EXPECT_EQ(count(table, QStringLiteral("name = ?"), {kept}), 1);
    }
}

TEST_F(RecordTest, AReferenceRecordWithoutANameIsNotSaved)
{
    auto glass = create<Glass>(twItemType::Glass);
    QSignalSpy written(glass.get(), &Record::WriteItem);
    // A name of blanks counts as no name, and it is refused before WriteItem is emitted.
    glass->setName(QStringLiteral("   "));
    EXPECT_EQ(glass->Save(), twErrGlassNoName);
    EXPECT_EQ(written.count(), 0);
    EXPECT_EQ(count(QStringLiteral("glasses")), 0);
}

TEST_F(RecordTest, SavingAReferenceRecordKeepsItsCachedListCurrent)
{
    // The list is fetched before the glass is made, so the later saves have to update a list that
    // is already loaded.
    Results* glasses = application().Glasses();
    ASSERT_TRUE(glasses);
    QSignalSpy added(glasses, &Results::ItemAdd);
    QSignalSpy changed(glasses, &Results::ItemChange);
    QSignalSpy removed(glasses, &Results::ItemRemove);

    auto glass = create<Glass>(twItemType::Glass);
    QSignalSpy written(glass.get(), &Record::WriteItem);
    glass->setName(QStringLiteral(" Flute "));
    ASSERT_EQ(glass->Save(), twRecordSuccess);
    const qint32 id = glass->ID();
    ASSERT_GT(id, 0);
    EXPECT_EQ(written.count(), 1);
    // The blanks around the name are stored as typed; they are ignored only when checking whether
    // there is a name at all.
    EXPECT_EQ(scalar(database(), QStringLiteral("SELECT name FROM glasses WHERE id = ?"), {id})
                  .toString(),
              QStringLiteral(" Flute "));
    // Rows in a results list are keyed by the letter O and the record's id, for example O5 for id
    // 5.
    const QString key = QStringLiteral("O") + QString::number(id);
    ASSERT_TRUE(glasses->Item(key));
    EXPECT_EQ(added.count(), 1);

    glass->setName(QStringLiteral("Coupe"));
    ASSERT_EQ(glass->Save(), twRecordSuccess);
    // A second save changes the row where it stands. Removing and adding it again would also leave
    // one row, but it would show in the removed count.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(glasses->Count(), 1);
    EXPECT_EQ(glasses->Item(key)->Item(QStringLiteral("name"))->Value().toString(),
              QStringLiteral("Coupe"));

    EXPECT_EQ(glass->Delete(), twRecordSuccess);
    EXPECT_EQ(count(QStringLiteral("glasses")), 0);
    ASSERT_EQ(removed.count(), 1);
    // ItemRemove passes the id of the deleted record as its first argument.
    EXPECT_EQ(removed.first().first().toInt(), id);
    EXPECT_EQ(glasses->Count(), 0);
}

TEST_F(RecordTest, AReferenceDeleteIsRefusedForSystemRowsCancellationsNewRowsAndRowsInUse)
{
    auto system = savedGlass(QStringLiteral("Tumbler"));
    // No save follows, so Delete has to go by the mark the object holds. It refuses before
    // BeforeDelete is emitted, and listeners are never asked.
    system->setIsSystem(true);
    QSignalSpy asked(system.get(), &Record::BeforeDelete);
    EXPECT_EQ(system->Delete(), twRecordIsSystem);
    EXPECT_EQ(asked.count(), 0);

    auto cancelled = savedGlass(QStringLiteral("Snifter"));
    QObject::connect(cancelled.get(), &Record::BeforeDelete,
                     [](QObject*, bool* cancel) { *cancel = true; });
    EXPECT_EQ(cancelled->Delete(), twRecordNotDeleted);

    auto fresh = create<Glass>(twItemType::Glass);
    QSignalSpy freshAsked(fresh.get(), &Record::BeforeDelete);
    EXPECT_EQ(fresh->Delete(), twRecordNotDeleted);
    // For a record never stored the listeners are asked first, and only then is the delete
    // refused.
    EXPECT_EQ(freshAsked.count(), 1);

    auto used = savedGlass(QStringLiteral("Highball"));
    execute(QStringLiteral("INSERT INTO recipes (name, glass_id) VALUES ('Gin fizz', ?)"),
            {used->ID()});
    EXPECT_EQ(used->Delete(), twRecordInUse);

    // Tumbler, Snifter and Highball are all still there; the fresh glass never had a row.
    EXPECT_EQ(count(QStringLiteral("glasses")), 3);
}

TEST_F(RecordTest, IsSystemStoresFalseIntoAnUnsetFlag)
{
    auto glass = create<Glass>(twItemType::Glass);
    KvADO::Field* flag = glass->fields()->Item(QStringLiteral("system_yn"));
    // The order matters here, because reading IsSystem changes the field: an unset flag is
    // replaced by false. The empty state can only be seen before the first call.
    ASSERT_TRUE(Vb::isEmpty(flag->Value()));
    EXPECT_FALSE(glass->IsSystem());
    EXPECT_FALSE(Vb::isEmpty(flag->Value()));
    EXPECT_FALSE(Vb::CBool(flag->Value()));
}

TEST_F(RecordTest, AReferenceRowAndItsOwnRowsAreDeletedTogetherOrNotAtAll)
{
    auto saved = savedGlass(QStringLiteral("Goblet"));
    execute(QStringLiteral("INSERT INTO exercises (name) VALUES ('Stretching')"));
    // The glass is built directly, since the application would create a plain Glass without the
    // overridden delete. It therefore needs Init before it can load the saved row.
    GlassWithStuckRows glass;
    glass.Init(&application());
    ASSERT_EQ(glass.Load(saved->ID()), twRecordSuccess);
    EXPECT_EQ(glass.Delete(), twRecordNotDeleted);
    EXPECT_EQ(count(QStringLiteral("glasses")), 1);
    EXPECT_EQ(count(QStringLiteral("exercises")), 1);
    EXPECT_FALSE(database()->InTransaction());
}

TEST_F(RecordTest, AMainRecordIsStampedAndDeletedSoftly)
{
    auto recipe = create<Recipe>(twItemType::Recipe);
    EXPECT_EQ(recipe->Save(), twErrRecipeNoName);
    recipe->setName(QStringLiteral("Soup"));
    recipe->setCategoryID(125);
    ASSERT_EQ(recipe->Save(), twRecordSuccess);
    const qint32 id = recipe->ID();
    EXPECT_FALSE(Vb::isNull(
        scalar(database(), QStringLiteral("SELECT create_date FROM recipes WHERE id = ?"), {id})));
    // The first save sets only the creation date. The second one sets the modification date
    // although nothing was changed in between, so an unchanged recipe is still written.
    EXPECT_TRUE(Vb::isNull(
        scalar(database(), QStringLiteral("SELECT modify_date FROM recipes WHERE id = ?"), {id})));
    ASSERT_EQ(recipe->Save(), twRecordSuccess);
    EXPECT_FALSE(Vb::isNull(
        scalar(database(), QStringLiteral("SELECT modify_date FROM recipes WHERE id = ?"), {id})));

    EXPECT_EQ(recipe->Delete(), twRecordSuccess);
    EXPECT_TRUE(recipe->IsDeleted());
    EXPECT_TRUE(basServer::toDateTime(recipe->DateDeleted()).isValid());
    // The row stays in the table with its mark set, unlike the row of a deleted glass.
    EXPECT_EQ(count(QStringLiteral("recipes"), QStringLiteral("id = ? AND deleted_yn = 1"), {id}),
              1);
}

TEST_F(RecordTest, SaveAsNeedsAStoredRecordAndAnotherName)
{
    auto plan = create<MealPlan>(twItemType::MealPlan);
    plan->setName(QStringLiteral("Week"));
    plan->setDatePlanned(QDateTime(QDate(2031, 1, 1), QTime(0, 0)));
    // A plan without a row of its own cannot be copied, even though its name and date would be
    // enough for a normal save.
    EXPECT_EQ(plan->SaveAs(QStringLiteral("Copy")), twRecordNotInserted);
    addLine(*plan, QStringLiteral("Monday"));
    addLine(*plan, QStringLiteral("Tuesday"));
    ASSERT_EQ(plan->Save(), twRecordSuccess);
    const qint32 original = plan->ID();
    EXPECT_EQ(plan->SaveAs(QStringLiteral("Week")), twRecordNotInserted);
    EXPECT_EQ(plan->ID(), original);
    // The copy is planned on the same day as the original.
    plan->setIgnoreDateConflict(true);

    // Names are compared with regard to case here, so week counts as another name than Week. The
    // object itself becomes the copy, which is why the first id was kept.
    ASSERT_EQ(plan->SaveAs(QStringLiteral("week")), twRecordSuccess);
    EXPECT_NE(plan->ID(), original);
    EXPECT_EQ(count(QStringLiteral("mealplans")), 2);
    // Two lines under each plan show that the lines were copied. Lines that had merely moved would
    // leave the original with none.
    EXPECT_EQ(
        count(QStringLiteral("mealplans_items"), QStringLiteral("mealplan_id = ?"), {original}), 2);
    EXPECT_EQ(
        count(QStringLiteral("mealplans_items"), QStringLiteral("mealplan_id = ?"), {plan->ID()}),
        2);
}

TEST_F(RecordTest, ARolledBackSaveLeavesTheCollectionReadyToBeStoredAgain)
{
    auto plan = create<MealPlan>(twItemType::MealPlan);
    plan->setName(QStringLiteral("Week"));
    plan->setDatePlanned(QDateTime(QDate(2031, 1, 1), QTime(0, 0)));
    MealPlanItem* monday = addLine(*plan, QStringLiteral("Monday"));
    addLine(*plan, QStringLiteral("Tuesday"));
    ASSERT_EQ(plan->Save(), twRecordSuccess);
    // The id is kept apart from the pointer because the line leaves the collection with the save
    // that finally succeeds.
    const qint32 mondayId = monday->ID();

    // A stored line removed stays listed, flagged; a new one removed leaves at once.
    plan->Items()->Remove(1);
    EXPECT_EQ(plan->Items()->Count(), 2);
    EXPECT_TRUE(monday->ToDelete());
    addLine(*plan, QStringLiteral("Scratch"));
    // Position 3 is Scratch, since the flagged Monday still counts as 1 and Tuesday as 2.
    plan->Items()->Remove(3);
    EXPECT_EQ(plan->Items()->Count(), 2);

    MealPlanItem* wednesday = addLine(*plan, QStringLiteral("Wednesday"));
    addLine(*plan, QStringLiteral("refused"));
    refuseMarkedLines();
    EXPECT_EQ(plan->Save(), twRecordNotUpdated);
    EXPECT_FALSE(database()->InTransaction());
    EXPECT_EQ(count(QStringLiteral("mealplans_items"), QStringLiteral("id = ?"), {mondayId}), 1);
    // Monday and Tuesday are the two stored rows: the deletion of Monday is undone, and neither
    // Wednesday nor the refused line is left behind.
    EXPECT_EQ(count(QStringLiteral("mealplans_items")), 2);
    // The list holds Monday, Tuesday, Wednesday and the refused line. Monday must be the very same
    // object at its old place, still flagged, or the next save would not delete it.
    ASSERT_EQ(plan->Items()->Count(), 4);
    EXPECT_EQ(plan->Items()->item(1), monday);
    EXPECT_TRUE(monday->ToDelete());
    // Wednesday comes before the refused line. Whatever the save did with it, it must end up
    // without an id and marked as changed, so that the retry inserts it.
    EXPECT_EQ(wednesday->ID(), 0);
    EXPECT_TRUE(wednesday->IsChanged());

    acceptAllLines();
    ASSERT_EQ(plan->Save(), twRecordSuccess);
    // Tuesday, Wednesday and the line refused before are left; Monday is now gone from both the
    // list and the table.
    EXPECT_EQ(plan->Items()->Count(), 3);
    EXPECT_EQ(count(QStringLiteral("mealplans_items"), QStringLiteral("id = ?"), {mondayId}), 0);
    EXPECT_EQ(
        count(QStringLiteral("mealplans_items"), QStringLiteral("mealplan_id = ?"), {plan->ID()}),
        3);
}

TEST_F(RecordTest, AFailedFirstSaveLeavesTheRecordNew)
{
    auto plan = create<MealPlan>(twItemType::MealPlan);
    plan->setName(QStringLiteral("Week"));
    plan->setDatePlanned(QDateTime(QDate(2031, 1, 1), QTime(0, 0)));
    addLine(*plan, QStringLiteral("refused"));
    refuseMarkedLines();
    EXPECT_EQ(plan->Save(), twRecordNotInserted);
    // The plan's own row is rolled back with its line. With id 0 the retry inserts the plan again
    // instead of updating a row that no longer exists.
    EXPECT_EQ(plan->ID(), 0);
    EXPECT_EQ(count(QStringLiteral("mealplans")), 0);

    acceptAllLines();
    ASSERT_EQ(plan->Save(), twRecordSuccess);
    EXPECT_EQ(count(QStringLiteral("mealplans")), 1);
    EXPECT_EQ(
        count(QStringLiteral("mealplans_items"), QStringLiteral("mealplan_id = ?"), {plan->ID()}),
        1);
}

TEST_F(RecordTest, GeneratedKeysAreNeverReusedAfterARemoval)
{
    // The collection works without a plan, so its lines are never stored and a removed one leaves
    // at once.
    MealPlanItems lines;
    lines.Init(&application());
    const auto add = [&] {
        auto* line = new MealPlanItem();
        line->Init(&application());
        const QString key = lines.nextKey(QStringLiteral("I"));
        lines.AddItem(line, key);
        return key;
    };
    EXPECT_EQ(add(), QStringLiteral("I1"));
    EXPECT_EQ(add(), QStringLiteral("I2"));
    lines.Remove(QStringLiteral("I2"));
    EXPECT_EQ(lines.Count(), 1);
    // The next number does not come from the count. With one line left, count plus one would give
    // I2 again, a key that was already handed out.
    EXPECT_EQ(add(), QStringLiteral("I3"));
}

TEST_F(RecordTest, KeysAreFoundWithoutCaseAndAKeyOfAnotherCaseIsADuplicate)
{
    MealPlanItems lines;
    lines.Init(&application());
    const auto add = [&](const QString& key) {
        auto* line = new MealPlanItem();
        line->Init(&application());
        try {
            lines.AddItem(line, key);
            return true;
        } catch (const std::exception&) {
            // AddItem throws for a key that is taken and does not take the line over, so it must
            // be deleted here. After a successful add the collection owns it.
            delete line;
            return false;
        }
    };
    // The second key has a letter outside ASCII, so ignoring case only for A to Z would miss that
    // küche is the same key.
    for (const QString& key : {QStringLiteral("Brunch-A1"), QStringLiteral("KÜCHE")})
        ASSERT_TRUE(add(key)) << key.toStdString();
    EXPECT_FALSE(add(QStringLiteral("brunch-a1")));
    EXPECT_FALSE(add(QStringLiteral("küche")));
    EXPECT_TRUE(add(QStringLiteral("brunch-a2")));
    // The two refused lines leave nothing behind; the count covers the three accepted ones.
    EXPECT_EQ(lines.Count(), 3);
    EXPECT_EQ(lines.Item(QStringLiteral("BRUNCH-a1")), lines.Item(1));
    EXPECT_EQ(lines.Item(QStringLiteral("Küche")), lines.Item(2));
}

TEST_F(RecordTest, KeysFindTheirRowsAfterRowsLeaveAndAfterARolledBackSave)
{
    auto plan = create<MealPlan>(twItemType::MealPlan);
    plan->setName(QStringLiteral("Week"));
    plan->setDatePlanned(QDateTime(QDate(2031, 1, 1), QTime(0, 0)));
    MealPlanItems& lines = *plan->Items();
    // The key also serves as the header, so the line added later under the key refused is the one
    // the trigger stops.
    const auto keyed = [&](const QString& key) { return addLine(*plan, key, key); };
    QList<MealPlanItem*> added;
    for (const QString& key : QStringList{"A", "B", "C", "D", "E"})
        added.append(keyed(key));
    // A row never stored leaves at once: the rows behind it move up, and keep their keys.
    lines.Remove(QStringLiteral("b"));
    lines.Remove(QStringLiteral("E"));
    EXPECT_EQ(lines.Item(QStringLiteral("B")), nullptr);
    EXPECT_EQ(lines.Item(QStringLiteral("E")), nullptr);
    // After B and E are gone the order is A, C, D. C is still found under its key although it
    // moved from position 3 to 2, and D is now at 3. The new B goes to the end, at 4.
    EXPECT_EQ(lines.Item(QStringLiteral("c")), added[2]);
    EXPECT_EQ(lines.Item(QStringLiteral("D")), lines.Item(3));
    MealPlanItem* again = keyed(QStringLiteral("B"));
    EXPECT_EQ(lines.Item(QStringLiteral("B")), lines.Item(4));

    // A save that fails gives every row back under its key, also a row it took out.
    ASSERT_EQ(plan->Save(), twRecordSuccess);
    // A is stored by now, so it is only flagged and keeps position 1. The next line therefore
    // lands at 5, not at 4.
    lines.Remove(QStringLiteral("A"));
    keyed(QStringLiteral("refused"));
    refuseMarkedLines();
    EXPECT_EQ(plan->Save(), twRecordNotUpdated);
    EXPECT_EQ(lines.Item(QStringLiteral("A")), added[0]);
    EXPECT_EQ(lines.Item(QStringLiteral("b")), again);
    EXPECT_EQ(lines.Item(QStringLiteral("REFUSED")), lines.Item(5));
    acceptAllLines();
    ASSERT_EQ(plan->Save(), twRecordSuccess);
    EXPECT_EQ(lines.Item(QStringLiteral("A")), nullptr);
    // Once A is really gone the others move up to C, D, B and refused, so the last of them is
    // found at 4.
    EXPECT_EQ(lines.Item(QStringLiteral("C")), lines.Item(1));
    EXPECT_EQ(lines.Item(QStringLiteral("refused")), lines.Item(4));
}

TEST_F(RecordTest, AMainRecordKeepsTheListItWasHandedCurrent)
{
    auto recipe = create<Recipe>(twItemType::Recipe);
    recipe->setName(QStringLiteral("Bread"));
    recipe->setCategoryID(125);
    ASSERT_EQ(recipe->Save(), twRecordSuccess);
    std::unique_ptr<Search> search(
        application().NewSearch(twSearchCustom, QStringLiteral("SELECT * FROM search_recipes")));
    search->StartSearch(true, false);
    Results* list = search->Results();
    ASSERT_EQ(list->Count(), 1);
    QSignalSpy changed(list, &Results::ItemChange);
    QSignalSpy removed(list, &Results::ItemRemove);

    // From here on the recipe keeps this list up to date. The list comes from a search and is not
    // the application's own cached one, so the recipe has to be told about it.
    recipe->setResults(list);
    recipe->setName(QStringLiteral("Rye bread"));
    ASSERT_EQ(recipe->Save(), twRecordSuccess);
    EXPECT_EQ(changed.count(), 1);
    const QString key = QStringLiteral("O") + QString::number(recipe->ID());
    EXPECT_EQ(list->Item(key)->Item(QStringLiteral("name"))->Value().toString(),
              QStringLiteral("Rye bread"));

    ASSERT_EQ(recipe->Delete(), twRecordSuccess);
    // The recipe's row is only marked in the table, but it still leaves the list.
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(list->Count(), 0);
}

// The recipe editor fills its wine box from the wine list filtered by the deleted mark.
TEST_F(RecordTest, TheWineListCanBeFilteredByItsDeletedMark)
{
    // The deleted mark is left to its default. The filter finds the wine only if that default
    // reads as false; a null would not match, because comparing null with FALSE is not true in
    // SQL.
    ASSERT_TRUE(
        database()->ExecuteSQL(QStringLiteral("INSERT INTO wines (name) VALUES ('Rioja')")));
    std::unique_ptr<Search> search(application().NewSearch(
        twSearchCustom,
        QStringLiteral("SELECT * FROM search_wines WHERE deleted_yn = FALSE ORDER BY name")));
    search->StartSearch(true, false);
    ASSERT_TRUE(search->Results());
    EXPECT_EQ(search->Results()->Count(), 1);
}

TEST_F(RecordTest, ACalendarEntryNeedsANameAndADate)
{
    const struct
    {
        QString name;
        QVariant date;
        qint32 status;
    } cases[] = {
        {QStringLiteral("  "), QDate(2024, 5, 1), twErrCalendarNoName},
        {QStringLiteral("Market"), QVariant(), twErrCalendarNoDate},
        {QStringLiteral("Market"), QStringLiteral("00:00:00"), twErrCalendarNoDate},
        // The zero date at midnight is what shows as "00:00:00"; a time on it is a time.
        {QStringLiteral("Market"), QDateTime(QDate(1899, 12, 30), QTime(0, 0)),
         twErrCalendarNoDate},
        {QStringLiteral("Market"), QStringLiteral("1899-12-30 00:00:00"), twErrCalendarNoDate},
        {QStringLiteral("Market"), QDateTime(QDate(1899, 12, 30), QTime(7, 0)), twRecordSuccess},
        {QStringLiteral("Market"), QDate(10000, 1, 1), twErrCalendarNoDate},
        {QStringLiteral("Market"), QDate(2024, 5, 1), twRecordSuccess},
    };
    for (const auto& entryCase : cases) {
        auto entry = create<Calendar>(twItemType::Calendar);
        entry->setName(entryCase.name);
        // An invalid QVariant in the table means that the date is never set, which tests an
        // untouched field rather than an empty value.
        if (entryCase.date.isValid())
            entry->setEntryDate(entryCase.date);
        EXPECT_EQ(entry->Save(), entryCase.status) << entryCase.date.toString().toStdString();
    }
    // Two of the eight cases succeed: seven o'clock on the zero date and the ordinary day in 2024.
    // The year 10000 is refused as if there were no date.
    EXPECT_EQ(count(QStringLiteral("calendar")), 2);
}

TEST_F(RecordTest, AStandAloneEntryIsItsOwnParentAndLeavesWhenDeleted)
{
    auto entry = create<Calendar>(twItemType::Calendar);
    entry->setName(QStringLiteral("Market"));
    entry->setEntryDate(QDate(2024, 5, 1));
    ASSERT_EQ(entry->Save(), twRecordSuccess);
    EXPECT_EQ(entry->ParentTable(), QStringLiteral("calendar"));
    // The entry's id is known only once its row is inserted, yet the parent id already equals it
    // when Save returns. Loading the entry again shows that the value is also in the table.
    EXPECT_EQ(entry->ParentID(), entry->ID());

    auto loaded = get<Calendar>(twItemType::Calendar, entry->ID());
    EXPECT_EQ(loaded->ParentID(), entry->ID());
    EXPECT_EQ(loaded->Delete(), twRecordSuccess);
    EXPECT_EQ(count(QStringLiteral("calendar")), 0);
}

TEST_F(RecordTest, ACalendarEntryOnATakenDateIsPassedOverWhenAsked)
{
    // The first round stores the entry. In the second, date and parent are the same, so nothing is
    // written and no signal is sent, yet Save still reports success. A caller cannot tell from the
    // code alone whether a row was added.
    for (int round = 0; round < 2; ++round) {
        auto entry = create<Calendar>(twItemType::Calendar);
        entry->setName(QStringLiteral("Shopping day"));
        entry->setEntryDate(QDate(2024, 5, 1));
        entry->setParentTable(QStringLiteral("shopping"));
        entry->setParentID(7);
        entry->setCheckDuplicateDate(true);
        QSignalSpy written(entry.get(), &Record::WriteItem);
        EXPECT_EQ(entry->Save(), twRecordSuccess);
        EXPECT_EQ(written.count(), round == 0 ? 1 : 0);
    }
    EXPECT_EQ(count(QStringLiteral("calendar")), 1);
}

#pragma pop_macro("EOF")
