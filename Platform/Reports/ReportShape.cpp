/*
 * Builds the single page item that stands for a shape control in a band, positioned through the
 * band's context.
 */
#include "ReportShape.h"
#include "BandContext.h"

namespace Reports {

ReportShape::ReportShape(QObject* parent) : ReportControl("Shape", parent) {}

QList<PageItem> ReportShape::itemsFor(const BandContext& context) const
{
    PageItem item;
    item.kind = PageItem::Kind::Shape;
    item.rect = placed(context);
    // The Shape property is a plain int, so a number outside ShapeType can arrive here; it becomes
    // a rectangle.
    item.shape = m_shape == Ellipse          ? PageItem::ShapeKind::Ellipse
                 : m_shape == RoundRectangle ? PageItem::ShapeKind::RoundRectangle
                                             : PageItem::ShapeKind::Rectangle;
    item.foreColor = m_foreColor;
    item.backColor = m_backColor;
    item.lineWidth = m_lineWeight;
    item.band = context.band;
    return {item};
}

} // namespace Reports
