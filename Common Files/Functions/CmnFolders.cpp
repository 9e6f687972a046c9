// Folders of Cmn: copying folders, the system's folders and the folder browser.
#include "Cmn.h"

#include "FileOperations.h"
#include "MessageSink.h"
#include "Paths.h"
#include "Registry.h"
#include "Variant.h"
#include "WindowHandles.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace kvcmnfnc {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

bool userConfirmsFolderCopy(const QString& source, const QString& destination)
{
    Platform::MessageRequest question;
    question.caption = QStringLiteral("Copy Folder");
    question.icon = Platform::MessageRequest::Icon::Warning;
    question.buttons = Platform::MessageRequest::Buttons::YesNo;
    const QStringList lines{
        QStringLiteral("You have chosen to move / copy the folder and contents of :"),
        source,
        QString(),
        QStringLiteral("to the destination:"),
        destination,
        QString(),
        QStringLiteral("Are you sure that you want to proceed with this action?"),
    };
    question.text = lines.join(kCrLf);
    return Platform::MessageSink::show(question) == Platform::MessageAnswer::Yes;
}

QString standardFolder(QStandardPaths::StandardLocation location, const QString& below = {})
{
    const QString folder = QStandardPaths::writableLocation(location);
    return folder.isEmpty() || below.isEmpty() ? folder : folder + QLatin1Char('/') + below;
}

// The folders of this desktop that stand for the shell's folder kinds; kinds without a
// counterpart here (control panel, printers, network, drives, cookies...) have none.
QString shellFolder(int kind)
{
    switch (kind) {
    case Cmn::CSIDL_DESKTOP:
    case Cmn::CSIDL_DESKTOPDIRECTORY:
    case Cmn::CSIDL_COMMON_DESKTOPDIRECTORY:
        return standardFolder(QStandardPaths::DesktopLocation);
    case Cmn::CSIDL_PERSONAL:
        return standardFolder(QStandardPaths::DocumentsLocation);
    case Cmn::CSIDL_PROGRAMS:
    case Cmn::CSIDL_STARTMENU:
    case Cmn::CSIDL_COMMON_PROGRAMS:
    case Cmn::CSIDL_COMMON_STARTMENU:
        return standardFolder(QStandardPaths::ApplicationsLocation);
    case Cmn::CSIDL_STARTUP:
    case Cmn::CSIDL_COMMON_STARTUP:
    case Cmn::CSIDL_ALTSTARTUP:
    case Cmn::CSIDL_COMMON_ALTSTARTUP:
        return standardFolder(QStandardPaths::GenericConfigLocation, QStringLiteral("autostart"));
    case Cmn::CSIDL_BITBUCKET:
        return standardFolder(QStandardPaths::GenericDataLocation, QStringLiteral("Trash"));
    case Cmn::CSIDL_FONTS:
        return standardFolder(QStandardPaths::FontsLocation);
    case Cmn::CSIDL_TEMPLATES:
        return QDir::homePath() + QStringLiteral("/Templates");
    case Cmn::CSIDL_APPDATA:
        return standardFolder(QStandardPaths::GenericDataLocation);
    case Cmn::CSIDL_INTERNET_CACHE:
        return standardFolder(QStandardPaths::GenericCacheLocation);
    default:
        return QString();
    }
}

// The common program files folder as the machine's settings give it.
QString commonFilesFolder()
{
    QString folder;
    Platform::Registry::read(Platform::Registry::LocalMachine,
                             QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion"),
                             QStringLiteral("CommonFilesDir"), folder);
    while (folder.size() > 2 && folder.back() < QLatin1Char(' '))
        folder.chop(1);
    return Platform::Paths::toInternal(folder);
}

QString browseForFolder(const QString& title, const QVariant& owner, const QString& start)
{
    QFileDialog dialog(windowOf(owner), title, start);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

} // namespace

void Cmn::FolderCopy(const QString& src, const QString& dst, int optUser, int foFunc,
                     const QVariant& prompt_yn)
{
    const bool prompt = Vb::isBlank(prompt_yn) || prompt_yn.toBool();
    if (prompt && !userConfirmsFolderCopy(src, dst))
        return;
    if (foFunc != foFileMove && foFunc != foFileCopy)
        return;
    // As with the shell, the outcome is not reported.
    FileOperations::transfer(Platform::Paths::toInternal(src), Platform::Paths::toInternal(dst),
                             optUser, foFunc == foFileMove);
}

QString Cmn::LetterToUNC(const QString& DriveLetter)
{
    Q_UNUSED(DriveLetter);
    // No drive letters stand for network connections here.
    return QStringLiteral("Drive Letter Not Found");
}

QString Cmn::GetWinDir()
{
    return QStringLiteral("/etc"); // where the system's own settings live
}

QString Cmn::GetSysDir()
{
    return QStringLiteral("/usr/lib"); // where the system's own libraries live
}

QString Cmn::GetTempDir()
{
    return Platform::Paths::privateTempFolder() + QLatin1Char('/');
}

QString Cmn::GetSpecialFolder(const QVariant& hWnd, int spFolder)
{
    Q_UNUSED(hWnd);
    const QString folder =
        spFolder == CSIDL_PROGRAM_FILES_COMMON ? commonFilesFolder() : shellFolder(spFolder);
    // No folder stays empty, so that nobody takes the root folder for it.
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

QString Cmn::BrowseFolders(const QString& strtit, const QVariant& hWnd)
{
    // The user's own folder, not wherever the program was started from.
    return browseForFolder(strtit, hWnd, QDir::homePath());
}

QString Cmn::BrowseForFolderByPath(const QString& sPath, const QString& sTitle,
                                   const QVariant& hWnd)
{
    return browseForFolder(sTitle, hWnd, browseStartPath(sPath));
}

QString Cmn::browseStartPath(const QString& path)
{
    const QString start = Platform::Paths::toInternal(path);
    if (start.isEmpty() || start == QLatin1String("/"))
        return QStringLiteral("/"); // the root is the one drive here and keeps its separator
    if (start.endsWith(QLatin1Char('/')))
        return start.left(start.size() - 1);
    return start;
}

} // namespace kvcmnfnc
