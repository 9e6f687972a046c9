#include "PropertiesPanel.h"

#include <Component.h>
#include <Options.h>
#include <Properties.h>
#include <Recipe.h>

PANTRIO_COMPONENT("pnlCommon.Properties", Properties);

namespace {

UserEntriesPanel::Declaration propertiesDeclaration()
{
    UserEntriesPanel::Declaration declaration;
    declaration.titleText = 7312;
    declaration.titleWithName = 7300;
    declaration.helpContext = 1206;
    declaration.formName = QStringLiteral("FormAddProperty");
    declaration.menuName = QStringLiteral("Properties");
    declaration.menuPrefix = QStringLiteral("popProperty");
    declaration.fields = {QStringLiteral("Name"), QStringLiteral("Value")};
    declaration.collection = [](QObject* item) -> QObject* {
        auto* recipe = qobject_cast<TW3Lib::Recipe*>(item);
        return recipe ? recipe->UserProperties() : nullptr;
    };
    declaration.offeredNames = [](TW3Lib::Options& options, int caller) {
        return options.UserProperties(caller);
    };
    declaration.add = [](QObject* collection, const QStringList& values) -> QObject* {
        auto* properties = qobject_cast<TW3Lib::Properties*>(collection);
        return properties ? properties->Add(values.value(0), values.value(1)) : nullptr;
    };
    return declaration;
}

} // namespace

Properties::Properties(QWidget* parent) : UserEntriesPanel(propertiesDeclaration(), parent)
{
    setObjectName(QStringLiteral("Properties"));
}
