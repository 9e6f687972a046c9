#pragma once

#include "GridRows.h"
#include "ShoppingPanelFixture.h"

#include <Options.h>
#include <Quantities.h>
#include <ShoppingListIngredient.h>
#include <vbalGrid.h>

#include <QPoint>
#include <QTest>
#include <map>

// A stored list to reconcile, shown with fractions: one and a half kilograms of oat flakes and
// two of rice, both costed; salt without a cost; beans in a unit they cannot be measured in;
// then the lines a test adds with `moreLines`.
class ShoppingMarketTest : public ShoppingPanelTest
{
protected:
    struct MarketLine
    {
        QString name;
        double cost;
        double quantity;
        bool inKilograms; // else in the fixture's bags
    };

    void SetUp() override
    {
        ShoppingPanelTest::SetUp();
        if (HasFatalFailure())
            return;
        application().Options()->setQuantitySystem(TW3Lib::basServer::twQuantityFraction);
        auto made = shoppingList();
        made->setName(QStringLiteral("Saturday market"));
        made->setCategoryID(category);
        QList<MarketLine> lines{{QStringLiteral("Oat flakes"), 2, 1.5, true},
                                {QStringLiteral("Rice"), 3, 2, true},
                                {QStringLiteral("Salt"), 0, 1, true},
                                {QStringLiteral("Beans"), 1, 1, false}};
        lines += moreLines();
        for (const MarketLine& line : lines) {
            auto what = ingredient(line.name);
            ids[line.name] = what->ID();
            made->Ingredients()->Add(what.get(), line.cost, line.quantity,
                                     line.inKilograms ? kMarketKilogram : unit);
        }
        ASSERT_EQ(made->Save(), TW3Lib::twRecordSuccess);
        listId = made->ID();
    }

    virtual QList<MarketLine> moreLines() const { return {}; }

    // The list as stored now, handed over as the shopping panels hand it: the bag's first
    // entry "ShoppingList".
    void bagStoredList()
    {
        list = shoppingList(listId);
        bag.Clear();
        bag.Add(QStringLiteral("ShoppingList"), QVariant::fromValue<QObject*>(list.get()));
    }
    static int rowOfIngredient(vbalGrid* grid, const QString& name)
    {
        return GridRows::rowOf(grid, QStringLiteral("Ingredient"), name);
    }
    static QPoint cellPoint(vbalGrid* grid, int row, const char* column)
    {
        return GridRows::cellPoint(grid, row, QLatin1String(column));
    }
    static void clickCell(vbalGrid* grid, int row, const char* column)
    {
        GridRows::clickCell(grid, row, QLatin1String(column));
    }

    static constexpr qint32 kMarketKilogram = 72;
    std::map<QString, qint32> ids;
    qint32 listId = 0;
    std::unique_ptr<TW3Lib::ShoppingList> list;
};
