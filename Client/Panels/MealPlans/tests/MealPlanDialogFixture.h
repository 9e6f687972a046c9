#pragma once

#include "Dialog.h"
#include "Parameters.h"
#include "SessionFixture.h"

#include <ActiveModal.h>
#include <TestSupport.h>

#include <QLatin1String>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

// The meal plan library's dialogs opened through its Dialog as the main window opens them:
// on a logged-on copy of the shipped databases, with the program folder's texts.
class MealPlanDialogTest : public ::testing::Test
{
protected:
    void SetUp() override;

    TW3Lib::Application& application() { return m_session.application(); }
    void execute(const QString& statement, const QVariantList& parameters = {});
    // The id of the newest row of that name in a table.
    qint32 idOf(const char* table, const QString& name);

    // Opens the form in that mode with the bag; `act` runs on the window once it is up and
    // active, as a user's is. True when the dialog ended cancelled (or never showed).
    template <class Window>
    bool show(const char* form, int mode, const std::function<void(Window*)>& act)
    {
        TestSupport::whenModalShownActive<Window>(act);
        dialog.setRecordMode(mode);
        return dialog.Show(QLatin1String(form), &bag);
    }
    // Saves a picture of the window beside the test program, for a person to look at.
    static void savePicture(QWidget& window, const QString& name)
    {
        TestSupport::savePicture(window, name);
    }

    SessionFixture m_session;
    pnlMealPlans::Dialog dialog;
    Parameters bag;
    TestSupport::MessageRecorder messages;
};
