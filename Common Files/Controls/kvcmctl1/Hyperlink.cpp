/*
 * Draws a clickable line of text into an off-screen pixmap, which painting then only copies. A
 * change to what is shown, whether it comes from a setter, the property bag, a font change or the
 * mouse, ends in draw(), which renders m_surface again and asks for a repaint. Changes that can
 * alter the width or height call sizeToText() first, because it may replace the pixmap with a
 * blank one that draw() must fill. Hover begins with a mouse move and ends with a move, a leave or
 * a tick of the timer.
 */
#include "Hyperlink.h"

#include "Component.h"
#include "HandCursor.h"
#include "PropertyBag.h"
#include "Ticker.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

PANTRIO_COMPONENT("kvcmctl1.Hyperlink", kvcmctl1::Hyperlink);

namespace kvcmctl1 {

namespace {

// A pointer that leaves without an event is noticed after about this long.
constexpr int kLinkHoverPollMs = 50;

// Goes through 64 bits so that signed and unsigned forms of a colour give the same result: -1
// becomes 0xFFFFFFFF, the container background, and -2147483633 becomes 0x8000000F. A value that
// is not a number gives 0.
quint32 colourFrom(const QVariant& value)
{
    return quint32(value.toLongLong());
}

} // namespace

Hyperlink::Hyperlink(QWidget* parent) : QWidget(parent), m_timer(new Ticker(this))
{
    m_metrics.GetMetrics();
    m_systemFont = m_metrics.Font(pcMetrics::IconTitleFont);
    // Without tracking, moves arrive only while a button is held and hover would not start.
    setMouseTracking(true);
    // paintEvent covers the widget with the pixmap, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(m_timer, &Ticker::ThatTime, this, &Hyperlink::onTick);
    sizeToText();
}

Hyperlink::~Hyperlink()
{
    m_timer->setInterval(0);
    m_metrics.ClearUp();
}

void Hyperlink::setAlignment(qint32 alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment; // kept for the host; the text is always left-aligned
    Q_EMIT propertyChanged(QStringLiteral("Alignment"));
    draw();
}

void Hyperlink::setShowCursor(bool show)
{
    if (show == m_showCursor)
        return;
    m_showCursor = show;
    Q_EMIT propertyChanged(QStringLiteral("ShowCursor"));
    draw();
}

// No sizing is needed here: an underline changes neither the text's advance nor the line height.
void Hyperlink::setShowUnderline(int mode)
{
    if (mode == m_showUnderline)
        return;
    m_showUnderline = mode;
    Q_EMIT propertyChanged(QStringLiteral("ShowUnderline"));
    draw();
}

void Hyperlink::setFontProperty(const QFont& font)
{
    // A changed font already sizes and draws through changeEvent, before the signal below goes
    // out.
    setFont(font);
    Q_EMIT propertyChanged(QStringLiteral("Font"));
    sizeToText();
    draw();
}

void Hyperlink::setLinkColor(OleColor colour)
{
    if (colour == m_linkColor)
        return;
    m_linkColor = colour;
    Q_EMIT propertyChanged(QStringLiteral("LinkColor"));
    draw();
}

void Hyperlink::setForeColor(OleColor colour)
{
    if (colour == m_foreColor)
        return;
    m_foreColor = colour;
    Q_EMIT propertyChanged(QStringLiteral("ForeColor"));
    draw();
}

void Hyperlink::setBackColor(OleColor colour)
{
    if (colour == m_backColor)
        return;
    m_backColor = colour;
    Q_EMIT propertyChanged(QStringLiteral("BackColor"));
    draw();
}

void Hyperlink::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    // The signal goes out before the resize, so a listener that reads Width here still gets the
    // old one.
    Q_EMIT propertyChanged(QStringLiteral("Text"));
    sizeToText();
    draw();
}

void Hyperlink::setTag(const QString& tag)
{
    if (tag == m_tag)
        return;
    m_tag = tag;
    // Tag and ItemData are not displayed, so their setters do not redraw.
    Q_EMIT propertyChanged(QStringLiteral("Tag"));
}

void Hyperlink::setItemData(qint32 itemData)
{
    if (itemData == m_itemData)
        return;
    m_itemData = itemData;
    Q_EMIT propertyChanged(QStringLiteral("ItemData"));
}

void Hyperlink::setShowButton(bool show)
{
    if (show == m_showButton)
        return;
    m_showButton = show;
    Q_EMIT propertyChanged(QStringLiteral("ShowButton"));
    sizeToText();
    draw();
}

void Hyperlink::setShowSeparator(bool show)
{
    if (show == m_showSeparator)
        return;
    m_showSeparator = show;
    Q_EMIT propertyChanged(QStringLiteral("ShowSeparator"));
    sizeToText();
    draw();
}

float Hyperlink::ScaleX(float value, int fromScale, int toScale) const
{
    return ScaleUnits(value, fromScale, toScale, logicalDpiX(), true);
}

float Hyperlink::ScaleY(float value, int fromScale, int toScale) const
{
    return ScaleUnits(value, fromScale, toScale, logicalDpiY(), false);
}

// Writes the fields directly, so loading emits no propertyChanged. The defaults here must match
// those in WriteProperties, since a value equal to its default is left out of the bag.
void Hyperlink::ReadProperties(const PropertyBag& bag)
{
    // Stored values only: the sizing and drawing follow from the resize and show that come next.
    m_text = bag.ReadProperty(QStringLiteral("Text"), QStringLiteral("Hyperlink")).toString();
    m_tag = bag.ReadProperty(QStringLiteral("Tag"), QString()).toString();
    m_itemData = bag.ReadProperty(QStringLiteral("ItemData"), 0).toInt();
    m_backColor = colourFrom(bag.ReadProperty(QStringLiteral("BackColor"), COLOR_BTNFACE));
    m_foreColor = colourFrom(bag.ReadProperty(QStringLiteral("ForeColor"), COLOR_BTNTEXT));
    m_linkColor = colourFrom(bag.ReadProperty(QStringLiteral("LinkColor"), COLOR_HIGHLIGHT));
    setFont(bag.ReadProperty(QStringLiteral("Font"), QFont()).value<QFont>());
    m_showUnderline = bag.ReadProperty(QStringLiteral("ShowUnderline"), ShowNever).toInt();
    m_showCursor = bag.ReadProperty(QStringLiteral("ShowCursor"), true).toBool();
    m_alignment = bag.ReadProperty(QStringLiteral("Alignment"), 0).toInt();
    m_showButton = bag.ReadProperty(QStringLiteral("ShowButton"), false).toBool();
    m_showSeparator = bag.ReadProperty(QStringLiteral("ShowSeparator"), false).toBool();
    // Sizing has to wait for the button and separator flags, which are read after the font and
    // widen the link.
    sizeToText();
    draw();
}

void Hyperlink::WriteProperties(PropertyBag& bag) const
{
    bag.WriteProperty(QStringLiteral("Text"), m_text, QStringLiteral("Hyperlink"));
    bag.WriteProperty(QStringLiteral("Tag"), m_tag, QString());
    bag.WriteProperty(QStringLiteral("ItemData"), m_itemData, 0);
    bag.WriteProperty(QStringLiteral("BackColor"), m_backColor, quint32(COLOR_BTNFACE));
    bag.WriteProperty(QStringLiteral("ForeColor"), m_foreColor, quint32(COLOR_BTNTEXT));
    bag.WriteProperty(QStringLiteral("LinkColor"), m_linkColor, quint32(COLOR_HIGHLIGHT));
    bag.WriteProperty(QStringLiteral("Font"), font(), QFont());
    bag.WriteProperty(QStringLiteral("ShowUnderline"), m_showUnderline, int(ShowNever));
    bag.WriteProperty(QStringLiteral("ShowCursor"), m_showCursor, true);
    bag.WriteProperty(QStringLiteral("Alignment"), m_alignment, 0);
    bag.WriteProperty(QStringLiteral("ShowButton"), m_showButton, false);
    bag.WriteProperty(QStringLiteral("ShowSeparator"), m_showSeparator, false);
}

QFont Hyperlink::drawingFont() const
{
    // Face and character set stay the system's; the rest follows Font.
    const QFont& source = font();
    QFont drawing = m_systemFont;
    drawing.setBold(source.bold());
    drawing.setItalic(source.italic());
    // A font set in pixels reports a point size of -1, so the pixel size is used for it.
    if (source.pointSizeF() > 0)
        drawing.setPointSizeF(source.pointSizeF());
    else if (source.pixelSize() > 0)
        drawing.setPixelSize(source.pixelSize());
    drawing.setStrikeOut(source.strikeOut());
    // Comes after setBold, which knows only normal and bold, so that weights in between survive.
    drawing.setWeight(source.weight());
    // ShowUnderline alone decides this; an underline set in Font itself is ignored.
    drawing.setUnderline(m_showUnderline == ShowAlways ||
                         (m_showUnderline == ShowOnHover && m_hover));
    return drawing;
}

// Makes the widget exactly as large as its content. A text 60 pixels wide with button and
// separator gives 60 + 15 + 10 + 3 = 88. A new pixmap starts with undefined content, so a draw()
// must follow before it is shown.
void Hyperlink::sizeToText()
{
    const QFontMetrics metrics(drawingFont());
    int textWidth = metrics.horizontalAdvance(m_text);
    if (m_showButton)
        textWidth += 15;
    if (m_showSeparator)
        textWidth += 10;
    const QSize size(textWidth + 3, metrics.height());
    // On a visible widget this re-enters through resizeEvent; the nested call finds the size
    // already right, which ends the recursion.
    if (size != this->size())
        resize(size);
    if (m_surface.size() != size)
        m_surface = QPixmap(size);
}

void Hyperlink::drawBackground(QPainter& painter, const QRect& rect) const
{
    QColor background = toQColor(m_backColor);
    // Without a parent the special value is passed through toQColor like any other colour.
    if (m_backColor == kContainerBackground && parentWidget())
        background = parentWidget()->palette().color(parentWidget()->backgroundRole());
    painter.fillRect(rect, background);
}

// Returns the x where the text starts. From 0, the button alone gives 13, the separator alone 9,
// and both give 10 + 9 = 19, with the separator line at 13.
int Hyperlink::drawButtonAndSeparator(QPainter& painter, const QRect& rect) const
{
    int left = rect.left();
    const QColor colour = toQColor(m_hover ? m_linkColor : m_foreColor);
    if (m_showButton) {
        // Centres the 3 pixel high triangle: a height of 16 puts its top edge at 7 and its tip at
        // 10.
        const int y = int(std::nearbyint(rect.height() / 2.0 - 1));
        QPainterPath triangle;
        triangle.moveTo(left + 1, y);
        triangle.lineTo(left + 7, y);
        triangle.lineTo(left + 4, y + 3);
        triangle.closeSubpath();
        painter.fillPath(triangle, colour);
        painter.setPen(colour);
        painter.drawPolygon(triangle.toFillPolygon());
        left += 10;
    }
    if (m_showSeparator) {
        painter.setPen(colour);
        painter.drawLine(left + 3, rect.top() + 1, left + 3, rect.bottom() - 1);
        left += 9;
    } else {
        left += 3;
    }
    return left;
}

void Hyperlink::draw()
{
    // There is no pixmap until sizeToText has run once.
    if (m_surface.isNull())
        return;
    QPainter painter(&m_surface);
    QRect rect(QPoint(0, 0), m_surface.size());
    drawBackground(painter, rect);
    // Moves only the left edge, so the text keeps the space up to the right border.
    if (m_showButton || m_showSeparator)
        rect.setLeft(drawButtonAndSeparator(painter, rect));
    painter.setFont(drawingFont());
    painter.setPen(toQColor(m_hover ? m_linkColor : m_foreColor));
    // TextShowMnemonic draws "&" as an underline beneath the next letter; "&&" gives a literal
    // ampersand.
    painter.drawText(
        rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, m_text);
    painter.end();
    update();
}

void Hyperlink::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_surface);
}

// Puts the size back to that of the text, so a size imposed from outside does not last.
void Hyperlink::resizeEvent(QResizeEvent*)
{
    sizeToText();
    draw();
}

void Hyperlink::showEvent(QShowEvent*)
{
    sizeToText();
    draw();
}

void Hyperlink::hideEvent(QHideEvent*)
{
    // Stops only the polling; m_hover keeps its value.
    m_timer->setInterval(0);
}

void Hyperlink::mouseMoveEvent(QMouseEvent*)
{
    // While a button is held the widget goes on receiving moves from outside its area, so the
    // position has to be checked.
    if (IsCursorOver(this)) {
        setCursor(m_showCursor ? HandCursor() : QCursor(Qt::ArrowCursor));
        setHover(true);
    } else {
        setHover(false);
    }
    draw();
}

void Hyperlink::mouseReleaseEvent(QMouseEvent* event)
{
    // A release reaches the widget that was pressed even when the pointer has been dragged off it;
    // the rectangle test lets the user cancel a click that way.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT Click();
}

void Hyperlink::leaveEvent(QEvent*)
{
    setHover(false);
    draw();
}

void Hyperlink::changeEvent(QEvent* event)
{
    // Also reached when the font is inherited from a parent or the application, not just set here.
    if (event->type() == QEvent::FontChange) {
        sizeToText();
        draw();
    }
    QWidget::changeEvent(event);
}

void Hyperlink::onTick()
{
    if (IsCursorOver(this))
        return;
    // Ends the polling as well, so this tick is the last until the next hover.
    setHover(false);
    draw();
}

// Does not redraw; the callers follow it with draw() so that colour and underline catch up.
void Hyperlink::setHover(bool hover)
{
    m_hover = hover;
    // Poll only while the pointer is over the link: that is when it can leave unseen.
    m_timer->setInterval(hover ? kLinkHoverPollMs : 0);
}

} // namespace kvcmctl1
