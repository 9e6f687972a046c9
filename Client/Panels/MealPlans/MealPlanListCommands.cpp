// The commands on the selected plan, of a row or of a calendar entry: open it or start a new
// one, delete it, make a shopping list of it, copy or move it, flag its day done or skip it.
// The dialogs belong to other windows; the list only hands them the plan and shows itself again
// after them.
#include "MealPlanList.h"

#include "LibraryContext.h"
#include "Parameters.h"
#include "RecordMode.h"
#include "ResultsModel.h"
#include "basMealPlans.h"

#include <Application.h>
#include <LifeGuard.h>
#include <MealPlan.h>
#include <MealPlanItems.h>
#include <MessageSink.h>
#include <Results.h>
#include <Scheduler.h>
#include <ShoppingList.h>
#include <ShoppingListFill.h>
#include <Swallowed.h>
#include <Variant.h>
#include <twEnums.h>

#include <QApplication>
#include <QDateTime>
#include <QPointer>
#include <QTableView>
#include <memory>

namespace {

const QString kOpenPlanTask = QStringLiteral("TaskMealPlanDetails");

QDateTime startOf(const QDate& day)
{
    return QDateTime(day, QTime(0, 0));
}

} // namespace

TW3Lib::MealPlan* MealPlanList::planForCommand(QDate* day)
{
    const qint32 id = GetSelectedPlan(day);
    if (id <= 0)
        return nullptr;
    OwnParameters()->Clear();
    if (m_viewMode != ViewList && (!m_calendarPlan || m_calendarPlan->ID() != id))
        readCalendarPlan(id);
    return currentPlan();
}

// A new plan starts on the selected day (a row's, a calendar's), or now; with a plan selected
// it opens.
void MealPlanList::NewPlan()
{
    QDate day;
    const qint32 id = GetSelectedPlan(&day);
    if (id > 0 && m_viewMode != ViewList) {
        OpenPlan(id);
        return;
    }
    if (id > 0 && selectedPlan()) {
        openPlan();
        return;
    }
    Parameters* bag = OwnParameters();
    bag->ClearAndAdd(QStringLiteral("Date"), day.isValid()
                                                 ? QVariant(startOf(day))
                                                 : QVariant(QDateTime::currentDateTime()));
    bag->Add(QStringLiteral("Results"), QVariant::fromValue<QObject*>(results()));
    Q_EMIT Task(kOpenPlanTask, bag);
}

void MealPlanList::GoTo()
{
    if (!grid()->isHidden() && selectedPlan())
        openPlan();
    else
        NewPlan();
}

void MealPlanList::openPlan()
{
    TW3Lib::MealPlan* plan = selectedPlan();
    if (!plan)
        return;
    Parameters* bag = OwnParameters();
    bag->ClearAndAdd(QStringLiteral("MealPlan"), QVariant::fromValue<QObject*>(plan));
    bag->Add(QStringLiteral("Date"), plan->DatePlanned());
    bag->Add(QStringLiteral("Results"), QVariant::fromValue<QObject*>(results()));
    Q_EMIT Task(kOpenPlanTask, bag);
}

// The plan is read for the delete alone; a refused delete leaves the list as it was.
void MealPlanList::DeletePlan()
{
    QDate day;
    const qint32 id = GetSelectedPlan(&day);
    TW3Lib::Application* application = library().application();
    if (id <= 0 || !application)
        return;
    std::unique_ptr<TW3Lib::MealPlan> plan = basMealPlans::StoredPlan(application, id);
    if (!plan)
        return;
    const Platform::LifeGuard guard(this);
    const bool confirmed = services().ask(9175, Panels::PanelServices::Buttons::YesNo,
                                          Panels::PanelServices::Icon::Question,
                                          plan->Name()) == Platform::MessageAnswer::Yes;
    if (!guard.alive() || !confirmed)
        return;
    const qint32 status = plan->Delete();
    if (!guard.alive())
        return;
    if (status != TW3Lib::twRecordSuccess) {
        services().tell(status == TW3Lib::twRecordInUse ? 9700 : 9183,
                        Panels::PanelServices::Icon::Warning);
        return;
    }
    if (m_viewMode == ViewList) {
        removePlanRows(id);
        return;
    }
    // A plan planned on several days leaves every one of them: the calendar is read again.
    m_calendarPlan.reset();
    const auto [first, last] = calendarRange();
    searchPlans(first, last);
    enableCommands();
}

// A plan stands once per planned day: every one of its rows goes.
void MealPlanList::removePlanRows(qint32 id)
{
    TW3Lib::Results* shown = results();
    if (!shown)
        return;
    shown->setRaiseRemoveEvent(true);
    while (model()->rowOfId(id) >= 0) {
        const int before = model()->rowCount();
        shown->Remove(QStringLiteral("O") + QString::number(id));
        if (model()->rowCount() == before)
            break;
    }
    shown->setRaiseRemoveEvent(false);
    selectionChanged(grid()->currentIndex().isValid() ? grid()->currentIndex().row() : -1);
}

// The list is proposed for the day before a plan to come, for now otherwise; it is saved, not
// opened.
void MealPlanList::CreateShoppingListFromPlan()
{
    // The selection may change while the dialog shows; the command stays with its plan.
    const QPointer<TW3Lib::MealPlan> plan = planForCommand(nullptr);
    if (!plan || plan->Items()->Count() <= 0)
        return;
    const QDateTime planned = plan->DatePlanned().toDateTime();
    const bool ahead = planned.isValid() && planned.date() > QDate::currentDate();
    Parameters* bag = OwnParameters();
    bag->ClearAndAdd(QStringLiteral("DefaultName"), plan->Name());
    bag->Add(QStringLiteral("DefaultDate"),
             ahead ? startOf(planned.date().addDays(-1)) : QDateTime::currentDateTime());
    const Platform::LifeGuard guard(this);
    if (!raiseForm(QStringLiteral("FormCreateShoppingList")) || !guard.alive() || !plan)
        return;
    const QString name = Vb::CStr(bag->valueOr(QStringLiteral("Name")));
    const QVariant day = bag->valueOr(QStringLiteral("Date"));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::unique_ptr<TW3Lib::ShoppingList> list(plan->CreateShoppingList(name, day));
    QApplication::restoreOverrideCursor();
    if (!guard.alive())
        return;
    if (list)
        Q_EMIT Stat(services().text(8132), 0);
    else
        services().tell(8133, Panels::PanelServices::Icon::Warning);
}

// The plan's lines join a list already kept, so that one list can gather the plans of a
// week; the list is saved, not opened.
void MealPlanList::AddPlanToShoppingList()
{
    constexpr qint32 kAddedToListText = 48632;
    constexpr qint32 kListNotSavedText = 8197;
    const QPointer<TW3Lib::MealPlan> plan = planForCommand(nullptr);
    TW3Lib::Application* application = library().application();
    if (!plan || !application || plan->Items()->Count() <= 0)
        return;
    OwnParameters()->Clear();
    const Platform::LifeGuard guard(this);
    if (!raiseForm(QStringLiteral("FormSelectShoppingList")) || !guard.alive() || !plan)
        return;
    const qint32 id = Vb::CLng(OwnParameters()->valueOr(QStringLiteral("ShoppingListID"), 0));
    std::unique_ptr<QObject> chosen(
        id > 0 ? application->GetItem(TW3Lib::twItemType::ShoppingList, id) : nullptr);
    auto* list = qobject_cast<TW3Lib::ShoppingList*>(chosen.get());
    if (!list)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool added = TW3Lib::ShoppingListFill::addMealPlanLines(list, plan) &&
                       list->Save() == TW3Lib::twRecordSuccess;
    QApplication::restoreOverrideCursor();
    if (!guard.alive())
        return;
    if (added)
        Q_EMIT Stat(services().text(kAddedToListText), 0);
    else
        services().tell(kListNotSavedText, Panels::PanelServices::Icon::Warning);
}

void MealPlanList::askAndRefresh(const QString& form)
{
    const Platform::LifeGuard guard(this);
    if (!raiseForm(form, Panels::RecordAdd) || !guard.alive())
        return;
    Parameters* bag = OwnParameters();
    bag->Add(QStringLiteral("Calendar"), m_viewMode);
    Refresh(bag);
}

void MealPlanList::CopyPlan()
{
    TW3Lib::MealPlan* plan = planForCommand(nullptr);
    if (!plan)
        return;
    OwnParameters()->Add(QStringLiteral("MealPlan"), QVariant::fromValue<QObject*>(plan));
    askAndRefresh(QStringLiteral("FormMealPlanCopy"));
}

void MealPlanList::MovePlan()
{
    QDate day;
    TW3Lib::MealPlan* plan = planForCommand(&day);
    if (!plan)
        return;
    Parameters* bag = OwnParameters();
    bag->Add(QStringLiteral("MealPlan"), QVariant::fromValue<QObject*>(plan));
    bag->Add(QStringLiteral("From"), startOf(day));
    askAndRefresh(QStringLiteral("FormMealPlanMove"));
}

// The day is flagged done and the plan booked against the pantry; the row stays until the
// list is read again, with Move and Flag no longer offered for it.
void MealPlanList::FlagPlanCompleted()
{
    QDate day;
    TW3Lib::MealPlan* plan = planForCommand(&day);
    if (plan && plan->Scheduler())
        plan->Scheduler()->FlagCompleted(day);
}

void MealPlanList::SkipPlanOccurrence()
{
    QDate day;
    TW3Lib::MealPlan* plan = planForCommand(&day);
    if (!plan)
        return;
    Parameters* bag = OwnParameters();
    bag->Add(QStringLiteral("Caller"), services().text(4345));
    bag->Add(QStringLiteral("Scheduler"), QVariant::fromValue<QObject*>(plan->Scheduler()));
    bag->Add(QStringLiteral("Date"), startOf(day));
    askAndRefresh(QStringLiteral("FormSkipOccurrence"));
}
