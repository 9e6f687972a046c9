#pragma once

namespace Panels {
class PanelControl;
}
namespace TW3Lib {
class Cookbook;
class CookbookChapter;
} // namespace TW3Lib

// What the cookbook editor's helpers (the chapter tree and the item list) may ask of the
// panel: the panel control for events, dialogs and services, the cookbook shown and its
// editing state.
class CookbookEditing
{
public:
    virtual Panels::PanelControl& panel() = 0;
    virtual TW3Lib::Cookbook* cookbook() const = 0;
    virtual void markChanged() = 0;
    // The chapter tree chose another chapter (none for the cookbook itself).
    virtual void chapterChosen(TW3Lib::CookbookChapter* chapter) = 0;
    // The commands follow the tree's and the grid's state.
    virtual void EnableCommands() = 0;

protected:
    ~CookbookEditing() = default;
};
