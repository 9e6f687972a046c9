#pragma once

namespace Panels {
class PanelControl;
}
namespace TW3Lib {
class Technique;
}

// What the technique editor's helpers reach of the panel: the panel control for its bag,
// dialogs, services and events, the bound technique, and its change mark.
class TechniqueEditing
{
public:
    virtual Panels::PanelControl& panel() = 0;
    // The technique shown; none while the panel has none bound.
    virtual TW3Lib::Technique* technique() const = 0;
    virtual void markChanged() = 0;

protected:
    ~TechniqueEditing() = default;
};
