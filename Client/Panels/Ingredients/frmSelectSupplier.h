#pragma once

#include "DialogFrame.h"

#include <memory>

class vbalGrid;

// Lists the suppliers that sell one ingredient, by name, and hands back the one chosen as
// "Supplier". Select without a chosen row answers cancelled with an empty bag.
class frmSelectSupplier : public Panels::DialogFrame
{
    Q_OBJECT

public:
    explicit frmSelectSupplier(QWidget* parent = nullptr);
    ~frmSelectSupplier() override;

    vbalGrid* supplierGrid() const { return m_grid; }

protected:
    void readInputs() override;
    void storeValues() override;
    void paintEvent(QPaintEvent* event) override;

private:
    vbalGrid* m_grid;
    // The supplier handed back; the bag takes it over on Select.
    std::unique_ptr<QObject> m_supplier;
};
