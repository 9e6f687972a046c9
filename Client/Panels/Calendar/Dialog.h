#pragma once

#include "PanelDialog.h"

// Each panel library has a Dialog of its own: the namespace keeps their symbols apart when
// two libraries are loaded into one process.
namespace pnlCalendar {

// "pnlCalendar.Dialog": opens the calendar library's dialog windows by form name for the main
// window and for panels of other libraries.
class Dialog : public Panels::PanelDialog
{
    Q_OBJECT

public:
    explicit Dialog(QObject* parent = nullptr);

    // Every form name the library answers to.
    static QStringList formNames();
};

} // namespace pnlCalendar
