// The main program: start-up, then the main window's event loop.
#include "LocalTimeZone.h"
#include "MessageBoxes.h"
#include "MessageSink.h"
#include "PrintDialog.h"
#include "Startup.h"
#include "SystemPrintDialog.h"
#include "WidgetWindowServices.h"
#include "basMain.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <memory>

namespace {

long long steadyNanoseconds()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<long long>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

// The start-up benchmark's probe: the steady clock once the shown main window's first events
// are served, then the end.
void reportShownAndQuit()
{
    std::printf("PANTRIO_SHOWN %lld\n", steadyNanoseconds());
    std::fflush(stdout);
    QCoreApplication::quit();
}

// The start-up benchmark's probe of the first list panel: the steady clock once the window is
// shown, once the list's first rows are drawn and once its whole list is read, then the
// process's peak resident size, then the end. The panels are loaded by name, so the panel is
// found by its class name and asked through its meta-object.
class ListProbe : public QObject
{
public:
    ListProbe()
    {
        QTimer::singleShot(0, this, [] {
            std::printf("PANTRIO_SHOWN %lld\n", steadyNanoseconds());
            std::fflush(stdout);
        });
        m_check.setSingleShot(true);
        m_check.setInterval(0);
        connect(&m_check, &QTimer::timeout, this, [this] { check(); });
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || m_panel)
            return false;
        const auto* view = qobject_cast<QAbstractItemView*>(watched->parent());
        if (!view || view->viewport() != watched || !view->model() ||
            view->model()->rowCount() == 0)
            return false;
        QObject* panel = view->parent();
        while (panel && !panel->inherits("Panels::ListPanel"))
            panel = panel->parent();
        if (!panel)
            return false;
        m_panel = panel;
        // The rows are drawn once this paint is served.
        QTimer::singleShot(0, this, [this] {
            m_drawn = steadyNanoseconds();
            check();
        });
        QObject::connect(panel, SIGNAL(listFilled()), &m_check, SLOT(start()));
        return false;
    }

private:
    void check()
    {
        bool whole = false;
        if (m_drawn == 0 ||
            !QMetaObject::invokeMethod(m_panel, "listWhole", Qt::DirectConnection,
                                       Q_RETURN_ARG(bool, whole)) ||
            !whole)
            return;
        const long long listed = steadyNanoseconds();
        QFile status(QStringLiteral("/proc/self/status"));
        QByteArray peak;
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : status.readAll().split('\n')) {
                if (line.startsWith("VmHWM:"))
                    peak = line.mid(6).trimmed().split(' ').value(0);
            }
        }
        std::printf("PANTRIO_FIRST_ROWS %lld\nPANTRIO_LISTED %lld\nPANTRIO_PEAK_KIB %s\n", m_drawn,
                    listed, peak.constData());
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    QObject* m_panel = nullptr;
    long long m_drawn = 0;
    QTimer m_check;
};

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
        case Startup::Outcome::MainWindowShown: {
            std::unique_ptr<ListProbe> probe;
            if (qEnvironmentVariableIsSet("PANTRIO_QUIT_WHEN_LISTED"))
                probe = std::make_unique<ListProbe>();
            else if (qEnvironmentVariableIsSet("PANTRIO_QUIT_WHEN_SHOWN"))
                QTimer::singleShot(0, &application, reportShownAndQuit);
            exitCode = application.exec();
            break;
        }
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
