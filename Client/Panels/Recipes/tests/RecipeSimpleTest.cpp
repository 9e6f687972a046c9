/*
 * Tests the simple and the scanned recipe panel by filling their fields, pressing menu buttons and
 * clicking task pane items, then checking the events, the messages and the stored rows. makeSimple
 * binds and creates a panel and has record connect its signals, so that what the panel announces
 * is listed in events and its requests for a form are answered by the test's answer function.
 * Events and messages carry over from step to step, so a test clears them before the step it wants
 * to check.
 */
#include "RecipeSimple.h"
#include "PanelTestSupport.h"
#include "RecipePanelFixture.h"
#include "RecipePicture.h"
#include "RecipeScan.h"
#include "Twain.h"
#include "basRecipes.h"

#include <Application.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <Database.h>
#include <ExplorerBar.h>
#include <ExplorerBarItem.h>
#include <ExplorerBarItems.h>
#include <ExplorerBars.h>
#include <FlatButton.h>
#include <Helper.h>
#include <Hyperlink.h>
#include <LibraryContext.h>
#include <MealPlan.h>
#include <MealPlanItem.h>
#include <MealPlanItems.h>
#include <MessageSink.h>
#include <Namespace.h>
#include <Parameters.h>
#include <Recipe.h>
#include <RecipeItems.h>
#include <ScrollBox.h>
#include <SessionFixture.h>
#include <TestSupport.h>
#include <twEnums.h>
#include <vbalCommandBar.h>
#include <vbalExplorerBarCtl.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

using Platform::MessageAnswer;
using TW3Lib::Recipe;

namespace {

// The simple and scanned recipe panels, bound as the main window binds them, with their
// events recorded in the order they came and their dialogs answered by the test.
class RecipeSimpleTest : public RecipePanelTest
{
protected:
    // Builds a panel of either kind under the given instance name. The fixture owns it, and the
    // returned pointer is good until TearDown. Signals are connected last, so events raised while
    // the panel is created and sized are not recorded.
    template <class Panel> Panel* makeSimple(const char* instance)
    {
        auto* panel = new Panel(m_host.content);
        m_simplePanels.emplace_back(panel);
        PanelTestSupport::bindAsTheMainWindowDoes(*panel, instance, &application(), kAppKey);
        panel->CreatePanel();
        panel->resize(716, 597);
        record(*panel);
        return panel;
    }

    // Turns each signal into a "Name:detail" string, so that one list comparison checks which
    // events came, what they carried and in which order.
    void record(Panels::PanelControl& panel)
    {
        QObject::connect(&panel, &Panels::PanelControl::Stat, [this](const QString& text, qint16) {
            events << QStringLiteral("Stat:") + text;
        });
        QObject::connect(&panel, &Panels::PanelControl::Info,
                         [this](int action) { events << QStringLiteral("Info:%1").arg(action); });
        QObject::connect(&panel, &Panels::PanelControl::Done, [this] { events << "Done"; });
        QObject::connect(&panel, &Panels::PanelControl::Task,
                         [this](const QString& task, Parameters* bag) {
                             events << QStringLiteral("Task:") + task;
                             // Keeps only the pointer of the latest task's bag, so a test may read
                             // it only while that bag still exists.
                             taskBag = bag;
                         });
        QObject::connect(&panel, &Panels::PanelControl::Help,
                         [this](const QString& file, qint32, QObject*, const QString&) {
                             events << QStringLiteral("Help:") + file;
                         });
        QObject::connect(&panel, &Panels::PanelControl::Form,
                         [this](const QString& form, Parameters* bag, bool* cancel, QVariant*) {
                             // The panel reads the outcome through the cancel pointer. Without an
                             // answer function each form counts as cancelled, so a test that
                             // forgets to set one sees no change from a form.
                             events << QStringLiteral("Form:") + form;
                             *cancel = answer ? answer(form, *bag) : true;
                         });
    }

    // Hides the base fixture's show, which takes a RecipeDetails; a test that needs that one has
    // to call it as RecipePanelTest::show.
    static void show(RecipeSimple& panel, Recipe& recipe)
    {
        Parameters bag;
        bag.Add(QStringLiteral("Recipe"), QVariant::fromValue<QObject*>(&recipe));
        panel.Refresh(&bag);
    }

    // Looks the button up in the host's menu and hands it straight to the panel. A missing key
    // fails the test here but returns only from this helper.
    void press(RecipeSimple& panel, const QString& key)
    {
        CommandBarButton* button = m_host.menu->Buttons()->Item(key);
        ASSERT_NE(button, nullptr) << key.toStdString();
        panel.ButtonClick(button);
    }

    // Looks in barCommon first and then in barOther, passing over a bar that is not there. The
    // result is null when neither has the key, so callers must check it before use.
    static ExplorerBarItem* task(const RecipeSimple& panel, const char* key)
    {
        for (ExplorerBar* bar :
             {panel.form().chrome.expTasks->Bars()->Item(QStringLiteral("barCommon")),
              panel.form().chrome.expTasks->Bars()->Item(QStringLiteral("barOther"))})
            if (ExplorerBarItem* item = bar ? bar->Items()->Item(QLatin1String(key)) : nullptr)
                return item;
        return nullptr;
    }

    // Emits the control's own signal, which takes the panel through the same handler as a real
    // click. The item's Enabled state is not consulted, so tests check that separately.
    static void clickTask(const RecipeSimple& panel, const char* key)
    {
        ExplorerBarItem* item = task(panel, key);
        ASSERT_NE(item, nullptr) << key;
        emit panel.form().chrome.expTasks->ItemClick(item);
    }

    // Expected texts are looked up by id in the library the panels use, so the tests do not depend
    // on the wording.
    QString text(qint32 id) { return basRecipes::Library().helper()->Translate(id); }

    // A column name cannot be bound as a parameter, so it is put into the statement text and must
    // be a literal from the test; the id is bound.
    QVariant stored(qint32 id, const char* column)
    {
        return scalar(
            application().Session()->Database(),
            QStringLiteral("SELECT %1 FROM recipes WHERE id = ?").arg(QLatin1String(column)), {id});
    }

    int count(const QString& statement)
    {
        return scalar(application().Session()->Database(), statement).toInt();
    }

    void TearDown() override
    {
        // These panels go before the base class cleans up, while the session they are bound to and
        // the list their signals write to still exist.
        m_simplePanels.clear();
        RecipePanelTest::TearDown();
    }

    QStringList events;
    Parameters* taskBag = nullptr;
    // Gets the form's name and its bag. Returning true cancels the form; returning false accepts
    // it with whatever the function put into the bag.
    std::function<bool(const QString&, Parameters&)> answer;
    // Message boxes are answered with Yes unless a test sets another answer.
    TestSupport::MessageRecorder messages{MessageAnswer::Yes};
    // Held as QWidget so that both kinds of panel fit in one list; the virtual destructor of
    // QWidget destroys each correctly.
    std::vector<std::unique_ptr<QWidget>> m_simplePanels;
};

} // namespace

// Without a recipe each panel starts a new one of its own kind; the simple panel takes a name
// and notes handed to it, and stays unchanged.
TEST_F(RecipeSimpleTest, ARefreshWithoutARecipeStartsANewOneOfThePanelsKind)
{
    auto* simple = makeSimple<RecipeSimple>("pnlRecipes_RecipeSimple");
    auto* scan = makeSimple<RecipeScan>("pnlRecipes_RecipeScan");
    const struct
    {
        RecipeSimple* panel;
        qint32 kind;
    } cases[] = {{simple, TW3Lib::twRecipeSimple}, {scan, TW3Lib::twRecipeScan}};
    for (const auto& c : cases) {
        c.panel->Refresh(nullptr);
        ASSERT_NE(c.panel->recipe(), nullptr);
        EXPECT_EQ(c.panel->recipe()->RecipeType(), c.kind);
        // An id of 0 marks a recipe that was never stored. In this state Delete is disabled and
        // the panel offers neither export nor print.
        EXPECT_EQ(c.panel->recipe()->ID(), 0);
        EXPECT_EQ(c.panel->form().chrome.lnkTitle->Text(), text(7102));
        EXPECT_FALSE(c.panel->hasChanged());
        EXPECT_FALSE(task(*c.panel, "itmDelete")->Enabled());
        EXPECT_FALSE(c.panel->IsExportable());
        EXPECT_FALSE(c.panel->IsPrintable());
    }
    // The bag has no Recipe entry, so a new recipe is started again, this time with a name and
    // notes to fill in.
    Parameters bag;
    bag.Add(QStringLiteral("Results"), QVariant());
    bag.Add(QStringLiteral("Name"), QStringLiteral("Iced tea"));
    bag.Add(QStringLiteral("Notes"), QStringLiteral("Brew strong."));
    simple->Refresh(&bag);
    EXPECT_EQ(simple->form().txtName->text(), QStringLiteral("Iced tea"));
    EXPECT_EQ(simple->form().txtNotes->toPlainText(), QStringLiteral("Brew strong."));
    EXPECT_FALSE(simple->hasChanged());
    scan->Refresh(&bag);
    EXPECT_TRUE(scan->form().txtName->text().isEmpty()) << "the scanned panel reads neither";
}

// Done writes the fields (name, notes and comments trimmed, the template as it stands) and
// announces the save in order; a stored recipe can then be deleted.
TEST_F(RecipeSimpleTest, DoneSavesTheFieldsAndAnnouncesTheSaveInOrder)
{
    auto recipe = storedRecipe(QStringLiteral("Punch"));
    auto* panel = makeSimple<RecipeSimple>("pnlRecipes_RecipeSimple");
    show(*panel, *recipe);
    EXPECT_FALSE(panel->hasChanged());
    EXPECT_TRUE(task(*panel, "itmDelete")->Enabled());
    panel->form().txtName->setText(QStringLiteral("  Rum punch "));
    panel->form().txtNotes->setPlainText(QStringLiteral("  Chill overnight.\n"));
    panel->form().txtComments->setPlainText(QStringLiteral(" Serves a crowd "));
    panel->form().txtTemplate->setText(QStringLiteral("/templates/card.html "));
    panel->form().chkAlcohol->setChecked(true);
    // Drops whatever was recorded while the panel was filled, so the list below holds the events
    // of the save alone.
    events.clear();
    panel->form().cmdOK->Click();
    // The whole list is compared, so an extra event fails the test as surely as a missing one.
    // Done has to come last, after both status texts and Info:0.
    EXPECT_EQ(events, (QStringList{"Stat:" + text(7523), "Info:0", "Stat:" + text(7133), "Done"}));
    EXPECT_EQ(stored(recipe->ID(), "name").toString(), QStringLiteral("Rum punch"));
    EXPECT_EQ(stored(recipe->ID(), "notes").toString(), QStringLiteral("Chill overnight."));
    EXPECT_EQ(stored(recipe->ID(), "comments").toString(), QStringLiteral("Serves a crowd"));
    EXPECT_EQ(stored(recipe->ID(), "template").toString(), QStringLiteral("/templates/card.html "));
    EXPECT_EQ(stored(recipe->ID(), "alcohol_yn").toInt(), 1);
    EXPECT_FALSE(panel->hasChanged());
    // Done on an unchanged panel saves nothing and leaves.
    events.clear();
    panel->form().cmdOK->Click();
    EXPECT_EQ(events, QStringList{"Done"});
}

// A refused save says why and keeps what the cook typed; the panel stays changed.
TEST_F(RecipeSimpleTest, ARefusedSaveTellsWhyAndKeepsTheEdits)
{
    auto* panel = makeSimple<RecipeSimple>("pnlRecipes_RecipeSimple");
    panel->Refresh(nullptr);
    panel->form().txtNotes->setPlainText(QStringLiteral("Stir."));
    // Both rounds use the same panel. The empty name is refused first; "Tonic" gets past that
    // check and is refused for a second reason, with a message of its own.
    const struct
    {
        const char* name;
        qint32 told;
    } cases[] = {{"", 7159}, {"Tonic", 7160}};
    for (const auto& c : cases) {
        panel->form().txtName->setText(QLatin1String(c.name));
        messages.clear();
        events.clear();
        // SaveRecipe returns 0 for success, so any other value means that the save was refused.
        EXPECT_NE(panel->SaveRecipe(false), 0);
        ASSERT_EQ(messages.messages().size(), 1) << c.name;
        EXPECT_EQ(messages.messages().first().text, text(c.told));
        EXPECT_FALSE(events.contains("Done"));
        EXPECT_TRUE(panel->hasChanged());
        EXPECT_EQ(panel->form().txtNotes->toPlainText(), QStringLiteral("Stir."));
    }
    // Still 0 after both attempts, so neither of them stored a recipe.
    EXPECT_EQ(panel->recipe()->ID(), 0);
}

// Save As stores a copy read anew; the panel goes on with it only when asked to. A recipe never
// stored cannot be copied.
TEST_F(RecipeSimpleTest, SaveAsStoresACopyAndGoesToItOnlyWhenAsked)
{
    auto recipe = storedRecipe(QStringLiteral("Lemonade"));
    auto* panel = makeSimple<RecipeSimple>("pnlRecipes_RecipeSimple");
    show(*panel, *recipe);
    bool go = false;
    // Plays the cook in the Save As form: entry 1 offers the current name, and the reply replaces
    // the bag's content with the new name and the wish to go to the copy. `go` is captured by
    // reference, so setting it before the second press changes both.
    answer = [&](const QString& form, Parameters& bag) {
        EXPECT_EQ(form, QStringLiteral("FormSaveAsItem"));
        EXPECT_EQ(bag.Item(1).Value().toString(), panel->recipe()->Name());
        bag.Clear();
        bag.Add(QStringLiteral("SaveAs"),
                go ? QStringLiteral("Pink lemonade") : QStringLiteral("Lemonade copy"));
        bag.Add(QStringLiteral("Goto"), go);
        return false;
    };
    press(*panel, QStringLiteral("popRecipeSimpleTitle_SaveAs"));
    // Compares the pointers: the panel still holds the very object the test gave it, although the
    // copy has been stored.
    EXPECT_EQ(panel->recipe(), recipe.get());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM recipes WHERE name = 'Lemonade copy'")),
              1);
    go = true;
    press(*panel, QStringLiteral("popRecipeSimpleTitle_SaveAs"));
    EXPECT_EQ(panel->form().txtName->text(), QStringLiteral("Pink lemonade"));
    // A higher id than the original's shows that the panel now holds a newly stored row and not
    // the old recipe renamed.
    EXPECT_GT(panel->recipe()->ID(), recipe->ID());

    // Starts an unsaved recipe, for which Save As must answer with a message.
    panel->Refresh(nullptr);
    messages.clear();
    press(*panel, QStringLiteral("popRecipeSimpleTitle_SaveAs"));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().text, text(7134));
}

// A recipe that a meal plan uses is not deleted, and the cook is told why in two parts.
TEST_F(RecipeSimpleTest, DeletingARecipeInUseTellsWhyAndKeepsIt)
{
    auto sauce = storedRecipe(QStringLiteral("Sauce"));
    auto pasta = storedRecipe(QStringLiteral("Pasta"), [&](Recipe& made) {
        // Sauce counts as in use because Pasta has it as one of its lines. Sauce has to be stored
        // first, since the line refers to its id.
        made.Items()->Add(TW3Lib::twRecipeRecipe, sauce->ID(), 1, 118);
    });
    auto* panel = makeSimple<RecipeScan>("pnlRecipes_RecipeScan");
    show(*panel, *sauce);
    press(*panel, QStringLiteral("popRecipeScanTitle_Delete"));
    // Two messages come up, and it is the second that gives the reason. Its two parts are joined
    // by a blank line.
    ASSERT_EQ(messages.messages().size(), 2);
    EXPECT_EQ(messages.messages().at(1).text, text(7108) + QStringLiteral("\r\n\r\n") + text(7109));
    EXPECT_EQ(panel->recipe(), sauce.get());
    // Nothing uses Pasta, so the same command, given from the task pane this time, goes through.
    show(*panel, *pasta);
    events.clear();
    clickTask(*panel, "itmDelete");
    EXPECT_TRUE(events.contains("Info:1"));
    EXPECT_EQ(panel->recipe()->ID(), 0);
    // Deleting only marks the row: it can still be read, with deleted_yn at 1, while the panel has
    // moved on to a new recipe with id 0.
    EXPECT_EQ(stored(pasta->ID(), "deleted_yn").toInt(), 1);
}

// A number typed in the category box is a name, never an id: the box offers to add a category
// of that name.
TEST_F(RecipeSimpleTest, ANumberTypedInTheCategoryBoxIsAName)
{
    auto* panel = makeSimple<RecipeSimple>("pnlRecipes_RecipeSimple");
    panel->Refresh(nullptr);
    QComboBox* box = panel->form().cboCategory;
    ASSERT_GT(box->count(), 0);
    // Types the id of a category that really exists. A box that took numbers for ids would select
    // that category and ask nothing.
    const QString id = QString::number(box->itemData(0).toInt());
    QString asked;
    answer = [&](const QString& form, Parameters& bag) {
        if (form == QLatin1String("FormAddCategory"))
            asked = bag.Item(QStringLiteral("Category")).Value().toString();
        // Cancels every form, so no category is added and the box must end up with no selection.
        return true;
    };
    m_host.show();
    m_host.activateWindow();
    // The offer comes when the focus leaves the box, and focus moves reliably only in an active
    // window, hence the wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_host));
    box->setFocus();
    QTest::keyClicks(box, id);
    panel->form().txtNotes->setFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !asked.isEmpty(); }));
    EXPECT_EQ(asked, id);
    EXPECT_LT(box->currentIndex(), 0);
}

// The task pane hands the recipe on: the nutrients for one serving with the help pane first,
// and the add commands only for a stored recipe.
TEST_F(RecipeSimpleTest, TheTaskPaneHandsTheRecipeOn)
{
    auto* panel = makeSimple<RecipeSimple>("pnlRecipes_RecipeSimple");
    panel->Refresh(nullptr);
    // On a recipe never stored, each add command must stop at one message and must not open its
    // form.
    for (const char* key : {"itmAddMenu", "itmAddMeal", "itmAddCookbook"}) {
        messages.clear();
        events.clear();
        clickTask(*panel, key);
        ASSERT_EQ(messages.messages().size(), 1) << key;
        EXPECT_EQ(messages.messages().first().text, text(7104));
        EXPECT_TRUE(events.isEmpty()) << key << " asks no dialog";
    }
    panel->form().txtName->setText(QStringLiteral(" Fizz "));
    events.clear();
    clickTask(*panel, "itmNutrients");
    // The order is part of the check: the help pane is asked for before the task that takes over.
    EXPECT_EQ(events, (QStringList{"Help:NutritionInfo", "Task:TaskNutrientList"}));
    // The name reaches the recipe object trimmed, " Fizz " as "Fizz", although nothing was saved.
    EXPECT_EQ(panel->recipe()->Name(), QStringLiteral("Fizz"));
    EXPECT_EQ(panel->recipe()->Serves(), 1);
    ASSERT_NE(taskBag, nullptr);
    EXPECT_EQ(taskBag->Item(QStringLiteral("View")).Value().toInt(), 4);
    // The bag names the panel the task was started from.
    EXPECT_EQ(taskBag->Item(QStringLiteral("Previous")).Value().toString(),
              QStringLiteral("pnlRecipes_RecipeSimple"));
    EXPECT_FALSE(panel->changeMarked()) << "the name is copied without marking the panel";
    events.clear();
    clickTask(*panel, "itmRecipes");
    EXPECT_EQ(events, QStringList{"Task:TaskRecipesList"});
}

// A meal plan's new line takes the plan's servings and "1 Serving"; no cookbook wizard says so.
TEST_F(RecipeSimpleTest, AStoredRecipeGoesIntoAMealPlanAndNotIntoACookbook)
{
    auto recipe = storedRecipe(QStringLiteral("Scones"));
    std::unique_ptr<TW3Lib::MealPlan> plan(
        qobject_cast<TW3Lib::MealPlan*>(application().CreateItem(TW3Lib::twItemType::MealPlan)));
    plan->setName(QStringLiteral("Tea"));
    plan->setServings(6);
    plan->setDatePlanned(QDateTime(QDate(2031, 1, 1), QTime(0, 0)));
    plan->Items()->Add(1, 1, TW3Lib::twMealPlanHeader, 0, QVariant(), 0, QString(),
                       QStringLiteral("Tea"), 0);
    ASSERT_EQ(plan->Save(), TW3Lib::twRecordSuccess);
    auto* panel = makeSimple<RecipeSimple>("pnlRecipes_RecipeSimple");
    show(*panel, *recipe);
    // Accepts the form with the ids as strings, as numbers in text form; course 3 has to turn up
    // as a number on the stored line.
    answer = [&](const QString&, Parameters& bag) {
        bag.Add(QStringLiteral("MealPlanID"), QString::number(plan->ID()));
        bag.Add(QStringLiteral("MealTypeID"), QStringLiteral("2"));
        bag.Add(QStringLiteral("CourseID"), QStringLiteral("3"));
        return false;
    };
    clickTask(*panel, "itmAddMeal");
    EXPECT_EQ(events.last(), "Stat:" + text(7141));
    // Reads the plan again from storage, because the test's own plan object was saved before the
    // panel added its line.
    std::unique_ptr<TW3Lib::MealPlan> reread(qobject_cast<TW3Lib::MealPlan*>(
        application().GetItem(TW3Lib::twItemType::MealPlan, plan->ID())));
    TW3Lib::MealPlanItem* line = nullptr;
    // Plan items count from 1. The header line added above is passed over, and the last line that
    // holds a recipe is kept.
    for (int index = 1; index <= reread->Items()->Count(); ++index)
        if (reread->Items()->item(index)->ItemType() == TW3Lib::twMealPlanRecipe)
            line = reread->Items()->item(index);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->ItemID(), recipe->ID());
    EXPECT_EQ(line->Servings().toInt(), 6);
    EXPECT_EQ(line->CourseID(), 3);
    messages.clear();
    clickTask(*panel, "itmAddCookbook");
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().text, text(31515));
}

// Escape asks about changes in the simple panel from any field; in the scanned panel a field
// keeps it.
TEST_F(RecipeSimpleTest, EscapeLeavesTheSimplePanelFromAFieldButNotTheScannedOne)
{
    auto* simple = makeSimple<RecipeSimple>("pnlRecipes_RecipeSimple");
    auto* scan = makeSimple<RecipeScan>("pnlRecipes_RecipeScan");
    m_host.show();
    // The element type is spelled out because the two pointers differ in type, and a plain braced
    // list could not be deduced; RecipeScan converts to its base RecipeSimple.
    for (RecipeSimple* panel : std::initializer_list<RecipeSimple*>{simple, scan}) {
        panel->Refresh(nullptr);
        panel->show();
        panel->raise();
        panel->form().txtName->setFocus();
        // Typing a name makes the panel changed; an unchanged one would have nothing to ask about.
        QTest::keyClicks(panel->form().txtName, QStringLiteral("Mojito"));
        messages.clear();
        // Cancel as the answer means that the cook stays in the panel.
        messages.setAnswer(MessageAnswer::Cancel);
        QTest::keyClick(panel->form().txtName, Qt::Key_Escape);
        if (panel == simple) {
            ASSERT_EQ(messages.messages().size(), 1);
            EXPECT_EQ(messages.messages().first().text, text(7103));
        } else {
            EXPECT_TRUE(messages.messages().isEmpty());
        }
        // Hidden again so that it does not cover the next panel or keep the focus.
        panel->hide();
    }
}

// The details task switches the scanned panel's pages and names the other one each time; a
// Refresh brings the picture page back.
TEST_F(RecipeSimpleTest, TheDetailsTaskSwitchesTheScannedPanelsPages)
{
    auto* panel = makeSimple<RecipeScan>("pnlRecipes_RecipeScan");
    // isVisible is true only when the parents are shown as well, so the host has to be shown
    // before the pages are checked.
    m_host.show();
    panel->show();
    panel->Refresh(nullptr);
    ExplorerBarItem* item = task(*panel, "itmDetails");
    ASSERT_NE(item, nullptr);
    // The item's text belongs to the page a click leads to: text 9218 while the picture page
    // shows, 7025 while the details page does.
    EXPECT_EQ(item->Text(), text(9218));
    clickTask(*panel, "itmDetails");
    EXPECT_TRUE(panel->form().pbxDetails->isVisible());
    EXPECT_FALSE(panel->form().pbxGeneral->isVisible());
    EXPECT_EQ(item->Text(), text(7025));
    clickTask(*panel, "itmDetails");
    EXPECT_TRUE(panel->form().pbxGeneral->isVisible());
    EXPECT_EQ(item->Text(), text(9218));
    // Leaves the details page open, so that the Refresh that follows has something to reset.
    clickTask(*panel, "itmDetails");
    panel->Refresh(nullptr);
    EXPECT_TRUE(panel->form().pbxGeneral->isVisible());
    EXPECT_EQ(item->Tag(), QStringLiteral("Details"));
}

// The picture is written to a file of its own: Save writes nothing after another recipe was
// shown, asks before it replaces a file that is not the picture's own, and Save As makes the
// written file the recipe's picture.
TEST_F(RecipeSimpleTest, APictureIsWrittenOnlyToAFileOfItsOwn)
{
    TestSupport::TempFolder folder;
    QImage page(60, 80, QImage::Format_RGB32);
    page.fill(Qt::white);
    const QString opened = folder.file(QStringLiteral("scones.png"));
    ASSERT_TRUE(page.save(opened, "PNG"));
    // The file name is set before the first save, so the recipe read back already refers to its
    // picture.
    auto first =
        storedRecipe(QStringLiteral("Scones"), [&](Recipe& made) { made.setFilename(opened); });
    auto second = storedRecipe(QStringLiteral("Buns"));
    // Points the user's picture folder at the temporary one, so that whatever Save writes lands
    // there and goes with it.
    application().Options()->setPath(TW3Lib::twPathUserPictures, folder.path());
    auto* panel = makeSimple<RecipeScan>("pnlRecipes_RecipeScan");
    show(*panel, *first);
    ScrollBox* box = panel->form().sbxPicture;
    EXPECT_TRUE(box->showsPicture());
    EXPECT_EQ(box->Tag(), opened);
    EXPECT_FALSE(panel->form().lblPicture->isVisible());
    EXPECT_TRUE(box->Info().isEmpty()) << "Save names no file before the cook chose one";

    // A picture dropped on the second recipe: Save has no file to write.
    show(*panel, *second);
    box->setPicture(QVariant::fromValue(page));
    // The file list is taken before and after the press; equal lists show that Save wrote no new
    // file.
    const QStringList before = QDir(folder.path()).entryList(QDir::Files);
    press(*panel, QStringLiteral("popRecipeScanPicture_Save"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), before);

    // Another recipe's file is replaced only when the cook says so.
    const QString other = folder.file(QStringLiteral("buns.bmp"));
    TestSupport::writeFile(other, "another recipe's picture");
    // Info holds the name that Save writes to: "buns" leads to buns.bmp in the picture folder, the
    // very file just created with other content.
    box->setInfo(QStringLiteral("buns"));
    messages.clear();
    messages.setAnswer(MessageAnswer::No);
    press(*panel, QStringLiteral("popRecipeScanPicture_Save"));
    ASSERT_EQ(messages.messages().size(), 1);
    QFile kept(other);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // After the answer No the old bytes must still be there unchanged.
    EXPECT_EQ(kept.readAll(), QByteArray("another recipe's picture"));
    messages.setAnswer(MessageAnswer::Yes);
    press(*panel, QStringLiteral("popRecipeScanPicture_Save"));
    // The file held plain text before, which does not load as an image, so an image that loads
    // proves that the file was replaced.
    EXPECT_FALSE(QImage(other).isNull()) << "replaced by the picture when asked";
    EXPECT_TRUE(box->Tag().isEmpty()) << "Save keeps the reference as it was";
}

// A scan through SANE's test device lands as the shown picture and leaves no file behind; the
// recipe's file reference stays as it was.
TEST_F(RecipeSimpleTest, AScanLandsAsThePicture)
{
#ifndef PANTRIO_HAVE_SANE
    // GTEST_SKIP returns from the test, so without SANE the lines below are compiled but do not
    // run.
    GTEST_SKIP() << "built without SANE: no scanner is ever offered";
#endif
    // The device may not be listed at once, so the test gives it up to ten seconds.
    ASSERT_TRUE(QTest::qWaitFor([] { return Twain::IsAvailable() != 0; }, 10000))
        << "SANE's test device is offered to the tests";
    auto* panel = makeSimple<RecipeScan>("pnlRecipes_RecipeScan");
    panel->Refresh(nullptr);
    ScrollBox* box = panel->form().sbxPicture;
    // Set beforehand so that the check after the scan can tell a reference that was kept from one
    // that was cleared or replaced.
    box->setTag(QStringLiteral("/pictures/old.png"));
    press(*panel, QStringLiteral("popRecipeScanPicture_Scan"));
    EXPECT_TRUE(messages.messages().isEmpty());
    ASSERT_TRUE(box->showsPicture());
    EXPECT_GT(box->Picture().value<QImage>().width(), 10);
    EXPECT_EQ(box->Tag(), QStringLiteral("/pictures/old.png"));
    EXPECT_FALSE(panel->form().lblPicture->isVisible());
    EXPECT_TRUE(panel->hasChanged());
    savePicture(*panel, QStringLiteral("scanned_recipe_scanned_page.png"));
}

// Saving a simple recipe of 30 lines costs no more statements than the recipe editor's save of
// the same change.
TEST_F(RecipeSimpleTest, SavingASimpleRecipeCostsNoMoreStatementsThanTheEditor)
{
    const qint32 flour = newIngredient(QStringLiteral("flour"));
    // Fills both recipes in the same way, so the two saves differ only in the panel that does
    // them.
    const auto thirtyLines = [flour](Recipe& made) {
        made.setRecipeType(TW3Lib::twRecipeSimple);
        for (int line = 1; line <= 30; ++line)
            made.Items()->Add(TW3Lib::twRecipeIngredient, flour, line, 13);
    };
    // Changes the name first so that the save has something to write, and starts the log only
    // after that, so that just the save's statements are counted.
    const auto statements = [this](Panels::DetailsPanel& panel, QLineEdit* name,
                                   const std::function<qint32()>& save) {
        name->setText(name->text() + QStringLiteral(" again"));
        StatementLog log(application().Session()->Database());
        EXPECT_EQ(save(), 0);
        Q_UNUSED(panel);
        return log.statements().size();
    };
    auto forEditor = storedRecipe(QStringLiteral("Bread"), thirtyLines);
    RecipeDetails* editor = makePanel();
    // Named in full because this fixture's own show takes a RecipeSimple and hides the one for the
    // editor.
    RecipePanelTest::show(*editor, *forEditor);
    const qsizetype editorCount =
        statements(*editor, editor->form().txtName, [editor] { return editor->saveRecipe(true); });
    auto forSimple = storedRecipe(QStringLiteral("Rolls"), thirtyLines);
    auto* simple = makeSimple<RecipeSimple>("pnlRecipes_RecipeSimple");
    show(*simple, *forSimple);
    const qsizetype simpleCount =
        statements(*simple, simple->form().txtName, [simple] { return simple->SaveRecipe(true); });
    std::printf("save of a recipe of 30 lines: simple panel %lld statements, editor %lld\n",
                static_cast<long long>(simpleCount), static_cast<long long>(editorCount));
    // Guards the comparison below: a save that ran no statement, or a log that recorded none,
    // would otherwise pass as the cheaper one.
    EXPECT_GT(simpleCount, 0);
    EXPECT_LE(simpleCount, editorCount);
}

// A recipe without a template is printed only once one is chosen; with one, the stored recipe
// is handed back for printing.
TEST_F(RecipeSimpleTest, PrintingNeedsATemplateAndSavesFirst)
{
    auto recipe = storedRecipe(QStringLiteral("Toast"));
    auto* panel = makeSimple<RecipeSimple>("pnlRecipes_RecipeSimple");
    show(*panel, *recipe);
    EXPECT_TRUE(panel->IsPrintable());
    // Clears the field so that the panel has no template to print with, whatever the recipe
    // brought along.
    panel->form().txtTemplate->clear();
    messages.setAnswer(MessageAnswer::No);
    // With No as the answer to the question about a template, nothing is handed back to print.
    EXPECT_EQ(panel->PrintTo(QVariant()), nullptr);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().text, text(7289));

    panel->form().txtTemplate->setText(QStringLiteral("/templates/recipe.html"));
    // An unsaved change, so that the stored notes can show whether PrintTo saved first.
    panel->form().txtNotes->setPlainText(QStringLiteral("Butter while hot."));
    events.clear();
    // Hands back the same object the panel was given, not a copy, so the caller must not delete
    // it.
    EXPECT_EQ(panel->PrintTo(QVariant()), recipe.get());
    EXPECT_TRUE(events.contains("Info:2"));
    EXPECT_EQ(stored(recipe->ID(), "notes").toString(), QStringLiteral("Butter while hot."))
        << "saved before it prints";
}
