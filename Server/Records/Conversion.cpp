/*
 * Validates, saves and deletes units of measure and converts quantities between them. Lookups go
 * through findFactor, which fills one process-wide table of factors on first use and again after a
 * release or a change of database. GetFactor and FactorBetween wrap it with different answers for
 * a missing pair, and the two Convert methods apply the factor to a quantity. A successful save or
 * a delete of a stored unit drops both the factor table and the application's stored units, so
 * later lookups read current rows.
 */
#include "Conversion.h"

#include "Application.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "ItemFactory.h"
#include "Namespace.h"
#include "OpenRows.h"
#include "Options.h"
#include "Recordset.h"
#include "Swallowed.h"
#include "Variant.h"
#include "basServer.h"

#include <QHash>
#include <QPair>
#include <QPointer>
#include <memory>

TW3LIB_ITEM_KIND(TW3Lib::twItemType::Conversion, TW3Lib::Conversion);

namespace TW3Lib {

namespace {

enum MeasureSystem { Custom = 0, Metric = 1, Imperial = 2, US = 3 };
// Ids of rows in the units table. IsOfferedIn compares against them, so these two units must keep
// their ids.
constexpr qint32 kMillilitre = 52;
constexpr qint32 kGram = 71;

// Both rounded to ten decimals as they are read, once for every lookup.
struct Factor
{
    double factor;
    double inverse;
};

// The conversion factors by (from, to), read once per opening and shared by every unit of the
// library; they belong to the database they were read from.
struct SharedFactors
{
    QHash<QPair<qint32, qint32>, Factor> pairs;
    QPointer<KvADO::Database> database;
    bool loaded = false;
};

// The table is built on the first call and lives until the process ends; every Conversion object
// gets the same one.
SharedFactors& factors()
{
    static SharedFactors shared;
    return shared;
}

double roundedToTenDecimals(double value)
{
    // Rounds by way of decimal text: 0.123456789012 becomes 0.1234567890. A factor below
    // 0.00000000005 becomes 0.
    return QString::number(value, 'f', 10).toDouble();
}

// False when the factor view cannot be read; the next lookup tries again.
bool loadFactors(KvADO::Database* database)
{
    SharedFactors& shared = factors();
    // The QPointer turns null when its database is destroyed, so a new database at the same
    // address is not taken for the old one.
    if (shared.loaded && shared.database == database)
        return true;
    // Emptied before the read, so a failed read cannot leave the factors of another database in
    // use.
    shared.pairs.clear();
    shared.loaded = false;
    OpenRows rows(database,
                  database->OpenRecordset(
                      QStringLiteral("SELECT DISTINCT from_id, to_id, factor, inverse FROM "
                                     "search_units_conversions"),
                      0, 1));
    if (!rows || rows->State() != 1)
        return false;
    for (; !rows->isEOF(); rows->MoveNext()) {
        const KvADO::Fields* row = rows->Fields();
        // Item counts from 1 in the order of the SELECT list: 1 and 2 are the ids, 3 the factor, 4
        // the inverse. A change to that list has to be made here too.
        const QPair<qint32, qint32> pair(Vb::CLng(basServer::NzVariant(row->Item(1)->Value())),
                                         Vb::CLng(basServer::NzVariant(row->Item(2)->Value())));
        // The first row of a pair is the one that counts.
        if (!shared.pairs.contains(pair))
            shared.pairs.insert(pair,
                                {roundedToTenDecimals(basServer::NzDouble(row->Item(3)->Value())),
                                 roundedToTenDecimals(basServer::NzDouble(row->Item(4)->Value()))});
    }
    // Marked loaded only after the last row. An exception during the loop leaves the mark false,
    // and the next lookup starts again from an empty table.
    shared.database = database;
    shared.loaded = true;
    return true;
}

} // namespace

Conversion::Conversion(QObject* parent) : ReferenceRecord(parent) {}

void Conversion::ReleaseFactors()
{
    factors().pairs.clear();
    // Clearing the mark is what forces a new read; an empty table that is still marked loaded
    // would answer every pair as missing.
    factors().loaded = false;
}

bool Conversion::validate()
{
    const struct
    {
        const char* column;
        qint32 code;
    } rules[] = {{"name", twErrUnitNoName},
                 {"abbr", twErrUnitNoAbbreviation},
                 {"plural", twErrUnitNoPlural},
                 {"type", twErrUnitNoSystem},
                 {"measure", twErrUnitNoMeasure}};
    // The check stops at the first column that fails, so the order of the table decides which
    // error is reported when several are blank.
    for (const auto& rule : rules) {
        QVariant stored = value(QString::fromLatin1(rule.column));
        // The two kinds are numbers: a unit that never had one set reads 0.
        if (rule.code <= twErrUnitNoSystem && Vb::isEmpty(stored))
            stored = 0;
        if (!basServer::ValidateField(basServer::valNotBlank, stored, rule.code, m_status))
            return false;
    }
    return true;
}

// Every row that names a unit keeps it: recipe, meal plan and shopping list lines, ingredient
// measures and pantry levels, the pantry and its history, and the units that take it as their
// equivalent in another system.
QList<UsageCheck> Conversion::usageChecks() const
{
    // An entry pairs one table with one column, so a table that names units in two columns needs
    // two entries. A new column holding a unit id has to be added here to count as a use.
    return {{QStringLiteral("recipes_items"), QStringLiteral("unit_id")},
            {QStringLiteral("mealplans_items"), QStringLiteral("unit_id")},
            {QStringLiteral("shopping_ingredients"), QStringLiteral("unit_id")},
            {QStringLiteral("shopping_ingredients"), QStringLiteral("actual_unit_id")},
            {QStringLiteral("ingredients_measures"), QStringLiteral("unit_id")},
            {QStringLiteral("ingredients_measures"), QStringLiteral("actualunit_id")},
            {QStringLiteral("ingredients"), QStringLiteral("reorder_unit_id")},
            {QStringLiteral("ingredients"), QStringLiteral("minimum_unit_id")},
            {QStringLiteral("cabinet"), QStringLiteral("unit_id")},
            {QStringLiteral("cabinet"), QStringLiteral("run_unit_id")},
            {QStringLiteral("cabinet_history"), QStringLiteral("unit_id")},
            {QStringLiteral("cabinet_history"), QStringLiteral("run_unit_id")},
            {QStringLiteral("units"), QStringLiteral("metric_id")},
            {QStringLiteral("units"), QStringLiteral("imperial_id")},
            {QStringLiteral("units"), QStringLiteral("us_id")}};
}

bool Conversion::findFactor(qint32 fromUnit, qint32 toUnit, bool inverse, double& factor)
{
    if (!loadFactors(database()))
        return false;
    const auto found = factors().pairs.constFind(qMakePair(fromUnit, toUnit));
    if (found == factors().pairs.constEnd())
        return false;
    // The inverse comes from the same (from, to) row; the pair (to, from) is not looked up. The
    // output is written only on success.
    factor = inverse ? found->inverse : found->factor;
    return true;
}

double Conversion::GetFactor(qint32 FromUnit, qint32 ToUnit, bool Inverse)
{
    // Answered before any lookup, so the same unit on both sides needs no database.
    if (FromUnit == ToUnit)
        return 1;
    try {
        double factor = 1;
        return findFactor(FromUnit, ToUnit, Inverse, factor) ? factor : 1;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("GetFactor"), error);
        return 1;
    }
}

bool Conversion::FactorBetween(qint32 FromUnit, qint32 ToUnit, double& factor)
{
    if (FromUnit == ToUnit) {
        factor = 1;
        // Ids of 0 or less name no unit, so two unset units are not convertible here, while
        // GetFactor gives 1 for them.
        return FromUnit > 0;
    }
    try {
        return findFactor(FromUnit, ToUnit, false, factor);
    } catch (const std::exception& error) {
        traceError(QStringLiteral("FactorBetween"), error);
        return false;
    }
}

bool Conversion::IsOfferedIn(qint32 unitId, qint32 unitSystem, qint32 measureSystem)
{
    if (unitSystem == Custom || unitSystem == measureSystem)
        return true;
    // With US (3) chosen, the metric gram unit 71 fails the first test, as 1 is not 3, and passes
    // here. With Imperial (2) chosen it is refused.
    return measureSystem == US && (unitId == kGram || unitId == kMillilitre);
}

void Conversion::ConvertToDefault(QVariant& Quantity, qint32& UnitID, bool Force)
{
    try {
        TW3Lib::Options* options = m_application->Options();
        const qint32 system = options->MeasureSystem();
        const bool offered = IsOfferedIn(ID(), MeasureSystemType(), system);
        // Force overrides only the offered test. A unit that is not convertible gets its decimal
        // value even when forced.
        if ((offered && !Force) || !IsConvertable()) {
            Quantity = m_application->ConvertToDecimal(Quantity, 2);
            return;
        }
        qint32 target = 0;
        switch (system) {
        case Metric:
            target = MetricUnitID();
            break;
        case Imperial:
            target = ImperialUnitID();
            break;
        case US:
            target = USUnitID();
            break;
        default:
            // Any other system, custom included, has no target unit, so quantity and unit stay
            // untouched.
            return;
        }
        double factor = 1;
        // Looked up before either argument is written, so a missing factor leaves both as they
        // were. Without a target, or with this unit as target, the factor stays 1 and the quantity
        // is only reformatted.
        if (target > 0 && target != ID() && !findFactor(ID(), target, false, factor)) {
            traceDebug(QStringLiteral("ConvertToDefault"),
                       QStringLiteral("no factor from unit %1 to unit %2").arg(ID()).arg(target));
            return;
        }
        // With a quantity of 2, a factor of 0.5 and target unit 9, 2 * 0.5 gives 1, which is
        // formatted for the user, and UnitID becomes 9.
        const double converted = basServer::ParseQuantity(Quantity, 2) * factor;
        Quantity = basServer::FormatQuantity(converted, 2, options->QuantitySystem());
        if (target > 0 && target != UnitID)
            UnitID = target;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("ConvertToDefault"), error);
    }
}

QVariant Conversion::ConvertFromUnit(const QVariant& Quantity, qint32 FromUnitID, bool Force)
{
    const double quantity = basServer::ParseQuantity(Quantity, 2);
    // Here the custom test concerns the unit converted to. Force lifts that test but not the one
    // for IsConvertable.
    if ((MeasureSystemType() == Custom && !Force) || !IsConvertable())
        return quantity;
    // 3 with a factor of 0.5 gives 1.5. For a pair without a factor GetFactor returns 1, so the
    // number passes through unchanged; FactorBetween can tell the two cases apart.
    return basServer::ParseQuantity(quantity * GetFactor(FromUnitID, ID(), false), 2);
}

QString Conversion::Capacity(const QString& quantity, double compared, bool testAbstract,
                             bool trimmed) const
{
    QString text;
    bool wholeName = false;
    Platform::guardLoadStep("name a quantity's unit", "a unit that cannot be read adds nothing",
                            [&] {
                                if (testAbstract && IsAbstract()) {
                                    text = Name().trimmed();
                                    wholeName = true;
                                    return;
                                }
                                // The quantity goes in as a step of its own, so the text already
                                // holds it if reading the unit's name then fails.
                                text = quantity + QLatin1Char(' ');
                                // 1 and 0.5 take the abbreviation, 1.5 takes the plural.
                                text += compared > 1 ? Plural() : Abbr();
                            });
    if (wholeName)
        return text;
    return trimmed ? text.trimmed() : text;
}

qint32 Conversion::LoadStored(qint32 ID)
{
    // Without an application, or for a unit it does not hold, the row is loaded by its id.
    const KvADO::Fields* stored = m_application ? m_application->StoredUnit(ID) : nullptr;
    return stored ? LoadFrom(*stored) : Load(ID);
}

void Conversion::releaseStoredRows()
{
    ReleaseFactors();
    if (m_application)
        m_application->dropStoredUnits();
}

qint32 Conversion::Save()
{
    const qint32 status = ReferenceRecord::Save();
    // A failed save leaves the stored rows as they are, so both caches stay valid.
    if (status == twRecordSuccess)
        releaseStoredRows();
    return status;
}

qint32 Conversion::Delete()
{
    // A unit never stored has nothing to delete once the handlers let it go.
    if (ID() <= 0 && !IsSystem())
        return m_status = deleteCancelled() ? twRecordNotDeleted : twRecordSuccess;
    const qint32 status = ReferenceRecord::Delete();
    if (status == twRecordSuccess)
        releaseStoredRows();
    return status;
}

bool Conversion::deleteChildRows(qint32 id)
{
    // Both directions go, since a factor row may name the unit on either side.
    return database()->ExecuteSQL(
        QStringLiteral("DELETE FROM units_conversions WHERE from_id = ? OR to_id = ?"), {id, id});
}

} // namespace TW3Lib
