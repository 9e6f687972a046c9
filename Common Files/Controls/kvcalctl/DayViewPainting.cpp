// The day view's geometry and painting: the layout of the rulers, columns, slots and title
// arrows, and the off-screen rendering of the whole day, of which the window shows a band.
#include "DayView.h"

#include "DayGroup.h"
#include "DayGroups.h"
#include "DayItems.h"
#include "DrawTextFormat.h"
#include "EntryPainter.h"
#include "KvError.h"
#include "Scrollbars.h"
#include "TimeZoneType.h"
#include "TimeZones.h"
#include "basTimeZones.h"
#include "kvcalctlLog.h"
#include "vbalImageList.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>

namespace {

// Both system colours go through viewColour() before they reach a pen, brush or fill, so a failed
// translation shows as white.
constexpr qint32 kWorkspace = qint32(0x8000000C);
constexpr qint32 kSystemWindow = qint32(0x80000005);
// Used as the red part of a QColor whose green and blue are 0, so it bypasses viewColour().
constexpr int kSelection = 255; // pure red
constexpr int kTimeFlags = 0x40020;
// The small "am"/"pm" beside an hour is drawn whole: with the wider fonts that stand in for the
// original face it would otherwise shrink to an ellipsis.
constexpr int kMinuteFlags = 0x120;
constexpr int kCaptionFlags = 0x8120;
// drawHeader() adds this to m_titleAlign with a plus sign, so the alignment must not already
// contain either of these bits: a carry would turn on a different flag.
constexpr int kTitleExtraFlags = 0x8100;

// A colour that cannot be translated paints as the value -1 did: white.
QColor viewColour(qint32 value)
{
    const QColor colour = kvcalctl::PaintColor(value);
    return colour.isValid() ? colour : QColor(0xFF, 0xFF, 0xFF);
}

// The two texts of one ruler row. fillRuler() stores them in the row's box, and drawRulers() later
// compares the second one with "00" to decide how high to place it.
struct RulerLabel
{
    QString hour;
    QString beside;
};

// An hour as the locale's clock reads it: 24-hour clocks "00" to "23"; 12-hour clocks "12" to
// "11" with the morning and afternoon marked at their first hour, the other hours' "00".
RulerLabel rulerLabel(int hour, const QLocale& locale)
{
    const QString minutes = QStringLiteral("00");
    // Qt time formats write the morning and afternoon marker with an "a" in either case, so a
    // short format without one means a 24-hour clock. The hour is then padded to two digits: 7
    // becomes "07".
    if (!locale.timeFormat(QLocale::ShortFormat).contains(QLatin1Char('a'), Qt::CaseInsensitive))
        return {QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0')), minutes};
    // The remainder is 0 at midnight and at noon, which a 12-hour clock shows as 12. So 0 and 12
    // both give "12", and 13 gives "1".
    const QString shown = QString::number(hour % 12 == 0 ? 12 : hour % 12);
    if (hour == 0)
        return {shown, locale.amText().toLower()};
    if (hour == 12)
        return {shown, locale.pmText().toLower()};
    return {shown, minutes};
}

// Width 0 makes a cosmetic pen in Qt, which stays one pixel wide whatever the painter's scale.
QPen gridPen()
{
    return QPen(viewColour(kWorkspace), 0);
}

// A line as the platform drew it: the end point is left out.
void drawLine(QPainter& painter, int x1, int y1, int x2, int y2)
{
    // With the end point left out, a line of no length has no pixels. Without this test QPainter
    // would still paint one.
    if (x1 == x2 && y1 == y2)
        return;
    // QPainter includes the end point, so the end is pulled back one pixel towards the start: a
    // horizontal line from 4 to 10 covers 4 to 9. An axis without movement gets no correction.
    const int dx = x2 > x1 ? -1 : x2 < x1 ? 1 : 0;
    const int dy = y2 > y1 ? -1 : y2 < y1 ? 1 : 0;
    painter.drawLine(x1, y1, x2 + dx, y2 + dy);
}

} // namespace

// Adds up the title, one row for each all-day entry and one row for the group titles, leaving out
// the parts that are switched off. The sum is computed afresh on each call, so after an entry is
// added or a part is toggled the surfaces and positions must be rebuilt to match it.
qint32 DayView::GetHeaderHeight()
{
    qint32 height = m_showTitle ? m_titleHeight : 0;
    if (m_events && m_showEvents)
        height += kHeaderRow * m_events->Count();
    if (m_showGroupTitle)
        height += kHeaderRow;
    return height;
}

// Gives how far the window's top lies below the day's top. A hidden scroll bar counts as 0, so an
// old value cannot shift the painting or the hit tests.
qint32 DayView::scrollValue() const
{
    return m_scroll->Visible(Scrollbars::Vertical) ? m_scroll->Value(Scrollbars::Vertical) : 0;
}

// Reads m_contentHeight, so CreateDC() sets that first.
void DayView::SetScrollbar()
{
    const qint32 overflow = m_contentHeight - Height();
    if (overflow <= 0) {
        // The value goes back to 0 before the bar is hidden, so a bar shown again later starts at
        // the top of the day.
        m_scroll->setValue(Scrollbars::Vertical, 0);
        m_scroll->setVisible(Scrollbars::Vertical, false);
        return;
    }
    m_scroll->setSmallChange(Scrollbars::Vertical, 8);
    m_scroll->setLargeChange(Scrollbars::Vertical, Height() / 2);
    // The maximum is the part that does not fit: a day of 1100 pixels in a window of 400 gives
    // 700, and at 700 the last line of the day meets the window's bottom edge.
    m_scroll->setMax(Scrollbars::Vertical, overflow);
    m_scroll->setVisible(Scrollbars::Vertical, true);
}

void DayView::CreateDC()
{
    if (!m_redraw)
        return;
    kvcalctl::trapped("DayView", "CreateDC()", [this] {
        // Dropping the old pixmaps first means that the early return below leaves m_hasSurface
        // false. Draw() then does nothing and paintEvent() fills the window with a plain colour.
        DestroyDC();
        const qint32 header = GetHeaderHeight();
        m_contentHeight = header + kGridHeight;
        SetScrollbar();
        // Showing the scroll bar narrows the window, so the width is read after it.
        if (Width() <= 0)
            return;
        m_surface = QPixmap(Width(), m_contentHeight);
        // A pixmap that could not be created is null, and this flag keeps Draw() from opening a
        // painter on it.
        m_hasSurface = !m_surface.isNull();
        // With no header to show, m_header stays null, which is what drawHeader() and Draw() test
        // for.
        if (m_hasSurface && header > 0)
            m_header = QPixmap(Width(), header);
    });
}

// The arrows' polygons go together with the pixmaps. drawHeader() skips an arrow whose polygon is
// empty, so arrangeArrows() has to run again before the arrows can appear.
void DayView::DestroyDC()
{
    m_surface = QPixmap();
    m_header = QPixmap();
    m_hasSurface = false;
    for (TitleArrow& arrow : m_titleArrows)
        arrow.Region.clear();
}

// Lays the rulers out from right to left: the first time zone stands next to the day columns and
// the last one at the window's left edge. With two zones, zone 2 starts at x 0 and zone 1 at
// kRulerWidth. Without a zone collection the count is 0 and nothing is placed.
void DayView::arrangeRulers(qint32 top)
{
    const int count = m_timeZones ? m_timeZones->Count() : 0;
    for (int k = count; k >= 1; --k) {
        TimeZone* zone = m_timeZones->Item(k);
        const qint32 x = (count - k) * kRulerWidth;
        for (int i = 0; i <= TimeZone::LastBoxIndex(); ++i) {
            const qint32 y = top + kHourHeight * i;
            zone->Box(i).Rect().FromRect({x, y, x + kRulerWidth, y + kHourHeight});
            zone->Box(i).InnerRect().FromRect(
                {x + 1, y + 1, x + kRulerWidth - 1, y + kHourHeight + 1});
        }
    }
}

void DayView::arrangeGroups(qint32 top)
{
    // Zone 1 is the rightmost ruler, so its right edge is where the columns begin. This needs at
    // least one zone, and arrangeRulers() must have run before.
    const qint32 rulersRight = m_timeZones->Item(1)->Box(0).Rect().Right();
    // Hidden groups take no space. With no visible group the throw leaves ArrangePositions() after
    // the rulers are placed but before the arrows and the current time are worked out.
    const qint16 visible = m_groups->VisibleCount();
    if (visible == 0)
        throw KvError(11, QStringLiteral("DayView"), QStringLiteral("Division by zero"));
    // The space right of the rulers is shared equally and rounded to whole pixels: 700 pixels for
    // 3 visible groups give columns of 233.
    const qint32 width = kvcalctl::Nearest(double(Width() - rulersRight) / visible);
    int m = 0;
    for (DayGroup* group : *m_groups) {
        if (!group->Visible())
            continue;
        ++m;
        const qint32 left = (m - 1) * width + rulersRight;
        const qint32 right = m < m_groups->Count() ? left + width : Width();
        for (int i = 0; i <= DayGroup::LastBoxIndex(); ++i) {
            const qint32 y = top + kSlotStep * i;
            // Each box overlaps the next by one pixel, so neighbours share a border line.
            const qint32 height = i == DayGroup::LastBoxIndex() ? 24 : 23;
            DayBox& box = group->Box(i);
            const WinRect rect{left, y, right, y + height};
            box.Rect().FromRect(rect);
            box.InnerRect().FromRect(rect.inflated(-1, -1));
            if (box.SlotItems())
                box.SlotItems()->ResetLayout(false);
        }
    }
}

void DayView::arrangeArrows()
{
    TitleArrow& left = m_titleArrows[0];
    TitleArrow& right = m_titleArrows[1];
    // Both arrows start as not shown, so an early return, or a setting that wants just one of
    // them, leaves no old arrow to be painted or clicked.
    left.Shown = false;
    right.Shown = false;
    if (m_arrows == kvcalctl::ArrowNone || !m_showTitle)
        return;
    const qint32 middle =
        kvcalctl::Nearest((m_titleRect.bottom - m_titleRect.top) / 2.0 + m_titleRect.top);
    if (m_arrows == kvcalctl::ArrowLeft || m_arrows == kvcalctl::ArrowBoth) {
        // The tip lies 7 pixels in and the base 3 pixels to its right, so the triangle points
        // left. The hit rectangle spans 10 pixels each way around the tip, which makes it larger
        // than the drawn shape.
        const qint32 x = m_titleRect.left + 7;
        left.Region =
            QPolygon({QPoint(x, middle), QPoint(x + 3, middle - 3), QPoint(x + 3, middle + 3)});
        left.HitRect = {x - 5, middle - 5, x + 5, middle + 5};
        left.Shown = true;
    }
    if (m_arrows == kvcalctl::ArrowRight || m_arrows == kvcalctl::ArrowBoth) {
        // Mirrors the left arrow. The right edge itself is outside the title, hence 8 and not 7:
        // in a title 300 wide the tips are at 7 and 292, with 7 free pixels beyond each.
        const qint32 x = m_titleRect.right - 8;
        right.Region =
            QPolygon({QPoint(x, middle), QPoint(x - 3, middle - 3), QPoint(x - 3, middle + 3)});
        right.HitRect = {x - 5, middle - 5, x + 5, middle + 5};
        right.Shown = true;
    }
}

// The order matters: the groups are placed from the rulers' right edge, and the arrows from the
// title rectangle set here.
void DayView::ArrangePositions()
{
    if (!m_redraw)
        return;
    kvcalctl::trapped("DayView", "ArrangePositions()", [this] {
        m_titleRect = {0, 0, Width(), m_titleHeight};
        // The grid starts one pixel above the header's end, so its first line falls on the
        // header's last pixel row, where drawHeader() also draws its closing line.
        const qint32 top = GetHeaderHeight() - 1;
        arrangeRulers(top);
        arrangeGroups(top);
        arrangeArrows();
        CalculateCurrentTime();
    });
}

// Clears the hover mark, selection and block size of the slots in hidden groups too, so a group
// shown later starts without old marks.
void DayView::resetSlots()
{
    for (DayGroup* group : *Groups()) {
        for (int i = 0; i <= DayGroup::LastBoxIndex(); ++i) {
            DayBox& box = group->Box(i);
            box.setHot(false);
            box.setIndex(qint16(i));
            box.setSelected(false);
            box.setBlockSize(0);
        }
    }
}

QDateTime DayView::rulerStart(TimeZone* zone)
{
    // The date is arbitrary, because fillRuler() takes just the hour from the result.
    const QDateTime base(QDate(2006, 1, 1), QTime(0, 0));
    if (zone->IsDefault())
        return base;
    // Reading the zone's type first puts the ruler's own daylight choice in force.
    TimeZoneType* own = zone->timeZoneType();
    TimeZoneType* machine = CurrentTimeZone();
    // Without both zone types there is no offset to compute. The throw ends the loop in
    // FillDayGrid(), so this ruler and those after it get no new labels, and the minute timer is
    // not started.
    if (!machine || !own)
        throw KvError(91, QStringLiteral("DayView"),
                      QStringLiteral("Object variable or With block variable not set"));
    // The machine's own bias is the one in force now. Its entry's daylight choice is the default
    // ruler's (off), which would put every other ruler an hour out while the machine keeps
    // daylight time.
    const qint32 machineBias =
        kvcalctl::GetCurrentZoneState() == 2 ? machine->DaylightBias() : machine->StandardBias();
    // Biases are in minutes and shrink towards the east. A machine bias of 300 and an own bias of
    // -60 give 360 minutes, so this ruler begins at 06:00 where the default one begins at 00:00. A
    // negative result runs into the day before, which is harmless as just the time counts.
    return base.addSecs(60 * (machineBias - own->CurrentBias()));
}

void DayView::fillRuler(TimeZone* zone, const QDateTime& start)
{
    // Plain clock arithmetic, as on dates without a zone: no daylight change moves an hour.
    const QDateTime clock(start.date(), start.time(), Qt::UTC);
    const QLocale locale;
    for (int i = 0; i <= TimeZone::LastBoxIndex(); ++i) {
        // The hours wrap past midnight: a ruler starting at 06:00 shows hour 2 in row 20.
        const int hour = clock.addSecs(3600 * i).time().hour();
        DayBox& row = zone->Box(i);
        row.setHot(false);
        row.setSelected(false);
        row.setIndex(qint16(i));
        const RulerLabel label = rulerLabel(hour, locale);
        row.setHourText(label.hour);
        row.setMinuteText(label.beside);
    }
}

// With rulersOnly set, the labels are renewed while the slots keep their selection, hover marks
// and block sizes.
void DayView::FillDayGrid(bool rulersOnly)
{
    kvcalctl::trapped("DayView", "FillDayGrid()", [this, rulersOnly] {
        if (!rulersOnly)
            resetSlots();
        for (TimeZone* zone : *m_timeZones)
            fillRuler(zone, rulerStart(zone));
        // The test of m_currentTimer prevents a second timer when the grid is filled again.
        // drawCurrentTime() paints nothing until the timer exists.
        if (!m_currentTimer && m_showCurrentTime)
            startMinuteTimer();
    });
}

// Draws with whatever font m_textFont refers to, so the caller sets that first; without a font no
// text appears. The pen is left in the text colour, which is why callers set gridPen() again
// before their next line.
void DayView::DrawText(QPainter& painter, const WinRect& rect, qint32 colour, const QString& text,
                       int flags)
{
    const WinRect inner{rect.left + 5, rect.top + 1, rect.right - 5, rect.bottom - 1};
    painter.setPen(viewColour(colour));
    if (!m_textFont)
        return;
    painter.setFont(*m_textFont);
    DrawTextFormat::draw(painter, inner.toQRect(), EntryPainter::ShownText(text), flags);
}

QSize DayView::imageSize() const
{
    return m_imageList ? QSize(m_imageList->ImageWidth(), m_imageList->ImageHeight()) : QSize();
}

// Each group is painted in two passes, first the slots and then the entries. In a single pass the
// background of the next slot would cover an entry that reaches below its own slot.
void DayView::drawGroups(QPainter& painter)
{
    for (DayGroup* group : *m_groups) {
        if (!group->Visible())
            continue;
        const WinRect column{group->Box(0).Rect().Left(), group->Box(0).Rect().Top(),
                             group->Box(DayGroup::LastBoxIndex()).Rect().Right(),
                             group->Box(DayGroup::LastBoxIndex()).Rect().Bottom()};
        for (int i = 0; i <= DayGroup::LastBoxIndex(); ++i) {
            DayBox& box = group->Box(i);
            painter.setPen(gridPen());
            painter.setBrush(viewColour(box.Hot() ? m_hoverColor : m_dayBackColor));
            kvcalctl::DrawRectangle(painter, box.Rect().ToRect());
            // The selection frame sits one pixel inside the box, so the border lines shared with
            // the neighbouring slots stay in the grid colour.
            if (box.Selected())
                kvcalctl::FrameRect(painter, box.Rect().ToRect().inflated(-1, -1),
                                    QColor(kSelection, 0, 0));
            if (box.SlotItems() && box.SlotItems()->Count() > 0)
                box.SlotItems()->ArrangeColumns();
        }
        // Hiding a group's entries skips the second pass alone; its slots are already painted.
        if (!group->Items()->Visible())
            continue;
        for (int i = 0; i <= DayGroup::LastBoxIndex(); ++i) {
            DayBox& box = group->Box(i);
            if (box.SlotItems() && box.SlotItems()->Count() > 0)
                box.SlotItems()->DrawSlotEntries(
                    this, painter, column, box.Rect().ToRect(), qint16(i), box.BlockSize(),
                    m_imageList, imageSize(), QColor(kSelection, 0, 0), m_showRoundCorners);
        }
    }
}

void DayView::drawRulers(QPainter& painter)
{
    for (TimeZone* zone : *m_timeZones) {
        for (int i = 0; i <= TimeZone::LastBoxIndex(); ++i) {
            DayBox& row = zone->Box(i);
            const WinRect& r = row.Rect().ToRect();
            painter.setPen(gridPen());
            drawLine(painter, r.left + 4, r.top, r.right - 4, r.top);
            // The hour and its small text share the one time font, resized in place.
            m_timeFont->setPointSizeF(16);
            m_textFont = m_timeFont;
            DrawText(painter, {r.left + 2, r.top, r.right, r.bottom}, m_timeForeColor,
                     row.HourText(), kTimeFlags);
            const bool minutes = row.MinuteText() == QLatin1String("00");
            // m_textFont refers to this same font object, so the new size takes effect without
            // assigning it again. The next row sets 16 again before drawing its hour.
            m_timeFont->setPointSizeF(8);
            // The "00" is set two pixels lower than an am or pm mark.
            DrawText(painter, {r.left + 28, minutes ? r.top + 2 : r.top, r.right, r.bottom},
                     m_timeForeColor, row.MinuteText(), kMinuteFlags);
        }
        const WinRect& first = zone->Box(0).Rect().ToRect();
        painter.setPen(gridPen());
        drawLine(painter, first.right, first.top, first.right,
                 zone->Box(TimeZone::LastBoxIndex()).Rect().Bottom());
    }
}

void DayView::drawCurrentTime(QPainter& painter)
{
    if (!m_currentTimer || !m_showCurrentTime)
        return;
    const WinRect& row = m_timeZones->Item(1)->Box(0).Rect().ToRect();
    painter.setPen(QPen(viewColour(m_currentTimeColor), 0));
    // Drawn after the rulers so that it lies on top of them, and just across zone 1, the ruler
    // beside the columns. It stops short of the ruler's right border line.
    drawLine(painter, row.left + 4, m_currentTimeY, row.right - 1, m_currentTimeY);
}

// Paints the header on a pixmap of its own, in window coordinates, so that Draw() can lay it over
// the day at any scroll position.
void DayView::drawHeader()
{
    const qint32 header = GetHeaderHeight();
    if (m_header.isNull())
        return;
    // This painter ends with the method, so m_header is no longer being painted on when Draw()
    // copies it.
    QPainter painter(&m_header);
    painter.setPen(QPen(viewColour(m_backColor), 0));
    painter.setBrush(viewColour(m_backColor));
    kvcalctl::DrawRectangle(painter, {-1, -1, Width() + 1, m_contentHeight});
    painter.setPen(gridPen());
    if (m_showTitle) {
        painter.setBrush(viewColour(m_titleBackColor));
        kvcalctl::DrawRectangle(painter, m_titleRect);
        m_textFont = m_titleFont;
        DrawText(painter, m_titleRect, m_titleForeColor, Caption(),
                 m_titleAlign + kTitleExtraFlags);
        for (const TitleArrow& arrow : m_titleArrows) {
            if (!arrow.Shown || arrow.Region.isEmpty())
                continue;
            QPainterPath path;
            path.addPolygon(arrow.Region);
            path.closeSubpath();
            painter.fillPath(path, arrow.Hovered ? viewColour(m_hoverColor) : QColor(Qt::black));
        }
    }
    if (m_events && m_showEvents) {
        painter.setPen(gridPen());
        painter.setBrush(viewColour(m_eventBackColor));
        // The strip runs from below the title to the header's end, less the row of group titles if
        // there is one. With two entries and group titles it is therefore two rows high.
        const WinRect strip{0, m_showTitle ? qint32(m_titleHeight) : 0, Width(),
                            m_showGroupTitle ? header - kHeaderRow : header};
        kvcalctl::DrawRectangle(painter, strip);
        m_events->DrawCellEntries(this, painter, strip, m_imageList, imageSize(), false);
    }
    if (m_showGroupTitle) {
        for (DayGroup* group : *m_groups) {
            if (!group->Visible())
                continue;
            // A group's title takes its left and right edges from the group's first slot and fills
            // the row directly above it, so arrangeGroups() must have run.
            const DayRect& slot = group->Box(0).Rect();
            painter.setPen(gridPen());
            group->DrawTitle(painter,
                             {slot.Left(), slot.Top() - kHeaderRow, slot.Right(), slot.Top()},
                             viewColour(kWorkspace));
        }
        // Zone captions use the title font when the title was drawn above. Without a title that
        // font was not selected here, so the time font at its small size is used instead.
        if (!m_showTitle) {
            m_timeFont->setPointSizeF(8);
            m_textFont = m_timeFont;
        }
        for (TimeZone* zone : *m_timeZones) {
            if (zone->Caption().isEmpty())
                continue;
            const DayRect& row = zone->Box(0).Rect();
            DrawText(painter, {row.Left(), row.Top() - kZoneCaption, row.Right(), row.Top()},
                     m_titleForeColor, zone->Caption(), kCaptionFlags);
        }
        painter.setPen(gridPen());
        drawLine(painter, 0, header - 1, kRulerWidth * m_timeZones->Count(), header - 1);
    }
}

// Paints from back to front: background, columns, rulers, time line, header, border. The header
// comes after the grid because it has to cover the rows scrolled beneath it.
void DayView::Draw()
{
    if (!m_redraw || !m_hasSurface)
        return;
    kvcalctl::trapped("DayView", "Draw()", [this] {
        {
            QPainter painter(&m_surface);
            painter.setPen(QPen(viewColour(m_backColor), 0));
            painter.setBrush(viewColour(m_backColor));
            kvcalctl::DrawRectangle(painter, {-1, -1, Width() + 1, m_contentHeight + 1});
            drawGroups(painter);
            drawRulers(painter);
            drawCurrentTime(painter);
            // The header and border are painted into the day's surface at the scroll position,
            // where the window's top will be. Scrolling therefore needs a new Draw(); repainting
            // the window alone would leave them at their old place.
            const qint32 scroll = scrollValue();
            // The event strip can be switched on with no entries in it. The header height may then
            // be 0 and m_header null, hence the second test.
            if (m_showTitle || m_showEvents || m_showGroupTitle) {
                drawHeader();
                if (!m_header.isNull())
                    painter.drawPixmap(0, scroll, m_header);
            }
            if (m_drawBorder)
                kvcalctl::FrameRect(painter, {0, scroll, Width(), Height() + scroll},
                                    viewColour(kWorkspace));
        }
        // Qt only schedules the repaint here. paintEvent() copies the surface later, after the
        // painter above has ended with its block.
        viewport()->update();
    });
}

void DayView::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(viewport());
    if (!m_hasSurface) {
        painter.fillRect(viewport()->rect(), viewColour(kSystemWindow));
        return;
    }
    // Copies the visible band unscaled: scrolled by 200, a window 400 high shows surface rows 200
    // to 599.
    painter.drawPixmap(0, 0, m_surface, 0, scrollValue(), Width(), Height());
}

void DayView::scrollContentsBy(int dx, int dy)
{
    // The scroll bar's own Change and Scroll events repaint.
    Q_UNUSED(dx);
    Q_UNUSED(dy);
}
