#pragma once

#include "NeobarItem.h"

#include "KeyedItemList.h"

// The navigation bar's items in order, keyed without regard to case, positions from 1. Add
// gives null when the key is taken or Before names no item; Item gives null and Remove does
// nothing for a key or position that names no item.
class NeobarItems : public kvcmctl1::KeyedItemList<NeobarItem>
{
public:
    NeobarItems();

    // An empty key becomes "itm" and the count plus one. Before is a key or a position.
    NeobarItem* Add(const QString& caption, qint32 left, qint32 iconIndex = -1,
                    const QString& key = QString(), const QVariant& before = QVariant());

    // The items element of the layout file, every line ended by CR LF but the last.
    QString ToXML() const;
};
