#pragma once

namespace Panels {
class PanelControl;
}
namespace TW3Lib {
class DistributionList;
}

// What the distribution list editor's members grid reaches of the panel: the panel control for
// its bag, dialogs, services and events, the bound list, and its change mark.
class DistributionListEditing
{
public:
    virtual Panels::PanelControl& panel() = 0;
    // The list shown; none while the panel has none bound.
    virtual TW3Lib::DistributionList* distributionList() const = 0;
    virtual void markChanged() = 0;
    // The list's Delete task item follows the list being stored.
    virtual void enableListCommands() = 0;

protected:
    ~DistributionListEditing() = default;
};
