#include "MealPlan.h"

#include "Application.h"
#include "Cabinet.h"
#include "CabinetItem.h"
#include "Category.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "ItemFactory.h"
#include "KvError.h"
#include "MealPlanItems.h"
#include "OpenRows.h"
#include "Recipe.h"
#include "RecipeIngredient.h"
#include "RecipeIngredients.h"
#include "Recordset.h"
#include "Scheduler.h"
#include "Variant.h"
#include "basServer.h"

#include <QDateTime>

TW3LIB_ITEM_KIND(TW3Lib::twItemType::MealPlan, TW3Lib::MealPlan);

namespace TW3Lib {

namespace {

// Takes a quantity in a unit out of the pantry item of an ingredient; false when the pantry
// holds no item of it.
bool decreaseStock(TW3Lib::Cabinet* cabinet, qint32 ingredientId, const QVariant& quantity,
                   qint32 unitId, double cost)
{
    CabinetItem* item = cabinet->Item(ingredientId);
    if (!item)
        return false;
    item->setSaveNewMeasure(true);
    double amount = basServer::ParseQuantity(quantity, 2);
    qint32 unit = unitId;
    double unitCost = cost;
    // One unit weighs one unit of itself: giving the quantity as the weight would take its
    // square off the running stock.
    item->Decrease(amount, unit, 1, unitId, unitCost);
    return true;
}

} // namespace

MealPlan::MealPlan(QObject* parent) : MainRecord(parent) {}

MealPlan::~MealPlan() = default;

void MealPlan::Init(TW3Lib::Application* application)
{
    MainRecord::Init(application);
    if (Vb::isNull(rawValue(column("Servings"))) || Vb::isEmpty(rawValue(column("Servings"))))
        store(column("Servings"), 1);
}

qint32 MealPlan::Save()
{
    try {
        // A delete stores the plan as it is: no checks, no occurrences.
        if (!IsDeleted()) {
            if (!validate())
                return m_status;
            prepareFirstSave();
        }
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Save"), error);
        return m_status = twRecordNotUpdated;
    }
    // The base save validates once more; the checks only read.
    return MainRecord::Save();
}

bool MealPlan::validate()
{
    m_status = twRecordSuccess;
    if (IsDeleted())
        return true;
    if (!validateName(twErrMealPlanNoName))
        return false;
    if (!basServer::ValidateField(basServer::valNotBlank, rawValue(column("DatePlanned")),
                                  twErrMealPlanNoDate, m_status))
        return false;
    if (!basServer::ValidateField(basServer::valNotBlank, rawValue(column("Servings")),
                                  twErrMealPlanNoServings, m_status))
        return false;
    TW3Lib::MealPlanItems* lines = Items();
    if (!basServer::ValidateField(basServer::valPositive, lines ? lines->Count() : 0,
                                  twErrMealPlanNoItems, m_status))
        return false;
    if (!m_ignoreDateConflict && hasDateConflict()) {
        m_status = twErrMealPlanDateConflict;
        return false;
    }
    return true;
}

// Another plan's open occurrence on the planned date; the plan's own never conflict.
bool MealPlan::hasDateConflict()
{
    KvADO::Database* db = database();
    const QDate planned = basServer::toDateTime(DatePlanned()).date();
    OpenRows rows(db, db->OpenRecordset(
                          QStringLiteral("SELECT COUNT(id) AS Total FROM search_mealplans WHERE "
                                         "mealplans.deleted_yn = FALSE AND calendar.deleted_yn = "
                                         "FALSE AND completed_yn = FALSE AND date = ? AND id <> ?"),
                          QVariantList{QDateTime(planned, QTime(0, 0)), ID()}));
    // A count that cannot be read is no conflict.
    if (!rows)
        return false;
    return Vb::CLng(basServer::NzVariant(rows->Fields()->Item(1)->Value())) > 0;
}

void MealPlan::prepareFirstSave()
{
    if (!IsRecurring())
        Scheduler()->CreateOneOccurrence(basServer::toDateTime(DatePlanned()).date());
    store(column("IsRecurring"), true);
    if (ID() == 0)
        store(column("OriginalDate"), rawValue(column("DatePlanned")));
}

QList<UsageCheck> MealPlan::usageChecks() const
{
    return {
        {QStringLiteral("cookbooks_items"), QStringLiteral("mealplan_id")},
        {QStringLiteral("dietplans_phases"), QStringLiteral("mealplan_id")},
    };
}

TW3Lib::MealPlanItems* MealPlan::Items()
{
    if (!m_items) {
        auto* items = new MealPlanItems();
        items->Init(m_application);
        adoptChildren(items);
        m_items = items;
        // Made for a new plan, the collection holds all there is.
        m_itemsLoaded = ID() <= 0;
    }
    if (ID() > 0 && !m_itemsLoaded && !loadRows(m_items, m_itemsLoaded))
        return nullptr;
    return m_items;
}

TW3Lib::Category* MealPlan::Category()
{
    if (!m_category) {
        m_category = std::make_unique<TW3Lib::Category>();
        m_category->Init(m_application);
    }
    if (m_category->ID() == 0 && CategoryID() > 0)
        m_category->Load(CategoryID());
    return m_category.get();
}

void MealPlan::setCategory(TW3Lib::Category* category)
{
    store(column("CategoryID"), category ? category->ID() : 0);
    m_category.reset();
    Q_EMIT PropertyChange(QStringLiteral("Category"));
}

qint16 MealPlan::DailyValue() const
{
    return static_cast<qint16>(read<qint32>(column("DailyValue")));
}

void MealPlan::setDailyValue(qint16 value)
{
    write(column("DailyValue"), value < 1 ? 1 : value);
}

qint16 MealPlan::Servings() const
{
    return static_cast<qint16>(read<qint32>(column("Servings")));
}

void MealPlan::setServings(qint16 servings)
{
    write(column("Servings"), servings < 1 ? 1 : servings);
}

bool MealPlan::UpdateCabinet(const QDate& TargetDate)
{
    try {
        auto* cabinet = qobject_cast<TW3Lib::Cabinet*>(m_application->Cabinet());
        if (!cabinet)
            throw KvError(91, className(),
                          QStringLiteral("Object variable or With block variable not set"));
        bool decreased = false;
        for (MealPlanItem* line : *Items()) {
            if (line->ItemType() == twMealPlanIngredient) {
                decreased |= decreaseStock(cabinet, line->IngredientID(), line->Servings(),
                                           line->UnitID(), 0);
            } else if (line->ItemType() == twMealPlanRecipe) {
                auto* recipe = qobject_cast<Recipe*>(line->Item());
                TW3Lib::RecipeIngredients* uses = recipe ? recipe->Ingredients() : nullptr;
                if (!uses)
                    continue;
                // The recipe's cost comes with its cost calculation; until then its share
                // of each ingredient is nothing.
                const double costShare = 0;
                for (const auto& use : *uses) {
                    decreased |= decreaseStock(cabinet, use->IngredientID(), use->Quantity(),
                                               use->UnitID(), costShare);
                }
            }
        }
        database()->ExecuteSQL(
            QStringLiteral("UPDATE calendar SET updated_yn = TRUE WHERE parent_table = "
                           "'mealplans' AND parent_id = ? AND date = ?"),
            QVariantList{ID(), QDateTime(TargetDate, QTime(0, 0))});
        if (m_autoSaveCabinet) {
            cabinet->Save(0);
            m_autoSaveCabinet = false;
        }
        return decreased;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("UpdateCabinet"), error);
        return false;
    }
}

bool MealPlan::fillOccurrences(TW3Lib::Scheduler* scheduler)
{
    // Open occurrences of the old pattern and the entries linked to the plan (preparation
    // reminders) make way for the new ones; a series that is only continued keeps them.
    if (scheduler->DoStart())
        database()->ExecuteSQL(
            QStringLiteral("DELETE FROM calendar WHERE (completed_yn = FALSE AND parent_table = "
                           "'mealplans' AND parent_id = ?) OR (link_table = 'mealplans' AND "
                           "link_id = ?)"),
            {ID(), ID()});
    if (scheduler->RecurrenceType() != twRecursNone)
        return MainRecord::fillOccurrences(scheduler);
    scheduler->CreateOneOccurrence(basServer::toDateTime(DatePlanned()).date());
    return true;
}

void MealPlan::saveDeletion(qint32 id)
{
    KvADO::Database* db = database();
    db->ExecuteSQL(QStringLiteral("UPDATE calendar SET deleted_yn = TRUE, deleted_date = Now() "
                                  "WHERE (parent_table = 'mealplans' AND parent_id = ?) OR "
                                  "(link_table = 'mealplans' AND link_id = ?)"),
                   {id, id});
    db->ExecuteSQL(QStringLiteral("DELETE FROM calendar WHERE completed_yn = FALSE AND "
                                  "parent_table = 'mealplans' AND parent_id = ?"),
                   {id});
}

} // namespace TW3Lib
