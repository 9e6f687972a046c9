/*
 * Draws a report row in two layers: the style paints the ground and selection from an option
 * stripped of text and icon, then the painter adds picture, bold name and wrapped description from
 * the index's roles. The showThumbnails flag decides both whether a picture is drawn and where the
 * text starts.
 */
#include "ReportListRows.h"

#include <QApplication>
#include <QPainter>

namespace {

constexpr int kThumbnailLeft = 5;
constexpr int kThumbnailTop = 4;
constexpr int kThumbnailWidth = 64;
constexpr int kThumbnailHeight = 72;
constexpr int kTextLeftWithThumbnail = 70;
constexpr int kTextLeftPlain = 4;
constexpr int kDescriptionDrop = 14;

} // namespace

void ReportRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    // The row's ground and selection only: its texts are drawn below.
    QStyleOptionViewItem plain = option;
    initStyleOption(&plain, index);
    // Cleared only after initStyleOption, which fills text and icon from the index; otherwise the
    // style would draw the name a second time under ours.
    plain.text.clear();
    plain.icon = QIcon();
    QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, option.widget);

    painter->save();
    const QRect cell = option.rect;
    int textLeft = kTextLeftPlain;
    if (showThumbnails) {
        const QRect frame(cell.left() + kThumbnailLeft, cell.top() + kThumbnailTop, kThumbnailWidth,
                          kThumbnailHeight);
        const QImage thumbnail = index.data(ThumbnailRole).value<QImage>();
        if (!thumbnail.isNull()) {
            painter->drawImage(frame, thumbnail);
            painter->setPen(Qt::black);
            // A one-pixel pen draws a rectangle one pixel wider and taller than its size, so the
            // border is shrunk to stay on the picture's edge.
            painter->drawRect(frame.adjusted(0, 0, -1, -1));
        }
        // Outside the null check, so names line up even in rows that have no picture.
        textLeft = kTextLeftWithThumbnail;
    }
    const bool selected = option.state & QStyle::State_Selected;
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    QFont bold = option.font;
    bold.setBold(true);
    painter->setFont(bold);
    const QRect nameRect(cell.left() + textLeft, cell.top() + kThumbnailTop,
                         cell.width() - textLeft - kTextLeftPlain, kDescriptionDrop + 2);
    painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
    painter->setFont(option.font);
    // In a 70-pixel row starting at 0 the name starts at 4 and the description at 18, with 69 - 4
    // - 14 = 51 pixels of height.
    const QRect descriptionRect(nameRect.left(), nameRect.top() + kDescriptionDrop,
                                nameRect.width(),
                                cell.bottom() - nameRect.top() - kDescriptionDrop);
    painter->drawText(descriptionRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                      index.data(DescriptionRole).toString());
    painter->restore();
}

QSize ReportRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    return {QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight};
}
