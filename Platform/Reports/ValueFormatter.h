#pragma once

#include <QString>
#include <QVariant>

namespace Reports {

// The OutputFormat of a field: number patterns ("0.00", "#,##0", "0%", "$#,##0.00"), date
// patterns ("dd/mm/yyyy", "mmmm d, yyyy", "hh:nn") and the named formats "Short Date",
// "Long Date", "Short Time", "Long Time", "General Date", "Currency", "Fixed", "Standard" and
// "Percent". Values a pattern does not fit are shown as they are.
class ValueFormatter
{
public:
    static QString format(const QVariant& value, const QString& pattern);

private:
    static QString plainText(const QVariant& value);
    static bool isDatePattern(const QString& pattern);
    static QString formatDate(const QVariant& value, const QString& pattern);
    static QString formatNumber(double number, const QString& pattern);
    static QString qtDatePattern(const QString& pattern);
};

} // namespace Reports
