// The calendar strip under the lines: three consecutive months with the days that hold a plan
// in bold, the list of one day's plans, and the date link that names that day.
#include "MealPlanStrip.h"

#include "LibraryContext.h"
#include "MealPlanDetailsForm.h"
#include "MealPlanEditing.h"
#include "PanelControl.h"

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
namespace MealPlanStripParts {

constexpr int kMonthViews = 3;
constexpr int kDayListText = 0x8024;
constexpr qint32 kPlansText = 4346;
// The plans between two dates; skipped occurrences and deleted plans are not marked.
constexpr qint32 kPlansOfMonth = 40309;

// A day item's tag as the plan id it holds; a tag that is no whole number ends the fill.
qint32 planIdOf(const DayItem& item)
{
    bool number = false;
    const qint32 id = item.Tag().trimmed().toInt(&number);
    if (!number)
        throw std::runtime_error("a day item's tag is no plan id");
    return id;
}

} // namespace MealPlanStripParts

using namespace MealPlanStripParts;

MealPlanStrip::MealPlanStrip(MealPlanEditing& editing) : m_editing(editing)
{
    const MealPlanDetailsForm& form = m_editing.controls();
    for (int index = 0; index < kMonthViews; ++index) {
        MonthView* view = form.mvwMonth[index];
        connect(view, &MonthView::ArrowClicked, this,
                [this, index](int arrow) { ArrowClicked(index, arrow); });
        connect(view, &MonthView::DayClicked, this, [this, index] { DayClicked(index); });
    }
    connect(form.grdMeal, &vbalGrid::DblClick, this, [this](int row, int) { openDayPlan(row); });
    connect(form.lnkMealDate, &kvcmctl1::Hyperlink::Click, this, &MealPlanStrip::openLinkedPlan);
}

MealPlanStrip::~MealPlanStrip() = default;

// The plans of the date month view `index` shows, one row each, in the order of its day items.
void MealPlanStrip::FillDayPlans(int index)
{
    const MealPlanDetailsForm& form = m_editing.controls();
    if (index < 0 || index >= kMonthViews)
        return;
    vbalGrid* list = form.grdMeal;
    list->setRedraw(false);
    list->Clear(false);
    form.lnkMealDate->setItemData(0);
    Platform::guardCommand("list the day's meal plans", "the rows listed so far stay", [&] {
        MonthView* view = form.mvwMonth[index];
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
            form.lnkMealDate->setItemData(list->CellItemData(1, 1));
    });
    list->setRedraw(true);
}

// The views stay consecutive: the one whose arrow was clicked moves a month, the others follow.
void MealPlanStrip::ArrowClicked(int index, int arrow)
{
    const MealPlanDetailsForm& form = m_editing.controls();
    if (index < 0 || index >= kMonthViews)
        return;
    const int step = arrow == kvcalctl::ArrowLeft ? -1 : 1;
    const QDateTime moved = form.mvwMonth[index]->Value().addMonths(step);
    showMonthsFrom(moved.addMonths(-index));
    SearchCalendarPlans();
}

// View 0 on the month of `first`, the others on the two months after it; the day of the month
// is kept where the month has it, else the month's last day is taken.
void MealPlanStrip::showMonthsFrom(const QDateTime& first)
{
    const MealPlanDetailsForm& form = m_editing.controls();
    for (int index = 0; index < kMonthViews; ++index)
        form.mvwMonth[index]->setValue(first.addMonths(index));
}

void MealPlanStrip::DayClicked(int index)
{
    const MealPlanDetailsForm& form = m_editing.controls();
    for (int other = 0; other < kMonthViews; ++other) {
        MonthView* view = form.mvwMonth[other];
        if (other == index) {
            form.lnkMealDate->setText(
                QLocale().toString(view->Value().date(), QLocale::ShortFormat) +
                QStringLiteral(" - ") + m_editing.panel().services().text(kPlansText));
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
void MealPlanStrip::SearchCalendarPlans()
{
    const MealPlanDetailsForm& form = m_editing.controls();
    TW3Lib::Application* application = m_editing.panel().library().application();
    if (!application)
        return;
    for (m_fillMonthIndex = 0; m_fillMonthIndex < kMonthViews; ++m_fillMonthIndex) {
        MonthView* view = form.mvwMonth[m_fillMonthIndex];
        const bool searched = Platform::guardCommand(
            "mark the month's meal plans", "the later months keep their marks", [&] {
                const QString statement = m_editing.panel().services().text(
                    kPlansOfMonth, Vb::CStr(basMealPlans::FormatSQLDate(view->FirstDay())),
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
        form.mvwMonth[m_fillMonthIndex]->setRedraw(true);
        if (!searched)
            break;
    }
}

void MealPlanStrip::markCalendarPlan(MonthView& view, TW3Lib::Search& search, qint32 position)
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
void MealPlanStrip::openDayPlan(int row)
{
    const MealPlanDetailsForm& form = m_editing.controls();
    TW3Lib::Application* application = m_editing.panel().library().application();
    if (row <= 0 || row > form.grdMeal->Rows() || !application)
        return;
    std::unique_ptr<MealPlan> chosen =
        basMealPlans::StoredPlan(application, form.grdMeal->CellItemData(row, 1));
    if (!chosen)
        return;
    const bool calendarShown = form.chkCalendar->isChecked();
    const QVariant planned = chosen->DatePlanned();
    Parameters* bag = m_editing.panel().OwnParameters();
    bag->Clear();
    bag->Add(QStringLiteral("MealPlan"), QVariant::fromValue<QObject*>(chosen.get()));
    bag->Add(QStringLiteral("Date"), planned);
    bag->Add(QStringLiteral("Results"), QVariant::fromValue<QObject*>(m_editing.plansOfList()));
    bag->Add(QStringLiteral("SkipClear"), QStringList{QStringLiteral("chkCalendar")});
    if (!m_editing.showLoadedPlan(std::move(chosen)))
        return;
    const QDateTime first = TW3Lib::basServer::toDateTime(planned);
    if (first.isValid()) {
        showMonthsFrom(first);
        SearchCalendarPlans();
    }
    if (form.chkCalendar->isChecked() != calendarShown)
        form.chkCalendar->setChecked(calendarShown);
}

// The date link of a day with a single plan opens that plan.
void MealPlanStrip::openLinkedPlan()
{
    const MealPlanDetailsForm& form = m_editing.controls();
    const qint32 id = form.lnkMealDate->ItemData();
    TW3Lib::Application* application = m_editing.panel().library().application();
    if (id <= 0 || (m_editing.plan() && m_editing.plan()->ID() == id) || !application)
        return;
    std::unique_ptr<MealPlan> linked = basMealPlans::StoredPlan(application, id);
    if (!linked)
        return;
    Parameters* bag = m_editing.panel().OwnParameters();
    bag->Clear();
    bag->Add(QStringLiteral("MealPlan"), QVariant::fromValue<QObject*>(linked.get()));
    m_editing.showLoadedPlan(std::move(linked));
}

// What every refresh shows of the strip: the plans of the months shown and those of the first
// view's date. The date link names today: it opens only a plan of today.
void MealPlanStrip::refresh()
{
    const MealPlanDetailsForm& form = m_editing.controls();
    SearchCalendarPlans();
    FillDayPlans(0);
    if (form.mvwMonth[0]->Value().date() != QDate::currentDate())
        form.lnkMealDate->setItemData(0);
}
