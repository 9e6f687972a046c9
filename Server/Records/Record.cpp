/*
 * Gives a record its one-row buffer and the paths by which that row is read, written, loaded and
 * deleted. Init has to come first: it keeps the application and takes an empty row shaped like the
 * record's table, and later accesses turn a column name into a position in that row. Declared
 * columns are changed through write, which converts, compares, stores and announces, while store
 * and storeValue change the row without an event. Loads turn a run-time error into a trace line
 * and a false result.
 */
#include "Record.h"

#include "Application.h"
#include "ColumnType.h"
#include "Database.h"
#include "DatabaseErrors.h"
#include "Fields.h"
#include "KvError.h"
#include "Namespace.h"
#include "Quantities.h"
#include "Transaction.h"
#include "Variant.h"
#include "basServer.h"

namespace TW3Lib {

namespace {

KvError objectNotSet(const QString& source)
{
    return {91, source, QStringLiteral("Object variable or With block variable not set")};
}

} // namespace

Record::Record(QObject* parent) : QObject(parent) {}

Record::~Record() = default;

void Record::Init(TW3Lib::Application* application)
{
    // Kept before anything else because database() reaches the session through it.
    m_application = application;
    KvADO::Fields* row = database()->GetStructure(tableName());
    if (!row)
        throw objectNotSet(className());
    // The record owns the row from here on. A second Init frees the former row, so a pointer taken
    // from fields() does not outlive it.
    m_row.reset(row);
}

KvADO::Database* Record::database() const
{
    // Each link is tested before the next is followed; m_application is a QPointer and reads null
    // once the application is destroyed.
    if (!m_application || !m_application->Session() || !m_application->Session()->Database())
        throw objectNotSet(className());
    return m_application->Session()->Database();
}

QString Record::className() const
{
    const QString name = QString::fromLatin1(metaObject()->className());
    // "TW3Lib::Glass" gives "Glass". A name without a colon gives -1 + 1 = 0, so the whole name is
    // kept.
    return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

qint32 Record::ID() const
{
    // Looks the position up itself instead of calling value(), so a record without a row or
    // without an id column answers 0 and does not throw.
    const int position = m_row ? m_row->positionOf(QString::fromLatin1(column("ID").name)) : -1;
    if (position < 0)
        return 0;
    return Vb::CLng(basServer::NzVariant(m_row->valueAt(position)));
}

void Record::setID(qint32 id)
{
    store(column("ID"), id);
}

QString Record::Name() const
{
    return read<QString>(column("Name"));
}

void Record::setName(const QString& name)
{
    // Stored as given and announced; a row of a collection is not marked changed by it.
    store(column("Name"), name);
    announce(column("Name"));
}

bool Record::IsSystem()
{
    const RecordColumn& system = column("IsSystem");
    if (!hasColumn(QString::fromLatin1(system.name)))
        return false;
    const QVariant flag = rawValue(system);
    // The false is written with store, so repairing an unset flag neither raises an event nor
    // calls columnWritten.
    if (Vb::isNull(flag) || Vb::isEmpty(flag))
        store(system, false);
    return read<bool>(system);
}

void Record::setIsSystem(bool system)
{
    store(column("IsSystem"), system);
}

bool Record::hasColumn(const QString& column) const
{
    return m_row && m_row->positionOf(column) >= 0;
}

QVariant Record::value(const QString& column) const
{
    if (!m_row)
        throw objectNotSet(className());
    return m_row->valueAt(m_row->requirePosition(column));
}

void Record::storeValue(const QString& column, const QVariant& value)
{
    if (!m_row)
        throw objectNotSet(className());
    m_row->setValueAt(m_row->requirePosition(column), value);
}

// Unlike write, this compares nothing and does not call columnWritten: storing the same value
// again still raises the event.
void Record::writeProperty(const QString& column, const QVariant& value,
                           const QString& propertyName)
{
    storeValue(column, value);
    Q_EMIT PropertyChange(propertyName);
}

void Record::write(const RecordColumn& column, const QVariant& value)
{
    const QString name = QString::fromLatin1(column.name);
    const QVariant input = column.storedFormOf(value);
    const QVariant stored = this->value(name);
    // Both sides are compared after the input took its stored form. A skipped write stores
    // nothing, announces nothing and does not reach columnWritten.
    if (column.skips(stored, input))
        return;
    // A handler called here still reads the old value from the row; one called after the store
    // reads the new value and whatever columnWritten has set.
    if (column.announcesBefore(stored, input))
        announce(column);
    storeValue(name, input);
    columnWritten();
    if (column.announcesAfter())
        announce(column);
}

bool Record::writeFinite(const RecordColumn& column, const QVariant& value)
{
    // Tested ahead of write, so a refused number neither touches the row nor raises an event.
    if (!basServer::IsFiniteQuantity(value)) {
        basServer::WriteTrace(-1, className() + QLatin1Char('.') + QLatin1String(column.property),
                              6, QStringLiteral("Overflow"));
        return false;
    }
    write(column, value);
    return true;
}

void Record::store(const RecordColumn& column, const QVariant& value)
{
    storeValue(QString::fromLatin1(column.name), value);
}

QVariant Record::rawValue(const RecordColumn& column) const
{
    return value(QString::fromLatin1(column.name));
}

void Record::announce(const RecordColumn& column)
{
    Q_EMIT PropertyChange(QString::fromLatin1(column.property));
    if (column.alsoNotifies)
        Q_EMIT PropertyChange(QString::fromLatin1(column.alsoNotifies));
}

QString Record::textValue(const QString& column) const
{
    return basServer::NzString(value(column));
}

qint32 Record::longValue(const QString& column) const
{
    return Vb::CLng(basServer::NzVariant(value(column)));
}

double Record::doubleValue(const QString& column) const
{
    return basServer::NzDouble(value(column));
}

bool Record::flagValue(const QString& column) const
{
    const QVariant flag = value(column);
    // Empty is answered here and does not reach NzBoolean; Null does.
    return Vb::isEmpty(flag) ? false : basServer::NzBoolean(flag);
}

bool Record::loadRow(qint32 id)
{
    try {
        // Fills the existing row in place, so pointers from fields() stay valid. Being inside the
        // try, a missing session also ends as a trace line and false.
        const bool found = database()->LoadObject(tableName(), id, m_row.get(), false);
        if (found)
            rowLoaded();
        return found;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Load"), error);
        return false;
    }
}

bool Record::loadRowFrom(const KvADO::Fields& stored)
{
    try {
        if (!m_row)
            throw objectNotSet(className());
        const KvADO::Connection::TableInfo& table =
            database()->Connection()->tableInfo(tableName());
        for (int column = 0; column < table.keys.size(); ++column) {
            // The position is looked up in each row separately, so the two rows need not hold
            // their columns in the same order.
            const int position = m_row->positionOfKey(table.keys.at(column), column);
            const int read = stored.positionOfKey(table.keys.at(column), column);
            // Every column of the table must be in both rows; one missing column ends the load
            // with an error that is traced below.
            if (position < 0 || read < 0)
                throw KvADO::DatabaseErrors::ado(KvADO::DatabaseErrors::Ado::ItemNotFound);
            const QVariant& value = stored.valueAt(read);
            m_row->setValueAt(position, Vb::isNull(value) ? KvADO::ColumnType::neutralValue(
                                                                table.kinds.at(column))
                                                          : value);
        }
        rowLoaded();
        return true;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Load"), error);
        return false;
    }
}

bool Record::isInUse(const QList<UsageCheck>& checks) const
{
    KvADO::Database* db = database();
    const qint32 id = ID();
    for (const UsageCheck& check : checks) {
        if (db->GetCount(check.table, check.column, id) != 0)
            return true;
    }
    return false;
}

bool Record::deleteRowAndChildRows(qint32 id)
{
    KvADO::Database* db = database();
    KvADO::Transaction transaction(db);
    // The chain stops at the first step that fails, so commit is reached only after the record's
    // row and its child rows are deleted. Otherwise the transaction leaves scope uncommitted.
    return transaction.began() && db->Delete(tableName(), id, false) && deleteChildRows(id) &&
           transaction.commit();
}

bool Record::deleteChildRows(qint32)
{
    return true;
}

bool Record::deleteCancelled()
{
    bool cancel = false;
    // Handlers write through the address of a local, so they must be connected directly and finish
    // before the emit returns. With no handler the answer stays false.
    Q_EMIT BeforeDelete(this, &cancel);
    return cancel;
}

void Record::traceError(const QString& member, const std::exception& error) const
{
    basServer::WriteTrace(-1, className() + QLatin1Char('.') + member + QStringLiteral("()"),
                          error);
}

void Record::traceDebug(const QString& member, const QString& step) const
{
    basServer::WriteTrace(0,
                          className() + QLatin1Char('.') + member + QStringLiteral("(): ") + step);
}

TW3Lib::Application* Record::application() const
{
    // Null once the application is gone.
    return m_application;
}

} // namespace TW3Lib
