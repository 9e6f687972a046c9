#include "ReportListRows.h"

#include <Database.h>
#include <Field.h>
#include <Fields.h>
#include <OpenRows.h>
#include <Recordset.h>
#include <Report.h>
#include <twEnums.h>

#include <QDir>
#include <QFileInfo>
#include <QPainter>

namespace {

constexpr int kThumbnailLeft = 5;
constexpr int kThumbnailTop = 4;
constexpr int kThumbnailWidth = 64;
constexpr int kThumbnailHeight = 72;
constexpr int kTextLeftWithThumbnail = 70;
constexpr int kTextLeftPlain = 4;
constexpr int kDescriptionDrop = 14;

QString familyCondition(int family)
{
    switch (family) {
    case TW3Lib::twReportFavorite:
        return QStringLiteral("favorite_yn = TRUE");
    case TW3Lib::twReportCustom:
        return QStringLiteral("system_yn = FALSE");
    default:
        return QStringLiteral("\"type\" = ?");
    }
}

bool layoutExists(const QString& layoutFolder, const QString& filename)
{
    return TW3Lib::Report::isLayoutName(filename) &&
           QFileInfo(QDir(layoutFolder).filePath(filename)).isFile();
}

} // namespace

QList<ReportListRow> readReportFamily(KvADO::Database* database, int family,
                                      const QString& layoutFolder)
{
    QList<ReportListRow> rows;
    if (!database)
        return rows;
    const QString statement =
        QStringLiteral("SELECT reports.id, reports.name, reports.description, reports.filename, "
                       "reports.thumbnail FROM reports WHERE ") +
        familyCondition(family) + QStringLiteral(" ORDER BY reports.name");
    QVariantList parameters;
    if (family != TW3Lib::twReportFavorite && family != TW3Lib::twReportCustom)
        parameters << family;
    TW3Lib::OpenRows found(database, database->OpenRecordset(statement, parameters));
    for (; found && !found->isEOF(); found->MoveNext()) {
        KvADO::Fields* fields = found->Fields();
        if (!layoutExists(layoutFolder, fields->Item(QStringLiteral("filename"))->Value().toString()))
            continue;
        ReportListRow row;
        row.id = fields->Item(QStringLiteral("id"))->Value().toInt();
        row.name = fields->Item(QStringLiteral("name"))->Value().toString();
        row.description = fields->Item(QStringLiteral("description"))->Value().toString();
        row.thumbnail.loadFromData(fields->Item(QStringLiteral("thumbnail"))->Value().toByteArray());
        rows << row;
    }
    return rows;
}

void ReportRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    QStyleOptionViewItem plain = option;
    initStyleOption(&plain, index);
    plain.text.clear();
    plain.icon = QIcon();
    QStyledItemDelegate::paint(painter, plain, index);

    painter->save();
    const QRect cell = option.rect;
    int textLeft = kTextLeftPlain;
    if (showThumbnails) {
        const QRect frame(cell.left() + kThumbnailLeft, cell.top() + kThumbnailTop,
                          kThumbnailWidth, kThumbnailHeight);
        const QImage thumbnail = index.data(ThumbnailRole).value<QImage>();
        if (!thumbnail.isNull())
            painter->drawImage(frame, thumbnail);
        painter->setPen(Qt::black);
        painter->drawRect(frame.adjusted(0, 0, -1, -1));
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
    const QRect descriptionRect(nameRect.left(), nameRect.top() + kDescriptionDrop,
                                nameRect.width(), cell.bottom() - nameRect.top() - kDescriptionDrop);
    painter->drawText(descriptionRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                      index.data(DescriptionRole).toString());
    painter->restore();
}

QSize ReportRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    return {QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight};
}
