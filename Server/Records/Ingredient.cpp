/*
 * Keeps an ingredient's row together with the records and collections that hang on it. Load and
 * LoadFrom both end in finishLoad, which reads the row, lets go of what belonged to the previous
 * id and keeps a copy of the stored row. Units, aisle, location, category, glossary entry,
 * measures, alternatives and pairings are made on first use and read for the row's current id.
 * Most id setters drop the cached record when the id changes, so that the next getter reads the
 * right one.
 */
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

// The columns of the food exchange groups 1 to 7.
QString exchangeColumn(qint32 group)
{
    // The order must follow the group numbers, since the group less one is the index: 1 gives
    // exchanges_starch, 7 gives exchanges_othercarbs.
    static const char* const columns[] = {
        "exchanges_starch",     "exchanges_leanmeat", "exchanges_vegetable", "exchanges_fruit",
        "exchanges_nonfatmilk", "exchanges_fat",      "exchanges_othercarbs"};
    // Guards the array access below; callers take the empty name as "no such group".
    if (group < twExchangesStarch || group > twExchangesOtherCarbs)
        return QString();
    return QString::fromLatin1(columns[group - 1]);
}

} // namespace

Ingredient::Ingredient(QObject* parent) : MainRecord(parent) {}

Ingredient::~Ingredient()
{
    // An exception leaving a destructor would end the program, so it is traced here instead.
    try {
        ReleaseChildren();
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Class_Terminate"), error);
    }
}

void Ingredient::Init(TW3Lib::Application* application)
{
    MainRecord::Init(application);
    const RecordColumn& dailyValue = column("DailyValue");
    // The default from the options is stored only when the row has this column; lround takes a
    // half away from zero, so 2000.5 becomes 2001.
    if (hasColumn(QString::fromLatin1(dailyValue.name)))
        store(dailyValue, static_cast<qint32>(std::lround(application->Options()->DailyValue())));
    m_proteinFactor = 4;
    m_fatFactor = 9;
    m_carbohydrateFactor = 4;
}

qint32 Ingredient::Load(qint32 ID)
{
    return finishLoad([this, ID] { return loadRow(ID); });
}

// Takes a row that has already been read, then follows the same path as Load.
qint32 Ingredient::LoadFrom(const KvADO::Fields& stored)
{
    return finishLoad([this, &stored] { return loadRowFrom(stored); });
}

// The status is settled first, then the children are released whether or not the row was found, so
// a failed load leaves none from the previous id. The stored row is kept only after success; it
// was cleared at the start, so a failure leaves no old copy behind.
qint32 Ingredient::finishLoad(const std::function<bool()>& readRow)
{
    try {
        m_storedRow.clear();
        m_status = readRow() ? twRecordSuccess : twRecordNotLoaded;
        if (m_status == twRecordSuccess)
            LoadNutrientsData();
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Load"), error);
        m_status = twRecordNotLoaded;
    }
    ReleaseChildren();
    if (m_status == twRecordSuccess)
        keepStoredRow();
    return m_status;
}

// Fills the measures from rows the caller has already read, which spares Measures its own query.
// Call it after loading, because finishLoad resets the flag set here. If the rows are not taken,
// the flag stays false and Measures reads them itself.
void Ingredient::takeMeasureRows(const QList<KvADO::Fields*>& rows)
{
    if (ID() <= 0)
        return;
    makeMeasures();
    m_measuresLoaded = m_measures->LoadFromRows(rows);
}

void Ingredient::ReleaseChildren()
{
    // Clearing these pointers deletes nothing: records made here have the ingredient as parent and
    // live on with it.
    m_servingUnit.clear();
    m_reorderUnit.clear();
    m_minimumUnit.clear();
    m_aisle.clear();
    m_location.clear();
    m_category.clear();
    // These two are owned outright, so pointers handed out earlier end here.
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

// --- The quantities ---

void Ingredient::letQuantity(const RecordColumn& column, const QVariant& value)
{
    // NaN and infinity are no level: refused with a trace line, as the pantry's stock is.
    if (basServer::NzString(rawValue(column)) != Vb::CStr(value))
        writeFinite(column, value);
}

// --- Texts and flags ---

void Ingredient::setName(const QString& name)
{
    if (read<QString>(column("Name")) == name)
        return;
    // The sound code is stored along with the name, and the change is announced after both, so a
    // listener called directly reads a matching pair.
    store(column("Name"), name);
    store(column("SoundEx"), basServer::SoundexCode(name));
    announce(column("Name"));
}

QString Ingredient::PurchaseAs() const
{
    // A blank text counts as none: with the name "Lime", two spaces give "Lime". Any other text is
    // returned untrimmed.
    const QString stored = read<QString>(column("PurchaseAs"));
    return stored.trimmed().isEmpty() ? Name() : stored;
}

void Ingredient::setPurchaseAs(const QString& name)
{
    write(column("PurchaseAs"), name);
}

QString Ingredient::Plural() const
{
    // The same fallback as PurchaseAs; no plural is formed from the name.
    const QString stored = read<QString>(column("Plural"));
    return stored.trimmed().isEmpty() ? Name() : stored;
}

void Ingredient::setPlural(const QString& plural)
{
    write(column("Plural"), plural);
}

QString Ingredient::SoundEx()
{
    // A row without a code gets one on first reading, so this getter changes the row and cannot be
    // const.
    if (read<QString>(column("SoundEx")).isEmpty())
        store(column("SoundEx"), basServer::SoundexCode(Name()));
    return read<QString>(column("SoundEx"));
}

qint32 Ingredient::IngredientType() const
{
    return read<qint32>(column("IngredientType"));
}

void Ingredient::setIngredientType(qint32 type)
{
    // The signal goes out before the value is stored: a listener called directly still reads the
    // old type.
    if (IngredientType() != type)
        Q_EMIT PropertyChange(QStringLiteral("IngredientType"));
    store(column("IngredientType"), type);
}

bool Ingredient::IsHealthy() const
{
    return read<bool>(column("IsHealthy"));
}

void Ingredient::setIsHealthy(bool healthy)
{
    if (IsHealthy() != healthy)
        Q_EMIT PropertyChange(QStringLiteral("IsHealthy"));
    store(column("IsHealthy"), healthy);
}

// --- Nutrient source and summary ---

qint32 Ingredient::NutrientOrigin() const
{
    return read<qint32>(column("NutrientOrigin"));
}

void Ingredient::setNutrientOrigin(qint32 origin)
{
    write(column("NutrientOrigin"), origin);
    // The number's setter takes this flag back, so when both are set the later call decides.
    m_forceNutrientSave = true;
}

QString Ingredient::NutrientNo() const
{
    return read<QString>(column("NutrientNo"));
}

void Ingredient::setNutrientNo(const QString& number)
{
    write(column("NutrientNo"), number);
    m_forceNutrientSave = false;
}

qint32 Ingredient::DailyValue() const
{
    return read<qint32>(column("DailyValue"));
}

void Ingredient::setDailyValue(qint32 value)
{
    // The lowest value kept is 1: both 0 and -5 become 1, while 2000 stays.
    write(column("DailyValue"), value <= 0 ? 1 : value);
}

// --- Diet data ---

double Ingredient::FoodExchanges(qint32 eType) const
{
    const QString column = exchangeColumn(eType);
    // An unknown group reads as 0.
    return column.isEmpty() ? 0 : doubleValue(column);
}

void Ingredient::setFoodExchanges(qint32 eType, double value)
{
    const QString column = exchangeColumn(eType);
    if (!column.isEmpty())
        storeValue(column, value);
    // Raised on every call, since the old value is not compared.
    Q_EMIT PropertyChange(QStringLiteral("FoodExchanges"));
}

// --- Quantities ---

QVariant Ingredient::shownQuantity(const RecordColumn& column) const
{
    // No quantity shows as none, not as 0.
    if (basServer::NzString(rawValue(column)).trimmed().isEmpty())
        return QString();
    // Without an application there are no options to ask, so decimal is used.
    const int system =
        m_application ? m_application->Options()->QuantitySystem() : basServer::twQuantityDecimal;
    return basServer::FormatQuantity(rawValue(column), 2, system);
}

QString Ingredient::capacity(const RecordColumn& column, TW3Lib::Conversion* unit) const
{
    // Declared outside the try so that the handler can still return the formatted quantity: if the
    // unit fails on "1.5", the result is "1.5" and a space. If formatting itself fails, only the
    // space remains.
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
    // Gives the formatted quantity, or an empty string when none is stored, not the raw column
    // value.
    return shownQuantity(column("ServingQuantity"));
}

void Ingredient::setServingQuantity(const QVariant& quantity)
{
    // The stored and the given value are compared as text, and an equal one is not written.
    letQuantity(column("ServingQuantity"), quantity);
}

QVariant Ingredient::ReorderQuantity() const
{
    return shownQuantity(column("ReorderQuantity"));
}

void Ingredient::setReorderQuantity(const QVariant& quantity)
{
    letQuantity(column("ReorderQuantity"), quantity);
}

QVariant Ingredient::MinimumQuantity() const
{
    return shownQuantity(column("MinimumQuantity"));
}

void Ingredient::setMinimumQuantity(const QVariant& quantity)
{
    letQuantity(column("MinimumQuantity"), quantity);
}

QString Ingredient::ServingCapacity()
{
    // The getter makes an empty unit when the row names none, so capacity gets an object to ask.
    return capacity(column("ServingQuantity"), ServingUnit());
}

QString Ingredient::ReorderCapacity()
{
    return capacity(column("ReorderQuantity"), ReorderUnit());
}

QString Ingredient::MinimumCapacity()
{
    return capacity(column("MinimumQuantity"), MinimumUnit());
}

// --- Related records ---

TW3Lib::Conversion* Ingredient::unit(QPointer<TW3Lib::Conversion>& cache, qint32 id)
{
    // The pointer empties itself when the unit is deleted elsewhere, and a new one is then made.
    // The ingredient is the parent and frees it.
    if (!cache) {
        auto* unit = new Conversion(this);
        unit->Init(m_application);
        cache = unit;
    }
    // Only a unit without an id is loaded. One made while the row named none is filled once the
    // row has, say, id 5; a unit that has an id is returned as it is.
    if (cache->ID() == 0 && id > 0)
        cache->Load(id);
    return cache;
}

// Does for aisle, location and category what unit does for conversions: makes the record under the
// owner, then loads it while it has no id and the row names one.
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
    // A unit nobody owns (made for this call) is kept with the ingredient.
    if (unit && !unit->parent())
        unit->setParent(this);
    m_servingUnit = unit;
    // No unit is stored as id 0.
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
    // Passing null stores id 0, after which Aisle answers with an empty record.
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
    // Owned by the ingredient alone, and remade after ReleaseChildren has dropped it.
    if (!m_glossary) {
        auto entry = std::make_unique<TW3Lib::Glossary>();
        entry->Init(m_application);
        m_glossary = std::move(entry);
    }
    const qint32 entryId = GlossaryID();
    // An entry without an id stays empty until the row names one.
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
    return read<qint32>(column("ServingUnitID"));
}

void Ingredient::setServingUnitID(qint32 id)
{
    // Read as ServingUnitID but written as ServingUnit, so both names must lead to the same stored
    // value.
    write(column("ServingUnit"), id);
}

qint32 Ingredient::ReorderUnitID() const
{
    return read<qint32>(column("ReorderUnitID"));
}

void Ingredient::setReorderUnitID(qint32 id)
{
    // The unit getter does not reload a record that has an id, so the cached one must go when the
    // id changes. From 5 to 8, the next ReorderUnit call makes a new unit and loads 8; writing 5
    // again keeps the cached one.
    if (id != ReorderUnitID())
        m_reorderUnit.clear();
    write(column("ReorderUnit"), id);
}

qint32 Ingredient::MinimumUnitID() const
{
    return read<qint32>(column("MinimumUnitID"));
}

void Ingredient::setMinimumUnitID(qint32 id)
{
    if (id != MinimumUnitID())
        m_minimumUnit.clear();
    write(column("MinimumUnit"), id);
}

qint32 Ingredient::LocationID() const
{
    return read<qint32>(column("LocationID"));
}

void Ingredient::setLocationID(qint32 id)
{
    // The held location belongs to the old id; letting go of it makes the next Location call read
    // the new one.
    if (id != LocationID())
        m_location.clear();
    write(column("Location"), id);
}

qint32 Ingredient::AisleID() const
{
    return read<qint32>(column("AisleID"));
}

void Ingredient::setAisleID(qint32 id)
{
    if (id != AisleID())
        m_aisle.clear();
    write(column("Aisle"), id);
}

qint32 Ingredient::CategoryID() const
{
    return read<qint32>(column("CategoryID"));
}

void Ingredient::setCategoryID(qint32 id)
{
    // An unchanged id keeps the category in use, even one given by a caller.
    if (id != CategoryID())
        m_category.clear();
    write(column("Category"), id);
}

// --- Children ---

void Ingredient::makeMeasures()
{
    // Made once and kept for the ingredient's life, so a caller's pointer survives a reload; only
    // the flag decides whether its rows are read again.
    if (m_measures)
        return;
    m_measures = new IngredientMeasures(this);
    m_measures->Init(m_application);
    m_measures->setParentObject(this);
    m_measuresLoaded = false;
}

TW3Lib::IngredientMeasures* Ingredient::Measures()
{
    makeMeasures();
    // An unsaved ingredient gets its collection without a query. When reading fails the result is
    // null, which callers must expect.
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
    // The same rule as for the measures: read once per loaded id, and null when that fails.
    if (ID() > 0 && !m_alternativesLoaded && !loadRows(m_alternatives, m_alternativesLoaded))
        return nullptr;
    return m_alternatives;
}

TW3Lib::Pairings* Ingredient::Pairings()
{
    if (!m_pairings) {
        auto pairings = std::make_unique<TW3Lib::Pairings>();
        pairings->Init(m_application);
        // The table and the owner must be set before Load, which reads the pairings by them.
        pairings->setPairingTable(QStringLiteral("ingredients_pairings"));
        pairings->setOwnerID(ID());
        m_pairings = std::move(pairings);
    }
    // The owner id is set again while the collection is empty, since the ingredient may have got
    // its id after the collection was made. An ingredient without pairings is therefore asked for
    // again on each call.
    if (m_pairings->Count() == 0) {
        m_pairings->setOwnerID(ID());
        if (ID() > 0)
            m_pairings->Load();
    }
    return m_pairings.get();
}

bool Ingredient::EventRaise(const QString& EventName, const QVariant& Argument)
{
    // Only this event has an answer, true when the deletion is to be stopped. The other two are
    // passed on as signals and return false, as does an unknown name, which raises nothing.
    if (EventName == QLatin1String("BeforeDelete"))
        return deleteCancelled();
    if (EventName == QLatin1String("PropertyChange"))
        Q_EMIT PropertyChange(Vb::CStr(Argument));
    else if (EventName == QLatin1String("WriteItem"))
        Q_EMIT WriteItem();
    return false;
}

} // namespace TW3Lib
