// The recipe list panel on a database of many recipes, against SQLite's C API on the same file
// with the same settings: a refresh that shows every recipe until its first rows are drawn and
// until the whole list is read, against the statement that gives the same rows; then, like
// with like, a quick find by a name fragment and a sort of the list by name from the user's
// command to the first rows drawn, against the same rows held in memory filtered or sorted.
//
// Argument: the recipe count (1000, 10000 or 100000; 100000 when none).
#include "Fixtures.h"
#include "JetSql.h"
#include "LibrarySession.h"
#include "PairedRun.h"
#include "PanelOpening.h"
#include "RawDatabase.h"

#include <Application.h>
#include <Helper.h>
#include <LibraryContext.h>
#include <Parameters.h>
#include <RecipeList.h>
#include <ResultsModel.h>
#include <basRecipes.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTableView>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace Bench {
namespace {

// A row of the list as a raw caller keeps it.
struct Row
{
    long long id;
    std::string name, category, glass, cuisine;
    double rating, calories, fat, carbs, proteins;
};

// Whether a name holds a fragment in lower case, without regard to case (as LIKE '*lentil*').
bool holds(const std::string& name, const char* fragment)
{
    const size_t size = std::strlen(fragment);
    for (size_t at = 0; at + size <= name.size(); ++at) {
        if (strncasecmp(name.c_str() + at, fragment, size) == 0)
            return true;
    }
    return false;
}

class RecipeListRun
{
public:
    explicit RecipeListRun(int recipes) : m_session(recipes), m_raw(m_session.raw())
    {
        std::printf("Recipe list against raw SQLite, %s recipes (settings: %s)\n",
                    m_session.size().c_str(), m_raw.settings().c_str());
        openListPanel(m_list, m_session);
        QCoreApplication::processEvents();
        Resource::Helper* helper = basRecipes::Library().helper();
        if (!helper)
            fail("the language file could not be read");
        // Every recipe, as the find dialog's statement without criteria gives them.
        m_everyRecipe = helper->Translate(40000) + QLatin1Char(' ') + helper->Translate(40022) +
                        QLatin1Char(' ') + helper->Translate(40021);
    }

    void runAll()
    {
        refreshToFirstRows();
        refreshToWholeList();
        quickFind();
        sortByName();
    }

private:
    Line line(const std::string& work, const std::string& goal) const
    {
        Line made;
        made.work = work;
        made.size = m_session.size();
        made.goal = goal;
        return made;
    }

    // Draws the grid and gives the ids of the rows it drew.
    Ids firstRowsDrawn()
    {
        m_list.grid()->viewport()->repaint();
        const int rows = visibleRows();
        Ids ids;
        for (int row = 0; row < rows && row < m_list.model()->rowCount(); ++row)
            ids.push_back(m_list.model()->idAt(row));
        return ids;
    }

    int visibleRows() const
    {
        const QTableView* grid = m_list.grid();
        return grid->viewport()->height() / grid->verticalHeader()->defaultSectionSize();
    }

    // Every row of a statement with the list's columns, as a caller keeps them.
    std::vector<Row> rawRows(const QString& statement)
    {
        RawDatabase::Statement select(m_raw, KvADO::JetSql::translate(statement).toStdString());
        std::vector<Row> rows;
        const int nameColumn = 4;
        while (select.step()) {
            sqlite3_stmt* s = select.get();
            rows.push_back(Row{sqlite3_column_int64(s, 0), select.text(nameColumn), select.text(5),
                               select.text(7), select.text(9), sqlite3_column_double(s, 11),
                               sqlite3_column_double(s, 12), sqlite3_column_double(s, 13),
                               sqlite3_column_double(s, 14), sqlite3_column_double(s, 15)});
        }
        return rows;
    }

    // The ids of a statement's first `keep` rows, every row read.
    Ids rawIds(const QString& statement, size_t keep)
    {
        const std::vector<Row> rows = rawRows(statement);
        m_rawCount = static_cast<long long>(rows.size());
        Ids ids;
        for (size_t i = 0; i < rows.size() && i < keep; ++i)
            ids.push_back(rows[i].id);
        return ids;
    }

    void refreshToFirstRows()
    {
        Side layer;
        layer.prepare = [this] {
            m_list.findRows(QString(), -1);
            m_list.sortList(QStringLiteral("Recipe"), QStringLiteral("Asc"));
        };
        layer.work = [this] {
            refreshEveryRecipe();
            return firstRowsDrawn();
        };
        // The rest of the list is read once the first rows are drawn: untimed here.
        layer.finish = [this] { waitForWholeList(); };
        Side raw;
        // The first screen in the grid's order: by name, rows of one name by id.
        raw.work = [this] {
            return rawIds(byNameAndId() + QStringLiteral(" LIMIT %1").arg(visibleRows()),
                          static_cast<size_t>(visibleRows()));
        };
        PairedRun(line("recipe list: refresh of every recipe to its first rows drawn", "< 200 ms"))
            .run(layer, raw);
    }

    // The same refresh until the whole list is read, beside every row read raw.
    void refreshToWholeList()
    {
        Side layer;
        layer.work = [this] {
            refreshEveryRecipe();
            waitForWholeList();
            Ids ids = firstRowsDrawn();
            ids.push_back(m_list.model()->rowCount());
            return ids;
        };
        Side raw;
        raw.work = [this] {
            Ids ids = rawIds(byNameAndId(), static_cast<size_t>(visibleRows()));
            ids.push_back(m_rawCount);
            return ids;
        };
        PairedRun(line("recipe list: refresh of every recipe until every row is read", "< 200 ms"))
            .run(layer, raw);
    }

    // The panel reads the rest of a long list once its first screen is drawn, which may take
    // more than one turn of the event loop.
    void waitForWholeList()
    {
        QElapsedTimer waited;
        waited.start();
        while (!m_list.listWhole()) {
            if (waited.elapsed() > 60000)
                fail("the recipe list was not read whole within a minute");
            QCoreApplication::processEvents();
        }
    }

    void refreshEveryRecipe()
    {
        Parameters bag;
        bag.Add(QStringLiteral("SearchResultsSQL"), m_everyRecipe);
        bag.Add(QStringLiteral("ForceRefresh"), true);
        m_list.Refresh(&bag);
    }

    QString byNameAndId() const
    {
        return m_everyRecipe.chopped(QStringLiteral("ORDER BY name").size()) +
               QStringLiteral("ORDER BY name, id");
    }

    // The list's rows in its order (by name, rows of one name by id), held by the raw side as
    // the panel holds them before a quick find or a sort: read once, untimed.
    const std::vector<Row>& heldRows()
    {
        if (m_held.empty())
            m_held = rawRows(byNameAndId());
        return m_held;
    }

    // Like with like: the panel narrows the rows it holds; the raw side narrows the same rows
    // held in memory, by the same case-insensitive fragment.
    void quickFind()
    {
        const int nameColumn = m_list.model()->columnOf(QStringLiteral("Recipe")) + 1;
        Side layer;
        layer.prepare = [this] { m_list.findRows(QString(), -1); };
        layer.work = [this, nameColumn] {
            m_list.findRows(QStringLiteral("lentil"), nameColumn);
            Ids ids = firstRowsDrawn();
            // Every row found, as the grid's scroll range counts them.
            for (int row = static_cast<int>(ids.size()); row < m_list.model()->rowCount(); ++row)
                ids.push_back(m_list.model()->idAt(row));
            return ids;
        };
        layer.finish = [this] { m_list.findRows(QString(), -1); };
        const std::vector<Row>& held = heldRows();
        Side raw;
        raw.work = [&held] {
            Ids ids;
            for (const Row& row : held) {
                if (holds(row.name, "lentil"))
                    ids.push_back(row.id);
            }
            return ids;
        };
        PairedRun(
            line("recipe list: quick find by a name fragment (lentil), in memory", "< 100 ms"))
            .run(layer, raw);
    }

    // From the user's command (the title menu's sort by name; the list's header is not
    // clickable) to the first sorted rows drawn. Like with like: the raw side sorts the rows it
    // holds in memory and takes the first screen.
    void sortByName()
    {
        Side layer;
        layer.prepare = [this] {
            m_list.SortList(QStringLiteral("Recipe"), QStringLiteral("Asc"));
        };
        layer.work = [this] {
            m_list.SortList(QStringLiteral("Recipe"), QStringLiteral("Desc"));
            return firstRowsDrawn();
        };
        const std::vector<Row>& held = heldRows();
        Side raw;
        raw.work = [this, &held] {
            std::vector<const Row*> sorted;
            sorted.reserve(held.size());
            for (const Row& row : held)
                sorted.push_back(&row);
            // By name descending, rows of one name by id.
            std::stable_sort(sorted.begin(), sorted.end(), [](const Row* left, const Row* right) {
                const int compared = Fixtures::compareNames(left->name, right->name);
                return compared != 0 ? compared > 0 : left->id < right->id;
            });
            Ids ids;
            for (size_t i = 0; i < sorted.size() && i < static_cast<size_t>(visibleRows()); ++i)
                ids.push_back(sorted[i]->id);
            return ids;
        };
        PairedRun(
            line("recipe list: sort by name, command to first rows drawn (in memory)", "< 100 ms"))
            .run(layer, raw);
    }

    LibrarySession m_session;
    RawDatabase& m_raw;
    RecipeList m_list;
    QString m_everyRecipe;
    long long m_rawCount = 0; // the rows the last raw read gave
    std::vector<Row> m_held;
};

} // namespace
} // namespace Bench

int main(int argc, char** argv)
{
    Bench::preparePanelProcess();
    QApplication application(argc, argv);
    Bench::RecipeListRun(Bench::LibrarySession::recipeCount(argc, argv)).runAll();
    return 0;
}
