#include "Dialog.h"
#include "IngredientPanelFixture.h"
#include "Parameters.h"

#include <Component.h>

#include <QDir>

// The library's Dialog knows the catalogue's form names; a name whose window is not there
// yet, or an unknown one, answers "cancelled" and leaves the bag alone.
TEST_F(IngredientPanelTest, DialogAnswersCancelledForFormsWithoutAWindowAndUnknownNames)
{
    EXPECT_EQ(pnlIngredients::Dialog::formNames().size(), 16);
    EXPECT_TRUE(pnlIngredients::Dialog::formNames().contains(QStringLiteral("FindIngredients")));
    std::unique_ptr<QObject> created(
        Platform::Component::create(QStringLiteral("pnlIngredients.Dialog")));
    auto* dialog = qobject_cast<pnlIngredients::Dialog*>(created.get());
    ASSERT_NE(dialog, nullptr);
    // The files every later window of the library reads its texts from.
    const QString program = qEnvironmentVariable("PANTRIO_PROGRAM_DIR");
    dialog->setLanguageFile(QDir(program).filePath(QStringLiteral("PantrioUS.dll")));
    dialog->setResourceFile(QDir(program).filePath(QStringLiteral("GUIRes.dll")));
    dialog->setServer(&application());
    Parameters bag;
    bag.Add(QStringLiteral("Aisle"), QStringLiteral("kept"));
    for (const char* form : {"AddConversion", "addaisle", "NoSuchForm"}) {
        EXPECT_TRUE(dialog->Show(QLatin1String(form), &bag)) << form;
        EXPECT_EQ(bag.Item(1).Value().toString(), QStringLiteral("kept"));
    }
}
