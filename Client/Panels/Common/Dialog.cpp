/*
 * Supplies the base class with the table of windows that can be opened by name. The names come
 * from formNames, and forms pairs each with a function that builds its window; the constructor
 * passes the finished table on. The application object is checked for its class before the base
 * class receives it.
 */
#include "Dialog.h"

#include "Application.h"
#include "Component.h"
#include "KvError.h"
#include "basCommon.h"
#include "frmAddLink.h"
#include "frmAddMember.h"
#include "frmAddProperty.h"
#include "frmCaptureIngredients.h"
#include "frmCase.h"
#include "frmEmailImport.h"
#include "frmMsgBoxCheck.h"
#include "frmOptionsBackup.h"
#include "frmOptionsBrowser.h"
#include "frmOptionsDatabase.h"
#include "frmOptionsIngredients.h"
#include "frmOptionsProgram.h"
#include "frmOptionsRecipes.h"
#include "frmOptionsTemplates.h"
#include "frmOptionsUnits.h"
#include "frmOptionsWines.h"
#include "frmSelectFavorite.h"
#include "frmSelectWine.h"

PANTRIO_COMPONENT("pnlCommon.Dialog", pnlCommon::Dialog);

namespace {

// Each window class gets a function of the same signature from this template, so all of them fit
// in one table. The context is not used, and nothing here keeps the new window.
template <typename Window> Panels::DialogWindow* make(Panels::LibraryContext&)
{
    return new Window();
}

// Form names compare exactly. Windows not built yet answer as unknown names do: cancelled.
std::vector<Panels::PanelDialog::Form> forms()
{
    std::vector<Panels::PanelDialog::Form> table;
    for (const QString& name : pnlCommon::Dialog::formNames())
        table.push_back({name, nullptr});
    for (Panels::PanelDialog::Form& form : table) {
        // A new window needs an entry here and its name in formNames. A name left out there never
        // reaches the table, and one left out here gets whatever windowNamed gives for an unknown
        // name. The order of these entries need not follow formNames.
        form.create = Panels::PanelDialog::windowNamed(
            form.name, {
                           {"SelectFavorite", make<frmSelectFavorite>},
                           {"SelectWine", make<frmSelectWine>},
                           {"MsgBoxCheck", make<frmMsgBoxCheck>},
                           {"OptionsProgram", make<frmOptionsProgram>},
                           {"OptionsTemplates", make<frmOptionsTemplates>},
                           {"OptionsBackup", make<frmOptionsBackup>},
                           {"OptionsDatabase", make<frmOptionsDatabase>},
                           {"OptionsIngredients", make<frmOptionsIngredients>},
                           {"OptionsWines", make<frmOptionsWines>},
                           {"OptionsUnits", make<frmOptionsUnits>},
                           {"OptionsBrowser", make<frmOptionsBrowser>},
                           {"OptionsRecipes", make<frmOptionsRecipes>},
                           {"ChangeCase", make<frmCase>},
                           {"CaptureIngredients", make<frmCaptureIngredients>},
                           {"AddLink", make<frmAddLink>},
                           {"AddProperty", make<frmAddProperty>},
                           {"AddMember", make<frmAddMember>},
                           {"EmailImport", make<frmEmailImport>},
                       });
    }
    return table;
}

} // namespace

// forms() runs before the base class is built, which works because neither it nor the static
// formNames needs an object.
pnlCommon::Dialog::Dialog(QObject* parent)
    : Panels::PanelDialog(basCommon::Library(), forms(), parent)
{
    basCommon::ReadIconMetrics();
}

void pnlCommon::Dialog::setApplicationServer(QObject* application)
{
    // Null is let through and handed on. An object of another class throws before setServer is
    // reached, so the server set earlier stays in place.
    if (application && !qobject_cast<TW3Lib::Application*>(application))
        throw KvError::typeMismatch(QStringLiteral("pnlCommon.Dialog"));
    setServer(application);
}

QStringList pnlCommon::Dialog::formNames()
{
    // The order here is the order of the table, and each spelling must match its entry in forms()
    // to the letter.
    return {QStringLiteral("SelectFavorite"),
            QStringLiteral("SelectWine"),
            QStringLiteral("OptionsProgram"),
            QStringLiteral("OptionsBackup"),
            QStringLiteral("OptionsBrowser"),
            QStringLiteral("OptionsDatabase"),
            QStringLiteral("OptionsRecipes"),
            QStringLiteral("OptionsIngredients"),
            QStringLiteral("OptionsUnits"),
            QStringLiteral("OptionsWines"),
            QStringLiteral("OptionsTemplates"),
            QStringLiteral("AddProperty"),
            QStringLiteral("AddLink"),
            QStringLiteral("ChangeCase"),
            QStringLiteral("CaptureIngredients"),
            QStringLiteral("MsgBoxCheck"),
            QStringLiteral("AddMember"),
            QStringLiteral("EmailImport")};
}
