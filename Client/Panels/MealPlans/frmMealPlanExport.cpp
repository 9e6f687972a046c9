/*
 * Fits the shared calendar export wizard to meal plans: what is particular to them is put in a
 * Setup, which the constructor passes to the base class together with the meal plan library. No
 * step of the wizard is overridden here.
 */
#include "frmMealPlanExport.h"

#include "basMealPlans.h"

namespace {

constexpr qint32 kExportMealPlans = 2048;

Panels::CalendarExportWizard::Setup mealPlanExportSetup()
{
    // The braces give a field not assigned below its default or zero value.
    Panels::CalendarExportWizard::Setup setup{};
    setup.helpContext = 2088;
    setup.oneCaption = 9243;
    setup.rangeCaption = 9244;
    setup.oneProgress = 9258;
    setup.rangeProgress = 9259;
    setup.typeTitle = 9245;
    setup.typeDescription = 9246;
    setup.rangeTitle = 9255;
    setup.rangeDescription = 9256;
    setup.kindCaptions = {9247, 9249, 9251};
    setup.kindNotes = {9248, 9250, 9252};
    setup.failedText = 9253;
    setup.failureCancels = false;
    // The caller names and "MealPlan" are plain texts that must match what the opener puts in the
    // bag.
    setup.oneCaller = "MealPlanDetails";
    setup.rangeCaller = "MealPlanList";
    setup.recordParameter = "MealPlan";
    setup.dataKind = kExportMealPlans;
    setup.entriesFile = "MealPlans";
    setup.tasksFile = "MealPlanTasks";
    return setup;
}

} // namespace

namespace pnlMealPlans {

frmMealPlanExport::frmMealPlanExport(QWidget* parent)
    : Panels::CalendarExportWizard(basMealPlans::Library(), mealPlanExportSetup(), parent)
{
    setObjectName(QStringLiteral("frmMealPlanExport"));
}

} // namespace pnlMealPlans
