/*
 * Presents a recordset as a list that can be walked, filtered, searched and kept in step with
 * stored rows. Everything shares the recordset's one cursor: lookups, Find, GetValues and the id
 * readers all move it, so a row handed out earlier is no longer the current one afterwards. The
 * first column holds the id, and a row is named by its position or by the key "O" plus id.
 * followRows brings a changed record in through Remove and AddRecord, with two flags deciding
 * which events are raised.
 */
#include "Results.h"

#include "Field.h"
#include "Fields.h"
#include "Recordset.h"
#include "Search.h"
#include "Swallowed.h"
#include "Variant.h"

#include <QSet>
#include <utility>

#pragma push_macro("EOF")
#undef EOF

namespace TW3Lib {

namespace {

const QString kNameColumn = QStringLiteral("name");

// Criteria text of one value: a number as a rounded whole number, anything else as quoted
// text with its apostrophes doubled, so that it matches literally.
QString criteriaValue(const QVariant& value)
{
    if (Vb::isNumeric(value))
        return QString::number(Vb::CLng(value));
    QString text = Vb::CStr(value);
    text.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

// Compared in 64 bits, so a larger number is not cut down to a false match: 4294967301 would
// become 5 in 32 bits.
bool sameId(const QVariant& value, qint32 id)
{
    if (Vb::isNull(value) || Vb::isEmpty(value))
        return false;
    bool converted = false;
    const qlonglong number = value.toLongLong(&converted);
    return converted && number == id;
}

} // namespace

Results::Results(TW3Lib::Search* parentSearch) : QObject(parentSearch), m_parent(parentSearch) {}

Results::~Results()
{
    ClearRecords();
}

TW3Lib::Search* Results::Parent() const
{
    return m_parent;
}

void Results::setRows(KvADO::Recordset* rows)
{
    // The noted positions are not cleared here, because PositionOfID checks each one against the
    // row before it trusts it.
    m_rows.reset(rows);
}

void Results::ClearRecords()
{
    if (m_rows) {
        Platform::guardLoadStep("closing a list's rows", "the copy is dropped either way", [this] {
            // State 1 is an open recordset; one that is already closed is only released.
            if (m_rows->State() == 1)
                m_rows->Close();
        });
        m_rows.reset();
    }
    m_hadRecords = false;
}

qint32 Results::Count() const
{
    if (!m_rows)
        return 0;
    try {
        return m_rows->RecordCount();
    } catch (...) {
        return 0;
    }
}

QString Results::Filter() const
{
    if (!m_rows)
        return QString();
    try {
        return Vb::CStr(m_rows->Filter());
    } catch (...) {
        return QString();
    }
}

void Results::setFilter(const QString& criteria)
{
    if (!m_rows)
        return;
    QVariant previous;
    int position = 0;
    try {
        // Both are read before the change, because afterwards the old filter and the row shown
        // under it can no longer be asked for.
        previous = m_rows->Filter();
        position = m_rows->AbsolutePosition();
        m_rows->setFilter(QVariant(criteria));
    } catch (...) {
        // The rows refused the criteria and show none: the list keeps its previous filter and
        // row instead.
        Platform::guardCommand("restoring a list's filter", "the list shows what it can", [&] {
            // The filter goes back before the position, which was counted under it. The filter
            // stays invalid if even reading it failed, and is then left alone.
            if (previous.isValid())
                m_rows->setFilter(previous);
            if (position > 0)
                m_rows->setAbsolutePosition(position);
        });
    }
}

qint32 Results::AbsolutePosition() const
{
    if (!m_rows)
        return 0;
    try {
        return m_rows->AbsolutePosition();
    } catch (...) {
        return 0;
    }
}

void Results::setAbsolutePosition(qint32 position)
{
    if (!m_rows)
        return;
    Platform::guardCommand("moving in a list", "a position out of range keeps the current row",
                           [&] { m_rows->setAbsolutePosition(position); });
}

KvADO::Fields* Results::GetFirst()
{
    if (!m_rows)
        return nullptr;
    try {
        m_rows->MoveFirst();
        // An empty list is at its end straight after the move and gives no row.
        return m_rows->isEOF() ? nullptr : m_rows->Fields();
    } catch (...) {
        return nullptr;
    }
}

KvADO::Fields* Results::GetLast()
{
    if (!m_rows)
        return nullptr;
    try {
        m_rows->MoveLast();
        return m_rows->isEOF() ? nullptr : m_rows->Fields();
    } catch (...) {
        return nullptr;
    }
}

KvADO::Fields* Results::GetNext()
{
    if (!m_rows)
        return nullptr;
    try {
        m_rows->MoveNext();
        return m_rows->isEOF() ? nullptr : m_rows->Fields();
    } catch (...) {
        return nullptr;
    }
}

KvADO::Fields* Results::GetPrevious()
{
    if (!m_rows)
        return nullptr;
    try {
        m_rows->MovePrevious();
        // Walking backwards runs off the start, so the beginning is tested here and not the end.
        return m_rows->isBOF() ? nullptr : m_rows->Fields();
    } catch (...) {
        return nullptr;
    }
}

KvADO::Fields* Results::moveTo(qint32 position)
{
    // Refusing positions below 1 also turns the 0 that PositionOfID gives for an unknown id into
    // no row.
    if (!m_rows || position < 1)
        return nullptr;
    m_rows->setAbsolutePosition(position);
    return m_rows->Fields();
}

KvADO::Fields* Results::Item(const QVariant& Index)
{
    try {
        // A number is a position and anything else a key: 42 is the 42nd row, "O42" the row with
        // id 42. The first character is dropped without being looked at.
        if (Vb::isNumeric(Index))
            return moveTo(Vb::CLng(Index));
        const qint32 id = Vb::CLng(Vb::CStr(Index).mid(1));
        return moveTo(PositionOfID(id));
    } catch (...) {
        return nullptr;
    }
}

qint32 Results::PositionOfID(qint32 id)
{
    qint32 found = 0;
    if (!m_rows)
        return found;
    Platform::guardLoadStep("finding a row by id", "an unreadable list holds no such row", [&] {
        // A noted position is only a hint, since adding, removing, sorting or filtering shifts the
        // rows. If id 42 was noted at 5 and a row above it was removed, the row at 5 has another
        // id, so the list is walked and 42 is found at 4.
        const qint32 known = m_positionOfId.value(id, 0);
        if (known > 0 && known <= m_rows->RecordCount()) {
            m_rows->setAbsolutePosition(known);
            if (!m_rows->isEOF() && sameId(m_rows->Fields()->Item(1)->Value(), id)) {
                found = known;
                return;
            }
        }
        found = walkToID(id);
        // Replaces the outdated position, so the next lookup needs no walk.
        if (found > 0)
            m_positionOfId.insert(id, found);
    });
    return found;
}

qint32 Results::walkToID(qint32 id)
{
    // Noted on the way: the rows walked over are found at once from now on.
    QSet<qint32> noted;
    // The walk stops on the match and leaves it as the current row, which moveTo and its callers
    // build on. Without a match the cursor ends past the last row.
    m_rows->MoveFirst();
    for (qint32 position = 1; !m_rows->isEOF(); ++position) {
        const QVariant value = m_rows->Fields()->Item(1)->Value();
        if (sameId(value, id))
            return position;
        bool converted = false;
        const qlonglong number =
            Vb::isNull(value) || Vb::isEmpty(value) ? 0 : value.toLongLong(&converted);
        // Only numbers that fit in 32 bits are noted. The set keeps the first position of an id
        // that occurs twice, where a plain insert would overwrite it with the later one.
        if (converted && number == qint32(number) && !noted.contains(qint32(number))) {
            noted.insert(qint32(number));
            m_positionOfId.insert(qint32(number), position);
        }
        m_rows->MoveNext();
    }
    return 0;
}

void Results::Remove(const QVariant& Index)
{
    KvADO::Fields* row = Item(Index);
    if (!row) {
        // This flag tells the next AddRecord what to announce. A row that was not there makes the
        // following add a new one (ItemAdd), a removed row makes it a replacement (ItemChange),
        // and a failed removal leaves the flag as it was.
        m_isNewRow = true;
        return;
    }
    qint32 id = 0;
    const bool removed =
        Platform::guardCommand("removing a row from a list",
                               "the row stays in the list; the stored data is untouched", [&] {
                                   // The id is read before the deletion, since ItemRemove needs it
                                   // once the row is gone.
                                   id = Vb::CLng(row->Item(1)->Value());
                                   m_rows->Delete();
                               });
    if (!removed)
        return;
    if (m_raiseRemoveEvent)
        Q_EMIT ItemRemove(QVariant(id));
    m_isNewRow = false;
}

void Results::AddRecord(KvADO::Fields* Item)
{
    if (!m_rows || !Item)
        return;
    try {
        m_rows->AddNew();
        KvADO::Fields* row = m_rows->Fields();
        // Columns are matched by position and not by name, so the source needs at least as many
        // columns as the list, in the same order.
        for (int position = 1; position <= row->Count(); ++position)
            row->Item(position)->setValue(Item->Item(position)->Value());
        m_rows->Update();
    } catch (...) {
        // A half-copied row must not stay behind.
        Platform::guardCommand("undoing a half-copied row", "the list keeps its other rows",
                               [this] { m_rows->CancelUpdate(); });
        return;
    }
    // Sorting moves rows, which is one reason why noted positions have to be checked again.
    if (m_rows->Fields()->find(kNameColumn)) {
        Platform::guardCommand("sorting a list by name", "the new row stays last",
                               [this] { m_rows->setSort(kNameColumn); });
    }
    if (m_isNewRow) {
        Q_EMIT ItemAdd(Item);
    } else {
        Q_EMIT ItemChange(Item);
        // Back to the default, so an add that follows no removal is announced as new.
        m_isNewRow = true;
    }
}

qint32 Results::Find(const QString& SearchIn, const QVariant& SearchFor)
{
    // The result is 0 for an empty list and -1 when the search itself fails.
    if (Count() == 0)
        return 0;
    try {
        // Searching the column name for O'Neil gives name = 'O''Neil', and searching id for 7
        // gives id = 7.
        const QString criteria = SearchIn + QStringLiteral(" = ") + criteriaValue(SearchFor);
        // The search starts at the top, wherever the cursor was left.
        m_rows->MoveFirst();
        m_rows->Find(criteria);
        return m_rows->AbsolutePosition();
    } catch (...) {
        return -1;
    }
}

QString Results::GetValues(int Column, const QString& Delimiter)
{
    QString gathered;
    if (Count() == 0)
        return gathered;
    const bool read = Platform::guardLoadStep(
        "gathering a list's column", "an unreadable column gives no values", [&] {
            m_rows->MoveFirst();
            while (!m_rows->isEOF()) {
                const QVariant value = m_rows->Fields()->Item(Column)->Value();
                if (!Vb::isNull(value))
                    gathered += Vb::CStr(value);
                // A Null adds no text but still its delimiter, so the places stay aligned: a, Null
                // and c with a comma give "a,,c," and, after the last delimiter is cut, "a,,c".
                gathered += Delimiter;
                m_rows->MoveNext();
            }
            gathered.chop(Delimiter.size());
        });
    // Values gathered before a failure are thrown away, so a caller does not take part of a column
    // for the whole.
    return read ? gathered : QString();
}

QSet<qint32> Results::idsHeld()
{
    QSet<qint32> ids;
    if (!m_rows)
        return ids;
    Platform::guardLoadStep("reading a list's ids", "an unreadable list holds no rows", [&] {
        for (m_rows->MoveFirst(); !m_rows->isEOF(); m_rows->MoveNext()) {
            const QVariant id = m_rows->Fields()->Item(1)->Value();
            // Rows without an id are left out, as they cannot be found by key.
            if (!Vb::isNull(id) && !Vb::isEmpty(id))
                ids.insert(Vb::CLng(id));
        }
    });
    return ids;
}

QHash<qint32, int> Results::rowsHeldById()
{
    QHash<qint32, int> counts;
    if (!m_rows)
        return counts;
    Platform::guardLoadStep("reading a list's ids", "an unreadable list holds no rows", [&] {
        for (m_rows->MoveFirst(); !m_rows->isEOF(); m_rows->MoveNext()) {
            const QVariant id = m_rows->Fields()->Item(1)->Value();
            // Ids 3, 3 and 8 give 3 twice and 8 once, the kind of number followRows takes as held.
            if (!Vb::isNull(id) && !Vb::isEmpty(id))
                ++counts[Vb::CLng(id)];
        }
    });
    return counts;
}

void Results::followRows(qint32 id, int count, const std::function<KvADO::Fields*(int)>& stored,
                         int held)
{
    // One row on either side can be told as a change. Several cannot be paired up, so all held
    // rows are removed and all stored ones added as new: one held and two stored raise one
    // ItemRemove and two ItemAdd.
    if (count <= 1 && held <= 1) {
        followRow(id, count == 1 ? stored(0) : nullptr, held == 1);
        return;
    }
    // Guarded: a handler of an event may close the list.
    const QPointer<Results> self(this);
    const QString key = QStringLiteral("O") + QString::number(id);
    const bool raising = std::exchange(m_raiseRemoveEvent, true);
    // Each pass removes the first row still found under the key, so it takes as many passes as
    // there are rows held.
    for (int row = 0; row < held && self; ++row)
        Remove(key);
    if (!self)
        return;
    // The flag is a member and may be put back only when the list has outlived its handlers, hence
    // the test before it.
    m_raiseRemoveEvent = raising;
    for (int row = 0; row < count && self; ++row) {
        // The rows are tested again on each pass, because a handler of the previous ItemAdd may
        // have cleared them.
        KvADO::Fields* values = stored(row);
        if (!values || !m_rows || values->Count() < m_rows->Fields()->Count())
            return;
        // The removals left the flag at false, which would announce the first added row as a
        // change.
        m_isNewRow = true;
        AddRecord(values);
    }
}

void Results::followRow(qint32 id, KvADO::Fields* stored, bool held)
{
    const QString key = QStringLiteral("O") + QString::number(id);
    if (!stored) {
        if (!held)
            return;
        // The record is gone from the store, so listeners have to hear of the removal whatever the
        // flag was set to.
        const bool raising = std::exchange(m_raiseRemoveEvent, true);
        Remove(key);
        m_raiseRemoveEvent = raising;
        return;
    }
    // The row is copied by position: a list of the view's leading columns takes it, one with
    // more columns than the view cannot.
    if (!m_rows || stored->Count() < m_rows->Fields()->Count())
        return;
    if (held) {
        // The removal is silent because the row comes straight back: listeners get a single
        // ItemChange from AddRecord and no ItemRemove before it.
        const bool raising = std::exchange(m_raiseRemoveEvent, false);
        Remove(key);
        m_raiseRemoveEvent = raising;
    } else {
        // Set here because no removal has gone before to choose between new and changed.
        m_isNewRow = true;
    }
    AddRecord(stored);
}

} // namespace TW3Lib

#pragma pop_macro("EOF")
