#include "StartedWindow.h"

#include "CommandBarButtons.h"
#include "Component.h"
#include "Helper.h"
#include "MainMenu.h"
#include "Parameters.h"
#include "Startup.h"
#include "basMain.h"
#include "frmMainMenu.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace {

void copyFolder(const QString& from, const QString& to)
{
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        const QString target = to + source.mid(from.size());
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(source, target);
    }
}

} // namespace

// Out of line, where start-up's class is complete.
StartedWindow::StartedWindow() = default;
StartedWindow::~StartedWindow() = default;

void StartedWindow::SetUp()
{
    ProgramFixture::SetUp();
    for (const char* folder : {"Media/UI", "Media/Menus"})
        copyProgramFolder(QLatin1String(folder));
}

void StartedWindow::TearDown()
{
    deleteWindow();
    ProgramFixture::TearDown();
    // An empty factory makes the class unknown again.
    for (const QString& className : m_components)
        Platform::Component::registerClass(className, {});
}

void StartedWindow::copyProgramFolder(const QString& relative)
{
    copyFolder(builtProgramFolder() + QLatin1Char('/') + relative,
               programFolder() + QLatin1Char('/') + relative);
}

void StartedWindow::useComponent(const QString& className, std::function<QObject*()> factory)
{
    Platform::Component::registerClass(className, std::move(factory));
    m_components << className;
}

frmMainMenu* StartedWindow::start()
{
    m_startup = std::make_unique<Startup>(QStringList{QStringLiteral("Pantrio")});
    m_startup->setLockFolder(lockFolder());
    EXPECT_EQ(m_startup->Run(), Startup::Outcome::MainWindowShown);
    m_window = qobject_cast<frmMainMenu*>(m_startup->mainWindow());
    QCoreApplication::processEvents();
    m_messages.clear();
    return m_window.data();
}

void StartedWindow::deleteWindow()
{
    delete m_window.data();
    m_startup.reset();
}

void StartedWindow::stop()
{
    deleteWindow();
    basMain::ReleaseAll();
    basMain::Globals() = basMain::ProgramValues();
}

void StartedWindow::showPanel(const QString& name)
{
    m_window->ShowPanel(name);
}

QObject* StartedWindow::activePanel() const
{
    return m_window->ActivePanel();
}

void StartedWindow::focus(QWidget* panel)
{
    m_window->activateWindow();
    panel->setFocusPolicy(Qt::StrongFocus);
    panel->setFocus();
}

CommandBarButton* StartedWindow::button(const QString& key) const
{
    return m_window->mainMenu()->Buttons()->Item(key);
}

QString StartedWindow::shownLink() const
{
    return m_window->navigationParameters()->valueOr(QStringLiteral("Link")).toString();
}

QString StartedWindow::text(int id, const QString& parameter)
{
    auto* helper = basMain::Globals().Helper.data();
    return helper ? helper->Translate(id, nullptr, QString(), false,
                                      parameter.isEmpty() ? QVariant() : QVariant(parameter))
                  : QString();
}
