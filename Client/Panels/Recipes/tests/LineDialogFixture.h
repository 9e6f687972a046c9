#pragma once

#include "Dialog.h"
#include "LineDialogTestParent.h"
#include "RecipePanelFixture.h"

#include <ActiveModal.h>

#include <QTest>
#include <functional>

// The recipe line dialogs opened through the library's Dialog with a bag, on the session
// fixture's database with sample ingredients and preparations added.
class LineDialogTest : public RecipePanelTest
{
protected:
    void SetUp() override;

    // Opens the form with the bag; `act` runs on the window once it is up and active.
    // True when the dialog ended cancelled (or never showed).
    template <typename Window>
    bool show(const QString& form, Parameters& bag, int mode,
              const std::function<void(Window*)>& act)
    {
        TestSupport::whenModalShownActive<Window>(act);
        dialog.setRecordMode(mode);
        return dialog.Show(form, &bag);
    }

    // The bag the recipe editor passes to add an ingredient line.
    void fillAddBag(Parameters& bag);
    // The names of a bag's entries, in order.
    static QStringList names(const Parameters& bag);

    pnlRecipes::Dialog dialog;
    LineDialogTestParent parent;
    qint32 milk = 0;
    qint32 warmed = 0;
    static constexpr qint32 kCup = 13;      // US cup of the shipped units
    static constexpr qint32 kServing = 118; // a unit of every measure system
};
