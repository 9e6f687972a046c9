// Reconcile of a shopping list of 200 lines, each line booked on its own
// (ShoppingListIngredient.Reconcile: the purchase into the line's pantry item, its history row
// and the line, in one transaction a line), against SQLite's C API reading the same pantry row
// and ingredient and writing the same rows in the same transactions. The pantry is filled to
// the row count given, one row per ingredient; the lines' ingredients already know the unit
// they are bought in, so neither side writes an ingredient. Both sides give the booked
// ingredients with their new pantry figures. Before every run the rows are set back (untimed),
// and the layer reads its pantry and the list again, as a session that opens the list does.
//
// Arguments: the recipe count of the fixture (1000 when none), then the pantry's row counts.
#include "Application.h"
#include "Cabinet.h"
#include "Database.h"
#include "Ingredient.h"
#include "LibrarySession.h"
#include "LocalTimeZone.h"
#include "PairedRun.h"
#include "RawDatabase.h"
#include "ShoppingList.h"
#include "ShoppingListIngredient.h"
#include "ShoppingListIngredients.h"
#include "StatementCounter.h"
#include "twEnums.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace Bench {
namespace {

constexpr int kLines = 200;
// What each line buys: 2 lb at 1 a pound, 1 lb to the pound.
constexpr double kBought = 2;
constexpr double kCost = 1;

class ReconcileRun
{
public:
    explicit ReconcileRun(int recipes) : m_session(recipes), m_raw(m_session.raw())
    {
        std::printf("Reconcile against raw SQLite, %s recipes (settings: %s)\n",
                    m_session.size().c_str(), m_raw.settings().c_str());
        m_pound = single("SELECT id FROM units WHERE name = 'pound' ORDER BY id LIMIT 1");
        if (m_pound == 0)
            Bench::fail("the shipped database has no pound");
    }

    void reconcile(int pantryRows)
    {
        fillPantry(pantryRows);
        if (m_listId == 0)
            m_listId = storeList();
        std::unique_ptr<TW3Lib::ShoppingList> list;
        Side layer;
        layer.prepare = [this, &list] {
            setBack();
            cabinet()->Load();
            list = loadedList();
        };
        layer.work = [this, &list] {
            for (TW3Lib::ShoppingListIngredient* line : *list->Ingredients()) {
                if (line->Reconcile(kBought, m_pound, kCost, 1, m_pound) != 0)
                    Bench::fail("the business library could not book a line");
            }
            return bookedFigures();
        };
        layer.finish = [&list] { list.reset(); };
        Side raw;
        raw.prepare = [this] { setBack(); };
        raw.work = [this] {
            rawBookings();
            return bookedFigures();
        };
        Line measured;
        measured.work = "reconcile a list of " + std::to_string(kLines) + " lines";
        measured.size = "pantry " + std::to_string(pantryRows);
        measured.goal = "within 2×";
        measured.note = "one transaction a line on both sides";
        PairedRun run(measured);
        run.setStatements(countedStatements(layer), countedStatements(raw));
        run.run(layer, raw);
    }

private:
    TW3Lib::Cabinet* cabinet() const
    {
        return qobject_cast<TW3Lib::Cabinet*>(m_session.application().Cabinet());
    }

    qint64 single(const std::string& sql)
    {
        RawDatabase::Statement statement(m_raw, sql);
        return statement.step() ? sqlite3_column_int64(statement.get(), 0) : 0;
    }

    // The statements of one run of a side, its work counted alone.
    int countedStatements(const Side& side)
    {
        side.prepare();
        int counted = 0;
        {
            StatementCounter counter(m_session.database().Connection()->handle());
            StatementCounter rawCounter(m_raw.handle());
            side.work();
            counted = counter.count() + rawCounter.count();
        }
        if (side.finish)
            side.finish();
        return counted;
    }

    // One pantry row per ingredient, spare ingredients made for the rows beyond them; the
    // first ingredients carry a purchase in pounds and stand on the list.
    void fillPantry(int rows)
    {
        m_raw.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                   std::to_string(rows) +
                   ") INSERT INTO ingredients (name) SELECT 'Pantry spare ' || i FROM n WHERE "
                   "i > (SELECT COUNT(*) FROM ingredients)");
        m_raw.exec("INSERT INTO cabinet (ing_id, qty, qty_dec, unit_id, run_unit_id, run_qty, "
                   "cost) SELECT id, '2', 2, " +
                   std::to_string(m_pound) + ", " + std::to_string(m_pound) +
                   ", 2, 1 FROM ingredients WHERE id NOT IN (SELECT ing_id FROM cabinet) ORDER "
                   "BY id LIMIT MAX(0, " +
                   std::to_string(rows) + " - (SELECT COUNT(*) FROM cabinet))");
        const std::string booked = bookedIngredients();
        const std::string pound = std::to_string(m_pound);
        m_raw.exec("UPDATE ingredients SET reorder_qty = '2', reorder_unit_id = " + pound +
                   ", minimum_qty = '1', minimum_unit_id = " + pound + " WHERE id IN (" + booked +
                   ")");
        m_raw.exec("INSERT INTO ingredients_measures (ingredient_id, unit_id, actualunit_id, "
                   "weight, cost) SELECT id, " +
                   std::to_string(m_pound) + ", " + std::to_string(m_pound) +
                   ", 1, 1 FROM ingredients WHERE id IN (" + booked +
                   ") AND id NOT IN (SELECT ingredient_id FROM ingredients_measures)");
    }

    static std::string bookedIngredients()
    {
        return "SELECT ing_id FROM cabinet ORDER BY ing_id LIMIT " + std::to_string(kLines);
    }

    qint32 storeList()
    {
        std::unique_ptr<TW3Lib::ShoppingList> list(qobject_cast<TW3Lib::ShoppingList*>(
            m_session.application().CreateItem(TW3Lib::twItemType::ShoppingList)));
        list->setName(QStringLiteral("Market day"));
        RawDatabase::Statement booked(m_raw, bookedIngredients());
        while (booked.step()) {
            std::unique_ptr<QObject> ingredient(m_session.application().GetItem(
                TW3Lib::twItemType::Ingredient,
                static_cast<qint32>(sqlite3_column_int64(booked.get(), 0))));
            if (!list->Ingredients()->Add(qobject_cast<TW3Lib::Ingredient*>(ingredient.get()),
                                          kCost, kBought, m_pound))
                Bench::fail("the business library could not add a line");
        }
        if (list->Ingredients()->Count() != kLines || list->Save() != 0)
            Bench::fail("the business library could not store the list");
        return list->ID();
    }

    std::unique_ptr<TW3Lib::ShoppingList> loadedList()
    {
        std::unique_ptr<TW3Lib::ShoppingList> list(qobject_cast<TW3Lib::ShoppingList*>(
            m_session.application().GetItem(TW3Lib::twItemType::ShoppingList, m_listId)));
        if (!list || list->Ingredients()->Count() != kLines)
            Bench::fail("the business library did not read the list");
        return list;
    }

    // The booked pantry rows, their history and the list's lines as they were before a run.
    void setBack()
    {
        const std::string booked = bookedIngredients();
        m_raw.exec("UPDATE cabinet SET qty = '2', qty_dec = 2, run_qty = 2, cost = 1, "
                   "date_purchased = NULL, date_expires = NULL WHERE ing_id IN (" +
                   booked + ")");
        m_raw.exec("DELETE FROM cabinet_history");
        m_raw.exec("UPDATE shopping_ingredients SET qty = '2', qty_dec = 2, "
                   "last_reconcile_date = NULL WHERE shopping_id = " +
                   std::to_string(m_listId));
    }

    // Each booked ingredient with its pantry quantity, running quantity and cost in
    // thousandths, and the history rows written.
    Ids bookedFigures()
    {
        RawDatabase::Statement figures(
            m_raw, "SELECT ing_id, ROUND(qty_dec * 1000), ROUND(run_qty * 1000), "
                   "ROUND(cost * 1000), (SELECT COUNT(*) FROM cabinet_history WHERE "
                   "cabinet_history.ing_id = cabinet.ing_id) FROM cabinet WHERE ing_id IN (" +
                       bookedIngredients() + ") ORDER BY ing_id");
        Ids ids;
        while (figures.step()) {
            for (int column = 0; column < 5; ++column)
                ids.push_back(sqlite3_column_int64(figures.get(), column));
        }
        return ids;
    }

    void rawBookings();

    Bench::LibrarySession m_session;
    RawDatabase& m_raw;
    qint64 m_pound = 0;
    qint32 m_listId = 0;
};

// Per line, as the layer books it: the ingredient and the pantry row read, then in one
// transaction the pantry row, its history row, the line and the pantry's link to the list.
void ReconcileRun::rawBookings()
{
    const std::string today =
        QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")).toStdString() + " 00:00:00";
    const std::string now =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
    RawDatabase::Statement lines(m_raw, "SELECT id, ing_id FROM shopping_ingredients WHERE "
                                        "shopping_id = ? ORDER BY counter, id");
    sqlite3_bind_int64(lines.get(), 1, m_listId);
    RawDatabase::Statement ingredient(
        m_raw, "SELECT perish_yn, perish_life FROM ingredients WHERE id = ?");
    RawDatabase::Statement pantry(m_raw, "SELECT id, qty_dec, run_qty, cost, unit_id, "
                                         "run_unit_id FROM cabinet WHERE ing_id = ?");
    RawDatabase::Statement begin(m_raw, "BEGIN");
    RawDatabase::Statement commit(m_raw, "COMMIT");
    RawDatabase::Statement stock(m_raw, "UPDATE cabinet SET qty = ?, qty_dec = ?, run_qty = ?, "
                                        "cost = ?, date_purchased = ?, date_expires = ? WHERE "
                                        "id = ?");
    RawDatabase::Statement history(
        m_raw, "INSERT INTO cabinet_history (ing_id, qty, qty_dec, unit_id, cost, "
               "date_purchased, date_expires, run_unit_id, run_qty, status) VALUES (?, ?, ?, ?, "
               "?, ?, ?, ?, ?, 'R')");
    RawDatabase::Statement line(m_raw, "UPDATE shopping_ingredients SET qty = ?, qty_dec = ?, "
                                       "unit_id = ?, last_reconcile_date = ? WHERE id = ?");
    RawDatabase::Statement link(
        m_raw, "UPDATE cabinet SET shop_id = ? WHERE ing_id = ? AND shop_id IS NOT ? AND NOT "
               "EXISTS (SELECT 1 FROM shopping WHERE shopping.id = cabinet.shop_id AND "
               "shopping.id <> ? AND shopping.deleted_yn = 0)");
    const auto text = [](sqlite3_stmt* statement, int position, const std::string& value) {
        sqlite3_bind_text(statement, position, value.c_str(), static_cast<int>(value.size()),
                          SQLITE_TRANSIENT);
    };
    while (lines.step()) {
        const qint64 lineId = sqlite3_column_int64(lines.get(), 0);
        const qint64 ingredientId = sqlite3_column_int64(lines.get(), 1);
        sqlite3_bind_int64(ingredient.get(), 1, ingredientId);
        const bool perishable = ingredient.step() && sqlite3_column_int(ingredient.get(), 0) != 0;
        const int life = sqlite3_column_int(ingredient.get(), 1);
        ingredient.reset();
        sqlite3_bind_int64(pantry.get(), 1, ingredientId);
        if (!pantry.step())
            Bench::fail("raw SQLite found no pantry row to book");
        const qint64 rowId = sqlite3_column_int64(pantry.get(), 0);
        const double quantity = sqlite3_column_double(pantry.get(), 1) + kBought;
        const double running = sqlite3_column_double(pantry.get(), 2) + kBought;
        const double cost = sqlite3_column_double(pantry.get(), 3) + kBought * kCost;
        const qint64 unit = sqlite3_column_int64(pantry.get(), 4);
        const qint64 runningUnit = sqlite3_column_int64(pantry.get(), 5);
        pantry.reset();
        const std::string expires = perishable ? QDate::currentDate()
                                                         .addDays(life)
                                                         .toString(QStringLiteral("yyyy-MM-dd"))
                                                         .toStdString() +
                                                     " 00:00:00"
                                               : std::string();
        const std::string shown = QString::number(quantity).toStdString();
        begin.run();
        text(stock.get(), 1, shown);
        sqlite3_bind_double(stock.get(), 2, quantity);
        sqlite3_bind_double(stock.get(), 3, running);
        sqlite3_bind_double(stock.get(), 4, cost);
        text(stock.get(), 5, today);
        if (perishable)
            text(stock.get(), 6, expires);
        else
            sqlite3_bind_null(stock.get(), 6);
        sqlite3_bind_int64(stock.get(), 7, rowId);
        stock.run();
        sqlite3_bind_int64(history.get(), 1, ingredientId);
        text(history.get(), 2, shown);
        sqlite3_bind_double(history.get(), 3, quantity);
        sqlite3_bind_int64(history.get(), 4, unit);
        sqlite3_bind_double(history.get(), 5, cost);
        text(history.get(), 6, today);
        if (perishable)
            text(history.get(), 7, expires);
        else
            sqlite3_bind_null(history.get(), 7);
        sqlite3_bind_int64(history.get(), 8, runningUnit);
        sqlite3_bind_double(history.get(), 9, running);
        history.run();
        text(line.get(), 1, QString::number(kBought).toStdString());
        sqlite3_bind_double(line.get(), 2, kBought);
        sqlite3_bind_int64(line.get(), 3, m_pound);
        text(line.get(), 4, now);
        sqlite3_bind_int64(line.get(), 5, lineId);
        line.run();
        sqlite3_bind_int64(link.get(), 1, m_listId);
        sqlite3_bind_int64(link.get(), 2, ingredientId);
        sqlite3_bind_int64(link.get(), 3, m_listId);
        sqlite3_bind_int64(link.get(), 4, m_listId);
        link.run();
        commit.run();
    }
}

} // namespace
} // namespace Bench

int main(int argc, char** argv)
{
    Platform::pinLocalTimeZone();
    QCoreApplication application(argc, argv);
    const int recipes = argc > 1 ? Bench::LibrarySession::recipeCount(argc, argv) : 1000;
    Bench::ReconcileRun run(recipes);
    for (int i = 2; i < argc; ++i)
        run.reconcile(std::atoi(argv[i]));
    return 0;
}
