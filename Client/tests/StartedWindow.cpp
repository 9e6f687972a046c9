#include "StartedWindow.h"

#include "CommandBarButtons.h"
#include "Component.h"
#include "Helper.h"
#include "MainMenu.h"
#include "Neobar.h"
#include "NeobarItem.h"
#include "NeobarItems.h"
#include "Parameters.h"
#include "Startup.h"
#include "Toolbar.h"
#include "ToolbarItem.h"
#include "ToolbarItems.h"
#include "ToolbarTab.h"
#include "ToolbarTabs.h"
#include "basMain.h"
#include "frmMainMenu.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLibrary>
#include <QMenuBar>
#include <optional>

namespace {

// Copies the files of a folder tree. The part of a path after `from` is kept: with from "/b/UI",
// the file "/b/UI/x/a.png" goes to `to` + "/x/a.png". Folders are made on the way, so an empty one
// is not copied. QFile::copy does not overwrite a file already there.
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

// Gives position and size, such as "10,0 80x24".
QString describe(const QRect& area)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(area.x())
        .arg(area.y())
        .arg(area.width())
        .arg(area.height());
}

// The areas of the navigation bar's items and the address box, by key.
QList<QPair<QString, QRect>> navigationAreas(frmMainMenu& window)
{
    QList<QPair<QString, QRect>> areas;
    Neobar* bar = window.navigationBar();
    // Item areas and the address box must share the bar's coordinates, since they are compared
    // with each other and with the bar's rect.
    for (NeobarItem* item : bar->Items())
        areas.append({item->Key(), bar->itemArea(*item)});
    areas.append({QStringLiteral("address box"), window.addressBox()->geometry()});
    return areas;
}

QStringList unreadableNavigation(frmMainMenu& window)
{
    QStringList faults;
    const QList<QPair<QString, QRect>> areas = navigationAreas(window);
    const QRect bar = window.navigationBar()->rect();
    for (qsizetype index = 0; index < areas.size(); ++index) {
        const auto& [key, area] = areas.at(index);
        if (!bar.contains(area))
            faults << key + QStringLiteral(" at ") + describe(area) + QStringLiteral(" leaves ") +
                          describe(bar);
        // Starts after the current item, so a pair that overlaps is reported once. Areas that
        // merely touch do not intersect.
        for (qsizetype other = index + 1; other < areas.size(); ++other)
            if (area.intersects(areas.at(other).second))
                faults << key + QStringLiteral(" overlaps ") + areas.at(other).first;
    }
    return faults;
}

QStringList unreadableToolbar(frmMainMenu& window)
{
    QStringList faults;
    Toolbar* toolbar = window.toolbar();
    for (ToolbarTab* tab : toolbar->Tabs()) {
        // A tab is an entry with bounds of its own, so it is measured along with its items.
        QList<ToolbarEntry*> entries{tab};
        for (ToolbarItem* item : tab->Items())
            entries << item;
        // QRect::right is the last column inside the area: in a toolbar 800 wide, 799 still fits
        // and 800 is a fault.
        for (ToolbarEntry* entry : std::as_const(entries))
            if (entry->bounds().right() >= toolbar->width())
                faults << entry->Key() + QStringLiteral(" reaches past the toolbar");
    }
    return faults;
}

QStringList unreadableMenu(frmMainMenu& window)
{
    QStringList faults;
    auto* menu = window.mainMenu()->findChild<QMenuBar*>();
    if (!menu)
        return {QStringLiteral("no menu bar")};
    // The top of the first visible entry sets the row; an entry with another top has wrapped onto
    // a further line.
    std::optional<int> row;
    for (QAction* action : menu->actions()) {
        if (!action->isVisible())
            continue;
        const QRect area = menu->actionGeometry(action);
        if (!row)
            row = area.top();
        if (area.top() != *row || area.right() >= menu->width())
            faults << action->text() + QStringLiteral(" wraps or is cut off");
    }
    return faults;
}

} // namespace

// Out of line, where start-up's class is complete.
StartedWindow::StartedWindow() = default;
StartedWindow::~StartedWindow() = default;

void StartedWindow::SetUp()
{
    ProgramFixture::SetUp();
    // The base SetUp comes first, since these folders are copied into the program folder it
    // provides.
    for (const char* folder : {"Media/UI", "Media/Menus"})
        copyProgramFolder(QLatin1String(folder));
}

void StartedWindow::TearDown()
{
    // The window and start-up go while the program folder and the rest of the fixture still stand.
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

void StartedWindow::loadCommonPanels()
{
    QLibrary common(Platform::Component::libraryFileFor(QStringLiteral("pnlCommon")));
    // The assertion leaves only this function, so a caller goes on after a failed load unless it
    // checks for one. The library stays loaded when the QLibrary object goes.
    ASSERT_TRUE(common.load()) << qPrintable(common.errorString());
}

void StartedWindow::useComponent(const QString& className, std::function<QObject*()> factory)
{
    Platform::Component::registerClass(className, std::move(factory));
    // Remembered so that TearDown can take the registration back.
    m_components << className;
}

frmMainMenu* StartedWindow::start()
{
    m_startup = std::make_unique<Startup>(QStringList{QStringLiteral("Pantrio")});
    m_startup->setLockFolder(lockFolder());
    // EXPECT rather than ASSERT, because gtest's fatal assertions need a function that returns
    // void. After a failure the returned window may be null, so callers check it.
    EXPECT_EQ(m_startup->Run(), Startup::Outcome::MainWindowShown);
    m_window = qobject_cast<frmMainMenu*>(m_startup->mainWindow());
    QCoreApplication::processEvents();
    // Messages from start-up are dropped, so a test sees those its own actions cause.
    m_messages.clear();
    return m_window.data();
}

void StartedWindow::deleteWindow()
{
    // The QPointer turns null with the window, so a second call, as from TearDown after stop,
    // deletes nothing.
    delete m_window.data();
    m_startup.reset();
}

void StartedWindow::stop()
{
    // The window and start-up go before the global objects are released. The globals then return
    // to their initial values, so the next start does not see those of the last.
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
    // A widget receives the keyboard focus only while its window is the active one.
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
    // Without a helper, as before start or after stop, the text is empty. An empty parameter is
    // passed as an invalid QVariant, meaning none, not as an empty string.
    return helper ? helper->Translate(id, nullptr, QString(), false,
                                      parameter.isEmpty() ? QVariant() : QVariant(parameter))
                  : QString();
}

QStringList StartedWindow::unreadableBars() const
{
    // Returns at once, since the checks below dereference the window.
    if (!m_window)
        return {QStringLiteral("no window")};
    QStringList faults =
        unreadableNavigation(*m_window) + unreadableToolbar(*m_window) + unreadableMenu(*m_window);
    if (m_window->contentArea()->height() <= 0)
        faults << QStringLiteral("no content area");
    return faults;
}
