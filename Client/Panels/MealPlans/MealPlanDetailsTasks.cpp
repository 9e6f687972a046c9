// The editor's tasks on the whole plan (export, a bar menu or a shopping list made of it, its
// recurrence, its nutrients, a cookbook) and on the selected line (its item, its ingredients).
// Each hands the plan to another panel or dialog by its routing name; a part of the program
// that is not installed says so through the host.
#include "MealPlanDetails.h"

#include "LibraryContext.h"
#include "Parameters.h"
#include "basPanels.h"

#include <Application.h>
#include <BarMenu.h>
#include <Component.h>
#include <DateBox.h>
#include <Helper.h>
#include <Ingredient.h>
#include <LifeGuard.h>
#include <MealPlan.h>
#include <Nutrients.h>
#include <Recipe.h>
#include <Scheduler.h>
#include <ShoppingList.h>
#include <Swallowed.h>
#include <Variant.h>
#include <basServer.h>
#include <twEnums.h>
#include <vbalGrid.h>

#include <QApplication>
#include <QLineEdit>
#include <QSignalBlocker>
#include <memory>

using Platform::MessageAnswer;
using Platform::MessageRequest;
using TW3Lib::MealPlan;

// The file's own helpers (a named namespace keeps them apart in a unity build).
namespace MealPlanDetailsTaskParts {

const QString kTaskLibrary = QStringLiteral("pnlMealPlans");
const QString kCookbookWizardClass = QStringLiteral("kvptwcbk.Wizard");
constexpr qint32 kNotExported = 9257;
constexpr qint32 kNotStoredYet = 9743;
constexpr qint32 kSaveFirst = 7296;
constexpr qint32 kNoCookbookPlan = 9286;
constexpr qint32 kNoCookbookWizard = 9297;
constexpr qint32 kCookbookFailed = 31515;
constexpr qint32 kMenuNotMade = 5190;
constexpr qint32 kMenuMade = 5196;
constexpr qint32 kListNotMade = 8133;
constexpr qint32 kListMade = 8132;
constexpr qint32 kCalculating = 7267;
constexpr qint32 kCalculationFailed = 9236;
constexpr qint16 kNutrientView = 4;

} // namespace MealPlanDetailsTaskParts

using namespace MealPlanDetailsTaskParts;

void MealPlanDetails::ExportPlan()
{
    if (!plan() || plan()->ID() == 0) {
        services().tell(kNotExported, MessageRequest::Icon::Information);
        return;
    }
    Parameters* bag = OwnParameters();
    bag->Clear();
    bag->Add(QStringLiteral("Caller"), QStringLiteral("MealPlanDetails"));
    bag->Add(QStringLiteral("MealPlan"), QVariant::fromValue<QObject*>(plan()));
    raiseForm(QStringLiteral("FormMealPlanExport"));
}

// A plan that was never stored is refused; pending changes are stored first when the user
// agrees. False when the task ends here.
bool MealPlanDetails::storedForTask()
{
    if (!plan() || plan()->ID() <= 0) {
        services().tell(kNotStoredYet, MessageRequest::Icon::Information);
        return false;
    }
    if (!hasChanged())
        return true;
    const Platform::LifeGuard guard(this);
    if (services().ask(kSaveFirst, MessageRequest::Buttons::YesNo,
                       MessageRequest::Icon::Question) != MessageAnswer::Yes ||
        !guard.alive())
        return false;
    return SavePlan(true, false) == 0 && guard.alive() && plan();
}

void MealPlanDetails::CreateMenuFromPlan()
{
    if (!storedForTask() || m_form.grdItems->Rows() == 0)
        return;
    const QPointer<MealPlan> shown = plan();
    Parameters* bag = OwnParameters();
    bag->Clear();
    bag->Add(QStringLiteral("DefaultName"), shown->Name());
    const Platform::LifeGuard guard(this);
    if (!raiseForm(QStringLiteral("FormCreateMenu")) || !guard.alive() || !shown)
        return;
    const QString name = Vb::CStr(OwnParameters()->valueOr(QStringLiteral("Name"), QString()));
    std::unique_ptr<TW3Lib::BarMenu> menu;
    {
        const Panels::basPanels::BusyPointer busy;
        menu.reset(shown->CreateMenu(name));
    }
    if (!guard.alive())
        return;
    if (menu)
        emit Stat(services().text(kMenuMade), 0);
    else
        services().tell(kMenuNotMade, MessageRequest::Icon::Warning);
}

// The recurrence dialog changes the plan's scheduler itself; only its OK marks the plan
// changed, and a cancel keeps the mark the plan had.
void MealPlanDetails::EditSchedule()
{
    if (!plan())
        return;
    Parameters* bag = OwnParameters();
    bag->Clear();
    bag->Add(QStringLiteral("Scheduler"), QVariant::fromValue<QObject*>(plan()->Scheduler()));
    bag->Add(QStringLiteral("Caller"), QStringLiteral("MealPlan"));
    // The dialog starts its pattern on a date: the plan's, or today while the box is empty.
    const QVariant planned = m_form.dbxDate->Value();
    bag->Add(QStringLiteral("Date"), planned.typeId() == QMetaType::QDateTime
                                         ? planned
                                         : QVariant(QDateTime::currentDateTime()));
    const Platform::LifeGuard guard(this);
    const bool confirmed = raiseForm(QStringLiteral("FormScheduler"));
    if (guard.alive() && confirmed)
        setIsChanged(true);
}

// The plan's nutrients in the nutrient list, with the name and servings shown copied in
// first. With `calculate` they are worked out anew, after a warning when the user typed them.
bool MealPlanDetails::ShowNutrients(bool calculate)
{
    if (!plan())
        return false;
    const QPointer<MealPlan> shown = plan();
    const Platform::LifeGuard guard(this);
    const bool shownList = Platform::guardCommand(
        "show the meal plan's nutrients", "the nutrient list is not shown", [&] {
            shown->setName(m_form.txtName->text().trimmed());
            shown->setServings(servingsTyped());
            if (calculate && !recalculateNutrients())
                return;
            if (!guard.alive() || !shown)
                return;
            Parameters* bag = OwnParameters();
            bag->Clear();
            bag->Add(QStringLiteral("Parent"), QVariant::fromValue<QObject*>(shown.data()));
            bag->Add(QStringLiteral("ParentCtl"), QVariant::fromValue<QObject*>(this));
            bag->Add(QStringLiteral("Previous"), kTaskLibrary + QStringLiteral("_MealPlanDetails"));
            bag->Add(QStringLiteral("View"), kNutrientView);
            emit Help(QStringLiteral("NutritionInfo"), -1, shown->Nutrients(), kTaskLibrary);
            if (guard.alive())
                emit Task(QStringLiteral("TaskNutrientList"), bag);
        });
    return shownList && guard.alive();
}

// Values the user typed are replaced only after the warning (unless the user turned it off);
// false when the warning was cancelled.
bool MealPlanDetails::recalculateNutrients()
{
    TW3Lib::Nutrients* values = plan()->Nutrients();
    if (plan()->NutrientOrigin() == 3 && values && !values->IsZero() && m_nutrientsWarning) {
        Parameters* bag = OwnParameters();
        bag->Clear();
        bag->Add(QStringLiteral("Caption"), services().text(7271));
        bag->Add(QStringLiteral("Title"), services().text(7272));
        bag->Add(QStringLiteral("Return"), services().text(7273));
        bag->Add(QStringLiteral("Value"), static_cast<qint32>(1));
        bag->Add(QStringLiteral("Icon"), 32514);
        const Platform::LifeGuard guard(this);
        const bool answered = raiseForm(QStringLiteral("FormMsgBoxCheck"));
        if (!guard.alive() || !answered || !plan())
            return false;
        m_nutrientsWarning = Vb::CLng(OwnParameters()->valueOr(QStringLiteral("Value"), 1)) == 0;
        values = plan()->Nutrients();
    }
    if (values)
        values->setIsSilent(true);
    plan()->setNutrientOrigin(0);
    {
        // The caller shows the nutrients itself: the calculation's end does not show them twice.
        const QSignalBlocker quiet(plan());
        plan()->CalculateNutrients(1, 0, 0, 0, 0);
    }
    if (values && plan())
        values->setIsSilent(false);
    setIsChanged(true);
    return true;
}

// The calculation of the plan shown reports its start and end to the panel.
void MealPlanDetails::followCalculation()
{
    if (m_calculatedPlan == plan())
        return;
    if (m_calculatedPlan)
        disconnect(m_calculatedPlan, nullptr, this, nullptr);
    m_calculatedPlan = plan();
    if (!plan())
        return;
    connect(plan(), &MealPlan::CalculateStarted, this, &MealPlanDetails::calculationStarted);
    connect(plan(), &MealPlan::CalculateEnded, this, &MealPlanDetails::calculationEnded);
}

void MealPlanDetails::calculationStarted()
{
    Platform::guardLoadStep("say the calculation started", "the status stays", [&] {
        emit Stat(services().text(kCalculating), -1);
        QApplication::setOverrideCursor(Qt::BusyCursor);
        m_calculating = true;
    });
}

void MealPlanDetails::calculationEnded(qint32 status)
{
    const Platform::LifeGuard guard(this);
    emit Stat(QString(), -1);
    if (!guard.alive())
        return;
    if (m_calculating) {
        m_calculating = false;
        QApplication::restoreOverrideCursor();
    }
    if (status != 0) {
        services().tell(kCalculationFailed, MessageRequest::Icon::Warning);
        return;
    }
    ShowNutrients(false);
    if (guard.alive())
        setIsChanged(true);
}

// The list is proposed for the day before the plan; a plan without a real date takes today.
void MealPlanDetails::CreateShoppingListFromPlan()
{
    if (!plan()) {
        services().tell(kNotStoredYet, MessageRequest::Icon::Information);
        return;
    }
    Platform::guardLoadStep("date the plan", "the plan keeps its date", [&] {
        const QDateTime planned = TW3Lib::basServer::toDateTime(plan()->DatePlanned());
        if (planned.isValid() && planned.date().year() == 1900)
            plan()->setDatePlanned(QDate::currentDate());
    });
    if (!storedForTask() || m_form.grdItems->Rows() == 0)
        return;
    const QPointer<MealPlan> shown = plan();
    const QDateTime planned = TW3Lib::basServer::toDateTime(shown->DatePlanned());
    Parameters* bag = OwnParameters();
    bag->Clear();
    bag->Add(QStringLiteral("DefaultName"), shown->Name());
    bag->Add(QStringLiteral("DefaultDate"),
             planned.isValid() ? QVariant(QDateTime(planned.date().addDays(-1), QTime(0, 0)))
                               : QVariant(QDateTime::currentDateTime()));
    const Platform::LifeGuard guard(this);
    if (!raiseForm(QStringLiteral("FormCreateShoppingList")) || !guard.alive() || !shown)
        return;
    bag = OwnParameters();
    const QString name = Vb::CStr(bag->valueOr(QStringLiteral("Name"), QString()));
    const QVariant day = bag->valueOr(QStringLiteral("Date"));
    std::unique_ptr<TW3Lib::ShoppingList> list;
    {
        const Panels::basPanels::BusyPointer busy;
        list.reset(shown->CreateShoppingList(name, day));
    }
    if (!guard.alive())
        return;
    if (list)
        emit Stat(services().text(kListMade), 0);
    else
        services().tell(kListNotMade, MessageRequest::Icon::Warning);
}

void MealPlanDetails::AddPlanToCookbook()
{
    if (!plan())
        return;
    if (plan()->ID() <= 0) {
        services().tell(kNoCookbookPlan, MessageRequest::Icon::Information);
        return;
    }
    std::unique_ptr<QObject> wizard;
    Platform::guardLoadStep("start the cookbook wizard", "the wizard is not shown", [&] {
        wizard.reset(Platform::Component::create(kCookbookWizardClass));
    });
    if (!wizard) {
        services().tell(kNoCookbookWizard, MessageRequest::Icon::Information);
        return;
    }
    const bool loaded = Platform::guardCommand("run the cookbook wizard", "nothing is added", [&] {
        if (!wizard->setProperty("Application",
                                 QVariant::fromValue<QObject*>(library().application())) ||
            !wizard->setProperty("Language", QVariant::fromValue<QObject*>(library().helper())) ||
            !wizard->setProperty("Item", QVariant::fromValue<QObject*>(plan())) ||
            !QMetaObject::invokeMethod(wizard.get(), "LoadMe"))
            throw std::runtime_error("the cookbook wizard refused the plan");
    });
    if (!loaded)
        services().tell(kCookbookFailed, MessageRequest::Icon::Warning);
}

// The recipe or ingredient of the selected line, read anew; none for other lines.
std::unique_ptr<QObject> MealPlanDetails::selectedLineItem() const
{
    TW3Lib::Application* application = library().application();
    const int selected = m_form.grdItems->SelectedRow();
    if (!application || selected <= 0 || m_items.rowKind(selected) != MealPlanItemsGrid::ItemRow)
        return nullptr;
    const MealPlanItemsGrid::RowIds ids = m_items.rowIds(selected);
    if (ids.item <= 0)
        return nullptr;
    const int type = m_form.grdItems->CellItemData(ids.row, QStringLiteral("Type"));
    if (type == MealPlanItemsGrid::Ingredient)
        return std::unique_ptr<QObject>(
            application->GetItem(TW3Lib::twItemType::Ingredient, ids.item));
    if (type == MealPlanItemsGrid::Recipe)
        return std::unique_ptr<QObject>(application->GetItem(TW3Lib::twItemType::Recipe, ids.item));
    return nullptr;
}

// The item goes with the task to the panel that opens it, which keeps it.
void MealPlanDetails::OpenItemDetails()
{
    Parameters* bag = OwnParameters();
    bag->Clear();
    std::unique_ptr<QObject> item = selectedLineItem();
    if (auto* ingredient = qobject_cast<TW3Lib::Ingredient*>(item.get())) {
        bag->Add(QStringLiteral("Ingredient"), QVariant::fromValue<QObject*>(ingredient));
        item.release()->setParent(this);
        emit Task(QStringLiteral("TaskIngredientDetails"), bag);
        return;
    }
    auto* recipe = qobject_cast<TW3Lib::Recipe*>(item.get());
    if (!recipe)
        return;
    QString task;
    switch (recipe->RecipeType()) {
    case TW3Lib::twRecipeStandard:
        task = QStringLiteral("TaskRecipeDetails");
        break;
    case TW3Lib::twRecipeScan:
        task = QStringLiteral("TaskRecipeScanDetails");
        break;
    case TW3Lib::twRecipeSimple:
        task = QStringLiteral("TaskRecipeSimpleDetails");
        break;
    default:
        return;
    }
    bag->Add(QStringLiteral("Recipe"), QVariant::fromValue<QObject*>(recipe));
    item.release()->setParent(this);
    emit Task(task, bag);
}

void MealPlanDetails::ViewItemIngredients()
{
    Parameters* bag = OwnParameters();
    bag->Clear();
    std::unique_ptr<QObject> item = selectedLineItem();
    auto* recipe = qobject_cast<TW3Lib::Recipe*>(item.get());
    if (!recipe)
        return;
    bag->Add(QStringLiteral("Recipe"), QVariant::fromValue<QObject*>(recipe));
    const Platform::LifeGuard guard(this);
    raiseForm(QStringLiteral("FormViewIngredients"));
}
