#include "Recipe.h"

#include "Application.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "ItemFactory.h"
#include "KvError.h"
#include "RecipeIngredient.h"
#include "RecipeIngredients.h"
#include "RecipeProcedures.h"
#include "RecipeResources.h"
#include "RecipeTechniques.h"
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

// Adopted in the order in which a save stores them after the lines: steps, equipment,
// techniques.
void Recipe::makeCollections()
{
    if (m_procedures)
        return;
    m_procedures = new TW3Lib::RecipeProcedures();
    m_resources = new TW3Lib::RecipeResources();
    m_techniques = new TW3Lib::RecipeTechniques();
    for (RecordCollectionBase* collection : {static_cast<RecordCollectionBase*>(m_procedures),
                                             static_cast<RecordCollectionBase*>(m_resources),
                                             static_cast<RecordCollectionBase*>(m_techniques)}) {
        collection->Init(m_application);
        collection->setParentObject(this);
        adoptChildren(collection);
    }
}

template <class Collection> Collection* Recipe::loaded(Collection* collection, bool& loadedMark)
{
    if (collection->Count() == 0 && ID() > 0 && !loadedMark)
        loadedMark = collection->Load(ID());
    return collection;
}

TW3Lib::RecipeProcedures* Recipe::Procedures()
{
    makeCollections();
    return loaded(m_procedures, m_proceduresLoaded);
}

TW3Lib::RecipeTechniques* Recipe::Techniques()
{
    makeCollections();
    return loaded(m_techniques, m_techniquesLoaded);
}

TW3Lib::RecipeResources* Recipe::Resources()
{
    makeCollections();
    return loaded(m_resources, m_resourcesLoaded);
}

qint32 Recipe::SaveAs(const QString& NewName)
{
    try {
        // The rows not read yet must come along to be stored under the new id.
        if (ID() > 0 && NewName != Name()) {
            Procedures();
            Resources();
            Techniques();
        }
    } catch (const std::exception& error) {
        traceError(QStringLiteral("SaveAs"), error);
        return m_status = twRecordNotInserted;
    }
    return MainRecord::SaveAs(NewName);
}

void Recipe::EventRaise(const QString& EventName, const QVariant& Argument, QObject* Item)
{
    const bool isNew = Argument.toBool();
    if (EventName == QLatin1String("ProcedureAdded"))
        Q_EMIT ProcedureAdded(isNew, qobject_cast<RecipeProcedure*>(Item));
    else if (EventName == QLatin1String("ResourceAdded"))
        Q_EMIT ResourceAdded(isNew, qobject_cast<RecipeResource*>(Item));
    else if (EventName == QLatin1String("TechniqueAdded"))
        Q_EMIT TechniqueAdded(isNew, qobject_cast<RecipeTechnique*>(Item));
    else if (EventName == QLatin1String("RetrieveStarted"))
        Q_EMIT RetrieveStarted(Vb::CLng(Argument));
    else if (EventName == QLatin1String("RetrieveEnded"))
        Q_EMIT RetrieveEnded(Vb::CLng(Argument));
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
