#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include "twEnums.h"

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
    Q_PROPERTY(int Class READ Class)

public:
    explicit Nutrients(QObject* parent = nullptr);
    ~Nutrients() override;

    // Sets the value of the nutrient with that id, adding it at the end when the set does not
    // hold it yet; answers the nutrient.
    Q_INVOKABLE TW3Lib::Nutrient* Add(qint32 NutrientID, double Value,
                                      const QString& Key = QString());
    // By position from 1 or by key; nullptr when there is no such nutrient.
    Q_INVOKABLE TW3Lib::Nutrient* Item(const QVariant& Index) const;
    // The first nutrient with that nutrient id; nullptr when the set does not hold it.
    Q_INVOKABLE TW3Lib::Nutrient* ItemByNutrient(qint32 NutrientID) const;
    int Count() const { return int(m_items.size()); }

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
    // Raises Changed for "Changed" unless the set is silent.
    void EventRaise(const QString& EventName);
    qint32 IndexOfNutrient(qint32 NutrientID) const;

Q_SIGNALS:
    void CalculateStarted();
    void CalculateProgress(TW3Lib::Nutrient* Nutrient);
    void CalculateEnded();
    void Changed();

private:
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

    QPointer<TW3Lib::Application> m_application;
    QPointer<QObject> m_parent;
    QList<TW3Lib::Nutrient*> m_items; // owned
    QStringList m_keys;               // beside the items; empty for none
    Group m_fat{0, 9, 9};
    Group m_carbs{0, 4, 4};
    Group m_proteins{0, 4, 4};
    double m_calories = 0;
    bool m_caloriesComputed = false;
    double m_dailyValue = 2000;
    bool m_isCalculated = false;
    bool m_isSilent = false;
    bool m_calculationEventsOff = false;
};

} // namespace TW3Lib
