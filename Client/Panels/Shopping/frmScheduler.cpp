/*
 * Builds the recurrence dialog, shows a stored pattern in it and writes the user's choice back to
 * the same TW3Lib::Scheduler. The constructor lays out the controls, fills the lists, sets
 * defaults and only then connects the signals; readInputs later fetches the Scheduler from the
 * bag, and GetDetails shows its members over those defaults. From then on a changed option, count,
 * day tick or date runs isComplete, which decides whether OK is enabled. On confirmation
 * readChoice copies the window into a Choice and storeValues writes from that copy alone, so a
 * failure while reading the window leaves the Scheduler as it was.
 */
#include "frmScheduler.h"

#include "basShopping.h"

#include <DateBox.h>
#include <DesignedControls.h>
#include <FlatButton.h>
#include <LibraryContext.h>
#include <Parameters.h>
#include <Swallowed.h>
#include <Variant.h>
#include <VbControls.h>
#include <basPanels.h>

#include <Application.h>
#include <OccurrenceDates.h>
#include <Options.h>
#include <Scheduler.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <algorithm>
#include <stdexcept>

using Panels::DesignedControls::place;

namespace {

constexpr qint32 kSchedulerHelp = 1200;
// Both sizes are converted at 15 twips to the pixel: 8100 / 15 = 540 and 4140 / 15 = 276.
constexpr int kSchedulerWidth = 540;  // 8100 twips
constexpr int kSchedulerHeight = 276; // 4140 twips
// Stored as the interval of both yearly kinds, since the year page has no box for one.
constexpr int kYearlyInterval = 12;
// The upper limit for the monthly and the yearly day box alike; the chosen month plays no part in
// it.
constexpr int kDaysInLongestMonth = 31;

// The weekday boxes and the weekday entries of the day-kind lists, Monday first.
constexpr qint32 kWeekdayBits[] = {TW3Lib::twMonday,   TW3Lib::twTuesday, TW3Lib::twWednesday,
                                   TW3Lib::twThursday, TW3Lib::twFriday,  TW3Lib::twSaturday,
                                   TW3Lib::twSunday};

// The whole number a box holds: the number its text starts with, halves to the even one.
qint32 scheduleNumber(const QLineEdit* box)
{
    // Text such as "12 days" gives 12, and "2.5" gives 2 because the half goes to the even
    // neighbour. A box without a leading number gives 0, which the checks for at least 1 in
    // isComplete turn down.
    return static_cast<qint32>(Vb::roundHalfEven(Vb::Val(box->text())));
}

// The box hands out a variant that may hold a date with a time or a plain date; the time is
// dropped. Any other content, such as an empty variant, gives an invalid QDate, so callers test
// isValid before they compare or take a weekday.
QDate scheduleDate(kvcmctl1::DateBox* box)
{
    const QVariant value = box->Value();
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date();
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    return QDate();
}

// An empty pattern date reads as the zero date of 1899.
bool isScheduleDate(const QDate& date)
{
    // The whole year 1899 counts as empty, not just one day of it, and an invalid date is refused
    // as well. showStoredRange then puts the caller's date in its place.
    return date.isValid() && date.year() != 1899;
}

// Returns the value attached to the chosen entry, not its position. It throws when nothing is
// chosen; readChoice runs before the first setter in storeValues, so such a throw stores nothing.
qint32 chosenValue(const QComboBox* list)
{
    if (list->currentIndex() < 0)
        throw std::runtime_error("a schedule list has no entry chosen");
    return list->currentData().toInt();
}

// A stored value no entry carries chooses the first entry, so that OK always has one.
void chooseValue(QComboBox* list, qint32 value)
{
    // findData answers -1 for a value no entry carries, which is why the result is tested before
    // it is used as an index.
    const int found = list->findData(value);
    list->setCurrentIndex(found >= 0 ? found : 0);
}

} // namespace

namespace pnlShopping {

// The order of the calls matters. Both frames must exist before fillLists and setDefaults touch
// their controls, the lists need entries before setDefaults can choose one, and connectRules comes
// after the defaults so that setting them does not run the completeness check over and over.
// showPattern closes the sequence by hiding three of the four pages and setting the first state of
// OK.
frmScheduler::frmScheduler(QWidget* parent)
    : Panels::DialogFrame(basShopping::Library(), kSchedulerHelp, parent)
{
    setObjectName(QStringLiteral("frmScheduler"));
    VbControls::setTag(this, QStringLiteral("4105"));
    buildPatternFrame();
    buildRangeFrame();
    helpButton()->setGeometry(8, 248, 77, 21);
    okButton()->setGeometry(372, 248, 77, 21);
    cancelButton()->setGeometry(455, 248, 77, 21);
    fixSize(kSchedulerWidth, kSchedulerHeight);
    fillLists();
    setDefaults();
    connectRules();
    showPattern(Daily);
}

frmScheduler::~frmScheduler() = default;

// Puts the four pattern options on the left and four pages on one shared rectangle to their right;
// showPattern makes one page visible at a time. The pages are filled last, after the loop that
// resets fonts and colours, so their controls inherit the plain look from their page.
void frmScheduler::buildPatternFrame()
{
    m_frPattern = place<QGroupBox>(this, "frPattern", QRect(8, 4, 524, 128), 8302);
    QFont bold = m_frPattern->font();
    bold.setBold(true);
    m_frPattern->setFont(bold);
    QPalette title = m_frPattern->palette();
    title.setColor(QPalette::WindowText, palette().color(QPalette::Highlight));
    m_frPattern->setPalette(title);
    const char* names[] = {"optPattern0", "optPattern1", "optPattern2", "optPattern3"};
    const char* pages[] = {"frDay", "frWeek", "frMonth", "frYear"};
    for (int pattern = Daily; pattern <= Yearly; ++pattern) {
        // The Pattern value serves as index, row and text number at once: Weekly is 1, so its
        // option sits at y = 22 + 24 = 46 and takes text 8304. Reordering the enum would therefore
        // move the options and change their captions.
        m_optPattern[pattern] = place<QRadioButton>(
            m_frPattern, names[pattern], QRect(10, 22 + 24 * pattern, 80, 19), 8303 + pattern);
        m_pages[pattern] = place<QWidget>(m_frPattern, pages[pattern], QRect(108, 18, 410, 104));
    }
    auto* groove = place<QFrame>(m_frPattern, "linGroove", QRect(98, 18, 2, 102));
    groove->setFrameShape(QFrame::VLine);
    groove->setFrameShadow(QFrame::Sunken);
    // The frame's bold title only: its controls keep the window's font and colours.
    QFont plain = font();
    plain.setBold(false);
    QPalette colours = palette();
    // Setting the colour to the value it already has is not idle. Qt lets a child inherit every
    // palette role that was not set explicitly, so without this line the highlight colour of the
    // frame's title would show through on the options and pages.
    colours.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
    // Direct children only: the pages are still empty here, and what is added to them later
    // inherits from the page.
    for (QWidget* child : m_frPattern->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        child->setFont(plain);
        child->setPalette(colours);
    }
    buildDayPage(m_pages[Daily]);
    buildWeekPage(m_pages[Weekly]);
    buildMonthPage(m_pages[Monthly]);
    buildYearPage(m_pages[Yearly]);
}

void frmScheduler::buildDayPage(QWidget* page)
{
    m_optEveryDays = place<QRadioButton>(page, "freq_every_days", QRect(0, 4, 60, 19), 8307);
    m_txtDays = place<QLineEdit>(page, "freq_d_everydays_no", QRect(64, 3, 40, 21));
    // Three characters keep the typed day count at 999 or less.
    m_txtDays->setMaxLength(3);
    place<QLabel>(page, "lblDays", QRect(110, 6, 120, 15), 8308);
    m_optEveryWeekday =
        place<QRadioButton>(page, "freq_every_weekday", QRect(0, 32, 240, 19), 8309);
}

void frmScheduler::buildWeekPage(QWidget* page)
{
    place<QLabel>(page, "lblRecurEvery", QRect(0, 6, 80, 15), 8310);
    m_txtWeeks = place<QLineEdit>(page, "freq_w_everyweeks_no", QRect(84, 3, 40, 21));
    place<QLabel>(page, "lblWeeksOn", QRect(130, 6, 140, 15), 8311);
    for (int index = 0; index < 7; ++index) {
        // Four boxes go in the first row and three in the second. Index 5 gives row 1 and column
        // 1, so the box stands at x = 100, y = 34 + 24 = 58.
        const int row = index < 4 ? 0 : 1;
        const int column = index < 4 ? index : index - 4;
        m_chkWeekDay[index] =
            place<QCheckBox>(page, "chkWeekDay", QRect(column * 100, 34 + row * 24, 98, 19));
        // All seven boxes share one object name, so this property is what tells them apart from
        // outside. Their captions come later, from fillLists.
        m_chkWeekDay[index]->setProperty("Index", index);
    }
}

// Two alternative lines: a day number with its own month interval above, an instance and a day
// kind with a second interval below. The two interval boxes are independent, and only the one on
// the chosen line is checked and stored.
void frmScheduler::buildMonthPage(QWidget* page)
{
    m_optMonthDay = place<QRadioButton>(page, "freq_m_day_yn", QRect(0, 4, 50, 19), 8319);
    m_txtMonthDay = place<QLineEdit>(page, "freq_m_day_no", QRect(54, 3, 32, 21));
    place<QLabel>(page, "lblOfEvery", QRect(92, 6, 54, 15), 8320);
    m_txtMonthDayInterval = place<QLineEdit>(page, "freq_m_day_month", QRect(148, 3, 32, 21));
    place<QLabel>(page, "lblMonths", QRect(186, 6, 80, 15), 8321);
    m_optMonthThe = place<QRadioButton>(page, "freq_m_the_yn", QRect(0, 36, 50, 19), 8322);
    m_cboMonthInstance = place<QComboBox>(page, "freq_m_the_day", QRect(54, 35, 70, 21));
    m_cboMonthDayKind = place<QComboBox>(page, "freq_m_the_weekday", QRect(128, 35, 110, 21));
    place<QLabel>(page, "lblTheOfEvery", QRect(244, 38, 54, 15), 8323);
    m_txtMonthTheInterval = place<QLineEdit>(page, "freq_m_the_month", QRect(300, 35, 32, 21));
    place<QLabel>(page, "lblTheMonths", QRect(338, 38, 70, 15), 8324);
}

// The same two alternatives as on the month page, with a month list in place of each interval box.
// The lower option shares its text number, 8322, with the one on the month page.
void frmScheduler::buildYearPage(QWidget* page)
{
    m_optYearEvery = place<QRadioButton>(page, "freq_y_every_yn", QRect(0, 4, 60, 19), 8325);
    m_cboYearEveryMonth = place<QComboBox>(page, "freq_y_every_month", QRect(64, 3, 110, 21));
    m_txtYearDay = place<QLineEdit>(page, "freq_y_every_month_no", QRect(180, 3, 32, 21));
    m_optYearThe = place<QRadioButton>(page, "freq_y_the_yn", QRect(0, 36, 60, 19), 8322);
    m_cboYearInstance = place<QComboBox>(page, "freq_y_the_day", QRect(64, 35, 70, 21));
    m_cboYearDayKind = place<QComboBox>(page, "freq_y_the_weekday", QRect(138, 35, 110, 21));
    place<QLabel>(page, "lblOf", QRect(254, 38, 24, 15), 8326);
    m_cboYearMonth = place<QComboBox>(page, "freq_y_the_month", QRect(280, 35, 110, 21));
}

void frmScheduler::buildRangeFrame()
{
    m_frRange = place<QGroupBox>(this, "frRange", QRect(8, 136, 524, 104), 8327);
    place<QLabel>(m_frRange, "lblStart", QRect(10, 26, 44, 15), 8328);
    m_dbxStart = place<kvcmctl1::DateBox>(m_frRange, "freq_range_start", QRect(56, 22, 120, 21));
    m_optNoEnd =
        place<QRadioButton>(m_frRange, "freq_range_noend_yn", QRect(200, 20, 200, 19), 8329);
    m_optEndAfter =
        place<QRadioButton>(m_frRange, "freq_range_endafter_yn", QRect(200, 46, 80, 19), 8330);
    m_txtOccurrences =
        place<QLineEdit>(m_frRange, "freq_range_endafter_no", QRect(284, 45, 40, 21));
    place<QLabel>(m_frRange, "lblOccurrences", QRect(330, 48, 120, 15), 8331);
    m_optEndBy =
        place<QRadioButton>(m_frRange, "freq_range_endby_yn", QRect(200, 74, 80, 19), 8332);
    m_dbxEndBy =
        place<kvcmctl1::DateBox>(m_frRange, "freq_range_endby_date", QRect(284, 72, 120, 21));
    for (kvcmctl1::DateBox* box : {m_dbxStart, m_dbxEndBy}) {
        box->setLocked(true);
        // Input the box reports as invalid is quoted in an information message under the window's
        // own title. The handler only tells the user and leaves the box's value alone.
        connect(box, &kvcmctl1::DateBox::InvalidInput, this, [this](const QString& typed) {
            services()
                .titled(windowTitle())
                .tellText(services().text(17103, typed) + QStringLiteral("\r\n\r\n") +
                              services().text(17104),
                          Platform::MessageRequest::Icon::Information);
        });
    }
}

// The instance, day-kind and month lists, each entry with its value; weekdays and months are
// the system's names.
void frmScheduler::fillLists()
{
    const QLocale system = QLocale::system();
    for (QComboBox* list : {m_cboMonthInstance, m_cboYearInstance}) {
        list->clear();
        // The item data carries the instance number itself, so the lists are read and set by
        // value; the captions run from text 8342 for 1 to 8346 for 5.
        for (int instance = 1; instance <= 5; ++instance)
            list->addItem(services().text(8341 + instance), instance);
    }
    for (QComboBox* list : {m_cboMonthDayKind, m_cboYearDayKind}) {
        list->clear();
        list->addItem(services().text(8347), static_cast<int>(TW3Lib::twDay));
        list->addItem(services().text(8348), static_cast<int>(TW3Lib::twWeekday));
        list->addItem(services().text(8349), static_cast<int>(TW3Lib::twWeekendday));
        // QLocale numbers the days from 1 for Monday, while the bit table starts at 0, hence the
        // shift by one: day 3 is Wednesday and takes kWeekdayBits[2]. The table and the names must
        // keep the same Monday-first order.
        for (int day = 1; day <= 7; ++day)
            list->addItem(system.dayName(day, QLocale::LongFormat), kWeekdayBits[day - 1]);
    }
    for (QComboBox* list : {m_cboYearEveryMonth, m_cboYearMonth}) {
        list->clear();
        for (int month = 1; month <= 12; ++month)
            list->addItem(system.monthName(month, QLocale::LongFormat), month);
    }
    for (int index = 0; index < 7; ++index)
        m_chkWeekDay[index]->setText(system.dayName(index + 1, QLocale::LongFormat));
}

// Fills every page, not just the daily one on show, so that a user who switches the pattern finds
// usable values there. The weekday boxes stay unticked; tickStartWeekday sees to them. These
// values also remain wherever GetDetails cannot show a stored one.
void frmScheduler::setDefaults()
{
    const QDate today = QDate::currentDate();
    m_dbxStart->setValue(QDateTime(today, QTime()));
    // One day after the start, so choosing an end date without editing it already passes the check
    // that the end is not before the start.
    m_dbxEndBy->setValue(QDateTime(today.addDays(1), QTime()));
    for (QLineEdit* box : {m_txtDays, m_txtWeeks, m_txtMonthDay, m_txtMonthDayInterval,
                           m_txtMonthTheInterval, m_txtYearDay})
        Panels::basPanels::SetNumbersOnly(box, true);
    m_txtMonthDay->setText(QString::number(today.day()));
    m_txtMonthDayInterval->setText(QStringLiteral("1"));
    m_cboMonthInstance->setCurrentIndex(0);
    m_cboMonthDayKind->setCurrentIndex(0);
    m_txtMonthTheInterval->setText(QStringLiteral("1"));
    // The month lists start with January at position 0, so in May (5) the entry at index 4 is
    // chosen.
    m_cboYearEveryMonth->setCurrentIndex(today.month() - 1);
    m_txtYearDay->setText(QString::number(today.day()));
    m_cboYearInstance->setCurrentIndex(0);
    m_cboYearDayKind->setCurrentIndex(0);
    m_cboYearMonth->setCurrentIndex(today.month() - 1);
    m_optPattern[Daily]->setChecked(true);
    // A count of 1 rather than none, so that a pattern never set can be stored as it shows.
    m_optEveryDays->setChecked(true);
    m_txtDays->setText(QStringLiteral("1"));
    m_txtWeeks->setText(QStringLiteral("1"));
    m_optMonthDay->setChecked(true);
    m_optYearEvery->setChecked(true);
    m_optNoEnd->setChecked(true);
    m_txtOccurrences->setText(QStringLiteral("1"));
}

namespace {

// Each set of options is a group of its own: the pages' options lie inside the pattern frame.
void groupScheduleOptions(QObject* owner, const QList<QRadioButton*>& options)
{
    auto* group = new QButtonGroup(owner);
    for (QRadioButton* option : options)
        group->addButton(option);
}

} // namespace

// Page changes and focus moves hang on clicked, which only a user's action raises, while the
// completeness check hangs on toggled and textChanged, which also fire when code sets a value.
// Loading a stored pattern therefore updates OK without pulling the focus around. All controls
// must exist by now, because the option buttons are collected with findChildren.
void frmScheduler::connectRules()
{
    groupScheduleOptions(this, {m_optPattern.begin(), m_optPattern.end()});
    groupScheduleOptions(this, {m_optEveryDays, m_optEveryWeekday});
    groupScheduleOptions(this, {m_optMonthDay, m_optMonthThe});
    groupScheduleOptions(this, {m_optYearEvery, m_optYearThe});
    groupScheduleOptions(this, {m_optNoEnd, m_optEndAfter, m_optEndBy});
    for (int pattern = Daily; pattern <= Yearly; ++pattern)
        connect(m_optPattern[pattern], &QRadioButton::clicked, this,
                [this, pattern] { showPattern(pattern); });
    // Connected after the showPattern handler of the same button, and Qt calls slots in the order
    // of connection, so the week page is on show before a day is ticked.
    connect(m_optPattern[Weekly], &QRadioButton::clicked, this, &frmScheduler::tickStartWeekday);
    connect(m_optEveryDays, &QRadioButton::clicked, m_txtDays, [this] { m_txtDays->setFocus(); });
    // The count is not stored for this option, but showStoredPattern may have emptied the box;
    // putting 1 back means a later change to "every n days" starts from a valid count.
    connect(m_optEveryWeekday, &QRadioButton::clicked, this,
            [this] { m_txtDays->setText(QStringLiteral("1")); });
    connect(m_optMonthDay, &QRadioButton::clicked, this, [this] { m_txtMonthDay->setFocus(); });
    connect(m_optEndAfter, &QRadioButton::clicked, this, [this] { m_txtOccurrences->setFocus(); });
    connect(m_optEndBy, &QRadioButton::clicked, this,
            [this] { m_dbxEndBy->textBox()->setFocus(); });
    // Only these two count boxes choose their option by themselves, through eventFilter; without
    // the filter, typing a count would leave another option in force.
    m_txtDays->installEventFilter(this);
    m_txtOccurrences->installEventFilter(this);
    // Every change may make the pattern whole or break it.
    for (QRadioButton* option : findChildren<QRadioButton*>())
        connect(option, &QRadioButton::toggled, this, &frmScheduler::updateOkButton);
    for (QLineEdit* box : {m_txtDays, m_txtWeeks, m_txtMonthDay, m_txtMonthDayInterval,
                           m_txtMonthTheInterval, m_txtYearDay, m_txtOccurrences})
        connect(box, &QLineEdit::textChanged, this, &frmScheduler::updateOkButton);
    for (QCheckBox* day : m_chkWeekDay)
        connect(day, &QCheckBox::toggled, this, &frmScheduler::updateOkButton);
    // The shown date changes with a pick from the calendar and with a date set by the window.
    for (kvcmctl1::DateBox* box : {m_dbxStart, m_dbxEndBy})
        connect(box->textBox(), &QLineEdit::textChanged, this, &frmScheduler::updateOkButton);
}

// The one place where the page changes, for clicks, the constructor and stored patterns alike. The
// option is checked first because isComplete judges by the options, not by the visible page.
// setChecked does not raise clicked, so the call cannot come back here through its own handler.
// The pattern must lie between Daily and Yearly, as it indexes both arrays; hidden pages keep
// their values.
void frmScheduler::showPattern(int pattern)
{
    m_optPattern[pattern]->setChecked(true);
    for (int each = Daily; each <= Yearly; ++each)
        m_pages[each]->setVisible(each == pattern);
    updateOkButton();
}

// A weekly pattern chosen with no day ticked repeats on the start date's weekday, as the user
// most likely means; OK is then ready at once.
void frmScheduler::tickStartWeekday()
{
    // Days already ticked are left alone, so going to another pattern and back does not add the
    // start day to the user's selection.
    if (std::any_of(m_chkWeekDay.begin(), m_chkWeekDay.end(),
                    [](const QCheckBox* day) { return day->isChecked(); }))
        return;
    const QDate start = scheduleDate(m_dbxStart);
    if (start.isValid())
        m_chkWeekDay[start.dayOfWeek() - 1]->setChecked(true); // the boxes start on Monday
}

// A click or a key in a count box chooses the option the box belongs to.
bool frmScheduler::eventFilter(QObject* watched, QEvent* event)
{
    // The option is checked before the box handles the event, and setChecked raises toggled but
    // not clicked, so OK is updated while the focus stays put. The event itself is passed on to
    // the base class, so the click or key still reaches the box unless the base stops it.
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::KeyPress) {
        if (watched == m_txtDays && !m_optEveryDays->isChecked())
            m_optEveryDays->setChecked(true);
        else if (watched == m_txtOccurrences && !m_optEndAfter->isChecked())
            m_optEndAfter->setChecked(true);
    }
    return Panels::DialogFrame::eventFilter(watched, event);
}

// "Scheduler" is required; "Date" stands in for the pattern's empty dates.
void frmScheduler::readInputs()
{
    ::Parameters* bag = parameters();
    if (!bag)
        throw std::runtime_error("the schedule dialog has no bag");
    // The cast gives null both for a missing object and for one of another type, and either ends
    // in the exception below.
    m_scheduler = qobject_cast<TW3Lib::Scheduler*>(
        bag->Item(QStringLiteral("Scheduler")).Value().value<QObject*>());
    if (!m_scheduler)
        throw std::runtime_error("the schedule dialog needs a Scheduler");
    const QVariant date = bag->valueOr(QStringLiteral("Date"));
    // The caller's date may come as a date with time or as a plain date, so the second conversion
    // is tried when the first yields nothing. If both fail, m_callerDate stays invalid.
    m_callerDate = date.isValid() ? date.toDateTime().date() : QDate();
    if (!m_callerDate.isValid())
        m_callerDate = date.toDate();
    // Without an application the date boxes keep the first weekday they were built with.
    if (TW3Lib::Application* application = library().application()) {
        const int firstDay = application->Options()->CalendarFirstDayofWeek();
        m_dbxStart->setFirstDayOfWeek(firstDay);
        m_dbxEndBy->setFirstDayOfWeek(firstDay);
    }
    flattenCombos({m_cboMonthInstance, m_cboMonthDayKind, m_cboYearEveryMonth, m_cboYearInstance,
                   m_cboYearMonth, m_cboYearDayKind});
    GetDetails();
}

namespace {

// Each member on its own: one whose column cannot be read shows as empty.
TW3Lib::RecurrencePattern schedulerStoredPattern(TW3Lib::Scheduler& scheduler)
{
    TW3Lib::RecurrencePattern stored;
    // Reads one member inside its own guarded step. The assignment is part of the step, so a
    // getter that throws leaves that member at its initial value.
    const auto take = [](auto& member, auto read) {
        Platform::guardLoadStep("read a stored schedule member", "it shows as empty",
                                [&] { member = read(); });
    };
    take(stored.RecurrenceType, [&] { return scheduler.RecurrenceType(); });
    take(stored.Interval, [&] { return scheduler.Interval(); });
    take(stored.DayofWeekMask, [&] { return scheduler.DayofWeekMask(); });
    take(stored.Instance, [&] { return scheduler.Instance(); });
    take(stored.MonthOfYear, [&] { return scheduler.MonthOfYear(); });
    take(stored.DayOfMonth, [&] { return scheduler.DayOfMonth(); });
    take(stored.PatternStartDate, [&] { return scheduler.PatternStartDate(); });
    take(stored.PatternEndDate, [&] { return scheduler.PatternEndDate(); });
    take(stored.Occurrences, [&] { return scheduler.Occurrences(); });
    take(stored.NoEndDate, [&] { return scheduler.NoEndDate(); });
    return stored;
}

} // namespace

int frmScheduler::GetDetails()
{
    // The method can be called from outside before readInputs has found a Scheduler; the window
    // then keeps what it shows.
    if (!m_scheduler)
        return 0;
    const TW3Lib::RecurrencePattern stored = schedulerStoredPattern(*m_scheduler);
    // Pattern and range are guarded apart, so trouble with one does not keep the other from being
    // shown.
    Platform::guardLoadStep("show the stored pattern", "the window keeps its defaults",
                            [&] { showStoredPattern(stored); });
    Platform::guardLoadStep("show the stored range", "the range keeps its defaults",
                            [&] { showStoredRange(stored); });
    updateOkButton();
    return 0;
}

// Each case first turns to its page, then chooses the option on it and fills only the controls
// that option uses; the rest keep their defaults. The yearly cases do not show the stored
// interval, and OK writes kYearlyInterval for them.
void frmScheduler::showStoredPattern(const TW3Lib::RecurrencePattern& stored)
{
    const QString interval = QString::number(stored.Interval);
    switch (stored.RecurrenceType) {
    case TW3Lib::twRecursWeekly:
        showPattern(Weekly);
        m_txtWeeks->setText(interval);
        // Every box is set, not only the ones in the mask, so ticks from an earlier showing
        // disappear.
        for (int index = 0; index < 7; ++index)
            m_chkWeekDay[index]->setChecked(stored.DayofWeekMask & kWeekdayBits[index]);
        break;
    case TW3Lib::twRecursMonthly:
        showPattern(Monthly);
        m_optMonthDay->setChecked(true);
        m_txtMonthDay->setText(QString::number(stored.DayOfMonth));
        m_txtMonthDayInterval->setText(interval);
        break;
    case TW3Lib::twRecursMonthNth:
        showPattern(Monthly);
        m_optMonthThe->setChecked(true);
        m_txtMonthTheInterval->setText(interval);
        chooseValue(m_cboMonthDayKind, stored.DayofWeekMask);
        chooseValue(m_cboMonthInstance, stored.Instance);
        break;
    case TW3Lib::twRecursYearly:
        showPattern(Yearly);
        m_optYearEvery->setChecked(true);
        m_txtYearDay->setText(QString::number(stored.DayOfMonth));
        chooseValue(m_cboYearEveryMonth, stored.MonthOfYear);
        break;
    case TW3Lib::twRecursYearNth:
        showPattern(Yearly);
        m_optYearThe->setChecked(true);
        chooseValue(m_cboYearDayKind, stored.DayofWeekMask);
        chooseValue(m_cboYearMonth, stored.MonthOfYear);
        chooseValue(m_cboYearInstance, stored.Instance);
        break;
    case TW3Lib::twRecursDaily:
        showPattern(Daily);
        // The mask alone tells the two daily kinds apart: any value other than 0 means every
        // weekday. This mirrors readChoice, which gives "every n days" a mask of 0.
        if (stored.DayofWeekMask != 0) {
            m_optEveryWeekday->setChecked(true);
            m_txtDays->clear();
        } else {
            m_optEveryDays->setChecked(true);
            // An interval of 0 would show a count that keeps OK disabled, so it is shown as 1.
            m_txtDays->setText(stored.Interval == 0 ? QStringLiteral("1") : interval);
        }
        break;
    default:
        showPattern(Daily);
        break;
    }
}

// A count other than 0 wins over the no-end flag, and that flag wins over an end date: with 5
// occurrences and NoEndDate set, the window shows "end after 5". If none of the three applies, the
// option checked before stays.
void frmScheduler::showStoredRange(const TW3Lib::RecurrencePattern& stored)
{
    const QDate start = stored.PatternStartDate;
    m_dbxStart->setValue(QDateTime(isScheduleDate(start) ? start : m_callerDate, QTime()));
    const QDate end = stored.PatternEndDate;
    if (stored.Occurrences != 0) {
        m_optEndAfter->setChecked(true);
        m_txtOccurrences->setText(QString::number(stored.Occurrences));
    } else {
        m_txtOccurrences->clear();
        if (stored.NoEndDate)
            m_optNoEnd->setChecked(true);
        else if (isScheduleDate(end))
            m_optEndBy->setChecked(true);
    }
    // Filled for all three kinds of range, so the box has a date at hand when the user changes to
    // an end date later.
    m_dbxEndBy->setValue(QDateTime(isScheduleDate(end) ? end : m_callerDate, QTime()));
    if (!m_optNoEnd->isChecked() && !m_optEndAfter->isChecked() && !m_optEndBy->isChecked())
        m_optNoEnd->setChecked(true);
}

// Looks only at the controls the chosen options use, so an empty count on a hidden page or beside
// another option does not block OK. For "every weekday", for instance, the day count is never
// read.
bool frmScheduler::isComplete() const
{
    const auto atLeastOne = [](const QLineEdit* box) { return scheduleNumber(box) >= 1; };
    const auto dayNumber = [](const QLineEdit* box) {
        const qint32 day = scheduleNumber(box);
        return day >= 1 && day <= kDaysInLongestMonth;
    };
    if (m_optPattern[Daily]->isChecked() && m_optEveryDays->isChecked() && !atLeastOne(m_txtDays))
        return false;
    if (m_optPattern[Weekly]->isChecked()) {
        if (!atLeastOne(m_txtWeeks))
            return false;
        if (std::none_of(m_chkWeekDay.begin(), m_chkWeekDay.end(),
                         [](const QCheckBox* day) { return day->isChecked(); }))
            return false;
    }
    if (m_optPattern[Monthly]->isChecked()) {
        if (m_optMonthDay->isChecked() &&
            (!dayNumber(m_txtMonthDay) || !atLeastOne(m_txtMonthDayInterval)))
            return false;
        if (m_optMonthThe->isChecked() && !atLeastOne(m_txtMonthTheInterval))
            return false;
    }
    if (m_optPattern[Yearly]->isChecked() && m_optYearEvery->isChecked() &&
        !dayNumber(m_txtYearDay))
        return false;
    if (m_optEndAfter->isChecked() && !atLeastOne(m_txtOccurrences))
        return false;
    if (m_optEndBy->isChecked()) {
        const QDate start = scheduleDate(m_dbxStart);
        const QDate end = scheduleDate(m_dbxEndBy);
        // An end on the start date itself is accepted; only an earlier one is refused. The dates
        // are compared for this range alone.
        if (!start.isValid() || !end.isValid() || end < start)
            return false;
    }
    return true;
}

void frmScheduler::updateOkButton()
{
    if (m_optNoEnd) // the range frame is built after the pages
        okButton()->setEnabledProperty(isComplete());
}

// The same test that enables OK, so button and confirmation cannot disagree.
bool frmScheduler::readyToConfirm()
{
    return isComplete();
}

// Turns the checked options into one recurrence type and the values belonging to it; fields the
// type does not use stay 0. The order of the branches counts: the second monthly and the second
// yearly branch do not ask for their option, because the branch before has already taken the other
// one. What is left at the end is the daily pattern.
frmScheduler::Choice frmScheduler::readChoice() const
{
    Choice choice;
    if (m_optPattern[Weekly]->isChecked()) {
        choice.type = TW3Lib::twRecursWeekly;
        choice.interval = scheduleNumber(m_txtWeeks);
        for (int index = 0; index < 7; ++index) {
            // The ticked days are joined bit by bit: with Monday and Wednesday ticked, the mask is
            // twMonday | twWednesday, which showStoredPattern takes apart again with the same
            // table.
            if (m_chkWeekDay[index]->isChecked())
                choice.mask |= kWeekdayBits[index];
        }
    } else if (m_optPattern[Monthly]->isChecked() && m_optMonthDay->isChecked()) {
        choice.type = TW3Lib::twRecursMonthly;
        choice.dayOfMonth = scheduleNumber(m_txtMonthDay);
        choice.interval = scheduleNumber(m_txtMonthDayInterval);
    } else if (m_optPattern[Monthly]->isChecked()) {
        choice.type = TW3Lib::twRecursMonthNth;
        choice.mask = chosenValue(m_cboMonthDayKind);
        choice.instance = chosenValue(m_cboMonthInstance);
        choice.interval = scheduleNumber(m_txtMonthTheInterval);
    } else if (m_optPattern[Yearly]->isChecked() && m_optYearEvery->isChecked()) {
        choice.type = TW3Lib::twRecursYearly;
        choice.dayOfMonth = scheduleNumber(m_txtYearDay);
        choice.month = chosenValue(m_cboYearEveryMonth);
        choice.interval = kYearlyInterval;
    } else if (m_optPattern[Yearly]->isChecked()) {
        choice.type = TW3Lib::twRecursYearNth;
        choice.mask = chosenValue(m_cboYearDayKind);
        choice.month = chosenValue(m_cboYearMonth);
        choice.instance = chosenValue(m_cboYearInstance);
        choice.interval = kYearlyInterval;
    } else {
        choice.type = TW3Lib::twRecursDaily;
        const bool weekdays = m_optEveryWeekday->isChecked();
        // Every 3 days gives interval 3 and mask 0; every weekday gives interval 0 and mask
        // twWeekday, whatever the count box says.
        choice.interval = weekdays ? 0 : scheduleNumber(m_txtDays);
        choice.mask = weekdays ? TW3Lib::twWeekday : 0;
    }
    choice.start = scheduleDate(m_dbxStart);
    choice.end = scheduleDate(m_dbxEndBy);
    // Dates and count are read whatever the range; this number decides in storeValues how the
    // count and the no-end flag are written.
    choice.range = m_optEndAfter->isChecked() ? 1 : m_optEndBy->isChecked() ? 2 : 0;
    choice.occurrences = scheduleNumber(m_txtOccurrences);
    return choice;
}

// The members in the order the pattern's owner expects them; members a choice does not name
// keep their stored values.
void frmScheduler::storeValues()
{
    // The Scheduler is held by a QPointer, which turns null if the object is destroyed while the
    // window is open. The test comes before any setter.
    if (!m_scheduler)
        throw std::runtime_error("the Scheduler went away");
    const Choice choice = readChoice();
    TW3Lib::Scheduler& scheduler = *m_scheduler;
    scheduler.setRecurrenceType(choice.type);
    switch (choice.type) {
    case TW3Lib::twRecursMonthly:
        scheduler.setDayOfMonth(choice.dayOfMonth);
        scheduler.setInterval(choice.interval);
        break;
    case TW3Lib::twRecursMonthNth:
        scheduler.setDayofWeekMask(choice.mask);
        scheduler.setInstance(choice.instance);
        scheduler.setInterval(choice.interval);
        break;
    case TW3Lib::twRecursYearly:
        scheduler.setDayOfMonth(choice.dayOfMonth);
        scheduler.setMonthOfYear(choice.month);
        scheduler.setInterval(choice.interval);
        break;
    case TW3Lib::twRecursYearNth:
        scheduler.setDayofWeekMask(choice.mask);
        scheduler.setMonthOfYear(choice.month);
        scheduler.setInstance(choice.instance);
        scheduler.setInterval(choice.interval);
        break;
    // The mask is written for daily patterns too, even when it is 0. Otherwise a change from
    // weekly to every 3 days would keep the old day bits, and showStoredPattern would read them as
    // "every weekday".
    default: // daily and weekly
        scheduler.setInterval(choice.interval);
        scheduler.setDayofWeekMask(choice.mask);
        break;
    }
    scheduler.setPatternStartDate(choice.start);
    if (choice.range == 0) {
        scheduler.setNoEndDate(true);
        // The count has to be cleared along with setting the flag, because showStoredRange looks
        // at the count first: a leftover 5 would come back as "end after 5".
        scheduler.setOccurrences(0);
    } else if (choice.range == 1) {
        // The no-end flag is not written here; when the pattern is shown again, the count takes
        // precedence over it.
        scheduler.setOccurrences(choice.occurrences);
    } else {
        scheduler.setOccurrences(0);
        scheduler.setNoEndDate(false);
    }
    // Written for every range, also without an end, with the date the box shows at that moment.
    scheduler.setPatternEndDate(choice.end);
}

} // namespace pnlShopping
