#pragma once

#include "RecordPicker.h"

// "SelectFavorite": the favourite recipes, not deleted, by name; each chosen one goes back as
// a "Favorite" entry holding the recipe.
class frmSelectFavorite : public RecordPicker
{
    Q_OBJECT

public:
    explicit frmSelectFavorite(QWidget* parent = nullptr);
};
