#pragma once

class vbalExplorerBarCtl;

namespace Resource {
class Helper;
}

// The recipe details panel's task pane: the section items, the advanced, custom, online and
// other tasks. The gallery item is offered only when the glossary library is installed.
namespace RecipeTaskPane {

// Removes every bar and adds the pane's bars and items again, without drawing in between.
void Build(vbalExplorerBarCtl* pane, Resource::Helper* helper);

} // namespace RecipeTaskPane
