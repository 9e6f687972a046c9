/*
 * Rebuilds lines of text from a page's loose items by grouping them by band number and then
 * sorting by position.
 */
#include "ReportPage.h"

#include <QMap>
#include <algorithm>

namespace Reports {

QList<QList<PageItem>> ReportPage::textRows() const
{
    QMap<int, QList<PageItem>> byBand;
    for (const PageItem& item : m_items) {
        if (item.kind == PageItem::Kind::Text)
            byBand[item.band].append(item);
    }
    QList<QList<PageItem>> rows = byBand.values();
    const auto leftToRight = [](const PageItem& a, const PageItem& b) {
        // Items sharing a left edge go by their top, so stacked texts in a band read downwards.
        return a.rect.left() != b.rect.left() ? a.rect.left() < b.rect.left()
                                              : a.rect.top() < b.rect.top();
    };
    for (QList<PageItem>& row : rows)
        std::stable_sort(row.begin(), row.end(), leftToRight);
    const auto topOf = [](const QList<PageItem>& row) {
        // A band enters the map only with an item appended, so first() is valid.
        int top = row.first().rect.top();
        for (const PageItem& item : row)
            top = std::min(top, item.rect.top());
        return top;
    };
    // Bands with equal tops keep the map's order, which is ascending band number.
    std::stable_sort(
        rows.begin(), rows.end(),
        [&](const QList<PageItem>& a, const QList<PageItem>& b) { return topOf(a) < topOf(b); });
    return rows;
}

} // namespace Reports
