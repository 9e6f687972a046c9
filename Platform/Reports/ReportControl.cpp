/*
 * Holds what report controls share: their geometry and the conversion of their settings into a
 * page item. Derived controls call textItem() or placed() from itemsFor() with the band being laid
 * out.
 */
#include "ReportControl.h"
#include "BandContext.h"

#include <cmath>

namespace Reports {

ReportControl::ReportControl(const char* typeName, QObject* parent) : QObject(parent)
{
    setProperty("vbType", QString::fromLatin1(typeName));
}

void ReportControl::setGeometry(const QRect& rect)
{
    m_left = rect.left();
    m_top = rect.top();
    m_width = rect.width();
    m_height = rect.height();
}

QRect ReportControl::placed(const BandContext& context) const
{
    // The context's origin moves section coordinates to the band's place on the page.
    return geometry().translated(context.origin);
}

PageItem ReportControl::textItem(const BandContext& context, const QString& text) const
{
    PageItem item;
    item.kind = PageItem::Kind::Text;
    item.rect = placed(context);
    item.text = text;
    item.fontName = m_fontName;
    // Rounded, not truncated: 8.25 points give 165 twips.
    item.fontSize = int(std::lround(m_fontSize * 20)); // points to twips
    item.bold = m_fontBold;
    item.italic = m_fontItalic;
    item.underline = m_fontUnderline;
    // Values other than AlignRight and AlignCenter count as left; vertically the text starts at
    // the top.
    const Qt::Alignment horizontal = m_alignment == AlignRight    ? Qt::AlignRight
                                     : m_alignment == AlignCenter ? Qt::AlignHCenter
                                                                  : Qt::AlignLeft;
    item.alignment = int(horizontal | Qt::AlignTop);
    item.wordWrap = m_wordWrap;
    item.foreColor = m_foreColor;
    item.backColor = m_backColor;
    item.band = context.band;
    return item;
}

} // namespace Reports
