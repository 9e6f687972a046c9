#include "RecordCollection.h"

#include "Application.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "KvError.h"
#include "Namespace.h"
#include "Recordset.h"
#include "Variant.h"

#include <algorithm>

#pragma push_macro("EOF")
#undef EOF

namespace TW3Lib {

RecordCollectionBase::RecordCollectionBase(QObject* parent) : QObject(parent) {}

RecordCollectionBase::~RecordCollectionBase()
{
    acceptSave();
    for (const Entry& entry : std::as_const(m_entries))
        delete entry.item;
}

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
    const QString folded = key.toCaseFolded();
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).key.toCaseFolded() == folded)
            return i + 1;
    }
    return 0;
}

void RecordCollectionBase::rekey(ChildRecord* item, const QString& key)
{
    const int held = indexOfKey(key);
    if (held > 0 && m_entries.at(held - 1).item != item)
        takeOut(held);
    for (Entry& entry : m_entries) {
        if (entry.item == item) {
            entry.key = key;
            item->setKey(key);
        }
    }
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
    if (item->ID() <= 0)
        takeOut(position);
    else
        item->setToDelete(true);
}

void RecordCollectionBase::Clear()
{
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
    ChildRecord* item = m_entries.takeAt(position - 1).item;
    if (m_journalOpen)
        m_takenOutDuringSave.append(item);
    else
        delete item;
}

QString RecordCollectionBase::keyOfLoaded(ChildRecord* item) const
{
    return item->Key();
}

bool RecordCollectionBase::Load(qint32 ParentID)
{
    if (!m_application || !m_application->Session() || !m_application->Session()->Database())
        return false;
    KvADO::Database* database = m_application->Session()->Database();
    KvADO::Recordset* rows = database->OpenRecordset(loadStatement(), QVariantList{ParentID});
    if (!rows)
        return false;
    bool loaded = true;
    try {
        while (!rows->isEOF()) {
            auto* item = createItem();
            try {
                item->Init(m_application);
                item->Load(Vb::CLng(rows->Fields()->Item(1)->Value()));
                AddItem(item, keyOfLoaded(item));
            } catch (...) {
                delete item;
                throw;
            }
            rows->MoveNext();
        }
    } catch (const std::exception&) {
        loaded = false;
    }
    database->CloseRecordset(rows);
    return loaded;
}

void RecordCollectionBase::AddItem(ChildRecord* item, const QString& key)
{
    if (!key.isEmpty() && indexOfKey(key) > 0)
        throw KvError::duplicateKey(QString::fromLatin1(metaObject()->className()));
    if (!key.isEmpty())
        item->setKey(key);
    item->setParent(this);
    m_entries.append(Entry{item, key});
}

bool RecordCollectionBase::Delete(bool OnlyMarked)
{
    for (int position = m_entries.size(); position >= 1; --position) {
        ChildRecord* item = at(position);
        if (OnlyMarked && !item->ToDelete())
            continue;
        if (!item->Delete())
            return false;
        takeOut(position);
    }
    return true;
}

bool RecordCollectionBase::Save(qint32 ParentID)
{
    beginSave();
    if (!Delete(true))
        return false;
    for (const Entry& entry : std::as_const(m_entries)) {
        if (!entry.item->IsChanged())
            continue;
        entry.item->setParentID(ParentID);
        if (!entry.item->Save())
            return false;
    }
    return true;
}

bool RecordCollectionBase::IsChanged() const
{
    for (const Entry& entry : m_entries) {
        if (entry.item->IsChanged())
            return true;
    }
    return false;
}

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
    acceptSave();
    m_journalOpen = true;
    m_entriesBeforeSave = m_entries;
    m_marksBeforeSave.clear();
    for (const Entry& entry : std::as_const(m_entries)) {
        m_marksBeforeSave.append(Marks{entry.item, entry.item->ID(), entry.item->IsChanged(),
                                       entry.item->ToDelete(), entry.item->savedState()});
    }
}

void RecordCollectionBase::acceptSave()
{
    if (!m_journalOpen)
        return;
    m_journalOpen = false;
    for (const Entry& entry : std::as_const(m_entriesBeforeSave)) {
        for (RecordCollectionBase* children : entry.item->childCollections())
            children->acceptSave();
    }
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
    m_entries = m_entriesBeforeSave;
    for (const Marks& marks : std::as_const(m_marksBeforeSave)) {
        marks.item->setID(marks.id);
        marks.item->setToDelete(marks.toDelete);
        marks.item->setIsChanged(marks.changed);
        marks.item->restoreState(marks.state);
        for (RecordCollectionBase* children : marks.item->childCollections())
            children->restoreAfterRollback();
    }
    m_takenOutDuringSave.clear();
    m_entriesBeforeSave.clear();
    m_marksBeforeSave.clear();
}

QString RecordCollectionBase::nextKey(const QString& prefix)
{
    m_lastKeyNumber = qMax(m_lastKeyNumber, Count());
    QString key;
    do {
        key = prefix + QString::number(++m_lastKeyNumber);
    } while (indexOfKey(key) > 0);
    return key;
}

void RecordCollectionBase::Init(Application* application)
{
    m_application = application;
}

} // namespace TW3Lib

#pragma pop_macro("EOF")
