#pragma once

namespace Panels {
class PanelControl;
}
namespace TW3Lib {
class Supplier;
}

// What the supplier editor's line grids may ask of the panel: the panel control for events,
// dialogs and services, the supplier shown and its editing state.
class SupplierEditing
{
public:
    virtual Panels::PanelControl& panel() = 0;
    virtual TW3Lib::Supplier* supplier() const = 0;
    virtual void markChanged() = 0;
    virtual void EnableCommands() = 0;

protected:
    ~SupplierEditing() = default;
};
