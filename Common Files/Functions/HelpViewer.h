#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace kvcmnfnc {

// A request for help from HTMLHelp or WinHelp. The file text "Help/PT20US.CHM>Dialog" names
// the help file and, after ">", the window type.
struct HelpRequest
{
    enum class Kind { HtmlHelp, WinHelp };

    Kind kind = Kind::HtmlHelp;
    QWidget* owner = nullptr;
    QString file;
    QString windowType;
    int command = 0;
    qint64 data = 0; // the context id for HH_HELP_CONTEXT and Context
};

// Where help requests go. The program installs its help viewer here; until then the help
// file (or, when it is missing, its folder) opens on the desktop.
namespace HelpViewer {

using Handler = std::function<bool(const HelpRequest&)>;

// Installs a handler and returns the one it replaces; an empty handler restores the default.
Handler setHandler(Handler handler);
// Splits "file>window type" and hands the request on; true when the request was served.
bool request(HelpRequest request);
// The default: opens the help file or its folder.
bool openHelpFile(const HelpRequest& request);

} // namespace HelpViewer
} // namespace kvcmnfnc
