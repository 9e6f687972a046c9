#pragma once

#include <CatalogueList.h>

// The store aisles: one column of names, the aisle dialog for a name and notes. New makes the
// aisle before the dialog and saves that same aisle after it.
class AisleList : public Panels::CatalogueList
{
    Q_OBJECT

public:
    explicit AisleList(QWidget* parent = nullptr);

protected:
    std::unique_ptr<TW3Lib::ReferenceRecord> askNew() override;
    bool askChange(TW3Lib::ReferenceRecord& item) override;
    // Escape ends the panel's work only while the panel itself has the focus.
    void keyPressEvent(QKeyEvent* event) override;
};
