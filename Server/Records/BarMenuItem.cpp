/*
 * Works out the costing and sales figures of a menu line from its price, its waste percentage and
 * the price of the recipe or wine behind it. The figures build on each other: itemPrice feeds
 * Cost, CostWastePrice adds the waste, and the profit, the percentages and the totals follow from
 * there. The totals multiply by the units sold, which GetSalesEx sums from the history table and
 * keeps in m_soldCache. SetSales adds rows to that history.
 */
#include "BarMenuItem.h"

#include "Application.h"
#include "KvError.h"
#include "OpenRows.h"
#include "Recipe.h"
#include "Swallowed.h"
#include "Variant.h"
#include "Wine.h"

#include <QDateTime>
#include <cmath>

namespace TW3Lib {

namespace {

// Rounded to cents, halves away from zero.
double cents(double value)
{
    // Halves go outwards on both sides: 0.125 becomes 0.13 and -0.125 becomes -0.13.
    return std::round(value * 100.0) / 100.0;
}

// A bound only for a real date: an empty one, or one on or before the first day the dates
// know, leaves that end open.
bool boundsSales(const QDate& date)
{
    return date.isValid() && date > QDate(1899, 12, 30);
}

} // namespace

BarMenuItem::BarMenuItem(QObject* parent)
    : ItemLine(parent), m_dateTo(QDate::currentDate().addDays(100))
{
}

BarMenuItem::~BarMenuItem() = default;

void BarMenuItem::rowLoaded()
{
    ItemLine::rowLoaded();
    // A negative count means not yet summed, which leaves 0 free to be cached as a real answer.
    // The sales of the row loaded before must not be shown for this one.
    m_soldCache = -1;
}

std::span<const ItemLine::ItemKind> BarMenuItem::itemKinds() const
{
    // Ties each food type to the column with the item's id and to the function that loads it.
    // Header and text lines have no entry, as they refer to no item.
    static const ItemKind kinds[] = {
        {twBarMenuRecipe, column("RecipeID"), &loaded<Recipe>},
        {twBarMenuWine, column("WineID"), &loaded<Wine>},
    };
    return kinds;
}

void BarMenuItem::setItemType(int type)
{
    write(column("ItemType"), type);
    m_item.reset();
}

bool BarMenuItem::IsEdible() const
{
    return ItemType() == twBarMenuRecipe || ItemType() == twBarMenuWine;
}

QString BarMenuItem::Text()
{
    if (IsEdible()) {
        auto* item = qobject_cast<Record*>(Item());
        return item ? item->Name() : QString();
    }
    return read<QString>(column("Text"));
}

void BarMenuItem::setServings(qint16 servings)
{
    write(column("Servings"), servings < 1 ? 1 : servings);
}

double BarMenuItem::GrossProfitPercentage() const
{
    return cents(read<double>(column("GrossProfitPercentage")));
}

void BarMenuItem::setRecipeID(qint32 id)
{
    writeItemColumn(column("RecipeID"), id);
}

void BarMenuItem::setWineID(qint32 id)
{
    writeItemColumn(column("WineID"), id);
}

// ---- Costing ---------------------------------------------------------------------------------

double BarMenuItem::itemPrice()
{
    QObject* item = Item();
    // The callers take this error differently: Cost passes it on, CostWastePrice answers 0, and
    // SetSales records the sale at a cost of 0.
    if (!item)
        throw KvError(91, className() + QStringLiteral(".Cost"),
                      QStringLiteral("Object variable or With block variable not set"));
    if (auto* recipe = qobject_cast<Recipe*>(item))
        return recipe->Price();
    return Vb::CDbl(item->property("Price"));
}

double BarMenuItem::Cost()
{
    return itemPrice();
}

double BarMenuItem::CostWastePrice()
{
    try {
        // A cost of 4.00 with 25 percent waste gives 1.25 * 4.00 = 5.00. At a price of 20.00 the
        // profit is then 15.00, the gross profit 75 percent and the cost percentage 25.
        return (WastePercentage() / 100.0 + 1.0) * Cost();
    } catch (const std::exception&) {
        return 0;
    }
}

double BarMenuItem::Profit()
{
    return Price() - CostWastePrice();
}

double BarMenuItem::ContributionMargin()
{
    return cents(Profit());
}

double BarMenuItem::GrossProfit()
{
    // A line without a price reports 0 here and in CostPercentage, which avoids a division by
    // zero.
    return Price() == 0 ? 0 : cents(Profit() / Price() * 100.0);
}

double BarMenuItem::CostPercentage()
{
    return Price() == 0 ? 0 : cents(CostWastePrice() * 100.0 / Price());
}

qint32 BarMenuItem::TotalSales()
{
    if (m_soldCache < 0)
        return GetSalesEx(m_dateFrom, m_dateTo);
    return m_soldCache;
}

double BarMenuItem::TotalCost()
{
    return TotalSales() * CostWastePrice();
}

double BarMenuItem::TotalRevenue()
{
    return TotalSales() * Price();
}

double BarMenuItem::TotalProfit()
{
    return TotalRevenue() - TotalCost();
}

double BarMenuItem::WeightedContributionMargin()
{
    // The margin is rounded before it is multiplied, so this can differ from TotalProfit. With 3
    // sold at a profit of 1.125 each, the margin is 1.13 and the result 3.39, while TotalProfit
    // gives 3.375.
    return cents(TotalSales() * ContributionMargin());
}

// ---- Sales history ---------------------------------------------------------------------------

qint32 BarMenuItem::GetSalesEx(const QDate& DateFrom, const QDate& DateTo)
{
    try {
        QString statement = QStringLiteral(
            "SELECT SUM(sales) AS sales FROM barmenus_items_history WHERE item_id = ?");
        QVariantList values{ID()};
        if (boundsSales(DateFrom)) {
            statement += QStringLiteral(" AND [date] >= ?");
            values << QDateTime(DateFrom, QTime(0, 0));
        }
        if (boundsSales(DateTo)) {
            statement += QStringLiteral(" AND [date] <= ?");
            // SetSales stores its dates at midnight too, so sales on the last day still fall
            // within the range.
            values << QDateTime(DateTo, QTime(0, 0));
        }
        OpenRows rows(database(), database()->OpenRecordset(statement, values));
        qint32 sold = 0;
        if (rows && !rows->isEOF()) {
            const QVariant total = rows->Fields()->Item(1)->Value();
            // SUM over no matching rows yields null, which counts as nothing sold.
            sold = Vb::isNull(total) || Vb::isEmpty(total) ? 0 : Vb::CLng(total);
            m_soldCache = sold;
        }
        return sold;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("GetSalesEx"), error);
        return 0;
    }
}

bool BarMenuItem::SetSales(const QDate& SalesDate, qint32 Amount)
{
    try {
        const double price = Price();
        double cost = 0;
        Platform::guardLoadStep("bar menu sales cost", "a line without an item sells at no cost",
                                [&] { cost = itemPrice(); });
        return database()->ExecuteSQL(
            QStringLiteral("INSERT INTO barmenus_items_history (item_id, [date], sales, price, "
                           "cost) VALUES (?, ?, ?, ?, ?)"),
            QVariantList{ID(), QDateTime(SalesDate, QTime(0, 0)), Amount, price, cost});
    } catch (const std::exception& error) {
        traceError(QStringLiteral("SetSales"), error);
        return false;
    }
}

} // namespace TW3Lib
