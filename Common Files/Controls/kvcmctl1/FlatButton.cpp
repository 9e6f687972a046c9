/*
 * Draws the button into an off-screen pixmap that paintEvent() only copies to the screen. Most
 * setters store a value, signal it, then call layOut() and draw(), in that order because draw()
 * reads the text rectangle and arrow points layOut() computed. A mouse release and Enter go
 * through clickNotification(), while the access key raises Click from a window-wide shortcut.
 * Hovering is a flag set by mouse moves and cleared by mouse events or by a timer that polls the
 * pointer.
 */
#include "FlatButton.h"

#include "Component.h"
#include "FittingFont.h"
#include "PropertyBag.h"
#include "Ticker.h"
#include "vbalImageList.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>
#include <cmath>

PANTRIO_COMPONENT("kvcmctl1.FlatButton", kvcmctl1::FlatButton);

namespace kvcmctl1 {

namespace {

constexpr int kButtonHoverPollMs = 50;

// nearbyint follows the current rounding mode, by default to the even neighbour: 4.5 becomes 4 and
// 5.5 becomes 6.
int roundHalfEven(double value)
{
    return int(std::nearbyint(value));
}

// A rectangle given by its edges, right and bottom excluded.
QRect edges(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// A frame of the given width whose outer edge is the rectangle, filled with the face.
void drawFrame(QPainter& painter, const QRect& outer, int width, const QColor& line,
               const QColor& face)
{
    // The face overwrites everything inside the frame, so frames go from the outside inwards and
    // before the icon, caption and arrow.
    painter.fillRect(outer, line);
    painter.fillRect(outer.adjusted(width, width, -width, -width), face);
}

} // namespace

FlatButton::FlatButton(QWidget* parent) : QWidget(parent), m_timer(new Ticker(this))
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_metrics.GetMetrics();
    m_drawingFont = m_metrics.Font(pcMetrics::IconTitleFont);
    connect(m_timer, &Ticker::ThatTime, this, &FlatButton::onTick);
    deriveAccessKey();
    // Creates the pixmap but leaves its content undefined; the first picture comes from
    // showEvent() or resizeEvent(), before the first paint.
    layOut();
}

FlatButton::~FlatButton()
{
    m_timer->setInterval(0);
    m_metrics.ClearUp();
}

// The field already holds its new value when this runs. Listeners are told before the redraw, so
// they read the new value while the old picture is still on the surface.
void FlatButton::changed(const char* name)
{
    Q_EMIT propertyChanged(QLatin1String(name));
    layOut();
    draw();
}

void FlatButton::setTextColor(OleColor colour)
{
    if (colour == m_textColor)
        return;
    m_textColor = colour;
    changed("TextColor");
}

void FlatButton::setBackColor(OleColor colour)
{
    if (colour == m_backColor)
        return;
    m_backColor = colour;
    changed("BackColor");
}

void FlatButton::setAllowClick(bool allow)
{
    if (allow == m_allowClick)
        return;
    m_allowClick = allow;
    changed("AllowClick");
}

void FlatButton::setDrawBorder(bool draw)
{
    if (draw == m_drawBorder)
        return;
    m_drawBorder = draw;
    changed("DrawBorder");
}

void FlatButton::setArrowDirection(int direction)
{
    if (direction == m_arrowDirection)
        return;
    m_arrowDirection = direction;
    changed("ArrowDirection");
}

void FlatButton::setArrowPosition(int position)
{
    if (position == m_arrowPosition)
        return;
    m_arrowPosition = position;
    changed("ArrowPosition");
}

void FlatButton::setEnabledProperty(bool enabled)
{
    if (enabled == m_enabled)
        return;
    // Set before setEnabled(), which sends EnabledChange at once: changeEvent() then finds both
    // states equal. The other way round it would call this setter again from inside.
    m_enabled = enabled;
    setEnabled(enabled);
    changed("Enabled");
}

void FlatButton::setCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    Q_EMIT propertyChanged(QStringLiteral("Caption"));
    deriveAccessKey();
    layOut();
    draw();
}

void FlatButton::setDefaultButton(bool isDefault)
{
    if (isDefault == m_defaultButton)
        return;
    m_defaultButton = isDefault;
    changed("Default");
}

void FlatButton::setCancelButton(bool isCancel)
{
    if (isCancel == m_cancelButton)
        return;
    m_cancelButton = isCancel;
    changed("Cancel");
}

// A wrong or null object casts to null and clears the image size. The size is read once here, so a
// list whose image size changes has to be set again.
void FlatButton::setImageList(QObject* imageList)
{
    m_imageList = qobject_cast<vbalImageList*>(imageList);
    m_iconSize =
        m_imageList ? QSize(m_imageList->ImageWidth(), m_imageList->ImageHeight()) : QSize();
}

float FlatButton::ScaleX(float value, int fromScale, int toScale) const
{
    return ScaleUnits(value, fromScale, toScale, logicalDpiX(), true);
}

float FlatButton::ScaleY(float value, int fromScale, int toScale) const
{
    return ScaleUnits(value, fromScale, toScale, logicalDpiY(), false);
}

// Fills the fields directly, so no propertyChanged is sent, and refreshes everything once at the
// end. A property absent from the bag takes the fallback given here; keep the fallbacks equal to
// the defaults in WriteProperties().
void FlatButton::ReadProperties(const PropertyBag& bag)
{
    const auto colour = [&](const char* name, OleColor fallback) {
        return OleColor(bag.ReadProperty(QLatin1String(name), fallback).toLongLong());
    };
    m_caption =
        bag.ReadProperty(QStringLiteral("Caption"), QStringLiteral("FlatButton")).toString();
    m_defaultButton = bag.ReadProperty(QStringLiteral("Default"), false).toBool();
    m_cancelButton = bag.ReadProperty(QStringLiteral("Cancel"), false).toBool();
    m_enabled = bag.ReadProperty(QStringLiteral("Enabled"), true).toBool();
    m_drawBorder = bag.ReadProperty(QStringLiteral("DrawBorder"), true).toBool();
    m_allowClick = bag.ReadProperty(QStringLiteral("AllowClick"), true).toBool();
    m_arrowDirection = bag.ReadProperty(QStringLiteral("ArrowDirection"), DirectionNone).toInt();
    m_arrowPosition = bag.ReadProperty(QStringLiteral("ArrowPosition"), PositionRight).toInt();
    m_backColor = colour("BackColor", COLOR_BTNFACE);
    m_textColor = colour("TextColor", COLOR_BTNTEXT);
    setEnabled(m_enabled);
    deriveAccessKey();
    layOut();
    draw();
}

void FlatButton::WriteProperties(PropertyBag& bag) const
{
    bag.WriteProperty(QStringLiteral("Caption"), m_caption, QStringLiteral("FlatButton"));
    bag.WriteProperty(QStringLiteral("Default"), m_defaultButton, false);
    bag.WriteProperty(QStringLiteral("Cancel"), m_cancelButton, false);
    bag.WriteProperty(QStringLiteral("Enabled"), m_enabled, true);
    bag.WriteProperty(QStringLiteral("DrawBorder"), m_drawBorder, true);
    bag.WriteProperty(QStringLiteral("AllowClick"), m_allowClick, true);
    bag.WriteProperty(QStringLiteral("ArrowDirection"), m_arrowDirection, int(DirectionNone));
    bag.WriteProperty(QStringLiteral("ArrowPosition"), m_arrowPosition, int(PositionRight));
    bag.WriteProperty(QStringLiteral("BackColor"), m_backColor, quint32(COLOR_BTNFACE));
    bag.WriteProperty(QStringLiteral("TextColor"), m_textColor, quint32(COLOR_BTNTEXT));
}

// Doubled ampersands stand for a literal one and are dropped before the search: "Save && E&xit"
// gives "x". A lone ampersand at the end gives no key.
void FlatButton::deriveAccessKey()
{
    QString rest = m_caption;
    rest.remove(QStringLiteral("&&"));
    const qsizetype ampersand = rest.indexOf('&');
    m_accessKey = ampersand >= 0 && ampersand + 1 < rest.size() ? rest.at(ampersand + 1) : QChar();
    registerAccessKey();
}

void FlatButton::registerAccessKey()
{
    // The old shortcut goes first: two shortcuts with the same key in one window are ambiguous to
    // Qt, and activated would not be sent.
    delete m_shortcut;
    m_shortcut = nullptr;
    if (m_accessKey.isNull())
        return;
    m_shortcut = new QShortcut(QKeySequence(QStringLiteral("Alt+") + m_accessKey.toUpper()), this);
    m_shortcut->setContext(Qt::WindowShortcut);
    connect(m_shortcut, &QShortcut::activated, this, &FlatButton::onAccessKey);
}

void FlatButton::layOut()
{
    const int w = width();
    const int h = height();
    // The pixmap is replaced only when the size differs. It is at least 1 by 1, since a pixmap
    // without area is null and cannot be painted on.
    if (m_surface.size() != size())
        m_surface = QPixmap(size().expandedTo(QSize(1, 1)));
    // Left origin of the arrow, whose points lie 2 to 8 pixels further right. In a button 100 wide
    // a right arrow starts from 87, a left one from 2 with the text moved to 15.
    int a = w - 13;
    // The caption's height as a fresh device context measures it: the default font.
    const int textHeight = QFontMetrics(QApplication::font()).height();
    int left = 5;
    if (m_arrowDirection != DirectionNone && m_arrowPosition == PositionLeft) {
        left = 15;
        a = 2;
    }
    m_textRect = edges(left, roundHalfEven((h - textHeight) / 2.0), w - 12, h - 4);
    const bool sideways = m_arrowDirection == DirectionRight || m_arrowDirection == DirectionLeft;
    // Vertical reference of the arrow. At height 25 an up or down arrow gets 11, a sideways one
    // 10.5 rounded to 10; a down arrow then has its base at 11 and its tip at 14.
    const int c = roundHalfEven((h - (sideways ? 4 : 3)) / 2.0);
    switch (m_arrowDirection) {
    case DirectionUp:
        m_arrow = {QPoint(a + 2, c + 3), QPoint(a + 8, c + 3), QPoint(a + 5, c - 1)};
        break;
    case DirectionRight:
        m_arrow = {QPoint(a + 4, c - 1), QPoint(a + 7, c + 2), QPoint(a + 4, c + 5)};
        break;
    case DirectionDown:
        m_arrow = {QPoint(a + 2, c), QPoint(a + 8, c), QPoint(a + 5, c + 3)};
        break;
    case DirectionLeft:
        m_arrow = {QPoint(a + 6, c - 1), QPoint(a + 3, c + 2), QPoint(a + 6, c + 5)};
        break;
    default:
        break; // the points keep their values and are not drawn
    }
}

void FlatButton::drawFace(QPainter& painter) const
{
    const QColor face =
        m_hover && m_allowClick && m_enabled ? QColor::fromRgb(kHoverFace) : toQColor(m_backColor);
    const QRect client = rect();
    painter.fillRect(client, face);
    if (!m_drawBorder) {
        // Without a border the outer pixel ring keeps the back colour even while hovered, and
        // neither the default nor the focus frame is drawn.
        drawFrame(painter, client, 1, toQColor(m_backColor), face);
        return;
    }
    // The default frame is 2 pixels thick and starts 1 pixel in from the left and top, covering
    // columns 1 and 2; the focus frame at 3 stays clear of it.
    const int inset = m_defaultButton ? 1 : 0;
    drawFrame(painter, client.adjusted(inset, inset, 0, 0), m_defaultButton ? 2 : 1, Qt::black,
              face);
    if (m_enabled && m_focus && m_arrowDirection == DirectionNone)
        drawFrame(painter, edges(3, 3, width() - 3, height() - 3), 1, toQColor(COLOR_BTNSHADOW),
                  face);
}

void FlatButton::drawIconAndCaption(QPainter& painter) const
{
    QRect captionRect = m_textRect;
    if (m_iconIndex >= 0 && m_imageList) {
        const int x = m_textRect.left();
        const int y =
            m_textRect.top() + roundHalfEven((m_textRect.height() - m_iconSize.height()) / 2.0);
        // The icon index counts from 0, the image list from 1.
        m_imageList->DrawImage(m_iconIndex + 1, &painter, x, y);
        // The caption gives up the icon's width on both sides: with a 16-pixel icon, a rectangle
        // from 5 to 88 shrinks to 21 to 72.
        captionRect.adjust(m_iconSize.width(), 0, -m_iconSize.width(), 0);
    }
    if (m_caption.isEmpty())
        return;
    const QFont font = fittingFont(m_drawingFont, m_caption, captionRect.width());
    painter.setFont(font);
    painter.setPen(toQColor(m_enabled ? m_textColor : OleColor(COLOR_BTNSHADOW)));
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
    const QString shown = QFontMetrics(font).elidedText(m_caption, Qt::ElideRight,
                                                        captionRect.width(), Qt::TextShowMnemonic);
    painter.drawText(captionRect, flags, shown);
}

void FlatButton::drawArrow(QPainter& painter) const
{
    if (m_arrowDirection == DirectionNone)
        return;
    QPainterPath triangle;
    triangle.moveTo(m_arrow[0]);
    triangle.lineTo(m_arrow[1]);
    triangle.lineTo(m_arrow[2]);
    triangle.closeSubpath();
    painter.fillPath(triangle, toQColor(m_enabled ? m_textColor : OleColor(COLOR_BTNSHADOW)));
}

void FlatButton::draw()
{
    if (m_surface.isNull())
        return;
    QPainter painter(&m_surface);
    // The face fills the whole surface, so it has to come first.
    drawFace(painter);
    drawIconAndCaption(painter);
    drawArrow(painter);
    painter.end();
    update();
}

// A change of look needs draw(); update() alone would copy the old picture again.
void FlatButton::paintEvent(QPaintEvent*)
{
    QPainter(this).drawPixmap(0, 0, m_surface);
}

void FlatButton::resizeEvent(QResizeEvent*)
{
    layOut();
    draw();
}

void FlatButton::showEvent(QShowEvent*)
{
    registerAccessKey();
    layOut();
    draw();
}

void FlatButton::hideEvent(QHideEvent*)
{
    m_timer->setInterval(0);
}

void FlatButton::mouseMoveEvent(QMouseEvent* event)
{
    setHover(rect().contains(event->position().toPoint()));
    draw();
}

void FlatButton::mouseReleaseEvent(QMouseEvent* event)
{
    // Letting go outside the button cancels the click. A double click has two releases and raises
    // Click twice.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        clickNotification();
}

void FlatButton::leaveEvent(QEvent*)
{
    setHover(false);
    draw();
}

void FlatButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        clickNotification();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FlatButton::focusInEvent(QFocusEvent*)
{
    if (!m_enabled)
        return;
    m_focus = true;
    draw();
}

void FlatButton::focusOutEvent(QFocusEvent*)
{
    if (!m_enabled)
        return;
    m_focus = false;
    draw();
}

// The widget's own enabled state and Enabled are one: a write through either name counts.
void FlatButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        // WA_ForceDisabled marks a widget disabled by itself, not through its parent, so disabling
        // the parent leaves Enabled true.
        const bool own = !testAttribute(Qt::WA_ForceDisabled);
        if (own != m_enabled)
            setEnabledProperty(own);
    }
    QWidget::changeEvent(event);
}

void FlatButton::clickNotification()
{
    if (!m_enabled || !m_allowClick)
        return;
    QPointer<FlatButton> alive(this);
    Q_EMIT Click();
    if (!alive)
        return; // a handler may close the window that holds the button
    m_focus = true;
    draw();
}

void FlatButton::onAccessKey()
{
    if (m_enabled)
        Q_EMIT Click();
}

// Covers the pointer leaving without a leave event reaching the button.
void FlatButton::onTick()
{
    if (!m_enabled || IsCursorOver(this))
        return;
    setHover(false);
    draw();
}

// Does not redraw; callers follow it with draw().
void FlatButton::setHover(bool hover)
{
    m_hover = hover;
    // Poll only while the pointer is over the button: that is when it can leave unseen.
    m_timer->setInterval(hover ? kButtonHoverPollMs : 0);
}

} // namespace kvcmctl1
