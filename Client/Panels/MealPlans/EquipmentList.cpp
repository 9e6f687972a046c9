/*
 * Describes the equipment list as data and leaves its behaviour to MealCatalogueList. The
 * declaration sets up the grid, menus and title, while the constructor adds the source of the
 * records and the way the entry dialog is asked. When that dialog opens, the list puts itself into
 * the bag, and the dialog can call back through EventRaise().
 */
#include "EquipmentList.h"

#include <Application.h>
#include <Component.h>
#include <Parameters.h>
#include <twEnums.h>

PANTRIO_COMPONENT("pnlMealPlans.EquipmentList", EquipmentList);

namespace {

Panels::ListPanel::Declaration equipmentListDeclaration()
{
    Panels::ListPanel::Declaration declaration;
    declaration.name = QStringLiteral("EquipmentList");
    declaration.columns = {Panels::ListColumns::text("Equipment", "Name", 9338)};
    // The same key as the column above; change both together.
    declaration.defaultSortBy = QStringLiteral("Equipment");
    declaration.emptyTextId = 2428;
    declaration.rowMenu = QStringLiteral("popEquipment");
    declaration.commandSound = 6;
    declaration.itemType = TW3Lib::twItemType::EquipmentResource;
    declaration.titleId = 9326;
    declaration.titleMenu = QStringLiteral("popEquipmentListTitle");
    declaration.helpContext = 1038;
    declaration.quickFindHelpContext = 1011;
    declaration.menuFile = true;
    return declaration;
}

} // namespace

// In the entry settings, 0 width parts stretch the single column over the grid, false keeps the
// default colour scheme, and true lets the title wrap.
EquipmentList::EquipmentList(QWidget* parent)
    : MealCatalogueList(equipmentListDeclaration(),
                        {[](TW3Lib::Application& application) { return application.Equipment(); },
                         QStringLiteral("pnlMealPlans.EquipmentList"),
                         {9333, 9336, 9334, 9335, 9332}},
                        {QStringLiteral("Equipment"), TW3Lib::twItemType::EquipmentResource,
                         QStringLiteral("FormAddEquipment"), 0, false, true},
                        parent)
{
}

// The dialog reaches the host through this list to make a storage place on the spot.
void EquipmentList::addCompanions(::Parameters& bag)
{
    bag.Add(QStringLiteral("Parent"), QVariant::fromValue<QObject*>(this));
}

void EquipmentList::EventRaise(const QString& FormName, ::Parameters* Parameters, bool* Cancel,
                               QVariant* RecordMode)
{
    // The pointers go on unchanged, so a directly connected slot writes its answer into the
    // caller's own variables.
    Q_EMIT Form(FormName, Parameters, Cancel, RecordMode);
}
