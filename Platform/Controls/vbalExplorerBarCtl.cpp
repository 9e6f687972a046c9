/*
 * Draws a scrolling pane of titled bars with link items and reports clicks on the links. A change
 * of settings calls refresh, which lays out the bars, sizes the surface to them and renders
 * everything into one picture; the surface's paint event only copies that picture. Mouse and
 * tooltip events of the surface arrive through eventFilter, which finds the item with the same
 * rectangles the painting uses. While redraw is off refresh does nothing, so the old picture stays
 * on screen.
 */
#include "vbalExplorerBarCtl.h"

#include "ExplorerBar.h"
#include "ExplorerBarItem.h"
#include "ExplorerBarItems.h"
#include "ExplorerBars.h"
#include "FittingFont.h"
#include "OleColour.h"
#include "vbalImageList.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

namespace {

constexpr int Margin = 12;
constexpr int BarGap = 12;
constexpr int TitleHeight = 25;
constexpr int ItemHeight = 20;
// Space above the first item and again below the last. An expanded bar with two items and no extra
// spacing is 25 + 8 + 2 * 20 + 8 = 81 pixels high.
constexpr int ItemsPadding = 8;
constexpr int IconRoom = 20;

// The pane's own look when UseExplorerStyle is on.
const QColor ExplorerStart(123, 162, 231);
const QColor ExplorerEnd(99, 117, 214);
const QColor LinkColour(33, 93, 198);
const QColor HotLinkColour(66, 142, 255);
const QColor SpecialTitle(33, 93, 198);
const QColor TitleStart(255, 255, 255);
const QColor TitleEnd(198, 211, 247);
const QColor ItemsBack(214, 223, 247);
const QColor TitleText(33, 93, 198);

} // namespace

// The painted content inside the scroll area: it shows the pane's picture and nothing else.
class vbalExplorerBarCtl::Surface : public QWidget
{
public:
    explicit Surface(vbalExplorerBarCtl* pane) : QWidget(pane), m_pane(pane)
    {
        // Moves must arrive without a pressed button, or links would not light up under the
        // pointer.
        setMouseTracking(true);
        // Qt skips erasing the background, so the picture has to cover the whole surface; render
        // makes it exactly that size.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_pane->m_picture);
    }

private:
    vbalExplorerBarCtl* m_pane;
};

vbalExplorerBarCtl::vbalExplorerBarCtl(QWidget* parent)
    : QScrollArea(parent), m_bars(new ExplorerBars(this)), m_surface(new Surface(this)),
      m_backStart(OleColour::fromColor(ExplorerStart)), m_backEnd(OleColour::fromColor(ExplorerEnd))
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(m_surface);
    m_surface->installEventFilter(this);
    // A vertical scroll bar that comes or goes narrows or widens the bars.
    viewport()->installEventFilter(this);
    refresh();
}

vbalExplorerBarCtl::~vbalExplorerBarCtl()
{
    // The bars go first, so that nothing lays out a half-destroyed pane.
    m_redraw = false;
    delete m_bars;
    // refresh tests for this null and returns, so a late call does not reach the deleted list.
    m_bars = nullptr;
}

void vbalExplorerBarCtl::setRedraw(bool redraw)
{
    m_redraw = redraw;
    // Switching back on catches up with all the changes made meanwhile in a single refresh.
    if (redraw)
        refresh();
}

void vbalExplorerBarCtl::setBackColorStart(qint32 colour)
{
    m_backStart = colour;
    refresh();
}

void vbalExplorerBarCtl::setBackColorEnd(qint32 colour)
{
    m_backEnd = colour;
    refresh();
}

void vbalExplorerBarCtl::setUseExplorerStyle(bool explorerStyle)
{
    m_explorerStyle = explorerStyle;
    refresh();
}

void vbalExplorerBarCtl::setGradientBack(bool gradient)
{
    m_gradient = gradient;
    refresh();
}

void vbalExplorerBarCtl::setLeftMargin(int margin)
{
    m_leftMargin = qMax(0, margin);
    refresh();
}

void vbalExplorerBarCtl::setImageList(vbalImageList* images)
{
    // Without this the old list's changes would go on refreshing a pane that no longer shows its
    // pictures.
    if (m_images)
        disconnect(m_images, nullptr, this, nullptr);
    m_images = images;
    if (images)
        connect(images, &vbalImageList::Changed, this, &vbalExplorerBarCtl::refresh);
    refresh();
}

int vbalExplorerBarCtl::scrollOffset() const
{
    return verticalScrollBar()->value();
}

void vbalExplorerBarCtl::refresh()
{
    if (!m_redraw || m_bars == nullptr)
        return;
    // The order matters: the layout gives the height, the surface takes it, and render draws a
    // picture of the surface's size. The surface fills at least the viewport, so a short list of
    // bars still has background below it.
    const int height = layoutBars();
    m_surface->resize(viewport()->width(), qMax(height, viewport()->height()));
    render();
    m_surface->update();
}

int vbalExplorerBarCtl::layoutBars()
{
    // Positions run down the surface, from its top and regardless of scrolling. Two collapsed bars
    // lie at 12 and 12 + 25 + 12 = 49, and the returned height is 49 + 25 + 12 = 86, with a gap
    // left at the bottom.
    int y = Margin;
    for (ExplorerBar* bar : m_bars->all()) {
        int inner = 0;
        if (bar->State() == ExplorerBar::Expanded) {
            // Item tops are counted from the top of their bar, not of the pane, so the first one
            // without spacing gets 25 + 8 = 33.
            int itemY = TitleHeight + ItemsPadding;
            for (ExplorerBarItem* item : bar->Items()->all()) {
                itemY += item->SpacingBefore();
                item->setLayoutTop(itemY);
                itemY += ItemHeight;
            }
            inner = itemY - TitleHeight + ItemsPadding;
            // An expanded bar without items shows its title alone; otherwise the padding would
            // leave an empty strip of 16 pixels.
            if (bar->Items()->Count() == 0)
                inner = 0;
        }
        bar->setLayout(y, TitleHeight + inner);
        y += bar->Height() + BarGap;
    }
    return y;
}

void vbalExplorerBarCtl::render()
{
    m_picture = QPixmap(m_surface->size());
    QPainter painter(&m_picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    paintBackground(painter, m_picture.rect());
    for (ExplorerBar* bar : m_bars->all())
        paintBar(painter, bar);
}

void vbalExplorerBarCtl::paintBackground(QPainter& painter, const QRect& area) const
{
    // The pane's own colours win over the set ones in the explorer style. A start colour that
    // cannot be resolved becomes the window colour and an end colour becomes the start, which
    // gives a plain fill.
    QColor start = m_explorerStyle ? ExplorerStart : OleColour::toColor(m_backStart, palette());
    QColor end = m_explorerStyle ? ExplorerEnd : OleColour::toColor(m_backEnd, palette());
    if (!start.isValid())
        start = palette().color(QPalette::Window);
    if (!end.isValid())
        end = start;
    if (!m_gradient || start == end) {
        painter.fillRect(area, start);
        return;
    }
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0, start);
    gradient.setColorAt(1, end);
    painter.fillRect(area, gradient);
}

void vbalExplorerBarCtl::paintBar(QPainter& painter, ExplorerBar* bar) const
{
    const int width = m_surface->width() - m_leftMargin - Margin;
    if (width <= 0)
        return;
    const int top = bar->Top() + scrollOffset(); // surface coordinates
    const QRect titleRect(m_leftMargin, top, width, TitleHeight);

    QLinearGradient titleBack(titleRect.topLeft(), titleRect.topRight());
    titleBack.setColorAt(0, bar->IsSpecial() ? SpecialTitle : TitleStart);
    titleBack.setColorAt(1, bar->IsSpecial() ? SpecialTitle.lighter(130) : TitleEnd);
    painter.fillRect(titleRect, titleBack);

    QFont titleFont = font();
    titleFont.setBold(true);
    // The 20 pixels are the 10 on both sides that the drawing rectangle leaves out; the two have
    // to change together.
    painter.setFont(fittingFont(titleFont, bar->Title(), titleRect.width() - 20));
    painter.setPen(bar->IsSpecial() ? Qt::white : TitleText);
    painter.drawText(
        titleRect.adjusted(10, 0, -10, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
        painter.fontMetrics().elidedText(bar->Title(), Qt::ElideRight, titleRect.width() - 20));

    // A collapsed or empty bar is just as high as its title, so there is no items box to draw.
    if (bar->Height() <= TitleHeight)
        return;
    const QRect itemsRect(m_leftMargin, top + TitleHeight, width, bar->Height() - TitleHeight);
    painter.fillRect(itemsRect, ItemsBack);
    painter.setPen(Qt::white);
    painter.drawRect(itemsRect.adjusted(0, 0, -1, -1));

    for (ExplorerBarItem* item : bar->Items()->all()) {
        const QRect line = itemRect(item);
        int textLeft = line.left();
        if (m_images && item->IconIndex() >= 0) {
            const QPixmap icon = item->Enabled() ? m_images->Pixmap(item->IconIndex())
                                                 : m_images->DisabledPixmap(item->IconIndex());
            if (!icon.isNull())
                painter.drawPixmap(textLeft, line.top() + (line.height() - icon.height()) / 2,
                                   icon);
            // The room is taken even when the list has no picture for the index, so the text stays
            // in line with items that have one.
            textLeft += IconRoom;
        }
        QFont itemFont = font();
        const bool hot =
            item == m_hot && item->Enabled() && item->ItemType() == ExplorerBarItem::Link;
        itemFont.setUnderline(hot && item->HoverUnderline());
        painter.setFont(itemFont);
        // Colours are settled in rising order: the item's own or the default of its type, then the
        // hot colour, then the disabled one. A disabled item is never hot, so the last two do not
        // compete.
        QColor colour = OleColour::toColor(item->TextColor(), palette());
        if (!colour.isValid())
            colour = item->ItemType() == ExplorerBarItem::Link ? LinkColour
                                                               : palette().color(QPalette::Text);
        if (hot)
            colour = HotLinkColour;
        if (!item->Enabled())
            colour = palette().color(QPalette::Disabled, QPalette::Text);
        painter.setPen(colour);
        // The arrow starts 4 pixels after the text and is 6 wide, so these 12 pixels hold it even
        // when the text is cut to fill its room.
        const int arrowRoom = item->IsPopup() ? 12 : 0;
        const QRect textRect(textLeft, line.top(), line.right() - textLeft - arrowRoom,
                             line.height());
        painter.setFont(fittingFont(itemFont, item->Text(), textRect.width()));
        const QString text =
            painter.fontMetrics().elidedText(item->Text(), Qt::ElideRight, textRect.width());
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        if (item->IsPopup()) {
            // A small drop-down arrow right after the text.
            const int x = textLeft + painter.fontMetrics().horizontalAdvance(text) + 4;
            const int y = line.center().y() - 1;
            painter.setBrush(colour);
            painter.setPen(Qt::NoPen);
            const QPoint arrow[3] = {{x, y - 1}, {x + 6, y - 1}, {x + 3, y + 2}};
            painter.drawPolygon(arrow, 3);
            painter.setBrush(Qt::NoBrush);
        }
    }
}

QRect vbalExplorerBarCtl::itemRect(ExplorerBarItem* item) const
{
    ExplorerBar* bar = item->Bar();
    const int top = bar->Top() + scrollOffset() + item->Top();
    // With a left margin of 12 and no indent the item starts at 24; on a surface 200 wide it gets
    // 200 - 12 - 8 - 24 = 156 pixels. A pane too narrow for that gives a width of 0, not a
    // negative one.
    const int left = m_leftMargin + 12 + item->Indent();
    return {left, top, qMax(0, m_surface->width() - Margin - 8 - left), ItemHeight};
}

ExplorerBarItem* vbalExplorerBarCtl::itemAtSurface(const QPoint& point) const
{
    for (ExplorerBar* bar : m_bars->all()) {
        // Items of a bar that is not expanded keep the tops of an earlier layout, so they must not
        // be hit.
        if (bar->State() != ExplorerBar::Expanded)
            continue;
        for (ExplorerBarItem* item : bar->Items()->all()) {
            if (itemRect(item).contains(point))
                return item;
        }
    }
    return nullptr;
}

ExplorerBarItem* vbalExplorerBarCtl::itemAt(const QPoint& point) const
{
    return itemAtSurface(m_surface->mapFrom(this, point));
}

void vbalExplorerBarCtl::setHot(ExplorerBarItem* item)
{
    // refresh draws the whole picture anew, so it runs only when the pointer reaches another item
    // and not on each move.
    if (item == m_hot)
        return;
    m_hot = item;
    const bool link = item && item->Enabled() && item->ItemType() == ExplorerBarItem::Link;
    m_surface->setCursor(link ? Qt::PointingHandCursor : Qt::ArrowCursor);
    refresh();
}

void vbalExplorerBarCtl::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    refresh();
}

bool vbalExplorerBarCtl::eventFilter(QObject* watched, QEvent* event)
{
    // Only a changed width matters here. refresh gives the surface the viewport's width, so the
    // resize that a scroll bar causes during a refresh leads to one more layout and then settles.
    if (watched == viewport() && event->type() == QEvent::Resize &&
        m_surface->width() != viewport()->width())
        refresh();
    if (watched != m_surface)
        return QScrollArea::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove:
        setHot(itemAtSurface(static_cast<QMouseEvent*>(event)->position().toPoint()));
        break;
    case QEvent::Leave:
        setHot(nullptr);
        break;
    // A click counts on release, for the enabled link under the pointer at that moment. The event
    // ends here and is not passed on.
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        ExplorerBarItem* item = itemAtSurface(mouse->position().toPoint());
        if (mouse->button() == Qt::LeftButton && item && item->Enabled() &&
            item->ItemType() == ExplorerBarItem::Link)
            Q_EMIT ItemClick(item);
        return true;
    }
    case QEvent::ToolTip: {
        auto* help = static_cast<QHelpEvent*>(event);
        ExplorerBarItem* item = itemAtSurface(help->pos());
        // An item without a tip, or a place without an item, hides the tip still shown for another
        // item.
        if (item && !item->ToolTipText().isEmpty())
            QToolTip::showText(help->globalPos(), item->ToolTipText(), m_surface);
        else
            QToolTip::hideText();
        return true;
    }
    default:
        break;
    }
    return QScrollArea::eventFilter(watched, event);
}
