/*
 * Sets up the list of storage locations for the shared CatalogueList: its column and texts, the
 * catalogue it reads, its dialog and its task pane entries. A location travels to FormAddLocation
 * as a pointer in the panel's own parameters, and the result of raiseForm decides what the ask
 * methods give back. Neither of them saves anything itself.
 */
#include "LocationList.h"

#include "LibraryContext.h"
#include "RecordMode.h"
#include "basCabinet.h"

#include <Application.h>
#include <Component.h>
#include <ReferenceRecord.h>
#include <twEnums.h>

PANTRIO_COMPONENT("pnlCabinet.LocationList", LocationList);

namespace {

// Names both the column the list sorts by at first and the parameter that carries the location to
// the dialog, so changing it affects both.
const QString kLocationEntry = QStringLiteral("Location");

Panels::ListPanel::Declaration locationListDeclaration()
{
    Panels::ListPanel::Declaration declaration;
    declaration.name = QStringLiteral("LocationList");
    declaration.columns = {Panels::ListColumns::text("Location", "Name", 1201)};
    declaration.defaultSortBy = kLocationEntry;
    declaration.emptyTextId = 2415;
    declaration.rowMenu = QStringLiteral("popLocation");
    declaration.commandSound = 6;
    declaration.itemType = TW3Lib::twItemType::Location;
    declaration.titleId = 1202;
    declaration.titleMenu = QStringLiteral("popLocationListTitle");
    declaration.helpContext = 1023;
    declaration.quickFindHelpContext = 1011;
    declaration.menuFile = true;
    return declaration;
}

Panels::Catalogue locationCatalogue()
{
    return {[](TW3Lib::Application& application) { return application.Locations(); },
            QStringLiteral("pnlCabinet.LocationList"),
            {1208, 1211, 1209, 1210, 1207}}; // ask, system, in use, failed, save failed
}

} // namespace

LocationList::LocationList(QWidget* parent)
    : Panels::CatalogueList(basCabinet::Library(), locationListDeclaration(), locationCatalogue(),
                            parent)
{
}

// The same three colours as PantryList::defaultScheme, written in decimal: 10861212 is 0xA5BA9C.
std::array<qint32, 3> LocationList::defaultScheme() const
{
    return {10861212, 15200239, 5932618};
}

std::unique_ptr<TW3Lib::ReferenceRecord> LocationList::askNew()
{
    TW3Lib::Application* application = library().application();
    std::unique_ptr<TW3Lib::ReferenceRecord> location(
        application ? qobject_cast<TW3Lib::ReferenceRecord*>(
                          application->CreateItem(TW3Lib::twItemType::Location))
                    : nullptr);
    if (!location)
        return nullptr;
    // The parameter holds a bare pointer while the unique_ptr keeps ownership: a false raiseForm
    // destroys the new location on return, a true one passes it to the caller.
    OwnParameters()->ClearAndAdd(kLocationEntry, QVariant::fromValue<QObject*>(location.get()));
    if (!raiseForm(QStringLiteral("FormAddLocation"), Panels::RecordAdd))
        return nullptr;
    return location;
}

bool LocationList::askChange(TW3Lib::ReferenceRecord& item)
{
    OwnParameters()->ClearAndAdd(kLocationEntry, QVariant::fromValue<QObject*>(&item));
    return raiseForm(QStringLiteral("FormAddLocation"), Panels::RecordEdit);
}

// The pantry's other lists.
std::vector<Panels::ListTaskBar> LocationList::taskBars()
{
    // The inner lambda keeps only the pointer to the name, so pass string literals or text that
    // outlives the tasks.
    const auto task = [this](const char* name) {
        return [this, name] { Q_EMIT Task(QLatin1String(name), nullptr); };
    };
    return {{QStringLiteral("barCommon"),
             4327,
             {{QStringLiteral("itmCabinet"), 20014, {}, task("TaskCabinetList")},
              {QStringLiteral("itmInventory"), 1101, {}, task("TaskInventoryList")}}}};
}
