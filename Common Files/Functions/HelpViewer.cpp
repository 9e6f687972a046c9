/*
 * Takes help requests, splits off the window type, converts the path and passes the result to the
 * installed handler, or to the desktop when none is set.
 */
#include "HelpViewer.h"

#include "Paths.h"
#include "ShellOpen.h"

#include <QFileInfo>

namespace kvcmnfnc::HelpViewer {

namespace {

// A local static is built on first use, so a handler can be installed even during static
// initialisation.
Handler& currentHandler()
{
    static Handler handler;
    return handler;
}

constexpr int kWinHelpQuit = 2;

} // namespace

Handler setHandler(Handler handler)
{
    Handler previous = std::move(currentHandler());
    currentHandler() = std::move(handler);
    return previous;
}

bool request(HelpRequest request)
{
    const int windowMark = request.file.indexOf(QLatin1Char('>'));
    if (windowMark >= 0) {
        request.windowType = request.file.mid(windowMark + 1);
        request.file = request.file.left(windowMark);
    }
    request.file = Platform::Paths::toInternal(request.file);
    const Handler& handler = currentHandler();
    return handler ? handler(request) : openHelpFile(request);
}

bool openHelpFile(const HelpRequest& request)
{
    if (request.kind == HelpRequest::Kind::WinHelp && request.command == kWinHelpQuit)
        return true; // nothing of ours stays open
    const QFileInfo file(request.file);
    // If /help/a.chm is missing, the target becomes /help.
    const QString target = file.isFile() ? file.absoluteFilePath() : file.absolutePath();
    if (request.file.isEmpty() || !QFileInfo(target).exists())
        return false;
    // Results above 32 mean success, as with the ShellExecute function of Windows.
    return ShellOpen::open(target) > 32;
}

} // namespace kvcmnfnc::HelpViewer
