/*
 * Runs the life of a panel library's window: translate, read the inputs, show, and record in the
 * library whether it was cancelled.
 */
#include "DialogWindow.h"

#include "Application.h"
#include "FlatControl.h"
#include "Helper.h"
#include "LibraryContext.h"
#include "Options.h"
#include "Parameters.h"

namespace Panels {

DialogWindow::DialogWindow(LibraryContext& library, QWidget* parent)
    : QDialog(parent), m_library(library)
{
}

DialogWindow::~DialogWindow() = default;

void DialogWindow::flattenCombos(const QList<QComboBox*>& combos)
{
    TW3Lib::Application* application = library().application();
    if (!application || !application->Options()->PerformanceFlatCombos())
        return;
    for (QComboBox* combo : combos) {
        auto decoration = std::make_unique<kvcmctl1::FlatControl>();
        decoration->Attach(combo, false, false, QString(), QString());
        // The window owns the decorations, and they are destroyed before its child boxes.
        m_flatCombos.push_back(std::move(decoration));
    }
}

void DialogWindow::ShowForm()
{
    if (Resource::Helper* helper = m_library.helper())
        helper->TranslateForm(this);
    // Reading comes after the translation, so texts set by readInputs are not translated over.
    readInputs();
    // When showing is skipped, done() does not run, so readInputs itself must leave the right
    // cancel flag.
    if (!m_skipShowing)
        exec();
}

void DialogWindow::ShowInPlace()
{
    setWindowFlags(Qt::Widget);
    if (Resource::Helper* helper = m_library.helper())
        helper->TranslateForm(this);
    m_skipShowing = false;
    readInputs();
    if (!m_skipShowing)
        show();
}

void DialogWindow::done(int result)
{
    // Set before the base call, whose accepted and rejected signals may lead a handler to read the
    // flag.
    m_library.dialogCancelled = result != QDialog::Accepted;
    QDialog::done(result);
}

} // namespace Panels
