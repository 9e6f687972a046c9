// The shopping list panel, opened on stored lists, follows what other windows store, rename
// and delete (ListFollowing.h).
#include "ListFollowing.h"
#include "ShoppingListPanel.h"
#include "ShoppingPanelFixture.h"

namespace {

class ShoppingListsFollowTest : public ShoppingPanelTest
{
};

} // namespace

TEST_F(ShoppingListsFollowTest, TheListOpenedOnRowsFollowsChangesMadeElsewhere)
{
    const ListFollowing::Case listed{
        "shopping lists", TW3Lib::twItemType::ShoppingList,
        [this](const QString& name) { return storedList(name, {QStringLiteral("Rice")})->ID(); },
        [this] {
            m_host.show();
            auto* list = makePanel<pnlShopping::ShoppingList>("pnlShopping_ShoppingList");
            list->show();
            list->Refresh(nullptr);
            EXPECT_TRUE(QTest::qWaitFor([list] { return list->listWhole(); }));
            return list;
        }};
    ListFollowing::followsChangesMadeElsewhere(application(), listed);
}
