#pragma once

#include "ItemLine.h"

#include <QDate>
#include <memory>

namespace TW3Lib {

// The kinds of bar menu lines. Recipes and wines are the food lines.
enum twBarMenuItemType {
    twBarMenuRecipe = 1,
    twBarMenuHeader = 2,
    twBarMenuText = 3,
    twBarMenuWine = 4,
};

namespace BarMenuItemColumns {
using namespace ColumnRules;
// Every write marks the line changed and raises nothing.
constexpr RecordColumn table[] = {
    {"type", "ItemType", Long, Silent},
    {"header", "Text", Text, Silent},
    {"price", "Price", Double, Silent},
    {"servings", "Servings", Long, Silent},
    {"counter", "Order", Long, Silent},
    {"waste_per", "WastePercentage", Double, Silent},
    {"gross_profit_per", "GrossProfitPercentage", Double, Silent},
    {"recipe_id", "RecipeID", Long, Silent},
    {"wine_id", "WineID", Long, Silent},
};
} // namespace BarMenuItemColumns

// One line of a bar menu (a row of "barmenus_items"): a recipe or a wine sold at a price, or
// a header or text line, with its costing figures and its sales history.
class BarMenuItem : public ItemLine
{
    Q_OBJECT
    Q_PROPERTY(int ItemType READ ItemType)
    Q_PROPERTY(bool IsEdible READ IsEdible STORED false)
    Q_PROPERTY(QObject* Item READ Item STORED false)
    Q_PROPERTY(qint32 ItemID READ ItemID STORED false)
    Q_PROPERTY(QString Text READ Text WRITE setText STORED false)
    Q_PROPERTY(double Price READ Price WRITE setPrice)
    Q_PROPERTY(qint16 Servings READ Servings WRITE setServings STORED false)
    Q_PROPERTY(qint16 Order READ Order WRITE setOrder)
    Q_PROPERTY(double WastePercentage READ WastePercentage WRITE setWastePercentage)
    Q_PROPERTY(double GrossProfitPercentage READ GrossProfitPercentage WRITE
                   setGrossProfitPercentage STORED false)
    Q_PROPERTY(double CostWastePrice READ CostWastePrice STORED false)
    Q_PROPERTY(double Profit READ Profit STORED false)
    Q_PROPERTY(double ContributionMargin READ ContributionMargin STORED false)
    Q_PROPERTY(double GrossProfit READ GrossProfit STORED false)
    Q_PROPERTY(double CostPercentage READ CostPercentage STORED false)
    Q_PROPERTY(qint32 TotalSales READ TotalSales STORED false)
    Q_PROPERTY(double TotalCost READ TotalCost STORED false)
    Q_PROPERTY(double TotalRevenue READ TotalRevenue STORED false)
    Q_PROPERTY(double TotalProfit READ TotalProfit STORED false)
    Q_PROPERTY(double WeightedContributionMargin READ WeightedContributionMargin STORED false)

public:
    RECORD_COLUMNS(BarMenuItemColumns::table)

    explicit BarMenuItem(QObject* parent = nullptr);
    ~BarMenuItem() override;

    int Class() const override { return twBarMenuItem; }
    int ItemType() const override { return read<int>(column("ItemType")); }
    bool IsEdible() const;
    // The item's name on food lines, the header text on the others.
    QString Text();
    void setText(const QString& text) { write(column("Text"), text); }
    RECORD_COLUMN(double, Price, setPrice)
    // Below 1 stores 1.
    RECORD_COLUMN_READ(qint16, Servings)
    void setServings(qint16 servings);
    RECORD_COLUMN(qint16, Order, setOrder)
    RECORD_COLUMN(double, WastePercentage, setWastePercentage)
    // Rounded to cents.
    double GrossProfitPercentage() const;
    void setGrossProfitPercentage(double percentage)
    {
        write(column("GrossProfitPercentage"), percentage);
    }

    // The costing figures. Cost is the item's price; a header or text line has none and
    // raises an error.
    Q_INVOKABLE double Cost();
    double CostWastePrice();
    double Profit();
    double ContributionMargin();
    double GrossProfit();
    double CostPercentage();
    qint32 TotalSales();
    double TotalCost();
    double TotalRevenue();
    double TotalProfit();
    double WeightedContributionMargin();

    // The units sold between two dates (an empty or early date bounds nothing); the answer
    // becomes the cached TotalSales.
    Q_INVOKABLE qint32 GetSalesEx(const QDate& DateFrom = QDate(), const QDate& DateTo = QDate());
    // Records units sold on a date at the line's price and the item's current price.
    Q_INVOKABLE bool SetSales(const QDate& SalesDate, qint32 Amount);
    void setDateFrom(const QDate& date) { m_dateFrom = date; }
    void setDateTo(const QDate& date) { m_dateTo = date; }

    // Library-internal. Writing the type or the id of the line's kind drops the item.
    void setItemType(int type);
    RECORD_COLUMN_READ(qint32, RecipeID)
    void setRecipeID(qint32 id);
    RECORD_COLUMN_READ(qint32, WineID)
    void setWineID(qint32 id);

protected:
    QString tableName() const override { return QStringLiteral("barmenus_items"); }
    QString parentColumn() const override { return QStringLiteral("menu_id"); }
    void rowLoaded() override;
    std::span<const ItemKind> itemKinds() const override;

private:
    double itemPrice();

    qint32 m_soldCache = -1;
    QDate m_dateFrom;
    QDate m_dateTo;
};

} // namespace TW3Lib
