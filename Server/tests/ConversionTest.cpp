/*
 * Checks units of measure and the conversion of quantities between them, using the shipped unit
 * rows as well as units the tests add. Two user options steer the results: the measure system
 * picks the target unit, and the quantity system picks decimals or fractions for display. Factors
 * come from units_conversions but are held in memory, so a row changed by SQL has no effect until
 * they are read again. The later tests cover the text shown for a quantity, the order of
 * validation in Save, and the rules for deletion.
 */
#include "Conversion.h"
#include "Application.h"
#include "CabinetItem.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "Namespace.h"
#include "Options.h"
#include "Recordset.h"
#include "Results.h"
#include "SessionFixture.h"
#include "SessionTest.h"
#include "ShippedRows.h"
#include "twEnums.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

using namespace ShippedRows;

#pragma push_macro("EOF")
#undef EOF

using namespace TW3Lib;

namespace {

class ConversionTest : public SessionTest
{
protected:
    // Starts a test from decimal quantities and the metric system; tests needing other settings
    // change them along the way. This override performs the logon itself, as it does not call the
    // base class.
    void SetUp() override
    {
        ASSERT_TRUE(m_fixture.logon());
        options()->setQuantitySystem(2);
        options()->setMeasureSystem(1);
    }
    // The factors belong to the type, not to one object, so they would otherwise outlast the test
    // and be met by the next one.
    void TearDown() override { Conversion::ReleaseFactors(); }

    Options* options() { return application().Options(); }

    std::unique_ptr<Conversion> unit(qint32 id)
    {
        return std::unique_ptr<Conversion>(
            qobject_cast<Conversion*>(application().GetItem(twItemType::Conversion, id)));
    }
    // Reads the first column, which is numbered from 1. A failed query or an empty result gives
    // -1, so it cannot pass for an expected count of 0.
    qint32 count(const QString& statement, const QVariantList& parameters = {})
    {
        std::unique_ptr<KvADO::Recordset> rows(database()->OpenRecordset(statement, parameters));
        return rows && !rows->isEOF() ? rows->Fields()->Item(1)->Value().toInt() : -1;
    }
    // A unit of the user's own, convertible, with the given metric equivalent.
    qint32 addUnit(const QString& name, int system, qint32 metric = 0)
    {
        // The abbreviation is the first three letters and the plural adds an "s", so "stone"
        // becomes "sto" and "stones". A metric id of 0 means the unit has no metric equivalent.
        EXPECT_TRUE(database()->ExecuteSQL(
            QStringLiteral("INSERT INTO units (name, abbr, plural, \"type\", measure, convert_yn, "
                           "metric_id) VALUES (?, ?, ?, ?, 2, 1, ?)"),
            {name, name.left(3), name + QLatin1Char('s'), system, metric}));
        return database()->GetMax(QStringLiteral("units"), QStringLiteral("id"));
    }
};

} // namespace

TEST_F(ConversionTest, ShippedUnitsHaveTheirFixedIdsAndFactorsBothWays)
{
    EXPECT_EQ(unit(Millilitre)->Name(), QStringLiteral("millilitre"));
    EXPECT_EQ(unit(Gram)->Name(), QStringLiteral("gram"));
    EXPECT_EQ(unit(Serving)->Name(), QStringLiteral("serving"));
    EXPECT_TRUE(unit(Gram)->IsSystem());

    // Every factor row has its reverse, and every unit its equivalents' factors.
    EXPECT_EQ(count(QStringLiteral(
                  "SELECT COUNT(*) FROM units_conversions a WHERE NOT EXISTS (SELECT 1 FROM "
                  "units_conversions b WHERE b.from_id = a.to_id AND b.to_id = a.from_id)")),
              0);
    // The column name is put in by arg because identifiers cannot be bound. Units with 0 in the
    // column have no equivalent and are passed over.
    for (const char* column : {"metric_id", "imperial_id", "us_id"}) {
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM units u WHERE u.%1 > 0 AND NOT "
                                       "EXISTS (SELECT 1 FROM units_conversions c WHERE "
                                       "c.from_id = u.id AND c.to_id = u.%1)")
                            .arg(QLatin1String(column))),
                  0)
            << column;
    }
    // Household volumes reach millilitres and masses grams.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM units u WHERE u.convert_yn = 1 AND "
                                   "u.measure IN (1, 2) AND u.id NOT IN (52, 71) AND NOT EXISTS "
                                   "(SELECT 1 FROM units_conversions c WHERE c.from_id = u.id "
                                   "AND c.to_id = CASE u.measure WHEN 1 THEN 52 ELSE 71 END)")),
              0);

    // Which unit is loaded does not matter, since GetFactor takes both ids as arguments.
    std::unique_ptr<Conversion> units = unit(Gram);
    // GetFactor answers 1 for a unit with itself, for a pair that really is equal and for a pair
    // without a factor. A caller cannot tell these apart from the number alone.
    const struct
    {
        qint32 from;
        qint32 to;
        double factor;
    } factors[] = {
        {Pound, Kilogram, 0.45359237},
        {Kilogram, Pound, 2.2046226218},
        {Cup, Millilitre, 236.5882365},
        {Millilitre, Cup, 0.0042267528},
        {Cup, ImperialCup, 0.8326741846},
        {ImperialCup, Cup, 1.2009499255},
        {Pound, ImperialPound, 1},
        {Gram, Milligram, 1000},
        {Cup, Gram, 1}, // volume to mass needs a measure of the ingredient: no factor
        {5, 5, 1},
    };
    for (const auto& pair : factors)
        EXPECT_DOUBLE_EQ(units->GetFactor(pair.from, pair.to), pair.factor)
            << pair.from << " -> " << pair.to;
    // With the third argument true the factor comes back inverted: pound to kilogram gives 2.2046
    // instead of 0.4536.
    EXPECT_DOUBLE_EQ(units->GetFactor(Pound, Kilogram, true), 2.2046226218);
}

TEST_F(ConversionTest, LoadedQuantitiesComeIntoTheUsersSystem)
{
    // Measure system 1 leads to metric units, 2 to imperial and 3 to US ones; quantity system 2
    // gives decimals and 3 fractions. Two pounds times 0.45359237 is 0.907, shown as 0.91. A
    // quarter cup is 59.147 millilitres, which in fractions becomes 59 1/8.
    const struct
    {
        int measureSystem;
        int quantitySystem;
        qint32 unit;
        QVariant quantity;
        QVariant expectedQuantity;
        qint32 expectedUnit;
    } cases[] = {
        {1, 2, Pound, QStringLiteral("2"), 0.91, Kilogram},
        {1, 2, ImperialPound, 2, 0.91, Kilogram},
        {1, 2, Cup, QStringLiteral("1 1/2"), 354.88, Millilitre},
        {1, 3, Cup, QStringLiteral("1/4"), QStringLiteral("59 1/8"), Millilitre},
        {1, 2, Gram, QStringLiteral("1 1/2"), 1.5, Gram},   // own system: decimal only
        {1, 2, Pinch, QStringLiteral("1 1/2"), 1.5, Pinch}, // custom: never converted
        {3, 2, Kilogram, QStringLiteral("1"), 2.2, Pound},
        {3, 2, Milligram, QStringLiteral("250"), 250, Milligram}, // no US equivalent
        {3, 3, Gram, QStringLiteral("250"), 250, Gram},           // a US cook weighs in grams
        {3, 3, Millilitre, QStringLiteral("1 1/2"), 1.5, Millilitre},
        {2, 2, Gram, QStringLiteral("100"), 3.53, ImperialOunce},
        {2, 2, Cup, QStringLiteral("2"), 1.67, ImperialCup},
        {4, 2, Pound, QStringLiteral("2 1/2"), QStringLiteral("2 1/2"), Pound}, // no such system
    };
    for (const auto& c : cases) {
        options()->setMeasureSystem(c.measureSystem);
        options()->setQuantitySystem(c.quantitySystem);
        // ConvertToDefault rewrites both arguments in place, so it works on copies and the table's
        // own values stay intact.
        QVariant quantity = c.quantity;
        qint32 unitId = c.unit;
        unit(c.unit)->ConvertToDefault(quantity, unitId, false);
        // Compared as text, because the expected column mixes numbers with fraction strings.
        EXPECT_EQ(quantity.toString(), c.expectedQuantity.toString())
            << c.unit << " in system " << c.measureSystem;
        EXPECT_EQ(unitId, c.expectedUnit) << c.unit << " in system " << c.measureSystem;
    }
}

TEST_F(ConversionTest, AMissingFactorKeepsTheQuantityInItsOwnUnit)
{
    // A unit whose metric equivalent is known but whose factor row is not.
    const qint32 stone = addUnit(QStringLiteral("stone"), 2, Kilogram);
    // GetFactor would answer 1 for this pair, and using that would turn 2 stone into 2 kilograms.
    // The conversion must notice the missing row and leave both quantity and unit alone.
    QVariant quantity = QStringLiteral("2");
    qint32 unitId = stone;
    unit(stone)->ConvertToDefault(quantity, unitId, false);
    EXPECT_EQ(quantity.toString(), QStringLiteral("2"));
    EXPECT_EQ(unitId, stone);

    // The factor only counts from the next reading of the factors: a unit save reads them again.
    ASSERT_TRUE(database()->ExecuteSQL(
        QStringLiteral("INSERT INTO units_conversions (from_id, to_id, factor, inverse) "
                       "VALUES (?, ?, 6.350293180000123, 0.157473)"),
        {stone, Kilogram}));
    std::unique_ptr<Conversion> stones = unit(stone);
    // The row is in the table by now, but the factors in memory were read before it, so the answer
    // is still 1.
    EXPECT_DOUBLE_EQ(stones->GetFactor(stone, Kilogram), 1);
    // The change of plural has no bearing on the factor; it is the Save after it that has the
    // factors read again.
    stones->setPlural(QStringLiteral("stone"));
    ASSERT_EQ(stones->Save(), 0);
    EXPECT_DOUBLE_EQ(stones->GetFactor(stone, Kilogram), 6.3502931800); // 10 decimals
    EXPECT_DOUBLE_EQ(stones->GetFactor(Kilogram, stone), 1);            // no reverse row
    // Quantity and unit still hold 2 and stone from the failed attempt. Now 2 times 6.35029318 is
    // 12.7006, rounded to 12.7 kilograms.
    stones->ConvertToDefault(quantity, unitId, false);
    EXPECT_DOUBLE_EQ(quantity.toDouble(), 12.7);
    EXPECT_EQ(unitId, Kilogram);

    // The application's clean-up drops the factors too.
    ASSERT_TRUE(database()->ExecuteSQL(
        QStringLiteral("UPDATE units_conversions SET factor = 6 WHERE from_id = ?"), {stone}));
    // Until this call the object would go on using 6.3502931800, despite the update in the table.
    application().ClearObject();
    EXPECT_DOUBLE_EQ(stones->GetFactor(stone, Kilogram), 6);
}

TEST_F(ConversionTest, QuantitiesFromOtherUnitsStayNumbersInEveryDisplay)
{
    // The result has to be a double even under fraction display, so that callers can calculate
    // with it whatever the user's setting.
    for (int quantitySystem : {1, 2, 3}) {
        options()->setQuantitySystem(quantitySystem);
        const QVariant grams = unit(Gram)->ConvertFromUnit(QStringLiteral("1 1/2"), Cup, false);
        EXPECT_EQ(grams.typeId(), QMetaType::Double);
        EXPECT_DOUBLE_EQ(grams.toDouble(), 1.5); // a volume has no factor to a mass
        // 1.5 times 0.45359237 is 0.6804, rounded to two decimals.
        const QVariant kilograms =
            unit(Kilogram)->ConvertFromUnit(QStringLiteral("1 1/2"), Pound, false);
        EXPECT_EQ(kilograms.typeId(), QMetaType::Double);
        EXPECT_DOUBLE_EQ(kilograms.toDouble(), 0.68);
        EXPECT_DOUBLE_EQ(
            unit(Pinch)->ConvertFromUnit(QStringLiteral("3/4"), Gram, false).toDouble(), 0.75);
    }

    // A pantry row in pounds read in fraction display: the text shows the nearest fraction a
    // cook measures (2 lb is 0.907 kg), the decimal column the number that fraction is.
    options()->setQuantitySystem(3);
    ASSERT_TRUE(
        database()->ExecuteSQL(QStringLiteral("INSERT INTO ingredients (name) VALUES ('Flour')")));
    // Text and decimal quantity are stored in pounds, while the user's system is metric, so
    // loading has to convert both columns.
    ASSERT_TRUE(database()->ExecuteSQL(
        QStringLiteral("INSERT INTO cabinet (ing_id, qty, qty_dec, unit_id) VALUES (?, '2', 2, ?)"),
        {database()->GetMax(QStringLiteral("ingredients"), QStringLiteral("id")), Pound}));
    CabinetItem item;
    // An item built directly on the stack needs Init before Load, to give it the application it
    // works with.
    item.Init(&application());
    ASSERT_TRUE(item.Load(database()->GetMax(QStringLiteral("cabinet"), QStringLiteral("id"))));
    EXPECT_EQ(item.UnitID(), Kilogram);
    EXPECT_EQ(item.Quantity().toString(), QStringLiteral("7/8"));
    const QVariant decimal = item.fields()->Item(QStringLiteral("qty_dec"))->Value();
    EXPECT_EQ(decimal.typeId(), QMetaType::Double);
    // 0.907 is shown as 7/8, which is 0.875 and rounds to 0.88. Taken from the exact weight the
    // column would hold 0.91 and disagree with the text beside it.
    EXPECT_DOUBLE_EQ(decimal.toDouble(), 0.88);
}

TEST_F(ConversionTest, CapacityTextsFollowTheQuantity)
{
    // The number, not the text, picks the unit's form: above 1 it is the plural, while 1 and 1/2
    // take the abbreviation. Without a quantity the unit stands alone.
    std::unique_ptr<Conversion> cups = unit(Cup);
    EXPECT_EQ(cups->Capacity(QStringLiteral("2"), 2), QStringLiteral("2 cups"));
    EXPECT_EQ(cups->Capacity(QStringLiteral("1"), 1), QStringLiteral("1 c."));
    EXPECT_EQ(cups->Capacity(QStringLiteral("1/2"), 0.5), QStringLiteral("1/2 c."));
    EXPECT_EQ(cups->Capacity(QString(), 0), QStringLiteral("c."));
    // This unit normally swallows the quantity; passing false as the fourth argument keeps it.
    EXPECT_EQ(unit(ToTaste)->Capacity(QStringLiteral("2"), 2), QStringLiteral("to taste"));
    EXPECT_EQ(unit(ToTaste)->Capacity(QStringLiteral("2"), 2, false, false),
              QStringLiteral("2 to taste"));
    Conversion none;
    none.Init(&application());
    // An empty unit adds nothing but the separating space. The text is not trimmed, so " 3 " ends
    // up with two spaces behind the number.
    EXPECT_EQ(none.Capacity(QStringLiteral(" 3 "), 3, true, false), QStringLiteral(" 3  "));
}

TEST_F(ConversionTest, SavesValidateInOrderAndKeepTheListCurrent)
{
    Results* list = application().Conversions();
    ASSERT_TRUE(list);
    // Taken before anything is saved, as the shipped units already fill the list.
    const int listed = list->Count();
    Conversion added;
    added.Init(&application());
    QSignalSpy written(&added, &Conversion::WriteItem);
    // One object goes through all the refusals, with one field filled at a time, so each code
    // shows which check comes next: name, abbreviation, plural.
    EXPECT_EQ(added.Save(), twErrUnitNoName);
    added.setName(QStringLiteral("knob"));
    EXPECT_EQ(added.Save(), twErrUnitNoAbbreviation);
    added.setAbbr(QStringLiteral("knob"));
    EXPECT_EQ(added.Save(), twErrUnitNoPlural);
    // The three refused saves must not have announced a write.
    EXPECT_EQ(written.count(), 0);
    added.setPlural(QStringLiteral("knobs"));
    ASSERT_EQ(added.Save(), 0); // a custom unit of no measure saves
    EXPECT_EQ(written.count(), 1);
    EXPECT_GT(added.ID(), Serving);
    // The list is asked for again instead of reusing the earlier pointer, so the check holds even
    // if saving has replaced it.
    EXPECT_EQ(application().Conversions()->Count(), listed + 1);
}

TEST_F(ConversionTest, UnitsInUseOrShippedAreNotDeleted)
{
    const qint32 used = addUnit(QStringLiteral("sack"), 0);
    // An ASSERT inside a lambda leaves only the lambda, so a failed statement is recorded but the
    // test carries on.
    const auto use = [&](const QString& statement, const QVariantList& parameters) {
        ASSERT_TRUE(database()->ExecuteSQL(statement, parameters)) << statement.toStdString();
    };
    // The columns that can point to a unit, including its use as another unit's metric equivalent.
    // A single reference from any of them must block the deletion.
    const struct
    {
        const char* table;
        const char* column;
    } users[] = {
        {"recipes_items", "unit_id"},
        {"mealplans_items", "unit_id"},
        {"shopping_ingredients", "unit_id"},
        {"shopping_ingredients", "actual_unit_id"},
        {"ingredients_measures", "unit_id"},
        {"ingredients_measures", "actualunit_id"},
        {"ingredients", "reorder_unit_id"},
        {"ingredients", "minimum_unit_id"},
        {"cabinet", "unit_id"},
        {"cabinet", "run_unit_id"},
        {"cabinet_history", "unit_id"},
        {"units", "metric_id"},
    };
    for (const auto& user : users) {
        const QString table = QLatin1String(user.table);
        const QString column = QLatin1String(user.column);
        use(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(table, column), {used});
        EXPECT_EQ(unit(used)->Delete(), twRecordInUse) << user.table << "." << user.column;
        // The reference is removed before the next round, so each column is shown to block the
        // deletion by itself.
        use(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table, column), {used});
    }

    // Shipped units are refused with a code of their own, different from the one for units in use.
    EXPECT_EQ(unit(Gram)->Delete(), twRecordIsSystem);
    EXPECT_EQ(unit(Pinch)->Delete(), twRecordIsSystem);

    std::unique_ptr<Conversion> sack = unit(used);
    // The handler stays connected to this object, so the real deletion below goes through a
    // freshly loaded one.
    QObject::connect(sack.get(), &Conversion::BeforeDelete,
                     [](QObject*, bool* cancel) { *cancel = true; });
    EXPECT_EQ(sack->Delete(), twRecordNotDeleted);

    // Unused: the unit and its factor rows go.
    use(QStringLiteral("INSERT INTO units_conversions (from_id, to_id, factor) VALUES (?, ?, 50), "
                       "(?, ?, 0.02)"),
        {used, Kilogram, Kilogram, used});
    EXPECT_EQ(unit(used)->Delete(), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM units WHERE id = ?"), {used}), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM units_conversions WHERE from_id = ? OR "
                                   "to_id = ?"),
                    {used, used}),
              0);

    // Deleting a unit that was never stored counts as success, as there is nothing to remove.
    Conversion unsaved;
    unsaved.Init(&application());
    EXPECT_EQ(unsaved.Delete(), 0);
}

#pragma pop_macro("EOF")
