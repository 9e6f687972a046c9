/*
 * Opens the reports library's windows by form name. Modal windows come from a table of factories
 * given to the base class, which also handles their showing; the print progress window is caught
 * first and takes a path of its own. On that path true means cancelled, and the library context's
 * dialogCancelled carries the same answer.
 */
#include "Dialog.h"

#include "Component.h"
#include "LibraryContext.h"
#include "basReports.h"
#include "frmAddToFavorites.h"
#include "frmEmail.h"
#include "frmEmailSetup.h"
#include "frmFax.h"
#include "frmPrint.h"

#include <exception>
#include <memory>

PANTRIO_COMPONENT("pnlReports.Dialog", pnlReports::Dialog);

namespace {

const QString kPrintProgressForm = QStringLiteral("PrintProgress");

// One factory per window type, so that the table can hold plain function pointers; the context is
// not needed to construct these windows.
template <typename Window> Panels::DialogWindow* make(Panels::LibraryContext&)
{
    return new Window;
}

// The modal windows by form name; the print progress window is modeless and shown apart.
std::vector<Panels::PanelDialog::Form> reportForms()
{
    return {{QStringLiteral("Fax"), make<pnlReports::frmFax>},
            {QStringLiteral("Email"), make<pnlReports::frmEmail>},
            {QStringLiteral("EmailSetup"), make<pnlReports::frmEmailSetup>},
            {QStringLiteral("AddToFavorites"), make<pnlReports::frmAddToFavorites>}};
}

} // namespace

pnlReports::Dialog::Dialog(QObject* parent)
    : Panels::PanelDialog(basReports::Library(), reportForms(), parent)
{
}

bool pnlReports::Dialog::showForm(const QString& FormName, ::Parameters* Parameters)
{
    if (FormName == kPrintProgressForm)
        return showPrintProgress(Parameters);
    return Panels::PanelDialog::showForm(FormName, Parameters);
}

bool pnlReports::Dialog::showPrintProgress(::Parameters* parameters)
{
    keepParameters(parameters);
    try {
        // Without a renewed helper no window is made and the caller is told the dialog was
        // cancelled.
        if (!library().renewHelper()) {
            library().dialogCancelled = true;
            return true;
        }
        // Cleared before the window exists, so that an earlier dialog's answer is not returned
        // below.
        library().dialogCancelled = false;
        // Held by the pointer until it is shown, so an exception during the setup still deletes
        // the window.
        std::unique_ptr<frmPrint> window(new frmPrint);
        window->setRecordMode(RecordMode());
        window->setParameters(parameters);
        window->ShowForm();
        // Shown, the window goes when the print's driver closes it.
        window.release();
        return library().dialogCancelled;
    } catch (const std::exception&) {
        library().dialogCancelled = true;
        return true;
    }
}

QStringList pnlReports::Dialog::formNames()
{
    QStringList names;
    // Reads the same table the constructor uses, so a form added there is listed here too.
    for (const Panels::PanelDialog::Form& form : reportForms())
        names << form.name;
    names << kPrintProgressForm;
    return names;
}
