// The pantry list panel on 50,000 stock rows, against SQLite's C API on the same file with the
// same settings: a refresh of the pantry until its first rows are drawn, against the statement
// that gives the same first rows, with the statements each side starts.
#include "LibrarySession.h"
#include "PairedRun.h"
#include "PanelOpening.h"
#include "RawDatabase.h"
#include "StatementCounter.h"

#include <Application.h>
#include <CabinetList.h>
#include <Connection.h>
#include <Database.h>
#include <Parameters.h>
#include <ResultsModel.h>

#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <cstdio>
#include <sqlite3.h>

namespace Bench {
namespace {

constexpr int kStockRows = 50000;

class CabinetListRun
{
public:
    CabinetListRun() : m_session(1000, QStringLiteral("cabinet")), m_raw(m_session.raw())
    {
        stockThePantry();
        std::printf("Pantry list against raw SQLite, %d stock rows (settings: %s)\n", kStockRows,
                    m_raw.settings().c_str());
        openPanel(m_list, m_session);
        m_list.Resize();
        QCoreApplication::processEvents();
    }

    void run()
    {
        Side layer;
        layer.work = [this] {
            refresh();
            return firstRowsDrawn();
        };
        // The rest of the list is read once the first rows are drawn: untimed here.
        layer.finish = [this] { waitForWholeList(); };
        Side raw;
        raw.work = [this] { return rawFirstRows(); };
        Line line;
        line.work = "pantry list: refresh of every stock row to its first rows drawn";
        line.size = "50,000";
        line.goal = "< 200 ms";
        PairedRun paired(line);
        paired.setStatements(layerStatements(), 1);
        paired.run(layer, raw);
    }

private:
    // One stock row per ingredient: the ingredients are made for it, in one statement each.
    void stockThePantry()
    {
        m_raw.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                   std::to_string(kStockRows) +
                   ") INSERT INTO ingredients (name, \"type\") "
                   "SELECT printf('Stock item %05d', i), 2 FROM n");
        m_raw.exec("INSERT INTO cabinet (ing_id, qty, qty_dec, unit_id, cost, date_purchased) "
                   "SELECT id, '2', 2, (SELECT MIN(id) FROM units), 1.5, '2026-01-01 00:00:00' "
                   "FROM ingredients WHERE id NOT IN (SELECT ing_id FROM cabinet)");
    }

    void refresh()
    {
        Parameters bag;
        bag.Add(QStringLiteral("ForceRefresh"), true);
        m_list.Refresh(&bag);
    }

    int visibleRows() const
    {
        const QTableView* grid = m_list.grid();
        return grid->viewport()->height() / grid->verticalHeader()->defaultSectionSize();
    }

    Ids firstRowsDrawn()
    {
        m_list.grid()->viewport()->repaint();
        Ids ids;
        for (int row = 0; row < visibleRows() && row < m_list.model()->rowCount(); ++row)
            ids.push_back(m_list.model()->idAt(row));
        return ids;
    }

    // The list's first screen in its order: by the name it buys the item as.
    Ids rawFirstRows()
    {
        RawDatabase::Statement select(
            m_raw, "SELECT id FROM search_cabinet ORDER BY purchase_as, below_minimum LIMIT " +
                       std::to_string(visibleRows()));
        Ids ids;
        while (select.step())
            ids.push_back(sqlite3_column_int64(select.get(), 0));
        return ids;
    }

    int layerStatements()
    {
        const StatementCounter counter(m_session.database().Connection()->handle());
        refresh();
        firstRowsDrawn();
        const int counted = counter.count();
        waitForWholeList();
        return counted;
    }

    void waitForWholeList()
    {
        while (!m_list.listWhole())
            QCoreApplication::processEvents();
    }

    LibrarySession m_session;
    RawDatabase& m_raw;
    CabinetList m_list;
};

} // namespace
} // namespace Bench

int main(int argc, char** argv)
{
    Bench::preparePanelProcess();
    QApplication application(argc, argv);
    Bench::CabinetListRun().run();
    return 0;
}
