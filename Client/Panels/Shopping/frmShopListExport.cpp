/*
 * Configures the general calendar export wizard for shopping lists; the behaviour lies in the base
 * class, and this code adds only the setup and the object name.
 */
#include "frmShopListExport.h"

#include "basShopping.h"

namespace {

constexpr qint32 kExportShoppingLists = 32;

Panels::CalendarExportWizard::Setup shopListExportSetup()
{
    // The braces value-initialise the setup, so a field not assigned below does not hold a random
    // value.
    Panels::CalendarExportWizard::Setup setup{};
    setup.helpContext = 1113;
    setup.oneCaption = 8184;
    setup.rangeCaption = 8185;
    setup.oneProgress = 8193;
    setup.rangeProgress = 8194;
    setup.typeTitle = 9245;
    setup.typeDescription = 8186;
    setup.rangeTitle = 9255;
    setup.rangeDescription = 8191;
    // Captions and notes pair up by index, 9247 with 8187 and so on, so they must be reordered
    // together.
    setup.kindCaptions = {9247, 9249, 9251};
    setup.kindNotes = {8187, 8188, 8189};
    setup.failedText = 8195;
    setup.failureCancels = true;
    // These two names tell the one-list export from the range export and must match what the
    // panels send as "Caller".
    setup.oneCaller = "ShoppingDetails";
    setup.rangeCaller = "ShoppingList";
    setup.recordParameter = "ShopList";
    setup.dataKind = kExportShoppingLists;
    setup.entriesFile = "ShoppingLists";
    setup.tasksFile = "ShoppingListTasks";
    return setup;
}

} // namespace

namespace pnlShopping {

frmShopListExport::frmShopListExport(QWidget* parent)
    : Panels::CalendarExportWizard(basShopping::Library(), shopListExportSetup(), parent)
{
    setObjectName(QStringLiteral("frmShopListExport"));
}

} // namespace pnlShopping
