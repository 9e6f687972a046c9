/*
 * Describes the pantry grid's columns and decides how a row's expiry date appears. dateOf() reads
 * the stored value, expiryDays() turns it into a day count, and both the row colour and the remark
 * follow from that count. Widths are matched to columns by name, so the names in table() and
 * widths() must agree.
 */
#include "CabinetListColumns.h"

#include <ListRow.h>
#include <Variant.h>

#include <QDateTime>
#include <QLocale>
#include <cmath>

namespace CabinetListColumns {

namespace {

using Panels::ListColumn;
namespace Columns = Panels::ListColumns;

constexpr Qt::Alignment kRightAligned = Qt::AlignRight | Qt::AlignVCenter;
const QColor kExpiringColour(255, 0, 0);

// Takes a date-time, a date or text, and returns an invalid date for null or unreadable input. The
// time of day is dropped, so an item expires by whole days.
QDate dateOf(const QVariant& value)
{
    if (!value.isValid() || Vb::isNull(value))
        return QDate();
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime().date();
    if (value.metaType().id() == QMetaType::QDate)
        return value.toDate();
    const QString text = Vb::CStr(value).trimmed();
    QDateTime stamp = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // The fallback also reads ISO text with a "T" or without a time.
    if (!stamp.isValid())
        stamp = QDateTime::fromString(text, Qt::ISODate);
    return stamp.date();
}

QString currencyText(const QVariant& value)
{
    return QLocale::system().toCurrencyString(Vb::CDbl(value));
}

QColor rowColour(const TW3Lib::ListRow& row)
{
    // An invalid colour means the row has none of its own. Today's date is read at each call, so a
    // list left open past midnight follows the new day.
    return isMarked(row.value(QStringLiteral("date_expires")), QDate::currentDate())
               ? kExpiringColour
               : QColor();
}

} // namespace

const std::vector<qint32>& iconPictures()
{
    // The position counts: the Flag column asks for picture 0 and the List column for picture 1.
    static const std::vector<qint32> pictures{55007, 55008};
    return pictures;
}

std::optional<qint64> expiryDays(const QVariant& expires, const QDate& today)
{
    const QDate date = dateOf(expires);
    if (!date.isValid())
        return std::nullopt;
    // Counts from expiry to today, so an item that expired on the 10th gives 3 on the 13th.
    return date.daysTo(today);
}

bool isMarked(const QVariant& expires, const QDate& today)
{
    const std::optional<qint64> days = expiryDays(expires, today);
    // The first test asks whether there is a count, not whether it is nonzero; an item expiring
    // today has 0 and is marked.
    return days && *days >= -1;
}

std::vector<ListColumn> table(const QStringList& remarks)
{
    ListColumn cost = Columns::number("Cost", "cost", 1017, currencyText);
    cost.alignment = kRightAligned;
    cost.headerAlignment = kRightAligned;
    // The remark stands in a column of its own at the row's end.
    ListColumn comments = Columns::text("Comments", "date_expires", 0);
    // The remarks are captured by value, as the column outlives this call.
    comments.text = [remarks](const QVariant& value) {
        const std::optional<qint64> days = expiryDays(value, QDate::currentDate());
        if (!days || *days < -1 || remarks.size() < 4)
            return QString();
        // Days -1, 0 and 1 become positions 0, 1 and 2.
        if (*days <= 1)
            return remarks.at(static_cast<int>(*days + 1));
        // Works on a copy because replace() changes its string; 5 days puts "5" in place of %1.
        return QString(remarks.at(3)).replace(QLatin1String("%1"), QString::number(*days));
    };
    std::vector<ListColumn> columns{Columns::mark("Flag", "below_minimum", 0, "flag_hdr"),
                                    Columns::mark("List", "on_list", 1, "paperclip_hdr"),
                                    Columns::text("Ingredient", "purchase_as", 1016),
                                    Columns::text("Display", "capacity", 7100),
                                    Columns::text("Location", "location_name", 1201),
                                    Columns::date("Purchased", "date_purchased", 1042),
                                    Columns::date("Expires", "date_expires", 1044),
                                    cost,
                                    comments};
    for (ListColumn& column : columns)
        column.foreground = rowColour;
    return columns;
}

std::vector<std::pair<QString, int>> widths(int gridWidth)
{
    // Seven shares: the remark of an expiring item takes the last.
    const int unit = static_cast<int>(Vb::roundHalfEven(gridWidth / 7.0));
    // The offsets add up to 7 * unit - 22: a grid 700 wide has a unit of 100 and columns totalling
    // 678.
    return {{QStringLiteral("Flag"), 19},
            {QStringLiteral("List"), 19},
            {QStringLiteral("Ingredient"), unit - 19},
            {QStringLiteral("Display"), unit},
            {QStringLiteral("Location"), unit},
            {QStringLiteral("Purchased"), unit - 10},
            {QStringLiteral("Expires"), unit - 10},
            {QStringLiteral("Cost"), unit - 17},
            {QStringLiteral("Comments"), unit - 4}};
}

std::vector<std::pair<QString, int>> viewWidths(const QString& view, int gridWidth)
{
    return view == QLatin1String("Stock") ? widths(gridWidth)
                                          : std::vector<std::pair<QString, int>>();
}

} // namespace CabinetListColumns
