/*
 * Saves, reloads and deletes storage locations, cuisines and equipment against a real session
 * database. What the three kinds share is tested once, in a loop over a table of their
 * differences; the other tests cover what is special to one kind. Records come from the
 * application and are owned by the test, while the lists they appear in belong to the application
 * and have to follow each save and delete. Rows that no record class is needed for are written
 * with plain SQL.
 */
#include "Application.h"
#include "Cuisine.h"
#include "Database.h"
#include "Equipment.h"
#include "Field.h"
#include "Fields.h"
#include "Location.h"
#include "Namespace.h"
#include "Recordset.h"
#include "Results.h"
#include "SessionFixture.h"
#include "SessionTest.h"
#include "twEnums.h"

#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#pragma push_macro("EOF")
#undef EOF

using namespace TW3Lib;

namespace {

// Storage locations, cuisines and equipment: what differs between the three kinds.
struct Kind
{
    const char* name;
    // Passed to CreateItem and GetItem, so it decides which record class the application builds.
    int itemType;
    const char* table;
    // What Save returns for this kind when the name is blank.
    qint32 noNameCode;
    // Fetches the application's own list of this kind; the caller does not own the result.
    std::function<Results*(Application&)> cachedList;
    // Each row that makes the record in use: table, column.
    QList<QPair<const char*, const char*>> uses;
};

const QList<Kind>& kinds()
{
    // Built on the first call and shared afterwards. The links between recipes and equipment are
    // left out on purpose, because they do not count as use; the last test covers them.
    static const QList<Kind> all{
        {"Location",
         twItemType::Location,
         "locations",
         twErrLocationNoName,
         [](Application& a) { return a.Locations(); },
         {{"cabinet", "location_id"}, {"equipment", "location_id"}, {"cellars", "location_id"}}},
        {"Cuisine",
         twItemType::Cuisine,
         "cuisine",
         twErrCuisineNoName,
         [](Application& a) { return a.Cuisines(); },
         {{"recipes", "cuisine_id"}}},
        {"Equipment",
         twItemType::EquipmentResource,
         "equipment",
         twErrEquipmentNoName,
         [](Application& a) { return a.Equipment(); },
         {{"exercises", "equipment_id"}}},
    };
    return all;
}

class PlacesAndToolsTest : public SessionTest
{
protected:
    // The caller owns the new record. If the item type does not fit T, the cast fails and the
    // pointer is null.
    template <class T = ReferenceRecord> std::unique_ptr<T> create(int kind)
    {
        return std::unique_ptr<T>(qobject_cast<T*>(application().CreateItem(kind)));
    }
    // Reads the record through the application again, so a test sees what was stored and not what
    // its own object still remembers.
    template <class T = ReferenceRecord> std::unique_ptr<T> get(int kind, qint32 id)
    {
        return std::unique_ptr<T>(qobject_cast<T*>(application().GetItem(kind, id)));
    }
    int count(const QString& table, const QString& condition, const QVariantList& parameters)
    {
        std::unique_ptr<KvADO::Recordset> rows(database()->OpenRecordset(
            QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" WHERE ") + condition,
            parameters));
        // Fields are numbered from 1. A query that fails gives -1, so it cannot pass for a count
        // of 0.
        return rows ? rows->Fields()->Item(1)->Value().toInt() : -1;
    }
    void execute(const QString& statement, const QVariantList& parameters = {})
    {
        ASSERT_TRUE(database()->ExecuteSQL(statement, parameters)) << statement.toStdString();
    }
};

} // namespace

TEST_F(PlacesAndToolsTest, EveryKindSavesKeepsItsListCurrentAndRefusesDeletesWhileInUse)
{
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        const QString table = QLatin1String(kind.table);
        // Fetched before anything is saved, so the record can appear in this very list only if
        // saving updates it.
        Results* list = kind.cachedList(application());
        ASSERT_TRUE(list);
        QSignalSpy removed(list, &Results::ItemRemove);

        auto record = create(kind.itemType);
        ASSERT_TRUE(record);
        QSignalSpy written(record.get(), &Record::WriteItem);
        // A name of nothing but spaces counts as no name, and the refused save announces no write.
        record->setName(QStringLiteral("  "));
        EXPECT_EQ(record->Save(), kind.noNameCode);
        EXPECT_EQ(written.count(), 0);

        record->setName(QStringLiteral("Larder"));
        ASSERT_EQ(record->Save(), twRecordSuccess);
        const qint32 id = record->ID();
        ASSERT_GT(id, 0);
        EXPECT_EQ(written.count(), 1);
        // The list finds its entries by a key made from the id, not by the bare number, which
        // would be a position.
        ASSERT_TRUE(list->Item(keyOf(id)));

        // Every table the usage check counts exists, and a row in any of them refuses.
        for (const auto& [useTable, column] : kind.uses) {
            SCOPED_TRACE(useTable);
            // One using row is inserted and removed again per round, so each table has to cause
            // the refusal by itself.
            execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)")
                        .arg(QLatin1String(useTable), QLatin1String(column)),
                    {id});
            EXPECT_EQ(record->Delete(), twRecordInUse);
            execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                        .arg(QLatin1String(useTable), QLatin1String(column)),
                    {id});
        }
        // After the refusals both the row and the list entry must still be there.
        EXPECT_EQ(count(table, QStringLiteral("id = ?"), {id}), 1);
        EXPECT_TRUE(list->Item(keyOf(id)));

        // A system row is refused before anybody is asked; a handler may cancel.
        record->setIsSystem(true);
        // The system flag was set on the object and not saved, so Delete goes by the record in
        // memory. The spy starts here and does not see the earlier attempts.
        QSignalSpy asked(record.get(), &Record::BeforeDelete);
        EXPECT_EQ(record->Delete(), twRecordIsSystem);
        EXPECT_EQ(asked.count(), 0);
        record->setIsSystem(false);
        // The handler cancels through the pointer it receives. It must be disconnected before the
        // delete that is meant to succeed.
        auto cancel = QObject::connect(record.get(), &Record::BeforeDelete,
                                       [](QObject*, bool* Cancel) { *Cancel = true; });
        EXPECT_EQ(record->Delete(), twRecordNotDeleted);
        QObject::disconnect(cancel);

        EXPECT_EQ(record->Delete(), twRecordSuccess);
        EXPECT_EQ(count(table, QStringLiteral("id = ?"), {id}), 0);
        EXPECT_EQ(list->Item(keyOf(id)), nullptr);
        // One removal in total: the refused and cancelled attempts did not announce any.
        EXPECT_EQ(removed.count(), 1);

        auto fresh = create(kind.itemType);
        QSignalSpy freshAsked(fresh.get(), &Record::BeforeDelete);
        // A record that was not saved yet still asks its handlers once, and only then reports that
        // nothing was deleted.
        EXPECT_EQ(fresh->Delete(), twRecordNotDeleted);
        EXPECT_EQ(freshAsked.count(), 1);
        EXPECT_EQ(create(kind.itemType)->Load(99999), twRecordNotLoaded);
    }
}

TEST_F(PlacesAndToolsTest, ALocationsFlagsReadFalseWhenUnsetAndItsLetsAlwaysRaise)
{
    auto location = create<Location>(twItemType::Location);
    QSignalSpy changed(location.get(), &Record::PropertyChange);
    EXPECT_FALSE(location->IsSystem());
    EXPECT_FALSE(location->IsExercise());
    // The field itself reads false and not null, so code that goes past the property gets the same
    // answer.
    EXPECT_EQ(location->fields()->Item(QStringLiteral("exercise_yn"))->Value(), QVariant(false));
    location->setName(QStringLiteral("Cellar"));
    location->setName(QStringLiteral("Cellar"));
    location->setNotes(QStringLiteral("cool"));
    location->setIsExercise(false);
    // Four calls, four signals: neither the repeated name nor a flag set to the value it already
    // had is left out. The signal at index 3 is therefore the one for the flag.
    ASSERT_EQ(changed.count(), 4);
    EXPECT_EQ(changed.at(3).first().toString(), QStringLiteral("IsExercise"));
    ASSERT_EQ(location->Save(), twRecordSuccess);

    auto stored = get<Location>(twItemType::Location, location->ID());
    EXPECT_EQ(stored->Notes(), QStringLiteral("cool"));
    EXPECT_EQ(stored->Class(), twLocation);
}

TEST_F(PlacesAndToolsTest, ACuisineHasAParentAndEquipmentALocation)
{
    auto asian = create<Cuisine>(twItemType::Cuisine);
    asian->setName(QStringLiteral("Asian"));
    ASSERT_EQ(asian->Save(), twRecordSuccess);
    auto thai = create<Cuisine>(twItemType::Cuisine);
    thai->setName(QStringLiteral("Thai"));
    // No parent is an empty cuisine, never none.
    ASSERT_TRUE(thai->ParentCuisine());
    // Callers can read the parent without a null check and recognise a missing one by the id 0.
    EXPECT_EQ(thai->ParentCuisine()->ID(), 0);
    QSignalSpy changed(thai.get(), &Record::PropertyChange);
    // Unlike the setters of a location, setting the parent raises no change signal. The parent was
    // saved before, so it has an id to refer to.
    thai->setParentCuisine(asian.get());
    EXPECT_EQ(changed.count(), 0);
    ASSERT_EQ(thai->Save(), twRecordSuccess);
    // The temporary record lives until the end of this statement, long enough for its parent's
    // name to be compared.
    EXPECT_EQ(get<Cuisine>(twItemType::Cuisine, thai->ID())->ParentCuisine()->Name(),
              QStringLiteral("Asian"));
    // A cuisine that is a parent is not in use.
    EXPECT_EQ(asian->Delete(), twRecordSuccess);

    auto pantry = create<Location>(twItemType::Location);
    pantry->setName(QStringLiteral("Pantry"));
    ASSERT_EQ(pantry->Save(), twRecordSuccess);
    auto wok = create<Equipment>(twItemType::EquipmentResource);
    wok->setName(QStringLiteral("Wok"));
    wok->setNotes(QStringLiteral("carbon steel"));
    wok->setIsResource(true);
    wok->setLocation(pantry.get());
    ASSERT_EQ(wok->Save(), twRecordSuccess);
    auto stored = get<Equipment>(twItemType::EquipmentResource, wok->ID());
    EXPECT_EQ(stored->Location()->Name(), QStringLiteral("Pantry"));
    EXPECT_EQ(stored->Notes(), QStringLiteral("carbon steel"));
    EXPECT_TRUE(stored->IsResource());
    EXPECT_FALSE(stored->IsExercise());
    QSignalSpy equipmentChanged(stored.get(), &Record::PropertyChange);
    // Passing null clears the link to id 0, again without a signal, and reading the location then
    // gives an empty one.
    stored->setLocation(nullptr);
    EXPECT_EQ(stored->LocationID(), 0);
    EXPECT_EQ(equipmentChanged.count(), 0);
    EXPECT_EQ(stored->Location()->ID(), 0);
}

// A cuisine is never grouped under itself, directly or through the cuisines under it; the
// refused save changes no row.
TEST_F(PlacesAndToolsTest, ACuisineIsNeverItsOwnParentOrAncestor)
{
    // Saves a new cuisine under the given parent, or at the top for null. It uses EXPECT because
    // an ASSERT cannot leave a function that returns a value.
    const auto stored = [this](const QString& name, Cuisine* parent) {
        auto cuisine = create<Cuisine>(twItemType::Cuisine);
        cuisine->setName(name);
        cuisine->setParentCuisine(parent);
        EXPECT_EQ(cuisine->Save(), twRecordSuccess) << name.toStdString();
        return cuisine;
    };
    auto asian = stored(QStringLiteral("Asian"), nullptr);
    auto thai = stored(QStringLiteral("Thai"), asian.get());
    auto isan = stored(QStringLiteral("Isan"), thai.get());

    // The chain is Asian, Thai, Isan from the top down. The first attempt puts Asian under itself;
    // the second puts it under Isan, whose parent's parent is Asian.
    asian->setParentCuisine(asian.get());
    EXPECT_EQ(asian->Save(), twErrCuisineParentLoop);
    asian->setParentCuisine(isan.get());
    EXPECT_EQ(asian->Save(), twErrCuisineParentLoop);
    // Read again from the database, the parent is still 0, although the object in memory holds the
    // refused one.
    EXPECT_EQ(get<Cuisine>(twItemType::Cuisine, asian->ID())->ParentID(), 0);
    // A sibling branch is no loop.
    auto chinese = stored(QStringLiteral("Chinese"), nullptr);
    // The new parent has none of its own, so the way up ends there. The same object can be saved
    // after two refusals once its parent is acceptable.
    asian->setParentCuisine(chinese.get());
    EXPECT_EQ(asian->Save(), twRecordSuccess);
}

TEST_F(PlacesAndToolsTest, EquipmentListedOnlyByRecipesIsDeletedAndLeavesThem)
{
    auto oven = create<Equipment>(twItemType::EquipmentResource);
    oven->setName(QStringLiteral("Oven"));
    ASSERT_EQ(oven->Save(), twRecordSuccess);
    // A link row alone is enough here; the test creates no recipe for it.
    execute(QStringLiteral("INSERT INTO recipes_equipment (recipe_id, equipment_id) VALUES (1, ?)"),
            {oven->ID()});
    // Unlike a row in exercises, this link does not block the delete, and it has to disappear
    // together with the equipment.
    EXPECT_EQ(oven->Delete(), twRecordSuccess);
    EXPECT_EQ(count(QStringLiteral("recipes_equipment"), QStringLiteral("equipment_id = ?"),
                    {oven->ID()}),
              0);
}

#pragma pop_macro("EOF")
