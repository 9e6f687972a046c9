/*
 * Lays out, paints and hit-tests the bar, and saves and loads its layout as XML. For captioned
 * items, painting, hitTest and itemArea all take their boxes from layoutOf, so what is drawn and
 * what reacts stay in step. Mouse moves set the hovered flag on items and start a timer; leaving
 * the bar, or a tick that finds the pointer outside, clears it again. Draw composes m_image, and
 * paintEvent only copies that picture to the window. m_tinted is derived from BackColor and
 * BackStyle, so buildBackground has to run before Draw when either changes.
 */
#include "Neobar.h"

#include "Component.h"
#include "HandCursor.h"
#include "InputCodes.h"
#include "LayoutXml.h"
#include "OrderedXmlDocument.h"
#include "Paths.h"
#include "Ticker.h"
#include "basColouriseGlyph.h"
#include "pcAlphaDibSection.h"
#include "vbalImageList.h"

#include <QCursor>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

PANTRIO_COMPONENT("kvcmctl1.Neobar", Neobar);

using namespace kvcmctl1;

namespace {

// Interval given to the hover timer while the pointer is over an item; an interval of 0 is used to
// switch it off.
constexpr int neobarHoverInterval = 50;

// Under the default floating-point rounding mode halves go to the even neighbour: 22.5 gives 22
// and 23.5 gives 24. The layout depends on this when it centres odd sizes.
int rounded(double value)
{
    return int(std::nearbyint(value));
}

// A style without a template, SolidFull among them, gives an empty path. buildBackground then
// leaves m_tinted null and the bar shows plain BackColor.
QString templateOf(int backStyle)
{
    switch (backStyle) {
    case Neobar::TopBottom:
        return QStringLiteral(":/kvcmctl1/neobar/TopBottom.png");
    case Neobar::LeftRight:
        return QStringLiteral(":/kvcmctl1/neobar/LeftRight.png");
    case Neobar::RightLeft:
        return QStringLiteral(":/kvcmctl1/neobar/RightLeft.png");
    case Neobar::BottomTop:
        return QStringLiteral(":/kvcmctl1/neobar/BottomTop.png");
    case Neobar::SmoothAll:
        return QStringLiteral(":/kvcmctl1/neobar/SmoothAll.png");
    default:
        return QString();
    }
}

} // namespace

bool Neobar::Box::contains(const QPoint& point) const
{
    // The right and bottom edges lie outside, so boxes that touch never both claim a point. With
    // an icon bottom and caption top of 35, y = 35 belongs to the caption alone.
    return point.x() >= left && point.x() < right && point.y() >= top && point.y() < bottom;
}

Neobar::Neobar(QWidget* parent) : QWidget(parent)
{
    // Without tracking, Qt sends move events only while a button is held, and hovering would go
    // unnoticed.
    setMouseTracking(true);
    // Tells Qt not to erase the widget first; paintEvent covers it with m_image.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Has to come before any item is laid out, because layoutOf takes its fallback font from these
    // metrics.
    m_metrics.GetMetrics();
    // A control at run time always starts from its stored properties.
    ReadProperties(PropertyBag());
}

Neobar::~Neobar()
{
    // Switches the timer off first, so that no tick arrives while the bar is being torn down.
    if (m_hoverTimer)
        m_hoverTimer->setInterval(0);
    m_metrics.ClearUp();
}

// The setters store the value before calling this, so a handler that reads the property back sees
// the new one. They do not compare with the old value: writing the same value reports again.
void Neobar::changed(const char* name)
{
    Q_EMIT propertyChanged(QString::fromLatin1(name));
}

void Neobar::setCenterIcon(bool value)
{
    m_centerIcon = value;
    changed("CenterIcon");
    Draw();
}

void Neobar::setOwnerDraw(bool value)
{
    m_ownerDraw = value;
    changed("OwnerDraw");
    Draw();
}

void Neobar::setBorderColor(OleColor value)
{
    m_borderColor = value;
    changed("BorderColor");
    Draw();
}

void Neobar::setDrawBorderRectangle(bool value)
{
    m_drawBorderRectangle = value;
    changed("DrawBorderRectangle");
    Draw();
}

void Neobar::setBackColor(OleColor value)
{
    m_backColor = value;
    changed("BackColor");
    // The tint is baked into m_tinted, so the template has to be coloured anew before Draw uses
    // it.
    buildBackground();
    Draw();
}

void Neobar::setBackStyle(int value)
{
    m_backStyle = value;
    changed("BackStyle");
    buildBackground();
    Draw();
}

void Neobar::setDrawFocusRectangle(bool value)
{
    m_drawFocusRectangle = value;
    changed("DrawFocusRectangle");
    Draw();
}

void Neobar::setShowCursor(bool value)
{
    m_showCursor = value;
    changed("ShowCursor");
    // mouseMoveEvent touches the cursor only while ShowCursor is true, so a hand cursor still
    // showing has to be removed here.
    if (!value)
        unsetCursor();
}

void Neobar::setRedraw(bool value)
{
    m_redraw = value;
    changed("Redraw");
    // Turning Redraw on paints everything that changed while it was off; turning it off makes this
    // call return at once and keeps the old picture.
    Draw();
}

float Neobar::ScaleX(float width, int fromScale, int toScale) const
{
    // Horizontal lengths use the horizontal DPI and pass true as the last argument; ScaleY uses
    // the vertical DPI and passes false.
    return kvcmctl1::ScaleUnits(width, fromScale, toScale, logicalDpiX(), true);
}

float Neobar::ScaleY(float height, int fromScale, int toScale) const
{
    return kvcmctl1::ScaleUnits(height, fromScale, toScale, logicalDpiY(), false);
}

// Gives null for a value that holds no vbalImageList, and m_iconSize then keeps its earlier value.
// The image height serves as both width and height of the icon box, so layoutOf treats icons as
// square. The setters that call this do not draw; the new list shows at the next Draw.
vbalImageList* Neobar::imageListFrom(const QVariant& list)
{
    auto* imageList = qobject_cast<vbalImageList*>(list.value<QObject*>());
    if (imageList)
        m_iconSize = imageList->ImageHeight();
    return imageList;
}

void Neobar::setImageList(const QVariant& list)
{
    m_imageList = imageListFrom(list);
}

void Neobar::setImageListHot(const QVariant& list)
{
    m_imageListHot = imageListFrom(list);
}

void Neobar::setImageListDisabled(const QVariant& list)
{
    m_imageListDisabled = imageListFrom(list);
}

void Neobar::ReadProperties(const PropertyBag& bag)
{
    // Created on the first call only, since a host may read properties again after the constructor
    // has done so.
    if (!m_hoverTimer) {
        m_hoverTimer = new Ticker(this);
        connect(m_hoverTimer, &Ticker::ThatTime, this, &Neobar::hoverTick);
        // The tick finds the pointer outside at once and stops the timer again.
        m_hoverTimer->setInterval(neobarHoverInterval);
    }
    // The fallbacks here have to match the defaults in WriteProperties and the member
    // initialisers, or a property missing from the bag would come back with another value.
    const auto read = [&bag](const char* name, const QVariant& fallback) {
        return bag.ReadProperty(QString::fromLatin1(name), fallback);
    };
    m_borderColor = read("BorderColor", 5921114u).toUInt();
    m_drawBorderRectangle = read("DrawBorderRectangle", true).toBool();
    m_drawFocusRectangle = read("DrawFocusRectangle", true).toBool();
    m_redraw = read("Redraw", true).toBool();
    m_backColor = read("BackColor", 13543060u).toUInt();
    m_backStyle = read("BackStyle", int(TopBottom)).toInt();
    m_centerIcon = read("CenterIcon", true).toBool();
    m_ownerDraw = read("OwnerDraw", false).toBool();
    // Goes through the setter so that a hand cursor is dropped when the stored value is false;
    // unlike the direct assignments above, this also emits propertyChanged.
    setShowCursor(read("ShowCursor", true).toBool());
    buildBackground();
    Draw();
}

void Neobar::WriteProperties(PropertyBag& bag) const
{
    bag.WriteProperty(QStringLiteral("BorderColor"), m_borderColor, 5921114u);
    bag.WriteProperty(QStringLiteral("DrawBorderRectangle"), m_drawBorderRectangle, true);
    bag.WriteProperty(QStringLiteral("DrawFocusRectangle"), m_drawFocusRectangle, true);
    bag.WriteProperty(QStringLiteral("Redraw"), m_redraw, true);
    bag.WriteProperty(QStringLiteral("BackColor"), m_backColor, 13543060u);
    bag.WriteProperty(QStringLiteral("BackStyle"), m_backStyle, int(TopBottom));
    bag.WriteProperty(QStringLiteral("CenterIcon"), m_centerIcon, true);
    bag.WriteProperty(QStringLiteral("OwnerDraw"), m_ownerDraw, false);
    bag.WriteProperty(QStringLiteral("ShowCursor"), m_showCursor, true);
}

void Neobar::buildBackground()
{
    // Cleared first, so each early return below leaves a null image and paintBackground falls back
    // to the plain fill instead of showing the previous style.
    m_tinted = QImage();
    const QString path = templateOf(m_backStyle);
    if (path.isEmpty())
        return;
    pcAlphaDibSection source;
    source.CreateFromPicture(QPixmap(path));
    if (!source.hDib())
        return;
    pcAlphaDibSection tinted;
    if (!tinted.Create(source.Width(), source.Height()))
        return;
    // The tint is applied to a copy of the template, and the finished image is then taken out of
    // the section to be kept in m_tinted.
    tinted.LoadPictureBlt(source);
    ColouriseGlyph(tinted, m_backColor);
    m_tinted = tinted.ExtractDib();
}

void Neobar::paintBackground(QPainter& painter, const QRect& area) const
{
    if (m_backStyle == SolidFull || m_tinted.isNull())
        return;
    // Whole width across; vertically the template's top rows, as many as the area is high.
    const int rows = std::min(area.height(), m_tinted.height());
    painter.drawImage(area, m_tinted, QRect(0, 0, m_tinted.width(), rows));
}

void Neobar::paintBorder(QPainter& painter) const
{
    const QColor colour = toQColor(m_borderColor);
    const int l = 0;
    const int t = 0;
    const int r = width();
    const int b = height();
    // The three-pixel pen is centred on the outermost pixels, so one pixel of its width falls
    // outside the picture and two remain visible.
    painter.setPen(QPen(colour, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(l, t, r - l - 1, b - t - 1));
    painter.setBrush(colour);
    // The two small filled triangles thicken the bottom left and bottom right corners.
    painter.drawPolygon(
        QPolygon({QPoint(l + 1, b - 5), QPoint(l + 1, b - 2), QPoint(l + 4, b - 2)}));
    painter.drawPolygon(
        QPolygon({QPoint(r - 1, b - 5), QPoint(r - 1, b - 2), QPoint(r - 5, b - 2)}));
}

// Computes the caption box first, then places the icon above it and the arrow to the right of the
// icon. It depends on the bar's current size, so results must not be kept across a resize. Not
// const on the item, because it may give it a font.
Neobar::ItemLayout Neobar::layoutOf(NeobarItem& item)
{
    // The fallback font is stored in the item, so later calls measure and paint with the same one,
    // and paintItem can dereference Font() after calling this.
    if (!item.Font())
        item.setFont(m_metrics.Font(pcMetrics::IconTitleFont));
    const QFontMetrics metrics(*item.Font());
    // An empty caption is measured as "Temp", so an item with only an icon still gets a caption
    // box of some width and height to lay out against and to hit.
    const QString text = item.Caption().isEmpty() ? QStringLiteral("Temp") : item.Caption();
    const int textWidth = metrics.horizontalAdvance(text);
    const int textHeight = metrics.height();
    const int s = m_iconSize;
    const int clientHeight = height();

    ItemLayout layout;
    Box& caption = layout.caption;
    // For right-aligned items Left is the distance from the right edge to the caption's left side:
    // Left 80 on a bar 500 wide starts the caption at 420.
    caption.left = item.alignStyle() == itmRight ? width() - item.Left() : item.Left();
    // The caption box is at least as wide as the icon; narrower text is centred in it through
    // layout.centred.
    caption.right = caption.left + std::max(textWidth, s);
    layout.centred = textWidth < s;
    // A Top below the visible bar means centre the text vertically. The default Top of 35 on a bar
    // 30 high with text 16 high gives (30 - 16) / 2 = 7.
    caption.top =
        item.Top() < clientHeight ? item.Top() : rounded((clientHeight - textHeight) / 2.0);
    caption.bottom = caption.top + textHeight;

    Box& icon = layout.icon;
    icon.bottom = caption.top;
    // One spare row stays between icon and caption: with a caption top of 35 and icon size 24 the
    // icon starts at 10 and ends at row 33.
    const int above = caption.top - s - 1;
    icon.top = above;
    // With no caption to show, the icon moves down to the middle of the space that icon and
    // caption would share. Caption 35 to 51 and above = 10 give 20.5 + 10 - 12 + 1 = 19.5, rounded
    // to 20.
    if (item.Caption().isEmpty() && m_centerIcon)
        icon.top = rounded((caption.bottom - above) / 2.0 + above - s / 2.0 + 1);
    icon.left = caption.left;
    // Centres the icon over a wider caption: left 10, width 60 and icon size 24 give 30 + 10 - 12
    // = 28.
    if (caption.right - caption.left > s)
        icon.left = rounded((caption.right - caption.left) / 2.0 + caption.left - s / 2.0);
    icon.right = icon.left + s;

    Box& arrow = layout.arrow;
    // The arrow box is 5 by 3 pixels, level with the middle of the icon box. An icon ending at 52
    // puts it at 57 to 62, which the triangle in paintItem fills exactly.
    arrow.left = icon.right + 5;
    arrow.right = icon.right + 10;
    arrow.top = rounded((icon.bottom - icon.top) / 2.0 + icon.top);
    arrow.bottom = arrow.top + 3;
    return layout;
}

QRect Neobar::itemArea(NeobarItem& item)
{
    // Matches the line paintItem draws: on a bar 40 high, rows 2 to 37. On a very low bar the
    // height stops at 0 instead of going negative.
    if (item.itemStyle() == itmSeparator)
        return QRect(item.Left(), 2, 1, std::max(height() - 4, 0));
    const ItemLayout layout = layoutOf(item);
    QRect area = layout.caption.rect();
    if (item.IconIndex() >= 0)
        area |= layout.icon.rect();
    // The arrow counts only together with an icon, the same condition that paintItem and hitTest
    // use.
    if (item.itemStyle() == itmDropDown && item.IconIndex() >= 0)
        area |= layout.arrow.rect();
    return area;
}

// Tests caption, icon and arrow in that order and returns the first match. The HitStyle bits (1,
// 2, 4) select which parts can be hit, while the result is a plain number (1, 2, 3), so the two
// must not be mixed.
Neobar::HitTestItems Neobar::hitTest(NeobarItem& item, const QPoint& point)
{
    const ItemLayout layout = layoutOf(item);
    const int bits = item.hitStyle();
    if ((bits & itmCaption) && layout.caption.contains(point))
        return Caption;
    if ((bits & itmIcon) && item.IconIndex() >= 0 && layout.icon.contains(point))
        return Icon;
    if ((bits & itmButton) && item.IconIndex() >= 0 && item.itemStyle() == itmDropDown &&
        layout.arrow.contains(point))
        return Button;
    return None;
}

void Neobar::Draw()
{
    if (!m_redraw)
        return;
    // Kept at least 1 by 1, because a painter cannot open on a null pixmap.
    m_image = QPixmap(std::max(width(), 1), std::max(height(), 1));
    m_image.fill(toQColor(m_backColor));
    QPainter painter(&m_image);
    paintBackground(painter, rect());
    if (m_drawBorderRectangle)
        paintBorder(painter);
    // Items are painted in collection order, so a later one covers an earlier one where they
    // overlap.
    for (NeobarItem* item : m_items)
        paintItem(painter, *item);
    // The painter is local to this pass; handlers have to use it during the signal and must not
    // keep the pointer.
    if (m_ownerDraw)
        Q_EMIT OwnerDraw(&painter);
    // The painter has to let go of m_image before paintEvent draws from it.
    painter.end();
    update();
}

void Neobar::paintItem(QPainter& painter, NeobarItem& item)
{
    // mouseMoveEvent skips disabled items, so a flag set before an item was disabled can remain;
    // testing Enabled keeps it from showing.
    const bool hovered = item.Enabled() && item.isHovered();
    // Hover belongs to the whole item, and the bits decide which parts light up. With HitStyle 5
    // the pointer over the caption gives both caption and arrow ForeColorOver, while the icon
    // keeps its normal image.
    const auto colourFor = [&](int hitBit) {
        if (!item.Enabled())
            return item.DisabledColor();
        return hovered && (item.hitStyle() & hitBit) ? item.ForeColorOver() : item.ForeColor();
    };

    if (item.itemStyle() == itmSeparator) {
        painter.setPen(QPen(toQColor(item.ForeColor()), 1));
        // Always from the left edge; the last point is left out.
        painter.drawLine(item.Left(), 2, item.Left(), height() - 3);
        return;
    }

    const ItemLayout layout = layoutOf(item);
    painter.setFont(*item.Font());
    painter.setPen(toQColor(colourFor(itmCaption)));
    const int flags = layout.centred ? int(Qt::AlignHCenter | Qt::AlignTop)
                                     : int(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    painter.drawText(layout.caption.rect(), flags, item.Caption());
    if (item.IconIndex() >= 0)
        paintIcon(painter, item, layout.icon);

    if (item.itemStyle() == itmDropDown && item.IconIndex() >= 0) {
        const QColor colour = toQColor(colourFor(itmButton));
        const int x = layout.arrow.left;
        const int y = layout.arrow.top;
        painter.setPen(QPen(colour, 1));
        painter.setBrush(colour);
        painter.drawPolygon(QPolygon({QPoint(x, y), QPoint(x + 4, y), QPoint(x + 2, y + 2)}));
        painter.setBrush(Qt::NoBrush);
    }
}

void Neobar::paintIcon(QPainter& painter, const NeobarItem& item, const Box& box) const
{
    const vbalImageList* list = m_imageList;
    if (!item.Enabled())
        list = m_imageListDisabled;
    else if (item.isHovered() && (item.hitStyle() & itmIcon))
        list = m_imageListHot;
    // There is no fallback between the lists: a disabled item shows no icon until a disabled list
    // is set, and likewise for hot.
    if (!list)
        return;
    const QPixmap icon = list->Pixmap(item.IconIndex());
    if (!icon.isNull())
        painter.drawPixmap(box.left, box.top, icon);
}

void Neobar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_image);
}

void Neobar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Draw();
}

void Neobar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Draw();
}

// Does nothing unless the button matches; the caller passes the signal to raise. The part is
// handed over by pointer to a local variable, fresh for each item, so a handler's change does not
// reach the next one.
void Neobar::raiseForHits(const QPoint& point, int vbButton, int wanted,
                          void (Neobar::*event)(int*, NeobarItem*))
{
    if (vbButton != wanted)
        return;
    // Every item hit gets the event, not only the first.
    for (NeobarItem* item : m_items) {
        if (item->itemStyle() == itmSeparator || !item->Enabled())
            continue;
        int part = hitTest(*item, point);
        if (part != None)
            Q_EMIT(this->*event)(&part, item);
    }
}

void Neobar::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    const qint16 button = Vb::mouseButton(event->button());
    // Right clicks are reported on press and left clicks on release, each ahead of the general
    // mouse signal.
    raiseForHits(point, button, 2, &Neobar::ItemRightClick);
    Q_EMIT MouseDown(button, Vb::shiftState(event->modifiers()), float(event->position().x()),
                     float(event->position().y()));
}

void Neobar::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    const qint16 button = Vb::mouseButton(event->button());
    // Only the release point is tested; where the button went down is not remembered.
    raiseForHits(point, button, 1, &Neobar::ItemClick);
    Q_EMIT MouseUp(button, Vb::shiftState(event->modifiers()), float(event->position().x()),
                   float(event->position().y()));
}

void Neobar::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    bool over = false;
    for (NeobarItem* item : m_items) {
        if (item->itemStyle() == itmSeparator || !item->Enabled())
            continue;
        int part = hitTest(*item, point);
        item->setHovered(part != None);
        if (part != None) {
            over = true;
            Q_EMIT ItemOver(&part, item);
        }
    }
    // Runs the timer only while some item is hovered. It backs up leaveEvent by checking the
    // pointer's real position.
    m_hoverTimer->setInterval(over ? neobarHoverInterval : 0);
    if (m_showCursor) {
        if (over)
            setCursor(HandCursor());
        else
            unsetCursor();
    }
    // Drawn after the loop, so one pass shows the new state of all items.
    Draw();
    Q_EMIT MouseMove(Vb::mouseButtons(event->buttons()), Vb::shiftState(event->modifiers()),
                     float(event->position().x()), float(event->position().y()));
}

void Neobar::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    clearHover();
}

bool Neobar::isPointerInside() const
{
    return rect().contains(mapFromGlobal(QCursor::pos()));
}

void Neobar::hoverTick()
{
    if (isPointerInside())
        return;
    clearHover();
}

// Draws only if an item was hovered, so ticks and leave events on an idle bar cost no repaint.
void Neobar::clearHover()
{
    for (NeobarItem* item : m_items) {
        if (item->isHovered()) {
            item->setHovered(false);
            Draw();
            break;
        }
    }
    m_hoverTimer->setInterval(0);
}

bool Neobar::WriteXML(const QString& path) const
{
    const QString filePath = Platform::Paths::toInternal(path);
    const QString& end = LayoutXml::lineEnd;
    // ReadXML finds the properties by position, not by name, so the order of these lines is part
    // of the file format. Redraw is not saved.
    const auto line = [&end](const char* name, const QString& value) {
        return LayoutXml::element(QString::fromLatin1(name), value) + end;
    };
    QString xml = QStringLiteral("<?xml version='1.0'?>") + end;
    xml += QStringLiteral("<neobar>") + end + QStringLiteral("<properties>") + end;
    // Colours are written as signed 32-bit numbers, because ReadXML parses them into qint32:
    // 0x8000000F becomes -2147483633.
    xml += line("backcolor", QString::number(qint32(m_backColor)));
    xml += line("bordercolor", QString::number(qint32(m_borderColor)));
    xml += line("drawborderrectangle", LayoutXml::boolean(m_drawBorderRectangle));
    xml += line("drawfocusrectangle", LayoutXml::boolean(m_drawFocusRectangle));
    xml += line("backstyle", QString::number(m_backStyle));
    xml += line("centericon", LayoutXml::boolean(m_centerIcon));
    xml += line("ownerdraw", LayoutXml::boolean(m_ownerDraw));
    xml += line("showcursor", LayoutXml::boolean(m_showCursor));
    xml += QStringLiteral("</properties>") + end;
    // Has to follow the properties block, since ReadXML takes the items from the root's second
    // child.
    xml += m_items.ToXML() + end;
    xml += QStringLiteral("</neobar>") + end;
    return LayoutXml::writeWhole(filePath, xml);
}

// Adds to the items already present, so a host wanting only the file's items calls Clear first. A
// false return undoes nothing: values and items read up to that point stay. A missing file fails
// silently, while a parse error also shows a message.
bool Neobar::ReadXML(const QString& path)
{
    // Hosts join folders with a backslash as well as "/".
    const QString filePath = Platform::Paths::toInternal(path);
    if (!QFileInfo(filePath).isFile())
        return false;
    OrderedXmlDocument document;
    if (!document.load(filePath)) {
        LayoutXml::showParseError(filePath, document.errorString(), document.errorLine());
        return false;
    }
    // WriteXML puts the XML declaration ahead of the neobar element, hence index 1 for the root.
    const OrderedXmlNode* root = document.child(1);
    const OrderedXmlNode* properties = root ? root->child(0) : nullptr;
    const OrderedXmlNode* items = root ? root->child(1) : nullptr;
    if (!properties)
        return false;

    // Stored as they are: no drawing, no new background, no change report.
    const auto number = [properties](int index, qint32& value) {
        const OrderedXmlNode* node = properties->child(index);
        return node && LayoutXml::toNumber(node->text(), value);
    };
    const auto boolean = [properties](int index, bool& value) {
        const OrderedXmlNode* node = properties->child(index);
        return node && LayoutXml::toBoolean(node->text(), value);
    };
    qint32 value = 0;
    if (!number(0, value))
        return false;
    // A later Draw fills with this colour, but the tinted template stays as it was until
    // setBackColor, setBackStyle or ReadProperties rebuilds it.
    m_backColor = OleColor(value);
    if (!number(1, value))
        return false;
    m_borderColor = OleColor(value);
    if (!boolean(2, m_drawBorderRectangle) || !boolean(3, m_drawFocusRectangle))
        return false;
    if (!number(4, m_backStyle))
        return false;
    if (!boolean(5, m_centerIcon) || !boolean(6, m_ownerDraw) || !boolean(7, m_showCursor))
        return false;
    if (!items)
        return false;

    for (int index = 0; index < items->childCount(); ++index) {
        const OrderedXmlNode& element = *items->child(index);
        // Item attributes are looked up by name, so unlike the properties they may come in any
        // order.
        const auto text = [&element](const char* name, QString& into) {
            const QString* found = element.attribute(QString::fromLatin1(name));
            if (found)
                into = *found;
            return found != nullptr;
        };
        const auto numberOf = [&text](const char* name, qint32& into) {
            QString raw;
            return text(name, raw) && LayoutXml::toNumber(raw, into);
        };
        QString caption;
        QString key;
        qint32 left = 0;
        qint32 iconIndex = 0;
        // These four are needed to create the item. The remaining attributes are set on it
        // afterwards, so a bad one ends the load with the item already in the collection.
        if (!text("caption", caption) || !numberOf("left", left) ||
            !numberOf("iconindex", iconIndex) || !text("key", key))
            return false;
        NeobarItem* item = m_items.Add(caption, left, iconIndex, key);
        if (!item)
            continue; // its key is taken: skip the element
        qint32 number = 0;
        if (!numberOf("top", number))
            return false;
        item->setTop(number);
        if (!numberOf("itemalign", number))
            return false;
        item->setAlignStyle(number);
        if (!numberOf("itemstyle", number))
            return false;
        item->setItemStyle(number);
        if (!numberOf("hitresult", number))
            return false;
        item->setHitResult(number);
        if (!numberOf("hitstyle", number))
            return false;
        item->setHitStyle(number);
        if (!numberOf("forecolor", number))
            return false;
        item->setForeColor(OleColor(number));
        if (!numberOf("forecolorover", number))
            return false;
        item->setForeColorOver(OleColor(number));
        if (!numberOf("disabledcolor", number))
            return false;
        item->setDisabledColor(OleColor(number));
        QString raw;
        bool enabled = true;
        if (!text("enabled", raw) || !LayoutXml::toBoolean(raw, enabled))
            return false;
        item->setEnabled(enabled);
        if (!text("tag", raw))
            return false;
        item->setTag(raw);
    }
    return true;
}
