#pragma once

#include "Application.h"
#include "ShoppingList.h"
#include "ShoppingListIngredient.h"
#include "ShoppingListIngredients.h"

#include <memory>

// A shopping list is stored with at least one line: tests whose list stands for an owner of
// occurrences or recipe lines give it one (ingredient 1, one of its own unit).
inline void giveShoppingListALine(TW3Lib::ShoppingList& list, TW3Lib::Application& application)
{
    auto line = std::make_unique<TW3Lib::ShoppingListIngredient>();
    line->Init(&application);
    line->setIngredientID(1);
    line->setQuantity(1);
    list.Ingredients()->AddItem(line.get(), QString());
    line.release();
}
