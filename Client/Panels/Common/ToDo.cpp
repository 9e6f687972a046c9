/*
 * Shows a month calendar filled with the library's entries, above two titled boxes. Refresh and
 * the month arrows both lead to LoadMonthEntries, which starts a search over the days in view. The
 * search's signals then empty the calendar, add the entries one at a time and turn drawing on
 * again. `m_shownDate` carries the chosen day across that emptying, and `m_calendar` holds the
 * search whose results entryFound reads. CreatePanel translates the texts once, apart from this
 * loading.
 */
#include "ToDo.h"

#include "LibraryContext.h"
#include "VbControls.h"
#include "basCommon.h"

#include <Application.h>
#include <Component.h>
#include <DayItem.h>
#include <DayItems.h>
#include <Helper.h>
#include <LifeGuard.h>
#include <ListStatements.h>
#include <MonthView.h>
#include <ResultRow.h>
#include <Results.h>
#include <Search.h>
#include <Swallowed.h>
#include <Variant.h>
#include <basServer.h>
#include <twEnums.h>
#include <vbalGrid.h>

#include <QKeyEvent>
#include <QLabel>

PANTRIO_COMPONENT("pnlCommon.ToDo", ToDo);

namespace {

constexpr int kToDoTitleText = 4394;
constexpr int kArrowLeft = 1;
constexpr int kArrowBoth = 3;
constexpr quint32 kCompletedColour = 0x8000000C; // the application workspace
constexpr quint32 kWindowColour = 0x80000005;
constexpr int kGroupTitleHeight = 22;
constexpr int kMonthHeight = 250;
constexpr int kBoxHeight = 90;

} // namespace

// The titles and boxes are made in the initialiser list by the two make functions, which need only
// the finished base class. The calendar gets no entries here; they come with the first Refresh.
ToDo::ToDo(QWidget* parent)
    : PanelBinding(basCommon::Library(), parent), m_lblMonth(makeGroupTitle("barMonth", "17000")),
      m_lblToday(makeGroupTitle("barToday", "4081")), m_lblDate(makeGroupTitle("barDate", "30136")),
      m_mvwMonth(new MonthView(this)), m_grdToday(makeStepGrid("grdToday")),
      m_grdDate(makeStepGrid("grdDate"))
{
    setObjectName(QStringLiteral("ToDo"));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(239, 235, 231));
    setPalette(colours);
    m_mvwMonth->setObjectName(QStringLiteral("mvwMonth"));
    m_mvwMonth->setShowTitle(true);
    m_mvwMonth->setArrows(kArrowBoth);
    m_mvwMonth->setDayUnderline(false);
    m_mvwMonth->setDayBackColor(kWindowColour);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSizeF(8.25);
    m_mvwMonth->setTitleFont(tahoma);
    m_mvwMonth->setWeekdayFont(tahoma);
    m_mvwMonth->setWeekFont(tahoma);
    connect(m_mvwMonth, &MonthView::ArrowClicked, this, &ToDo::arrowClicked);
}

ToDo::~ToDo() = default;

QLabel* ToDo::makeGroupTitle(const char* name, const char* textId)
{
    auto* title = new QLabel(this);
    title->setObjectName(QLatin1String(name));
    VbControls::setTag(title, QLatin1String(textId));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setStyleSheet(QStringLiteral("color: #B56129; padding-left: 6px;"));
    return title;
}

// The boxes for today and for a chosen date: built with their columns, filled by nothing.
vbalGrid* ToDo::makeStepGrid(const char* name)
{
    auto* grid = new vbalGrid(this);
    grid->setObjectName(QLatin1String(name));
    grid->setRowMode(true);
    grid->setHeader(false);
    grid->setBorderStyle(0);
    grid->setVerticalGridLines(false);
    grid->setDefaultRowHeight(17);
    grid->setStretchLastColumnToFit(true);
    grid->setHotTrack(true);
    grid->setDrawFocusRectangle(false);
    grid->setDisableIcons(true);
    grid->AddColumn(QStringLiteral("Step"));
    grid->AddColumn(QStringLiteral("Key"), QString(), 0, -1, 0, false);
    return grid;
}

// Does its work once. Without a helper `m_created` stays false, so a later call can try again.
void ToDo::CreatePanel()
{
    if (m_created)
        return;
    Resource::Helper* helper = library().ensureHelper();
    if (!helper)
        return;
    helper->TranslateForm(this);
    // Set before the yield below, which lets other events run: a second call arriving then finds
    // the work done.
    m_created = true;
    if (!Platform::LifeGuard(this).yield())
        return; // the pane went while the window settled
}

// Every show reads the month shown again: a pane that waited for an arrow showed nothing of
// the entries the cook had just made.
void ToDo::Refresh()
{
    const Platform::LifeGuard guard(this);
    if (!guard.yield())
        return;
    // The title goes to the widget two levels up, and is left out when the pane is not nested that
    // deep.
    if (QObject* help = parentWidget() ? parentWidget()->parentWidget() : nullptr)
        help->setProperty("Title", services().text(kToDoTitleText));
    LoadMonthEntries(m_mvwMonth->FirstDay(), m_mvwMonth->LastDay());
    // The pane may have gone while the entries were loaded, so it is not touched without asking
    // the guard.
    if (guard.alive())
        update();
}

// The same day a month away, or that month's last day when it is shorter.
void ToDo::arrowClicked(int arrow)
{
    // Whatever is not the left arrow counts as a step forward.
    const int step = arrow == kArrowLeft ? -1 : 1;
    // From 31 January one step forward gives 28 or 29 February, and the next step gives the same
    // day in March, not the 31st, because it starts from the shortened date. The empty time stands
    // for midnight.
    m_shownDate = QDateTime(m_mvwMonth->Value().date().addMonths(step), QTime());
    // Has to come before the load, since FirstDay and LastDay are taken from the month now shown.
    m_mvwMonth->setValue(m_shownDate);
    LoadMonthEntries(m_mvwMonth->FirstDay(), m_mvwMonth->LastDay());
}

// Drops the previous search first, then builds a new one for the period. Without an application or
// a search the calendar keeps what it showed, because only searchStarted empties it.
void ToDo::LoadMonthEntries(const QDateTime& firstDay, const QDateTime& lastDay)
{
    m_calendar.reset();
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    const QString statement = TW3Lib::ListStatements::calendarPeriod(firstDay, lastDay);
    m_calendar.reset(application->NewSearch(TW3Lib::twSearchCustom, statement, true));
    if (!m_calendar)
        return;
    // The handlers are connected before StartSearch so that they also receive what is raised
    // during that call.
    connect(m_calendar.get(), &TW3Lib::Search::StartSearchEvent, this, &ToDo::searchStarted);
    connect(m_calendar.get(), &TW3Lib::Search::SearchProgress, this,
            [this](const QVariant&, bool*, qint32 position) { entryFound(position); });
    connect(m_calendar.get(), &TW3Lib::Search::EndSearch, this, &ToDo::searchEnded);
    m_calendar->StartSearch(true, true);
}

// Drawing stays off from here until searchEnded, so the calendar is not redrawn for each entry.
void ToDo::searchStarted()
{
    m_mvwMonth->setRedraw(false);
    m_mvwMonth->Clear();
    m_mvwMonth->setArrows(kArrowBoth);
    // Puts the view back on the remembered day after Clear. Before the first search has ended or
    // an arrow was clicked there is no such day, and the calendar's own date stands.
    if (m_shownDate.isValid())
        m_mvwMonth->setValue(m_shownDate);
}

// A failure with one entry passes over that entry only.
void ToDo::entryFound(qint32 position)
{
    Platform::guardLoadStep("show a calendar entry", "the other entries are shown", [&] {
        const TW3Lib::ResultRow row =
            TW3Lib::ResultRow::at(m_calendar ? m_calendar->Results() : nullptr, position);
        if (!row)
            return;
        const QDateTime date = TW3Lib::basServer::toDateTime(row.value(QStringLiteral("Date")));
        DayItems* items = m_mvwMonth->DateItems(date);
        // A date for which the calendar has no day in view is passed over.
        if (!items)
            return;
        // The record's Id, written as text, becomes the entry's key.
        DayItem* entry = items->Add(Vb::CStr(row.valueOrNull(QStringLiteral("Name"))),
                                    QString::number(row.number(QStringLiteral("Id"))), -1);
        // The font is copied before it is changed, so the strike-out or bold of one entry cannot
        // spread to others that use the same font object.
        auto font = std::make_shared<QFont>(*entry->Font());
        font->setPointSize(7);
        if (row.flag(QStringLiteral("completed_yn"))) {
            font->setStrikeOut(true);
            entry->setForeColor(kCompletedColour);
        }
        // Independent of the completed mark: a completed entry of today is both struck out and
        // bold.
        if (date.date() == QDate::currentDate())
            font->setBold(true);
        entry->setFont(font);
    });
}

void ToDo::searchEnded()
{
    m_mvwMonth->setRedraw(true);
    // Remembers the day now shown, so the next Refresh comes back to the same month.
    m_shownDate = m_mvwMonth->Value();
}

// Stacks the three groups from the top with fixed heights; only the widths follow the pane. The
// month title is at 4 and its calendar at 26 to 276. After a gap of 8 the next title is at 284
// with its box at 306, and the last title is at 404 with its box at 426.
void ToDo::resizeEvent(QResizeEvent* event)
{
    PanelBinding::resizeEvent(event);
    // Leaves 8 pixels on either side, and stops at 0 for a pane narrower than 16.
    const int inner = std::max(0, width() - 16);
    int top = 4;
    const auto group = [&](QLabel* title, QWidget* content, int height) {
        title->setGeometry(4, top, width() - 8, kGroupTitleHeight);
        top += kGroupTitleHeight;
        content->setGeometry(8, top, inner, height);
        top += height + 8;
    };
    group(m_lblMonth, m_mvwMonth, kMonthHeight);
    group(m_lblToday, m_grdToday, kBoxHeight);
    group(m_lblDate, m_grdDate, kBoxHeight);
}

void ToDo::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        Q_EMIT Done();
        // Escape ends here and is not passed on to the base class; other keys are.
        return;
    }
    PanelBinding::keyPressEvent(event);
}
