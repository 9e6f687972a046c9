/*
 * Keeps one price line: the quantity as entered beside its decimal value, and the ids of the
 * ingredient, aisle and unit with their cached records. Loading may convert quantity and unit for
 * display without marking the line changed. Saving stores the row first and then fills gaps in the
 * ingredient. A snapshot numbered by the save count lets restoreState undo that filling in memory
 * when the supplier's save is rolled back.
 */
#include "SupplierIngredient.h"

#include "Aisle.h"
#include "Application.h"
#include "Conversion.h"
#include "Database.h"
#include "Ingredient.h"
#include "IngredientMeasures.h"
#include "KvError.h"
#include "Quantities.h"
#include "Variant.h"

namespace TW3Lib {

namespace {

// A converted quantity is kept unrounded: only its display is rounded.
constexpr int kSupplierPrecision = 6;

// A record of the related kind, made on first use and loaded while it is empty and the line
// names one.
template <class T>
T* relatedRecord(QPointer<T>& cache, QObject* owner, Application* application, qint32 id)
{
    // The cache is a QPointer, so it turns null when its record is destroyed and a new one is made
    // here. A record made here belongs to the line; one given by a caller does not.
    if (!cache) {
        auto* made = new T(owner);
        made->Init(application);
        cache = made;
    }
    if (cache->ID() == 0 && id > 0)
        cache->Load(id);
    return cache;
}

} // namespace

SupplierIngredient::SupplierIngredient(QObject* parent) : ChildRecord(parent) {}

SupplierIngredient::~SupplierIngredient() = default;

// --- Columns ---

QVariant SupplierIngredient::Quantity() const
{
    const QVariant stored = rawValue(column("QuantityAsEntered"));
    return m_application ? m_application->ConvertToDefault(stored, 2) : stored;
}

void SupplierIngredient::setQuantity(const QVariant& quantity)
{
    try {
        // The entered form is stored silently before the decimal value is written, so whoever
        // hears of the change already reads the new quantity.
        store(column("QuantityAsEntered"), quantity);
        write(column("Quantity"), basServer::ParseQuantity(quantity, 2));
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Quantity"), error);
    }
}

QString SupplierIngredient::Capacity()
{
    try {
        const QVariant shown = Quantity();
        const QString text = Vb::isNull(shown) ? QString() : Vb::CStr(shown);
        // Unit() does not return null, so a line without a unit asks an empty record here.
        return Unit()->Capacity(text, basServer::ParseQuantity(shown, 2));
    } catch (const std::exception&) {
        return QString();
    }
}

bool SupplierIngredient::quantityReads() const
{
    const QVariant stored = rawValue(column("QuantityAsEntered"));
    // ParseQuantity answers -1 for text it cannot read. A quantity entered as -1 gives the same
    // result, so the numeric test has to tell the two apart.
    return basServer::ParseQuantity(stored, 2) != -1 || Vb::isNumeric(stored);
}

// --- Ids and related records ---

qint32 SupplierIngredient::IngredientID() const
{
    return longValue(column("IngredientID").columnName());
}

void SupplierIngredient::setIngredientID(qint32 ingredientId)
{
    // Compared before the write, since afterwards IngredientID() would already return the new id
    // and the old record would stay cached.
    if (ingredientId != IngredientID())
        m_ingredient.clear();
    writeColumn(column("IngredientID").columnName(), ingredientId);
}

qint32 SupplierIngredient::AisleID() const
{
    return longValue(column("AisleID").columnName());
}

void SupplierIngredient::setAisleID(qint32 aisleId)
{
    if (aisleId != AisleID())
        m_aisle.clear();
    writeColumn(column("AisleID").columnName(), aisleId);
}

qint32 SupplierIngredient::UnitID() const
{
    return longValue(column("UnitID").columnName());
}

void SupplierIngredient::setUnitID(qint32 unitId)
{
    if (unitId != UnitID())
        m_unit.clear();
    writeColumn(column("UnitID").columnName(), unitId);
}

TW3Lib::Ingredient* SupplierIngredient::Ingredient()
{
    return relatedRecord(m_ingredient, this, m_application, IngredientID());
}

void SupplierIngredient::setIngredient(TW3Lib::Ingredient* ingredient)
{
    // The id goes first: a different id clears the cached pointer, which would drop the given
    // record if it were set before. The same order holds for the aisle and the unit.
    setIngredientID(ingredient ? ingredient->ID() : 0);
    m_ingredient = ingredient;
    Q_EMIT PropertyChange(QStringLiteral("Ingredient"));
}

TW3Lib::Aisle* SupplierIngredient::Aisle()
{
    return relatedRecord(m_aisle, this, m_application, AisleID());
}

void SupplierIngredient::setAisle(TW3Lib::Aisle* aisle)
{
    setAisleID(aisle ? aisle->ID() : 0);
    m_aisle = aisle;
    Q_EMIT PropertyChange(QStringLiteral("Aisle"));
}

TW3Lib::Conversion* SupplierIngredient::Unit()
{
    return relatedRecord(m_unit, this, m_application, UnitID());
}

void SupplierIngredient::setUnit(TW3Lib::Conversion* unit)
{
    setUnitID(unit ? unit->ID() : 0);
    m_unit = unit;
    Q_EMIT PropertyChange(QStringLiteral("Unit"));
}

// --- Storage ---

bool SupplierIngredient::Load(qint32 ID)
{
    bool found = false;
    try {
        found = loadRow(ID);
        if (found && UnitID() > 0)
            convertToUsersSystem();
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Load"), error);
        found = false;
    }
    // What loading converted is for display: the line is not changed by it.
    if (found)
        m_changed = false;
    return found;
}

void SupplierIngredient::convertToUsersSystem()
{
    const qint32 unitId = UnitID();
    QVariant shown = rawValue(column("QuantityAsEntered"));
    qint32 target = unitId;
    Conversion* unit = Unit();
    // Only target is used afterwards. The converted value in shown is dropped, and the quantity is
    // worked out again below from the entered one.
    unit->ConvertToDefault(shown, target, false);
    if (target == unitId)
        return;
    const double stored =
        basServer::ParseQuantity(rawValue(column("QuantityAsEntered")), kSupplierPrecision);
    // For example, an entered 8 with a factor of 28.35 becomes 226.8. The factor is taken before
    // setUnitID, which forgets the old unit so that Unit() reads the target next.
    setQuantity(stored * unit->GetFactor(unitId, target, false));
    setUnitID(target);
}

bool SupplierIngredient::Save()
{
    try {
        if (!quantityReads()) {
            throw KvError(13, className(),
                          QStringLiteral("The quantity \"%1\" is not a number")
                              .arg(Vb::CStr(rawValue(column("QuantityAsEntered")))));
        }
        if (!database()->Save(tableName(), m_row.get(), false))
            return false;
        // Counted once the row is stored and before the ingredient is touched, so the snapshot
        // carries the number of this save.
        ++m_saves;
        giveIngredientDefaults();
        m_changed = false;
        return true;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Save"), error);
        return false;
    }
}

void SupplierIngredient::giveIngredientDefaults()
{
    TW3Lib::Ingredient* ingredient = Ingredient();
    // A line without a stored ingredient has nobody to give levels to.
    if (ingredient->ID() <= 0)
        return;
    // Taken before TakeMissingLevels, which may already change the ingredient.
    const IngredientBefore before{ingredient,
                                  ingredient->MinimumUnitID(),
                                  ingredient->MinimumQuantity(),
                                  ingredient->ReorderUnitID(),
                                  ingredient->ReorderQuantity(),
                                  ingredient->AisleID(),
                                  m_saves};
    bool given = ingredient->TakeMissingLevels(UnitID(), rawValue(column("QuantityAsEntered")));
    if (ingredient->AisleID() == 0 && AisleID() > 0) {
        ingredient->setAisleID(AisleID());
        given = true;
    }
    if (!given)
        return;
    // Kept only when something was given, and before the ingredient is saved, so the old values
    // are at hand even if that save throws.
    m_ingredientBefore = before;
    // Inside the supplier's transaction: a failure here makes the supplier's save fail.
    ingredient->Save();
}

QVariantList SupplierIngredient::savedState() const
{
    return {m_saves};
}

void SupplierIngredient::restoreState(const QVariantList& state)
{
    if (state.size() != 1 || !m_ingredientBefore)
        return;
    const IngredientBefore before = *std::exchange(m_ingredientBefore, std::nullopt);
    // Only what a save inside the rolled-back one gave is taken back.
    if (before.save <= state.at(0).toLongLong() || !before.ingredient)
        return;
    before.ingredient->setMinimumUnitID(before.minimumUnit);
    before.ingredient->setMinimumQuantity(before.minimumQuantity);
    before.ingredient->setReorderUnitID(before.reorderUnit);
    before.ingredient->setReorderQuantity(before.reorderQuantity);
    before.ingredient->setAisleID(before.aisle);
}

} // namespace TW3Lib
