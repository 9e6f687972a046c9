/*
 * Draws a line from its two end points, moved to the band's place on the page.
 */
#include "ReportLine.h"
#include "BandContext.h"

namespace Reports {

ReportLine::ReportLine(QObject* parent) : ReportControl("Line", parent) {}

void ReportLine::setEnds(const QPoint& from, const QPoint& to)
{
    // The ends are kept beside the geometry because a normalized rectangle cannot tell which
    // diagonal the line follows.
    m_x1 = from.x();
    m_y1 = from.y();
    m_x2 = to.x();
    m_y2 = to.y();
    setGeometry(QRect(from, to).normalized());
}

QList<PageItem> ReportLine::itemsFor(const BandContext& context) const
{
    PageItem item;
    item.kind = PageItem::Kind::Line;
    // Uses the ends, not the geometry, so changing Left or Top does not move the line.
    item.line = QLine(QPoint(m_x1, m_y1) + context.origin, QPoint(m_x2, m_y2) + context.origin);
    item.rect = QRect(item.line.p1(), item.line.p2()).normalized();
    item.foreColor = m_foreColor;
    item.lineWidth = m_lineWeight;
    item.band = context.band;
    return {item};
}

} // namespace Reports
