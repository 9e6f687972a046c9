#pragma once

#include <CatalogueList.h>

// The storage locations: one column of names, the location dialog for a name and notes, and
// the pantry's other lists in the task pane. New makes the location before the dialog and
// saves that same location after it.
class LocationList : public Panels::CatalogueList
{
    Q_OBJECT

public:
    explicit LocationList(QWidget* parent = nullptr);

protected:
    std::unique_ptr<TW3Lib::ReferenceRecord> askNew() override;
    bool askChange(TW3Lib::ReferenceRecord& item) override;
    std::vector<Panels::ListTaskBar> taskBars() override;
    std::array<qint32, 3> defaultScheme() const override;
};
