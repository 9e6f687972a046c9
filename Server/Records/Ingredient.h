#pragma once

#include "MainRecord.h"

namespace TW3Lib {

class Glossary;
class IngredientMeasures;

// An entry of the ingredient catalogue: a row of the table "ingredients".
class Ingredient : public MainRecord
{
    Q_OBJECT
    Q_PROPERTY(double ProFactor READ ProFactor)
    Q_PROPERTY(double FatFactor READ FatFactor)
    Q_PROPERTY(double CHOFactor READ CHOFactor)
    Q_PROPERTY(bool IsPerishable READ IsPerishable WRITE setIsPerishable)
    Q_PROPERTY(qint32 Life READ Life WRITE setLife)
    Q_PROPERTY(QVariant ReorderQuantity READ ReorderQuantity WRITE setReorderQuantity)
    Q_PROPERTY(QVariant MinimumQuantity READ MinimumQuantity WRITE setMinimumQuantity)

public:
    explicit Ingredient(QObject* parent = nullptr);
    ~Ingredient() override;

    // Also gives a new ingredient the daily value of the settings and the default macro
    // factors (kilocalories per gram of protein, fat and carbohydrate).
    void Init(TW3Lib::Application* application) override;
    int Class() const override { return twIngredient; }
    double ProFactor() const { return m_proteinFactor; }
    double FatFactor() const { return m_fatFactor; }
    double CHOFactor() const { return m_carbohydrateFactor; }

    // --- What the pantry reads and writes (each let raises PropertyChange when it changes
    // the stored value) ---
    bool IsPerishable() const;
    void setIsPerishable(bool perishable);
    // Shelf life in days.
    qint32 Life() const;
    void setLife(qint32 days);
    // The pantry levels: shown in the user's quantity system, stored as entered.
    QVariant ReorderQuantity() const;
    void setReorderQuantity(const QVariant& quantity);
    QVariant MinimumQuantity() const;
    void setMinimumQuantity(const QVariant& quantity);
    // Raises an event on behalf of another class: "BeforeDelete" (true when cancelled),
    // "PropertyChange" with Argument as the name, "WriteItem"; other names do nothing.
    Q_INVOKABLE bool EventRaise(const QString& EventName, const QVariant& Argument = QVariant());

    // The purchase measures, made on first use and loaded for a stored ingredient; a failed
    // load is tried again by the next get. The ingredient owns them.
    TW3Lib::IngredientMeasures* Measures();

    // The ingredient's glossary entry, read on first use; an empty entry (id 0) without one.
    TW3Lib::Glossary* Glossary();

    // Library-internal.
    qint32 ReorderUnitID() const;
    void setReorderUnitID(qint32 id);
    qint32 MinimumUnitID() const;
    void setMinimumUnitID(qint32 id);
    qint32 LocationID() const;
    void setLocationID(qint32 id);

protected:
    QString tableName() const override { return QStringLiteral("ingredients"); }
    // A loaded row gets its children anew.
    void rowLoaded() override;
    QString listView() const override { return QStringLiteral("search_ingredients"); }
    int cachedListKind() const override { return twSearchIngredients; }
    bool validate() override;

private:
    // Stores and raises PropertyChange only when the value differs from the stored one.
    void letColumn(const QString& column, const QVariant& value, const QString& propertyName);
    QVariant shownQuantity(const QString& column) const;

    TW3Lib::IngredientMeasures* m_measures = nullptr;
    std::unique_ptr<TW3Lib::Glossary> m_glossary;
    bool m_measuresLoaded = false;
    double m_proteinFactor = 4;
    double m_fatFactor = 9;
    double m_carbohydrateFactor = 4;
};

} // namespace TW3Lib
