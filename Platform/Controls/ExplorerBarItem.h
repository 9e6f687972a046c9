#pragma once

#include <QObject>
#include <QString>

class ExplorerBar;

// One entry of a task pane bar. Top is its vertical offset within its bar (pixels), known once
// the pane has laid it out; callers place popup menus beside the item with it.
class ExplorerBarItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Key READ Key CONSTANT)
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(QString Tag READ Tag WRITE setTag)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
    Q_PROPERTY(bool IsPopup READ IsPopup WRITE setIsPopup)
    Q_PROPERTY(int IconIndex READ IconIndex WRITE setIconIndex)
    Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE setToolTipText)
    Q_PROPERTY(int ItemType READ ItemType WRITE setItemType)
    Q_PROPERTY(qint32 TextColor READ TextColor WRITE setTextColor)
    Q_PROPERTY(bool HoverUnderline READ HoverUnderline WRITE setHoverUnderline)
    Q_PROPERTY(int SpacingBefore READ SpacingBefore WRITE setSpacingBefore)
    Q_PROPERTY(int Indent READ Indent WRITE setIndent)
    Q_PROPERTY(int Top READ Top)

public:
    // 0: a link the user clicks; 1: plain text.
    enum Type { Link = 0, PlainText = 1 };

    ExplorerBarItem(ExplorerBar* bar, const QString& key, const QString& text);

    ExplorerBar* Bar() const;
    QString Key() const { return m_key; }
    QString Text() const { return m_text; }
    void setText(const QString& text);
    QString Tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    // Marks an item that opens a popup menu: it is drawn with a drop-down arrow.
    bool IsPopup() const { return m_popup; }
    void setIsPopup(bool popup);
    // 0-based index into the pane's image list, -1 for none.
    int IconIndex() const { return m_iconIndex; }
    void setIconIndex(int index);
    QString ToolTipText() const { return m_toolTip; }
    void setToolTipText(const QString& text) { m_toolTip = text; }
    int ItemType() const { return m_type; }
    void setItemType(int type);
    // The text colour (a Windows colour value), -1 for the pane's link colour.
    qint32 TextColor() const { return m_textColor; }
    void setTextColor(qint32 colour);
    bool HoverUnderline() const { return m_hoverUnderline; }
    void setHoverUnderline(bool underline) { m_hoverUnderline = underline; }
    // Extra pixels above the item, and the indent of its text.
    int SpacingBefore() const { return m_spacingBefore; }
    void setSpacingBefore(int pixels);
    int Indent() const { return m_indent; }
    void setIndent(int pixels);

    int Top() const { return m_top; }
    void setLayoutTop(int top) { m_top = top; }

private:
    void changed();

    QString m_key;
    QString m_text;
    QString m_tag;
    QString m_toolTip;
    bool m_enabled = true;
    bool m_popup = false;
    bool m_hoverUnderline = true;
    int m_iconIndex = -1;
    int m_type = Link;
    qint32 m_textColor = -1;
    int m_spacingBefore = 0;
    int m_indent = 0;
    int m_top = 0;
};
