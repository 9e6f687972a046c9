#pragma once

#include "ReferenceRecord.h"

namespace TW3Lib {

namespace ConversionColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"abbr", "Abbr", Text, After},
    {"plural", "Plural", Text, After},
    {"type", "MeasureSystemType", Long, After},
    {"measure", "MeasureType", Long, After},
    {"convert_yn", "IsConvertable", Boolean, After},
    {"fluid_yn", "IsFluid", Boolean, After},
    {"abstract_yn", "IsAbstract", Boolean, After},
    {"metric_id", "MetricUnitID", Long, Silent},
    {"imperial_id", "ImperialUnitID", Long, Silent},
    {"us_id", "USUnitID", Long, Silent},
    {"decimal", "Decimals", Long, Silent},
};
} // namespace ConversionColumns

// A unit of measure (a row of the table "units") and the library's unit conversion service:
// the factor between two units, and a quantity brought into the user's measure system.
class Conversion : public ReferenceRecord
{
    Q_OBJECT
    Q_PROPERTY(QString Abbr READ Abbr WRITE setAbbr)
    Q_PROPERTY(QString Plural READ Plural WRITE setPlural)
    Q_PROPERTY(qint32 MeasureSystemType READ MeasureSystemType WRITE setMeasureSystemType)
    Q_PROPERTY(qint32 MeasureType READ MeasureType WRITE setMeasureType)
    Q_PROPERTY(bool IsConvertable READ IsConvertable WRITE setIsConvertable)
    Q_PROPERTY(bool IsFluid READ IsFluid WRITE setIsFluid)
    Q_PROPERTY(bool IsAbstract READ IsAbstract WRITE setIsAbstract)

public:
    RECORD_COLUMNS(ConversionColumns::table)

    explicit Conversion(QObject* parent = nullptr);

    int Class() const override { return twConversion; }

    RECORD_COLUMN(QString, Abbr, setAbbr)
    RECORD_COLUMN(QString, Plural, setPlural)
    // twMeasureSystemType: custom 0, metric 1, imperial 2, US 3.
    RECORD_COLUMN(qint32, MeasureSystemType, setMeasureSystemType)
    RECORD_COLUMN(qint32, MeasureType, setMeasureType)
    RECORD_COLUMN(bool, IsConvertable, setIsConvertable)
    RECORD_COLUMN(bool, IsFluid, setIsFluid)
    RECORD_COLUMN(bool, IsAbstract, setIsAbstract)

    // The number a quantity in FromUnit is multiplied by to give the quantity in ToUnit,
    // rounded to 10 decimals; 1 for the same unit, for a pair without a factor and on failure.
    Q_INVOKABLE double GetFactor(qint32 FromUnit, qint32 ToUnit, bool Inverse = false);

    // Library-internal.
    // Whether a quantity in FromUnit can be expressed in ToUnit (the same unit or a stored
    // factor), and the factor when it can; GetFactor cannot tell a missing pair from 1.
    bool FactorBetween(qint32 FromUnit, qint32 ToUnit, double& factor);
    RECORD_COLUMN_READ(qint32, MetricUnitID)
    RECORD_COLUMN_READ(qint32, ImperialUnitID)
    RECORD_COLUMN_READ(qint32, USUnitID)
    RECORD_COLUMN_READ(quint8, Decimals)
    // Brings a quantity of this unit into the user's measure system: the quantity becomes its
    // decimal value when no conversion applies, else the converted value in the user's quantity
    // form, and the unit id becomes the matching unit of that system when there is one. When
    // no factor is stored for the pair, quantity and unit stay as they are: a missing factor
    // must not turn "2 lb" into "2 kg".
    void ConvertToDefault(QVariant& Quantity, qint32& UnitID, bool Force);
    // A quantity given in FromUnitID expressed in this unit, as a number.
    QVariant ConvertFromUnit(const QVariant& Quantity, qint32 FromUnitID, bool Force);
    // The text of a quantity of this unit: the unit's name alone for an abstract unit (when
    // `testAbstract`), else the quantity followed by the plural when `compared` is above 1 and
    // the abbreviation otherwise.
    QString Capacity(const QString& quantity, double compared, bool testAbstract = true,
                     bool trimmed = true) const;
    // Whether a cook in `measureSystem` chooses this unit: the units of that system and those of
    // none; a US kitchen also weighs in grams and measures in millilitres. Such a unit is
    // offered in the unit lists and kept as it is when a row loads.
    static bool IsOfferedIn(qint32 unitId, qint32 unitSystem, qint32 measureSystem);
    // Drops the factors shared by every unit of the library; the next GetFactor reads them
    // again. The application's clean-up and every unit save and delete call it.
    static void ReleaseFactors();
    // Load through the application's stored units: no statement for a unit it holds.
    qint32 LoadStored(qint32 ID);

    qint32 Delete() override;
    qint32 Save() override;

protected:
    QString tableName() const override { return QStringLiteral("units"); }
    bool validate() override;
    int cachedListKind() const override { return twSearchConversions; }
    QList<UsageCheck> usageChecks() const override;
    // The factor rows from and to the unit go with it.
    bool deleteChildRows(qint32 id) override;

private:
    // The factors and the application's stored units go after a unit changed.
    void releaseStoredRows();
    // The stored factor of a pair; false when no row holds the pair (or it cannot be read).
    bool findFactor(qint32 fromUnit, qint32 toUnit, bool inverse, double& factor);
};

} // namespace TW3Lib
