#pragma once

#include "ProgramFixture.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>

class QFileDialog;
class Startup;
class frmMainMenu;

// The main window as the program starts it, on the default database of a private program
// folder, for the tests of the window's commands.
class StartedWindow : public ProgramFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs start-up; the window is shown and its load has run.
    frmMainMenu* start();
    // Registers a stand-in component for this test only: it is gone again after the test, so
    // the other tests of the program still find the library missing.
    void useComponent(const QString& className, std::function<QObject*()> factory);
    // The text of a language text id, as the window shows it.
    static QString text(int id, const QString& parameter = QString());
    // The texts of the message boxes shown since the last clear, one line each.
    std::string shownMessages() const;

    std::unique_ptr<Startup> m_startup;
    QPointer<frmMainMenu> m_window;

private:
    QStringList m_components;
};

// Acts on the next modal file dialog as soon as it shows; a dialog that never gets an answer
// is rejected after five seconds, so a test never hangs.
void whenFileDialogShown(std::function<void(QFileDialog*)> action);
