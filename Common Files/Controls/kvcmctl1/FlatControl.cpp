/*
 * Gives a text box, combo box or other widget a flat frame by laying an overlay over its border
 * and watching its events through an event filter. Attach() classifies the control and installs
 * filters and overlay; detach() removes them and runs before each new Attach(). Events feed
 * paintState(), which stores a mode and two colours and has the overlay repaint; the overlay calls
 * back paintFrame(), which reads them. A timer ends hovering, and a combo's popup showing and
 * hiding become DropDown and DropUp, with an empty combo's list simulated by a flag.
 */
#include "FlatControl.h"

#include "Component.h"
#include "FlatControlOverlay.h"
#include "KvError.h"
#include "Tooltip.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaClassInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTimer>

PANTRIO_COMPONENT("kvcmctl1.FlatControl", kvcmctl1::FlatControl);

namespace kvcmctl1 {

namespace {

constexpr int kControlHoverPollMs = 10;
constexpr int kToolTipFlags = 65;       // always tip, balloon
constexpr int kToolFlags = 416;         // tracking, absolute, transparent
constexpr int kToolTipOffsetBelow = 14; // the balloon's distance under the control
constexpr int kInfoIcon = 1;
constexpr int kMaxTipWidth = 200;

// A rectangle by its edges, right and bottom excluded, as the frame routines count.
struct Edges
{
    int left, top, right, bottom;

    Edges shrunk(int by) const { return {left + by, top + by, right - by, bottom - by}; }
};

// The first source that answers wins: a "vbType" property, the TypeName class info, the Qt base
// class, and last the class name without its namespace, so "kvcmctl1::ImageCombo" becomes
// "ImageCombo".
QString controlTypeName(const QObject* control)
{
    const QVariant declared = control->property("vbType");
    if (declared.isValid())
        return declared.toString();
    const int info = control->metaObject()->indexOfClassInfo("TypeName");
    if (info >= 0)
        return QString::fromLatin1(control->metaObject()->classInfo(info).value());
    if (qobject_cast<const QComboBox*>(control))
        return QStringLiteral("ComboBox");
    if (qobject_cast<const QLineEdit*>(control))
        return QStringLiteral("TextBox");
    return QString::fromLatin1(control->metaObject()->className()).section(QLatin1String("::"), -1);
}

void line(QPainter& painter, const QColor& colour, QPoint from, QPoint to)
{
    painter.setPen(colour);
    painter.drawLine(from, to);
}

// The rectangle's outermost pixels: left edge up and top edge right in colour 1, right edge
// down and bottom edge left in colour 2. A zero-width rectangle is a line in colour 1.
void drawFrame(QPainter& painter, const Edges& r, OleColor colour1, OleColor colour2)
{
    const QColor first = toQColor(colour1);
    if (r.left == r.right) {
        line(painter, first, {r.left, r.top}, {r.left, r.bottom - 1});
        return;
    }
    // For the edges 0, 0, 10, 6 the top row runs from x 0 to 8, which leaves the top right pixel
    // to colour 2, while the bottom left one stays in colour 1.
    line(painter, first, {r.left, r.top}, {r.left, r.bottom - 1});
    if (r.right - 2 >= r.left)
        line(painter, first, {r.left, r.top}, {r.right - 2, r.top});
    const QColor second = toQColor(colour2);
    line(painter, second, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1});
    if (r.left + 1 <= r.right - 1)
        line(painter, second, {r.left + 1, r.bottom - 1}, {r.right - 1, r.bottom - 1});
}

void drawFrame(QPainter& painter, const Edges& r, OleColor colour)
{
    drawFrame(painter, r, colour, colour);
}

void fill(QPainter& painter, const Edges& r, const QColor& colour)
{
    if (r.right > r.left && r.bottom > r.top)
        painter.fillRect(QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)), colour);
}

// Three rows of 5, 3 and 1 pixels around the middle. In a button with the edges 82, 1, 99, 21 the
// middle is (90, 11) and the rows lie at y 10, 11 and 12.
void drawDropArrow(QPainter& painter, const Edges& b, OleColor colour)
{
    const int cx = b.left + (b.right - b.left) / 2;
    const int cy = b.top + (b.bottom - b.top) / 2;
    const QColor arrow = toQColor(colour);
    line(painter, arrow, {cx - 2, cy - 1}, {cx + 2, cy - 1});
    line(painter, arrow, {cx - 1, cy}, {cx + 1, cy});
    line(painter, arrow, {cx, cy + 1}, {cx, cy + 1});
}

} // namespace

FlatControl::FlatControl(QObject* parent) : QObject(parent), m_hoverTimer(new QTimer(this))
{
    connect(m_hoverTimer, &QTimer::timeout, this, &FlatControl::checkHover);
}

// The overlay is a child of the control or of its parent and calls back into this object, so it
// must not outlive it.
FlatControl::~FlatControl()
{
    detach();
}

void FlatControl::setFlatStyle(int style)
{
    m_style = style;
}

void FlatControl::Attach(QObject* control, bool createToolTip, bool showOnEmpty,
                         const QString& title, const QString& text)
{
    // Comes before the type check, so a failed Attach() leaves nothing attached.
    detach();
    auto* widget = qobject_cast<QWidget*>(control);
    if (!widget)
        throw KvError(kWrongObjectError, QStringLiteral("kvcmctl1.cFlatControl"),
                      QStringLiteral("Incorrect control type passed to 'Attach' parameter - "
                                     "must be a control with a hWnd property."));
    const QString type = controlTypeName(widget);
    QWidget* window = nullptr;
    // Makes room for the two one-pixel rings of the frame: a box of 100 by 25 becomes 96 by 21,
    // and placeOverlay() covers the original area again. Combos keep their size because their
    // frame is painted over them.
    const auto moveAndShrink = [widget] {
        widget->setGeometry(widget->geometry().adjusted(2, 2, -2, -2));
    };
    if (type == QLatin1String("ImageCombo")) {
        window = widget->findChild<QComboBox*>();
        m_container = widget;
        m_isCombo = true;
    } else if (type == QLatin1String("ComboBox") || type == QLatin1String("OwnerDrawComboList")) {
        window = widget;
        m_container = widget->parentWidget();
        m_isCombo = true;
    } else if (type == QLatin1String("TextBox")) {
        window = widget;
        m_container = widget->parentWidget();
        m_isTextBox = true;
        moveAndShrink();
    } else if (qobject_cast<QComboBox*>(widget)) {
        // Catches combo classes whose type name is none of the above, so that they are not shrunk
        // like a plain control.
        window = widget;
        m_container = widget->parentWidget();
        m_isCombo = true;
    } else {
        window = widget;
        m_container = widget->parentWidget();
        moveAndShrink();
    }
    attachWindow(window);
    if (createToolTip)
        this->createToolTip(title, text);
    m_showOnEmpty = createToolTip && showOnEmpty;
}

void FlatControl::attachWindow(QWidget* window)
{
    m_window = window;
    if (!window)
        return;
    if (auto* combo = qobject_cast<QComboBox*>(window))
        m_edit = combo->lineEdit();
    window->installEventFilter(this);
    if (m_edit)
        m_edit->installEventFilter(this);
    if (auto* combo = qobject_cast<QComboBox*>(window); combo && m_isCombo) {
        // The list lives in a window of its own, so its Show and Hide can be seen only by
        // filtering that window.
        m_popup = combo->view()->window();
        m_popup->installEventFilter(this);
    }
    // A combo's overlay is its child and moves with it. Another control's overlay is its sibling,
    // because the frame lies outside the shrunk control; without a parent there is none.
    QWidget* overlayParent = m_isCombo ? window : window->parentWidget();
    if (overlayParent) {
        m_overlay = new FlatControlOverlay(overlayParent,
                                           [this](QPainter& painter) { paintFrame(painter); });
        placeOverlay();
    }
    m_attached = true;
    paintState(hasFocus(), false);
}

void FlatControl::createToolTip(const QString& title, const QString& text)
{
    m_tooltip = std::make_unique<Tooltip>();
    m_tooltip->Create(m_window, kToolTipFlags);
    m_tooltip->setTitle(title);
    m_tooltip->setIcon(kInfoIcon);
    m_tooltip->setMaxTipWidth(kMaxTipWidth);
    m_tooltip->AddToolOnUserControl(m_window, m_container, kToolFlags, text);
    m_hasToolTip = true;
}

void FlatControl::detach()
{
    if (m_attached) {
        for (QObject* watched :
             {static_cast<QObject*>(m_window.data()), static_cast<QObject*>(m_edit.data()),
              static_cast<QObject*>(m_popup.data())}) {
            if (watched)
                watched->removeEventFilter(this);
        }
    }
    // While an empty list counts as open the whole application is filtered; that filter goes too,
    // without raising DropUp.
    if (m_emptyDropped) {
        m_emptyDropped = false;
        qApp->removeEventFilter(this);
    }
    delete m_overlay;
    m_hoverTimer->stop();
    m_window = nullptr;
    m_edit = nullptr;
    m_container = nullptr;
    m_popup = nullptr;
    m_tooltip.reset();
    m_hasToolTip = m_showOnEmpty = false;
    m_attached = m_hovering = m_isCombo = m_isTextBox = false;
}

void FlatControl::ShowToolTip()
{
    if (!m_tooltip || !m_window)
        return;
    const QPoint topLeft = m_window->mapToGlobal(QPoint(0, 0));
    m_tooltip->SetTracking(m_window, true);
    m_tooltip->SetTrackPosition(m_window, topLeft.x(),
                                topLeft.y() + m_window->height() + kToolTipOffsetBelow);
}

bool FlatControl::DroppedDown() const
{
    return m_isCombo && (m_emptyDropped || (m_popup && m_popup->isVisible()));
}

bool FlatControl::hasFocus() const
{
    // The null test matters: with no focused widget and no line edit, null would equal m_edit and
    // count as focus.
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == m_window || focus == m_edit);
}

// Returns false on every path: it only observes, and the control still handles the event itself.
bool FlatControl::eventFilter(QObject* watched, QEvent* event)
{
    if (m_emptyDropped) {
        // Any click or key closes the list of an empty combo, as it closes a real list.
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::KeyPress ||
            (watched == m_window && (type == QEvent::FocusOut || type == QEvent::Hide)))
            closeEmptyList();
        return false;
    }
    if (isDropRequest(watched, event)) {
        dropEmptyList();
        return false;
    }
    if (watched == m_popup) {
        if (event->type() == QEvent::Show)
            onDropDown();
        else if (event->type() == QEvent::Hide)
            onCloseUp();
        return false;
    }
    switch (event->type()) {
    case QEvent::Paint:
        if (watched == m_window) {
            const bool dropped = DroppedDown();
            const bool highlighted = hasFocus() || dropped || m_hovering;
            paintState(highlighted, dropped);
            if (hasFocus() || dropped)
                stopHoverTracking();
        }
        break;
    case QEvent::FocusIn:
        paintState(true, false);
        stopHoverTracking();
        break;
    case QEvent::FocusOut:
        // The focus may only have moved between the combo and its line edit, which keeps the
        // highlight.
        if (!hasFocus())
            paintState(false, false);
        break;
    case QEvent::Enter:
    case QEvent::MouseMove:
        startHover();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ZOrderChange:
        if (watched == m_window)
            placeOverlay();
        break;
    case QEvent::EnabledChange:
        // paintState() would see no change here, as mode and colours do not depend on the enabled
        // state; only the frame routines look at it.
        if (m_overlay)
            m_overlay->update();
        break;
    default:
        break;
    }
    return false;
}

void FlatControl::placeOverlay()
{
    if (!m_overlay || !m_window)
        return;
    // A child overlay uses the combo's own coordinates, a sibling those of the parent, grown by
    // the 2 pixels Attach() took away.
    if (m_isCombo)
        m_overlay->setGeometry(m_window->rect());
    else
        m_overlay->setGeometry(m_window->geometry().adjusted(-2, -2, 2, 2));
    m_overlay->setVisible(m_window->isVisible() || !m_window->isWindow());
    m_overlay->raise();
}

void FlatControl::paintState(bool highlighted, bool droppedDown)
{
    // 1 is at rest, 2 highlighted, 4 highlighted with the list down.
    int mode = 1;
    OleColor colour1 = m_style == FlatStyleOffice9 ? COLOR_BTNFACE : COLOR_WINDOW;
    OleColor colour2 = colour1;
    if (highlighted) {
        mode = droppedDown ? 4 : 2;
        // Equal colours give a flat frame; the highlight of FlatStyleOffice9 uses two, dark at the
        // left and top and light at the right and bottom, which looks sunken.
        colour1 = m_style == FlatStyleOffice9 ? COLOR_BTNSHADOW : COLOR_HIGHLIGHT;
        colour2 = m_style == FlatStyleOffice9 ? COLOR_BTNHIGHLIGHT : COLOR_HIGHLIGHT;
    }
    // Repaint only on a change: the overlay's repaint makes the control paint again.
    if (mode == m_mode && colour1 == m_colour1 && colour2 == m_colour2)
        return;
    m_mode = mode;
    m_colour1 = colour1;
    m_colour2 = colour2;
    if (m_overlay)
        m_overlay->update();
}

void FlatControl::paintFrame(QPainter& painter) const
{
    if (!m_window)
        return;
    if (m_isCombo)
        paintComboFrame(painter);
    else
        paintTextFrame(painter);
}

void FlatControl::paintTextFrame(QPainter& painter) const
{
    const bool office9 = m_style == FlatStyleOffice9;
    const bool enabled = m_window->isEnabled();
    const Edges r{0, 0, m_overlay->width(), m_overlay->height()};
    if (m_colour1 == COLOR_HIGHLIGHT || office9)
        drawFrame(painter, r, m_colour1, m_colour2);
    else
        drawFrame(painter, r, m_isTextBox ? COLOR_WINDOW : COLOR_BTNFACE);
    OleColor inner;
    if (enabled)
        inner = office9 ? COLOR_BTNFACE : (m_isTextBox ? COLOR_WINDOW : COLOR_BTNFACE);
    else
        inner = office9 ? COLOR_BTNHIGHLIGHT : COLOR_BTNFACE;
    // The second ring fills the rest of the 2-pixel margin.
    drawFrame(painter, r.shrunk(1), inner);
    if (!enabled && !office9)
        drawFrame(painter, r, COLOR_BTNSHADOW);
}

void FlatControl::paintComboFrame(QPainter& painter) const
{
    const bool office9 = m_style == FlatStyleOffice9;
    const bool enabled = m_window->isEnabled();
    const Edges r{0, 0, m_window->width(), m_window->height()};
    if (enabled) {
        drawFrame(painter, r, m_colour1, m_colour2);
        drawFrame(painter, r.shrunk(1), office9 ? COLOR_BTNFACE : COLOR_WINDOW);
    } else {
        drawFrame(painter, r, office9 ? COLOR_BTNFACE : COLOR_BTNSHADOW);
        drawFrame(painter, r.shrunk(1), office9 ? COLOR_BTNHIGHLIGHT : COLOR_BTNFACE);
    }

    // b becomes the drop button. For an enabled combo of 100 by 22 outside FlatStyleOffice9 and a
    // scroll bar extent of 17, it goes from 1, 1, 99, 21 to 82, 1, 99, 21.
    Edges b = r.shrunk(office9 || !enabled ? 2 : 1);
    const bool buttonAtLeft = m_window->layoutDirection() == Qt::RightToLeft;
    const int thumb = m_window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_window);
    if (buttonAtLeft)
        b.right = thumb;
    else
        b.left = b.right - thumb;

    if (office9) {
        drawFrame(painter, b, COLOR_BTNFACE);
        drawFrame(painter, b.shrunk(1), COLOR_BTNFACE);
        if (enabled) {
            if (m_mode == 1) {
                b.top -= 1;
                b.bottom += 1;
                drawFrame(painter, b, COLOR_BTNHIGHLIGHT);
                // Equal left and right edges make drawFrame() draw a single vertical line, just
                // left of the button.
                drawFrame(painter, {b.left - 1, b.top, b.left - 1, b.bottom}, COLOR_WINDOW);
            } else if (m_mode == 2) {
                b.top -= 1;
                b.bottom += 1;
                b.right += 1;
                drawFrame(painter, b, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
            } else {
                // The shifts add up to the rectangle of mode 2: left unchanged, top up by 1, right
                // and bottom out by 1. From 81, 2, 98, 20 both give 81, 1, 99, 21; only the two
                // colours change places, which turns raised into sunken.
                b.left -= 1;
                b.top -= 2;
                b = {b.left + 1, b.top + 1, b.right + 1, b.bottom + 1};
                drawFrame(painter, b, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
            }
        }
    } else if (!enabled) {
        fill(painter, b, toQColor(COLOR_BTNFACE));
        drawDropArrow(painter, b, COLOR_BTNSHADOW);
    } else {
        const bool highlighted = m_colour1 == COLOR_HIGHLIGHT || m_mode != 1;
        const qint32 hot = BlendColor(COLOR_HIGHLIGHT, COLOR_WINDOW, 70);
        QColor face = toQColor(COLOR_BTNFACE);
        if (highlighted)
            face = toQColor(
                OleColor(m_mode == 4 ? BlendColor(COLOR_HIGHLIGHT, OleColor(hot), 70) : hot));
        fill(painter, b, face);
        // The side of the button next to the text: its left column, or its right one in a
        // right-to-left layout. The column beyond it is 81 for a button starting at 82.
        const int edge = buttonAtLeft ? b.right - 1 : b.left;
        const int outside = buttonAtLeft ? edge + 1 : edge - 1;
        line(painter, toQColor(highlighted ? COLOR_HIGHLIGHT : COLOR_WINDOW), {edge, b.top},
             {edge, b.bottom - 1});
        line(painter, toQColor(COLOR_WINDOW), {outside, b.top}, {outside, b.bottom - 1});
        drawDropArrow(painter, b, COLOR_WINDOWTEXT);
    }
    drawFrame(painter, r, 0x000000);
}

void FlatControl::startHover()
{
    // Focus and an open list already highlight the control, and repeated mouse moves end here
    // without a repaint.
    if (m_hovering || hasFocus() || DroppedDown())
        return;
    paintState(true, false);
    m_hovering = true;
    m_hoverTimer->start(kControlHoverPollMs);
}

// Compares screen positions, so passing over the line edit or the overlay inside the control does
// not end the hover state.
void FlatControl::checkHover()
{
    if (!m_window)
        return;
    const QRect screenRect(m_window->mapToGlobal(QPoint(0, 0)), m_window->size());
    if (screenRect.contains(QCursor::pos()))
        return;
    m_hoverTimer->stop();
    m_hovering = false;
    paintState(false, false);
}

void FlatControl::stopHoverTracking()
{
    m_hoverTimer->stop();
    m_hovering = false;
}

// Qt opens no list for a combo without entries, so the press or key that would open it stands
// for the opening: the host still hears DropDown and the empty-list balloon shows.
bool FlatControl::isDropRequest(QObject* watched, QEvent* event) const
{
    auto* combo = qobject_cast<QComboBox*>(m_window.data());
    if (!m_isCombo || !combo || combo->count() > 0 || !combo->isEnabled())
        return false;
    // Only a press on the combo itself counts, not one in its line edit, while F4 and Alt with an
    // arrow key work from either.
    if (event->type() == QEvent::MouseButtonPress && watched == m_window)
        return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    if (event->type() == QEvent::KeyPress && (watched == m_window || watched == m_edit)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        return key->key() == Qt::Key_F4 ||
               ((key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) &&
                key->modifiers() & Qt::AltModifier);
    }
    return false;
}

void FlatControl::dropEmptyList()
{
    // The flag is set before the signal, so a DropDown handler finds DroppedDown() true. The
    // application-wide filter is needed because a click anywhere ends the state; closeEmptyList()
    // and detach() remove it.
    m_emptyDropped = true;
    qApp->installEventFilter(this);
    paintState(true, true);
    onDropDown();
}

void FlatControl::closeEmptyList()
{
    // Cleared first, so that a DropUp handler finds DroppedDown() false.
    m_emptyDropped = false;
    qApp->removeEventFilter(this);
    onCloseUp();
}

void FlatControl::onDropDown()
{
    // The handler may fill the combo, so the count is taken afterwards and a filled list brings no
    // balloon.
    Q_EMIT DropDown();
    auto* combo = qobject_cast<QComboBox*>(m_window.data());
    if (m_showOnEmpty && combo && combo->count() == 0)
        ShowToolTip();
    stopHoverTracking();
}

void FlatControl::onCloseUp()
{
    // After closing, a focused control keeps its highlight but leaves the dropped look; without
    // focus the next paint or focus change of the control settles it.
    if (hasFocus())
        paintState(true, false);
    Q_EMIT DropUp();
    if (m_showOnEmpty && m_tooltip)
        m_tooltip->SetTracking(m_window, false);
    stopHoverTracking();
}

} // namespace kvcmctl1
