/*
 * Draws the caption as one text item, the same in each band.
 */
#include "ReportLabel.h"

namespace Reports {

ReportLabel::ReportLabel(QObject* parent) : ReportControl("Label", parent) {}

QList<PageItem> ReportLabel::itemsFor(const BandContext& context) const
{
    return {textItem(context, m_caption)};
}

} // namespace Reports
