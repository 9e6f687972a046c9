/*
 * Exercises a collection of day groups from outside: keys and signals, removal, title drawing, and
 * the filing of entries into slots. Slots are half hours counted from midnight, so 9:00 is slot 18
 * and 23:30 is slot 47. Each test builds its own collection, and the group pointers it uses come
 * from Add on that collection.
 */
#include "DayGroups.h"
#include "DayGroup.h"
#include "DayItem.h"
#include "DayItems.h"
#include "KvError.h"

#include <QPainter>
#include <QPixmap>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

QDateTime at(int hour, int minute)
{
    return QDateTime(QDate(2026, 12, 18), QTime(hour, minute));
}

DayItem* addEntry(DayGroup& group, const QString& key, QDateTime start, QDateTime end)
{
    // The key also serves as the first argument, so one word is enough to add an entry and to
    // remove it later.
    return group.Items()->Add(key, QString(), 0, start, end, key);
}

QList<int> blockSizes(DayGroup& group, int first, int last)
{
    // Both ends are included: 18 to 22 gives five sizes.
    QList<int> sizes;
    for (int slot = first; slot <= last; ++slot)
        sizes.append(group.Box(slot).BlockSize());
    return sizes;
}

} // namespace

TEST(DayGroups, ThePlaceholderGoesWithTheFirstAddAndKeysNeverRepeat)
{
    DayGroups groups;
    // Added before the spies are attached, so the placeholder does not show up in their counts.
    groups.Add(QString(), QString(), QStringLiteral("_TEMP"));
    QSignalSpy added(&groups, &DayGroups::GroupAdded);
    QSignalSpy removed(&groups, &DayGroups::GroupRemoved);
    DayGroup* first = groups.Add(QStringLiteral("Soup"));
    // The placeholder still counted when the key was formed, hence 2 and not 1. It then goes
    // without a GroupRemoved signal.
    EXPECT_EQ(first->Key(), "grp2");
    EXPECT_EQ(groups.Count(), 1);
    EXPECT_EQ(removed.count(), 0);
    // The count alone would give "grp2" again.
    EXPECT_EQ(groups.Add(QStringLiteral("Bread"))->Key(), "grp3");
    // Keys are compared without regard to case, so this clashes with "grp2". The refused call
    // changes neither the count nor the number of GroupAdded signals.
    EXPECT_THROW(groups.Add(QStringLiteral("Again"), QString(), QStringLiteral("GRP2")), KvError);
    EXPECT_EQ(groups.Count(), 2);
    EXPECT_EQ(added.count(), 2);
    EXPECT_EQ(groups.Item(QStringLiteral("Grp2")), first);
    EXPECT_THROW(groups.Item(QStringLiteral("R12")), KvError);
}

TEST(DayGroups, RemoveAndClearReportAsTheViewExpects)
{
    DayGroups groups;
    DayGroup* soup = groups.Add(QStringLiteral("Soup"), QString(), QStringLiteral("R1"));
    groups.Add(QStringLiteral("Bread"), QString(), QStringLiteral("R2"));
    int countWhenRemoved = 0;
    QList<DayGroup*> removed;
    // The count is read inside the handler: 2 shows that the signal comes while the group is still
    // in the collection.
    QObject::connect(&groups, &DayGroups::GroupRemoved, [&](DayGroup* group) {
        removed.append(group);
        countWhenRemoved = groups.Count();
    });
    // An unknown key is passed over here without a signal, whereas Item throws for one.
    groups.Remove(QStringLiteral("R9"));
    EXPECT_TRUE(removed.isEmpty());
    groups.Remove(QStringLiteral("r1"));
    EXPECT_EQ(removed, QList<DayGroup*>{soup});
    EXPECT_EQ(countWhenRemoved, 2);
    EXPECT_EQ(groups.Count(), 1);
    // Clear reports a null group, so a handler of GroupRemoved must be ready for that.
    groups.Clear();
    EXPECT_EQ(removed.size(), 2);
    EXPECT_EQ(removed.last(), nullptr);
    EXPECT_EQ(groups.Count(), 0);
}

TEST(DayGroup, CaptionsVisibilityAndTitleDrawing)
{
    DayGroups groups;
    DayGroup* group = groups.Add(QStringLiteral("Fish & Chips"));
    EXPECT_EQ(group->Caption(), "Fish && Chips");
    group->setCaption(QStringLiteral("  "));
    EXPECT_EQ(group->Caption(), "  ");

    QList<bool> reported;
    QObject::connect(&groups, &DayGroups::GroupVisible, [&](DayGroup* seen, bool visible) {
        EXPECT_EQ(seen, group);
        EXPECT_EQ(seen->Visible(), visible);
        reported.append(visible);
    });
    // The group is visible already, so this call reports nothing; only the change to false does,
    // and by then Visible() gives the new value.
    group->setVisible(true);
    group->setVisible(false);
    EXPECT_EQ(reported, QList<bool>{false});
    EXPECT_EQ(groups.VisibleCount(), 0);

    // Without a border a filled title starts one pixel below its rectangle's top.
    QPixmap title(60, 30);
    title.fill(Qt::white);
    group->setCaption(QString());
    group->setShowBorder(false);
    group->setBackColor(0x0000FF); // red
    {
        // The inner scope ends the painter before the pixmap is read back.
        QPainter painter(&title);
        group->DrawTitle(painter, {0, 5, 60, 25}, Qt::black);
    }
    const QImage image = title.toImage();
    // Row 5 is the rectangle's top and stays white; the fill begins in row 6 and reaches the left
    // edge at column 0.
    EXPECT_EQ(image.pixelColor(30, 5), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(30, 6), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(0, 6), QColor(Qt::red));
}

TEST(DayGroup, EntriesAreFiledIntoTheirSlotsAndBlocksSized)
{
    DayGroups groups;
    DayGroup* group = groups.Add(QStringLiteral("Plan"));
    // 9:15 to 10:45 widens to 9:00 to 11:00, which is slots 18 to 21.
    DayItem* long_ = addEntry(*group, QStringLiteral("L"), at(9, 15), at(10, 45));
    for (int slot = 18; slot <= 21; ++slot) {
        ASSERT_NE(group->Box(slot).SlotItems(), nullptr) << slot;
        EXPECT_EQ(group->Box(slot).SlotItems()->Count(), 1) << slot;
    }
    EXPECT_EQ(group->Box(22).SlotItems(), nullptr);
    group->Items()->Remove(long_->Key());

    addEntry(*group, QStringLiteral("A"), at(9, 0), at(10, 0));
    addEntry(*group, QStringLiteral("B"), at(9, 30), at(10, 30));
    addEntry(*group, QStringLiteral("C"), at(11, 0), at(11, 30));
    // A fills slots 18 and 19, B 19 and 20. They share slot 19, so all three slots get width 2;
    // slot 21 is empty, and C stands alone in 22.
    EXPECT_EQ(blockSizes(*group, 18, 22), (QList<int>{2, 2, 2, 0, 1}));
    group->Items()->Remove(QStringLiteral("B"));
    EXPECT_EQ(blockSizes(*group, 18, 20), (QList<int>{1, 1, 0}));
    // A slot that once held an entry keeps its empty list; one that was never used, like 22 above,
    // has a null list.
    EXPECT_EQ(group->Box(20).SlotItems()->Count(), 0);
}

TEST(DayGroup, AnEntryEndingAtMidnightReachesTheLastSlot)
{
    DayGroups groups;
    DayGroup* group = groups.Add(QStringLiteral("Late"));
    // The end rounds up to midnight, which is 0:00 of the next day, yet the entry must fill slots
    // 46 and 47.
    addEntry(*group, QStringLiteral("Night"), at(23, 0), at(23, 45));
    ASSERT_NE(group->Box(47).SlotItems(), nullptr);
    EXPECT_EQ(group->Box(47).SlotItems()->Count(), 1);
    EXPECT_EQ(group->Box(46).BlockSize(), 1);
}
