/*
 * Turns a dotted dialog name into a shown form and reduces whatever happens to one of three
 * outcomes. The name is checked first, then the library's component is created by class name,
 * given its properties and told to show the form.
 */
#include "DialogLauncher.h"

#include "CallFailures.h"
#include "Component.h"
#include "Parameters.h"

#include <QStringList>
#include <exception>
#include <memory>

namespace Panels {

DialogOutcome OpenDialog(const QString& fullName, Parameters* parameters,
                         const DialogBinding& binding, const QVariant* recordMode)
{
    const QStringList parts = fullName.split(QLatin1Char('.'));
    // "pnlRecipes.Dialog.RenameItem" gives the class "pnlRecipes.Dialog" and the form
    // "RenameItem". The split keeps empty parts, so "pnlRecipes..RenameItem" still has three parts
    // and fails on the middle one.
    if (parts.size() != 3 || parts.at(0).isEmpty() || parts.at(2).isEmpty() ||
        parts.at(1) != QLatin1String("Dialog"))
        return DialogOutcome::NotInstalled;
    const QString className = parts.at(0) + QStringLiteral(".Dialog");
    if (!Platform::Component::canCreate(className))
        return DialogOutcome::NotInstalled;
    try {
        // The component is owned here and destroyed on each way out, including an exception from a
        // property or from Show.
        std::unique_ptr<QObject> dialog(Platform::Component::create(className));
        if (!dialog)
            return DialogOutcome::NotInstalled;
        Platform::Component::setProperty(dialog.get(), QStringLiteral("Server"),
                                         QVariant::fromValue(binding.server));
        Platform::Component::setProperty(dialog.get(), QStringLiteral("LanguageFile"),
                                         binding.languageFile);
        Platform::Component::setProperty(dialog.get(), QStringLiteral("ResourceFile"),
                                         binding.resourceFile);
        // Without a record mode the property is left as the component created it, which differs
        // from setting 0.
        if (recordMode)
            Platform::Component::setProperty(dialog.get(), QStringLiteral("RecordMode"),
                                             recordMode->toInt());
        const QVariant cancelled = Platform::Component::call(
            dialog.get(), QStringLiteral("Show"), {parts.at(2), QVariant::fromValue(parameters)});
        return cancelled.toBool() ? DialogOutcome::Cancelled : DialogOutcome::Completed;
    } catch (const std::exception& error) {
        // The dialog failed: the caller goes on as after a Cancel, and the failure is traced.
        Platform::CallFailures::report(nullptr, className + QStringLiteral(".Show"), error);
        return DialogOutcome::Cancelled;
    }
}

} // namespace Panels
