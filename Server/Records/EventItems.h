#pragma once

#include "EventItem.h"
#include "RecordCollection.h"

namespace TW3Lib {

// The menu of one event: its lines in order, an object line under its item id followed by
// the kind's letter ("12I", "7R", "3W"), a text line under its own number followed by "H".
class EventItems : public RecordCollection<EventItem>
{
    Q_OBJECT

public:
    explicit EventItems(QObject* parent = nullptr);

    int Class() const override { return twEventItems; }

    // Lets go of the lines in memory; their stored rows stay.
    Q_INVOKABLE void Clear();
    // The line of the same kind and item (flagged for deletion or not) takes the new values
    // and is no longer flagged; text lines are always new. Without an Order the line goes
    // behind all others. A new line is filed under sKey, or under its id and letter, handed
    // back through sKey. None after an error (a key already taken, say).
    TW3Lib::EventItem* Add(int ItemType, qint32 ItemID = 0, const QString& Header = QString(),
                           qint16 Order = 0, QString* sKey = nullptr);
    // Remove of the line of that kind and item, when there is one.
    Q_INVOKABLE void RemoveByID(int ItemType, qint32 ItemID);
    // The line of that kind and item; none for text lines and unknown items.
    Q_INVOKABLE TW3Lib::EventItem* ItemByID(int ItemType, qint32 ItemID) const;

    // Library-internal. 1-based position of the line of that kind and item, 0 when none and
    // always for text lines.
    int IndexOf(int ItemType, qint32 ItemID) const;
    // Copies of every line under the same keys; none after an error.
    TW3Lib::EventItems* Clone() const;

protected:
    QString loadStatement() const override;
    bool emptiedByLoad() const override { return true; }
    bool yieldsWhileLoading() const override { return true; }
    QString keyOfLoaded(TW3Lib::ChildRecord* item) const override;
};

} // namespace TW3Lib
