/*
 * Keeps a cooking plan, its rows in the calendar table and its link to the record it was made from
 * in step. Save validates, prepares the first occurrence and then lets MainRecord store the row;
 * Delete sets m_deleting, which makes Save and validate skip those steps, and afterwards removes
 * the open occurrences. The source record is held as a kind and an id, from which parentRecord
 * loads it on demand. Loading another row drops the category and source record held for the
 * previous one.
 */
#include "CookingPlan.h"

#include "Application.h"
#include "Category.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "ItemFactory.h"
#include "KvError.h"
#include "Results.h"
#include "Scheduler.h"
#include "Swallowed.h"
#include "Variant.h"
#include "basServer.h"

#include <QDateTime>
#include <optional>

TW3LIB_ITEM_KIND(TW3Lib::twItemType::CookingPlan, TW3Lib::CookingPlan);

namespace TW3Lib {

namespace {

// The source kind of a record's class; none for a class a plan is not made from.
std::optional<int> sourceOfClass(int objectClass)
{
    switch (objectClass) {
    case twRecipe:
        return twCookingPlanSourceRecipe;
    case twMealPlan:
        return twCookingPlanSourceMealPlan;
    case twBarMenu:
        return twCookingPlanSourceMenu;
    case twCookbook:
        return twCookingPlanSourceCookbook;
    default:
        return std::nullopt;
    }
}

// QObject::property gives an invalid QVariant for a name the object does not have. That becomes
// KvError 438 here, so a missing member is not mistaken for the number 0.
QVariant memberOf(QObject* record, const char* member)
{
    const QVariant value = record->property(member);
    if (!value.isValid())
        throw KvError(438, QStringLiteral("CookingPlan"),
                      QStringLiteral("Object doesn't support this property or method"));
    return value;
}

} // namespace

CookingPlan::CookingPlan(QObject* parent) : MainRecord(parent) {}

CookingPlan::~CookingPlan() = default;

bool CookingPlan::validate()
{
    // A delete stores the row as deleted whatever it holds.
    if (m_deleting) {
        m_status = twRecordSuccess;
        return true;
    }
    if (!validateName(twErrCookingPlanNoName))
        return false;
    // The first occurrence is made on the planned date, so it needs one.
    if (IsRecurring())
        return true;
    // Reached only while IsRecurring is false. An unset date goes to ValidateField as an empty
    // string, and a refusal leaves twErrCookingPlanNoDate in m_status for Save to return.
    const QVariant date = DatePlanned();
    return basServer::ValidateField(basServer::valDate,
                                    Vb::isEmpty(date) ? QVariant(QString()) : date,
                                    twErrCookingPlanNoDate, m_status);
}

qint32 CookingPlan::Save()
{
    if (m_deleting)
        return MainRecord::Save();
    if (!validate())
        return m_status;
    // Read before prepareOccurrences, which changes both columns in memory ahead of the database
    // write.
    const QVariant setUpBefore = rawValue(column("IsRecurring"));
    const QVariant originalBefore = rawValue(column("OriginalDate"));
    try {
        prepareOccurrences();
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Save"), error);
        return m_status = twRecordNotUpdated;
    }
    const qint32 status = MainRecord::Save();
    if (status != twRecordSuccess) {
        // Not stored: the plan is as it was, so a retry makes its first occurrence again.
        store(column("IsRecurring"), setUpBefore);
        store(column("OriginalDate"), originalBefore);
    }
    return status;
}

// Works once per plan: the first call makes the occurrence and sets IsRecurring, so later saves
// find the flag set and add no second one. CreateOneOccurrence comes before the stores, so when it
// throws, both columns still hold their old values.
void CookingPlan::prepareOccurrences()
{
    TW3Lib::Scheduler* scheduler = Scheduler();
    if (!IsRecurring())
        scheduler->CreateOneOccurrence(basServer::toDateTime(DatePlanned()).date());
    store(column("IsRecurring"), true);
    // An id of 0 means the plan is not stored yet. A plan first saved for 3 May and later moved to
    // 10 May therefore keeps 3 May as its OriginalDate.
    if (ID() == 0)
        store(column("OriginalDate"), rawValue(column("DatePlanned")));
}

// The statement selects rows by plan id and not by date, so it has to run before the base class
// writes the new pattern; afterwards it would remove the new rows as well.
bool CookingPlan::fillOccurrences(TW3Lib::Scheduler* scheduler)
{
    // As the statement has always read, a row linked to the plan goes even when completed.
    database()->ExecuteSQL(
        QStringLiteral("DELETE FROM calendar WHERE completed_yn = FALSE AND (parent_table = "
                       "'cookingplans' AND parent_id = ?) OR (link_table = 'cookingplans' AND "
                       "link_id = ?)"),
        QVariantList{ID(), ID()});
    return MainRecord::fillOccurrences(scheduler);
}

void CookingPlan::saveDeletion(qint32 id)
{
    // The time is cut to whole seconds: 12:30:45.678 has an msec() of 678 and becomes
    // 12:30:45.000.
    QDateTime now = QDateTime::currentDateTime();
    now = now.addMSecs(-now.time().msec());
    database()->ExecuteSQL(
        QStringLiteral("UPDATE calendar SET deleted_yn = TRUE, deleted_date = ? WHERE "
                       "(parent_table = 'cookingplans' AND parent_id = ?) OR (link_table = "
                       "'cookingplans' AND link_id = ?)"),
        QVariantList{now, id, id});
}

qint32 CookingPlan::Delete()
{
    // The id is taken first, so the cleanup below does not depend on what ID() gives once the
    // record is deleted.
    const qint32 id = ID();
    m_deleting = true;
    const qint32 status = MainRecord::Delete();
    m_deleting = false;
    if (status != twRecordSuccess)
        return status;
    // Open occurrences go; completed ones stay, marked deleted.
    Platform::guardCommand("remove the open occurrences of a deleted cooking plan",
                           "they are marked deleted already", [&] {
                               database()->ExecuteSQL(
                                   QStringLiteral("DELETE FROM calendar WHERE completed_yn = "
                                                  "FALSE AND parent_table = 'cookingplans' AND "
                                                  "parent_id = ?"),
                                   QVariantList{id});
                           });
    // The status is that of MainRecord::Delete; the outcome of the cleanup does not enter into it.
    return status;
}

qint32 CookingPlan::PrintTo(int)
{
    return twErrSuccess;
}

QString CookingPlan::GetCategoryNames()
{
    try {
        return Category::NamesOf(m_application, Categories(), Category::IdsRead::AsText);
    } catch (const std::exception& error) {
        traceError(QStringLiteral("GetCategoryNames"), error);
        return QString();
    }
}

TW3Lib::Category* CookingPlan::Category()
{
    return m_category.get(m_application, read<qint32>(column("CategoryID")));
}

void CookingPlan::setCategory(TW3Lib::Category* category)
{
    m_category.set(category);
    // "Category" and "CategoryID" are two entries for the one database column category_id,
    // differing in their change rule. Category() reads the id through the other entry.
    write(column("Category"), category ? category->ID() : 0);
}

// m_parentRecord is a QPointer, so it turns null when a record handed in is destroyed elsewhere;
// the next read then loads the source again from the stored kind and id. Only a record loaded here
// is owned, through m_loadedParent.
QObject* CookingPlan::parentRecord()
{
    if (m_parentRecord || !m_application)
        return m_parentRecord;
    Platform::guardLoadStep(
        "load the record a cooking plan was made from", "the plan then has no source record", [&] {
            m_loadedParent.reset(m_application->GetItem(ParentSource(), ParentID()));
            m_parentRecord = m_loadedParent.get();
        });
    return m_parentRecord;
}

void CookingPlan::setParentRecord(QObject* Parent)
{
    // Handing back the very record loaded earlier must not destroy it, hence the comparison before
    // the reset.
    if (Parent != m_loadedParent.get())
        m_loadedParent.reset();
    m_parentRecord = Parent;
    try {
        if (!Parent) {
            store(column("ParentSource"), 0);
            store(column("ParentID"), 0);
            return;
        }
        // A recipe with ID 12 is stored as ParentSource 3 and ParentID 12, and parentRecord later
        // asks for GetItem(3, 12).
        if (const std::optional<int> source = sourceOfClass(Vb::CLng(memberOf(Parent, "Class"))))
            store(column("ParentSource"), *source);
        store(column("ParentID"), Vb::CLng(memberOf(Parent, "ID")));
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Parent"), error);
    }
}

void CookingPlan::rowLoaded()
{
    m_category.clear();
    m_parentRecord = nullptr;
    m_loadedParent.reset();
}

} // namespace TW3Lib
