/*
 * Shows the store aisles by handing a declaration and a catalogue to CatalogueList, and adds the
 * steps that ask the user for a new or changed aisle. Both steps put a pointer to the aisle in the
 * parameter bag under "Aisle" and raise the same form, telling the two cases apart by the record
 * mode.
 */
#include "AisleList.h"

#include "LibraryContext.h"
#include "RecordMode.h"
#include "basIngredients.h"

#include <Application.h>
#include <Component.h>
#include <ReferenceRecord.h>
#include <twEnums.h>

#include <QKeyEvent>

PANTRIO_COMPONENT("pnlIngredients.AisleList", AisleList);

namespace {

const QString kAisleEntry = QStringLiteral("Aisle");

Panels::ListPanel::Declaration aisleListDeclaration()
{
    Panels::ListPanel::Declaration declaration;
    declaration.name = QStringLiteral("AisleList");
    declaration.columns = {Panels::ListColumns::text("Aisle", "Name", 2601)};
    // Has to equal the key of the column declared above. The same constant names the dialog's bag
    // entry, so changing it affects both sorting and the dialog.
    declaration.defaultSortBy = kAisleEntry;
    declaration.emptyTextId = 2419;
    declaration.rowMenu = QStringLiteral("popAisle");
    declaration.commandSound = 6;
    declaration.itemType = TW3Lib::twItemType::Aisle;
    declaration.titleId = 2602;
    declaration.titleMenu = QStringLiteral("popAisleListTitle");
    declaration.helpContext = 1028;
    declaration.quickFindHelpContext = 1011;
    declaration.menuFile = true;
    return declaration;
}

Panels::Catalogue aisleCatalogue()
{
    return {[](TW3Lib::Application& application) { return application.Aisles(); },
            QStringLiteral("pnlIngredients.AisleList"),
            {2608, 2611, 2609, 2610, 2607}};
}

} // namespace

AisleList::AisleList(QWidget* parent)
    : Panels::CatalogueList(basIngredients::Library(), aisleListDeclaration(), aisleCatalogue(),
                            parent)
{
}

std::unique_ptr<TW3Lib::ReferenceRecord> AisleList::askNew()
{
    TW3Lib::Application* application = library().application();
    // Stays null when the library has no application or the item made is not a ReferenceRecord;
    // the caller then gets null, just as after a cancelled dialog.
    std::unique_ptr<TW3Lib::ReferenceRecord> aisle(
        application ? qobject_cast<TW3Lib::ReferenceRecord*>(
                          application->CreateItem(TW3Lib::twItemType::Aisle))
                    : nullptr);
    if (!aisle)
        return nullptr;
    // The bag receives a plain pointer while the unique_ptr keeps ownership, so cancelling the
    // dialog discards the new aisle on return.
    OwnParameters()->ClearAndAdd(kAisleEntry, QVariant::fromValue<QObject*>(aisle.get()));
    if (!raiseForm(QStringLiteral("FormAddAisle"), Panels::RecordAdd))
        return nullptr;
    return aisle;
}

bool AisleList::askChange(TW3Lib::ReferenceRecord& item)
{
    OwnParameters()->ClearAndAdd(kAisleEntry, QVariant::fromValue<QObject*>(&item));
    return raiseForm(QStringLiteral("FormAddAisle"), Panels::RecordEdit);
}

void AisleList::keyPressEvent(QKeyEvent* event)
{
    // An ignored key event travels on to the parent widget, and the base class does not act on
    // this Escape.
    if (event->key() == Qt::Key_Escape && focusWidget() && focusWidget() != this) {
        event->ignore();
        return;
    }
    Panels::CatalogueList::keyPressEvent(event);
}
