#pragma once

#include "RecipeFields.h"
#include "RecordOwner.h"

#include <QSet>
#include <memory>

namespace TW3Lib {

class RecipeIngredients;
class RecipeProcedure;
class RecipeProcedures;
class RecipeResource;
class RecipeResources;
class RecipeTechnique;
class RecipeTechniques;

// A recipe: a row of the table "recipes" with its lines (rows of "recipes_items"), its steps,
// techniques and equipment.
class Recipe : public RecipeFields, public RecordOwner
{
    Q_OBJECT
    Q_PROPERTY(TW3Lib::RecipeIngredients* Ingredients READ Ingredients)
    Q_PROPERTY(TW3Lib::RecipeProcedures* Procedures READ Procedures)
    Q_PROPERTY(TW3Lib::RecipeTechniques* Techniques READ Techniques)
    Q_PROPERTY(TW3Lib::RecipeResources* Resources READ Resources)
    Q_MOC_INCLUDE("RecipeIngredients.h")
    Q_MOC_INCLUDE("RecipeProcedures.h")
    Q_MOC_INCLUDE("RecipeResources.h")
    Q_MOC_INCLUDE("RecipeTechniques.h")

public:
    explicit Recipe(QObject* parent = nullptr);
    ~Recipe() override;

    int Class() const override { return twRecipe; }
    // Every ingredient the recipe needs, sub-recipes included, built on first read and kept;
    // none when it cannot be built.
    TW3Lib::RecipeIngredients* Ingredients();
    // Library-internal: drops the kept list, so that the next read builds it again.
    void dropIngredients();

    // The steps, techniques and equipment, made on first read and read from the database
    // while they are empty and no read succeeded.
    TW3Lib::RecipeProcedures* Procedures();
    TW3Lib::RecipeTechniques* Techniques();
    TW3Lib::RecipeResources* Resources();

    // The rows not read yet come along, so that the copy carries them all.
    qint32 SaveAs(const QString& NewName) override;

    // Library-internal: raises the recipe's event of that name for its collections.
    void EventRaise(const QString& EventName, const QVariant& Argument, QObject* Item) override;

Q_SIGNALS:
    void ProcedureAdded(bool IsNew, TW3Lib::RecipeProcedure* Item);
    void ResourceAdded(bool IsNew, TW3Lib::RecipeResource* Item);
    void TechniqueAdded(bool IsNew, TW3Lib::RecipeTechnique* Item);
    void RetrieveStarted(qint32 Retrieve);
    void RetrieveEnded(qint32 Retrieve);

protected:
    QString tableName() const override { return QStringLiteral("recipes"); }
    QString listView() const override { return QStringLiteral("search_recipes"); }
    bool validate() override;
    int templateItemKind() const override { return twItemType::Recipe; }
    QString templateColumn() const override { return QStringLiteral("template"); }
    void rowLoaded() override { dropIngredients(); }

private:
    // Appends the ingredient lines of one recipe, and those of its sub-recipes in their place,
    // with the preparation days summed along the way. A recipe already on the path (a recipe
    // that reaches itself) adds nothing again.
    void addIngredientsOf(qint32 recipeId, quint8 daysOffset, QSet<qint32>& path,
                          TW3Lib::RecipeIngredients& list);
    void makeCollections();
    template <class Collection> Collection* loaded(Collection* collection, bool& loadedMark);

    std::unique_ptr<TW3Lib::RecipeIngredients> m_ingredients;
    TW3Lib::RecipeProcedures* m_procedures = nullptr;
    TW3Lib::RecipeResources* m_resources = nullptr;
    TW3Lib::RecipeTechniques* m_techniques = nullptr;
    bool m_proceduresLoaded = false;
    bool m_resourcesLoaded = false;
    bool m_techniquesLoaded = false;
};

} // namespace TW3Lib
