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

    // Every form name the library answers to.
    static QStringList formNames();

protected:
    // The print progress is modeless: it answers "not cancelled" at once, so the print goes on,
    // and the window stays open until the print's driver closes it.
    bool showForm(const QString& FormName, ::Parameters* Parameters) override;

private:
    bool showPrintProgress(::Parameters* parameters);
};

} // namespace pnlReports
