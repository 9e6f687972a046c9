#include "RecipeListColumns.h"

#include <ListRow.h>
#include <Variant.h>

#include <QDateTime>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace RecipeListColumns {

namespace {

using Panels::ListColumn;
using Panels::ListSortType;

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignVCenter;

// An icon shown while a field holds a true value (or a flag other than 0).
std::function<int(const TW3Lib::ListRow&)> markIcon(const char* field, int icon)
{
    return [field, icon](const TW3Lib::ListRow& row) {
        const QVariant value = row.value(QLatin1String(field));
        return !Vb::isNull(value) && value.isValid() && Vb::CLng(value) != 0 ? icon : -1;
    };
}

int ratingIcon(const TW3Lib::ListRow& row)
{
    const QVariant rating = row.value(QStringLiteral("Rating"));
    const int stars = Vb::isNull(rating) || !rating.isValid() ? 0 : Vb::CLng(rating);
    return stars >= 1 && stars <= 5 ? Rating1 + stars - 1 : -1;
}

QString caloriesText(const QVariant& value)
{
    return QLocale().toString(static_cast<qlonglong>(Vb::roundHalfEven(Vb::CDbl(value))));
}

// Shares of the calories: whole numbers, halves to the even one.
QString shareText(const QVariant& value)
{
    return QString::number(static_cast<qlonglong>(Vb::roundHalfEven(Vb::CDbl(value)))) +
           QStringLiteral(" %");
}

QString shortDate(const QVariant& value)
{
    QDateTime when = value.toDateTime();
    if (!when.isValid())
        when = QDateTime::fromString(Vb::CStr(value), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return when.isValid() ? QLocale().toString(when.date(), QLocale::ShortFormat) : QString();
}

ListColumn column(const char* key, const char* field, qint32 header)
{
    ListColumn made;
    made.key = QLatin1String(key);
    made.field = QLatin1String(field);
    made.headerId = header;
    return made;
}

ListColumn iconColumn(const char* key, const char* field, int icon, const char* headerIcon)
{
    ListColumn column = RecipeListColumns::column(key, field, 0);
    column.headerIcon = QString::fromLatin1(headerIcon);
    column.width = 19;
    column.icon = markIcon(field, icon);
    column.sortType = ListSortType::Number;
    return column;
}

ListColumn textColumn(const char* key, const char* field, qint32 header)
{
    return column(key, field, header);
}

ListColumn numberColumn(const char* key, const char* field, qint32 header,
                        QString (*text)(const QVariant&))
{
    ListColumn column = RecipeListColumns::column(key, field, header);
    column.alignment = kCentred;
    column.headerAlignment = Qt::AlignRight | Qt::AlignVCenter;
    column.sortType = ListSortType::Number;
    column.text = text;
    return column;
}

} // namespace

const std::vector<qint32>& iconPictures()
{
    static const std::vector<qint32> pictures{55001, 55002, 55003, 55004,
                                              55005, 55006, 55007, 16049};
    return pictures;
}

std::vector<ListColumn> table()
{
    ListColumn creation = textColumn("Creation", "Create_Date", 7511);
    creation.sortType = ListSortType::Date;
    creation.text = shortDate;
    ListColumn rating = column("Rating", "Rating", 4175);
    rating.sortType = ListSortType::Rating;
    rating.icon = ratingIcon;
    rating.alignment = Qt::AlignLeft | Qt::AlignTop;
    return {iconColumn("Flag", "flag", Flag, "flag_hdr"),
            iconColumn("Alcohol", "alcohol_yn", Alcohol, "exclamation_hdr"),
            iconColumn("Printed", "printed_yn", Printed, "print_hdr"),
            textColumn("Recipe", "Name", 4273),
            textColumn("Category", "Category", 4170),
            textColumn("Glass", "Glass", 4171),
            textColumn("Cuisine", "Cuisine", 9120),
            numberColumn("Calories", "Calories", 9278, caloriesText),
            numberColumn("Fat", "Fat", 9279, shareText),
            numberColumn("Carbs", "Carbs", 9280, shareText),
            numberColumn("Proteins", "Proteins", 9281, shareText),
            creation,
            rating};
}

std::vector<std::pair<QString, int>> viewWidths(const QString& view, int gridWidth)
{
    // A narrow grid would give a view's own columns no width at all: they keep a little.
    const double w = std::max(16.0, std::round(gridWidth / 5.0 - 64));
    const auto width = [w](double share) { return static_cast<int>(std::round(share * w)); };
    const QStringList keys{
        QStringLiteral("Recipe"),  QStringLiteral("Category"), QStringLiteral("Glass"),
        QStringLiteral("Cuisine"), QStringLiteral("Calories"), QStringLiteral("Fat"),
        QStringLiteral("Carbs"),   QStringLiteral("Proteins"), QStringLiteral("Creation")};
    std::vector<double> shares;
    if (view == QLatin1String("Recipes"))
        shares = {5, 0, 0, 0, 0, 0, 0, 0, 1.5};
    else if (view == QLatin1String("Details"))
        shares = {3, 2, 0, 1.5, 0, 0, 0, 0, 0};
    else if (view == QLatin1String("Nutrition"))
        shares = {2.5, 0, 0, 0, 1, 1, 1, 1, 0};
    std::vector<std::pair<QString, int>> widths;
    for (size_t i = 0; i < shares.size(); ++i)
        widths.emplace_back(keys.at(static_cast<qsizetype>(i)), width(shares[i]));
    return widths;
}

} // namespace RecipeListColumns
