/*
 * Checks the lookup records (glasses, categories, preparations, courses, meal types and aisles)
 * against a real database, from the setter through Save, Load and Delete to the stored row. A
 * table of kinds feeds the tests whose rules hold for several record types, and separate tests
 * cover what a single type adds, such as pictures, parents and pairings. The tests watch three
 * things together: the return code, the table read back by plain SQL, and the cached list with its
 * signals. Database failures are produced by triggers that a test adds before a save and drops
 * again before the save that must succeed.
 */
#include "Aisle.h"
#include "Application.h"
#include "Category.h"
#include "Course.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "Glass.h"
#include "LibraryState.h"
#include "MealType.h"
#include "Namespace.h"
#include "Options.h"
#include "Pairings.h"
#include "Preparation.h"
#include "Recordset.h"
#include "Registry.h"
#include "Results.h"
#include "SessionFixture.h"
#include "SessionTest.h"
#include "Variant.h"
#include "twEnums.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace TW3Lib;

namespace {

// What differs between the kinds of lookup records.
struct LookupKind
{
    // Shown by SCOPED_TRACE when a check fails, since the same lines run for each kind.
    const char* name;
    int itemType;
    // Goes into the SQL text unquoted and also forms part of the trigger names in refuse and
    // accept, so it must be a plain table name.
    const char* table;
    // The code Save returns when the name is blank; it differs for each kind.
    qint32 noNameCode;
    // Takes the application as an argument instead of holding a list, because this table of kinds
    // outlives a single test while the list belongs to the application of the running one.
    std::function<Results*(Application&)> cachedList;
    // Each row that makes the record in use: table, column.
    QList<QPair<const char*, const char*>> uses;
};

// Adding a kind here runs it through each test that loops over the table. A column listed under
// uses must be enough for an INSERT on its own, because the delete test fills that column and
// nothing else.
const QList<LookupKind>& lookupKinds()
{
    // Built on the first call and shared by later ones. The lambdas capture nothing, so no pointer
    // from an earlier test can stay behind in it.
    static const QList<LookupKind> kinds{
        {"Glass",
         twItemType::Glass,
         "glasses",
         twErrGlassNoName,
         [](Application& a) { return a.Glasses(); },
         {{"recipes", "glass_id"}}},
        {"Category",
         twItemType::Category,
         "categories",
         twErrCategoryNoName,
         [](Application& a) { return a.Categories(); },
         {{"recipes", "category_id"},
          {"ingredients", "category_id"},
          {"suppliers", "category_id"},
          {"shopping", "category_id"},
          {"mealplans", "category_id"},
          {"tasks", "category_id"},
          {"users", "category_id"},
          {"wines", "category_id"},
          {"techniques", "category_id"},
          {"dietplans_items", "category_id"},
          {"categories", "parent_id"}}},
        {"Preparation",
         twItemType::Preparation,
         "preparation",
         twErrPreparationNoName,
         [](Application& a) { return a.Preparations(); },
         {{"recipes_items", "prep_id"}, {"recipes_items_preparation", "preparation_id"}}},
        {"Course",
         twItemType::Course,
         "courses",
         twErrCourseNoName,
         [](Application& a) { return a.Courses(); },
         {{"recipes", "course_id"}, {"mealplans_items", "course_id"}}},
        {"MealType",
         twItemType::MealType,
         "meal_types",
         twErrMealTypeNoName,
         [](Application& a) { return a.MealTypes(); },
         {{"recipes", "mealtype_id"}, {"mealplans_items", "mealtype_id"}}},
    };
    return kinds;
}

// Short forms for making records, reading tables and making the database refuse a statement. The
// helpers work on the application and database of the session that the base class provides.
class LookupTest : public SessionTest
{
protected:
    QString dataFolder() const { return m_fixture.dataFolder(); }

    // Makes a new, unsaved record that the caller owns. T must fit the item type: qobject_cast
    // gives null for another class, and the returned pointer is then empty.
    template <class T = ReferenceRecord> std::unique_ptr<T> create(int kind)
    {
        return std::unique_ptr<T>(qobject_cast<T*>(application().CreateItem(kind)));
    }
    // Fetches a record by id as an object separate from the one that saved it, so a test reads
    // what was stored and not what the first object still holds.
    template <class T = ReferenceRecord> std::unique_ptr<T> get(int kind, qint32 id)
    {
        return std::unique_ptr<T>(qobject_cast<T*>(application().GetItem(kind, id)));
    }
    // Counts the rows that meet the condition; the default 1 = 1 is true for each row and so
    // counts the whole table. Table and condition are joined into the SQL as they are, and only
    // the parameters are bound, one for each question mark.
    int count(const QString& table, const QString& condition = QStringLiteral("1 = 1"),
              const QVariantList& parameters = {})
    {
        return scalar(database(),
                      QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" WHERE ") +
                          condition,
                      parameters)
            .toInt();
    }
    // ASSERT_TRUE needs a function that returns void, and on failure it leaves only this helper:
    // the calling test is marked as failed but runs on.
    void execute(const QString& statement, const QVariantList& parameters = {})
    {
        ASSERT_TRUE(database()->ExecuteSQL(statement, parameters)) << statement.toStdString();
    }
    // Makes one operation on a table fail until accept is called. For glasses and INSERT the
    // trigger is named refuse_glasses_INSERT, and RAISE(ABORT) fails the statement before the row
    // is written. It fires per row, so an UPDATE that matches no row is not refused.
    void refuse(const char* table, const char* operation)
    {
        execute(QStringLiteral("CREATE TRIGGER refuse_%1_%2 BEFORE %2 ON %1 BEGIN "
                               "SELECT RAISE(ABORT, 'refused'); END")
                    .arg(QLatin1String(table), QLatin1String(operation)));
    }
    // Drops the trigger that refuse made, so table and operation must be spelled as they were
    // there. Without this call the next save would fail too, and a second refuse for the same pair
    // would clash with the existing name.
    void accept(const char* table, const char* operation)
    {
        execute(QStringLiteral("DROP TRIGGER refuse_%1_%2")
                    .arg(QLatin1String(table), QLatin1String(operation)));
    }
};

} // namespace

TEST_F(LookupTest, EveryKindSavesKeepsItsListCurrentAndRefusesDeletesWhileInUse)
{
    for (const LookupKind& kind : lookupKinds()) {
        SCOPED_TRACE(kind.name);
        const QString table = QLatin1String(kind.table);
        // The table may already hold rows, so the check after the rejected save compares with this
        // number and not with zero.
        const int rowsBefore = count(table);
        // The list is fetched before the record exists. The signals counted below therefore come
        // from updates to a list already in use, not from a first load.
        Results* list = kind.cachedList(application());
        ASSERT_TRUE(list);
        QSignalSpy added(list, &Results::ItemAdd);
        QSignalSpy changed(list, &Results::ItemChange);
        QSignalSpy removed(list, &Results::ItemRemove);

        auto record = create(kind.itemType);
        ASSERT_TRUE(record);
        QSignalSpy written(record.get(), &Record::WriteItem);
        // A name made only of spaces counts as no name. The save stops before WriteItem is raised
        // and before a row is written.
        record->setName(QStringLiteral("  "));
        EXPECT_EQ(record->Save(), kind.noNameCode);
        EXPECT_EQ(written.count(), 0);
        EXPECT_EQ(count(table), rowsBefore);

        // The blanks matter: the name check ignores them, but the stored name must keep them.
        record->setName(QStringLiteral(" Zest "));
        ASSERT_EQ(record->Save(), twRecordSuccess);
        const qint32 id = record->ID();
        ASSERT_GT(id, 0);
        EXPECT_EQ(written.count(), 1);
        EXPECT_EQ(
            scalar(database(),
                   QStringLiteral("SELECT name FROM ") + table + QStringLiteral(" WHERE id = ?"),
                   {id})
                .toString(),
            QStringLiteral(" Zest "));
        ASSERT_TRUE(list->Item(keyOf(id)));
        EXPECT_EQ(added.count(), 1);
        // The second save updates the same row, so the list raises ItemChange and not another
        // ItemAdd. The new name also moves the entry to the front, and list positions start at 1.
        record->setName(QStringLiteral("Almond"));
        ASSERT_EQ(record->Save(), twRecordSuccess);
        EXPECT_EQ(changed.count(), 1);
        // The list stays sorted by name.
        EXPECT_EQ(list->Item(1)->Item(QStringLiteral("name"))->Value().toString(),
                  QStringLiteral("Almond"));

        // One referring row at a time: it is inserted, the delete is refused, and the row is
        // removed again. Each refusal is thus owed to that table alone; for Glass the single pass
        // puts the id into glass_id of recipes.
        for (const auto& [useTable, column] : kind.uses) {
            SCOPED_TRACE(useTable);
            const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (?)")
                                       .arg(QLatin1String(useTable), QLatin1String(column));
            execute(insert, {id});
            EXPECT_EQ(record->Delete(), twRecordInUse);
            execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                        .arg(QLatin1String(useTable), QLatin1String(column)),
                    {id});
        }
        // After all the refused deletes both the row and its list entry must still be there.
        EXPECT_EQ(count(table, QStringLiteral("id = ?"), {id}), 1);
        EXPECT_TRUE(list->Item(keyOf(id)));

        // The flag is set on the object and not saved, yet Delete already obeys it. The refusal
        // comes before BeforeDelete is raised, so listeners are not asked about a delete that
        // cannot happen.
        record->setIsSystem(true);
        QSignalSpy asked(record.get(), &Record::BeforeDelete);
        EXPECT_EQ(record->Delete(), twRecordIsSystem);
        EXPECT_EQ(asked.count(), 0);
        record->setIsSystem(false);

        EXPECT_EQ(record->Delete(), twRecordSuccess);
        EXPECT_EQ(asked.count(), 1);
        EXPECT_EQ(count(table, QStringLiteral("id = ?"), {id}), 0);
        EXPECT_EQ(list->Item(keyOf(id)), nullptr);
        // A fatal check, because first() on an empty spy is not allowed.
        ASSERT_EQ(removed.count(), 1);
        EXPECT_EQ(removed.first().first().toInt(), id);
        EXPECT_EQ(record->ID(), id); // the object keeps its data

        auto missing = create(kind.itemType);
        EXPECT_EQ(missing->Load(99999), twRecordNotLoaded);
        // A record that was never saved has no row to remove, which gives a code of its own and
        // not success.
        auto fresh = create(kind.itemType);
        EXPECT_EQ(fresh->Delete(), twRecordNotDeleted);
    }
}

TEST_F(LookupTest, AFailedDatabaseSaveLeavesTheListAndStillRaisesWriteItem)
{
    for (const LookupKind& kind : lookupKinds()) {
        SCOPED_TRACE(kind.name);
        Results* list = kind.cachedList(application());
        // Taken before the first save, so that the three saves below can be shown to add exactly
        // one entry.
        const int listed = list->Count();
        auto record = create(kind.itemType);
        QSignalSpy written(record.get(), &Record::WriteItem);
        record->setName(QStringLiteral("Refused"));
        refuse(kind.table, "INSERT");
        EXPECT_EQ(record->Save(), twRecordNotInserted);
        // A refused insert must leave the id at 0; otherwise the next save would not treat the
        // record as new.
        EXPECT_EQ(record->ID(), 0);
        accept(kind.table, "INSERT");
        ASSERT_EQ(record->Save(), twRecordSuccess);
        refuse(kind.table, "UPDATE");
        record->setName(QStringLiteral("Changed"));
        EXPECT_EQ(record->Save(), twRecordNotUpdated);
        accept(kind.table, "UPDATE");
        // One WriteItem for each of the three saves: the refused insert, the good insert and the
        // refused update.
        EXPECT_EQ(written.count(), 3);
        EXPECT_EQ(list->Count(), listed + 1);
        // The object now says Changed, but the list must go on showing the name that is in the
        // table.
        EXPECT_EQ(list->Item(keyOf(record->ID()))->Item(QStringLiteral("name"))->Value().toString(),
                  QStringLiteral("Refused"));
    }
}

TEST_F(LookupTest, ARunTimeErrorInSaveGivesTheKindsCode)
{
    for (const LookupKind& kind : lookupKinds()) {
        SCOPED_TRACE(kind.name);
        auto record = create(kind.itemType);
        record->setName(QStringLiteral("Stored"));
        // The record is saved first so that it has an id, and the failing save below is an update.
        ASSERT_EQ(record->Save(), twRecordSuccess);
        // A Null name cannot be validated: the save fails with a run-time error.
        record->fields()->Item(QStringLiteral("name"))->setValue(QVariant());
        // Category is the exception: it reports a run-time error as a failed insert even though
        // the record already has a row. The other kinds report a failed update here.
        const qint32 expected =
            kind.itemType == twItemType::Category ? twRecordNotInserted : twRecordNotUpdated;
        EXPECT_EQ(record->Save(), expected);
    }
}

TEST_F(LookupTest, AGlassShowsThePictureItsFileNames)
{
    TestSupport::TempFolder pictures;
    // A folder stored without its separator gets one.
    Platform::Registry::write(Options::HKLM, library().SettingsKey + QStringLiteral("\\Paths"),
                              QStringLiteral("Media\\Glasses"), pictures.path());
    auto glass = create<Glass>(twItemType::Glass);
    QSignalSpy changes(glass.get(), &Record::PropertyChange);
    glass->setName(QStringLiteral("Flute"));
    glass->setNotes(QStringLiteral("For sparkling wine"));
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(changes.at(1).first().toString(), QStringLiteral("Notes"));
    EXPECT_TRUE(glass->Picture().isNull()); // no file name
    // The file name carries trailing spaces, while the file written below is called plain flute.
    // The picture is found only if the spaces are dropped.
    glass->fields()->Item(QStringLiteral("filename"))->setValue(QStringLiteral("flute  "));
    ASSERT_EQ(glass->Save(), twRecordSuccess);

    auto loaded = get<Glass>(twItemType::Glass, glass->ID());
    EXPECT_EQ(loaded->Notes(), QStringLiteral("For sparkling wine"));
    // A missing file gives a null picture, and that result must not be remembered: the same object
    // finds the picture once the file exists.
    EXPECT_TRUE(loaded->Picture().isNull()); // the file is not there yet
    // Width and height differ, so the size check would also notice if they were swapped.
    QImage image(8, 12, QImage::Format_RGB32);
    image.fill(Qt::red);
    // Saved without an extension: the content tells the format.
    ASSERT_TRUE(image.save(pictures.file(QStringLiteral("flute")), "PNG"));
    EXPECT_EQ(loaded->Picture().size(), QSize(8, 12));
    QFile::remove(pictures.file(QStringLiteral("flute")));
    EXPECT_EQ(loaded->Picture().size(), QSize(8, 12)); // held once loaded
}

TEST_F(LookupTest, ACategoryHasAKindAndAParent)
{
    auto parent = create<Category>(twItemType::Category);
    parent->setName(QStringLiteral("Drinks"));
    ASSERT_EQ(parent->Save(), twRecordSuccess);

    auto category = create<Category>(twItemType::Category);
    QSignalSpy changes(category.get(), &Record::PropertyChange);
    category->setName(QStringLiteral("Cocktails"));
    category->setCategoryType(twCategoryDrink);
    ASSERT_EQ(changes.count(), 2);
    EXPECT_EQ(changes.at(1).first().toString(), QStringLiteral("CategoryType"));
    // Without a parent the result is an empty record with id 0, not null, so callers may read it
    // without a null check.
    Category* none = category->ParentCategory();
    ASSERT_TRUE(none);
    EXPECT_EQ(none->ID(), 0);
    category->setParentCategory(parent.get());
    EXPECT_EQ(changes.count(), 2); // no event for the parent
    ASSERT_EQ(category->Save(), twRecordSuccess);

    auto loaded = get<Category>(twItemType::Category, category->ID());
    EXPECT_EQ(loaded->CategoryType(), twCategoryDrink);
    ASSERT_TRUE(loaded->ParentCategory());
    EXPECT_EQ(loaded->ParentCategory()->ID(), parent->ID());
    EXPECT_EQ(loaded->ParentCategory()->Name(), QStringLiteral("Drinks"));
    // Passing null clears the parent, which is held as id 0.
    loaded->setParentCategory(nullptr);
    EXPECT_EQ(loaded->ParentID(), 0);

    // The category still has Drinks as its parent here. An unsaved parent has id 0, so setting it
    // replaces the old link with none and does not keep the old one.
    auto unsaved = create<Category>(twItemType::Category);
    category->setParentCategory(unsaved.get());
    EXPECT_EQ(category->ParentID(), 0);

    // The shipped category of cookbook shopping lists is a system row.
    auto shipped = get<Category>(twItemType::Category, 125);
    EXPECT_EQ(shipped->CategoryType(), twCategoryShoppingList);
    EXPECT_EQ(shipped->Delete(), twRecordIsSystem);
}

TEST_F(LookupTest, PairingsAreStoredAndDeletedWithTheirCategory)
{
    execute(QStringLiteral("INSERT INTO varietals (name) VALUES ('Riesling')"));
    // The highest id is taken as that of the row just inserted, which avoids relying on a fixed
    // number.
    const qint32 riesling =
        scalar(database(), QStringLiteral("SELECT MAX(id) FROM varietals")).toInt();

    auto category = create<Category>(twItemType::Category);
    category->setName(QStringLiteral("Fish"));
    // A category whose pairings were never read leaves the pairings alone.
    ASSERT_EQ(category->Save(), twRecordSuccess);
    EXPECT_EQ(count(QStringLiteral("categories_pairings")), 0);

    Pairings* pairings = category->Pairings();
    ASSERT_TRUE(pairings);
    EXPECT_EQ(pairings->Count(), 0);
    auto* first = qobject_cast<Pairing*>(pairings->Add(twPairingVarietal, riesling));
    // Adding the same type and item again returns the pairing already there, so the count does not
    // grow.
    EXPECT_EQ(pairings->Add(twPairingVarietal, riesling), first);
    // The same id under another type is a different pairing. It also gets a key, which the next
    // Add tries to take in capitals: keys are compared without regard to case.
    pairings->Add(twPairingWine, riesling, QStringLiteral("house"));
    EXPECT_EQ(pairings->Count(), 2);
    // A key that is taken adds nothing.
    EXPECT_EQ(pairings->Add(twPairingWine, riesling + 1, QStringLiteral("HOUSE")), nullptr);
    EXPECT_EQ(pairings->Count(), 2);
    EXPECT_EQ(first->ItemID(), riesling);
    auto* varietal = qobject_cast<Record*>(first->Item());
    ASSERT_TRUE(varietal);
    EXPECT_EQ(varietal->Name(), QStringLiteral("Riesling"));

    // The pairings and the category are one save: a refused pairing keeps neither.
    category->setName(QStringLiteral("Seafood"));
    refuse("categories_pairings", "INSERT");
    EXPECT_EQ(category->Save(), twRecordNotUpdated);
    // Read from the table, because the object itself already holds the new name. Fish shows that
    // the category's own update was undone together with the refused pairing.
    EXPECT_EQ(scalar(database(), QStringLiteral("SELECT name FROM categories WHERE id = ?"),
                     {category->ID()})
                  .toString(),
              QStringLiteral("Fish"));
    accept("categories_pairings", "INSERT");
    // The refused save must not have marked the pairings as stored, so this one writes the new
    // name and both pairings.
    ASSERT_EQ(category->Save(), twRecordSuccess);
    EXPECT_EQ(count(QStringLiteral("categories_pairings"), QStringLiteral("category_id = ?"),
                    {category->ID()}),
              2);

    auto loaded = get<Category>(twItemType::Category, category->ID());
    ASSERT_EQ(loaded->Pairings()->Count(), 2);
    // Removes by position, counted from 1. The pairing is only marked here; Save deletes its row
    // and then drops it from the collection.
    loaded->Pairings()->Remove(1);
    EXPECT_EQ(loaded->Pairings()->Count(), 2); // flagged until the save
    ASSERT_EQ(loaded->Save(), twRecordSuccess);
    EXPECT_EQ(loaded->Pairings()->Count(), 1);
    EXPECT_EQ(count(QStringLiteral("categories_pairings")), 1);

    ASSERT_EQ(loaded->Delete(), twRecordSuccess);
    // The whole table is counted, since the one pairing left belonged to this category.
    EXPECT_EQ(count(QStringLiteral("categories_pairings")), 0);
}

TEST_F(LookupTest, ANewCategorysPairingsTakeItsIdAndARefusedFirstSaveLeavesItNew)
{
    execute(QStringLiteral("INSERT INTO varietals (name) VALUES ('Merlot')"));
    auto category = create<Category>(twItemType::Category);
    category->setName(QStringLiteral("Game"));
    // Added while the category has no id yet, so the pairing can only get its category_id during
    // the save.
    category->Pairings()->Add(twPairingVarietal, 1);
    refuse("categories_pairings", "INSERT");
    EXPECT_EQ(category->Save(), twRecordNotInserted);
    // The category row was inserted before the pairing was refused. Undoing the save must also set
    // the id back to 0, or the next save would try to update a row that does not exist.
    EXPECT_EQ(category->ID(), 0);
    EXPECT_EQ(count(QStringLiteral("categories"), QStringLiteral("name = 'Game'")), 0);
    accept("categories_pairings", "INSERT");
    ASSERT_EQ(category->Save(), twRecordSuccess);
    EXPECT_EQ(count(QStringLiteral("categories_pairings"), QStringLiteral("category_id = ?"),
                    {category->ID()}),
              1);
}

TEST_F(LookupTest, TheKindsOwnColumns)
{
    auto preparation = create<Preparation>(twItemType::Preparation);
    QSignalSpy prepared(preparation.get(), &Record::PropertyChange);
    EXPECT_EQ(preparation->Time(), 0);
    preparation->setName(QStringLiteral("Chopped"));
    preparation->setTime(5);
    EXPECT_EQ(prepared.last().first().toString(), QStringLiteral("Time"));
    ASSERT_EQ(preparation->Save(), twRecordSuccess);
    EXPECT_EQ(get<Preparation>(twItemType::Preparation, preparation->ID())->Time(), 5);

    auto course = create<Course>(twItemType::Course);
    EXPECT_EQ(course->Order(), 0);
    course->setName(QStringLiteral("Starter"));
    course->setNotes(QStringLiteral("First"));
    ASSERT_EQ(course->Save(), twRecordSuccess);
    // The counter is set by SQL, and a fresh load then shows that Order reads that column.
    execute(QStringLiteral("UPDATE courses SET counter = 3 WHERE id = ?"), {course->ID()});
    auto loadedCourse = get<Course>(twItemType::Course, course->ID());
    EXPECT_EQ(loadedCourse->Order(), 3);
    EXPECT_EQ(loadedCourse->Notes(), QStringLiteral("First"));

    // The aisle dialog writes the notes by property name: they must reach the table.
    auto aisle = create<Aisle>(twItemType::Aisle);
    aisle->setName(QStringLiteral("Bakery"));
    // setProperty returns true only for a property the class declares. For an unknown name Qt
    // would add a dynamic property and return false, and the text would never reach the table.
    ASSERT_TRUE(aisle->setProperty("Notes", QStringLiteral("Back of the shop")));
    ASSERT_EQ(aisle->Save(), twRecordSuccess);
    EXPECT_EQ(get<Aisle>(twItemType::Aisle, aisle->ID())->property("Notes").toString(),
              QStringLiteral("Back of the shop"));

    auto breakfast = create<MealType>(twItemType::MealType);
    EXPECT_FALSE(breakfast->IsDefault());
    EXPECT_EQ(breakfast->Order(), 0);
    // A time that was never set is an empty value, distinct from a time of midnight.
    EXPECT_TRUE(Vb::isEmpty(breakfast->TimeFrom()));
    QSignalSpy meal(breakfast.get(), &Record::PropertyChange);
    breakfast->setName(QStringLiteral("Breakfast"));
    breakfast->setIsDefault(true);
    // A window that ends before it starts is kept as given.
    breakfast->setTimeFrom(QStringLiteral("10:00:00"));
    breakfast->setTimeTo(QStringLiteral("07:00:00"));
    // One event for each setter in call order: Name, IsDefault, TimeFrom, TimeTo. That makes index
    // 1 IsDefault and index 3 TimeTo.
    EXPECT_EQ(meal.count(), 4);
    EXPECT_EQ(meal.at(1).first().toString(), QStringLiteral("IsDefault"));
    EXPECT_EQ(meal.at(3).first().toString(), QStringLiteral("TimeTo"));
    ASSERT_EQ(breakfast->Save(), twRecordSuccess);
    auto lunch = create<MealType>(twItemType::MealType);
    lunch->setName(QStringLiteral("Lunch"));
    // Making a second meal type the default does not clear the first; both are loaded again below
    // and still have the flag.
    lunch->setIsDefault(true);
    ASSERT_EQ(lunch->Save(), twRecordSuccess);
    auto loadedBreakfast = get<MealType>(twItemType::MealType, breakfast->ID());
    EXPECT_TRUE(loadedBreakfast->IsDefault());
    EXPECT_TRUE(get<MealType>(twItemType::MealType, lunch->ID())->IsDefault());
    EXPECT_EQ(loadedBreakfast->TimeFrom().toString(), QStringLiteral("10:00:00"));
    EXPECT_EQ(loadedBreakfast->TimeTo().toString(), QStringLiteral("07:00:00"));
}
