#pragma once

#include "MealCatalogueList.h"

// The ways of preparing an ingredient: one column of names; the preparation dialog adds one or
// changes its name, notes and time.
class PreparationList : public MealCatalogueList
{
    Q_OBJECT

public:
    explicit PreparationList(QWidget* parent = nullptr);
};
