#pragma once

#include "PanelDialog.h"

// Each panel library has a Dialog of its own: the namespace keeps their symbols apart when
// two libraries are loaded into one process.
namespace pnlSuppliers {

// "pnlSuppliers.Dialog": opens the supplier library's dialog windows by form name (exactly as
// written) for the main window and for panels of other libraries. The caller's bag goes to the
// window itself, so what the window answers is in the caller's bag afterwards. A name outside
// the table opens nothing and answers cancelled.
class Dialog : public Panels::PanelDialog
{
    Q_OBJECT

public:
    explicit Dialog(QObject* parent = nullptr);

    // Every form name the library answers to, in the order they are looked up.
    static QStringList formNames();
    // Show keeps no window once it returns, so there is nothing to let go of.
    Q_INVOKABLE void Dispose() {}
};

} // namespace pnlSuppliers
