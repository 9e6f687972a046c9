#pragma once

#include "DialogFrame.h"

class vbalGrid;

namespace pnlSuppliers {

// Picks one or more aisles of the catalogue (Application.Aisles). Select hands them back in the
// caller's bag, top-down: each entry named as the aisle and valued its id (a second aisle of the
// same name goes in without a name). Without a chosen aisle the bag is empty and the dialog
// ends cancelled. It writes nothing.
class frmSelectAisle : public Panels::DialogFrame
{
    Q_OBJECT

public:
    explicit frmSelectAisle(QWidget* parent = nullptr);
    ~frmSelectAisle() override;

    vbalGrid* grid() const { return m_grid; }

protected:
    void readInputs() override;
    void storeValues() override;
    void paintEvent(QPaintEvent* event) override;

private:
    vbalGrid* m_grid;
};

} // namespace pnlSuppliers
