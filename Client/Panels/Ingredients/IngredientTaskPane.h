#pragma once

#include <QString>

class vbalExplorerBarCtl;

namespace Resource {
class Helper;
}

// The task pane of the ingredient details panel: its view, common, pantry and other bars, and
// the view items that always name the sections not on show.
namespace IngredientTaskPane {

// Empties the pane and adds the bars and items; "itmGlossary" only when the glossary library
// can be created.
void Build(vbalExplorerBarCtl* pane, Resource::Helper* helper);

// Gives the view items the texts and tags of the sections other than `section` ("General",
// "Measures", "Alternatives", "Extra" or "Dieting").
void ShowSectionItems(vbalExplorerBarCtl* pane, Resource::Helper* helper, const QString& section);

// Offers "itmAdd" when the ingredient is not in the pantry and "itmRemove" when it is.
void ShowCabinetItems(vbalExplorerBarCtl* pane, bool inCabinet);

} // namespace IngredientTaskPane
