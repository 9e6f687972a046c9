#pragma once

#include <QString>
#include <QVariant>

class Parameters;
class QObject;

namespace Panels {

// How a dialog request by full name ended.
enum class DialogOutcome {
    Completed,   // the window closed with OK; the bag holds its results
    Cancelled,   // cancelled, or the library could not show that form
    NotInstalled // the name is malformed or its library is not installed
};

// The values a Dialog is given before it shows a window.
struct DialogBinding
{
    QObject* server = nullptr;
    QString languageFile;
    QString resourceFile;
};

// Opens a dialog by its full name ("pnlRecipes.Dialog.RenameItem"): creates the library's
// Dialog by name, binds it, sets RecordMode when one is given (an empty value counts as 0)
// and shows the form with the bag. Never raises.
DialogOutcome OpenDialog(const QString& fullName, Parameters* parameters,
                         const DialogBinding& binding, const QVariant* recordMode = nullptr);

} // namespace Panels
