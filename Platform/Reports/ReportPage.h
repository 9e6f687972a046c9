#pragma once

#include "PageItem.h"

#include <QList>
#include <QSize>

namespace Reports {

// A rendered page: its size and what is drawn on it, in twips.
class ReportPage
{
public:
    ReportPage() = default;
    explicit ReportPage(QSize sizeInTwips) : m_size(sizeInTwips) {}

    QSize size() const { return m_size; }

    const QList<PageItem>& items() const { return m_items; }
    QList<PageItem>& items() { return m_items; }
    void addItem(const PageItem& item) { m_items.append(item); }

    // The text items of each band from top to bottom, each band's items from left to right:
    // the lines of the text exports and the rows of the spreadsheet export.
    QList<QList<PageItem>> textRows() const;

private:
    QSize m_size;
    QList<PageItem> m_items;
};

} // namespace Reports
