/*
 * Places up to two child widgets beside a bar and lets the user drag that bar. Positions and sizes
 * are kept in twips and turned into pixels only when geometry is set. The setters of the layout
 * properties raise propertyChanged and end in layoutPanes, which fixes the bar for the edge
 * styles, picks the panes and places them with the hit band and the feedback bar. Mouse events on
 * the band come through eventFilter to bandPressed, bandMoved and bandReleased; until release only
 * the feedback bar moves, then applyDrag stores the position or, for an edge style, resizes the
 * control.
 */
#include "Splitter.h"

#include "Component.h"
#include "InputCodes.h"
#include "MessageSink.h"
#include "PropertyBag.h"
#include "Variant.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <limits>
#include <optional>

PANTRIO_COMPONENT("kvsplitt.Splitter", Splitter);

namespace {

// The drag band and the feedback bar reach 20 twips beyond the bar on each side.
constexpr double kBandMargin = 20;
// The far limits of the right and bottom edge styles, from the form's outer size.
constexpr double kRightEdgeReserve = 240;
constexpr double kBottomEdgeReserve = 480;

int roundToInt(double value)
{
    // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return int(std::nearbyint(value));
}

// A value stored into a 16-bit property; nullopt when it does not fit.
std::optional<qint16> toInt16(double value)
{
    // Rounded before the test, so 32767.4 still fits and 32767.6 does not.
    const double rounded = std::nearbyint(value);
    if (rounded < std::numeric_limits<qint16>::min() ||
        rounded > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return qint16(rounded);
}

qint16 clampToInt16(double value)
{
    // Holds the value at the nearest 16-bit limit instead of refusing it as toInt16 does: 40000
    // becomes 32767.
    return qint16(qBound<double>(std::numeric_limits<qint16>::min(), std::nearbyint(value),
                                 std::numeric_limits<qint16>::max()));
}

// The pane tag: the control's "tag", or a "Tag" property where a host set that instead.
QString paneTag(const QWidget* control)
{
    // Only an unset "tag" leads to "Tag"; one set to an empty text counts and is returned.
    const QVariant tag = control->property("tag");
    return tag.isValid() ? tag.toString() : control->property("Tag").toString();
}

} // namespace

Splitter::Splitter(QWidget* parent)
    : QWidget(parent), m_hitBand(new QWidget(this)), m_feedbackBar(new QWidget(this))
{
    setObjectName(QStringLiteral("vbuSplitter"));
    m_hitBand->setObjectName(QStringLiteral("imgSplitter"));
    m_hitBand->setMouseTracking(true);
    m_hitBand->installEventFilter(this);
    m_feedbackBar->setObjectName(QStringLiteral("picSplitter"));
    m_feedbackBar->setAutoFillBackground(true);
    QPalette barPalette = m_feedbackBar->palette();
    barPalette.setColor(QPalette::Window, kvcmctl1::toQColor(kvcmctl1::COLOR_WINDOWFRAME));
    m_feedbackBar->setPalette(barPalette);
    m_feedbackBar->setCursor(Qt::SplitVCursor);
    m_feedbackBar->hide();
    setCursor(Qt::SplitHCursor);
    setMouseTracking(true);
    setAutoFillBackground(true);
    applyBackColor();

    // A control starts at 2835 x 2220 twips; the default bar positions are half of that.
    resize(roundToInt(2835 / twipsPerPixelX()), roundToInt(2220 / twipsPerPixelY()));
    // Uses the size just set, hence the order. At 96 dpi, 15 twips a pixel, the control is 189 by
    // 148 pixels, which gives a top of 2220 / 2 = 1110 and a left of 2835 / 2 = 1417.5, rounded to
    // 1418.
    m_defaultTop = clampToInt16(heightTwips() / 2);
    m_defaultLeft = clampToInt16(widthTwips() / 2);
    m_splitterTop = m_defaultTop;
    m_splitterLeft = m_defaultLeft;
    updateHitBandCursor();
}

QString Splitter::Version() const
{
    return QStringLiteral(PANTRIO_LIBRARY_VERSION);
}

void Splitter::setBackColor(kvcmctl1::OleColor colour)
{
    m_backColor = colour;
    applyBackColor();
    Q_EMIT propertyChanged(QStringLiteral("BackColor"));
}

void Splitter::setEnabledProperty(bool enabled)
{
    setEnabled(enabled);
    Q_EMIT propertyChanged(QStringLiteral("Enabled"));
}

void Splitter::setBorderStyle(qint16 style)
{
    m_borderStyle = style;
    update();
    Q_EMIT propertyChanged(QStringLiteral("BorderStyle"));
    // The border takes a pixel from each side of the client area, so the panes have to move with
    // it.
    layoutPanes();
}

void Splitter::Refresh()
{
    update();
    layoutPanes();
}

void Splitter::Size(float Width, float Height)
{
    resize(roundToInt(Width / twipsPerPixelX()), roundToInt(Height / twipsPerPixelY()));
}

void Splitter::setStyle(qint32 style)
{
    m_style = style;
    Q_EMIT propertyChanged(QStringLiteral("Style"));
    // An edge style dictates the orientation; the double pane keeps the one it has.
    if (style == vbuSinglePaneLeft || style == vbuSinglePaneRight)
        m_orientation = vbuVertical;
    else if (style == vbuSinglePaneTop || style == vbuSinglePaneBottom)
        m_orientation = vbuHorizontal;
    updateHitBandCursor();

    // Both bar positions back inside the control. The left position is held against the
    // vertical minimum and the top against the horizontal one, as the control always did.
    const double width = clientWidthTwips();
    const double height = clientHeightTwips();
    // In a width of 3000 with a minimum of 300, a left position of 2900 becomes 2700. For an edge
    // style, layoutPanes then overwrites the position that belongs to its edge.
    if (m_splitterLeft < m_minVerticalSize)
        m_splitterLeft = m_minVerticalSize;
    else if (m_splitterLeft > width - m_minVerticalSize)
        m_splitterLeft = clampToInt16(width - m_minVerticalSize);
    if (m_splitterTop < m_minHorizontalSize)
        m_splitterTop = m_minHorizontalSize;
    else if (m_splitterTop > height - m_minHorizontalSize)
        m_splitterTop = clampToInt16(height - m_minHorizontalSize);
    layoutPanes();
}

void Splitter::setMinHorizontalSize(qint16 twips)
{
    // Laying out does not hold the bar to the minimum; setStyle and a drag do that.
    m_minHorizontalSize = twips;
    Q_EMIT propertyChanged(QStringLiteral("MinHorizontalSize"));
    layoutPanes();
}

void Splitter::setMinVerticalSize(qint16 twips)
{
    m_minVerticalSize = twips;
    Q_EMIT propertyChanged(QStringLiteral("MinVerticalSize"));
    layoutPanes();
}

void Splitter::setSplitterHeight(qint16 twips)
{
    m_splitterHeight = twips;
    Q_EMIT propertyChanged(QStringLiteral("SplitterHeight"));
    layoutPanes();
}

void Splitter::setSplitterWidth(qint16 twips)
{
    m_splitterWidth = twips;
    Q_EMIT propertyChanged(QStringLiteral("SplitterWidth"));
    layoutPanes();
}

void Splitter::setSplitterTop(qint16 twips)
{
    // Kept as given, without a check against the minimum, but the top and bottom edge styles
    // replace it in layoutPanes.
    m_splitterTop = twips;
    Q_EMIT propertyChanged(QStringLiteral("SplitterTop"));
    layoutPanes();
}

void Splitter::setSplitterLeft(qint16 twips)
{
    m_splitterLeft = twips;
    Q_EMIT propertyChanged(QStringLiteral("SplitterLeft"));
    layoutPanes();
}

void Splitter::setSplitterOrientation(qint16 orientation)
{
    QString refusal;
    // An edge style has a fixed orientation, so a contrary one is refused with a message box;
    // field and signal stay untouched. The double pane takes either.
    if ((m_style == vbuSinglePaneLeft || m_style == vbuSinglePaneRight) &&
        orientation == vbuHorizontal) {
        refusal = QStringLiteral("Cannot Set Orientation to Horizontal while the Style property "
                                 "is set to vbSinglePaneLeft or vbuSinglePaneRight");
    } else if ((m_style == vbuSinglePaneTop || m_style == vbuSinglePaneBottom) &&
               orientation == vbuVertical) {
        refusal = QStringLiteral("Cannot Set Orientation to Vertical while the Style property "
                                 "is set to vbSinglePaneTop or vbuSinglePaneBottom");
    }
    if (!refusal.isEmpty()) {
        Platform::MessageRequest request;
        request.text = refusal;
        request.caption = QStringLiteral("vbuSplitter");
        Platform::MessageSink::show(request);
        return;
    }
    m_orientation = orientation;
    Q_EMIT propertyChanged(QStringLiteral("SplitterOrientation"));
    updateHitBandCursor();
    layoutPanes();
}

void Splitter::ReadProperties(const kvcmctl1::PropertyBag& bag)
{
    auto read16 = [&bag](const char* name, qint16 fallback) {
        return qint16(bag.ReadProperty(QLatin1String(name), fallback).toInt());
    };
    // Fields are set directly rather than through the setters, so reading raises no
    // propertyChanged and lays nothing out.
    m_backColor =
        bag.ReadProperty(QStringLiteral("BackColor"), kvcmctl1::OleColor(kvcmctl1::COLOR_BTNFACE))
            .toUInt();
    applyBackColor();
    setEnabled(bag.ReadProperty(QStringLiteral("Enabled"), true).toBool());
    m_borderStyle = read16("BorderStyle", None);
    m_style = bag.ReadProperty(QStringLiteral("Style"), qint32(vbuDoublePane)).toInt();
    m_minHorizontalSize = read16("MinHorizontalSize", 300);
    m_minVerticalSize = read16("MinVerticalSize", 300);
    m_splitterHeight = read16("SplitterHeight", 60);
    m_splitterWidth = read16("SplitterWidth", 60);
    // The fallbacks for both positions are half the size the control was given in its constructor.
    m_splitterTop = read16("SplitterTop", m_defaultTop);
    m_splitterLeft = read16("SplitterLeft", m_defaultLeft);
    m_orientation = read16("SplitterOrientation", vbuHorizontal);
    updateHitBandCursor();
}

void Splitter::WriteProperties(kvcmctl1::PropertyBag& bag) const
{
    auto write16 = [&bag](const char* name, qint16 value, qint16 byDefault) {
        bag.WriteProperty(QLatin1String(name), int(value), int(byDefault));
    };
    bag.WriteProperty(QStringLiteral("BackColor"), m_backColor,
                      kvcmctl1::OleColor(kvcmctl1::COLOR_BTNFACE));
    bag.WriteProperty(QStringLiteral("Enabled"), isEnabled(), true);
    write16("BorderStyle", m_borderStyle, None);
    bag.WriteProperty(QStringLiteral("Style"), m_style); // written even at its default
    write16("MinHorizontalSize", m_minHorizontalSize, 300);
    write16("MinVerticalSize", m_minVerticalSize, 300);
    write16("SplitterHeight", m_splitterHeight, 60);
    write16("SplitterWidth", m_splitterWidth, 60);
    write16("SplitterTop", m_splitterTop, 0);
    write16("SplitterLeft", m_splitterLeft, 0);
    write16("SplitterOrientation", m_orientation, vbuHorizontal);
}

double Splitter::twipsPerPixelX() const
{
    // An inch has 1440 twips: at 96 dpi a pixel is 15 twips, at 144 dpi 10.
    return 1440.0 / logicalDpiX();
}

double Splitter::twipsPerPixelY() const
{
    return 1440.0 / logicalDpiY();
}

bool Splitter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_hitBand)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    // The second press of a double click comes as its own event type; taking it as a press lets it
    // start a drag like the first.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        bandPressed(static_cast<QMouseEvent*>(event));
        // Returning true ends the event here; passed on, it could go up to the control's own mouse
        // handlers and be raised twice.
        return true;
    case QEvent::MouseMove:
        bandMoved(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseButtonRelease:
        bandReleased(static_cast<QMouseEvent*>(event));
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void Splitter::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Q_EMIT Resize();
    layoutPanes();
}

void Splitter::paintEvent(QPaintEvent*)
{
    // Adding or removing a child lays the control out on its next paint.
    const int count = int(containedControls().size());
    if (count != m_childCountAtLastPaint) {
        // Stored before the layout, so a paint that the layout brings about finds the count
        // unchanged.
        m_childCountAtLastPaint = count;
        layoutPanes();
    }
    if (m_borderStyle == FixedSingle) {
        QPainter painter(this);
        painter.setPen(kvcmctl1::toQColor(kvcmctl1::COLOR_WINDOWFRAME));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Splitter::mousePressEvent(QMouseEvent* event)
{
    m_surfacePressed = true;
    raiseMouseEvent(&Splitter::MouseDown, event, event->position().toPoint());
}

void Splitter::mouseMoveEvent(QMouseEvent* event)
{
    raiseMouseEvent(&Splitter::MouseMove, event, event->position().toPoint());
}

void Splitter::mouseReleaseEvent(QMouseEvent* event)
{
    raiseMouseEvent(&Splitter::MouseUp, event, event->position().toPoint());
    // A click needs a press on the surface and a release inside the control. The release after a
    // double click raises no Click, because its second press does not set m_surfacePressed.
    const bool clicked = m_surfacePressed && rect().contains(event->position().toPoint());
    m_surfacePressed = false;
    if (clicked)
        Q_EMIT Click();
}

void Splitter::mouseDoubleClickEvent(QMouseEvent*)
{
    // The second press of a double click raises DblClick instead of MouseDown and Click.
    Q_EMIT DblClick();
}

// The bar position is settled first, then the panes are chosen and placed from it, and Resize
// comes last so that a handler finds them in place. Any orientation other than vbuHorizontal
// counts as vertical.
void Splitter::layoutPanes()
{
    const double width = clientWidthTwips();
    const double height = clientHeightTwips();
    const double barWidth = m_splitterWidth;
    const double barHeight = m_splitterHeight;

    // Edge styles fix the bar at their edge; a value that does not fit is left as it was.
    double paneLeft = 0;
    double paneTop = 0;
    switch (m_style) {
    case vbuSinglePaneBottom:
        if (auto top = toInt16(height - barHeight))
            m_splitterTop = *top;
        break;
    case vbuSinglePaneLeft:
        m_splitterLeft = 0;
        paneLeft = barWidth;
        break;
    // In a width of 3000 with a bar of 60, the position becomes 2940 and pane 0 gets 2940 - 30 =
    // 2910.
    case vbuSinglePaneRight:
        if (auto left = toInt16(width - barWidth))
            m_splitterLeft = *left;
        break;
    case vbuSinglePaneTop:
        m_splitterTop = 0;
        paneTop = barHeight;
        break;
    default:
        break;
    }
    // Read only now, because the switch may have changed either field.
    const double left = m_splitterLeft;
    const double top = m_splitterTop;
    const bool vertical = m_orientation != vbuHorizontal;

    QWidget* pane0 = nullptr;
    QWidget* pane1 = nullptr;
    choosePanes(&pane0, &pane1);
    if (pane0) {
        if (vertical) {
            const double paneWidth =
                m_style == vbuSinglePaneLeft ? width - barWidth : left - barWidth / 2;
            setPaneGeometry(pane0, paneLeft, paneTop, paneWidth, height);
        } else {
            const double paneHeight =
                m_style == vbuSinglePaneTop ? height - barHeight : top - barHeight / 2;
            setPaneGeometry(pane0, paneLeft, paneTop, width, paneHeight);
        }
    }
    showSecondPane(pane1, m_style == vbuDoublePane);
    // With the bar at 1000 and 60 wide, pane 0 ends at 970 and pane 1 starts at 1060, 90 twips
    // apart.
    if (m_style == vbuDoublePane && pane1) {
        // Pane 1 starts a whole bar width after the bar position, pane 0 ends half a bar
        // width before it: the gap is one and a half bar widths.
        if (vertical)
            setPaneGeometry(pane1, left + barWidth, 0, width - left - barWidth, height);
        else
            setPaneGeometry(pane1, 0, top + barHeight, width, height - top - barHeight);
    }
    // A vertical bar at 1000 and 60 wide gets a band from 980 to 1080 over the full height.
    if (vertical)
        placeBarElements(left - kBandMargin, 0, barWidth + 2 * kBandMargin, height);
    else
        placeBarElements(0, top - kBandMargin, width, barHeight + 2 * kBandMargin);
    // During an edge drag the feedback bar belongs to the parent and is placed by the drag alone.
    if (m_feedbackBar && m_feedbackBar->parentWidget() == this)
        m_feedbackBar->raise();
    Q_EMIT Resize();
}

void Splitter::showSecondPane(QWidget* pane1, bool shown)
{
    // A single-pane style shows pane 0 alone: pane 1 would otherwise stay where it was, over
    // the pane that now fills the control. Only a pane hidden here is shown again.
    if (!pane1)
        return;
    if (!shown && !pane1->isHidden()) {
        pane1->hide();
        m_hiddenPane = pane1;
    } else if (shown && m_hiddenPane == pane1) {
        m_hiddenPane = nullptr;
        pane1->show();
    }
}

QList<QWidget*> Splitter::containedControls() const
{
    QList<QWidget*> controls;
    // The list follows the stacking order, so raising or lowering a child can change which
    // untagged one counts as first.
    for (QObject* child : children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        // The control's own two helpers and child windows such as dialogs are not panes.
        if (widget && widget != m_hitBand && widget != m_feedbackBar && !widget->isWindow())
            controls.append(widget);
    }
    return controls;
}

void Splitter::choosePanes(QWidget** pane0, QWidget** pane1) const
{
    const QList<QWidget*> controls = containedControls();
    const QString tag0 = QStringLiteral("Pane0");
    const QString tag1 = QStringLiteral("Pane1");
    *pane0 = nullptr;
    *pane1 = nullptr;
    // Tags are compared exactly, and of several children with the same tag the last one wins.
    for (QWidget* control : controls) {
        const QString tag = paneTag(control);
        if (tag == tag0)
            *pane0 = control;
        else if (tag == tag1)
            *pane1 = control;
    }
    const bool tagged0 = *pane0 != nullptr;
    const bool tagged1 = *pane1 != nullptr;
    QWidget* firstUntagged = nullptr;
    // Without a Pane0 tag the first child not tagged Pane1 takes the place, so a single child
    // needs no tag; one tagged Pane1 alone leaves pane 0 null.
    if (!tagged0) {
        for (QWidget* control : controls) {
            if (paneTag(control) != tag1) {
                firstUntagged = control;
                break;
            }
        }
        *pane0 = firstUntagged;
    }
    // The child just taken as pane 0 is passed over: two untagged children A and B become pane 0
    // and pane 1.
    if (!tagged1 && controls.size() >= 2) {
        for (QWidget* control : controls) {
            if (paneTag(control) != tag0 && control != firstUntagged) {
                *pane1 = control;
                break;
            }
        }
    }
}

void Splitter::setPaneGeometry(QWidget* pane, double left, double top, double width, double height)
{
    // Each value is set on its own; a negative size is skipped and the rest still placed.
    const int origin = borderPixels();
    const double twipsX = twipsPerPixelX();
    const double twipsY = twipsPerPixelY();
    QRect geometry = pane->geometry();
    geometry.moveTop(origin + roundToInt(top / twipsY));
    geometry.moveLeft(origin + roundToInt(left / twipsX));
    // Pane 0 gets a negative width when the bar is nearer to the edge than half its own width:
    // position 0 and width 60 give -30, and the pane keeps the width it had.
    if (width >= 0)
        geometry.setWidth(roundToInt(width / twipsX));
    if (height >= 0)
        geometry.setHeight(roundToInt(height / twipsY));
    pane->setGeometry(geometry);
}

void Splitter::placeBarElements(double left, double top, double width, double height)
{
    setPaneGeometry(m_hitBand, left, top, width, height);
    m_hitBand->lower(); // drawn on the control's own surface: panes above it take the mouse
    if (m_feedbackBar && m_feedbackBar->parentWidget() == this)
        setPaneGeometry(m_feedbackBar, left, top, width, height);
}

void Splitter::updateHitBandCursor()
{
    m_hitBand->setCursor(m_orientation != vbuHorizontal ? Qt::SplitHCursor : Qt::SplitVCursor);
}

void Splitter::applyBackColor()
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kvcmctl1::toQColor(m_backColor));
    setPalette(palette);
}

// True for an upright bar, which is dragged left and right; the callers then work with x and
// widths.
bool Splitter::dragsVertically() const
{
    // The edge styles drag along their own axis; the double pane along its orientation.
    switch (m_style) {
    case vbuSinglePaneLeft:
    case vbuSinglePaneRight:
        return true;
    case vbuSinglePaneTop:
    case vbuSinglePaneBottom:
        return false;
    default:
        return m_orientation != vbuHorizontal;
    }
}

double Splitter::widthTwips() const
{
    return width() * twipsPerPixelX();
}

double Splitter::heightTwips() const
{
    return height() * twipsPerPixelY();
}

int Splitter::borderPixels() const
{
    return m_borderStyle == FixedSingle ? 1 : 0;
}

double Splitter::clientWidthTwips() const
{
    return (width() - 2 * borderPixels()) * twipsPerPixelX();
}

double Splitter::clientHeightTwips() const
{
    return (height() - 2 * borderPixels()) * twipsPerPixelY();
}

double Splitter::leftInParentTwips() const
{
    return x() * twipsPerPixelX();
}

double Splitter::topInParentTwips() const
{
    return y() * twipsPerPixelY();
}

// Start, lower and upper limit of the bar's position in twips. For the edge styles they are in the
// parent's coordinates, since the drag moves an edge of the control; for the double pane they are
// in the control's client area. The minimum for drags to the left and right is
// m_minHorizontalSize.
Splitter::DragRange Splitter::dragRange() const
{
    const double x = leftInParentTwips();
    const double y = topInParentTwips();
    const double width = widthTwips();
    const double height = heightTwips();
    const QWidget* form = window();
    switch (m_style) {
    case vbuSinglePaneLeft:
        // A control at 1500 and 3000 wide, with a minimum of 300, can have its left edge put
        // between 0 and 4200.
        return {x, 0, x + width - m_minHorizontalSize};
    case vbuSinglePaneRight:
        return {x + m_splitterLeft, x + m_minHorizontalSize,
                form->frameGeometry().width() * twipsPerPixelX() - kRightEdgeReserve};
    case vbuSinglePaneTop:
        return {y, 0, y + height - m_minVerticalSize};
    case vbuSinglePaneBottom:
        return {y + m_splitterTop, y + m_minVerticalSize,
                form->frameGeometry().height() * twipsPerPixelY() - kBottomEdgeReserve};
    default:
        if (dragsVertically())
            return {double(m_splitterLeft), double(m_minHorizontalSize),
                    clientWidthTwips() - m_minHorizontalSize};
        return {double(m_splitterTop), double(m_minVerticalSize),
                clientHeightTwips() - m_minVerticalSize};
    }
}

void Splitter::bandPressed(QMouseEvent* event)
{
    m_feedbackBar->show();
    const QPointF position = event->position();
    // The press point, relative to the band, is the zero for the displacement in bandMoved.
    m_pressX = clampToInt16(position.x() * twipsPerPixelX());
    m_pressY = clampToInt16(position.y() * twipsPerPixelY());
    m_dragging = true;
    m_dragRange = dragRange();
    // A release without a move then applies the position the bar already has.
    m_prospective = m_dragRange.start;
    QWidget* parent = parentWidget();
    if (m_style != vbuDoublePane && parent) {
        // The bar leaves the control so that it can be drawn outside it while the edge moves.
        m_feedbackBar->setParent(parent);
        // Puts the bar level with the control in the parent's coordinates; the coordinate along
        // the drag is still the old one and is replaced by moveFeedbackBarTo.
        if (dragsVertically())
            m_feedbackBar->move(m_feedbackBar->x(), y());
        else
            m_feedbackBar->move(x(), m_feedbackBar->y());
        moveFeedbackBarTo(m_prospective - kBandMargin);
        // setParent hides a widget, so it has to be shown again.
        m_feedbackBar->show();
        m_feedbackBar->raise();
    }
    raiseMouseEvent(&Splitter::MouseDown, event, position.toPoint());
}

void Splitter::bandMoved(QMouseEvent* event)
{
    if (m_dragging) {
        // The drag itself moves neither the control nor the band, so start stays the same and the
        // displacement is the whole way from the press: pressed at 45 and now at 345, a bar from
        // 1000 goes to 1300.
        const DragRange range = dragRange();
        const double displacement =
            dragsVertically() ? std::nearbyint(event->position().x() * twipsPerPixelX() - m_pressX)
                              : std::nearbyint(event->position().y() * twipsPerPixelY() - m_pressY);
        double prospective = range.start + displacement;
        if (prospective < range.lower)
            prospective = range.lower;
        else if (prospective > range.upper)
            prospective = range.upper;
        m_prospective = prospective;
        // The feedback bar begins 20 twips before the bar it stands for.
        moveFeedbackBarTo(prospective - kBandMargin);
    }
    raiseMouseEvent(&Splitter::MouseMove, event, event->position().toPoint());
}

void Splitter::bandReleased(QMouseEvent* event)
{
    if (m_dragging) {
        m_feedbackBar->hide();
        m_dragging = false;
        applyDrag();
        // Has to be a child of the control again before layoutPanes, which skips a feedback bar
        // that belongs elsewhere.
        if (m_feedbackBar->parentWidget() != this) {
            m_feedbackBar->setParent(this);
            m_feedbackBar->hide();
        }
        layoutPanes();
    }
    raiseMouseEvent(&Splitter::MouseUp, event, event->position().toPoint());
}

// Turns m_prospective into lasting state. For the edge styles it is in the parent's coordinates,
// so the control's own x or y is taken off first.
void Splitter::applyDrag()
{
    const double x = leftInParentTwips();
    const double y = topInParentTwips();
    const double position = m_prospective;
    switch (m_style) {
    // Released at 4200 with the control at 1500, the bar is at 2700 and the control becomes 2700 +
    // 60 = 2760 wide plus the border. The layout that follows finds the same 2700 from the new
    // width.
    case vbuSinglePaneRight:
        m_splitterLeft = clampToInt16(position - x);
        Q_EMIT propertyChanged(QStringLiteral("SplitterLeft"));
        resize(roundToInt((m_splitterLeft + m_splitterWidth) / twipsPerPixelX()) +
                   2 * borderPixels(),
               height());
        break;
    case vbuSinglePaneBottom:
        m_splitterTop = clampToInt16(position - y);
        Q_EMIT propertyChanged(QStringLiteral("SplitterTop"));
        resize(width(), roundToInt((m_splitterTop + m_splitterHeight) / twipsPerPixelY()) +
                            2 * borderPixels());
        break;
    // From x 1500 and width 3000, a release at 1800 gives a width of 3000 - 300 = 2700, so the
    // right edge is still at 4500.
    case vbuSinglePaneLeft:
        // The left edge follows the bar; the right edge stays.
        setGeometry(roundToInt(position / twipsPerPixelX()), this->y(),
                    roundToInt((widthTwips() - (position - x)) / twipsPerPixelX()), height());
        break;
    case vbuSinglePaneTop:
        setGeometry(this->x(), roundToInt(position / twipsPerPixelY()), width(),
                    roundToInt((heightTwips() - (position - y)) / twipsPerPixelY()));
        break;
    default:
        if (dragsVertically()) {
            const double width = clientWidthTwips();
            m_splitterLeft = clampToInt16(position);
            if (m_splitterLeft < m_minHorizontalSize)
                m_splitterLeft = m_minHorizontalSize;
            // Checked last, so in a control too narrow for both minimums the far side wins: width
            // 500 and minimum 300 put the bar at 200, not 300.
            if (width - m_splitterLeft < m_minHorizontalSize)
                m_splitterLeft = clampToInt16(width - m_minHorizontalSize);
            Q_EMIT propertyChanged(QStringLiteral("SplitterLeft"));
        } else {
            const double height = clientHeightTwips();
            m_splitterTop = clampToInt16(position);
            if (m_splitterTop < m_minVerticalSize)
                m_splitterTop = m_minVerticalSize;
            if (height - m_splitterTop < m_minVerticalSize)
                m_splitterTop = clampToInt16(height - m_minVerticalSize);
            Q_EMIT propertyChanged(QStringLiteral("SplitterTop"));
        }
        break;
    }
}

void Splitter::moveFeedbackBarTo(double leadingEdge)
{
    // In the control's coordinates for the double pane, in the parent's for the edge styles.
    const bool inControl = m_feedbackBar->parentWidget() == this;
    const int origin = inControl ? borderPixels() : 0;
    if (dragsVertically())
        m_feedbackBar->move(origin + roundToInt(leadingEdge / twipsPerPixelX()),
                            m_feedbackBar->y());
    else
        m_feedbackBar->move(m_feedbackBar->x(),
                            origin + roundToInt(leadingEdge / twipsPerPixelY()));
}

void Splitter::raiseMouseEvent(void (Splitter::*signal)(qint16*, qint16*, float*, float*),
                               QMouseEvent* event, const QPoint& position)
{
    // A move event names no button of its own, so it reports the buttons held down; press and
    // release report the one that caused them.
    qint16 button =
        Vb::mouseButtons(event->type() == QEvent::MouseMove ? event->buttons() : event->button());
    qint16 shift = Vb::shiftState(event->modifiers());
    // The point is relative to the widget that got the event: the band for its own events,
    // otherwise the control.
    float x = float(position.x() * twipsPerPixelX());
    float y = float(position.y() * twipsPerPixelY());
    Q_EMIT(this->*signal)(&button, &shift, &x, &y);
}
