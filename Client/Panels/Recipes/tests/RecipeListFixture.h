#pragma once

#include "RecipeList.h"
#include "RecipePanelFixture.h"

#include "ListPanelRows.h"
#include "PanelTestSupport.h"
#include "Parameters.h"
#include "ResultsModel.h"

#include <Database.h>
#include <Field.h>
#include <Fields.h>
#include <Namespace.h>
#include <Recordset.h>
#include <Registry.h>

#include <memory>
#include <vector>

// A recipe row of the sample lists: name, category, favourite, rating, calories, fat.
struct SampleRecipe
{
    const char* name;
    qint32 category;
    bool favorite;
    int rating;
    double calories;
    double fat;
};

// The recipe list bound as the main window binds it, over sample recipes stored in the
// session's database.
class RecipeListTest : public RecipePanelTest
{
protected:
    void TearDown() override
    {
        m_lists.clear();
        RecipePanelTest::TearDown();
    }

    // The list as a cook who chose the favourites once finds it (a profile that never chose
    // starts on every recipe: RecipeListTest.ANewProfileStartsOnEveryRecipe).
    RecipeList* makeList()
    {
        const QString key = QStringLiteral("%1\\Panels\\Recipes\\RecipeList").arg(kAppKey);
        QString chosen;
        if (!Platform::Registry::read(Platform::Registry::CurrentUser, key,
                                      QStringLiteral("Filter"), chosen)) {
            Platform::Registry::write(Platform::Registry::CurrentUser, key,
                                      QStringLiteral("Filter"), QStringLiteral("Favorites"));
            Platform::Registry::write(Platform::Registry::CurrentUser, key,
                                      QStringLiteral("FilterTag"),
                                      QStringLiteral("Favorite Recipes"));
        }
        return makeListAsStored();
    }

    RecipeList* makeListAsStored()
    {
        auto list = std::make_unique<RecipeList>(m_host.content);
        // The host names its panels so; the settings keep the list's own name.
        PanelTestSupport::bindAsTheMainWindowDoes(*list, "pnlRecipes_RecipeList", &application(),
                                                  kAppKey);
        list->resize(m_host.content->size());
        list->CreatePanel();
        m_lists.push_back(std::move(list));
        return m_lists.back().get();
    }

    // A line of a new ingredient (Apples unless named) in the recipe.
    void addApples(qint32 recipe, const QString& name = QStringLiteral("Apples"))
    {
        const qint32 ingredient = newIngredient(name);
        execute(QStringLiteral("INSERT INTO recipes_items (recipe_id, counter, \"type\", ing_id, "
                               "qty, qty_dec, unit_id) VALUES (?, 1, 1, ?, '2', 2, 71)"),
                {recipe, ingredient});
    }

    // A new list with its preview shown, the panel the host calls active.
    RecipeList* activeListWithPreview()
    {
        RecipeList* list = makeList();
        list->ShowDetails(true);
        m_host.active = list;
        return list;
    }

    // Stores the samples; their ids in the order given.
    QList<qint32> store(const std::vector<SampleRecipe>& samples)
    {
        QList<qint32> ids;
        for (const SampleRecipe& sample : samples) {
            execute(QStringLiteral("INSERT INTO recipes (name, category_id, favorite_yn, rating, "
                                   "calories, fat, \"type\", create_date) VALUES "
                                   "(?, ?, ?, ?, ?, ?, 1, '2026-03-01 10:00:00')"),
                    {QString::fromUtf8(sample.name), sample.category, sample.favorite ? 1 : 0,
                     sample.rating, sample.calories, sample.fat});
            std::unique_ptr<KvADO::Recordset> last(
                application().Session()->Database()->OpenRecordset(
                    QStringLiteral("SELECT MAX(id) FROM recipes"), {}));
            ids << last->Fields()->Item(1)->Value().toInt();
        }
        return ids;
    }

    static QStringList names(RecipeList& list)
    {
        return ListPanelRows::values(*list.model(), QStringLiteral("Name"));
    }

    static void refresh(RecipeList& list, const QString& name, const QVariant& value)
    {
        Parameters bag;
        bag.Add(name, value);
        bag.Add(QStringLiteral("ForceRefresh"), true);
        list.Refresh(&bag);
    }

    std::vector<std::unique_ptr<RecipeList>> m_lists;
};

inline const std::vector<SampleRecipe> kSamples{
    {"Lentil soup", 125, true, 4, 320, 12.5},  {"Apple pie", 125, true, 5, 410, 35.5},
    {"Green salad", 125, false, 2, 120, 8},    {"Lentil curry", 125, true, 0, 540, 22},
    {"Baker's bread", 125, true, 3, 250, 4.5},
};
