/*
 * Turns a report's sections and a set of rows into finished pages. The constructor sorts the
 * sections by type and resolves the group columns; run then checks the field names, walks the rows
 * and hands each band to place, which breaks pages and calls draw. The open page, its next free
 * position and the current row are shared state, and valueOf reads that row while a control builds
 * its items. Report and rows are held by reference and must outlive the runner. Call run once per
 * object, as the page list and band counter are not reset.
 */
#include "ReportRunner.h"
#include "ActiveReport.h"
#include "BandContext.h"
#include "Component.h"
#include "KvError.h"
#include "ReportControl.h"
#include "ReportDataSource.h"
#include "ReportSection.h"

namespace Reports {

ReportRunner::ReportRunner(const ActiveReport& report, const ReportRows& rows, bool bound)
    : m_report(report), m_rows(rows), m_bound(bound)
{
    sortSections();
}

// If a type other than the group ones occurs twice, the last section wins. Group headers keep the
// report's order, so the first is the outermost.
void ReportRunner::sortSections()
{
    QList<const ReportSection*> footers;
    for (const ReportSection* section : m_report.sections()) {
        switch (section->type()) {
        case ReportSection::ReportHeader:
            m_reportHeader = section;
            break;
        case ReportSection::PageHeader:
            m_pageHeader = section;
            break;
        case ReportSection::GroupHeader:
            m_groupHeaders.append(section);
            break;
        case ReportSection::Detail:
            m_detail = section;
            break;
        case ReportSection::GroupFooter:
            footers.append(section);
            break;
        case ReportSection::PageFooter:
            m_pageFooter = section;
            break;
        case ReportSection::ReportFooter:
            m_reportFooter = section;
            break;
        }
    }
    // Footers follow the detail from the innermost group outwards.
    for (int level = 0; level < m_groupHeaders.size(); ++level) {
        // With three headers and three footers, level 0 takes footer 2, the last one, so both
        // lists share one index. A level left without a footer gets nullptr, which place skips.
        const int position = int(m_groupHeaders.size()) - 1 - level;
        m_groupFooters.append(position < footers.size() ? footers.at(position) : nullptr);
    }
    // A header whose field matches no column gets -1. firstChangedGroup then reads null on both
    // rows, so that group restarts only when one outside it does.
    for (const ReportSection* header : m_groupHeaders)
        m_groupColumns.append(columnIndex(header->dataField()));
}

int ReportRunner::columnIndex(const QString& column) const
{
    for (int index = 0; index < m_rows.columns.size(); ++index) {
        if (m_rows.columns.at(index).compare(column, Qt::CaseInsensitive) == 0)
            return index;
    }
    return -1;
}

// A leading "=" marks an expression: a page number, a page count, or item.property. Of the last,
// only the item is checked here, not the property.
bool ReportRunner::knowsField(const QString& field) const
{
    if (!field.startsWith(QLatin1Char('=')))
        return columnIndex(field) >= 0;
    const QString expression = field.mid(1);
    if (expression.compare(QLatin1String("PageNumber"), Qt::CaseInsensitive) == 0 ||
        expression.compare(QLatin1String("PageCount"), Qt::CaseInsensitive) == 0)
        return true;
    const int dot = expression.indexOf(QLatin1Char('.'));
    return dot > 0 && m_report.namedItem(expression.left(dot)) != nullptr;
}

// run calls this before any layout, so an unknown name leaves the caller's pages untouched. Empty
// fields pass as unbound.
bool ReportRunner::checkFields(QString& error) const
{
    for (const ReportSection* section : m_report.sections()) {
        QStringList fields;
        if (section->type() == ReportSection::GroupHeader)
            fields.append(section->dataField());
        for (const ReportControl* control : section->controls())
            fields.append(control->dataField());
        for (const QString& field : fields) {
            if (!field.isEmpty() && !knowsField(field)) {
                error = QStringLiteral("Unknown data field \"%1\" in section \"%2\".")
                            .arg(field, section->objectName());
                return false;
            }
        }
    }
    return true;
}

QVariant ReportRunner::namedItemValue(const QString& expression) const
{
    const int dot = expression.indexOf(QLatin1Char('.'));
    QObject* item = m_report.namedItem(expression.left(dot));
    if (!item)
        return QVariant();
    try {
        return Platform::Component::property(item, expression.mid(dot + 1));
    } catch (const KvError&) {
        // A property that fails to read gives a null value instead of ending the run.
        return QVariant();
    }
}

QVariant ReportRunner::valueOf(const QString& field) const
{
    if (field.startsWith(QLatin1Char('='))) {
        const QString expression = field.mid(1);
        // The open page is not yet in m_pages: with two pages finished, this is page 3. PageCount
        // has no branch here, as the total is known only at the end of run.
        if (expression.compare(QLatin1String("PageNumber"), Qt::CaseInsensitive) == 0)
            return int(m_pages.size()) + 1;
        return namedItemValue(expression);
    }
    const int column = columnIndex(field);
    // m_row is -1 when there are no rows and for an unbound detail, so columns read as null there.
    if (m_row < 0 || column < 0 || m_row >= m_rows.rows.size())
        return QVariant();
    const QVariantList& values = m_rows.rows.at(m_row);
    return column < values.size() ? values.at(column) : QVariant();
}

bool ReportRunner::sameValue(const QVariant& a, const QVariant& b) const
{
    // Text compares without regard to case, as the database sorts it.
    if (a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString)
        return a.toString().compare(b.toString(), Qt::CaseInsensitive) == 0;
    // Two nulls count as equal, so neighbouring rows without a group value share a group.
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a == b;
}

// Goes from the outermost group inwards and stops at the first difference, since a change there
// also ends the groups inside. From (A, X) to (A, Y) gives 1, to (B, X) gives 0; the number of
// groups means no change. Only neighbouring rows are compared, so equal values that stand apart
// form separate groups.
int ReportRunner::firstChangedGroup(int previousRow, int row) const
{
    for (int level = 0; level < m_groupColumns.size(); ++level) {
        const int column = m_groupColumns.at(level);
        const QVariantList& before = m_rows.rows.at(previousRow);
        const QVariantList& now = m_rows.rows.at(row);
        if (!sameValue(before.value(column), now.value(column)))
            return level;
    }
    return int(m_groupColumns.size());
}

bool ReportRunner::run(QList<ReportPage>& pages, QString& error)
{
    if (!checkFields(error))
        return false;
    m_row = m_rows.rows.isEmpty() ? -1 : 0;
    // The report's own header opens the first page, above the page header; a header that
    // stands on a page of its own is followed by none.
    const bool headerFirst = m_reportHeader && m_reportHeader->isVisible();
    startPage(!headerFirst);
    place(m_reportHeader, m_row);
    // If the report header breaks the page after itself, the next band opens a new page and
    // startPage draws the page header there.
    if (headerFirst && m_pages.isEmpty() && !m_breakPending)
        drawPageHeader();
    printRows();
    // m_row is still the row of the last band placed, so the footer's fields read that one.
    place(m_reportFooter, m_row);
    // Runs even when no band was placed, so the result has at least one page; a break still
    // pending adds no blank one.
    finishPage();
    const QString pageCount = QString::number(m_pages.size());
    for (ReportPage& page : m_pages) {
        for (PageItem& item : page.items()) {
            if (item.pageCountField) {
                item.text = pageCount;
                item.pageCountField = false;
            }
        }
    }
    pages = m_pages;
    return true;
}

void ReportRunner::printRows()
{
    if (!m_bound) {
        place(m_detail, -1);
        return;
    }
    const int groups = int(m_groupHeaders.size());
    for (int row = 0; row < m_rows.rows.size(); ++row) {
        // Row 0 opens every group. Later, the changed groups close from the inside out with the
        // previous row, whose values they belong to, and reopen from the outside in with the new
        // one. When nothing changed, neither loop runs.
        const int changed = row == 0 ? 0 : firstChangedGroup(row - 1, row);
        for (int level = groups - 1; row > 0 && level >= changed; --level)
            place(m_groupFooters.at(level), row - 1);
        for (int level = changed; level < groups; ++level)
            place(m_groupHeaders.at(level), row);
        place(m_detail, row);
    }
    if (m_rows.rows.isEmpty())
        return;
    const int last = int(m_rows.rows.size()) - 1;
    for (int level = groups - 1; level >= 0; --level)
        place(m_groupFooters.at(level), last);
}

// The lowest position a body band may reach, and the top of the page footer. A page height of
// 15840, a bottom margin of 1440 and a footer of 360 leave 14040.
int ReportRunner::contentBottom() const
{
    const int footer = m_pageFooter && m_pageFooter->isVisible() ? m_pageFooter->height() : 0;
    return m_report.pageSize().height() - m_report.margins().bottom() - footer;
}

void ReportRunner::place(const ReportSection* section, int row)
{
    if (!section || !section->isVisible())
        return;
    // Set before the break below, so the page footer and page header drawn there read the row of
    // the band about to be placed.
    m_row = row;
    const bool breakNow =
        m_breakPending || section->breaksBefore() || m_top + section->height() > contentBottom();
    m_breakPending = false;
    // Without a body band on the page a break is skipped, so a band taller than the page is drawn
    // at its top with no empty page before it.
    if (breakNow && m_pageHasBody) {
        finishPage();
        startPage();
    }
    draw(section, m_top);
    m_top += section->height();
    m_pageHasBody = true;
    m_breakPending = section->breaksAfter();
}

void ReportRunner::draw(const ReportSection* section, int top)
{
    BandContext context;
    context.origin = QPoint(m_report.margins().left(), top);
    context.band = m_band++;
    // The callback reads m_row when it is called, not when it is made, and needs the runner to be
    // alive.
    context.value = [this](const QString& field) { return valueOf(field); };
    if (section->backColor().isValid()) {
        PageItem background;
        background.kind = PageItem::Kind::Shape;
        background.rect =
            QRect(context.origin, QSize(m_report.pageSize().width() - m_report.margins().left() -
                                            m_report.margins().right(),
                                        section->height()));
        background.foreColor = section->backColor();
        background.backColor = section->backColor();
        background.lineWidth = 1;
        background.band = context.band;
        m_page.addItem(background);
    }
    const PageItem::PageBand pageBand = section == m_pageHeader   ? PageItem::PageBand::Header
                                        : section == m_pageFooter ? PageItem::PageBand::Footer
                                                                  : PageItem::PageBand::None;
    for (const ReportControl* control : section->controls()) {
        if (control->isVisible()) {
            for (PageItem item : control->itemsFor(context)) {
                item.pageBand = pageBand;
                m_page.addItem(item);
            }
        }
    }
}

void ReportRunner::startPage(bool withPageHeader)
{
    // Discards the open page, so finishPage has to store it first.
    m_page = ReportPage(m_report.pageSize());
    m_top = m_report.margins().top();
    m_pageHasBody = false;
    if (withPageHeader)
        drawPageHeader();
}

void ReportRunner::drawPageHeader()
{
    if (m_pageHeader && m_pageHeader->isVisible()) {
        draw(m_pageHeader, m_top);
        m_top += m_pageHeader->height();
    }
}

void ReportRunner::finishPage()
{
    // Drawn before the page is appended, so that PageNumber in the footer still counts this page
    // as the open one.
    if (m_pageFooter && m_pageFooter->isVisible())
        draw(m_pageFooter, contentBottom());
    m_pages.append(m_page);
}

} // namespace Reports
