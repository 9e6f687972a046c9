#pragma once

#include "PanelDialog.h"

// Each panel library has a Dialog of its own: the namespace keeps their symbols apart when
// two libraries are loaded into one process.
namespace pnlCabinet {

// "pnlCabinet.Dialog": opens the pantry library's dialog windows by form name for the main
// window and for panels of other libraries.
class Dialog : public Panels::PanelDialog
{
    Q_OBJECT

public:
    // The pantry library's own record mode beside add and edit: a stock entry that shows the
    // quantity only.
    static constexpr int RecordShowQuantity = 4;

    explicit Dialog(QObject* parent = nullptr);

    // Every form name the library answers to.
    static QStringList formNames();
};

} // namespace pnlCabinet
