/*
 * Turns one item into the XML element that Neobar::ReadXML reads back, where the attribute names
 * have to match; font and hover state are not saved, so a loaded item gets its font at layout.
 */
#include "NeobarItem.h"

#include "LayoutXml.h"

using namespace kvcmctl1;

QString NeobarItem::ToXML() const
{
    // Reinterprets the unsigned colour as signed before widening, since the reader parses into
    // qint32: 0x80000005 is written as -2147483643, where 2147483653 would not fit.
    const auto colour = [](OleColor value) { return qint64(qint32(value)); };
    return QStringLiteral("<item") + LayoutXml::attribute(QStringLiteral("key"), m_key) +
           LayoutXml::attribute(QStringLiteral("caption"), m_caption) +
           LayoutXml::attribute(QStringLiteral("top"), m_top) +
           LayoutXml::attribute(QStringLiteral("left"), m_left) +
           LayoutXml::attribute(QStringLiteral("itemalign"), m_alignStyle) +
           LayoutXml::attribute(QStringLiteral("itemstyle"), m_itemStyle) +
           LayoutXml::attribute(QStringLiteral("hitresult"), m_hitResult) +
           LayoutXml::attribute(QStringLiteral("hitstyle"), m_hitStyle) +
           LayoutXml::attribute(QStringLiteral("forecolor"), colour(m_foreColor)) +
           LayoutXml::attribute(QStringLiteral("forecolorover"), colour(m_foreColorOver)) +
           LayoutXml::attribute(QStringLiteral("disabledcolor"), colour(m_disabledColor)) +
           LayoutXml::attribute(QStringLiteral("iconindex"), m_iconIndex) +
           LayoutXml::attribute(QStringLiteral("enabled"),
                                m_enabled ? QStringLiteral("True") : QStringLiteral("False")) +
           LayoutXml::attribute(QStringLiteral("tag"), m_tag) + QStringLiteral("></item>");
}
