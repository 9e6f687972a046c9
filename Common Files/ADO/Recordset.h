#pragma once

#include <QList>
#include <QObject>
#include <QVariant>
#include <memory>
#include <vector>

#include "ColumnType.h"
#include "Connection.h"
#include "Fields.h"
#include "RowStore.h"
#include "RowWriter.h"

namespace KvADO {

// A client-side recordset, in place of ADO's: the rows of a table, view or statement are read
// at once and kept in memory, with a current row, before-first and after-last markers, a
// filter and a sort order evaluated in memory, and Find. While it is connected, AddNew,
// Update and Delete write through to the row's table (a recordset over one table, keyed by its
// id column or, without one, by all of the row's original values); once detached (its
// ActiveConnection set to none) the same calls change only the rows held here. Clone gives an
// independent copy of the rows. Errors are raised as KvError with ADO's numbers.
//
// The C library's EOF macro would hide the property of that name.
#pragma push_macro("EOF")
#undef EOF

// Fields() is the current row: one Field per column whose values follow every move, and whose
// writes go into the current row (an edit that Update completes; a move completes it too).
class Recordset : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int State READ State)
    Q_PROPERTY(bool EOF READ isEOF)
    Q_PROPERTY(bool BOF READ isBOF)
    Q_PROPERTY(int RecordCount READ RecordCount)
    Q_PROPERTY(int AbsolutePosition READ AbsolutePosition WRITE setAbsolutePosition)
    Q_PROPERTY(QVariant Filter READ Filter WRITE setFilter)
    Q_PROPERTY(QString Sort READ Sort WRITE setSort)
    Q_PROPERTY(KvADO::Fields* Fields READ Fields)
    Q_PROPERTY(QObject* ActiveConnection READ ActiveConnection WRITE setActiveConnection)
    Q_PROPERTY(int EditMode READ EditMode)
    Q_PROPERTY(int CacheSize READ CacheSize WRITE setCacheSize)
    Q_PROPERTY(int CursorType READ CursorType)
    Q_PROPERTY(int LockType READ LockType)
    Q_PROPERTY(int CursorLocation READ CursorLocation)

public:
    enum CursorTypeEnum {
        adOpenForwardOnly = 0,
        adOpenKeyset = 1,
        adOpenDynamic = 2,
        adOpenStatic = 3
    };
    enum LockTypeEnum {
        adLockReadOnly = 1,
        adLockPessimistic = 2,
        adLockOptimistic = 3,
        adLockBatchOptimistic = 4
    };
    enum CursorLocationEnum { adUseServer = 2, adUseClient = 3 };
    enum CommandTypeEnum { adCmdText = 1, adCmdTable = 2, adCmdTableDirect = 512 };
    enum PositionEnum { adPosUnknown = -1, adPosBOF = -2, adPosEOF = -3 };
    enum EditModeEnum { adEditNone = 0, adEditInProgress = 1, adEditAdd = 2 };
    enum SearchDirectionEnum { adSearchForward = 1, adSearchBackward = -1 };
    enum BookmarkEnum { adBookmarkCurrent = 0, adBookmarkFirst = 1, adBookmarkLast = 2 };
    Q_ENUM(CursorTypeEnum)
    Q_ENUM(LockTypeEnum)

    struct OpenOptions
    {
        int cursorType = adOpenForwardOnly;
        int lockType = adLockReadOnly;
        int commandType = 0;
        int cursorLocation = adUseClient;
        int cacheSize = 1;
        Connection::Check check = Connection::Check::None;
    };
    // Reads the rows of a table name or statement. A statement that returns no rows runs and
    // gives a closed recordset.
    static Recordset* open(const std::shared_ptr<Connection>& connection, const QString& source,
                           const QVariantList& parameters, const OpenOptions& options);
    ~Recordset() override;

    int State() const { return m_open ? 1 : 0; }
    bool isEOF() const;
    bool isBOF() const;
    int RecordCount() const;
    int AbsolutePosition() const;
    void setAbsolutePosition(int position);
    // 0 (no filter) or the criteria text in force.
    QVariant Filter() const;
    // Criteria that cannot be read or name an unknown column are refused with an error, and
    // stay in force showing no row until other criteria replace them.
    void setFilter(const QVariant& criteria);
    QString Sort() const { return m_sortText; }
    void setSort(const QString& sort);
    KvADO::Fields* Fields() const;
    QObject* ActiveConnection() const;
    // Only none is accepted: it detaches the recordset from its connection.
    void setActiveConnection(QObject* connection);
    int EditMode() const { return m_editMode; }
    int CacheSize() const { return m_cacheSize; }
    void setCacheSize(int rows) { m_cacheSize = rows; }
    int CursorType() const { return m_options.cursorType; }
    int LockType() const { return m_options.lockType; }
    int CursorLocation() const { return m_options.cursorLocation; }

    // The rows shown (filtered and sorted) in the store that holds their values, read without
    // moving the current row; valid until the next change of the recordset.
    const RowStore& rowStore() const { return m_store; }
    const QList<RowStore::Row>& shownRows() const { return m_view; }

    Q_INVOKABLE void MoveFirst();
    Q_INVOKABLE void MoveLast();
    Q_INVOKABLE void MoveNext();
    Q_INVOKABLE void MovePrevious();
    Q_INVOKABLE void AddNew();
    Q_INVOKABLE void Update();
    Q_INVOKABLE void CancelUpdate();
    Q_INVOKABLE void Delete();
    Q_INVOKABLE void Find(const QString& Criteria, int SkipRecords = 0,
                          int SearchDirection = adSearchForward,
                          const QVariant& Start = QVariant());
    // A copy of the rows in their sorted order, without the filter, on the first row; the
    // caller owns it.
    Q_INVOKABLE KvADO::Recordset* Clone();
    Q_INVOKABLE void Close();

private:
    using Column = SourceColumn;
    using Row = RowStore::Row;

    Recordset();
    void setColumns(const QList<Column>& columns);
    void readRows(sqlite3_stmt* statement);
    void requireOpen() const;
    void requireCurrent() const;
    void requireUpdatable() const;
    bool hasCurrent() const;
    void rebuildView();
    // Orders the view by the sort criteria; rows that tie keep their order.
    void sortView();
    void moveTo(int position);
    void refreshFields();
    void fieldWritten(int position, const QVariant& value);
    void completePendingEdit();
    int columnIndex(const QString& name) const;

    // Writing through to the table of the rows.
    std::shared_ptr<Connection> writableConnection() const;
    RowWriter& writer();
    QVariantList valuesOf(Row row) const;

    bool m_open = false;
    bool m_detached = false;
    std::weak_ptr<Connection> m_connection;
    OpenOptions m_options;
    int m_cacheSize = 1;
    QList<Column> m_columns;
    std::vector<ColumnType::Kind> m_kinds; // of the columns
    QHash<QString, int> m_columnPositions;
    RowStore m_store;
    QList<Row> m_rows;               // in the order read
    QList<Row> m_view;               // the rows passing the filter, sorted
    std::vector<QVariant> m_current; // the current row's values, as handed to the fields
    // The bytes of the row the fields were last given, so that a move gives them only the
    // values that differ; nullptr when they must all be given again.
    const unsigned char* m_handed = nullptr;
    int m_handedValid = -1; // a column given a value that is not Null, -1 for none
    std::vector<int> m_changed;
    bool m_comparingPays = true;
    int m_refreshesSinceCompared = 0;
    int m_position = -1;
    bool m_currentDeleted = false;
    QString m_filterText;
    QString m_sortText;
    struct Criteria;
    std::unique_ptr<Criteria> m_criteria;
    std::unique_ptr<RowWriter> m_writer; // made at the first write
    KvADO::Fields* m_fields;
    int m_editMode = adEditNone;
    QVariantList m_editOriginal;
    int m_positionBeforeAdd = -1;
};

} // namespace KvADO

#pragma pop_macro("EOF")
