#pragma once

#include "MealCatalogueList.h"

class QVariant;

// The kitchen's equipment and resources: one column of names; the equipment dialog adds a
// piece or changes one, and asks this list to show the location dialog for a new place.
class EquipmentList : public MealCatalogueList
{
    Q_OBJECT

public:
    explicit EquipmentList(QWidget* parent = nullptr);

    // Shows another dialog for the equipment dialog, as the list's own Form event.
    Q_INVOKABLE void EventRaise(const QString& FormName, ::Parameters* Parameters, bool* Cancel,
                                QVariant* RecordMode);

protected:
    void addCompanions(::Parameters& bag) override;
};
