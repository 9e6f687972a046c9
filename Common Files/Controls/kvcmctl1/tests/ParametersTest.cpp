/*
 * Checks a list of named values reached by position, counted from 1, or by name without regard to
 * case. The tests add, change and remove entries, and use errorOf to turn a raised error into its
 * number, where 0 means that none was raised. Names are looked up by a key made when an entry is
 * added, so an entry can be in the list without being found by its name.
 */
#include "Parameters.h"

#include "KvError.h"
#include "TestSupport.h"

#include <QObject>
#include <gtest/gtest.h>

using TestSupport::errorOf;

TEST(Parameters, IndexHoldsOnlyTheFirstEntryOfAName)
{
    Parameters bag;
    bag.Add(QStringLiteral("Recipe"), QStringLiteral("A"));
    bag.Add(QStringLiteral("recipe"), QStringLiteral("B"));
    EXPECT_EQ(bag.Count(), 2);
    // The second "recipe" does not replace the first; B can be reached by its position alone.
    EXPECT_EQ(bag.Item(QStringLiteral("RECIPE")).Value().toString(), QStringLiteral("A"));
    EXPECT_EQ(bag[2].Value().toString(), QStringLiteral("B"));
    QStringList seen;
    for (const Parameter& entry : bag)
        seen << entry.Value().toString();
    EXPECT_EQ(seen, QStringList({QStringLiteral("A"), QStringLiteral("B")}));

    bag.Remove(QStringLiteral("Recipe"));
    EXPECT_EQ(bag.Count(), 1);
    EXPECT_EQ(bag[1].Value().toString(), QStringLiteral("B"));
    // Removing A does not pass its key on to B, so the name is now unknown and valueOr falls back
    // to 7.
    EXPECT_EQ(errorOf([&] { bag.Item(QStringLiteral("Recipe")); }), 5);
    EXPECT_EQ(bag.valueOr(QStringLiteral("Recipe"), 7).toInt(), 7);

    // The clone is built with Add, so its first "recipe" is keyed again.
    const auto clone = bag.Clone();
    EXPECT_EQ(clone->Item(QStringLiteral("Recipe")).Value().toString(), QStringLiteral("B"));
}

TEST(Parameters, RaisesFiveForUnknownNamesAndNineForBadPositions)
{
    Parameters bag;
    bag.Add(QStringLiteral("a"), 1);
    EXPECT_EQ(errorOf([&] { bag.Item(0); }), 9);
    EXPECT_EQ(errorOf([&] { bag.Item(2); }), 9);
    EXPECT_EQ(errorOf([&] { bag.Remove(2); }), 9);
    EXPECT_EQ(errorOf([&] { bag.Item(QStringLiteral("b")); }), 5);
    EXPECT_EQ(errorOf([&] { bag.Remove(QStringLiteral("b")); }), 5);
    // A QVariant chooses by its content: the number 1.0 is a position, the string "A" a name.
    EXPECT_EQ(errorOf([&] { bag.Item(QVariant(1.0)); }), 0);
    EXPECT_EQ(errorOf([&] { bag.Remove(QVariant(QStringLiteral("A"))); }), 0);
    EXPECT_EQ(bag.Count(), 0);
}

TEST(Parameters, ItemIsTheEntryItselfAndRenamingKeepsItsKey)
{
    Parameters bag;
    bag.Add(QStringLiteral("Force"), false);
    // The subscript gives the entry itself, not a copy, so the new value is kept in the bag.
    bag[QStringLiteral("force")].setValue(true);
    bag.Item(1).setName(QStringLiteral("Other"));
    EXPECT_TRUE(bag.Item(QStringLiteral("FORCE")).Value().toBool());
    EXPECT_FALSE(bag.contains(QStringLiteral("Other")));
}

TEST(Parameters, CloneSharesObjectsAndCopiesEverythingElse)
{
    QObject shared;
    Parameters bag;
    bag.Add(QStringLiteral("Object"), QVariant::fromValue(&shared));
    bag.Add(QStringLiteral("List"), QVariantList{1, 2});
    const auto clone = bag.Clone();

    clone->Item(QStringLiteral("Object")).Value().value<QObject*>()->setObjectName("seen");
    EXPECT_EQ(shared.objectName(), QStringLiteral("seen"));
    // Replacing the value in the clone leaves the original alone: the two share the object pointed
    // to, not the entry.
    clone->Item(QStringLiteral("Object")).setValue(5);
    EXPECT_EQ(bag.Item(QStringLiteral("Object")).Value().value<QObject*>(), &shared);

    clone->Item(QStringLiteral("List")).setValue(QVariantList{3});
    EXPECT_EQ(bag.Item(QStringLiteral("List")).Value().toList().size(), 2);
}

TEST(Parameters, ADeletedObjectReadsAsNull)
{
    Parameters bag;
    auto* object = new QObject;
    bag.Add(QStringLiteral("Panel"), QVariant::fromValue(object));
    delete object;
    // Add was given a plain pointer, so the null shows that the entry follows the object's
    // lifetime instead of keeping its old address.
    EXPECT_EQ(bag.Item(QStringLiteral("Panel")).Value().value<QObject*>(), nullptr);
}

TEST(Parameters, ClearAndClearAndAdd)
{
    Parameters bag;
    bag.Clear();
    EXPECT_EQ(bag.Count(), 0);
    bag.Add(QStringLiteral("a"), 1);
    bag.Add(QStringLiteral("b"), 2);
    bag.Add(QStringLiteral("c"), 3);
    auto held = bag.entry(2);
    bag.ClearAndAdd(QStringLiteral("Link"), QStringLiteral("x"));
    EXPECT_EQ(bag.Count(), 1);
    EXPECT_EQ(bag[1].Name(), QStringLiteral("Link"));
    EXPECT_EQ(held->Value().toInt(), 2); // a caller's hold outlives the bag's
    EXPECT_EQ(errorOf([&] { bag.Item(QStringLiteral("b")); }), 5);
    EXPECT_EQ(bag.Version(), QStringLiteral("1.0.16"));
}
