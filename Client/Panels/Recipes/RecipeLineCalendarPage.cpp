/*
 * Builds, fills, checks and reads back the controls that say when a recipe line is prepared and
 * how the planner shows it. The constructor lays the controls out; load then fills the lists and
 * has to come before fill, which finds its entries in them by their stored values. addAnswer
 * writes the state back under the names fill reads. The chosen start kind decides whether the
 * start is typed or picked from a list, on screen as well as in both directions of the bag. One
 * set of checks serves both leaving a box and the last pass before OK.
 */
#include "RecipeLineCalendarPage.h"

#include "Helper.h"
#include "LeaveChecks.h"
#include "LibraryContext.h"
#include "LineDialogLayout.h"
#include "OwnerDrawComboList.h"
#include "PanelServices.h"
#include "Parameters.h"
#include "Variant.h"
#include "basCombos.h"
#include "basPanels.h"
#include "basRecipes.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <Swallowed.h>
#include <array>

namespace {

// One entry of the colour list. The first value, 8447227, is 0x80E4FB: blue 128, green 228, red
// 251.
struct CalendarColour
{
    const char* name;
    qint32 value; // 0x00BBGGRR
};

// Fixed English names, as the planner's colours have no translation.
constexpr std::array<CalendarColour, 13> kCalendarColours = {{{"Light Yellow", 8447227},
                                                              {"Yellow", 6341119},
                                                              {"Orange", 6398965},
                                                              {"Dark Orange", 5934335},
                                                              {"Red", 6519270},
                                                              {"Violet", 8149157},
                                                              {"Light Blue", 14067076},
                                                              {"Blue", 11376506},
                                                              {"Dark Blue", 11830108},
                                                              {"Light Green", 6796427},
                                                              {"Green", 10133595},
                                                              {"Dark Green", 6650988},
                                                              {"Olive", 5806483}}};

// One entry of the reminder list: number and unit make the text, `minutes` is what gets stored.
// {2, 7577, 120} shows "2" with the word for hours and stands for 120.
struct ReminderChoice
{
    int number;
    qint32 unitText; // minutes, hour, hours
    qint32 minutes;
};

// kDefaultReminder and kUnknownReminder are positions in this table, so a new or moved row near
// the top changes which entry they mean.
constexpr std::array<ReminderChoice, 10> kReminderChoices = {{{0, 7576, 0},
                                                              {10, 7576, 10},
                                                              {15, 7576, 15},
                                                              {30, 7576, 30},
                                                              {1, 7578, 60},
                                                              {2, 7577, 120},
                                                              {3, 7577, 180},
                                                              {4, 7577, 240},
                                                              {5, 7577, 300},
                                                              {6, 7577, 360}}};

// The position of a text is the start kind itself, stored as the entry's data. kStartUnitTexts is
// read at the same position, so both tables need the same length and order.
constexpr std::array<qint32, 3> kStartKindTexts = {7568, 7569, 7570};
constexpr std::array<qint32, 3> kStartUnitTexts = {7564, 7572, 7573};
// The kind whose start is picked from the time list; the other two take typed text.
constexpr int kFixedHourKind = 2;
constexpr int kLargestStoredAmount = 255;
constexpr int kCalendarRowHeight = 28;

// Runs one filling step; a value that is missing or cannot be read skips it.
template <typename Step> void calendarStep(const Parameters& bag, const char* name, Step step)
{
    const QVariant value = bag.valueOr(QString::fromLatin1(name));
    if (!value.isValid())
        return;
    // Each value has a guard of its own, so a "Days" that cannot be read does not keep "Time" from
    // being filled.
    Platform::guardLoadStep(name, "a value that cannot be read skips its step",
                            [&] { step(value); });
}

// A box holding a number that reads as 0 shows empty.
void setAmountText(QLineEdit* box, const QVariant& value)
{
    // Val reads the number a text begins with, so "0", "0.0" and an empty text all leave the box
    // blank, while "12" is shown as it came.
    const QString text = Vb::CStr(value);
    box->setText(Vb::Val(text) == 0 ? QString() : text);
}

} // namespace

RecipeLineCalendarPage::RecipeLineCalendarPage(Kind kind, QWidget* parent)
    : QWidget(parent), m_kind(kind)
{
    build();
}

void RecipeLineCalendarPage::build()
{
    m_txtDays = numberRow("lblDays", 7023, "txtDays", "lblDaysPrep", 7028, 8);
    m_txtTime = numberRow("lblPrep", 9412, "txtTime", "lblTimePrep", 7564, 8 + kCalendarRowHeight);
    m_txtReady =
        numberRow("lblReady", 7563, "txtReady", "lblTimeReady", 7564, 8 + 2 * kCalendarRowHeight);

    LineDialogLayout::place<QLabel>(this, "Label2", QRect(290, 11, 100, 16), 7567);
    m_cboStart = LineDialogLayout::place<QComboBox>(this, "cboStart", QRect(392, 8, 152, 22));
    LineDialogLayout::place<QLabel>(this, "lblTime", QRect(290, 39, 100, 16), 7571);
    m_txtStart = LineDialogLayout::place<QLineEdit>(this, "txtStart", QRect(392, 36, 60, 22));
    m_cboTime = LineDialogLayout::place<QComboBox>(this, "cboTime", QRect(392, 36, 70, 22));
    // Shares its place with the start box; startKindChosen shows one and hides the other.
    m_cboTime->hide();
    m_lblTimeStart =
        LineDialogLayout::place<QLabel>(this, "lblTimeStart", QRect(470, 39, 80, 16), 7564);
    m_chkReminder =
        LineDialogLayout::place<QCheckBox>(this, "chkReminder", QRect(290, 65, 100, 20), 7575);
    m_cboReminder =
        LineDialogLayout::place<QComboBox>(this, "cboReminder", QRect(392, 64, 152, 22));
    // Matches the unticked reminder box; from here on the toggled signal keeps the two in step.
    m_cboReminder->setEnabled(false);
    LineDialogLayout::place<QLabel>(this, "lblColor", QRect(290, 95, 100, 16), 7574);
    m_cboColor =
        LineDialogLayout::place<OwnerDrawComboList>(this, "cboColor", QRect(392, 92, 152, 22));
    // For the other kinds the pointer stays null, which fillShowInPlanner and addAnswer test
    // before they use it.
    if (m_kind == Kind::IngredientLine) {
        m_chkShowInPlanner = LineDialogLayout::place<QCheckBox>(this, "chkShowInPlanner",
                                                                QRect(290, 122, 254, 20), 7612);
    }
    // Three characters are enough for 255 but also let 256 to 999 in, so amountAccepted is needed
    // as well. The sub-recipe line has no limit here, which leaves room for fractions.
    if (m_kind != Kind::SubRecipeLine) {
        for (QLineEdit* box : {m_txtDays, m_txtTime, m_txtReady})
            box->setMaxLength(3);
    }
    LineDialogLayout::pageTitle(this, "Label8", 17000);

    connect(m_cboStart, &QComboBox::currentIndexChanged, this,
            &RecipeLineCalendarPage::startKindChosen);
    connect(m_chkReminder, &QCheckBox::toggled, m_cboReminder, &QWidget::setEnabled);
    // The filter selects a box's text when it gets the focus, and for the start box it also
    // screens the keys.
    for (QLineEdit* box : {m_txtDays, m_txtTime, m_txtReady, m_txtStart})
        box->installEventFilter(this);
}

// The labels are 16 high beside a box of 22, and (22 - 16) / 2 = 3 puts them at its middle. The
// box is returned because the page keeps it; the labels are left to their parent.
QLineEdit* RecipeLineCalendarPage::numberRow(const char* labelName, qint32 labelText,
                                             const char* boxName, const char* unitName,
                                             qint32 unitText, int top)
{
    LineDialogLayout::place<QLabel>(this, labelName, QRect(8, top + 3, 150, 16), labelText);
    auto* box = LineDialogLayout::place<QLineEdit>(this, boxName, QRect(160, top, 44, 22));
    LineDialogLayout::place<QLabel>(this, unitName, QRect(210, top + 3, 76, 16), unitText);
    return box;
}

void RecipeLineCalendarPage::load()
{
    fillStartList();
    fillReminderList();
    fillColourList();
    fillTimeList();
    if (m_kind == Kind::IngredientLine) {
        for (QLineEdit* box : {m_txtTime, m_txtReady, m_txtStart})
            Panels::basPanels::SetNumbersOnly(box, true);
    }
    // The start box is missing from this list because it also has to take "." and ":", which
    // refusedStartKey lets through.
    if (m_kind == Kind::PlannerItem) {
        for (QLineEdit* box : {m_txtDays, m_txtTime, m_txtReady})
            Panels::basPanels::SetNumbersOnly(box, true);
    }
}

void RecipeLineCalendarPage::fillStartList()
{
    // Clearing and refilling would otherwise send index changes to startKindChosen while the list
    // is half built.
    const QSignalBlocker quiet(m_cboStart);
    m_cboStart->clear();
    for (std::size_t kind = 0; kind < kStartKindTexts.size(); ++kind)
        m_cboStart->addItem(
            Panels::PanelServices(basRecipes::Library()).text(kStartKindTexts[kind]),
            static_cast<qint32>(kind));
    m_cboStart->setCurrentIndex(0);
    // Called by hand, as the blocked signal did not announce the choice above.
    startKindChosen(0);
}

// The minutes are the entry's data, so a stored 120 finds the two-hour entry whatever language its
// text is in.
void RecipeLineCalendarPage::fillReminderList()
{
    m_cboReminder->clear();
    for (const ReminderChoice& choice : kReminderChoices)
        m_cboReminder->addItem(
            QString::number(choice.number) + QLatin1Char(' ') +
                Panels::PanelServices(basRecipes::Library()).text(choice.unitText),
            choice.minutes);
    m_cboReminder->setCurrentIndex(kDefaultReminder);
}

// The colour value is also what ItemData gives back, so fill finds an entry by its colour and not
// by its name. Entry 0 has the value of kLightYellow, the colour addAnswer falls back on.
void RecipeLineCalendarPage::fillColourList()
{
    m_cboColor->Clear();
    for (const CalendarColour& colour : kCalendarColours)
        m_cboColor->AddItem(QString::fromLatin1(colour.name), -1, 0, -1, colour.value,
                            colour.value);
    m_cboColor->setListIndex(0);
}

void RecipeLineCalendarPage::fillTimeList()
{
    basRecipes::FillHalfHours(m_cboTime);
}

// An emptied list reports -1, which must not reach the unit table. Index 2 sets text 7573 and
// shows the time list; 0 and 1 show the start box with their own unit.
void RecipeLineCalendarPage::startKindChosen(int index)
{
    if (index < 0)
        return;
    const bool fixedHour = index == kFixedHourKind;
    m_lblTimeStart->setText(Panels::PanelServices(basRecipes::Library())
                                .text(kStartUnitTexts[static_cast<std::size_t>(index)]));
    m_cboTime->setVisible(fixedHour);
    m_txtStart->setVisible(!fixedHour);
}

void RecipeLineCalendarPage::addChecks(Panels::LeaveChecks& checks)
{
    // The box is copied into the check, because the loop variable is gone by the time the check
    // runs. The checks also hold `this`, so they must not run after the page is destroyed.
    for (QLineEdit* box : {m_txtDays, m_txtTime, m_txtReady})
        checks.add(box, [this, box] { return amountAccepted(box); });
    checks.add(m_txtStart, [this] { return startAccepted(); });
}

// Rounds before comparing, halves going to the even neighbour: "255.4" becomes 255 and passes,
// "255.5" becomes 256 and fails. The rounded number serves the check alone; addAnswer reads the
// text again. A blank box passes and is answered as 0.
bool RecipeLineCalendarPage::amountAccepted(const QLineEdit* box) const
{
    const QString shown = box->text().trimmed();
    if (shown.isEmpty())
        return true;
    if (!Vb::isNumeric(shown))
        return false;
    const double rounded = Vb::roundHalfEven(Vb::CDbl(shown));
    return rounded >= 0 && rounded <= kLargestStoredAmount;
}

// No range applies to the start: 300 passes here though it would fail as an amount.
bool RecipeLineCalendarPage::startAccepted() const
{
    const QString shown = m_txtStart->text().trimmed();
    return shown.isEmpty() || Vb::isNumeric(shown);
}

// Whatever is not the start box is judged as an amount, so pass one of the page's four boxes.
bool RecipeLineCalendarPage::accepts(const QLineEdit* box) const
{
    return box == m_txtStart ? startAccepted() : amountAccepted(box);
}

// The order of the tests decides which box a caller sends the user to when several are wrong:
// days, time, ready, then start.
QLineEdit* RecipeLineCalendarPage::firstOutOfRange() const
{
    for (QLineEdit* box : {m_txtDays, m_txtTime, m_txtReady}) {
        if (!amountAccepted(box))
            return box;
    }
    return startAccepted() ? nullptr : m_txtStart;
}

// Judges the first character of the key's text. Keys without printable text, such as arrows and
// Backspace, go through; "7" passes, "a" and a space are refused. Pasted text does not come key by
// key and is left to startAccepted.
bool RecipeLineCalendarPage::refusedStartKey(QEvent* event) const
{
    if (m_kind != Kind::PlannerItem || event->type() != QEvent::KeyPress)
        return false;
    const QString typed = static_cast<QKeyEvent*>(event)->text();
    if (typed.isEmpty() || !typed.at(0).isPrint())
        return false;
    return !(typed.at(0).isDigit() || typed == QLatin1String(".") || typed == QLatin1String(":"));
}

// Returning true for a refused key keeps it from the box. A focus event is passed on, since the
// box still has to handle it. The box is also the timer's context, so a box destroyed in the
// meantime drops the pending call.
bool RecipeLineCalendarPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_txtStart && refusedStartKey(event)) {
        QApplication::beep();
        return true;
    }
    if (event->type() == QEvent::FocusIn) {
        // After the click that gave the focus has placed the caret.
        QTimer::singleShot(0, watched, [watched] { Panels::basPanels::SelectText(watched); });
    }
    return QWidget::eventFilter(watched, event);
}

void RecipeLineCalendarPage::fill(const Parameters& bag)
{
    calendarStep(bag, "Days", [this](const QVariant& v) { setAmountText(m_txtDays, v); });
    calendarStep(bag, "Time", [this](const QVariant& v) { setAmountText(m_txtTime, v); });
    calendarStep(bag, "Ready", [this](const QVariant& v) { setAmountText(m_txtReady, v); });
    // Has to come before "StartTime", which looks at the current kind to pick its control. An
    // unknown kind falls back to the first.
    calendarStep(bag, "StartType", [this](const QVariant& v) {
        const int found = Panels::basCombos::FindComboItem(m_cboStart, Vb::CLng(v));
        m_cboStart->setCurrentIndex(found < 0 ? 0 : found);
    });
    // For kind 2 the text is looked up in the time list as a whole, ignoring case. A time that is
    // not listed gives -1 and clears the choice, and addAnswer then hands back an empty text.
    calendarStep(bag, "StartTime", [this](const QVariant& v) {
        if (m_cboStart->currentIndex() == kFixedHourKind)
            m_cboTime->setCurrentIndex(m_cboTime->findText(Vb::CStr(v), Qt::MatchFixedString));
        else
            m_txtStart->setText(Vb::CStr(v));
    });
    calendarStep(bag, "HasReminder",
                 [this](const QVariant& v) { m_chkReminder->setChecked(Vb::CBool(v)); });
    // A stored value without an entry, 45 for instance, shows as 10 minutes and not as the 15 a
    // fresh page starts with.
    calendarStep(bag, "Reminder", [this](const QVariant& v) {
        const int found = Panels::basCombos::FindComboItem(m_cboReminder, Vb::CLng(v));
        m_cboReminder->setCurrentIndex(found < 0 ? kUnknownReminder : found);
    });
    calendarStep(bag, "Color", [this](const QVariant& v) {
        const int found = Panels::basCombos::FindComboItem(m_cboColor, Vb::CLng(v));
        m_cboColor->setListIndex(found < 0 ? 0 : found);
    });
    fillShowInPlanner(bag);
}

void RecipeLineCalendarPage::fillShowInPlanner(const Parameters& bag)
{
    if (!m_chkShowInPlanner)
        return;
    calendarStep(bag, "ShowInCookingPlanner",
                 [this](const QVariant& v) { m_chkShowInPlanner->setChecked(Vb::CBool(v)); });
}

void RecipeLineCalendarPage::addAnswer(Parameters& bag) const
{
    // Stands in where a list has no choice, so the entry is still in the bag and the caller finds
    // its name.
    const QVariant noneChosen = QVariant::fromValue<qint16>(0);
    bag.Add(QStringLiteral("Days"), Vb::Val(m_txtDays->text()));
    bag.Add(QStringLiteral("Time"), Vb::Val(m_txtTime->text()));
    bag.Add(QStringLiteral("Ready"), Vb::Val(m_txtReady->text()));
    const int kind = m_cboStart->currentIndex();
    bag.Add(QStringLiteral("StartType"),
            kind < 0 ? noneChosen
                     : QVariant::fromValue<qint32>(m_cboStart->itemData(kind).toInt()));
    // Stays 0 without a kind. Kind 2 gives the chosen time as text, the others the start box's
    // text as typed, not turned into a number.
    QVariant start = noneChosen;
    if (kind == kFixedHourKind)
        start = m_cboTime->currentIndex() < 0 ? QString() : m_cboTime->currentText();
    else if (kind >= 0)
        start = m_txtStart->text();
    bag.Add(QStringLiteral("StartTime"), start);
    bag.Add(QStringLiteral("HasReminder"), m_chkReminder->isChecked());
    const int reminder = m_cboReminder->currentIndex();
    bag.Add(QStringLiteral("Reminder"),
            reminder < 0 ? noneChosen
                         : QVariant::fromValue<qint32>(m_cboReminder->itemData(reminder).toInt()));
    const int colour = m_cboColor->ListIndex();
    bag.Add(QStringLiteral("Color"),
            QVariant::fromValue<qint32>(colour < 0 ? kLightYellow : m_cboColor->ItemData(colour)));
    // The entry exists for the ingredient line alone; a caller of another kind must not count on
    // it.
    if (m_chkShowInPlanner)
        bag.Add(QStringLiteral("ShowInCookingPlanner"), m_chkShowInPlanner->isChecked());
}

// The time list belongs here though it starts hidden, as choosing start kind 2 brings it up later.
QList<QComboBox*> RecipeLineCalendarPage::flatLists() const
{
    return {m_cboStart, m_cboTime, m_cboReminder, m_cboColor};
}
