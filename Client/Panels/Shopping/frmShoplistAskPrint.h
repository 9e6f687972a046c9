#pragma once

#include "DialogFrame.h"

#include <array>

class QCheckBox;
class QLabel;
class QRadioButton;

namespace pnlShopping {

// Asks how a shopping list prints: in its own layout, grouped by supplier or by the cheapest
// supplier, and for the two supplier layouts whether the suppliers chosen for the printout
// are stored in the list's lines. It always opens on the list's own layout. OK answers
// "PrintingType" (0 to 2) and "Save".
class frmShoplistAskPrint : public Panels::DialogFrame
{
    Q_OBJECT
    Q_PROPERTY(bool IsCacheable READ IsCacheable)

public:
    explicit frmShoplistAskPrint(QWidget* parent = nullptr);

    bool IsCacheable() const { return false; }
    QRadioButton* option(int type) const { return m_optType.at(type); }
    QCheckBox* saveBox() const { return m_chkSave; }
    int selectedType() const { return m_selected; }

protected:
    void readInputs() override;
    void storeValues() override;

private:
    void choose(int type);

    std::array<QRadioButton*, 3> m_optType{};
    QCheckBox* m_chkSave;
    int m_selected = 0;
};

} // namespace pnlShopping
