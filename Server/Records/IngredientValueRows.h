#pragma once

#include "Nutrients.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <memory>
#include <vector>

namespace KvADO {
class Database;
}

namespace TW3Lib {

class Application;
class Nutrient;

// The own nutrient values of many ingredients for one calculation, read set-wise into plain
// numbers: one statement per few hundred ingredients and no value object per row. One value
// of each nutrient is kept as an object, for a set that shows the sum to copy.
class IngredientValueRows
{
public:
    using Values = Nutrients::PlainValues;

    explicit IngredientValueRows(TW3Lib::Application* application);
    ~IngredientValueRows();
    IngredientValueRows(const IngredientValueRows&) = delete;
    IngredientValueRows& operator=(const IngredientValueRows&) = delete;

    // Reads the values of the ingredients in the order an ingredient reads its own; ids read
    // before are skipped. Ingredients of a chunk that could not be read are left out.
    void read(const QSet<qint32>& ids);
    // The ingredient's values; none when they were not read.
    const Values* of(qint32 ingredientId) const;
    // A value of that nutrient as an ingredient's set holds it; none for a nutrient not read.
    TW3Lib::Nutrient* definition(qint32 nutrientId) const;
    // What an ingredient's set holding the values gives once scaled (Nutrients.scaledFigures).
    Nutrients::ScaledFigures figuresOf(const Values& values,
                                       const std::optional<Nutrients::Measure>& measure,
                                       double quantity) const;

private:
    bool readChunk(const QList<qint32>& ids);
    // The first row of each nutrient read, whole, into the definitions.
    bool readDefinitions(KvADO::Database& database, const QVariantList& rowIds);

    QPointer<TW3Lib::Application> m_application;
    QHash<qint32, Values> m_values;
    QSet<qint32> m_asked;
    // One value of each nutrient read, copied from its first row; a fresh set's serving and
    // energy factors are an ingredient's own set's.
    std::unique_ptr<TW3Lib::Nutrients> m_definitions;
};

} // namespace TW3Lib
