#pragma once

#include "ItemStyle.h"
#include "basAPI.h"

#include <QFont>
#include <QObject>
#include <QString>
#include <optional>

class NeobarItems;

// Which edge an item's Left counts from.
enum AlignStyle {
    itmLeft = 0,
    itmRight = 1,
};

// The parts of an item that are hot and can be hit, as bits.
enum HitStyle {
    itmNone = 0,
    itmCaption = 1,
    itmIcon = 2,
    _itmCaptionIcon = 3,
    itmButton = 4,
    _itmCaptionButton = 5,
    _itmIconButton = 6,
    _itmCaptionIconButon = 7,
};

enum HitResultStyle {
    itmIndividual = 1,
    itmCombined = 2,
};

// One entry of a navigation bar: a caption with an optional icon and drop-down arrow, or a
// separator line. Writing a property only stores it; the bar shows it when it next draws.
class NeobarItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int HitResult READ HitResult WRITE setHitResult)
    Q_PROPERTY(int ItemStyle READ itemStyle WRITE setItemStyle)
    Q_PROPERTY(int HitStyle READ hitStyle WRITE setHitStyle)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(QString Key READ Key)
    Q_PROPERTY(qint32 Top READ Top WRITE setTop)
    Q_PROPERTY(qint32 Left READ Left WRITE setLeft)
    Q_PROPERTY(int AlignStyle READ alignStyle WRITE setAlignStyle)
    Q_PROPERTY(quint32 ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(quint32 ForeColorOver READ ForeColorOver WRITE setForeColorOver)
    Q_PROPERTY(quint32 DisabledColor READ DisabledColor WRITE setDisabledColor)
    Q_PROPERTY(qint32 IconIndex READ IconIndex WRITE setIconIndex)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
    Q_PROPERTY(QString Tag READ Tag WRITE setTag)

public:
    using OleColor = kvcmctl1::OleColor;

    NeobarItem() = default;

    // Declared to give a copy; it never did and gives none.
    NeobarItems* Clone() const { return nullptr; }

    int HitResult() const { return m_hitResult; }
    void setHitResult(int value) { m_hitResult = value; }
    int itemStyle() const { return m_itemStyle; }
    void setItemStyle(int value) { m_itemStyle = value; }
    int hitStyle() const { return m_hitStyle; }
    void setHitStyle(int value) { m_hitStyle = value; }
    QString Caption() const { return m_caption; }
    void setCaption(const QString& value) { m_caption = value; }
    QString Key() const { return m_key; }
    qint32 Top() const { return m_top; }
    void setTop(qint32 value) { m_top = value; }
    qint32 Left() const { return m_left; }
    void setLeft(qint32 value) { m_left = value; }
    int alignStyle() const { return m_alignStyle; }
    void setAlignStyle(int value) { m_alignStyle = value; }
    OleColor ForeColor() const { return m_foreColor; }
    void setForeColor(OleColor value) { m_foreColor = value; }
    OleColor ForeColorOver() const { return m_foreColorOver; }
    void setForeColorOver(OleColor value) { m_foreColorOver = value; }
    OleColor DisabledColor() const { return m_disabledColor; }
    void setDisabledColor(OleColor value) { m_disabledColor = value; }
    qint32 IconIndex() const { return m_iconIndex; }
    void setIconIndex(qint32 value) { m_iconIndex = value; }
    // No font until one is written or the bar lays the item out.
    const std::optional<QFont>& Font() const { return m_font; }
    void setFont(const QFont& font) { m_font = font; }
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool value) { m_enabled = value; }
    QString Tag() const { return m_tag; }
    void setTag(const QString& value) { m_tag = value; }

    // Kept by the bar and its collection.
    void setKey(const QString& key) { m_key = key; }
    bool isHovered() const { return m_hovered; }
    void setHovered(bool hovered) { m_hovered = hovered; }
    // The item's line of the layout file, without its line end.
    QString ToXML() const;

private:
    int m_hitResult = itmCombined;
    int m_itemStyle = itmStandard;
    int m_hitStyle = _itmCaptionIconButon;
    QString m_caption;
    QString m_key;
    qint32 m_top = 35;
    qint32 m_left = 0;
    int m_alignStyle = itmLeft;
    OleColor m_foreColor = 16777215;
    OleColor m_foreColorOver = 8118271;
    OleColor m_disabledColor = 11907765;
    qint32 m_iconIndex = -1;
    std::optional<QFont> m_font;
    bool m_enabled = true;
    QString m_tag;
    bool m_hovered = false;
};
