/*
 * Maps the form names of the meal planner's dialogs to the windows that show them. formNames()
 * fixes the names and their order, windowOf() finds the factory for one name, and forms() joins
 * the two into the table the constructor hands to PanelDialog along with the meal plan library. A
 * new dialog therefore needs its name in both places: in formNames() to be offered at all, and in
 * windowOf()'s table to open a window.
 */
#include "Dialog.h"

#include "Component.h"
#include "basMealPlans.h"
#include "frmAddCourse.h"
#include "frmAddCuisine.h"
#include "frmAddEquipment.h"
#include "frmAddMealType.h"
#include "frmAddPreparation.h"
#include "frmAddTechniqueStep.h"
#include "frmDateConflict.h"
#include "frmFindMealPlan.h"
#include "frmHeaderText.h"
#include "frmMealPlanCopy.h"
#include "frmMealPlanExport.h"
#include "frmMealPlanMove.h"
#include "frmMealTypeCourse.h"
#include "frmOptionsMealPlans.h"
#include "frmSelectCourse.h"
#include "frmSelectMealTypeCourse.h"
#include "frmServings.h"

PANTRIO_COMPONENT("pnlMealPlans.Dialog", pnlMealPlans::Dialog);

namespace {

// Gives each window class a plain function of the same signature, so that they fit in one table.
// The class must derive from DialogWindow and be constructible without arguments; the library
// context is not passed on to it. The window is created without a parent, and the caller receives
// the bare pointer.
template <typename Window> Panels::DialogWindow* make(Panels::LibraryContext&)
{
    return new Window;
}

// The window each form name opens; a name without a window answers "cancelled" as an unknown
// name does. The windows join this table as they are built.
Panels::PanelDialog::WindowFactory windowOf(const QString& name)
{
    using namespace pnlMealPlans;
    return Panels::PanelDialog::windowNamed(
        name, {
                  {"Servings", make<frmServings>},
                  {"MealTypeCourse", make<frmMealTypeCourse>},
                  {"HeaderText", make<frmHeaderText>},
                  {"DateConflict", make<frmDateConflict>},
                  {"SelectMealTypeCourse", make<frmSelectMealTypeCourse>},
                  {"SelectMealPlan", make<frmSelectMealTypeCourse>},
                  {"SelectCourse", make<frmSelectCourse>},
                  {"AddTechnique", make<frmAddTechniqueStep>},
                  {"AddEquipment", make<frmAddEquipment>},
                  {"MealPlanMove", make<frmMealPlanMove>},
                  {"MealPlanCopy", make<frmMealPlanCopy>},
                  {"FindMealPlans", make<frmFindMealPlan>},
                  {"MealPlanExport", make<frmMealPlanExport>},
                  {"SelectMealPlanWizard", make<frmMealPlanExport>},
                  {"OptionsMealPlans", make<frmOptionsMealPlans>},
                  {"AddCuisine", make<frmAddCuisine>},
                  {"AddMealType", make<frmAddMealType>},
                  {"AddCourse", make<frmAddCourse>},
                  {"AddPreparation", make<frmAddPreparation>},
              });
}

// Runs while the base class is still being constructed, so it relies on the static formNames() and
// on nothing of the Dialog object.
std::vector<Panels::PanelDialog::Form> forms()
{
    std::vector<Panels::PanelDialog::Form> table;
    for (const QString& name : pnlMealPlans::Dialog::formNames())
        table.push_back({name, windowOf(name)});
    return table;
}

} // namespace

pnlMealPlans::Dialog::Dialog(QObject* parent)
    : Panels::PanelDialog(basMealPlans::Library(), forms(), parent)
{
}

// The order in which names are compared; two pairs of names open one window each.
QStringList pnlMealPlans::Dialog::formNames()
{
    // SelectMealTypeCourse and SelectMealPlan share frmSelectMealTypeCourse, as MealPlanExport and
    // SelectMealPlanWizard share frmMealPlanExport; each name still needs its own entry here.
    return {QStringLiteral("AddCuisine"),          QStringLiteral("AddPreparation"),
            QStringLiteral("AddCourse"),           QStringLiteral("AddMealType"),
            QStringLiteral("AddEquipment"),        QStringLiteral("Servings"),
            QStringLiteral("MealTypeCourse"),      QStringLiteral("MealPlanExport"),
            QStringLiteral("MealPlanCopy"),        QStringLiteral("MealPlanMove"),
            QStringLiteral("DateConflict"),        QStringLiteral("HeaderText"),
            QStringLiteral("AddTechnique"),        QStringLiteral("SelectMealTypeCourse"),
            QStringLiteral("SelectCourse"),        QStringLiteral("FindMealPlans"),
            QStringLiteral("OptionsMealPlans"),    QStringLiteral("SelectMealPlan"),
            QStringLiteral("SelectMealPlanWizard")};
}
