#pragma once

#include "MainRecord.h"

#include <QPointer>
#include <functional>

namespace TW3Lib {

class Aisle;
class CabinetItem;
class Category;
class Conversion;
class Glossary;
class IngredientAlternatives;
class IngredientMeasures;
class Location;
class Nutrient;
class Nutrients;
class Pairings;
class Search;

namespace IngredientColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"tag", "Tag", Text, AfterDifference},
    {"asked_yn", "Asked", Boolean, AfterDifference},
    {"alcohol_yn", "IsAlcoholic", Boolean, AfterDifference},
    {"favorite_yn", "IsFavorite", Boolean, AfterDifference},
    {"fluid_yn", "IsFluid", Boolean, AfterDifference},
    {"perish_yn", "IsPerishable", Boolean, AfterDifference},
    {"perish_life", "Life", Long, AfterDifference},
    {"upc_code", "UPCCode", Text, AfterDifference},
    {"notes", "Notes", Text, AfterDifference},
    {"categories", "Categories", Text, AfterDifference},
    {"calories", "Calories", Double, AfterDifference, ReadsEmpty, "Nutrients"},
    {"fat", "Fat", Double, AfterDifference, ReadsEmpty, "Nutrients"},
    {"carbs", "Carbs", Double, AfterDifference, ReadsEmpty, "Nutrients"},
    {"proteins", "Proteins", Double, AfterDifference, ReadsEmpty, "Nutrients"},
    {"gl_index", "GlycemicIndex", Double, AfterDifference},
    {"gl_load", "GlycemicLoad", Double, AfterDifference},
    {"allergy_type", "AllergyType", Long, AfterDifference},
    {"glossary_id", "GlossaryID", Long, Silent},
    {"category_id", "Category", Long, AfterDifference},
    {"category_id", "CategoryID", Long, Silent},
    {"department_id", "Aisle", Long, AfterDifference},
    {"department_id", "AisleID", Long, Silent},
    {"location_id", "Location", Long, AfterDifference},
    {"location_id", "LocationID", Long, Silent},
    {"minimum_unit_id", "MinimumUnit", Long, AfterDifference},
    {"minimum_unit_id", "MinimumUnitID", Long, Silent},
    {"reorder_unit_id", "ReorderUnit", Long, AfterDifference},
    {"reorder_unit_id", "ReorderUnitID", Long, Silent},
    {"serving_unit_id", "ServingUnit", Long, AfterDifference},
    {"serving_unit_id", "ServingUnitID", Long, Silent},
    {"daily_value", "DailyValue", Long, AfterDifference},
    {"ndb_no", "NutrientNo", Text, AfterDifference},
    {"ndb_origin", "NutrientOrigin", Long, AfterDifference},
    {"healthy_yn", "IsHealthy", Boolean, Silent},
    {"type", "IngredientType", Long, Silent},
    {"soundex", "SoundEx", Text, Silent},
    {"plural", "Plural", Text, AfterDifference},
    {"purchase_as", "PurchaseAs", Text, AfterDifference},
    {"name", "Name", Text, After},
    {"serving_qty", "ServingQuantity", Variant, After},
    {"reorder_qty", "ReorderQuantity", Variant, After},
    {"minimum_qty", "MinimumQuantity", Variant, After},
};
} // namespace IngredientColumns

// An entry of the ingredient catalogue: a row of the table "ingredients" with its names,
// classification, flags, pantry levels, serving size, nutrient source and summary, diet data
// and glossary link. It owns, and makes on first use, its purchase measures, alternatives,
// nutrient value set and wine pairings, and saves them with its row in one transaction.
//
// The lets store in memory only and raise PropertyChange when the stored value changes;
// nothing reaches the database before Save.
class Ingredient : public MainRecord
{
    Q_OBJECT
    Q_PROPERTY(QString Tag READ Tag WRITE setTag)
    Q_PROPERTY(bool Asked READ Asked WRITE setAsked)
    Q_PROPERTY(bool IsAlcoholic READ IsAlcoholic WRITE setIsAlcoholic)
    Q_PROPERTY(bool IsFavorite READ IsFavorite WRITE setIsFavorite)
    Q_PROPERTY(bool IsFluid READ IsFluid WRITE setIsFluid)
    Q_PROPERTY(bool IsPerishable READ IsPerishable WRITE setIsPerishable)
    Q_PROPERTY(qint32 Life READ Life WRITE setLife)
    Q_PROPERTY(QString UPCCode READ UPCCode WRITE setUPCCode)
    Q_PROPERTY(QString PurchaseAs READ PurchaseAs WRITE setPurchaseAs STORED false)
    Q_PROPERTY(QString SoundEx READ SoundEx STORED false)
    Q_PROPERTY(QString Plural READ Plural WRITE setPlural STORED false)
    Q_PROPERTY(QString Notes READ Notes WRITE setNotes)
    Q_PROPERTY(qint32 NutrientOrigin READ NutrientOrigin WRITE setNutrientOrigin STORED false)
    Q_PROPERTY(QString NutrientNo READ NutrientNo WRITE setNutrientNo STORED false)
    Q_PROPERTY(qint32 DailyValue READ DailyValue WRITE setDailyValue STORED false)
    Q_PROPERTY(QVariant ServingQuantity READ ServingQuantity WRITE setServingQuantity STORED false)
    Q_PROPERTY(QString ServingCapacity READ ServingCapacity STORED false)
    Q_PROPERTY(TW3Lib::Conversion* ServingUnit READ ServingUnit WRITE setServingUnit STORED false)
    Q_PROPERTY(QVariant ReorderQuantity READ ReorderQuantity WRITE setReorderQuantity STORED false)
    Q_PROPERTY(QString ReorderCapacity READ ReorderCapacity STORED false)
    Q_PROPERTY(TW3Lib::Conversion* ReorderUnit READ ReorderUnit WRITE setReorderUnit STORED false)
    Q_PROPERTY(QVariant MinimumQuantity READ MinimumQuantity WRITE setMinimumQuantity STORED false)
    Q_PROPERTY(QString MinimumCapacity READ MinimumCapacity STORED false)
    Q_PROPERTY(TW3Lib::Conversion* MinimumUnit READ MinimumUnit WRITE setMinimumUnit STORED false)
    Q_PROPERTY(TW3Lib::Aisle* Aisle READ Aisle WRITE setAisle STORED false)
    Q_PROPERTY(TW3Lib::Location* Location READ Location WRITE setLocation STORED false)
    Q_PROPERTY(TW3Lib::Category* Category READ Category WRITE setCategory STORED false)
    Q_PROPERTY(QString Categories READ Categories WRITE setCategories)
    Q_PROPERTY(bool IsInCabinet READ IsInCabinet STORED false)
    Q_PROPERTY(bool IsInInventory READ IsInInventory STORED false)
    Q_PROPERTY(bool HasSupplier READ HasSupplier STORED false)
    Q_PROPERTY(bool IsInShoppingList READ IsInShoppingList STORED false)
    Q_PROPERTY(qint32 IngredientType READ IngredientType WRITE setIngredientType STORED false)
    Q_PROPERTY(TW3Lib::Glossary* Glossary READ Glossary STORED false)
    Q_PROPERTY(TW3Lib::Nutrients* Nutrients READ Nutrients STORED false)
    Q_PROPERTY(TW3Lib::IngredientMeasures* Measures READ Measures STORED false)
    Q_PROPERTY(TW3Lib::IngredientAlternatives* Alternatives READ Alternatives STORED false)
    Q_PROPERTY(TW3Lib::Pairings* Pairings READ Pairings STORED false)
    Q_PROPERTY(double ProFactor READ ProFactor STORED false)
    Q_PROPERTY(double FatFactor READ FatFactor STORED false)
    Q_PROPERTY(double CHOFactor READ CHOFactor STORED false)
    Q_PROPERTY(double GlycemicIndex READ GlycemicIndex WRITE setGlycemicIndex)
    Q_PROPERTY(double GlycemicLoad READ GlycemicLoad WRITE setGlycemicLoad)
    Q_PROPERTY(qint32 AllergyType READ AllergyType WRITE setAllergyType)
    Q_PROPERTY(double Calories READ Calories)
    Q_PROPERTY(double Fat READ Fat)
    Q_PROPERTY(double Carbs READ Carbs)
    Q_PROPERTY(double Proteins READ Proteins)
    Q_PROPERTY(bool IsHealthy READ IsHealthy WRITE setIsHealthy STORED false)
    Q_PROPERTY(bool IsSilent READ IsSilent WRITE setIsSilent STORED false)
    Q_MOC_INCLUDE("Aisle.h")
    Q_MOC_INCLUDE("Category.h")
    Q_MOC_INCLUDE("Conversion.h")
    Q_MOC_INCLUDE("Glossary.h")
    Q_MOC_INCLUDE("IngredientAlternatives.h")
    Q_MOC_INCLUDE("IngredientMeasures.h")
    Q_MOC_INCLUDE("Location.h")
    Q_MOC_INCLUDE("Nutrients.h")
    Q_MOC_INCLUDE("Pairings.h")
    Q_MOC_INCLUDE("Search.h")

public:
    RECORD_COLUMNS(IngredientColumns::table)

    explicit Ingredient(QObject* parent = nullptr);
    ~Ingredient() override;

    // Also gives a new ingredient the daily value of the settings and the default macro
    // factors (kilocalories per gram of protein, fat and carbohydrate).
    void Init(TW3Lib::Application* application) override;
    int Class() const override { return twIngredient; }

    // Library-internal: 0 when the row was found, else -100004. Found or not, every cached
    // child is dropped, so that the children of the loaded id are read next.
    qint32 Load(qint32 ID);
    // The same from the ingredient's row read whole by a statement over many ingredients.
    qint32 LoadFrom(const KvADO::Fields& stored);
    // The values and measures of a loaded ingredient read by statements over many ingredients
    // (search_ingredients_nutrients and ingredients_measures rows of this ingredient, in
    // their stored order), kept as Nutrients() and Measures() would read them. The values
    // are taken only when the ingredient reads its own rows (not a USDA food or a recipe).
    void takeOwnNutrientRows(const QList<KvADO::Fields*>& rows);
    void takeMeasureRows(const QList<KvADO::Fields*>& rows);

    // The row with its alternatives, measures, nutrient values and pairings in one
    // transaction: 0, -36 (blank name), -999997 (a parenthesis in the name, plural or
    // purchase name), -100001 (insert failed) or -100002. A failed save stores nothing and
    // leaves the ingredient and its children as they were, so that it can be tried again.
    Q_INVOKABLE qint32 Save() override;
    // A copy under a new name, with its own measures, alternatives and components.
    Q_INVOKABLE qint32 SaveAs(const QString& NewName) override;
    // Deletes the ingredient with its own rows (measures, alternatives, nutrient values and
    // pairings) once nothing uses it: 0, -100003 (cancelled, never stored or failed) or
    // -100097 (in use by a recipe line, the pantry, a shopping list, a supplier, a meal plan,
    // another ingredient's alternative or component, or a diet plan).
    Q_INVOKABLE qint32 Delete() override;
    // True when the ingredient has a purchase measure for the unit.
    Q_INVOKABLE bool HasCustomMeasure(qint32 UnitID);

    // --- Texts and flags ---
    RECORD_COLUMN(QString, Tag, setTag)
    RECORD_COLUMN(bool, Asked, setAsked)
    RECORD_COLUMN(bool, IsAlcoholic, setIsAlcoholic)
    RECORD_COLUMN(bool, IsFavorite, setIsFavorite)
    RECORD_COLUMN(bool, IsFluid, setIsFluid)
    RECORD_COLUMN(bool, IsPerishable, setIsPerishable)
    // Shelf life in days.
    RECORD_COLUMN(qint32, Life, setLife)
    RECORD_COLUMN(QString, UPCCode, setUPCCode)
    // A new name also gets its Soundex code.
    void setName(const QString& name) override;
    // The purchase name and the plural fall back to the name when blank.
    QString PurchaseAs() const;
    void setPurchaseAs(const QString& name);
    QString Plural() const;
    void setPlural(const QString& plural);
    // The stored code; an empty one is made from the name first (without an event).
    QString SoundEx();
    RECORD_COLUMN(QString, Notes, setNotes)
    // twIngredientType; the event comes before the write, so a handler sees the old value.
    qint32 IngredientType() const;
    void setIngredientType(qint32 type);
    bool IsHealthy() const;
    void setIsHealthy(bool healthy);
    RECORD_COLUMN(QString, Categories, setCategories)
    bool IsSilent() const { return m_isSilent; }
    void setIsSilent(bool silent) { m_isSilent = silent; }

    // --- Nutrient source and summary ---
    // twNutrientOrigin; setting it makes the next save write the nutrient set.
    qint32 NutrientOrigin() const;
    void setNutrientOrigin(qint32 origin);
    // The USDA number or the recipe id of the source; setting it lets the next save write
    // the set only when the set changed.
    QString NutrientNo() const;
    void setNutrientNo(const QString& number);
    // Never below 1.
    qint32 DailyValue() const;
    void setDailyValue(qint32 value);
    RECORD_COLUMN(double, Calories, setCalories)
    RECORD_COLUMN(double, Fat, setFat)
    RECORD_COLUMN(double, Carbs, setCarbs)
    RECORD_COLUMN(double, Proteins, setProteins)
    // Library-internal: the summary of the nutrient set, copied on save. A change raises
    // PropertyChange with the name and then "Nutrients".
    // The values by the nutrient source: the ingredient's own values, a USDA food's or a
    // recipe's; read once and reused while the set holds values. None without a source.
    // The ingredient has one set for its whole life: a read that finds the set empty fills
    // the same set again, so a pointer a caller holds stays good.
    TW3Lib::Nutrients* Nutrients();
    // The macro factors of the linked USDA food; the defaults 4, 9 and 4 without one.
    double ProFactor();
    double FatFactor();
    double CHOFactor();

    // --- Diet data ---
    // twFoodExchanges 1 to 7; any other group reads 0 and stores nothing. The let always
    // raises "FoodExchanges".
    Q_INVOKABLE double FoodExchanges(qint32 eType) const;
    Q_INVOKABLE void setFoodExchanges(qint32 eType, double value);
    RECORD_COLUMN(double, GlycemicIndex, setGlycemicIndex)
    RECORD_COLUMN(double, GlycemicLoad, setGlycemicLoad)
    RECORD_COLUMN(qint32, AllergyType, setAllergyType)

    // --- Quantities: shown in the user's quantity system, stored as entered ---
    QVariant ServingQuantity() const;
    void setServingQuantity(const QVariant& quantity);
    QVariant ReorderQuantity() const;
    void setReorderQuantity(const QVariant& quantity);
    QVariant MinimumQuantity() const;
    void setMinimumQuantity(const QVariant& quantity);
    // The shown quantity, a blank and the unit's plural (above 1) or abbreviation; not
    // trimmed, so an empty quantity without a unit gives " ".
    QString ServingCapacity();
    QString ReorderCapacity();
    QString MinimumCapacity();

    // --- Related records, read on first use; empty ones (id 0) when unset, never none. A
    // record handed in stays the caller's; its id is stored. ---
    TW3Lib::Conversion* ServingUnit();
    // Holds the unit and stores its id; a unit nobody owns becomes the ingredient's.
    void setServingUnit(TW3Lib::Conversion* unit);
    TW3Lib::Conversion* ReorderUnit();
    void setReorderUnit(TW3Lib::Conversion* unit);
    TW3Lib::Conversion* MinimumUnit();
    void setMinimumUnit(TW3Lib::Conversion* unit);
    TW3Lib::Aisle* Aisle();
    void setAisle(TW3Lib::Aisle* aisle);
    TW3Lib::Location* Location();
    void setLocation(TW3Lib::Location* location);
    TW3Lib::Category* Category();
    void setCategory(TW3Lib::Category* category);
    // The ingredient's glossary entry, read on first use; an empty entry (id 0) without one.
    TW3Lib::Glossary* Glossary();
    Q_INVOKABLE void SetGlossary(qint32 ID);

    // --- Children, made on first use and, for a stored ingredient, loaded once (a failed
    // load is tried again by the next get). The ingredient owns them. None when the ingredient
    // was deleted while they were read (a read serves the event loop). ---
    TW3Lib::IngredientMeasures* Measures();
    TW3Lib::IngredientAlternatives* Alternatives();
    TW3Lib::Pairings* Pairings();

    // --- Usage ---
    // The pantry of the application holds an item of the ingredient.
    bool IsInCabinet();
    // Both pantry levels have a unit and a quantity.
    bool IsInInventory() const;
    bool HasSupplier();
    bool IsInShoppingList();

    // The names of the further categories, in the order of the category list, joined with
    // ", "; ids the list does not hold are skipped.
    Q_INVOKABLE QString GetCategoryNames();
    // The recipes (item kind 3), shopping lists (4) or suppliers (5) that use the ingredient:
    // an unstarted search (the first MaxResults rows when it is above 0), or with MaxResults
    // -1 no search and their count in MaxResults.
    TW3Lib::Search* GetDetails(qint32 Item, qint32* MaxResults = nullptr);
    Q_INVOKABLE TW3Lib::Search* GetDetails(qint32 Item, qint32 MaxResults);
    // The first supplier of the ingredient (twDetailsFirst) or the cheapest one
    // (twDetailsCheapest); none without one. The caller owns it.
    Q_INVOKABLE QObject* GetSupplier(qint32 DetailsType);
    // What goes on a shopping list: the reorder level through its purchase measure, else one
    // of the pantry item's unit through its measure; false when neither applies.
    bool GetStock(double& Quantity, qint32& UnitID, double& Cost, QString& Capacity,
                  double& ActualWeight, qint32& ActualUnitID);
    // Library-internal: the pantry item a fill of many lines read for this ingredient with the
    // others (none: the pantry holds no item of it), which GetStock takes instead of reading
    // the whole pantry.
    void setKnownStock(TW3Lib::CabinetItem* item);

    // Raises an event on behalf of another class: "BeforeDelete" (true when cancelled),
    // "PropertyChange" with Argument as the name, "WriteItem"; other names do nothing.
    Q_INVOKABLE bool EventRaise(const QString& EventName, const QVariant& Argument = QVariant());

    // Library-internal.
    qint32 ReorderUnitID() const;
    void setReorderUnitID(qint32 id);
    qint32 MinimumUnitID() const;
    void setMinimumUnitID(qint32 id);
    qint32 ServingUnitID() const;
    void setServingUnitID(qint32 id);
    qint32 LocationID() const;
    void setLocationID(qint32 id);
    qint32 AisleID() const;
    void setAisleID(qint32 id);
    qint32 CategoryID() const;
    void setCategoryID(qint32 id);
    RECORD_COLUMN(qint32, GlossaryID, setGlossaryID)
    // A pantry or supplier line in one of the ingredient's measured units gives it the
    // minimum and reorder levels it has none of yet; true when one was given.
    bool TakeMissingLevels(qint32 unitId, const QVariant& quantity);
    bool ForceNutrientSave() const { return m_forceNutrientSave; }
    void HasSupplierChanged();
    void IsInShoppingListChanged();
    // Reads the macro factors of the linked USDA food.
    void LoadNutrientsData();
    // Whether the ingredient's values are its own rows, not a food's or a recipe's.
    bool readsOwnNutrientRows() const;
    // Drops every cached child object.
    void ReleaseChildren();

protected:
    QString tableName() const override { return QStringLiteral("ingredients"); }
    QString listView() const override { return QStringLiteral("search_ingredients"); }
    int cachedListKind() const override { return twSearchIngredients; }
    bool validate() override;
    // The alternatives, measures, nutrient values and pairings, then the pantry levels.
    bool saveValueSets(qint32 id) override;
    // Its alternatives with their components, measures, nutrient values and pairings.
    bool deleteChildRows(qint32 id) override;

private:
    // The row read by `readRow`, then its nutrients; the status it leaves.
    qint32 finishLoad(const std::function<bool()>& readRow);
    // What a save changes of the nutrient set, given back when the save rolls back: the set
    // has no journal of its own.
    struct NutrientSaveState
    {
        struct Value
        {
            TW3Lib::Nutrient* nutrient;
            qint32 id;
            QString origin;
        };
        QString tableName;
        QString foreignKey;
        bool forceSave = false;
        QList<Value> values;
    };

    // Compares as text and stores the value as given, announced after storing.
    void letQuantity(const RecordColumn& column, const QVariant& value);
    QVariant shownQuantity(const RecordColumn& column) const;
    QString capacity(const RecordColumn& column, TW3Lib::Conversion* unit) const;
    TW3Lib::Conversion* unit(QPointer<TW3Lib::Conversion>& cache, qint32 id);
    void copyNutrientSummary();
    // The set when it was read since the ingredient was loaded, else none.
    TW3Lib::Nutrients* readNutrients() const;
    // The value set emptied for a read of the ingredient's values, marked read.
    void startNutrientRead(qint32 origin, const QString& number);
    // The measure list, made empty and unread when there is none yet.
    void makeMeasures();
    // The set's rows are the ingredient's own nutrient values (not a food's).
    void keepOwnNutrientRows();
    bool saveNutrients(qint32 id);
    bool clearPantryLevelsWithoutMeasure();
    void endSave(bool committed);
    // The row as it was last read or stored, for a save to tell whether it has anything to
    // write; empty while that is not known.
    void keepStoredRow();
    bool hasNothingToSave() const;
    void refreshPantryItem();
    bool queryCount(const QString& table);

    QPointer<TW3Lib::Conversion> m_servingUnit;
    QPointer<TW3Lib::Conversion> m_reorderUnit;
    QPointer<TW3Lib::Conversion> m_minimumUnit;
    QPointer<TW3Lib::Aisle> m_aisle;
    bool m_stockKnown = false;
    QPointer<TW3Lib::CabinetItem> m_knownStock;
    QPointer<TW3Lib::Location> m_location;
    QPointer<TW3Lib::Category> m_category;
    std::unique_ptr<TW3Lib::Glossary> m_glossary;
    TW3Lib::IngredientMeasures* m_measures = nullptr;
    TW3Lib::IngredientAlternatives* m_alternatives = nullptr;
    std::unique_ptr<TW3Lib::Pairings> m_pairings;
    std::unique_ptr<TW3Lib::Nutrients> m_nutrients; // made on first read, kept for good
    bool m_nutrientsRead = false;                   // read since the ingredient was loaded
    std::unique_ptr<NutrientSaveState> m_nutrientSave;
    bool m_measuresLoaded = false;
    bool m_alternativesLoaded = false;
    bool m_forceNutrientSave = false;
    QVariantList m_storedRow;
    bool m_isSilent = false;
    double m_proteinFactor = 4;
    double m_fatFactor = 9;
    double m_carbohydrateFactor = 4;
};

} // namespace TW3Lib
