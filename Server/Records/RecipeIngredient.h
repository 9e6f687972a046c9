#pragma once

#include "twEnums.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <memory>

namespace TW3Lib {

class Application;
class Conversion;
class Ingredient;
class Preparation;
class Recipe;

// One ingredient use of a recipe: a snapshot of one ingredient line, taken when the recipe's
// flattened list is built, with the recipe that holds the line and the preparation days summed
// along the sub-recipe path. It has no row and is never saved. The related records are made
// and loaded on their first read.
class RecipeIngredient : public QObject, public std::enable_shared_from_this<RecipeIngredient>
{
    Q_OBJECT
    Q_PROPERTY(QString Notes READ Notes)
    Q_PROPERTY(quint8 PreparationDays READ PreparationDays)
    Q_PROPERTY(QVariant Quantity READ Quantity)
    Q_PROPERTY(double Cost READ Cost)
    Q_PROPERTY(double Total READ Total)
    Q_PROPERTY(QString Capacity READ Capacity)
    Q_PROPERTY(TW3Lib::Ingredient* Ingredient READ Ingredient)
    Q_PROPERTY(TW3Lib::Recipe* Recipe READ Recipe)
    Q_PROPERTY(TW3Lib::Preparation* Preparation READ Preparation)
    Q_PROPERTY(TW3Lib::Conversion* Unit READ Unit)
    Q_PROPERTY(int Class READ Class)
    Q_MOC_INCLUDE("Ingredient.h")
    Q_MOC_INCLUDE("Recipe.h")
    Q_MOC_INCLUDE("Preparation.h")
    Q_MOC_INCLUDE("Conversion.h")

public:
    explicit RecipeIngredient(QObject* parent = nullptr);
    ~RecipeIngredient() override;

    QString Notes() const { return m_notes; }
    quint8 PreparationDays() const { return m_preparationDays; }
    // The stored quantity in the user's quantity system.
    QVariant Quantity() const;
    // The stored quantity as a number at full precision, for sums that round only once.
    double QuantityNumber() const;
    double Cost() const { return m_cost; }
    // The quantity's decimal value times the cost.
    double Total() const;
    // The quantity with its unit's abbreviation (1 or less) or plural; an abstract unit's name.
    QString Capacity();
    // Never none: without a stored id the object is new and empty; none only when the
    // object cannot be made (no session).
    TW3Lib::Ingredient* Ingredient();
    TW3Lib::Recipe* Recipe();
    TW3Lib::Preparation* Preparation();
    TW3Lib::Conversion* Unit();
    int Class() const { return twRecipeIngredientUse; }

    // Library-internal.
    void Init(TW3Lib::Application* application);
    qint32 RecipeItemID() const { return m_recipeItemId; }
    void setRecipeItemID(qint32 id) { m_recipeItemId = id; }
    qint32 RecipeID() const { return m_recipeId; }
    void setRecipeID(qint32 id) { m_recipeId = id; }
    qint32 IngredientID() const { return m_ingredientId; }
    void setIngredientID(qint32 id) { m_ingredientId = id; }
    qint32 UnitID() const { return m_unitId; }
    void setUnitID(qint32 id) { m_unitId = id; }
    qint32 PreparationID() const { return m_preparationId; }
    void setPreparationID(qint32 id) { m_preparationId = id; }
    void setQuantity(const QVariant& quantity) { m_quantity = quantity; }
    void setCost(double cost) { m_cost = cost; }
    void setPreparationDays(quint8 days) { m_preparationDays = days; }
    void setNotes(const QString& notes) { m_notes = notes; }

private:
    template <class T> T* related(std::unique_ptr<T>& cached, qint32 id);

    QPointer<TW3Lib::Application> m_application;
    qint32 m_recipeItemId = 0;
    qint32 m_recipeId = 0;
    qint32 m_ingredientId = 0;
    qint32 m_unitId = 0;
    qint32 m_preparationId = 0;
    QVariant m_quantity;
    double m_cost = 0;
    quint8 m_preparationDays = 0;
    QString m_notes;
    std::unique_ptr<TW3Lib::Ingredient> m_ingredient;
    std::unique_ptr<TW3Lib::Recipe> m_recipe;
    std::unique_ptr<TW3Lib::Preparation> m_preparation;
    std::unique_ptr<TW3Lib::Conversion> m_unit;
};

} // namespace TW3Lib
