#pragma once

#include "CabinetItem.h"
#include "RecordCollection.h"

namespace TW3Lib {

// The items of the pantry, keyed "I" + the ingredient id.
class CabinetItems : public RecordCollection<CabinetItem>
{
    Q_OBJECT

public:
    explicit CabinetItems(QObject* parent = nullptr);

    int Class() const override { return twCabinet; }

    // Library-internal. Load reads every pantry item (whatever the id given); a later row of
    // the same ingredient replaces the earlier item.
    bool Load(qint32 ParentID) override;
    // Adds an item under a key, dropping what the key held before.
    void replaceItem(TW3Lib::CabinetItem* item, const QString& key);
    // Takes the item at a position out of the list.
    void removeAt(int position) { takeOut(position); }
    // 1-based position of an item, 0 when it is not listed: found by its key, walked to only
    // when the key holds another item.
    int positionOf(const TW3Lib::CabinetItem* item) const;

protected:
    QString loadStatement() const override;
};

} // namespace TW3Lib
