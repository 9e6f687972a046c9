// The recipe list, opened on stored recipes, follows what other windows store, rename and
// delete (ListFollowing.h).
#include "ListFollowing.h"
#include "RecipeListFixture.h"

#include <Recipe.h>

namespace {

class RecipeListsFollowTest : public RecipeListTest
{
protected:
    // A favourite, so that the list's first filter shows it.
    qint32 storedFavourite(const QString& name)
    {
        return storedRecipe(name, [](TW3Lib::Recipe& recipe) { recipe.setIsFavorite(true); })->ID();
    }
};

} // namespace

TEST_F(RecipeListsFollowTest, TheListOpenedOnRowsFollowsChangesMadeElsewhere)
{
    const ListFollowing::Case listed{"recipes", TW3Lib::twItemType::Recipe,
                                     [this](const QString& name) { return storedFavourite(name); },
                                     [this] {
                                         m_host.show();
                                         RecipeList* list = makeList();
                                         list->show();
                                         list->Refresh(nullptr);
                                         EXPECT_TRUE(
                                             QTest::qWaitFor([list] { return list->listWhole(); }));
                                         return list;
                                     }};
    ListFollowing::followsChangesMadeElsewhere(application(), listed);
}
