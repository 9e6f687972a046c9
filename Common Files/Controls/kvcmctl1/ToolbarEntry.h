#pragma once

#include "basAPI.h"

#include <QFont>
#include <QObject>
#include <QRect>
#include <QString>
#include <optional>

namespace kvcmctl1 {
class pcMetrics;
}

// What a toolbar tab and a toolbar item share: caption, key, colours, font, the enabled state,
// the hot and selected flags the toolbar paints and hit-tests with, and the bounds of the
// caption, measured only when the caption is written.
class ToolbarEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(QString Key READ Key)
    Q_PROPERTY(quint32 ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(quint32 ForeColorOver READ ForeColorOver WRITE setForeColorOver)
    Q_PROPERTY(quint32 DisabledColor READ DisabledColor WRITE setDisabledColor)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
    Q_PROPERTY(qint32 Top READ Top WRITE setTop)

public:
    using OleColor = kvcmctl1::OleColor;

    // The font; made from the system's icon-title font on first use.
    QFont& Font();
    void setFont(const QFont& font) { m_font = font; }
    QString Caption() const { return m_caption; }
    // Writing the caption measures it and places the bounds at Left and Top.
    void setCaption(const QString& caption);
    OleColor ForeColor() const { return m_foreColor; }
    void setForeColor(OleColor value) { m_foreColor = value; }
    OleColor ForeColorOver() const { return m_foreColorOver; }
    void setForeColorOver(OleColor value) { m_foreColorOver = value; }
    OleColor DisabledColor() const { return m_disabledColor; }
    void setDisabledColor(OleColor value) { m_disabledColor = value; }
    QString Key() const { return m_key; }
    bool Enabled() const { return m_enabled; }
    // Disabling also clears the hot and selected flags; the font stays as it is.
    void setEnabled(bool enabled);
    qint32 Left() const { return m_left; }
    qint32 Top() const { return m_top; }
    // Only stored: the bounds move when the caption is next written.
    void setTop(qint32 top) { m_top = top; }

    // Kept by the toolbar and the lists.
    void setKey(const QString& key) { m_key = key; }
    void setLeft(qint32 left) { m_left = left; }
    void setMetrics(const kvcmctl1::pcMetrics* metrics) { m_metrics = metrics; }
    const kvcmctl1::pcMetrics* metrics() const { return m_metrics; }
    bool isHot() const { return m_hot; }
    void setHot(bool hot) { m_hot = hot; }
    bool isSelected() const { return m_selected; }
    virtual void setSelected(bool selected) { m_selected = selected; }
    // Left, top inclusive; right, bottom exclusive.
    QRect bounds() const { return m_bounds; }
    bool contains(const QPoint& point) const;

protected:
    explicit ToolbarEntry(qint32 top) : m_top(top) {}
    // Room added to the measured width (the drop-down arrow of items).
    virtual int extraWidth() const { return 0; }
    void setSelectedFlag(bool selected) { m_selected = selected; }

private:
    QString m_caption;
    QString m_key;
    bool m_hot = false;
    bool m_selected = false;
    bool m_enabled = true;
    std::optional<QFont> m_font;
    OleColor m_foreColor = 16777215;
    OleColor m_foreColorOver = 8380415;
    OleColor m_disabledColor = 0x8000000C; // the application workspace colour
    QRect m_bounds;
    qint32 m_left = 0;
    qint32 m_top;
    const kvcmctl1::pcMetrics* m_metrics = nullptr;
};
