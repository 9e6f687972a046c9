#pragma once

class QObject;
class QString;
class Parameters;
class QVariant;

namespace Panels::ParentForms {

// Asks the panel that opened a dialog to show another dialog for it, through the panel's
// EventRaise(FormName, Parameters, Cancel, RecordMode). True when that dialog was cancelled,
// and also when there is no panel or it offers no such member: nothing was added then.
bool RaiseForm(QObject* panel, const QString& formName, Parameters* bag, int recordMode);
// The same with the record mode as the caller holds it (an empty one included).
bool RaiseForm(QObject* panel, const QString& formName, Parameters* bag,
               const QVariant& recordMode);

} // namespace Panels::ParentForms
