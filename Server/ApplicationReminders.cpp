/*
 * Does the work that depends on the date and time: raising due reminders, extending recurring
 * shopping lists and meal plans, and booking due meal plans out of the pantry. A Ticker drives the
 * reminders through onReminderTimer, while CreateOccurrences and UpdateCabinet run when called and
 * report success as a bool. CreateOccurrences collects the recurring owners and passes each to
 * rollForward. UpdateCabinet takes all due plans out of the pantry first, then moves the plan
 * dates, and saves the pantry once at the end.
 */
#include "Application.h"

#include "Cabinet.h"
#include "CabinetItem.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "KvError.h"
#include "MainRecord.h"
#include "MealPlan.h"
#include "Namespace.h"
#include "OpenRows.h"
#include "Recordset.h"
#include "Results.h"
#include "Scheduler.h"
#include "Swallowed.h"
#include "Ticker.h"
#include "Variant.h"
#include "basServer.h"

#include <QDateTime>
#include <algorithm>
#include <memory>

#pragma push_macro("EOF")
#undef EOF

namespace TW3Lib {

using basServer::WriteTrace;

namespace {

constexpr qint32 kReminderInterval = 60000;
constexpr int kLookAheadMinutes = 30;

void traceDebug(const QString& text)
{
    WriteTrace(0, QStringLiteral("Application.") + text);
}

// Throws instead of returning null, so the callers need no test: a missing session ends in the
// catch of CreateOccurrences or UpdateCabinet and becomes false.
KvADO::Database* sessionDatabase(const Application* application)
{
    if (!application->Session() || !application->Session()->Database())
        throw KvError(91, QStringLiteral("Application"),
                      QStringLiteral("Object variable or With block variable not set"));
    return application->Session()->Database();
}

// Positions count from 1 in the order of the SELECT: in "SELECT id, plan_date", 1 is the id.
// Changing a column list means changing the numbers at the calls.
QVariant columnValue(const KvADO::Recordset* rows, int position)
{
    return rows->Fields()->Item(position)->Value();
}

// A count without a value is taken as 0, so the conversion never sees a null.
qint16 countValue(const QVariant& value)
{
    return Vb::isNull(value) || Vb::isEmpty(value) ? 0 : Vb::CInt(value);
}

// The recurring owners of one kind whose occurrences run out.
struct OccurrenceOwners
{
    // Pasted into the SQL text and also compared with parent_table, so it must be the exact table
    // name and come from code, not from input.
    QString table;
    int itemKind;
    QString trace;
};

} // namespace

// --- Reminders ---

void Application::SetReminderTimer(bool Start)
{
    traceDebug(QStringLiteral("SetReminderTimer(): ") +
               (Start ? QStringLiteral("True") : QStringLiteral("False")));
    try {
        // A running ticker is removed whatever Start says, so starting twice still leaves one
        // ticker.
        if (m_reminders) {
            // The object lives on until the event loop deletes it, so its interval and its
            // connection are ended at once; otherwise an old tick could still arrive.
            m_reminders->setInterval(0);
            m_reminders->disconnect(this);
            // Later, so that a handler of the tick may stop the timer that raised it.
            m_reminders->deleteLater();
            m_reminders = nullptr;
        }
        if (Start) {
            m_reminders = new Ticker(this);
            // Connected before the interval is set, so that no tick can come without a receiver.
            connect(m_reminders, &Ticker::ThatTime, this, &Application::onReminderTimer);
            m_reminders->setInterval(kReminderInterval);
        }
    } catch (const std::exception& error) {
        WriteTrace(-1, QStringLiteral("Application.SetReminderTimer()"), error);
    }
    traceDebug(QStringLiteral("SetReminderTimer(): Completed"));
}

void Application::onReminderTimer()
{
    // The clock is read here only, which lets RaiseDueReminders work for any given moment.
    RaiseDueReminders(QDateTime::currentDateTime());
}

void Application::RaiseDueReminders(const QDateTime& now)
{
    // The work is a lambda so that guardLoadStep can run it; each return inside ends this one
    // step, not the method.
    const auto raiseDue = [&] {
        if (!Session() || !Session()->Database() || Session()->Database()->ServerState() != 1)
            return;
        KvADO::Database* db = Session()->Database();
        // The window ends at the last minute the calendar can hold: past it the year has five
        // digits and the query would find nothing at all.
        static const QDateTime lastMinute(QDate(9999, 12, 31), QTime(23, 59));
        // At 10:00 the limit is 10:30, as 30 * 60 gives 1800 seconds. The query has no lower
        // bound, so overdue reminders that the view still lists come back on each tick.
        const QDateTime limit = std::min(now.addSecs(kLookAheadMinutes * 60), lastMinute);
        const QString statement =
            QStringLiteral("SELECT * FROM search_reminders WHERE datetime <= ") +
            Vb::CStr(basServer::SqlDateTime(limit, QStringLiteral("hh:nn")));
        OpenRows rows(db, db->OpenRecordset(statement, QVariantList(), false, 1, 1));
        if (!rows)
            return;
        rows->setActiveConnection(nullptr);
        // With nothing due, no signal is sent, so handlers can count on at least one row.
        if (rows->RecordCount() < 1)
            return;
        // The handlers see the rows detached, until they return.
        Results reminders;
        // The rows pass from the guard to the list, which is a local object. Handlers must copy
        // what they want to keep, and a queued connection would receive a dead pointer.
        reminders.setRows(rows.release());
        Q_EMIT Reminder(&reminders);
    };
    Platform::guardLoadStep("read the due reminders", "the next tick tries again", raiseDue);
}

// --- Roll-forward of recurring shopping lists and meal plans ---

bool Application::CreateOccurrences()
{
    try {
        traceDebug(QStringLiteral("CreateOccurrances(): Edition: ") + QString::number(Edition()));
        // Shopping lists are handled in each edition, meal plans only from edition 2 on. The item
        // kind must fit the table, because rollForward uses it to load the owner by its id.
        QList<OccurrenceOwners> passes{
            {QStringLiteral("shopping"), twItemType::ShoppingList,
             QStringLiteral("CreateOccurrances(): Loop through all shopping lists")}};
        if (Edition() >= 2)
            passes.append({QStringLiteral("mealplans"), twItemType::MealPlan,
                           QStringLiteral("CreateOccurrances(): Loop through all meal plans")});
        KvADO::Database* db = sessionDatabase(this);
        bool allSaved = true;
        for (const OccurrenceOwners& pass : std::as_const(passes)) {
            traceDebug(pass.trace);
            OpenRows owners(
                db,
                db->OpenRecordset(QStringLiteral("SELECT id, freq_range_start FROM ") + pass.table +
                                      QStringLiteral(" WHERE freq_setup_yn = TRUE AND ") +
                                      pass.table + QStringLiteral(".deleted_yn = FALSE"),
                                  QVariantList(), false, 1, 1));
            // A kind whose rows cannot be opened is passed over and does not change the result.
            if (!owners)
                continue;
            for (; !owners->isEOF(); owners->MoveNext()) {
                const qint32 id = Vb::CLng(columnValue(owners.get(), 1));
                // A failed save is remembered and the loop goes on with the next owner. An
                // exception, by contrast, leaves both loops and makes the whole call false.
                if (!rollForward(pass.table, pass.itemKind, id))
                    allSaved = false;
            }
        }
        return allSaved;
    } catch (const std::exception&) {
        return false;
    }
}

// Adds occurrences to one owner when its open ones run short. True also means that nothing had to
// be done or that the owner could not be extended; false comes only from a failed save.
bool Application::rollForward(const QString& table, int itemKind, qint32 id)
{
    KvADO::Database* db = sessionDatabase(this);
    traceDebug(
        QStringLiteral("CreateOccurrances(): Get completed/incomplete occurrances for id: ") +
        QString::number(id));
    qint16 open = 0;
    qint16 completed = 0;
    {
        OpenRows counts(
            db, db->OpenRecordset(QStringLiteral("SELECT completed, incompleted FROM "
                                                 "search_calendar_occurrences WHERE parent_table = "
                                                 "? AND parent_id = ?"),
                                  {table, id}, false, 1, 1));
        // Without a row the view has no occurrences for this owner, so there is no series to
        // extend.
        if (!counts || counts->isEOF())
            return true;
        const qint16 firstIncompleted = countValue(columnValue(counts.get(), 2));
        const qint16 firstCompleted = countValue(columnValue(counts.get(), 1));
        // The view may give one row for the open and one for the completed occurrences, in either
        // order. The first row is tested for open ones first, the second for completed ones. Rows
        // of (0 completed, 4 open) and (3 completed, 0 open) give open = 4 and completed = 3.
        if (firstIncompleted > 0)
            open = firstIncompleted;
        else if (firstCompleted > 0)
            completed = firstCompleted;
        counts->MoveNext();
        if (!counts->isEOF()) {
            const qint16 secondCompleted = countValue(columnValue(counts.get(), 1));
            const qint16 secondIncompleted = countValue(columnValue(counts.get(), 2));
            if (secondCompleted > 0)
                completed = secondCompleted;
            else if (secondIncompleted > 0)
                open = secondIncompleted;
        }
    }
    // Enough are left when the open ones lead by more than one: 5 open and 3 completed stop here,
    // 4 and 3 go on. Both counts are 0 to 32767, so the difference fits the type.
    if (static_cast<qint16>(open - completed) > 1)
        return true;

    traceDebug(QStringLiteral("CreateOccurrances(): Get last occurrance date"));
    QDateTime lastDate;
    {
        OpenRows last(db, db->OpenRecordset(
                              QStringLiteral("SELECT MAX(date) AS last_date FROM calendar WHERE "
                                             "deleted_yn = FALSE AND parent_table = ? AND "
                                             "parent_id = ?"),
                              {table, id}, false, 1, 1));
        // MAX gives a row even when no date matches, with NULL in it, so the end-of-rows test is
        // not enough and the validity test below is needed.
        if (last && !last->isEOF())
            lastDate = basServer::toDateTime(columnValue(last.get(), 1));
    }
    // Without a stored occurrence there is nothing to continue from; the other owners go on.
    if (!lastDate.isValid())
        return true;

    // The owner is loaded for this call only and deleted on return, so its new occurrences must be
    // saved before that.
    std::unique_ptr<QObject> made(GetItem(itemKind, id));
    auto* owner = qobject_cast<MainRecord*>(made.get());
    if (!owner)
        return true;
    TW3Lib::Scheduler* scheduler = owner->Scheduler();
    if (!scheduler)
        return true;
    // The series continues from the last stored date, not from its original start. Both settings
    // must be made before CreateOccurrences(), which builds the list from them.
    scheduler->setPatternStartDate(lastDate.date());
    scheduler->setDoStart(false);
    scheduler->CreateOccurrences();
    // A series with no date after its start (a one-off) has nothing to continue; saving the
    // empty list would only fail.
    if (scheduler->OccurrenceList().isEmpty())
        return true;
    return owner->Save() == twRecordSuccess;
}

// --- Pantry booking of meal plans that fell due ---

bool Application::UpdateCabinet()
{
    try {
        // Lower editions have nothing to book and report success before a database is even asked
        // for.
        if (Edition() < 2)
            return true;
        KvADO::Database* db = sessionDatabase(this);

        traceDebug(QStringLiteral("UpdateCabinet(): Search for meal plans that fall due"));
        // Remembers whether at least one plan changed the pantry; this alone decides about the
        // save at the end.
        bool decreased = false;
        {
            OpenRows due(
                db, db->OpenRecordset(QStringLiteral("SELECT mealplan_id, id, calendar.date FROM "
                                                     "search_mealplans_toupdate"),
                                      QVariantList(), false, 1, 1));
            if (!due)
                return false;
            for (; !due->isEOF(); due->MoveNext()) {
                // Column 1 is the plan and column 3 the due date. A plan with several due dates is
                // loaded and booked once for each row.
                const qint32 planId = Vb::CLng(columnValue(due.get(), 1));
                const QDateTime date = basServer::toDateTime(columnValue(due.get(), 3));
                std::unique_ptr<QObject> made(GetItem(twItemType::MealPlan, planId));
                auto* plan = qobject_cast<MealPlan*>(made.get());
                if (!plan)
                    continue;
                // Must come before the booking: the plans then change the pantry without saving
                // it, and a single save below covers them all.
                plan->setAutoSaveCabinet(false);
                if (plan->UpdateCabinet(date.date()))
                    decreased = true;
            }
        }

        traceDebug(QStringLiteral("UpdateCabinet(): Update meal plan date"));
        {
            OpenRows plans(
                db, db->OpenRecordset(QStringLiteral("SELECT id, plan_date FROM mealplans WHERE "
                                                     "deleted_yn = FALSE AND freq_setup_yn = TRUE"),
                                      QVariantList(), false, 1, 1));
            if (!plans)
                return false;
            // Moves each recurring plan to its earliest open calendar date. A plan dated 3 May
            // with open dates on 10 and 17 May gets 10 May.
            for (; !plans->isEOF(); plans->MoveNext()) {
                const qint32 planId = Vb::CLng(columnValue(plans.get(), 1));
                const QDateTime planDate = basServer::toDateTime(columnValue(plans.get(), 2));
                QDateTime nextDate;
                {
                    OpenRows next(
                        db, db->OpenRecordset(
                                QStringLiteral("SELECT Min(date) AS next_date FROM calendar WHERE "
                                               "deleted_yn=False AND completed_yn=False AND "
                                               "parent_table='mealplans' AND parent_id = ?"),
                                {planId}, false, 1, 1));
                    if (next && !next->isEOF())
                        nextDate = basServer::toDateTime(columnValue(next.get(), 1));
                }
                // Without an open date the plan keeps its old one, and an unchanged date is not
                // written again.
                if (!nextDate.isValid() || nextDate == planDate)
                    continue;
                if (!db->ExecuteSQL(
                        QStringLiteral("UPDATE mealplans SET plan_date = ? WHERE id = ?"),
                        {nextDate, planId}))
                    return false;
            }
        }

        // If no plan took anything, the pantry is neither loaded nor saved.
        if (!decreased)
            return true;
        traceDebug(QStringLiteral("UpdateCabinet(): Need to save the cabinet"));
        // Cabinet() returns null after a failure it has already traced, and the cast passes that
        // null on.
        auto* cabinet = qobject_cast<TW3Lib::Cabinet*>(Cabinet());
        if (!cabinet)
            return false;
        const qint32 saved = cabinet->Save(0);
        if (saved != twRecordSuccess)
            return false; // the items keep their changes for the next save
        // Done only after a successful save. Marking the items earlier would make them look saved
        // although the save could still fail.
        for (CabinetItem* item : *cabinet)
            item->MarkSaved();
        return true;
    } catch (const std::exception&) {
        // Errors end here without a trace line; the caller learns of them only through the false
        // result.
        return false;
    }
}

} // namespace TW3Lib

#pragma pop_macro("EOF")
