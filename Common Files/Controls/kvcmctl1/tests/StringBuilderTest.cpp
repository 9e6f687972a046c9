/*
 * Pins down how StringBuilder grows its buffer, which positions it accepts and how it searches.
 * Insert and Remove count from 0 while Find counts from 1, so the tests keep the two apart. Error
 * cases go through errorOf, and the text is read again afterwards to show that a refused call
 * changed nothing.
 */
#include "StringBuilder.h"

#include "KvError.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using TestSupport::errorOf;

namespace {

// Replaces the whole text and returns the same builder, so that a call can be chained; the caller
// still owns it.
StringBuilder* builderWith(StringBuilder& builder, const QString& text)
{
    builder.setTheString(text);
    return &builder;
}

} // namespace

TEST(StringBuilder, GrowsInWholeChunks)
{
    StringBuilder builder;
    EXPECT_EQ(builder.Length(), 0);
    EXPECT_EQ(builder.Capacity(), 0);
    EXPECT_EQ(builder.ChunkSize(), 8192);
    EXPECT_TRUE(builder.ToString().isEmpty());
    builder.Append(QStringLiteral("abc"));
    EXPECT_EQ(builder.Length(), 3);
    EXPECT_EQ(builder.Capacity(), 8192);

    StringBuilder small;
    small.setChunkSize(4);
    small.setChunkSize(0); // ignored: the step stays positive
    EXPECT_EQ(small.ChunkSize(), 4);
    // Ten characters in steps of 4 take three steps, hence 12.
    small.Append(QStringLiteral("0123456789"));
    EXPECT_EQ(small.Capacity(), 12);
    // Removing text keeps the buffer; only HeapMinimize cuts it, here to one step for two
    // characters.
    small.Remove(2, 8);
    EXPECT_EQ(small.Capacity(), 12);
    small.HeapMinimize();
    EXPECT_EQ(small.Capacity(), 4);
    EXPECT_EQ(small.ToString(), QStringLiteral("01"));
    small.setTheString(QString());
    EXPECT_EQ(small.Capacity(), 0);
}

TEST(StringBuilder, InsertAndRemoveCheckTheirRange)
{
    StringBuilder builder;
    builderWith(builder, QStringLiteral("abc"))->Insert(0, QStringLiteral("x"));
    EXPECT_EQ(builder.ToString(), QStringLiteral("xabc"));
    builderWith(builder, QStringLiteral("abc"))->Insert(3, QStringLiteral("x"));
    EXPECT_EQ(builder.ToString(), QStringLiteral("abcx"));
    builderWith(builder, QStringLiteral("abc"));
    // Position 3 of "abc" means appending; 4 and -1 are out of range.
    EXPECT_EQ(errorOf([&] { builder.Insert(4, QStringLiteral("x")); }), 9);
    EXPECT_EQ(errorOf([&] { builder.Insert(-1, QStringLiteral("x")); }), 9);
    EXPECT_EQ(builder.ToString(), QStringLiteral("abc"));

    builderWith(builder, QStringLiteral("abcd"))->Remove(1, 2);
    EXPECT_EQ(builder.ToString(), QStringLiteral("ad"));
    builderWith(builder, QStringLiteral("abcd"));
    // Position 3 plus 2 characters would end at 5, past the length of 4.
    EXPECT_EQ(errorOf([&] { builder.Remove(3, 2); }), 9);
    EXPECT_EQ(errorOf([&] { builder.Remove(0, -1); }), 9);
    EXPECT_EQ(builder.ToString(), QStringLiteral("abcd"));
}

TEST(StringBuilder, FindCountsFromOne)
{
    StringBuilder builder;
    builder.setTheString(QStringLiteral("abc"));
    EXPECT_EQ(builder.Find(QStringLiteral("c")), 3);
    EXPECT_EQ(builder.Find(QStringLiteral("B")), 2);
    // Case is ignored unless the third argument is 0.
    EXPECT_EQ(builder.Find(QStringLiteral("B"), 1, 0), 0);
    // A start of 0 is taken as the first character.
    EXPECT_EQ(builder.Find(QStringLiteral("a"), 0), 1);
    builder.setTheString(QStringLiteral("abca"));
    EXPECT_EQ(builder.Find(QStringLiteral("a"), 2), 4);
    // The spare buffer after the content is never searched.
    builder.Remove(3, 1);
    EXPECT_EQ(builder.Find(QStringLiteral("a"), 2), 0);
}
