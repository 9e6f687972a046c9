/*
 * Draws a week as seven cells in two columns under an optional title strip, and turns pointer and
 * drag input into signals. The date in m_value decides the week: FillWeekGrid gives the cells
 * their dates, ArrangePositions their rectangles, and CreateDC prepares colours and an off-screen
 * pixmap. PaintSurface draws into that pixmap and paintEvent copies it to the window. Hover marks
 * on cells, entries and arrows are shared state: pointer moves set them, a click selects the
 * hovered cell, and a timer clears them once the pointer has left.
 */
#include "WeekView.h"

#include "Component.h"
#include "DrawTextFormat.h"
#include "InputCodes.h"
#include "LifeGuard.h"
#include "OleDrag.h"
#include "SubclassManager.h"
#include "Ticker.h"
#include "pcMetrics.h"
#include "vbalImageList.h"

#include <QLocale>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

PANTRIO_COMPONENT("kvcalctl.WeekView", WeekView);

namespace {

constexpr int kStripHeight = 21;   // the title strip of a cell
constexpr int kContentOffset = 22; // the content starts this far below the cell's top
constexpr quint32 kMenuText = 0x80000007;
constexpr quint32 kApplicationWorkspace = 0x8000000C;
constexpr int kHoverInterval = 100;

// Screen units of the scale modes: twips, points, pixels, characters, inches,
// millimetres and centimetres, in units per inch (characters are taken as 12 by
// 12 points).
double unitsPerInch(qint32 scale, bool vertical)
{
    switch (scale) {
    case 1:
        return 1440.0;
    case 2:
        return 72.0;
    case 4:
        // At 72 points to the inch, 12 per inch across makes a character 6 points wide, and 6 per
        // inch down makes it 12 points high.
        return vertical ? 6.0 : 12.0;
    case 5:
        return 1.0;
    case 6:
        return 25.4;
    case 7:
        return 2.54;
    default:
        return 96.0; // pixels and the user scale
    }
}

Qt::DayOfWeek weekdayOfSetting(qint32 vbDay)
{
    // Qt counts from Monday as 1 to Sunday as 7. Setting 2 therefore becomes Monday and 7 becomes
    // Saturday, while Sunday would come out as 0 and is handled apart.
    return vbDay == kvcalctl::FirstDaySunday ? Qt::Sunday : Qt::DayOfWeek(vbDay - 1);
}

} // namespace

WeekView::WeekView(QWidget* parent) : QWidget(parent), m_metrics(std::make_shared<pcMetrics>())
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_metrics->GetMetrics();
    m_drawingFont = m_metrics->Font(this, pcMetrics::IconTitleFont);
    m_titleFont = m_metrics->Font(this, pcMetrics::IconTitleFont);
    m_weekdayFont = m_metrics->Font(this, pcMetrics::IconTitleFont);
    m_redraw = true;
    CreateDC();
    // The date has to be set before SetCurrentWeek, which derives the seven cells from it.
    m_value = QDateTime::currentDateTime();
    ArrangePositions();
    SetCurrentWeek();
    // Routes kDragMessage to WindowProc, which starts the drag. The destructor takes the hook off
    // again with the same arguments.
    SubclassManager::instance()->HookMessage(this, this, kDragMessage);
}

WeekView::~WeekView()
{
    DestroyDC();
    SubclassManager::instance()->UnhookMessage(this, this, kDragMessage);
    releaseHoverTimer();
}

QString WeekView::Version() const
{
    return QStringLiteral("1.0.0");
}

void WeekView::setOLEDropMode(qint16 mode)
{
    m_oleDropMode = mode;
    setAcceptDrops(mode != 0);
    Q_EMIT propertyChanged(QStringLiteral("OLEDropMode"));
}

void WeekView::setRedraw(bool on)
{
    // While this is off, Draw returns at once and paintEvent copies the last surface unchanged. A
    // host can switch it off, make many changes and pay for one drawing when it switches it on
    // again.
    m_redraw = on;
    if (on)
        Draw();
}

// The weekday number counts from the first day of the shown week, not from a fixed day: number 3
// is position 2. A number outside 1 to 7 falls back to position 0, so the per-day accessors then
// act on the first cell, whereas ClearWeekday does nothing for such a number.
int WeekView::GetIndex(qint32 weekday) const
{
    for (int position = 0; position < 7; ++position) {
        if (m_cells[size_t(position)].WeekdayNumber == weekday)
            return position;
    }
    return 0;
}

QString WeekView::DateText(qint32 TheDay) const
{
    return m_cells[size_t(GetIndex(TheDay))].DateText;
}

void WeekView::setDateText(qint32 TheDay, const QString& text)
{
    m_cells[size_t(GetIndex(TheDay))].DateText = text;
}

QString WeekView::DateTag(qint32 TheDay) const
{
    return m_cells[size_t(GetIndex(TheDay))].DateTag;
}

void WeekView::setDateTag(qint32 TheDay, const QString& tag)
{
    m_cells[size_t(GetIndex(TheDay))].DateTag = tag;
}

DayItems* WeekView::DateItems(qint32 TheDay)
{
    WeekDayCell& cell = m_cells[size_t(GetIndex(TheDay))];
    // The list is made on first request and belongs to the cell. From then on DrawCell draws the
    // list in place of DateText, even while the list is empty.
    if (!cell.Items) {
        cell.Items = std::make_unique<DayItems>();
        cell.Items->setMetrics(m_metrics);
        cell.Items->sethDC(this);
    }
    return cell.Items.get();
}

// Common tail of the setters of painted properties. CreateDC has to run before Draw because
// painting uses the colours prepared there, and the rectangles are worked out again only for
// properties that can move something, such as the title height. The signal goes out first, so its
// handlers run before the new look is drawn.
void WeekView::paintedPropertyChanged(const char* name, bool arrange)
{
    Q_EMIT propertyChanged(QLatin1String(name));
    CreateDC();
    if (arrange)
        ArrangePositions();
    Draw();
}

void WeekView::setArrows(qint32 arrows)
{
    m_arrows = arrows;
    paintedPropertyChanged("Arrows", true);
}

void WeekView::setShowToolTips(bool on)
{
    m_showToolTips = on;
    Q_EMIT propertyChanged(QStringLiteral("ShowToolTips"));
}

void WeekView::setShowTitle(bool on)
{
    m_showTitle = on;
    paintedPropertyChanged("ShowTitle", true);
}

void WeekView::setTitleText(const QString& text)
{
    m_titleText = text;
    paintedPropertyChanged("TitleText", true);
}

void WeekView::setTitleAlign(qint32 align)
{
    m_titleAlign = align;
    paintedPropertyChanged("TitleAlign");
}

void WeekView::setTitleForeColor(quint32 colour)
{
    m_titleForeColor = colour;
    paintedPropertyChanged("TitleForeColor");
}

void WeekView::setTitleBackColor(quint32 colour)
{
    m_titleBackColor = colour;
    paintedPropertyChanged("TitleBackColor");
}

void WeekView::setTitleFont(FontRef font)
{
    m_titleFont = std::move(font);
    paintedPropertyChanged("TitleFont");
}

void WeekView::setTitleHeight(qint16 height)
{
    m_titleHeight = height;
    paintedPropertyChanged("TitleHeight", true);
}

void WeekView::setWeekdayAlign(qint32 align)
{
    m_weekdayAlign = align;
    paintedPropertyChanged("WeekdayAlign");
}

void WeekView::setWeekdayForeColor(quint32 colour)
{
    m_weekdayForeColor = colour;
    paintedPropertyChanged("WeekdayForeColor");
}

void WeekView::setWeekdayBackColor(quint32 colour)
{
    m_weekdayBackColor = colour;
    paintedPropertyChanged("WeekdayBackColor");
}

void WeekView::setWeekdayFont(FontRef font)
{
    m_weekdayFont = std::move(font);
    paintedPropertyChanged("WeekdayFont");
}

void WeekView::setWeekdayUnderline(bool on)
{
    m_weekdayUnderline = on;
    paintedPropertyChanged("WeekdayUnderline");
}

void WeekView::setHoverColor(quint32 colour)
{
    m_hoverColor = colour;
    paintedPropertyChanged("HoverColor");
}

void WeekView::setBackColor(quint32 colour)
{
    m_backColor = colour;
    paintedPropertyChanged("BackColor");
}

void WeekView::setTodayColor(quint32 colour)
{
    m_todayColor = colour;
    paintedPropertyChanged("TodayColor");
}

void WeekView::setShowToday(bool on)
{
    m_showToday = on;
    paintedPropertyChanged("ShowToday");
}

QDateTime WeekView::ToDay() const
{
    return QDate::currentDate().startOfDay();
}

void WeekView::setValue(const QDateTime& value)
{
    // An invalid date leaves the shown week as it is and raises no signal.
    if (!value.isValid())
        return;
    m_value = value;
    Q_EMIT propertyChanged(QStringLiteral("Value"));
    SetCurrentWeek();
    Draw();
    // Raised last, so handlers find the new week already in the cells and can fill in its texts
    // and entries.
    Q_EMIT Changed();
}

void WeekView::setValue(const QVariant& value)
{
    // A plain date stands for the start of that day; values of other types are ignored.
    if (value.typeId() == QMetaType::QDateTime)
        setValue(value.toDateTime());
    else if (value.typeId() == QMetaType::QDate)
        setValue(value.toDate().startOfDay());
}

void WeekView::setImageList(const QVariant& list)
{
    // The old list is dropped first, so a value that is no image list switches the icons off.
    m_images = nullptr;
    m_imageSize = QSize();
    // A bare handle means nothing here: only our image list object draws icons.
    auto* images = qobject_cast<vbalImageList*>(list.value<QObject*>());
    if (images == nullptr)
        return;
    m_images = images;
    // The size is read once here. If the list's image size changes later, the list has to be set
    // again.
    m_imageSize = QSize(images->ImageWidth(), images->ImageHeight());
}

void WeekView::setFirstDayOfWeek(qint32 day)
{
    m_firstDayOfWeek = day;
    Q_EMIT propertyChanged(QStringLiteral("FirstDayOfWeek"));
    FillWeekGrid();
    CreateDC();
    Draw();
}

QDateTime WeekView::FirstDay() const
{
    return m_cells[0].Date;
}

QDateTime WeekView::LastDay() const
{
    return FirstDay().addDays(6);
}

// Converts by way of inches: 1440 twips are 1 inch, which makes 96 pixels. The width and height
// versions differ only for the character scale.
float WeekView::ScaleX(float Width, qint32 FromScale, qint32 ToScale) const
{
    return float(Width / unitsPerInch(FromScale, false) * unitsPerInch(ToScale, false));
}

float WeekView::ScaleY(float Height, qint32 FromScale, qint32 ToScale) const
{
    return float(Height / unitsPerInch(FromScale, true) * unitsPerInch(ToScale, true));
}

// Returns the day of the month of the first selected cell, or 0 when no cell is selected. In that
// case iWeekday is left untouched, so callers give it a starting value that stands for none.
qint16 WeekView::SelectedDay(qint16* iWeekday) const
{
    for (const WeekDayCell& cell : m_cells) {
        if (cell.Selected) {
            if (iWeekday != nullptr)
                *iWeekday = cell.WeekdayNumber;
            return cell.Day;
        }
    }
    return 0;
}

void WeekView::SetToolTipText(const QString& sToolTip)
{
    setToolTip(sToolTip);
}

// The entry carrying the hover mark counts as the selected one, and the first found in cell order
// wins. That is why pointerMoved takes the marks off the other cells' entries.
DayItem* WeekView::SelectedItem() const
{
    for (const WeekDayCell& cell : m_cells) {
        if (!cell.Items)
            continue;
        for (DayItem* item : cell.Items->NewEnum()) {
            if (item->Hot())
                return item;
        }
    }
    return nullptr;
}

// Empties what the host put into the cell but keeps its date and title. The entry list is emptied
// rather than deleted, so a pointer from DateItems stays valid.
void WeekView::clearCell(WeekDayCell& cell)
{
    cell.Selected = false;
    cell.DateText.clear();
    cell.DateTag.clear();
    if (cell.Items)
        cell.Items->Clear();
}

void WeekView::Clear()
{
    for (WeekDayCell& cell : m_cells)
        clearCell(cell);
}

void WeekView::ClearWeekday(qint32 Weekday)
{
    for (WeekDayCell& cell : m_cells) {
        if (cell.WeekdayNumber == Weekday) {
            clearCell(cell);
            return;
        }
    }
}

void WeekView::ClearSelection()
{
    for (WeekDayCell& cell : m_cells)
        cell.Selected = false;
}

void WeekView::SetCurrentWeek()
{
    FillWeekGrid();
}

Qt::DayOfWeek WeekView::firstWeekday() const
{
    // A setting outside Sunday to Saturday means the first day of the system's locale.
    if (m_firstDayOfWeek < kvcalctl::FirstDaySunday ||
        m_firstDayOfWeek > kvcalctl::FirstDaySaturday)
        return QLocale::system().firstDayOfWeek();
    return weekdayOfSetting(m_firstDayOfWeek);
}

// Gives the cells the seven days of the week that contains m_value, and drops the selection and
// the cell hover marks. DateText, DateTag and the entries stay with their position, not with their
// date, so after a change of week the host has to clear and refill them.
void WeekView::FillWeekGrid()
{
    // Counts from 1 at the first day of the week. For a Wednesday (3) in a week from Monday (1)
    // this is (3 - 1 + 7) % 7 + 1 = 3, so the week starts two days back; from Sunday (7) it is 4,
    // three days back. Adding 7 keeps the dividend from going negative.
    const int weekday = (m_value.date().dayOfWeek() - firstWeekday() + 7) % 7 + 1;
    const QDateTime first = m_value.addDays(-(weekday - 1));
    const QLocale locale = QLocale::system();
    for (int position = 0; position < 7; ++position) {
        WeekDayCell& cell = m_cells[size_t(position)];
        // The cells keep the time of day of m_value, so a comparison with today has to use the
        // date part alone.
        cell.Date = first.addDays(position);
        cell.Hovered = false;
        cell.Selected = false;
        cell.Day = qint16(cell.Date.date().day());
        cell.Title = locale.toString(cell.Date.date(), QStringLiteral("dddd, MMMM d"));
        cell.WeekdayNumber = qint16(position + 1);
    }
}

void WeekView::ArrangePositions()
{
    const int w = width();
    const int h = height();
    const int t = m_showTitle ? m_titleHeight + 1 : 0;
    const int x = kvcalctl::Nearest(w / 2.0);
    const int r = kvcalctl::Nearest((h - t) / 3.0);
    // The order is the cell order: three cells down the left column, then four down the right,
    // where the last two share one row's height. Neighbours overlap by a pixel so that their
    // borders fall on one line. Without a title, 200 by 300 gives x = 100 and r = 100: the left
    // rows run 0-100, 99-200 and 199-300, and the lower right third splits into 199-250 and
    // 249-300.
    const std::array<WinRect, 7> bounds{{
        {0, t, x, t + r},
        {0, t + r - 1, x, t + 2 * r},
        {0, t + 2 * r - 1, x, h},
        {x - 1, t, w, t + r},
        {x - 1, t + r - 1, w, t + 2 * r},
        {x - 1, t + 2 * r - 1, w, kvcalctl::Nearest(t + 2 * r + r / 2.0)},
        {x - 1, kvcalctl::Nearest(t + 2 * r + r / 2.0 - 1), w, h},
    }};
    for (size_t position = 0; position < 7; ++position) {
        m_cells[position].Bounds = bounds[position];
        // Inner leaves out the border lines, so no point belongs to two cells although their
        // bounds overlap. Pointer tests and the selection frame use it.
        m_cells[position].Inner = bounds[position].inflated(-1, -1);
    }
    m_titleRect = {0, 0, w, m_titleHeight};
    const bool arrows = m_arrows != kvcalctl::ArrowNone && m_showTitle;
    // The middle line of the title. At a height of 20 it is 10, so the left arrow has its tip at
    // (7, 10) and answers the pointer in the box from (2, 5) to (12, 15), which is larger than the
    // triangle.
    const int m = kvcalctl::Nearest(m_titleHeight / 2.0);
    ArrangeArrow(m_titleArrows[0], arrows && (m_arrows & kvcalctl::ArrowLeft),
                 QPolygon({QPoint(7, m), QPoint(10, m - 3), QPoint(10, m + 3)}),
                 {2, m - 5, 12, m + 5});
    ArrangeArrow(m_titleArrows[1], arrows && (m_arrows & kvcalctl::ArrowRight),
                 QPolygon({QPoint(w - 8, m), QPoint(w - 11, m - 3), QPoint(w - 11, m + 3)}),
                 {w - 13, m - 5, w - 3, m + 5});
}

void WeekView::ArrangeArrow(TitleArrow& arrow, bool shown, const QPolygon& triangle,
                            const WinRect& hitRect)
{
    arrow.Shown = shown;
    arrow.Region = shown ? triangle : QPolygon();
    arrow.HitRect = shown ? hitRect : WinRect();
    // pointerMoved skips hidden arrows, so a mark left here would still be set when the arrow is
    // shown again.
    if (!shown)
        arrow.Hovered = false;
}

// Turns the stored colour values into the colours used for painting, so a changed fill colour
// shows only after this has run. Text colours are converted at each drawing in pDrawText instead.
void WeekView::CreateDC()
{
    resizeSurface();
    m_fillColour = kvcalctl::PaintColor(m_backColor);
    m_todayBrush = kvcalctl::PaintColor(m_todayColor);
    m_hoverBrush = kvcalctl::PaintColor(m_hoverColor);
    m_titleBrush = kvcalctl::PaintColor(m_titleBackColor);
    m_weekdayBrush = kvcalctl::PaintColor(m_weekdayBackColor);
    m_borderPen = kvcalctl::PaintColor(kApplicationWorkspace);
}

// The surface takes the control's size. It keeps what it showed until the next Draw, as the
// window does while Redraw is off; a larger surface shows the background colour beyond it.
void WeekView::resizeSurface()
{
    // A control without width or height still gets a surface of one pixel, because PaintSurface
    // takes a null surface as one that was released.
    const QSize size(qMax(1, width()), qMax(1, height()));
    if (m_surface.size() == size)
        return;
    QPixmap surface(size);
    surface.fill(kvcalctl::PaintColor(m_backColor));
    if (!m_surface.isNull()) {
        QPainter painter(&surface);
        painter.drawPixmap(0, 0, m_surface);
    }
    m_surface = surface;
}

void WeekView::DestroyDC()
{
    m_surface = QPixmap();
}

void WeekView::Draw()
{
    if (!m_redraw)
        return;
    // The surface is brought up to date first; update only asks for a later paint event, which
    // copies it to the window.
    PaintSurface();
    update();
}

void WeekView::PaintSurface()
{
    if (m_surface.isNull())
        return;
    QPainter painter(&m_surface);
    painter.setPen(m_borderPen);
    painter.setBrush(m_fillColour);
    kvcalctl::DrawRectangle(painter, {0, 0, width(), height()});
    for (WeekDayCell& cell : m_cells)
        DrawCell(painter, cell);
    // The frames need a pass of their own after the cells, since filling a cell would paint over
    // its frame.
    for (const WeekDayCell& cell : m_cells) {
        if (cell.Selected)
            kvcalctl::FrameRect(painter, cell.Inner, QColor(255, 0, 0));
    }
    if (m_showTitle)
        DrawTitle(painter);
}

// Draws a cell from top to bottom: the title strip, the body, then either the entries or the plain
// text. For a cell at top 0 the strip covers 0 to 21, the body starts at 20 so that both share one
// border line, and the content starts at 22.
void WeekView::DrawCell(QPainter& painter, WeekDayCell& cell)
{
    const WinRect& bounds = cell.Bounds;
    const WinRect strip{bounds.left, bounds.top, bounds.right, bounds.top + kStripHeight};
    painter.setPen(m_borderPen);
    painter.setBrush(m_weekdayBrush);
    kvcalctl::DrawRectangle(painter, strip);
    // pDrawText takes its font from m_drawingFont, so the font has to be chosen here before each
    // call.
    m_drawingFont = m_weekdayFont;
    pDrawText(painter, strip, m_weekdayForeColor, cell.Title,
              m_weekdayAlign | DrawTextFormat::EndEllipsis | DrawTextFormat::NoClip);

    const bool today = m_showToday && cell.Date.date() == ToDay().date();
    // The hover colour goes before the today colour, and that before the plain background.
    painter.setBrush(cell.Hovered ? m_hoverBrush : today ? m_todayBrush : m_fillColour);
    kvcalctl::DrawRectangle(
        painter, {bounds.left, bounds.top + kStripHeight - 1, bounds.right, bounds.bottom});
    if (!cell.Items && cell.DateText.isEmpty())
        return;
    // The content is drawn in the weekday font's face at 8 points, underlined
    // under the pointer; the weekday font itself is left as it is.
    auto content = std::make_shared<QFont>(*m_weekdayFont);
    content->setPointSizeF(8);
    content->setBold(false);
    content->setUnderline(cell.Hovered && m_weekdayUnderline);
    m_drawingFont = content;
    const WinRect area{bounds.left, bounds.top + kContentOffset, bounds.right, bounds.bottom};
    if (!cell.Items)
        pDrawText(painter, area, kMenuText, cell.DateText,
                  DrawTextFormat::VCenter | DrawTextFormat::WordBreak | DrawTextFormat::ExpandTabs);
    else
        cell.Items->DrawCellEntries(this, painter, area, m_images.data(), m_imageSize,
                                    m_weekdayUnderline);
    // Leaves the weekday font in place for the next drawing, not the temporary content font.
    m_drawingFont = m_weekdayFont;
}

void WeekView::DrawTitle(QPainter& painter)
{
    painter.setPen(m_borderPen);
    painter.setBrush(m_titleBrush);
    kvcalctl::DrawRectangle(painter, m_titleRect);
    // A title of blanks alone draws no text, but the strip and its arrows still appear.
    if (!m_titleText.trimmed().isEmpty()) {
        m_drawingFont = m_titleFont;
        pDrawText(painter, m_titleRect, m_titleForeColor, m_titleText,
                  m_titleAlign | DrawTextFormat::EndEllipsis | DrawTextFormat::NoClip);
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const TitleArrow& arrow : m_titleArrows) {
        if (!arrow.Shown || arrow.Region.isEmpty())
            continue;
        const QColor colour = arrow.Hovered ? m_hoverBrush : QColor(0, 0, 0);
        painter.setPen(colour);
        painter.setBrush(colour);
        painter.drawPolygon(arrow.Region);
    }
    painter.restore();
}

void WeekView::pDrawText(QPainter& painter, const WinRect& rect, quint32 colour,
                         const QString& text, qint32 format)
{
    // Keeps the text 5 pixels from the sides and 1 from the top and bottom, clear of the border
    // lines.
    const WinRect shrunk{rect.left + 5, rect.top + 1, rect.right - 5, rect.bottom - 1};
    if (!m_drawingFont)
        return;
    painter.save();
    painter.setPen(kvcalctl::PaintColor(colour));
    painter.setFont(*m_drawingFont);
    DrawTextFormat::draw(painter, shrunk.toQRect(), text, format);
    painter.restore();
}

// Sets the fields directly, without the signals and redrawing of the setters. A property that the
// bag lacks gets its default, and that default has to match the one in writeProperties, which
// leaves out values equal to it; with two different defaults a saved control would come back
// changed.
void WeekView::readProperties(const QVariantMap& bag)
{
    const auto read = [&bag](const char* name, const QVariant& fallback) {
        return bag.value(QLatin1String(name), fallback);
    };
    m_showToolTips = read("ShowToolTips", true).toBool();
    m_showToday = read("ShowToday", true).toBool();
    m_todayColor = read("TodayColor", 8438015u).toUInt();
    m_backColor = read("BackColor", 13556702u).toUInt();
    m_hoverColor = read("HoverColor", 16761024u).toUInt();
    m_arrows = read("Arrows", kvcalctl::ArrowNone).toInt();
    m_showTitle = read("ShowTitle", false).toBool();
    m_titleText = read("TitleText", QString()).toString();
    m_firstDayOfWeek = read("FirstDayOfWeek", kvcalctl::FirstDayMonday).toInt();
    m_oleDropMode = qint16(read("OLEDropMode", 1).toInt());
    // The drop mode takes effect only through this call, which the setter would otherwise make.
    setAcceptDrops(m_oleDropMode != 0);
    m_titleBackColor = read("TitleBackColor", 13553614u).toUInt();
    m_titleForeColor = read("TitleForeColor", 7039339u).toUInt();
    m_titleAlign = read("TitleAlign", kvcalctl::AlignMiddleCenter).toInt();
    m_titleHeight = qint16(read("TitleHeight", 20).toInt());
    if (bag.contains(QStringLiteral("TitleFont")))
        m_titleFont =
            std::make_shared<QFont>(bag.value(QStringLiteral("TitleFont")).value<QFont>());
    m_weekdayBackColor = read("WeekdayBackColor", 13553614u).toUInt();
    m_weekdayForeColor = read("WeekdayForeColor", 7039339u).toUInt();
    m_weekdayAlign = read("WeekdayAlign", kvcalctl::AlignMiddleCenter).toInt();
    m_weekdayUnderline = read("WeekdayUnderline", false).toBool();
    if (bag.contains(QStringLiteral("WeekdayFont")))
        m_weekdayFont =
            std::make_shared<QFont>(bag.value(QStringLiteral("WeekdayFont")).value<QFont>());
    // The first day of the week may have changed, so the dates are dealt out to the cells again.
    FillWeekGrid();
}

QVariantMap WeekView::writeProperties() const
{
    QVariantMap bag;
    const auto write = [&bag](const char* name, const QVariant& value, const QVariant& fallback) {
        if (value != fallback)
            bag.insert(QLatin1String(name), value);
    };
    write("ShowToolTips", m_showToolTips, true);
    write("ShowToday", m_showToday, true);
    write("TodayColor", m_todayColor, 8438015u);
    write("BackColor", m_backColor, 13556702u);
    write("HoverColor", m_hoverColor, 16761024u);
    write("Arrows", m_arrows, qint32(kvcalctl::ArrowNone));
    write("ShowTitle", m_showTitle, false);
    write("TitleText", m_titleText, QString());
    write("FirstDayOfWeek", m_firstDayOfWeek, qint32(kvcalctl::FirstDayMonday));
    write("OLEDropMode", m_oleDropMode, qint16(1));
    write("TitleBackColor", m_titleBackColor, 13553614u);
    write("TitleForeColor", m_titleForeColor, 7039339u);
    write("TitleAlign", m_titleAlign, qint32(kvcalctl::AlignMiddleCenter));
    write("TitleHeight", m_titleHeight, qint16(20));
    // The fonts are written every time, since their default comes from the system's metrics and is
    // no fixed value to compare with.
    bag.insert(QStringLiteral("TitleFont"), *m_titleFont);
    write("WeekdayBackColor", m_weekdayBackColor, 13553614u);
    write("WeekdayForeColor", m_weekdayForeColor, 7039339u);
    write("WeekdayAlign", m_weekdayAlign, qint32(kvcalctl::AlignMiddleCenter));
    write("WeekdayUnderline", m_weekdayUnderline, false);
    bag.insert(QStringLiteral("WeekdayFont"), *m_weekdayFont);
    return bag;
}

qint32 WeekView::WindowProc(QObject* hWnd, quint32 iMsg, qintptr wParam, qintptr lParam)
{
    Q_UNUSED(hWnd);
    Q_UNUSED(wParam);
    Q_UNUSED(lParam);
    // The answer 1 tells the sender that the background is dealt with, as the surface covers the
    // whole control.
    if (iMsg == 20) // erase background
        return 1;
    if (iMsg == kDragMessage)
        startDrag();
    return 0;
}

// Runs a whole drag: the host fills the data in OLEStartDrag and can choose the cursor in
// OLEGiveFeedback while the drag goes on. When runOleDrag gives no result, the method ends without
// raising OLECompleteDrag.
void WeekView::startDrag()
{
    const std::optional<qint32> done = kvcalctl::runOleDrag(
        this, [this](QMimeData* data, qint32* allowed) { Q_EMIT OLEStartDrag(data, allowed); },
        [this](qint32* effect, bool* defaultCursors) {
            Q_EMIT OLEGiveFeedback(effect, defaultCursors);
        });
    if (!done)
        return;
    qint32 effect = *done;
    Q_EMIT OLECompleteDrag(&effect);
}

void WeekView::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    // A paint request repaints the surface, so what the host put in meanwhile shows.
    if (m_redraw)
        PaintSurface();
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_surface);
}

void WeekView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The surface must have the new size and the cells their new rectangles before anything is
    // drawn.
    CreateDC();
    ArrangePositions();
    Draw();
}

void WeekView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    startHoverTimer();
}

void WeekView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    releaseHoverTimer();
}

void WeekView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    startHoverTimer();
}

void WeekView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    releaseHoverTimer();
}

void WeekView::startHoverTimer()
{
    // Showing the control and giving it the focus both start the timer, and this test keeps it to
    // a single one.
    if (m_hoverTimer != nullptr)
        return;
    m_hoverTimer = new Ticker(this);
    connect(m_hoverTimer, &Ticker::ThatTime, this, &WeekView::hoverExitCheck);
    m_hoverTimer->setInterval(kHoverInterval);
}

void WeekView::releaseHoverTimer()
{
    if (m_hoverTimer == nullptr)
        return;
    m_hoverTimer->setInterval(0);
    delete m_hoverTimer;
    // The null pointer lets the next start create a new timer and makes a second release harmless.
    m_hoverTimer = nullptr;
}

// Runs every 100 milliseconds and notices when the pointer has left the control. m_pointerOut
// makes the clearing happen once per departure; without it the control would be redrawn at every
// tick while the pointer is elsewhere.
void WeekView::hoverExitCheck()
{
    if (kvcalctl::IsPointerInside(this)) {
        m_pointerOut = false;
        return;
    }
    if (m_pointerOut)
        return;
    m_pointerOut = true;
    ResetHover(false);
    Draw();
}

void WeekView::ResetHover(bool EntriesOnly)
{
    for (WeekDayCell& cell : m_cells) {
        if (!EntriesOnly)
            cell.Hovered = false;
        if (!cell.Items)
            continue;
        for (DayItem* item : cell.Items->NewEnum())
            item->setHot(false);
    }
    if (!EntriesOnly) {
        for (TitleArrow& arrow : m_titleArrows)
            arrow.Hovered = false;
    }
}

// Moves the hover marks to whatever lies under the point and raises the matching signals. The loop
// goes through all seven cells without stopping early, because the cell that the pointer just left
// has to lose its mark too. The signals repeat with each move, not only on entering a cell.
void WeekView::pointerMoved(int x, int y)
{
    bool overTarget = false;
    bool overEntry = false;
    for (int position = 0; position < 7; ++position) {
        WeekDayCell& cell = m_cells[size_t(position)];
        cell.Hovered = cell.Inner.contains(x, y);
        if (!cell.Hovered)
            continue;
        overTarget = true;
        // This signal carries the position from 0 to 6, while ItemHovered below carries the
        // weekday number from 1 to 7.
        Q_EMIT DayHighlighted(cell.Day, position);
        if (!cell.Items)
            continue;
        for (DayItem* item : cell.Items->NewEnum()) {
            const bool under = item->Rect().contains(x, y);
            item->setHot(under);
            if (under) {
                overEntry = true;
                Q_EMIT ItemHovered(cell.Day, cell.WeekdayNumber, item);
            }
        }
    }
    // Only the entry under the pointer keeps its mark: a mark left on another day's entry
    // would make that one the selected entry, and the menu would act on it.
    for (WeekDayCell& cell : m_cells) {
        if ((!overEntry || !cell.Hovered) && cell.Items) {
            for (DayItem* item : cell.Items->NewEnum())
                item->setHot(false);
        }
    }
    for (TitleArrow& arrow : m_titleArrows) {
        if (!arrow.Shown)
            continue;
        // Tested after the cells, because the hand cursor is chosen from cells and arrows
        // together.
        arrow.Hovered = arrow.HitRect.contains(x, y);
        overTarget = overTarget || arrow.Hovered;
    }
    Draw();
    if (overTarget)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

// Selects by the hover mark that the last pointer move left, not by the point of the click. With
// no cell hovered the selection ends up empty and m_value keeps its date. Otherwise m_value takes
// the cell's date, without the signals that setValue raises.
void WeekView::SetSelectedDay()
{
    for (WeekDayCell& cell : m_cells) {
        cell.Selected = cell.Hovered;
        if (cell.Selected)
            m_value = cell.Date;
    }
}

void WeekView::processClick()
{
    SetSelectedDay();
    qint16 weekday = 0;
    const qint16 day = SelectedDay(&weekday);
    Draw();
    // Day 0 means that the click hit no cell, for example the title strip, and is not reported.
    if (day > 0)
        Q_EMIT DayClicked(day, weekday);
}

// Reports a release on an arrow or an entry. The button is a bit value, 1 for the primary and 2
// for the secondary button; arrows answer only the primary one, and ArrowClicked gets 1 for the
// left arrow and 2 for the right.
void WeekView::buttonReleased(qint16 button, int x, int y)
{
    if (button & 1) {
        for (size_t number = 0; number < 2; ++number) {
            const TitleArrow& arrow = m_titleArrows[number];
            if (arrow.Shown && arrow.HitRect.contains(x, y)) {
                Q_EMIT ArrowClicked(qint32(number + 1));
                break;
            }
        }
    }
    for (WeekDayCell& cell : m_cells) {
        if (!cell.Inner.contains(x, y) || !cell.Items)
            continue;
        for (DayItem* item : cell.Items->NewEnum()) {
            const bool under = item->Rect().contains(x, y);
            // The mark is set by the point of release before the signal goes out, so a handler
            // that asks for SelectedItem gets the entry that was clicked.
            item->setHot(under);
            if (!under)
                continue;
            if (button & 1)
                Q_EMIT ItemClicked(cell.Day, cell.WeekdayNumber, item);
            else if (button & 2)
                Q_EMIT ItemRightClicked(cell.Day, cell.WeekdayNumber, item);
        }
    }
}

void WeekView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF point = event->position();
    // The pointer is inside now: the next time it leaves, the marks are cleared again.
    m_pointerOut = false;
    pointerMoved(kvcalctl::Nearest(point.x()), kvcalctl::Nearest(point.y()));
    Q_EMIT MouseMove(Vb::mouseButtons(event->buttons()), Vb::shiftState(event->modifiers()),
                     float(point.x()), float(point.y()));
}

void WeekView::mousePressEvent(QMouseEvent* event)
{
    const QPointF point = event->position();
    const qint16 button = Vb::mouseButton(event->button());
    const qint16 shift = Vb::shiftState(event->modifiers());
    // A new press starts a new click, so a double click that went before no longer counts.
    m_afterDoubleClick = false;
    // Handlers of the signals raised here may delete the control, so the guard is asked before the
    // object is used again.
    const Platform::LifeGuard guard(this);
    processClick();
    // Queued messages (a repaint, a timer tick) are handled before MouseDown is
    // raised.
    if (!guard.alive() || !guard.yield())
        return;
    Q_EMIT MouseDown(button, shift, float(point.x()), float(point.y()));
}

void WeekView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF point = event->position();
    const qint16 button = Vb::mouseButton(event->button());
    const Platform::LifeGuard guard(this);
    buttonReleased(button, kvcalctl::Nearest(point.x()), kvcalctl::Nearest(point.y()));
    // Checked after each round of signals, since the lines below read members of the control.
    if (!guard.alive())
        return;
    Q_EMIT MouseUp(button, Vb::shiftState(event->modifiers()), float(point.x()), float(point.y()));
    if (!guard.alive())
        return;
    // The window's click follows a press and release of the primary button on it,
    // except for the release that ends a double click.
    const bool click = event->button() == Qt::LeftButton && rect().contains(point.toPoint()) &&
                       !m_afterDoubleClick;
    m_afterDoubleClick = false;
    if (click)
        processClick();
}

void WeekView::mouseDoubleClickEvent(QMouseEvent* event)
{
    Q_UNUSED(event);
    // Qt sends press, release, double click, release. The mark set here keeps the second release
    // from counting as another click.
    m_afterDoubleClick = true;
    SetSelectedDay();
    // Stays -1 when no cell is selected, so DblClick then reports day 0 and weekday -1.
    qint16 weekday = -1;
    const qint16 day = SelectedDay(&weekday);
    Draw();
    Q_EMIT DblClick(day, day > 0 ? weekday : qint16(-1));
}

void WeekView::dragEnterEvent(QDragEnterEvent* event)
{
    // Entering and moving share one handler, which tells them apart by the event's type.
    dragMoveEvent(event);
}

void WeekView::dragMoveEvent(QDragMoveEvent* event)
{
    kvcalctl::OleDragArgs args = kvcalctl::oleDragArgs(event);
    qint16 state = event->type() == QEvent::DragEnter ? 0 : 2; // entering, over
    // Handlers get pointers to the arguments and can change the effect, so the drag is answered
    // only after the signal.
    Q_EMIT OLEDragOver(event->mimeData(), &args.effect, &args.button, &args.shift, &args.x, &args.y,
                       &state);
    kvcalctl::answerDrag(event, args.effect);
}

void WeekView::dragLeaveEvent(QDragLeaveEvent* event)
{
    Q_UNUSED(event);
    // A leaving drag brings no data and no position, so the signal carries null and the default
    // arguments, and there is nothing to answer.
    kvcalctl::OleDragArgs args;
    qint16 state = 1; // leaving
    Q_EMIT OLEDragOver(nullptr, &args.effect, &args.button, &args.shift, &args.x, &args.y, &state);
}

void WeekView::dropEvent(QDropEvent* event)
{
    kvcalctl::OleDragArgs args = kvcalctl::oleDragArgs(event);
    // As when dragging over, the host does the work in its handler, and the effect it leaves in
    // args is what the drag source is told.
    Q_EMIT OLEDragDrop(event->mimeData(), &args.effect, &args.button, &args.shift, &args.x,
                       &args.y);
    kvcalctl::answerDrag(event, args.effect);
}
