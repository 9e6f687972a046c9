/*
 * Tests the entry list in its two roles. A time-ordered column list creates entries and works out
 * their slots; a slot list takes in those same entries, orders them and gives them column numbers.
 * The layout cases follow a fixed order: fill the slot list, call ResetLayout, then
 * ArrangeColumns. The other cases cover keys, lookup, signals and the width of the counters.
 */
#include "DayItems.h"
#include "DayBox.h"
#include "DayItem.h"
#include "KvError.h"
#include "Variant.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

QDateTime listTime(int hour, int minute)
{
    return QDateTime(QDate(2026, 3, 9), QTime(hour, minute));
}

// A slot list of slot 18 holding entries of a column.
struct SlotList
{
    // Members are destroyed in reverse order, so the slot list goes before the column list whose
    // Add created the entries.
    DayItems column;
    DayItems slot;

    SlotList()
    {
        // Set before the first Add, because Add is where a time-ordered list works out the start
        // and end slots.
        column.setTimeOrdered(true);
        slot.setSlotIndex(18);
    }
    DayItem* add(const QString& key, QDateTime start, QDateTime end)
    {
        // The same entry object goes into both lists, so a column number given by the slot list is
        // seen through either.
        DayItem* item = column.Add(key, QString(), -1, start, end, key);
        slot.InsertByTime(item);
        return item;
    }
    QStringList keys() const
    {
        // Each text is key/column in list order, so one comparison checks both the order and the
        // columns.
        QStringList keys;
        for (DayItem* item : slot.NewEnum())
            keys << item->Key() + QLatin1Char('/') + QString::number(item->Column());
        return keys;
    }
};

} // namespace

TEST(DayItems, AutomaticKeysAreNeverHandedOutTwice)
{
    DayItems list;
    for (int i = 0; i < 3; ++i)
        list.Add(QStringLiteral("Entry"));
    // Positions count from 1, so this is the last of the three.
    EXPECT_EQ(list.Item(3)->Key(), QStringLiteral("itm3"));
    list.Remove(QStringLiteral("ITM1"));
    ASSERT_EQ(list.Count(), 2);
    // The count-based key would be itm3 again and fail; the next unused number is taken.
    DayItem* added = list.Add(QStringLiteral("Another"));
    EXPECT_EQ(added->Key(), QStringLiteral("itm4"));
    // An explicit key of the automatic form uses up its number, so the next automatic key is itm6.
    list.Add(QStringLiteral("Explicit"), QString(), 0, QVariant(), QVariant(), "itm5");
    EXPECT_EQ(list.Add(QStringLiteral("Next"))->Key(), QStringLiteral("itm6"));
    EXPECT_EQ(list.Count(), 5);
}

TEST(DayItems, AddRefusesADuplicateKeyAndRaisesNothing)
{
    DayItems list;
    QSignalSpy added(&list, &DayItems::ItemAdded);
    DayItem* first = list.Add(QStringLiteral("Lunch"), "tag", 3, QVariant(), QVariant(), "L");
    EXPECT_EQ(added.count(), 1);
    EXPECT_EQ(first->IconIndex(), 3);
    EXPECT_EQ(list.Item(QStringLiteral("l")), first);
    EXPECT_EQ(list.Item(1), first);
    // Caught by hand rather than with EXPECT_THROW, so that the error number can be checked too.
    try {
        list.Add(QStringLiteral("Again"), QString(), 0, QVariant(), QVariant(), "L");
        FAIL() << "a duplicate key was accepted";
    } catch (const KvError& error) {
        EXPECT_EQ(error.number(), 457);
    }
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(added.count(), 1);
    // Item raises an error for a position past the end as well as for an unknown key; Remove
    // ignores both.
    EXPECT_THROW(list.Item(2), KvError);
    EXPECT_THROW(list.Item(QStringLiteral("none")), KvError);

    DayItem* plain = list.Add(QStringLiteral("Plain"));
    // Add without an icon argument gives icon 0, while a DayItem made directly starts at -1. Times
    // left out stay at ZeroDate.
    EXPECT_EQ(plain->IconIndex(), 0);
    EXPECT_EQ(plain->StartDateTime(), DayItem::ZeroDate());
}

TEST(DayItems, RemoveTellsBeforeItRemovesAndPassesOverUnknownKeys)
{
    DayItems list;
    list.Add(QStringLiteral("One"));
    list.Add(QStringLiteral("Two"));
    // No count can be -1, so finding it unchanged after the two useless removals proves that the
    // handler did not run.
    int countSeen = -1;
    QString keySeen;
    QObject::connect(&list, &DayItems::ItemRemoved, [&](DayItem* item) {
        countSeen = list.Count();
        keySeen = item->Key();
    });
    list.Remove(QStringLiteral("missing"));
    list.Remove(9);
    EXPECT_EQ(countSeen, -1);
    list.Remove(1);
    // The handler saw both entries: the signal comes before the removal, while the entry and its
    // key can still be read.
    EXPECT_EQ(countSeen, 2);
    EXPECT_EQ(keySeen, QStringLiteral("itm1"));
    EXPECT_EQ(list.Count(), 1);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(DayItems, VisibleChangesAreAnnouncedBeforeTheyAreStored)
{
    DayItems list;
    QSignalSpy visible(&list, &DayItems::ItemVisible);
    // The list is visible from the start, so setting the same value raises no signal.
    list.setVisible(true);
    EXPECT_EQ(visible.count(), 0);
    bool stateSeen = true;
    QObject::connect(&list, &DayItems::ItemVisible, [&]() { stateSeen = list.Visible(); });
    list.setVisible(false);
    ASSERT_EQ(visible.count(), 1);
    // A null entry in the signal means the list as a whole.
    EXPECT_EQ(visible[0][0].value<DayItem*>(), nullptr);
    EXPECT_FALSE(visible[0][1].toBool());
    // The handler still read the old value, so a receiver has to use the signal's argument and not
    // ask the list.
    EXPECT_TRUE(stateSeen);
}

TEST(DayItems, TimeOrderedListsWorkOutTheSlots)
{
    struct Case
    {
        QVariant start;
        QVariant end;
        qint16 startSlot;
        qint16 endSlot;
    };
    // The start rounds down and the end rounds up to a half hour; the end slot is the last one
    // filled. 9:10 to 9:40 becomes 9:00 to 10:00, boundaries 18 and 20, so slots 18 to 19. An end
    // on the next day is cut off at slot 47.
    const Case cases[] = {
        {listTime(9, 0), listTime(10, 0), 18, 19},
        {listTime(9, 15), listTime(9, 45), 18, 19},
        {listTime(9, 0), listTime(9, 30), 18, 18},
        {listTime(9, 10), listTime(9, 40), 18, 19},
        {listTime(23, 0), listTime(23, 30), 46, 46},
        {listTime(9, 0), QVariant(), 18, 18}, // the end is 30 minutes after the start
        {listTime(9, 0), Vb::empty(), 0, 0},  // an Empty time computes no slots
        // Entries that reach midnight fill the day to its last slot instead of ending at -1.
        {listTime(23, 0), QDateTime(QDate(2026, 3, 10), QTime(0, 0)), 46, 47},
        {listTime(23, 30), listTime(23, 45), 47, 47},
        {listTime(22, 0), QDateTime(QDate(2026, 3, 11), QTime(4, 0)), 44, 47},
    };
    for (const Case& test : cases) {
        DayItems list;
        list.setTimeOrdered(true);
        DayItem* item = list.Add(QStringLiteral("Entry"), QString(), -1, test.start, test.end);
        EXPECT_EQ(item->StartSlot(), test.startSlot) << test.start.toString().toStdString();
        EXPECT_EQ(item->EndSlot(), test.endSlot) << test.end.toString().toStdString();
    }
}

TEST(DayItems, SlotListsPutTheLongestEntryFirst)
{
    SlotList list;
    list.add("a", listTime(9, 0), listTime(10, 0));
    list.add("b", listTime(9, 0), listTime(9, 30));
    list.add("c", listTime(9, 0), listTime(9, 45));
    // The lengths are 60, 45 and 30 minutes. c came last but goes in ahead of b, which moves from
    // column 2 to column 3.
    EXPECT_EQ(list.keys(), (QStringList{"a/1", "c/2", "b/3"}));
    // The shortest entry, and the one with the latest start, goes to the end without moving the
    // others.
    list.add("d", listTime(9, 5), listTime(9, 20));
    EXPECT_EQ(list.keys(), (QStringList{"a/1", "c/2", "b/3", "d/4"}));
}

TEST(DayItems, ArrangeColumnsFillsTheGapsBetweenPassingEntries)
{
    struct Case
    {
        qint16 firstPassing;
        qint16 secondPassing;
        QStringList expected;
    };
    // Passing entries must keep their columns and new ones take what is free. With 1 and 3
    // occupied, n1 and n2 get 2 and 4; with 3 and 4 occupied, columns 1 and 2 are left for them.
    // The list itself ends up in column order.
    const Case cases[] = {
        {1, 3, {"p1/1", "n1/2", "p2/3", "n2/4"}},
        {3, 4, {"n2/1", "n1/2", "p1/3", "p2/4"}},
    };
    for (const Case& test : cases) {
        SlotList list;
        // Two entries that began in slot 17 and pass through slot 18 in their columns.
        for (const auto& [key, column] :
             {std::pair{"p1", test.firstPassing}, std::pair{"p2", test.secondPassing}}) {
            DayItem* passing =
                list.column.Add(key, QString(), -1, listTime(8, 30), listTime(10, 0), key);
            // Stands for the column the entry was given in slot 17; a different one in slot 18
            // would break its box between the two rows.
            passing->setColumn(column);
            list.slot.AddExisting(passing);
        }
        list.add("n1", listTime(9, 0), listTime(9, 30));
        list.add("n2", listTime(9, 0), listTime(9, 30));
        list.slot.ResetLayout(false);
        list.slot.ArrangeColumns();
        EXPECT_EQ(list.keys(), test.expected);
    }
}

TEST(DayItems, SpanningEntriesKnowTheirRightNeighbours)
{
    SlotList list;
    // This fills slots 18 to 20 and takes column 1. The short entry takes column 2, which makes it
    // the neighbour on the right.
    DayItem* spanning = list.add("long", listTime(9, 0), listTime(10, 30));
    list.add("short", listTime(9, 0), listTime(9, 30));
    list.slot.ResetLayout(false);
    list.slot.ArrangeColumns();
    ASSERT_EQ(spanning->Neighbours()->Count(), 1);
    EXPECT_EQ(spanning->Neighbours()->Item(1)->Key(), QStringLiteral("short"));
    // The reset also empties the neighbour lists, so a new ArrangeColumns starts from nothing.
    list.slot.ResetLayout(false);
    EXPECT_EQ(spanning->Neighbours()->Count(), 0);
    // Adding the same entry again leaves it listed once.
    list.slot.AddExisting(spanning);
    EXPECT_EQ(list.slot.Count(), 2);
}

// A day may hold more entries than 16 bits count (40,000 entries on one day were counted as
// -25,536): the count, an entry's column and a block's width take 32 bits. The widths are
// checked as types here; a day view filled that far checks the counts themselves.
TEST(DayItems, CountsColumnsAndBlocksTakeThirtyTwoBits)
{
    // declval inside sizeof is never evaluated, so these checks build no objects and fail at
    // compile time.
    static_assert(sizeof(std::declval<DayItems>().Count()) >= 4);
    static_assert(sizeof(std::declval<DayItem>().Column()) >= 4);
    static_assert(sizeof(std::declval<DayBox>().BlockSize()) >= 4);
    DayItems list;
    DayItem* entry = list.Add(QStringLiteral("Dinner"));
    // Above 32767, the largest signed 16-bit value: stored in 16 bits it would come back as 40001
    // - 65536 = -25535.
    entry->setColumn(40001);
    EXPECT_EQ(entry->Column(), 40001);
    DayBox box;
    box.setBlockSize(40000);
    EXPECT_EQ(box.BlockSize(), 40000);
}
