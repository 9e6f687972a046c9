/*
 * Keeps the state the shopping dialogs share, one library context made on first use, and reads the
 * measure system and the Total column's corner through it or a grid, with a plain fallback for
 * each.
 */
#include "basShopping.h"

#include "LibraryContext.h"

#include <Application.h>
#include <Options.h>
#include <Swallowed.h>

#include <vbalGrid.h>

namespace basShopping {

Panels::LibraryContext& Library()
{
    static Panels::LibraryContext library(QStringLiteral("pnlShopping"), QStringLiteral("Shopping"),
                                          QStringLiteral("3.0.1"));
    return library;
}

Panels::PanelServices Services()
{
    return Panels::PanelServices(Library());
}

qint32 measureSystem()
{
    // Stays 1 when there is no application or the option cannot be read.
    qint32 system = 1;
    if (TW3Lib::Application* application = Library().application())
        Platform::guardLoadStep("read the measure system", "metric is offered",
                                [&] { system = application->Options()->MeasureSystem(); });
    return system;
}

std::optional<QPoint> totalColumnCorner(vbalGrid* grid)
{
    // The corner is taken from row 1, so an empty grid has none.
    if (!grid || grid->Rows() == 0 || grid->ColumnWidth(QStringLiteral("Total")) <= 0)
        return std::nullopt;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    if (!grid->CellBoundary(1, QStringLiteral("Total"), left, top, width, height))
        return std::nullopt;
    return QPoint(left, top);
}

} // namespace basShopping
