#include "KeyedCollection.h"

#include <gtest/gtest.h>

using Platform::KeyedCollection;

TEST(KeyedCollection, CountsFromOneAndFindsKeysWithoutCase)
{
    KeyedCollection<int> items;
    items.Add(10, QStringLiteral("Ten"));
    items.Add(20);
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
        return 0L;
    };
    EXPECT_EQ(numberOf([&] { items.Add(2, QStringLiteral("A")); }), 457);
    EXPECT_EQ(numberOf([&] { items.Item(0); }), 9);
    EXPECT_EQ(numberOf([&] { items.Item(2); }), 9);
    EXPECT_EQ(numberOf([&] { items.Item(QStringLiteral("b")); }), 5);
}
