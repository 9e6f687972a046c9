#pragma once

#include "LifeGuard.h"
#include "RecordColumn.h"
#include "twEnums.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <exception>
#include <memory>
#include <span>
#include <string_view>

namespace KvADO {
class Database;
class Fields;
} // namespace KvADO

// A record class declares its columns once: a constexpr table of RecordColumn rows (in a
// namespace of its own that uses ColumnRules), named by RECORD_COLUMNS in the class's public
// section. A column property is then its Q_PROPERTY and one line, RECORD_COLUMN or
// RECORD_COLUMN_READ, which reads and writes it through the row of the same property name.
// A property that is no column of the table, or whose accessor does more than the table says
// (and is hand-written over column()), is marked STORED false: it is computed.
#define RECORD_COLUMNS(table)                                                                      \
    static std::span<const ::TW3Lib::RecordColumn> declaredColumns()                               \
    {                                                                                              \
        return table;                                                                              \
    }                                                                                              \
    static consteval const ::TW3Lib::RecordColumn& column(std::string_view property)               \
    {                                                                                              \
        return ::TW3Lib::declaredEntry(table, property);                                           \
    }

#define RECORD_COLUMN_READ(Type, Property)                                                         \
    Type Property() const                                                                          \
    {                                                                                              \
        return read<Type>(column(#Property));                                                      \
    }

#define RECORD_COLUMN(Type, Property, Setter)                                                      \
    RECORD_COLUMN_READ(Type, Property)                                                             \
    void Setter(::TW3Lib::ColumnArgument<Type> value)                                              \
    {                                                                                              \
        write(column(#Property), value);                                                           \
    }

namespace TW3Lib {

class Application;

namespace RecordColumns {
using namespace ColumnRules;
// The columns every record's table may have.
constexpr RecordColumn table[] = {
    {"id", "ID", Long, Silent},
    {"name", "Name", Text, After},
    {"system_yn", "IsSystem", Boolean, Silent},
};
} // namespace RecordColumns

// A delete is refused while a row of `table` names the record in `column`.
struct UsageCheck
{
    QString table;
    QString column;
};

// What every record class shares: its row (one value per column of its table, empty from
// Database.GetStructure, filled by Database.LoadObject, read and written by position), the
// Application that made it, the status of its last operation, the three events of the pattern
// and null-safe access to the row's columns. ReferenceRecord, MainRecord and ChildRecord add
// the save and delete flows.
//
// Init and the setters of ID and IsSystem are library-internal; records are made by the item
// factory (Application.GetItem/CreateItem) or by their owners, and the caller owns them.
class Record : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint32 ID READ ID)
    Q_PROPERTY(int Class READ Class STORED false)

public:
    ~Record() override;

    // Keeps the application and takes the empty row of the class's table. Raises KvError 91
    // when there is no session with an open database: nothing can be done without a row.
    virtual void Init(TW3Lib::Application* application);

    // The id column; 0 for a row never stored (Null and empty read 0).
    qint32 ID() const;
    void setID(qint32 id);
    virtual int Class() const = 0;

    RECORD_COLUMNS(RecordColumns::table)

    // The status of the last Load, Save, SaveAs or Delete.
    qint32 status() const { return m_status; }
    KvADO::Fields* fields() const { return m_row.get(); }
    TW3Lib::Application* application() const;
    // The class name of the trace lines ("Glass" in "Glass.Save()").
    QString className() const;

    // The name column; a write raises PropertyChange("Name") (classes may order or mark
    // their writes differently).
    QString Name() const;
    virtual void setName(const QString& name);
    // False into a Null or empty system_yn first, then the flag; false for tables without it.
    bool IsSystem();
    void setIsSystem(bool system);

Q_SIGNALS:
    void BeforeDelete(QObject* Item, bool* Cancel);
    void PropertyChange(const QString& PropertyName);
    void WriteItem();

protected:
    explicit Record(QObject* parent = nullptr);

    virtual QString tableName() const = 0;

    // The session's database; raises KvError 91 without one.
    KvADO::Database* database() const;

    // The one way to a declared column (see RecordColumn): the stored value converted by the
    // column's type and Missing rule, and a write stored and announced by its notification.
    template <class T> T read(const RecordColumn& column) const
    {
        return qvariant_cast<T>(column.valueOf(value(QString::fromLatin1(column.name))));
    }
    void write(const RecordColumn& column, const QVariant& value);
    // write for quantities and costs: a number that is not finite (NaN, an infinity) is
    // refused with a trace line and the column keeps its value. False when refused.
    bool writeFinite(const RecordColumn& column, const QVariant& value);
    // Stores a declared column as given: no conversion, no event, no changed mark.
    void store(const RecordColumn& column, const QVariant& value);
    // The value as the row holds it, unconverted.
    QVariant rawValue(const RecordColumn& column) const;
    // Raises PropertyChange for the column's property (and alsoNotifies).
    void announce(const RecordColumn& column);
    // Called by write after a value was stored, before it is announced.
    virtual void columnWritten() {}

    bool hasColumn(const QString& column) const;
    // A column's value as stored in the row; raises KvError 5 for an unknown column.
    QVariant value(const QString& column) const;
    // Stores without an event.
    void storeValue(const QString& column, const QVariant& value);
    // Stores, then raises PropertyChange with the property's name.
    void writeProperty(const QString& column, const QVariant& value, const QString& propertyName);

    // Null-safe reads of a column (Null and empty read 0, "", false). Classes not yet declaring
    // their columns use these and the two writes above; new code uses read and write.
    QString textValue(const QString& column) const;
    qint32 longValue(const QString& column) const;
    double doubleValue(const QString& column) const;
    bool flagValue(const QString& column) const;

    // Database.LoadObject by id with AllowNull false; false when there is no such row (the
    // row stays as it was). A run-time error is traced as "<Class>.Load()".
    bool loadRow(qint32 id);
    // The same from a row of the record's table that a statement of its owner already read
    // whole (a recordset's current row): the values LoadObject gives, Null made neutral.
    bool loadRowFrom(const KvADO::Fields& stored);
    // Called after a row was loaded, for classes that drop cached objects.
    virtual void rowLoaded() {}

    // Counts every check in order; the first count other than 0 (a failed count reads -1)
    // makes the record in use.
    bool isInUse(const QList<UsageCheck>& checks) const;

    // Loads the stored rows of this record into one of its collections or value sets, whose
    // load serves the event loop: false when this record did not live through it (the caller
    // then leaves without touching it), else true with `loaded` set to the load's answer.
    template <class Rows> bool loadRows(Rows* rows, bool& loaded)
    {
        const Platform::LifeGuard self(this);
        const bool read = rows->Load(ID());
        if (!self.alive())
            return false;
        loaded = read;
        return true;
    }

    // Raises BeforeDelete with this record; true when a handler cancelled.
    bool deleteCancelled();
    // Deletes the row for good together with the rows that belong to it (deleteChildRows), in
    // one transaction: all of them or, after a failure, none.
    bool deleteRowAndChildRows(qint32 id);
    // Deletes the rows that belong to the record, inside the transaction of its delete; none
    // by default.
    virtual bool deleteChildRows(qint32 id);

    // An error trace line "<Class>.<member>()" with the error's number and description.
    void traceError(const QString& member, const std::exception& error) const;
    void traceDebug(const QString& member, const QString& step) const;

    qint32 m_status = twRecordSuccess;
    std::unique_ptr<KvADO::Fields> m_row;
    QPointer<TW3Lib::Application> m_application;
};

} // namespace TW3Lib
