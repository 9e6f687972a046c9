/*
 * Paints a month view in layers, each covering the edges of the one before: background, day cells,
 * week numbers, weekday names, then the title bar with its arrows. CreateDC has to run before Draw
 * and again after a colour or palette change, because Draw takes its style colours from m_colours,
 * while flags, fonts and alignments come fresh from the scene. drawBox and DrawText leave their
 * pen and brush set on the painter, and DrawText uses whatever font is current, so each part sets
 * its font before its texts.
 */
#include "MonthViewPainter.h"

#include "DayItems.h"
#include "DrawTextFormat.h"
#include "MonthGrid.h"
#include "MonthViewLayout.h"
#include "MonthViewStyle.h"
#include "OleColour.h"
#include "kvcalctlHelpers.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPainter>

namespace {

// The high bit marks these as system colours, so they follow the palette; the style has no
// property for either.
constexpr quint32 kWindowText = 0x80000008;
constexpr quint32 kApplicationWorkspace = 0x8000000C;
constexpr int kWordBreakMiddle = 0x14;
constexpr int kNoClipEndEllipsis = 0x8100;
constexpr int kFullNamesFrom = 101; // columns this wide show whole weekday names by default

// Unscoped so that the style's plain int can be switched on directly.
enum WeekdayStyles { StyleDefault = 0, StyleFull = 1, StyleAbbreviation = 2, StyleLetter = 3 };

// The one-letter name of a weekday. Some locales (the C locale among them) give digits as
// narrow names, so fall back to the short name's first letter, then to the English name's.
QString weekdayLetter(const QLocale& locale, Qt::DayOfWeek day)
{
    for (const QString& name :
         {locale.dayName(day, QLocale::NarrowFormat), locale.dayName(day, QLocale::ShortFormat)}) {
        // A digit such as "1" fails the letter test and the next format is tried; left(1) also
        // shortens a narrow name of several characters.
        if (!name.isEmpty() && name.front().isLetter())
            return name.left(1);
    }
    return QLocale(QLocale::English).dayName(day, QLocale::NarrowFormat).left(1);
}

constexpr int kDayTextMargin = 5;
constexpr int kNarrowDayMargin = 1; // inside the cell's outline

// Day and week numbers show whole, never cut to "...": the fonts that stand in for the
// designed ones are wider, and a narrow column would otherwise lose its two-digit days.
int wholeNumber(int format)
{
    // Only the two ellipsis bits are cleared, so the alignment chosen in the style survives.
    return (format & ~(DrawTextFormat::WordEllipsis | DrawTextFormat::EndEllipsis)) |
           DrawTextFormat::NoClip;
}

// Widening from an unsigned value keeps a system colour positive: 0x80000008 becomes 2147483656,
// not a negative number.
QColor resolved(quint32 colour, const QPalette& palette)
{
    return OleColour::toColor(qint64(colour), palette);
}

} // namespace

// Only StyleDefault looks at the width: 100 pixels give the short name, 101 the long one. Names
// come from the application's default locale, and an unknown style gives an empty string, which
// leaves the header without text.
QString MonthViewPainter::weekdayName(Qt::DayOfWeek day, int style, int columnWidth)
{
    const QLocale locale;
    switch (style) {
    case StyleDefault:
        return locale.dayName(day, columnWidth < kFullNamesFrom ? QLocale::ShortFormat
                                                                : QLocale::LongFormat);
    case StyleFull:
        return locale.dayName(day, QLocale::LongFormat);
    case StyleAbbreviation:
        return locale.dayName(day, QLocale::ShortFormat);
    case StyleLetter:
        return weekdayLetter(locale, day);
    default:
        return QString();
    }
}

void MonthViewPainter::CreateDC(const MonthViewStyle& style, const QPalette& palette)
{
    // The list fills Colours by position, so it must keep the order in which the members are
    // declared; two swapped entries would still compile, since all are QColor.
    m_colours = {resolved(style.BackColor, palette),      resolved(style.DisabledColor, palette),
                 resolved(style.TodayColor, palette),     resolved(style.HoverColor, palette),
                 resolved(style.TitleBackColor, palette), resolved(style.WeekdayBackColor, palette),
                 resolved(style.WeekBackColor, palette),  resolved(style.DayBackColor, palette),
                 resolved(style.TitleForeColor, palette), resolved(style.WeekdayForeColor, palette),
                 resolved(style.WeekForeColor, palette),  resolved(style.DayForeColor, palette),
                 resolved(kWindowText, palette),          resolved(kApplicationWorkspace, palette)};
}

void MonthViewPainter::Draw(QPainter& painter, const Scene& scene)
{
    const QSize size = scene.size;
    // Without a border the box is pushed one pixel outwards on each side, so the outline drawBox
    // always draws falls outside the surface and only the fill shows.
    if (scene.style.DrawBorder)
        drawBox(painter, {0, 0, size.width(), size.height()}, m_colours.back);
    else
        drawBox(painter, {-1, -1, size.width() + 1, size.height() + 1}, m_colours.back);
    drawDays(painter, scene);
    if (scene.style.ShowWeeks)
        drawWeeks(painter, scene);
    drawWeekdays(painter, scene);
    // Without boxes around the weekday names nothing would separate them from the days, so a
    // single line is drawn along the bottom of the header.
    if (!scene.style.WeekdayBorder) {
        const int y = scene.layout.header(0).bottom;
        painter.setPen(m_colours.border);
        painter.drawLine(scene.layout.title().left, y, size.width() - 1, y);
    }
    if (scene.style.ShowTitle)
        drawTitle(painter, scene);
}

// Filled with the colour and outlined with the border pen on its outermost pixels.
void MonthViewPainter::drawBox(QPainter& painter, const WinRect& box, const QColor& fill)
{
    painter.setPen(m_colours.border);
    painter.setBrush(fill);
    kvcalctl::DrawRectangle(painter, box);
}

// Compares the shown month with today's and then only the cell's number, so it holds only for
// cells of the shown month; drawDay asks it for active cells alone.
bool MonthViewPainter::isToday(const Scene& scene, const MonthGridCell& cell) const
{
    return scene.style.ShowToday && scene.value.year() == scene.today.year() &&
           scene.value.month() == scene.today.month() && cell.Number == scene.today.day();
}

void MonthViewPainter::drawDays(QPainter& painter, const Scene& scene)
{
    for (int index = 0; index < MonthGrid::DayCellCount; ++index)
        drawDay(painter, scene, scene.grid.dayCell(index));
}

void MonthViewPainter::drawDay(QPainter& painter, const Scene& scene, const MonthGridCell& cell)
{
    const MonthViewStyle& style = scene.style;
    // Hovering wins over today, and an inactive cell is neither, which keeps this flag in step
    // with the choice of fill below.
    const bool today = cell.Active && !cell.Hovered && isToday(scene, cell);
    const QColor fill = !cell.Active   ? m_colours.disabled
                        : cell.Hovered ? m_colours.hover
                        : today        ? m_colours.today
                                       : m_colours.dayBack;
    // With DayBorder off, an ordinary cell is not filled at all and the view's background shows
    // through; today and the hovered cell still get their box.
    if (style.DayBorder || today || cell.Hovered)
        drawBox(painter, cell.Bounds, fill);
    if (!cell.Active)
        return;
    // Set up completely before the number is measured, since bold digits can be wider. The cell's
    // text below the number is drawn in this font too.
    QFont font = style.DayFont;
    font.setUnderline(cell.Hovered && style.DayUnderline);
    font.setBold(cell.Bold);
    painter.setFont(font);
    // A number wider than the cell less its margins takes the margins too: the neighbour
    // drawn next would cover what spills over.
    const QString digits = QString::number(cell.Number);
    // For a cell 20 pixels wide the room is 20 - 2 * 5 = 10; a number 14 pixels wide exceeds it,
    // so the margin drops to 1 and 18 pixels are left.
    const int room = cell.Bounds.right - cell.Bounds.left - 2 * kDayTextMargin;
    const int margin =
        QFontMetrics(font).horizontalAdvance(digits) > room ? kNarrowDayMargin : kDayTextMargin;
    const QSize number = DrawText(painter, cell.Bounds, m_colours.dayFore, digits,
                                  wholeNumber(style.DayAlign), margin);
    // Entries or text start one line height below the cell's top, whatever vertical alignment the
    // number has.
    WinRect below = cell.Bounds;
    below.top += number.height();
    // A day with an entries list, even an empty one, shows its entries instead of its text.
    if (cell.Items)
        cell.Items->DrawCellEntries(scene.view, painter, below, scene.images, scene.imageSize,
                                    style.DayUnderline);
    else
        DrawText(painter, below, m_colours.windowText, cell.Text, kWordBreakMiddle);
    // Drawn last so that entries cannot cover it, and one pixel inside the cell so that the cell's
    // own outline stays visible.
    if (cell.Selected)
        kvcalctl::FrameRect(painter, cell.Bounds.inflated(-1, -1), Qt::red);
}

void MonthViewPainter::drawWeeks(QPainter& painter, const Scene& scene)
{
    const MonthViewStyle& style = scene.style;
    // Week boxes are stretched to end just before the first day column instead of at their own
    // right edge; the number is still placed within the cell's own bounds.
    const int right = scene.grid.dayCell(0).Bounds.left - 1;
    painter.setFont(style.WeekFont);
    for (int row = 0; row < MonthGrid::WeekCellCount; ++row) {
        const MonthGridCell& cell = scene.grid.weekCell(row);
        const QColor fill = !cell.Active   ? m_colours.disabled
                            : cell.Hovered ? m_colours.hover
                                           : m_colours.weekBack;
        // The fill belongs to the box: with WeekBorder off, neither the hover nor the disabled
        // colour appears here.
        if (style.WeekBorder)
            drawBox(painter, {cell.Bounds.left, cell.Bounds.top, right, cell.Bounds.bottom}, fill);
        if (cell.Active)
            DrawText(painter, cell.Bounds, m_colours.weekFore, QString::number(cell.Number),
                     wholeNumber(style.WeekAlign));
    }
}

void MonthViewPainter::drawWeekdays(QPainter& painter, const Scene& scene)
{
    const MonthViewStyle& style = scene.style;
    // Header boxes reach down to just above the first row of days, while the names stay within the
    // header rectangle itself.
    const int bottom = scene.grid.dayCell(0).Bounds.top - 1;
    const int first = MonthGrid::firstWeekday(style.FirstDayOfWeek);
    painter.setFont(style.WeekdayFont);
    for (int column = 0; column < MonthGrid::Columns; ++column) {
        const WinRect& header = scene.layout.header(column);
        if (style.WeekdayBorder)
            drawBox(painter, {header.left, header.top, header.right, bottom},
                    m_colours.weekdayBack);
        // Qt counts Monday as 1 to Sunday as 7, so the sum is taken from zero and wrapped. With
        // first = 7, column 0 gives 6 % 7 + 1 = 7, Sunday, and column 1 gives 7 % 7 + 1 = 1,
        // Monday.
        const auto day = Qt::DayOfWeek((first - 1 + column) % 7 + 1);
        DrawText(painter, header, m_colours.weekdayFore,
                 weekdayName(day, style.WeekdayStyle, header.width()),
                 style.WeekdayAlign | kNoClipEndEllipsis);
    }
}

void MonthViewPainter::drawTitle(QPainter& painter, const Scene& scene)
{
    const MonthViewStyle& style = scene.style;
    const WinRect& title = scene.layout.title();
    drawBox(painter, title, m_colours.titleBack);
    painter.setFont(style.TitleFont);
    DrawText(painter, title, m_colours.titleFore,
             QLocale().toString(scene.value, QStringLiteral("MMMM yyyy")),
             style.TitleAlign | kNoClipEndEllipsis);
    // DrawText has just set a pen in the title's colour, which would outline the arrows.
    painter.setPen(Qt::NoPen);
    // Arrows are numbered from 1; the layout subtracts one to reach its array.
    for (int which = 1; which <= 2; ++which) {
        const TitleArrow& arrow = scene.layout.arrow(which);
        if (!arrow.Shown)
            continue;
        painter.setBrush(arrow.Hovered ? m_colours.hover : QColor(Qt::black));
        painter.drawPolygon(arrow.Region);
    }
}

// The size returned is that of the whole text on a single line, even if it was wrapped or
// shortened in drawing. drawDay relies on the height to place what follows the number. The margin
// applies left and right only; top and bottom always lose one pixel.
QSize MonthViewPainter::DrawText(QPainter& painter, const WinRect& rect, const QColor& colour,
                                 const QString& text, int format, int margin)
{
    const QRect inside =
        WinRect{rect.left + margin, rect.top + 1, rect.right - margin, rect.bottom - 1}.toQRect();
    const QFontMetrics metrics(painter.font());
    painter.setPen(colour);
    DrawTextFormat::draw(painter, inside, text, format);
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}
