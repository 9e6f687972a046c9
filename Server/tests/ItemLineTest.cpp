#include "Application.h"
#include "BarMenuItem.h"
#include "CookbookItem.h"
#include "EventItem.h"
#include "MealPlanItem.h"
#include "Recipe.h"
#include "SessionTest.h"
#include "ShippedRows.h"
#include "twEnums.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace TW3Lib;

namespace {

// One kind of line record: its header and recipe types, and its setters of type and recipe.
struct LineKind
{
    const char* name;
    std::function<std::unique_ptr<ItemLine>()> make;
    int headerType;
    int recipeType;
    std::function<void(ItemLine&, int)> setType;
    std::function<void(ItemLine&, qint32)> setRecipeID;
};

template <class Line> std::function<void(ItemLine&, int)> typeSetter()
{
    return [](ItemLine& line, int type) { static_cast<Line&>(line).setItemType(type); };
}

template <class Line> std::function<void(ItemLine&, qint32)> recipeSetter()
{
    return [](ItemLine& line, qint32 id) { static_cast<Line&>(line).setRecipeID(id); };
}

class ItemLines : public SessionTest
{
protected:
    template <class Line> std::function<std::unique_ptr<ItemLine>()> maker()
    {
        return [this] {
            auto line = std::make_unique<Line>();
            line->Init(&application());
            return std::unique_ptr<ItemLine>(std::move(line));
        };
    }

    template <class Line> LineKind kind(const char* name, int headerType, int recipeType)
    {
        return {name,       maker<Line>(),      headerType,
                recipeType, typeSetter<Line>(), recipeSetter<Line>()};
    }

    std::vector<LineKind> kinds()
    {
        return {kind<EventItem>("event", twEventHeader, twEventRecipe),
                kind<MealPlanItem>("meal plan", twMealPlanHeader, twMealPlanRecipe),
                kind<BarMenuItem>("bar menu", twBarMenuHeader, twBarMenuRecipe),
                kind<CookbookItem>("cookbook", twCookbookHeader, twCookbookRecipe)};
    }

    qint32 storedRecipe(const QString& name)
    {
        std::unique_ptr<Recipe> recipe(
            qobject_cast<Recipe*>(application().CreateItem(twItemType::Recipe)));
        recipe->setName(name);
        recipe->setCategoryID(ShippedRows::kCategory);
        EXPECT_EQ(recipe->Save(), twRecordSuccess);
        return recipe->ID();
    }
};

// Header lines are told apart by a number of their own: lines made one after the other, within
// one tick, never share it, and a line keeps its number.
TEST_F(ItemLines, HeaderLinesOfEveryKindGetNumbersOfTheirOwn)
{
    for (const LineKind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        std::vector<std::unique_ptr<ItemLine>> lines;
        for (int made = 0; made < 3; ++made) {
            lines.push_back(kind.make());
            kind.setType(*lines.back(), kind.headerType);
        }
        EXPECT_NE(lines[0]->ItemID(), lines[1]->ItemID());
        EXPECT_NE(lines[1]->ItemID(), lines[2]->ItemID());
        EXPECT_EQ(lines[0]->ItemID(), lines[0]->ItemID());
        EXPECT_GT(lines[0]->ItemID(), 0);
        EXPECT_EQ(lines[0]->Item(), nullptr);
    }
}

// A recipe line reads its recipe by the id it holds, and a new id (or none) gives the record of
// that id, never the one read before.
TEST_F(ItemLines, ARecipeLineFollowsTheIdItHolds)
{
    const qint32 bread = storedRecipe(QStringLiteral("Bread"));
    const qint32 soup = storedRecipe(QStringLiteral("Soup"));
    for (const LineKind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        std::unique_ptr<ItemLine> line = kind.make();
        kind.setType(*line, kind.recipeType);
        kind.setRecipeID(*line, bread);
        EXPECT_EQ(line->ItemID(), bread);
        auto* read = qobject_cast<Recipe*>(line->Item());
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->Name(), QStringLiteral("Bread"));
        kind.setRecipeID(*line, bread);
        EXPECT_EQ(qobject_cast<Recipe*>(line->Item())->Name(), QStringLiteral("Bread"));
        kind.setRecipeID(*line, soup);
        EXPECT_EQ(line->ItemID(), soup);
        EXPECT_EQ(qobject_cast<Recipe*>(line->Item())->Name(), QStringLiteral("Soup"));
        kind.setRecipeID(*line, 0);
        EXPECT_EQ(qobject_cast<Recipe*>(line->Item())->ID(), 0);
    }
}

} // namespace
