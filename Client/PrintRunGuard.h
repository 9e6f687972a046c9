#pragma once

#include <QPointer>

class frmMainMenu;

// Ends a print run's progress window however the run ended. The window keeps the main window
// disabled until it is closed, which AfterPrint does; a print that returns without AfterPrint
// (a failure after BeforePrint, a cancel) would leave the whole program disabled.
class PrintRunGuard
{
public:
    explicit PrintRunGuard(frmMainMenu& window);
    ~PrintRunGuard();
    PrintRunGuard(const PrintRunGuard&) = delete;
    PrintRunGuard& operator=(const PrintRunGuard&) = delete;

private:
    QPointer<frmMainMenu> m_window;
    bool m_wasEnabled;
};
