/*
 * Checks the collection's positions, keys and error numbers. The first two tests use small fixed
 * cases; the last runs a long repeatable mix of changes against a plain list and compares the two
 * after each step that leaves items.
 */
#include "KeyedCollection.h"

#include <gtest/gtest.h>

using Platform::KeyedCollection;

TEST(KeyedCollection, CountsFromOneAndFindsKeysWithoutCase)
{
    KeyedCollection<int> items;
    items.Add(10, QStringLiteral("Ten"));
    items.Add(20);
    // The last argument is the position to insert before, so the order becomes 5, 10, 20 and "Ten"
    // moves to position 2.
    items.Add(5, QStringLiteral("five"), 1);
    EXPECT_EQ(items.Count(), 3);
    EXPECT_EQ(items.Item(1), 5);
    EXPECT_EQ(items.Item(QStringLiteral("TEN")), 10);
    EXPECT_EQ(items.IndexOf(QStringLiteral("ten")), 2);
    items.Remove(QStringLiteral("FIVE"));
    EXPECT_EQ(items.Item(1), 10);
    EXPECT_EQ(items.IndexOf(QStringLiteral("Ten")), 1);
}

TEST(KeyedCollection, RaisesTheOriginalErrors)
{
    KeyedCollection<int> items;
    items.Add(1, QStringLiteral("a"));
    const auto numberOf = [](auto&& call) {
        try {
            call();
        } catch (const KvError& error) {
            return error.number();
        }
        // Reached when nothing was thrown; a long, because both returns of the lambda must have
        // the same type.
        return 0L;
    };
    // Differs from the stored key "a" in case alone, so it counts as a duplicate.
    EXPECT_EQ(numberOf([&] { items.Add(2, QStringLiteral("A")); }), 457);
    // With one item, 0 and 2 are the positions just outside the valid range.
    EXPECT_EQ(numberOf([&] { items.Item(0); }), 9);
    EXPECT_EQ(numberOf([&] { items.Item(2); }), 9);
    EXPECT_EQ(numberOf([&] { items.Item(QStringLiteral("b")); }), 5);
}

// Inserts, appends and removals in any order, with lookups between them: every key keeps
// finding its own item and position, as a plain list searched from the front would.
TEST(KeyedCollection, KeysFollowTheirItemsThroughInsertsAndRemovals)
{
    KeyedCollection<int> items;
    QList<int> model;
    unsigned seed = 7;
    const auto next = [&seed](int below) {
        // A fixed seed makes each run the same. The upper bits are used because the low bits of
        // such a generator repeat after a few steps.
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % unsigned(below));
    };
    for (int step = 0; step < 2000; ++step) {
        // One value in four removes, one inserts and two append, so the list tends to grow; an
        // empty list is always appended to.
        const int action = next(4);
        if (action == 0 && !model.isEmpty()) {
            const int position = next(model.size()) + 1;
            items.Remove(position);
            model.removeAt(position - 1);
        } else if (action == 1 && !model.isEmpty()) {
            const int before = next(model.size()) + 1;
            items.Add(step, QStringLiteral("K%1").arg(step), before);
            model.insert(before - 1, step);
        } else {
            items.Add(step, QStringLiteral("k%1").arg(step));
            model.append(step);
        }
        if (model.isEmpty())
            continue;
        const int probe = model.at(next(model.size()));
        // Step numbers are unique, so the list search has one possible answer; the 1 turns its
        // zero-based index into a position.
        ASSERT_EQ(items.IndexOf(QStringLiteral("K%1").arg(probe)), model.indexOf(probe) + 1);
        ASSERT_EQ(items.Item(QStringLiteral("k%1").arg(probe)), probe);
    }
    for (int position = 1; position <= model.size(); ++position)
        ASSERT_EQ(items.IndexOf(QStringLiteral("k%1").arg(model.at(position - 1))), position);
}
