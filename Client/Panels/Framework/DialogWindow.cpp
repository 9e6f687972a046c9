#include "DialogWindow.h"

#include "Helper.h"
#include "LibraryContext.h"
#include "Parameters.h"

namespace Panels {

DialogWindow::DialogWindow(LibraryContext& library, QWidget* parent)
    : QDialog(parent), m_library(library)
{
}

void DialogWindow::ShowForm()
{
    if (Resource::Helper* helper = m_library.helper())
        helper->TranslateForm(this);
    readInputs();
    if (!m_skipShowing)
        exec();
}

void DialogWindow::done(int result)
{
    m_library.dialogCancelled = result != QDialog::Accepted;
    QDialog::done(result);
}

} // namespace Panels
