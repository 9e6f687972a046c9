// The main program: start-up, then the main window's event loop.
#include "LocalTimeZone.h"
#include "MessageBoxes.h"
#include "MessageSink.h"
#include "PrintDialog.h"
#include "Startup.h"
#include "SystemPrintDialog.h"
#include "WidgetWindowServices.h"
#include "basMain.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace {

// The start-up benchmark's probe: the steady clock once the shown main window's first events
// are served, then the end.
void reportShownAndQuit()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf(
        "PANTRIO_SHOWN %lld\n",
        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stdout);
    QCoreApplication::quit();
}

} // namespace

int main(int argc, char* argv[])
{
    Platform::pinLocalTimeZone();
    QApplication application(argc, argv);
    QApplication::setApplicationName(basMain::ProgramTitle());
    // The libraries link no widgets: they capture windows and beep through these.
    Platform::WidgetWindowServices windowServices;
    Platform::WindowServices::install(&windowServices);
    // Without a screen to show them on, dialogs would wait for ever: the default sink writes
    // to the error stream instead, and the default print dialog cancels.
    if (QGuiApplication::platformName() != QLatin1String("offscreen") &&
        QGuiApplication::platformName() != QLatin1String("minimal")) {
        Platform::MessageSink::setHandler(MessageBoxes::show);
        Reports::PrintDialog::setHandler(Reports::SystemPrintDialog::ask);
    }

    int exitCode = 0;
    {
        Startup startup(application.arguments());
        switch (startup.Run()) {
        case Startup::Outcome::MainWindowShown:
            if (qEnvironmentVariableIsSet("PANTRIO_QUIT_WHEN_SHOWN"))
                QTimer::singleShot(0, &application, reportShownAndQuit);
            exitCode = application.exec();
            break;
        case Startup::Outcome::NoMainWindow:
        case Startup::Outcome::Ended:
            exitCode = startup.exitCode();
            break;
        }
    }
    basMain::ReleaseAll();
    Platform::WindowServices::install(nullptr);
    return exitCode;
}
