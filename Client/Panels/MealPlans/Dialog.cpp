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

template <typename Window> Panels::DialogWindow* make(Panels::LibraryContext&)
{
    return new Window;
}

// The window each form name opens; a name without a window answers "cancelled" as an unknown
// name does. The windows join this table as they are built.
Panels::PanelDialog::WindowFactory windowOf(const QString& name)
{
    using namespace pnlMealPlans;
    if (name == QLatin1String("Servings"))
        return make<frmServings>;
    if (name == QLatin1String("MealTypeCourse"))
        return make<frmMealTypeCourse>;
    if (name == QLatin1String("HeaderText"))
        return make<frmHeaderText>;
    if (name == QLatin1String("DateConflict"))
        return make<frmDateConflict>;
    if (name == QLatin1String("SelectMealTypeCourse") || name == QLatin1String("SelectMealPlan"))
        return make<frmSelectMealTypeCourse>;
    if (name == QLatin1String("SelectCourse"))
        return make<frmSelectCourse>;
    if (name == QLatin1String("AddTechnique"))
        return make<frmAddTechniqueStep>;
    if (name == QLatin1String("AddEquipment"))
        return make<frmAddEquipment>;
    if (name == QLatin1String("MealPlanMove"))
        return make<frmMealPlanMove>;
    if (name == QLatin1String("MealPlanCopy"))
        return make<frmMealPlanCopy>;
    if (name == QLatin1String("FindMealPlans"))
        return make<frmFindMealPlan>;
    if (name == QLatin1String("MealPlanExport") || name == QLatin1String("SelectMealPlanWizard"))
        return make<frmMealPlanExport>;
    if (name == QLatin1String("OptionsMealPlans"))
        return make<frmOptionsMealPlans>;
    if (name == QLatin1String("AddCuisine"))
        return make<frmAddCuisine>;
    if (name == QLatin1String("AddMealType"))
        return make<frmAddMealType>;
    if (name == QLatin1String("AddCourse"))
        return make<frmAddCourse>;
    if (name == QLatin1String("AddPreparation"))
        return make<frmAddPreparation>;
    return nullptr;
}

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
