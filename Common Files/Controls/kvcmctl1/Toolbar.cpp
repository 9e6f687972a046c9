/*
 * Draws a tabbed toolbar into an off-screen image and turns pointer actions into hover marks,
 * selections and signals. tintPictures colours the grey pictures, and repaintBuffer composes them
 * with the tabs and the selected tab's items into m_shown, which paintEvent copies to the window.
 * Pointer moves set the hot marks and run a timer that clears them once the pointer has gone,
 * while button releases change the selection. The layout can be saved as XML and is read back by
 * position, so writer and reader must keep the same order. ReadProperties makes the timer, so it
 * has to run before any mouse handling.
 */
#include "Toolbar.h"

#include "Component.h"
#include "HandCursor.h"
#include "InputCodes.h"
#include "LayoutXml.h"
#include "OrderedXmlDocument.h"
#include "Paths.h"
#include "Ticker.h"
#include "basColouriseGlyph.h"
#include "pcAlphaDibSection.h"

#include <QCursor>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

PANTRIO_COMPONENT("kvcmctl1.Toolbar", Toolbar);

using namespace kvcmctl1;

namespace {

constexpr int toolbarHoverInterval = 50;
// Both colours serve as defaults for reading and for writing properties and equal the initial
// values in the header; these places have to agree.
constexpr OleColor defaultBackColor = 13543060;
constexpr OleColor defaultForeColor = 16643048;

// One pixel of width is enough, since drawPicture stretches the column across its target. The
// greys are opaque, so the premultiplied format leaves them unchanged.
QImage greyColumn(const QList<int>& levels)
{
    QImage picture(1, int(levels.size()), QImage::Format_ARGB32_Premultiplied);
    for (int row = 0; row < levels.size(); ++row)
        picture.setPixel(0, row, qRgb(levels[row], levels[row], levels[row]));
    return picture;
}

// The background: rows 0 to 22 the tab band, row 23 the dividing line, 24 to 46 the items.
QImage backgroundPicture()
{
    QList<int> levels = {0x66, 0x65, 0x65, 0x70, 0x8A, 0x7E, 0x7F, 0x80, 0x82, 0x83, 0x84, 0x86,
                         0x88, 0x89, 0x88, 0x89, 0x89, 0x88, 0x87, 0x87, 0x87, 0x87, 0x87, 0x5C};
    while (levels.size() < 47)
        levels.append(0x51);
    return greyColumn(levels);
}

// The selected tab: a highlight line rising to the middle, then falling greys; its outer
// columns a few levels darker.
QImage selectedTabPicture()
{
    const QList<int> body = {0x77, 0x75, 0x72, 0x6F, 0x6D, 0x6A, 0x67, 0x65, 0x62, 0x5F, 0x5D,
                             0x59, 0x57, 0x54, 0x52, 0x50, 0x4D, 0x4C, 0x4A, 0x49, 0x47, 0x47};
    const int width = 55;
    const int height = 24;
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            int level = 0;
            // The side columns fall evenly from 0x65 at the top to 0x45 at the bottom: row 12
            // gives 101 - 32 * 12 / 23, rounded to 84. In the top row the distance from column 27
            // sets the level, 0xCF in the middle and 105 at column 1.
            if (column == 0 || column == width - 1)
                level = int(std::nearbyint(0x65 + (0x45 - 0x65) * row / double(height - 1)));
            else if (row == 0)
                level = int(
                    std::nearbyint(0x65 + (0xCF - 0x65) * (1.0 - std::abs(column - 27) / 27.0)));
            else if (row == 1)
                level = 0x9D;
            else
                level = body[row - 2];
            picture.setPixel(column, row, qRgb(level, level, level));
        }
    }
    return picture;
}

QImage hotItemPicture()
{
    QList<int> levels = {0x81};
    while (levels.size() < 24)
        levels.append(0x5A);
    return greyColumn(levels);
}

} // namespace

// Mouse tracking delivers moves without a pressed button, which the hover marks depend on. The
// opaque attribute stops Qt from erasing the background before paintEvent copies m_shown. The
// empty bag makes ReadProperties take the defaults, create the timer and build the first buffer.
Toolbar::Toolbar(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_metrics.GetMetrics();
    // A control at run time always starts from its stored properties.
    ReadProperties(PropertyBag());
}

Toolbar::~Toolbar()
{
    if (m_timer)
        m_timer->setInterval(0);
    m_metrics.ClearUp();
}

QImage Toolbar::backPicture(int index)
{
    switch (index) {
    case 0:
        return backgroundPicture();
    case 1:
        return selectedTabPicture();
    case 2:
        return hotItemPicture();
    default:
        return QImage();
    }
}

void Toolbar::changed(const char* name)
{
    Q_EMIT propertyChanged(QString::fromLatin1(name));
}

void Toolbar::setBackColor(OleColor value)
{
    m_backColor = value;
    changed("BackColor");
    tintPictures();
    repaintBuffer();
}

// Tabs() passes this colour on only when it makes the collection, so a later change here does not
// reach a collection that exists.
void Toolbar::setDefaultForeColor(OleColor value)
{
    m_defaultForeColor = value;
    changed("DefaultForeColor");
    repaintBuffer();
}

void Toolbar::setShowCursor(bool value)
{
    m_showCursor = value;
    changed("ShowCursor");
    // The hand only shows once the pointer is over a tab or item.
    if (!value)
        unsetCursor();
}

// repaintBuffer checks the flag itself, so only setting true rebuilds the buffer, with all that
// changed in the meantime.
void Toolbar::setRedraw(bool value)
{
    m_redraw = value;
    changed("Redraw");
    repaintBuffer();
}

float Toolbar::ScaleX(float width, int fromScale, int toScale) const
{
    return kvcmctl1::ScaleUnits(width, fromScale, toScale, logicalDpiX(), true);
}

float Toolbar::ScaleY(float height, int fromScale, int toScale) const
{
    return kvcmctl1::ScaleUnits(height, fromScale, toScale, logicalDpiY(), false);
}

// The collection is given a pointer to m_metrics. m_tabs is declared after m_metrics and so
// destroyed before it; keep that order.
ToolbarTabs& Toolbar::Tabs()
{
    if (!m_tabs)
        m_tabs = std::make_unique<ToolbarTabs>(&m_metrics, m_defaultForeColor);
    return *m_tabs;
}

ToolbarTab* Toolbar::SelectedTab() const
{
    return m_tabs ? m_tabs->SelectedTab() : nullptr;
}

ToolbarItem* Toolbar::SelectedItem() const
{
    ToolbarTab* tab = SelectedTab();
    return tab ? tab->Items().SelectedItem() : nullptr;
}

void Toolbar::Clear()
{
    if (m_tabs)
        m_tabs->Clear();
}

void Toolbar::ClearSelection()
{
    if (!m_tabs)
        return;
    for (ToolbarTab* tab : *m_tabs) {
        for (ToolbarItem* item : tab->Items())
            item->setSelected(false);
        tab->setSelected(false);
    }
}

// Looks in the selected tab first, so with the same key in several tabs the current one wins;
// otherwise the first match in tab order does. A match in the selected tab leaves the items of
// other tabs alone, while the second pass deselects every other item. If nothing matches, no item
// stays selected.
void Toolbar::SelectItem(const QString& itemKey)
{
    if (!m_tabs)
        return;
    bool found = false;
    QString ownerKey;
    if (ToolbarTab* selected = SelectedTab()) {
        for (ToolbarItem* item : selected->Items()) {
            const bool match = !found && item->Key() == itemKey;
            if (match) {
                found = true;
                ownerKey = selected->Key();
            }
            if (item->isSelected() != match)
                item->setSelected(match);
        }
    }
    if (!found) {
        for (ToolbarTab* tab : *m_tabs) {
            for (ToolbarItem* item : tab->Items()) {
                const bool match = !found && item->Key() == itemKey;
                if (match) {
                    found = true;
                    ownerKey = tab->Key();
                    tab->setSelected(true);
                }
                if (item->isSelected() != match)
                    item->setSelected(match);
            }
        }
    }
    for (ToolbarTab* tab : *m_tabs) {
        if (tab->Key() != ownerKey)
            tab->setSelected(false);
    }
}

// A key that no tab has deselects all tabs and leaves the items alone. An itemKey that the tab
// lacks deselects all its items, while an empty one keeps the item selection.
void Toolbar::SelectTab(const QString& tabKey, const QString& itemKey)
{
    if (!m_tabs)
        return;
    ToolbarTab* selected = SelectedTab();
    if (!selected || selected->Key() != tabKey) {
        for (ToolbarTab* tab : *m_tabs)
            tab->setSelected(tab->Key() == tabKey);
    }
    selected = SelectedTab();
    if (itemKey.isEmpty() || !selected)
        return;
    bool found = false;
    for (ToolbarItem* item : selected->Items()) {
        const bool match = !found && item->Key() == itemKey;
        found = found || match;
        if (item->isSelected() != match)
            item->setSelected(match);
    }
}

void Toolbar::ReadProperties(const PropertyBag& bag)
{
    // Properties can be read more than once, but the timer and its connection are made only the
    // first time; a second connection would run hoverTick twice per tick.
    if (!m_timer) {
        m_timer = new Ticker(this);
        connect(m_timer, &Ticker::ThatTime, this, &Toolbar::hoverTick);
        // The tick finds the pointer outside at once and stops the timer again.
        m_timer->setInterval(toolbarHoverInterval);
    }
    m_redraw = bag.ReadProperty(QStringLiteral("Redraw"), true).toBool();
    m_backColor = bag.ReadProperty(QStringLiteral("BackColor"), defaultBackColor).toUInt();
    m_defaultForeColor =
        bag.ReadProperty(QStringLiteral("DefaultForeColor"), defaultForeColor).toUInt();
    // Goes through the setter, so that reading false also takes the hand cursor away.
    setShowCursor(bag.ReadProperty(QStringLiteral("ShowCursor"), true).toBool());
    tintPictures();
    repaintBuffer();
}

void Toolbar::WriteProperties(PropertyBag& bag) const
{
    bag.WriteProperty(QStringLiteral("Redraw"), m_redraw, true);
    bag.WriteProperty(QStringLiteral("BackColor"), m_backColor, defaultBackColor);
    bag.WriteProperty(QStringLiteral("DefaultForeColor"), m_defaultForeColor, defaultForeColor);
    bag.WriteProperty(QStringLiteral("ShowCursor"), m_showCursor, true);
}

// Each round starts from a freshly built grey picture, so a new BackColor is never laid over an
// earlier tint. The colouring works on a second section of the same size, and m_tinted is replaced
// only at the end of the round.
void Toolbar::tintPictures()
{
    for (int index = 0; index < 3; ++index) {
        pcAlphaDibSection source;
        source.CreateFromHBitmap(backPicture(index));
        if (!source.hDib())
            return; // the pictures not reached keep their tint
        pcAlphaDibSection copy;
        if (!copy.Create(source.Width(), source.Height()))
            return;
        copy.LoadPictureBlt(source);
        ColouriseGlyph(copy, m_backColor);
        m_tinted[size_t(index)] = copy.ExtractDib();
    }
}

void Toolbar::drawPicture(QPainter& painter, int index, const QRect& target) const
{
    const QImage& picture = m_tinted[size_t(index)];
    if (picture.isNull())
        return;
    // Cut, not squeezed, when the target is lower than the picture; stretched when higher.
    const int rows = std::min(target.height(), picture.height());
    // A background target 30 high takes the first 30 of 47 rows one to one; a target 94 high
    // stretches all 47 to double height. The width is scaled from the full picture in both cases.
    painter.drawImage(target, picture, QRect(0, 0, picture.width(), rows));
}

// Builds a whole new image, background first, then tabs, then the selected tab's items, and swaps
// it in at the end.
void Toolbar::repaintBuffer()
{
    if (!m_redraw)
        return;
    // At least one pixel each way, since a QPainter cannot start on an empty image.
    QImage buffer(std::max(width(), 1), std::max(height(), 1), QImage::Format_ARGB32_Premultiplied);
    // Text is drawn at the resolution it was measured at.
    buffer.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    // An inch is 0.0254 metres, so 96 dots per inch become 3780 per metre.
    buffer.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
    buffer.fill(toQColor(m_backColor));
    {
        QPainter painter(&buffer);
        drawPicture(painter, 0, rect());
        if (m_tabs) {
            for (ToolbarTab* tab : *m_tabs)
                drawTab(painter, *tab);
            if (ToolbarTab* selected = m_tabs->SelectedTab()) {
                for (ToolbarItem* item : selected->Items())
                    drawItem(painter, buffer, *item);
            }
        }
    }
    m_shown = buffer;
    update();
}

void Toolbar::drawTab(QPainter& painter, ToolbarTab& tab) const
{
    const QRect bounds = tab.bounds();
    OleColor colour = tab.ForeColor();
    // Disabled comes before selected, and selected before hot; only an enabled selected tab gets
    // the picture behind it.
    if (!tab.Enabled()) {
        colour = tab.DisabledColor();
    } else if (tab.isSelected()) {
        colour = tab.ForeColorOver();
        const int right = bounds.left() + bounds.width();
        const int pictureHeight = m_tinted[1].isNull() ? 24 : m_tinted[1].height();
        // Reaches 12 pixels left of the bounds and 11 right of them. The two-point QRect includes
        // both corners, hence the - 1: left 20 and width 60 cover x 8 to 90.
        drawPicture(
            painter, 1,
            QRect(QPoint(bounds.left() - 12, 0), QPoint(right + 11 - 1, pictureHeight - 1)));
    } else if (tab.isHot()) {
        colour = tab.ForeColorOver();
    }
    painter.setFont(tab.Font());
    painter.setPen(toQColor(colour));
    // Bounds hold whole pixels of the measured width; only a caption wider than that (a
    // font changed after measuring) ends in an ellipsis.
    const QFontMetrics metrics(tab.Font());
    QString text = tab.Caption();
    if (metrics.horizontalAdvance(text) > bounds.width())
        text = metrics.elidedText(text, Qt::ElideRight, std::max(bounds.width(), 0));
    painter.drawText(bounds.adjusted(0, 0, 1, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     text);
}

void Toolbar::drawItem(QPainter& painter, QImage& buffer, ToolbarItem& item) const
{
    const QRect bounds = item.bounds();
    const int left = bounds.left() - 12;
    const int right = bounds.left() + bounds.width() + 11;
    OleColor colour = item.ForeColor();
    if (!item.Enabled()) {
        colour = item.DisabledColor();
    } else if (item.isSelected() || item.isHot()) {
        colour = item.ForeColorOver();
        if (item.isHot()) {
            // Rows 24 to 46 are 23 high, so drawPicture cuts the last of the picture's 24 rows
            // instead of squeezing it.
            drawPicture(painter, 2, QRect(QPoint(left, 24), QPoint(right - 1, 47 - 1)));
            painter.end(); // read what the buffer holds below the top row
            // Row 25 holds the second row of the picture just drawn; its colour then replaces the
            // top row. An item that starts left of the buffer gives a position outside it, and
            // black is used.
            const QColor line =
                buffer.rect().contains(left, 25) ? buffer.pixelColor(left, 25) : QColor(Qt::black);
            painter.begin(&buffer);
            painter.setPen(line);
            painter.drawLine(left, 24, right - 1, 24);
        }
    }
    // Set after the hot branch, because a new begin drops earlier painter settings.
    painter.setFont(item.Font());
    painter.setPen(toQColor(colour));
    // Widened by 12 on both sides for the centred standard caption; the drop-down case takes the
    // left 12 back, so its caption starts at the item's own edge.
    const QRect textRect = bounds.adjusted(-12, 0, 12, 0);
    if (item.itemStyle() == itmStandard)
        painter.drawText(textRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                         item.Caption());
    else if (item.itemStyle() == itmDropDown)
        painter.drawText(textRect.adjusted(12, 0, 0, 0),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, item.Caption());

    if (item.itemStyle() == itmDropDown) {
        OleColor arrow = item.ForeColor();
        if (!item.Enabled())
            arrow = item.DisabledColor();
        else if (item.isHot())
            arrow = item.ForeColorOver();
        const QColor arrowColour = toQColor(arrow);
        const int r = bounds.left() + bounds.width();
        const int t = bounds.top();
        painter.setPen(QPen(arrowColour, 1));
        painter.setBrush(arrowColour);
        // A small triangle pointing down inside the right edge: with r = 150 and t = 30 its
        // corners are (144, 35), (148, 35) and (146, 37).
        painter.drawPolygon(
            QPolygon({QPoint(r - 6, t + 5), QPoint(r - 2, t + 5), QPoint(r - 4, t + 7)}));
        painter.setBrush(Qt::NoBrush);
    }
}

// Only copies the finished buffer; drawing tabs here would bypass Redraw.
void Toolbar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_shown);
}

void Toolbar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    repaintBuffer();
}

void Toolbar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    repaintBuffer();
}

// Signals still carry the event's own position, so the two can differ when the pointer has moved
// on since the event was made.
QPoint Toolbar::pointer() const
{
    return mapFromGlobal(QCursor::pos());
}

// A press only reports; the selection changes on release. The right-click signals come before
// MouseDown, and each loop stops at its first enabled hit.
void Toolbar::mousePressEvent(QMouseEvent* event)
{
    const qint16 button = Vb::mouseButton(event->button());
    if (m_tabs && button == 2) {
        const QPoint point = pointer();
        for (ToolbarTab* tab : *m_tabs) {
            if (tab->Enabled() && tab->contains(point)) {
                Q_EMIT TabRightClick(tab);
                break;
            }
        }
        if (ToolbarTab* selected = m_tabs->SelectedTab()) {
            for (ToolbarItem* item : selected->Items()) {
                if (item->Enabled() && item->contains(point)) {
                    Q_EMIT ItemRightClick(item);
                    break;
                }
            }
        }
    }
    Q_EMIT MouseDown(button, Vb::shiftState(event->modifiers()), float(event->position().x()),
                     float(event->position().y()));
}

void Toolbar::mouseMoveEvent(QMouseEvent* event)
{
    // Tabs are tested before items, and a hot tab skips the items. The loop runs on after a hit,
    // so that tabs left behind lose their mark. TabOver and ItemOver come with each move over an
    // entry, not just on entering it.
    const QPoint point = pointer();
    bool over = false;
    if (m_tabs) {
        for (ToolbarTab* tab : *m_tabs) {
            if (!tab->Enabled())
                continue;
            tab->setHot(tab->contains(point));
            if (tab->isHot()) {
                Q_EMIT TabOver(tab);
                over = true;
            }
        }
        ToolbarTab* selected = m_tabs->SelectedTab();
        if (selected && !over) {
            for (ToolbarItem* item : selected->Items()) {
                if (!item->Enabled())
                    continue;
                item->setHot(item->contains(point));
                if (item->isHot()) {
                    Q_EMIT ItemOver(item);
                    over = true;
                }
            }
        }
    }
    // Ticks are only needed while something is hot; hoverTick then notices a pointer that has
    // left.
    m_timer->setInterval(over ? toolbarHoverInterval : 0);
    if (m_showCursor) {
        if (over)
            setCursor(HandCursor());
        else
            unsetCursor();
    }
    repaintBuffer();
    Q_EMIT MouseMove(Vb::mouseButtons(event->buttons()), Vb::shiftState(event->modifiers()),
                     float(event->position().x()), float(event->position().y()));
}

void Toolbar::mouseReleaseEvent(QMouseEvent* event)
{
    releaseButton(event->button() == Qt::LeftButton);
    Q_EMIT MouseUp(Vb::mouseButton(event->button()), Vb::shiftState(event->modifiers()),
                   float(event->position().x()), float(event->position().y()));
}

// Remembers the current tab and item, falling back to the first of each, because the loops clear
// the flags of enabled entries that are not under the pointer. When nothing was hit, the
// remembered one is selected again. With a button other than the left the loops skip everything,
// so only this restoring and the final ItemClick remain.
void Toolbar::releaseButton(bool left)
{
    if (!m_tabs)
        return;
    const QPoint point = pointer();
    ToolbarTab* previousTab = m_tabs->SelectedTab();
    if (!previousTab && m_tabs->Count() > 0)
        previousTab = m_tabs->Item(1);

    bool hit = false;
    for (ToolbarTab* tab : *m_tabs) {
        if (!left || !tab->Enabled())
            continue;
        if (tab->contains(point)) {
            if (!previousTab || tab->Key() != previousTab->Key()) {
                tab->setSelected(true);
                Q_EMIT TabClick(tab);
            }
            hit = true;
        } else {
            tab->setSelected(false);
        }
    }
    // A release beside the tabs, or of another button, keeps or restores the tab selection.
    if (previousTab && !hit)
        previousTab->setSelected(true);

    // Asked again, since the loop or a TabClick handler may have changed the selection.
    ToolbarTab* tab = m_tabs->SelectedTab();
    if (!tab)
        return;
    ToolbarItems& items = tab->Items();
    ToolbarItem* previousItem = items.SelectedItem();
    if (!previousItem && items.Count() > 0)
        previousItem = items.Item(1);

    bool itemHit = false;
    for (ToolbarItem* item : items) {
        if (!left || !item->Enabled())
            continue;
        if (item->contains(point)) {
            // A release on the remembered item raises no ItemClick here, and counting it as a hit
            // keeps the last branch from raising one.
            if (!previousItem || item->Key() != previousItem->Key()) {
                item->setSelected(true);
                Q_EMIT ItemClick(item, tab);
            }
            itemHit = true;
        } else {
            item->setSelected(false);
        }
    }
    if (!previousItem || itemHit) {
        // A drop-down item never keeps the selection.
        ToolbarItem* selected = items.SelectedItem();
        // ItemClick has already reported the choice, so the selection can go back to the
        // remembered item.
        if (selected && selected->itemStyle() == itmDropDown) {
            selected->setSelected(false);
            if (previousItem)
                previousItem->setSelected(true);
        }
    } else {
        // Tab clicks, clicks beside the items and other buttons open the current item.
        previousItem->setSelected(true);
        // After a switch of tabs this reports the new tab's item, its first one when none was
        // selected.
        Q_EMIT ItemClick(previousItem, tab);
    }
}

void Toolbar::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    clearHover();
}

// Backs up leaveEvent: while the pointer is inside, the timer keeps running, and the first tick
// outside clears the marks.
void Toolbar::hoverTick()
{
    if (rect().contains(pointer()))
        return;
    clearHover();
}

// Searches every tab, not just the selected one, and stops at the first that is hot itself or has
// a hot item. It repaints only if it cleared something, but stops the timer in any case.
void Toolbar::clearHover()
{
    if (m_tabs) {
        for (ToolbarTab* tab : *m_tabs) {
            ToolbarItem* hotItem = nullptr;
            if (tab->hasItems()) {
                for (ToolbarItem* item : tab->Items()) {
                    if (item->isHot()) {
                        hotItem = item;
                        break;
                    }
                }
            }
            if (hotItem || tab->isHot()) {
                if (hotItem)
                    hotItem->setHot(false);
                tab->setHot(false);
                repaintBuffer();
                break;
            }
        }
    }
    m_timer->setInterval(0);
}

// ReadXML finds the values by position, so their order here must not change on its own. Redraw is
// not stored.
bool Toolbar::WriteXML(const QString& path) const
{
    const QString filePath = Platform::Paths::toInternal(path);
    const QString& end = LayoutXml::lineEnd;
    QString xml = QStringLiteral("<?xml version='1.0'?>") + end + QStringLiteral("<toolbar>") +
                  end + QStringLiteral("<properties>") + end;
    // Colours are written as signed numbers and cast back on reading: 0x80000005 is stored as
    // -2147483643.
    xml +=
        LayoutXml::element(QStringLiteral("backcolor"), QString::number(qint32(m_backColor))) + end;
    xml += LayoutXml::element(QStringLiteral("defaultforecolor"),
                              QString::number(qint32(m_defaultForeColor))) +
           end;
    xml += LayoutXml::element(QStringLiteral("showcursor"), LayoutXml::boolean(m_showCursor)) + end;
    xml += QStringLiteral("</properties>") + end;
    // Without a collection an empty element is written, because ReadXML expects the tabs in second
    // place under the root and fails if nothing is there.
    xml += (m_tabs ? m_tabs->ToXML() : QStringLiteral("<tabs>") + end + QStringLiteral("</tabs>")) +
           end;
    xml += QStringLiteral("</toolbar>") + end;
    return LayoutXml::writeWhole(filePath, xml);
}

bool Toolbar::ReadXML(const QString& path)
{
    // Hosts join folders with a backslash as well as "/".
    const QString filePath = Platform::Paths::toInternal(path);
    // A missing file gives false silently, while one that cannot be parsed also shows the error.
    if (!QFileInfo(filePath).isFile())
        return false;
    OrderedXmlDocument document;
    if (!document.load(filePath)) {
        LayoutXml::showParseError(filePath, document.errorString(), document.errorLine());
        return false;
    }
    // Node 0 is the XML declaration that WriteXML puts first, so the root element is node 1.
    const OrderedXmlNode* root = document.child(1);
    const OrderedXmlNode* properties = root ? root->child(0) : nullptr;
    if (!properties)
        return false;
    const auto text = [](const OrderedXmlNode* node, int index, QString& into) {
        const OrderedXmlNode* child = node ? node->child(index) : nullptr;
        if (child)
            into = child->text();
        return child != nullptr;
    };
    // Values are taken over one by one, so a false return further down keeps the properties
    // already stored and the tabs already added.
    QString raw;
    qint32 number = 0;
    bool flag = false;
    // Stored as they are: no change report, no new tint, no repaint.
    if (!text(properties, 0, raw) || !LayoutXml::toNumber(raw, number))
        return false;
    m_backColor = OleColor(number);
    if (!text(properties, 1, raw) || !LayoutXml::toNumber(raw, number))
        return false;
    m_defaultForeColor = OleColor(number);
    if (!text(properties, 2, raw) || !LayoutXml::toBoolean(raw, flag))
        return false;
    m_showCursor = flag;

    const OrderedXmlNode* tabs = root->child(1);
    if (!tabs)
        return false;
    // Reads three attributes in a row and sets the colours only once all three are valid numbers.
    const auto colours = [](const OrderedXmlNode& node, int first, ToolbarEntry& entry) {
        qint32 values[3] = {};
        for (int offset = 0; offset < 3; ++offset) {
            const QString* value = node.attribute(first + offset);
            if (!value || !LayoutXml::toNumber(*value, values[offset]))
                return false;
        }
        entry.setForeColor(OleColor(values[0]));
        entry.setForeColorOver(OleColor(values[1]));
        entry.setDisabledColor(OleColor(values[2]));
        return true;
    };
    // A tab has key, caption and three colours as attributes 0 to 4; an item has its style at 2,
    // so its colours start at 3.
    for (int index = 0; index < tabs->childCount(); ++index) {
        const OrderedXmlNode& tabNode = *tabs->child(index);
        const QString* key = tabNode.attribute(0);
        const QString* caption = tabNode.attribute(1);
        if (!key || !caption)
            return false;
        // If this call to Tabs() makes the collection, it already uses the DefaultForeColor read
        // above.
        ToolbarTab* tab = Tabs().Add(*caption, *key);
        if (!tab || !colours(tabNode, 2, *tab))
            return false;
        for (int itemIndex = 0; itemIndex < tabNode.childCount(); ++itemIndex) {
            const OrderedXmlNode& itemNode = *tabNode.child(itemIndex);
            const QString* itemKey = itemNode.attribute(0);
            const QString* itemCaption = itemNode.attribute(1);
            const QString* style = itemNode.attribute(2);
            qint32 itemStyle = 0;
            if (!itemKey || !itemCaption || !style || !LayoutXml::toNumber(*style, itemStyle))
                return false;
            ToolbarItem* item = tab->Items().Add(*itemCaption, itemStyle, *itemKey);
            if (!item || !colours(itemNode, 3, *item))
                return false;
        }
    }
    return true;
}
