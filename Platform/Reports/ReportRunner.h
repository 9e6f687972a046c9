#pragma once

#include "ReportPage.h"

#include <QList>
#include <QString>

namespace Reports {

class ActiveReport;
class ReportSection;
struct ReportRows;

// Lays a report's bands out on pages: report header and footer, page header and footer on
// every page, group headers and footers around each run of equal group values, and the
// detail once per row. A band that does not fit goes to a new page; sections may break the
// page before or after them.
class ReportRunner
{
public:
    // Without `bound` rows the detail prints once with no values.
    ReportRunner(const ActiveReport& report, const ReportRows& rows, bool bound);

    // False with a description when a field names a column the rows do not have.
    bool run(QList<ReportPage>& pages, QString& error);

private:
    void sortSections();
    bool checkFields(QString& error) const;
    bool knowsField(const QString& field) const;
    int columnIndex(const QString& column) const;
    QVariant valueOf(const QString& field) const;
    QVariant namedItemValue(const QString& expression) const;
    int firstChangedGroup(int previousRow, int row) const;
    bool sameValue(const QVariant& a, const QVariant& b) const;

    void printRows();
    void place(const ReportSection* section, int row);
    void draw(const ReportSection* section, int top);
    void startPage(bool withPageHeader = true);
    void drawPageHeader();
    void finishPage();
    int contentBottom() const;

    const ActiveReport& m_report;
    const ReportRows& m_rows;
    bool m_bound;

    const ReportSection* m_reportHeader = nullptr;
    const ReportSection* m_pageHeader = nullptr;
    const ReportSection* m_detail = nullptr;
    const ReportSection* m_pageFooter = nullptr;
    const ReportSection* m_reportFooter = nullptr;
    QList<const ReportSection*> m_groupHeaders; // outermost first
    QList<const ReportSection*> m_groupFooters; // by group, nullptr when none
    QList<int> m_groupColumns;

    QList<ReportPage> m_pages;
    ReportPage m_page;
    int m_top = 0;
    bool m_pageHasBody = false;
    bool m_breakPending = false;
    int m_band = 0;
    int m_row = -1;
};

} // namespace Reports
