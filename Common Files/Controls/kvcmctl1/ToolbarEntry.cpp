/*
 * Measures a caption into the bounds that hit tests use. Position, font and extra width have to be
 * in place before the caption is written, because the bounds are computed only there.
 */
#include "ToolbarEntry.h"

#include "pcMetrics.h"

#include <QFontMetrics>

QFont& ToolbarEntry::Font()
{
    if (!m_font)
        m_font = m_metrics ? m_metrics->Font(kvcmctl1::pcMetrics::IconTitleFont) : QFont();
    return *m_font;
}

void ToolbarEntry::setCaption(const QString& caption)
{
    m_caption = caption;
    const QFontMetrics measure(Font());
    const int width = (caption.isEmpty() ? 0 : measure.horizontalAdvance(caption)) + extraWidth();
    m_bounds = QRect(m_left, m_top, width, measure.height());
}

void ToolbarEntry::setEnabled(bool enabled)
{
    m_enabled = enabled;
    if (!enabled) {
        m_hot = false;
        m_selected = false;
    }
}

bool ToolbarEntry::contains(const QPoint& point) const
{
    // QRect::right() is left plus width minus one, so the exclusive edges are computed from the
    // width and height.
    return point.x() >= m_bounds.left() && point.x() < m_bounds.left() + m_bounds.width() &&
           point.y() >= m_bounds.top() && point.y() < m_bounds.top() + m_bounds.height();
}
