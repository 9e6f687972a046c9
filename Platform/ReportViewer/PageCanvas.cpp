/*
 * Lays report pages out in one centred column and paints those that a repaint touches. relayout()
 * turns page sizes in twips into pixel rectangles and fixes the widget's size; painting, hit
 * testing and the text list all use these rectangles, so it must run again whenever pages or zoom
 * change.
 */
#include "PageCanvas.h"
#include "PageRenderer.h"
#include "ReportPages.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace Reports {

// The pages are kept by reference and must outlive the canvas.
PageCanvas::PageCanvas(const ReportPages& pages, QWidget* parent) : QWidget(parent), m_pages(pages)
{
    setAutoFillBackground(false);
    relayout();
}

double PageCanvas::dotsPerInch() const
{
    return logicalDpiX() * m_zoom;
}

void PageCanvas::setZoom(double zoom)
{
    m_zoom = zoom;
    relayout();
}

void PageCanvas::relayout()
{
    // At 96 dpi and zoom 0.5, pages of 8.5 by 11 inches become 408 by 528 pixels. Two of them
    // start at 12 and 552, and the canvas is 432 by 1092.
    m_pageRects.clear();
    const double scale = dotsPerInch() / PageRenderer::kTwipsPerInch;
    int widest = 0;
    int top = kGap;
    for (const ReportPage& page : m_pages.pages()) {
        const QSize size(int(std::lround(page.size().width() * scale)),
                         int(std::lround(page.size().height() * scale)));
        m_pageRects.append(QRect(QPoint(kGap, top), size));
        top += size.height() + kGap;
        widest = std::max(widest, size.width());
    }
    for (QRect& rect : m_pageRects) // centred in the widest page's column
        rect.moveLeft(kGap + (widest - rect.width()) / 2);
    setFixedSize(widest + 2 * kGap, top);
    // An unchanged size causes no repaint, though the pages may differ.
    update();
}

QRect PageCanvas::pageRect(int index) const
{
    return index >= 0 && index < m_pageRects.size() ? m_pageRects.at(index) : QRect();
}

int PageCanvas::pageAt(int y) const
{
    for (int index = 0; index < m_pageRects.size(); ++index) {
        // bottom() is the last row inside the page: with a first page from 12 to 539, y = 540
        // already gives page 1.
        if (y <= m_pageRects.at(index).bottom())
            return index;
    }
    return int(m_pageRects.size()) - 1;
}

QVariantList PageCanvas::shownTexts() const
{
    QVariantList texts;
    const double scale = dotsPerInch() / PageRenderer::kTwipsPerInch;
    // Both bounds are needed while the pages have changed but relayout() has not run yet.
    for (int index = 0; index < m_pageRects.size() && index < m_pages.Count(); ++index) {
        const QPoint origin = m_pageRects.at(index).topLeft();
        for (const PageItem& item : m_pages.page(index).items()) {
            if (item.kind != PageItem::Kind::Text || item.text.isEmpty())
                continue;
            const QRect area(origin + QPoint(int(std::lround(item.rect.x() * scale)),
                                             int(std::lround(item.rect.y() * scale))),
                             QSize(int(std::lround(item.rect.width() * scale)),
                                   int(std::lround(item.rect.height() * scale))));
            texts.append(
                QVariantMap{{QStringLiteral("area"), area}, {QStringLiteral("text"), item.text}});
        }
    }
    return texts;
}

void PageCanvas::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Dark));
    for (int index = 0; index < m_pageRects.size() && index < m_pages.Count(); ++index) {
        const QRect rect = m_pageRects.at(index);
        // The shadow sticks out by 3 pixels, so a page whose shadow alone is exposed is painted
        // too.
        if (!rect.adjusted(0, 0, 3, 3).intersects(event->rect()))
            continue;
        painter.fillRect(rect.translated(3, 3), palette().color(QPalette::Shadow));
        painter.fillRect(rect, Qt::white);
        painter.save();
        painter.translate(rect.topLeft());
        PageRenderer::paint(painter, m_pages.page(index), dotsPerInch());
        painter.restore();
    }
}

} // namespace Reports
