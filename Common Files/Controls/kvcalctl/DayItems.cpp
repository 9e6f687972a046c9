#include "DayItems.h"

#include "DayItem.h"
#include "EntryPainter.h"
#include "KvError.h"
#include "Variant.h"

#include <QLocale>
#include <QWidget>

namespace {

const QString kDayItemsSource = QStringLiteral("DayItems");

// A time argument as a date: dates and date texts count, anything else does not.
bool asDate(const QVariant& value, QDateTime* date)
{
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        *date = value.toDateTime();
        break;
    case QMetaType::QDate:
        *date = value.toDate().startOfDay();
        break;
    case QMetaType::QString: {
        const QString text = value.toString().trimmed();
        *date = QDateTime::fromString(text, Qt::ISODate);
        if (!date->isValid())
            *date = QLocale::system().toDateTime(text, QLocale::ShortFormat);
        break;
    }
    default:
        return false;
    }
    return date->isValid();
}

qint16 slotOf(const QTime& time)
{
    return qint16(2 * time.hour() + (time.minute() >= 30 ? 1 : 0));
}

} // namespace

quint64 DayItems::s_neighbourRounds = 0;

DayItems::DayItems(QObject* parent) : QObject(parent), m_framePen(QColor(0, 0, 0))
{
    m_framePen.setWidth(1);
}

DayItems::~DayItems()
{
    releaseOwned();
}

// Entries may list each other as neighbours; dropping those lists when the owning list lets
// go of its entries keeps shared entries from holding each other alive.
void DayItems::releaseOwned()
{
    for (Entry& entry : m_items) {
        if (entry->Owner() == this)
            entry->ClearNeighbours();
    }
}

void DayItems::setVisible(bool value)
{
    if (value == m_visible)
        return;
    Q_EMIT ItemVisible(nullptr, value);
    m_visible = value;
}

void DayItems::Clear()
{
    releaseOwned();
    m_items.Clear();
    m_columnsNumberedBelow = 1;
}

QWidget* DayItems::hDC() const
{
    return m_view.data();
}

void DayItems::sethDC(QWidget* view)
{
    m_view = view;
}

QString DayItems::nextAutomaticKey()
{
    // The next number after both the count and every automatic key handed out before, so a
    // key freed by a removal is never given again.
    m_lastAutomaticKey = qMax(m_lastAutomaticKey, m_items.Count());
    QString key;
    do
        key = QStringLiteral("itm") + QString::number(++m_lastAutomaticKey);
    while (m_items.Exists(key));
    return key;
}

DayItem* DayItems::Add(const QString& Caption, const QString& Tag, qint32 IconIndex,
                       const QVariant& StartDateTime, const QVariant& EndDateTime,
                       const QString& Key)
{
    auto entry = std::make_shared<DayItem>();
    entry->setMetrics(m_metrics);
    entry->sethDC(m_view.data());
    entry->setOwner(this);
    entry->WhiteText(m_whiteText);
    entry->setGroupKey(m_groupKey);
    entry->setCaption(Caption);
    entry->setTag(Tag);
    entry->setIconIndex(IconIndex);
    QDateTime time;
    if (asDate(StartDateTime, &time))
        entry->setStartDateTime(time);
    if (asDate(EndDateTime, &time))
        entry->setEndDateTime(time);
    const QString key = Key.isEmpty() ? nextAutomaticKey() : Key;
    if (m_items.Exists(key))
        throw KvError::duplicateKey(kDayItemsSource);
    entry->setKey(key);

    const bool timeLeftEmpty = Vb::isEmpty(StartDateTime) || Vb::isEmpty(EndDateTime);
    if (m_timeOrdered && !timeLeftEmpty)
        setSlotsFromTimes(*entry);
    const int position =
        m_timeOrdered && !timeLeftEmpty && m_items.Count() > 0 ? timeOrderPosition(*entry) : 0;
    insertBefore(entry, position);
    Q_EMIT ItemAdded(entry.get());
    return entry.get();
}

void DayItems::setSlotsFromTimes(DayItem& item) const
{
    const QDateTime& start = item.SlotStartClock();
    const QDateTime& end = item.SlotEndClock();
    item.setStartSlot(slotOf(start.time()));
    const int hour = end.time().hour();
    const int minute = end.time().minute();
    qint16 endSlot = qint16(minute == 0   ? 2 * (hour - 1) + 1
                            : minute > 30 ? 2 * hour + 1
                                          : 2 * hour);
    // An entry that runs to midnight or into a later day fills the day to its last slot.
    if (end.date() > start.date())
        endSlot = 47;
    item.setEndSlot(qMax(endSlot, item.StartSlot()));
}

int DayItems::timeOrderPosition(const DayItem& item) const
{
    // A list that is no slot's (a day column) holds no entry starting in its slot: every
    // entry goes at the end, without a walk over the day.
    if (m_slotIndex < 0)
        return 0;
    int found = 0;
    for (int position = m_items.Count(); position >= 1; --position) {
        const DayItem& other = *m_items.Item(position);
        if (other.StartSlot() != m_slotIndex)
            continue;
        const bool endsLater = item.EndClock() > other.EndClock();
        if (item.StartClock() < other.StartClock() || endsLater)
            found = position;
        else
            break;
    }
    return found;
}

void DayItems::insertBefore(const Entry& entry, int position)
{
    m_items.Add(entry, entry->Key(), position);
    if (position != 0)
        m_columnsNumberedBelow = qMin(m_columnsNumberedBelow, position);
}

DayItem* DayItems::Item(int index) const
{
    if (index < 1 || index > m_items.Count())
        throw KvError::invalidProcedureCall(kDayItemsSource);
    return m_items.Item(index).get();
}

DayItem* DayItems::Item(const QString& key) const
{
    if (!m_items.Exists(key))
        throw KvError::invalidProcedureCall(kDayItemsSource);
    return m_items.Item(key).get();
}

void DayItems::Remove(int index)
{
    if (index < 1 || index > m_items.Count())
        return;
    removeAt(index);
}

void DayItems::Remove(const QString& key)
{
    const int position = m_items.IndexOf(key);
    if (position == 0)
        return;
    removeAt(position);
}

void DayItems::removeAt(int position)
{
    // Held here so the entry lives through the handlers and the removal.
    const Entry entry = m_items.Item(position);
    Q_EMIT ItemRemoved(entry.get());
    const int now = m_items.IndexOf(entry->Key());
    if (now == 0 || m_items.Item(now) != entry)
        return; // a handler removed it already
    if (entry->Owner() == this)
        entry->ClearNeighbours();
    m_items.Remove(now);
    m_columnsNumberedBelow = qMin(m_columnsNumberedBelow, now);
}

QList<DayItem*> DayItems::NewEnum() const
{
    QList<DayItem*> items;
    items.reserve(m_items.Count());
    for (int position = 1; position <= m_items.Count(); ++position)
        items.append(m_items.Item(position).get());
    return items;
}

void DayItems::RaiseItemEvent(const QString& eventName, const QVariantList& arguments)
{
    if (arguments.isEmpty())
        return;
    if (eventName == QLatin1String("ItemAdded") || eventName == QLatin1String("ItemRemoved")) {
        auto* item = static_cast<DayItem*>(arguments.at(0).value<void*>());
        if (eventName == QLatin1String("ItemAdded"))
            Q_EMIT ItemAdded(item);
        else
            Q_EMIT ItemRemoved(item);
    } else if (eventName == QLatin1String("ItemVisible") && arguments.size() >= 2) {
        const QString key = arguments.at(0).toString();
        DayItem* item = m_items.Exists(key) ? m_items.Item(key).get() : nullptr;
        Q_EMIT ItemVisible(item, arguments.at(1).toBool());
    }
}

void DayItems::InsertByTime(DayItem* item)
{
    if (item == nullptr)
        return;
    const Entry entry = item->shared_from_this();
    noteFiled(*item);
    const int position = m_items.Count() == 0 ? 0 : timeOrderPosition(*item);
    insertBefore(entry, position);
    numberColumnsFrom(qMin(m_columnsNumberedBelow, position == 0 ? m_items.Count() : position));
}

// The entries that start in this slot are numbered 1, 2, … in list order. Those before the
// last numbering's end keep their numbers unless the list changed there since, so an entry
// filed last numbers only itself.
void DayItems::numberColumnsFrom(int position)
{
    m_columnsNumberedBelow = m_items.Count() + 1;
    qint32 column = 0;
    for (int before = position - 1; before >= 1; --before) {
        const DayItem& listed = *m_items.Item(before);
        if (listed.StartSlot() == m_slotIndex) {
            column = listed.Column();
            break;
        }
    }
    for (int at = position; at <= m_items.Count(); ++at) {
        DayItem& listed = *m_items.Item(at);
        if (listed.StartSlot() == m_slotIndex)
            listed.setColumn(++column);
    }
}

void DayItems::AddExisting(DayItem* item)
{
    if (item == nullptr || m_items.Exists(item->Key()))
        return;
    noteFiled(*item);
    insertBefore(item->shared_from_this(), 0);
}

void DayItems::noteFiled(const DayItem& item)
{
    if (item.HasNeighbours())
        m_filedWithNeighbours = true;
}

void DayItems::ResetLayout(bool laidOut)
{
    // Neighbours come only from an arrangement or with an entry filed here: when neither
    // happened since this list was last reset, its entries have none to drop.
    if (m_resetAfterRound != s_neighbourRounds || m_filedWithNeighbours) {
        for (Entry& entry : m_items)
            entry->ClearNeighbours();
        m_resetAfterRound = s_neighbourRounds;
        m_filedWithNeighbours = false;
    }
    m_laidOut = laidOut;
}

void DayItems::ArrangeColumns()
{
    if (m_laidOut || m_items.Count() < 2)
        return;
    QList<Entry> passing;
    QList<Entry> starting;
    for (Entry& entry : m_items)
        (entry->StartSlot() == m_slotIndex ? starting : passing).append(entry);
    m_items.Clear();
    m_columnsNumberedBelow = 1;
    for (const Entry& entry : passing)
        insertByColumn(entry);
    int searchFrom = 1;
    for (const Entry& entry : starting)
        searchFrom = placeStartingEntry(entry, searchFrom);
    collectNeighbours();
}

// An entry that began in an earlier slot keeps its column: it goes in column order, after
// the entries of the same column.
void DayItems::insertByColumn(const Entry& entry)
{
    int before = 0;
    for (int position = m_items.Count(); position >= 1; --position) {
        const qint32 column = m_items.Item(position)->Column();
        if (column < entry->Column())
            break;
        if (column > entry->Column())
            before = position;
    }
    insertBefore(entry, before);
}

// An entry that starts in this slot takes the first free column. The positions before
// `searchFrom` hold columns 1, 2, … without a gap, so the search starts there; the position
// to start the next search from is returned.
int DayItems::placeStartingEntry(const Entry& entry, int searchFrom)
{
    const int count = m_items.Count();
    if (count == 0) {
        entry->setColumn(1);
        insertBefore(entry, 0);
        return 1;
    }
    if (count == 1) {
        const qint32 only = m_items.Item(1)->Column();
        entry->setColumn(only > 1 ? 1 : only + 1);
        insertBefore(entry, only > 1 ? 1 : 0);
        return 1;
    }
    for (int position = qMax(1, searchFrom); position < count; ++position) {
        const qint32 column = m_items.Item(position)->Column();
        if (column != position) {
            entry->setColumn(column - 1);
            insertBefore(entry, position);
            return qMax(1, position - 1);
        }
        if (column + 1 < m_items.Item(position + 1)->Column()) {
            entry->setColumn(column + 1);
            insertBefore(entry, position + 1);
            return position;
        }
    }
    entry->setColumn(count + 1);
    insertBefore(entry, 0);
    return count;
}

// Every spanning entry learns the entries from the position after its column on; the row is
// kept once for all of them.
void DayItems::collectNeighbours()
{
    DayItem::ArrangedRow row;
    for (Entry& spanning : m_items) {
        if (!spanning->SpansSlots() || spanning->Column() + 1 > m_items.Count())
            continue;
        if (!row) {
            auto entries = std::make_shared<QList<Entry>>();
            entries->reserve(m_items.Count());
            for (Entry& entry : m_items)
                entries->append(entry);
            row = std::move(entries);
        }
        spanning->addNeighboursFrom(row, spanning->Column() + 1);
    }
    if (row)
        ++s_neighbourRounds;
}

void DayItems::DrawCellEntries(QWidget* view, QPainter& dc, const WinRect& cell,
                               const vbalImageList* images, QSize imageSize, bool underline)
{
    EntryPainter::DrawCellEntries(*this, view, dc, cell, images, imageSize, underline);
}

void DayItems::DrawSlotEntries(QWidget* view, QPainter& dc, const WinRect& area,
                               const WinRect& slot, qint16 slotNumber, qint32 blockSize,
                               const vbalImageList* images, QSize imageSize,
                               const QColor& selection, bool roundCorners)
{
    EntryPainter::DrawSlotEntries(*this, view, dc, area, slot, slotNumber, blockSize, images,
                                  imageSize, selection, roundCorners);
}
