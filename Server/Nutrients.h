#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

#include "twEnums.h"

namespace KvADO {
class Database;
class Fields;
} // namespace KvADO

namespace TW3Lib {

class Application;
class Nutrient;

// The nutrient value set of one owner (an ingredient, a recipe, a meal plan, …): an ordered
// list of nutrients, at most one per nutrient id, with the energy totals computed from them,
// the daily value the intakes are scaled to, and the serving text of the owner.
class Nutrients : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Count READ Count)
    Q_PROPERTY(double Calories READ Calories WRITE setCalories)
    Q_PROPERTY(double DailyValue READ DailyValue WRITE setDailyValue)
    Q_PROPERTY(QString ServingCapacity READ ServingCapacity)
    Q_PROPERTY(QVariant ServingQuantity READ ServingQuantity WRITE setServingQuantity)
    Q_PROPERTY(double ServingWeight READ ServingWeight WRITE setServingWeight)
    Q_PROPERTY(bool IsZero READ IsZero)
    Q_PROPERTY(bool IsChanged READ IsChanged)
    Q_PROPERTY(QString USDAIngredient READ USDAIngredient)
    Q_PROPERTY(bool IsSilent READ IsSilent WRITE setIsSilent)
    Q_PROPERTY(int Class READ Class)

public:
    explicit Nutrients(QObject* parent = nullptr);
    ~Nutrients() override;

    // Sets the value of the nutrient with that id, adding it at the end when the set does not
    // hold it yet; answers the nutrient.
    Q_INVOKABLE TW3Lib::Nutrient* Add(qint32 NutrientID, double Value,
                                      const QString& Key = QString());
    // Adds or updates one nutrient from a record of a nutrient view (a Fields row) or from
    // another nutrient; nullptr when the source gives no nutrient.
    Q_INVOKABLE TW3Lib::Nutrient* Copy(QObject* Source);
    // A never-stored nutrient leaves the list; a stored one is marked for the next Save.
    Q_INVOKABLE void Remove(const QVariant& Index);
    Q_INVOKABLE void RemoveAll();
    Q_INVOKABLE void RemoveByNutrient(qint32 NutrientID);
    // Empties the list in memory only.
    Q_INVOKABLE void Clear();
    // By position from 1 or by key; nullptr when there is no such nutrient.
    Q_INVOKABLE TW3Lib::Nutrient* Item(const QVariant& Index) const;
    // The first nutrient with that nutrient id; nullptr when the set does not hold it.
    Q_INVOKABLE TW3Lib::Nutrient* ItemByNutrient(qint32 NutrientID) const;
    int Count() const { return int(m_items.size()); }
    Q_INVOKABLE QVariantList NewEnum() const;
    bool IsZero() const;
    bool IsChanged() const;
    // The description of the USDA food whose values the set holds, read on demand.
    QString USDAIngredient();

    // Zeroes the totals, and with `IncludeValues` every value and intake.
    Q_INVOKABLE void Reset(bool IncludeValues = false);
    // Adds the energy of every nutrient to the totals (after a reset when asked) and scales
    // each intake to the daily value.
    Q_INVOKABLE QVariant Recalculate(bool ResetFirst = false);

    double Calories();
    void setCalories(double value);
    Q_INVOKABLE double Fat(int AmountType = twAmountTotal);
    Q_INVOKABLE void setFat(double value, int AmountType = twAmountTotal);
    Q_INVOKABLE double Carbs(int AmountType = twAmountTotal);
    Q_INVOKABLE void setCarbs(double value, int AmountType = twAmountTotal);
    Q_INVOKABLE double Proteins(int AmountType = twAmountTotal);
    Q_INVOKABLE void setProteins(double value, int AmountType = twAmountTotal);
    double DailyValue() const { return m_dailyValue; }
    void setDailyValue(double value);
    // Rescales every value from the serving the set is for to another one, given in a unit
    // (its factor to millilitres or grams) and a weight.
    Q_INVOKABLE void Servings(const QVariant& ServingQuantity, double ServingWeight,
                              qint32 ServingUnitID, bool IsFluid);
    // Energy, fat and fibre weighed by the divisors of the settings; never below 0.
    Q_INVOKABLE double CalculatePoints();
    QVariant ServingQuantity() const;
    void setServingQuantity(const QVariant& value);
    double ServingWeight() const { return m_servingWeight; }
    void setServingWeight(double value);
    // The serving the values are for, as the owner (`Parent`) words it.
    QString ServingCapacity() const;
    int Class() const;

    // Library-internal.
    void Init(TW3Lib::Application* application);
    TW3Lib::Application* application() const { return m_application; }
    bool IsCalculated() const { return m_isCalculated; }
    QObject* Parent() const { return m_parent; }
    void SetParent(QObject* owner) { m_parent = owner; }
    void setIsSilent(bool value);
    bool IsSilent() const { return m_isSilent; }
    // Raises Changed for "Changed" unless the set is silent.
    void EventRaise(const QString& EventName);
    qint32 IndexOfNutrient(qint32 NutrientID) const;
    // The owner's value table and its owner column, passed on to every nutrient.
    QString TableName() const { return m_tableName; }
    void setTableName(const QString& tableName);
    QString ForeignKey() const { return m_foreignKey; }
    void setForeignKey(const QString& foreignKey);
    QString NutrientNo() const { return m_nutrientNo; }
    void setNutrientNo(const QString& number);
    bool IsCumulative() const { return m_isCumulative; }
    void setIsCumulative(bool value) { m_isCumulative = value; }
    // Back to the state of a new set: no values, no totals, the default serving and daily
    // value, no source (the owner and its events stay). Owners that refill the set they
    // handed out start from here.
    void startAfresh();
    // Replaces the list by the owner's stored values, serving the event loop after each; false
    // also when the set was deleted meanwhile (callers that go on check with a LifeGuard).
    bool Load(qint32 OwnerID);
    // The same from the owner's rows of its table, in the order Load reads them, and the
    // definitions of their nutrients by id, read by statements over many owners.
    bool LoadFrom(qint32 OwnerID, const QList<const KvADO::Fields*>& rows,
                  const QHash<qint32, const KvADO::Fields*>& definitions);
    // Deletes the marked values, then writes every value for the owner; no transaction.
    bool Save(qint32 OwnerID);
    bool Delete(bool OnlyMarked);
    // A copy of the values, totals and serving for another owner's table; nullptr on failure.
    TW3Lib::Nutrients* Clone(const QString& tableName, const QString& foreignKey);
    // A measure a copy of the set is rescaled to (see Servings).
    struct Measure
    {
        double weight = 0;
        qint32 unitId = 0;
        bool isFluid = false;
    };
    // What a copy of the set holds once rescaled to the measure (when one is given), its
    // values then multiplied by `quantity` and its totals recalculated: the values beside the
    // set's nutrients, in their order, and the four energy totals.
    struct ScaledFigures
    {
        std::vector<double> values;
        double calories = 0;
        double fat = 0;
        double carbs = 0;
        double proteins = 0;
    };
    ScaledFigures scaledFigures(const std::optional<Measure>& measure, double quantity);
    // One value as a set holds it: the number and the kind of energy it counts for.
    struct PlainValue
    {
        double value = 0;
        qint32 factor = 0;
    };
    // Values as plain numbers beside their nutrient ids.
    struct PlainValues
    {
        std::vector<qint32> nutrientIds;
        std::vector<PlainValue> plain;
    };
    // The same for values this set would hold had they been copied into it (its serving and
    // energy factors apply).
    ScaledFigures scaledFigures(const std::vector<PlainValue>& values,
                                const std::optional<Measure>& measure, double quantity);
    // The nutrient id and the value a row of a nutrient view gives when copied into a set;
    // false when the row names no nutrient.
    static bool plainValueOf(const KvADO::Fields& row, qint32& nutrientId, PlainValue& value);
    // Appends without an event; the set takes the nutrient.
    void AddItem(TW3Lib::Nutrient* nutrient, const QString& Key = QString());
    void LoadNutrientsData();

Q_SIGNALS:
    void CalculateStarted();
    void CalculateProgress(TW3Lib::Nutrient* Nutrient);
    void CalculateEnded();
    void Changed();

private:
    // The ratio Servings rescales every value by (per 100) and the serving weight it leaves,
    // from a set's serving quantity and weight; none when nothing changes. Throws when the
    // quantities cannot be divided.
    struct Rescaling
    {
        double ratio;
        double servingWeight;
    };
    std::optional<Rescaling> rescalingTo(const QVariant& ServingQuantity, double ServingWeight,
                                         qint32 ServingUnitID, bool IsFluid,
                                         const QVariant& servingQuantity,
                                         double servingWeight) const;
    // A stored serving quantity in the user's quantity system.
    static QVariant shownQuantity(const QVariant& stored);
    // A nutrient bound to the owner's table, to be loaded from a row of it.
    std::unique_ptr<Nutrient> newStoredNutrient(qint32 OwnerID);
    struct Group
    {
        double energy = 0;
        double factor = 0;
        double defaultFactor = 0;
        bool computed = false;
    };
    double amount(Group& group, int amountType);
    void setAmount(Group& group, double value, int amountType);
    void computeOnce(bool& computed);
    void raiseChanged();
    // Add, reading a new value's definition from the database only when asked: a copy takes
    // the definition from its source instead.
    Nutrient* addValue(qint32 NutrientID, double Value, const QString& Key, bool readsDefinition);
    Nutrient* copyRecord(const KvADO::Fields& record);
    Nutrient* copyNutrient(const Nutrient& source);
    // Marks a stored nutrient, or drops a never-stored one; true when it was dropped.
    bool removeAt(int position);
    void bindNutrients();
    KvADO::Database* database() const;

    QPointer<TW3Lib::Application> m_application;
    QPointer<QObject> m_parent;
    QList<TW3Lib::Nutrient*> m_items; // owned
    QStringList m_keys;               // beside the items; empty for none
    // Nutrient id to 0-based position, noted as nutrients are added or found: tried first,
    // and taken only while the nutrient there still has the id (rows leave, and a nutrient's
    // id may be read again from its row).
    mutable QHash<qint32, qint32> m_positionOfNutrient;
    // What startAfresh sets (the constructor starts there too).
    Group m_fat;
    Group m_carbs;
    Group m_proteins;
    double m_calories;
    bool m_caloriesComputed;
    double m_dailyValue;
    bool m_isCalculated;
    bool m_isSilent;
    bool m_calculationEventsOff;
    QString m_tableName;
    QString m_foreignKey;
    QString m_nutrientNo;
    QString m_usdaIngredient;
    bool m_isCumulative;
    QVariant m_servingQuantity;
    double m_servingWeight;
};

} // namespace TW3Lib
