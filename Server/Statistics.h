#pragma once

#include <QObject>
#include <QPointer>

namespace TW3Lib {

class Application;

// Row counts over the user database for a summary of the collection; it holds nothing but the
// Application through which it reaches the database. Made by Application.Statistics.
//
// Every count runs its query when it is read; nothing is cached. A count that cannot be read
// gives 0 (after a trace line when the query itself failed).
class Statistics : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint32 RecipesTotal READ RecipesTotal)
    Q_PROPERTY(qint32 RecipesFlagged READ RecipesFlagged)
    Q_PROPERTY(qint32 RecipesAlcoholic READ RecipesAlcoholic)
    Q_PROPERTY(qint32 RecipesDuplicate READ RecipesDuplicate)
    Q_PROPERTY(qint32 RecipesFavorite READ RecipesFavorite)
    Q_PROPERTY(qint32 RecipesNotRated READ RecipesNotRated)
    Q_PROPERTY(qint32 RecipesNoNutrition READ RecipesNoNutrition)
    Q_PROPERTY(qint32 IngredientsTotal READ IngredientsTotal)
    Q_PROPERTY(qint32 SuppliersTotal READ SuppliersTotal)
    Q_PROPERTY(qint32 ShoppingListsTotal READ ShoppingListsTotal)
    Q_PROPERTY(qint32 MenusTotal READ MenusTotal)
    Q_PROPERTY(qint32 MealPlansTotal READ MealPlansTotal)
    Q_PROPERTY(qint32 CookbooksTotal READ CookbooksTotal)
    Q_PROPERTY(qint32 WinesTotal READ WinesTotal)

public:
    explicit Statistics(QObject* parent = nullptr);

    qint32 RecipesTotal() const;
    qint32 RecipesFlagged() const;
    qint32 RecipesAlcoholic() const;
    // Recipes (deleted ones included) whose name another recipe shares, halved and rounded
    // down, so that a pair counts once.
    qint32 RecipesDuplicate() const;
    qint32 RecipesFavorite() const;
    qint32 RecipesNotRated() const;
    qint32 RecipesNoNutrition() const;
    qint32 IngredientsTotal() const;
    qint32 SuppliersTotal() const;
    qint32 ShoppingListsTotal() const;
    qint32 MenusTotal() const;
    qint32 MealPlansTotal() const;
    qint32 CookbooksTotal() const;
    qint32 WinesTotal() const;

    // Library-internal.
    TW3Lib::Application* application() const;
    void setApplication(TW3Lib::Application* application);

private:
    enum class Reading { FirstValue, HalfTheRows };
    qint32 count(const char* property, const QString& query, Reading reading) const;

    QPointer<TW3Lib::Application> m_application;
};

} // namespace TW3Lib
