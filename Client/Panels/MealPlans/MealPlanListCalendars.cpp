// The meal plan list's calendars: a month or a week with one entry for every planned day of a
// plan, and today, which opens the day's plan in the editor. Their own search fills them; the
// entries keep the plan's id in their tag, the only way back to the plan.
#include "MealPlanList.h"

#include "DesignedControls.h"
#include "LibraryContext.h"
#include "ListChrome.h"
#include "Parameters.h"
#include "basMealPlans.h"
#include "basMenu.h"

#include <Application.h>
#include <CommandBar.h>
#include <CommandBars.h>
#include <DateBox.h>
#include <DayItem.h>
#include <DayItems.h>
#include <EmptyGrid.h>
#include <FlatButton.h>
#include <LifeGuard.h>
#include <MealPlan.h>
#include <MonthView.h>
#include <Options.h>
#include <ResultRow.h>
#include <Results.h>
#include <Search.h>
#include <Swallowed.h>
#include <Variant.h>
#include <WeekView.h>
#include <basServer.h>
#include <twEnums.h>

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QTableView>
#include <QTimer>
#include <memory>

// The file's own helpers (a named namespace keeps them apart in a unity build).
namespace MealPlanListCalendarParts {

using Panels::DesignedControls::place;

constexpr qint32 kPlanMonthHelp = 2082;
constexpr qint32 kPlanWeekHelp = 2083;
constexpr int kPlanCalendarRightButton = 2;
constexpr quint32 kPlanCalendarTodayColour = 12640511;
constexpr qint32 kPlansOfDaysStatement = 40801;

QDateTime startOfDay(const QDate& day)
{
    return QDateTime(day, QTime(0, 0));
}

// An entry's tag as a plan id; 0 for a tag that is none.
qint32 planIdOfEntry(const DayItem* item)
{
    if (!item)
        return 0;
    bool number = false;
    const qint32 id = item->Tag().trimmed().toInt(&number);
    return number ? id : 0;
}

// A day of a month; a day the month lacks (a day kept from a longer month) is its last.
QDate dayInMonth(int day, const QDate& month)
{
    return QDate(month.year(), month.month(), std::clamp(day, 1, month.daysInMonth()));
}

QFont calendarFont(double points, bool bold)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace MealPlanListCalendarParts

using namespace MealPlanListCalendarParts;

void MealPlanList::buildCalendars()
{
    m_lblDate = place<QLabel>(this, "lblDate", QRect(456, 10, 85, 17), 9154);
    m_lblDate->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_dbxDate = place<kvcmctl1::DateBox>(this, "dbxDate", QRect(548, 9, 108, 19));
    m_mvwMonth = place<MonthView>(this, "mvwMonth", QRect(163, 52, 494, 361));
    m_mvwMonth->setTodayColor(kPlanCalendarTodayColour);
    m_mvwMonth->setShowTitle(true);
    m_mvwMonth->setArrows(kvcalctl::ArrowBoth);
    m_mvwMonth->setTitleFont(calendarFont(9.75, true));
    m_mvwMonth->setWeekdayFont(calendarFont(9.75, true));
    m_mvwMonth->setDayFont(calendarFont(8.25, false));
    m_mvwMonth->setDrawBorder(false);
    m_mvwMonth->hide();
    m_wvwWeek = place<WeekView>(this, "wvwWeek", QRect(163, 52, 494, 361));
    m_wvwWeek->setTodayColor(kPlanCalendarTodayColour);
    m_wvwWeek->setArrows(kvcalctl::ArrowBoth);
    m_wvwWeek->setShowTitle(true);
    m_wvwWeek->setTitleFont(std::make_shared<QFont>(calendarFont(9.75, true)));
    m_wvwWeek->setWeekdayUnderline(true);
    m_wvwWeek->hide();
    m_lblToday = place<QLabel>(this, "lblToday", QRect(256, 192, 305, 49));
    m_lblToday->setAlignment(Qt::AlignCenter);
    m_lblToday->setWordWrap(true);
    m_lblToday->hide();
    m_dbxDate->setValue(QDateTime::currentDateTime());
    connectCalendars();
}

void MealPlanList::connectCalendars()
{
    connect(m_mvwMonth, &MonthView::ArrowClicked, this, [this](int arrow) {
        ShowMonth(m_mvwMonth->Value().date().addMonths(arrow == kvcalctl::ArrowLeft ? -1 : 1));
    });
    connect(m_mvwMonth, &MonthView::DayClicked, this, &MealPlanList::monthDayClicked);
    connect(m_mvwMonth, &MonthView::WeekClicked, this,
            [this](qint16, const QDateTime& from, const QDateTime&) { ShowWeek(from.date()); });
    connect(m_mvwMonth, &MonthView::ItemClicked, this, [this](qint16 day, DayItem* item) {
        m_selectedDay = day;
        openEntry(item);
    });
    connect(m_mvwMonth, &MonthView::DblClick, this, [this](qint16 day) {
        m_selectedDay = day;
        if (day <= 0)
            return;
        DayItems* items = m_mvwMonth->DateItems(m_mvwMonth->Value());
        openOrStartOnDay(items ? items->NewEnum() : QList<DayItem*>());
    });
    connect(m_mvwMonth, &MonthView::MouseDown, this,
            [this](qint16* button, qint16*, float* x, float* y) {
                if (button && (*button & kPlanCalendarRightButton))
                    showCalendarMenu(m_mvwMonth, QStringLiteral("popMealPlansMonth"), *x, *y);
            });
    connect(m_wvwWeek, &WeekView::ArrowClicked, this, [this](qint32 arrow) {
        ShowWeek(m_wvwWeek->Value().date().addDays(arrow == kvcalctl::ArrowLeft ? -7 : 7));
    });
    connect(m_wvwWeek, &WeekView::DayClicked, this, &MealPlanList::weekDayClicked);
    connect(m_wvwWeek, &WeekView::ItemClicked, this,
            [this](qint16 day, qint32 weekday, DayItem* item) {
                weekDayClicked(day, weekday);
                openEntry(item);
            });
    connect(m_wvwWeek, &WeekView::DblClick, this, [this](qint16 day, qint32 weekday) {
        m_selectedDay = static_cast<qint16>(weekday);
        m_selectedMonthDay = day;
        if (weekday < 0)
            return;
        DayItems* items = m_wvwWeek->DateItems(weekday);
        openOrStartOnDay(items ? items->NewEnum() : QList<DayItem*>());
    });
    connect(m_wvwWeek, &WeekView::MouseDown, this, [this](qint16 button, qint16, float x, float y) {
        if (button & kPlanCalendarRightButton)
            showCalendarMenu(m_wvwWeek, QStringLiteral("popMealPlansWeek"), x, y);
    });
    connect(m_dbxDate, &kvcmctl1::DateBox::DateChange, this, &MealPlanList::dateChosen);
    connect(m_dbxDate, &kvcmctl1::DateBox::KeyPress, this, [this](qint16* keyAscii) {
        if (!keyAscii || *keyAscii != 13)
            return;
        const QDateTime typed = TW3Lib::basServer::toDateTime(m_dbxDate->Value());
        if (typed.isValid())
            dateChosen(typed);
    });
    connect(m_dbxDate, &kvcmctl1::DateBox::InvalidInput, this, [this](const QString& typed) {
        services().tellText(services().text(17103, typed) + QStringLiteral("\r\n\r\n") +
                                services().text(17104),
                            Panels::PanelServices::Icon::Information);
    });
}

// The calendars fill the grid's place; the date box keeps to the right edge.
void MealPlanList::layOutCalendars()
{
    QTableView* list = grid();
    const int top = chrome() ? Panels::ListChrome::kGridTop : 52;
    const QRect place(list->x() - 1, top, list->width() + 2, m_cmdGoTo->y() - top - 9);
    m_mvwMonth->setGeometry(place);
    m_wvwWeek->setGeometry(place);
    m_dbxDate->move(width() - m_dbxDate->width() - 6, m_dbxDate->y());
    m_lblDate->move(m_dbxDate->x() - m_lblDate->width() - 5, m_lblDate->y());
    m_lblToday->move(place.x() + (place.width() - m_lblToday->width()) / 2,
                     (height() - m_lblToday->height()) / 2);
}

// The help pane follows the calendar shown, and the calendar takes the keys.
void MealPlanList::showEvent(QShowEvent* event)
{
    const Platform::LifeGuard guard(this);
    Panels::ListPanel::showEvent(event);
    if (!guard.alive() || !calendarShown())
        return;
    QWidget* calendar = m_viewMode == ViewMonth ? static_cast<QWidget*>(m_mvwMonth)
                                                : static_cast<QWidget*>(m_wvwWeek);
    raiseHelp(m_viewMode == ViewMonth ? kPlanMonthHelp : kPlanWeekHelp);
    if (guard.alive())
        calendar->setFocus();
}

bool MealPlanList::calendarShown() const
{
    return m_viewMode == ViewMonth || m_viewMode == ViewWeek;
}

void MealPlanList::showOnly(QWidget* view, int mode)
{
    for (QWidget* other : {static_cast<QWidget*>(m_mvwMonth), static_cast<QWidget*>(m_wvwWeek),
                           static_cast<QWidget*>(m_lblToday), static_cast<QWidget*>(grid())})
        if (other != view)
            other->hide();
    if (mode != ViewList)
        emptyNotice()->hide();
    if (view)
        view->show();
    m_calendarPlan.reset();
    m_menuPlanId = -1;
    m_viewMode = mode;
}

void MealPlanList::ShowMonth(const QDate& day)
{
    const Platform::LifeGuard guard(this);
    raiseHelp(kPlanMonthHelp);
    if (!guard.alive() || !guard.yield() || !day.isValid())
        return;
    m_shownDay = day;
    m_dbxDate->setValue(startOfDay(day));
    m_mvwMonth->setValue(startOfDay(day));
    m_wvwWeek->setRedraw(false);
    showOnly(m_mvwMonth, ViewMonth);
    const QDate first(day.year(), day.month(), 1);
    searchPlans(first, first.addMonths(1).addDays(-1));
    m_dbxDate->setShowMonths(true);
    enableCommands();
}

void MealPlanList::ShowWeek(const QDate& day)
{
    const Platform::LifeGuard guard(this);
    raiseHelp(kPlanWeekHelp);
    if (!guard.alive() || !guard.yield() || !day.isValid())
        return;
    // The week view counts its days from the first day of the week the calendars share.
    m_shownDay = day;
    m_wvwWeek->setRedraw(false);
    m_wvwWeek->setValue(startOfDay(day));
    const QDate start = m_wvwWeek->FirstDay().date();
    const QDate end = start.addDays(6);
    m_wvwWeek->setValue(startOfDay(start));
    const QLocale locale;
    const QString format = QStringLiteral("MMMM d, yyyy");
    m_wvwWeek->setTitleText(
        services().text(9149) + QLatin1Char(' ') + locale.toString(start, format) +
        QLatin1Char(' ') + services().text(9150) + QLatin1Char(' ') + locale.toString(end, format));
    m_dbxDate->setValue(startOfDay(end));
    showOnly(m_wvwWeek, ViewWeek);
    searchPlans(start, end);
    m_dbxDate->setShowMonths(false);
    enableCommands();
}

// Today opens the day's plan; a day without one says so.
void MealPlanList::ShowDay(const QDate& day)
{
    const Platform::LifeGuard guard(this);
    if (!guard.yield() || !day.isValid())
        return;
    m_dbxDate->setValue(startOfDay(day));
    m_lblToday->setText(services().text(9225, QLocale().toString(day, QLocale::ShortFormat)));
    showOnly(nullptr, ViewDay);
    searchPlans(day, day);
    if (guard.alive())
        enableCommands();
}

void MealPlanList::SwitchCalendar(int kind)
{
    if (kind == ViewWeek) {
        QDate day = m_mvwMonth->Value().date();
        GetSelectedPlan(&day);
        ShowWeek(day);
    } else if (kind == ViewMonth) {
        ShowMonth(m_wvwWeek->Value().date());
    }
}

// The entries' 7-point font; today's is bold.
std::shared_ptr<QFont> MealPlanList::entryFont(bool today)
{
    QFont font = QApplication::font();
    font.setPointSize(7);
    font.setBold(today);
    return std::make_shared<QFont>(font);
}

void MealPlanList::searchPlans(const QDate& first, const QDate& last)
{
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    const QString statement = services().text(
        kPlansOfDaysStatement, Vb::CStr(basMealPlans::FormatSQLDate(startOfDay(first))),
        Vb::CStr(basMealPlans::FormatSQLDate(startOfDay(last))));
    std::unique_ptr<TW3Lib::Search> search(
        application->NewSearch(TW3Lib::twSearchCustom, statement, true));
    if (!search)
        return;
    TW3Lib::Search* running = search.get();
    connect(running, &TW3Lib::Search::StartSearchEvent, this, [this] {
        m_dayPlanId = 0;
        if (m_viewMode == ViewMonth) {
            m_mvwMonth->setRedraw(false);
            m_mvwMonth->Clear();
        } else if (m_viewMode == ViewWeek) {
            m_wvwWeek->setRedraw(false);
            m_wvwWeek->Clear();
        }
    });
    // Every entry of one search shares its two fonts, and each gets its row with the event.
    running->setProgressWithFields(true);
    const CalendarFonts fonts{entryFont(false), entryFont(true)};
    connect(
        running, &TW3Lib::Search::SearchProgress, this,
        [this, fonts](const QVariant& fields, bool*, qint32) { fillCalendarRow(fields, fonts); });
    connect(running, &TW3Lib::Search::EndSearch, this,
            [this, running] { calendarSearchEnded(*running); });
    // The earlier search goes once its own events have returned.
    if (m_calendarSearch)
        m_calendarSearch.release()->deleteLater();
    m_calendarSearch = std::move(search);
    Platform::guardCommand("search the planned days", "the calendar stays as it was",
                           [&] { m_calendarSearch->StartSearch(true, true); });
}

// One planned day: an entry of its day, bold for today; the week's day also keeps the id.
void MealPlanList::fillCalendarRow(const QVariant& fields, const CalendarFonts& fonts)
{
    Platform::guardLoadStep("show a planned day", "the day stays as it was", [&] {
        const TW3Lib::ResultRow row = TW3Lib::ResultRow::ofProgress(fields);
        if (!row)
            return;
        const QString id = QString::number(Vb::CLng(row.value(QStringLiteral("ID"))));
        if (m_viewMode == ViewDay) {
            m_dayPlanId = id.toInt();
            return;
        }
        const QDateTime day = TW3Lib::basServer::toDateTime(row.value(QStringLiteral("Date")));
        if (!day.isValid())
            return;
        DayItems* items = nullptr;
        if (m_viewMode == ViewMonth) {
            items = m_mvwMonth->DateItems(day);
        } else if (m_viewMode == ViewWeek) {
            const int weekday =
                static_cast<int>(m_wvwWeek->FirstDay().date().daysTo(day.date())) + 1;
            if (weekday < 1 || weekday > 7)
                return;
            m_wvwWeek->setDateTag(weekday, id);
            items = m_wvwWeek->DateItems(weekday);
        }
        if (!items)
            return;
        DayItem* item = items->Add(Vb::CStr(row.valueOrNull(QStringLiteral("MealName"))), id, -1);
        if (!item)
            return;
        item->setFont(fonts[day.date() == QDate::currentDate() ? 1 : 0]);
        item->setIconIndex(0);
    });
}

void MealPlanList::calendarSearchEnded(TW3Lib::Search& search)
{
    Q_UNUSED(search);
    if (m_viewMode == ViewMonth) {
        m_mvwMonth->setRedraw(true);
    } else if (m_viewMode == ViewWeek) {
        m_wvwWeek->setRedraw(true);
    } else if (m_viewMode == ViewDay) {
        const bool found = m_dayPlanId > 0;
        m_lblToday->setVisible(!found);
        if (found)
            OpenPlan(m_dayPlanId);
    }
}

void MealPlanList::openEntry(const DayItem* item)
{
    const qint32 id = planIdOfEntry(item);
    if (id >= 1)
        OpenPlan(id);
}

void MealPlanList::openOrStartOnDay(const QList<DayItem*>& items)
{
    if (items.isEmpty())
        NewPlan();
    else if (items.size() == 1)
        openEntry(items.first());
}

// A press comes twice for one click (on the press and on the click): setting the same day
// again changes nothing.
void MealPlanList::monthDayClicked(qint16 day)
{
    m_selectedDay = day;
    m_dbxDate->setValue(m_mvwMonth->Value());
    enableCommands();
}

void MealPlanList::weekDayClicked(qint16 day, qint32 weekday)
{
    m_selectedDay = static_cast<qint16>(weekday);
    m_selectedMonthDay = day;
    m_dbxDate->setValue(m_wvwWeek->Value());
    enableCommands();
}

void MealPlanList::dateChosen(const QDateTime& day)
{
    if (m_viewMode == ViewDay)
        ShowDay(day.date());
    else if (m_viewMode == ViewWeek)
        ShowWeek(day.date());
    else if (m_viewMode == ViewMonth)
        ShowMonth(day.date());
}

// The view raised the day click for the cell under the pointer first: the menu acts on it.
void MealPlanList::showCalendarMenu(QWidget* view, const QString& menu, float x, float y)
{
    m_menuPlanId = -1;
    m_menuPlanId = GetSelectedPlan(nullptr);
    // A menu hides before its command runs: the plan is let go on the turn after.
    vbalCommandBar* host = services().hostMenu();
    if (CommandBar* bar = host ? host->CommandBars()->Item(menu) : nullptr) {
        connect(
            bar->menu(), &QMenu::aboutToHide, this,
            [this] { QTimer::singleShot(0, this, [this] { m_menuPlanId = -1; }); },
            Qt::SingleShotConnection);
    }
    enableCommands();
    Panels::basMenu::ShowPopupAt(view, host, x, y, menu);
}

std::pair<QDate, QDate> MealPlanList::calendarRange() const
{
    if (!m_mvwMonth->isHidden())
        return {m_mvwMonth->FirstDay().date(), m_mvwMonth->LastDay().date()};
    return {m_wvwWeek->FirstDay().date(), m_wvwWeek->LastDay().date()};
}

// The month's selected day (a day the month lacks is its last, so a day kept from a longer
// month never falls outside it) or the week's; in the list the selected row's day. Before any
// day is clicked the month's own date stands for it, as it opens on today.
qint32 MealPlanList::GetSelectedPlan(QDate* day) const
{
    if (m_viewMode == ViewMonth) {
        const QDate month = m_mvwMonth->Value().date();
        if (m_selectedDay <= 0) {
            // No day clicked yet, or a double click beside the days: the month's own date.
            if (day)
                *day = month;
            return 0;
        }
        if (day)
            *day = dayInMonth(m_selectedDay, month);
        return m_menuPlanId >= 0 ? m_menuPlanId : planIdOfEntry(m_mvwMonth->SelectedItem());
    }
    if (m_viewMode == ViewWeek) {
        const QDate shown = m_wvwWeek->Value().date();
        const int monthDay = m_selectedMonthDay == 0 ? shown.day() : m_selectedMonthDay;
        if (day)
            *day = dayInMonth(monthDay, shown);
        return m_menuPlanId >= 0 ? m_menuPlanId : planIdOfEntry(m_wvwWeek->SelectedItem());
    }
    if (m_viewMode == ViewList)
        return selectedPlanId(day);
    return 0;
}

// The editor gets the plan itself; its day is the plan's first, not the day clicked.
void MealPlanList::OpenPlan(qint32 id)
{
    TW3Lib::Application* application = library().application();
    if (id <= 0 || !application)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::unique_ptr<TW3Lib::MealPlan> plan = basMealPlans::StoredPlan(application, id);
    QApplication::restoreOverrideCursor();
    if (!plan)
        return;
    // The plan handed before may still be the editor's until this one replaces it.
    if (m_openedPlan)
        m_openedPlan.release()->deleteLater();
    m_openedPlan = std::move(plan);
    Parameters* bag = OwnParameters();
    bag->ClearAndAdd(QStringLiteral("MealPlan"), QVariant::fromValue<QObject*>(m_openedPlan.get()));
    bag->Add(QStringLiteral("Date"), m_openedPlan->DatePlanned());
    bag->Add(
        QStringLiteral("Results"),
        QVariant::fromValue<QObject*>(m_calendarSearch ? m_calendarSearch->Results() : nullptr));
    Q_EMIT Task(QStringLiteral("TaskMealPlanDetails"), bag);
}
