/*
 * Holds one line of a meal plan and turns its stored row into what callers see. Plain columns go
 * straight to the row, while the course, meal type and unit are records fetched through the ids in
 * it and kept until a setter drops them. The line's kind decides which id column names its item
 * and whether its text comes from the row or from that item. Saving writes the row first and then,
 * for a recipe line, fills gaps in the recipe itself.
 */
#include "MealPlanItem.h"

#include "Application.h"
#include "Conversion.h"
#include "Course.h"
#include "Database.h"
#include "Fields.h"
#include "Ingredient.h"
#include "KvError.h"
#include "MealType.h"
#include "Quantities.h"
#include "Recipe.h"
#include "Variant.h"
#include "Wine.h"

namespace TW3Lib {

namespace {

// A lookup record of a line (course, meal type, unit), made on first read and loaded by the
// line's id of it when it has none of its own yet.
template <class T> T* cachedLookup(std::unique_ptr<T>& cached, Application* application, qint32 id)
{
    // The record is made even when the line has no id, so callers get an empty record with id 0
    // and need no null check.
    if (!cached) {
        cached = std::make_unique<T>();
        cached->Init(application);
    }
    // A record that already has an id is never loaded again, so whoever changes the line's id must
    // also reset the cache, as setCourse, setMealType and setUnit do.
    if (cached->ID() == 0 && id > 0)
        cached->Load(id);
    return cached.get();
}

} // namespace

MealPlanItem::MealPlanItem(QObject* parent) : ItemLine(parent) {}

MealPlanItem::~MealPlanItem() = default;

std::span<const ItemLine::ItemKind> MealPlanItem::itemKinds() const
{
    // Static because the returned span only points at the array, which has to outlive the call.
    static const ItemKind kinds[] = {
        {twMealPlanRecipe, column("RecipeID"), &loaded<Recipe>},
        {twMealPlanIngredient, column("IngredientID"), &loaded<Ingredient>},
        {twMealPlanWine, column("WineID"), &loaded<Wine>},
    };
    return kinds;
}

int MealPlanItem::ItemType() const
{
    return read<qint32>(column("ItemType"));
}

void MealPlanItem::setItemType(int type)
{
    write(column("ItemType"), type);
    // The cached item was found through the former kind's id column, so it must not outlast the
    // change of kind.
    m_item.reset();
}

QString MealPlanItem::Text()
{
    const int kind = ItemType();
    if (kind == twMealPlanText || kind == twMealPlanHeader)
        return read<QString>(column("Text"));
    // A line of the other kinds has no text of its own. When its item cannot be had this throws,
    // so callers need to be ready for an exception.
    QObject* item = Item();
    if (!item)
        throw KvError(91, className(),
                      QStringLiteral("Object variable or With block variable not set"));
    return item->property("Name").toString();
}

void MealPlanItem::setText(const QString& text)
{
    store(column("Text"), text);
}

void MealPlanItem::setCost(double cost)
{
    store(column("Cost"), cost);
}

QVariant MealPlanItem::Servings() const
{
    // Without an application there is no user setting to convert to, so the stored value is
    // returned as it is.
    const QVariant stored = rawValue(column("Servings"));
    return m_application ? m_application->ConvertToDefault(stored, 2) : stored;
}

void MealPlanItem::setServings(const QVariant& servings)
{
    // The empty test comes before the numeric one, so a missing value stays empty and does not
    // become 1. Text that is not numeric passes unchanged: -2 is stored as 1, 0.5 as 0.5.
    QVariant stored = servings;
    if (Vb::isEmpty(servings) || Vb::isNull(servings))
        stored = QString();
    else if (Vb::isNumeric(servings) && Vb::CDbl(servings) <= 0)
        stored = 1;
    write(column("Servings"), stored);
}

QString MealPlanItem::Capacity()
{
    try {
        Conversion* unit = Unit();
        if (unit->IsAbstract())
            return unit->Name().trimmed();
        const QString servings = Vb::CStr(Servings());
        // The quantity is parsed from the converted text, so singular or plural follows what the
        // user sees. With the abbreviation "c" and the plural "cups", 1 gives "1 c" and 2 gives "2
        // cups"; trimming removes the stray blank when the servings are empty.
        const bool one = basServer::ParseQuantity(servings, 2) == 1;
        return (servings + QLatin1Char(' ') + (one ? unit->Abbr() : unit->Plural())).trimmed();
    } catch (const std::exception& error) {
        // Capacity only shows: a unit that cannot be read shows nothing.
        traceError(QStringLiteral("Capacity"), error);
        return QString();
    }
}

TW3Lib::Course* MealPlanItem::Course()
{
    return cachedLookup(m_course, m_application, CourseID());
}

void MealPlanItem::setCourse(TW3Lib::Course* course)
{
    setCourseID(course ? course->ID() : 0);
    // Without the reset, Course() would go on returning the former course, because a cached record
    // with an id is not reloaded.
    m_course.reset();
}

TW3Lib::MealType* MealPlanItem::MealType()
{
    return cachedLookup(m_mealType, m_application, MealTypeID());
}

void MealPlanItem::setMealType(TW3Lib::MealType* mealType)
{
    setMealTypeID(mealType ? mealType->ID() : 0);
    m_mealType.reset();
}

TW3Lib::Conversion* MealPlanItem::Unit()
{
    return cachedLookup(m_unit, m_application, UnitID());
}

void MealPlanItem::setUnit(TW3Lib::Conversion* unit)
{
    setUnitID(unit ? unit->ID() : 0);
    m_unit.reset();
}

qint32 MealPlanItem::RecipeID() const
{
    return read<qint32>(column("RecipeID"));
}

void MealPlanItem::setRecipeID(qint32 id)
{
    writeItemColumn(column("RecipeID"), id);
}

qint32 MealPlanItem::IngredientID() const
{
    return read<qint32>(column("IngredientID"));
}

void MealPlanItem::setIngredientID(qint32 id)
{
    writeItemColumn(column("IngredientID"), id);
}

qint32 MealPlanItem::WineID() const
{
    return read<qint32>(column("WineID"));
}

void MealPlanItem::setWineID(qint32 id)
{
    writeItemColumn(column("WineID"), id);
}

// The servings and the unit stay as the line was saved: the unit was chosen from the item's
// own measures, which its figures count by. Brought into the user's measure system, a cup of
// butter would come back as millilitres the butter has no measure of.
bool MealPlanItem::Load(qint32 ID)
{
    try {
        const bool found = loadRow(ID);
        // Dropped whether or not the row was found, so that the next Unit() follows the unit id
        // now in the row.
        m_unit.reset();
        if (found)
            m_changed = false;
        return found;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Load"), error);
        return false;
    }
}

bool MealPlanItem::Save()
{
    try {
        if (!ChildRecord::Save())
            return false;
        if (ItemType() == twMealPlanRecipe && !giveRecipeMealTypeAndCourse()) {
            // The row is written but the recipe update failed, so the line is marked changed again
            // and does not pass for saved.
            m_changed = true;
            return false;
        }
        return true;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Save"), error);
        return false;
    }
}

// A recipe planned for a meal type and course takes them where it has none of its own.
bool MealPlanItem::giveRecipeMealTypeAndCourse()
{
    KvADO::Database* db = database();
    // The WHERE clauses leave a recipe's own meal type or course alone. The second update runs
    // only when the first succeeded.
    return db->ExecuteSQL(QStringLiteral("UPDATE recipes SET mealtype_id = ? WHERE (mealtype_id "
                                         "= 0 OR mealtype_id IS NULL) AND id = ?"),
                          {MealTypeID(), RecipeID()}) &&
           db->ExecuteSQL(QStringLiteral("UPDATE recipes SET course_id = ? WHERE (course_id = 0 "
                                         "OR course_id IS NULL) AND id = ?"),
                          {CourseID(), RecipeID()});
}

MealPlanItem* MealPlanItem::Clone() const
{
    try {
        auto copy = std::make_unique<MealPlanItem>();
        copy->Init(m_application);
        copy->m_row.reset(m_row->Clone(true));
        // The id is not in this class's column table, so it is addressed through Record's. Id 0
        // keeps the copy from standing for the original's row.
        copy->store(Record::column("ID"), 0);
        copy->setKey(Key());
        copy->m_textItemId = m_textItemId;
        copy->setIsChanged(true);
        // The caller owns the copy from here on; an exception before this line frees it.
        return copy.release();
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Clone"), error);
        return nullptr;
    }
}

} // namespace TW3Lib
