#pragma once

#include "CalendarExportWizard.h"

namespace pnlMealPlans {

// The meal plan export: one plan (from the meal plan editor, "Caller" "MealPlanDetails" with
// its "MealPlan") or the plans of a range of days (from the list, "From" and "To") written as
// calendar entries, tasks or both, as calendar files in the export folder. Nothing goes back
// in the bag; OK ends not cancelled whether the export worked or not.
class frmMealPlanExport : public Panels::CalendarExportWizard
{
    Q_OBJECT

public:
    explicit frmMealPlanExport(QWidget* parent = nullptr);
};

} // namespace pnlMealPlans
