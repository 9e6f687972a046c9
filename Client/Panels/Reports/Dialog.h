#pragma once

#include "PanelDialog.h"

// The namespace keeps this library's Dialog apart from the other libraries' in one process.
namespace pnlReports {

// "pnlReports.Dialog": opens the reports library's dialog windows by form name.
class Dialog : public Panels::PanelDialog
{
    Q_OBJECT

public:
    explicit Dialog(QObject* parent = nullptr);

    // The print progress is modeless: it answers "not cancelled" at once, so the print goes on.
    // Its window is not built yet; the print runs without a bar and the main window stays usable.
    bool Show(const QString& FormName, ::Parameters* Parameters = nullptr) override;

    // Every form name the library answers to.
    static QStringList formNames();
};

} // namespace pnlReports
