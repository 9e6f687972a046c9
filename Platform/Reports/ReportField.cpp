/*
 * Turns a field into one text item: the fixed text when unbound, otherwise the context's value run
 * through ValueFormatter.
 */
#include "ReportField.h"
#include "BandContext.h"
#include "ValueFormatter.h"

namespace Reports {

ReportField::ReportField(QObject* parent) : ReportControl("Field", parent) {}

QList<PageItem> ReportField::itemsFor(const BandContext& context) const
{
    if (m_dataField.isEmpty())
        return {textItem(context, m_text)};
    if (m_dataField.compare(QLatin1String("=PageCount"), Qt::CaseInsensitive) == 0) {
        // The total is not known during layout, so the text stays empty and the flag marks it for
        // filling later.
        PageItem item = textItem(context, QString());
        item.pageCountField = true;
        return {item};
    }
    const QVariant value = context.value ? context.value(m_dataField) : QVariant();
    return {textItem(context, ValueFormatter::format(value, m_outputFormat))};
}

} // namespace Reports
