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
#include "basServer.h"

#include <QDateTime>
#include <limits>

namespace TW3Lib {

namespace {

const QString kServes = QStringLiteral("serves");
const QString kCategories = QStringLiteral("categories");

QDateTime now()
{
    const QDateTime current = QDateTime::currentDateTime();
    return current.addMSecs(-current.time().msec());
}

// The column of a taste kind; empty for a kind outside the five.
QString tasteColumn(qint32 tasteType)
{
    switch (tasteType) {
    case twTasteSweet:
        return QStringLiteral("taste_sweet");
    case twTasteSalty:
        return QStringLiteral("taste_salty");
    case twTasteSour:
        return QStringLiteral("taste_sour");
    case twTasteBitter:
        return QStringLiteral("taste_bitter");
    case twTasteUmami:
        return QStringLiteral("taste_umami");
    default:
        return QString();
    }
}

// Whether a write changes the stored value, compared as the new value's type: texts exactly
// (case counts), numbers and flags by value. An empty stored value equals "", 0 and false; a
// Null one never differs; a stored value that does not convert always does.
bool differs(const QVariant& stored, const QVariant& value)
{
    if (Vb::isNull(stored))
        return false;
    try {
        switch (value.typeId()) {
        case QMetaType::QString:
            return Vb::CStr(stored) != value.toString();
        case QMetaType::Bool:
            return Vb::CBool(stored) != value.toBool();
        default:
            return Vb::CDbl(stored) != value.toDouble();
        }
    } catch (const std::exception&) {
        return true;
    }
}

} // namespace

RecipeFields::RecipeFields(QObject* parent) : MainRecord(parent) {}

RecipeFields::~RecipeFields() = default;

// --- Write rules ---

void RecipeFields::writeNotifyFirst(const QString& column, const QVariant& value,
                                    const QString& property)
{
    if (differs(this->value(column), value))
        Q_EMIT PropertyChange(property);
    storeValue(column, value);
}

void RecipeFields::writeChangeOnly(const QString& column, const QVariant& value,
                                   const QString& property, bool nutrientsToo)
{
    const QVariant stored = this->value(column);
    if (Vb::isNull(stored) || !differs(stored, value))
        return;
    storeValue(column, value);
    Q_EMIT PropertyChange(property);
    if (nutrientsToo)
        Q_EMIT PropertyChange(QStringLiteral("Nutrients"));
}

void RecipeFields::writeWhileSet(const QString& column, bool value, const QString& property)
{
    const QVariant stored = this->value(column);
    if (!Vb::isNull(stored) && Vb::CBool(stored))
        Q_EMIT PropertyChange(property);
    storeValue(column, value);
}

// --- Read rules ---

QString RecipeFields::textField(const QString& column) const
{
    return Vb::CStr(value(column));
}

qint32 RecipeFields::longField(const QString& column) const
{
    return Vb::CLng(value(column));
}

double RecipeFields::doubleField(const QString& column) const
{
    return Vb::CDbl(value(column));
}

bool RecipeFields::booleanField(const QString& column) const
{
    return Vb::CBool(value(column));
}

qint32 RecipeFields::idField(const QString& column) const
{
    return Vb::CLng(basServer::NzVariant(value(column)));
}

// --- Fields of the row ---

void RecipeFields::setName(const QString& name)
{
    writeNotifyFirst(QStringLiteral("name"), name, QStringLiteral("Name"));
}

qint32 RecipeFields::RecipeType() const
{
    return longField(QStringLiteral("type"));
}

void RecipeFields::setRecipeType(qint32 type)
{
    writeNotifyFirst(QStringLiteral("type"), type, QStringLiteral("RecipeType"));
}

bool RecipeFields::IsAlcoholic() const
{
    return booleanField(QStringLiteral("alcohol_yn"));
}

void RecipeFields::setIsAlcoholic(bool alcoholic)
{
    writeNotifyFirst(QStringLiteral("alcohol_yn"), alcoholic, QStringLiteral("IsAlcoholic"));
}

bool RecipeFields::IsCommented() const
{
    return booleanField(QStringLiteral("comment_yn"));
}

void RecipeFields::setIsCommented(bool commented)
{
    storeValue(QStringLiteral("comment_yn"), commented);
}

bool RecipeFields::IsPublished() const
{
    return booleanField(QStringLiteral("published_yn"));
}

void RecipeFields::setIsPublished(bool published)
{
    storeValue(QStringLiteral("published_yn"), published);
}

qint32 RecipeFields::LibraryIndex() const
{
    return longField(QStringLiteral("pic_index"));
}

void RecipeFields::setLibraryIndex(qint32 index)
{
    writeNotifyFirst(QStringLiteral("pic_index"), index, QStringLiteral("LibraryIndex"));
}

QString RecipeFields::Tag() const
{
    return textField(QStringLiteral("tag"));
}

void RecipeFields::setTag(const QString& tag)
{
    writeNotifyFirst(QStringLiteral("tag"), tag, QStringLiteral("Tag"));
}

bool RecipeFields::IsExplicit() const
{
    return booleanField(QStringLiteral("explicit_yn"));
}

void RecipeFields::setIsExplicit(bool isExplicit)
{
    writeNotifyFirst(QStringLiteral("explicit_yn"), isExplicit, QStringLiteral("IsExplicit"));
}

bool RecipeFields::IsFavorite() const
{
    return booleanField(QStringLiteral("favorite_yn"));
}

void RecipeFields::setIsFavorite(bool favorite)
{
    writeWhileSet(QStringLiteral("favorite_yn"), favorite, QStringLiteral("IsFavorite"));
}

bool RecipeFields::IsHealthy() const
{
    return booleanField(QStringLiteral("healthy_yn"));
}

void RecipeFields::setIsHealthy(bool healthy)
{
    writeWhileSet(QStringLiteral("healthy_yn"), healthy, QStringLiteral("IsHealthy"));
}

bool RecipeFields::IsPrinted() const
{
    return booleanField(QStringLiteral("printed_yn"));
}

void RecipeFields::setIsPrinted(bool printed)
{
    storeValue(QStringLiteral("printed_yn"), printed);
}

QString RecipeFields::Filename() const
{
    return textField(QStringLiteral("recipe_pic"));
}

void RecipeFields::setFilename(const QString& filename)
{
    writeNotifyFirst(QStringLiteral("recipe_pic"), filename, QStringLiteral("Filename"));
}

QString RecipeFields::Author() const
{
    return textField(QStringLiteral("contrib_by"));
}

void RecipeFields::setAuthor(const QString& author)
{
    writeNotifyFirst(QStringLiteral("contrib_by"), author, QStringLiteral("Author"));
}

QString RecipeFields::WebSite() const
{
    return textField(QStringLiteral("contrib_url"));
}

void RecipeFields::setWebSite(const QString& webSite)
{
    writeNotifyFirst(QStringLiteral("contrib_url"), webSite, QStringLiteral("WebSite"));
}

QString RecipeFields::Source() const
{
    return textField(QStringLiteral("source"));
}

void RecipeFields::setSource(const QString& source)
{
    writeNotifyFirst(QStringLiteral("source"), source, QStringLiteral("Source"));
}

QVariant RecipeFields::DateFlagged() const
{
    return value(QStringLiteral("flag_date"));
}

qint32 RecipeFields::Flag() const
{
    return longField(QStringLiteral("flag"));
}

void RecipeFields::setFlag(qint32 flag)
{
    writeNotifyFirst(QStringLiteral("flag"), flag, QStringLiteral("Flag"));
    storeValue(QStringLiteral("flag_date"), now());
}

double RecipeFields::Cost() const
{
    return doubleField(QStringLiteral("cost"));
}

void RecipeFields::setCost(double cost)
{
    writeNotifyFirst(QStringLiteral("cost"), cost, QStringLiteral("Cost"));
}

double RecipeFields::Price() const
{
    return doubleField(QStringLiteral("price"));
}

void RecipeFields::setPrice(double price)
{
    writeNotifyFirst(QStringLiteral("price"), price, QStringLiteral("Price"));
}

QString RecipeFields::Comments() const
{
    return textField(QStringLiteral("comments"));
}

void RecipeFields::setComments(const QString& comments)
{
    writeNotifyFirst(QStringLiteral("comments"), comments, QStringLiteral("Comments"));
}

QString RecipeFields::Notes() const
{
    return textField(QStringLiteral("notes"));
}

void RecipeFields::setNotes(const QString& notes)
{
    writeNotifyFirst(QStringLiteral("notes"), notes, QStringLiteral("Notes"));
}

QString RecipeFields::Accompaniments() const
{
    return textField(QStringLiteral("accompaniments"));
}

void RecipeFields::setAccompaniments(const QString& accompaniments)
{
    writeNotifyFirst(QStringLiteral("accompaniments"), accompaniments,
                     QStringLiteral("Accompaniments"));
}

QString RecipeFields::Occasion() const
{
    return textField(QStringLiteral("occasion"));
}

void RecipeFields::setOccasion(const QString& occasion)
{
    writeNotifyFirst(QStringLiteral("occasion"), occasion, QStringLiteral("Occasion"));
}

quint8 RecipeFields::Rating() const
{
    // A byte: 0 to 255, anything else overflows as a byte conversion would.
    const qint32 rating = longField(QStringLiteral("rating"));
    if (rating < 0 || rating > std::numeric_limits<quint8>::max())
        throw KvError(6, className(), QStringLiteral("Overflow"));
    return static_cast<quint8>(rating);
}

void RecipeFields::setRating(quint8 rating)
{
    writeNotifyFirst(QStringLiteral("rating"), static_cast<qint32>(rating),
                     QStringLiteral("Rating"));
}

qint16 RecipeFields::TotalRating() const
{
    return Vb::CInt(value(QStringLiteral("total_rating")));
}

qint16 RecipeFields::Votes() const
{
    return Vb::CInt(value(QStringLiteral("votes")));
}

bool RecipeFields::Tried() const
{
    return booleanField(QStringLiteral("tried_yn"));
}

void RecipeFields::setTried(bool tried)
{
    writeNotifyFirst(QStringLiteral("tried_yn"), tried, QStringLiteral("Tried"));
}

qint32 RecipeFields::Temperature() const
{
    return longField(QStringLiteral("temperature"));
}

void RecipeFields::setTemperature(qint32 temperature)
{
    writeNotifyFirst(QStringLiteral("temperature"), temperature, QStringLiteral("Temperature"));
}

qint32 RecipeFields::Season() const
{
    return longField(QStringLiteral("season"));
}

void RecipeFields::setSeason(qint32 season)
{
    writeNotifyFirst(QStringLiteral("season"), season, QStringLiteral("Season"));
}

QString RecipeFields::Aka() const
{
    return textField(QStringLiteral("aka"));
}

void RecipeFields::setAka(const QString& aka)
{
    writeNotifyFirst(QStringLiteral("aka"), aka, QStringLiteral("Aka"));
}

double RecipeFields::Serves()
{
    const QVariant stored = value(kServes);
    // Nothing serves nobody: no number of servings reads as one, and the row keeps the 1.
    if (!Vb::isNull(stored) && Vb::CDbl(stored) == 0.0)
        storeValue(kServes, 1);
    return doubleField(kServes);
}

void RecipeFields::setServes(double serves)
{
    writeNotifyFirst(kServes, serves, QStringLiteral("Serves"));
}

double RecipeFields::servingFactor()
{
    return 1.0 / Serves();
}

QString RecipeFields::Yield() const
{
    return textField(QStringLiteral("yield"));
}

void RecipeFields::setYield(const QString& yield)
{
    writeNotifyFirst(QStringLiteral("yield"), yield, QStringLiteral("Yield"));
}

bool RecipeFields::IsDrink() const
{
    return booleanField(QStringLiteral("drink_yn"));
}

void RecipeFields::setIsDrink(bool drink)
{
    writeNotifyFirst(QStringLiteral("drink_yn"), drink, QStringLiteral("IsDrink"));
}

bool RecipeFields::IsInCalendar() const
{
    return booleanField(QStringLiteral("calendar_yn"));
}

void RecipeFields::setIsInCalendar(bool inCalendar)
{
    writeNotifyFirst(QStringLiteral("calendar_yn"), inCalendar, QStringLiteral("IsInCalendar"));
}

QString RecipeFields::PreparationTime() const
{
    return textField(QStringLiteral("prep_time"));
}

void RecipeFields::setPreparationTime(const QString& time)
{
    writeNotifyFirst(QStringLiteral("prep_time"), time, QStringLiteral("PreparationTime"));
}

QString RecipeFields::CookingTime() const
{
    return textField(QStringLiteral("cook_time"));
}

void RecipeFields::setCookingTime(const QString& time)
{
    writeNotifyFirst(QStringLiteral("cook_time"), time, QStringLiteral("CookingTime"));
}

qint32 RecipeFields::Effort() const
{
    return longField(QStringLiteral("effort"));
}

void RecipeFields::setEffort(qint32 effort)
{
    writeNotifyFirst(QStringLiteral("effort"), effort, QStringLiteral("Effort"));
}

double RecipeFields::FlexPoints() const
{
    return doubleField(QStringLiteral("flexpoints"));
}

void RecipeFields::setFlexPoints(double points)
{
    writeChangeOnly(QStringLiteral("flexpoints"), points, QStringLiteral("FlexPoints"));
}

double RecipeFields::Calories() const
{
    return doubleField(QStringLiteral("calories"));
}

void RecipeFields::setCalories(double calories)
{
    writeChangeOnly(QStringLiteral("calories"), calories, QStringLiteral("Calories"), true);
}

double RecipeFields::Fat() const
{
    return doubleField(QStringLiteral("fat"));
}

void RecipeFields::setFat(double fat)
{
    writeChangeOnly(QStringLiteral("fat"), fat, QStringLiteral("Fat"), true);
}

double RecipeFields::Carbs() const
{
    return doubleField(QStringLiteral("carbs"));
}

void RecipeFields::setCarbs(double carbs)
{
    writeChangeOnly(QStringLiteral("carbs"), carbs, QStringLiteral("Carbs"), true);
}

double RecipeFields::Proteins() const
{
    return doubleField(QStringLiteral("proteins"));
}

void RecipeFields::setProteins(double proteins)
{
    writeChangeOnly(QStringLiteral("proteins"), proteins, QStringLiteral("Proteins"), true);
}

bool RecipeFields::IsIncomplete() const
{
    return booleanField(QStringLiteral("incomplete_yn"));
}

void RecipeFields::setIsIncomplete(bool incomplete)
{
    storeValue(QStringLiteral("incomplete_yn"), incomplete);
}

QString RecipeFields::Template() const
{
    return textField(QStringLiteral("template"));
}

void RecipeFields::setTemplate(const QString& templateFile)
{
    writeNotifyFirst(QStringLiteral("template"), templateFile, QStringLiteral("Template"));
}

QString RecipeFields::Hash() const
{
    return textField(QStringLiteral("hash"));
}

void RecipeFields::setHash(const QString& hash)
{
    storeValue(QStringLiteral("hash"), hash);
}

qint32 RecipeFields::Taste(qint32 TasteType) const
{
    const QString column = tasteColumn(TasteType);
    return column.isEmpty() ? twStrengthNone : idField(column);
}

void RecipeFields::setTaste(qint32 TasteType, qint32 strength)
{
    const QString column = tasteColumn(TasteType);
    if (!column.isEmpty())
        storeValue(column, strength);
}

double RecipeFields::GlycemicIndex() const
{
    return doubleField(QStringLiteral("gl_index"));
}

void RecipeFields::setGlycemicIndex(double index)
{
    writeNotifyFirst(QStringLiteral("gl_index"), index, QStringLiteral("GlycemicIndex"));
}

double RecipeFields::GlycemicLoad() const
{
    return doubleField(QStringLiteral("gl_load"));
}

void RecipeFields::setGlycemicLoad(double load)
{
    writeNotifyFirst(QStringLiteral("gl_load"), load, QStringLiteral("GlycemicLoad"));
}

qint32 RecipeFields::NutrientOrigin() const
{
    return longField(QStringLiteral("ndb_origin"));
}

void RecipeFields::setNutrientOrigin(qint32 origin)
{
    writeChangeOnly(QStringLiteral("ndb_origin"), origin, QStringLiteral("NutrientOrigin"), true);
}

// --- Lookups ---

template <class T> T* RecipeFields::heldLookup(QPointer<T>& held, qint32 id)
{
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
void RecipeFields::holdLookup(QPointer<T>& held, T* lookup, const QString& idColumn,
                              const QString& property)
{
    held = lookup;
    storeValue(idColumn, lookup ? lookup->ID() : 0);
    Q_EMIT PropertyChange(property);
}

TW3Lib::Cuisine* RecipeFields::Cuisine()
{
    return heldLookup(m_cuisine, CuisineID());
}

void RecipeFields::setCuisine(TW3Lib::Cuisine* cuisine)
{
    holdLookup(m_cuisine, cuisine, QStringLiteral("cuisine_id"), QStringLiteral("Cuisine"));
}

qint32 RecipeFields::CuisineID() const
{
    return idField(QStringLiteral("cuisine_id"));
}

void RecipeFields::setCuisineID(qint32 id)
{
    storeValue(QStringLiteral("cuisine_id"), id);
}

TW3Lib::Course* RecipeFields::Course()
{
    return heldLookup(m_course, CourseID());
}

void RecipeFields::setCourse(TW3Lib::Course* course)
{
    holdLookup(m_course, course, QStringLiteral("course_id"), QStringLiteral("Course"));
}

qint32 RecipeFields::CourseID() const
{
    return idField(QStringLiteral("course_id"));
}

void RecipeFields::setCourseID(qint32 id)
{
    storeValue(QStringLiteral("course_id"), id);
}

TW3Lib::MealType* RecipeFields::MealType()
{
    return heldLookup(m_mealType, MealTypeID());
}

void RecipeFields::setMealType(TW3Lib::MealType* mealType)
{
    holdLookup(m_mealType, mealType, QStringLiteral("mealtype_id"), QStringLiteral("MealType"));
}

qint32 RecipeFields::MealTypeID() const
{
    return idField(QStringLiteral("mealtype_id"));
}

void RecipeFields::setMealTypeID(qint32 id)
{
    storeValue(QStringLiteral("mealtype_id"), id);
}

TW3Lib::Wine* RecipeFields::Wine()
{
    return heldLookup(m_wine, WineID());
}

void RecipeFields::setWine(TW3Lib::Wine* wine)
{
    holdLookup(m_wine, wine, QStringLiteral("wine_id"), QStringLiteral("Wine"));
}

qint32 RecipeFields::WineID() const
{
    return idField(QStringLiteral("wine_id"));
}

void RecipeFields::setWineID(qint32 id)
{
    storeValue(QStringLiteral("wine_id"), id);
}

TW3Lib::Glass* RecipeFields::Glass()
{
    return heldLookup(m_glass, GlassID());
}

void RecipeFields::setGlass(TW3Lib::Glass* glass)
{
    holdLookup(m_glass, glass, QStringLiteral("glass_id"), QStringLiteral("Glass"));
}

qint32 RecipeFields::GlassID() const
{
    return idField(QStringLiteral("glass_id"));
}

void RecipeFields::setGlassID(qint32 id)
{
    storeValue(QStringLiteral("glass_id"), id);
}

TW3Lib::Category* RecipeFields::Category()
{
    return heldLookup(m_category, CategoryID());
}

void RecipeFields::setCategory(TW3Lib::Category* category)
{
    holdLookup(m_category, category, QStringLiteral("category_id"), QStringLiteral("Category"));
}

qint32 RecipeFields::CategoryID() const
{
    return idField(QStringLiteral("category_id"));
}

void RecipeFields::setCategoryID(qint32 id)
{
    storeValue(QStringLiteral("category_id"), id);
}

QString RecipeFields::Categories() const
{
    return textField(kCategories);
}

void RecipeFields::setCategories(const QString& categories)
{
    writeNotifyFirst(kCategories, categories, QStringLiteral("Categories"));
}

QString RecipeFields::GetCategoryNames()
{
    try {
        const QString categories = Categories();
        const QStringList ids = categories.isEmpty() ? QStringList() : categories.split(',');
        TW3Lib::Results* list = m_application ? m_application->Categories() : nullptr;
        if (!list)
            throw KvError(91, className(),
                          QStringLiteral("Object variable or With block variable not set"));
        // The names come in the order of the cached list; an id named twice counts once.
        QString names;
        for (KvADO::Fields* row = list->GetFirst(); row; row = list->GetNext()) {
            if (ids.contains(Vb::CStr(row->Item(QStringLiteral("id"))->Value())))
                names +=
                    Vb::CStr(row->Item(QStringLiteral("name"))->Value()) + QStringLiteral(", ");
        }
        return names.size() > 2 ? names.chopped(2) : QString();
    } catch (const std::exception& error) {
        traceError(QStringLiteral("GetCategoryNames"), error);
        return QString();
    }
}

} // namespace TW3Lib
