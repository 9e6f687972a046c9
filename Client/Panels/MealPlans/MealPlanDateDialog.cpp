/*
 * Carries a meal plan to a chosen date and settles the case where that date already holds one.
 * Confirming calls attempt(), which lets runOperation() do the work and, on success, leaves the
 * target date in the bag. A date conflict leads to resolveDateConflict(), whose answer ends in a
 * second attempt that ignores conflicts, a deletion of the old plan followed by such an attempt,
 * or a merge. takePlan() must have found a plan first, otherwise attempt() refuses.
 */
#include "MealPlanDateDialog.h"

#include "Dialog.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "basMealPlans.h"
#include "basPanels.h"

#include <Application.h>
#include <DateBox.h>
#include <LifeGuard.h>
#include <MealPlan.h>
#include <Options.h>
#include <Swallowed.h>
#include <Variant.h>
#include <twEnums.h>

#include <memory>

using Platform::MessageRequest;
using TW3Lib::MealPlan;

namespace {

constexpr qint32 kNotSaved = 9186;
constexpr qint32 kNotDeleted = 9183;

} // namespace

namespace pnlMealPlans {

MealPlanDateDialog::MealPlanDateDialog(qint32 helpContextId, QWidget* parent)
    : Panels::DialogFrame(basMealPlans::Library(), helpContextId, parent)
{
}

// Remembers the plan itself, because attempt() and resolveDateConflict() later empty the bag that
// named it. Returns false when the entry is absent or holds something other than a MealPlan.
bool MealPlanDateDialog::takePlan()
{
    ::Parameters* bag = parameters();
    if (!bag || !bag->contains(QStringLiteral("MealPlan")))
        return false;
    m_plan =
        qobject_cast<MealPlan*>(bag->Item(QStringLiteral("MealPlan")).Value().value<QObject*>());
    return m_plan != nullptr;
}

void MealPlanDateDialog::setUpDateBox(kvcmctl1::DateBox* box)
{
    // Only the option is read under the guard; the connection below is made even if that step
    // fails.
    Platform::guardLoadStep("first day of the week", "the box keeps its first day", [&] {
        if (TW3Lib::Application* application = library().application())
            box->setFirstDayOfWeek(application->Options()->CalendarFirstDayofWeek());
    });
    connect(box, &kvcmctl1::DateBox::InvalidInput, this, &MealPlanDateDialog::tellInvalidDate);
}

void MealPlanDateDialog::tellInvalidDate(const QString& typed)
{
    services().tellText(services().text(17103, typed) + QStringLiteral("\r\n\r\n") +
                            services().text(17104),
                        MessageRequest::Icon::Information);
}

bool MealPlanDateDialog::readyToConfirm()
{
    // The first try reports a conflict, so that the user decides before anything is ignored.
    return attempt(false);
}

bool MealPlanDateDialog::attempt(bool ignoreConflicts)
{
    if (!m_plan)
        return false;
    const Platform::LifeGuard guard(this);
    // Stays -1, and so counts as a failure, until runOperation() has returned a status.
    qint32 status = -1;
    {
        // The block ends the busy pointer before a message or the conflict dialog appears.
        const Panels::basPanels::BusyPointer busy;
        const bool ran = Platform::guardCommand("move or copy the meal plan",
                                                "the dialog stays open for another try", [&] {
                                                    // Set on each try, so a fresh confirmation with
                                                    // false replaces the true left on the plan by an
                                                    // earlier retry.
                                                    m_plan->setIgnoreDateConflict(ignoreConflicts);
                                                    status = runOperation();
                                                });
        if (!ran)
            return false;
    }
    if (status == 0) {
        if (::Parameters* bag = parameters())
            bag->ClearAndAdd(QStringLiteral("Date"), targetDate());
        return true;
    }
    // The conflict dialog and a retry run inside this call, so the guard is asked afterwards
    // whether this dialog still exists.
    if (status == TW3Lib::twErrMealPlanDateConflict)
        return resolveDateConflict() && guard.alive();
    services().tell(kNotSaved, MessageRequest::Icon::Warning);
    return false;
}

// Asks what to do with the plan on the target date and does it: true only when the plan went
// there (or into the old plan).
bool MealPlanDateDialog::resolveDateConflict()
{
    ::Parameters* bag = parameters();
    if (!bag)
        return false;
    // The conflict dialog gets only the date and the caller's name; its answers come back in the
    // same bag.
    bag->ClearAndAdd(QStringLiteral("Date"), targetDate());
    bag->Add(QStringLiteral("Caller"), QStringLiteral("MealPlan"));
    const Platform::LifeGuard guard(this);
    bool cancelled = true;
    {
        pnlMealPlans::Dialog conflict;
        cancelled = conflict.Show(QStringLiteral("DateConflict"), bag);
    }
    if (!guard.yield() || cancelled || !parameters())
        return false;
    // Fetched anew, since the pointer taken before the dialog may no longer be the current bag.
    bag = parameters();
    // An answer without an action counts as DoNotSave and falls to the default branch, which keeps
    // this dialog open.
    const int action = Vb::CInt(bag->valueOr(QStringLiteral("Action"), DoNotSave));
    const qint32 oldId = Vb::CLng(bag->valueOr(QStringLiteral("OldMealPlanID"), 0));
    switch (action) {
    case AddAnyway:
        return attempt(true);
    case DeleteOld:
        return deleteOldAndRetry(oldId);
    case MergeIntoOld:
        return mergeIntoOld(oldId);
    default:
        return false;
    }
}

bool MealPlanDateDialog::deleteOldAndRetry(qint32 oldId)
{
    // Loaded by id into an object this function owns; an id without a stored plan ends the attempt
    // without a message.
    std::unique_ptr<MealPlan> old = basMealPlans::StoredPlan(library().application(), oldId);
    if (!old)
        return false;
    qint32 status = -1;
    {
        const Panels::basPanels::BusyPointer busy;
        status = old->Delete();
    }
    if (status != 0) {
        services().tell(kNotDeleted, MessageRequest::Icon::Warning);
        return false;
    }
    // Reached only after Delete() returned 0; a refused deletion stops above with a warning and no
    // retry.
    return attempt(true);
}

// Every line of the plan joins the old one (a line it holds already takes the new quantities);
// a move then deletes the plan it merged.
bool MealPlanDateDialog::mergeIntoOld(qint32 oldId)
{
    std::unique_ptr<MealPlan> old = basMealPlans::StoredPlan(library().application(), oldId);
    if (!old || !m_plan)
        return false;
    qint32 status = -1;
    {
        const Panels::basPanels::BusyPointer busy;
        status = basMealPlans::MergeLinesInto(*m_plan, *old);
    }
    // Any status but 0 returns before the deletion below, so a plan is removed only once its lines
    // have been merged. That deletion also needs mergeRemovesPlan() to agree and the plan to have
    // an id above 0.
    if (status != 0) {
        services().tell(kNotSaved, MessageRequest::Icon::Warning);
        return false;
    }
    // The merge is stored: the dialog closes even when the moved plan cannot be removed.
    if (mergeRemovesPlan() && m_plan->ID() > 0 && m_plan->Delete() != 0)
        services().tell(kNotDeleted, MessageRequest::Icon::Warning);
    return true;
}

} // namespace pnlMealPlans
