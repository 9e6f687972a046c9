// The meal planner's catalogue and technique lists, opened on stored rows, follow what other
// windows store, rename and delete (ListFollowing.h).
#include "CourseList.h"
#include "CuisineList.h"
#include "EquipmentList.h"
#include "ListFollowing.h"
#include "MealTypeList.h"
#include "PreparationList.h"
#include "TechniqueList.h"
#include "TechniquePanelFixture.h"

#include <ReferenceRecord.h>

namespace {

namespace twItemType = TW3Lib::twItemType;

// Supplies what a ListFollowing case is made of: a way to open a list, and a way to store a new
// entry of the kind it shows and learn its id.
class MealListsFollowTest : public TechniquePanelTest
{
protected:
    template <class List> Panels::ListPanel* open(const char* name)
    {
        // The host is shown before the panel is made, and the refresh comes last. The wait lets a
        // case start only once the list reports itself whole; a timeout fails the test but still
        // returns the list.
        m_host.show();
        List* list = makePanel<List>(name);
        list->show();
        list->Refresh(nullptr);
        EXPECT_TRUE(QTest::qWaitFor([list] { return list->listWhole(); }));
        return list;
    }

    // The record object is freed on return, so the case works with the stored id alone.
    qint32 storedCatalogueEntry(int itemType, const QString& name)
    {
        std::unique_ptr<TW3Lib::ReferenceRecord> made(
            qobject_cast<TW3Lib::ReferenceRecord*>(application().CreateItem(itemType)));
        made->setName(name);
        EXPECT_EQ(made->Save(), TW3Lib::twRecordSuccess) << name.toStdString();
        return made->ID();
    }

    ListFollowing::Case catalogue(const char* list, int itemType,
                                  std::function<Panels::ListPanel*()> open)
    {
        // The lambda copies itemType because it runs after this call has ended.
        return {
            list, itemType,
            [this, itemType](const QString& name) { return storedCatalogueEntry(itemType, name); },
            std::move(open)};
    }
};

} // namespace

TEST_F(MealListsFollowTest, EveryListOpenedOnRowsFollowsChangesMadeElsewhere)
{
    // Techniques are written out in full because they are stored through storedTechnique instead
    // of storedCatalogueEntry.
    const ListFollowing::Case cases[] = {
        catalogue("cuisines", twItemType::Cuisine,
                  [this] { return open<CuisineList>("CuisineList"); }),
        catalogue("meal types", twItemType::MealType,
                  [this] { return open<MealTypeList>("MealTypeList"); }),
        catalogue("equipment", twItemType::EquipmentResource,
                  [this] { return open<EquipmentList>("EquipmentList"); }),
        catalogue("courses", twItemType::Course, [this] { return open<CourseList>("CourseList"); }),
        catalogue("preparations", twItemType::Preparation,
                  [this] { return open<PreparationList>("PreparationList"); }),
        {"techniques", twItemType::Technique,
         [this](const QString& name) { return storedTechnique(name)->ID(); },
         [this] { return open<TechniqueList>("pnlMealPlans_TechniqueList"); }},
    };
    for (const ListFollowing::Case& listed : cases) {
        ListFollowing::followsChangesMadeElsewhere(application(), listed);
        // Drops this case's panels before the next list opens, so that lists do not pile up.
        m_panels.clear();
    }
}
