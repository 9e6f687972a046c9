#pragma once

#include "MealCatalogueList.h"

// The courses of a meal: one column of names; the course dialog adds a course or changes one.
class CourseList : public MealCatalogueList
{
    Q_OBJECT

public:
    explicit CourseList(QWidget* parent = nullptr);
};
