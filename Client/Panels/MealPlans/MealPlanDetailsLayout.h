#pragma once

class MealPlanDetailsForm;

// Places the meal plan editor's controls for the panel's size: the name line, the sections
// with the grid and its command column, the calendar strip of one to three months (by width)
// along the bottom when it is shown, and the bottom row above it.
namespace MealPlanDetailsLayout {

void Apply(MealPlanDetailsForm& form, int width, int height);

// How many month views the strip shows for that width: 1 up to 700, 2 up to 800, then 3.
int shownMonths(int width);

} // namespace MealPlanDetailsLayout
