#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

namespace KvADO {
class Database;
class Fields;
} // namespace KvADO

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

    // The amount a typed entry stands for: "25%" is a quarter of the reference intake, a plain
    // number is itself, anything else 0.
    Q_INVOKABLE double GetValueFromPercent(const QVariant& Percent);

    // Library-internal.
    void Init(TW3Lib::Application* application);
    // Loads the row by id from the nutrient's table and the definition from the list view.
    bool Load(qint32 id);
    // The same from a row of the nutrient's table and the rows of the list view by nutrient
    // id, both read by statements over many nutrients (none for its id: it has no definition).
    bool LoadFrom(const KvADO::Fields& stored,
                  const QHash<qint32, const KvADO::Fields*>& definitions);
    // Takes the unit, decimals, intakes, factor and group of the nutrient's definition from
    // the database; a nutrient id without a definition keeps what it has.
    void readDefinition();
    // Takes the definition from its row of the list view "search_nutrients".
    void takeDefinition(const KvADO::Fields& row);
    // Writes the value into its owner's table, or deletes the stored row when the value is 0.
    bool Save();
    bool Delete();
    // A copy for another owner's table: the same values (its row's, or those it holds without
    // one), no origin, new.
    TW3Lib::Nutrient* Clone(const QString& tableName, const QString& foreignKey) const;
    QString TableName() const { return m_tableName; }
    // Another non-empty table gives the nutrient an empty row of it, into which the nutrient
    // id and value move; a row id is kept per table, so that a nutrient bound away and back
    // still updates its own row.
    void setTableName(const QString& tableName);
    QString ForeignKey() const { return m_foreignKey; }
    void setForeignKey(const QString& foreignKey) { m_foreignKey = foreignKey; }
    qint32 OwnerID() const;
    void setOwnerID(qint32 ownerId);
    // Only while the nutrient is new.
    void setID(qint32 id);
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
    bool IsNew() const { return m_isNew; }
    void setIsNew(bool value) { m_isNew = value; }
    // Takes a row id whether or not it is new (setID takes one only while it is new); 0 makes
    // the next save insert the value again.
    void takeRowId(qint32 id)
    {
        const bool wasNew = m_isNew;
        m_isNew = true;
        setID(id);
        m_isNew = wasNew;
    }
    // The letter of the table a copied row came from: "I", "R" or "M"; only while new.
    QString Origin() const { return m_origin; }
    void setOrigin(const QString& origin);
    TW3Lib::Nutrients* Parent() const;
    void SetParent(TW3Lib::Nutrients* parent);
    KvADO::Fields* fields() const { return m_row.get(); }
    void setFields(KvADO::Fields* row, const QString& rowTable);

    // Whether a name given by setName is kept (in the row, or for a definition without one):
    // elsewhere the name is always the definition's, and need not be looked up to be given.
    bool keepsName() const;

private:
    // Where the row holds the columns read and written most, found once per row.
    struct Positions
    {
        int id = -1;
        int nutrient = -1;
        int name = -1;
        int value = -1;
    };
    void resetRow(KvADO::Fields* row);
    // What a load does once the row holds the stored values.
    void rowRead(const KvADO::Fields* definition);
    void writeColumn(const QString& column, const QVariant& value);
    void writeAt(int position, const QVariant& value);
    // The number at a position of the row, Null as 0; 0 when there is no such column.
    qint32 storedNumber(int position) const;
    void tellParent();
    KvADO::Database* database() const;

    QPointer<TW3Lib::Application> m_application;
    QPointer<TW3Lib::Nutrients> m_parent;
    QString m_tableName = QStringLiteral("nutrients");
    QString m_foreignKey;
    std::unique_ptr<KvADO::Fields> m_row; // set through resetRow only
    Positions m_at;
    QString m_rowTable;                 // the table the row belongs to
    QHash<QString, qint32> m_storedIds; // row ids of the tables the nutrient was bound to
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
    bool m_isNew = true;
    QString m_origin;
};

} // namespace TW3Lib
