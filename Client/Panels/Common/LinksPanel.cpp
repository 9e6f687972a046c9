#include "LinksPanel.h"

#include <Component.h>
#include <Links.h>
#include <Options.h>
#include <Recipe.h>

PANTRIO_COMPONENT("pnlCommon.Links", Links);

namespace {

UserEntriesPanel::Declaration linksDeclaration()
{
    UserEntriesPanel::Declaration declaration;
    declaration.titleText = 7313;
    declaration.titleWithName = 7305;
    declaration.helpContext = 1210;
    declaration.formName = QStringLiteral("FormAddLink");
    declaration.menuName = QStringLiteral("Links");
    declaration.menuPrefix = QStringLiteral("popLink");
    declaration.fields = {QStringLiteral("Name"), QStringLiteral("Value"), QStringLiteral("Notes")};
    declaration.opens = true;
    declaration.collection = [](QObject* item) -> QObject* {
        auto* recipe = qobject_cast<TW3Lib::Recipe*>(item);
        return recipe ? recipe->UserLinks() : nullptr;
    };
    declaration.offeredNames = [](TW3Lib::Options& options, int caller) {
        return options.UserLinks(caller);
    };
    declaration.add = [](QObject* collection, const QStringList& values) -> QObject* {
        auto* links = qobject_cast<TW3Lib::Links*>(collection);
        return links ? links->Add(values.value(0), values.value(1), values.value(2)) : nullptr;
    };
    return declaration;
}

} // namespace

Links::Links(QWidget* parent) : UserEntriesPanel(linksDeclaration(), parent)
{
    setObjectName(QStringLiteral("Links"));
}
