#pragma once

#include "PanelDialog.h"

// Each panel library has a Dialog of its own: the namespace keeps their symbols apart when
// two libraries are loaded into one process.
namespace pnlCommon {

// "pnlCommon.Dialog": opens the common library's dialog windows by form name. Unlike the
// other libraries' Dialog, it refuses a Server that is not the business Application, and
// each one reads the system's icon size when it is made.
class Dialog : public Panels::PanelDialog
{
    Q_OBJECT
    Q_PROPERTY(QObject* Server READ server WRITE setApplicationServer)

public:
    explicit Dialog(QObject* parent = nullptr);

    // Raises KvError 13 (type mismatch) for anything but the business Application.
    void setApplicationServer(QObject* application);

    // Every form name the library answers to, in the order they are looked up.
    static QStringList formNames();
};

} // namespace pnlCommon
