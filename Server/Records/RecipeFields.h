#pragma once

#include "MainRecord.h"

#include <QPointer>

namespace TW3Lib {

class Category;
class Course;
class Cuisine;
class Glass;
class MealType;
class Wine;

enum twRecipeType {
    twRecipeStandard = 1,
    twRecipeSimple = 2,
    twRecipeScan = 3,
};

// The serving temperature.
enum twTemperatures {
    twTemperatureFrozen = 1,
    twTemperatureChilled = 2,
    twTemperatureCold = 3,
    twTemperatureRoom = 4,
    twTemperatureWarm = 5,
    twTemperatureHot = 6,
};

// Bits that combine.
enum twSeasons {
    twSeasonAny = 0,
    twSeasonSpring = 1,
    twSeasonSummer = 2,
    twSeasonAutumn = 4,
    twSeasonWinter = 8,
    twSeasonSpringSummer = 3,
    twSeasonAutumnWinter = 12,
};

enum twEffortType {
    twEffortEasy = 1,
    twEffortMedium = 2,
    twEffortHard = 3,
};

// The argument of Recipe.Taste.
enum twTasteType {
    twTasteSweet = 1,
    twTasteSalty = 2,
    twTasteSour = 3,
    twTasteBitter = 4,
    twTasteUmami = 5,
};

// The value of Recipe.Taste.
enum twStrengthType {
    twStrengthNone = 0,
    twStrengthWeak = 1,
    twStrengthStrong = 2,
    twStrengthIntense = 3,
};

namespace RecipeFieldsColumns {
using namespace ColumnRules;
// The columns of "recipes" behind the properties; the lookups write their id column again
// under their own property, announced after every write.
constexpr RecordColumn table[] = {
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
    // A picture kept in the row itself.
    {"picture", "PictureData", Variant, Silent},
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
} // namespace RecipeFieldsColumns

// The fields of a recipe: every property over a column of its row in "recipes", the
// properties computed from them, the six lookups a recipe points to and the two flags kept only
// in memory. Recipe builds the record's life (load, save, copy, delete, lines) on it.
//
// Every property reads and writes the row in memory only; Save stores it. The table of columns
// in the source declares each property's column, type and notification rule:
// - most raise PropertyChange before the value is stored, and only when the value changes
//   (a Null in the row never counts as a change), so a handler still reads the old value;
// - FlexPoints, NutrientOrigin and the nutrient totals store nothing over Null or an equal
//   value, and raise it after storing, so a handler reads the new value;
// - IsFavorite and IsHealthy raise it whenever the stored flag was set before the write;
// - the id properties, IsCommented, IsPublished and Taste raise nothing.
// Reads convert the stored value and let a value that does not convert reach the caller as
// KvError (13 for text that is no number, 94 for Null, 6 for a number out of range); the ids
// and tastes read Null and empty values as 0.
//
// The six lookups (category, glass, cuisine, course, meal type, wine) are made on first read,
// loaded by their id while they hold no row, and kept: writing an id property afterwards does
// not reload them, writing the lookup itself does.
class RecipeFields : public MainRecord
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE setName)
    Q_PROPERTY(qint32 RecipeType READ RecipeType WRITE setRecipeType)
    Q_PROPERTY(bool IsAlcoholic READ IsAlcoholic WRITE setIsAlcoholic)
    Q_PROPERTY(bool IsCommented READ IsCommented WRITE setIsCommented)
    Q_PROPERTY(bool IsPublished READ IsPublished WRITE setIsPublished)
    Q_PROPERTY(bool IsScaled READ IsScaled STORED false)
    Q_PROPERTY(qint32 LibraryIndex READ LibraryIndex WRITE setLibraryIndex)
    Q_PROPERTY(QString Tag READ Tag WRITE setTag)
    Q_PROPERTY(bool IsExplicit READ IsExplicit WRITE setIsExplicit)
    Q_PROPERTY(bool IsFavorite READ IsFavorite WRITE setIsFavorite)
    Q_PROPERTY(bool IsHealthy READ IsHealthy WRITE setIsHealthy)
    Q_PROPERTY(bool IsPrinted READ IsPrinted)
    Q_PROPERTY(QString Filename READ Filename WRITE setFilename)
    Q_PROPERTY(QString Author READ Author WRITE setAuthor)
    Q_PROPERTY(QString WebSite READ WebSite WRITE setWebSite)
    Q_PROPERTY(QString Source READ Source WRITE setSource)
    Q_PROPERTY(QVariant DateFlagged READ DateFlagged)
    Q_PROPERTY(qint32 Flag READ Flag WRITE setFlag)
    Q_PROPERTY(double Cost READ Cost WRITE setCost)
    Q_PROPERTY(double Price READ Price WRITE setPrice)
    Q_PROPERTY(QString Comments READ Comments WRITE setComments)
    Q_PROPERTY(QString Notes READ Notes WRITE setNotes)
    Q_PROPERTY(QString Accompaniments READ Accompaniments WRITE setAccompaniments)
    Q_PROPERTY(QString Occasion READ Occasion WRITE setOccasion)
    Q_PROPERTY(quint8 Rating READ Rating WRITE setRating)
    Q_PROPERTY(qint16 TotalRating READ TotalRating)
    Q_PROPERTY(qint16 Votes READ Votes)
    Q_PROPERTY(bool Tried READ Tried WRITE setTried)
    Q_PROPERTY(qint32 Temperature READ Temperature WRITE setTemperature)
    Q_PROPERTY(qint32 Season READ Season WRITE setSeason)
    Q_PROPERTY(QString Aka READ Aka WRITE setAka)
    Q_PROPERTY(double Serves READ Serves WRITE setServes)
    Q_PROPERTY(QString Yield READ Yield WRITE setYield)
    Q_PROPERTY(bool IsDrink READ IsDrink WRITE setIsDrink)
    Q_PROPERTY(bool IsInCalendar READ IsInCalendar WRITE setIsInCalendar)
    Q_PROPERTY(QString PreparationTime READ PreparationTime WRITE setPreparationTime)
    Q_PROPERTY(QString CookingTime READ CookingTime WRITE setCookingTime)
    Q_PROPERTY(qint32 Effort READ Effort WRITE setEffort)
    Q_PROPERTY(double FlexPoints READ FlexPoints WRITE setFlexPoints)
    Q_PROPERTY(double Calories READ Calories)
    Q_PROPERTY(double Fat READ Fat)
    Q_PROPERTY(double Carbs READ Carbs)
    Q_PROPERTY(double Proteins READ Proteins)
    Q_PROPERTY(bool IsIncomplete READ IsIncomplete)
    Q_PROPERTY(QString Template READ Template WRITE setTemplate)
    Q_PROPERTY(QString Hash READ Hash)
    Q_PROPERTY(double GlycemicIndex READ GlycemicIndex WRITE setGlycemicIndex)
    Q_PROPERTY(double GlycemicLoad READ GlycemicLoad WRITE setGlycemicLoad)
    Q_PROPERTY(TW3Lib::Cuisine* Cuisine READ Cuisine WRITE setCuisine)
    Q_PROPERTY(qint32 CuisineID READ CuisineID WRITE setCuisineID)
    Q_PROPERTY(TW3Lib::Course* Course READ Course WRITE setCourse)
    Q_PROPERTY(qint32 CourseID READ CourseID WRITE setCourseID)
    Q_PROPERTY(TW3Lib::MealType* MealType READ MealType WRITE setMealType)
    Q_PROPERTY(qint32 MealTypeID READ MealTypeID WRITE setMealTypeID)
    Q_PROPERTY(TW3Lib::Wine* Wine READ Wine WRITE setWine)
    Q_PROPERTY(qint32 WineID READ WineID WRITE setWineID)
    Q_PROPERTY(TW3Lib::Glass* Glass READ Glass WRITE setGlass)
    Q_PROPERTY(qint32 GlassID READ GlassID WRITE setGlassID)
    Q_PROPERTY(QString Categories READ Categories WRITE setCategories)
    Q_PROPERTY(TW3Lib::Category* Category READ Category WRITE setCategory)
    Q_PROPERTY(qint32 CategoryID READ CategoryID WRITE setCategoryID)
    Q_PROPERTY(qint32 NutrientOrigin READ NutrientOrigin WRITE setNutrientOrigin)
    Q_MOC_INCLUDE("Category.h")
    Q_MOC_INCLUDE("Course.h")
    Q_MOC_INCLUDE("Cuisine.h")
    Q_MOC_INCLUDE("Glass.h")
    Q_MOC_INCLUDE("MealType.h")
    Q_MOC_INCLUDE("Wine.h")

public:
    RECORD_COLUMNS(RecipeFieldsColumns::table)

    ~RecipeFields() override;

    // --- Fields of the row ---
    void setName(const QString& name) override;
    RECORD_COLUMN(qint32, RecipeType, setRecipeType)
    RECORD_COLUMN(bool, IsAlcoholic, setIsAlcoholic)
    RECORD_COLUMN(bool, IsCommented, setIsCommented)
    RECORD_COLUMN(bool, IsPublished, setIsPublished)
    bool IsScaled() const { return m_isScaled; }
    RECORD_COLUMN(qint32, LibraryIndex, setLibraryIndex)
    RECORD_COLUMN(QString, Tag, setTag)
    RECORD_COLUMN(bool, IsExplicit, setIsExplicit)
    RECORD_COLUMN(bool, IsFavorite, setIsFavorite)
    RECORD_COLUMN(bool, IsHealthy, setIsHealthy)
    RECORD_COLUMN(bool, IsPrinted, setIsPrinted)
    RECORD_COLUMN(QString, Filename, setFilename)
    RECORD_COLUMN(QString, Author, setAuthor)
    RECORD_COLUMN(QString, WebSite, setWebSite)
    RECORD_COLUMN(QString, Source, setSource)
    QVariant DateFlagged() const;
    qint32 Flag() const;
    // Stamps the flag date with every write, also when the flag did not change.
    void setFlag(qint32 flag);
    RECORD_COLUMN(double, Cost, setCost)
    RECORD_COLUMN(double, Price, setPrice)
    RECORD_COLUMN(QString, Comments, setComments)
    RECORD_COLUMN(QString, Notes, setNotes)
    RECORD_COLUMN(QString, Accompaniments, setAccompaniments)
    RECORD_COLUMN(QString, Occasion, setOccasion)
    RECORD_COLUMN(quint8, Rating, setRating)
    RECORD_COLUMN_READ(qint16, TotalRating)
    RECORD_COLUMN_READ(qint16, Votes)
    RECORD_COLUMN(bool, Tried, setTried)
    RECORD_COLUMN(qint32, Temperature, setTemperature)
    RECORD_COLUMN(qint32, Season, setSeason)
    RECORD_COLUMN(QString, Aka, setAka)
    // A stored 0 (or an empty value) reads as 1 and leaves 1 in the row for the next save.
    double Serves();
    void setServes(double serves);
    RECORD_COLUMN(QString, Yield, setYield)
    RECORD_COLUMN(bool, IsDrink, setIsDrink)
    // The recipe's preparation reminders go on the calendar with a scheduled meal plan.
    RECORD_COLUMN(bool, IsInCalendar, setIsInCalendar)
    RECORD_COLUMN(QString, PreparationTime, setPreparationTime)
    RECORD_COLUMN(QString, CookingTime, setCookingTime)
    RECORD_COLUMN(qint32, Effort, setEffort)
    RECORD_COLUMN(double, FlexPoints, setFlexPoints)
    RECORD_COLUMN(double, Calories, setCalories)
    RECORD_COLUMN(double, Fat, setFat)
    RECORD_COLUMN(double, Carbs, setCarbs)
    RECORD_COLUMN(double, Proteins, setProteins)
    RECORD_COLUMN(bool, IsIncomplete, setIsIncomplete)
    RECORD_COLUMN(QString, Template, setTemplate)
    RECORD_COLUMN(QString, Hash, setHash)
    // twStrengthNone for a taste kind outside twTasteType; a write of one changes nothing.
    Q_INVOKABLE qint32 Taste(qint32 TasteType) const;
    Q_INVOKABLE void setTaste(qint32 TasteType, qint32 strength);
    RECORD_COLUMN(double, GlycemicIndex, setGlycemicIndex)
    RECORD_COLUMN(double, GlycemicLoad, setGlycemicLoad)
    RECORD_COLUMN(qint32, NutrientOrigin, setNutrientOrigin)

    // --- Lookups ---
    TW3Lib::Cuisine* Cuisine();
    void setCuisine(TW3Lib::Cuisine* cuisine);
    RECORD_COLUMN(qint32, CuisineID, setCuisineID)
    TW3Lib::Course* Course();
    void setCourse(TW3Lib::Course* course);
    RECORD_COLUMN(qint32, CourseID, setCourseID)
    TW3Lib::MealType* MealType();
    void setMealType(TW3Lib::MealType* mealType);
    RECORD_COLUMN(qint32, MealTypeID, setMealTypeID)
    TW3Lib::Wine* Wine();
    void setWine(TW3Lib::Wine* wine);
    RECORD_COLUMN(qint32, WineID, setWineID)
    TW3Lib::Glass* Glass();
    void setGlass(TW3Lib::Glass* glass);
    RECORD_COLUMN(qint32, GlassID, setGlassID)
    TW3Lib::Category* Category();
    void setCategory(TW3Lib::Category* category);
    RECORD_COLUMN(qint32, CategoryID, setCategoryID)
    // Further categories as their ids joined by "," ("17,3").
    RECORD_COLUMN(QString, Categories, setCategories)
    // The names of the further categories, in the order of the cached category list, joined
    // by ", "; empty text (after a trace line) when they cannot be read.
    Q_INVOKABLE QString GetCategoryNames();

    // --- Library-internal ---
    // Set once scaling completed; nothing sets it back.
    void markScaled() { m_isScaled = true; }
    // Set on a recipe that a line of another recipe loaded as its sub-recipe.
    void setIsSubRecipe(bool subRecipe) { m_isSubRecipe = subRecipe; }
    bool isSubRecipe() const { return m_isSubRecipe; }
    // What a whole-recipe value is multiplied by to give one serving: exactly 1 / Serves (a
    // rounded factor would leave every per-serving value a little low).
    double servingFactor();

protected:
    explicit RecipeFields(QObject* parent = nullptr);

private:
    // The lookup held in `held`, made and loaded by `id` while it holds no row.
    template <class T> T* heldLookup(QPointer<T>& held, qint32 id);
    // Holds `lookup` and writes its id by the lookup's own column rule.
    template <class T> void holdLookup(QPointer<T>& held, T* lookup, const RecordColumn& idColumn);

    QPointer<TW3Lib::Category> m_category;
    QPointer<TW3Lib::Glass> m_glass;
    QPointer<TW3Lib::Cuisine> m_cuisine;
    QPointer<TW3Lib::Course> m_course;
    QPointer<TW3Lib::MealType> m_mealType;
    QPointer<TW3Lib::Wine> m_wine;
    bool m_isScaled = false;
    bool m_isSubRecipe = false;
};

} // namespace TW3Lib
