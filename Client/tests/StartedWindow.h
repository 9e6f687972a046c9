#pragma once

#include "ProgramFixture.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

class CommandBarButton;
class Startup;
class frmMainMenu;

// The main window as the program starts it, on the default database of a private program
// folder that holds the built program's pictures and menus, for the tests of the window.
class StartedWindow : public ProgramFixture
{
protected:
    StartedWindow();
    ~StartedWindow() override;

    void SetUp() override;
    void TearDown() override;

    // Runs start-up; the window is shown and its load has run.
    frmMainMenu* start();
    // Deletes the window and start-up, as at the end of a test.
    void deleteWindow();
    // Deletes the window and lets start-up's objects go, so that the test can start again.
    void stop();
    // Copies a folder of the built program folder into this test's program folder.
    void copyProgramFolder(const QString& relative);
    // Loads the common panel library, whose home page and help pane then replace for good the
    // stand-ins that tests register for them: only for a test that runs in a process of its own.
    static void loadCommonPanels();
    // Registers a stand-in component for this test only: it is gone again after the test, so
    // the other tests of the program still find the library missing.
    void useComponent(const QString& className, std::function<QObject*()> factory);
    // Shows a panel by its class name and gives the panel shown, as the type it stands in as.
    template <typename Panel = QWidget> Panel* show(const QString& name)
    {
        showPanel(name);
        return qobject_cast<Panel*>(activePanel());
    }
    // Puts the keyboard focus inside a panel, as a click into it does.
    void focus(QWidget* panel);
    // A button of the main menu's bars, by its key.
    CommandBarButton* button(const QString& key) const;
    // The "Link" of the page shown last.
    QString shownLink() const;
    // The text of a language text id, as the window shows it.
    static QString text(int id, const QString& parameter = QString());
    // What a person could not read in the window's bars at its present size: items that overlap
    // or reach past their bar's edge, a menu that wraps, no content area. Empty when all is well.
    QStringList unreadableBars() const;

    std::unique_ptr<Startup> m_startup;
    QPointer<frmMainMenu> m_window;

private:
    void showPanel(const QString& name);
    QObject* activePanel() const;

    QStringList m_components;
};
