#include "JourneyWindow.h"
#include "OnScreen.h"
#include "UserInput.h"

#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTableView>

using namespace UserInput;

// A cook's ways through the techniques: writing one with its steps, finding it in the list,
// and learning that a technique a recipe uses stays.
class TechniqueJourneys : public JourneyWindow
{
protected:
    static QWidget* taskPane() { return OnScreen::first<vbalExplorerBarCtl>(); }

    // File › New › Technique, then the editor's task that lists every technique.
    static void openTechniqueList()
    {
        ASSERT_TRUE(choose({"File", "New", "Technique"}));
        ASSERT_TRUE(waitForText("New Technique")) << OnScreen::describe().toStdString();
        ASSERT_TRUE(click("All Techniques", taskPane()));
        ASSERT_TRUE(waitForText("Go to Technique")) << OnScreen::describe().toStdString();
    }

    // Add... on the steps pane, the step typed in the step dialog.
    static void addStep(const QString& text)
    {
        whenWindowShows("Technique Step", [text](QWidget* dialog) {
            auto* box = OnScreen::first<QPlainTextEdit>(dialog);
            ASSERT_NE(box, nullptr);
            OnScreen::Spot inBox;
            inBox.widget = box;
            inBox.point = QPoint(10, 10);
            click(inBox);
            type(text);
            picture(QStringLiteral("technique_step_dialog"), dialog);
            EXPECT_TRUE(click("Add", dialog));
        });
        ASSERT_TRUE(click("Add..."));
        ASSERT_TRUE(waitForText(text, OnScreen::first<vbalGrid>()));
    }

    // The category typed on the general pane is made through the category dialog.
    static void fileUnderNewCategory(const QString& category)
    {
        ASSERT_TRUE(click("Extra Details", taskPane()));
        whenWindowShows("Add Category", [](QWidget* dialog) { EXPECT_TRUE(click("Add", dialog)); });
        ASSERT_TRUE(fill("Category:", category));
        key(Qt::Key_Tab);
        ASSERT_TRUE(waitFor([category] {
            auto* box =
                qobject_cast<QComboBox*>(OnScreen::fieldBeside(OnScreen::find("Category:")));
            return box && box->currentText() == category && box->currentIndex() >= 0;
        })) << OnScreen::describe().toStdString();
    }

    // Written in the editor from the list's New... and saved with Done.
    static void writeTechnique(const QString& name)
    {
        ASSERT_TRUE(click("New..."));
        ASSERT_TRUE(waitForText("New Technique"));
        ASSERT_TRUE(fill("Name:", name));
        addStep("Cut the carrot into planks.");
        addStep("Stack the planks and cut thin sticks.");
        picture(QStringLiteral("technique_details_steps"));
        fileUnderNewCategory("Knife work");
        picture(QStringLiteral("technique_details_general"));
        ASSERT_TRUE(click("Done"));
    }
};

// New... in the list opens the editor; the technique written there with two steps is in the
// list once saved, and opens again from it with its steps.
TEST_F(TechniqueJourneys, ATechniqueWrittenFromTheListShowsInIt)
{
    ASSERT_TRUE(startProgram());
    openTechniqueList();
    writeTechnique("Julienne");
    ASSERT_TRUE(waitFor([] { return !OnScreen::find("Done").isValid(); }))
        << "Done leaves the editor";
    openTechniqueList();
    ASSERT_TRUE(listShows("Julienne")) << OnScreen::describe().toStdString();
    EXPECT_TRUE(OnScreen::find("Knife work", OnScreen::first<QTableView>()).isValid());
    picture(QStringLiteral("technique_list"));
    doubleClick(OnScreen::find("Julienne", OnScreen::first<QTableView>()));
    EXPECT_TRUE(waitForText("Stack the planks and cut thin sticks.", OnScreen::first<vbalGrid>()))
        << OnScreen::describe().toStdString();
}

// A recipe that uses the technique keeps it: Delete in the list asks, then says why not.
TEST_F(TechniqueJourneys, ATechniqueARecipeUsesIsNotDeleted)
{
    ASSERT_TRUE(startProgram());
    openTechniqueList();
    writeTechnique("Brunoise");

    // A recipe with one ingredient line and the technique.
    openRecipeList();
    ASSERT_TRUE(click("Measurement System", taskPane()));
    ASSERT_TRUE(waitForText("US"));
    ASSERT_TRUE(click("US"));
    ASSERT_TRUE(choose({"File", "New", "Recipe", "Standard Recipe"}));
    ASSERT_TRUE(waitForText("New Recipe"));
    ASSERT_TRUE(fill("Name:", "Mirepoix"));
    ASSERT_TRUE(pick("Category:", "Breakfast"));
    ASSERT_TRUE(click("Ingredients", taskPane()));
    ASSERT_TRUE(click("Add..."));
    whenWindowShows("Add Ingredient", [](QWidget* dialog) {
        // The catalogue's carrot; Tab closes the list of names.
        EXPECT_TRUE(fill("Ingredient:", "carrot"));
        key(Qt::Key_Tab);
        EXPECT_TRUE(fill("Quantity:", "2"));
        EXPECT_TRUE(pick("Quantity:", "cups", 1));
        EXPECT_TRUE(click("Add", dialog));
    });
    ASSERT_TRUE(click("Ingredient..."));
    ASSERT_TRUE(waitForText("Carrot", OnScreen::first<vbalGrid>()))
        << OnScreen::describe(OnScreen::first<vbalGrid>()).toStdString();
    ASSERT_TRUE(click("Techniques", taskPane()));
    whenWindowShows(QString(), [](QWidget* dialog) {
        EXPECT_TRUE(pick("Technique:", "Brunoise"));
        EXPECT_TRUE(click("Add", dialog) || click("OK", dialog));
    });
    ASSERT_TRUE(click("Add..."));
    ASSERT_TRUE(waitForText("Brunoise", OnScreen::first<vbalGrid>()));
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitForText("Go to Recipe"));

    openTechniqueList();
    ASSERT_TRUE(listShows("Brunoise"));
    click(OnScreen::find("Brunoise", OnScreen::first<QTableView>()));
    auto question = std::make_shared<QString>();
    auto refusal = std::make_shared<QString>();
    whenWindowShows(QString(), [question, refusal](QWidget* box) {
        if (auto* message = qobject_cast<QMessageBox*>(box))
            *question = message->text();
        EXPECT_TRUE(click("Yes", box));
        // The refusal follows the question.
        whenWindowShows(QString(), [refusal](QWidget* next) {
            if (auto* message = qobject_cast<QMessageBox*>(next))
                *refusal = message->text();
            picture(QStringLiteral("technique_delete_refused"), next);
            EXPECT_TRUE(click("OK", next));
        });
    });
    ASSERT_TRUE(click("Delete"));
    EXPECT_TRUE(waitFor([refusal] { return !refusal->isEmpty(); }));
    EXPECT_TRUE(question->contains("Brunoise")) << question->toStdString();
    EXPECT_TRUE(refusal->contains("could not be deleted")) << refusal->toStdString();
    EXPECT_TRUE(listShows("Brunoise")) << "the technique stays";
}

// Equipment a recipe needs is named on the spot: typed in the recipe's equipment dialog, it is
// described in the equipment dialog, stored, listed for the recipe and offered next time.
TEST_F(TechniqueJourneys, EquipmentTypedForARecipeIsDescribedAndListed)
{
    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(choose({"File", "New", "Recipe", "Standard Recipe"}));
    ASSERT_TRUE(waitForText("New Recipe"));
    ASSERT_TRUE(fill("Name:", "Pesto"));
    ASSERT_TRUE(pick("Category:", "Main Dishes"));
    // Procedures, then the same task offers the equipment.
    ASSERT_TRUE(click("Procedures", taskPane()));
    ASSERT_TRUE(click("Equipment", taskPane()));
    // On the equipment pane the task offers the procedures again.
    ASSERT_TRUE(waitForText("Procedures", taskPane())) << OnScreen::describe().toStdString();

    auto described = std::make_shared<bool>(false);
    whenWindowShows(QString(), [described](QWidget* dialog) {
        whenWindowShows("New Equipment", [described](QWidget* equipment) {
            EXPECT_TRUE(fill("Name:", "Mortar and pestle"));
            auto* resource = OnScreen::first<QCheckBox>(equipment);
            ASSERT_NE(resource, nullptr);
            EXPECT_TRUE(click(resource->text(), equipment));
            EXPECT_TRUE(fill("Notes:", "Granite, heavy."));
            picture(QStringLiteral("equipment_dialog_new"), equipment);
            *described = true;
            EXPECT_TRUE(click("Add", equipment));
        });
        EXPECT_TRUE(fill("Equipment:", "Mortar and pestle"));
        key(Qt::Key_Tab);
        EXPECT_TRUE(waitFor([described] { return *described; }));
        EXPECT_TRUE(waitFor([dialog] {
            auto* box = qobject_cast<QComboBox*>(
                OnScreen::fieldBeside(OnScreen::find("Equipment:", dialog)));
            return box && box->currentIndex() >= 0;
        })) << "the new equipment is chosen";
        EXPECT_TRUE(click("Add", dialog));
    });
    ASSERT_TRUE(click("Add..."));
    ASSERT_TRUE(waitForText("Mortar and pestle", OnScreen::first<vbalGrid>()))
        << OnScreen::describe().toStdString();
    picture(QStringLiteral("recipe_equipment_listed"));

    // Stored: the next recipe line offers it among the equipment.
    auto offered = std::make_shared<bool>(false);
    whenWindowShows(QString(), [offered](QWidget* dialog) {
        auto* box =
            qobject_cast<QComboBox*>(OnScreen::fieldBeside(OnScreen::find("Equipment:", dialog)));
        *offered = box && box->findText("Mortar and pestle") >= 0;
        EXPECT_TRUE(click("Cancel", dialog));
    });
    ASSERT_TRUE(click("Add..."));
    EXPECT_TRUE(waitFor([offered] { return *offered; }));
}
