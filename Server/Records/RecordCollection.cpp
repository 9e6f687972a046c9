/*
 * Keeps an ordered list of child records with an index of their case-folded keys, and loads,
 * announces, deletes and saves them as a group. Positions given to callers count from 1, with 0
 * for not found, while the list and the index count from 0. Changes that shift positions mark the
 * index stale, and the next key lookup rebuilds it. A save opens a journal of the list, the marks
 * of its rows and the rows taken out; acceptSave drops that journal and restoreAfterRollback puts
 * its contents back. Owner events and yields during a load can destroy the collection, so a life
 * guard is asked before the load goes on.
 */
#include "RecordCollection.h"

#include "Application.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "KvError.h"
#include "LifeGuard.h"
#include "Namespace.h"
#include "OpenRows.h"
#include "RecordOwner.h"
#include "Recordset.h"
#include "Variant.h"
#include "basServer.h"

#include <algorithm>

#pragma push_macro("EOF")
#undef EOF

namespace TW3Lib {

namespace {

// A key folded for lookups without regard to case. The keys made for new rows are ASCII
// (GUIDs, numbered prefixes): those fold letter by letter, without the Unicode tables.
QString foldedCollectionKey(const QString& key)
{
    // The buffer may start uninitialized because the loop either fills each character or leaves
    // with another string.
    QString folded(key.size(), Qt::Uninitialized);
    QChar* out = folded.data();
    for (qsizetype i = 0; i < key.size(); ++i) {
        const char16_t unit = key.at(i).unicode();
        // One character outside ASCII drops the partial result and has Qt fold the whole key.
        if (unit >= 0x80)
            return key.toCaseFolded();
        // "Kv12" becomes "kv12": 'K' is 0x4B, and adding 0x20 gives 0x6B, 'k'. Digits and small
        // letters pass unchanged.
        out[i] = QChar(unit >= u'A' && unit <= u'Z' ? char16_t(unit + (u'a' - u'A')) : unit);
    }
    return folded;
}

} // namespace

RecordCollectionBase::RecordCollectionBase(QObject* parent) : QObject(parent) {}

RecordCollectionBase::~RecordCollectionBase()
{
    // Must run while the rows still live, since it visits the child collections of the journaled
    // rows. It also deletes the rows taken out during a save, which the list below no longer
    // holds.
    acceptSave();
    for (const Entry& entry : std::as_const(m_entries))
        delete entry.item;
}

// Turns a number or a text into a position. Text made only of digits is a position, not a key: "3"
// means the third row even if some row has the key "3", while "A3" is looked up as a key. Null,
// empty and out-of-range values give 0.
int RecordCollectionBase::positionOf(const QVariant& index) const
{
    if (Vb::isNull(index) || Vb::isEmpty(index))
        return 0;
    if (index.typeId() == QMetaType::QString) {
        const QString text = index.toString();
        const bool digits = !text.isEmpty() && std::all_of(text.cbegin(), text.cend(),
                                                           [](QChar c) { return c.isDigit(); });
        if (!digits)
            return indexOfKey(text);
    }
    bool ok = false;
    const qlonglong position = index.toLongLong(&ok);
    return ok && position >= 1 && position <= m_entries.size() ? static_cast<int>(position) : 0;
}

int RecordCollectionBase::indexOfKey(const QString& key) const
{
    if (key.isEmpty())
        return 0;
    return indexOfFolded(foldedCollectionKey(key));
}

int RecordCollectionBase::indexOfFolded(const QString& folded) const
{
    if (folded.isEmpty())
        return 0;
    if (m_keysStale)
        reindexKeys();
    const auto found = m_positionOfKey.constFind(folded);
    // The index holds list offsets, so offset 0 is answered as position 1 and 0 stays free for not
    // found.
    return found == m_positionOfKey.cend() ? 0 : *found + 1;
}

void RecordCollectionBase::reindexKeys() const
{
    m_positionOfKey.clear();
    m_positionOfKey.reserve(m_entries.size());
    // From the last to the first, so that the first row under a key keeps it.
    for (int i = int(m_entries.size()) - 1; i >= 0; --i) {
        // A row without a key is left out and can be reached by position only.
        if (!m_entries.at(i).foldedKey.isEmpty())
            m_positionOfKey.insert(m_entries.at(i).foldedKey, i);
    }
    m_keysStale = false;
}

void RecordCollectionBase::appendEntry(Entry entry)
{
    // The size before the append is the offset the new row will get. A stale index is left alone
    // because its rebuild will find the row anyway, and a key already present stays with its
    // earlier row.
    if (!m_keysStale && !entry.foldedKey.isEmpty() && !m_positionOfKey.contains(entry.foldedKey))
        m_positionOfKey.insert(entry.foldedKey, int(m_entries.size()));
    m_entries.append(std::move(entry));
    ++m_revision;
}

void RecordCollectionBase::rekey(ChildRecord* item, const QString& key)
{
    const int held = indexOfKey(key);
    // Another row holding the key gives way: it is taken out, and deleted unless a save is
    // journaling. The item itself may hold the key already, for instance when only the case
    // changes, and then stays.
    if (held > 0 && m_entries.at(held - 1).item != item)
        takeOut(held);
    // Searched by pointer because the removal above may have shifted the positions.
    for (Entry& entry : m_entries) {
        if (entry.item == item) {
            entry.key = key;
            entry.foldedKey = foldedCollectionKey(key);
            item->setKey(key);
        }
    }
    // The index may still lead from the old key to this row.
    m_keysStale = true;
    ++m_revision;
}

ChildRecord* RecordCollectionBase::at(int position) const
{
    if (position < 1 || position > m_entries.size())
        return nullptr;
    return m_entries.at(position - 1).item;
}

QObject* RecordCollectionBase::Item(const QVariant& Index) const
{
    return at(positionOf(Index));
}

void RecordCollectionBase::Remove(const QVariant& Index)
{
    const int position = positionOf(Index);
    ChildRecord* item = at(position);
    if (!item)
        return;
    // A row never stored has nothing to delete in the database and leaves at once. A stored row is
    // only marked: it keeps its position until Save runs Delete(true).
    if (item->ID() <= 0 || removesAtOnce())
        takeOut(position);
    else
        item->setToDelete(true);
}

void RecordCollectionBase::Clear()
{
    // Runs from the last row to the first, so a removal does not shift the positions still to
    // visit: with three rows it goes 3, 2, 1.
    for (int position = m_entries.size(); position >= 1; --position)
        Remove(position);
}

QVariantList RecordCollectionBase::NewEnum() const
{
    QVariantList items;
    for (const Entry& entry : m_entries)
        items.append(QVariant::fromValue<QObject*>(entry.item));
    return items;
}

void RecordCollectionBase::takeOut(int position)
{
    // Taking out the last row shifts no other, so the index can stay valid by losing one key; any
    // other removal makes it stale.
    const bool last = position == m_entries.size();
    const Entry entry = m_entries.takeAt(position - 1);
    ++m_revision;
    // The offset is compared because the key may belong to an earlier row. With the same key at
    // offsets 0 and 2, taking out position 3 finds 0, not 2, and leaves the key in place.
    if (!last)
        m_keysStale = true;
    else if (!m_keysStale && m_positionOfKey.value(entry.foldedKey, -1) == position - 1)
        m_positionOfKey.remove(entry.foldedKey);
    ChildRecord* item = entry.item;
    // During a save the row must stay alive, as restoreAfterRollback may list it again; acceptSave
    // deletes it otherwise.
    if (m_journalOpen)
        m_takenOutDuringSave.append(item);
    else
        delete item;
}

QString RecordCollectionBase::keyOfLoaded(ChildRecord* item) const
{
    return item->Key();
}

// Reads the rows of one parent and lists them one by one. False means no open database, a failed
// read, or a collection that was destroyed on the way; in that last case no member is touched any
// more.
bool RecordCollectionBase::Load(qint32 ParentID)
{
    if (!m_application || !m_application->Session() || !m_application->Session()->Database())
        return false;
    KvADO::Database* database = m_application->Session()->Database();
    // The owner's handlers and the yields between rows may take the collection away.
    const Platform::LifeGuard self(this);
    if (!startLoad(self))
        return false;
    const bool announced = !rowEvent().isEmpty();
    bool loaded = true;
    try {
        OpenRows rows(database, database->OpenRecordset(loadStatement(), loadParameters(ParentID)));
        if (!rows)
            throw KvError(3021, className(), database->Error());
        while (!rows->isEOF()) {
            if (!addLoadedRow(*rows->Fields(), self, readsWholeRows()))
                return false;
            rows->MoveNext();
            // Only what the user did waits: nothing typed or clicked can change the rows or
            // take their owner away while they are read.
            if (yieldsWhileLoading() && !self.yield(QEventLoop::ExcludeUserInputEvents))
                return false;
        }
    } catch (const std::exception& error) {
        // The error may come out of an owner's handler that also destroyed the collection, so this
        // is asked before any member is used.
        if (!self.alive())
            return false;
        loaded = false;
        // Collections that do not yield while loading report a failure by the result alone.
        if (yieldsWhileLoading())
            traceError(QStringLiteral("Load"), error);
    }
    // Raised after a failed read too, so that RetrieveStarted gets its counterpart. The answer is
    // a local and survives a handler that destroys the collection.
    if (announced)
        raiseOwnerEvent(QStringLiteral("RetrieveEnded"), Class(), nullptr);
    return loaded;
}

bool RecordCollectionBase::startLoad(const Platform::LifeGuard& self)
{
    // Takes the rows out of memory without deleting them in the database; unsaved changes in them
    // are lost. The owner is told afterwards and so finds the list already empty.
    if (emptiedByLoad()) {
        for (int position = m_entries.size(); position >= 1; --position)
            takeOut(position);
    }
    if (!rowEvent().isEmpty())
        raiseOwnerEvent(QStringLiteral("RetrieveStarted"), Class(), nullptr);
    return self.alive();
}

// The same sequence as Load for rows already read: it opens no recordset and does not yield
// between rows, and it passes each row on as read whole.
bool RecordCollectionBase::LoadFromRows(const QList<KvADO::Fields*>& rows)
{
    const Platform::LifeGuard self(this);
    if (!startLoad(self))
        return false;
    bool loaded = true;
    try {
        for (const KvADO::Fields* row : rows) {
            if (!addLoadedRow(*row, self, true))
                return false;
        }
    } catch (const std::exception& error) {
        if (!self.alive())
            return false;
        loaded = false;
        if (yieldsWhileLoading())
            traceError(QStringLiteral("Load"), error);
    }
    if (!rowEvent().isEmpty())
        raiseOwnerEvent(QStringLiteral("RetrieveEnded"), Class(), nullptr);
    return loaded;
}

bool RecordCollectionBase::addLoadedRow(const KvADO::Fields& stored,
                                        const Platform::LifeGuard& self, bool readWhole)
{
    // A row not read whole supplies only its id, from field 1, and the item then loads itself by
    // that id.
    const qint32 id = readWhole ? 0 : Vb::CLng(stored.Item(1)->Value());
    // Watched: once listed the row belongs to the collection and goes when the collection goes.
    const QPointer<ChildRecord> item = createItem();
    // A parent is the sign that AddItem took the item over. A duplicate key throws before that
    // point, so the item is still ours to delete; an item that went with the collection reads null
    // here.
    const auto dropUnlisted = [&item] {
        if (item && !item->parent())
            delete item.data();
    };
    try {
        item->Init(m_application);
        item->setParentObject(rowParent());
        // A row that could not be read is listed all the same.
        if (readWhole)
            item->LoadFrom(stored);
        else
            item->Load(id);
        // Listed only if the collection outlived the reading of the row.
        if (self.alive())
            AddItem(item, keyOfLoaded(item), true);
    } catch (...) {
        dropUnlisted();
        throw;
    }
    // Asked again because the row event raised by AddItem runs the owner's code.
    if (self.alive())
        return true;
    dropUnlisted();
    return false;
}

// Lists the item and makes the collection its owner. The key check precedes every change, so after
// a duplicate key error the item is untouched and still belongs to the caller. An empty key is not
// checked, and several rows may have one.
void RecordCollectionBase::AddItem(ChildRecord* item, const QString& key, bool IsNew)
{
    QString folded = foldedCollectionKey(key);
    if (!key.isEmpty() && indexOfFolded(folded) > 0)
        throw KvError::duplicateKey(className());
    if (!key.isEmpty())
        item->setKey(key);
    item->setParent(this);
    appendEntry(Entry{item, key, std::move(folded)});
    const QString event = rowEvent();
    // Comes last because a handler may destroy the collection.
    if (!event.isEmpty())
        raiseOwnerEvent(event, IsNew, item);
}

ChildRecord* RecordCollectionBase::appendNew(ChildRecord* item, QString* key)
{
    try {
        // An empty or missing key is replaced by the item's own, which is also written back so
        // that the caller learns the key in use.
        QString given = key ? *key : QString();
        if (given.isEmpty()) {
            given = item->Key();
            if (key)
                *key = given;
        }
        AddItem(item, given, true);
        return item;
    } catch (const std::exception& error) {
        // If listing failed, the item is deleted here. If the error came from the event after
        // listing, the item stays in the collection. Either way the caller gets null and must not
        // go on using its pointer.
        if (indexOfItem(item) == 0)
            delete item;
        traceError(QStringLiteral("Add"), error);
        return nullptr;
    }
}

int RecordCollectionBase::indexOfItem(const ChildRecord* item) const
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).item == item)
            return i + 1;
    }
    return 0;
}

void RecordCollectionBase::raiseOwnerEvent(const QString& name, const QVariant& argument,
                                           QObject* item) const
{
    // Rows keep no owner alive: once it is gone there is nobody to tell.
    if (auto* owner = dynamic_cast<RecordOwner*>(m_owner.data()))
        owner->EventRaise(name, argument, item);
}

// Repeats the events of a load for the rows already listed, without reading the database. Handlers
// must not add or take out rows meanwhile, since the loop walks the list itself.
void RecordCollectionBase::announceAll()
{
    const QString event = rowEvent();
    if (event.isEmpty())
        return;
    raiseOwnerEvent(QStringLiteral("RetrieveStarted"), Class(), nullptr);
    for (const Entry& entry : std::as_const(m_entries))
        raiseOwnerEvent(event, true, entry.item);
    raiseOwnerEvent(QStringLiteral("RetrieveEnded"), Class(), nullptr);
}

bool RecordCollectionBase::Delete(bool OnlyMarked)
{
    try {
        for (int position = m_entries.size(); position >= 1; --position) {
            ChildRecord* item = at(position);
            if (OnlyMarked && !item->ToDelete())
                continue;
            // The entry leaves the list only after its own delete succeeded. The first failure
            // stops the loop, and rows deleted before it stay out unless an open journal restores
            // them.
            if (!item->Delete())
                return false;
            takeOut(position);
        }
        return true;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Delete"), error);
        return false;
    }
}

bool RecordCollectionBase::Save(qint32 ParentID)
{
    // The journal stays open when Save returns, whatever the result, so that the caller can end it
    // with acceptSave or restoreAfterRollback once the outcome of its transaction is known.
    beginSave();
    try {
        // Marked rows go first, so a row both changed and marked is deleted and not saved.
        if (!Delete(true))
            return false;
        for (const Entry& entry : std::as_const(m_entries)) {
            if (!entry.item->IsChanged())
                continue;
            // Set just before saving, so the row is stored under the parent id given to this call.
            entry.item->setParentID(ParentID);
            if (!entry.item->Save())
                return false;
        }
        return true;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Save"), error);
        return false;
    }
}

QString RecordCollectionBase::className() const
{
    const QString name = QString::fromLatin1(metaObject()->className());
    return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

void RecordCollectionBase::traceError(const QString& member, const std::exception& error) const
{
    basServer::WriteTrace(-1, className() + QLatin1Char('.') + member + QStringLiteral("()"),
                          error);
}

bool RecordCollectionBase::IsChanged() const
{
    for (const Entry& entry : m_entries) {
        if (entry.item->IsChanged())
            return true;
    }
    return false;
}

// Wider than IsChanged: a row merely marked for deletion counts here as well.
bool RecordCollectionBase::hasUnsavedRows() const
{
    return std::any_of(m_entries.cbegin(), m_entries.cend(), [](const Entry& entry) {
        return entry.item->IsChanged() || entry.item->ToDelete();
    });
}

// Makes the whole tree look never stored: each row gets ID 0 and the changed mark, so the next
// Save does not skip it, and child collections follow in the same way.
void RecordCollectionBase::markAllNew()
{
    for (const Entry& entry : std::as_const(m_entries)) {
        entry.item->setID(0);
        entry.item->setIsChanged(true);
        for (RecordCollectionBase* children : entry.item->childCollections())
            children->markAllNew();
    }
}

void RecordCollectionBase::beginSave()
{
    // A journal still open from an earlier save is accepted first and can no longer be rolled
    // back.
    acceptSave();
    m_journalOpen = true;
    m_entriesBeforeSave = m_entries;
    m_marksBeforeSave.clear();
    for (const Entry& entry : std::as_const(m_entries))
        journal(entry.item);
}

// Like beginSave, but only the given rows have their marks journaled; a rollback restores the
// whole list yet leaves the marks of other rows as they are.
void RecordCollectionBase::beginSaveOf(const QList<ChildRecord*>& items)
{
    acceptSave();
    m_journalOpen = true;
    // Shared with the list until the save changes it: the copy costs nothing before.
    m_entriesBeforeSave = m_entries;
    m_marksBeforeSave.clear();
    for (ChildRecord* item : items)
        journal(item);
}

void RecordCollectionBase::journal(ChildRecord* item)
{
    // Taken before the save, which may change the id and the marks.
    m_marksBeforeSave.append(
        Marks{item, item->ID(), item->IsChanged(), item->ToDelete(), item->savedState()});
}

void RecordCollectionBase::acceptSave()
{
    if (!m_journalOpen)
        return;
    m_journalOpen = false;
    // Only the journaled rows were saved, so only theirs have journals of their own.
    for (const Marks& marks : std::as_const(m_marksBeforeSave)) {
        for (RecordCollectionBase* children : marks.item->childCollections())
            children->acceptSave();
    }
    // Deleted only after the loop above, because the marks can point to these same rows.
    qDeleteAll(m_takenOutDuringSave);
    m_takenOutDuringSave.clear();
    m_entriesBeforeSave.clear();
    m_marksBeforeSave.clear();
}

void RecordCollectionBase::restoreAfterRollback()
{
    if (!m_journalOpen)
        return;
    m_journalOpen = false;
    // Brings back the rows taken out during the save, at their old positions; the index is rebuilt
    // at the next lookup.
    m_entries = m_entriesBeforeSave;
    m_keysStale = true;
    ++m_revision;
    for (const Marks& marks : std::as_const(m_marksBeforeSave)) {
        // A new row that was given ID 57 by the save returns to 0 and to its earlier changed mark,
        // so a later save treats it as before.
        marks.item->setID(marks.id);
        marks.item->setToDelete(marks.toDelete);
        marks.item->setIsChanged(marks.changed);
        marks.item->restoreState(marks.state);
        for (RecordCollectionBase* children : marks.item->childCollections())
            children->restoreAfterRollback();
    }
    // Cleared without deleting, as these rows are in the list again.
    m_takenOutDuringSave.clear();
    m_entriesBeforeSave.clear();
    m_marksBeforeSave.clear();
}

void RecordCollectionBase::releaseAll()
{
    acceptSave();
    // Deletion waits for the event loop, so code now running on a row can finish. The rows keep
    // this collection as parent and go with it if it is destroyed sooner.
    for (const Entry& entry : std::as_const(m_entries))
        entry.item->deleteLater();
    m_entries.clear();
    m_positionOfKey.clear();
    // An empty index matches an empty list, so no rebuild is needed.
    m_keysStale = false;
    ++m_revision;
}

QString RecordCollectionBase::nextKey(const QString& prefix)
{
    // With three rows and no number used yet, the first try is prefix + "4", then "5" if that key
    // is taken. The counter does not go back when rows are removed, so a number it has passed is
    // not offered again.
    m_lastKeyNumber = qMax(m_lastKeyNumber, Count());
    QString key;
    do {
        key = prefix + QString::number(++m_lastKeyNumber);
    } while (indexOfKey(key) > 0);
    return key;
}

void RecordCollectionBase::Init(Application* application)
{
    // Needed before Load, which answers false without an application.
    m_application = application;
}

} // namespace TW3Lib

#pragma pop_macro("EOF")
