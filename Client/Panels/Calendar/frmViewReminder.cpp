/*
 * Takes the due reminders from the parameter bag, lists them in a grid and lets the cook open,
 * dismiss or snooze the selected one. The grid keeps ids and texts; the selected row's entry is
 * loaded by id and held in m_current, so a change of selection has to pass through
 * ShowReminderDetails before a command acts on it. A row that has been dealt with leaves the grid,
 * and the last one to go closes the window. Closing ends in done, which snoozes whatever the grid
 * still lists, so rows must be removed before the window is closed.
 */
#include "frmViewReminder.h"

#include "DesignedControls.h"
#include "EntryGridLook.h"
#include "FlatButton.h"
#include "LibraryContext.h"
#include "LifeGuard.h"
#include "Parameters.h"
#include "RecordMode.h"
#include "RowValues.h"
#include "VbControls.h"
#include "basCalendar.h"
#include "frmAddCalendar.h"

#include <Application.h>
#include <Calendar.h>
#include <ResultRow.h>
#include <Results.h>
#include <Swallowed.h>
#include <Variant.h>
#include <basServer.h>
#include <twEnums.h>
#include <vbalGrid.h>

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <cmath>

using Panels::DesignedControls::place;

namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kMinutesPerDay = 1440;
constexpr int kMinutesPerWeek = 10080;

// The snooze list: minutes, the span text and its number.
struct SnoozeEntry
{
    int minutes;
    qint32 text;
    // Zero marks a span whose text is fetched without a number, such as the one for 60 minutes.
    int count;
};
// The position here is also the index in the combo box, because fillSnoozeList adds the entries in
// this order. Index 7, for example, is 4320 minutes, three days of 1440.
constexpr SnoozeEntry kSnoozeEntries[] = {
    {30, 17040, 30},  {60, 17041, 0},   {120, 17042, 2},  {240, 17042, 4},   {480, 17042, 8},
    {1440, 17043, 0}, {2880, 17044, 2}, {4320, 17044, 3}, {10080, 17045, 0}, {20160, 17046, 2}};

// Cuts a moment down to its whole minute. Both ends of a span are cut before they are subtracted,
// so 12:00:50 and 12:01:10 lie one minute apart although only 20 seconds pass.
qint64 minuteOf(const QDateTime& moment)
{
    return static_cast<qint64>(std::floor(moment.toSecsSinceEpoch() / 60.0));
}

int halfEven(double value)
{
    return static_cast<int>(std::nearbyint(value)); // the default rounding: half to even
}

// Expects a positive number of minutes. The tests run upwards, so each one relies on the smaller
// spans having been answered already. Exact units have a text of their own; anything between is
// rounded, so 90 minutes is 1.5 and gives 2 hours, and 150 is 2.5 and also gives 2.
QString spanText(const Panels::PanelServices& services, qint64 minutes)
{
    if (minutes == 1)
        return services.text(17048);
    if (minutes < kMinutesPerHour)
        return services.text(17040, minutes);
    if (minutes == kMinutesPerHour)
        return services.text(17041);
    if (minutes < kMinutesPerDay)
        return services.text(17042, halfEven(minutes / double(kMinutesPerHour)));
    if (minutes == kMinutesPerDay)
        return services.text(17043);
    if (minutes < kMinutesPerWeek)
        return services.text(17044, halfEven(minutes / double(kMinutesPerDay)));
    if (minutes == kMinutesPerWeek)
        return services.text(17045);
    return services.text(17046, halfEven(minutes / double(kMinutesPerWeek)));
}

} // namespace

namespace pnlCalendar {

frmViewReminder::frmViewReminder(QWidget* parent)
    : Panels::DialogFrame(basCalendar::Library(), 0, parent),
      m_grdList(place<vbalGrid>(this, "grdList", QRect(9, 57, 422, 150))),
      m_lblTitle(place<QLabel>(this, "lblTitle", QRect(8, 8, 424, 17))),
      m_lblDetails(place<QLabel>(this, "lblDetails", QRect(8, 28, 424, 25))),
      m_cboTime(place<QComboBox>(this, "cboTime", QRect(8, 266, 336, 21)))
{
    VbControls::setTag(this, QStringLiteral("17012"));
    QFont bold = m_lblTitle->font();
    bold.setBold(true);
    m_lblTitle->setFont(bold);
    m_lblDetails->setWordWrap(true);
    m_lblDetails->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* dismissAllButton =
        place<kvcmctl1::FlatButton>(this, "cmdDismissAll", QRect(8, 216, 97, 21), 17034);
    auto* openButton = place<kvcmctl1::FlatButton>(this, "cmdOpen", QRect(250, 216, 97, 21), 17035);
    auto* dismissButton =
        place<kvcmctl1::FlatButton>(this, "cmdDismiss", QRect(354, 216, 77, 21), 17036);
    place<QLabel>(this, "lblSnooze", QRect(8, 246, 336, 17), 17038);
    auto* snoozeButton =
        place<kvcmctl1::FlatButton>(this, "cmdSnooze", QRect(354, 266, 77, 21), 17037);
    // The frame's own buttons have no part here: the window ends through its commands or the close
    // box.
    okButton()->hide();
    cancelButton()->hide();
    helpButton()->hide();
    fixSize(440, 296);
    // The one window of the library in the task bar: it comes up while the cook is elsewhere.
    setWindowFlag(Qt::Window, true);
    applyEntryGridLook(m_grdList);
    m_grdList->AddColumn(QStringLiteral("Subject"), services().text(21255), 0, -1, 250);
    m_grdList->AddColumn(QStringLiteral("Due"), services().text(17039), 0, -1, 170);
    m_grdList->AddColumn(QStringLiteral("Parent"), QString(), 0, -1, -1, false);
    fillSnoozeList();
    flattenCombos({m_cboTime});
    // Keeps m_current in step with the row the cook selects; the commands rely on that.
    connect(m_grdList, &vbalGrid::SelectionChange, this,
            [this](int row, int) { ShowReminderDetails(row); });
    // Refuses each attempt to resize a column, so the widths set above stay.
    connect(m_grdList, &vbalGrid::ColumnWidthChanging, this,
            [](int, int*, bool* cancel) { *cancel = true; });
    connect(openButton, &kvcmctl1::FlatButton::Click, this, &frmViewReminder::openItem);
    connect(dismissButton, &kvcmctl1::FlatButton::Click, this, [this] { endSelected(false); });
    connect(snoozeButton, &kvcmctl1::FlatButton::Click, this, [this] { endSelected(true); });
    connect(dismissAllButton, &kvcmctl1::FlatButton::Click, this, &frmViewReminder::dismissAll);
}

frmViewReminder::~frmViewReminder()
{
    // On an ordinary close done has already made this call; here it covers a window destroyed
    // without passing through done.
    basCalendar::releaseCurrentForm(this);
}

// An index outside the list, such as the -1 of a combo box without a selection, falls back to the
// first entry, 30 minutes.
int frmViewReminder::snoozeMinutes(int entry)
{
    const int count = static_cast<int>(std::size(kSnoozeEntries));
    return kSnoozeEntries[entry >= 0 && entry < count ? entry : 0].minutes;
}

void frmViewReminder::fillSnoozeList()
{
    m_cboTime->clear();
    for (const SnoozeEntry& entry : kSnoozeEntries)
        m_cboTime->addItem(entry.count ? services().text(entry.text, entry.count)
                                       : services().text(entry.text));
    m_cboTime->setCurrentIndex(0);
}

QString frmViewReminder::dueText(const Panels::PanelServices& services, const QDateTime& due,
                                 const QDateTime& now)
{
    // Negative once the due minute has passed: due 10:30 seen from 12:00 gives -90, which reads as
    // the span of 90 minutes followed by the overdue text.
    const qint64 minutes = minuteOf(due) - minuteOf(now);
    if (minutes == 0)
        return services.text(17049);
    const QString span = spanText(services, std::llabs(minutes));
    return minutes < 0 ? span + QLatin1Char(' ') + services.text(17047)
                       : services.text(17039) + QLatin1Char(' ') + span;
}

void frmViewReminder::readInputs()
{
    ::Parameters* bag = parameters();
    // Without a bag or a usable object the grid simply stays empty.
    FillReminderList(bag ? bag->valueOr(QStringLiteral("Reminders")).value<QObject*>() : nullptr);
    if (m_grdList->Rows() > 0)
        m_grdList->setSelectedRow(1);
    // Called for an empty grid as well: no row number is valid then, so m_current becomes null and
    // both labels are cleared.
    ShowReminderDetails(m_grdList->SelectedRow());
}

// The captions come when the window is translated; the snooze texts are made here.
void frmViewReminder::activated()
{
    basCalendar::setCurrentForm(this);
}

void frmViewReminder::FillReminderList(QObject* reminders)
{
    auto* results = qobject_cast<TW3Lib::Results*>(reminders);
    if (!results)
        return;
    // Taken once, so that all rows are measured against the same moment.
    const QDateTime now = QDateTime::currentDateTime();
    m_grdList->setRedraw(false);
    for (TW3Lib::ResultRow row = TW3Lib::ResultRow::first(results); row;
         row = TW3Lib::ResultRow::next(results)) {
        const int line = m_grdList->AddRow();
        m_grdList->setCellText(line, QStringLiteral("Subject"),
                               RowValues::text(row.valueOrNull(QStringLiteral("Name"))));
        // The id travels with the Subject cell; entryOfRow loads the entry from it.
        m_grdList->setCellItemData(line, QStringLiteral("Subject"),
                                   Vb::CLng(row.value(QStringLiteral("ID"))));
        const QDateTime due =
            TW3Lib::basServer::toDateTime(row.valueOrNull(QStringLiteral("DateTime")));
        m_grdList->setCellText(line, QStringLiteral("Due"),
                               due.isValid() ? dueText(services(), due, now) : QString());
        m_grdList->setCellText(line, QStringLiteral("Parent"),
                               RowValues::text(row.valueOrNull(QStringLiteral("parent_table"))));
        m_grdList->setCellItemData(line, QStringLiteral("Parent"),
                                   RowValues::number(row.valueOrNull(QStringLiteral("parent_id"))));
    }
    m_grdList->setRedraw(true);
}

// Loads a new object for the row and hands it to the caller. The result is null without an
// application, for a row outside the grid, or when the item is not a calendar entry.
std::unique_ptr<TW3Lib::Calendar> frmViewReminder::entryOfRow(int row) const
{
    TW3Lib::Application* application = library().application();
    if (!application || row <= 0 || row > m_grdList->Rows())
        return nullptr;
    QObject* item = application->GetItem(TW3Lib::twItemType::Calendar,
                                         m_grdList->CellItemData(row, QStringLiteral("Subject")));
    auto* entry = qobject_cast<TW3Lib::Calendar*>(item);
    // GetItem's object is owned here, so one of the wrong type has to be deleted before null is
    // returned.
    if (!entry)
        delete item;
    return std::unique_ptr<TW3Lib::Calendar>(entry);
}

void frmViewReminder::ShowReminderDetails(int row)
{
    // Replacing the pointer destroys the entry of the row selected before, so nothing may hold on
    // to that one.
    m_current = entryOfRow(row);
    m_lblTitle->setText(m_current ? m_current->Name() : QString());
    m_lblDetails->setText(m_current ? m_current->Notes() : QString());
}

// The note dialog shows the entry over this window; the row stays listed.
void frmViewReminder::openItem()
{
    if (!m_current)
        return;
    ::Parameters bag;
    // The bag carries a plain pointer; m_current keeps the ownership and has to last until the
    // note dialog is finished.
    bag.Add(QStringLiteral("Calendar"), QVariant::fromValue<QObject*>(m_current.get()));
    bag.Add(QStringLiteral("Date"), m_current->EntryDate());
    // This window may be destroyed while the note dialog is open, so its members may be touched
    // afterwards only if the guard says it is alive.
    const Platform::LifeGuard guard(this);
    frmAddCalendar note(this);
    note.setRecordMode(Panels::RecordAdd);
    note.setParameters(&bag);
    note.ShowForm();
    // The flag is shared by the library's dialogs; cancelling the note must not count as
    // cancelling this window.
    if (guard.alive())
        library().dialogCancelled = false;
}

void frmViewReminder::endSelected(bool snooze)
{
    const int row = m_grdList->SelectedRow();
    if (row <= 0 || !m_current)
        return;
    const qint32 result =
        snooze ? m_current->Snooze(snoozeMinutes(m_cboTime->currentIndex())) : m_current->Dismiss();
    // Zero means success. On anything else the row stays, so the reminder can be tried again and
    // is still among those snoozed at closing.
    if (result != 0) {
        services()
            .titled(windowTitle())
            .tell(snooze ? 17051 : 17050, Platform::MessageRequest::Icon::Warning);
        return;
    }
    removeRow(row);
}

// Removing the last row closes the window through reject; done then finds an empty grid and
// snoozes nothing. Otherwise the first row is selected and its entry loaded, because m_current
// still belongs to the removed row.
void frmViewReminder::removeRow(int row)
{
    m_grdList->RemoveRow(row);
    if (m_grdList->Rows() == 0) {
        m_current.reset();
        reject();
        return;
    }
    m_grdList->setSelectedRow(1);
    ShowReminderDetails(1);
}

// Every listed reminder is dismissed, and none is left to snooze at closing.
void frmViewReminder::dismissAll()
{
    Platform::guardCommand("dismiss the reminders", "the rest are snoozed", [&] {
        // Runs from the bottom up, so a removal does not shift the rows still to come. Each row
        // goes right after its entry is dismissed; if the loop breaks off, the untouched rows are
        // still listed and done snoozes them.
        for (int row = m_grdList->Rows(); row >= 1; --row) {
            if (std::unique_ptr<TW3Lib::Calendar> entry = entryOfRow(row))
                entry->Dismiss();
            m_grdList->RemoveRow(row);
        }
    });
    m_current.reset();
    reject();
}

void frmViewReminder::snoozeListed()
{
    // The one time chosen in the combo box applies to all rows. Each entry is loaded anew from its
    // id, including the selected one.
    const int minutes = snoozeMinutes(m_cboTime->currentIndex());
    for (int row = m_grdList->Rows(); row >= 1; --row)
        if (std::unique_ptr<TW3Lib::Calendar> entry = entryOfRow(row))
            entry->Snooze(minutes);
}

void frmViewReminder::closeEvent(QCloseEvent* event)
{
    // Has to be set before the base class handles the event, since done reads it while closing. If
    // the close is refused, the flag is taken back so that a later close by a command does not
    // count as cancelled.
    m_closedByBox = true;
    Panels::DialogFrame::closeEvent(event);
    if (!event->isAccepted())
        m_closedByBox = false;
}

// However the window closes, what is still listed comes back after the snooze time. Only the
// close box counts as cancelled.
void frmViewReminder::done(int result)
{
    // Lets a second call during closing return at once, so the reminders are not snoozed twice.
    if (m_closing)
        return;
    m_closing = true;
    Platform::guardCommand("snooze the listed reminders", "they come again at the next tick",
                           [&] { snoozeListed(); });
    const bool cancelled = m_closedByBox;
    basCalendar::releaseCurrentForm(this);
    QDialog::done(result);
    // Set last, so that nothing that runs while the window closes can overwrite the answer.
    library().dialogCancelled = cancelled;
}

} // namespace pnlCalendar
