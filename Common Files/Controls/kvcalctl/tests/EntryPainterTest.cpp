/*
 * Checks the boxes, time bars, texts and colours that entries get when a slot of the day grid or a
 * cell is drawn onto a plain image, with no view involved. The Slot fixture keeps the entries in a
 * column's list and again in the list of one slot; draw arranges that list into columns, then
 * paints it, and the tests read the entries' boxes and the image's pixels. Boxes are kept between
 * draws, so a change to the list has to reset its layout first.
 */
#include "EntryPainter.h"
#include "DayItem.h"
#include "DayItems.h"
#include "pcMetrics.h"
#include "vbalImageList.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

QDateTime slotTime(int hour, int minute)
{
    return QDateTime(QDate(2026, 3, 9), QTime(hour, minute));
}

// A day-grid column's entries and the slot list of 09:00 (slot 18), drawn 100 pixels wide.
struct Slot
{
    QImage surface{300, 1200, QImage::Format_RGB32};
    DayItems column;
    // Holds the entries that column creates. Members are destroyed in reverse order, so this list
    // goes before the one it borrows from.
    DayItems slot;
    const WinRect area{0, 0, 300, 1100};
    // Slot 18 at 22 pixels a slot begins at y 396. The rectangle is 100 wide, so shares of the
    // width read as percentages.
    const WinRect rect{100, 396, 200, 419};

    Slot()
    {
        const auto metrics = std::make_shared<pcMetrics>();
        metrics->GetMetrics();
        column.setMetrics(metrics);
        column.setTimeOrdered(true);
        slot.setSlotIndex(18);
    }
    DayItem* add(const QString& key, QDateTime start, QDateTime end)
    {
        DayItem* item = column.Add(key, QString(), -1, start, end, key);
        slot.InsertByTime(item);
        // Without this a draw after the first would keep the old boxes and leave the new entry
        // without one.
        slot.ResetLayout(false);
        return item;
    }
    void draw(qint16 blockSize, const QColor& selection = Qt::red)
    {
        // Columns must be given out before drawing, because an entry's column and blockSize, the
        // number of columns sharing the width, decide its left and right edges.
        slot.ArrangeColumns();
        QPainter painter(&surface);
        slot.DrawSlotEntries(nullptr, painter, area, rect, 18, blockSize, nullptr, QSize(16, 16),
                             selection, false);
    }
};

} // namespace

TEST(EntryPainter, AnHourEntryFillsItsColumnWithItsTimeBar)
{
    Slot slot;
    DayItem* item = slot.add("a", slotTime(9, 0), slotTime(10, 0));
    slot.draw(1);
    // An hour is two slots, 2 * 22 = 44, and one pixel more for the border: 45.
    EXPECT_EQ(item->Rect(), (WinRect{100, 396, 200, 396 + 45}));
    EXPECT_EQ(item->BarTop(), 396);
    EXPECT_EQ(item->BarBottom(), 396 + 45);
    EXPECT_TRUE(slot.slot.LaidOut());
    // The fill and the black outline as drawn.
    EXPECT_EQ(slot.surface.pixelColor(150, 420), kvcalctl::PaintColor(item->BackColor()));
    EXPECT_EQ(slot.surface.pixelColor(150, 396), QColor(0, 0, 0));
}

TEST(EntryPainter, TheTimeBarMarksTheExactMinutes)
{
    Slot slot;
    DayItem* item = slot.add("a", slotTime(9, 10), slotTime(9, 40));
    slot.draw(1);
    // The box covers the whole of both slots it touches, 09:00 to 10:00, while the bar keeps to
    // the minutes: 10 of 30 minutes is 22 / 3, or 7 pixels, and 40 minutes come to 29, with one
    // more pixel as for the box.
    EXPECT_EQ(item->Rect().bottom, 396 + 45);
    EXPECT_EQ(item->BarTop(), 396 + 7);
    EXPECT_EQ(item->BarBottom(), 396 + 30);
    // The times are spelled out for an entry off the half hours. One from 09:00 to 09:30 shows its
    // caption alone.
    EXPECT_EQ(EntryPainter::BoxText(*item), QStringLiteral("09:10am - 09:40am a"));
}

TEST(EntryPainter, OverlappingEntriesShareTheSlotSideBySide)
{
    Slot slot;
    DayItem* first = slot.add("a", slotTime(9, 0), slotTime(9, 30));
    DayItem* second = slot.add("b", slotTime(9, 0), slotTime(9, 30));
    slot.draw(2);
    EXPECT_EQ(first->Rect().left, 100);
    EXPECT_EQ(first->Rect().right, 150);
    // Each gets half of the 100 pixels, but the second starts one pixel early so that the two
    // outlines fall on one line.
    EXPECT_EQ(second->Rect().left, 149);
    EXPECT_EQ(second->Rect().right, 200);
}

TEST(EntryPainter, ASpanningEntryWithNothingToItsRightStretches)
{
    Slot slot;
    DayItem* spanning = slot.add("a", slotTime(9, 0), slotTime(11, 0));
    slot.draw(3);
    // A third of the width would end near 133. As no other entry stands in the two columns to the
    // right, the box takes them too.
    EXPECT_EQ(spanning->Rect().right, 200);
    // Two hours are four slots, 88 pixels, and one for the border.
    EXPECT_EQ(spanning->Rect().bottom, 396 + 4 * 22 + 1);
}

TEST(EntryPainter, GeometryIsWorkedOutOnceAfterEachChange)
{
    Slot slot;
    DayItem* item = slot.add("a", slotTime(9, 0), slotTime(9, 30));
    slot.draw(1);
    item->SetRect({0, 0, 1, 1}); // a stale box stays until the list changes
    slot.draw(1);
    EXPECT_EQ(item->Rect(), (WinRect{0, 0, 1, 1}));
    slot.slot.ResetLayout(false);
    slot.draw(1);
    EXPECT_EQ(item->Rect().right, 200);
}

TEST(EntryPainter, BoxesShowNotesOnlyWhenTheySpanSlots)
{
    Slot slot;
    DayItem* shortOne = slot.add("Tea", slotTime(9, 0), slotTime(9, 30));
    DayItem* longOne = slot.add("Roast", slotTime(9, 0), slotTime(10, 0));
    shortOne->setNotes(QStringLiteral("green"));
    longOne->setNotes(QStringLiteral("slowly"));
    // Half an hour is a single slot, so the notes are dropped. The hour-long entry spans two and
    // has them on a line of their own.
    EXPECT_EQ(EntryPainter::BoxText(*shortOne), QStringLiteral("Tea"));
    EXPECT_EQ(EntryPainter::BoxText(*longOne), QStringLiteral("Roast\r\nslowly"));
    // Hour 0 is written as 12 am and hour 12 as 12 pm, the two cases that a plain remainder by 12
    // would show as 00.
    EXPECT_EQ(EntryPainter::TimeText(slotTime(0, 5)), QStringLiteral("12:05am"));
    EXPECT_EQ(EntryPainter::TimeText(slotTime(12, 0)), QStringLiteral("12:00pm"));
    EXPECT_EQ(EntryPainter::TimeText(slotTime(21, 30)), QStringLiteral("09:30pm"));
    EXPECT_EQ(EntryPainter::ShownText(QStringLiteral("Salt&&Pepper")),
              QStringLiteral("Salt&Pepper"));
}

TEST(EntryPainter, AHotEntryKeepsItsTimeBarVisible)
{
    Slot slot;
    DayItem* item = slot.add("a", slotTime(9, 0), slotTime(10, 0));
    item->setHot(true);
    slot.draw(1);
    // The hover fill around the bar, the bar itself in the back colour.
    EXPECT_EQ(slot.surface.pixelColor(150, 420), kvcalctl::PaintColor(item->HoverColor()));
    // x 104 lies within the bar at the left edge of the box, 150 well to the right of it.
    EXPECT_EQ(slot.surface.pixelColor(104, 420), kvcalctl::PaintColor(item->BackColor()));
}

TEST(EntryPainter, CellLabelsStackBelowTheIconRow)
{
    QImage surface(200, 200, QImage::Format_RGB32);
    vbalImageList images;
    images.setImageWidth(16);
    images.setImageHeight(16);
    DayItems cell;
    const auto metrics = std::make_shared<pcMetrics>();
    metrics->GetMetrics();
    cell.setMetrics(metrics);
    cell.setIcons(QVariantList{0, 1, 2});
    DayItem* iconless = cell.Add(QStringLiteral("Soup"), QString(), -1);
    DayItem* withIcon = cell.Add(QStringLiteral("Bread"), QString(), 0);
    {
        // The block ends this painter before the second one opens below, as an image takes one
        // painter at a time.
        QPainter painter(&surface);
        cell.DrawCellEntries(nullptr, painter, {10, 20, 190, 120}, &images, QSize(16, 16), false);
    }
    EXPECT_EQ(iconless->Rect().left, 15);
    // The icon row is 16 pixels high with one more beneath it. The labels follow from there, each
    // starting where the one before ends.
    EXPECT_EQ(iconless->Rect().top, 20 + 17);
    EXPECT_EQ(withIcon->Rect().top, iconless->Rect().bottom);
    // Measured with the entry's own font, as text widths differ between machines.
    const int textWidth = QFontMetrics(*withIcon->Font()).horizontalAdvance("Bread");
    // With an icon the box reaches the icon's width and gap beyond the text.
    EXPECT_EQ(withIcon->Rect().right, 15 + 18 + textWidth + 18);

    cell.setVisible(false);
    iconless->SetRect({});
    QPainter painter(&surface);
    cell.DrawCellEntries(nullptr, painter, {10, 20, 190, 120}, &images, QSize(16, 16), false);
    // A hidden cell is neither drawn nor laid out, so the box emptied above stays empty.
    EXPECT_EQ(iconless->Rect(), WinRect());
}
