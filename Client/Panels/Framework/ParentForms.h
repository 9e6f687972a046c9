#pragma once

class QObject;
class QString;
class Parameters;

namespace Panels::ParentForms {

// Asks the panel that opened a dialog to show another dialog for it, through the panel's
// EventRaise(FormName, Parameters, Cancel, RecordMode). True when that dialog was cancelled,
// and also when there is no panel or it offers no such member: nothing was added then.
bool RaiseForm(QObject* panel, const QString& formName, Parameters* bag, int recordMode);

} // namespace Panels::ParentForms
