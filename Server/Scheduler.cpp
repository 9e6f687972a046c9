/*
 * Keeps a recurrence pattern in its owner's row, turns it into dates and stores those dates as
 * calendar entries. The pattern properties read and write the row directly, so a row must be set
 * before any of them is used. CreateOccurrences fills m_occurrences from the pattern and
 * SaveOccurrences then writes that list, so they have to run in that order. The remaining methods
 * work on entries already stored, found by m_parentTable and m_parentId rather than through the
 * row. Most of these catch exceptions and answer with false, 0 or Empty, while the pattern
 * properties let theirs reach the caller.
 */
#include "Scheduler.h"

#include "Application.h"
#include "Calendar.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "Ingredient.h"
#include "KvError.h"
#include "MealPlan.h"
#include "MealPlanItems.h"
#include "Namespace.h"
#include "OpenRows.h"
#include "Options.h"
#include "Preparation.h"
#include "Recipe.h"
#include "RecipeIngredient.h"
#include "RecipeIngredients.h"
#include "Recordset.h"
#include "Variant.h"
#include "basServer.h"

#include <QRegularExpression>
#include <memory>

#pragma push_macro("EOF")
#undef EOF

namespace TW3Lib {

using basServer::WriteTrace;

namespace {

const QString kSchedulerSource = QStringLiteral("Scheduler");
const QString kMealPlans = QStringLiteral("mealplans");

// The owner's entries; every statement below ends with it and binds table and id last.
const QString kOwnerCondition = QStringLiteral(" AND parent_table = ? AND parent_id = ?");

KvError schedulerObjectNotSet()
{
    return {91, kSchedulerSource, QStringLiteral("Object variable or With block variable not set")};
}

void traceSchedulerError(const QString& member, qint32 number, const QString& description)
{
    WriteTrace(-1, kSchedulerSource + QLatin1Char('.') + member, number, description);
}

void traceSchedulerError(const QString& member, const std::exception& error)
{
    WriteTrace(-1, kSchedulerSource + QLatin1Char('.') + member, error);
}

// The calculation that serves a pattern kind, as its failures are traced.
QString calculationOf(int recurrenceType)
{
    // The empty text for twRecursNone and unknown kinds is also a test: CreateOccurrences and
    // SeriesRefusal take it to mean there is nothing to calculate. A new kind has to be added here
    // or it yields no dates.
    switch (recurrenceType) {
    case twRecursDaily:
        return QStringLiteral("CalcScheduleDays()");
    case twRecursWeekly:
        return QStringLiteral("CalcScheduleWeeks()");
    case twRecursMonthly:
    case twRecursMonthNth:
        return QStringLiteral("CalcScheduleMonths()");
    case twRecursYearly:
    case twRecursYearNth:
        return QStringLiteral("CalcScheduleYears()");
    default:
        return QString();
    }
}

// Blank covers Empty and text made only of spaces; a number 0 is not blank. The callers test for
// Null separately, because some raise an error on it and others read it as 0.
bool isBlank(const QVariant& value)
{
    return Vb::isEmpty(value) ||
           (value.typeId() == QMetaType::QString && value.toString().trimmed().isEmpty());
}

} // namespace

Scheduler::Scheduler(QObject* parent) : QObject(parent) {}

Scheduler::~Scheduler() = default;

void Scheduler::Init(TW3Lib::Application* application)
{
    // Without an application the pattern can still be read and calculated, with a limit of 30
    // dates, but saving and querying entries fails.
    m_application = application;
}

// --- The pattern, in the owner's row ---

KvADO::Fields* Scheduler::ParentFields() const
{
    return m_parentFields;
}

// Switching the row switches the whole pattern, as no copy of it is held here. The owner id used
// by the entry queries is not updated along with it; Clone sets both.
void Scheduler::setParentFields(KvADO::Fields* fields)
{
    m_parentFields = fields;
}

// The one check for a missing row: error 91 is thrown instead of a null pointer being followed.
KvADO::Fields* Scheduler::requireRow() const
{
    if (!m_parentFields)
        throw schedulerObjectNotSet();
    return m_parentFields;
}

QVariant Scheduler::column(const QString& name) const
{
    return requireRow()->Item(name)->Value();
}

// Null is an error here, whereas a blank value reads as 0: a column holding "  " gives 0, one
// holding Null throws.
qint32 Scheduler::wholeColumn(const QString& name) const
{
    const QVariant value = column(name);
    if (Vb::isNull(value))
        throw KvError::invalidUseOfNull(kSchedulerSource);
    return isBlank(value) ? 0 : Vb::CLng(value);
}

// The single way a pattern value changes. The row, its freq_setup_yn mark and m_changed are all
// updated before the signal goes out, so a listener that reads the property back sees the new
// value. The signal is raised even when the value is the same as before.
void Scheduler::writePattern(const QString& columnName, const QVariant& value,
                             const QString& property)
{
    KvADO::Fields* row = requireRow();
    row->Item(columnName)->setValue(value);
    row->Item(QStringLiteral("freq_setup_yn"))->setValue(true);
    m_changed = true;
    Q_EMIT PropertyChange(property);
}

int Scheduler::RecurrenceType() const
{
    return wholeColumn(QStringLiteral("freq_pattern"));
}

void Scheduler::setRecurrenceType(int value)
{
    writePattern(QStringLiteral("freq_pattern"), static_cast<qint32>(value),
                 QStringLiteral("RecurrenceType"));
}

qint32 Scheduler::Interval() const
{
    return wholeColumn(QStringLiteral("freq_interval"));
}

void Scheduler::setInterval(qint32 value)
{
    writePattern(QStringLiteral("freq_interval"), value, QStringLiteral("Interval"));
}

qint32 Scheduler::DayofWeekMask() const
{
    return wholeColumn(QStringLiteral("freq_weekdays"));
}

void Scheduler::setDayofWeekMask(qint32 value)
{
    writePattern(QStringLiteral("freq_weekdays"), value, QStringLiteral("DayofWeekMask"));
}

qint32 Scheduler::Instance() const
{
    return wholeColumn(QStringLiteral("freq_instance"));
}

void Scheduler::setInstance(qint32 value)
{
    writePattern(QStringLiteral("freq_instance"), value, QStringLiteral("Instance"));
}

qint32 Scheduler::MonthOfYear() const
{
    return wholeColumn(QStringLiteral("freq_month"));
}

void Scheduler::setMonthOfYear(qint32 value)
{
    writePattern(QStringLiteral("freq_month"), value, QStringLiteral("MonthOfYear"));
}

qint32 Scheduler::DayOfMonth() const
{
    return wholeColumn(QStringLiteral("freq_month_day"));
}

void Scheduler::setDayOfMonth(qint32 value)
{
    writePattern(QStringLiteral("freq_month_day"), value, QStringLiteral("DayOfMonth"));
}

namespace {

// Three outcomes besides a date: Null throws, a blank value gives an invalid QDate, and a value
// that cannot be read as a date throws a type mismatch. Any time of day is dropped.
QDate dateOf(const QVariant& value)
{
    if (Vb::isNull(value))
        throw KvError::invalidUseOfNull(kSchedulerSource);
    if (isBlank(value))
        return QDate();
    const QDateTime stamp = basServer::toDateTime(value);
    if (!stamp.isValid())
        throw KvError::typeMismatch(kSchedulerSource);
    return stamp.date();
}

// No date is stored as an empty text, which a date column stores as Null.
QVariant storedDate(const QDate& date)
{
    return date.isValid() ? QVariant(date) : QVariant(QString());
}

} // namespace

QDate Scheduler::PatternStartDate() const
{
    return dateOf(column(QStringLiteral("freq_range_start")));
}

void Scheduler::setPatternStartDate(const QDate& value)
{
    writePattern(QStringLiteral("freq_range_start"), storedDate(value),
                 QStringLiteral("PatternStartDate"));
}

QDate Scheduler::PatternEndDate() const
{
    return dateOf(column(QStringLiteral("freq_range_endby_date")));
}

void Scheduler::setPatternEndDate(const QDate& value)
{
    writePattern(QStringLiteral("freq_range_endby_date"), storedDate(value),
                 QStringLiteral("PatternEndDate"));
}

qint32 Scheduler::Occurrences() const
{
    return wholeColumn(QStringLiteral("freq_range_endafter_no"));
}

void Scheduler::setOccurrences(qint32 value)
{
    writePattern(QStringLiteral("freq_range_endafter_no"), value, QStringLiteral("Occurrences"));
}

// As with the numeric columns, Null throws and a blank value takes the default, here false.
bool Scheduler::NoEndDate() const
{
    const QVariant value = column(QStringLiteral("freq_range_noend_yn"));
    if (Vb::isNull(value))
        throw KvError::invalidUseOfNull(kSchedulerSource);
    return isBlank(value) ? false : Vb::CBool(value);
}

void Scheduler::setNoEndDate(bool value)
{
    writePattern(QStringLiteral("freq_range_noend_yn"), value, QStringLiteral("NoEndDate"));
}

// A snapshot for OccurrenceDates, so the calculation works without the row. All ten columns are
// read whatever the kind, so a Null in one the kind does not use still makes this throw.
RecurrencePattern Scheduler::pattern() const
{
    RecurrencePattern result;
    result.RecurrenceType = RecurrenceType();
    result.Interval = Interval();
    result.DayofWeekMask = DayofWeekMask();
    result.Instance = Instance();
    result.MonthOfYear = MonthOfYear();
    result.DayOfMonth = DayOfMonth();
    result.PatternStartDate = PatternStartDate();
    result.PatternEndDate = PatternEndDate();
    result.Occurrences = Occurrences();
    result.NoEndDate = NoEndDate();
    return result;
}

// --- Computing the occurrences ---

int Scheduler::CreateOccurrences()
{
    // Emptied first so that no date of an earlier pattern survives when the kind is none, is
    // unknown or fails to calculate.
    m_occurrences.clear();
    // Read outside the try block: a missing row or a Null kind reaches the caller, while later
    // failures are only traced and the method still returns twErrSuccess.
    const int type = RecurrenceType();
    if (type == twRecursNone) {
        ClearOccurrences(m_doStart);
        return twErrSuccess;
    }
    const QString calculation = calculationOf(type);
    if (calculation.isEmpty())
        return twErrSuccess;
    try {
        const int maximum = m_application ? m_application->Options()->MaxOccurrences() : 30;
        QString failure;
        const RecurrencePattern current = pattern();
        // A failure text does not discard the dates returned with it: they stay in m_occurrences
        // and would be saved.
        m_occurrences = OccurrenceDates::calculate(current, m_doStart, maximum, &failure);
        // Without the start, a series continues after it: the patterns by position would
        // otherwise give the start's own day (or an earlier one of its month) again.
        if (!m_doStart)
            m_occurrences.removeIf(
                [&current](const QDate& date) { return date <= current.PatternStartDate; });
        if (!failure.isEmpty()) {
            // "GetDate(): no such day" names its own procedure; other texts are the caller's.
            static const QRegularExpression named(QStringLiteral("^(\\w+\\(\\)): (.*)$"));
            // "GetDate(): no such day" is traced under GetDate() with the description "no such
            // day"; a text without such a prefix is traced whole under the calculation's name,
            // such as CalcScheduleMonths().
            const QRegularExpressionMatch match = named.match(failure);
            if (match.hasMatch())
                traceSchedulerError(match.captured(1), 5, match.captured(2));
            else
                traceSchedulerError(calculation, 5, failure);
        }
    } catch (const std::exception& error) {
        // When pattern() or the calculation throws, the assignment never happens and m_occurrences
        // stays empty.
        traceSchedulerError(calculation, error);
    }
    return twErrSuccess;
}

// A trial run of the calculation that neither touches m_occurrences nor traces anything. Only a
// failure flagged as unstorable gives its text; any other failure gives empty text, just like a
// series that works. Errors from reading the pattern pass to the caller.
QString Scheduler::SeriesRefusal() const
{
    if (RecurrenceType() == twRecursNone || calculationOf(RecurrenceType()).isEmpty())
        return QString();
    const int maximum = m_application ? m_application->Options()->MaxOccurrences() : 30;
    QString failure;
    bool unstorable = false;
    OccurrenceDates::calculate(pattern(), m_doStart, maximum, &failure, &unstorable);
    return unstorable ? failure : QString();
}

int Scheduler::ClearOccurrences(bool)
{
    return twErrSuccess;
}

// Expresses a single date as a monthly series of one: for 15 March the day is 15, the interval 1,
// start and end are both 15 March and the count is 1. This overwrites the owner's pattern and
// raises PropertyChange for each value. The date is kept only with m_doStart set, since
// CreateOccurrences otherwise drops dates up to the start. The result is in m_occurrences; the
// return value is Empty.
QVariant Scheduler::CreateOneOccurrence(const QDate& StartDate)
{
    setRecurrenceType(twRecursMonthly);
    setDayOfMonth(StartDate.day());
    setInterval(1);
    setPatternStartDate(StartDate);
    setPatternEndDate(StartDate);
    setOccurrences(1);
    CreateOccurrences();
    return Vb::empty();
}

// --- Writing the occurrences ---

qint32 Scheduler::ownerRowId() const
{
    // Unlike the pattern columns, a Null id is accepted and gives 0.
    const QVariant id = column(QStringLiteral("id"));
    return isBlank(id) || Vb::isNull(id) ? 0 : Vb::CLng(id);
}

// Writes one calendar entry owned by parentTable and parentId. The link to a second record and the
// notes are set only when given. A missing application or an item that is not a Calendar throws,
// which SaveOccurrences turns into false.
bool Scheduler::saveEntry(const QString& parentTable, qint32 parentId, const QString& name,
                          const QDate& date, const QString& linkTable, qint32 linkId,
                          const QString& notes)
{
    if (!m_application)
        throw schedulerObjectNotSet();
    // Held as QObject so that the item is deleted at the end of the call, also when the cast below
    // gives nothing.
    std::unique_ptr<QObject> made(m_application->CreateItem(twItemType::Calendar));
    auto* entry = qobject_cast<Calendar*>(made.get());
    if (!entry)
        throw schedulerObjectNotSet();
    entry->setUseTransaction(false);
    entry->setCheckDuplicateDate(false);
    entry->setParentTable(parentTable);
    entry->setParentID(parentId);
    if (!linkTable.isEmpty()) {
        entry->setLinkTable(linkTable);
        entry->setLinkID(linkId);
    }
    entry->setName(name);
    entry->setEntryDate(date);
    if (!notes.isEmpty())
        entry->setNotes(notes);
    return entry->Save() == twRecordSuccess;
}

// Writes the dates in list order and stops at the first one that fails; entries written before it
// are not undone here. An empty list also returns false, so false does not by itself mean that a
// write failed.
bool Scheduler::SaveOccurrences()
{
    try {
        // The owner id comes from the row, not from m_parentId, so the row must already carry its
        // id.
        const qint32 ownerId = ownerRowId();
        std::unique_ptr<QObject> planObject;
        MealPlan* plan = nullptr;
        if (m_parentTable == kMealPlans && m_application) {
            // The plan is loaded once for all dates and serves only the reminders. If it cannot be
            // loaded, the entries are still written, without reminders.
            planObject.reset(m_application->GetItem(twItemType::MealPlan, ownerId));
            plan = qobject_cast<MealPlan*>(planObject.get());
        }
        const QString name = basServer::NzString(column(QStringLiteral("name")));
        bool saved = false;
        for (const QDate& date : std::as_const(m_occurrences)) {
            saved = saveEntry(m_parentTable, ownerId, name, date);
            if (saved && plan)
                saved = savePreparationReminders(plan, date, ownerId);
            if (!saved)
                break;
        }
        return saved;
    } catch (const std::exception&) {
        return false;
    }
}

// Goes from the plan's lines to their recipes and on to each ingredient use that needs preparing
// ahead, and stores one reminder for each such use. A plan with nothing to prepare returns true,
// because false would stop SaveOccurrences.
bool Scheduler::savePreparationReminders(MealPlan* plan, const QDate& date, qint32 ownerId)
{
    TW3Lib::MealPlanItems* lines = plan->Items();
    if (!lines)
        return true;
    bool saved = true;
    for (MealPlanItem* line : *lines) {
        if (line->ItemType() != twMealPlanRecipe)
            continue;
        auto* recipe = qobject_cast<Recipe*>(line->Item());
        // Lines whose recipe is missing or not marked for the calendar are passed over without
        // counting as a failure.
        if (!recipe || !recipe->IsInCalendar())
            continue;
        TW3Lib::RecipeIngredients* uses = recipe->Ingredients();
        if (!uses)
            continue;
        for (const auto& use : *uses) {
            if (use->PreparationDays() == 0)
                continue;
            TW3Lib::Recipe* holder = use->Recipe();
            TW3Lib::Ingredient* ingredient = use->Ingredient();
            TW3Lib::Preparation* preparation = use->Preparation();
            // A missing ingredient or preparation leaves its place empty but keeps the separators,
            // so the notes always have three parts.
            const QString notes = plan->Name() + QStringLiteral(" -- ") +
                                  (ingredient ? ingredient->Name() : QString()) +
                                  QStringLiteral(" -- ") +
                                  (preparation ? preparation->Name() : QString());
            // With 3 preparation days, a plan on the 10th gives a reminder on the 7th. The entry
            // belongs to the recipe and only links back to the plan, so the queries below, run for
            // the plan, do not count it.
            saved = saveEntry(QStringLiteral("recipes"), use->RecipeID(),
                              holder ? holder->Name() : QString(),
                              date.addDays(-use->PreparationDays()), m_parentTable, ownerId, notes);
            if (!saved)
                break;
        }
        // The break above leaves only the ingredient loop; this one ends the walk over the lines
        // as well.
        if (!saved)
            break;
    }
    return saved;
}

// --- The state of the owner's entries ---

KvADO::Database* Scheduler::database() const
{
    // Each step of the chain is checked, so a Scheduler without an open database throws error 91,
    // which the calling methods catch.
    if (!m_application || !m_application->Session() || !m_application->Session()->Database())
        throw schedulerObjectNotSet();
    return m_application->Session()->Database();
}

// Gives the first column of the first row (Item counts from 1), or an invalid QVariant when the
// statement finds no row.
QVariant Scheduler::readValue(const QString& statement, const QVariantList& parameters)
{
    KvADO::Database* db = database();
    OpenRows rows(db, db->OpenRecordset(statement, parameters, false, 1, 1));
    if (!rows || rows->isEOF())
        return QVariant();
    return rows->Fields()->Item(1)->Value();
}

bool Scheduler::IsCompleted(const QDate& TargetDate)
{
    try {
        // The date condition comes after the owner's here, so the date is bound last. Skipped
        // entries are left out, which makes a skipped date count as completed too.
        const QVariant completed =
            readValue(QStringLiteral("SELECT completed_yn FROM calendar WHERE deleted_yn = FALSE") +
                          kOwnerCondition + QStringLiteral(" AND date = ?"),
                      {m_parentTable, m_parentId, TargetDate});
        // A date without an entry counts as completed.
        return Vb::isNull(completed) || basServer::NzBoolean(completed);
    } catch (const std::exception&) {
        return false;
    }
}

// MIN over no rows still returns one row, holding Null; that gives no valid date and so Empty.
// SkipOccurrence relies on this to tell that nothing is left to skip. A failed query gives Empty
// as well.
QVariant Scheduler::FirstOccurrence(bool Completed)
{
    try {
        const QVariant first =
            readValue(QStringLiteral("SELECT MIN(date) FROM calendar WHERE deleted_yn = FALSE AND "
                                     "completed_yn = ?") +
                          kOwnerCondition,
                      {Completed, m_parentTable, m_parentId});
        const QDateTime stamp = basServer::toDateTime(first);
        return stamp.isValid() ? QVariant(stamp.date()) : Vb::empty();
    } catch (const std::exception&) {
        return Vb::empty();
    }
}

// COUNT(date) passes over entries without a date. A failed query gives 0, the same as no entries.
qint32 Scheduler::Count(bool Completed)
{
    try {
        const QVariant count = readValue(
            QStringLiteral("SELECT COUNT(date) FROM calendar WHERE deleted_yn = FALSE AND "
                           "completed_yn = ?") +
                kOwnerCondition,
            {Completed, m_parentTable, m_parentId});
        return Vb::isNull(count) ? 0 : Vb::CLng(count);
    } catch (const std::exception&) {
        return 0;
    }
}

// The comparison is strict: an uncompleted entry dated FromDate itself is not yet overdue.
bool Scheduler::HasOverdue(const QDate& FromDate)
{
    try {
        const QVariant count =
            readValue(QStringLiteral("SELECT COUNT(id) FROM calendar WHERE deleted_yn = FALSE AND "
                                     "completed_yn = FALSE AND date < ?") +
                          kOwnerCondition,
                      {FromDate, m_parentTable, m_parentId});
        return !Vb::isNull(count) && Vb::CLng(count) > 0;
    } catch (const std::exception&) {
        return false;
    }
}

// Marks the owner's entries on the date as completed and, for a meal plan, goes on to update the
// cabinet for that date. The mark is written first, so false can also mean that the cabinet step
// failed after the entry was already marked.
bool Scheduler::FlagCompleted(const QDate& TargetDate)
{
    try {
        const bool flagged = database()->ExecuteSQL(
            QStringLiteral("UPDATE calendar SET completed_yn = TRUE WHERE date = ?") +
                kOwnerCondition,
            {TargetDate, m_parentTable, m_parentId});
        if (m_parentTable != kMealPlans || !flagged)
            return flagged;
        // m_application needs no check of its own here, as database() above has already thrown
        // without one.
        std::unique_ptr<QObject> made(m_application->GetItem(twItemType::MealPlan, m_parentId));
        auto* plan = qobject_cast<MealPlan*>(made.get());
        if (!plan)
            throw schedulerObjectNotSet();
        plan->setAutoSaveCabinet(true);
        return plan->UpdateCabinet(TargetDate);
    } catch (const std::exception& error) {
        traceSchedulerError(QStringLiteral("FlagCompleted()"), error);
        return false;
    }
}

// Skipping sets deleted_yn and keeps the rows; the reading methods above then leave them out.
bool Scheduler::SkipOccurrence(int SkipType, const QDate& DateToSkip)
{
    try {
        const QString skip = QStringLiteral("UPDATE calendar SET deleted_yn = TRUE WHERE ");
        switch (SkipType) {
        case twSkipFirst: {
            // The date of the earliest uncompleted entry; the update then applies to all of the
            // owner's entries on that date.
            const QVariant first = FirstOccurrence(false);
            if (Vb::isEmpty(first))
                return false;
            return database()->ExecuteSQL(skip + QStringLiteral("date = ?") + kOwnerCondition,
                                          {first, m_parentTable, m_parentId});
        }
        case twSkipOne:
            if (!DateToSkip.isValid())
                return false;
            return database()->ExecuteSQL(skip + QStringLiteral("date = ?") + kOwnerCondition,
                                          {DateToSkip, m_parentTable, m_parentId});
        case twSkipOverdue:
            if (!DateToSkip.isValid())
                return false;
            // The given date is included here, unlike in HasOverdue: with the 10th, an uncompleted
            // entry on the 10th is skipped too.
            return database()->ExecuteSQL(
                skip + QStringLiteral("completed_yn = FALSE AND date <= ?") + kOwnerCondition,
                {DateToSkip, m_parentTable, m_parentId});
        // Any other SkipType lands here and skips all uncompleted entries of the owner, whatever
        // their date, so a new kind needs its own case above.
        default:
            return database()->ExecuteSQL(skip + QStringLiteral("completed_yn = FALSE") +
                                              kOwnerCondition,
                                          {m_parentTable, m_parentId});
        }
    } catch (const std::exception&) {
        return false;
    }
}

// --- Copies ---

TW3Lib::Scheduler* Scheduler::Clone(KvADO::Fields* copyRow) const
{
    // Made without a parent, so the caller must delete it. The pattern comes from copyRow, and
    // calculated dates are not carried over: the copy needs its own CreateOccurrences before
    // saving.
    auto* copy = new Scheduler();
    copy->Init(m_application);
    copy->setParentTable(m_parentTable);
    copy->setParentFields(copyRow);
    // Item is called only once find has shown that the column exists. Without a row or an id
    // column the copy's parent id is left as constructed.
    if (copyRow && copyRow->find(QStringLiteral("id"))) {
        const QVariant id = copyRow->Item(QStringLiteral("id"))->Value();
        copy->setParentID(isBlank(id) || Vb::isNull(id) ? 0 : Vb::CLng(id));
    }
    copy->setDoStart(m_doStart);
    copy->setIsChanged(m_changed);
    return copy;
}

} // namespace TW3Lib

#pragma pop_macro("EOF")
