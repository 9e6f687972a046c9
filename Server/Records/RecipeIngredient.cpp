/*
 * Answers reads on one flattened ingredient line from its stored ids, raw quantity and cost. Init
 * has to hand over the session before a related record is read, because each one is made with it
 * on demand and then kept. The shown quantity, the total and the capacity all go through the same
 * formatting step.
 */
#include "RecipeIngredient.h"

#include "Application.h"
#include "Conversion.h"
#include "Ingredient.h"
#include "Options.h"
#include "Preparation.h"
#include "Recipe.h"
#include "Swallowed.h"
#include "Variant.h"
#include "basServer.h"

namespace TW3Lib {

RecipeIngredient::RecipeIngredient(QObject* parent) : QObject(parent) {}

RecipeIngredient::~RecipeIngredient() = default;

QVariant RecipeIngredient::Quantity() const
{
    // The session pointer turns null when the application is destroyed; the quantity is then shown
    // as decimal.
    const int system =
        m_application ? m_application->Options()->QuantitySystem() : basServer::twQuantityDecimal;
    return basServer::FormatQuantity(m_quantity, 2, system);
}

double RecipeIngredient::QuantityNumber() const
{
    constexpr int kFullPrecision = 6;
    return basServer::ParseQuantity(m_quantity, kFullPrecision);
}

double RecipeIngredient::Total() const
{
    // Works from the formatted quantity, not the raw one: shown as 1.5 at a cost of 2, the total
    // is 3.
    return basServer::ParseQuantity(Quantity(), 2) * m_cost;
}

QString RecipeIngredient::Capacity()
{
    // A step that fails adds nothing.
    QString text;
    try {
        // Filled before the unit is read, so a throw there still leaves the quantity to return.
        text = Vb::CStr(Quantity());
        if (TW3Lib::Conversion* unit = Unit())
            return unit->Capacity(text, basServer::ParseQuantity(Quantity(), 2));
    } catch (const std::exception& error) {
        basServer::WriteTrace(-1, QStringLiteral("RecipeIngredient.Capacity()"), error);
    }
    return text.trimmed();
}

template <class T> T* RecipeIngredient::related(std::unique_ptr<T>& cached, qint32 id)
{
    Platform::guardLoadStep("load a line's related record",
                            "without a session there is nothing to make", [&] {
                                if (!cached) {
                                    // Cached only after Init returns, so a throw leaves the slot
                                    // empty for the next read.
                                    auto made = std::make_unique<T>();
                                    made->Init(m_application);
                                    cached = std::move(made);
                                }
                                // An ID of 0 means not loaded yet; once loaded, a record stays
                                // even if the line's id is set anew.
                                if (cached->ID() == 0 && id > 0)
                                    cached->Load(id);
                            });
    return cached.get();
}

TW3Lib::Ingredient* RecipeIngredient::Ingredient()
{
    return related(m_ingredient, m_ingredientId);
}

TW3Lib::Recipe* RecipeIngredient::Recipe()
{
    return related(m_recipe, m_recipeId);
}

TW3Lib::Preparation* RecipeIngredient::Preparation()
{
    return related(m_preparation, m_preparationId);
}

TW3Lib::Conversion* RecipeIngredient::Unit()
{
    return related(m_unit, m_unitId);
}

void RecipeIngredient::Init(TW3Lib::Application* application)
{
    m_application = application;
}

} // namespace TW3Lib
