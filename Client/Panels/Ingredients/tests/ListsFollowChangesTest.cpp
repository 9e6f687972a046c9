// The ingredient library's lists, opened on stored rows, follow what other windows store,
// rename and delete (ListFollowing.h).
#include "AisleList.h"
#include "CategoryList.h"
#include "GlassList.h"
#include "IngredientList.h"
#include "IngredientPanelFixture.h"
#include "ListFollowing.h"
#include "PanelTestSupport.h"
#include "UnitList.h"

#include <Application.h>
#include <Category.h>
#include <Conversion.h>
#include <Ingredient.h>
#include <ReferenceRecord.h>
#include <twEnums.h>

namespace {

// Each list is built the way the main window builds it and kept in m_lists, so the raw pointer
// that open hands out stays good until that vector is cleared.
class IngredientListsFollowTest : public IngredientPanelTest
{
protected:
    // The lists are children of m_host.content and bound to application(), so they are deleted
    // here, before the base fixture begins its own teardown.
    void TearDown() override
    {
        m_lists.clear();
        IngredientPanelTest::TearDown();
    }

    template <class List> Panels::ListPanel* open(const char* name)
    {
        m_host.show();
        auto list = std::make_unique<List>(m_host.content);
        PanelTestSupport::bindAsTheMainWindowDoes(
            *list, name, &application(), QStringLiteral("Software\\Pantrio\\Pantrio\\4.0"));
        list->resize(671, 475);
        list->CreatePanel();
        list->show();
        list->Refresh(nullptr);
        // qWaitFor runs the event loop while it waits, which lets rows that arrive in steps come
        // in. A timeout fails the test but still returns the list.
        EXPECT_TRUE(QTest::qWaitFor([&list] { return list->listWhole(); }));
        m_lists.push_back(std::move(list));
        // The local pointer is empty after the move, so the address comes from the vector. It
        // points at the list itself and survives growth of the vector.
        return m_lists.back().get();
    }

    // A record of the kind made by the application, named, set up by `prepare` and stored.
    template <class Record>
    qint32 stored(int itemType, const QString& name,
                  const std::function<void(Record&)>& prepare = nullptr)
    {
        // Record has to be the class that CreateItem makes for itemType: the cast gives null for
        // another class, and the next line uses the pointer unchecked.
        std::unique_ptr<Record> made(qobject_cast<Record*>(application().CreateItem(itemType)));
        made->setName(name);
        if (prepare)
            prepare(*made);
        EXPECT_EQ(made->Save(), TW3Lib::twRecordSuccess) << name.toStdString();
        return made->ID();
    }

    std::vector<std::unique_ptr<Panels::ListPanel>> m_lists;
};

} // namespace

TEST_F(IngredientListsFollowTest, EveryListOpenedOnRowsFollowsChangesMadeElsewhere)
{
    namespace twItemType = TW3Lib::twItemType;
    // Each case holds a label, a function that stores a record under a given name and returns its
    // id, and a function that opens the list to be watched.
    const ListFollowing::Case cases[] = {
        {"glasses", twItemType::Glass,
         [this](const QString& name) {
             return stored<TW3Lib::ReferenceRecord>(twItemType::Glass, name);
         },
         [this] { return open<GlassList>("pnlIngredients_GlassList"); }},
        {"aisles", twItemType::Aisle,
         [this](const QString& name) {
             return stored<TW3Lib::ReferenceRecord>(twItemType::Aisle, name);
         },
         [this] { return open<AisleList>("pnlIngredients_AisleList"); }},
        // The categories of drinks and the metric units show first.
        {"categories", twItemType::Category,
         [this](const QString& name) {
             return stored<TW3Lib::Category>(
                 twItemType::Category, name,
                 [](TW3Lib::Category& made) { made.setCategoryType(1); });
         },
         [this] { return open<CategoryList>("pnlIngredients_CategoryList"); }},
        {"units", twItemType::Conversion,
         [this](const QString& name) {
             return stored<TW3Lib::Conversion>(twItemType::Conversion, name,
                                               [&name](TW3Lib::Conversion& made) {
                                                   // The plural and the short form are derived from the
                                                   // name: "Pinch" would give "Pinchs" and "Pin".
                                                   made.setPlural(name + QLatin1Char('s'));
                                                   made.setAbbr(name.left(3));
                                                   made.setMeasureSystemType(UnitList::Metric);
                                               });
         },
         [this] { return open<UnitList>("pnlIngredients_UnitList"); }},
        {"ingredients", twItemType::Ingredient,
         [this](const QString& name) {
             return stored<TW3Lib::Ingredient>(twItemType::Ingredient, name);
         },
         [this] { return open<IngredientList>("pnlIngredients_IngredientList"); }},
    };
    for (const ListFollowing::Case& listed : cases) {
        ListFollowing::followsChangesMadeElsewhere(application(), listed);
        // Closes the list just checked, so it no longer reacts while the next kind of record is
        // stored. The pointer from the case's open function is dead from here on.
        m_lists.clear();
    }
}
