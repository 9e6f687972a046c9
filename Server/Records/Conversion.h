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
    qint32 MetricUnitID() const;
    qint32 ImperialUnitID() const;
    qint32 USUnitID() const;
    quint8 Decimals() const;
    // Brings a quantity of this unit into the user's measure system: the quantity becomes its
    // decimal value when no conversion applies, else the converted value in the user's quantity
    // form, and the unit id becomes the matching unit of that system when there is one.
    void ConvertToDefault(QVariant& Quantity, qint32& UnitID, bool Force);
    // Closes the factors shared by every unit of the library; the next GetFactor reads them
    // again. The application's clean-up calls it.
    static void ReleaseFactors();

protected:
    QString tableName() const override { return QStringLiteral("units"); }
    bool validate() override;
    int cachedListKind() const override { return twSearchConversions; }
    QList<UsageCheck> usageChecks() const override;
};

} // namespace TW3Lib
