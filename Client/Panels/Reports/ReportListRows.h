#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStyledItemDelegate>

namespace KvADO {
class Database;
}

// One stored report as the report list shows it.
struct ReportListRow
{
    qint32 id = 0;
    QString name;
    QString description;
    QImage thumbnail;
};

// The reports of a family read in one statement, those without their layout file left out.
// Family 99 gives the favourites, 0 the reports the cook made, any other its own type.
QList<ReportListRow> readReportFamily(KvADO::Database* database, int family,
                                      const QString& layoutFolder);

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
