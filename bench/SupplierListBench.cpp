// The supplier list panel on 5,000 suppliers, against SQLite's C API on the same file with the
// same settings: a refresh of every supplier until its rows are in the grid, sorted by name,
// against the statement that reads the same rows in the same order; then a sort of the list
// by telephone from the command to the first rows drawn, against the same rows held in memory
// put in order and drawn with the least painting that gives the grid's picture (checked pixel
// for pixel once). The statements each side starts are counted.
#include "Fixtures.h"
#include "JetSql.h"
#include "LibrarySession.h"
#include "PairedRun.h"
#include "PanelOpening.h"
#include "RawDatabase.h"
#include "StatementCounter.h"

#include <Application.h>
#include <Connection.h>
#include <Database.h>
#include <Helper.h>
#include <LibraryContext.h>
#include <Parameters.h>
#include <ResultsModel.h>
#include <SupplierList.h>
#include <basSuppliers.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QTableView>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace Bench {
namespace {

constexpr int kSuppliers = 5000;

struct Row
{
    long long id;
    std::string name, telephone, email, contact;
};

class SupplierListRun
{
public:
    SupplierListRun() : m_session(1000), m_raw(m_session.raw())
    {
        addSuppliers();
        std::printf("Supplier list against raw SQLite, %d suppliers (settings: %s)\n", kSuppliers,
                    m_raw.settings().c_str());
        openListPanel(m_list, m_session);
        QCoreApplication::processEvents();
        Resource::Helper* helper = basSuppliers::Library().helper();
        if (!helper)
            fail("the language file could not be read");
        m_statement = helper->Translate(40503);
    }

    void runAll()
    {
        refreshToWholeList();
        sortByTelephone();
    }

private:
    // Untimed: the suppliers in one transaction, raw.
    void addSuppliers()
    {
        RawDatabase::Statement(m_raw, "BEGIN").run();
        RawDatabase::Statement insert(
            m_raw, "INSERT INTO suppliers (name, telephone, email, contact, distributor_yn, "
                   "manufacturer_yn, deleted_yn) VALUES (?1, ?2, ?3, ?4, ?5, 0, 0)");
        for (int i = 0; i < kSuppliers; ++i) {
            const std::string name = "Supplier " + std::to_string((i * 7919) % kSuppliers);
            const std::string phone = "555-" + std::to_string(10000 + (i * 104729) % 90000);
            const std::string mail = "shop" + std::to_string(i) + "@example.com";
            sqlite3_stmt* s = insert.get();
            sqlite3_bind_text(s, 1, name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(s, 2, phone.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(s, 3, mail.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(s, 4, "Ann", -1, SQLITE_STATIC);
            sqlite3_bind_int(s, 5, i % 2);
            insert.run();
        }
        RawDatabase::Statement(m_raw, "COMMIT").run();
    }

    Line line(const std::string& work, const std::string& goal) const
    {
        Line made;
        made.work = work;
        made.size = "5,000 suppliers";
        made.goal = goal;
        return made;
    }

    size_t visibleRows() const
    {
        const QTableView* grid = m_list.grid();
        return static_cast<size_t>(grid->viewport()->height() /
                                   grid->verticalHeader()->defaultSectionSize());
    }

    Ids firstRowsDrawn(bool withCount)
    {
        m_list.grid()->viewport()->repaint();
        Ids ids;
        for (int row = 0; row < static_cast<int>(visibleRows()) && row < m_list.model()->rowCount();
             ++row)
            ids.push_back(m_list.model()->idAt(row));
        if (withCount)
            ids.push_back(m_list.model()->rowCount());
        return ids;
    }

    // Where the grid draws its cells, read once: the raw side draws the same texts there.
    struct CellPlaces
    {
        int rowHeight = 0;
        int margin = 0;
        QFont font;
        QColor base, alternate, text;
        std::vector<std::pair<int, int>> columns; // left and width of each of the four
    };

    CellPlaces cellPlaces() const
    {
        const QTableView* grid = m_list.grid();
        CellPlaces places;
        places.rowHeight = grid->verticalHeader()->defaultSectionSize();
        places.margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
        places.font = grid->font();
        const QPalette& palette = grid->palette();
        places.base = palette.color(QPalette::Base);
        places.alternate = palette.color(QPalette::AlternateBase);
        places.text = palette.color(QPalette::Text);
        for (int column = 0; column < 4; ++column)
            places.columns.emplace_back(grid->columnViewportPosition(column),
                                        grid->columnWidth(column));
        return places;
    }

    // The least drawing of the rows a person sees: each row's background and its four texts,
    // cut to their cells as the grid cuts them.
    static void drawRows(QImage& canvas, const CellPlaces& places,
                         const std::vector<const Row*>& rows, size_t shown)
    {
        QPainter painter(&canvas);
        painter.fillRect(canvas.rect(), places.base);
        painter.setFont(places.font);
        painter.setPen(places.text);
        const QFontMetrics metrics(places.font);
        for (size_t i = 0; i < shown; ++i) {
            const Row& row = *rows[i];
            const int top = static_cast<int>(i) * places.rowHeight;
            if (i % 2 == 1)
                painter.fillRect(0, top, canvas.width(), places.rowHeight, places.alternate);
            const std::string* texts[] = {&row.name, &row.telephone, &row.email, &row.contact};
            for (size_t column = 0; column < places.columns.size(); ++column) {
                const auto [left, width] = places.columns[column];
                const QRect cell(left + places.margin, top, width - 2 * places.margin,
                                 places.rowHeight);
                const QString text = QString::fromStdString(*texts[column]);
                const bool fits = text.size() * metrics.maxWidth() <= cell.width();
                painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter,
                                 fits ? text
                                      : metrics.elidedText(text, Qt::ElideRight, cell.width()));
            }
        }
    }

    // Untimed, once: the raw side's picture is the grid's, pixel for pixel, or the two sides
    // would not be doing the same work.
    void requireSamePicture(const Side& layer, const Side& raw, const QImage& canvas)
    {
        layer.prepare();
        layer.work();
        raw.work();
        const QImage grid = m_list.grid()->viewport()->grab().toImage().convertToFormat(
            QImage::Format_ARGB32_Premultiplied);
        if (grid != canvas)
            fail("the raw side's drawing of the sorted rows is not the grid's");
        layer.finish();
    }

    void refresh()
    {
        Parameters bag;
        bag.Add(QStringLiteral("ForceRefresh"), true);
        m_list.Refresh(&bag);
        while (!m_list.listWhole())
            QCoreApplication::processEvents();
    }

    std::vector<Row> rawRows(const char* order)
    {
        RawDatabase::Statement select(m_raw,
                                      KvADO::JetSql::translate(m_statement).toStdString() + order);
        std::vector<Row> rows;
        while (select.step()) {
            sqlite3_stmt* s = select.get();
            rows.push_back(Row{sqlite3_column_int64(s, 0), select.text(1), select.text(2),
                               select.text(3), select.text(4)});
        }
        return rows;
    }

    // The view's statement orders by name; rows of one name by id, as the grid keeps them.
    void refreshToWholeList()
    {
        Side layer;
        layer.prepare = [this] {
            m_list.sortList(QStringLiteral("Supplier"), QStringLiteral("Asc"));
        };
        layer.work = [this] {
            refresh();
            return firstRowsDrawn(true);
        };
        Side raw;
        raw.work = [this] {
            std::vector<Row> rows = rawRows(", ID");
            Ids ids;
            for (size_t i = 0; i < rows.size() && i < visibleRows(); ++i)
                ids.push_back(rows[i].id);
            ids.push_back(static_cast<long long>(rows.size()));
            return ids;
        };
        PairedRun run(
            line("supplier list: refresh of every supplier, all rows in the grid", "≤ 2× raw"));
        // The first read of a list reads its first screen by a statement of its own; a list
        // known to be short is read again whole at once, as every timed run is.
        int firstStatements = 0;
        int statements = 0;
        {
            const StatementCounter counter(m_session.database().Connection()->handle());
            refresh();
            firstStatements = counter.count();
        }
        {
            const StatementCounter counter(m_session.database().Connection()->handle());
            refresh();
            statements = counter.count();
        }
        run.setStatements(statements, 1);
        run.setNote("first read of the list: " + std::to_string(firstStatements) + " statements");
        run.run(layer, raw);
    }

    // Like with like: the panel orders the rows it holds; the raw side the same rows in memory.
    void sortByTelephone()
    {
        const std::vector<Row> held = rawRows(", ID");
        Side layer;
        layer.prepare = [this] {
            m_list.sortList(QStringLiteral("Supplier"), QStringLiteral("Asc"));
        };
        layer.work = [this] {
            m_list.sortList(QStringLiteral("Telephone"), QStringLiteral("Asc"));
            return firstRowsDrawn(false);
        };
        // The sort's settings are written on the event loop's next turn, after the drawing.
        layer.finish = [] { QCoreApplication::processEvents(); };
        const CellPlaces places = cellPlaces();
        QImage canvas(m_list.grid()->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        Side raw;
        raw.work = [this, &held, &places, &canvas] {
            std::vector<const Row*> sorted;
            sorted.reserve(held.size());
            for (const Row& row : held)
                sorted.push_back(&row);
            std::stable_sort(sorted.begin(), sorted.end(), [](const Row* left, const Row* right) {
                const int compared = Fixtures::compareNames(left->telephone, right->telephone);
                return compared != 0 ? compared < 0 : left->id < right->id;
            });
            // The row cut by the grid's foot is drawn too.
            drawRows(canvas, places, sorted, std::min(sorted.size(), visibleRows() + size_t{1}));
            const size_t shown = std::min(sorted.size(), visibleRows());
            Ids ids;
            for (size_t i = 0; i < shown; ++i)
                ids.push_back(sorted[i]->id);
            return ids;
        };
        requireSamePicture(layer, raw, canvas);
        PairedRun run(
            line("supplier list: sort by telephone, command to first rows drawn", "≤ 2× raw"));
        run.setStatements(0, 0);
        run.run(layer, raw);
    }

    LibrarySession m_session;
    RawDatabase& m_raw;
    pnlSuppliers::SupplierList m_list;
    QString m_statement;
};

} // namespace
} // namespace Bench

int main(int argc, char** argv)
{
    Bench::preparePanelProcess();
    QApplication application(argc, argv);
    Bench::SupplierListRun().runAll();
    return 0;
}
