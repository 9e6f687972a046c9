#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QObject;
class QWidget;
class SingleInstance;
class frmSplash;

// The program's start-up: creates the common functions, resource and business components by
// name, fixes the program-wide values, refuses a second instance, records the version and
// carries the previous version's settings over, runs the optional update check, shows the
// splash window, opens the database and shows the main window.
class Startup
{
public:
    enum class Outcome {
        MainWindowShown, // the program goes on in the main window's event loop
        NoMainWindow,    // everything before the main window ran; nothing is left to show
        Ended,           // start-up stopped: a component is missing or another instance runs
    };

    // Creates the main window by its class; nullptr while there is none.
    using MainWindowFactory = std::function<QWidget*()>;

    // `arguments` are the program's (the first is the program itself).
    explicit Startup(const QStringList& arguments);
    ~Startup();

    // Where the single-instance lock lives; empty means the user's runtime folder.
    void setLockFolder(const QString& folder) { m_lockFolder = folder; }
    void setMainWindowFactory(MainWindowFactory factory)
    {
        m_createMainWindow = std::move(factory);
    }
    // How components are created by name ("Library.Class"); tests leave some out.
    using ComponentCreator = std::function<QObject*(const QString& className)>;
    void setComponentCreator(ComponentCreator creator) { m_createComponent = std::move(creator); }

    Outcome Run();
    int exitCode() const { return m_exitCode; }
    QWidget* mainWindow() const { return m_mainWindow; }
    // The database path start-up opened ("" for the default one) and what the opening gave.
    QString databaseArgument() const { return m_databaseArgument; }
    bool databaseOpened() const { return m_databaseOpened; }

    // The main window's class name: the main window registers itself under it.
    static QString MainWindowClass();
    static QWidget* CreateMainWindowByClass();
    // The command line with blanks trimmed, or empty when it names no ordinary, visible file.
    static QString DatabaseFromCommandLine(const QStringList& arguments);

private:
    bool createCommonFunctions();
    bool createHelper();
    bool checkSingleInstance();
    bool createApplication();
    void stampVersion();
    void readInstallerCodes();
    void runUpdateCheck();
    void showSplash();
    void openStartDatabase();
    void preloadIngredients();
    bool showMainWindow();
    void closeSplash();
    // A panel library that failed badly last time left a note; it is shown once, now.
    void reportLastCrash();

    void fatalMissingComponent(const QString& what);
    QString translate(int id, const QString& param = QString()) const;
    template <typename T> T* createByName(const QString& className) const;

    QStringList m_arguments;
    QString m_lockFolder;
    MainWindowFactory m_createMainWindow;
    ComponentCreator m_createComponent;
    std::unique_ptr<SingleInstance> m_instance;
    QPointer<frmSplash> m_splash;
    QPointer<QWidget> m_mainWindow;
    QString m_databaseArgument;
    bool m_databaseOpened = false;
    int m_exitCode = 0;
};
