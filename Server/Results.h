#pragma once

#include "twEnums.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

namespace KvADO {
class Fields;
class Recordset;
} // namespace KvADO

namespace TW3Lib {

class Search;

// The rows a caching search read, kept as a copy detached from the database: walked, found by
// position or by key ("O" + record id), filtered and sorted in memory and changed locally.
// Nothing done here reaches the database. The cached lookup lists of Application are objects
// of this class shared by every window, so their current row and filter are shared state.
//
// Members never fail towards the caller: each gives its empty value (nothing, 0, empty text,
// -1 for Find) and changes nothing further.
//
// A Results made by a search is that search's child unless it is given another parent; its
// Parent (the search) is kept only as a guarded reference.
class Results : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint32 AbsolutePosition READ AbsolutePosition WRITE setAbsolutePosition)
    Q_PROPERTY(TW3Lib::Search* Parent READ Parent)
    Q_PROPERTY(qint32 Count READ Count)
    Q_PROPERTY(QString Filter READ Filter WRITE setFilter)
    Q_PROPERTY(int Class READ Class)
    Q_MOC_INCLUDE("Search.h")
    Q_MOC_INCLUDE("Fields.h")

public:
    explicit Results(TW3Lib::Search* parentSearch = nullptr);
    ~Results() override;

    // The values of a column (1-based) of every row passing the filter, joined by Delimiter.
    Q_INVOKABLE QString GetValues(int Column, const QString& Delimiter);
    // The position of the first row whose column equals the value; 0 without rows, -3 when
    // no row matches, -1 when the search fails. Only a result above 0 means found.
    Q_INVOKABLE qint32 Find(const QString& SearchIn, const QVariant& SearchFor);
    Q_INVOKABLE KvADO::Fields* GetFirst();
    Q_INVOKABLE KvADO::Fields* GetLast();
    Q_INVOKABLE KvADO::Fields* GetNext();
    Q_INVOKABLE KvADO::Fields* GetPrevious();
    qint32 AbsolutePosition() const;
    void setAbsolutePosition(qint32 position);
    // A number (or a text of digits) is a position, any other text a key "O" + id.
    Q_INVOKABLE void Remove(const QVariant& Index);
    TW3Lib::Search* Parent() const;
    Q_INVOKABLE KvADO::Fields* Item(const QVariant& Index);
    qint32 Count() const;
    // "0" while no filter is in force, empty text while no copy is held.
    QString Filter() const;
    void setFilter(const QString& criteria);
    int Class() const { return twResults; }

    // Library-internal.
    KvADO::Recordset* Rows() const { return m_rows.get(); }
    // Takes ownership of a detached recordset, dropping the copy held before.
    void setRows(KvADO::Recordset* rows);
    // Appends a row copied by column position from a row of the same list view, keeps the
    // copy sorted by name and raises ItemAdd, or ItemChange right after a Remove.
    void AddRecord(KvADO::Fields* Item);
    void ClearRecords();
    qint32 PositionOfID(qint32 id);
    bool RaiseRemoveEvent() const { return m_raiseRemoveEvent; }
    void setRaiseRemoveEvent(bool value) { m_raiseRemoveEvent = value; }
    bool HadRecords() const { return m_hadRecords; }
    void setHadRecords(bool value) { m_hadRecords = value; }
    bool IsNewRow() const { return m_isNewRow; }
    void setIsNewRow(bool value) { m_isNewRow = value; }
    // The list shows what its statement reads and nothing else (a fixed filter such as the
    // favourites): a record saved from a window opened from the list shows only when the
    // statement reads it too. Otherwise such a record shows whatever the list's filter.
    bool KeepsToStatement() const { return m_keepsToStatement; }
    void setKeepsToStatement(bool value) { m_keepsToStatement = value; }
    // The record ids of the rows the list shows (under its filter, as Remove finds them).
    QSet<qint32> idsHeld();
    // Follows one row of a committed change, as read again from the list view (none when the
    // view no longer shows it or it was removed): a row held is changed (ItemChange) or
    // removed (ItemRemove), one not held is added (ItemAdd).
    void followRow(qint32 id, KvADO::Fields* stored, bool held);
    // How many rows of each record id the list shows.
    QHash<qint32, int> rowsHeldById();
    // Follows the rows of an id in a list that may show a record more than once (a plan on
    // each of its days): `count` rows as read again (`stored` gives each), `held` rows shown.
    // One row for one is a change; otherwise the rows held go (ItemRemove) and the rows read
    // come (ItemAdd).
    void followRows(qint32 id, int count, const std::function<KvADO::Fields*(int)>& stored,
                    int held);

Q_SIGNALS:
    void ItemAdd(KvADO::Fields* Item);
    void ItemChange(KvADO::Fields* Item);
    // The id of the removed row.
    void ItemRemove(const QVariant& Index);

private:
    KvADO::Fields* moveTo(qint32 position);
    // Walks the rows from the first to the one holding `id`, noting the first position of each
    // id passed; that row's position (the cursor rests there), 0 when no row holds it.
    qint32 walkToID(qint32 id);

    std::unique_ptr<KvADO::Recordset> m_rows;
    // Positions of ids noted by the last walk: tried first, and taken only while the row
    // there still holds the id (the rows may be sorted, filtered or changed since).
    QHash<qint32, qint32> m_positionOfId;
    QPointer<TW3Lib::Search> m_parent;
    bool m_raiseRemoveEvent = false;
    bool m_hadRecords = false;
    bool m_keepsToStatement = false;
    bool m_isNewRow = true;
};

} // namespace TW3Lib
