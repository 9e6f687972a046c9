/*
 * Keeps the lines of one recipe in step with the recipe that owns them: loading, releasing,
 * removing or clearing lines, or adding an ingredient or sub-recipe, makes the owner drop its
 * flattened ingredient list. of() finds the collection under its recipe and reads the rows on
 * first use, while takeRows fills it from rows already read; both set m_loaded, which keeps later
 * calls from reading again. SetIngredients splits pasted text into rows, looks up units and
 * ingredient names in two tables held only for that call, and passes what it recognises to Add.
 */
#include "RecipeItems.h"

#include "Application.h"
#include "Field.h"
#include "Fields.h"
#include "KvError.h"
#include "LifeGuard.h"
#include "Options.h"
#include "Quantities.h"
#include "Recipe.h"
#include "Results.h"
#include "ResultsRows.h"
#include "UnitWords.h"
#include "Variant.h"

namespace TW3Lib {

namespace {

// The ids of a cached list by name, folded for comparing without regard to case; the first
// row of a name wins. Pasted text is only ever looked up here, never made part of a statement
// or a filter.
QHash<QString, qint32> idsByName(TW3Lib::Results* list)
{
    // Folding gives "Butter" (id 7) and a later "butter" (id 12) the same key, which keeps 7.
    QHash<QString, qint32> ids;
    forEachRow(list, QStringLiteral("name"), [&ids](const QString& name, qint32 id) {
        const QString folded = name.toCaseFolded();
        if (!ids.contains(folded))
            ids.insert(folded, id);
    });
    return ids;
}

} // namespace

RecipeItems::RecipeItems(QObject* parent) : RecordCollection<RecipeItem>(parent) {}

TW3Lib::RecipeItems* RecipeItems::of(TW3Lib::Recipe* recipe)
{
    if (!recipe)
        return nullptr;
    auto* items = recipe->findChild<RecipeItems*>(QString(), Qt::FindDirectChildrenOnly);
    // Lines read with other recipes' lines: the properties are read when they are asked for.
    if (items && items->m_loaded)
        return items;
    // The recipe makes its collections together, on the first read of any of them; its
    // properties are read without announcing anything to the recipe's listeners.
    recipe->UserProperties();
    // Looked up again because reading the properties may just have made the collection.
    items = recipe->findChild<RecipeItems*>(QString(), Qt::FindDirectChildrenOnly);
    // Only a stored recipe with an empty list is read, so a list that already holds lines is left
    // alone. A failed load leaves m_loaded false and is tried again on the next call.
    if (items && items->Count() == 0 && recipe->ID() > 0 && !items->m_loaded)
        items->m_loaded = items->Load(recipe->ID());
    return items;
}

TW3Lib::RecipeItems* RecipeItems::made(TW3Lib::Application* application, QObject* recipe)
{
    auto* items = new RecipeItems();
    items->Init(application);
    items->setParentObject(recipe);
    return items;
}

void RecipeItems::release()
{
    releaseAll();
    // Without this, of() would go on returning the emptied list instead of reading the rows again.
    m_loaded = false;
    dropRecipeIngredients();
}

QString RecipeItems::loadStatement() const
{
    return QStringLiteral("SELECT * FROM recipes_items WHERE recipe_id = ? ORDER BY counter");
}

void RecipeItems::dropRecipeIngredients() const
{
    // An owner that is null or not a Recipe gives null here, and nothing is dropped.
    if (auto* recipe = qobject_cast<TW3Lib::Recipe*>(m_owner.data()))
        recipe->dropIngredients();
}

void RecipeItems::takeRows(const QList<KvADO::Fields*>& rows)
{
    // The collection may be destroyed while its rows load; the guard sits on the stack, so it can
    // still be asked before m_loaded is touched.
    const Platform::LifeGuard self(this);
    const Options::HeldReads settings(m_application ? m_application->Options() : nullptr);
    const RecipeItem::SharedUnit units(m_application);
    const bool loaded = LoadFromRows(rows);
    if (!self.alive())
        return;
    m_loaded = loaded;
    dropRecipeIngredients();
}

bool RecipeItems::Load(qint32 RecipeID)
{
    const Platform::LifeGuard self(this);
    // Every line reads the measure and quantity systems to show its amount.
    const Options::HeldReads settings(m_application ? m_application->Options() : nullptr);
    const RecipeItem::SharedUnit units(m_application);
    const bool loaded = RecordCollectionBase::Load(RecipeID);
    if (!self.alive())
        return false;
    dropRecipeIngredients();
    return loaded;
}

RecipeItem* RecipeItems::Add(qint32 ItemType, qint32 ItemID, const QVariant& Quantity,
                             qint32 UnitID, qint32 PreparationID, const QString& Header,
                             qint16 Order, QString* Key)
{
    auto* line = new RecipeItem();
    try {
        line->Init(m_application);
        line->setParentObject(m_owner);
        // An Order of 0 or less puts the line last: with 7 lines held it gets 8.
        const qint16 order = Order > 0 ? Order : static_cast<qint16>(Count() + 1);
        // Ingredient and sub-recipe lines name their own item as nutrient source, so ingredient 42
        // gets the number "42", and they ignore Header. Other kinds ignore ItemID and take Header
        // as their text.
        switch (ItemType) {
        case twRecipeIngredient:
            line->fillNew(ItemType, ItemID, 0, Quantity, UnitID, PreparationID, order,
                          twOriginIngredient, QString::number(ItemID), QString());
            break;
        case twRecipeRecipe:
            line->fillNew(ItemType, 0, ItemID, Quantity, UnitID, PreparationID, order,
                          twOriginRecipe, QString::number(ItemID), QString());
            break;
        default:
            line->fillNew(ItemType, 0, 0, Quantity, UnitID, PreparationID, order, twOriginNone,
                          QStringLiteral("0"), Header);
        }
    } catch (const std::exception& error) {
        // The line has not reached the collection yet, so a failure while filling it frees it
        // here.
        delete line;
        traceError(QStringLiteral("Add"), error);
        return nullptr;
    }
    auto* added = static_cast<RecipeItem*>(appendNew(line, Key));
    // The kind the line was just given: an ingredient or a recipe is edible.
    if (added && (ItemType == twRecipeIngredient || ItemType == twRecipeRecipe))
        dropRecipeIngredients();
    return added;
}

RecipeItem* RecipeItems::Add(qint32 ItemType, qint32 ItemID, const QVariant& Quantity,
                             qint32 UnitID, qint32 PreparationID, const QString& Header,
                             qint16 Order, const QString& Key)
{
    // The other overload gets a copy, so the caller's key stays unchanged.
    QString key = Key;
    return Add(ItemType, ItemID, Quantity, UnitID, PreparationID, Header, Order, &key);
}

void RecipeItems::Remove(const QVariant& Index)
{
    RecordCollectionBase::Remove(Index);
    dropRecipeIngredients();
}

void RecipeItems::Clear()
{
    // m_loaded is left as it was, so of() returns a loaded list empty after this rather than
    // reading its rows back.
    RecordCollectionBase::Clear();
    dropRecipeIngredients();
}

QVariant RecipeItems::Refresh()
{
    announceAll();
    return {};
}

RecipeItem* RecipeItems::MainIngredient() const
{
    for (RecipeItem* line : *this) {
        if (line->IsMainIngredient())
            return line;
    }
    return nullptr;
}

bool RecipeItems::SetMainIngredient(RecipeItem* RecipeItem)
{
    try {
        if (!RecipeItem || RecipeItem->ItemType() != twRecipeIngredient)
            return false;
        // Clearing the mark on the whole list first leaves one main ingredient. The class name is
        // qualified because the parameter hides it.
        for (TW3Lib::RecipeItem* line : *this)
            line->setIsMainIngredient(false);
        RecipeItem->setIsMainIngredient(true);
        return true;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("SetMainIngredient"), error);
        return false;
    }
}

qint32 RecipeItems::SetIngredients(const QString& Ingredients, const QString& RowDelimiter,
                                   QStringList* Unknown)
{
    // Starts with one empty entry that the first unplaced row fills, so a text read without
    // leftovers gives a list holding one empty string, not an empty list.
    QStringList unknown{QString()};
    try {
        m_unitWords = UnitWords(m_application ? m_application->Conversions() : nullptr);
        m_ingredientIds = idsByName(m_application ? m_application->Ingredients() : nullptr);
        const QStringList rows =
            RowDelimiter.isEmpty()
                ? QStringList{Ingredients}
                : Ingredients.split(RowDelimiter, Qt::KeepEmptyParts, Qt::CaseSensitive);
        for (const QString& row : rows)
            readPastedRow(row, unknown);
    } catch (const std::exception&) {
        m_unitWords = UnitWords();
        m_ingredientIds.clear();
        // The lines added so far stay; the caller hears that the text was not read whole.
        return twErrRecipeIngredientNotSet;
    }
    // The tables are rebuilt for the next paste, so names added in between are found.
    m_unitWords = UnitWords();
    m_ingredientIds.clear();
    if (Unknown)
        *Unknown = unknown;
    return twErrSuccess;
}

void RecipeItems::readPastedRow(const QString& row, QStringList& unknown)
{
    const auto placeNowhere = [&unknown, &row]() {
        if (!unknown.last().isEmpty())
            unknown.append(QString());
        unknown.last() = row;
    };
    // Rows this short are skipped without being reported as unknown.
    if (row.size() < 6)
        return;
    // A fraction within the first 8 characters belongs to the quantity ("1 1/2 cups").
    const qsizetype slash = row.left(8).indexOf(QLatin1Char('/'));
    // In "1 1/2 cups flour" the slash is at 3, so the search starts at 4 and stops at 5, giving "1
    // 1/2"; without a slash the first space ends the quantity.
    const qsizetype quantityEnd = row.indexOf(QLatin1Char(' '), slash >= 0 ? slash + 1 : 0);
    if (quantityEnd < 0)
        return;
    const QString quantity = row.left(quantityEnd).trimmed();
    // An empty quantity passes; text that is neither a number nor a readable fraction sends the
    // row to the unknown ones.
    if (!quantity.isEmpty() && !Vb::isNumeric(quantity) &&
        basServer::ParseQuantity(quantity, 2) == -1) {
        placeNowhere();
        return;
    }
    qint32 unitId = 0;
    qsizetype nameStart = quantityEnd + 1;
    const qsizetype unitEnd = row.indexOf(QLatin1Char(' '), quantityEnd + 1);
    // "2 eggs" has no second space, so "eggs" stays the name and the unit stays 0; a doubled space
    // after the quantity also skips the unit.
    if (unitEnd >= 0 && unitEnd != quantityEnd + 1) {
        // The second word is the unit whenever a third follows, matched or not.
        const QString unitWord = row.mid(quantityEnd + 1, unitEnd - quantityEnd - 1).trimmed();
        unitId = m_unitWords.find(unitWord);
        nameStart = unitEnd + 1;
    }
    const QString name = row.mid(nameStart).trimmed();
    // A name not in the table gives 0, which counts as unknown.
    const qint32 ingredientId = m_ingredientIds.value(name.toCaseFolded());
    if (ingredientId <= 0) {
        placeNowhere();
        return;
    }
    Add(twRecipeIngredient, ingredientId, quantity, unitId, 0, QString(), 0, nullptr);
}

} // namespace TW3Lib
