#pragma once

#include "PanelDialog.h"

// Each panel library has a Dialog of its own: the namespace keeps their symbols apart when
// two libraries are loaded into one process.
namespace pnlCookbooks {

// "pnlCookbooks.Dialog": opens the cookbook library's chapter dialogs by form name.
class Dialog : public Panels::PanelDialog
{
    Q_OBJECT

public:
    explicit Dialog(QObject* parent = nullptr);
};

} // namespace pnlCookbooks
