/*
 * Makes ready-filled columns for a list's table of columns, and the functions that turn values
 * into cell text. The other kinds start from text and add their sort type, alignment and display
 * functions, which run later, when cells are shown.
 */
#include "ListColumn.h"

#include <ListRow.h>
#include <Variant.h>

#include <QDateTime>
#include <QLocale>

namespace Panels::ListColumns {

namespace {

constexpr int kMarkWidth = 19;

// Null and unset values count as 0, which gives a mark no icon and a rating no stars.
int wholeNumber(const QVariant& value)
{
    return Vb::isNull(value) || !value.isValid() ? 0 : Vb::CLng(value);
}

QString shortDate(const QVariant& value)
{
    QDateTime when = value.toDateTime();
    if (!when.isValid())
        when = QDateTime::fromString(Vb::CStr(value), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return when.isValid() ? QLocale().toString(when.date(), QLocale::ShortFormat) : QString();
}

} // namespace

ListColumn text(const char* key, const char* field, qint32 headerId)
{
    ListColumn made;
    made.key = QLatin1String(key);
    made.field = QLatin1String(field);
    made.headerId = headerId;
    return made;
}

ListColumn mark(const char* key, const char* field, int icon, const char* headerIcon)
{
    ListColumn column = text(key, field, 0);
    column.headerIcon = QString::fromLatin1(headerIcon);
    column.width = kMarkWidth;
    // The function keeps the bare pointer, so `field` must outlive the column, as a string literal
    // does. Any value but 0 shows the icon, be it 1 or -1.
    column.icon = [field, icon](const TW3Lib::ListRow& row) {
        return wholeNumber(row.value(QLatin1String(field))) != 0 ? icon : -1;
    };
    column.sortType = ListSortType::Number;
    return column;
}

ListColumn number(const char* key, const char* field, qint32 headerId,
                  QString (*shown)(const QVariant&))
{
    ListColumn column = text(key, field, headerId);
    column.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    column.headerAlignment = Qt::AlignRight | Qt::AlignVCenter;
    column.sortType = ListSortType::Number;
    // A null `shown` leaves the function unset.
    column.text = shown;
    return column;
}

ListColumn date(const char* key, const char* field, qint32 headerId)
{
    ListColumn column = text(key, field, headerId);
    column.sortType = ListSortType::Date;
    column.text = shortDate;
    return column;
}

ListColumn rating(const char* key, const char* field, qint32 headerId, int firstStar)
{
    ListColumn column = text(key, field, headerId);
    column.sortType = ListSortType::Rating;
    column.icon = [field, firstStar](const TW3Lib::ListRow& row) {
        const int stars = wholeNumber(row.value(QLatin1String(field)));
        // With firstStar 10, 3 stars give icon 12; 0 or 6 gives none.
        return stars >= 1 && stars <= 5 ? firstStar + stars - 1 : -1;
    };
    column.alignment = Qt::AlignLeft | Qt::AlignTop;
    return column;
}

QString wholeNumberText(const QVariant& value)
{
    // 2.5 becomes 2 and 3.5 becomes 4.
    return QLocale().toString(static_cast<qlonglong>(Vb::roundHalfEven(Vb::CDbl(value))));
}

QString percentText(const QVariant& value)
{
    return QString::number(static_cast<qlonglong>(Vb::roundHalfEven(Vb::CDbl(value)))) +
           QStringLiteral(" %");
}

} // namespace Panels::ListColumns
