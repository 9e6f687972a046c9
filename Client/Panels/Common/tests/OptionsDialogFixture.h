#pragma once

#include "Dialog.h"
#include "LibraryContext.h"
#include "Options.h"
#include "SessionFixture.h"
#include "basCommon.h"
#include "vbalGrid.h"

#include <ActiveModal.h>
#include <Component.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

// A settings dialog opened by its form name on a logged-on application with private settings; the
// language file is the one the build lays out beside the programs.
struct OptionsDialogTest : ::testing::Test
{
    OptionsDialogTest()
    {
        dialog.setLanguageFile(QFileInfo(Platform::Component::registrationFile()).path() +
                               QStringLiteral("/PantrioUS.dll"));
        dialog.setApplicationServer(&session.application());
    }
    ~OptionsDialogTest() override { basCommon::Library().setApplication(nullptr); }

    TW3Lib::Options& options() { return *session.application().Options(); }

    // Shows the form; `act` runs on the window once it is up. True when it ended cancelled.
    template <typename Window>
    bool show(const QString& form, const std::function<void(Window*)>& act)
    {
        TestSupport::whenModalShownActive<Window>(act);
        return dialog.Show(form);
    }

    // A picture of the window beside the test program, for a person to look at.
    static void savePicture(QWidget* window, const QString& name)
    {
        TestSupport::savePicture(*window, name + QStringLiteral(".png"));
    }

    SessionFixture session;
    // Logged on before the dialog exists, as the program does.
    const bool loggedOn = session.logon();
    pnlCommon::Dialog dialog;
};

// Clicks a row of a grid as the user does (row counted from 1).
inline void clickRow(vbalGrid* grid, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    int left = 0, top = 0, width = 0, height = 0;
    ASSERT_TRUE(grid->CellBoundary(row, 1, left, top, width, height));
    QWidget* viewport = grid->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, modifiers,
                      viewport->mapFrom(grid, QPoint(left + 4, top + height / 2)));
}
