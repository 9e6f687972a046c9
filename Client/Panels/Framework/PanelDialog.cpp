/*
 * Opens a library's dialog windows by form name and reports whether they were cancelled. Show
 * passes to the virtual showForm, which finds the name in the form table, creates the window,
 * hands it the record mode and the caller's bag, and runs it. The outcome travels through the
 * library's dialogCancelled flag, not through a return value of the window. The language, resource
 * and server properties read and write the shared LibraryContext.
 */
#include "PanelDialog.h"

#include "Application.h"
#include "CrashReport.h"
#include "DialogWindow.h"
#include "LibraryContext.h"
#include "Parameters.h"

#include <Helper.h>
#include <MessageSink.h>

#include <exception>
#include <memory>

namespace Panels {

PanelDialog::WindowFactory
PanelDialog::windowNamed(const QString& name,
                         std::initializer_list<std::pair<const char*, WindowFactory>> windows)
{
    // Entries are tried in order, so the first of two equal names wins.
    for (const auto& [formName, create] : windows) {
        if (name == QLatin1String(formName))
            return create;
    }
    return nullptr;
}

PanelDialog::PanelDialog(LibraryContext& library, std::vector<Form> forms, QObject* parent)
    : QObject(parent), m_library(library), m_forms(std::move(forms))
{
    CrashReport::install();
}

PanelDialog::~PanelDialog()
{
    CrashReport::remove();
}

QString PanelDialog::VERSION() const
{
    return m_library.version();
}

QString PanelDialog::languageFile() const
{
    return m_library.languageFile;
}

void PanelDialog::setLanguageFile(const QString& file)
{
    m_library.languageFile = file;
}

QString PanelDialog::resourceFile() const
{
    return m_library.resourceFile;
}

void PanelDialog::setResourceFile(const QString& file)
{
    m_library.resourceFile = file;
}

QObject* PanelDialog::server() const
{
    return m_library.application();
}

void PanelDialog::setServer(QObject* application)
{
    m_library.setApplication(application);
}

const PanelDialog::Form* PanelDialog::formNamed(const QString& name) const
{
    for (const Form& form : m_forms) {
        if (form.name == name)
            return &form;
    }
    return nullptr;
}

bool PanelDialog::isNotBuilt(const QString& name) const
{
    const Form* form = formNamed(name);
    // True only for a name that is in the table with an empty factory; an unknown name gives false
    // and so brings no message.
    return form && !form->create;
}

// A form the library names but does not have yet answers as cancelled, and says why, so that
// the user who asked for it is not left wondering.
void PanelDialog::tellNotInstalled() const
{
    constexpr int kNotInstalledText = 46623;
    Platform::MessageRequest message;
    message.text = m_library.helper()->Translate(kNotInstalledText);
    message.icon = Platform::MessageRequest::Icon::Information;
    Platform::MessageSink::show(message);
}

DialogWindow* PanelDialog::createWindow(const QString& name) const
{
    const Form* form = formNamed(name);
    return form && form->create ? form->create(m_library) : nullptr;
}

bool PanelDialog::Show(const QString& FormName, ::Parameters* Parameters)
{
    return showForm(FormName, Parameters);
}

bool PanelDialog::showForm(const QString& FormName, ::Parameters* Parameters)
{
    try {
        // Renewed before the window is created, so the factory already finds the helper in the
        // library.
        const bool hasHelper = m_library.renewHelper() != nullptr;
        // Owned here, so the window is deleted on each way out, a throw from ShowForm included.
        std::unique_ptr<DialogWindow> window(createWindow(FormName));
        m_parameters = Parameters;
        if (!hasHelper || !window) {
            // The message text comes from the helper's Translate, so without a helper the call
            // ends as cancelled with no message.
            if (hasHelper && isNotBuilt(FormName))
                tellNotInstalled();
            m_library.dialogCancelled = true;
            return true;
        }
        // Cleared before the window runs; otherwise a true left by an earlier dialog would be
        // returned below as this one's answer.
        m_library.dialogCancelled = false;
        window->setRecordMode(m_recordMode);
        window->setParameters(Parameters);
        window->ShowForm();
        return m_library.dialogCancelled;
    } catch (const std::exception&) {
        // A failure sets the flag as well as the result, so code reading either one sees a
        // cancelled dialog.
        m_library.dialogCancelled = true;
        return true;
    }
}

} // namespace Panels
