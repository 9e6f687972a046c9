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
using enum Missing;

// The columns of "recipes" behind the properties; the lookups write their id column again
// under their own property, announced after every write.
constexpr RecordColumn kColumns[] = {
    {"name", "Name", Text, BeforeChange},
    {"type", "RecipeType", Long, BeforeChange, Raises},
    {"alcohol_yn", "IsAlcoholic", Boolean, BeforeChange, Raises},
    {"comment_yn", "IsCommented", Boolean, Silent, Raises},
    {"published_yn", "IsPublished", Boolean, Silent, Raises},
    {"pic_index", "LibraryIndex", Long, BeforeChange, Raises},
    {"tag", "Tag", Text, BeforeChange, Raises},
    {"explicit_yn", "IsExplicit", Boolean, BeforeChange, Raises},
    {"favorite_yn", "IsFavorite", Boolean, WhileSet, Raises},
    {"healthy_yn", "IsHealthy", Boolean, WhileSet, Raises},
    {"printed_yn", "IsPrinted", Boolean, Silent, Raises},
    {"recipe_pic", "Filename", Text, BeforeChange, Raises},
    {"contrib_by", "Author", Text, BeforeChange, Raises},
    {"contrib_url", "WebSite", Text, BeforeChange, Raises},
    {"source", "Source", Text, BeforeChange, Raises},
    {"flag_date", "DateFlagged", Variant, Silent},
    {"flag", "Flag", Long, BeforeChange, Raises},
    {"cost", "Cost", Double, BeforeChange, Raises},
    {"price", "Price", Double, BeforeChange, Raises},
    {"comments", "Comments", Text, BeforeChange, Raises},
    {"notes", "Notes", Text, BeforeChange, Raises},
    {"accompaniments", "Accompaniments", Text, BeforeChange, Raises},
    {"occasion", "Occasion", Text, BeforeChange, Raises},
    {"rating", "Rating", Byte, BeforeChange, Raises},
    {"total_rating", "TotalRating", Integer, Silent, Raises},
    {"votes", "Votes", Integer, Silent, Raises},
    {"tried_yn", "Tried", Boolean, BeforeChange, Raises},
    {"temperature", "Temperature", Long, BeforeChange, Raises},
    {"season", "Season", Long, BeforeChange, Raises},
    {"aka", "Aka", Text, BeforeChange, Raises},
    {"serves", "Serves", Double, BeforeChange, Raises},
    {"yield", "Yield", Text, BeforeChange, Raises},
    {"drink_yn", "IsDrink", Boolean, BeforeChange, Raises},
    {"calendar_yn", "IsInCalendar", Boolean, BeforeChange, Raises},
    {"prep_time", "PreparationTime", Text, BeforeChange, Raises},
    {"cook_time", "CookingTime", Text, BeforeChange, Raises},
    {"effort", "Effort", Long, BeforeChange, Raises},
    {"flexpoints", "FlexPoints", Double, AfterChange, Raises},
    {"calories", "Calories", Double, AfterChange, Raises, "Nutrients"},
    {"fat", "Fat", Double, AfterChange, Raises, "Nutrients"},
    {"carbs", "Carbs", Double, AfterChange, Raises, "Nutrients"},
    {"proteins", "Proteins", Double, AfterChange, Raises, "Nutrients"},
    {"incomplete_yn", "IsIncomplete", Boolean, Silent, Raises},
    {"template", "Template", Text, BeforeChange, Raises},
    {"hash", "Hash", Text, Silent, Raises},
    {"gl_index", "GlycemicIndex", Double, BeforeChange, Raises},
    {"gl_load", "GlycemicLoad", Double, BeforeChange, Raises},
    {"ndb_origin", "NutrientOrigin", Long, AfterChange, Raises, "Nutrients"},
    {"categories", "Categories", Text, BeforeChange, Raises},
    {"cuisine_id", "CuisineID", Long, Silent},
    {"cuisine_id", "Cuisine", Long, After},
    {"course_id", "CourseID", Long, Silent},
    {"course_id", "Course", Long, After},
    {"mealtype_id", "MealTypeID", Long, Silent},
    {"mealtype_id", "MealType", Long, After},
    {"wine_id", "WineID", Long, Silent},
    {"wine_id", "Wine", Long, After},
    {"glass_id", "GlassID", Long, Silent},
    {"glass_id", "Glass", Long, After},
    {"category_id", "CategoryID", Long, Silent},
    {"category_id", "Category", Long, After},
};

// The taste columns in the order of twTasteType.
constexpr RecordColumn kTastes[] = {
    {"taste_sweet", "", Long, Silent}, {"taste_salty", "", Long, Silent},
    {"taste_sour", "", Long, Silent},  {"taste_bitter", "", Long, Silent},
    {"taste_umami", "", Long, Silent},
};

consteval const RecordColumn& column(std::string_view property)
{
    return declaredEntry(kColumns, property);
}

// The column of a taste kind; none for a kind outside the five.
const RecordColumn* tasteColumn(qint32 tasteType)
{
    if (tasteType < twTasteSweet || tasteType > twTasteUmami)
        return nullptr;
    return &kTastes[tasteType - twTasteSweet];
}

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

qint32 RecipeFields::RecipeType() const
{
    return read<qint32>(column("RecipeType"));
}

void RecipeFields::setRecipeType(qint32 type)
{
    write(column("RecipeType"), type);
}

bool RecipeFields::IsAlcoholic() const
{
    return read<bool>(column("IsAlcoholic"));
}

void RecipeFields::setIsAlcoholic(bool alcoholic)
{
    write(column("IsAlcoholic"), alcoholic);
}

bool RecipeFields::IsCommented() const
{
    return read<bool>(column("IsCommented"));
}

void RecipeFields::setIsCommented(bool commented)
{
    write(column("IsCommented"), commented);
}

bool RecipeFields::IsPublished() const
{
    return read<bool>(column("IsPublished"));
}

void RecipeFields::setIsPublished(bool published)
{
    write(column("IsPublished"), published);
}

qint32 RecipeFields::LibraryIndex() const
{
    return read<qint32>(column("LibraryIndex"));
}

void RecipeFields::setLibraryIndex(qint32 index)
{
    write(column("LibraryIndex"), index);
}

QString RecipeFields::Tag() const
{
    return read<QString>(column("Tag"));
}

void RecipeFields::setTag(const QString& tag)
{
    write(column("Tag"), tag);
}

bool RecipeFields::IsExplicit() const
{
    return read<bool>(column("IsExplicit"));
}

void RecipeFields::setIsExplicit(bool isExplicit)
{
    write(column("IsExplicit"), isExplicit);
}

bool RecipeFields::IsFavorite() const
{
    return read<bool>(column("IsFavorite"));
}

void RecipeFields::setIsFavorite(bool favorite)
{
    write(column("IsFavorite"), favorite);
}

bool RecipeFields::IsHealthy() const
{
    return read<bool>(column("IsHealthy"));
}

void RecipeFields::setIsHealthy(bool healthy)
{
    write(column("IsHealthy"), healthy);
}

bool RecipeFields::IsPrinted() const
{
    return read<bool>(column("IsPrinted"));
}

void RecipeFields::setIsPrinted(bool printed)
{
    write(column("IsPrinted"), printed);
}

QString RecipeFields::Filename() const
{
    return read<QString>(column("Filename"));
}

void RecipeFields::setFilename(const QString& filename)
{
    write(column("Filename"), filename);
}

QString RecipeFields::Author() const
{
    return read<QString>(column("Author"));
}

void RecipeFields::setAuthor(const QString& author)
{
    write(column("Author"), author);
}

QString RecipeFields::WebSite() const
{
    return read<QString>(column("WebSite"));
}

void RecipeFields::setWebSite(const QString& webSite)
{
    write(column("WebSite"), webSite);
}

QString RecipeFields::Source() const
{
    return read<QString>(column("Source"));
}

void RecipeFields::setSource(const QString& source)
{
    write(column("Source"), source);
}

QVariant RecipeFields::DateFlagged() const
{
    return read<QVariant>(column("DateFlagged"));
}

qint32 RecipeFields::Flag() const
{
    return read<qint32>(column("Flag"));
}

void RecipeFields::setFlag(qint32 flag)
{
    write(column("Flag"), flag);
    write(column("DateFlagged"), fieldsNow());
}

double RecipeFields::Cost() const
{
    return read<double>(column("Cost"));
}

void RecipeFields::setCost(double cost)
{
    write(column("Cost"), cost);
}

double RecipeFields::Price() const
{
    return read<double>(column("Price"));
}

void RecipeFields::setPrice(double price)
{
    write(column("Price"), price);
}

QString RecipeFields::Comments() const
{
    return read<QString>(column("Comments"));
}

void RecipeFields::setComments(const QString& comments)
{
    write(column("Comments"), comments);
}

QString RecipeFields::Notes() const
{
    return read<QString>(column("Notes"));
}

void RecipeFields::setNotes(const QString& notes)
{
    write(column("Notes"), notes);
}

QString RecipeFields::Accompaniments() const
{
    return read<QString>(column("Accompaniments"));
}

void RecipeFields::setAccompaniments(const QString& accompaniments)
{
    write(column("Accompaniments"), accompaniments);
}

QString RecipeFields::Occasion() const
{
    return read<QString>(column("Occasion"));
}

void RecipeFields::setOccasion(const QString& occasion)
{
    write(column("Occasion"), occasion);
}

quint8 RecipeFields::Rating() const
{
    return read<quint8>(column("Rating"));
}

void RecipeFields::setRating(quint8 rating)
{
    write(column("Rating"), rating);
}

qint16 RecipeFields::TotalRating() const
{
    return read<qint16>(column("TotalRating"));
}

qint16 RecipeFields::Votes() const
{
    return read<qint16>(column("Votes"));
}

bool RecipeFields::Tried() const
{
    return read<bool>(column("Tried"));
}

void RecipeFields::setTried(bool tried)
{
    write(column("Tried"), tried);
}

qint32 RecipeFields::Temperature() const
{
    return read<qint32>(column("Temperature"));
}

void RecipeFields::setTemperature(qint32 temperature)
{
    write(column("Temperature"), temperature);
}

qint32 RecipeFields::Season() const
{
    return read<qint32>(column("Season"));
}

void RecipeFields::setSeason(qint32 season)
{
    write(column("Season"), season);
}

QString RecipeFields::Aka() const
{
    return read<QString>(column("Aka"));
}

void RecipeFields::setAka(const QString& aka)
{
    write(column("Aka"), aka);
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
    return 1.0 / Serves();
}

QString RecipeFields::Yield() const
{
    return read<QString>(column("Yield"));
}

void RecipeFields::setYield(const QString& yield)
{
    write(column("Yield"), yield);
}

bool RecipeFields::IsDrink() const
{
    return read<bool>(column("IsDrink"));
}

void RecipeFields::setIsDrink(bool drink)
{
    write(column("IsDrink"), drink);
}

bool RecipeFields::IsInCalendar() const
{
    return read<bool>(column("IsInCalendar"));
}

void RecipeFields::setIsInCalendar(bool inCalendar)
{
    write(column("IsInCalendar"), inCalendar);
}

QString RecipeFields::PreparationTime() const
{
    return read<QString>(column("PreparationTime"));
}

void RecipeFields::setPreparationTime(const QString& time)
{
    write(column("PreparationTime"), time);
}

QString RecipeFields::CookingTime() const
{
    return read<QString>(column("CookingTime"));
}

void RecipeFields::setCookingTime(const QString& time)
{
    write(column("CookingTime"), time);
}

qint32 RecipeFields::Effort() const
{
    return read<qint32>(column("Effort"));
}

void RecipeFields::setEffort(qint32 effort)
{
    write(column("Effort"), effort);
}

double RecipeFields::FlexPoints() const
{
    return read<double>(column("FlexPoints"));
}

void RecipeFields::setFlexPoints(double points)
{
    write(column("FlexPoints"), points);
}

double RecipeFields::Calories() const
{
    return read<double>(column("Calories"));
}

void RecipeFields::setCalories(double calories)
{
    write(column("Calories"), calories);
}

double RecipeFields::Fat() const
{
    return read<double>(column("Fat"));
}

void RecipeFields::setFat(double fat)
{
    write(column("Fat"), fat);
}

double RecipeFields::Carbs() const
{
    return read<double>(column("Carbs"));
}

void RecipeFields::setCarbs(double carbs)
{
    write(column("Carbs"), carbs);
}

double RecipeFields::Proteins() const
{
    return read<double>(column("Proteins"));
}

void RecipeFields::setProteins(double proteins)
{
    write(column("Proteins"), proteins);
}

bool RecipeFields::IsIncomplete() const
{
    return read<bool>(column("IsIncomplete"));
}

void RecipeFields::setIsIncomplete(bool incomplete)
{
    write(column("IsIncomplete"), incomplete);
}

QString RecipeFields::Template() const
{
    return read<QString>(column("Template"));
}

void RecipeFields::setTemplate(const QString& templateFile)
{
    write(column("Template"), templateFile);
}

QString RecipeFields::Hash() const
{
    return read<QString>(column("Hash"));
}

void RecipeFields::setHash(const QString& hash)
{
    write(column("Hash"), hash);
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

double RecipeFields::GlycemicIndex() const
{
    return read<double>(column("GlycemicIndex"));
}

void RecipeFields::setGlycemicIndex(double index)
{
    write(column("GlycemicIndex"), index);
}

double RecipeFields::GlycemicLoad() const
{
    return read<double>(column("GlycemicLoad"));
}

void RecipeFields::setGlycemicLoad(double load)
{
    write(column("GlycemicLoad"), load);
}

qint32 RecipeFields::NutrientOrigin() const
{
    return read<qint32>(column("NutrientOrigin"));
}

void RecipeFields::setNutrientOrigin(qint32 origin)
{
    write(column("NutrientOrigin"), origin);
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
void RecipeFields::holdLookup(QPointer<T>& held, T* lookup, const RecordColumn& idColumn)
{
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

qint32 RecipeFields::CuisineID() const
{
    return read<qint32>(column("CuisineID"));
}

void RecipeFields::setCuisineID(qint32 id)
{
    write(column("CuisineID"), id);
}

TW3Lib::Course* RecipeFields::Course()
{
    return heldLookup(m_course, CourseID());
}

void RecipeFields::setCourse(TW3Lib::Course* course)
{
    holdLookup(m_course, course, column("Course"));
}

qint32 RecipeFields::CourseID() const
{
    return read<qint32>(column("CourseID"));
}

void RecipeFields::setCourseID(qint32 id)
{
    write(column("CourseID"), id);
}

TW3Lib::MealType* RecipeFields::MealType()
{
    return heldLookup(m_mealType, MealTypeID());
}

void RecipeFields::setMealType(TW3Lib::MealType* mealType)
{
    holdLookup(m_mealType, mealType, column("MealType"));
}

qint32 RecipeFields::MealTypeID() const
{
    return read<qint32>(column("MealTypeID"));
}

void RecipeFields::setMealTypeID(qint32 id)
{
    write(column("MealTypeID"), id);
}

TW3Lib::Wine* RecipeFields::Wine()
{
    return heldLookup(m_wine, WineID());
}

void RecipeFields::setWine(TW3Lib::Wine* wine)
{
    holdLookup(m_wine, wine, column("Wine"));
}

qint32 RecipeFields::WineID() const
{
    return read<qint32>(column("WineID"));
}

void RecipeFields::setWineID(qint32 id)
{
    write(column("WineID"), id);
}

TW3Lib::Glass* RecipeFields::Glass()
{
    return heldLookup(m_glass, GlassID());
}

void RecipeFields::setGlass(TW3Lib::Glass* glass)
{
    holdLookup(m_glass, glass, column("Glass"));
}

qint32 RecipeFields::GlassID() const
{
    return read<qint32>(column("GlassID"));
}

void RecipeFields::setGlassID(qint32 id)
{
    write(column("GlassID"), id);
}

TW3Lib::Category* RecipeFields::Category()
{
    return heldLookup(m_category, CategoryID());
}

void RecipeFields::setCategory(TW3Lib::Category* category)
{
    holdLookup(m_category, category, column("Category"));
}

qint32 RecipeFields::CategoryID() const
{
    return read<qint32>(column("CategoryID"));
}

void RecipeFields::setCategoryID(qint32 id)
{
    write(column("CategoryID"), id);
}

QString RecipeFields::Categories() const
{
    return read<QString>(column("Categories"));
}

void RecipeFields::setCategories(const QString& categories)
{
    write(column("Categories"), categories);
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
