/*
 * Runs a statement, reads its whole result into memory and serves it as an ADO-style cursor with
 * filtering, sorting, searching and editing. The full row list feeds the view, the filtered and
 * sorted list in which positions count; moveTo() sets the position and refreshFields() copies that
 * row into the shared Fields object. A value written to a field comes back through fieldWritten(),
 * which opens an edit. Update() sends the edit to the table unless the recordset is detached, and
 * the public moves complete a pending edit before they leave the row.
 */
#include "Recordset.h"

#include "DatabaseErrors.h"
#include "FilterCriteria.h"
#include "Variant.h"

#include <QRegularExpression>
#include <algorithm>
#include <numeric>
#include <sqlite3.h>
#include <vector>

namespace KvADO {

namespace {

// Accepts a bare, bracketed or double-quoted name with at most one dotted part after it: [Order
// Lines] and main.Items pass, while SELECT * FROM Items fails at the first space. The lone word
// SELECT fits the pattern, hence the second test.
bool isTableName(const QString& source)
{
    static const QRegularExpression name(QStringLiteral(
        R"(^(\[[^\]]+\]|"[^"]+"|[A-Za-z_][A-Za-z0-9_$]*)(\.(\[[^\]]+\]|"[^"]+"|[A-Za-z_][A-Za-z0-9_$]*))?$)"));
    return name.match(source).hasMatch() &&
           source.compare(QLatin1String("SELECT"), Qt::CaseInsensitive) != 0;
}

} // namespace

struct Recordset::Criteria
{
    FilterCriteria filter;
    bool refused = false; // the filter in force was refused: no row passes
    SortOrder sort;
    bool sorted = false;
};

Recordset::Recordset() : m_criteria(std::make_unique<Criteria>()), m_fields(new KvADO::Fields(this))
{
    // Field writes by callers reach the row through this callback. Loading a row uses
    // setValueQuietly() instead, so that showing a row does not open an edit on it.
    m_fields->setWriteObserver(
        [this](int position, const QVariant& value) { fieldWritten(position, value); });
}

Recordset::~Recordset() = default;

// The caller owns the returned recordset.
Recordset* Recordset::open(const std::shared_ptr<Connection>& connection, const QString& source,
                           const QVariantList& parameters, const OpenOptions& options)
{
    const QString trimmed = source.trimmed();
    // A table flag decides by itself; otherwise a source shaped like a name counts as a table
    // unless the caller declared it command text. Items becomes SELECT * FROM Items, but with
    // adCmdText it is sent as it stands.
    const bool table = (options.commandType & (adCmdTable | adCmdTableDirect)) != 0 ||
                       (options.commandType != adCmdText && isTableName(trimmed));
    const QString sql = table ? QStringLiteral("SELECT * FROM ") + trimmed : source;
    // A plain query stays prepared for the next open of the same text (a collection's lines
    // are read by one text for every owner); a checked statement from stored data is prepared
    // and checked every time.
    const bool kept = options.check == Connection::Check::None &&
                      sql.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive);
    Connection::Statement statement = connection->prepare(sql, kept, options.check);
    connection->bindAll(statement.get(), parameters);

    std::unique_ptr<Recordset> recordset(new Recordset());
    recordset->m_connection = connection;
    recordset->m_options = options;
    recordset->m_cacheSize = options.cacheSize;
    sqlite3_stmt* handle = statement.get();
    const int count = sqlite3_column_count(handle);
    // No result columns means a statement that returns no rows. It is stepped to its end so that
    // it takes full effect, and the recordset goes back before m_open is set.
    if (count == 0) {
        while (connection->step(handle) == SQLITE_ROW) {
        }
        return recordset.release();
    }
    // A kept statement's column descriptions are read once, not on every open.
    const ResultColumns& described = statement.columns();
    QList<Column> columns;
    columns.reserve(count);
    for (int i = 0; i < count; ++i) {
        columns.append({described.names.at(i), described.kinds.at(i), described.databases.at(i),
                        described.tables.at(i), described.origins.at(i)});
    }
    recordset->setColumns(columns);
    recordset->readRows(handle);
    recordset->m_open = true;
    recordset->rebuildView();
    recordset->moveTo(0);
    return recordset.release();
}

// The one-based column number keeps repeated names apart: a second Id at index 3 is added as Id_4.
void Recordset::setColumns(const QList<Column>& columns)
{
    m_columns = columns;
    for (int i = 0; i < m_columns.size(); ++i) {
        const Column& column = m_columns.at(i);
        // Two columns of one name (a join): the first is the one reached by name.
        if (m_fields->positionOf(column.name) < 0)
            m_fields->addColumn(column.name);
        else
            m_fields->addColumn(column.name + QLatin1Char('_') + QString::number(i + 1));
        m_fields->setType(i, ColumnType::adoType(column.kind));
        m_columnPositions.insert(column.name.toCaseFolded(), i);
        m_kinds.push_back(column.kind);
    }
    // The store and the scratch values are sized by the column count, so the columns must be set
    // before the first row is added.
    m_store.reset(m_columns.size());
    m_current.resize(m_columns.size());
}

void Recordset::readRows(sqlite3_stmt* statement)
{
    // open() still holds the connection while this runs, so the lock succeeds.
    std::shared_ptr<Connection> connection = m_connection.lock();
    QList<int> untyped;
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns.at(i).kind == ColumnType::Unknown)
            untyped.append(i);
    }
    LocalDates* dates = &connection->localDates();
    while (connection->step(statement) == SQLITE_ROW)
        m_rows.append(m_store.appendRead(statement, m_kinds.data(), dates));
    // Expressions have no declared type: their first value tells it.
    for (int column : std::as_const(untyped)) {
        // The first value that is not null settles the type and ends the search; a column of nulls
        // keeps the type setColumns() gave it.
        for (const Row row : std::as_const(m_rows)) {
            const QVariant value = m_store.value(row, column);
            if (Vb::isNull(value))
                continue;
            int type = ColumnType::adVariant;
            switch (value.typeId()) {
            case QMetaType::Int:
                type = ColumnType::adInteger;
                break;
            case QMetaType::LongLong:
                type = ColumnType::adBigInt;
                break;
            case QMetaType::Double:
                type = ColumnType::adDouble;
                break;
            case QMetaType::QString:
                type = ColumnType::adVarWChar;
                break;
            case QMetaType::QByteArray:
                type = ColumnType::adLongVarBinary;
                break;
            default:
                break;
            }
            m_fields->setType(column, type);
            break;
        }
    }
}

QVariantList Recordset::valuesOf(Row row) const
{
    return m_store.values(row);
}

void Recordset::requireOpen() const
{
    if (!m_open)
        throw DatabaseErrors::ado(DatabaseErrors::Ado::ObjectClosed);
}

// After Delete() the position already names the following row, but the deletion mark keeps that
// row from counting as current until the next move.
bool Recordset::hasCurrent() const
{
    return !m_currentDeleted && m_position >= 0 && m_position < m_view.size();
}

void Recordset::requireCurrent() const
{
    requireOpen();
    if (!hasCurrent() && m_editMode != adEditAdd)
        throw DatabaseErrors::ado(DatabaseErrors::Ado::NoCurrentRecord);
}

// A detached recordset may be edited in memory whatever lock type it was opened with.
void Recordset::requireUpdatable() const
{
    requireOpen();
    if (!m_detached && m_options.lockType == adLockReadOnly)
        throw DatabaseErrors::ado(DatabaseErrors::Ado::NotUpdatable);
}

bool Recordset::isEOF() const
{
    requireOpen();
    // An empty view is at its end and at its beginning at once, although moveTo() puts its
    // position at 0.
    return m_view.isEmpty() || m_position >= m_view.size();
}

bool Recordset::isBOF() const
{
    requireOpen();
    return m_view.isEmpty() || m_position < 0;
}

int Recordset::RecordCount() const
{
    requireOpen();
    return m_view.size();
}

// Callers count from one: in a view of 3 rows the inner positions 0 to 2 read as 1 to 3, -1 reads
// as adPosBOF and 3 as adPosEOF.
int Recordset::AbsolutePosition() const
{
    requireOpen();
    if (m_view.isEmpty())
        return adPosUnknown;
    if (m_position < 0)
        return adPosBOF;
    if (m_position >= m_view.size())
        return adPosEOF;
    return m_position + 1;
}

void Recordset::setAbsolutePosition(int position)
{
    requireOpen();
    // Checked before the pending edit is completed, so a refused position leaves the edit open.
    if (position < 1 || position > m_view.size())
        throw DatabaseErrors::ado(DatabaseErrors::Ado::WrongArguments);
    completePendingEdit();
    moveTo(position - 1);
}

QVariant Recordset::Filter() const
{
    requireOpen();
    // No filter reads back as the number 0, not as an empty string; a refused filter still reads
    // back as its text.
    if (m_filterText.isEmpty())
        return QVariant(0);
    return QVariant(m_filterText);
}

// A string is parsed as criteria, an empty one clears the filter, and a number other than 0 is
// refused. The view is rebuilt and the position reset before a refusal is thrown, so the recordset
// is consistent when the caller catches it.
void Recordset::setFilter(const QVariant& criteria)
{
    requireOpen();
    completePendingEdit();
    QString text;
    bool readable = true;
    if (criteria.typeId() == QMetaType::QString) {
        text = criteria.toString().trimmed();
    } else if (!Vb::isBlank(criteria) && Vb::isNumeric(criteria) && Vb::CLng(criteria) != 0) {
        text = Vb::CStr(criteria);
        readable = false;
    }
    FilterCriteria parsed;
    if (readable && !text.isEmpty()) {
        readable = parsed.parse(text);
        // Criteria that parse but name an unknown column are refused as a whole; rebuildView()
        // would otherwise match that column as an invalid value in each row.
        for (const QString& column : parsed.columns())
            readable = readable && columnIndex(column) >= 0;
    }
    // A refused filter stays in force and shows no row, so that no caller takes every row for
    // a match; the next filter replaces it.
    m_criteria->filter = readable ? parsed : FilterCriteria();
    m_criteria->refused = !readable;
    m_filterText = text;
    rebuildView();
    moveTo(0);
    if (!readable)
        throw DatabaseErrors::ado(DatabaseErrors::Ado::WrongArguments);
}

// Unlike a refused filter, a refused sort leaves the previous order and view in force, because
// parsing and the column check come before the members are assigned.
void Recordset::setSort(const QString& sort)
{
    requireOpen();
    completePendingEdit();
    SortOrder order;
    if (!order.parse(sort))
        throw DatabaseErrors::ado(DatabaseErrors::Ado::WrongArguments);
    for (const SortOrder::Key& key : order.keys()) {
        if (columnIndex(key.column) < 0)
            throw DatabaseErrors::ado(DatabaseErrors::Ado::ItemNotFound);
    }
    m_criteria->sort = order;
    // An order without keys turns sorting off, and the rebuilt view returns to the order of
    // m_rows.
    m_criteria->sorted = !order.keys().isEmpty();
    m_sortText = sort.trimmed();
    rebuildView();
    moveTo(0);
}

KvADO::Fields* Recordset::Fields() const
{
    return m_fields;
}

QObject* Recordset::ActiveConnection() const
{
    if (m_detached)
        return nullptr;
    return m_connection.lock().get();
}

// Only null is accepted, and it detaches the recordset: from then on Update() and Delete() change
// the rows in memory and skip the database.
void Recordset::setActiveConnection(QObject* connection)
{
    if (connection)
        throw DatabaseErrors::ado(DatabaseErrors::Ado::WrongArguments);
    m_detached = true;
    m_connection.reset();
}

// Ignores case and surrounding spaces; gives -1 for an unknown name.
int Recordset::columnIndex(const QString& name) const
{
    return m_columnPositions.value(name.trimmed().toCaseFolded(), -1);
}

// Starts again from m_rows, so a new filter replaces the old one instead of narrowing it. Edits do
// not call this: a changed or added row stays where it is, even if it no longer passes the filter,
// until the filter or sort is set again. Callers must set the position afterwards, since the old
// one may not fit the new view.
void Recordset::rebuildView()
{
    m_view.clear();
    if (m_criteria->refused)
        return;
    const bool filtered = !m_criteria->filter.isEmpty();
    if (filtered) {
        for (const Row row : std::as_const(m_rows)) {
            const auto valueOf = [this, row](const QString& column) {
                const int index = columnIndex(column);
                return index < 0 ? QVariant() : m_store.value(row, index);
            };
            if (m_criteria->filter.matches(valueOf))
                m_view.append(row);
        }
    } else {
        // Every row: the list is shared until one of the two changes.
        m_view = m_rows;
    }
    if (!m_criteria->sorted)
        return;
    sortView();
}

void Recordset::sortView()
{
    // Each value is read for sorting once, then the rows' positions are sorted by them.
    std::vector<SortColumn> columns;
    for (const SortOrder::Key& key : m_criteria->sort.keys()) {
        const int column = columnIndex(key.column);
        SortColumn values{{}, key.descending};
        values.values.reserve(m_view.size());
        for (const Row row : std::as_const(m_view))
            values.values.push_back(m_store.sortValue(row, column));
        columns.push_back(std::move(values));
    }
    QList<Row> sorted;
    sorted.reserve(m_view.size());
    // The positions refer to the view before sorting, so the rows are gathered in a new list
    // first: rows A, B, C with positions 2, 0, 1 give C, A, B.
    for (const int position : sortedPositions(columns))
        sorted.append(m_view.at(position));
    m_view = std::move(sorted);
}

void Recordset::moveTo(int position)
{
    // The range runs from -1, before the first row, to the size, behind the last: in a view of 5
    // rows, 9 becomes 5. A pending edit must be completed or cancelled before this call, because
    // Update() works on the row at m_position.
    m_position = std::clamp(position, -1, static_cast<int>(m_view.size()));
    if (m_view.isEmpty())
        m_position = 0;
    m_currentDeleted = false;
    refreshFields();
}

// m_handed points at the bytes of the row the fields last received, and m_handedValid names one
// column that held a valid value then, or -1. The same bytes mean there is nothing to do; other
// bytes can be compared so that just the changed columns are handed over. The valid column serves
// as a probe: if its field reads back invalid, the fields were emptied and need a full load.
void Recordset::refreshFields()
{
    if (!hasCurrent()) {
        m_handed = nullptr;
        m_handedValid = -1;
        for (int i = 0; i < m_columns.size(); ++i)
            m_fields->setValueQuietly(i, Vb::empty());
        return;
    }
    // Fields.Clear empties every field without telling: then they all need their values.
    if (m_handedValid < 0 || !m_fields->valueAt(m_handedValid).isValid())
        m_handed = nullptr;
    const Row row = m_view.at(m_position);
    if (m_handed && m_handed == m_store.bytesOf(row))
        return;
    // Comparing pays when most values repeat from row to row (wide rows of defaults); when most
    // differ, all are given, and comparing is tried again now and then.
    const bool compare = m_comparingPays || ++m_refreshesSinceCompared % 16 == 0;
    const unsigned char* before = compare ? m_handed : nullptr;
    // A walk reads the row after this one next: in sorted order it lies elsewhere in memory.
    if (m_criteria->sorted && m_position + 1 < m_view.size())
        m_store.prefetch(m_view.at(m_position + 1));
    m_handed = m_store.changedValues(row, before, m_current.data(), m_changed);
    // Comparing stays on while at most half the columns change: of 10 columns, 5 changes keep it
    // on and 6 turn it off. While it is off, one refresh in 16 compares again.
    if (before)
        m_comparingPays = 2 * static_cast<qsizetype>(m_changed.size()) <= m_columns.size();
    for (const int column : std::as_const(m_changed)) {
        QVariant& value = m_current[static_cast<std::size_t>(column)];
        // Read before the value is moved away below. If the probe column turns invalid, a later
        // valid column in the list takes its place; if none does, the next refresh loads the row
        // in full.
        const bool valid = value.isValid();
        if (!valid && column == m_handedValid)
            m_handedValid = -1;
        else if (valid && m_handedValid < 0)
            m_handedValid = column;
        // The decoded values are scratch room: handing them over spares a copy of each.
        m_fields->setValueQuietly(column, std::move(value));
    }
}

// The first write to a row saves all its values, which Update() passes on as the old row and
// CancelUpdate() puts back. A row being added is already in adEditAdd mode and has no old values
// to save.
void Recordset::fieldWritten(int position, const QVariant& value)
{
    // The field holds the written value even when the write is refused below.
    m_handed = nullptr;
    requireCurrent();
    requireUpdatable();
    const Row row = m_view.at(m_position);
    QVariant* values = m_store.edit(row);
    if (m_editMode == adEditNone) {
        // Into the room the last edit left, rather than a new list for every edited row.
        m_editOriginal.resize(m_columns.size());
        std::copy(values, values + m_columns.size(), m_editOriginal.begin());
        m_editMode = adEditInProgress;
    }
    // Must follow the copy above, or the saved row would already contain the new value.
    values[position] = value;
}

void Recordset::completePendingEdit()
{
    // An exception from Update() leaves the calling move before it changes the position, so the
    // edit stays open on its row.
    if (m_editMode != adEditNone)
        Update();
}

void Recordset::MoveFirst()
{
    requireOpen();
    completePendingEdit();
    moveTo(0);
}

void Recordset::MoveLast()
{
    requireOpen();
    completePendingEdit();
    moveTo(m_view.isEmpty() ? 0 : m_view.size() - 1);
}

void Recordset::MoveNext()
{
    requireOpen();
    // Stepping off the last row is allowed once: with 3 rows, the move from position 2 goes to 3
    // and the next call throws.
    if (isEOF())
        throw DatabaseErrors::ado(DatabaseErrors::Ado::NoCurrentRecord);
    completePendingEdit();
    // After Delete the row behind the deleted one already sits at the current position.
    moveTo(m_currentDeleted ? m_position : m_position + 1);
}

void Recordset::MovePrevious()
{
    requireOpen();
    if (isBOF())
        throw DatabaseErrors::ado(DatabaseErrors::Ado::NoCurrentRecord);
    completePendingEdit();
    // Needs no case for a deleted row: the one before it still sits at the position minus one.
    moveTo(m_position - 1);
}

// The new row goes to the end of the view whatever the sort or filter, and reaches the table when
// Update() runs.
void Recordset::AddNew()
{
    requireUpdatable();
    completePendingEdit();
    const Row row = m_store.appendEdited(Vb::empty());
    m_positionBeforeAdd = m_position;
    // Both lists need the row: m_view makes it current, and m_rows keeps it for later rebuilds.
    m_rows.append(row);
    m_view.append(row);
    m_position = m_view.size() - 1;
    m_currentDeleted = false;
    m_editMode = adEditAdd;
    m_editOriginal.clear();
    refreshFields();
}

void Recordset::Update()
{
    requireOpen();
    if (m_editMode == adEditNone)
        return;
    const Row row = m_view.at(m_position);
    QVariant* values = m_store.edit(row);
    // The table is written before the edit state is cleared. If the write throws, the mode and the
    // old values remain, so the caller can correct the fields and try again or call
    // CancelUpdate().
    if (!m_detached) {
        if (m_editMode == adEditAdd)
            writer().insert(*writableConnection(), values);
        else
            writer().update(*writableConnection(), values, m_editOriginal.constData());
    }
    // An update stores what the fields were given, so they hold the row as it now stands; a new
    // row shows what the table made of it, handed over as the values to be stored rather than
    // read back from them (they read back the same).
    if (m_editMode == adEditAdd) {
        m_handedValid = -1;
        for (int column = 0; column < m_columns.size(); ++column) {
            m_fields->setValueQuietly(column, values[column]);
            if (m_handedValid < 0 && values[column].isValid())
                m_handedValid = column;
        }
    }
    m_store.settle(row);
    // The fields already hold this row, so noting its settled bytes lets the refresh below return
    // at once while the probe column is valid.
    m_handed = m_store.bytesOf(row);
    m_editMode = adEditNone;
    m_editOriginal.clear();
    refreshFields();
}

void Recordset::CancelUpdate()
{
    requireOpen();
    if (m_editMode == adEditAdd) {
        // A cancelled new row must leave the view, the row list and the store together, or a later
        // rebuild would bring it back.
        const Row row = m_view.takeAt(m_position);
        m_rows.removeOne(row);
        m_store.drop(row);
        m_editMode = adEditNone;
        moveTo(m_positionBeforeAdd);
        return;
    }
    if (m_editMode == adEditInProgress) {
        const Row row = m_view.at(m_position);
        std::copy(m_editOriginal.cbegin(), m_editOriginal.cend(), m_store.edit(row));
        m_store.settle(row);
    }
    m_editMode = adEditNone;
    m_editOriginal.clear();
    // fieldWritten() cleared m_handed, so after a cancelled change this loads all the restored
    // values into the fields.
    refreshFields();
}

void Recordset::Delete()
{
    requireUpdatable();
    // The new row is not in the table yet, so deleting it just cancels the addition.
    if (m_editMode == adEditAdd) {
        CancelUpdate();
        return;
    }
    requireCurrent();
    const Row row = m_view.at(m_position);
    if (!m_detached) {
        // The table still holds the row as it was before an unfinished edit, so the writer gets
        // the saved values rather than the changed ones.
        const QVariantList original =
            m_editMode == adEditInProgress ? m_editOriginal : valuesOf(row);
        writer().remove(*writableConnection(), original.constData());
    }
    m_editMode = adEditNone;
    m_editOriginal.clear();
    m_view.removeAt(m_position);
    m_rows.removeOne(row);
    m_store.drop(row);
    // The position stays and now names the following row, or the end. The mark has refreshFields()
    // empty the fields and MoveNext() stay at this position.
    m_currentDeleted = true;
    refreshFields();
}

// The starting row is itself tested when SkipRecords is 0, so repeating a search needs a skip of 1
// to get past the last match. Without a match the position ends behind the last row, or before the
// first when searching backward.
void Recordset::Find(const QString& Criteria, int SkipRecords, int SearchDirection,
                     const QVariant& Start)
{
    requireOpen();
    completePendingEdit();
    FilterCriteria criteria;
    if (!criteria.parse(Criteria) || criteria.isEmpty())
        throw DatabaseErrors::ado(DatabaseErrors::Ado::WrongArguments);
    for (const QString& column : criteria.columns()) {
        if (columnIndex(column) < 0)
            throw DatabaseErrors::ado(DatabaseErrors::Ado::WrongArguments);
    }
    const bool forward = SearchDirection != adSearchBackward;
    // After Delete() the following row sits at the current position: a forward search starts
    // there, a backward one a row earlier.
    int position = m_currentDeleted && !forward ? m_position - 1 : m_position;
    if (Start.isValid() && Vb::isNumeric(Start)) {
        // Numbers other than these two bookmarks leave the start at the current position.
        const int bookmark = Vb::CLng(Start);
        if (bookmark == adBookmarkFirst)
            position = 0;
        else if (bookmark == adBookmarkLast)
            position = m_view.size() - 1;
    }
    if (forward && position < 0)
        position = 0;
    // From position 4, a skip of 2 starts at 6 going forward and at 2 going backward. A start
    // outside the view skips the loop and counts as no match.
    position += forward ? SkipRecords : -SkipRecords;
    for (; position >= 0 && position < m_view.size(); position += forward ? 1 : -1) {
        const Row row = m_view.at(position);
        const auto valueOf = [this, row](const QString& column) {
            const int index = columnIndex(column);
            return index < 0 ? QVariant() : m_store.value(row, index);
        };
        if (criteria.matches(valueOf)) {
            moveTo(position);
            return;
        }
    }
    moveTo(forward ? m_view.size() : -1);
}

// The caller owns the copy, which has its own position, filter and edit state.
Recordset* Recordset::Clone()
{
    requireOpen();
    auto* copy = new Recordset();
    copy->m_connection = m_connection;
    copy->m_detached = m_detached;
    copy->m_options = m_options;
    copy->m_cacheSize = m_cacheSize;
    copy->setColumns(m_columns);
    // Types that readRows() found from the values are not part of m_columns, so they are carried
    // over here.
    for (int i = 0; i < m_columns.size(); ++i)
        copy->m_fields->setType(i, m_fields->typeAt(i));
    // The copy holds the rows in this recordset's sort order, unfiltered.
    QList<Row> ordered = m_rows;
    if (m_criteria->sorted) {
        const QList<Row> visible = m_view;
        for (const Row row : std::as_const(m_rows)) {
            if (!visible.contains(row))
                ordered.removeOne(row);
        }
        ordered = visible + ordered;
    }
    for (const Row row : std::as_const(ordered))
        copy->m_rows.append(copy->m_store.appendShared(m_store, row));
    copy->m_open = true;
    copy->rebuildView();
    copy->moveTo(0);
    return copy;
}

// Drops a pending edit without writing it. A second call throws ObjectClosed.
void Recordset::Close()
{
    requireOpen();
    m_open = false;
    m_rows.clear();
    m_view.clear();
    m_store.reset(m_columns.size());
    // Cleared along with the store, whose bytes it pointed at.
    m_handed = nullptr;
    m_editMode = adEditNone;
    m_position = -1;
}

// The recordset holds its connection weakly, so it may be gone or closed by now; both end in
// ObjectClosed. The returned pointer keeps it alive during the write.
std::shared_ptr<Connection> Recordset::writableConnection() const
{
    std::shared_ptr<Connection> connection = m_connection.lock();
    if (!connection || connection->State() != Connection::adStateOpen)
        throw DatabaseErrors::ado(DatabaseErrors::Ado::ObjectClosed);
    return connection;
}

RowWriter& Recordset::writer()
{
    // Made at the first write, so a recordset that is just read does without it.
    if (!m_writer)
        m_writer = std::make_unique<RowWriter>(m_columns);
    return *m_writer;
}

} // namespace KvADO
