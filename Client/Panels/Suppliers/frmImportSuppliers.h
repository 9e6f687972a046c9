#pragma once

#include "DialogFrame.h"

#include <QPointer>

class vbalGrid;

namespace pnlSuppliers {

// Shows the suppliers an import read from contact files, before they are stored: Import saves
// them through the import object, Cancel leaves them out. The grid's columns and rows are the
// import's; Import is on only while there is a row.
class frmImportSuppliers : public Panels::DialogFrame
{
    Q_OBJECT

public:
    explicit frmImportSuppliers(QWidget* parent = nullptr);
    ~frmImportSuppliers() override;

    vbalGrid* grid() const { return m_grid; }
    // The import that read the rows; its Save stores them.
    void setImport(QObject* import);
    bool Canceled() const;

protected:
    void storeValues() override;
    void paintEvent(QPaintEvent* event) override;

private:
    vbalGrid* m_grid;
    QPointer<QObject> m_import;
};

} // namespace pnlSuppliers
