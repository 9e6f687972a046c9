/*
 * Implements the recipe properties that need more than a plain column read or write: flag,
 * servings, tastes, the six lookups and the category names. Values go through column(), whose rule
 * names the database column and how a change is announced. Each lookup pairs a QPointer with an id
 * column: heldLookup() makes and loads the object on demand, and holdLookup() replaces it and
 * writes its id.
 */
#include "RecipeFields.h"

#include "Application.h"
#include "Category.h"
#include "Course.h"
#include "Cuisine.h"
#include "Field.h"
#include "Fields.h"
#include "Glass.h"
#include "KvError.h"
#include "MealType.h"
#include "Results.h"
#include "Variant.h"
#include "Wine.h"

#include <QDateTime>

namespace TW3Lib {

namespace {

using enum ColumnType;
using enum Notification;

// The taste columns in the order of twTasteType.
constexpr RecordColumn kTastes[] = {
    {"taste_sweet", "", Long, Silent}, {"taste_salty", "", Long, Silent},
    {"taste_sour", "", Long, Silent},  {"taste_bitter", "", Long, Silent},
    {"taste_umami", "", Long, Silent},
};

// The column of a taste kind; none for a kind outside the five.
const RecordColumn* tasteColumn(qint32 tasteType)
{
    if (tasteType < twTasteSweet || tasteType > twTasteUmami)
        return nullptr;
    // Kinds start at 1 and the table at 0: twTasteSour, 3, gives index 2. The table must keep the
    // order of the enum.
    return &kTastes[tasteType - twTasteSweet];
}

// The current time cut to whole seconds: 12:30:45.678 becomes 12:30:45.000.
QDateTime fieldsNow()
{
    const QDateTime current = QDateTime::currentDateTime();
    return current.addMSecs(-current.time().msec());
}

} // namespace

RecipeFields::RecipeFields(QObject* parent) : MainRecord(parent) {}

RecipeFields::~RecipeFields() = default;

// --- Fields of the row ---

void RecipeFields::setName(const QString& name)
{
    write(column("Name"), name);
}

QVariant RecipeFields::DateFlagged() const
{
    return rawValue(column("DateFlagged"));
}

qint32 RecipeFields::Flag() const
{
    return read<qint32>(column("Flag"));
}

void RecipeFields::setFlag(qint32 flag)
{
    write(column("Flag"), flag);
    // The date column is silent, so only the flag's own write can raise PropertyChange.
    write(column("DateFlagged"), fieldsNow());
}

double RecipeFields::Serves()
{
    const RecordColumn& serves = column("Serves");
    const double count = read<double>(serves);
    if (count != 0.0)
        return count;
    // Nothing serves nobody: no number of servings reads as one, and the row keeps the 1.
    storeValue(QString::fromLatin1(serves.name), 1);
    return 1.0;
}

void RecipeFields::setServes(double serves)
{
    write(column("Serves"), serves);
}

double RecipeFields::servingFactor()
{
    // Serves() never returns 0, so the division holds; 4 servings give 0.25. The call may store a
    // 1 in the row.
    return 1.0 / Serves();
}

qint32 RecipeFields::Taste(qint32 TasteType) const
{
    const RecordColumn* taste = tasteColumn(TasteType);
    return taste ? read<qint32>(*taste) : twStrengthNone;
}

void RecipeFields::setTaste(qint32 TasteType, qint32 strength)
{
    if (const RecordColumn* taste = tasteColumn(TasteType))
        write(*taste, strength);
}

// --- Lookups ---

template <class T> T* RecipeFields::heldLookup(QPointer<T>& held, qint32 id)
{
    // Also true when a lookup held earlier was destroyed, since the QPointer clears itself. The
    // new one is a child of this record and is deleted with it.
    if (!held) {
        auto* lookup = new T(this);
        lookup->Init(m_application);
        held = lookup;
    }
    // A failed load leaves the id at 0, so the next read tries again.
    if (held->ID() == 0 && id > 0)
        held->Load(id);
    return held;
}

template <class T>
void RecipeFields::holdLookup(QPointer<T>& held, T* lookup, const RecordColumn& idColumn)
{
    // Held before the id is written, so a handler told after the write already reads the new
    // lookup. A null lookup stores id 0, and the next read then makes an empty one.
    held = lookup;
    write(idColumn, lookup ? lookup->ID() : 0);
}

TW3Lib::Cuisine* RecipeFields::Cuisine()
{
    return heldLookup(m_cuisine, CuisineID());
}

void RecipeFields::setCuisine(TW3Lib::Cuisine* cuisine)
{
    holdLookup(m_cuisine, cuisine, column("Cuisine"));
}

TW3Lib::Course* RecipeFields::Course()
{
    return heldLookup(m_course, CourseID());
}

void RecipeFields::setCourse(TW3Lib::Course* course)
{
    holdLookup(m_course, course, column("Course"));
}

TW3Lib::MealType* RecipeFields::MealType()
{
    return heldLookup(m_mealType, MealTypeID());
}

void RecipeFields::setMealType(TW3Lib::MealType* mealType)
{
    holdLookup(m_mealType, mealType, column("MealType"));
}

TW3Lib::Wine* RecipeFields::Wine()
{
    return heldLookup(m_wine, WineID());
}

void RecipeFields::setWine(TW3Lib::Wine* wine)
{
    holdLookup(m_wine, wine, column("Wine"));
}

TW3Lib::Glass* RecipeFields::Glass()
{
    return heldLookup(m_glass, GlassID());
}

void RecipeFields::setGlass(TW3Lib::Glass* glass)
{
    holdLookup(m_glass, glass, column("Glass"));
}

TW3Lib::Category* RecipeFields::Category()
{
    return heldLookup(m_category, CategoryID());
}

void RecipeFields::setCategory(TW3Lib::Category* category)
{
    holdLookup(m_category, category, column("Category"));
}

QString RecipeFields::GetCategoryNames()
{
    // Categories() is read inside the try as well, so a std::exception from it ends in the same
    // empty text as one from NamesOf().
    try {
        return Category::NamesOf(m_application, Categories(), Category::IdsRead::AsText);
    } catch (const std::exception& error) {
        traceError(QStringLiteral("GetCategoryNames"), error);
        return QString();
    }
}

} // namespace TW3Lib
