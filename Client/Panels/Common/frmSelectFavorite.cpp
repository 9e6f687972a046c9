/*
 * Describes the picker of favourite recipes in one constant table and hands it to RecordPicker,
 * which does all the work.
 */
#include "frmSelectFavorite.h"

#include <ListStatements.h>
#include <twEnums.h>

namespace {

// The entries are positional, so their order must follow RecordPicker::Twin; the last name is that
// of the entries handed back.
const RecordPicker::Twin kFavoriteRecipes{"frmSelectFavorite",
                                          5044,
                                          5043,
                                          "grdRecipes",
                                          "Recipe",
                                          4046,
                                          &TW3Lib::ListStatements::favoriteRecipes,
                                          TW3Lib::twItemType::Recipe,
                                          "Favorite",
                                          16005};

} // namespace

frmSelectFavorite::frmSelectFavorite(QWidget* parent) : RecordPicker(kFavoriteRecipes, parent) {}
