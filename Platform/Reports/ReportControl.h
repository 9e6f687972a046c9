#pragma once

#include "PageItem.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QRect>

namespace Reports {

struct BandContext;

// A control of a report section. Position and size are in twips from the section's top left
// corner. The text id of a control is its dynamic property "tag"; captions are translated
// through the "Caption" property of labels.
class ReportControl : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ objectName WRITE setObjectName)
    Q_PROPERTY(int Left MEMBER m_left)
    Q_PROPERTY(int Top MEMBER m_top)
    Q_PROPERTY(int Width MEMBER m_width)
    Q_PROPERTY(int Height MEMBER m_height)
    Q_PROPERTY(bool Visible MEMBER m_visible)
    Q_PROPERTY(QColor ForeColor MEMBER m_foreColor)
    Q_PROPERTY(QColor BackColor MEMBER m_backColor)
    Q_PROPERTY(QString FontName MEMBER m_fontName)
    Q_PROPERTY(double FontSize MEMBER m_fontSize)
    Q_PROPERTY(bool FontBold MEMBER m_fontBold)
    Q_PROPERTY(bool FontItalic MEMBER m_fontItalic)
    Q_PROPERTY(bool FontUnderline MEMBER m_fontUnderline)
    Q_PROPERTY(int Alignment MEMBER m_alignment)
    Q_PROPERTY(bool WordWrap MEMBER m_wordWrap)

public:
    // The alignment values stored in report layouts.
    enum TextAlignment { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };
    Q_ENUM(TextAlignment)

    ReportControl(const char* typeName, QObject* parent);

    QRect geometry() const { return QRect(m_left, m_top, m_width, m_height); }
    void setGeometry(const QRect& rect);
    bool isVisible() const { return m_visible; }
    // The data field the control reads, empty when it reads none.
    virtual QString dataField() const { return QString(); }
    // What the control draws into a band; empty for controls that draw nothing.
    virtual QList<PageItem> itemsFor(const BandContext& context) const = 0;

protected:
    // A text item at the control's place with its font, colours and alignment.
    PageItem textItem(const BandContext& context, const QString& text) const;
    QRect placed(const BandContext& context) const;

    int m_left = 0;
    int m_top = 0;
    int m_width = 1440;
    int m_height = 288;
    bool m_visible = true;
    QColor m_foreColor = Qt::black;
    QColor m_backColor;
    QString m_fontName = QStringLiteral("Arial");
    double m_fontSize = 10;
    bool m_fontBold = false;
    bool m_fontItalic = false;
    bool m_fontUnderline = false;
    int m_alignment = AlignLeft;
    bool m_wordWrap = false;
};

} // namespace Reports
