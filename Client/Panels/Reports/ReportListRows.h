#pragma once

#include <ReportFamily.h>

#include <QStyledItemDelegate>

// Paints a report's name in bold with its description under it, and its thumbnail at the left
// when thumbnails are on.
class ReportRowDelegate : public QStyledItemDelegate
{
public:
    static constexpr int kRowHeight = 70;
    // Data roles of the rows.
    static constexpr int DescriptionRole = Qt::UserRole + 1;
    static constexpr int ThumbnailRole = Qt::UserRole + 2;

    using QStyledItemDelegate::QStyledItemDelegate;

    bool showThumbnails = true;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
