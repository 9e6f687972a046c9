#include "JourneyWindow.h"
#include "OnScreen.h"
#include "UserInput.h"

#include <Toolbar.h>
#include <vbalExplorerBarCtl.h>

#include <QLabel>
#include <QLineEdit>
#include <QTableView>

using namespace UserInput;

// A cook's ways through the pantry: reached from an ingredient, stocked through its dialog,
// narrowed by where things are kept, and the storage locations themselves.
class PantryJourneys : public JourneyWindow
{
protected:
    // An ingredient opened in its editor, then the editor's Pantry task.
    static void openPantryFrom(const QString& ingredient)
    {
        openIngredient(ingredient);
        ASSERT_TRUE(click("Pantry", OnScreen::first<vbalExplorerBarCtl>()));
        ASSERT_TRUE(waitForText("Total cost:")) << OnScreen::describe().toStdString();
    }
};

// The ingredient editor's Pantry task opens the pantry, empty in a fresh kitchen.
TEST_F(PantryJourneys, ThePantryOpensFromAnIngredient)
{
    ASSERT_TRUE(startProgram());
    openPantryFrom(QStringLiteral("Butter"));
    picture(QStringLiteral("pantry_empty"));
}
