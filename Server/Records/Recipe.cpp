#include "Recipe.h"

#include "Application.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "ItemFactory.h"
#include "KvError.h"
#include "RecipeIngredient.h"
#include "RecipeIngredients.h"
#include "Recordset.h"
#include "Variant.h"
#include "basServer.h"

#pragma push_macro("EOF")
#undef EOF

TW3LIB_ITEM_KIND(TW3Lib::twItemType::Recipe, TW3Lib::Recipe);

namespace TW3Lib {

namespace {

enum RecipeLineKind { IngredientLine = 1, SubRecipeLine = 2 };

struct Line
{
    qint32 id = 0;
    int kind = 0;
    qint32 ingredientId = 0;
    qint32 subRecipeId = 0;
    qint32 unitId = 0;
    qint32 preparationId = 0;
    QVariant quantity;
    double cost = 0;
    quint8 preparationDays = 0;
    QString notes;
};

QVariant column(KvADO::Recordset* rows, const char* name)
{
    return rows->Fields()->Item(QString::fromLatin1(name))->Value();
}

QList<Line> readLines(KvADO::Database* database, qint32 recipeId)
{
    KvADO::Recordset* rows = database->OpenRecordset(
        QStringLiteral("SELECT id, \"type\", ing_id, rcp_id, unit_id, prep_id, qty, cost, "
                       "prep_days, notes FROM recipes_items WHERE recipe_id = ? ORDER BY counter"),
        QVariantList{recipeId});
    if (!rows)
        throw KvError(3021, QStringLiteral("Recipe"), database->Error());
    QList<Line> lines;
    try {
        for (; !rows->isEOF(); rows->MoveNext()) {
            Line line;
            line.id = Vb::CLng(basServer::NzVariant(column(rows, "id")));
            line.kind = Vb::CLng(basServer::NzVariant(column(rows, "type")));
            line.ingredientId = Vb::CLng(basServer::NzVariant(column(rows, "ing_id")));
            line.subRecipeId = Vb::CLng(basServer::NzVariant(column(rows, "rcp_id")));
            line.unitId = Vb::CLng(basServer::NzVariant(column(rows, "unit_id")));
            line.preparationId = Vb::CLng(basServer::NzVariant(column(rows, "prep_id")));
            line.quantity = column(rows, "qty");
            line.cost = basServer::NzDouble(column(rows, "cost"));
            line.preparationDays =
                static_cast<quint8>(Vb::CLng(basServer::NzVariant(column(rows, "prep_days"))));
            line.notes = basServer::NzString(column(rows, "notes"));
            lines.append(line);
        }
    } catch (...) {
        database->CloseRecordset(rows);
        throw;
    }
    database->CloseRecordset(rows);
    return lines;
}

} // namespace

Recipe::Recipe(QObject* parent) : RecipeFields(parent) {}

Recipe::~Recipe() = default;

bool Recipe::validate()
{
    return validateName(twErrRecipeNoName);
}

void Recipe::dropIngredients()
{
    m_ingredients.reset();
}

TW3Lib::RecipeIngredients* Recipe::Ingredients()
{
    if (m_ingredients)
        return m_ingredients.get();
    try {
        auto list = std::make_unique<TW3Lib::RecipeIngredients>();
        QSet<qint32> path;
        addIngredientsOf(ID(), 0, path, *list);
        m_ingredients = std::move(list);
    } catch (const std::exception& error) {
        traceError(QStringLiteral("GetAllIngredients"), error);
    }
    return m_ingredients.get();
}

void Recipe::addIngredientsOf(qint32 recipeId, quint8 daysOffset, QSet<qint32>& path,
                              TW3Lib::RecipeIngredients& list)
{
    if (recipeId <= 0 || path.contains(recipeId))
        return;
    path.insert(recipeId);
    for (const Line& line : readLines(database(), recipeId)) {
        // The days add up in 8 bits, wrapping above 255.
        const auto days = static_cast<quint8>(daysOffset + line.preparationDays);
        if (line.kind == IngredientLine) {
            auto entry = std::make_shared<RecipeIngredient>();
            entry->Init(m_application);
            entry->setRecipeItemID(line.id);
            entry->setRecipeID(recipeId);
            entry->setIngredientID(line.ingredientId);
            entry->setUnitID(line.unitId);
            entry->setPreparationID(line.preparationId);
            entry->setQuantity(line.quantity);
            entry->setCost(line.cost);
            entry->setPreparationDays(days);
            entry->setNotes(line.notes);
            list.append(entry);
        } else if (line.kind == SubRecipeLine) {
            addIngredientsOf(line.subRecipeId, days, path, list);
        }
    }
    path.remove(recipeId);
}

} // namespace TW3Lib

#pragma pop_macro("EOF")
