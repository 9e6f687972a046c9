#pragma once

class IngredientDetailsForm;

// Places the ingredient details panel's controls for the panel's size: the task pane, the
// title bar, the Done button, the five section boxes with their fields, and the widths of the
// grids' first columns. A size a control cannot take is passed over; the rest still moves.
namespace IngredientDetailsLayout {

void Apply(IngredientDetailsForm& form, int width, int height);

// Round half to even, as the layout rounds.
int roundEven(double value);

} // namespace IngredientDetailsLayout
