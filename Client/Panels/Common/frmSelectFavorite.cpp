#include "frmSelectFavorite.h"

#include <twEnums.h>

namespace {

const RecordPicker::Twin kFavoriteRecipes{
    "frmSelectFavorite",
    5044,
    5043,
    "grdRecipes",
    "Recipe",
    4046,
    "SELECT id, name FROM search_recipes WHERE favorite_yn = TRUE AND deleted_yn = FALSE "
    "ORDER BY name",
    TW3Lib::twItemType::Recipe,
    "Favorite",
    16005};

} // namespace

frmSelectFavorite::frmSelectFavorite(QWidget* parent) : RecordPicker(kFavoriteRecipes, parent) {}
