/*
 * Lists calendar entries, either those of one day or the open ones of a recipe, and offers
 * commands on the selected row. listStatement picks the query, ListCalendar runs it, and addRow
 * stores in each row's cells what the commands later need: ids, entry kind, parent and completion.
 * selectRow and UpdateCommands read those cells back to set the highlight and enable the menus.
 * Commands go to the calling panel when that is the calendar, and otherwise to flagSelected or
 * SkipOccurrence. After a change made here the list is read again.
 */
#include "frmViewCalendar.h"

#include "CalendarEntryKinds.h"
#include "DesignedControls.h"
#include "Dialog.h"
#include "EntryGridLook.h"
#include "FlatButton.h"
#include "LibraryContext.h"
#include "LifeGuard.h"
#include "Parameters.h"
#include "RecordMode.h"
#include "RowValues.h"
#include "VbControls.h"
#include "basCalendar.h"
#include "basMenu.h"

#include <Application.h>
#include <Calendar.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <ListStatements.h>
#include <ResultRow.h>
#include <Scheduler.h>
#include <Search.h>
#include <Swallowed.h>
#include <Variant.h>
#include <basServer.h>
#include <twEnums.h>
#include <vbalCommandBar.h>
#include <vbalGrid.h>

#include <QCloseEvent>
#include <QLabel>
#include <QLocale>
#include <stdexcept>

using Panels::DesignedControls::place;

namespace {

constexpr qint32 kEntriesHelpContext = 0;
// These two system colours are more than looks: addRow gives completed rows the first and open
// rows the second, and UpdateCommands reads the cell colour back to tell whether an entry is open.
constexpr qint32 kEntriesWorkspace = static_cast<qint32>(0x8000000C);
constexpr qint32 kEntriesButtonText = static_cast<qint32>(0x80000012);
constexpr int kEntriesRightButton = 2;
// Pixels by which a menu opens above its button: Add at 282 puts its menu at 282 - 102 = 180, Edit
// at 282 - 51 = 231.
constexpr int kNewMenuRise = 102;
constexpr int kEditMenuRise = 51;
constexpr int kCompletedMark = -1;
const QString kRecipeCaller = QStringLiteral("Recipe");

// Accepts a time in whichever form the query delivers it and gives the locale's short form. Null,
// blank or unreadable input gives an empty string, and addRow then shows the day alone.
QString entryTimeText(const QVariant& time)
{
    if (Vb::isNull(time) || Vb::CStr(time).trimmed().isEmpty())
        return QString();
    QTime shown = time.typeId() == QMetaType::QTime ? time.toTime() : QTime();
    if (!shown.isValid()) {
        const QString text = Vb::CStr(time).trimmed();
        // The forms are tried from narrow to wide: "18:30" matches here, "18:30:00" fails here and
        // matches the next, and anything else goes through the general date conversion, of which
        // just the time is kept.
        shown = QTime::fromString(text, QStringLiteral("HH:mm"));
        if (!shown.isValid())
            shown = QTime::fromString(text, QStringLiteral("HH:mm:ss"));
        if (!shown.isValid())
            shown = TW3Lib::basServer::toDateTime(time).time();
    }
    return shown.isValid() ? QLocale::system().toString(shown, QLocale::ShortFormat) : QString();
}

} // namespace

namespace pnlCalendar {

frmViewCalendar::frmViewCalendar(QWidget* parent)
    : Panels::DialogFrame(basCalendar::Library(), kEntriesHelpContext, parent),
      m_grdList(place<vbalGrid>(this, "grdList", QRect(9, 41, 522, 230))),
      m_cmdEdit(place<kvcmctl1::FlatButton>(this, "cmdEdit", QRect(8, 282, 77, 21), 17014)),
      m_cmdSkip(place<kvcmctl1::FlatButton>(this, "cmdSkip", QRect(92, 282, 125, 21), 17013)),
      m_cmdAdd(place<kvcmctl1::FlatButton>(this, "cmdAdd", QRect(370, 282, 77, 21), 4001)),
      m_popView(new vbalCommandBar(this))
{
    VbControls::setTag(this, QStringLiteral("17012"));
    QLabel* title = place<QLabel>(this, "lblTitle", QRect(8, 8, 523, 25));
    QFont big = title->font();
    big.setBold(true);
    big.setPointSize(12);
    title->setFont(big);
    m_popView->hide();
    m_cmdEdit->setArrowDirection(kvcmctl1::FlatButton::DirectionUp);
    m_cmdAdd->setArrowDirection(kvcmctl1::FlatButton::DirectionUp);
    // Nothing is selected yet; UpdateCommands enables the button once an open entry is.
    m_cmdSkip->setEnabledProperty(false);
    // The commands take effect at once, so there is nothing to confirm. The cancel button takes
    // the corner place as the closing button.
    okButton()->hide();
    helpButton()->hide();
    cancelButton()->setCaption(QString());
    VbControls::setTag(cancelButton(), QStringLiteral("3005"));
    cancelButton()->setGeometry(454, 282, 77, 21);
    fixSize(540, 311);
    applyEntryGridLook(m_grdList);
    connect(m_grdList, &vbalGrid::SelectionChange, this, [this](int row, int) { selectRow(row); });
    // Setting the cancel flag refuses each attempt to drag a column, so the widths given in
    // addColumns stay.
    connect(m_grdList, &vbalGrid::ColumnWidthChanging, this,
            [](int, int*, bool* cancel) { *cancel = true; });
    connect(m_grdList, &vbalGrid::MouseDown, this, [this](int button, int, int x, int y, bool*) {
        int row = 0;
        int column = 0;
        m_grdList->CellFromPoint(x, y, row, column);
        // A click outside the rows yields no row number above zero; the menus are refreshed and no
        // popup opens.
        if (row <= 0) {
            UpdateCommands();
            return;
        }
        // The row under the pointer is selected first, so a right click opens the menu for that
        // entry and not for the one selected before. selectRow is called directly so that the menu
        // items are up to date before the popup shows.
        m_grdList->setSelectedRow(row);
        selectRow(row);
        // A bit test, so the right button counts even when another one is held with it.
        if (button & kEntriesRightButton)
            Panels::basMenu::ShowPopupAt(m_grdList, m_popView, x, y,
                                         QStringLiteral("popCalendarViewItem"));
    });
    connect(m_cmdAdd, &kvcmctl1::FlatButton::Click, this,
            [this] { showMenu(m_cmdAdd, kNewMenuRise, QStringLiteral("popCalendarViewAdd")); });
    connect(m_cmdEdit, &kvcmctl1::FlatButton::Click, this,
            [this] { showMenu(m_cmdEdit, kEditMenuRise, QStringLiteral("popCalendarViewEdit")); });
    connect(m_cmdSkip, &kvcmctl1::FlatButton::Click, this, [this] {
        if (m_cmdSkip->Enabled())
            SkipOccurrence();
    });
    // The three popups are bars of one command bar, so this single handler receives the choices
    // from all of them.
    connect(m_popView, &vbalCommandBar::ButtonClick, this, &frmViewCalendar::menuChosen);
    addColumns();
}

frmViewCalendar::~frmViewCalendar()
{
    // Covers a window destroyed without passing through done, so the module does not keep pointing
    // at a deleted form.
    basCalendar::releaseCurrentForm(this);
}

void frmViewCalendar::addColumns()
{
    m_grdList->Clear(true);
    // Cells are addressed by these keys throughout, so the order of the columns can change but the
    // keys cannot. "Parent" and "Date" have no heading: they carry data for GetParent and
    // GetDetails.
    m_grdList->AddColumn(QStringLiteral("DateTime"), services().text(4164), 0, -1, 100);
    m_grdList->AddColumn(QStringLiteral("Type"), services().text(30129), 0, -1, 150);
    m_grdList->AddColumn(QStringLiteral("Name"), services().text(4273), 0, -1, 250);
    m_grdList->AddColumn(QStringLiteral("Parent"), QString(), 0, -1, -1, false);
    m_grdList->AddColumn(QStringLiteral("Notes"), QString(), 0, -1, -1, true, false, QString(),
                         true, QString(), true);
    m_grdList->AddColumn(QStringLiteral("Date"), QString(), 0, -1, -1, false);
}

// "ParentCtl" is required; "Parent" and "Caller" make it the recipe's list, otherwise "Date"
// names the day.
void frmViewCalendar::readInputs()
{
    ::Parameters* bag = parameters();
    m_parentCtl = bag ? bag->valueOr(QStringLiteral("ParentCtl")).value<QObject*>() : nullptr;
    if (!m_parentCtl)
        throw std::runtime_error("the entries dialog needs \"ParentCtl\"");
    // "Parent" may be missing. The code after this tests m_parent before using it.
    m_parent = bag->valueOr(QStringLiteral("Parent")).value<QObject*>();
    m_caller = bag->valueOr(QStringLiteral("Caller")).toString();
    auto* title = findChild<QLabel*>(QStringLiteral("lblTitle"));
    // An empty "Caller" is what marks the day list, here and in listStatement and UpdateCommands.
    if (m_caller.isEmpty()) {
        m_date = TW3Lib::basServer::toDateTime(bag->valueOr(QStringLiteral("Date"))).date();
        title->setText(
            services().text(17011, QLocale::system().toString(m_date, QLocale::ShortFormat)));
    } else {
        title->setText(services().text(17031, m_parent ? m_parent->property("Name") : QVariant()));
    }
    // New entries can be added just from the day list.
    m_cmdAdd->setEnabledProperty(m_caller.isEmpty());
    // The pictures are those of the window that holds the calling panel.
    const Panels::PanelServices caller(library(), qobject_cast<QWidget*>(m_parentCtl.data()));
    Panels::basMenu::LoadMenuFile(library(), QStringLiteral("CalendarList"), m_popView,
                                  caller.hostIcons(), true);
    // Only a finished skip, or a change through the panel, answers "not cancelled".
    library().dialogCancelled = true;
}

void frmViewCalendar::activated()
{
    basCalendar::setCurrentForm(this);
    ListCalendar();
}

void frmViewCalendar::done(int result)
{
    // Released before the base call, so that code answering the finished signal no longer finds
    // this closing window as the current form.
    basCalendar::releaseCurrentForm(this);
    QDialog::done(result);
}

void frmViewCalendar::closeEvent(QCloseEvent* event)
{
    // The base class decides first, since it may refuse the close; the answer is changed just when
    // the window really goes.
    Panels::DialogFrame::closeEvent(event);
    if (event->isAccepted())
        library().dialogCancelled = true;
}

// An empty result means there is nothing to list, as for a caller other than "Recipe" or a recipe
// list without its parent. ListCalendar then returns before it touches the grid.
QString frmViewCalendar::listStatement() const
{
    if (m_caller.isEmpty())
        return TW3Lib::ListStatements::calendarDay(m_date);
    if (m_caller == kRecipeCaller && m_parent)
        return TW3Lib::ListStatements::openRecipeEntries(Vb::CLng(m_parent->property("ID")));
    return QString();
}

// One statement for the list; the grid is filled with its drawing off.
void frmViewCalendar::ListCalendar()
{
    // The previous search is dropped before anything else, so it is gone even when one of the
    // early returns follows.
    m_moCalendar.reset();
    TW3Lib::Application* application = library().application();
    const QString statement = listStatement();
    if (!application || statement.isEmpty())
        return;
    m_moCalendar.reset(application->NewSearch(TW3Lib::twSearchCustom, statement, true));
    if (!m_moCalendar)
        return;
    Platform::guardCommand("list the calendar entries", "the list stays as it was", [&] {
        m_moCalendar->StartSearch(true, false);
        m_grdList->setRedraw(false);
        m_grdList->Clear();
        // The ID is read with value and the other columns with valueOrNull, because an entry may
        // lack a time, notes or a parent but needs its ID for the commands.
        for (TW3Lib::ResultRow row = TW3Lib::ResultRow::first(m_moCalendar->Results()); row;
             row = TW3Lib::ResultRow::next(m_moCalendar->Results()))
            addRow(RowValues::text(row.valueOrNull(QStringLiteral("parent_table"))),
                   RowValues::number(row.valueOrNull(QStringLiteral("parent_id"))),
                   Vb::CLng(row.value(QStringLiteral("ID"))),
                   RowValues::text(row.valueOrNull(QStringLiteral("Name"))),
                   row.valueOrNull(QStringLiteral("Date")), row.valueOrNull(QStringLiteral("Time")),
                   RowValues::text(row.valueOrNull(QStringLiteral("Notes"))),
                   RowValues::number(row.valueOrNull(QStringLiteral("completed_yn"))) != 0);
    });
    // Stands after the guarded block, not as its last step, so a fill that is cut short does not
    // leave the grid with its drawing off.
    m_grdList->setRedraw(true);
    UpdateCommands();
}

// Writes one entry into a new row and hides the keys for the commands in the item data: the
// entry's ID under "DateTime", its kind under "Type", the completed mark under "Name" and the
// parent's ID under "Parent". GetDetails, GetParent, selectRow and UpdateCommands depend on these
// places.
void frmViewCalendar::addRow(const QString& parentTable, qint32 parentId, qint32 id,
                             const QString& name, const QVariant& date, const QVariant& time,
                             const QString& notes, bool completed)
{
    const CalendarEntryKind& kind = entryKindOf(parentTable);
    const qint32 state = completed ? kEntriesWorkspace : kEntriesButtonText;
    const QDate day = TW3Lib::basServer::toDateTime(date).date();
    const QString dayText = QLocale::system().toString(day, QLocale::ShortFormat);
    const QString timeText = entryTimeText(time);
    const int row = m_grdList->AddRow();
    // Shows the day and time joined by " - ", or the day alone when there is no time.
    m_grdList->setCellText(row, QStringLiteral("DateTime"),
                           timeText.isEmpty() ? dayText
                                              : dayText + QStringLiteral(" - ") + timeText);
    m_grdList->setCellItemData(row, QStringLiteral("DateTime"), id);
    m_grdList->setCellText(row, QStringLiteral("Type"), services().text(kind.listText));
    m_grdList->setCellItemData(row, QStringLiteral("Type"), kind.itemType);
    m_grdList->setCellText(row, QStringLiteral("Name"), name);
    m_grdList->setCellItemData(row, QStringLiteral("Name"), completed ? kCompletedMark : 0);
    for (const char* key : {"DateTime", "Type", "Name"})
        m_grdList->setCellForeColor(row, QLatin1String(key), state);
    m_grdList->setCellText(row, QStringLiteral("Parent"), parentTable);
    m_grdList->setCellItemData(row, QStringLiteral("Parent"), parentId);
    m_grdList->setCellText(row, QStringLiteral("Notes"), notes);
    // Kept as a real date beside the formatted text, so GetDetails does not have to parse a
    // locale's short form.
    m_grdList->setCellText(row, QStringLiteral("Date"), QDateTime(day, QTime(0, 0)));
    // Comes last because the height is measured from the notes set above.
    FitRowHeight(row);
}

void frmViewCalendar::FitRowHeight(int row)
{
    const bool hasNotes = !m_grdList->CellText(row, QStringLiteral("Notes")).toString().isEmpty();
    // Notes need room below the normal line: with a default height of 20 and notes 30 high the row
    // becomes 20 + 30 + 2 = 52.
    m_grdList->setRowHeight(
        row, hasNotes ? m_grdList->DefaultRowHeight() +
                            m_grdList->EvaluateTextHeight(row, QStringLiteral("Notes")) + 2
                      : m_grdList->DefaultRowHeight());
}

// The highlight has one text colour for the whole grid, so it is reset at each selection to keep a
// completed entry looking completed while selected. Without a row the colour stays, but the
// commands are still refreshed.
void frmViewCalendar::selectRow(int row)
{
    if (row > 0)
        m_grdList->setHighlightForeColor(m_grdList->CellItemData(row, QStringLiteral("Name")) ==
                                                 kCompletedMark
                                             ? kEntriesWorkspace
                                             : kEntriesButtonText);
    UpdateCommands();
}

// Without a selected row the arguments are left untouched, so callers must preset them. Both
// callers start with 0 and an invalid date, which they can then recognise.
void frmViewCalendar::GetDetails(qint32& ItemID, QDate& ItemDate) const
{
    const int row = m_grdList->SelectedRow();
    if (row <= 0)
        return;
    ItemID = m_grdList->CellItemData(row, QStringLiteral("DateTime"));
    ItemDate =
        TW3Lib::basServer::toDateTime(m_grdList->CellText(row, QStringLiteral("Date"))).date();
}

// Like GetDetails, it changes nothing when no row is selected.
void frmViewCalendar::GetParent(QString& ParentTable, qint32& ParentID) const
{
    const int row = m_grdList->SelectedRow();
    if (row <= 0)
        return;
    ParentTable = m_grdList->CellText(row, QStringLiteral("Parent")).toString();
    ParentID = m_grdList->CellItemData(row, QStringLiteral("Parent"));
}

// A key absent from the loaded menu is skipped without complaint. An empty caption keeps the
// present one, which is what most callers want.
void frmViewCalendar::enableMenuItem(const char* key, bool enabled, const QString& caption)
{
    CommandBarButton* button = m_popView->Buttons()->Item(QLatin1String(key));
    if (!button)
        return;
    if (!caption.isEmpty())
        button->setCaption(caption);
    button->setEnabled(enabled);
}

// Works out the state of the Skip button and the menus from the selected row alone. For an open
// recipe entry Flag, Cook and Skip are enabled and Reconcile is not; for an open shopping list
// Reconcile and Skip are, but not Flag. With no row selected, just Add can stay enabled, and that
// in the day list.
void frmViewCalendar::UpdateCommands()
{
    const int row = m_grdList->SelectedRow();
    const int kindCode = row > 0 ? m_grdList->CellItemData(row, QStringLiteral("Type")) : 0;
    // Completion is read from the cell's colour, so a change to the colours in addRow must be made
    // here too.
    const bool open =
        row > 0 && m_grdList->CellForeColor(row, QStringLiteral("DateTime")) != kEntriesWorkspace;
    const QString parentTable =
        row > 0 ? m_grdList->CellText(row, QStringLiteral("Parent")).toString() : QString();
    const qint32 details = row > 0 ? entryKindOf(parentTable).detailsCaption : 17024;
    m_cmdSkip->setEnabledProperty(open);
    enableMenuItem("popCalendarViewItem_Details", m_caller.isEmpty() && kindCode != 0,
                   services().text(details));
    // A shopping list is reconciled instead of flagged, so at most one of the two commands is open
    // for a row.
    const bool flaggable = open && kindCode != TW3Lib::twItemType::ShoppingList;
    const bool reconcilable = open && kindCode == TW3Lib::twItemType::ShoppingList;
    enableMenuItem("popCalendarViewEdit_Flag", flaggable);
    enableMenuItem("popCalendarViewItem_Flag", flaggable);
    enableMenuItem("popCalendarViewEdit_Reconcile", reconcilable);
    enableMenuItem("popCalendarViewItem_Reconcile", reconcilable);
    enableMenuItem("popCalendarViewItem_Cook", open && kindCode == TW3Lib::twItemType::Recipe);
    enableMenuItem("popCalendarViewItem_Skip", open);
    // Does not ask for an open entry: a completed entry of the Calendar kind can be deleted as
    // well.
    enableMenuItem("popCalendarViewItem_Delete", kindCode == TW3Lib::twItemType::Calendar);
    enableMenuItem("popCalendarViewItem_Add", m_caller.isEmpty());
}

void frmViewCalendar::showMenu(kvcmctl1::FlatButton* button, int above, const QString& bar)
{
    Panels::basMenu::ShowPopupAt(this, m_popView, button->x(), button->y() - above, bar);
}

// Compares the exact runtime class name, so the panel class needs no include here. A class derived
// from it, or a panel already deleted, does not match.
bool frmViewCalendar::parentIsCalendar() const
{
    return m_parentCtl &&
           QLatin1String(m_parentCtl->metaObject()->className()) == QLatin1String("CalendarList");
}

// From the calendar the panel carries the command out on the selected entry; otherwise only
// flagging and skipping are this dialog's own.
void frmViewCalendar::menuChosen(CommandBarButton* button)
{
    if (!button)
        return;
    if (parentIsCalendar()) {
        // Called by name through the meta-object, so the panel must keep an invokable ButtonClick
        // with this argument type; a mismatch shows up at run time, not when compiling.
        QMetaObject::invokeMethod(m_parentCtl, "ButtonClick", Q_ARG(CommandBarButton*, button));
        return;
    }
    if (!m_parent)
        return;
    // Keys such as "popCalendarViewEdit_Flag" are compared in lower case and by their ending part,
    // so the Edit menu and the row's own menu share one branch.
    const QString key = button->Key().toLower();
    if (key.contains(QLatin1String("_flag")))
        flagSelected();
    else if (key.contains(QLatin1String("_skip")) && m_cmdSkip->Enabled())
        SkipOccurrence();
}

void frmViewCalendar::flagSelected()
{
    qint32 itemId = 0;
    QDate itemDate;
    GetDetails(itemId, itemDate);
    // The recipe that was handed in supplies the Scheduler, so no owner has to be loaded as
    // SkipOccurrence does.
    auto* scheduler =
        m_parent ? m_parent->property("Scheduler").value<TW3Lib::Scheduler*>() : nullptr;
    // The list is read again just when the flagging succeeded, since the recipe list holds open
    // entries.
    if (scheduler && itemDate.isValid() && scheduler->FlagCompleted(itemDate))
        ListCalendar();
}

// The owner's recurrence skips from the selected entry's day; an entry whose owner is gone is
// offered for deletion instead.
void frmViewCalendar::SkipOccurrence()
{
    qint32 itemId = 0;
    QDate itemDate;
    QString parentTable;
    qint32 parentId = 0;
    GetDetails(itemId, itemDate);
    GetParent(parentTable, parentId);
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    const CalendarEntryKind& kind = entryKindOf(parentTable);
    // The loaded owner belongs to this function. The Scheduler put in the bag comes from it, so
    // owner must stay in scope until Show has returned.
    std::unique_ptr<QObject> owner(application->GetItem(kind.itemType, parentId));
    if (!owner)
        return;
    // An ID that is not positive means an empty record came back: the owner no longer exists, and
    // the entry itself is what is left to remove.
    if (Vb::CLng(owner->property("ID")) <= 0) {
        deleteOrphan(itemId);
        return;
    }
    ::Parameters* bag = parameters();
    if (!bag)
        return;
    // This window's own bag is reused for the inner dialog. Its inputs can be cleared because
    // readInputs has already copied them into members.
    bag->Clear();
    bag->Add(QStringLiteral("Caller"), services().text(kind.skipText));
    bag->Add(QStringLiteral("Scheduler"),
             QVariant::fromValue<QObject*>(owner->property("Scheduler").value<QObject*>()));
    bag->Add(QStringLiteral("Date"), QDateTime(itemDate, QTime(0, 0)));
    // This window may be destroyed while the inner dialog is up. The guard lives on the stack and
    // is asked before any member is touched again.
    const Platform::LifeGuard guard(this);
    pnlCalendar::Dialog skip;
    skip.setServer(application);
    skip.setLanguageFile(library().languageFile);
    skip.setResourceFile(library().resourceFile);
    skip.setRecordMode(Panels::RecordNone);
    skip.Show(QStringLiteral("SkipOccurrence"), bag);
    if (!guard.alive())
        return;
    library().dialogCancelled = false;
    ListCalendar();
}

void frmViewCalendar::deleteOrphan(qint32 itemId)
{
    const Platform::LifeGuard guard(this);
    const Panels::PanelServices told = services().titled(windowTitle());
    // The question comes first and the guard second, because the window can disappear while the
    // cook is answering.
    if (told.ask(17057, Panels::PanelServices::Buttons::YesNo) != Platform::MessageAnswer::Yes ||
        !guard.alive())
        return;
    TW3Lib::Application* application = library().application();
    // The entry is loaded afresh by its ID and freed on return; the grid holds no entry objects.
    std::unique_ptr<QObject> entry(
        application ? application->GetItem(TW3Lib::twItemType::Calendar, itemId) : nullptr);
    auto* note = qobject_cast<TW3Lib::Calendar*>(entry.get());
    // An entry that cannot be loaded, is not a Calendar or does not delete with result 0 gives the
    // same warning, and the list stays unchanged.
    if (!note || note->Delete() != 0) {
        told.tell(17058, Platform::MessageRequest::Icon::Warning);
        return;
    }
    // A deletion counts as a change, so the caller is told that the dialog was not cancelled.
    library().dialogCancelled = false;
    ListCalendar();
}

} // namespace pnlCalendar
