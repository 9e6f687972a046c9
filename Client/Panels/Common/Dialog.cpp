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
        if (form.name == QLatin1String("SelectFavorite"))
            form.create = make<frmSelectFavorite>;
        if (form.name == QLatin1String("SelectWine"))
            form.create = make<frmSelectWine>;
        if (form.name == QLatin1String("MsgBoxCheck"))
            form.create = make<frmMsgBoxCheck>;
        if (form.name == QLatin1String("OptionsProgram"))
            form.create = make<frmOptionsProgram>;
        if (form.name == QLatin1String("OptionsTemplates"))
            form.create = make<frmOptionsTemplates>;
        if (form.name == QLatin1String("OptionsBackup"))
            form.create = make<frmOptionsBackup>;
        if (form.name == QLatin1String("OptionsDatabase"))
            form.create = make<frmOptionsDatabase>;
        if (form.name == QLatin1String("OptionsIngredients"))
            form.create = make<frmOptionsIngredients>;
        if (form.name == QLatin1String("OptionsWines"))
            form.create = make<frmOptionsWines>;
        if (form.name == QLatin1String("OptionsUnits"))
            form.create = make<frmOptionsUnits>;
        if (form.name == QLatin1String("OptionsBrowser"))
            form.create = make<frmOptionsBrowser>;
        if (form.name == QLatin1String("OptionsRecipes"))
            form.create = make<frmOptionsRecipes>;
        if (form.name == QLatin1String("ChangeCase"))
            form.create = make<frmCase>;
        if (form.name == QLatin1String("CaptureIngredients"))
            form.create = make<frmCaptureIngredients>;
        if (form.name == QLatin1String("AddLink"))
            form.create = make<frmAddLink>;
        if (form.name == QLatin1String("AddProperty"))
            form.create = make<frmAddProperty>;
        if (form.name == QLatin1String("AddMember"))
            form.create = make<frmAddMember>;
        if (form.name == QLatin1String("EmailImport"))
            form.create = make<frmEmailImport>;
    }
    return table;
}

} // namespace

pnlCommon::Dialog::Dialog(QObject* parent)
    : Panels::PanelDialog(basCommon::Library(), forms(), parent)
{
    basCommon::ReadIconMetrics();
}

void pnlCommon::Dialog::setApplicationServer(QObject* application)
{
    if (application && !qobject_cast<TW3Lib::Application*>(application))
        throw KvError::typeMismatch(QStringLiteral("pnlCommon.Dialog"));
    setServer(application);
}

QStringList pnlCommon::Dialog::formNames()
{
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
