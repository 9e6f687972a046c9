// The calendar strip under the lines: three consecutive months with the days that hold a plan
// in bold, the list of one day's plans, and the date link that names that day.
#include "MealPlanDetails.h"

#include "LibraryContext.h"
#include "Parameters.h"
#include "basMealPlans.h"

#include <Application.h>
#include <DayItem.h>
#include <DayItems.h>
#include <Hyperlink.h>
#include <LifeGuard.h>
#include <MealPlan.h>
#include <MonthView.h>
#include <ResultRow.h>
#include <Results.h>
#include <Search.h>
#include <Swallowed.h>
#include <Variant.h>
#include <basServer.h>
#include <twEnums.h>
#include <vbalGrid.h>

#include <QCheckBox>
#include <QLocale>
#include <memory>
#include <stdexcept>

using TW3Lib::MealPlan;

// The file's own helpers (a named namespace keeps them apart in a unity build).
namespace MealPlanDetailsCalendarParts {

constexpr int kMonthViews = 3;
constexpr int kDayListText = 0x8024;
constexpr qint32 kPlansText = 4346;
// Skipped occurrences and deleted plans are not marked.
const QString kPlansOfMonth =
    QStringLiteral("SELECT * FROM search_mealplans WHERE mealplans.deleted_yn = FALSE AND "
                   "calendar.deleted_yn = FALSE AND date >= %1 AND date <= %2");

// A day item's tag as the plan id it holds; a tag that is no whole number ends the fill.
qint32 planIdOf(const DayItem& item)
{
    bool number = false;
    const qint32 id = item.Tag().trimmed().toInt(&number);
    if (!number)
        throw std::runtime_error("a day item's tag is no plan id");
    return id;
}

} // namespace MealPlanDetailsCalendarParts

using namespace MealPlanDetailsCalendarParts;

void MealPlanDetails::connectCalendar()
{
    for (int index = 0; index < kMonthViews; ++index) {
        MonthView* view = m_form.mvwMonth[index];
        connect(view, &MonthView::ArrowClicked, this,
                [this, index](int arrow) { ArrowClicked(index, arrow); });
        connect(view, &MonthView::DayClicked, this, [this, index] { DayClicked(index); });
    }
    connect(m_form.grdMeal, &vbalGrid::DblClick, this, [this](int row, int) { openDayPlan(row); });
    connect(m_form.lnkMealDate, &kvcmctl1::Hyperlink::Click, this,
            &MealPlanDetails::openLinkedPlan);
}

// The plans of the date month view `index` shows, one row each, in the order of its day items.
void MealPlanDetails::FillDayPlans(int index)
{
    if (index < 0 || index >= kMonthViews)
        return;
    vbalGrid* list = m_form.grdMeal;
    list->setRedraw(false);
    list->Clear(false);
    m_form.lnkMealDate->setItemData(0);
    Platform::guardCommand("list the day's meal plans", "the rows listed so far stay", [&] {
        MonthView* view = m_form.mvwMonth[index];
        DayItems* items = view->DateItems(view->Value());
        if (!items)
            return;
        for (DayItem* item : items->NewEnum()) {
            const qint32 id = planIdOf(*item);
            const int row = list->AddRow();
            list->CellDetails(row, 1, item->Caption(), kDayListText, -1, -1, -1, nullptr, 0, -1,
                              id);
        }
        // A day of one plan: the date link opens it.
        if (list->Rows() == 1)
            m_form.lnkMealDate->setItemData(list->CellItemData(1, 1));
    });
    list->setRedraw(true);
}

// The views stay consecutive: the one whose arrow was clicked moves a month, the others follow.
void MealPlanDetails::ArrowClicked(int index, int arrow)
{
    if (index < 0 || index >= kMonthViews)
        return;
    const int step = arrow == kvcalctl::ArrowLeft ? -1 : 1;
    const QDateTime moved = m_form.mvwMonth[index]->Value().addMonths(step);
    showMonthsFrom(moved.addMonths(-index));
    SearchCalendarPlans();
}

// View 0 on the month of `first`, the others on the two months after it; the day of the month
// is kept where the month has it, else the month's last day is taken.
void MealPlanDetails::showMonthsFrom(const QDateTime& first)
{
    for (int index = 0; index < kMonthViews; ++index)
        m_form.mvwMonth[index]->setValue(first.addMonths(index));
}

void MealPlanDetails::DayClicked(int index)
{
    for (int other = 0; other < kMonthViews; ++other) {
        MonthView* view = m_form.mvwMonth[other];
        if (other == index) {
            m_form.lnkMealDate->setText(
                QLocale().toString(view->Value().date(), QLocale::ShortFormat) +
                QStringLiteral(" - ") + services().text(kPlansText));
            FillDayPlans(index);
        } else {
            view->setRedraw(false);
            view->ClearSelection();
            view->setRedraw(true);
        }
    }
}

// Each view in turn, hidden ones too: its days with a plan in bold, the plans kept as hidden
// day items that the day list reads. A view whose search fails keeps its marks and ends the
// searches.
void MealPlanDetails::SearchCalendarPlans()
{
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    for (m_fillMonthIndex = 0; m_fillMonthIndex < kMonthViews; ++m_fillMonthIndex) {
        MonthView* view = m_form.mvwMonth[m_fillMonthIndex];
        const bool searched = Platform::guardCommand(
            "mark the month's meal plans", "the later months keep their marks", [&] {
                const QString statement =
                    kPlansOfMonth.arg(Vb::CStr(basMealPlans::FormatSQLDate(view->FirstDay())),
                                      Vb::CStr(basMealPlans::FormatSQLDate(view->LastDay())));
                std::unique_ptr<TW3Lib::Search> search(
                    application->NewSearch(TW3Lib::twSearchCustom, statement, true));
                if (!search)
                    return;
                TW3Lib::Search* running = search.get();
                connect(running, &TW3Lib::Search::StartSearchEvent, this, [view] {
                    view->setRedraw(false);
                    view->Clear();
                });
                connect(running, &TW3Lib::Search::SearchProgress, this,
                        [this, view, running](const QVariant&, bool*, qint32 position) {
                            markCalendarPlan(*view, *running, position);
                        });
                connect(running, &TW3Lib::Search::EndSearch, this,
                        [view] { view->setRedraw(true); });
                m_calendarSearch = std::move(search);
                m_calendarSearch->StartSearch(true, true);
            });
        m_form.mvwMonth[m_fillMonthIndex]->setRedraw(true);
        if (!searched)
            break;
    }
}

void MealPlanDetails::markCalendarPlan(MonthView& view, TW3Lib::Search& search, qint32 position)
{
    Platform::guardLoadStep("mark a meal plan's day", "the day stays as it was", [&] {
        const TW3Lib::ResultRow row = TW3Lib::ResultRow::at(search.Results(), position);
        if (!row)
            return;
        const QDateTime day = TW3Lib::basServer::toDateTime(row.value(QStringLiteral("Date")));
        DayItems* items = view.DateItems(day);
        if (!day.isValid() || !items)
            return;
        items->setVisible(false);
        items->Add(Vb::CStr(row.valueOrNull(QStringLiteral("MealName"))),
                   QString::number(Vb::CLng(row.value(QStringLiteral("ID")))), -1);
        view.setDateBold(day, true);
    });
}

// The plan of a day list row takes the panel; the months then start at its date. The calendar
// box keeps its state although the refresh empties the controls.
void MealPlanDetails::openDayPlan(int row)
{
    TW3Lib::Application* application = library().application();
    if (row <= 0 || row > m_form.grdMeal->Rows() || !application)
        return;
    std::unique_ptr<MealPlan> chosen =
        basMealPlans::StoredPlan(application, m_form.grdMeal->CellItemData(row, 1));
    if (!chosen)
        return;
    const bool calendarShown = m_form.chkCalendar->isChecked();
    const QVariant planned = chosen->DatePlanned();
    Parameters* bag = OwnParameters();
    bag->Clear();
    bag->Add(QStringLiteral("MealPlan"), QVariant::fromValue<QObject*>(chosen.get()));
    bag->Add(QStringLiteral("Date"), planned);
    bag->Add(QStringLiteral("Results"), QVariant::fromValue<QObject*>(listResults()));
    bag->Add(QStringLiteral("SkipClear"), QStringList{QStringLiteral("chkCalendar")});
    const Platform::LifeGuard guard(this);
    Refresh(bag);
    if (!guard.alive())
        return;
    keepShownPlan(std::move(chosen));
    const QDateTime first = TW3Lib::basServer::toDateTime(planned);
    if (first.isValid()) {
        showMonthsFrom(first);
        SearchCalendarPlans();
    }
    if (m_form.chkCalendar->isChecked() != calendarShown)
        m_form.chkCalendar->setChecked(calendarShown);
}

// The date link of a day with a single plan opens that plan.
void MealPlanDetails::openLinkedPlan()
{
    const qint32 id = m_form.lnkMealDate->ItemData();
    TW3Lib::Application* application = library().application();
    if (id <= 0 || (plan() && plan()->ID() == id) || !application)
        return;
    std::unique_ptr<MealPlan> linked = basMealPlans::StoredPlan(application, id);
    if (!linked)
        return;
    Parameters* bag = OwnParameters();
    bag->Clear();
    bag->Add(QStringLiteral("MealPlan"), QVariant::fromValue<QObject*>(linked.get()));
    const Platform::LifeGuard guard(this);
    Refresh(bag);
    if (guard.alive())
        keepShownPlan(std::move(linked));
}

// What every refresh shows of the strip: the plans of the months shown and those of the first
// view's date. The date link names today: it opens only a plan of today.
void MealPlanDetails::refreshCalendar()
{
    SearchCalendarPlans();
    FillDayPlans(0);
    if (m_form.mvwMonth[0]->Value().date() != QDate::currentDate())
        m_form.lnkMealDate->setItemData(0);
}
