/*
 * A control that shows only a one-pixel outline and a drop-down button; a window mask cuts away
 * the area between them. Mouse events set three flags, m_tracking, m_hot and m_pressed, and Draw
 * turns these and the colours into m_image, which paintEvent merely copies. SetRegion must run
 * before Draw, because it computes the button rectangle that drawing and hit testing share. While
 * the pointer is over the control a ticker polls its position, and that is how the highlight ends.
 */
#include "PaneSelector.h"

#include "Component.h"
#include "PropertyBag.h"
#include "Ticker.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

PANTRIO_COMPONENT("kvpnlsel.PaneSelector", PaneSelector);

namespace {

constexpr qint32 kTrackingInterval = 50;

// Frames a rectangle one pixel wide, inside it, as the system's frame routine does.
void frameRect(QPainter& painter, const QRect& area, const QColor& colour)
{
    if (area.isEmpty())
        return;
    // QRect's bottom and right are the last row and column inside the area, so the four lines stay
    // within it.
    painter.fillRect(area.left(), area.top(), area.width(), 1, colour);
    painter.fillRect(area.left(), area.bottom(), area.width(), 1, colour);
    painter.fillRect(area.left(), area.top(), 1, area.height(), colour);
    painter.fillRect(area.right(), area.top(), 1, area.height(), colour);
}

} // namespace

PaneSelector::PaneSelector(QWidget* parent) : QWidget(parent), m_tmrMouseTrack(new Ticker(this))
{
    // Without this Qt sends move events only while a button is held, and hovering would go
    // unnoticed.
    setMouseTracking(true);
    // Qt no longer clears the background first, so the picture has to cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Controls always run restored here: the saved defaults apply until ReadProperties.
    applyColours();
    connect(m_tmrMouseTrack, &Ticker::ThatTime, this, &PaneSelector::trackingTick);
}

PaneSelector::~PaneSelector()
{
    // Stops the polling before the members that trackingTick uses are gone.
    m_tmrMouseTrack->setInterval(0);
}

void PaneSelector::setBorderColor(kvcmctl1::OleColor colour)
{
    // An unchanged value returns early, so neither a redraw nor a change signal follows. The other
    // setters do the same.
    if (colour == m_borderColor)
        return;
    m_borderColor = colour;
    Draw();
    Q_EMIT propertyChanged(QStringLiteral("BorderColor"));
}

void PaneSelector::setBackColor(kvcmctl1::OleColor colour)
{
    if (colour == m_backColor)
        return;
    m_backColor = colour;
    applyColours();
    Q_EMIT propertyChanged(QStringLiteral("BackColor"));
}

void PaneSelector::setForeColor(kvcmctl1::OleColor colour)
{
    if (colour == m_foreColor)
        return;
    m_foreColor = colour;
    applyColours();
    Q_EMIT propertyChanged(QStringLiteral("ForeColor"));
}

void PaneSelector::setEnabledProperty(bool enabled)
{
    if (enabled == isEnabled())
        return;
    setEnabled(enabled);
    Draw();
    Q_EMIT propertyChanged(QStringLiteral("Enabled"));
}

QString PaneSelector::Version() const
{
    return QStringLiteral(PANTRIO_LIBRARY_VERSION);
}

// Starting values for a new control. They are set directly, without change signals, and the two
// main colours differ from the defaults that ReadProperties falls back on.
void PaneSelector::InitProperties()
{
    m_backColor = kvcmctl1::COLOR_BTNFACE;
    m_foreColor = kvcmctl1::COLOR_BTNTEXT;
    m_borderColor = kvcmctl1::COLOR_HIGHLIGHT;
    applyColours();
}

void PaneSelector::ReadProperties(const kvcmctl1::PropertyBag& bag)
{
    auto colour = [&bag](const char* name, kvcmctl1::OleColor byDefault) {
        return kvcmctl1::OleColor(bag.ReadProperty(QLatin1String(name), byDefault).toUInt());
    };
    // Goes through the setters, so a value that differs from the current one also raises
    // propertyChanged.
    setBackColor(colour("BackColor", kvcmctl1::COLOR_WINDOW));
    setForeColor(colour("ForeColor", kvcmctl1::COLOR_WINDOWTEXT));
    setBorderColor(colour("BorderColor", kvcmctl1::COLOR_HIGHLIGHT));
    setEnabledProperty(bag.ReadProperty(QStringLiteral("Enabled"), true).toBool());
}

void PaneSelector::WriteProperties(kvcmctl1::PropertyBag& bag) const
{
    // The defaults given here must stay equal to those in ReadProperties, or a property absent
    // from the bag would come back with another value.
    bag.WriteProperty(QStringLiteral("BackColor"), m_backColor,
                      kvcmctl1::OleColor(kvcmctl1::COLOR_WINDOW));
    bag.WriteProperty(QStringLiteral("ForeColor"), m_foreColor,
                      kvcmctl1::OleColor(kvcmctl1::COLOR_WINDOWTEXT));
    bag.WriteProperty(QStringLiteral("BorderColor"), m_borderColor,
                      kvcmctl1::OleColor(kvcmctl1::COLOR_HIGHLIGHT));
    bag.WriteProperty(QStringLiteral("Enabled"), isEnabled(), true);
}

void PaneSelector::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    SetRegion();
}

void PaneSelector::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The button rectangle must fit the new size before Draw uses it.
    SetRegion();
    Draw();
}

void PaneSelector::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Nothing is drawn afresh here: a change of state becomes visible only after Draw has rebuilt
    // the picture.
    painter.drawPixmap(0, 0, m_image);
}

void PaneSelector::mousePressEvent(QMouseEvent* event)
{
    const bool menuButton = event->button() == Qt::LeftButton || event->button() == Qt::RightButton;
    if (!isEnabled() || !menuButton || !m_buttonRect.contains(event->position().toPoint()))
        return;
    // A press can come without an earlier move, so the tracking and hot flags are set here too.
    m_tracking = true;
    m_hot = true;
    m_pressed = true;
    Draw();
    // Click is raised on the press, not the release, once the pressed look has been drawn.
    Q_EMIT Click();
    // Checks the pointer at once, as it may have moved away while the Click handlers ran.
    trackingTick();
}

void PaneSelector::mouseMoveEvent(QMouseEvent* event)
{
    if (!isEnabled())
        return;
    bool changed = false;
    // Only switches the highlight on; switching it off is left to trackingTick, since no move
    // event arrives once the pointer is outside the mask.
    if (m_buttonRect.contains(event->position().toPoint()) && !m_hot) {
        m_hot = true;
        changed = true;
    }
    // Touching the outline starts tracking without making the button hot.
    if (!m_tracking) {
        m_tracking = true;
        changed = true;
    }
    if (changed) {
        m_tmrMouseTrack->setInterval(kTrackingInterval);
        Draw();
    }
}

void PaneSelector::mouseReleaseEvent(QMouseEvent*)
{
    if (!isEnabled() || !m_pressed)
        return;
    m_pressed = false;
    Draw();
}

// Computes the button rectangle and the mask. Left to right, with a width of 100 and a button 16
// wide, left is 82: the button fills columns 82 to 97, column 98 is a gap and column 99 is the
// outline.
void PaneSelector::SetRegion()
{
    const QRect client = rect();
    const QRegion ring = QRegion(client).subtracted(QRegion(client.adjusted(1, 1, -1, -1)));
    const int width = client.width();
    const int height = client.height();
    // Right to left puts the button part at the left edge.
    const int left = layoutDirection() == Qt::RightToLeft ? 2 : width - 2 - m_buttonWidth;
    m_buttonRect = QRect(left, 2, m_buttonWidth, height - 4);
    // Outside the mask the control neither shows nor receives the mouse, so what lies beneath
    // stays usable.
    setMask(ring.united(QRegion(m_buttonRect)));
}

void PaneSelector::Draw()
{
    // An empty size would give a null pixmap, which cannot be painted on.
    if (size().isEmpty())
        return;
    if (m_image.size() != size())
        m_image = QPixmap(size());
    QPainter painter(&m_image);
    const QColor border = kvcmctl1::toQColor(m_borderColor);
    m_image.fill(palette().color(QPalette::Window));
    frameRect(painter, rect(), border);

    qint32 face = kvcmctl1::TranslateColor(kvcmctl1::COLOR_BTNFACE);
    // Pressed is tested first because a press sets the hot flag as well.
    if (m_pressed)
        face = kvcmctl1::BlendColor(m_borderColor, m_backColor, 192);
    else if (m_hot)
        face = kvcmctl1::BlendColor(m_borderColor, m_backColor, 128);
    painter.fillRect(m_buttonRect, kvcmctl1::toQColor(kvcmctl1::OleColor(face)));
    DrawDropDownArrow(painter, m_buttonRect, kvcmctl1::toQColor(m_foreColor));
    // The frame goes on last, so that the face does not paint over it.
    frameRect(painter, m_buttonRect,
              m_hot || m_pressed ? border : kvcmctl1::toQColor(kvcmctl1::COLOR_BTNSHADOW));
    painter.end();
    update();
}

void PaneSelector::DrawDropDownArrow(QPainter& painter, const QRect& area, const QColor& colour)
{
    // A downward triangle 5 pixels wide and 3 high around the centre.
    const int cx = area.left() + area.width() / 2;
    const int cy = area.top() + area.height() / 2;
    // With an area 16 by 16 at (82, 2) the centre is (90, 10): columns 88 to 92 in row 9, 89 to 91
    // in row 10, and 90 in row 11.
    painter.fillRect(cx - 2, cy - 1, 5, 1, colour);
    painter.fillRect(cx - 1, cy, 3, 1, colour);
    painter.fillRect(cx, cy + 1, 1, 1, colour);
}

// Runs on each tick and once straight after a click. Leaving the control ends both tracking and
// highlight; leaving just the button ends only the highlight, and polling goes on.
void PaneSelector::trackingTick()
{
    if (m_tracking) {
        const QPoint pointer = QCursor::pos();
        // Compared in screen coordinates, because QCursor::pos() is global.
        const QRect window(mapToGlobal(QPoint(0, 0)), size());
        if (!window.contains(pointer)) {
            m_tracking = false;
            m_hot = false;
            Draw();
        } else if (m_hot && !m_buttonRect.contains(mapFromGlobal(pointer))) {
            m_hot = false;
            Draw();
        }
    }
    // Polling stops with tracking; the next move over the control starts it again.
    if (!m_tracking)
        m_tmrMouseTrack->setInterval(0);
}

// Copies both colours into the palette; Draw takes its background from there, so a new back colour
// has to pass through here.
void PaneSelector::applyColours()
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kvcmctl1::toQColor(m_backColor));
    colours.setColor(QPalette::WindowText, kvcmctl1::toQColor(m_foreColor));
    setPalette(colours);
}
