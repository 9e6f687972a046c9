#pragma once

#include "Dialog.h"
#include "LineDialogTestParent.h"
#include "Parameters.h"
#include "RecipeDetails.h"
#include "RecipePanelFixture.h"

#include <Database.h>
#include <Namespace.h>

#include <ModalDialogs.h>

#include <QDir>
#include <QTest>
#include <functional>

// One of the library's dialogs opened by its form name through the library's Dialog, with a
// bag, on the logged-on session of the recipe panel tests.
class RecipeDialogTest : public RecipePanelTest
{
protected:
    void SetUp() override
    {
        RecipePanelTest::SetUp();
        const QString program = qEnvironmentVariable("PANTRIO_PROGRAM_DIR");
        dialog.setServer(&application());
        dialog.setLanguageFile(QDir(program).filePath(QStringLiteral("PantrioUS.dll")));
        dialog.setResourceFile(QDir(program).filePath(QStringLiteral("GUIRes.dll")));
    }

    // Shows the form in the record mode; `act` runs on the window once it is up. True when
    // the dialog ended cancelled.
    template <typename Window>
    bool show(const QString& form, int mode, Parameters& bag,
              const std::function<void(Window*)>& act)
    {
        TestSupport::whenModalShown<Window>([act](Window* window) {
            window->activateWindow();
            if (!QTest::qWaitForWindowActive(window))
                ADD_FAILURE() << "the window did not become active";
            act(window);
        });
        dialog.setRecordMode(mode);
        return dialog.Show(form, &bag);
    }

    Dialog dialog;
};
