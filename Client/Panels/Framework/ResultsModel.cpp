#include "ResultsModel.h"

#include <Field.h>
#include <Fields.h>
#include <Recordset.h>
#include <Results.h>
#include <Variant.h>

namespace Panels {

namespace {

qint32 idOfRow(KvADO::Fields* fields)
{
    if (!fields || fields->Count() < 1)
        return 0;
    return Vb::CLng(fields->Item(1)->Value());
}

} // namespace

ResultsModel::ResultsModel(QObject* parent) : QAbstractTableModel(parent) {}

ResultsModel::~ResultsModel() = default;

void ResultsModel::setColumns(std::vector<ListColumn> columns)
{
    beginResetModel();
    m_columns = std::move(columns);
    endResetModel();
}

void ResultsModel::setHeaders(const QStringList& headers)
{
    m_headers = headers;
    if (!m_columns.empty())
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, static_cast<int>(m_columns.size()) - 1);
}

void ResultsModel::setResults(TW3Lib::Results* results)
{
    beginResetModel();
    for (const QMetaObject::Connection& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_results = results;
    connectResults();
    endResetModel();
}

TW3Lib::Results* ResultsModel::results() const
{
    return m_results;
}

void ResultsModel::connectResults()
{
    if (!m_results)
        return;
    // The Results changed its rows before it tells: the view starts afresh on the new ones.
    const auto reset = [this] {
        beginResetModel();
        endResetModel();
    };
    // A record that saves itself replaces its row without a removal event (that is a change);
    // only a deletion raises one.
    m_connections << connect(m_results, &TW3Lib::Results::ItemAdd, this,
                             [this, reset](KvADO::Fields* item) {
                                 reset();
                                 Q_EMIT rowAdded(idOfRow(item));
                             });
    m_connections << connect(m_results, &TW3Lib::Results::ItemChange, this,
                             [this, reset](KvADO::Fields* item) {
                                 reset();
                                 Q_EMIT rowChanged(idOfRow(item));
                             });
    m_connections << connect(m_results, &TW3Lib::Results::ItemRemove, this,
                             [this, reset](const QVariant& id) {
                                 reset();
                                 Q_EMIT rowRemoved(Vb::CLng(id));
                             });
    m_connections << connect(m_results, &QObject::destroyed, this, reset);
}

int ResultsModel::columnOf(const QString& key) const
{
    for (size_t i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].key.compare(key, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

bool ResultsModel::arrange(const QString& sort, const QString& filter)
{
    KvADO::Recordset* rows = m_results ? m_results->Rows() : nullptr;
    if (!rows)
        return false;
    bool arranged = true;
    beginResetModel();
    try {
        // Each of the two orders the whole view again: only what changed is set.
        const QVariant current = rows->Filter();
        const QString currentFilter =
            current.typeId() == QMetaType::QString ? current.toString() : QString();
        if (currentFilter != filter.trimmed())
            rows->setFilter(filter);
        if (rows->Sort() != sort.trimmed())
            rows->setSort(sort);
    } catch (const std::exception&) {
        arranged = false;
    }
    endResetModel();
    return arranged;
}

KvADO::Fields* ResultsModel::fieldsAt(int row) const
{
    KvADO::Recordset* rows = m_results ? m_results->Rows() : nullptr;
    if (!rows || row < 0)
        return nullptr;
    try {
        if (row >= rows->RecordCount())
            return nullptr;
        // Drawing reads a row's cells one after another: move only when the row changes.
        if (rows->AbsolutePosition() != row + 1)
            rows->setAbsolutePosition(row + 1);
        return rows->Fields();
    } catch (const std::exception&) {
        return nullptr;
    }
}

qint32 ResultsModel::idAt(int row) const
{
    return idOfRow(fieldsAt(row));
}

int ResultsModel::rowOfId(qint32 id) const
{
    if (id == 0)
        return -1;
    // Find reads the id column alone; moving to every row would make each row's every value.
    KvADO::Recordset* rows = m_results ? m_results->Rows() : nullptr;
    try {
        KvADO::Fields* fields = rows && rows->RecordCount() > 0 ? rows->Fields() : nullptr;
        if (fields && fields->Count() > 0) {
            rows->Find(fields->Item(1)->Name() + QStringLiteral(" = ") + QString::number(id), 0,
                       KvADO::Recordset::adSearchForward, KvADO::Recordset::adBookmarkFirst);
            return rows->isEOF() ? -1 : rows->AbsolutePosition() - 1;
        }
    } catch (const std::exception&) {
    }
    const int count = rowCount();
    for (int row = 0; row < count; ++row) {
        if (idAt(row) == id)
            return row;
    }
    return -1;
}

QVariant ResultsModel::valueAt(int row, const QString& field) const
{
    KvADO::Fields* fields = fieldsAt(row);
    KvADO::Field* found = fields ? fields->find(field) : nullptr;
    return found ? found->Value() : QVariant();
}

int ResultsModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_results || !m_results->Rows())
        return 0;
    try {
        return m_results->Rows()->RecordCount();
    } catch (const std::exception&) {
        return 0; // a closed recordset: a statement without rows
    }
}

int ResultsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant ResultsModel::cellValue(KvADO::Fields* fields, const ListColumn& column) const
{
    if (column.field.isEmpty())
        return QVariant();
    KvADO::Field* found = fields->find(column.field);
    return found ? found->Value() : QVariant();
}

QVariant ResultsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.column() >= columnCount())
        return QVariant();
    const ListColumn& column = m_columns[static_cast<size_t>(index.column())];
    if (role == Qt::TextAlignmentRole)
        return QVariant(int(column.alignment));
    if (role != Qt::DisplayRole && role != Qt::DecorationRole && role != ValueRole)
        return QVariant();
    KvADO::Fields* fields = fieldsAt(index.row());
    if (!fields)
        return QVariant();
    // A cell that cannot be read stays empty; the rest of the row shows.
    try {
        if (role == Qt::DecorationRole) {
            const int icon = column.icon ? column.icon(*fields) : -1;
            return icon >= 0 && icon < m_icons.size() ? QVariant(m_icons.at(icon)) : QVariant();
        }
        const QVariant value = cellValue(fields, column);
        if (role == ValueRole)
            return value;
        if (column.icon || Vb::isNull(value) || !value.isValid())
            return QVariant();
        return column.text ? column.text(value) : Vb::CStr(value);
    } catch (const std::exception&) {
        return QVariant();
    }
}

void ResultsModel::setHeaderIcons(const QList<QIcon>& icons)
{
    m_headerIcons = icons;
    if (!m_columns.empty())
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, static_cast<int>(m_columns.size()) - 1);
}

QVariant ResultsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return m_headers.value(section);
    if (role == Qt::DecorationRole && !m_headerIcons.value(section).isNull())
        return m_headerIcons.value(section);
    if (role == Qt::TextAlignmentRole)
        return QVariant(int(m_columns[static_cast<size_t>(section)].headerAlignment));
    return QVariant();
}

} // namespace Panels
