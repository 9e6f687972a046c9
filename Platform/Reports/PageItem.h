#pragma once

#include <QColor>
#include <QImage>
#include <QLine>
#include <QRect>
#include <QString>

class QDataStream;

namespace Reports {

// One thing drawn on a rendered page, in twips from the page's top left corner. Items keep
// the band they came from, so text exports can rebuild lines and spreadsheet rows.
struct PageItem
{
    enum class Kind : quint8 { Text, Line, Shape, Picture };
    enum class ShapeKind : quint8 { Rectangle, Ellipse, RoundRectangle };
    enum class PictureSizing : quint8 { Clip, Stretch, Zoom };

    Kind kind = Kind::Text;
    QRect rect;
    QLine line;
    QString text;
    QString fontName;
    int fontSize = 200; // twips: 10 points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int alignment = 0; // Qt::Alignment flags
    bool wordWrap = false;
    QColor foreColor = Qt::black;
    QColor backColor; // invalid: transparent
    int lineWidth = 15;
    ShapeKind shape = ShapeKind::Rectangle;
    PictureSizing sizing = PictureSizing::Clip;
    QImage image;
    // Which band instance the item belongs to, counted over the whole report.
    int band = 0;
    // The text is the page count, filled in once every page is laid out.
    bool pageCountField = false;
    // Drawn by the page header or footer, on every page; a page of rows in a workbook has no
    // use for them after the first. Not kept when pages are written to a stream.
    enum class PageBand : quint8 { None, Header, Footer };
    PageBand pageBand = PageBand::None;
};

QDataStream& operator<<(QDataStream& out, const PageItem& item);
QDataStream& operator>>(QDataStream& in, PageItem& item);

} // namespace Reports
