/*
 * Two table-driven tests walk over kinds of record lists, where plain function pointers hide each
 * concrete class behind QObject. SetUp logs on and stores rows under a fixed owner id. Each test
 * then loads once undisturbed, which shows that the rows are there, and repeats the load on a
 * fresh object with a zero timer armed to delete it. The first test deletes the collection and
 * expects false from its load; the second deletes the owning record and expects a null list. The
 * timer has to be armed before the load, since the load is what runs it.
 */
#include "Application.h"
#include "CabinetItems.h"
#include "Cookbook.h"
#include "CookbookChapter.h"
#include "CookbookChapters.h"
#include "CookbookItems.h"
#include "Database.h"
#include "DistributionList.h"
#include "DistributionListMembers.h"
#include "Ingredient.h"
#include "IngredientAlternative.h"
#include "IngredientAlternatives.h"
#include "IngredientMeasures.h"
#include "IngredientMultiples.h"
#include "Namespace.h"
#include "Nutrients.h"
#include "Recipe.h"
#include "SessionFixture.h"
#include "SessionTest.h"
#include "Supplier.h"
#include "SupplierAisles.h"
#include "SupplierIngredients.h"
#include "Technique.h"
#include "TechniqueItems.h"
#include "Test.h"
#include "TestResults.h"

#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

using namespace TW3Lib;

// Loads that serve the event loop between rows: whatever a timer does meanwhile, deleting the
// collection or its owner included, the load ends without touching what is gone.

namespace {

// The statements below spell this number out, so a change here has to be made in their text too.
constexpr qint32 kOwner = 9001;

// Two stored rows of the owner for every kind below.
const char* const kStoredRows[] = {
    "INSERT INTO suppliers_ingredients (supp_id) VALUES (9001), (9001)",
    "INSERT INTO suppliers_departments (supp_id) VALUES (9001), (9001)",
    "INSERT INTO ingredients_alternatives (ingredient_id) VALUES (9001), (9001)",
    "INSERT INTO ingredients_measures (ingredient_id) VALUES (9001), (9001)",
    "INSERT INTO ingredients_multiples (alternative_id) VALUES (9001), (9001)",
    "INSERT INTO cookbooks_chapters (cookbook_id) VALUES (9001), (9001)",
    "INSERT INTO cookbooks_items (chapter_id) VALUES (9001), (9001)",
    "INSERT INTO cookbooks_nutrients (cookbook_id, nutrient_id) VALUES (9001, 1), (9001, 2)",
    "INSERT INTO techniques_text (technique_id) VALUES (9001), (9001)",
    "INSERT INTO tests_results (test_id) VALUES (9001), (9001)",
    "INSERT INTO distributionlists_members (list_id) VALUES (9001), (9001)",
    "INSERT INTO recipes_nutrients (recipe_id, nutrient_id) VALUES (9001, 1), (9001, 2)",
    "INSERT INTO cabinet (ing_id) VALUES (9001), (9002)",
};

// A collection (or value set) of one kind, and its load of the owner's rows.
struct CollectionKind
{
    const char* name;
    // The caller owns the result and deletes it through QObject, so each call has to hand out an
    // object of its own.
    QObject* (*make)(Application* application);
    bool (*load)(QObject* collection);
};

template <class Collection> QObject* makeCollection(Application* application)
{
    auto* collection = new Collection();
    collection->Init(application);
    return collection;
}

// The static_cast is unchecked: the object must come from the make function of the same kind.
// collectionKind keeps that true by filling both pointers from one template argument.
template <class Collection> bool loadOwnerRows(QObject* collection)
{
    return static_cast<Collection*>(collection)->Load(kOwner);
}

template <class Collection> CollectionKind collectionKind()
{
    return {Collection::staticMetaObject.className(), makeCollection<Collection>,
            loadOwnerRows<Collection>};
}

// Nutrients is told its table and key column here, before the load, which is why it needs a maker
// of its own instead of makeCollection.
QObject* makeRecipeValues(Application* application)
{
    Nutrients* values = application->GetNutrients();
    values->setTableName(QStringLiteral("recipes_nutrients"));
    values->setForeignKey(QStringLiteral("recipe_id"));
    return values;
}

const CollectionKind kCollections[] = {
    collectionKind<SupplierIngredients>(),
    collectionKind<SupplierAisles>(),
    collectionKind<IngredientAlternatives>(),
    collectionKind<IngredientMeasures>(),
    collectionKind<IngredientMultiples>(),
    collectionKind<CookbookChapters>(),
    collectionKind<CookbookItems>(),
    collectionKind<TechniqueItems>(),
    collectionKind<TestResults>(),
    collectionKind<DistributionListMembers>(),
    collectionKind<CabinetItems>(),
    {"Nutrients", makeRecipeValues, loadOwnerRows<Nutrients>},
};

// A stored record and the read of one of its lists of rows.
struct OwnerKind
{
    const char* name;
    QObject* (*make)(Application* application);
    QObject* (*read)(QObject* owner);
};

// Only the id is set and no record is loaded; the id is what links the owner to the rows stored
// under 9001.
template <class Owner> QObject* makeOwner(Application* application)
{
    auto* owner = new Owner();
    owner->Init(application);
    owner->setID(kOwner);
    return owner;
}

// The member function is a template argument, not a captured value, so the lambda captures nothing
// and can convert to the plain function pointer that OwnerKind holds.
template <class Owner, auto list> OwnerKind ownerKind(const char* name)
{
    return {name, makeOwner<Owner>,
            [](QObject* owner) -> QObject* { return (static_cast<Owner*>(owner)->*list)(); }};
}

const OwnerKind kOwners[] = {
    ownerKind<Supplier, &Supplier::Ingredients>("Supplier.Ingredients"),
    ownerKind<Supplier, &Supplier::Aisles>("Supplier.Aisles"),
    ownerKind<Ingredient, &Ingredient::Alternatives>("Ingredient.Alternatives"),
    ownerKind<Ingredient, &Ingredient::Measures>("Ingredient.Measures"),
    ownerKind<IngredientAlternative, &IngredientAlternative::Multiples>(
        "IngredientAlternative.Multiples"),
    ownerKind<Cookbook, &Cookbook::Chapters>("Cookbook.Chapters"),
    ownerKind<Cookbook, &Cookbook::Nutrients>("Cookbook.Nutrients"),
    ownerKind<CookbookChapter, &CookbookChapter::Items>("CookbookChapter.Items"),
    ownerKind<Technique, &Technique::Items>("Technique.Items"),
    ownerKind<Test, &Test::Results>("Test.Results"),
    ownerKind<DistributionList, &DistributionList::Members>("DistributionList.Members"),
    ownerKind<Recipe, &Recipe::Nutrients>("Recipe.Nutrients"),
};

class YieldingLoadTest : public SessionTest
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes the test body be skipped, so neither test runs without a
        // logon or with rows missing.
        ASSERT_TRUE(m_fixture.logon());
        KvADO::Database* database = application()->Session()->Database();
        for (const char* statement : kStoredRows)
            ASSERT_TRUE(database->ExecuteSQL(QString::fromLatin1(statement))) << statement;
    }
    Application* application() { return &m_fixture.application(); }
};

// Deleted by the first event the load serves.
void deleteOnFirstYield(QObject* object)
{
    // A zero timer does not fire inside this call but at the next pass of the event loop. The
    // object is also the timer's context, so the lambda is dropped if the object dies earlier by
    // other means.
    QTimer::singleShot(0, object, [object] { delete object; });
}

TEST_F(YieldingLoadTest, ALoadEndsWhenItsCollectionIsDeletedBetweenRows)
{
    for (const CollectionKind& kind : kCollections) {
        SCOPED_TRACE(kind.name);
        const std::unique_ptr<QObject> kept(kind.make(application()));
        EXPECT_TRUE(kind.load(kept.get()));
        // The count is read as a property because the kinds share no type but QObject. It is a
        // lower bound: the cabinet rows, for one, are stored under two different ids, 9001 and
        // 9002.
        EXPECT_GE(kept->property("Count").toInt(), 2);

        // Held by a raw pointer because the timer deletes it during the load; a unique_ptr would
        // delete it a second time.
        QObject* deleted = kind.make(application());
        deleteOnFirstYield(deleted);
        EXPECT_FALSE(kind.load(deleted));
    }
}

TEST_F(YieldingLoadTest, AReadGivesNoneWhenItsOwnerIsDeletedBetweenRows)
{
    for (const OwnerKind& kind : kOwners) {
        SCOPED_TRACE(kind.name);
        const std::unique_ptr<QObject> kept(kind.make(application()));
        QObject* rows = kind.read(kept.get());
        // Fatal, unlike the other checks in the loop, because the next line dereferences the list.
        ASSERT_TRUE(rows);
        EXPECT_EQ(rows->property("Count").toInt(), 2);

        QObject* deleted = kind.make(application());
        deleteOnFirstYield(deleted);
        EXPECT_EQ(kind.read(deleted), nullptr);
    }
}

} // namespace
