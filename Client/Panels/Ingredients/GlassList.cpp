/*
 * Shows the serving glasses through CatalogueList, which receives the declaration, the catalogue
 * and the library. Adding and editing raise the same form and share the bag entry "Glass", but
 * with different content: an edit passes in the existing glass, while an addition starts with an
 * empty entry and reads the glass from it afterwards.
 */
#include "GlassList.h"

#include "RecordMode.h"
#include "basIngredients.h"

#include <Application.h>
#include <Component.h>
#include <ReferenceRecord.h>
#include <twEnums.h>

PANTRIO_COMPONENT("pnlIngredients.GlassList", GlassList);

namespace {

const QString kGlassEntry = QStringLiteral("Glass");

Panels::ListPanel::Declaration glassListDeclaration()
{
    Panels::ListPanel::Declaration declaration;
    declaration.name = QStringLiteral("GlassList");
    declaration.columns = {Panels::ListColumns::text("Glass", "Name", 4171)};
    // Has to equal the key of the column above; the same constant names the dialog's bag entry.
    declaration.defaultSortBy = kGlassEntry;
    declaration.emptyTextId = 2421;
    declaration.rowMenu = QStringLiteral("popGlass");
    declaration.commandSound = 6;
    declaration.itemType = TW3Lib::twItemType::Glass;
    declaration.titleId = 4086;
    declaration.titleMenu = QStringLiteral("popGlassListTitle");
    declaration.helpContext = 1043;
    declaration.quickFindHelpContext = 1011;
    declaration.menuFile = true;
    return declaration;
}

Panels::Catalogue glassCatalogue()
{
    return {[](TW3Lib::Application& application) { return application.Glasses(); },
            QStringLiteral("pnlIngredients.GlassList"),
            {2027, 2030, 2028, 2029, 2026}};
}

} // namespace

GlassList::GlassList(QWidget* parent)
    : Panels::CatalogueList(basIngredients::Library(), glassListDeclaration(), glassCatalogue(),
                            parent)
{
}

// The glass dialog makes the new glass and hands it back.
std::unique_ptr<TW3Lib::ReferenceRecord> GlassList::askNew()
{
    // The entry is present but holds a null pointer, so no earlier glass is left in the bag when
    // the dialog opens.
    OwnParameters()->ClearAndAdd(kGlassEntry, QVariant::fromValue<QObject*>(nullptr));
    if (!raiseForm(QStringLiteral("FormAddGlass"), Panels::RecordAdd))
        return nullptr;
    // Read only after confirmation, and handed on as a unique_ptr, so the caller owns the glass
    // from here on.
    return takeAnswer(kGlassEntry);
}

bool GlassList::askChange(TW3Lib::ReferenceRecord& item)
{
    // The dialog receives the listed glass itself, not a copy, so no values are copied back here;
    // the result tells only whether it was confirmed.
    OwnParameters()->ClearAndAdd(kGlassEntry, QVariant::fromValue<QObject*>(&item));
    return raiseForm(QStringLiteral("FormAddGlass"), Panels::RecordEdit);
}
