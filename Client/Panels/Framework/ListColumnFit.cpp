#include "ListColumnFit.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>
#include <vector>

namespace Panels {

namespace {

// A column headed by an icon only (a mark) is not one of text; a column without a header may
// still show a remark.
bool holdsText(const QTableView& grid, int column)
{
    const QAbstractItemModel& model = *grid.model();
    return !model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().isEmpty() ||
           !model.headerData(column, Qt::Horizontal, Qt::DecorationRole).isValid();
}

} // namespace

void fitColumnsToText(QTableView& grid)
{
    QHeaderView* header = grid.horizontalHeader();
    const int count = header->count();
    std::vector<int> spare(static_cast<size_t>(count), 0);
    std::vector<int> lacking(static_cast<size_t>(count), 0);
    int last = count - 1;
    while (last >= 0 && header->isSectionHidden(last))
        --last;
    for (int column = 0; column < count; ++column) {
        if (header->isSectionHidden(column) || !holdsText(grid, column))
            continue;
        const int width = header->sectionSize(column);
        const int cells = static_cast<const QAbstractItemView&>(grid).sizeHintForColumn(column);
        // The last column, which fills the rest, keeps the default width at least.
        const int least = column == last ? header->defaultSectionSize() : 0;
        spare[static_cast<size_t>(column)] =
            std::max(0, width - std::max({cells, header->sectionSizeHint(column), least}));
        lacking[static_cast<size_t>(column)] = std::max(0, cells - width);
    }
    for (int taker = 0; taker < count; ++taker) {
        int& wanted = lacking[static_cast<size_t>(taker)];
        while (wanted > 0) {
            // The column with the most room to spare gives first.
            const auto most = std::max_element(spare.begin(), spare.end());
            if (*most <= 0)
                break;
            const int given = std::min(*most, wanted);
            const int giver = static_cast<int>(most - spare.begin());
            header->resizeSection(giver, header->sectionSize(giver) - given);
            header->resizeSection(taker, header->sectionSize(taker) + given);
            *most -= given;
            wanted -= given;
        }
    }
}

} // namespace Panels
