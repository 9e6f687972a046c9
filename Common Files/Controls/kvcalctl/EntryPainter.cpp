/*
 * Paints calendar entries in two forms and leaves the results on the entries for later paints.
 * DrawCellEntries stacks an icon row and one label per entry; each label hands back its height,
 * which tells the next one where to start. DrawSlotEntries works out the boxes from left to right
 * when the list is not marked as laid out, each box starting at its predecessor's right border,
 * and then paints the whole list. Label measurements and slot boxes are reused until the text, the
 * font or the layout flag changes.
 */
#include "EntryPainter.h"

#include "DayItem.h"
#include "DayItems.h"
#include "DrawTextFormat.h"
#include "kvcalctlHelpers.h"
#include "vbalImageList.h"

#include <QFontMetrics>
#include <QPainter>

namespace EntryPainter {
namespace {

constexpr int kCellMargin = 5;
constexpr int kIconGap = 2;

// The icon indexes of a cell's icon row, in order.
QList<qint32> iconRow(const QVariant& icons)
{
    QList<qint32> indexes;
    // A value that is no list, a plain string included, gives an empty row.
    if (icons.canConvert<QVariantList>() && icons.typeId() != QMetaType::QString) {
        for (const QVariant& index : icons.toList())
            indexes.append(index.toInt());
    }
    return indexes;
}

// A label's height, and its width when it is drawn (shaping the text is what costs).
const DayItem::MeasuredLabel& measured(DayItem& entry, const QFont& font, const QString& text,
                                       bool withWidth)
{
    // The entry's last measurement counts only while text and font stay equal. The underline is
    // part of a QFont's comparison, so a hover that switches it measures again. Width -1 means
    // that only the height is known; the width follows once the label is drawn.
    DayItem::MeasuredLabel& label = entry.measuredLabel();
    const bool same = label.height > 0 && label.text == text && label.font == font;
    if (same && (label.width >= 0 || !withWidth))
        return label;
    const QFontMetrics metrics(font);
    label = {text, font, withWidth ? metrics.horizontalAdvance(text) : -1, metrics.height()};
    return label;
}

void drawCellEntry(DayItem& entry, QWidget* view, QPainter& dc, const WinRect& work, int top,
                   const vbalImageList* images, QSize imageSize, bool underline, int* line)
{
    // A busy day's labels run on below the window; those are placed but neither measured
    // nor drawn: no point of the window can reach them.
    const bool shown =
        !dc.device() || dc.transform().map(QPointF(0, top)).y() < dc.device()->height();
    const int left0 = work.left;
    int textLeft = left0;
    if (entry.IconIndex() != -1) {
        if (shown)
            DrawIcon(view, images, dc, entry.IconIndex(), left0, top, false, false);
        textLeft = left0 + imageSize.width() + kIconGap;
    }
    const FontRef font = entry.Font();
    // Set before measuring, because the font is part of the test in measured().
    font->setUnderline(entry.Hot() && underline);
    const QString text = ShownText(entry.Caption());
    // The row takes the larger of text height and image height plus 1: a 13 pixel label with 16
    // pixel images gives 17. An invalid QSize is -1 high, which adds up to 0, so the text alone
    // decides then.
    const DayItem::MeasuredLabel& label = measured(entry, *font, text, shown);
    *line = qMax(label.height, imageSize.height() + 1);
    // An unmeasured width of -1 counts as 0, so an entry below the window still gets a rectangle.
    const int textRight = textLeft + qMax(label.width, 0);
    entry.SetRect({left0, top, textRight - left0 + textLeft, top + *line});
    if (!shown)
        return;
    dc.save();
    dc.setFont(*font);
    dc.setPen(kvcalctl::PaintColor(entry.ForeColor()));
    DrawTextFormat::draw(dc, QRect(textLeft, top, work.right - textLeft, work.bottom - top), text,
                         kLabelFlags);
    dc.restore();
}

// The box of an entry that starts in this slot, and its time bar.
void layOutEntry(DayItems& list, int position, const WinRect& area, const WinRect& slot,
                 int columnWidth)
{
    // Positions count from 1 and have to be laid out in rising order, since the left border comes
    // from the box at position - 1.
    DayItem& entry = *list.Item(position);
    const int top = slot.top;
    // The end slot counts in full: top 100, start slot 18 and end slot 20 give 100 + 22 * 2 + 22 =
    // 166, before the limit of the area.
    int bottom = entry.EndSlot() == entry.StartSlot()
                     ? top + kSlotPitch
                     : top + kSlotPitch * (entry.EndSlot() - entry.StartSlot()) + kSlotPitch;
    bottom = qMin(bottom, area.bottom) + 1; // neighbouring boxes share a border line
    const int left = position == 1 ? slot.left : list.Item(position - 1)->Rect().right - 1;
    int right = left + columnWidth;
    // A multi-slot entry without neighbours takes the whole slot width. A one-slot entry does so
    // when it is last; before a multi-slot entry it runs to that box's left border and shares one
    // pixel with it.
    const bool stretches = entry.SpansSlots() && !entry.HasNeighbours();
    if (position == list.Count()) {
        if (!entry.SpansSlots() || stretches)
            right = slot.right;
    } else {
        const DayItem& next = *list.Item(position + 1);
        if (!entry.SpansSlots() && next.SpansSlots())
            right = next.Rect().left + 1;
        else if (stretches)
            right = slot.right;
    }
    // The bar starts at the minute within the half hour: 10:45 is 15 minutes in, so 15 * 22 / 30 =
    // 11 pixels below the top.
    int minute = entry.StartClock().time().minute();
    if (minute >= 30)
        minute -= 30;
    entry.setBarTop(qint16(top + kvcalctl::Nearest(minute * 22.0 / 30.0)));
    const int endMinute = entry.EndClock().time().minute();
    // The bar's end is measured up from the bottom of the box. Minute 45 gives r = 45 * 44 / 60 =
    // 33 and ends 44 - 33 = 11 pixels above it. An end on the hour gives r = 0 and lets the bar
    // reach the bottom.
    const int k = endMinute > 30 ? 44 : 22;
    const int d = endMinute > 30 ? 60 : 30;
    const int r = kvcalctl::Nearest(double(endMinute) * k / d);
    entry.setBarBottom(qint16(r == 0 ? bottom : bottom - (k - r)));
    entry.SetRect({left, top, right, bottom});
}

} // namespace

QString BoxText(DayItem& entry)
{
    QString text = ShownText(entry.Caption());
    if (entry.ShowTime())
        // The entry's own clock times: the same hours and minutes without a trip through the
        // machine's time zone for every box drawn.
        text = TimeText(entry.StartClock()) + QStringLiteral(" - ") + TimeText(entry.EndClock()) +
               QLatin1Char(' ') + text;
    if (!entry.Notes().isEmpty() && entry.EndSlot() > entry.StartSlot())
        text += QStringLiteral("\r\n") + entry.Notes();
    return text;
}

namespace {

void paintBox(DayItem& entry, QWidget* view, QPainter& dc, const vbalImageList* images,
              QSize imageSize, const QColor& selection)
{
    const WinRect box = entry.Rect();
    dc.setBrush(kvcalctl::PaintColor(entry.Hot() ? entry.HoverColor() : entry.BackColor()));
    kvcalctl::DrawRectangle(dc, box);
    WinRect text = box;
    if (entry.ShowTimeBar()) {
        kvcalctl::DrawRectangle(dc, {box.left, box.top, box.left + kTimeBarWidth, box.bottom});
        // A bar in the hover colour would vanish in a hovered box, so it takes the normal
        // background colour there.
        const bool hoverBar = entry.Hot() && entry.TimeBarColor() == entry.HoverColor();
        const QColor bar =
            kvcalctl::PaintColor(hoverBar ? entry.BackColor() : entry.TimeBarColor());
        if (bar.isValid()) {
            dc.setBrush(bar);
            kvcalctl::DrawRectangle(
                dc, {box.left, entry.BarTop(), box.left + kTimeBarWidth, entry.BarBottom()});
        }
    }
    if (entry.Selected())
        kvcalctl::FrameRect(dc, entry.InnerRect(), selection);
    text.left += entry.ShowTimeBar() ? 10 : 4;
    text.right -= 2;
    if (entry.IconIndex() != -1) {
        DrawIcon(view, images, dc, entry.IconIndex(), text.left, text.top, false, false);
        text.left += imageSize.width() + kIconGap;
        text.right -= imageSize.width() + kIconGap;
    }
    // The text pen must not outlast this box: the next one is framed with the pen that
    // DrawSlotEntries set.
    dc.save();
    dc.setPen(kvcalctl::PaintColor(entry.ForeColor()));
    dc.setFont(*entry.Font());
    // Qt breaks lines at a line feed alone.
    const QString shown = BoxText(entry).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (entry.StartSlot() == entry.EndSlot()) {
        DrawTextFormat::draw(dc, text.toQRect(), shown, kSingleSlotBoxFlags);
    } else {
        text.bottom -= 4;
        DrawTextFormat::draw(dc, text.toQRect(), shown, kMultiSlotBoxFlags);
    }
    dc.restore();
}

} // namespace

void DrawIcon(QWidget* view, const vbalImageList* images, QPainter& dc, qint32 imageIndex, int x,
              int y, bool blend50, bool blend25)
{
    // Our image list draws at pixel positions and has no blended styles; the views never ask
    // for one.
    Q_UNUSED(view);
    Q_UNUSED(blend50);
    Q_UNUSED(blend25);
    // The image list counts from 1, the entries from 0.
    if (images != nullptr)
        images->DrawImage(imageIndex + 1, &dc, x, y);
}

void DrawCellEntries(DayItems& list, QWidget* view, QPainter& dc, const WinRect& cell,
                     const vbalImageList* images, QSize imageSize, bool underline)
{
    if (!list.Visible())
        return;
    WinRect work = cell;
    work.left += kCellMargin;
    work.right -= kCellMargin;
    int line = 0;
    const QList<qint32> icons = iconRow(list.Icons());
    int x = work.left;
    for (qint32 index : icons) {
        DrawIcon(view, images, dc, index, x, work.top, false, false);
        x += imageSize.width() + kIconGap;
        line = qMax(line, imageSize.height() + 1);
    }
    int top = work.top;
    for (DayItem* entry : list.NewEnum()) {
        // The variable line still holds the height of what was placed last, the icon row or the
        // previous label, so adding it first puts this entry below that.
        top += line;
        drawCellEntry(*entry, view, dc, work, top, images, imageSize, underline, &line);
    }
}

void DrawSlotEntries(DayItems& list, QWidget* view, QPainter& dc, const WinRect& area,
                     const WinRect& slot, qint16 slotNumber, qint32 blockSize,
                     const vbalImageList* images, QSize imageSize, const QColor& selection,
                     bool roundCorners)
{
    Q_UNUSED(roundCorners);
    // Only this flag leads to a new layout; a different slot, area or block size moves no box
    // until it is cleared.
    if (!list.LaidOut()) {
        const int columns = blockSize == 0 ? 1 : blockSize;
        const int columnWidth = kvcalctl::Nearest(double(slot.right - slot.left) / columns);
        for (int position = 1; position <= list.Count(); ++position) {
            // Entries that start in another slot keep their box, but still count as neighbours in
            // layOutEntry.
            if (list.Item(position)->StartSlot() == slotNumber)
                layOutEntry(list, position, area, slot, columnWidth);
        }
        list.setLaidOut(true);
    }
    dc.save();
    dc.setPen(list.FramePen());
    for (DayItem* entry : list.NewEnum())
        paintBox(*entry, view, dc, images, imageSize, selection);
    dc.restore();
}

QString TimeText(const QDateTime& time)
{
    const QTime clock = time.time();
    // Hours 0 and 12 both show as 12: 00:05 is 12:05am and 13:30 is 01:30pm.
    const int hour = clock.hour() % 12 == 0 ? 12 : clock.hour() % 12;
    return QStringLiteral("%1:%2%3")
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(clock.minute(), 2, 10, QLatin1Char('0'))
        .arg(clock.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm"));
}

QString ShownText(const QString& caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (int i = 0; i < caption.size(); ++i) {
        // An "&" at the very end has nothing to mark and is kept.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i; // "&&" shows one "&"; "&x" shows "x"
        shown.append(caption[i]);
    }
    return shown;
}

} // namespace EntryPainter
