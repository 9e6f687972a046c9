#include "Ingredient.h"

#include "Aisle.h"
#include "Application.h"
#include "Cabinet.h"
#include "CabinetItem.h"
#include "Category.h"
#include "Conversion.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "Glossary.h"
#include "IngredientAlternatives.h"
#include "IngredientMeasures.h"
#include "ItemFactory.h"
#include "Location.h"
#include "Nutrient.h"
#include "Nutrients.h"
#include "Options.h"
#include "Pairings.h"
#include "Quantities.h"
#include "Recordset.h"
#include "Results.h"
#include "Search.h"
#include "Variant.h"
#include "basServer.h"

#include <QHash>
#include <cmath>

#pragma push_macro("EOF")
#undef EOF

TW3LIB_ITEM_KIND(TW3Lib::twItemType::Ingredient, TW3Lib::Ingredient);

namespace TW3Lib {

namespace {

const QString kName = QStringLiteral("name");
const QString kSoundex = QStringLiteral("soundex");
const QString kOrigin = QStringLiteral("ndb_origin");
const QString kNumber = QStringLiteral("ndb_no");
const QString kServingQuantity = QStringLiteral("serving_qty");
const QString kReorderQuantity = QStringLiteral("reorder_qty");
const QString kMinimumQuantity = QStringLiteral("minimum_qty");
const QString kServingUnit = QStringLiteral("serving_unit_id");
const QString kReorderUnit = QStringLiteral("reorder_unit_id");
const QString kMinimumUnit = QStringLiteral("minimum_unit_id");
const QString kOwnValues = QStringLiteral("ingredients_nutrients");
const QString kOwnValuesKey = QStringLiteral("ingredient_id");

// The columns of the food exchange groups 1 to 7.
QString exchangeColumn(qint32 group)
{
    static const char* const columns[] = {
        "exchanges_starch",     "exchanges_leanmeat", "exchanges_vegetable", "exchanges_fruit",
        "exchanges_nonfatmilk", "exchanges_fat",      "exchanges_othercarbs"};
    if (group < twExchangesStarch || group > twExchangesOtherCarbs)
        return QString();
    return QString::fromLatin1(columns[group - 1]);
}

// The tables whose rows name an ingredient in use, in the order they are counted.
const QList<UsageCheck>& ingredientUses()
{
    static const QList<UsageCheck> uses = {
        {QStringLiteral("recipes_items"), QStringLiteral("ing_id")},
        {QStringLiteral("cabinet"), QStringLiteral("ing_id")},
        {QStringLiteral("shopping_ingredients"), QStringLiteral("ing_id")},
        {QStringLiteral("suppliers_ingredients"), QStringLiteral("ing_id")},
        {QStringLiteral("mealplans_items"), QStringLiteral("ingredient_id")},
        {QStringLiteral("ingredients_alternatives"), QStringLiteral("alternative_id")},
        {QStringLiteral("ingredients_multiples"), QStringLiteral("ingredient_id")},
        {QStringLiteral("dietplans_items"), QStringLiteral("ingredient_id")},
    };
    return uses;
}

} // namespace

// What a save changes of the nutrient set, given back when the save rolls back: the set has
// no journal of its own.
struct Ingredient::NutrientSaveState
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

Ingredient::Ingredient(QObject* parent) : MainRecord(parent) {}

Ingredient::~Ingredient()
{
    try {
        ReleaseChildren();
    } catch (const std::exception&) {
    }
}

void Ingredient::Init(TW3Lib::Application* application)
{
    MainRecord::Init(application);
    const QString dailyValue = QStringLiteral("daily_value");
    if (hasColumn(dailyValue))
        storeValue(dailyValue,
                   static_cast<qint32>(std::lround(application->Options()->DailyValue())));
    m_proteinFactor = 4;
    m_fatFactor = 9;
    m_carbohydrateFactor = 4;
}

qint32 Ingredient::Load(qint32 ID)
{
    try {
        m_status = loadRow(ID) ? twRecordSuccess : twRecordNotLoaded;
        if (m_status == twRecordSuccess)
            LoadNutrientsData();
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Load"), error);
        m_status = twRecordNotLoaded;
    }
    ReleaseChildren();
    return m_status;
}

void Ingredient::ReleaseChildren()
{
    m_servingUnit.clear();
    m_reorderUnit.clear();
    m_minimumUnit.clear();
    m_aisle.clear();
    m_location.clear();
    m_category.clear();
    m_glossary.reset();
    m_pairings.reset();
    m_nutrients.reset();
    m_nutrientSave.reset();
    // The collections stay and are read again for the loaded id: their load empties them.
    m_measuresLoaded = false;
    m_alternativesLoaded = false;
}

// --- The let rules ---

void Ingredient::letText(const QString& column, const QString& value, const QString& propertyName)
{
    if (textValue(column) != value)
        writeProperty(column, value, propertyName);
}

void Ingredient::letLong(const QString& column, qint32 value, const QString& propertyName)
{
    if (longValue(column) != value)
        writeProperty(column, value, propertyName);
}

void Ingredient::letDouble(const QString& column, double value, const QString& propertyName)
{
    if (doubleValue(column) != value)
        writeProperty(column, value, propertyName);
}

void Ingredient::letFlag(const QString& column, bool value, const QString& propertyName)
{
    if (flagValue(column) != value)
        writeProperty(column, value, propertyName);
}

void Ingredient::letQuantity(const QString& column, const QVariant& value,
                             const QString& propertyName)
{
    if (basServer::NzString(this->value(column)) != Vb::CStr(value))
        writeProperty(column, value, propertyName);
}

void Ingredient::letSummary(const QString& column, double value, const QString& propertyName)
{
    if (doubleValue(column) == value)
        return;
    writeProperty(column, value, propertyName);
    Q_EMIT PropertyChange(QStringLiteral("Nutrients"));
}

// --- Texts and flags ---

QString Ingredient::Tag() const
{
    return textValue(QStringLiteral("tag"));
}

void Ingredient::setTag(const QString& tag)
{
    letText(QStringLiteral("tag"), tag, QStringLiteral("Tag"));
}

bool Ingredient::Asked() const
{
    return flagValue(QStringLiteral("asked_yn"));
}

void Ingredient::setAsked(bool asked)
{
    letFlag(QStringLiteral("asked_yn"), asked, QStringLiteral("Asked"));
}

bool Ingredient::IsAlcoholic() const
{
    return flagValue(QStringLiteral("alcohol_yn"));
}

void Ingredient::setIsAlcoholic(bool alcoholic)
{
    letFlag(QStringLiteral("alcohol_yn"), alcoholic, QStringLiteral("IsAlcoholic"));
}

bool Ingredient::IsFavorite() const
{
    return flagValue(QStringLiteral("favorite_yn"));
}

void Ingredient::setIsFavorite(bool favorite)
{
    letFlag(QStringLiteral("favorite_yn"), favorite, QStringLiteral("IsFavorite"));
}

bool Ingredient::IsFluid() const
{
    return flagValue(QStringLiteral("fluid_yn"));
}

void Ingredient::setIsFluid(bool fluid)
{
    letFlag(QStringLiteral("fluid_yn"), fluid, QStringLiteral("IsFluid"));
}

bool Ingredient::IsPerishable() const
{
    return flagValue(QStringLiteral("perish_yn"));
}

void Ingredient::setIsPerishable(bool perishable)
{
    letFlag(QStringLiteral("perish_yn"), perishable, QStringLiteral("IsPerishable"));
}

qint32 Ingredient::Life() const
{
    return longValue(QStringLiteral("perish_life"));
}

void Ingredient::setLife(qint32 days)
{
    letLong(QStringLiteral("perish_life"), days, QStringLiteral("Life"));
}

QString Ingredient::UPCCode() const
{
    return textValue(QStringLiteral("upc_code"));
}

void Ingredient::setUPCCode(const QString& code)
{
    letText(QStringLiteral("upc_code"), code, QStringLiteral("UPCCode"));
}

void Ingredient::setName(const QString& name)
{
    if (textValue(kName) == name)
        return;
    storeValue(kName, name);
    storeValue(kSoundex, basServer::SoundexCode(name));
    Q_EMIT PropertyChange(QStringLiteral("Name"));
}

QString Ingredient::PurchaseAs() const
{
    const QString stored = textValue(QStringLiteral("purchase_as"));
    return stored.trimmed().isEmpty() ? Name() : stored;
}

void Ingredient::setPurchaseAs(const QString& name)
{
    letText(QStringLiteral("purchase_as"), name, QStringLiteral("PurchaseAs"));
}

QString Ingredient::Plural() const
{
    const QString stored = textValue(QStringLiteral("plural"));
    return stored.trimmed().isEmpty() ? Name() : stored;
}

void Ingredient::setPlural(const QString& plural)
{
    letText(QStringLiteral("plural"), plural, QStringLiteral("Plural"));
}

QString Ingredient::SoundEx()
{
    if (textValue(kSoundex).isEmpty())
        storeValue(kSoundex, basServer::SoundexCode(Name()));
    return textValue(kSoundex);
}

QString Ingredient::Notes() const
{
    return textValue(QStringLiteral("notes"));
}

void Ingredient::setNotes(const QString& notes)
{
    letText(QStringLiteral("notes"), notes, QStringLiteral("Notes"));
}

qint32 Ingredient::IngredientType() const
{
    return longValue(QStringLiteral("type"));
}

void Ingredient::setIngredientType(qint32 type)
{
    if (IngredientType() != type)
        Q_EMIT PropertyChange(QStringLiteral("IngredientType"));
    storeValue(QStringLiteral("type"), type);
}

bool Ingredient::IsHealthy() const
{
    return flagValue(QStringLiteral("healthy_yn"));
}

void Ingredient::setIsHealthy(bool healthy)
{
    if (IsHealthy() != healthy)
        Q_EMIT PropertyChange(QStringLiteral("IsHealthy"));
    storeValue(QStringLiteral("healthy_yn"), healthy);
}

QString Ingredient::Categories() const
{
    return textValue(QStringLiteral("categories"));
}

void Ingredient::setCategories(const QString& categories)
{
    letText(QStringLiteral("categories"), categories, QStringLiteral("Categories"));
}

// --- Nutrient source and summary ---

qint32 Ingredient::NutrientOrigin() const
{
    return longValue(kOrigin);
}

void Ingredient::setNutrientOrigin(qint32 origin)
{
    letLong(kOrigin, origin, QStringLiteral("NutrientOrigin"));
    m_forceNutrientSave = true;
}

QString Ingredient::NutrientNo() const
{
    return textValue(kNumber);
}

void Ingredient::setNutrientNo(const QString& number)
{
    letText(kNumber, number, QStringLiteral("NutrientNo"));
    m_forceNutrientSave = false;
}

qint32 Ingredient::DailyValue() const
{
    return longValue(QStringLiteral("daily_value"));
}

void Ingredient::setDailyValue(qint32 value)
{
    letLong(QStringLiteral("daily_value"), value <= 0 ? 1 : value, QStringLiteral("DailyValue"));
}

double Ingredient::Calories() const
{
    return doubleValue(QStringLiteral("calories"));
}

double Ingredient::Fat() const
{
    return doubleValue(QStringLiteral("fat"));
}

double Ingredient::Carbs() const
{
    return doubleValue(QStringLiteral("carbs"));
}

double Ingredient::Proteins() const
{
    return doubleValue(QStringLiteral("proteins"));
}

void Ingredient::setCalories(double value)
{
    letSummary(QStringLiteral("calories"), value, QStringLiteral("Calories"));
}

void Ingredient::setFat(double value)
{
    letSummary(QStringLiteral("fat"), value, QStringLiteral("Fat"));
}

void Ingredient::setCarbs(double value)
{
    letSummary(QStringLiteral("carbs"), value, QStringLiteral("Carbs"));
}

void Ingredient::setProteins(double value)
{
    letSummary(QStringLiteral("proteins"), value, QStringLiteral("Proteins"));
}

TW3Lib::Nutrients* Ingredient::Nutrients()
{
    try {
        if (m_nutrients && m_nutrients->Count() > 0)
            return m_nutrients.get();
        QString statement;
        QVariantList parameters;
        const QString number = NutrientNo();
        const qint32 origin = NutrientOrigin();
        if (number.isEmpty() || origin == twOriginCustom) {
            statement = QStringLiteral("SELECT * FROM search_ingredients_nutrients WHERE value "
                                       "<> 0 AND ingredient_id = ?");
            parameters = {ID()};
        } else if (origin == twOriginUSDA) {
            statement = QStringLiteral(
                "SELECT * FROM search_usda_nutritiondata WHERE value <> 0 AND ndb_no = ?");
            parameters = {number};
        } else if (origin == twOriginRecipe) {
            statement = QStringLiteral(
                "SELECT * FROM search_recipe_nutrients WHERE value <> 0 AND recipe_id = ?");
            parameters = {Vb::CLng(Vb::Val(number))};
        } else {
            return m_nutrients.get();
        }
        std::unique_ptr<TW3Lib::Nutrients> set(m_application->GetNutrients());
        if (!set)
            return m_nutrients.get();
        set->SetParent(this);
        set->setIsSilent(true);
        if (origin == twOriginUSDA && !number.isEmpty() && origin != twOriginCustom) {
            set->setNutrientNo(number);
        } else {
            set->setTableName(kOwnValues);
            set->setForeignKey(kOwnValuesKey);
        }
        m_nutrients = std::move(set);
        KvADO::Database* db = database();
        KvADO::Recordset* rows = db->OpenRecordset(statement, parameters);
        if (rows) {
            try {
                while (!rows->isEOF()) {
                    m_nutrients->Copy(rows->Fields());
                    rows->MoveNext();
                }
            } catch (...) {
                db->CloseRecordset(rows);
                throw;
            }
            db->CloseRecordset(rows);
        }
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Nutrients_Get"), error);
    }
    return m_nutrients.get();
}

void Ingredient::LoadNutrientsData()
{
    const QString number = NutrientNo();
    if (number.isEmpty())
        return;
    try {
        KvADO::Database* db = database();
        KvADO::Recordset* rows =
            db->OpenRecordset(QStringLiteral("SELECT Pro_Factor, Fat_Factor, CHO_Factor FROM "
                                             "search_usda_ingredients WHERE id = ?"),
                              QVariantList{number});
        if (!rows)
            return;
        if (!rows->isEOF()) {
            KvADO::Fields* row = rows->Fields();
            m_proteinFactor = basServer::NzDouble(row->Item(QStringLiteral("Pro_Factor"))->Value());
            m_fatFactor = basServer::NzDouble(row->Item(QStringLiteral("Fat_Factor"))->Value());
            m_carbohydrateFactor =
                basServer::NzDouble(row->Item(QStringLiteral("CHO_Factor"))->Value());
        }
        db->CloseRecordset(rows);
    } catch (const std::exception& error) {
        traceError(QStringLiteral("LoadNutrientsData"), error);
    }
}

double Ingredient::ProFactor()
{
    if (m_proteinFactor == 0) {
        if (!NutrientNo().isEmpty())
            LoadNutrientsData();
        else
            m_proteinFactor = 4;
    }
    return m_proteinFactor;
}

double Ingredient::FatFactor()
{
    if (m_fatFactor == 0) {
        if (!NutrientNo().isEmpty())
            LoadNutrientsData();
        else
            m_fatFactor = 9;
    }
    return m_fatFactor;
}

double Ingredient::CHOFactor()
{
    if (m_carbohydrateFactor == 0) {
        if (!NutrientNo().isEmpty())
            LoadNutrientsData();
        else
            m_carbohydrateFactor = 4;
    }
    return m_carbohydrateFactor;
}

// --- Diet data ---

double Ingredient::FoodExchanges(qint32 eType) const
{
    const QString column = exchangeColumn(eType);
    return column.isEmpty() ? 0 : doubleValue(column);
}

void Ingredient::setFoodExchanges(qint32 eType, double value)
{
    const QString column = exchangeColumn(eType);
    if (!column.isEmpty())
        storeValue(column, value);
    Q_EMIT PropertyChange(QStringLiteral("FoodExchanges"));
}

double Ingredient::GlycemicIndex() const
{
    return doubleValue(QStringLiteral("gl_index"));
}

void Ingredient::setGlycemicIndex(double value)
{
    letDouble(QStringLiteral("gl_index"), value, QStringLiteral("GlycemicIndex"));
}

double Ingredient::GlycemicLoad() const
{
    return doubleValue(QStringLiteral("gl_load"));
}

void Ingredient::setGlycemicLoad(double value)
{
    letDouble(QStringLiteral("gl_load"), value, QStringLiteral("GlycemicLoad"));
}

qint32 Ingredient::AllergyType() const
{
    return longValue(QStringLiteral("allergy_type"));
}

void Ingredient::setAllergyType(qint32 type)
{
    letLong(QStringLiteral("allergy_type"), type, QStringLiteral("AllergyType"));
}

// --- Quantities ---

QVariant Ingredient::shownQuantity(const QString& column) const
{
    // No quantity shows as none, not as 0.
    if (basServer::NzString(value(column)).trimmed().isEmpty())
        return QString();
    const int system =
        m_application ? m_application->Options()->QuantitySystem() : basServer::twQuantityDecimal;
    return basServer::FormatQuantity(value(column), 2, system);
}

QString Ingredient::capacity(const QString& column, TW3Lib::Conversion* unit) const
{
    QString shown;
    try {
        shown = Vb::CStr(shownQuantity(column));
        return unit->Capacity(shown, basServer::ParseQuantity(shown, 2), false, false);
    } catch (const std::exception&) {
        return shown + QLatin1Char(' ');
    }
}

QVariant Ingredient::ServingQuantity() const
{
    return shownQuantity(kServingQuantity);
}

void Ingredient::setServingQuantity(const QVariant& quantity)
{
    letQuantity(kServingQuantity, quantity, QStringLiteral("ServingQuantity"));
}

QVariant Ingredient::ReorderQuantity() const
{
    return shownQuantity(kReorderQuantity);
}

void Ingredient::setReorderQuantity(const QVariant& quantity)
{
    letQuantity(kReorderQuantity, quantity, QStringLiteral("ReorderQuantity"));
}

QVariant Ingredient::MinimumQuantity() const
{
    return shownQuantity(kMinimumQuantity);
}

void Ingredient::setMinimumQuantity(const QVariant& quantity)
{
    letQuantity(kMinimumQuantity, quantity, QStringLiteral("MinimumQuantity"));
}

QString Ingredient::ServingCapacity()
{
    return capacity(kServingQuantity, ServingUnit());
}

QString Ingredient::ReorderCapacity()
{
    return capacity(kReorderQuantity, ReorderUnit());
}

QString Ingredient::MinimumCapacity()
{
    return capacity(kMinimumQuantity, MinimumUnit());
}

// --- Related records ---

TW3Lib::Conversion* Ingredient::unit(QPointer<TW3Lib::Conversion>& cache, qint32 id)
{
    if (!cache) {
        auto* unit = new Conversion(this);
        unit->Init(m_application);
        cache = unit;
    }
    if (cache->ID() == 0 && id > 0)
        cache->Load(id);
    return cache;
}

template <class T>
static T* related(QPointer<T>& cache, Ingredient* owner, Application* app, qint32 id)
{
    if (!cache) {
        auto* record = new T(owner);
        record->Init(app);
        cache = record;
    }
    if (cache->ID() == 0 && id > 0)
        cache->Load(id);
    return cache;
}

TW3Lib::Conversion* Ingredient::ServingUnit()
{
    return unit(m_servingUnit, ServingUnitID());
}

void Ingredient::setServingUnit(TW3Lib::Conversion* unit)
{
    m_servingUnit = unit;
    setServingUnitID(unit ? unit->ID() : 0);
}

TW3Lib::Conversion* Ingredient::ReorderUnit()
{
    return unit(m_reorderUnit, ReorderUnitID());
}

void Ingredient::setReorderUnit(TW3Lib::Conversion* unit)
{
    m_reorderUnit = unit;
    setReorderUnitID(unit ? unit->ID() : 0);
}

TW3Lib::Conversion* Ingredient::MinimumUnit()
{
    return unit(m_minimumUnit, MinimumUnitID());
}

void Ingredient::setMinimumUnit(TW3Lib::Conversion* unit)
{
    m_minimumUnit = unit;
    setMinimumUnitID(unit ? unit->ID() : 0);
}

TW3Lib::Aisle* Ingredient::Aisle()
{
    return related(m_aisle, this, m_application, AisleID());
}

void Ingredient::setAisle(TW3Lib::Aisle* aisle)
{
    m_aisle = aisle;
    setAisleID(aisle ? aisle->ID() : 0);
}

TW3Lib::Location* Ingredient::Location()
{
    return related(m_location, this, m_application, LocationID());
}

void Ingredient::setLocation(TW3Lib::Location* location)
{
    m_location = location;
    setLocationID(location ? location->ID() : 0);
}

TW3Lib::Category* Ingredient::Category()
{
    return related(m_category, this, m_application, CategoryID());
}

void Ingredient::setCategory(TW3Lib::Category* category)
{
    m_category = category;
    setCategoryID(category ? category->ID() : 0);
}

TW3Lib::Glossary* Ingredient::Glossary()
{
    if (!m_glossary) {
        auto entry = std::make_unique<TW3Lib::Glossary>();
        entry->Init(m_application);
        m_glossary = std::move(entry);
    }
    const qint32 entryId = GlossaryID();
    if (m_glossary->ID() == 0 && entryId > 0)
        m_glossary->Load(entryId);
    return m_glossary.get();
}

void Ingredient::SetGlossary(qint32 ID)
{
    setGlossaryID(ID);
}

qint32 Ingredient::ServingUnitID() const
{
    return longValue(kServingUnit);
}

void Ingredient::setServingUnitID(qint32 id)
{
    letLong(kServingUnit, id, QStringLiteral("ServingUnit"));
}

qint32 Ingredient::ReorderUnitID() const
{
    return longValue(kReorderUnit);
}

void Ingredient::setReorderUnitID(qint32 id)
{
    if (id != ReorderUnitID())
        m_reorderUnit.clear();
    letLong(kReorderUnit, id, QStringLiteral("ReorderUnit"));
}

qint32 Ingredient::MinimumUnitID() const
{
    return longValue(kMinimumUnit);
}

void Ingredient::setMinimumUnitID(qint32 id)
{
    if (id != MinimumUnitID())
        m_minimumUnit.clear();
    letLong(kMinimumUnit, id, QStringLiteral("MinimumUnit"));
}

qint32 Ingredient::LocationID() const
{
    return longValue(QStringLiteral("location_id"));
}

void Ingredient::setLocationID(qint32 id)
{
    if (id != LocationID())
        m_location.clear();
    letLong(QStringLiteral("location_id"), id, QStringLiteral("Location"));
}

qint32 Ingredient::AisleID() const
{
    return longValue(QStringLiteral("department_id"));
}

void Ingredient::setAisleID(qint32 id)
{
    if (id != AisleID())
        m_aisle.clear();
    letLong(QStringLiteral("department_id"), id, QStringLiteral("Aisle"));
}

qint32 Ingredient::CategoryID() const
{
    return longValue(QStringLiteral("category_id"));
}

void Ingredient::setCategoryID(qint32 id)
{
    if (id != CategoryID())
        m_category.clear();
    letLong(QStringLiteral("category_id"), id, QStringLiteral("Category"));
}

qint32 Ingredient::GlossaryID() const
{
    return longValue(QStringLiteral("glossary_id"));
}

void Ingredient::setGlossaryID(qint32 id)
{
    storeValue(QStringLiteral("glossary_id"), id);
}

// --- Children ---

TW3Lib::IngredientMeasures* Ingredient::Measures()
{
    if (!m_measures) {
        m_measures = new IngredientMeasures(this);
        m_measures->Init(m_application);
        m_measures->setParentObject(this);
        m_measuresLoaded = false;
    }
    if (ID() > 0 && !m_measuresLoaded)
        m_measuresLoaded = m_measures->Load(ID());
    return m_measures;
}

TW3Lib::IngredientAlternatives* Ingredient::Alternatives()
{
    if (!m_alternatives) {
        m_alternatives = new IngredientAlternatives(this);
        m_alternatives->Init(m_application);
        m_alternatives->setParentObject(this);
        m_alternativesLoaded = false;
    }
    if (ID() > 0 && !m_alternativesLoaded)
        m_alternativesLoaded = m_alternatives->Load(ID());
    return m_alternatives;
}

TW3Lib::Pairings* Ingredient::Pairings()
{
    if (!m_pairings) {
        auto pairings = std::make_unique<TW3Lib::Pairings>();
        pairings->Init(m_application);
        pairings->setPairingTable(QStringLiteral("ingredients_pairings"));
        pairings->setOwnerID(ID());
        m_pairings = std::move(pairings);
    }
    if (m_pairings->Count() == 0) {
        m_pairings->setOwnerID(ID());
        if (ID() > 0)
            m_pairings->Load();
    }
    return m_pairings.get();
}

// --- Usage ---

bool Ingredient::HasCustomMeasure(qint32 UnitID)
{
    return Measures()->Exists(UnitID) > 0;
}

bool Ingredient::IsInCabinet()
{
    auto* cabinet = m_application ? qobject_cast<Cabinet*>(m_application->Cabinet()) : nullptr;
    return cabinet && cabinet->Item(ID()) != nullptr;
}

bool Ingredient::IsInInventory() const
{
    return MinimumUnitID() != 0 && !Vb::CStr(MinimumQuantity()).trimmed().isEmpty() &&
           ReorderUnitID() != 0 && !Vb::CStr(ReorderQuantity()).trimmed().isEmpty();
}

bool Ingredient::queryCount(const QString& table)
{
    KvADO::Database* db = nullptr;
    KvADO::Recordset* rows = nullptr;
    bool found = false;
    try {
        db = database();
        // The table name is one of ours, never a caller's text.
        rows = db->OpenRecordset(QStringLiteral("SELECT COUNT(ing_id) AS Total FROM ") + table +
                                     QStringLiteral(" WHERE ing_id = ?"),
                                 QVariantList{ID()});
        found =
            rows && !rows->isEOF() &&
            Vb::CLng(basServer::NzVariant(rows->Fields()->Item(QStringLiteral("Total"))->Value())) >
                0;
    } catch (const std::exception& error) {
        traceError(table == QLatin1String("suppliers_ingredients")
                       ? QStringLiteral("HasSupplier_Get")
                       : QStringLiteral("IsInShoppingList_Get"),
                   error);
        found = false;
    }
    if (db && rows)
        db->CloseRecordset(rows);
    return found;
}

bool Ingredient::HasSupplier()
{
    return queryCount(QStringLiteral("suppliers_ingredients"));
}

bool Ingredient::IsInShoppingList()
{
    return queryCount(QStringLiteral("shopping_ingredients"));
}

void Ingredient::HasSupplierChanged()
{
    Q_EMIT PropertyChange(QStringLiteral("HasSupplier"));
}

void Ingredient::IsInShoppingListChanged()
{
    Q_EMIT PropertyChange(QStringLiteral("IsInShoppingList"));
}

QString Ingredient::GetCategoryNames()
{
    try {
        const QStringList ids = Categories().split(QLatin1Char(','), Qt::SkipEmptyParts);
        TW3Lib::Results* list = m_application ? m_application->Categories() : nullptr;
        if (ids.isEmpty() || !list)
            return QString();
        QString names;
        for (KvADO::Fields* row = list->GetFirst(); row; row = list->GetNext()) {
            const qint32 rowId =
                Vb::CLng(basServer::NzVariant(row->Item(QStringLiteral("ID"))->Value()));
            for (const QString& id : ids) {
                if (Vb::CLng(Vb::Val(id.trimmed())) == rowId) {
                    names += basServer::NzString(row->Item(QStringLiteral("Name"))->Value()) +
                             QStringLiteral(", ");
                    break;
                }
            }
        }
        if (names.size() > 2)
            names.chop(2);
        return names;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("GetCategoryNames"), error);
        return QString();
    }
}

namespace {

// The columns, view and order of the uses of an ingredient by item kind; empty for others.
struct UseQuery
{
    const char* columns;
    const char* counted;
    const char* view;
    const char* order;
};

const UseQuery* useQuery(qint32 item)
{
    static const UseQuery recipes{"recipe_id, recipe_name, qty, capacity", "recipe_id",
                                  "search_recipe_ingredients", "recipe_name"};
    static const UseQuery lists{"shopping_id, shop_name, supplier_name, aisle_name, cost, capacity",
                                "shopping_id", "search_shopping_ingredients", "shop_name"};
    static const UseQuery suppliers{"supplier_id, supplier_name, cost, qty, capacity, aisle_name",
                                    "supplier_id", "search_supplier_ingredients", "supplier_name"};
    switch (item) {
    case twItemType::Recipe:
        return &recipes;
    case twItemType::ShoppingList:
        return &lists;
    case twItemType::Supplier:
        return &suppliers;
    default:
        return nullptr;
    }
}

} // namespace

TW3Lib::Search* Ingredient::GetDetails(qint32 Item, qint32 MaxResults)
{
    return GetDetails(Item, &MaxResults);
}

TW3Lib::Search* Ingredient::GetDetails(qint32 Item, qint32* MaxResults)
{
    const qint32 limit = MaxResults ? *MaxResults : 0;
    const UseQuery* query = useQuery(Item);
    KvADO::Database* db = nullptr;
    KvADO::Recordset* rows = nullptr;
    TW3Lib::Search* search = nullptr;
    try {
        if (!query) {
            if (limit == -1 && MaxResults)
                *MaxResults = 0;
            return nullptr;
        }
        const QString where = QStringLiteral(" FROM ") + QLatin1String(query->view) +
                              QStringLiteral(" WHERE deleted_yn = FALSE AND ingredients.id = ?");
        if (limit == -1) {
            db = database();
            rows =
                db->OpenRecordset(QStringLiteral("SELECT COUNT(") + QLatin1String(query->counted) +
                                      QStringLiteral(") AS Total") + where,
                                  QVariantList{ID()});
            *MaxResults = rows && !rows->isEOF()
                              ? Vb::CLng(basServer::NzVariant(
                                    rows->Fields()->Item(QStringLiteral("Total"))->Value()))
                              : 0;
            if (rows)
                db->CloseRecordset(rows);
            return nullptr;
        }
        const QString top = limit > 0
                                ? QStringLiteral("TOP ") + QString::number(limit) + QLatin1Char(' ')
                                : QString();
        search = m_application->NewSearch(
            twSearchCustom,
            QStringLiteral("SELECT ") + top + QLatin1String(query->columns) + where +
                QStringLiteral(" ORDER BY ") + QLatin1String(query->order),
            true);
        if (search) {
            search->setParameters({ID()});
            search->setProgressWithFields(true);
            search->setCacheResults(false);
        }
        return search;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("GetDetails"), error);
        if (db && rows)
            db->CloseRecordset(rows);
        return search;
    }
}

QObject* Ingredient::GetSupplier(qint32 DetailsType)
{
    if (DetailsType != twDetailsFirst && DetailsType != twDetailsCheapest)
        return nullptr;
    KvADO::Database* db = nullptr;
    KvADO::Recordset* rows = nullptr;
    QObject* supplier = nullptr;
    try {
        db = database();
        QString statement = QStringLiteral(
            "SELECT TOP 1 supplier_id FROM search_supplier_ingredients WHERE id = ?");
        if (DetailsType == twDetailsCheapest)
            statement += QStringLiteral(" ORDER BY cost");
        rows = db->OpenRecordset(statement, QVariantList{ID()});
        if (rows && !rows->isEOF())
            supplier = m_application->GetItem(
                twItemType::Supplier,
                Vb::CLng(basServer::NzVariant(
                    rows->Fields()->Item(QStringLiteral("supplier_id"))->Value())));
    } catch (const std::exception& error) {
        traceError(QStringLiteral("GetSupplier"), error);
    }
    if (db && rows)
        db->CloseRecordset(rows);
    return supplier;
}

bool Ingredient::GetStock(double& Quantity, qint32& UnitID, double& Cost, QString& Capacity,
                          double& ActualWeight, qint32& ActualUnitID)
{
    try {
        const qint32 reorderUnit = ReorderUnit()->ID();
        if (reorderUnit > 0) {
            if (!HasCustomMeasure(reorderUnit))
                return false;
            // The stored level, so that a level shown as a fraction reads as well.
            const double level = basServer::ParseQuantity(value(kReorderQuantity), 2);
            if (level < 0)
                return false;
            IngredientMeasure* measure = Measures()->ItemByUnitID(reorderUnit);
            ActualWeight = measure->Weight();
            ActualUnitID = measure->ActualUnitID();
            Cost = measure->Cost();
            Quantity = level;
            UnitID = reorderUnit;
            Capacity = ReorderCapacity();
            return true;
        }
        auto* cabinet = qobject_cast<Cabinet*>(m_application->Cabinet());
        CabinetItem* item = cabinet ? cabinet->Item(ID()) : nullptr;
        if (!item || !HasCustomMeasure(item->UnitID()))
            return false;
        IngredientMeasure* measure = Measures()->ItemByUnitID(item->UnitID());
        ActualWeight = measure->Weight();
        ActualUnitID = measure->ActualUnit()->ID();
        Quantity = 1;
        UnitID = item->UnitID();
        Cost = item->Cost();
        Capacity = item->Capacity();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool Ingredient::EventRaise(const QString& EventName, const QVariant& Argument)
{
    if (EventName == QLatin1String("BeforeDelete"))
        return deleteCancelled();
    if (EventName == QLatin1String("PropertyChange"))
        Q_EMIT PropertyChange(Vb::CStr(Argument));
    else if (EventName == QLatin1String("WriteItem"))
        Q_EMIT WriteItem();
    return false;
}

// --- Save, copy and delete ---

bool Ingredient::validate()
{
    if (!validateName(twErrIngredientNoName))
        return false;
    for (const QString& text : {Name(), Plural(), PurchaseAs()}) {
        if (!basServer::ValidateField(basServer::valNoParentheses, text, twErrInvalidCharacter,
                                      m_status))
            return false;
    }
    return true;
}

void Ingredient::copyNutrientSummary()
{
    if (!m_nutrients)
        return;
    setCalories(m_nutrients->Calories());
    setFat(m_nutrients->Fat(twAmountPercentage));
    setCarbs(m_nutrients->Carbs(twAmountPercentage));
    setProteins(m_nutrients->Proteins(twAmountPercentage));
}

qint32 Ingredient::Save()
{
    try {
        if (!validate())
            return m_status;
        copyNutrientSummary();
        if (m_measures && m_measures->Count() == 1)
            m_measures->item(1)->setIsDefault(true);
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Save"), error);
        return m_status = twRecordNotUpdated;
    }
    const qint32 status = MainRecord::Save();
    endSave(status == twRecordSuccess);
    if (status == twRecordSuccess)
        refreshPantryItem();
    return status;
}

bool Ingredient::saveValueSets(qint32 id)
{
    if (m_alternatives && !m_alternatives->Save(id))
        return false;
    if (m_measures && !m_measures->Save(id))
        return false;
    if (!saveNutrients(id))
        return false;
    if (m_pairings && !m_pairings->Save(id))
        return false;
    return clearPantryLevelsWithoutMeasure();
}

bool Ingredient::saveNutrients(qint32 id)
{
    if (!m_nutrients || (!m_nutrients->IsChanged() && !m_forceNutrientSave))
        return true;
    auto state = std::make_unique<NutrientSaveState>();
    state->tableName = m_nutrients->TableName();
    state->foreignKey = m_nutrients->ForeignKey();
    state->forceSave = m_forceNutrientSave;
    for (int position = 1; position <= m_nutrients->Count(); ++position) {
        TW3Lib::Nutrient* value = m_nutrients->Item(position);
        state->values.append({value, value->ID(), value->Origin()});
    }
    m_nutrientSave = std::move(state);

    const qint32 origin = NutrientOrigin();
    if (origin != twOriginNone && origin != twOriginUSDA) {
        m_nutrients->setTableName(kOwnValues);
        m_nutrients->setForeignKey(kOwnValuesKey);
    }
    if (!m_nutrients->Save(id))
        return false;
    if (!(NutrientNo().isEmpty() && origin == twOriginCustom)) {
        m_nutrients->setTableName(QString());
        m_nutrients->setForeignKey(QString());
    }
    m_forceNutrientSave = false;
    // Recipe lines of the ingredient without a nutrient source take it from the ingredient.
    database()->ExecuteSQL(
        QStringLiteral("UPDATE recipes_items SET ndb_no = ?, ndb_origin = ? WHERE (ndb_origin = 0 "
                       "OR ndb_origin IS NULL) AND type = ? AND ing_id = ?"),
        QVariantList{QString::number(id), static_cast<qint32>(twOriginIngredient),
                     static_cast<qint32>(twRecipeIngredient), id});
    return true;
}

bool Ingredient::clearPantryLevelsWithoutMeasure()
{
    IngredientMeasures* measures = Measures();
    if (measures->Exists(ReorderUnitID()) > 0 && measures->Exists(MinimumUnitID()) > 0)
        return true;
    setReorderQuantity(0);
    setReorderUnitID(0);
    setMinimumQuantity(0);
    setMinimumUnitID(0);
    return database()->Save(tableName(), m_row.get(), false);
}

void Ingredient::endSave(bool committed)
{
    for (RecordCollectionBase* children : {static_cast<RecordCollectionBase*>(m_alternatives),
                                           static_cast<RecordCollectionBase*>(m_measures),
                                           static_cast<RecordCollectionBase*>(m_pairings.get())}) {
        if (!children)
            continue;
        if (committed)
            children->acceptSave();
        else
            children->restoreAfterRollback();
    }
    if (m_nutrientSave && !committed && m_nutrients) {
        // The values whose rows were rolled back are stored again by the next save.
        for (int position = 1; position <= m_nutrients->Count(); ++position) {
            TW3Lib::Nutrient* value = m_nutrients->Item(position);
            for (const NutrientSaveState::Value& before : std::as_const(m_nutrientSave->values)) {
                if (before.nutrient == value) {
                    // The id is written only while the value counts as new.
                    const bool isNew = value->IsNew();
                    value->setIsNew(true);
                    value->setID(before.id);
                    value->setIsNew(isNew);
                    value->setOrigin(before.origin);
                }
            }
        }
        m_nutrients->setTableName(m_nutrientSave->tableName);
        m_nutrients->setForeignKey(m_nutrientSave->foreignKey);
        m_forceNutrientSave = m_nutrientSave->forceSave;
    }
    m_nutrientSave.reset();
}

void Ingredient::refreshPantryItem()
{
    try {
        auto* cabinet = m_application ? qobject_cast<Cabinet*>(m_application->Cabinet()) : nullptr;
        CabinetItem* item = cabinet ? cabinet->Item(ID()) : nullptr;
        if (!item)
            return;
        TW3Lib::Ingredient* shown = item->Ingredient();
        // The pantry's own copy is read again; this object is already current.
        if (shown && shown != this)
            shown->Load(ID());
    } catch (const std::exception& error) {
        // The ingredient is saved; keeping the pantry current never fails the save.
        traceError(QStringLiteral("Save"), error);
    }
}

qint32 Ingredient::SaveAs(const QString& NewName)
{
    try {
        if (ID() <= 0 || NewName == Name())
            return m_status = twRecordNotInserted;
        Measures()->markAllNew();
        IngredientAlternatives* alternatives = Alternatives();
        for (IngredientAlternative* alternative : *alternatives)
            alternative->Multiples();
        alternatives->markAllNew();
        // Values and pairings that were read are the original's rows: the copy gets rows of
        // its own instead of taking those over.
        if (m_pairings)
            m_pairings->markAllNew();
        if (m_nutrients) {
            for (int position = 1; position <= m_nutrients->Count(); ++position) {
                TW3Lib::Nutrient* value = m_nutrients->Item(position);
                const bool isNew = value->IsNew();
                value->setIsNew(true);
                value->setID(0);
                value->setIsNew(isNew);
            }
        }
        m_forceNutrientSave = true;
        setID(0);
        setName(NewName);
        return Save();
    } catch (const std::exception& error) {
        traceError(QStringLiteral("SaveAs"), error);
        return m_status = twRecordNotUpdated;
    }
}

bool Ingredient::deleteOwnRows(qint32 id)
{
    // No foreign keys are enforced, so the rows that belong to the ingredient alone go here.
    KvADO::Database* db = database();
    const QVariantList owner{id};
    return db->ExecuteSQL(QStringLiteral("DELETE FROM ingredients_multiples WHERE alternative_id "
                                         "IN (SELECT id FROM ingredients_alternatives WHERE "
                                         "ingredient_id = ?)"),
                          owner) &&
           db->ExecuteSQL(
               QStringLiteral("DELETE FROM ingredients_alternatives WHERE ingredient_id = ?"),
               owner) &&
           db->ExecuteSQL(
               QStringLiteral("DELETE FROM ingredients_measures WHERE ingredient_id = ?"), owner) &&
           db->ExecuteSQL(
               QStringLiteral("DELETE FROM ingredients_nutrients WHERE ingredient_id = ?"),
               owner) &&
           db->ExecuteSQL(
               QStringLiteral("DELETE FROM ingredients_pairings WHERE ingredient_id = ?"), owner);
}

qint32 Ingredient::Delete()
{
    KvADO::Database* db = nullptr;
    bool began = false;
    try {
        if (deleteCancelled() || ID() <= 0)
            return m_status = twRecordNotDeleted;
        if (isInUse(ingredientUses()))
            return m_status = twRecordInUse;
        const qint32 id = ID();
        db = database();
        began = db->SetTransaction(KvADO::Database::ttBegin);
        bool deleted = began && deleteOwnRows(id) && db->Delete(tableName(), id, false);
        if (deleted)
            deleted = db->SetTransaction(KvADO::Database::ttCommit);
        else if (began)
            db->SetTransaction(KvADO::Database::ttRollback);
        began = false;
        if (!deleted)
            return m_status = twRecordNotDeleted;
        m_status = twRecordSuccess;
        db->ExecuteSQL(QStringLiteral("DELETE FROM calendar WHERE completed_yn = 0 AND "
                                      "parent_table = ? AND parent_id = ?"),
                       QVariantList{QStringLiteral("ingredients"), id});
        if (TW3Lib::Results* list = Results()) {
            list->setRaiseRemoveEvent(true);
            list->Remove(QStringLiteral("O") + QString::number(id));
            list->setRaiseRemoveEvent(false);
        }
        if (m_application) {
            m_application->Ingredients();
            m_application->removeCachedRow(twSearchIngredients, id);
        }
        return m_status;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Delete"), error);
        if (began && db)
            db->SetTransaction(KvADO::Database::ttRollback);
        return m_status = twRecordNotDeleted;
    }
}

} // namespace TW3Lib

#pragma pop_macro("EOF")
