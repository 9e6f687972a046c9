// Storing a meal plan: the save with its date conflicts.
#include "MealPlanDetails.h"

#include "LibraryContext.h"
#include "Parameters.h"
#include "RecordMode.h"
#include "basMealPlans.h"
#include "basPanels.h"

#include <Application.h>
#include <DateBox.h>
#include <LifeGuard.h>
#include <MealPlan.h>
#include <Swallowed.h>
#include <Variant.h>
#include <VbControls.h>
#include <twEnums.h>

#include <QLineEdit>
#include <memory>

using Platform::MessageAnswer;
using Platform::MessageRequest;
using TW3Lib::MealPlan;

// The file's own helpers (a named namespace keeps them apart in a unity build).
namespace MealPlanDetailsSaveParts {

constexpr qint32 kNotStored = TW3Lib::twErrMealPlanDateConflict;
constexpr int kDoNotSave = 0;
constexpr int kDeleteOld = 1;
constexpr int kMerge = 2;
constexpr int kAddAnyway = 3;

} // namespace MealPlanDetailsSaveParts

using namespace MealPlanDetailsSaveParts;

// ---- Saving -----------------------------------------------------------------------------------

qint32 MealPlanDetails::SavePlan(bool noDone, bool ignoreDateConflict)
{
    SaveSteps steps;
    steps.bound = [this] { return plan() != nullptr; };
    steps.showAgain = [this] { showPlanAgain(); };
    steps.store = [this, ignoreDateConflict] { return storePlan(ignoreDateConflict); };
    // A conflict the user left unresolved has told all there is to tell.
    steps.refused = [this](qint32 status) {
        if (status != kNotStored)
            tellSaveRefusal(status);
    };
    return saveEdits(noDone, steps);
}

// Released controls show the plan again: blanks are never saved.
void MealPlanDetails::showPlanAgain()
{
    MealPlan* shown = plan();
    if (!shown)
        return;
    m_fields.fill(*shown);
    m_items.showLines(*shown);
    m_items.regroupItems(true);
    UpdateTotalCost();
}

// Writes the controls into the plan and stores it; a date conflict is resolved with the user
// within the same save, so that the save is announced once, whichever way it went.
qint32 MealPlanDetails::storePlan(bool ignoreDateConflict)
{
    MealPlan* shown = plan();
    if (!shown)
        return kNotStored;
    qint32 status = TW3Lib::twRecordNotUpdated;
    Platform::guardCommand("write the meal plan", "the plan is not saved", [&] {
        m_fields.write(*shown);
        shown->setIgnoreDateConflict(ignoreDateConflict);
        status = shown->Save();
    });
    if (status == TW3Lib::twErrMealPlanDateConflict)
        status = ResolveDateConflict();
    return status;
}

void MealPlanDetails::copyPreparing(TW3Lib::MainRecord& copy)
{
    if (auto* copied = qobject_cast<MealPlan*>(&copy))
        copied->setIgnoreDateConflict(true);
}

void MealPlanDetails::tellSaveRefusal(qint32 status)
{
    emit Stat(QString(), 1);
    switch (status) {
    case TW3Lib::twErrMealPlanNoItems:
        services().tell(9234, MessageRequest::Icon::Information);
        break;
    case TW3Lib::twErrMealPlanNoServings:
        services().tell(9233, MessageRequest::Icon::Information);
        break;
    case TW3Lib::twErrMealPlanNoName:
        services().tell(9220, MessageRequest::Icon::Information);
        break;
    default:
        qWarning("pnlMealPlans: meal plan not saved (status %d)", status);
        services().tell(9186, MessageRequest::Icon::Warning);
        break;
    }
}

// ---- Date conflicts ---------------------------------------------------------------------------

// Asks what to do with the plan already on the date and does it: 0 only when this plan was
// stored or merged into the other one, else the conflict's status (the plan stays unsaved and
// on screen with its edits).
qint32 MealPlanDetails::ResolveDateConflict()
{
    // Nothing is being saved while the user is asked; a save chosen says so again.
    emit Stat(QString(), 1);
    Parameters* bag = OwnParameters();
    bag->Clear();
    bag->Add(QStringLiteral("Date"), m_form.dbxDate->Value());
    bag->Add(QStringLiteral("Caller"), QStringLiteral("MealPlan"));
    const Platform::LifeGuard guard(this);
    const bool answered = raiseForm(QStringLiteral("FormDateConflict"));
    if (!guard.yield() || !answered)
        return kNotStored;
    bag = OwnParameters();
    const int action = Vb::CInt(bag->valueOr(QStringLiteral("Action"), 0));
    const qint32 oldId = Vb::CLng(bag->valueOr(QStringLiteral("OldMealPlanID"), 0));
    switch (action) {
    case kDeleteOld:
        return replaceOldPlan(oldId);
    case kMerge:
        return mergeIntoOldPlan(oldId);
    case kAddAnyway:
        return storePlan(true);
    case kDoNotSave:
    default:
        return kNotStored;
    }
}

// This plan is stored first (beside the old one), then the old one goes: a plan that cannot
// be stored never costs the user the other.
qint32 MealPlanDetails::replaceOldPlan(qint32 oldId)
{
    std::unique_ptr<MealPlan> old = basMealPlans::StoredPlan(library().application(), oldId);
    if (!old)
        return kNotStored;
    const Platform::LifeGuard guard(this);
    const qint32 status = storePlan(true);
    if (status != 0 || !guard.alive())
        return status;
    if (old->Delete() != 0)
        services().tell(9183, MessageRequest::Icon::Warning);
    return 0;
}

qint32 MealPlanDetails::mergeIntoOldPlan(qint32 oldId)
{
    std::unique_ptr<MealPlan> old = basMealPlans::StoredPlan(library().application(), oldId);
    MealPlan* shown = plan();
    if (!old || !shown)
        return kNotStored;
    if (basMealPlans::MergeLinesInto(*shown, *old) != 0) {
        services().tell(9186, MessageRequest::Icon::Warning);
        return kNotStored;
    }
    // A plan stored before came here by a change of its date: its lines live on in the other.
    // One that cannot go (a cookbook holds it) stays on its own date; the merge is done all
    // the same, so the other plan is shown.
    if (shown->ID() > 0 && shown->Delete() != 0)
        services().tell(9183, MessageRequest::Icon::Warning);
    Parameters* bag = OwnParameters();
    bag->Clear();
    bag->Add(QStringLiteral("MealPlan"), QVariant::fromValue<QObject*>(old.get()));
    showLoadedPlan(std::move(old));
    return 0;
}
