#pragma once

#include "Dialog.h"
#include "IngredientPanelFixture.h"
#include "Parameters.h"

#include <TestSupport.h>

#include <QLatin1String>

// The library's dialogs opened through its Dialog with a bag, on the session fixture's
// databases in metric units, with a panel bound as the host binds one.
class IngredientDialogTest : public IngredientPanelTest
{
protected:
    void SetUp() override;

    // Opens the form with the bag; `act` runs on the window once it is up and active. True
    // when the dialog ended cancelled (or never showed).
    template <class Window> bool show(const char* form, const std::function<void(Window*)>& act)
    {
        whenShownActive(act);
        return dialog.Show(QLatin1String(form), &bag);
    }

    pnlIngredients::Dialog dialog;
    Parameters bag;
    TestSupport::MessageRecorder messages;
};
