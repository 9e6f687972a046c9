#pragma once

#include "DayItem.h"
#include "KeyedCollection.h"
#include "WinRect.h"

#include <QObject>
#include <QPen>
#include <QPointer>
#include <QSize>
#include <QVariant>
#include <memory>

class DayGroup;
class QPainter;
class QWidget;
class pcMetrics;
class vbalImageList;

// The keyed, ordered list of entries behind every place of a calendar view that shows them:
// a week or month cell, the day view's all-day strip, a day-view column and, inside a column,
// the entries of one half-hour slot. Positions count from 1; keys compare without regard to
// case. In time-ordered mode (a day-view column) Add works out each entry's half-hour slots,
// and slot lists keep their entries in time order and arranged into side-by-side columns.
class DayItems : public QObject
{
    Q_OBJECT

public:
    explicit DayItems(QObject* parent = nullptr);
    ~DayItems() override;

    bool Visible() const { return m_visible; }
    // A change raises ItemVisible with no entry before it is stored.
    void setVisible(bool value);
    // Image indexes (a list, from index 0) drawn at the top of a day cell.
    QVariant Icons() const { return m_icons; }
    void setIcons(const QVariant& value) { m_icons = value; }
    // Empties the list without events.
    void Clear();
    // A new entry. Times that are left out (an invalid value) or are no date keep their
    // default; an Empty time (Vb::empty()) also leaves a time-ordered entry without slots. An
    // empty key gives the next unused "itm" key; a key already in the list throws 457.
    DayItem* Add(const QString& Caption, const QString& Tag = QString(), qint32 IconIndex = 0,
                 const QVariant& StartDateTime = QVariant(),
                 const QVariant& EndDateTime = QVariant(), const QString& Key = QString());
    // The entry at a position (1-based) or under a key; throws 5 for neither.
    DayItem* Item(int index) const;
    DayItem* Item(const QString& key) const;
    qint32 Count() const { return m_items.Count(); }
    // Raises ItemRemoved while the entry is still listed, then removes it; unknown ones are
    // passed over.
    void Remove(int index);
    void Remove(const QString& key);
    // The entries in list order, for iteration.
    QList<DayItem*> NewEnum() const;

    // Library use.
    void RaiseItemEvent(const QString& eventName, const QVariantList& arguments);
    // Files an entry of the column into this slot list in time order and numbers the columns.
    void InsertByTime(DayItem* item);
    // Appends an entry that another list made; an entry already present stays once.
    void AddExisting(DayItem* item);
    // Orders a slot list by column and gives the entries that start in the slot free columns.
    void ArrangeColumns();
    void ResetLayout(bool laidOut);
    bool LaidOut() const { return m_laidOut; }
    void setLaidOut(bool value) { m_laidOut = value; }
    bool TimeOrdered() const { return m_timeOrdered; }
    void setTimeOrdered(bool value) { m_timeOrdered = value; }
    bool WhiteText() const { return m_whiteText; }
    void setWhiteText(bool value) { m_whiteText = value; }
    qint16 SlotIndex() const { return m_slotIndex; }
    void setSlotIndex(qint16 value) { m_slotIndex = value; }
    std::shared_ptr<pcMetrics> Metrics() const { return m_metrics; }
    void setMetrics(std::shared_ptr<pcMetrics> metrics) { m_metrics = std::move(metrics); }
    QWidget* hDC() const;
    void sethDC(QWidget* view);
    QString GroupKey() const { return m_groupKey; }
    void setGroupKey(const QString& value) { m_groupKey = value; }
    DayGroup* Group() const { return m_group; }
    void setGroup(DayGroup* group) { m_group = group; }
    const QPen& FramePen() const { return m_framePen; }

    // Drawing (see EntryPainter): the entries of a day cell as labels, of a day-grid slot as
    // boxes, and one image of the view's image list.
    void DrawCellEntries(QWidget* view, QPainter& dc, const WinRect& cell,
                         const vbalImageList* images, QSize imageSize, bool underline);
    void DrawSlotEntries(QWidget* view, QPainter& dc, const WinRect& area, const WinRect& slot,
                         qint16 slotNumber, qint32 blockSize, const vbalImageList* images,
                         QSize imageSize, const QColor& selection, bool roundCorners);

Q_SIGNALS:
    void ItemAdded(DayItem* oItem);
    void ItemRemoved(DayItem* oItem);
    void ItemVisible(DayItem* oItem, bool bVisible);

private:
    using Entry = std::shared_ptr<DayItem>;

    QString nextAutomaticKey();
    void setSlotsFromTimes(DayItem& item) const;
    // Position (1-based) before which a new entry goes in time order; 0 for the end.
    int timeOrderPosition(const DayItem& item) const;
    void insertBefore(const Entry& entry, int position);
    void insertByColumn(const Entry& entry);
    int placeStartingEntry(const Entry& entry, int searchFrom);
    void numberColumnsFrom(int position);
    void noteFiled(const DayItem& item);
    void collectNeighbours();
    void releaseOwned();
    void removeAt(int position);

    Platform::KeyedCollection<Entry> m_items{QStringLiteral("DayItems")};
    DayGroup* m_group = nullptr;
    QString m_groupKey;
    qint16 m_slotIndex = -1;
    bool m_laidOut = false;
    bool m_timeOrdered = false;
    bool m_whiteText = false;
    bool m_visible = true;
    int m_lastAutomaticKey = 0; // only grows, so an automatic key is never handed out twice
    // Arrangements anywhere that gave entries neighbours, and their number at this list's
    // last reset: a reset with none since has nothing to drop.
    static quint64 s_neighbourRounds;
    quint64 m_resetAfterRound = 0;
    bool m_filedWithNeighbours = false;
    // The entries starting here before this position (1-based) are numbered in list order.
    int m_columnsNumberedBelow = 1;
    std::shared_ptr<pcMetrics> m_metrics;
    QVariant m_icons;
    QPointer<QWidget> m_view;
    QPen m_framePen;
};
