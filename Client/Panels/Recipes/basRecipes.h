#pragma once

#include <QList>

class QComboBox;

namespace Panels {
class LibraryContext;
}

namespace basRecipes {

// The values every panel, dialog and Dialog object of the recipe panel library shares.
Panels::LibraryContext& Library();

// The fixed choices of a recipe's rating (0 to 5), effort (1 to 3) and the strengths of its
// five tastes (0 to 3), each entry with its value as item data; the box is emptied first.
void FillRatingCombo(QComboBox* combo);
void FillEffortCombo(QComboBox* combo);
void FillTasteCombos(const QList<QComboBox*>& combos);
// The 48 half hours of a day, "00:00" to "23:30", without item data; 09:30 is chosen.
void FillHalfHours(QComboBox* combo);

// The recipe categories (drink and meal) of the application's category list, each with its id
// as item data; the box is emptied first.
void FillRecipeCategories(QComboBox* combo);

} // namespace basRecipes
