/*
 * Checks single entries: defaults, rounding of times, captions, colours, reminders and slot
 * numbers. Most cases use a bare entry; the font case needs a list with metrics, because the
 * default font is taken from there. Where both times are set, the start goes first, since setting
 * it replaces the end.
 */
#include "DayItem.h"
#include "DayItems.h"
#include "KvError.h"
#include "pcMetrics.h"

#include <gtest/gtest.h>

namespace {

QDateTime entryTime(int hour, int minute)
{
    return QDateTime(QDate(2026, 3, 9), QTime(hour, minute));
}

} // namespace

TEST(DayItem, ANewEntryHasTheDocumentedDefaults)
{
    DayItem item;
    // These are the light yellow of the palette and its hover colour, which the time bar shares.
    EXPECT_EQ(item.BackColor(), 8447227u);
    EXPECT_EQ(item.HoverColor(), 10092031u);
    EXPECT_EQ(item.TimeBarColor(), 10092031u);
    EXPECT_EQ(item.ForeColor(), 0x80000012u);
    EXPECT_EQ(item.IconIndex(), -1);
    EXPECT_FALSE(item.ShowTime());
    EXPECT_TRUE(item.ShowTimeBar());
    EXPECT_TRUE(item.Visible());
    EXPECT_EQ(item.StartDateTime(), DayItem::ZeroDate());
    EXPECT_EQ(item.Group(), nullptr);
    EXPECT_FALSE(item.HasReminder());
}

TEST(DayItem, TimesRoundToTheHalfHourAndTheEndFollowsTheStart)
{
    struct Case
    {
        QDateTime start;
        QDateTime slotStart;
        QDateTime end;
        QDateTime slotEnd;
    };
    // The slot start rounds down and the slot end rounds up. A start of 10:45 gives slot start
    // 10:30; the end follows 30 minutes later at 11:15 and gives slot end 11:30. Times on the grid
    // stay put.
    const Case cases[] = {
        {entryTime(10, 45), entryTime(10, 30), entryTime(11, 15), entryTime(11, 30)},
        {entryTime(10, 15), entryTime(10, 0), entryTime(10, 45), entryTime(11, 0)},
        {entryTime(10, 0), entryTime(10, 0), entryTime(10, 30), entryTime(10, 30)},
    };
    for (const Case& test : cases) {
        DayItem item;
        item.setStartDateTime(test.start);
        EXPECT_EQ(item.SlotStartTime(), test.slotStart) << test.start.toString().toStdString();
        EXPECT_EQ(item.EndDateTime(), test.end);
        EXPECT_EQ(item.SlotEndTime(), test.slotEnd);
    }

    DayItem item;
    item.setStartDateTime(entryTime(9, 0));
    // An end equal to the start or before it is not taken over; the entry keeps 30 minutes, 9:00
    // to 9:30.
    item.setEndDateTime(entryTime(9, 0));
    EXPECT_EQ(item.EndDateTime(), entryTime(9, 30));
    item.setEndDateTime(entryTime(8, 0));
    EXPECT_EQ(item.EndDateTime(), entryTime(9, 30));
    item.setEndDateTime(entryTime(12, 0));
    item.setStartDateTime(entryTime(10, 0)); // discards the end that was set
    EXPECT_EQ(item.EndDateTime(), entryTime(10, 30));
}

TEST(DayItem, CaptionsDoubleTheirAmpersandsUnlessBlank)
{
    DayItem item;
    item.setCaption(QStringLiteral("Salt&Pepper"));
    EXPECT_EQ(item.Caption(), QStringLiteral("Salt&&Pepper"));
    item.setCaption(QStringLiteral(" & "));
    EXPECT_EQ(item.Caption(), QStringLiteral(" && "));
    // A blank caption is kept as it is, not trimmed to nothing.
    item.setCaption(QStringLiteral("   "));
    EXPECT_EQ(item.Caption(), QStringLiteral("   "));
}

TEST(DayItem, PaletteBackColoursBringTheirHoverColour)
{
    DayItem item;
    // Teal and green have the same value in the palette, and so do their hover colours, so a
    // lookup by value gives 11778420 for either.
    item.setBackColor(kvcalctl::BackColorTeal);
    EXPECT_EQ(item.HoverColor(), 11778420u);
    EXPECT_EQ(item.TimeBarColor(), 11778420u);
    // 255 is not in the palette, so the hover colour stays the one teal brought.
    item.setBackColor(255);
    EXPECT_EQ(item.BackColor(), 255u);
    EXPECT_EQ(item.HoverColor(), 11778420u);
    item.setBackColor(kvcalctl::BackColorRed);
    EXPECT_EQ(item.HoverColor(), quint32(kvcalctl::HoverColorRed));
}

TEST(DayItem, ShowTimeLatchesOnceATimeLeavesTheGrid)
{
    DayItem item;
    // 9:10 lies off the half-hour grid and switches ShowTime on. Going back to 9:00 does not
    // switch it off; setShowTime(false) does.
    item.setStartDateTime(entryTime(9, 10));
    item.setEndDateTime(entryTime(9, 30));
    EXPECT_TRUE(item.ShowTime());
    item.setStartDateTime(entryTime(9, 0));
    item.setEndDateTime(entryTime(9, 30));
    EXPECT_TRUE(item.ShowTime());
    item.setShowTime(false);
    EXPECT_FALSE(item.ShowTime());
}

TEST(DayItem, TheDefaultFontComesOnceFromTheMetrics)
{
    DayItem bare;
    // An entry without metrics has no source for a default font, so asking for one raises an
    // error.
    EXPECT_THROW(bare.Font(), KvError);

    DayItems list;
    list.setMetrics(std::make_shared<pcMetrics>());
    list.Metrics()->GetMetrics();
    DayItem* item = list.Add(QStringLiteral("Soup"));
    const FontRef font = item->Font();
    ASSERT_TRUE(font);
    // The second call gives the same object, so a change made in place through one reference is
    // seen through the other.
    EXPECT_EQ(item->Font().get(), font.get());
}

TEST(DayItem, RemindersAndRectanglesAreKept)
{
    DayItem item;
    item.setReminderDateTime(entryTime(8, 0));
    EXPECT_TRUE(item.HasReminder());
    item.SetRect({10, 20, 110, 65});
    // The inner rectangle lies one pixel inside on each side: left 10 becomes 11, right 110
    // becomes 109.
    EXPECT_EQ(item.InnerRect(), (WinRect{11, 21, 109, 64}));
    item.setStartSlot(18);
    item.setEndSlot(19);
    EXPECT_TRUE(item.SpansSlots());
    // With start and end both at 19 the entry fills a single slot and no longer spans.
    item.setStartSlot(19);
    EXPECT_FALSE(item.SpansSlots());
}
