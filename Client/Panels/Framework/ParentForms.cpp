#include "ParentForms.h"

#include "CallFailures.h"
#include "Component.h"
#include "Parameters.h"

#include <QString>
#include <QVariant>
#include <exception>

namespace Panels::ParentForms {

bool RaiseForm(QObject* panel, const QString& formName, Parameters* bag, int recordMode)
{
    return RaiseForm(panel, formName, bag, QVariant::fromValue<qint32>(recordMode));
}

bool RaiseForm(QObject* panel, const QString& formName, Parameters* bag, const QVariant& recordMode)
{
    // A panel without EventRaise (the cooking planner view) cannot show other dialogs.
    if (!panel || !Platform::Component::hasMember(panel, QStringLiteral("EventRaise")))
        return true;
    bool cancel = false;
    QVariant mode = recordMode;
    try {
        Platform::Component::call(panel, QStringLiteral("EventRaise"),
                                  {formName, QVariant::fromValue<::Parameters*>(bag),
                                   QVariant::fromValue<bool*>(&cancel),
                                   QVariant::fromValue<QVariant*>(&mode)});
    } catch (const std::exception& error) {
        Platform::CallFailures::report(panel, QStringLiteral("EventRaise"), error);
        return true;
    }
    return cancel;
}

} // namespace Panels::ParentForms
