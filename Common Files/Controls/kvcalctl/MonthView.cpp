/*
 * A month calendar widget that turns mouse input into hover marks, selection and signals to the
 * host. Hovering drives the rest: markHover sets the marks from the pointer position, and the
 * selection methods copy them into the selection that processClick reports. Setters store into the
 * style and rebuild only the parts they name. Painting goes through an image kept by the view:
 * Draw asks for an update, and paintEvent refreshes the image unless redrawing is off, then copies
 * it to the screen. Signals run host code at once, so the release handlers check that the view
 * still exists.
 */
#include "MonthView.h"

#include "Component.h"
#include "DayItems.h"
#include "InputCodes.h"
#include "LifeGuard.h"
#include "OleDrag.h"
#include "SubclassManager.h"
#include "Ticker.h"
#include "pcMetrics.h"
#include "vbalImageList.h"

#include <QCursor>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

PANTRIO_COMPONENT("kvcalctl.MonthView", MonthView);

namespace {

constexpr int kHoverInterval = 100;

#ifndef PANTRIO_LIBRARY_VERSION
#define PANTRIO_LIBRARY_VERSION "1.0.0"
#endif

QDateTime midnight(const QDate& date)
{
    return QDateTime(date, QTime(0, 0));
}

// The arguments of the host's mouse events, which it may change.
struct MouseArguments
{
    // The buttons are passed in separately because a move reports the buttons held down, while a
    // press or release reports the one that changed.
    explicit MouseArguments(const QMouseEvent* event, Qt::MouseButtons buttons)
        : button(Vb::mouseButtons(buttons)), shift(Vb::shiftState(event->modifiers())),
          x(float(event->position().x())), y(float(event->position().y()))
    {
    }
    qint16 button;
    qint16 shift;
    float x;
    float y;
};

} // namespace

struct MonthView::Metrics
{
    // Held by a shared pointer because DateItems hands the same metrics to each entry list it
    // makes.
    std::shared_ptr<pcMetrics> metrics = std::make_shared<pcMetrics>();
};

MonthView::MonthView(QWidget* parent) : QWidget(parent)
{
    // paintEvent covers the widget with its own image, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves would arrive only while a button is down, and hovering depends on
    // them.
    setMouseTracking(true);
    m_metrics = std::make_unique<Metrics>();
    m_metrics->metrics->GetMetrics();
    // The fonts come from the metrics, so GetMetrics has to run before this loop, and CreateDC
    // after it, as it takes the style with its fonts.
    for (QFont* font :
         {&m_style.TitleFont, &m_style.WeekdayFont, &m_style.WeekFont, &m_style.DayFont})
        *font = *m_metrics->metrics->Font(this, pcMetrics::IconTitleFont);
    CreateDC();
    // The value must be set before SetCurrentMonth, which takes the shown month from it.
    m_value = midnight(QDate::currentDate());
    ArrangePositions();
    SetCurrentMonth();
    SubclassManager::instance()->HookMessage(this, this, kDragMessage);
}

MonthView::~MonthView()
{
    // The hook made in the constructor is undone with the same arguments, so that no drag message
    // goes to a destroyed view.
    SubclassManager::instance()->UnhookMessage(this, this, kDragMessage);
    stopHoverTimer();
}

QString MonthView::Version() const
{
    return QStringLiteral(PANTRIO_LIBRARY_VERSION);
}

template <typename Type>
void MonthView::write(Type MonthViewStyle::*member, const Type& value, const char* name, int steps)
{
    // The value is stored and announced before anything is rebuilt, so a handler of
    // propertyChanged reads the new property but still meets the old grid and layout. Equal values
    // are not filtered out: writing the same value again signals and rebuilds again.
    m_style.*member = value;
    Q_EMIT propertyChanged(QLatin1String(name));
    // Refilling the grid empties texts, tags, bold marks, selection and entries, so a host that
    // changes FirstDayOfWeek has to supply them again.
    if (steps & Grid)
        FillMonthGrid();
    if (steps & Surface)
        CreateDC();
    if (steps & Layout)
        ArrangePositions();
    if (steps & Paint)
        Draw();
}

// Each property's write: its member, its name and what it rebuilds.
#define MONTHVIEW_PROPERTY(Setter, Type, Member, Steps)                                            \
    void MonthView::Setter(Type value)                                                             \
    {                                                                                              \
        write(&MonthViewStyle::Member, value, #Member, Steps);                                     \
    }

// The last argument names the steps that write() runs, in the fixed order grid, surface, layout,
// paint. A property that moves or resizes parts of the view needs Layout, one that only changes
// their look Surface and Paint; 0 just stores the value and signals.
MONTHVIEW_PROPERTY(setShowToolTips, bool, ShowToolTips, 0)
MONTHVIEW_PROPERTY(setShowTitle, bool, ShowTitle, Surface | Layout | Paint)
MONTHVIEW_PROPERTY(setDrawBorder, bool, DrawBorder, Surface | Paint)
MONTHVIEW_PROPERTY(setShowToday, bool, ShowToday, Surface | Paint)
MONTHVIEW_PROPERTY(setShowWeeks, bool, ShowWeeks, Surface | Layout | Paint)
MONTHVIEW_PROPERTY(setTodayColor, quint32, TodayColor, Surface | Paint)
MONTHVIEW_PROPERTY(setBackColor, quint32, BackColor, Surface | Paint)
MONTHVIEW_PROPERTY(setDisabledColor, quint32, DisabledColor, Surface | Paint)
MONTHVIEW_PROPERTY(setHoverColor, quint32, HoverColor, Surface | Paint)
MONTHVIEW_PROPERTY(setArrows, int, Arrows, Surface | Layout | Paint)
MONTHVIEW_PROPERTY(setFirstDayOfWeek, int, FirstDayOfWeek, Grid | Surface | Paint)
MONTHVIEW_PROPERTY(setTitleBackColor, quint32, TitleBackColor, Surface | Paint)
MONTHVIEW_PROPERTY(setTitleForeColor, quint32, TitleForeColor, Surface | Paint)
MONTHVIEW_PROPERTY(setTitleAlign, int, TitleAlign, Surface | Paint)
MONTHVIEW_PROPERTY(setTitleHeight, int, TitleHeight, Surface | Layout | Paint)
MONTHVIEW_PROPERTY(setTitleFont, const QFont&, TitleFont, Surface | Paint)
MONTHVIEW_PROPERTY(setWeekdayBackColor, quint32, WeekdayBackColor, Surface | Paint)
MONTHVIEW_PROPERTY(setWeekdayForeColor, quint32, WeekdayForeColor, Surface | Paint)
MONTHVIEW_PROPERTY(setWeekdayAlign, int, WeekdayAlign, Surface | Paint)
MONTHVIEW_PROPERTY(setWeekdayStyle, int, WeekdayStyle, Surface | Paint)
MONTHVIEW_PROPERTY(setWeekdayBorder, bool, WeekdayBorder, Surface | Paint)
MONTHVIEW_PROPERTY(setWeekdayFont, const QFont&, WeekdayFont, Surface | Paint)
MONTHVIEW_PROPERTY(setWeekBackColor, quint32, WeekBackColor, Surface | Paint)
MONTHVIEW_PROPERTY(setWeekForeColor, quint32, WeekForeColor, Surface | Paint)
MONTHVIEW_PROPERTY(setWeekAlign, int, WeekAlign, Surface | Paint)
MONTHVIEW_PROPERTY(setWeekBorder, bool, WeekBorder, Surface | Paint)
MONTHVIEW_PROPERTY(setWeekFont, const QFont&, WeekFont, Surface | Paint)
MONTHVIEW_PROPERTY(setDayBackColor, quint32, DayBackColor, Surface | Paint)
MONTHVIEW_PROPERTY(setDayForeColor, quint32, DayForeColor, Surface | Paint)
MONTHVIEW_PROPERTY(setDayAlign, int, DayAlign, Surface | Paint)
MONTHVIEW_PROPERTY(setDayBorder, bool, DayBorder, Surface | Paint)
MONTHVIEW_PROPERTY(setDayUnderline, bool, DayUnderline, Surface | Paint)
MONTHVIEW_PROPERTY(setDayFont, const QFont&, DayFont, Surface | Paint)

#undef MONTHVIEW_PROPERTY

// The drop mode goes straight to the surface.
void MonthView::setOLEDropMode(int mode)
{
    m_style.OLEDropMode = mode;
    Q_EMIT propertyChanged(QStringLiteral("OLEDropMode"));
    setAcceptDrops(mode == 1);
}

void MonthView::setRedraw(bool redraw)
{
    // While this is off, Draw requests nothing and paintEvent shows the kept image. Changes still
    // reach the style and the grid, and one repaint shows them together when it is switched on.
    m_redraw = redraw;
    if (redraw)
        Draw();
}

QDateTime MonthView::ToDay() const
{
    return midnight(QDate::currentDate());
}

void MonthView::setValue(const QDateTime& value)
{
    m_value = value;
    Q_EMIT propertyChanged(QStringLiteral("Value"));
    // The grid is refilled even when the new value lies in the month already shown, so texts, tags
    // and entries set for its days are lost. propertyChanged comes before the refill and Changed
    // after it; a host that fills in entries should do so on Changed.
    SetCurrentMonth();
    Draw();
    Q_EMIT Changed();
}

QDateTime MonthView::FirstDay() const
{
    return midnight(MonthGrid::GetDate(1, m_value.date().month(), m_value.date().year()));
}

QDateTime MonthView::LastDay() const
{
    // Counting from the first of the month keeps this right for each month length: 1 January
    // becomes 1 February, and one day back is 31 January.
    return FirstDay().addMonths(1).addDays(-1);
}

QString MonthView::Caption() const
{
    return QLocale().toString(m_value.date(), QStringLiteral("MMMM yyyy"));
}

MonthGridCell* MonthView::cellOf(const QDateTime& theDate)
{
    // Only the day number is used; month and year are ignored. A 15th of another month finds the
    // 15th of the shown one, and day 31 finds nothing in a month of 30 days.
    return theDate.isValid() ? m_grid.cellOfDay(theDate.date().day()) : nullptr;
}

const MonthGridCell* MonthView::cellOf(const QDateTime& theDate) const
{
    return theDate.isValid() ? m_grid.cellOfDay(theDate.date().day()) : nullptr;
}

QString MonthView::DateText(const QDateTime& theDate) const
{
    const MonthGridCell* cell = cellOf(theDate);
    return cell ? cell->Text : QString();
}

void MonthView::setDateText(const QDateTime& theDate, const QString& text)
{
    // A date without a cell is ignored. Nothing is repainted here, so the text appears with the
    // next paint.
    if (MonthGridCell* cell = cellOf(theDate))
        cell->Text = text;
}

bool MonthView::DateBold(const QDateTime& theDate) const
{
    const MonthGridCell* cell = cellOf(theDate);
    return cell && cell->Bold;
}

void MonthView::setDateBold(const QDateTime& theDate, bool bold)
{
    if (MonthGridCell* cell = cellOf(theDate))
        cell->Bold = bold;
}

QString MonthView::DateTag(const QDateTime& theDate) const
{
    const MonthGridCell* cell = cellOf(theDate);
    return cell ? cell->Tag : QString();
}

void MonthView::setDateTag(const QDateTime& theDate, const QString& tag)
{
    if (MonthGridCell* cell = cellOf(theDate))
        cell->Tag = tag;
}

DayItems* MonthView::DateItems(const QDateTime& theDate)
{
    MonthGridCell* cell = cellOf(theDate);
    if (!cell)
        return nullptr;
    // The list is made once per cell and then kept: a change of month empties it but does not
    // replace it. The cell therefore stands for a place in the grid, and the same list may serve
    // another day after a refill.
    if (!cell->Items) {
        cell->Items = new DayItems(this);
        cell->Items->setMetrics(m_metrics->metrics);
        cell->Items->sethDC(this);
    }
    return cell->Items;
}

void MonthView::setImageList(vbalImageList* images)
{
    m_images = images;
    // The size is read once, here, so an image list whose image size changes later has to be set
    // again. Without a list the size is invalid, -1 by -1.
    m_imageSize = images ? QSize(images->ImageWidth(), images->ImageHeight()) : QSize();
}

DayItem* MonthView::SelectedItem() const
{
    for (int index = 0; index < MonthGrid::DayCellCount; ++index) {
        const DayItems* items = m_grid.dayCell(index).Items;
        if (!items)
            continue;
        for (DayItem* item : items->NewEnum()) {
            // The selected entry is the one marked hot by the pointer, not one chosen by a click.
            // The first in cell order wins, which is why markHover clears the marks left on other
            // days.
            if (item->Hot())
                return item;
        }
    }
    return nullptr;
}

qint16 MonthView::SelectedDay() const
{
    return m_grid.selectedDay();
}

qint16 MonthView::SelectedWeek(qint16& fromDay, qint16& toDay) const
{
    return m_grid.selectedWeek(fromDay, toDay);
}

void MonthView::ClearSelection()
{
    m_grid.clearSelection();
}

void MonthView::Clear()
{
    m_grid.clearDays();
}

void MonthView::ClearDay(qint16 day)
{
    m_grid.clearDay(day);
}

void MonthView::SetCurrentMonth()
{
    m_grid.setShownMonth(m_value.date());
    FillMonthGrid();
}

void MonthView::SetToolTipText(const QString& toolTip)
{
    setToolTip(toolTip);
}

void MonthView::readProperties(const QVariantMap& bag)
{
    m_style.read(bag);
    // The style is read without going through setOLEDropMode, so its effect on the widget is
    // repeated here.
    setAcceptDrops(m_style.OLEDropMode == 1);
    FillMonthGrid();
}

QVariantMap MonthView::writeProperties() const
{
    return m_style.write();
}

QRect MonthView::dayRect(int day)
{
    ensureGeometry();
    // Blank cells have the number 0, so without the test day 0 would return the rectangle of a
    // blank cell.
    const MonthGridCell* cell = day > 0 ? m_grid.cellOfDay(day) : nullptr;
    return cell ? cell->Bounds.toQRect() : QRect();
}

QRect MonthView::weekRect(int row)
{
    ensureGeometry();
    // Rows run from 0 to 5; weekCell uses at(), which throws std::out_of_range beyond that.
    return m_grid.weekCell(row).Bounds.toQRect();
}

QRect MonthView::titleRect()
{
    ensureGeometry();
    return m_layout.title().toQRect();
}

QRect MonthView::arrowRect(int which)
{
    ensureGeometry();
    return m_layout.arrow(which).HitRect.toQRect();
}

bool MonthView::arrowShown(int which)
{
    ensureGeometry();
    return m_layout.arrow(which).Shown;
}

QString MonthView::weekdayTitle(Qt::DayOfWeek day) const
{
    return MonthViewPainter::weekdayName(day, m_style.WeekdayStyle, m_layout.columnWidth());
}

// The surface keeps its picture while its size stays, so that a view whose painting is off
// still shows what it showed.
void MonthView::CreateDC()
{
    // At least one pixel each way, because a QImage without size cannot be painted on.
    const QSize surface = size().expandedTo(QSize(1, 1));
    if (m_surface.size() != surface) {
        m_surface = QImage(surface, QImage::Format_RGB32);
        m_surface.fill(Qt::white);
    }
    m_painter.CreateDC(m_style, palette());
}

void MonthView::ArrangePositions()
{
    // Remembers the size that the rectangles belong to; ensureGeometry compares against it.
    m_laidOutFor = size();
    m_layout.ArrangePositions({width(), height(), m_style.ShowTitle, m_style.TitleHeight,
                               m_style.ShowWeeks, m_style.Arrows},
                              m_grid);
}

void MonthView::ensureGeometry()
{
    // Qt holds back the resize event of a hidden widget until it is shown, so size() may already
    // differ from what was laid out. The methods that return rectangles call this first and so
    // answer correctly before the view is shown.
    if (m_laidOutFor == size())
        return;
    CreateDC();
    ArrangePositions();
}

void MonthView::FillMonthGrid()
{
    m_grid.FillMonthGrid(m_style.FirstDayOfWeek);
}

// The surface is painted when the screen asks for it, so that a burst of changes paints once.
void MonthView::Draw()
{
    if (m_redraw)
        update();
}

void MonthView::paintEvent(QPaintEvent*)
{
    ensureGeometry();
    // With redrawing off the image is copied as it is. The inner block ends the painter on the
    // image before the image is drawn to the screen.
    if (m_redraw) {
        QPainter surface(&m_surface);
        m_painter.Draw(surface, {m_style, m_grid, m_layout, size(), m_value.date(),
                                 QDate::currentDate(), this, m_images.data(), m_imageSize});
    }
    QPainter screen(this);
    screen.drawImage(0, 0, m_surface);
}

void MonthView::resizeEvent(QResizeEvent*)
{
    CreateDC();
    ArrangePositions();
}

void MonthView::showEvent(QShowEvent*)
{
    startHoverTimer();
    ensureGeometry();
    Draw();
}

// A view hidden between a press and its release gets no click, as its window loses the mouse.
void MonthView::hideEvent(QHideEvent*)
{
    stopHoverTimer();
    m_pressedInside = false;
}

void MonthView::focusInEvent(QFocusEvent*)
{
    startHoverTimer();
}

void MonthView::focusOutEvent(QFocusEvent*)
{
    stopHoverTimer();
}

// Marks the week, day and arrow under the point as hovered and the others not; with
// raiseEvents the host hears of each day under it. True when the point is over something
// that answers a click.
bool MonthView::markHover(const QPoint& point, bool raiseEvents)
{
    ensureGeometry();
    bool hand = false;
    for (int row = 0; row < MonthGrid::WeekCellCount; ++row) {
        MonthGridCell& week = m_grid.weekCell(row);
        // Rows without a day of the month answer no click and are passed over; the same holds for
        // blank day cells below.
        if (!week.Active)
            continue;
        week.Hovered = week.Inner.contains(point.x(), point.y());
        hand = hand || week.Hovered;
    }
    bool entryHit = false;
    for (int index = 0; index < MonthGrid::DayCellCount; ++index) {
        MonthGridCell& day = m_grid.dayCell(index);
        if (!day.Active)
            continue;
        day.Hovered = day.Inner.contains(point.x(), point.y());
        if (!day.Hovered)
            continue;
        // Sent for each move over the day, not just on entering it; a host that wants changes only
        // has to compare the day itself.
        if (raiseEvents)
            Q_EMIT DayHighlighted(day.Number);
        // The call stands first so that it runs in each case; after entryHit the short circuit
        // would skip it and leave old marks in that day.
        entryHit = hoverEntries(day, point, raiseEvents) || entryHit;
        hand = true;
    }
    // Only the entry under the pointer keeps its mark: a mark left on another day's entry
    // would make that one the selected entry, and the menu would act on it.
    if (!entryHit)
        ResetHover(true);
    else
        clearMarksBesideHovered();
    for (int which = 1; which <= 2; ++which) {
        TitleArrow& arrow = m_layout.arrow(which);
        if (!arrow.Shown)
            continue;
        // Tested against HitRect, as in mouseReleaseEvent, so the hand cursor appears exactly
        // where a release reports the arrow.
        arrow.Hovered = arrow.HitRect.contains(point.x(), point.y());
        hand = hand || arrow.Hovered;
    }
    return hand;
}

// Marks the day's entry under the point and clears the others; true when one is under it.
bool MonthView::hoverEntries(MonthGridCell& day, const QPoint& point, bool raiseEvents)
{
    if (!day.Items)
        return false;
    bool hit = false;
    for (DayItem* item : day.Items->NewEnum()) {
        const bool over = item->Rect().contains(point.x(), point.y());
        item->setHot(over);
        if (over && raiseEvents)
            Q_EMIT ItemHovered(day.Number, item);
        hit = hit || over;
    }
    return hit;
}

void MonthView::clearMarksBesideHovered()
{
    for (int index = 0; index < MonthGrid::DayCellCount; ++index) {
        const MonthGridCell& day = m_grid.dayCell(index);
        // The hovered day is left out because hoverEntries has just set its marks.
        if (day.Hovered || !day.Items)
            continue;
        for (DayItem* item : day.Items->NewEnum())
            item->setHot(false);
    }
}

void MonthView::ResetHover(bool entriesOnly)
{
    for (int index = 0; index < MonthGrid::DayCellCount; ++index) {
        if (DayItems* items = m_grid.dayCell(index).Items) {
            for (DayItem* item : items->NewEnum())
                item->setHot(false);
        }
    }
    // markHover stops here, as it has already set the marks of weeks and days for the new
    // position; onHoverTick clears those too.
    if (entriesOnly)
        return;
    for (int row = 0; row < MonthGrid::WeekCellCount; ++row)
        m_grid.weekCell(row).Hovered = false;
    for (int index = 0; index < MonthGrid::DayCellCount; ++index)
        m_grid.dayCell(index).Hovered = false;
    m_layout.arrow(1).Hovered = false;
    m_layout.arrow(2).Hovered = false;
}

void MonthView::SetSelectedWeek()
{
    for (int row = 0; row < MonthGrid::WeekCellCount; ++row) {
        MonthGridCell& week = m_grid.weekCell(row);
        // Each row is written, so selecting one week drops the earlier selection, and a click
        // outside the week numbers drops it altogether.
        week.Selected = week.Active && week.Hovered;
    }
}

void MonthView::SetSelectedDay()
{
    // Copied before the loop, since the loop changes m_value.
    const QDate shown = m_value.date();
    for (int index = 0; index < MonthGrid::DayCellCount; ++index) {
        MonthGridCell& day = m_grid.dayCell(index);
        day.Selected = day.Active && day.Hovered;
        // Stored directly instead of through setValue, which would refill the grid and wipe the
        // selection and the entries. For the same reason neither propertyChanged nor Changed is
        // sent for a clicked day. The time of day becomes midnight.
        if (day.Selected)
            m_value = midnight(MonthGrid::GetDate(day.Number, shown.month(), shown.year()));
    }
}

// A week number selects its week, a day its day; anything else clears the selection.
void MonthView::processClick()
{
    SetSelectedWeek();
    SetSelectedDay();
    qint16 fromDay = 0;
    qint16 toDay = 0;
    // The selection is read into local values before any signal is sent, so a handler that changes
    // the view does not alter what is reported. A week is looked at first; with neither week nor
    // day, no signal follows.
    const qint16 week = m_grid.selectedWeek(fromDay, toDay);
    const qint16 day = m_grid.selectedDay();
    Draw();
    const QDate shown = m_value.date();
    if (week > 0)
        Q_EMIT WeekClicked(week, midnight(MonthGrid::GetDate(fromDay, shown.month(), shown.year())),
                           midnight(MonthGrid::GetDate(toDay, shown.month(), shown.year())));
    else if (day > 0)
        Q_EMIT DayClicked(day);
}

void MonthView::mouseMoveEvent(QMouseEvent* event)
{
    const bool hand = markHover(event->position().toPoint(), true);
    Draw();
    if (hand)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    MouseArguments arguments(event, event->buttons());
    Q_EMIT MouseMove(&arguments.button, &arguments.shift, &arguments.x, &arguments.y);
}

// A press may come without a move to its place (a touch, input made by a program), so the
// marks are taken from the press itself before the click is processed.
void MonthView::mousePressEvent(QMouseEvent* event)
{
    m_pressedInside = true;
    // Sets the marks without DayHighlighted or ItemHovered, since a press is no hovering.
    markHover(event->position().toPoint(), false);
    processClick();
    // The repaint and the host's handlers of the click run now, before MouseDown.
    if (!Platform::LifeGuard(this).yield())
        return;
    MouseArguments arguments(event, event->button());
    Q_EMIT MouseDown(&arguments.button, &arguments.shift, &arguments.x, &arguments.y);
}

// The click follows the release only when the press was in the view, the view stayed shown
// and the release is on it.
void MonthView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        // Arrows are numbered 1 and 2, and the number is what the host receives. The view does not
        // change the month itself; that is left to the host's handler.
        for (int which = 1; which <= 2; ++which) {
            const TitleArrow& arrow = m_layout.arrow(which);
            if (arrow.Shown && arrow.HitRect.contains(point.x(), point.y())) {
                Q_EMIT ArrowClicked(which);
                break;
            }
        }
    }
    // Turns null when a handler of the signals below deletes the view. After each of them it has
    // to be tested before any member is touched.
    const QPointer<MonthView> alive(this);
    releaseOnEntries(point, event->button());
    if (!alive)
        return;
    MouseArguments arguments(event, event->button());
    Q_EMIT MouseUp(&arguments.button, &arguments.shift, &arguments.x, &arguments.y);
    if (!alive)
        return;
    // Read after MouseUp on purpose: a handler that hides the view there clears the flag through
    // hideEvent, and no click follows.
    const bool click = m_pressedInside && rect().contains(point);
    // Cleared before processClick, because a handler of the click may delete the view and nothing
    // may be written afterwards.
    m_pressedInside = false;
    if (click)
        processClick();
}

// The entry under the point is marked and reported clicked (left) or right-clicked; a middle
// release only marks it. Releases repaint nothing.
void MonthView::releaseOnEntries(const QPoint& point, Qt::MouseButton button)
{
    const QPointer<MonthView> alive(this);
    for (int index = 0; index < MonthGrid::DayCellCount; ++index) {
        MonthGridCell& day = m_grid.dayCell(index);
        if (!day.Active || !day.Items || !day.Inner.contains(point.x(), point.y()))
            continue;
        for (DayItem* item : day.Items->NewEnum()) {
            const bool over = item->Rect().contains(point.x(), point.y());
            item->setHot(over);
            if (over && button == Qt::LeftButton)
                Q_EMIT ItemClicked(day.Number, item);
            else if (over && button == Qt::RightButton)
                Q_EMIT ItemRightClicked(day.Number, item);
            // Tested inside the loop, since the list and the grid belong to the view and the next
            // round would read them.
            if (!alive)
                return;
        }
    }
}

void MonthView::mouseDoubleClickEvent(QMouseEvent*)
{
    // Qt sends a second release after a double click; with the flag cleared, that release is not
    // processed as another click.
    m_pressedInside = false;
    SetSelectedDay();
    const qint16 day = m_grid.selectedDay();
    Draw();
    // The day is 0 when the double click was not on a day of the month.
    Q_EMIT DblClick(day);
}

void MonthView::startHoverTimer()
{
    // Both showing the view and giving it the focus lead here, so a running timer is kept and not
    // doubled.
    if (m_hoverTimer)
        return;
    m_hoverTimer = new Ticker(this);
    connect(m_hoverTimer, &Ticker::ThatTime, this, &MonthView::onHoverTick);
    m_hoverTimer->setInterval(kHoverInterval);
}

void MonthView::stopHoverTimer()
{
    // Hiding, losing the focus and destruction may follow one another, so finding no timer is
    // normal.
    if (!m_hoverTimer)
        return;
    m_hoverTimer->setInterval(0);
    delete m_hoverTimer;
}

// The marks go once the pointer has left the view, even when no move reached it on the way.
void MonthView::onHoverTick()
{
    if (kvcalctl::IsPointerInside(this)) {
        m_pointerLeft = false;
        return;
    }
    // The flag lets the marks be cleared and the view repainted once per departure; without it
    // each tick outside the view would repaint. It is reset when a tick finds the pointer inside
    // again.
    if (m_pointerLeft)
        return;
    m_pointerLeft = true;
    ResetHover(false);
    Draw();
}

// ---- Drag and drop: the surface's events go to the host unchanged -----------------------------

qint32 MonthView::WindowProc(QObject* hWnd, quint32 iMsg, qintptr wParam, qintptr lParam)
{
    Q_UNUSED(hWnd);
    Q_UNUSED(wParam);
    Q_UNUSED(lParam);
    if (iMsg == 20) // erase background
        return 1;
    if (iMsg == kDragMessage)
        startDrag();
    return 0;
}

void MonthView::startDrag()
{
    const std::optional<qint32> done = kvcalctl::runOleDrag(
        this, [this](QMimeData* data, qint32* allowed) { Q_EMIT OLEStartDrag(data, allowed); },
        [this](qint32* effect, bool* defaultCursors) {
            Q_EMIT OLEGiveFeedback(effect, defaultCursors);
        });
    // No result means that there is nothing to report, so the host gets no OLECompleteDrag.
    if (!done)
        return;
    // A local copy, because the signal passes a pointer; what a handler writes to it is not used.
    qint32 effect = *done;
    Q_EMIT OLECompleteDrag(&effect);
}

void MonthView::dragEnterEvent(QDragEnterEvent* event)
{
    // An enter event is a kind of move event, so both share one path; dragMoveEvent tells them
    // apart by the event type.
    dragMoveEvent(event);
}

void MonthView::dragMoveEvent(QDragMoveEvent* event)
{
    kvcalctl::OleDragArgs args = kvcalctl::oleDragArgs(event);
    qint16 state = event->type() == QEvent::DragEnter ? 0 : 2; // entering, over
    Q_EMIT OLEDragOver(event->mimeData(), &args.effect, &args.button, &args.shift, &args.x, &args.y,
                       &state);
    // The signal's handlers have run by now and may have changed args.effect through the pointer;
    // that value is the answer to the drag source.
    kvcalctl::answerDrag(event, args.effect);
}

void MonthView::dragLeaveEvent(QDragLeaveEvent* event)
{
    Q_UNUSED(event);
    kvcalctl::OleDragArgs args;
    qint16 state = 1; // leaving
    // A leave event carries no data or position, so the host gets a null data pointer and default
    // arguments, and its effect is not read back.
    Q_EMIT OLEDragOver(nullptr, &args.effect, &args.button, &args.shift, &args.x, &args.y, &state);
}

void MonthView::dropEvent(QDropEvent* event)
{
    kvcalctl::OleDragArgs args = kvcalctl::oleDragArgs(event);
    Q_EMIT OLEDragDrop(event->mimeData(), &args.effect, &args.button, &args.shift, &args.x,
                       &args.y);
    // As with a move, the effect left by the host's handler is the answer, so this has to come
    // after the signal.
    kvcalctl::answerDrag(event, args.effect);
}
