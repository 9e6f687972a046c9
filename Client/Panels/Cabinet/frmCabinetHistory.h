#pragma once

#include "DialogFrame.h"

class vbalGrid;
namespace TW3Lib {
class CabinetItem;
}

namespace pnlCabinet {

// The stock history of one pantry item: each movement's date, amount, what happened and its
// cost, the costs of stock that left in red. Report closes it for the caller to preview the
// history report; Close closes it as cancelled.
class frmCabinetHistory : public Panels::DialogFrame
{
    Q_OBJECT

public:
    explicit frmCabinetHistory(QWidget* parent = nullptr);

    vbalGrid* grid() const { return m_grdHistory; }

protected:
    void readInputs() override;

private:
    void fillRows(TW3Lib::CabinetItem& item);

    vbalGrid* m_grdHistory;
};

} // namespace pnlCabinet
