#include "UpdateUtility.h"

#include "Application.h"
#include "Options.h"
#include "Swallowed.h"
#include "basMain.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

namespace {

UpdateUtility::UrlOpener& urlOpener()
{
    static UpdateUtility::UrlOpener opener = [](const QUrl& url) {
        return QDesktopServices::openUrl(url);
    };
    return opener;
}

} // namespace

UpdateUtility::UrlOpener UpdateUtility::setUrlOpener(UrlOpener opener)
{
    UrlOpener previous = urlOpener();
    urlOpener() = std::move(opener);
    return previous;
}

QString UpdateUtility::UtilityProgram()
{
    const QString folder = basMain::Globals().UpdateUtilityPath;
    if (folder.trimmed().isEmpty())
        return QString();
    const QFileInfo program(folder + QStringLiteral("kvupdate"));
    // Only an ordinary executable file is ever started.
    if (!program.isFile() || !program.isExecutable())
        return QString();
    return program.absoluteFilePath();
}

QString UpdateUtility::UpdaterCommandLine(qint16 Flag)
{
    const basMain::ProgramValues& values = basMain::Globals();
    const QStringList fields = {
        basMain::ProgramTitle(),
        QString::number(basMain::VersionMajor()) + QString::number(basMain::VersionMinor()) +
            QString::number(basMain::VersionRevision()),
        values.PackageCode,
        values.UpgradeCode,
        QString::number(values.Edition),
        values.VersionText,
        basMain::ExecutablePath(),
        QString::number(Flag),
    };
    return fields.join(QLatin1Char('|'));
}

void UpdateUtility::openUpdatePage()
{
    const basMain::ProgramValues& values = basMain::Globals();
    if (!values.Application)
        return;
    const QUrl address(values.Application->Options()->UpdateURL().trimmed());
    // Only a web page is opened: the address is a setting anyone can edit.
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return;
    if (urlOpener())
        urlOpener()(address);
}

void UpdateUtility::RunUpdateUtility(qint16 Flag)
{
    const auto run = [&] {
        const QString program = UtilityProgram();
        if (program.isEmpty()) {
            openUpdatePage();
            return;
        }
        // The argument goes to the program as one item of its argument list: no shell ever
        // sees the "|" separators.
        qint64 pid = 0;
        if (!QProcess::startDetached(program, {UpdaterCommandLine(Flag)}, basMain::ProgramFolder(),
                                     &pid))
            return;
        if (Flag == 0)
            return;
        // The utility's window cannot be looked for across programs here; its process stands
        // for it: started means shown, ended means closed.
        for (int waited = 0; isRunning(pid) && waited <= kCloseLimitMilliseconds;
             waited += kStepMilliseconds)
            pauseServingEvents(kStepMilliseconds);
    };
    Platform::guardCommand("run the update utility",
                           "the update check is optional: start-up goes on", run);
}

bool UpdateUtility::isRunning(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
        return false;
    // "pid (name) state ...": an ended process that is not reaped yet counts as ended.
    const QByteArray line = stat.readAll();
    const int close = line.lastIndexOf(')');
    return close >= 0 && close + 2 < line.size() && line.at(close + 2) != 'Z' &&
           line.at(close + 2) != 'X';
}

void UpdateUtility::pauseServingEvents(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}
