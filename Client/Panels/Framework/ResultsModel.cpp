/*
 * Keeps a copy of the rows of a Results and serves it to Qt views. setColumns and setResults may
 * come in either order, since both end in findFields, which maps each grid column to a column of
 * the copied rows. After that, events from the Results reach follow, which has place commit the
 * change between the begin and end calls Qt asks for, then emits the row's signal. data reads only
 * the copy, through that map.
 */
#include "ResultsModel.h"

#include <ListRow.h>
#include <Results.h>
#include <Variant.h>

namespace Panels {

ResultsModel::ResultsModel(QObject* parent) : QAbstractTableModel(parent) {}

ResultsModel::~ResultsModel() = default;

void ResultsModel::setColumns(std::vector<ListColumn> columns)
{
    beginResetModel();
    m_columns = std::move(columns);
    // The map is rebuilt with the columns because data indexes m_fields by grid column without a
    // check, so both vectors must have the same length.
    findFields();
    endResetModel();
}

void ResultsModel::findFields()
{
    m_fields.clear();
    for (const ListColumn& column : m_columns)
        m_fields.push_back(column.field.isEmpty() ? -1 : m_rows.columnOf(column.field));
}

void ResultsModel::setHeaders(const QStringList& headers)
{
    m_headers = headers;
    // The last section is the column count less one, which would be -1 with no columns, so nothing
    // is announced then.
    if (!m_columns.empty())
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, static_cast<int>(m_columns.size()) - 1);
}

void ResultsModel::setResults(TW3Lib::Results* results)
{
    beginResetModel();
    // The old connections are cut before the new rows load; otherwise a change in the former
    // Results would be committed into the copy of the new one.
    for (const QMetaObject::Connection& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_results = results;
    m_rows.load(results);
    // The fields are looked up in the rows just loaded, so this must come after the load.
    findFields();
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
    // A record that saves itself replaces its row without a removal event (that is a change);
    // only a deletion raises one.
    m_connections << m_rows.follow(
        m_results, this,
        [this](TW3Lib::ListRows::Event event, const TW3Lib::ListRows::Change& change) {
            follow(event, change);
        });
    // The copy would outlive its Results, so it is emptied when the Results is destroyed. The
    // reset tells the views that their indexes are gone.
    m_connections << connect(m_results, &QObject::destroyed, this, [this] {
        beginResetModel();
        m_rows.clear();
        endResetModel();
    });
}

void ResultsModel::follow(TW3Lib::ListRows::Event event, const TW3Lib::ListRows::Change& change)
{
    using Event = TW3Lib::ListRows::Event;
    // The first row of a list that had none names its columns.
    if (event != Event::Removed && (m_fields.empty() || m_fields.front() < 0))
        findFields();
    // The change is placed before its signal goes out, so a listener that calls rowOfId finds an
    // added row and no longer finds a removed one.
    place(change);
    switch (event) {
    case Event::Added:
        Q_EMIT rowAdded(change.id);
        break;
    case Event::Changed:
        Q_EMIT rowChanged(change.id);
        break;
    case Event::Removed:
        Q_EMIT rowRemoved(change.id);
        break;
    }
}

// One row moves, appears, goes or changes in its place; the view keeps the others, its
// selection and its scroll position.
void ResultsModel::place(const TW3Lib::ListRows::Change& change)
{
    const int last = columnCount() - 1;
    // A row that keeps its position needs no structural notice: the new values are committed
    // first, so a view that repaints on dataChanged reads them.
    if (change.from >= 0 && change.to == change.from) {
        m_rows.commit(change);
        Q_EMIT dataChanged(index(change.to, 0), index(change.to, last));
    } else if (change.from >= 0 && change.to >= 0) {
        // The place before which the row goes, counted with the row still in its old place.
        const int destination = change.to > change.from ? change.to + 1 : change.to;
        // A row going from 2 to 5 is announced with destination 6, one going from 5 to 2 with
        // destination 2. Qt refuses a destination equal to the row or the one after it, which
        // cannot occur here because the branch above took the unmoved rows.
        beginMoveRows(QModelIndex(), change.from, change.from, QModelIndex(), destination);
        m_rows.commit(change);
        endMoveRows();
        // The move tells the view only about the position; the values of the row may have changed
        // too, so it is also repainted.
        Q_EMIT dataChanged(index(change.to, 0), index(change.to, last));
    } else if (change.from >= 0) {
        // Qt wants the begin call while the row is still counted and the end call once it is gone,
        // so the commit stands between them.
        beginRemoveRows(QModelIndex(), change.from, change.from);
        m_rows.commit(change);
        endRemoveRows();
    } else if (change.to >= 0) {
        beginInsertRows(QModelIndex(), change.to, change.to);
        m_rows.commit(change);
        endInsertRows();
    } else {
        m_rows.commit(change); // a row the filter hides before and after
    }
}

// Searches the grid's columns by their key, ignoring case; the columns of the rows are found by
// field name through m_rows.columnOf instead.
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
    if (!m_results)
        return false;
    // Asking again for the order and filter in force skips the reset, which would cost the view
    // its selection and scroll position.
    if (m_rows.arrangedAs(sort, filter))
        return true;
    beginResetModel();
    const bool arranged = m_rows.arrange(sort, filter);
    // The reset is closed whether or not the arrangement was accepted, since a refused filter
    // changes the rows shown as well.
    endResetModel();
    return arranged;
}

qint32 ResultsModel::idAt(int row) const
{
    return m_rows.idAt(row);
}

int ResultsModel::rowOfId(qint32 id) const
{
    return m_rows.positionOf(id);
}

QVariant ResultsModel::valueAt(int row, const QString& field) const
{
    return m_rows.value(row, m_rows.columnOf(field));
}

int ResultsModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and the cells of a table have no children, hence 0 here and in
    // columnCount.
    return parent.isValid() ? 0 : m_rows.count();
}

int ResultsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant ResultsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.column() >= columnCount() || index.row() >= rowCount())
        return QVariant();
    const auto column = static_cast<size_t>(index.column());
    const ListColumn& declared = m_columns[column];
    if (role == Qt::TextAlignmentRole)
        return QVariant(int(declared.alignment));
    if (role != Qt::DisplayRole && role != Qt::DecorationRole && role != ValueRole &&
        role != Qt::ForegroundRole)
        return QVariant();
    // A cell whose value cannot be shown stays empty; the rest of the row shows.
    try {
        if (role == Qt::ForegroundRole) {
            // The colour function gets the whole row, so a cell's colour can depend on other
            // fields than its own. No function or an invalid colour leaves the view's default.
            const QColor colour =
                declared.colour ? declared.colour(m_rows.row(index.row())) : QColor();
            return colour.isValid() ? QVariant(colour) : QVariant();
        }
        if (role == Qt::DecorationRole) {
            const int icon = declared.icon ? declared.icon(m_rows.row(index.row())) : -1;
            // The number is a position in m_icons: with three icons, 0 to 2 give a picture, and -1
            // or 3 give none.
            return icon >= 0 && icon < m_icons.size() ? QVariant(m_icons.at(icon)) : QVariant();
        }
        const QVariant value = m_rows.value(index.row(), m_fields[column]);
        // The raw value is answered before the tests below, so callers get it for icon columns and
        // null fields too.
        if (role == ValueRole)
            return value;
        // A column with an icon function shows its picture alone, never the value as text beside
        // it.
        if (declared.icon || Vb::isNull(value) || !value.isValid())
            return QVariant();
        return declared.text ? declared.text(value) : Vb::CStr(value);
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
    // Row headers and sections out of range go to Qt's default, which also keeps the index into
    // m_columns below within bounds.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    // value() gives an empty text past the end of the list, so there may be fewer headers than
    // columns.
    if (role == Qt::DisplayRole)
        return m_headers.value(section);
    if (role == Qt::DecorationRole && !m_headerIcons.value(section).isNull())
        return m_headerIcons.value(section);
    if (role == Qt::TextAlignmentRole)
        return QVariant(int(m_columns[static_cast<size_t>(section)].headerAlignment));
    return QVariant();
}

} // namespace Panels
