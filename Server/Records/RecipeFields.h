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
    Q_PROPERTY(bool IsScaled READ IsScaled)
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
    ~RecipeFields() override;

    // --- Fields of the row ---
    void setName(const QString& name) override;
    qint32 RecipeType() const;
    void setRecipeType(qint32 type);
    bool IsAlcoholic() const;
    void setIsAlcoholic(bool alcoholic);
    bool IsCommented() const;
    void setIsCommented(bool commented);
    bool IsPublished() const;
    void setIsPublished(bool published);
    bool IsScaled() const { return m_isScaled; }
    qint32 LibraryIndex() const;
    void setLibraryIndex(qint32 index);
    QString Tag() const;
    void setTag(const QString& tag);
    bool IsExplicit() const;
    void setIsExplicit(bool isExplicit);
    bool IsFavorite() const;
    void setIsFavorite(bool favorite);
    bool IsHealthy() const;
    void setIsHealthy(bool healthy);
    bool IsPrinted() const;
    QString Filename() const;
    void setFilename(const QString& filename);
    QString Author() const;
    void setAuthor(const QString& author);
    QString WebSite() const;
    void setWebSite(const QString& webSite);
    QString Source() const;
    void setSource(const QString& source);
    QVariant DateFlagged() const;
    qint32 Flag() const;
    // Stamps the flag date with every write, also when the flag did not change.
    void setFlag(qint32 flag);
    double Cost() const;
    void setCost(double cost);
    double Price() const;
    void setPrice(double price);
    QString Comments() const;
    void setComments(const QString& comments);
    QString Notes() const;
    void setNotes(const QString& notes);
    QString Accompaniments() const;
    void setAccompaniments(const QString& accompaniments);
    QString Occasion() const;
    void setOccasion(const QString& occasion);
    quint8 Rating() const;
    void setRating(quint8 rating);
    qint16 TotalRating() const;
    qint16 Votes() const;
    bool Tried() const;
    void setTried(bool tried);
    qint32 Temperature() const;
    void setTemperature(qint32 temperature);
    qint32 Season() const;
    void setSeason(qint32 season);
    QString Aka() const;
    void setAka(const QString& aka);
    // A stored 0 (or an empty value) reads as 1 and leaves 1 in the row for the next save.
    double Serves();
    void setServes(double serves);
    QString Yield() const;
    void setYield(const QString& yield);
    bool IsDrink() const;
    void setIsDrink(bool drink);
    // The recipe's preparation reminders go on the calendar with a scheduled meal plan.
    bool IsInCalendar() const;
    void setIsInCalendar(bool inCalendar);
    QString PreparationTime() const;
    void setPreparationTime(const QString& time);
    QString CookingTime() const;
    void setCookingTime(const QString& time);
    qint32 Effort() const;
    void setEffort(qint32 effort);
    double FlexPoints() const;
    void setFlexPoints(double points);
    double Calories() const;
    double Fat() const;
    double Carbs() const;
    double Proteins() const;
    bool IsIncomplete() const;
    QString Template() const;
    void setTemplate(const QString& templateFile);
    QString Hash() const;
    // twStrengthNone for a taste kind outside twTasteType; a write of one changes nothing.
    Q_INVOKABLE qint32 Taste(qint32 TasteType) const;
    Q_INVOKABLE void setTaste(qint32 TasteType, qint32 strength);
    double GlycemicIndex() const;
    void setGlycemicIndex(double index);
    double GlycemicLoad() const;
    void setGlycemicLoad(double load);
    qint32 NutrientOrigin() const;
    void setNutrientOrigin(qint32 origin);

    // --- Lookups ---
    TW3Lib::Cuisine* Cuisine();
    void setCuisine(TW3Lib::Cuisine* cuisine);
    qint32 CuisineID() const;
    void setCuisineID(qint32 id);
    TW3Lib::Course* Course();
    void setCourse(TW3Lib::Course* course);
    qint32 CourseID() const;
    void setCourseID(qint32 id);
    TW3Lib::MealType* MealType();
    void setMealType(TW3Lib::MealType* mealType);
    qint32 MealTypeID() const;
    void setMealTypeID(qint32 id);
    TW3Lib::Wine* Wine();
    void setWine(TW3Lib::Wine* wine);
    qint32 WineID() const;
    void setWineID(qint32 id);
    TW3Lib::Glass* Glass();
    void setGlass(TW3Lib::Glass* glass);
    qint32 GlassID() const;
    void setGlassID(qint32 id);
    TW3Lib::Category* Category();
    void setCategory(TW3Lib::Category* category);
    qint32 CategoryID() const;
    void setCategoryID(qint32 id);
    // Further categories as their ids joined by "," ("17,3").
    QString Categories() const;
    void setCategories(const QString& categories);
    // The names of the further categories, in the order of the cached category list, joined
    // by ", "; empty text (after a trace line) when they cannot be read.
    Q_INVOKABLE QString GetCategoryNames();

    // --- Library-internal ---
    void setIsPrinted(bool printed);
    void setCalories(double calories);
    void setFat(double fat);
    void setCarbs(double carbs);
    void setProteins(double proteins);
    void setIsIncomplete(bool incomplete);
    void setHash(const QString& hash);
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
