// The calendar library's dialogs: skipping, the entries of a day, the options, the reminder
// entry and the reminder window, against a logged-on copy of the shipped databases.
#include "CalendarList.h"
#include "Dialog.h"
#include "GridRows.h"
#include "LibraryPanelFixture.h"
#include "RecordMode.h"
#include "basCalendar.h"
#include "frmAddCalendar.h"
#include "frmAddReminder.h"
#include "frmOptionsCalendar.h"
#include "frmSkipOccurrence.h"
#include "frmViewCalendar.h"
#include "frmViewReminder.h"

#include <Application.h>
#include <Calendar.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <DateBox.h>
#include <DayItem.h>
#include <DayItems.h>
#include <FlatButton.h>
#include <MonthView.h>
#include <Options.h>
#include <Recipe.h>
#include <Results.h>
#include <basServer.h>
#include <twEnums.h>
#include <vbalCommandBar.h>
#include <vbalGrid.h>

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QTest>

namespace {

// The helpers write rows straight into the calendar table and read them back by SQL, so a test
// decides exactly which days exist and which are done, and checks the stored result independently
// of the dialogs.
class CalendarDialogsTest : public LibraryPanelTest<pnlCalendar::Dialog>
{
protected:
    CalendarDialogsTest() : LibraryPanelTest(QSize(800, 560)) {}

    // An entry's day is stored as its midnight; the time of day has a column of its own.
    static QDateTime midnight(const QDate& day) { return QDateTime(day, QTime(0, 0)); }
    // A note of its own with further occurrences: one row per day, the first the note itself.
    qint32 repeatingNote(const QString& name, const QList<QDate>& days, int completedCount = 0)
    {
        // The list must hold at least one day. The first row is completed as soon as
        // completedCount is above zero.
        const qint32 note = insert(QStringLiteral("INSERT INTO calendar (name, date, parent_table, "
                                                  "completed_yn) VALUES (?, ?, 'calendar', ?)"),
                                   QStringLiteral("calendar"),
                                   {name, midnight(days.front()), completedCount > 0 ? 1 : 0});
        // The note is its own parent, and its id is known only after the insert, so the link needs
        // a second statement.
        execute(QStringLiteral("UPDATE calendar SET parent_id = id WHERE id = ?"), {note});
        // Starts at 1 because the first day is the note itself. With completedCount 1 the test 1 <
        // 1 fails, so the first day alone is done; with 2 the second day is done too.
        for (int i = 1; i < days.size(); ++i)
            execute(QStringLiteral("INSERT INTO calendar (name, date, parent_table, parent_id, "
                                   "completed_yn) VALUES (?, ?, 'calendar', ?, ?)"),
                    {name, midnight(days.at(i)), note, i < completedCount ? 1 : 0});
        return note;
    }
    // Open means not deleted here: completed days are returned as well. That is why a completed
    // first day stays in the lists the tests expect after a skip.
    QList<QDate> openDays(qint32 owner)
    {
        // The days come back as one comma-separated text in date order, since scalar reads a
        // single value. Without any rows the text is empty, and skipping empty parts then gives an
        // empty list.
        const QString joined =
            scalar(database(),
                   QStringLiteral("SELECT group_concat(day, ',') FROM (SELECT date(date) AS day "
                                  "FROM calendar WHERE parent_table = 'calendar' AND parent_id = ? "
                                  "AND deleted_yn = 0 ORDER BY date)"),
                   {owner})
                .toString();
        QList<QDate> days;
        for (const QString& day : joined.split(QLatin1Char(','), Qt::SkipEmptyParts))
            days << QDate::fromString(day, Qt::ISODate);
        return days;
    }
    // Uses the system's locale, so the expected texts hold whatever date format the machine is set
    // to.
    static QString shortDate(const QDate& day)
    {
        return QLocale::system().toString(day, QLocale::ShortFormat);
    }
};

// The options follow the owner's occurrences; the one chosen is skipped and the date handed
// back.
TEST_F(CalendarDialogsTest, TheSkipDialogSkipsTheChosenOccurrences)
{
    const QList<QDate> days{QDate(2026, 3, 2), QDate(2026, 3, 9), QDate(2026, 3, 16),
                            QDate(2026, 3, 23)};
    // The first of the four days is already completed, which makes 9 March the first open one.
    const qint32 note = repeatingNote(QStringLiteral("Bake bread"), days, 1);
    std::unique_ptr<QObject> owner(application().GetItem(TW3Lib::twItemType::Calendar, note));
    bag.Add(QStringLiteral("Caller"), QStringLiteral("note"));
    // The scheduler is taken from the owning note, so the note object is kept for the whole test.
    bag.Add(QStringLiteral("Scheduler"), owner->property("Scheduler"));
    // 16 March is the given day. An open occurrence lies before it and it is open itself, which is
    // why options 1 and 2 are both expected to be enabled.
    bag.Add(QStringLiteral("Date"), midnight(days.at(2)));
    // The helper returns whether the dialog counts as cancelled, so false stands for a confirmed
    // skip.
    EXPECT_FALSE(show<pnlCalendar::frmSkipOccurrence>(
        "SkipOccurrence", Panels::RecordNone, [&](pnlCalendar::frmSkipOccurrence* window) {
            EXPECT_TRUE(window->option(0)->isChecked());
            EXPECT_EQ(window->option(0)->text(),
                      QStringLiteral("Skip the first open note (%1)").arg(shortDate(days.at(1))));
            EXPECT_TRUE(window->option(1)->isEnabled());
            EXPECT_TRUE(window->option(2)->isEnabled());
            // Option 1 skips the given day itself, not the first open one that option 0 names.
            window->option(1)->click();
            window->confirm();
        }));
    // Just 16 March is gone. 2 March is still there because a completed day is not a deleted one.
    EXPECT_EQ(openDays(note), (QList<QDate>{days.at(0), days.at(1), days.at(3)}));
    // The dialog has taken its inputs out of the bag and left the skipped date as its answer.
    EXPECT_EQ(bag.Count(), 1);
    EXPECT_EQ(TW3Lib::basServer::toDateTime(bag.valueOr(QStringLiteral("Date"))).date(),
              days.at(2));

    // Nothing open before the first day, nor on a completed one; nothing open at all shows
    // the given day.
    bag.Clear();
    bag.Add(QStringLiteral("Caller"), QStringLiteral("note"));
    bag.Add(QStringLiteral("Scheduler"), owner->property("Scheduler"));
    // 2 March is both the first day and completed, so the given day cannot be skipped and nothing
    // open lies before it.
    bag.Add(QStringLiteral("Date"), midnight(days.at(0)));
    EXPECT_FALSE(show<pnlCalendar::frmSkipOccurrence>(
        "SkipOccurrence", Panels::RecordNone, [](pnlCalendar::frmSkipOccurrence* window) {
            EXPECT_FALSE(window->option(1)->isEnabled());
            EXPECT_FALSE(window->option(2)->isEnabled());
            // Option 3 skips everything still open, here 9 and 23 March; the completed 2 March
            // remains.
            window->option(3)->click();
            window->confirm();
        }));
    EXPECT_EQ(openDays(note), QList<QDate>{days.at(0)});
    bag.Clear();
    bag.Add(QStringLiteral("Caller"), QStringLiteral("note"));
    bag.Add(QStringLiteral("Scheduler"), owner->property("Scheduler"));
    // No occurrence is open any more, so even the preselected option 0 is disabled. It stays
    // checked, and its text falls back on the given day, 23 March.
    bag.Add(QStringLiteral("Date"), midnight(days.at(3)));
    EXPECT_TRUE(show<pnlCalendar::frmSkipOccurrence>(
        "SkipOccurrence", Panels::RecordNone, [&](pnlCalendar::frmSkipOccurrence* window) {
            EXPECT_FALSE(window->option(0)->isEnabled());
            EXPECT_TRUE(window->option(0)->isChecked());
            EXPECT_TRUE(window->option(0)->text().endsWith(shortDate(days.at(3)) + ")"));
            window->cancel();
        }));

    // Without a Scheduler the window never shows.
    bag.Clear();
    bag.Add(QStringLiteral("Caller"), QStringLiteral("note"));
    bag.Add(QStringLiteral("Date"), midnight(days.at(3)));
    // Show is called directly because there will be no window for a callback to act on. True is
    // the cancelled answer.
    EXPECT_TRUE(dialog.Show(QStringLiteral("SkipOccurrence"), &bag));
}

// A day's entries with their times and notes; the commands follow the selected entry, and a
// skip through the nested dialog lists the day again and answers "not cancelled".
TEST_F(CalendarDialogsTest, TheEntriesDialogListsADayAndFollowsTheSelection)
{
    const QDate day(2026, 5, 20);
    // The occurrence a week later shows at the end that skipping one day leaves the rest of the
    // series alone.
    const qint32 note = repeatingNote(QStringLiteral("Market"), {day, day.addDays(7)});
    // The two lines of notes should make this row taller than the one without notes, and the time
    // should place it second.
    execute(
        QStringLiteral("UPDATE calendar SET time = '09:30', notes = 'Eggs\nFlour' WHERE id = ?"),
        {note});
    // A completed entry owned by another table, to be compared with the open note when the
    // commands are checked.
    execute(QStringLiteral("INSERT INTO calendar (name, date, parent_table, parent_id, "
                           "completed_yn) VALUES ('Old list', ?, 'shopping', 1, 1)"),
            {midnight(day)});
    m_host.show();
    auto* panel = makePanel<CalendarList>("CalendarList");
    bag.Add(QStringLiteral("Date"), midnight(day));
    // The panel is passed along because the dialog's item menu hands its commands to it.
    bag.Add(QStringLiteral("ParentCtl"), QVariant::fromValue<QObject*>(panel));
    EXPECT_FALSE(show<pnlCalendar::frmViewCalendar>(
        "ViewCalendar", Panels::RecordNone, [&](pnlCalendar::frmViewCalendar* window) {
            vbalGrid* grid = window->grid();
            ASSERT_EQ(grid->Rows(), 2);
            // An entry without a time comes first.
            EXPECT_EQ(grid->CellText(1, QStringLiteral("DateTime")).toString(), shortDate(day));
            EXPECT_EQ(grid->CellText(1, QStringLiteral("Type")).toString(),
                      QStringLiteral("Shopping List"));
            EXPECT_EQ(grid->CellText(2, QStringLiteral("DateTime")).toString(),
                      shortDate(day) + " - " +
                          QLocale::system().toString(QTime(9, 30), QLocale::ShortFormat));
            EXPECT_GT(grid->RowHeight(2), grid->RowHeight(1));
            CommandBarButtons* buttons = window->menus()->Buttons();
            // Row 1 is the completed shopping list entry: it can be neither skipped, reconciled
            // nor deleted.
            GridRows::clickCell(grid, 1, QStringLiteral("Name"));
            EXPECT_FALSE(window->skipButton()->Enabled());
            EXPECT_FALSE(
                buttons->Item(QStringLiteral("popCalendarViewItem_Reconcile"))->isEnabled());
            EXPECT_FALSE(buttons->Item(QStringLiteral("popCalendarViewItem_Delete"))->isEnabled());
            // Row 2 is the open note. Skip and Delete come on with the new selection, while Cook
            // stays off because the entry does not belong to a recipe.
            GridRows::clickCell(grid, 2, QStringLiteral("Name"));
            EXPECT_TRUE(window->skipButton()->Enabled());
            EXPECT_TRUE(buttons->Item(QStringLiteral("popCalendarViewItem_Delete"))->isEnabled());
            EXPECT_FALSE(buttons->Item(QStringLiteral("popCalendarViewItem_Cook"))->isEnabled());
            EXPECT_EQ(buttons->Item(QStringLiteral("popCalendarViewItem_Details"))->Caption(),
                      QStringLiteral("Edit Calendar Entry..."));
            // Has to be set up before the click: the click does not return until the nested dialog
            // has closed, so nothing after it could operate that dialog.
            whenShownActive<pnlCalendar::frmSkipOccurrence>(
                [](pnlCalendar::frmSkipOccurrence* skip) {
                    skip->option(1)->click();
                    skip->confirm();
                });
            QTest::mouseClick(window->skipButton(), Qt::LeftButton);
            // The skipped note has left the list while the window is still open; the shopping list
            // entry remains.
            EXPECT_EQ(grid->Rows(), 1);
            // Cancelling here does not make the outer call return true, because the skip has
            // already set the library's flag to not cancelled.
            window->cancel();
        }));
    // 20 May has been skipped, 27 May is kept.
    EXPECT_EQ(openDays(note), QList<QDate>{day.addDays(7)});
}

// Delete on a note goes to the panel, which deletes it without a question and lists again.
TEST_F(CalendarDialogsTest, DeleteFromTheEntriesDialogRemovesTheNote)
{
    const QDate day(2026, 5, 21);
    const qint32 note = repeatingNote(QStringLiteral("Sharpen knives"), {day});
    m_host.show();
    auto* panel = makePanel<CalendarList>("CalendarList");
    bag.Add(QStringLiteral("Date"), midnight(day));
    bag.Add(QStringLiteral("ParentCtl"), QVariant::fromValue<QObject*>(panel));
    // Drops earlier messages, so the check below sees those of the deletion alone.
    messages.clear();
    show<pnlCalendar::frmViewCalendar>(
        "ViewCalendar", Panels::RecordNone, [](pnlCalendar::frmViewCalendar* window) {
            GridRows::clickCell(window->grid(), 1, QStringLiteral("Name"));
            CommandBarButton* remove =
                window->menus()->Buttons()->Item(QStringLiteral("popCalendarViewItem_Delete"));
            ASSERT_TRUE(remove);
            remove->trigger();
            // The list is read again while the window is open, so the deleted note must be gone
            // before it closes.
            EXPECT_EQ(window->grid()->Rows(), 0);
            window->cancel();
        });
    EXPECT_TRUE(messages.messages().empty());
    // The condition on deleted_yn lets the check pass for a row that is marked as deleted as well
    // as for one that is removed.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM calendar WHERE id = ? AND deleted_yn = 0"),
                    {note}),
              0);
}

// OK writes the first day, the scheme and all six colours; a first day outside the week
// leaves nothing to choose, and OK then writes nothing.
TEST_F(CalendarDialogsTest, TheOptionsWriteTheFirstDayAndEveryColour)
{
    TW3Lib::Options* options = application().Options();
    // The stored number counts from Sunday as 1, so 4 is Wednesday, which QLocale numbers 3
    // because it counts from Monday.
    options->setCalendarFirstDayofWeek(4);
    options->setCalendarSchemeType(0);
    // Remembered before the dialog opens, to compare with the swatch shown and with the colour
    // written on OK.
    const qint32 standardNotes = options->CalendarSchemeColor(TW3Lib::twItemType::Calendar);
    EXPECT_FALSE(show<pnlCalendar::frmOptionsCalendar>(
        "OptionsCalendar", Panels::RecordNone, [&](pnlCalendar::frmOptionsCalendar* window) {
            EXPECT_EQ(window->firstDayBox()->currentText(),
                      QLocale::system().dayName(3, QLocale::LongFormat));
            // Under scheme 0 the colours cannot be changed; choosing scheme 1 below enables the
            // button at once.
            EXPECT_FALSE(window->selectButton(4)->Enabled());
            EXPECT_EQ(window->swatchColour(4), standardNotes);
            // The box begins with Monday, so its index 0 is stored as 2.
            window->firstDayBox()->setCurrentIndex(0);
            window->schemeOption(1)->click();
            EXPECT_TRUE(window->selectButton(4)->Enabled());
            window->confirm();
        }));
    EXPECT_EQ(options->CalendarFirstDayofWeek(), 2);
    EXPECT_EQ(options->CalendarSchemeType(), 1);
    // No colour was changed after switching the scheme, so the one written has to equal the
    // standard one shown at the start.
    EXPECT_EQ(options->CalendarSchemeColor(TW3Lib::twItemType::Calendar), standardNotes);

    // Days run from 1 to 7, so 9 matches no entry and the box is left without a selection.
    options->setCalendarFirstDayofWeek(9);
    EXPECT_TRUE(show<pnlCalendar::frmOptionsCalendar>(
        "OptionsCalendar", Panels::RecordNone, [](pnlCalendar::frmOptionsCalendar* window) {
            EXPECT_EQ(window->firstDayBox()->currentIndex(), -1);
            window->schemeOption(0)->click();
            window->confirm();
        }));
    // Both values are as before, although scheme 0 was chosen and OK pressed: without a valid
    // first day the scheme is not written either, and the dialog answers as cancelled.
    EXPECT_EQ(options->CalendarFirstDayofWeek(), 9);
    EXPECT_EQ(options->CalendarSchemeType(), 1);
}

// A recipe kept in the calendar gets its preparation reminders days ahead, named after the
// recipe; when one of them cannot be saved, none of the entries is kept.
TEST_F(CalendarDialogsTest, AReminderSavesItsEntriesTogetherOrNotAtAll)
{
    const qint32 onion =
        insert(QStringLiteral("INSERT INTO ingredients (name) VALUES ('Onion')"), "ingredients");
    const qint32 chopped =
        insert(QStringLiteral("INSERT INTO preparation (name) VALUES ('chopped')"), "preparation");
    // calendar_yn marks the recipe as kept in the calendar, which the advance reminders depend on.
    const qint32 stew = insert(
        QStringLiteral("INSERT INTO recipes (name, calendar_yn) VALUES ('Stew', TRUE)"), "recipes");
    // This ingredient has to be chopped two days ahead, so it should lead to an advance entry on 8
    // June for a meal on 10 June.
    execute(QStringLiteral("INSERT INTO recipes_items (recipe_id, counter, \"type\", ing_id, qty, "
                           "prep_id, prep_days) VALUES (?, 1, 1, ?, '1', ?, 2)"),
            {stew, onion, chopped});
    // Has preparation days but no preparation. It should add no entry, so the final count is 2 and
    // not 3.
    execute(QStringLiteral("INSERT INTO recipes_items (recipe_id, counter, \"type\", ing_id, qty, "
                           "prep_days) VALUES (?, 2, 1, ?, '2', 3)"),
            {stew, onion});
    std::unique_ptr<QObject> recipe(application().GetItem(TW3Lib::twItemType::Recipe, stew));
    const QDate day(2026, 6, 10);
    // Runs the same dialog for the failing and the working save, with the expected answer as its
    // argument. The bag is cleared first so that nothing from the earlier run is carried over.
    const auto remind = [&](bool expectCancelled) {
        bag.Clear();
        bag.Add(QStringLiteral("Parent"), QVariant::fromValue<QObject*>(recipe.get()));
        EXPECT_EQ(show<pnlCalendar::frmAddReminder>(
                      "AddReminder", Panels::RecordNone,
                      [&](pnlCalendar::frmAddReminder* window) {
                          // Tomorrow is the suggested day. It is checked before the test puts in
                          // its own date.
                          EXPECT_EQ(
                              TW3Lib::basServer::toDateTime(window->dateBox()->Value()).date(),
                              QDate::currentDate().addDays(1));
                          EXPECT_EQ(window->timeBox()->currentIndex(), 19);
                          window->dateBox()->setValue(midnight(day));
                          window->confirm();
                          // A failed save leaves the window open, and it has to be cancelled here
                          // or the call to show would not end. After a successful save the window
                          // is already gone.
                          if (window->isVisible())
                              window->cancel();
                      }),
                  expectCancelled);
    };
    // The advance entry is refused: the main entry goes too, and the cook is told.
    execute(QStringLiteral("CREATE TEMP TRIGGER refuse_advance BEFORE INSERT ON calendar WHEN "
                           "NEW.notes LIKE '%chopped%' BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    messages.clear();
    // The trigger aborts just the inserts whose notes mention chopped. The main entry can
    // therefore be written, and a count of zero shows that it was taken back together with the
    // refused one.
    remind(true);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM calendar WHERE name = 'Stew'")), 0);
    // One message for the whole save, not one for each entry.
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages().front().text,
              QStringLiteral("The calendar entry could not be saved."));

    execute(QStringLiteral("DROP TRIGGER refuse_advance"));
    remind(false);
    // The main entry and the one for chopping, both flagged as reminders.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM calendar WHERE name = 'Stew' AND "
                                   "reminder_yn = 1")),
              2);
    // Two days before 10 June, with the ingredient and its preparation named in the notes.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM calendar WHERE name = 'Stew' AND "
                                   "date(date) = '2026-06-08' AND notes LIKE '%Onion (chopped)%'")),
              1);
    // The bag hands back the main entry of 10 June, not the advance one.
    auto* saved =
        qobject_cast<TW3Lib::Calendar*>(bag.valueOr(QStringLiteral("Calendar")).value<QObject*>());
    ASSERT_TRUE(saved);
    EXPECT_EQ(TW3Lib::basServer::toDateTime(saved->EntryDate()).date(), day);
}

// The due text by minutes from now, rounded half to even.
TEST_F(CalendarDialogsTest, TheDueTextNamesTheSpan)
{
    const Panels::PanelServices services(basCalendar::Library());
    const QDateTime now(QDate(2026, 6, 1), QTime(12, 0, 30));
    // Negative minutes lie in the past. 90 and 150 are the telling cases, since 1.5 and 2.5 hours
    // both become 2 when a half goes to the even number; rounding halves up would give 3 for the
    // second.
    const struct
    {
        int minutes;
        const char* text;
    } cases[] = {{60, "Due in 1 hour"},     {0, "Due now"},         {-90, "2 hours overdue"},
                 {150, "Due in 2 hours"},   {1, "Due in 1 minute"}, {-45, "45 minutes overdue"},
                 {20160, "Due in 2 weeks"}, {2880, "Due in 2 days"}};
    for (const auto& each : cases)
        EXPECT_EQ(
            pnlCalendar::frmViewReminder::dueText(services, now.addSecs(each.minutes * 60), now),
            QLatin1String(each.text))
            << each.minutes;
}

// Dismissing the one row closes the window and snoozes nothing; closing snoozes what is
// still listed by the chosen time.
TEST_F(CalendarDialogsTest, TheReminderWindowSnoozesWhatIsLeftAtClosing)
{
    // 600 seconds ago, which the window should show as 10 minutes overdue.
    const QDateTime due = QDateTime::currentDateTime().addSecs(-600);
    std::vector<qint32> ids;
    for (const char* name : {"Thaw the chicken", "Soak the beans"}) {
        // The day and the time to the minute go into separate columns, and the combined moment
        // follows in the update below, once the id is known.
        const qint32 id = insert(QStringLiteral("INSERT INTO calendar (name, date, time, "
                                                "parent_table, reminder_yn) VALUES (?, ?, ?, "
                                                "'calendar', 1)"),
                                 QStringLiteral("calendar"),
                                 {QLatin1String(name), midnight(due.date()),
                                  due.time().toString(QStringLiteral("HH:mm"))});
        execute(QStringLiteral("UPDATE calendar SET parent_id = id, datetime = ? WHERE id = ?"),
                {due, id});
        ids.push_back(id);
    }
    // Runs the query anew on each call, so the second half of the test sees the changed rows.
    const auto reminders = [this] {
        auto results = std::make_unique<TW3Lib::Results>();
        results->setRows(database()->OpenRecordset(
            QStringLiteral("SELECT * FROM search_reminders ORDER BY id"), {}, false, 1, 1));
        return results;
    };
    std::unique_ptr<TW3Lib::Results> listed = reminders();
    // The bag holds a plain pointer, so the results must outlive the dialog.
    bag.Add(QStringLiteral("Reminders"), QVariant::fromValue<QObject*>(listed.get()));
    // Taken before the window opens, as the reference for the snoozed time.
    const QDateTime before = QDateTime::currentDateTime();
    EXPECT_TRUE(show<pnlCalendar::frmViewReminder>(
        "ViewReminder", Panels::RecordNone, [](pnlCalendar::frmViewReminder* window) {
            ASSERT_EQ(window->grid()->Rows(), 2);
            EXPECT_EQ(window->grid()->CellText(1, QStringLiteral("Due")).toString(),
                      QStringLiteral("10 minutes overdue"));
            // Index 7 of the snooze list is 4320 minutes, three days.
            window->snoozeBox()->setCurrentIndex(7);
            // Closing this way passes through closeEvent like the close box, so the answer is
            // cancelled although both reminders are snoozed.
            window->close();
        }));
    for (const qint32 id : ids) {
        // Loaded anew, so that the stored values are checked and not those of an object the window
        // used.
        std::unique_ptr<QObject> entry(application().GetItem(TW3Lib::twItemType::Calendar, id));
        auto* calendar = qobject_cast<TW3Lib::Calendar*>(entry.get());
        ASSERT_TRUE(calendar);
        const QDateTime moved(TW3Lib::basServer::toDateTime(calendar->EntryDate()).date(),
                              TW3Lib::basServer::toDateTime(calendar->EntryTime()).time());
        // Two minutes either way leave room for seconds lost in storing the time and for the time
        // the window was open.
        EXPECT_GE(moved.secsTo(before.addSecs(4320 * 60)), -120) << id;
        EXPECT_LE(moved.secsTo(before.addSecs(4320 * 60)), 120) << id;
    }

    // The first reminder is made due again and the second is taken out of the reminders, so one
    // row is left to dismiss.
    execute(QStringLiteral("UPDATE calendar SET datetime = ?, date = ? WHERE id = ?"),
            {due, midnight(due.date()), ids.front()});
    execute(QStringLiteral("UPDATE calendar SET reminder_yn = 0 WHERE id = ?"), {ids.back()});
    listed = reminders();
    // Assigning the new results has destroyed the old ones, and the bag still points at them until
    // it is cleared.
    bag.Clear();
    bag.Add(QStringLiteral("Reminders"), QVariant::fromValue<QObject*>(listed.get()));
    // Dismissing the last row closes the window by itself, without the close box, so this does not
    // count as cancelled.
    EXPECT_FALSE(show<pnlCalendar::frmViewReminder>(
        "ViewReminder", Panels::RecordNone, [](pnlCalendar::frmViewReminder* window) {
            ASSERT_EQ(window->grid()->Rows(), 1);
            QTest::mouseClick(window->findChild<kvcmctl1::FlatButton*>("cmdDismiss"),
                              Qt::LeftButton);
            EXPECT_FALSE(window->isVisible());
        }));
    // A snooze at closing would have moved the entry on; the flag shows that it was dismissed
    // instead.
    EXPECT_EQ(
        count(QStringLiteral("SELECT dismissed_yn FROM calendar WHERE id = ?"), {ids.front()}), 1);
}

} // namespace

namespace {

// A favourite recipe dropped on the calendar becomes an entry on the date box's day, linked to
// the recipe and shown in small type; a favourite of another kind adds nothing.
TEST_F(CalendarDialogsTest, AFavouriteRecipeBecomesAnEntryOnTheDateBoxDay)
{
    const qint32 stew = insert(
        QStringLiteral("INSERT INTO recipes (name, notes) VALUES ('Stew', 'Slow')"), "recipes");
    m_host.show();
    auto* panel = makePanel<CalendarList>("CalendarList");
    Parameters date;
    date.Add(QStringLiteral("Date"), midnight(QDate(2026, 5, 20)));
    // Sets the date box, which decides the day the dropped recipe is entered on; the month is then
    // shown so that the entry can be found in the view.
    panel->Refresh(&date);
    panel->ShowMonth(QDate(2026, 5, 20));
    std::vector<QString> stats;
    QObject::connect(panel, &Panels::PanelControl::Stat, panel,
                     [&stats](const QString& text, qint16) { stats.push_back(text); });
    // Both kinds go through the full sequence of start, item and end with the same id, so a kind
    // accepted by mistake would show up as extra messages or a second entry.
    for (const int kind : {14, 42}) {
        panel->FavoritesAddStarted(kind);
        panel->FavoritesItemAdded(kind, stew);
        panel->FavoritesAddEnded(kind);
    }
    EXPECT_EQ(stats,
              (std::vector<QString>{"Adding favorite recipes...", "Favorite recipes added."}));
    // Checks the link to the recipe, the day and the notes, which are taken over from the recipe.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM calendar WHERE name = 'Stew' AND "
                                   "parent_table = 'recipes' AND parent_id = ? AND "
                                   "date(date) = '2026-05-20' AND notes = 'Slow'"),
                    {stew}),
              1);
    // The month view must show the new entry too, without another refresh from the test.
    DayItems* items = panel->monthView()->DateItems(midnight(QDate(2026, 5, 20)));
    ASSERT_EQ(items->Count(), 1);
    EXPECT_EQ(items->Item(1)->Caption(), QStringLiteral("Stew"));
    EXPECT_EQ(items->Item(1)->Font()->pointSize(), 7);
}

} // namespace

namespace {

// Details on a note opens the note dialog over the entries, which stay open and list the
// renamed note; Flag marks an occurrence done.
TEST_F(CalendarDialogsTest, TheItemMenuEditsANoteAndFlagsAnOccurrence)
{
    const QDate day(2026, 5, 22);
    repeatingNote(QStringLiteral("Market"), {day});
    // Bake began a week earlier, so the row listed for 22 May is a further occurrence and not the
    // note itself.
    const qint32 weekly = repeatingNote(QStringLiteral("Bake"), {day.addDays(-7), day});
    m_host.show();
    auto* panel = makePanel<CalendarList>("CalendarList");
    // The main window answers the panel's forms with the library's dialogs.
    QObject::connect(
        panel, &Panels::PanelControl::Form, panel,
        [this](const QString& form, Parameters* parameters, bool* cancel, QVariant* mode) {
            // Each request gets a dialog of its own, set up with the fixture's server, language
            // and resources. The form's name loses its first four characters to become the name
            // the library looks up.
            pnlCalendar::Dialog routed;
            routed.setServer(&application());
            routed.setLanguageFile(dialog.languageFile());
            routed.setResourceFile(dialog.resourceFile());
            // The mode is optional; without a valid one the dialog is shown with 0.
            routed.setRecordMode(mode && mode->isValid() ? mode->toInt() : 0);
            *cancel = routed.Show(form.mid(4), parameters);
        });
    bag.Add(QStringLiteral("Date"), midnight(day));
    bag.Add(QStringLiteral("ParentCtl"), QVariant::fromValue<QObject*>(panel));
    show<pnlCalendar::frmViewCalendar>(
        "ViewCalendar", Panels::RecordNone, [this](pnlCalendar::frmViewCalendar* window) {
            vbalGrid* grid = window->grid();
            ASSERT_EQ(grid->Rows(), 2);
            // Rows are looked up by name, so the test does not depend on the order of two entries
            // without a time.
            const int market = GridRows::rowOf(grid, QStringLiteral("Name"), "Market");
            GridRows::clickCell(grid, market, QStringLiteral("Name"));
            // Prepared before the menu item is triggered, because the trigger returns only after
            // the note dialog has closed.
            whenShownActive<pnlCalendar::frmAddCalendar>([](pnlCalendar::frmAddCalendar* note) {
                EXPECT_EQ(note->windowTitle(), QStringLiteral("Edit Calendar Note"));
                note->nameBox()->setText(QStringLiteral("Farmers market"));
                note->confirm();
            });
            window->menus()
                ->Buttons()
                ->Item(QStringLiteral("popCalendarViewItem_Details"))
                ->trigger();
            ASSERT_TRUE(window->isVisible());
            // The new name appears without reopening the window, so the list was read again after
            // the edit.
            EXPECT_GT(GridRows::rowOf(grid, QStringLiteral("Name"), "Farmers market"), 0);
            // Looked up after the edit, since the rows may have moved when the list was read
            // again.
            GridRows::clickCell(grid, GridRows::rowOf(grid, QStringLiteral("Name"), "Bake"),
                                QStringLiteral("Name"));
            window->menus()->Buttons()->Item(QStringLiteral("popCalendarViewItem_Flag"))->trigger();
            window->cancel();
        });
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM calendar WHERE name = 'Farmers market'")),
              1);
    // Looks for the occurrence of 22 May under its parent's id, so flagging the first Bake of 15
    // May instead would not satisfy it.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM calendar WHERE parent_id = ? AND "
                                   "completed_yn = 1 AND date(date) = ?"),
                    {weekly, day.toString(Qt::ISODate)}),
              1);
}

} // namespace
