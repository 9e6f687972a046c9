// The task pane's commands of the simple and scanned recipe panels: the recipe's nutrients,
// properties and links, and adding the stored recipe to a bar menu, a meal plan or a cookbook.
#include "RecipeSimple.h"

#include <Application.h>
#include <BarMenu.h>
#include <BarMenuItems.h>
#include <Component.h>
#include <LibraryContext.h>
#include <LifeGuard.h>
#include <MealPlan.h>
#include <MealPlanItems.h>
#include <Nutrients.h>
#include <Parameters.h>
#include <Recipe.h>
#include <Variant.h>
#include <twEnums.h>

#include <QCoreApplication>
#include <QLineEdit>

using Platform::MessageRequest;
using TW3Lib::Recipe;

namespace {

// Numbers of the texts that services() shows or looks up, apart from kAddedIcon, which goes to the
// Stat signal beside the text.
constexpr qint32 kSaveRecipeFirst = 7104;
constexpr qint32 kRecipeNotAdded = 7132;
constexpr qint32 kAddedToMenu = 7140;
constexpr qint32 kAddedToMealPlan = 7141;
constexpr qint32 kServingText = 9212;
constexpr qint32 kNoCookbookWizard = 31515;
constexpr qint32 kAddedIcon = 64;
const QString kCookbookWizard = QStringLiteral("kvptwcbk.Wizard");

} // namespace

// The nutrient list works on the recipe object itself, named as typed and for one serving.
void RecipeSimple::showNutrients()
{
    // Without a recipe the command ends silently, with no signal sent.
    Recipe* shown = recipe();
    if (!shown)
        return;
    // The typed name goes into the object in memory; no Save is called here, so the stored record
    // is not written by this step.
    shown->setName(m_form.txtName->text().trimmed());
    shown->setServes(1);
    Parameters* bag = OwnParameters();
    // The bag is shared by the panel's commands, so entries left by an earlier one must go before
    // this one adds its own.
    bag->Clear();
    bag->Add(QStringLiteral("Parent"), QVariant::fromValue<QObject*>(shown));
    bag->Add(QStringLiteral("ParentCtl"), QVariant::fromValue<QObject*>(this));
    bag->Add(QStringLiteral("Previous"), instanceName());
    bag->Add(QStringLiteral("View"), qint16(4));
    // A receiver of Help may close the panel. The guard is made before the first signal so that
    // this object is not used for the second one once it is gone.
    const Platform::LifeGuard guard(this);
    emit Help(QStringLiteral("NutritionInfo"), -1, shown->Nutrients(),
              QStringLiteral("pnlRecipes"));
    if (guard.alive())
        emit Task(QStringLiteral("TaskNutrientList"), bag);
}

// Hands the recipe and this panel to the task named by the caller. The signal is the last step and
// nothing of the panel is used after it, so no life guard is needed here.
void RecipeSimple::showRecordTask(const QString& task)
{
    Recipe* shown = recipe();
    if (!shown)
        return;
    shown->setName(m_form.txtName->text().trimmed());
    Parameters* bag = OwnParameters();
    bag->Clear();
    bag->Add(QStringLiteral("Object"), QVariant::fromValue<QObject*>(shown));
    bag->Add(QStringLiteral("Caller"), qint32(TW3Lib::twItemType::Recipe));
    bag->Add(QStringLiteral("Previous"), instanceName());
    bag->Add(QStringLiteral("Parent"), QVariant::fromValue<QObject*>(this));
    emit Task(task, bag);
}

// Answers 0 both when no recipe is shown, which is silent, and when the recipe has no id above 0
// yet, which is told to the user. Callers therefore only test for a positive id and need no
// message of their own.
qint32 RecipeSimple::storedRecipeId()
{
    Recipe* shown = recipe();
    if (!shown)
        return 0;
    if (shown->ID() <= 0) {
        services().tell(kSaveRecipeFirst, MessageRequest::Icon::Information);
        return 0;
    }
    return shown->ID();
}

// Raises the dialog, reads the id it left in the bag under idName and loads that record, which the
// caller then owns. A false picked means stop quietly; a true picked with a null result means a
// record was chosen but could not be loaded, and the caller reports that as a failed add.
std::unique_ptr<QObject> RecipeSimple::pickTarget(const QString& form, qint32 kind,
                                                  const QString& idName, bool& picked)
{
    const Platform::LifeGuard guard(this);
    OwnParameters()->Clear();
    // The flag is the caller's local variable, so it can be written even when the panel went away
    // with the dialog. The bag belongs to the panel and is fetched only when picked is true.
    picked = raiseForm(form) && guard.alive();
    Parameters* bag = picked ? OwnParameters() : nullptr;
    // A dialog that answered nothing (its library is missing) counts as cancelled.
    if (!bag || !bag->contains(idName)) {
        picked = false;
        return nullptr;
    }
    TW3Lib::Application* application = library().application();
    return std::unique_ptr<QObject>(
        application ? application->GetItem(kind, Vb::CLng(bag->valueOr(idName))) : nullptr);
}

// Only status 0 counts as added; the callers start from -1, so an add that never reached Save ends
// in the warning.
void RecipeSimple::tellAdded(qint32 status, qint32 addedText)
{
    if (status == 0)
        emit Stat(services().text(addedText), kAddedIcon);
    else
        services().tell(kRecipeNotAdded, MessageRequest::Icon::Warning);
}

// The recipe itself is neither changed nor saved: only its stored id is used.
void RecipeSimple::addToBarMenu()
{
    // The id is copied before the dialog opens, so the rest does not depend on which recipe object
    // the panel holds afterwards.
    const qint32 recipeId = storedRecipeId();
    if (recipeId <= 0)
        return;
    bool picked = false;
    std::unique_ptr<QObject> target =
        pickTarget(QStringLiteral("FormSelectBarMenu"), TW3Lib::twItemType::BarMenu,
                   QStringLiteral("BarMenuID"), picked);
    if (!picked)
        return;
    // Stays -1 when the record is missing, has another type or refuses the line; Save runs only
    // after a successful Add.
    qint32 status = -1;
    if (auto* menu = qobject_cast<TW3Lib::BarMenu*>(target.get()))
        if (menu->Items()->Add(TW3Lib::twBarMenuRecipe, QString(), recipeId, 0, 0, 0, QString()))
            status = menu->Save();
    tellAdded(status, kAddedToMenu);
}

// The plan's line takes the plan's own servings, not the recipe's.
void RecipeSimple::addToMealPlan()
{
    const qint32 recipeId = storedRecipeId();
    if (recipeId <= 0)
        return;
    bool picked = false;
    std::unique_ptr<QObject> target =
        pickTarget(QStringLiteral("FormSelectCourse"), TW3Lib::twItemType::MealPlan,
                   QStringLiteral("MealPlanID"), picked);
    if (!picked)
        return;
    qint32 status = -1;
    // The dialog's answer is still in the bag that pickTarget read, so nothing may clear it before
    // the meal type and course are taken. An id the dialog left out becomes 0.
    const Parameters& answer = *OwnParameters();
    if (auto* plan = qobject_cast<TW3Lib::MealPlan*>(target.get()))
        if (plan->Items()->Add(Vb::CLng(answer.valueOr(QStringLiteral("MealTypeID"), 0)),
                               Vb::CLng(answer.valueOr(QStringLiteral("CourseID"), 0)),
                               TW3Lib::twMealPlanRecipe, recipeId, plan->Servings(), 0,
                               QStringLiteral("1 ") + services().text(kServingText), QString(), 0))
            status = plan->Save();
    tellAdded(status, kAddedToMealPlan);
}

// Both refusals are thrown so that they reach the same message as an exception raised while the
// wizard is set up or started.
void RecipeSimple::addToCookbook()
{
    // Only a test that the recipe is stored: the wizard gets the recipe object itself, not its id.
    if (storedRecipeId() <= 0)
        return;
    try {
        if (!Platform::Component::canCreate(kCookbookWizard))
            throw std::runtime_error("the cookbook wizard is not installed");
        // The wizard runs on its own, past this call: the program keeps it.
        QObject* wizard =
            Platform::Component::create(kCookbookWizard, QCoreApplication::instance());
        if (!wizard)
            throw std::runtime_error("the cookbook wizard cannot be made");
        // The three properties are set before LoadMe, so the wizard has them when it starts.
        Platform::Component::setProperty(wizard, QStringLiteral("Application"),
                                         QVariant::fromValue<QObject*>(library().application()));
        Platform::Component::setProperty(wizard, QStringLiteral("Language"),
                                         QVariant::fromValue<QObject*>(library().helper()));
        Platform::Component::setProperty(wizard, QStringLiteral("Item"),
                                         QVariant::fromValue<QObject*>(recipe()));
        Platform::Component::call(wizard, QStringLiteral("LoadMe"));
    } catch (const std::exception&) {
        services().tell(kNoCookbookWizard, MessageRequest::Icon::Warning);
    }
}
