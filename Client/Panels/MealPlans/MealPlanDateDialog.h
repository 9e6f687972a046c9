#pragma once

#include "DialogFrame.h"

#include <QPointer>
#include <QVariant>

namespace TW3Lib {
class MealPlan;
}
namespace kvcmctl1 {
class DateBox;
}

namespace pnlMealPlans {

// What the move and copy dialogs share: the plan handed in as "MealPlan", one attempt of the
// dialog's operation on OK, and the answer to a target date that holds a plan already, asked
// through the date conflict dialog and carried out here. The dialog closes as not cancelled only
// when the plan was moved (copied) or merged; a conflict answered "do not save", or its dialog
// cancelled, keeps the dialog open for another date.
class MealPlanDateDialog : public Panels::DialogFrame
{
    Q_OBJECT

public:
    // The choices of the date conflict dialog.
    enum ConflictAction { DoNotSave = 0, DeleteOld = 1, MergeIntoOld = 2, AddAnyway = 3 };

    TW3Lib::MealPlan* plan() const { return m_plan.data(); }

protected:
    MealPlanDateDialog(qint32 helpContextId, QWidget* parent);

    // The plan of "MealPlan"; false when the bag holds none.
    bool takePlan();
    // The operation with the plan's IgnoreDateConflict already set: its status.
    virtual qint32 runOperation() = 0;
    // The date the plan goes to.
    virtual QVariant targetDate() const = 0;
    // A move leaves nothing of the plan behind once it was merged into the old one.
    virtual bool mergeRemovesPlan() const = 0;

    // The date box's complaint about a typed text that is no date.
    void tellInvalidDate(const QString& typed);
    void setUpDateBox(kvcmctl1::DateBox* box);

    bool readyToConfirm() override;

private:
    // True when the dialog may close as not cancelled.
    bool attempt(bool ignoreConflicts);
    bool resolveDateConflict();
    bool deleteOldAndRetry(qint32 oldId);
    bool mergeIntoOld(qint32 oldId);

    QPointer<TW3Lib::MealPlan> m_plan;
};

} // namespace pnlMealPlans
