#pragma once

#include <CatalogueList.h>

// The serving glasses: one column of names, the glass dialog to add a glass or rename one.
class GlassList : public Panels::CatalogueList
{
    Q_OBJECT

public:
    explicit GlassList(QWidget* parent = nullptr);

protected:
    std::unique_ptr<TW3Lib::ReferenceRecord> askNew() override;
    bool askChange(TW3Lib::ReferenceRecord& item) override;
};
