#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

namespace KvADO {
class Fields;
}

namespace TW3Lib {

class Application;
class Nutrients;

// One amount of one nutrient in an owner's value set, with the facts of the nutrient's
// definition that the set and the nutrition label need (unit, decimals, reference intakes,
// group). Without a row of its table the id, nutrient id, name and value live in the object.
class Nutrient : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint32 ID READ ID)
    Q_PROPERTY(qint32 NutrientID READ NutrientID)
    Q_PROPERTY(QString Name READ Name)
    Q_PROPERTY(double Value READ Value WRITE setValue)
    Q_PROPERTY(double ValueFormatted READ ValueFormatted)
    Q_PROPERTY(QString NutrientNo READ NutrientNo)
    Q_PROPERTY(QString Unit READ Unit)
    Q_PROPERTY(qint16 DecimalPlaces READ DecimalPlaces)
    Q_PROPERTY(double Intake READ Intake WRITE setIntake)
    Q_PROPERTY(double IntakePercentage READ IntakePercentage)
    Q_PROPERTY(qint32 Factor READ Factor)
    Q_PROPERTY(qint32 Coefficient READ Coefficient)
    Q_PROPERTY(qint16 Order READ Order)
    Q_PROPERTY(qint16 Level READ Level)
    Q_PROPERTY(bool IsDefault READ IsDefault)
    Q_PROPERTY(int Class READ Class)

public:
    explicit Nutrient(QObject* parent = nullptr);
    ~Nutrient() override;

    qint32 ID() const;
    qint32 NutrientID() const;
    QString Name() const;
    double Value() const;
    void setValue(double value);
    // The value rounded to the nutrient's decimal places (halves away from zero); 0 when the
    // value is not above 0 or the places are outside 0 to 5.
    double ValueFormatted() const;
    QString NutrientNo() const { return m_nutrientNo; }
    QString Unit() const { return m_unit; }
    qint16 DecimalPlaces() const { return m_decimalPlaces; }
    double Intake() const { return m_intake; }
    void setIntake(double value);
    // Value × 100 ÷ Intake, not rounded; 0 when the intake is 0.
    double IntakePercentage() const;
    qint32 Factor() const { return m_factor; }
    qint32 Coefficient() const { return m_coefficient; }
    qint16 Order() const { return m_order; }
    qint16 Level() const { return m_level; }
    bool IsDefault() const { return m_isDefault; }
    int Class() const;

    // Library-internal.
    void Init(TW3Lib::Application* application);
    // Loads the row by id from the nutrient's table and the definition from the list view.
    bool Load(qint32 id);
    QString TableName() const { return m_tableName; }
    // Another non-empty table gives the nutrient an empty row of it.
    void setTableName(const QString& tableName);
    void setNutrientID(qint32 nutrientId);
    void setName(const QString& name);
    void setNutrientNo(const QString& value) { m_nutrientNo = value; }
    void setUnit(const QString& value) { m_unit = value; }
    void setDecimalPlaces(qint16 value) { m_decimalPlaces = value; }
    void setFactor(qint32 value) { m_factor = value; }
    void setCoefficient(qint32 value) { m_coefficient = value; }
    void setOrder(qint16 value) { m_order = value; }
    void setLevel(qint16 value) { m_level = value; }
    void setIsDefault(bool value) { m_isDefault = value; }
    double IntakeM() const { return m_intakeM; }
    void setIntakeM(double value) { m_intakeM = value; }
    double IntakeF() const { return m_intakeF; }
    void setIntakeF(double value) { m_intakeF = value; }
    double BaseValue() const { return m_baseValue; }
    void setBaseValue(double value) { m_baseValue = value; }
    bool ToDelete() const { return m_toDelete; }
    void setToDelete(bool value) { m_toDelete = value; }
    TW3Lib::Nutrients* Parent() const;
    void SetParent(TW3Lib::Nutrients* parent);

private:
    bool hasColumn(const QString& name) const;
    void readDefinition();
    void tellParent();

    QPointer<TW3Lib::Application> m_application;
    QPointer<TW3Lib::Nutrients> m_parent;
    QString m_tableName = QStringLiteral("nutrients");
    std::unique_ptr<KvADO::Fields> m_row;
    qint32 m_id = 0;
    qint32 m_nutrientId = 0;
    QString m_name;
    double m_value = 0;
    QString m_nutrientNo;
    QString m_unit;
    qint16 m_decimalPlaces = 0;
    double m_baseValue = 0;
    double m_intake = 0;
    double m_intakeM = 0;
    double m_intakeF = 0;
    qint32 m_factor = 0;
    qint32 m_coefficient = 0;
    qint16 m_order = 0;
    qint16 m_level = 0;
    bool m_isDefault = false;
    bool m_toDelete = false;
};

} // namespace TW3Lib
