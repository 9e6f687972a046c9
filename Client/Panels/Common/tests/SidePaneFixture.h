#pragma once

#include "Dialog.h"
#include "HelpView.h"
#include "LibraryPanelFixture.h"

// A side pane's test: the common library's panels at the help pane's width and the help pane
// bound as the main window binds it, shown at `helpHeight` once the test has its rows in place.
class SidePaneTest : public LibraryPanelTest<pnlCommon::Dialog>
{
protected:
    SidePaneTest() : LibraryPanelTest(QSize(260, 500)) {}

    void showHelpPane(int helpHeight = 560)
    {
        help = new HelpView(m_host.content);
        m_panels.emplace_back(help);
        PanelTestSupport::bindAsTheMainWindowDoes(*help, "pnlHelp", &application(),
                                                  QStringLiteral("Software\\Pantrio\\Test"));
        help->resize(260, helpHeight);
        m_host.show();
        help->show();
    }

    HelpView* help = nullptr;
};
