// The calendar panel's commands: its menus and those of the entries dialog, which hands the
// entry chosen there to the panel.
#include "CalendarList.h"

#include "CalendarEntryKinds.h"
#include "LibraryContext.h"
#include "RecordMode.h"
#include "basCalendar.h"
#include "frmViewCalendar.h"

#include <Application.h>
#include <Calendar.h>
#include <CommandBarButton.h>
#include <DateBox.h>
#include <DayItem.h>
#include <DayItems.h>
#include <MonthView.h>
#include <Scheduler.h>
#include <Swallowed.h>
#include <Variant.h>
#include <basServer.h>
#include <twEnums.h>

#include <QApplication>

#include <memory>

namespace CalendarCommandParts {

// A day as a date-time at 00:00, the form in which parameter bags, entry dates and the month view
// receive it here.
QDateTime midnightOf(const QDate& day)
{
    return QDateTime(day, QTime(0, 0));
}

// Null both when no window is current and when the current one is of another type, so callers need
// a single test.
pnlCalendar::frmViewCalendar* shownEntries()
{
    return qobject_cast<pnlCalendar::frmViewCalendar*>(basCalendar::CurrentForm());
}

// Commands that go on in another panel close the entries dialog first.
bool leavesTheEntries(const QString& key, const QString& parentTable)
{
    // These keys close the dialog whatever entry is chosen.
    static const QStringList leaving{QStringLiteral("popCalendarViewItem_Cook"),
                                     QStringLiteral("popCalendarViewAdd_Recipe"),
                                     QStringLiteral("popCalendarViewAdd_ShopList"),
                                     QStringLiteral("popCalendarViewAdd_MealPlan")};
    // Details closes it only for an owner with a panel. A note ("calendar" in any letter case)
    // opens in a nested dialog, so the entries stay behind it.
    return leaving.contains(key) ||
           (key == QLatin1String("popCalendarViewItem_Details") &&
            parentTable.compare(QLatin1String("calendar"), Qt::CaseInsensitive) != 0);
}

// What a favourite of the favourites pane is (twObjectClass), the record it fetches and the
// status texts while it is added and once it is.
struct FavouriteKind
{
    // Compared with the ItemType the Favorites slots receive; it is a different numbering from
    // itemType, which goes to fetch and GetItem.
    int objectClass;
    int itemType;
    qint32 adding;
    qint32 added;
};
// Class 18, for example, fetches a ShoppingList and shows text 8012 when adding starts and 8013
// when it ends.
constexpr FavouriteKind kFavouriteKinds[] = {{14, TW3Lib::twItemType::Recipe, 8155, 8156},
                                             {18, TW3Lib::twItemType::ShoppingList, 8012, 8013},
                                             {61, TW3Lib::twItemType::MealPlan, 9294, 9295}};

const FavouriteKind* favouriteKindOf(int objectClass)
{
    for (const FavouriteKind& kind : kFavouriteKinds)
        if (kind.objectClass == objectClass)
            return &kind;
    // Null stands for a class the calendar does not take; the callers then skip their work for it.
    return nullptr;
}

// Report definition 18: the calendar entries of a month.
constexpr qint32 kCalendarMonthReport = 18;

} // namespace CalendarCommandParts

using namespace CalendarCommandParts;

// Ties each menu key to its handler. The handlers read m_chosen when they run, so ButtonClick has
// to call readChosenEntry before it runs a command.
void CalendarList::declareCommands()
{
    const auto add = [this](const char* key, std::function<void()> command) {
        commands().add(QLatin1String(key), std::move(command));
    };
    add("popCalendarListTitle_Today", [this] { ShowDay(QDate::currentDate()); });
    add("popCalendarListTitle_Week", [this] { ShowWeek(QDate::currentDate()); });
    add("popCalendarListTitle_Month", [this] { ShowMonth(QDate::currentDate()); });
    add("popCalendarList_View", [this] { OpenCalendarEntries(); });
    // Paired keys are the same command in the entries dialog's menu and in the panel's own.
    for (const char* key : {"popCalendarViewAdd_MealPlan", "popCalendarList_MealPlan"})
        add(key, [this] { AddMealPlan(); });
    // No bag goes along here or for a recipe; of the three add tasks only the meal plan gets the
    // day.
    for (const char* key : {"popCalendarViewAdd_ShopList", "popCalendarList_ShopList"})
        add(key, [this] { Q_EMIT Task(QStringLiteral("TaskShoppingListChange"), nullptr); });
    for (const char* key : {"popCalendarViewAdd_Recipe", "popCalendarList_Recipe"})
        add(key, [this] { Q_EMIT Task(QStringLiteral("TaskRecipeChange"), nullptr); });
    // The null entry makes EditCalendarEntry create a new note.
    for (const char* key :
         {"popCalendarViewAdd_Calendar", "popCalendarList_Calendar", "popCalendarViewItem_Add"})
        add(key, [this] { EditCalendarEntry(nullptr, Panels::RecordAdd); });
    for (const char* key : {"popCalendarViewEdit_Flag", "popCalendarViewItem_Flag"})
        add(key, [this] { FlagEntryCompleted(); });
    add("popCalendarReconcile_Quick", [this] { ReconcileShoppingList(true); });
    // readChosenEntry leaves the entries dialog open for the reconcile keys. The advanced way goes
    // on in another panel, so the dialog is closed here, after the list has been handed over; the
    // quick way keeps it open.
    add("popCalendarReconcile_Advanced", [this] {
        ReconcileShoppingList(false);
        if (m_fromReconcileMenu)
            if (pnlCalendar::frmViewCalendar* entries = shownEntries())
                entries->reject();
    });
    add("popCalendarViewItem_Details", [this] { OpenEntryDetails(); });
    add("popCalendarViewItem_Cook", [this] { CookRecipe(); });
    add("popCalendarViewItem_Skip", [this] { SkipEntryOccurrence(); });
    add("popCalendarViewItem_Delete", [this] { DeleteEntry(); });
}

// Reads the chosen entry, runs the command, then lets an entries dialog that is still shown list
// its entries again. A null button does nothing.
void CalendarList::ButtonClick(CommandBarButton* button)
{
    if (!button)
        return;
    if (TW3Lib::Application* application = library().application())
        application->PlaySound(TW3Lib::twSoundClickMenu);
    // A command may open dialogs or switch panels, and this panel can be destroyed meanwhile;
    // after the run no member may be touched before this pointer is tested.
    const QPointer<CalendarList> alive(this);
    Platform::guardCommand("calendar command", "the command ends where it failed", [&] {
        // Both steps share one guard: if reading the entry throws, the command does not run with
        // half-read values.
        readChosenEntry(button->Key());
        commands().run(*button);
    });
    if (!alive)
        return;
    // Looked up afresh, because the command itself may have closed the dialog.
    if (pnlCalendar::frmViewCalendar* entries = shownEntries())
        entries->ListCalendar();
}

// Copies what is chosen in the entries dialog into m_chosen, and closes the dialog when the
// command leads elsewhere.
void CalendarList::readChosenEntry(const QString& key)
{
    // Reset first, so a command from the panel's own menu cannot act on the entry of an earlier
    // one: its ids stay 0 and fetch returns null.
    m_chosen = ChosenEntry();
    m_fromReconcileMenu = false;
    pnlCalendar::frmViewCalendar* entries = shownEntries();
    if (!entries)
        return;
    // Id, date and parent are read before the dialog may be rejected below.
    entries->GetDetails(m_chosen.itemId, m_chosen.itemDate);
    entries->GetParent(m_chosen.parentTable, m_chosen.parentId);
    if (leavesTheEntries(key, m_chosen.parentTable))
        entries->reject();
    else
        m_fromReconcileMenu = key.left(20) == QLatin1String("popCalendarReconcile");
}

// The day shown in the date box, or today when the box holds no valid date; callers therefore
// always get a valid day.
QDate CalendarList::dateBoxDay() const
{
    const QDate day = TW3Lib::basServer::toDateTime(m_dbxDate->Value()).date();
    return day.isValid() ? day : QDate::currentDate();
}

// Loads a record, which the caller then owns. An id of 0 or less gives null, as does a missing
// application, so commands without a chosen entry end quietly.
QObject* CalendarList::fetch(int itemType, qint32 id) const
{
    TW3Lib::Application* application = library().application();
    return application && id > 0 ? application->GetItem(itemType, id) : nullptr;
}

void CalendarList::OpenCalendarEntries()
{
    ::Parameters* bag = OwnParameters();
    // The panel reuses one bag, so the values of the previous command have to go first.
    bag->Clear();
    bag->Add(QStringLiteral("Date"), midnightOf(dateBoxDay()));
    bag->Add(QStringLiteral("ParentCtl"), QVariant::fromValue<QObject*>(this));
    const QPointer<CalendarList> alive(this);
    // The day is asked for again after the dialog, not kept from before it. The order of the test
    // matters: alive only tells something once raiseForm has returned.
    if (raiseForm(QStringLiteral("FormViewCalendar")) && alive)
        RefreshToDate(dateBoxDay());
}

// A new note (no entry) on the date box's day, or a note opened for editing; the note dialog
// saves it.
void CalendarList::EditCalendarEntry(QObject* entry, int mode)
{
    // Owns only an entry created here and frees it on return; an entry passed in stays with the
    // caller.
    std::unique_ptr<QObject> made;
    if (!entry) {
        TW3Lib::Application* application = library().application();
        made.reset(application ? application->CreateItem(TW3Lib::twItemType::Calendar) : nullptr);
        entry = made.get();
    }
    // Reached with null when there is no application or it creates no entry.
    if (!entry)
        return;
    ::Parameters* bag = OwnParameters();
    bag->Clear();
    bag->Add(QStringLiteral("Calendar"), QVariant::fromValue<QObject*>(entry));
    bag->Add(QStringLiteral("Date"), midnightOf(dateBoxDay()));
    const QPointer<CalendarList> alive(this);
    if (!raiseForm(QStringLiteral("FormAddCalendar"), mode) || !alive)
        return;
    // The note dialog clears the bag and puts the entry back under "Calendar" when it is
    // confirmed, so the answer is read from there.
    auto* saved = qobject_cast<TW3Lib::Calendar*>(
        OwnParameters()->valueOr(QStringLiteral("Calendar")).value<QObject*>());
    // The saved date wins over the date box: a note opened on 3 May and moved to 10 May brings the
    // views to 10 May.
    const QDate day =
        saved ? TW3Lib::basServer::toDateTime(saved->EntryDate()).date() : dateBoxDay();
    RefreshToDate(day.isValid() ? day : dateBoxDay());
}

// The new plan itself is made by whoever handles the task; only the date box's day is passed on.
void CalendarList::AddMealPlan()
{
    ::Parameters* bag = OwnParameters();
    bag->Clear();
    bag->Add(QStringLiteral("Date"), midnightOf(dateBoxDay()));
    Q_EMIT Task(QStringLiteral("TaskMealPlanChange"), bag);
}

void CalendarList::FlagEntryCompleted()
{
    // The parent table decides the record type under which parentId is looked up.
    const pnlCalendar::CalendarEntryKind& kind = pnlCalendar::entryKindOf(m_chosen.parentTable);
    // The owner must outlive the use of the scheduler, which is reached through its property.
    std::unique_ptr<QObject> owner(fetch(kind.itemType, m_chosen.parentId));
    auto* scheduler = owner ? owner->property("Scheduler").value<TW3Lib::Scheduler*>() : nullptr;
    // The date picks the occurrence to flag. The views are refreshed only when flagging succeeded.
    if (scheduler && m_chosen.itemDate.isValid() && scheduler->FlagCompleted(m_chosen.itemDate))
        RefreshToDate(m_chosen.itemDate);
}

// Finds the scheduler as FlagEntryCompleted does, but leaves the skipping to a dialog, whose
// "Caller" text depends on the kind of owner.
void CalendarList::SkipEntryOccurrence()
{
    const pnlCalendar::CalendarEntryKind& kind = pnlCalendar::entryKindOf(m_chosen.parentTable);
    std::unique_ptr<QObject> owner(fetch(kind.itemType, m_chosen.parentId));
    auto* scheduler = owner ? owner->property("Scheduler").value<TW3Lib::Scheduler*>() : nullptr;
    if (!scheduler)
        return;
    ::Parameters* bag = OwnParameters();
    bag->Clear();
    bag->Add(QStringLiteral("Caller"), services().text(kind.skipText));
    bag->Add(QStringLiteral("Scheduler"), QVariant::fromValue<QObject*>(scheduler));
    bag->Add(QStringLiteral("Date"), midnightOf(m_chosen.itemDate));
    // Copied before the dialog opens, since another command run meanwhile would overwrite
    // m_chosen.
    const QDate day = m_chosen.itemDate;
    const QPointer<CalendarList> alive(this);
    if (raiseForm(QStringLiteral("FormSkipOccurrence")) && alive)
        RefreshToDate(day);
}

// Quick reconciling happens in a dialog over the calendar, the advanced one in another panel; they
// differ in who owns the list afterwards.
void CalendarList::ReconcileShoppingList(bool quick)
{
    std::unique_ptr<QObject> list(fetch(TW3Lib::twItemType::ShoppingList, m_chosen.parentId));
    if (!list)
        return;
    ::Parameters* bag = OwnParameters();
    bag->Clear();
    bag->Add(QStringLiteral("ShoppingList"), QVariant::fromValue<QObject*>(list.get()));
    // The quick form only borrows the list: the unique_ptr frees it when this branch returns.
    if (quick) {
        raiseForm(QStringLiteral("FormQuickReconcile"));
        return;
    }
    // The reconcile panel takes over the list it is handed.
    list.release();
    Q_EMIT Task(QStringLiteral("TaskShoppingReconcile"), bag);
}

// The owner's own panel, or the note dialog for a note.
void CalendarList::OpenEntryDetails()
{
    const pnlCalendar::CalendarEntryKind& kind = pnlCalendar::entryKindOf(m_chosen.parentTable);
    std::unique_ptr<QObject> record(fetch(kind.itemType, m_chosen.parentId));
    if (!record)
        return;
    // An empty parameter name marks a kind without a panel task of its own. The record is still
    // owned here and freed once the note dialog has returned.
    if (!*kind.parameter) {
        EditCalendarEntry(record.get(), Panels::RecordEdit);
        return;
    }
    // Recipes share one item type, so their task is chosen by RecipeType instead of the kind's
    // fixed task.
    const QString task = kind.itemType == TW3Lib::twItemType::Recipe
                             ? pnlCalendar::recipeTaskOf(Vb::CLng(record->property("RecipeType")))
                             : QLatin1String(kind.task);
    // Tested before release() below; at this point the unique_ptr still frees a record that has
    // nowhere to go.
    if (task.isEmpty())
        return;
    ::Parameters* bag = OwnParameters();
    bag->Clear();
    // From here on this method no longer frees the record; it travels in the bag with the task.
    bag->Add(QLatin1String(kind.parameter), QVariant::fromValue<QObject*>(record.release()));
    Q_EMIT Task(task, bag);
}

// No question is asked: only notes are deleted here, and their owners are gone or themselves.
void CalendarList::DeleteEntry()
{
    // Looks up the entry's own itemId, where the other commands load the owner through parentId.
    std::unique_ptr<QObject> entry(fetch(TW3Lib::twItemType::Calendar, m_chosen.itemId));
    auto* note = qobject_cast<TW3Lib::Calendar*>(entry.get());
    // Delete reports success as 0; on other results the views stay as they are.
    if (note && note->Delete() == 0)
        RefreshToDate(m_chosen.itemDate);
}

// The recipe is released into the bag as in OpenEntryDetails, so it outlives this call.
void CalendarList::CookRecipe()
{
    std::unique_ptr<QObject> recipe(fetch(TW3Lib::twItemType::Recipe, m_chosen.parentId));
    if (!recipe)
        return;
    ::Parameters* bag = OwnParameters();
    bag->Clear();
    bag->Add(QStringLiteral("Recipe"), QVariant::fromValue<QObject*>(recipe.release()));
    Q_EMIT Task(QStringLiteral("TaskRecipeCook"), bag);
}

// The first of three slots: started, one call per item, ended. The cancel flag is left untouched;
// classes the calendar does not take are passed over in FavoritesItemAdded.
void CalendarList::FavoritesAddStarted(int ItemType, bool*)
{
    if (const FavouriteKind* kind = favouriteKindOf(ItemType))
        Q_EMIT Stat(services().text(kind->adding), -1);
    // Stays off until FavoritesAddEnded, so the month view is not redrawn for each added item.
    m_mvwMonth->setRedraw(false);
}

// Copies the favourite's name and notes into a new entry on the date box's day, saves it and puts
// it straight into the month view without a new search.
void CalendarList::FavoritesItemAdded(int ItemType, qint32 ItemID)
{
    const FavouriteKind* kind = favouriteKindOf(ItemType);
    TW3Lib::Application* application = library().application();
    if (!kind || !application)
        return;
    // The entry is created only if the favourite's record was found.
    std::unique_ptr<QObject> record(fetch(kind->itemType, ItemID));
    auto* entry = qobject_cast<TW3Lib::Calendar*>(
        record ? application->CreateItem(TW3Lib::twItemType::Calendar) : nullptr);
    // Frees the entry on every way out; the month view is given just its name and id.
    const std::unique_ptr<TW3Lib::Calendar> held(entry);
    if (!entry)
        return;
    const QDate day = dateBoxDay();
    const QTime now = QTime::currentTime();
    // If one of the setters throws, the ones after it are skipped, yet the save below is still
    // tried.
    Platform::guardCommand("fill the favourite's entry", "the entry keeps what was set", [&] {
        entry->setParentRecord(record.get());
        entry->setName(Vb::CStr(record->property("Name")));
        entry->setEntryDate(midnightOf(day));
        // Seconds are dropped: 14:35:52 is stored as 14:35.
        entry->setEntryTime(QTime(now.hour(), now.minute()));
        entry->setNotes(record->property("Notes").toString());
    });
    // Save reports success as 0. An entry that was not saved must not appear in the month view.
    if (entry->Save() != 0)
        return;
    // The id, as text, is the item's key, so the entry has to be saved before it is added.
    DayItem* item = m_mvwMonth->DateItems(midnightOf(day))
                        ->Add(entry->Name(), QString::number(entry->ID()), -1);
    if (!item)
        return;
    // Works on a copy and sets a new font object, so other items that share the old font keep
    // their size.
    QFont font = item->Font() ? *item->Font() : QFont();
    font.setPointSize(7);
    item->setFont(std::make_shared<QFont>(font));
}

// Redrawing comes back for every class, because FavoritesAddStarted turned it off for every class
// too.
void CalendarList::FavoritesAddEnded(int ItemType)
{
    m_mvwMonth->setRedraw(true);
    if (const FavouriteKind* kind = favouriteKindOf(ItemType))
        Q_EMIT Stat(services().text(kind->added), -1);
}

// --- Printing ---

void CalendarList::PrintTo(QObject** printObject)
{
    if (!printObject)
        return;
    *printObject = nullptr;
    // The early returns stand before the wait cursor is set, so each set cursor has its restore.
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The panel keeps the report: the main window holds it only while it prints.
    Platform::guardCommand("prepare the calendar's report", "nothing is printed", [&] {
        // Replacing the report frees the one handed out before; a pointer from an earlier call is
        // invalid from here on.
        m_report.reset(application->GetItem(TW3Lib::twItemType::Report, kCalendarMonthReport));
        if (!m_report)
            return;
        // The layout's script reaches the report and the month view by these names.
        if (QObject* engine = m_report->property("ActiveReport").value<QObject*>()) {
            QMetaObject::invokeMethod(engine, "AddNamedItem", Q_ARG(QString, "Report"),
                                      Q_ARG(QObject*, m_report.get()));
            QMetaObject::invokeMethod(engine, "AddNamedItem", Q_ARG(QString, "Calendar"),
                                      Q_ARG(QObject*, m_mvwMonth));
        }
        // The range comes from the month view even while a day or week is shown.
        m_report->setProperty("Filter", monthReportFilter(m_mvwMonth->FirstDay().date(),
                                                          m_mvwMonth->LastDay().date()));
        *printObject = m_report.get();
    });
    // The pointer is set as the last guarded step, so a missing report or an exception leaves it
    // null and nothing is announced.
    if (*printObject)
        Q_EMIT Info(Panels::twPrinted);
    QApplication::restoreOverrideCursor();
}

// Leaves out deleted entries and includes both end days: for May, ItemDate runs from 1 May to 31
// May, each written by SqlDate.
QString CalendarList::monthReportFilter(const QDate& first, const QDate& last)
{
    const auto sqlDate = [](const QDate& day) {
        return Vb::CStr(TW3Lib::basServer::SqlDate(QDateTime(day, QTime(0, 0))));
    };
    return QStringLiteral("IsDeleted = FALSE AND (ItemDate >= ") + sqlDate(first) +
           QStringLiteral(" AND ItemDate <= ") + sqlDate(last) + QStringLiteral(")");
}
