/*
 * Gives access to a cookbook's chapters and nutrients and makes a shopping list from its content.
 * Both collections are created on first access and, for a stored cookbook, read from the database
 * at that point; a flag for each records whether that read is still due. SaveAs forces these reads
 * so that a copy is complete. CreateShoppingList collects the edible recipes and meal plans
 * through shoppingRecords, fills a new list with them and saves it. The collection getters return
 * null on failure, so callers have to test the result.
 */
#include "Cookbook.h"

#include "Aisle.h"
#include "Application.h"
#include "CookbookChapter.h"
#include "CookbookChapters.h"
#include "CookbookItem.h"
#include "CookbookItems.h"
#include "Database.h"
#include "Ingredient.h"
#include "IngredientMeasure.h"
#include "IngredientMeasures.h"
#include "ItemFactory.h"
#include "MealPlan.h"
#include "MealPlanItem.h"
#include "MealPlanItems.h"
#include "Nutrients.h"
#include "Options.h"
#include "Quantities.h"
#include "Recipe.h"
#include "RecipeBatch.h"
#include "RecipeIngredient.h"
#include "RecipeIngredients.h"
#include "Scheduler.h"
#include "ShoppingList.h"
#include "ShoppingListFill.h"
#include "ShoppingListIngredients.h"
#include "ShoppingListRecipes.h"
#include "Supplier.h"
#include "Variant.h"
#include "basServer.h"

#include <QPointer>
#include <QSet>
#include <memory>

TW3LIB_ITEM_KIND(TW3Lib::twItemType::Cookbook, TW3Lib::Cookbook);

namespace TW3Lib {

namespace {

// The category of the shopping lists made from a cookbook.
constexpr qint32 kCookbookListCategory = 125;

} // namespace

Cookbook::Cookbook(QObject* parent) : MainRecord(parent) {}

Cookbook::~Cookbook() = default;

bool Cookbook::validate()
{
    return validateName(twErrCookbookNoName);
}

CookbookChapters* Cookbook::Chapters()
{
    try {
        if (!m_chapters) {
            auto* chapters = new CookbookChapters();
            chapters->Init(m_application);
            chapters->setParentObject(this);
            adoptChildren(chapters);
            m_chapters = chapters;
            // Chapters added before the first save are the only ones: a later read must not
            // load their stored rows beside them.
            m_chaptersLoaded = ID() <= 0;
        }
        // Creating the collection and reading its rows are separate steps: the object is made once
        // and kept, while the flag decides whether a read is still due.
        if (!m_chaptersLoaded && ID() > 0 && !loadRows(m_chapters, m_chaptersLoaded))
            return nullptr;
        return m_chapters;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Chapters_Get"), error);
        return nullptr;
    }
}

TW3Lib::Nutrients* Cookbook::Nutrients()
{
    try {
        if (!m_nutrients) {
            auto* values = new TW3Lib::Nutrients(this);
            values->Init(m_application);
            values->SetParent(this);
            // The table and key column are set before loadRows, because the nutrient class is not
            // tied to cookbooks and has to be told where its rows are.
            values->setTableName(QStringLiteral("cookbooks_nutrients"));
            values->setForeignKey(QStringLiteral("cookbook_id"));
            m_nutrients = values;
            // A cookbook without an id has no stored rows, so its new set counts as loaded at
            // once.
            m_nutrientsLoaded = ID() <= 0;
        }
        if (!m_nutrientsLoaded && ID() > 0 && !loadRows(m_nutrients, m_nutrientsLoaded))
            return nullptr;
        return m_nutrients;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Nutrients_Get"), error);
        return nullptr;
    }
}

qint32 Cookbook::TotalItems()
{
    try {
        CookbookChapters* chapters = Chapters();
        if (!chapters)
            return 0;
        qint32 total = 0;
        for (CookbookChapter* chapter : *chapters) {
            // Chapters without an item collection add nothing. With chapters of 3 and 4 lines and
            // one that gives null, the total is 7.
            if (CookbookItems* items = chapter->Items())
                total += items->Count();
        }
        return total;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("TotalItems_Get"), error);
        return 0;
    }
}

qint32 Cookbook::SaveAs(const QString& NewName)
{
    try {
        // An unsaved cookbook has nothing stored to read, and an unchanged name skips the reads as
        // well.
        if (ID() > 0 && NewName != Name()) {
            // The copy takes everything along, so whatever was not read yet is read now.
            if (CookbookChapters* chapters = Chapters()) {
                for (CookbookChapter* chapter : *chapters)
                    chapter->Items();
            }
            Nutrients();
        }
    } catch (const std::exception& error) {
        traceError(QStringLiteral("SaveAs"), error);
        // Returns before the base SaveAs runs, so no copy is made from content that was only
        // partly read.
        return m_status = twRecordNotInserted;
    }
    return MainRecord::SaveAs(NewName);
}

bool Cookbook::saveValueSets(qint32 id)
{
    // Nutrients nobody asked for are not in memory, so their stored rows are left alone.
    if (!m_nutrients)
        return true;
    // All old rows go first, so values removed from the set disappear and the rest are not stored
    // twice.
    if (!database()->ExecuteSQL(
            QStringLiteral("DELETE FROM cookbooks_nutrients WHERE cookbook_id = ?"), {id}))
        return false;
    return m_nutrients->Save(id);
}

// Works in two passes: the first picks the edible recipe and meal plan lines and notes which
// recipes are still missing, the second supplies those recipes from one batch and collects the
// records. The result keeps the order of chapters and lines.
QList<QPair<int, QObject*>> Cookbook::shoppingRecords(CookbookChapters& chapters)
{
    // Guarded pointers, because a line destroyed between the passes turns null and is skipped.
    QList<QPointer<CookbookItem>> food;
    QSet<qint32> recipeIds;
    for (CookbookChapter* chapter : chapters) {
        CookbookItems* lines = chapter->Items();
        // Positions count from 1. A chapter without lines ends the loop at once.
        for (int position = 1; lines && position <= lines->Count(); ++position) {
            CookbookItem* line = lines->item(position);
            const int kind = line->ItemType();
            if (!line->IsEdible() || (kind != twCookbookRecipe && kind != twCookbookMealPlan))
                continue;
            // A recipe named in two chapters enters the set once, while both of its lines stay in
            // food.
            if (kind == twCookbookRecipe && !line->holdsItem())
                recipeIds.insert(line->RecipeID());
            food.append(line);
        }
    }
    // The shopping list walks every line of every recipe.
    RecipeBatch recipes(m_application, RecipeBatch::Reads::ValuesAndLines);
    recipes.read(recipeIds);
    QList<QPair<int, QObject*>> records;
    for (const QPointer<CookbookItem>& line : std::as_const(food)) {
        if (!line)
            continue;
        if (line->ItemType() == twCookbookRecipe && !line->holdsItem()) {
            // The recipe moves into its line, so the plain pointer returned below depends on that
            // line staying alive. If the batch has no recipe, Item() is still asked for one.
            if (std::unique_ptr<TW3Lib::Recipe> recipe = recipes.made(line->RecipeID()))
                line->takeItem(std::move(recipe));
        }
        if (QObject* record = line->Item())
            records.append({line->ItemType(), record});
    }
    return records;
}

ShoppingList* Cookbook::CreateShoppingList(const QString& Name, const QVariant& StartDate)
{
    try {
        // Owns the list until it is saved, so each early return and any exception destroys the
        // unfinished list.
        std::unique_ptr<QObject> made(m_application->CreateItem(twItemType::ShoppingList));
        auto* list = qobject_cast<ShoppingList*>(made.get());
        CookbookChapters* chapters = Chapters();
        if (!list || !chapters)
            return nullptr;
        list->setName(Name);
        list->setTemplate(m_application->Options()->Path(twPathTemplates) +
                          QStringLiteral("Shopping Lists/A4 Standard.dot"));
        list->setCategoryID(kCookbookListCategory);
        // Without a start date the list gets no scheduled occurrence.
        if (!Vb::isNull(StartDate) && !Vb::isEmpty(StartDate) && list->Scheduler())
            list->Scheduler()->CreateOneOccurrence(basServer::toDateTime(StartDate).date());
        QList<ShoppingListFill::BookLine> lines;
        for (const auto& [kind, record] : shoppingRecords(*chapters)) {
            // shoppingRecords lets only two kinds through, so whatever is not a recipe is a meal
            // plan. A third kind would need its own case here.
            lines.append({kind == twCookbookRecipe ? ShoppingListFill::BookLine::Kind::Recipe
                                                   : ShoppingListFill::BookLine::Kind::MealPlan,
                          record});
        }
        // Save runs only when the lines were added.
        if (!ShoppingListFill::addCookbookLines(list, lines) || list->Save() != twRecordSuccess)
            return nullptr;
        // From here on the caller owns the list.
        made.release();
        return list;
    } catch (const std::exception&) {
        // A list that could not be made is not stored.
        return nullptr;
    }
}

} // namespace TW3Lib
