/*
 * Shows calendar entries in a month, week or day view that share one place in the panel. ShowDay,
 * ShowWeek and ShowMonth each set the date box, make their view the visible one, record the
 * period's first day in m_viewDate and call SearchCalendar. That runs one query, empties all three
 * views and passes each row to addEntry, which fills the view named by m_viewType; EndSearch then
 * turns drawing on again and writes the caption. So m_viewType must be right before a search
 * starts. The chosen view is kept in the registry between uses.
 */
#include "CalendarList.h"

#include "CalendarEntryKinds.h"
#include "DesignedControls.h"
#include "LibraryContext.h"
#include "RecordMode.h"
#include "basCalendar.h"
#include "basMenu.h"

#include <Application.h>
#include <Calendar.h>
#include <CommandBarButton.h>
#include <Component.h>
#include <DateBox.h>
#include <DayGroup.h>
#include <DayGroups.h>
#include <DayItem.h>
#include <DayItems.h>
#include <DayView.h>
#include <Hyperlink.h>
#include <ListStatements.h>
#include <MonthView.h>
#include <Neobar.h>
#include <Options.h>
#include <Registry.h>
#include <ResultRow.h>
#include <Results.h>
#include <Search.h>
#include <Swallowed.h>
#include <Variant.h>
#include <WeekView.h>
#include <basServer.h>
#include <twEnums.h>
#include <vbalExplorerBarCtl.h>

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <memory>

PANTRIO_COMPONENT("pnlCalendar.CalendarList", CalendarList);

// The file's own helpers (a named namespace keeps them apart in a unity build).
namespace CalendarListParts {

using Panels::DesignedControls::place;

constexpr qint32 kCalendarTitle = 17000;
constexpr qint32 kCalendarHelp = 1220;
constexpr qint32 kShowingText = 9148;
constexpr qint32 kWeekFromText = 9149;
constexpr qint32 kWeekToText = 9150;
constexpr quint32 kCalendarTodayColour = 12640511;
constexpr quint32 kWorkspaceColour = 0x8000000C;
constexpr int kCalendarRightButton = 2;
constexpr int kDayEntryMinutes = 30;
const QTime kFirstDayEntry(9, 0);

QDateTime startOfDay(const QDate& day)
{
    return QDateTime(day, QTime(0, 0));
}

QFont calendarFont(double points, bool bold)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The pattern is fixed and only the month's name follows the default locale, as in "May 5, 2025"
// under an English one.
QString longDate(const QDate& day)
{
    return QLocale().toString(day, QStringLiteral("MMMM d, yyyy"));
}

} // namespace CalendarListParts

using namespace CalendarListParts;

CalendarList::CalendarList(QWidget* parent) : PanelControl(basCalendar::Library(), parent)
{
    setObjectName(QStringLiteral("CalendarList"));
    buildControls();
    // The controls must exist by now, because connectViews takes their pointers as signal senders.
    connectViews();
    declareCommands();
}

CalendarList::~CalendarList()
{
    // Called here while the object is still a CalendarList, so virtual calls made from Dispose
    // reach this class's overrides; from the base destructor they no longer would.
    Dispose();
}

void CalendarList::buildControls()
{
    setAutoFillBackground(true);
    m_chrome = Panels::DetailsChrome::build(this, kCalendarTitle, kCalendarTitle, 425, 469);
    m_lnkView = place<kvcmctl1::Hyperlink>(this, "lnkView", QRect(163, 32, 280, 17));
    m_lblDate = place<QLabel>(this, "lblDate", QRect(456, 10, 85, 17), 9154);
    m_lblDate->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_dbxDate = place<kvcmctl1::DateBox>(this, "dbxDate", QRect(548, 9, 108, 19));
    m_mvwMonth = place<MonthView>(this, "mvwMonth", QRect(163, 52, 494, 361));
    // A click on a day puts the focus in the panel, as the week view does, so the window's
    // commands (File › Print Preview among them) act on the calendar.
    m_mvwMonth->setFocusPolicy(Qt::StrongFocus);
    m_mvwMonth->setTodayColor(kCalendarTodayColour);
    m_mvwMonth->setShowTitle(true);
    m_mvwMonth->setArrows(kvcalctl::ArrowBoth);
    m_mvwMonth->setTitleFont(calendarFont(9.75, true));
    m_mvwMonth->setWeekdayFont(calendarFont(9.75, true));
    m_mvwMonth->setDayFont(calendarFont(8.25, false));
    m_mvwMonth->setDrawBorder(false);
    // The week and day views take the same rectangle as the month view and start hidden. Resize
    // relies on this, measuring the position of the month view alone and giving all three the same
    // size.
    m_wvwWeek = place<WeekView>(this, "wvwWeek", QRect(163, 52, 494, 361));
    m_wvwWeek->setTodayColor(kCalendarTodayColour);
    m_wvwWeek->setArrows(kvcalctl::ArrowBoth);
    m_wvwWeek->setShowTitle(true);
    m_wvwWeek->setWeekdayUnderline(true);
    m_wvwWeek->hide();
    m_dvwDay = place<DayView>(this, "dvwDay", QRect(163, 52, 494, 361));
    m_dvwDay->setShowEvents(false);
    m_dvwDay->setShowGroupTitle(true);
    m_dvwDay->hide();
}

void CalendarList::connectViews()
{
    connect(m_mvwMonth, &MonthView::ArrowClicked, this, [this](int arrow) {
        // addMonths keeps the day where it can and otherwise takes the month's last day, so
        // January 31 moves on to February 28 or 29. The new value must be set before the search,
        // which asks the view for its FirstDay and LastDay.
        m_viewDate = m_mvwMonth->Value().date().addMonths(arrow == kvcalctl::ArrowLeft ? -1 : 1);
        m_mvwMonth->setValue(startOfDay(m_viewDate));
        SearchCalendar(m_mvwMonth->FirstDay().date(), m_mvwMonth->LastDay().date());
    });
    connect(m_wvwWeek, &WeekView::ArrowClicked, this, [this](qint32 arrow) {
        // Seven days either way from whatever day the view holds is enough, since ShowWeek goes
        // back to the start of that week by itself.
        ShowWeek(m_wvwWeek->Value().date().addDays(arrow == kvcalctl::ArrowLeft ? -7 : 7));
    });
    connect(m_dvwDay, &DayView::ArrowClicked, this, [this](qint32 arrow) {
        m_viewDate = m_dvwDay->Value().date().addDays(arrow == kvcalctl::ArrowLeft ? -1 : 1);
        m_dvwDay->setValue(startOfDay(m_viewDate));
        SearchCalendar(m_viewDate, m_viewDate);
    });
    connect(m_mvwMonth, &MonthView::DayClicked, this,
            [this](qint16) { m_dbxDate->setValue(m_mvwMonth->Value()); });
    connect(m_wvwWeek, &WeekView::DayClicked, this,
            [this](qint16, qint32) { m_dbxDate->setValue(m_wvwWeek->Value()); });
    connect(m_mvwMonth, &MonthView::DblClick, this, [this](qint16) {
        m_dbxDate->setValue(m_mvwMonth->Value());
        OpenCalendarEntries();
    });
    connect(m_wvwWeek, &WeekView::DblClick, this, [this](qint16, qint32) {
        m_dbxDate->setValue(m_wvwWeek->Value());
        OpenCalendarEntries();
    });
    connect(m_mvwMonth, &MonthView::WeekClicked, this,
            [this](qint16, const QDateTime& from, const QDateTime&) { ShowWeek(from.date()); });
    connect(m_mvwMonth, &MonthView::MouseDown, this,
            [this](qint16* button, qint16*, float* x, float* y) {
                // The button is tested as a bit, so a value of 3 also counts as a right click.
                // Past this check x and y are dereferenced without a test of their own, so the
                // signal has to supply them.
                if (!button || !(*button & kCalendarRightButton))
                    return;
                m_mvwMonth->setFocus();
                Panels::basMenu::ShowPopupAt(m_mvwMonth, services().hostMenu(), *x, *y,
                                             QStringLiteral("popCalendarList"));
            });
    connect(m_lnkView, &kvcmctl1::Hyperlink::Click, this, [this] {
        // The menu opens under the link, at its left edge and bottom, in the panel's coordinates.
        showPopup(QStringLiteral("popCalendarListTitle"), m_lnkView->x(),
                  m_lnkView->y() + m_lnkView->height());
    });
    connect(m_dbxDate, &kvcmctl1::DateBox::DateChange, this,
            [this](const QDateTime& day) { showForView(day.date()); });
    connect(m_dbxDate, &kvcmctl1::DateBox::InvalidInput, this, [this](const QString& typed) {
        services().tellText(services().text(17103, typed) + QStringLiteral("\r\n\r\n") +
                                services().text(17104),
                            Panels::PanelServices::Icon::Information);
    });
}

void CalendarList::createContent()
{
    m_chrome.lblNeoTitle->setText(services().text(kCalendarTitle));
    m_chrome.lnkTitle->setText(services().text(kCalendarTitle));
    m_lblDate->setText(services().text(9154));
    Redraw();
    Panels::basMenu::LoadMenuFile(library(), QStringLiteral("CalendarList"), services().hostMenu(),
                                  services().hostIcons(), false);
    m_dbxDate->setValue(QDateTime::currentDateTime());
    LoadSettings();
}

void CalendarList::disposeContent()
{
    SaveSettings();
}

QObject* CalendarList::ActiveObject() const
{
    return m_mvwMonth;
}

void CalendarList::LoadSettings()
{
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    Platform::guardLoadStep("calendar settings", "the view stays as it was", [&] {
        // The month view takes the option first and the other two controls copy it from there, so
        // all three start the week alike. ShowWeek also reads it back from the month view.
        m_mvwMonth->setFirstDayOfWeek(application->Options()->CalendarFirstDayofWeek());
        m_wvwWeek->setFirstDayOfWeek(m_mvwMonth->FirstDayOfWeek());
        m_dbxDate->setFirstDayOfWeek(m_mvwMonth->FirstDayOfWeek());
        QString saved;
        Platform::Registry::read(Platform::Registry::CurrentUser, settingsKey(),
                                 QStringLiteral("ListType"), saved);
        // A blank value, or one that comes to 0, means the month view. Other numbers are kept as
        // they are: Refresh shows nothing for one it does not know, while showForView falls back
        // to the month.
        const int type = Vb::roundHalfEven(Vb::Val(saved));
        m_viewType = saved.trimmed().isEmpty() || type == 0 ? ViewMonth : type;
    });
}

// Only the view is the panel's own; the first day of the week belongs to the calendar
// options, which may have changed it while the panel was loaded.
void CalendarList::SaveSettings()
{
    // Without a settings key there is nowhere to write, and ViewNone is not stored, so an earlier
    // choice stays in the registry.
    if (settingsKey().isEmpty() || m_viewType == ViewNone)
        return;
    Platform::guardCommand("calendar settings", "the settings stay as they were", [&] {
        Platform::Registry::write(Platform::Registry::CurrentUser, settingsKey(),
                                  QStringLiteral("ListType"), QString::number(m_viewType));
    });
}

void CalendarList::Refresh(Parameters* parameters)
{
    Q_EMIT Tool(QStringLiteral("pnlCalendar.CalendarList"));
    // The stored view is read before the switch below, which therefore follows the registry and
    // not the value m_viewType held before the call.
    LoadSettings();
    // Items count from 1 and just the first one is looked at, so "Date" must lead the bag. A value
    // that does not convert to a valid date leaves m_viewDate as it was.
    if (parameters && parameters->Count() > 0 &&
        parameters->Item(1).Name() == QLatin1String("Date")) {
        const QDateTime given = TW3Lib::basServer::toDateTime(parameters->Item(1).Value());
        if (given.isValid())
            m_viewDate = given.date();
    }
    // Before a period has been shown or a date given, m_viewDate is invalid and today stands in
    // for it.
    if (!m_viewDate.isValid())
        m_viewDate = QDate::currentDate();
    const QDate monthStart(m_viewDate.year(), m_viewDate.month(), 1);
    switch (m_viewType) {
    case ViewDay:
        ShowDay(monthStart);
        break;
    case ViewWeek:
        ShowWeek(monthStart);
        break;
    case ViewMonth:
        ShowMonth(monthStart);
        break;
    default:
        break;
    }
    Resize();
}

// Shows one view, hides the other two and records its kind. The Show methods call it before
// SearchCalendar, because addEntry and EndSearch pick the view to work on by m_viewType.
void CalendarList::showView(QWidget* view, ViewKind kind)
{
    for (QWidget* each : {static_cast<QWidget*>(m_mvwMonth), static_cast<QWidget*>(m_wvwWeek),
                          static_cast<QWidget*>(m_dvwDay)})
        each->setVisible(each == view);
    m_viewType = kind;
}

void CalendarList::ShowDay(const QDate& day)
{
    m_dbxDate->setValue(startOfDay(day));
    m_dvwDay->setValue(startOfDay(day));
    showView(m_dvwDay, ViewDay);
    m_viewDate = day;
    SearchCalendar(day, day);
    m_dbxDate->setShowMonths(false);
}

void CalendarList::ShowWeek(const QDate& day)
{
    // Qt counts Monday 1 .. Sunday 7; the calendar setting counts Sunday 1 .. Saturday 7.
    const int setting = m_mvwMonth->FirstDayOfWeek();
    // Setting 1 (Sunday) gives (1 + 5) % 7 + 1 = 7, setting 2 (Monday) gives 1 and setting 7
    // (Saturday) gives 6. A setting outside 1 to 7 counts as Monday.
    const int firstQtDay = setting >= 1 && setting <= 7 ? (setting + 5) % 7 + 1 : 1;
    // Adding 7 keeps the remainder from going negative. For a Wednesday (3) in a week that starts
    // on Sunday (7), (3 - 7 + 7) % 7 = 3 days back is the Sunday; a day that is itself the first
    // goes back 0.
    const QDate start = day.addDays(-((day.dayOfWeek() - firstQtDay + 7) % 7));
    const QDate end = start.addDays(6);
    m_dbxDate->setValue(startOfDay(end));
    // Drawing goes off before the value and title change, so the week is not painted half updated;
    // EndSearch turns it on again after the search.
    m_wvwWeek->setRedraw(false);
    m_wvwWeek->setValue(startOfDay(start));
    m_wvwWeek->setTitleText(services().text(kWeekFromText) + QLatin1Char(' ') + longDate(start) +
                            QLatin1Char(' ') + services().text(kWeekToText) + QLatin1Char(' ') +
                            longDate(end));
    showView(m_wvwWeek, ViewWeek);
    m_viewDate = start;
    SearchCalendar(start, end);
    m_dbxDate->setShowMonths(false);
}

void CalendarList::ShowMonth(const QDate& day)
{
    m_dbxDate->setValue(startOfDay(day));
    m_mvwMonth->setValue(startOfDay(day));
    showView(m_mvwMonth, ViewMonth);
    const QDate first(day.year(), day.month(), 1);
    m_viewDate = first;
    // The last day is found by going to the first of the next month and one day back, which covers
    // every month length: February 1, 2024 gives March 1 and then February 29.
    SearchCalendar(first, first.addMonths(1).addDays(-1));
    m_dbxDate->setShowMonths(true);
}

void CalendarList::showForView(const QDate& day)
{
    switch (m_viewType) {
    case ViewDay:
        ShowDay(day);
        break;
    case ViewWeek:
        ShowWeek(day);
        break;
    // Any kind other than day or week is shown as a month, which also sets m_viewType to
    // ViewMonth.
    default:
        ShowMonth(day);
        break;
    }
}

// One statement for the whole period; the view is filled with its drawing off.
void CalendarList::SearchCalendar(const QDate& from, const QDate& to)
{
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    const QString statement =
        TW3Lib::ListStatements::calendarPeriod(startOfDay(from), startOfDay(to));
    std::unique_ptr<TW3Lib::Search> search(
        application->NewSearch(TW3Lib::twSearchCustom, statement, true));
    if (!search)
        return;
    Platform::guardCommand("search the calendar", "the calendar stays as it was", [&] {
        // The search runs before the views are cleared, so an error thrown by it leaves the old
        // entries in place.
        search->StartSearch(true, false);
        // Drawing is switched off in all three views, yet EndSearch switches it on just for the
        // current one. The others get theirs back when a search runs while they are the current
        // view.
        m_mvwMonth->setRedraw(false);
        m_wvwWeek->setRedraw(false);
        m_dvwDay->setRedraw(false);
        m_mvwMonth->Clear();
        m_wvwWeek->Clear();
        m_dvwDay->Clear();
        for (TW3Lib::ResultRow row = TW3Lib::ResultRow::first(search->Results()); row;
             row = TW3Lib::ResultRow::next(search->Results()))
            addEntry(row.value(QStringLiteral("ID")), row.text(QStringLiteral("Name")),
                     TW3Lib::basServer::toDateTime(row.value(QStringLiteral("Date"))).date(),
                     row.text(QStringLiteral("parent_table")),
                     row.flag(QStringLiteral("completed_yn")));
    });
    // Kept outside the guarded block, so that drawing is restored and the caption written even
    // after a failure the guard has held back.
    EndSearch();
}

void CalendarList::addEntry(const QVariant& id, const QString& name, const QDate& day,
                            const QString& parentTable, bool completed)
{
    const QString tag = QString::number(Vb::CLng(id));
    // The day view is searched for a single day and has its own layout, so neither the date nor
    // the completed flag is passed on.
    if (m_viewType == ViewDay) {
        addDayEntry(tag, name, parentTable);
        return;
    }
    DayItems* items = nullptr;
    if (m_viewType == ViewMonth) {
        items = m_mvwMonth->DateItems(startOfDay(day));
    } else if (m_viewType == ViewWeek) {
        // Days are numbered from 1 at the view's first day: with a first day of May 5, an entry on
        // May 8 is 3 + 1 = 4. A date outside the seven days is dropped.
        const int weekday = static_cast<int>(m_wvwWeek->FirstDay().date().daysTo(day)) + 1;
        if (weekday >= 1 && weekday <= 7)
            items = m_wvwWeek->DateItems(weekday);
    }
    DayItem* item = items ? items->Add(name, tag, -1) : nullptr;
    if (!item)
        return;
    QFont font = QApplication::font();
    font.setPointSize(7);
    // Completed entries are struck out and take the workspace colour; today's entries are bold,
    // and one can be both.
    font.setStrikeOut(completed);
    font.setBold(day == QDate::currentDate());
    item->setFont(std::make_shared<QFont>(font));
    if (completed)
        item->setForeColor(kWorkspaceColour);
}

// A column per kind, its entries in consecutive half hours from nine o'clock.
void CalendarList::addDayEntry(const QString& id, const QString& name, const QString& parentTable)
{
    const pnlCalendar::CalendarEntryKind& kind = pnlCalendar::entryKindOf(parentTable);
    // Groups are told apart by the lower-case table name, not by the kind found for it. "Recipes"
    // and "recipes" share a column, while two unknown tables get a column each under the same
    // caption.
    const QString key = parentTable.isEmpty() ? QStringLiteral("other") : parentTable.toLower();
    DayGroups* groups = m_dvwDay->Groups();
    DayGroup* group = nullptr;
    for (int position = 1; position <= groups->Count() && !group; ++position)
        if (groups->Item(position) && groups->Item(position)->Tag() == key)
            group = groups->Item(position);
    if (!group)
        group = groups->Add(services().text(kind.dayColumnText), key);
    if (!group)
        return;
    DayItems* items = group->Items();
    // The number of entries already in the column sets the time, which is only a place in the
    // layout: the first stands at 9:00, and the third, with 2 before it, at 9:00 + 60 * 30 * 2
    // seconds = 10:00.
    const QDateTime start(m_dvwDay->Value().date(),
                          kFirstDayEntry.addSecs(60 * kDayEntryMinutes * items->Count()));
    // The second argument is the id with a semicolon after it, where the week and month views are
    // given the bare id.
    DayItem* item = items->Add(name, id + QLatin1Char(';'), -1, start, QVariant(), id);
    if (item && library().application())
        item->setBackColor(static_cast<quint32>(
            library().application()->Options()->CalendarSchemeColor(kind.schemeKind)));
}

void CalendarList::EndSearch()
{
    QString caption;
    if (m_viewType == ViewDay) {
        m_dvwDay->setRedraw(true);
        caption = m_dvwDay->Caption();
    } else if (m_viewType == ViewWeek) {
        m_wvwWeek->setRedraw(true);
        caption = m_wvwWeek->Caption();
    } else {
        m_mvwMonth->setRedraw(true);
        caption = m_mvwMonth->Caption();
    }
    m_lnkView->setText(services().text(kShowingText) + QLatin1Char(' ') + caption);
}

void CalendarList::showPopup(const QString& menu, double x, double y)
{
    // The main window sends a popup's click to the control with the focus.
    m_mvwMonth->setFocus();
    Panels::basMenu::ShowPopupAt(this, services().hostMenu(), x, y, menu);
}

void CalendarList::RefreshToDate(const QDate& day)
{
    ::Parameters* bag = OwnParameters();
    // Cleared first so that "Date" becomes item 1, the only one Refresh looks at.
    bag->Clear();
    bag->Add(QStringLiteral("Date"), startOfDay(day));
    Refresh(bag);
}

void CalendarList::Resize()
{
    const int taskWidth = m_chrome.expTasks->width();
    m_chrome.linTask->setGeometry(taskWidth, 0, 1, height());
    m_chrome.neoTitle->resize(taskWidth, m_chrome.neoTitle->height());
    // The gap between task bar and view, times 1.66, covers both sides. With the view at 163 and a
    // task bar 153 wide, the gap of 10 gives 17, so a panel 800 wide leaves 800 - 153 - 17 = 630
    // for the view.
    const int margin = qRound((m_mvwMonth->x() - taskWidth) * 1.66);
    const int viewWidth = qMax(0, width() - taskWidth - margin);
    const int viewHeight = qMax(0, height() - m_mvwMonth->y() - 10);
    // Hidden views are sized too, so switching between them needs no new layout.
    for (QWidget* view : {static_cast<QWidget*>(m_mvwMonth), static_cast<QWidget*>(m_wvwWeek),
                          static_cast<QWidget*>(m_dvwDay)})
        view->resize(viewWidth, viewHeight);
    // The date box is moved first, 6 from the right edge, because the label is then placed 5 to
    // the left of the box's new position.
    m_dbxDate->move(width() - m_dbxDate->width() - 6, m_dbxDate->y());
    m_lblDate->move(m_dbxDate->x() - m_lblDate->width() - 5, m_lblDate->y());
    m_chrome.expTasks->setGeometry(0, m_chrome.neoTitle->height(), taskWidth,
                                   qMax(0, height() - m_chrome.neoTitle->height()));
}

void CalendarList::resizeEvent(QResizeEvent* event)
{
    PanelControl::resizeEvent(event);
    Resize();
}

void CalendarList::showEvent(QShowEvent* event)
{
    PanelControl::showEvent(event);
    Q_EMIT Help(QStringLiteral("PT20US.CHM"), kCalendarHelp, nullptr,
                QStringLiteral("CalendarList"));
}

void CalendarList::hideEvent(QHideEvent* event)
{
    // Refresh reads the view back from the registry, so the current one is stored as the panel
    // goes out of sight.
    SaveSettings();
    PanelControl::hideEvent(event);
}

void CalendarList::keyPressEvent(QKeyEvent* event)
{
    // Escape is not passed to the base class; it only emits Done and leaves closing to whoever
    // listens.
    if (event->key() == Qt::Key_Escape)
        Q_EMIT Done();
    else
        PanelControl::keyPressEvent(event);
}
