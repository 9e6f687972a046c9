/*
 * Describes the nine columns of the ingredient list and shares the grid's width among them for
 * each view. table() ties each column to a field and, where the raw value is not fit to show, to a
 * function that words it or picks its icon. viewWidths() addresses the same columns by key, so a
 * key changed in one has to change in the other.
 */
#include "IngredientListColumns.h"

#include <ListRow.h>
#include <Variant.h>

#include <QLocale>
#include <cmath>

namespace IngredientListColumns {

namespace {

using Panels::ListColumn;
using Panels::ListSortType;

constexpr Qt::Alignment kRightAligned = Qt::AlignRight | Qt::AlignVCenter;

// Tests for Null before converting to text. A zero is readable and shows as a number; only missing
// or blank values stay empty.
bool readable(const QVariant& value)
{
    return value.isValid() && !Vb::isNull(value) && !Vb::CStr(value).trimmed().isEmpty();
}

QString caloriesText(const QVariant& value)
{
    if (!readable(value))
        return QString();
    // Halves go to the even number: 210.5 shows as 210 and 211.5 as 212. The locale decides the
    // digit grouping.
    return QLocale().toString(static_cast<qlonglong>(Vb::roundHalfEven(Vb::CDbl(value))));
}

// Shares of the calories: whole numbers, halves to the even one.
QString shareText(const QVariant& value)
{
    if (!readable(value))
        return QString();
    return QString::number(static_cast<qlonglong>(Vb::roundHalfEven(Vb::CDbl(value)))) +
           QStringLiteral(" %");
}

int alcoholIcon(const TW3Lib::ListRow& row)
{
    const QVariant value = row.value(QStringLiteral("Alcohol_yn"));
    // Any nonzero number counts as alcoholic, -1 as well as 1; the answer 0 is an icon position
    // and -1 means no icon.
    return readable(value) && Vb::CLng(value) != 0 ? 0 : -1;
}

ListColumn column(const char* key, const char* field, qint32 header)
{
    ListColumn made;
    made.key = QLatin1String(key);
    made.field = QLatin1String(field);
    made.headerId = header;
    return made;
}

ListColumn numberColumn(const char* key, qint32 header, QString (*text)(const QVariant&))
{
    // The key doubles as the field name, so it has to match the field in the results.
    ListColumn made = column(key, key, header);
    made.alignment = kRightAligned;
    made.headerAlignment = kRightAligned;
    // Compared as text, 100 would come before 20.
    made.sortType = ListSortType::Number;
    made.text = text;
    return made;
}

} // namespace

std::vector<ListColumn> table(const QStringList& typeNames)
{
    // The alcohol mark stands in a narrow column of its own before the name.
    ListColumn alcohol = column("Alcohol", "Alcohol_yn", 0);
    alcohol.icon = alcoholIcon;
    alcohol.width = 19;
    alcohol.headerIcon = QStringLiteral("exclamation_hdr");
    alcohol.sortType = ListSortType::Number;
    // A type outside 1 to 3 shows no name.
    ListColumn type = column("Type", "Type", 30129);
    type.sortType = ListSortType::Number;
    // Captured by value, because the function outlives this call and the parameter is a reference.
    // Type 2 shows the name at 1; an unreadable value counts as 0.
    type.text = [typeNames](const QVariant& value) {
        const int kind = readable(value) ? Vb::CLng(value) : 0;
        return kind >= 1 && kind <= typeNames.size() ? typeNames.at(kind - 1) : QString();
    };
    return {alcohol,
            column("Ingredient", "Name", 1016),
            column("Aisle", "Aisle", 2601),
            column("Category", "Category", 2000),
            type,
            numberColumn("Calories", 9278, caloriesText),
            numberColumn("Fat", 9279, shareText),
            numberColumn("Carbs", 9280, shareText),
            numberColumn("Proteins", 9281, shareText)};
}

std::vector<std::pair<QString, int>> viewWidths(const QString& view, int gridWidth)
{
    // Each view hands out six units. A grid 600 wide gives 97, so in Details the name gets 291 and
    // the next three columns 97 each.
    const int unit = static_cast<int>(std::lround(gridWidth / 6.0 - 3));
    const QStringList keys{QStringLiteral("Ingredient"), QStringLiteral("Aisle"),
                           QStringLiteral("Category"),   QStringLiteral("Type"),
                           QStringLiteral("Calories"),   QStringLiteral("Fat"),
                           QStringLiteral("Carbs"),      QStringLiteral("Proteins")};
    // One share per key, in the same order, since the loop below uses one index for both.
    std::vector<int> shares;
    if (view == QLatin1String("Details"))
        shares = {3, 1, 1, 1, 0, 0, 0, 0};
    else if (view == QLatin1String("Nutrition"))
        shares = {2, 0, 0, 0, 1, 1, 1, 1};
    std::vector<std::pair<QString, int>> widths;
    if (shares.empty())
        return widths;
    // A very narrow grid makes the unit negative (10 wide gives -1), so at least 1 is used; a
    // share of 0 still gives width 0.
    for (qsizetype i = 0; i < keys.size(); ++i)
        widths.emplace_back(keys.at(i), shares[static_cast<size_t>(i)] * std::max(unit, 1));
    return widths;
}

} // namespace IngredientListColumns
