#pragma once

#include "ReferenceRecord.h"

namespace TW3Lib {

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
    explicit Conversion(QObject* parent = nullptr);

    int Class() const override { return twConversion; }

    QString Abbr() const;
    void setAbbr(const QString& abbr);
    QString Plural() const;
    void setPlural(const QString& plural);
    // twMeasureSystemType: custom 0, metric 1, imperial 2, US 3.
    qint32 MeasureSystemType() const;
    void setMeasureSystemType(qint32 type);
    qint32 MeasureType() const;
    void setMeasureType(qint32 type);
    bool IsConvertable() const;
    void setIsConvertable(bool convertable);
    bool IsFluid() const;
    void setIsFluid(bool fluid);
    bool IsAbstract() const;
    void setIsAbstract(bool abstract);

    // The number a quantity in FromUnit is multiplied by to give the quantity in ToUnit,
    // rounded to 10 decimals; 1 for the same unit, for a pair without a factor and on failure.
    Q_INVOKABLE double GetFactor(qint32 FromUnit, qint32 ToUnit, bool Inverse = false);

    // Library-internal.
    // Whether a quantity in FromUnit can be expressed in ToUnit (the same unit or a stored
    // factor), and the factor when it can; GetFactor cannot tell a missing pair from 1.
    bool FactorBetween(qint32 FromUnit, qint32 ToUnit, double& factor);
    qint32 MetricUnitID() const;
    qint32 ImperialUnitID() const;
    qint32 USUnitID() const;
    quint8 Decimals() const;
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
