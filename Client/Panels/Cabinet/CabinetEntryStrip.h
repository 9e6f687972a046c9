#pragma once

#include "EntryStrip.h"

class QLabel;
class Parameters;
class UnitsForm;
namespace TW3Lib {
class CabinetItem;
}

namespace pnlCabinet {

class frmAddIngredient;

// The pantry list's inline stock entry: its display state shows the selected item (its
// ingredient as a link, the location, the dates, and the amount, weight and unit cost in the
// unit entry's labels); its entry state is the stock dialog laid out along the strip.
class CabinetEntryStrip : public EntryStrip
{
    Q_OBJECT

public:
    CabinetEntryStrip(Panels::LibraryContext& library, QWidget* parent);
    ~CabinetEntryStrip() override;

    // Opens the entry state for a new item or the selected one, from the panel's bag.
    void open(Parameters* bag, int recordMode);
    // The display state shows this item; nullptr clears it.
    void showItem(TW3Lib::CabinetItem* item);
    frmAddIngredient* form() const;

protected:
    void layOutDisplay(const QSize& room) override;

private:
    // The unit entry shows labels only; it is made ready once the library has its server.
    void prepareUnits();
    void showUnits(TW3Lib::CabinetItem* item);

    QLabel* m_lnkIngredient;
    QLabel* m_lblLocation;
    QLabel* m_lblPurDate;
    QLabel* m_lblExpDate;
    QList<QLabel*> m_captions;
    UnitsForm* m_untInfo;
    bool m_unitsReady = false;
};

} // namespace pnlCabinet
