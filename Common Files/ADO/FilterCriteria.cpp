#include "FilterCriteria.h"

// Placeholder until the criteria parser lands.
namespace KvADO {

struct FilterCriteria::Node
{
};

FilterCriteria::FilterCriteria() = default;
FilterCriteria::~FilterCriteria() = default;
FilterCriteria::FilterCriteria(const FilterCriteria&) = default;
FilterCriteria& FilterCriteria::operator=(const FilterCriteria&) = default;

bool FilterCriteria::parse(const QString& text, QString* error)
{
    if (error)
        *error = QStringLiteral("not available yet");
    return text.trimmed().isEmpty();
}

bool FilterCriteria::isEmpty() const
{
    return !m_root;
}

QStringList FilterCriteria::columns() const
{
    return {};
}

bool FilterCriteria::matches(const ValueOf&) const
{
    return true;
}

bool SortOrder::parse(const QString& text, QString* error)
{
    m_keys.clear();
    if (error)
        error->clear();
    return text.trimmed().isEmpty();
}

int SortOrder::compare(const QVariant& left, const QVariant& right)
{
    return QVariant::compare(left, right) == QPartialOrdering::Less ? -1 : 0;
}

} // namespace KvADO
