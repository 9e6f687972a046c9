/*
 * Keeps what one bar entry shows. The setters here store their value, forced into range where
 * there is one, then report through changed() to the bar, which has the pane refresh.
 */
#include "ExplorerBarItem.h"

#include "ExplorerBar.h"

ExplorerBarItem::ExplorerBarItem(ExplorerBar* bar, const QString& key, const QString& text)
    : QObject(bar), m_key(key), m_text(text)
{
}

ExplorerBar* ExplorerBarItem::Bar() const
{
    // The bar is not stored but found through the QObject parent; without an ExplorerBar as parent
    // this is null and changed() does nothing.
    return qobject_cast<ExplorerBar*>(parent());
}

void ExplorerBarItem::setText(const QString& text)
{
    m_text = text;
    changed();
}

void ExplorerBarItem::setEnabled(bool enabled)
{
    m_enabled = enabled;
    changed();
}

void ExplorerBarItem::setIsPopup(bool popup)
{
    m_popup = popup;
    changed();
}

void ExplorerBarItem::setIconIndex(int index)
{
    m_iconIndex = index;
    changed();
}

void ExplorerBarItem::setItemType(int type)
{
    m_type = type == PlainText ? PlainText : Link;
    changed();
}

void ExplorerBarItem::setTextColor(qint32 colour)
{
    m_textColor = colour;
    changed();
}

void ExplorerBarItem::setSpacingBefore(int pixels)
{
    // A negative distance is stored as 0.
    m_spacingBefore = qMax(0, pixels);
    changed();
}

void ExplorerBarItem::setIndent(int pixels)
{
    m_indent = qMax(0, pixels);
    changed();
}

void ExplorerBarItem::changed()
{
    if (ExplorerBar* bar = Bar())
        bar->changed();
}
