#include "Ingredient.h"

#include "Aisle.h"
#include "Application.h"
#include "Category.h"
#include "Conversion.h"
#include "Glossary.h"
#include "IngredientAlternatives.h"
#include "IngredientMeasures.h"
#include "ItemFactory.h"
#include "Location.h"
#include "Nutrients.h"
#include "Options.h"
#include "Pairings.h"
#include "Quantities.h"
#include "Variant.h"
#include "basServer.h"

#include <cmath>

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

} // namespace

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
    // The set stays (a caller may hold it), emptied until it is read for the loaded id.
    if (m_nutrients)
        m_nutrients->startAfresh();
    m_nutrientsRead = false;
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
    if (ID() > 0 && !m_measuresLoaded && !loadRows(m_measures, m_measuresLoaded))
        return nullptr;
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
    if (ID() > 0 && !m_alternativesLoaded && !loadRows(m_alternatives, m_alternativesLoaded))
        return nullptr;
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

} // namespace TW3Lib
