#pragma once

#include "EntryStrip.h"

class QLabel;
class Parameters;

namespace pnlCabinet {

class frmAddInventory;

// The inventory list's inline level entry: its display state shows the selected row (the
// ingredient as a link, the minimum and the reorder level as the list writes them); its entry
// state is the inventory dialog laid out along the strip.
class InventoryEntryStrip : public EntryStrip
{
    Q_OBJECT

public:
    InventoryEntryStrip(Panels::LibraryContext& library, QWidget* parent);
    ~InventoryEntryStrip() override;

    void open(Parameters* bag, int recordMode);
    // The display state shows a row's texts; an empty name clears it.
    void showLevels(const QString& ingredient, const QString& minimum, const QString& reorder);
    frmAddInventory* form() const;

protected:
    void layOutDisplay(const QSize& room) override;

private:
    QLabel* m_lnkIngredient;
    QLabel* m_lblMinimumCapacity;
    QLabel* m_lblReorderCapacity;
    QList<QLabel*> m_captions;
};

} // namespace pnlCabinet
