/*
 * Drives the cookbook editor panel through its widgets and public methods and compares the outcome
 * with the database, the message texts and the signals sent. The fixture plays the part of the
 * main window: it answers the panel's Form signal from queues, so a test puts its answers there
 * before the step that opens the dialog. Most tests start with Refresh(nullptr), which opens a new
 * cookbook, and go on to edit, save and check. Row, chapter and item positions count from 1, while
 * tree children count from 0.
 */
#include "CookbookDetails.h"
#include "CookbookChapterTree.h"
#include "CookbookItemList.h"
#include "CookbookPanelFixture.h"
#include "GridRows.h"

#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <CookbookChapter.h>
#include <CookbookChapters.h>
#include <CookbookItems.h>
#include <DateBox.h>
#include <FlatButton.h>
#include <Helper.h>
#include <Hyperlink.h>
#include <RecordMode.h>
#include <vbalCommandBar.h>
#include <vbalGrid.h>
#include <vbalImageList.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTreeWidget>

namespace {

// Holds the panel under test, the answers waiting for its dialogs and a record of what it asked
// for.
class CookbookDetailsTest : public CookbookPanelTest
{
protected:
    void SetUp() override
    {
        CookbookPanelTest::SetUp();
        panel = makePanel<CookbookDetails>("pnlCookbooks_CookbookDetails");
        panel->show();
        // The chapter and header dialogs' part: the next answers queued by the test.
        QObject::connect(
            panel, &Panels::PanelControl::Form, panel,
            [this](const QString& form, Parameters* bag, bool* cancel, QVariant*) {
                // Every form asked for is recorded, also those that end as cancelled.
                forms << form;
                // One queued answer is used up per dialog. With an empty queue the form falls
                // through to the last branch and counts as cancelled.
                if (form == QLatin1String("FormAddChapter") && !chapterAnswers.isEmpty()) {
                    const auto [name, parent] = chapterAnswers.takeFirst();
                    bag->Clear();
                    bag->Add(QStringLiteral("Chapter"), name);
                    bag->Add(QStringLiteral("Parent"), parent);
                    *cancel = false;
                } else if (form == QLatin1String("FormCreateShoppingList")) {
                    // The suggested name is read first, because Clear takes it out of the bag.
                    shoppingDefault = bag->valueOr(QStringLiteral("DefaultName")).toString();
                    bag->Clear();
                    bag->Add(QStringLiteral("Name"), QStringLiteral("Bake day"));
                    bag->Add(QStringLiteral("Date"), QDate(2026, 3, 14));
                    *cancel = false;
                } else if (form == QLatin1String("FormHeaderText") && !textAnswers.isEmpty()) {
                    bag->ClearAndAdd(QStringLiteral("Text"), textAnswers.takeFirst());
                    *cancel = false;
                } else {
                    *cancel = true;
                }
            });
    }
    QTreeWidget* tree() const { return panel->form().tvwChapters; }
    void chooseNode(const QString& text)
    {
        // Searches all levels of the tree and insists on a single match, so a test cannot go on
        // with the wrong chapter of two with the same name.
        const auto found = tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        tree()->setCurrentItem(found.first());
    }
    // Queues the dialog's answer and then starts an add. The order matters: the Form signal is
    // answered while AddEditChapter runs, and with nothing queued the add would be cancelled.
    void addChapter(const QString& name, const QString& parentKey = QStringLiteral("ROOT"))
    {
        chapterAnswers.append({name, parentKey});
        panel->chapters().AddEditChapter(0);
    }
    // An empty result means that the chapter is not in the tree, which several tests use as their
    // check.
    QString keyOf(const QString& text) const
    {
        const auto found = tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? QString() : found.first()->data(0, Qt::UserRole).toString();
    }
    CommandBarButton* menuEntry(const char* key) const
    {
        // A missing entry is reported with its key and still returned as null, since the ASSERT
        // macros work only in functions that return void.
        CommandBarButton* entry = m_host.menu->Buttons()->Item(QLatin1String(key));
        EXPECT_NE(entry, nullptr) << key;
        return entry;
    }
    QStringList titles() const { return GridRows::columnTexts(panel->form().grdItems, "Title"); }
    // Opens a stored cookbook in the panel. The bag carries a plain pointer, and the callers keep
    // the cookbook in a local variable until their test ends.
    void show(TW3Lib::Cookbook& shown)
    {
        Parameters request;
        request.Add(QStringLiteral("Cookbook"), QVariant::fromValue<QObject*>(&shown));
        panel->Refresh(&request);
    }

    CookbookDetails* panel = nullptr;
    QStringList forms;
    // Chapter name and parent key of each answer, taken from the front.
    QList<QPair<QString, QString>> chapterAnswers;
    QStringList textAnswers;
    // The list name the panel suggested when it last asked for a shopping list.
    QString shoppingDefault;
};

// A new cookbook gets its publishing details, two chapters (one below the other) and the
// lines of the lower one; Done stores them all and they come back in their order.
TEST_F(CookbookDetailsTest, ANewCookbookIsSavedWithChaptersItemsAndDetails)
{
    // The main window's icons of the line kinds, as the task map adds them.
    Resource::Helper pictures;
    // The pictures come from the shipped resource library, so the environment variable has to name
    // the folder that holds it.
    pictures.setPicDLLName(qEnvironmentVariable("PANTRIO_PROGRAM_DIR") +
                           QStringLiteral("/GUIRes.dll"));
    for (const auto& [pictureId, key] :
         {std::pair{16215, "text"}, {16214, "header"}, {16211, "standarditem"}})
        m_host.icons->AddFromHandle(
            pictures.LoadPictureFromDLL(pictureId, Resource::Helper::resIcon), 1,
            QLatin1String(key));
    ASSERT_EQ(m_host.icons->ImageCount(), 3) << "the pictures of the line kinds are shipped";
    const qint32 pancakes = storedRecipe(QStringLiteral("Pancakes"));
    panel->Refresh(nullptr);
    EXPECT_EQ(panel->form().chrome.lnkTitle->Text(), QStringLiteral("New Cookbook"));
    // Without a name the root node shows a placeholder; once the name box is filled, the root
    // follows it without the outer blanks.
    EXPECT_EQ(tree()->topLevelItem(0)->text(0), QStringLiteral("(Untitled Cookbook)"));
    panel->form().txtName->setText(QStringLiteral("  Sunday Breakfasts "));
    EXPECT_EQ(tree()->topLevelItem(0)->text(0), QStringLiteral("Sunday Breakfasts"));
    panel->form().txtAuthor->setText(QStringLiteral("Ann Cook"));
    panel->form().txtISBN->setText(QStringLiteral("978-3-16-148410-0"));
    // The entry at index 4 is stored as a rating of 4, as the check after the save shows.
    panel->form().cboRating->setCurrentIndex(4);
    panel->form().chkFavorite->setChecked(true);
    panel->form().dbxPublished->setValue(QDate(2020, 5, 17));

    addChapter(QStringLiteral("Sweet Things"));
    // The parent's key is looked up in the tree, so the first chapter has to be there before the
    // second is added.
    addChapter(QStringLiteral("Griddle Cakes"), keyOf(QStringLiteral("Sweet Things")));
    EXPECT_EQ(keyOf(QStringLiteral("Griddle Cakes")), QStringLiteral("GriddleCakes"))
        << "a new chapter is keyed by its name without spaces";
    // The chapter added last is the one whose lines are shown, so the header and the recipe below
    // go into Griddle Cakes.
    ASSERT_EQ(panel->items().chapter()->Name(), QStringLiteral("Griddle Cakes"));
    textAnswers << QStringLiteral("On the griddle");
    // The menu entry opens the header text dialog, which the fixture answers with this text.
    panel->ButtonClick(menuEntry("popCookbookAdd_Header"));
    EXPECT_EQ(forms.last(), QStringLiteral("FormHeaderText"));
    bool cancel = false;
    // Adding favourites takes three steps, with the same number in each: a start that may be
    // cancelled, one call per item, and an end.
    panel->FavoritesAddStarted(14, &cancel);
    ASSERT_FALSE(cancel);
    panel->FavoritesItemAdded(14, pancakes);
    panel->FavoritesAddEnded(14);
    EXPECT_EQ(titles(), (QStringList{"On the griddle", "Pancakes"}));
    // Each line shows its kind's picture of the main window's image list, counted from 0.
    vbalGrid* lines = panel->form().grdItems;
    // ItemIndex counts from 1 and the cell icon from 0. The header picture was added second, so
    // index 2 becomes icon 1.
    EXPECT_EQ(lines->CellIcon(1, QStringLiteral("Item")),
              m_host.icons->ItemIndex(QStringLiteral("header")) - 1);
    EXPECT_EQ(lines->CellIcon(2, QStringLiteral("Item")),
              m_host.icons->ItemIndex(QStringLiteral("standarditem")) - 1);
    TestSupport::savePicture(*panel, QStringLiteral("cookbook_details_chapters.png"));

    QSignalSpy done(panel, &Panels::PanelControl::Done);
    // A result of 0 means that the save went through; called with false, it also emits Done.
    ASSERT_EQ(panel->SaveCookbook(false), 0);
    EXPECT_EQ(done.count(), 1);
    const qint32 id = panel->cookbook()->ID();
    ASSERT_GT(id, 0);
    // The checks read a cookbook fetched by its id and not the panel's own object, so they see
    // what was stored.
    auto stored = cookbook(id);
    EXPECT_EQ(stored->Name(), QStringLiteral("Sunday Breakfasts"));
    EXPECT_EQ(stored->Author(), QStringLiteral("Ann Cook"));
    EXPECT_EQ(stored->ISBN(), QStringLiteral("978-3-16-148410-0"));
    EXPECT_EQ(stored->Rating(), 4);
    EXPECT_TRUE(stored->IsFavorite());
    EXPECT_EQ(stored->DatePublished().toDate(), QDate(2020, 5, 17));
    ASSERT_EQ(stored->Chapters()->Count(), 2);
    // The second chapter is the lower one. Its path joins the names from the top down with a
    // backslash.
    TW3Lib::CookbookChapter* lower = stored->Chapters()->item(2);
    EXPECT_EQ(lower->Path(), QStringLiteral("Sweet Things\\Griddle Cakes"));
    ASSERT_EQ(lower->Items()->Count(), 2);
    EXPECT_EQ(lower->Items()->item(1)->Text(), QStringLiteral("On the griddle"));
    EXPECT_EQ(lower->Items()->item(2)->Order(), 2);
    // The search table's count takes in the header line as well as the recipe, which makes 2.
    EXPECT_EQ(count(QStringLiteral("SELECT items FROM search_cookbooks WHERE id = ?"), {id}), 2);
}

// Removing a chapter takes its sub-chapters and their items along: after the save no row of
// them is left, and the cookbook's count of items drops with them.
TEST_F(CookbookDetailsTest, ARemovedChapterLeavesNoSubChapterOrItemBehind)
{
    panel->Refresh(nullptr);
    panel->form().txtName->setText(QStringLiteral("Soups"));
    addChapter(QStringLiteral("Cold"));
    addChapter(QStringLiteral("Chilled Fruit"), keyOf(QStringLiteral("Cold")));
    // The line goes into Chilled Fruit, the chapter added just before, and leaves Cold with no
    // items of its own.
    panel->items().AddTextLine(TW3Lib::twCookbookText, QStringLiteral("Serve in glasses"), false);
    addChapter(QStringLiteral("Hot"));
    panel->items().AddTextLine(TW3Lib::twCookbookText, QStringLiteral("Serve steaming"), false);
    ASSERT_EQ(panel->SaveCookbook(true), 0);
    const qint32 id = panel->cookbook()->ID();
    auto stored = cookbook(id);
    // Opened again from the database, so that the removal has to delete rows already stored.
    show(*stored);
    // Cold and Hot are at the top; Chilled Fruit hangs below Cold and is not counted.
    ASSERT_EQ(tree()->topLevelItem(0)->childCount(), 2);

    chooseNode(QStringLiteral("Cold"));
    // Messages add up over the whole test, so the number so far is kept to show that the removal
    // asks exactly one question.
    const auto asked = messages.messages().size();
    panel->chapters().RemoveChapter(false);
    ASSERT_EQ(messages.messages().size(), asked + 1);
    EXPECT_EQ(messages.messages().last().text,
              QStringLiteral("Remove this chapter and its sub-chapters?"))
        << "a chapter without items of its own asks without the note on items";
    EXPECT_TRUE(keyOf(QStringLiteral("Chilled Fruit")).isEmpty());
    ASSERT_EQ(panel->SaveCookbook(true), 0);
    const QString chapters =
        QStringLiteral("SELECT COUNT(*) FROM cookbooks_chapters WHERE cookbook_id = ?");
    // Of the three chapters stored, Cold and Chilled Fruit are gone and Hot is left.
    EXPECT_EQ(count(chapters, {id}), 1);
    // Looks for items whose chapter no longer exists, in whatever cookbook they were.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM cookbooks_items WHERE chapter_id NOT IN "
                                   "(SELECT id FROM cookbooks_chapters)")),
              0);
    // Two lines were stored and one went with Chilled Fruit, so the count drops from 2 to 1.
    EXPECT_EQ(count(QStringLiteral("SELECT items FROM search_cookbooks WHERE id = ?"), {id}), 1);

    // No node is chosen by the test here. The counts of 0 that follow show that the panel had
    // moved on to Hot by itself.
    panel->chapters().RemoveChapter(true);
    ASSERT_EQ(panel->SaveCookbook(true), 0);
    EXPECT_EQ(count(chapters, {id}), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM cookbooks_items")), 0);
}

// A file whose chapters file each other in a ring opens with all of them in the tree; moved
// or not, the chapter at the top is stored there.
TEST_F(CookbookDetailsTest, ChaptersInALoopOfADamagedFileAreShownAndCanBeMended)
{
    panel->Refresh(nullptr);
    panel->form().txtName->setText(QStringLiteral("Ring"));
    addChapter(QStringLiteral("One"));
    addChapter(QStringLiteral("Two"), keyOf(QStringLiteral("One")));
    addChapter(QStringLiteral("Three"), keyOf(QStringLiteral("Two")));
    ASSERT_EQ(panel->SaveCookbook(true), 0);
    const qint32 id = panel->cookbook()->ID();
    // The ring is written straight into the table: One now lies below Three, Three below Two and
    // Two below One, so no chapter is left at the top.
    execute(QStringLiteral("UPDATE cookbooks_chapters SET parent_chapter = (SELECT id FROM "
                           "cookbooks_chapters WHERE name = 'Three') WHERE name = 'One'"));
    auto stored = cookbook(id);
    show(*stored);
    for (const char* name : {"One", "Two", "Three"})
        EXPECT_FALSE(keyOf(QString::fromLatin1(name)).isEmpty()) << name;
    QTreeWidgetItem* root = tree()->topLevelItem(0);
    // The ring is opened at one chapter, and the other two hang somewhere below it.
    ASSERT_EQ(root->childCount(), 1);

    // Chosen again as a top chapter, it stays there, and the save mends the ring for good.
    const QString top = root->child(0)->text(0);
    chooseNode(top);
    // The answer keeps the name and names the root as parent, although the tree shows the chapter
    // there already; the stored parent is what has to change.
    chapterAnswers.append({top, QStringLiteral("ROOT")});
    panel->chapters().AddEditChapter(1);
    ASSERT_EQ(panel->SaveCookbook(true), 0);
    // A stored parent of 0 marks a top chapter. Exactly one such row means that the ring is cut at
    // one place and the other two keep their parents.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM cookbooks_chapters WHERE cookbook_id = "
                                   "? AND parent_chapter = 0"),
                    {id}),
              1);
}

// A second chapter whose name differs only in its spaces is refused and nothing is added; a
// chapter edited to go below its own sub-chapter stays where it is.
TEST_F(CookbookDetailsTest, DuplicateChaptersAndMovesBelowThemselvesAreRefused)
{
    panel->Refresh(nullptr);
    addChapter(QStringLiteral("Main Dishes"));
    addChapter(QStringLiteral("Fish"), keyOf(QStringLiteral("Main Dishes")));
    const auto asked = messages.messages().size();
    // Keys drop the spaces, so "Main Dishes" and "MainDishes" both come to "MainDishes" and the
    // second is refused.
    addChapter(QStringLiteral("MainDishes"));
    ASSERT_EQ(messages.messages().size(), asked + 1);
    EXPECT_EQ(messages.messages().last().text,
              QStringLiteral("A chapter of that name is there already."));
    EXPECT_EQ(panel->cookbook()->Chapters()->Count(), 2);

    chooseNode(QStringLiteral("Main Dishes"));
    // The answer asks for Main Dishes to go below Fish, its own sub-chapter, which would cut both
    // off from the root.
    chapterAnswers.append({QStringLiteral("Main Dishes"), keyOf(QStringLiteral("Fish"))});
    panel->chapters().AddEditChapter(1);
    EXPECT_EQ(tree()->topLevelItem(0)->child(0)->text(0), QStringLiteral("Main Dishes"));
    EXPECT_EQ(tree()->topLevelItem(0)->child(0)->child(0)->text(0), QStringLiteral("Fish"));
    // The stored model is checked besides the tree: Fish, the second chapter, still has Main
    // Dishes as its parent.
    EXPECT_EQ(panel->cookbook()->Chapters()->item(2)->ParentChapter(),
              panel->cookbook()->Chapters()->item(1));
}

// Under a kind's view a move passes the rows the view hides; every item is numbered again.
TEST_F(CookbookDetailsTest, AMoveUnderAViewPassesHiddenRows)
{
    const qint32 soup = storedRecipe(QStringLiteral("Soup"));
    const qint32 bread = storedRecipe(QStringLiteral("Bread"));
    panel->Refresh(nullptr);
    addChapter(QStringLiteral("Lunch"));
    CookbookItemList& items = panel->items();
    items.AddItems(TW3Lib::twCookbookRecipe, {soup}, false, 9524);
    items.AddTextLine(TW3Lib::twCookbookText, QStringLiteral("Then"), false);
    // Soup is in the chapter already, so only Bread is added and the rows are Soup, Then, Bread.
    items.AddItems(TW3Lib::twCookbookRecipe, {bread, soup}, false, 9524);
    EXPECT_EQ(messages.messages().last().text,
              QStringLiteral("These recipes are in the chapter already:\r\n\tSoup"));
    items.ApplyItemView(CookbookItemList::Recipes);
    EXPECT_EQ(panel->form().lnkView->Text(), QStringLiteral("Showing Recipes"));
    EXPECT_EQ(items.visibleRows(), 2);
    // Row numbers include hidden rows: Bread is row 3 although only two rows are visible.
    panel->form().grdItems->setSelectedRow(3);
    // Bread changes places with Soup, the next visible row above, and the hidden text keeps row 2:
    // Soup, Then, Bread becomes Bread, Then, Soup.
    items.MoveGridRow(-1);
    EXPECT_EQ(titles(), (QStringList{"Bread", "Then", "Soup"}));
    QList<int> orders;
    for (TW3Lib::CookbookItem* item : *items.chapter()->Items())
        orders << item->Order();
    // The collection need not be sorted by order, so the numbers are sorted first; the check is
    // that 1, 2 and 3 each occur once.
    std::sort(orders.begin(), orders.end());
    EXPECT_EQ(orders, (QList<int>{1, 2, 3}));

    // A recipe chosen shows its nutrients in the help pane.
    QSignalSpy help(panel, &Panels::PanelControl::Help);
    vbalGrid* grid = panel->form().grdItems;
    grid->setSelectedRow(3);
    // Row 3 is Soup after the move. The test emits the grid's signal itself, as a user's choice of
    // that row would.
    emit grid->SelectionChange(3, 2);
    ASSERT_FALSE(help.isEmpty());
    EXPECT_EQ(help.last().at(0).toString(), QStringLiteral("NutritionInfo"));
    EXPECT_NE(help.last().at(2).value<QObject*>(), nullptr);
}

// Without a name the save says so and keeps the edits; the cookbook list's question comes
// before leaving a changed cookbook.
TEST_F(CookbookDetailsTest, ASaveWithoutANameAndLeavingAChangedCookbookAsk)
{
    panel->Refresh(nullptr);
    panel->form().txtAuthor->setText(QStringLiteral("Nobody"));
    // Any result other than 0 is a refusal; the message and the kept author are checked next.
    EXPECT_NE(panel->SaveCookbook(true), 0);
    EXPECT_EQ(messages.messages().last().text,
              QStringLiteral("The cookbook needs a name before it can be saved."));
    EXPECT_EQ(panel->form().txtAuthor->text(), QStringLiteral("Nobody"));

    // Cancel stays; No leaves without saving.
    messages.setAnswer(Platform::MessageAnswer::Cancel);
    // The spy has to exist before the first click, as it records only what is emitted from then
    // on.
    QSignalSpy tasks(panel, &Panels::PanelControl::Task);
    panel->ButtonClick(menuEntry("popCookbookTitle_List"));
    EXPECT_EQ(tasks.count(), 0);
    // The question has three buttons because No and Cancel differ: No drops the changes and
    // leaves, Cancel stays in the editor.
    EXPECT_EQ(messages.messages().last().buttons, Platform::MessageRequest::Buttons::YesNoCancel);
    messages.setAnswer(Platform::MessageAnswer::No);
    panel->ButtonClick(menuEntry("popCookbookTitle_List"));
    ASSERT_EQ(tasks.count(), 1);
    EXPECT_EQ(tasks.first().first().toString(), QStringLiteral("TaskCookbookList"));
    // The way out through No has stored nothing.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM cookbooks")), 0);
}

// The shopping list needs a stored cookbook with items; the list made holds the ingredient of
// its recipe, under the name the dialog gave, and the status bar says so.
TEST_F(CookbookDetailsTest, AShoppingListIsMadeOfAStoredCookbooksRecipes)
{
    execute(QStringLiteral("INSERT INTO ingredients (name) VALUES ('Rye flour')"));
    // The row just inserted has the highest id, which the recipe line below refers to.
    const qint32 rye = count(QStringLiteral("SELECT MAX(id) FROM ingredients"));
    const qint32 bread = storedRecipe(QStringLiteral("Rye bread"));
    execute(QStringLiteral("INSERT INTO recipes_items (recipe_id, \"type\", ing_id, qty, unit_id, "
                           "counter) VALUES (?, 1, ?, '2', 71, 1)"),
            {bread, rye});
    panel->Refresh(nullptr);
    // The first of two refusals: this cookbook has never been saved. The second follows once it is
    // saved but still empty.
    panel->CreateCookbookShoppingList();
    EXPECT_EQ(messages.messages().last().text,
              QStringLiteral("Save the cookbook before making a shopping list of it."));
    panel->form().txtName->setText(QStringLiteral("Breads"));
    ASSERT_EQ(panel->SaveCookbook(true), 0);
    panel->CreateCookbookShoppingList();
    EXPECT_EQ(messages.messages().last().text,
              QStringLiteral("The cookbook holds no items to shop for."));

    addChapter(QStringLiteral("Loaves"));
    // The recipe makes the cookbook a changed one again, and the test does not save it, so the
    // call below has to do that itself.
    panel->items().AddItems(TW3Lib::twCookbookRecipe, {bread}, false, 9524);
    QSignalSpy status(panel, &Panels::PanelControl::Stat);
    panel->CreateCookbookShoppingList();
    EXPECT_EQ(shoppingDefault, QStringLiteral("Breads"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM cookbooks_items")), 1)
        << "the changed cookbook was saved first";
    // The list is found by the name the fixture's dialog gave, not by the suggested "Breads".
    const qint32 list = count(QStringLiteral("SELECT id FROM shopping WHERE name = 'Bake day'"));
    ASSERT_GT(list, 0);
    // The cookbook holds a recipe, not the flour; one row for it shows that the recipe was broken
    // down into its ingredients.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM shopping_ingredients WHERE "
                                   "shopping_id = ? AND ing_id = ?"),
                    {list, rye}),
              1);
    ASSERT_FALSE(status.isEmpty());
    EXPECT_EQ(status.last().first().toString(), QStringLiteral("The shopping list was created."));
}

// A print hands out the stored cookbook with the chosen template; a cookbook the save refuses
// is not printed, and without a template No to the question leaves everything as it was.
TEST_F(CookbookDetailsTest, OnlyAStoredCookbookWithATemplateIsPrinted)
{
    int printed = 0;
    // Info carries other actions too, so only the printed ones are counted.
    QObject::connect(panel, &Panels::PanelControl::Info, panel, [&](int action) {
        if (action == Panels::twPrinted)
            ++printed;
    });
    panel->Refresh(nullptr);
    const QString chosen = QStringLiteral("/templates/Cookbooks/Standard.htm");
    panel->form().txtTemplate->setText(chosen);
    // With a template but no name the save fails, and the print hands back null.
    EXPECT_EQ(panel->PrintTo(QVariant()), nullptr);
    EXPECT_EQ(messages.messages().last().text,
              QStringLiteral("The cookbook needs a name before it can be saved."));

    panel->form().txtName->setText(QStringLiteral("Soups"));
    panel->form().txtTemplate->clear();
    messages.setAnswer(Platform::MessageAnswer::No);
    EXPECT_EQ(panel->PrintTo(QVariant()), nullptr);
    EXPECT_EQ(messages.messages().last().text,
              QStringLiteral("The recipe has no print template. Do you want to choose one?"));
    // The cookbook has a name by now and could be saved, so finding no row shows that No to the
    // template question ends the print before the save.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM cookbooks WHERE name = 'Soups'")), 0);
    EXPECT_EQ(printed, 0);

    messages.setAnswer(Platform::MessageAnswer::Yes);
    panel->form().txtTemplate->setText(chosen);
    // The print hands back a plain QObject, and the cast checks that it is the cookbook itself.
    auto* book = qobject_cast<TW3Lib::Cookbook*>(panel->PrintTo(QVariant()));
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->Template(), chosen);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM cookbooks WHERE id = ? AND name = "
                                   "'Soups'"),
                    {book->ID()}),
              1)
        << "the cookbook is stored before it is printed";
    // Three prints were tried, and only the one that went through is reported.
    EXPECT_EQ(printed, 1);
}

// A rename in place that leaves the name blank is refused; another name renames the chapter.
TEST_F(CookbookDetailsTest, AChapterIsRenamedInPlace)
{
    panel->Refresh(nullptr);
    addChapter(QStringLiteral("Soups"));
    QTreeWidgetItem* node = tree()->currentItem();
    ASSERT_NE(node, nullptr);
    // Setting a node's text raises the same change signal as typing in the tree, so the panel
    // handles it as a rename and puts the old name back.
    node->setText(0, QStringLiteral("   "));
    EXPECT_EQ(node->text(0), QStringLiteral("Soups"));
    node->setText(0, QStringLiteral("Soups and stews"));
    EXPECT_EQ(panel->cookbook()->Chapters()->item(1)->Name(), QStringLiteral("Soups and stews"));
    // The key was made from the first name and does not follow the rename, so name and key may
    // differ from here on.
    EXPECT_EQ(node->data(0, Qt::UserRole).toString(), QStringLiteral("Soups"))
        << "the node keeps its key";
}

} // namespace
