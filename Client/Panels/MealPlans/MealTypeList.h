#pragma once

#include "MealCatalogueList.h"

// The kinds of meal: names and whether each is a default; the meal type dialog adds a meal
// type or changes one.
class MealTypeList : public MealCatalogueList
{
    Q_OBJECT

public:
    explicit MealTypeList(QWidget* parent = nullptr);
};
