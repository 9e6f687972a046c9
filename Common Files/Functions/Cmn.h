#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>

namespace kvcmnfnc {

// The toolbox object of the common functions library: files, folders, paths, the registry,
// the shell, help, the network, dates, texts and windows.
//
// Window handles: a window argument ("hWnd", a device context) is a QVariant that holds
// either a widget (QObject*) or a native window id (QWidget::winId()) as a number; 0, -1 or
// any id that names no widget of this program means "no window". Menu handles are the
// window ids of their windows. Form and control arguments are QObject pointers.
//
// Paths use "/" inside and accept "\" on input; registry key paths keep "\".
class Cmn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant Version READ version CONSTANT)

public:
    // Shell folder kinds of GetSpecialFolder (the shell's CSIDL numbers).
    enum ShellVirtualFolders {
        CSIDL__NA = -1,
        CSIDL_DESKTOP = 0,
        CSIDL_INTERNET = 1,
        CSIDL_PROGRAMS = 2,
        CSIDL_CONTROLS = 3,
        CSIDL_PRINTERS = 4,
        CSIDL_PERSONAL = 5,
        CSIDL_FAVORITES = 6,
        CSIDL_STARTUP = 7,
        CSIDL_RECENT = 8,
        CSIDL_SENDTO = 9,
        CSIDL_BITBUCKET = 10,
        CSIDL_STARTMENU = 11,
        CSIDL_DESKTOPDIRECTORY = 16,
        CSIDL_DRIVES = 17,
        CSIDL_NETWORK = 18,
        CSIDL_NETHOOD = 19,
        CSIDL_FONTS = 20,
        CSIDL_TEMPLATES = 21,
        CSIDL_COMMON_STARTMENU = 22,
        CSIDL_COMMON_PROGRAMS = 23,
        CSIDL_COMMON_STARTUP = 24,
        CSIDL_COMMON_DESKTOPDIRECTORY = 25,
        CSIDL_APPDATA = 26,
        CSIDL_PRINTHOOD = 27,
        CSIDL_ALTSTARTUP = 29,
        CSIDL_COMMON_ALTSTARTUP = 30,
        CSIDL_COMMON_FAVORITES = 31,
        CSIDL_INTERNET_CACHE = 32,
        CSIDL_COOKIES = 33,
        CSIDL_HISTORY = 34,
        CSIDL_PROGRAM_FILES_COMMON = 43,
    };
    enum EnumFileOperations { foFileMove = 1, foFileCopy = 2 };
    enum EnumFileConfirmations {
        Silent = 4,
        Rename = 8,
        NoConfirmation = 16,
        AllowUndo = 64,
        SimpleProgress = 256,
    };
    enum EnumRegistryRootKeys : quint32 {
        rrkHKeyClassesRoot = 0x80000000,
        rrkHKeyCurrentUser = 0x80000001,
        rrkHKeyLocalMachine = 0x80000002,
        rrkHKeyUsers = 0x80000003,
    };
    enum EnumRegistryValueType { rrkRegSZ = 1, rrkRegBinary = 3, rrkRegDWord = 4 };
    enum HH_CONSTANTS {
        HH_DISPLAY_TOPIC = 0,
        HH_DISPLAY_INDEX = 2,
        HH_DISPLAY_SEARCH = 3,
        HH_SET_WIN_TYPE = 4,
        HH_GET_WIN_TYPE = 5,
        HH_GET_WIN_HANDLE = 6,
        HH_DISPLAY_TEXT_POPUP = 14,
        HH_HELP_CONTEXT = 15,
        HH_TP_HELP_CONTEXTMENU = 16,
        HH_TP_HELP_WM_HELP = 17,
    };
    enum HelpConstants { Context = 1, Quit = 2, Contents = 3, Index = 3 };

    explicit Cmn(QObject* parent = nullptr);
    ~Cmn() override;

    // Files, folders and paths (CmnFiles.cpp, CmnFolders.cpp).
    Q_INVOKABLE bool FileExist(const QString& sFile);
    Q_INVOKABLE QVariant FileDelete(const QString& sFile);
    Q_INVOKABLE QVariant FileCopy(const QString& src, const QString& dst, bool failexists = true);
    Q_INVOKABLE void FolderCopy(const QString& src, const QString& dst, int optUser, int foFunc,
                                const QVariant& prompt_yn = true);
    Q_INVOKABLE int FileSize(int hfile);
    Q_INVOKABLE QString StripFileName(const QString& rsFileName);
    Q_INVOKABLE QString StripPath(const QString& sPath);
    Q_INVOKABLE QString CompactPath(const QString& sPath, const QVariant& lHDC, int lPixels);
    Q_INVOKABLE QString LetterToUNC(const QString& DriveLetter);
    Q_INVOKABLE QString GetWinDir();
    Q_INVOKABLE QString GetSysDir();
    Q_INVOKABLE QString GetTempDir();
    Q_INVOKABLE QString GetSpecialFolder(const QVariant& hWnd, int spFolder);
    Q_INVOKABLE QString BrowseFolders(const QString& strtit, const QVariant& hWnd);
    Q_INVOKABLE QString BrowseForFolderByPath(const QString& sPath, const QString& sTitle,
                                              const QVariant& hWnd);

    // Registry (CmnRegistry.cpp). `ValueData` is the default and is never changed.
    Q_INVOKABLE QVariant GetRegKeyValue(quint32 RootKey, const QString& KeyName,
                                        const QString& ValueName, const QString& ValueData);
    Q_INVOKABLE void SetRegKeyValue(quint32 RootKey, const QString& KeyName,
                                    const QString& ValueName, const QString& ValueData,
                                    int DataType = rrkRegSZ);
    Q_INVOKABLE void DelRegKey(quint32 RootKey, const QString& KeyName);
    Q_INVOKABLE void RenameRegKey(quint32 Key, const QString& SourceKey, const QString& TargetKey);

    // Shell, help and network (CmnShell.cpp).
    Q_INVOKABLE int ShellExec(const QVariant& hWnd, const QVariant& sProg);
    Q_INVOKABLE void RunShellExecute(const QString& sTopic, const QVariant& sFile,
                                     const QVariant& sParams, const QVariant& sDirectory,
                                     int nShowCmd);
    Q_INVOKABLE QVariant HTMLHelp(const QVariant& hWnd, const QString& pszFile, int uCommand,
                                  qint64 dwData);
    Q_INVOKABLE int WinHelp(const QVariant& hWnd, const QString& lpHelpFile, int wCommand,
                            qint64 dwData);
    Q_INVOKABLE bool IsOnline();
    Q_INVOKABLE bool Ping(const QString& sIP);
    // `lTime` receives the round-trip time in milliseconds, only on success.
    bool Ping(const QString& sIP, int& lTime);
    Q_INVOKABLE QString GetIP(const QString& sHost);

    // System questions, texts and dates (CmnSystem.cpp).
    Q_INVOKABLE bool IsWinNT();
    Q_INVOKABLE QString GetCurrency();
    Q_INVOKABLE QString GetGUID();
    Q_INVOKABLE QDateTime GetDate(int iDay, int iMonth, int iYear);
    QVariant version() const;
    Q_INVOKABLE bool IsEMailAddress(const QString& sEmail);
    // `sReason` receives the reason of a refusal, or an empty text on acceptance.
    bool IsEMailAddress(const QString& sEmail, QString& sReason);
    // A light reversible scrambling of short texts; it protects nothing, so never use it to
    // keep a secret.
    Q_INVOKABLE QString PassEnDecrypt(const QString& pass);

    // Windows and forms (CmnWindows.cpp, CmnForms.cpp).
    Q_INVOKABLE qint64 GetSysMenu(const QVariant& hWnd, int bRevert);
    Q_INVOKABLE int RemoveSysMenu(qint64 hMenu);
    Q_INVOKABLE void RedrawForm(const QVariant& hWnd);
    Q_INVOKABLE void InValidate(const QVariant& hWnd);
    Q_INVOKABLE QVariant AddOfficeBorder(const QVariant& hWnd);
    Q_INVOKABLE void SetNumber(QObject* NumberText, bool flag);
    Q_INVOKABLE int SeekIDInList(int id, QObject* obj);
    Q_INVOKABLE void ClearControls(QObject* frm);
    Q_INVOKABLE void DisableControls(QObject* frm);
    Q_INVOKABLE void EnableControls(QObject* frm);

    // The start folder BrowseForFolderByPath preselects for `path`.
    static QString browseStartPath(const QString& path);
};

} // namespace kvcmnfnc
