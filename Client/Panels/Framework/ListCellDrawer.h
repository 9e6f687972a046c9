#pragma once

#include <QStyledItemDelegate>

namespace Panels {

// Draws a list grid's cells. A cell of one line of text, which nearly every cell of a list
// is, gets its background from the style and its text drawn straight, cut at the cell's end
// as the style cuts it: the style's own item drawing lays each text out as a paragraph, which
// made drawing a screen of rows cost more than sorting the whole list. Cells with a picture, a
// check box, wrapped text or the focus are drawn by the style as before.
class ListCellDrawer : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // The text as it fits `width`, cut with an ellipsis where it does not.
    static QString fitted(const QString& text, const QFontMetrics& metrics, Qt::TextElideMode mode,
                          int width);

private:
    static bool isPlainText(const QStyleOptionViewItem& option);
};

} // namespace Panels
