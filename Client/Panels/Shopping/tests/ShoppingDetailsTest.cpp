#include "ShoppingDetails.h"
#include "PanelTestSupport.h"
#include "ShoppingListPanel.h"
#include "ShoppingPanelFixture.h"
#include "StandInWizard.h"

#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <DetailsChrome.h>
#include <ExplorerBar.h>
#include <ExplorerBarItem.h>
#include <ExplorerBars.h>
#include <FlatButton.h>
#include <Hyperlink.h>
#include <Options.h>
#include <Registry.h>
#include <Results.h>
#include <ResultsModel.h>
#include <ShoppingListIngredient.h>
#include <ShoppingListRecipes.h>
#include <TypeAheadCombo.h>
#include <vbalCommandBar.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>
#include <vbalImageList.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTableView>

namespace {

class ShoppingDetailsTest : public ShoppingPanelTest
{
protected:
    pnlShopping::ShoppingDetails* shownEditor(TW3Lib::ShoppingList* list = nullptr,
                                              QObject* results = nullptr)
    {
        auto* editor = makePanel<pnlShopping::ShoppingDetails>("pnlShopping_ShoppingDetails");
        editor->show();
        Parameters opened;
        if (list)
            opened.Add(QStringLiteral("ShoppingList"), QVariant::fromValue<QObject*>(list));
        if (results)
            opened.Add(QStringLiteral("Results"), QVariant::fromValue<QObject*>(results));
        editor->Refresh(list || results ? &opened : nullptr);
        return editor;
    }
    static QStringList shownLines(pnlShopping::ShoppingDetails* editor)
    {
        vbalGrid* grid = editor->form().grdIngredients;
        QStringList names;
        for (int row = 1; row <= grid->Rows(); ++row) {
            if (grid->RowVisible(row))
                names << grid->CellText(row, QStringLiteral("Ingredient")).toString();
        }
        return names;
    }
    QStringList told() const
    {
        QStringList texts;
        for (const Platform::MessageRequest& message : messages.messages())
            texts << message.text;
        return texts;
    }
};

} // namespace

// A stored list shows its name, category and lines in the ingredient order; a refresh without
// a list starts a new one with its own title and the options' print layout.
TEST_F(ShoppingDetailsTest, ShowsAStoredListAndStartsANewOne)
{
    auto stored =
        storedList(QStringLiteral("Weekend"), {QStringLiteral("Milk"), QStringLiteral("Bread")});
    stored->setTemplate(QStringLiteral("Shopping Lists/A4 Standard.dot"));
    pnlShopping::ShoppingDetails* editor = shownEditor(stored.get());
    EXPECT_EQ(editor->form().txtName->text(), QStringLiteral("Weekend"));
    EXPECT_EQ(editor->form().cboCategories->currentText(), QStringLiteral("Weekly"));
    EXPECT_EQ(shownLines(editor), QStringList({QStringLiteral("Bread"), QStringLiteral("Milk")}));
    EXPECT_TRUE(editor->form().lblTotal->text().contains(QStringLiteral("4")))
        << editor->form().lblTotal->text().toStdString();
    EXPECT_TRUE(editor->IsExportable());
    TestSupport::savePicture(*editor, QStringLiteral("shopping_details.png"));
    editor->ShowSection(QStringLiteral("General"));
    TestSupport::savePicture(*editor, QStringLiteral("shopping_details_general.png"));

    application().Options()->setShoppingListPrinting(2);
    editor->Refresh(nullptr);
    EXPECT_EQ(editor->form().chrome.lnkTitle->Text(), QStringLiteral("New Shopping List"));
    EXPECT_TRUE(editor->form().txtName->text().isEmpty());
    EXPECT_EQ(editor->form().grdIngredients->Rows(), 0);
    EXPECT_EQ(editor->form().cboPrinting->currentIndex(), 2);
    EXPECT_FALSE(editor->IsExportable());
}

// A stored list renamed, with new notes and ticked as a favourite, is stored by Done: the
// general details mark the list changed as they are typed, as its lines do.
TEST_F(ShoppingDetailsTest, GeneralDetailsTypedAreStoredByDone)
{
    auto stored = storedList(QStringLiteral("Weekend"), {QStringLiteral("Milk")});
    pnlShopping::ShoppingDetails* editor = shownEditor(stored.get());
    EXPECT_FALSE(editor->hasChanged());
    editor->form().txtName->setText(QStringLiteral("Weekend market"));
    editor->form().txtNotes->setPlainText(QStringLiteral("Bring the basket"));
    editor->form().chkFavorite->setChecked(!editor->form().chkFavorite->isChecked());
    EXPECT_TRUE(editor->hasChanged());
    QSignalSpy done(editor, &Panels::PanelControl::Done);
    editor->form().cmdOK->Click();
    EXPECT_EQ(done.count(), 1);
    auto reread = shoppingList(stored->ID());
    EXPECT_EQ(reread->Name(), QStringLiteral("Weekend market"));
    EXPECT_EQ(reread->Notes(), QStringLiteral("Bring the basket"));
}

// Done on a list without a name says so and stays; with a name and a line the list is stored
// and joins the rows of the list of shopping lists, and Done leaves.
TEST_F(ShoppingDetailsTest, SavingANewListReachesTheListOfLists)
{
    storedList(QStringLiteral("Older"), {QStringLiteral("Pepper")});
    auto* lists = makePanel<pnlShopping::ShoppingList>("pnlShopping_ShoppingList");
    lists->Refresh(nullptr);
    ASSERT_EQ(lists->model()->rowCount(), 1);
    pnlShopping::ShoppingDetails* editor = shownEditor(nullptr, lists->results());
    auto salt = ingredient(QStringLiteral("Salt"));
    editor->shoppingList()->Ingredients()->Add(salt.get(), 1, 1, unit);
    editor->setIsChanged(true);
    QSignalSpy done(editor, &Panels::PanelControl::Done);
    editor->form().cmdOK->Click();
    EXPECT_EQ(done.count(), 0);
    EXPECT_TRUE(told().last().contains(QStringLiteral("no name")))
        << told().join('|').toStdString();

    editor->form().txtName->setText(QStringLiteral("Picnic"));
    editor->form().cmdOK->Click();
    EXPECT_EQ(done.count(), 1);
    EXPECT_GT(editor->shoppingList()->ID(), 0);
    ASSERT_EQ(lists->model()->rowCount(), 2);
    EXPECT_TRUE(lists->model()
                    ->match(lists->model()->index(0, 0), Qt::DisplayRole, QStringLiteral("Picnic"))
                    .size() == 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM shopping_ingredients WHERE shopping_id "
                                   "= ?"),
                    {editor->shoppingList()->ID()}),
              1);

    QSignalSpy info(editor, &Panels::PanelControl::Info);
    editor->DeleteRecord();
    EXPECT_EQ(lists->model()->rowCount(), 1) << "the deleted list leaves the list of lists";
    ASSERT_EQ(info.count(), 1);
    EXPECT_EQ(info.at(0).at(0).toInt(), Panels::twDeleted);
    EXPECT_EQ(editor->shoppingList()->ID(), 0) << "a new list is shown";
    editor->DeleteRecord();
    EXPECT_TRUE(told().last().contains(QStringLiteral("could not be deleted")))
        << "a list never stored cannot be deleted";
}

// Removed lines keep the list changed even when the schedule dialog is not answered, so that
// leaving still asks; the perishable filter shows only the perishable lines, and a stored
// filter the panel does not know shows them all.
TEST_F(ShoppingDetailsTest, RemovedLinesStayChangedAndFiltersFollowTheMarks)
{
    auto stored =
        storedList(QStringLiteral("Weekend"), {QStringLiteral("Milk"), QStringLiteral("Bread")});
    execute(QStringLiteral("UPDATE ingredients SET perish_yn = 1 WHERE name = 'Milk'"));
    auto reread = shoppingList(stored->ID());
    pnlShopping::ShoppingDetails* editor = shownEditor(reread.get());
    editor->FilterIngredients(QStringLiteral("Perish"));
    EXPECT_EQ(shownLines(editor), QStringList{QStringLiteral("Milk")});
    editor->FilterIngredients(QStringLiteral("All"));

    vbalGrid* grid = editor->form().grdIngredients;
    grid->setSelectedRow(1);
    Q_EMIT grid->SelectionChange(1, 1);
    ASSERT_TRUE(editor->form().cmdRemove->Enabled());
    editor->form().cmdRemove->Click();
    EXPECT_TRUE(told().last().contains(QStringLiteral("\"Bread\"")));
    EXPECT_EQ(shownLines(editor), QStringList{QStringLiteral("Milk")});
    EXPECT_EQ(editor->shoppingList()->Ingredients()->Count(), 1);
    editor->EditSchedule();
    EXPECT_TRUE(editor->hasChanged()) << "an unanswered schedule keeps the removal";

    Platform::Registry::write(Platform::Registry::CurrentUser, editor->settingsKey(),
                              QStringLiteral("Filter"), QStringLiteral("Nonsense"));
    editor->Refresh(nullptr);
    auto again = shoppingList(stored->ID());
    Parameters opened;
    opened.Add(QStringLiteral("ShoppingList"), QVariant::fromValue<QObject*>(again.get()));
    editor->Refresh(&opened);
    EXPECT_EQ(editor->lines().filterName(), QStringLiteral("All"));
    EXPECT_EQ(shownLines(editor).size(), 2);
}

// The printout reads the stored lines: a list whose save fails, or a new one never stored,
// hands back nothing to print; a stored list with a template hands itself back.
TEST_F(ShoppingDetailsTest, PrintsOnlyWhatIsStored)
{
    pnlShopping::ShoppingDetails* editor = shownEditor();
    editor->form().txtTemplate->setText(QStringLiteral("Shopping Lists/A4 Standard.dot"));
    editor->form().txtName->setText(QStringLiteral("No lines yet"));
    EXPECT_EQ(editor->PrintTo(), nullptr);
    EXPECT_TRUE(told().last().contains(QStringLiteral("no ingredients")))
        << told().join('|').toStdString();

    auto stored = storedList(QStringLiteral("Weekend"), {QStringLiteral("Milk")});
    Parameters opened;
    opened.Add(QStringLiteral("ShoppingList"), QVariant::fromValue<QObject*>(stored.get()));
    editor->Refresh(&opened);
    editor->form().txtTemplate->setText(QStringLiteral("Shopping Lists/A4 Standard.dot"));
    QSignalSpy info(editor, &Panels::PanelControl::Info);
    EXPECT_EQ(editor->PrintTo(), static_cast<QObject*>(stored.get()));
    EXPECT_EQ(stored->Template(), QStringLiteral("Shopping Lists/A4 Standard.dot"));
    // The template typed is a change: the list is stored first, then printed.
    ASSERT_EQ(info.count(), 2);
    EXPECT_EQ(info.at(0).at(0).toInt(), Panels::twSaved);
    EXPECT_EQ(info.at(1).at(0).toInt(), Panels::twPrinted);
}

// Leaving the category box with a typed name selects the category of that name in any
// letters, a typed number the category of that id; a name no category has asks the category
// dialog, and an unanswered dialog makes nothing. The chosen category is saved with the list.
TEST_F(ShoppingDetailsTest, TypedCategoriesAreFoundByNameOrIdOrAskedFor)
{
    auto stored = storedList(QStringLiteral("Weekend"), {QStringLiteral("Milk")});
    execute(QStringLiteral("UPDATE shopping SET category_id = 0"));
    auto reread = shoppingList(stored->ID());
    pnlShopping::ShoppingDetails* editor = shownEditor(reread.get());
    TypeAheadCombo* box = editor->form().cboCategories;
    ASSERT_EQ(box->currentIndex(), -1);
    const auto leaveWith = [box](const QString& typed) {
        box->setCurrentIndex(-1);
        box->setEditText(typed);
        QFocusEvent leaving(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &leaving);
    };
    leaveWith(QStringLiteral("weekly"));
    EXPECT_EQ(box->currentText(), QStringLiteral("Weekly"));
    leaveWith(QString::number(category));
    EXPECT_EQ(box->currentText(), QStringLiteral("Weekly"));

    QSignalSpy forms(editor, &Panels::PanelControl::Form);
    const int categories = count(QStringLiteral("SELECT COUNT(*) FROM categories"));
    leaveWith(QStringLiteral("Party food"));
    ASSERT_EQ(forms.count(), 1);
    EXPECT_EQ(forms.at(0).at(0).toString(), QStringLiteral("FormAddCategory"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM categories")), categories);

    leaveWith(QStringLiteral("Weekly"));
    editor->setIsChanged(true);
    ASSERT_EQ(editor->SaveList(true), 0);
    EXPECT_EQ(
        count(QStringLiteral("SELECT category_id FROM shopping WHERE id = ?"), {stored->ID()}),
        category);
}

// Ticking "leave out what the pantry holds" offers to take the pantry's ingredients off the
// list; a list shown anew with the box ticked asks nothing.
TEST_F(ShoppingDetailsTest, ThePantryExclusionOffersToRemoveWhatThePantryHolds)
{
    auto stored =
        storedList(QStringLiteral("Weekend"), {QStringLiteral("Milk"), QStringLiteral("Bread")});
    execute(QStringLiteral("INSERT INTO cabinet (ing_id) SELECT id FROM ingredients WHERE name = "
                           "'Milk'"));
    execute(QStringLiteral("UPDATE shopping SET exclude_yn = 1"));
    auto reread = shoppingList(stored->ID());
    pnlShopping::ShoppingDetails* editor = shownEditor(reread.get());
    EXPECT_TRUE(editor->form().chkExclude->isChecked());
    EXPECT_TRUE(messages.messages().isEmpty()) << "showing the list asks nothing";
    editor->form().chkExclude->click();
    editor->form().chkExclude->click();
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(shownLines(editor), QStringList{QStringLiteral("Bread")});
    EXPECT_EQ(editor->shoppingList()->Ingredients()->Count(), 1);
    EXPECT_TRUE(editor->hasChanged());
}

// Lines come from the line dialog's answer: a second amount of an ingredient in its unit is
// merged into its row, one in a unit that converts to nothing gets a row of its own, and a
// changed line keeps its row; no line takes another's key.
TEST_F(ShoppingDetailsTest, AnsweredLinesMergeOrJoinAndChangedLinesKeepTheirRow)
{
    auto milk = ingredient(QStringLiteral("Milk"));
    const qint32 crate =
        insert(QStringLiteral("INSERT INTO units (name, abbr, plural, \"type\", "
                              "convert_yn) VALUES ('crate', 'cr', 'crates', 1, 0)"),
               QStringLiteral("units"));
    pnlShopping::ShoppingDetails* editor = shownEditor();
    struct Answer
    {
        qint32 unitId;
        double quantity;
    };
    Answer next{unit, 1};
    QObject::connect(
        editor, &Panels::PanelControl::Form, editor,
        [&](const QString& name, Parameters* asked, bool* cancel, QVariant*) {
            ASSERT_EQ(name, QStringLiteral("FormAddIngredient"));
            asked->Clear();
            auto* chosen = qobject_cast<TW3Lib::Ingredient*>(
                application().GetItem(TW3Lib::twItemType::Ingredient, milk->ID()));
            chosen->setParent(asked);
            asked->Add(QStringLiteral("Ingredient"), QVariant::fromValue<QObject*>(chosen));
            asked->Add(QStringLiteral("Quantity"), next.quantity);
            asked->Add(QStringLiteral("UnitID"), next.unitId);
            asked->Add(QStringLiteral("Cost"), 1.0);
            asked->Add(QStringLiteral("Supplier"), QVariant::fromValue<QObject*>(nullptr));
            asked->Add(QStringLiteral("Aisle"), QVariant::fromValue<QObject*>(nullptr));
            *cancel = false;
        });
    vbalGrid* grid = editor->form().grdIngredients;
    editor->EditIngredient(1);
    next = {unit, 2};
    editor->EditIngredient(1);
    ASSERT_EQ(grid->Rows(), 1) << "the same ingredient in the same unit is one line";
    EXPECT_EQ(editor->shoppingList()->Ingredients()->Count(), 1);
    next = {crate, 1};
    editor->EditIngredient(1);
    ASSERT_EQ(grid->Rows(), 2);
    ASSERT_EQ(editor->shoppingList()->Ingredients()->Count(), 2);

    grid->setSelectedRow(1);
    Q_EMIT grid->SelectionChange(1, 1);
    next = {unit, 5};
    editor->EditIngredient(2);
    EXPECT_EQ(grid->Rows(), 2) << "the changed line keeps its row";
    ASSERT_EQ(editor->shoppingList()->Ingredients()->Count(), 2);
    QStringList keys;
    for (TW3Lib::ShoppingListIngredient* line : *editor->shoppingList()->Ingredients())
        keys << line->Key();
    EXPECT_NE(keys.at(0), keys.at(1));
    QStringList rowKeys{editor->lines().keyOfRow(1), editor->lines().keyOfRow(2)};
    rowKeys.sort();
    keys.sort();
    EXPECT_EQ(rowKeys, keys) << "every row names a line of the list";
}

// The recipes page lists the recipes the list was made from; a line's recipes are those of
// them that use its ingredient, and removing a recipe keeps the lines it brought.
TEST_F(ShoppingDetailsTest, RecipesShowAndTheLineRecipesAreThoseUsingItsIngredient)
{
    auto stored =
        storedList(QStringLiteral("Baking"), {QStringLiteral("Flour"), QStringLiteral("Sugar")});
    const qint32 bread = insert(QStringLiteral("INSERT INTO recipes (name) VALUES ('Bread')"),
                                QStringLiteral("recipes"));
    const qint32 fudge = insert(QStringLiteral("INSERT INTO recipes (name) VALUES ('Fudge')"),
                                QStringLiteral("recipes"));
    execute(QStringLiteral("INSERT INTO recipes_items (recipe_id, \"type\", ing_id) SELECT %1, 1, "
                           "id FROM ingredients WHERE name = 'Flour'")
                .arg(bread));
    execute(QStringLiteral("INSERT INTO recipes_items (recipe_id, \"type\", ing_id) SELECT %1, 1, "
                           "id FROM ingredients WHERE name = 'Sugar'")
                .arg(fudge));
    stored->Recipes()->Add(bread, 1);
    stored->Recipes()->Add(fudge, 2);
    ASSERT_EQ(stored->Save(), 0);
    auto reread = shoppingList(stored->ID());
    pnlShopping::ShoppingDetails* editor = shownEditor(reread.get());
    vbalGrid* recipes = editor->form().grdRecipes;
    ASSERT_EQ(recipes->Rows(), 2);
    EXPECT_EQ(recipes->CellText(1, QStringLiteral("Recipe")).toString(), QStringLiteral("Bread"));

    vbalGrid* lines = editor->form().grdIngredients;
    lines->setSelectedRow(1); // Flour, in the ingredient order
    Q_EMIT lines->SelectionChange(1, 1);
    QSignalSpy forms(editor, &Panels::PanelControl::Form);
    editor->ShowLineRecipes();
    ASSERT_EQ(forms.count(), 1);
    Parameters* bag = editor->OwnParameters();
    ASSERT_EQ(bag->Count(), 1);
    EXPECT_EQ(bag->Item(1).Name(), QStringLiteral("Recipe1"));
    EXPECT_EQ(bag->Item(1).Value().toString(), QStringLiteral("Bread"));

    editor->ShowSection(QStringLiteral("Recipes"));
    recipes->setSelectedRow(2);
    Q_EMIT recipes->SelectionChange(2, 1);
    editor->form().cmdRecipeRemove->Click();
    EXPECT_EQ(recipes->Rows(), 1);
    EXPECT_EQ(editor->shoppingList()->Recipes()->Count(), 1);
    EXPECT_EQ(editor->shoppingList()->Ingredients()->Count(), 2) << "the recipe's lines stay";
    TestSupport::savePicture(*editor, QStringLiteral("shopping_details_recipes.png"));

    // Delete in the recipe grid asks about the chosen recipe, and removes only it.
    recipes->setSelectedRow(1);
    Q_EMIT recipes->SelectionChange(1, 1);
    messages.clear();
    QTest::keyClick(recipes, Qt::Key_Delete);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages().first().text.contains(QStringLiteral("\"Bread\"")))
        << messages.messages().first().text.toStdString();
    EXPECT_EQ(recipes->Rows(), 0);
    EXPECT_EQ(lines->Rows(), 2);
    EXPECT_EQ(editor->shoppingList()->Ingredients()->Count(), 2);
}

// Favourite ingredients added from outside the panel become lines shown once the adding ends.
TEST_F(ShoppingDetailsTest, FavouriteIngredientsAddedFromOutsideBecomeLines)
{
    auto eggs = ingredient(QStringLiteral("Eggs"));
    auto cream = ingredient(QStringLiteral("Cream"));
    pnlShopping::ShoppingDetails* editor = shownEditor();
    QSignalSpy status(editor, &Panels::PanelControl::Stat);
    editor->FavoritesAddStarted(12);
    editor->FavoritesItemAdded(12, eggs->ID());
    editor->FavoritesItemAdded(12, cream->ID());
    editor->FavoritesItemAdded(12, 999999);
    editor->FavoritesAddEnded(12);
    EXPECT_EQ(shownLines(editor), QStringList({QStringLiteral("Cream"), QStringLiteral("Eggs")}));
    EXPECT_TRUE(editor->hasChanged());
    ASSERT_GE(status.count(), 2);
    EXPECT_EQ(status.last().at(0).toString(), QStringLiteral("Favorite ingredients added."));
}

// The ingredient grid holds its sixteen columns, the hidden ones naming their figures; the
// recipe grid shares its width by sixths (2, 2, 1 and 1 less the scroll bar's 18), a half
// sixth rounding to the even pixel.
TEST_F(ShoppingDetailsTest, TheGridsHoldTheirColumnsAndTheRecipesShareTheWidthBySixths)
{
    m_host.show();
    pnlShopping::ShoppingDetails* editor = shownEditor();
    vbalGrid* lines = editor->form().grdIngredients;
    ASSERT_EQ(lines->ColumnCount(), 16);
    QStringList hidden;
    for (int column = 11; column <= 16; ++column)
        hidden << lines->ColumnKey(column) + QLatin1Char('=') + lines->ColumnHeader(column);
    EXPECT_EQ(hidden.join(QLatin1Char(' ')),
              QStringLiteral("Qty= UnitID= RunQty=RunWeight MaxQty=MaxWeight "
                             "MaxUnitID=MaxUnitID Key=Key"));

    struct RecipeWidths
    {
        int grid;
        QList<int> columns;
    };
    const RecipeWidths cases[] = {
        {300, {100, 100, 50, 32}},
        {303, {100, 100, 50, 32}},
        {309, {104, 104, 52, 34}},
    };
    vbalGrid* recipes = editor->form().grdRecipes;
    const int besideGrid = editor->width() - recipes->width();
    for (const RecipeWidths& each : cases) {
        editor->resize(each.grid + besideGrid, editor->height());
        ASSERT_EQ(recipes->width(), each.grid);
        QList<int> widths;
        for (const char* key : {"Recipe", "Category", "Qty", "Servings"})
            widths << recipes->ColumnWidth(QLatin1String(key));
        EXPECT_EQ(widths, each.columns) << each.grid;
    }
}

// A line the list reports as added goes into the row of its ingredient and actual unit, is
// merged there, takes a row of its own in another unit, and never takes the row of another
// line of the same ingredient and unit, though that row stands higher.
TEST_F(ShoppingDetailsTest, AnAddedLineIsWrittenIntoTheRowOfItsIngredientAndActualUnit)
{
    const qint32 crate =
        insert(QStringLiteral("INSERT INTO units (name, abbr, plural, \"type\", "
                              "convert_yn) VALUES ('crate', 'cr', 'crates', 1, 0)"),
               QStringLiteral("units"));
    auto stored =
        storedList(QStringLiteral("Dairy"), {QStringLiteral("Milk"), QStringLiteral("Eggs")});
    pnlShopping::ShoppingDetails* editor = shownEditor(stored.get());
    TW3Lib::ShoppingList* list = editor->shoppingList();
    TW3Lib::ShoppingListIngredients* collection = list->Ingredients();
    vbalGrid* grid = editor->form().grdIngredients;
    const auto capacityOf = [&](const QString& key) {
        for (int row = 1; row <= grid->Rows(); ++row) {
            if (editor->lines().keyOfRow(row) == key)
                return grid->CellText(row, QStringLiteral("Capacity")).toString();
        }
        return QString();
    };
    std::unique_ptr<TW3Lib::Ingredient> milk(
        qobject_cast<TW3Lib::Ingredient*>(application().GetItem(
            TW3Lib::twItemType::Ingredient, collection->item(1)->IngredientID())));
    const QString milkKey = collection->item(1)->Key();

    emit list->IngredientAdded(nullptr);
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_FALSE(editor->changeMarked()) << "nothing reported changes nothing";

    collection->Add(milk.get(), 2, 2, unit);
    ASSERT_EQ(grid->Rows(), 2) << "merged into the milk line's row";
    EXPECT_TRUE(editor->changeMarked());
    EXPECT_EQ(capacityOf(milkKey), collection->item(milkKey)->Capacity());
    EXPECT_TRUE(capacityOf(milkKey).startsWith(QLatin1Char('3')))
        << capacityOf(milkKey).toStdString();

    collection->Add(milk.get(), 2, 1, crate);
    ASSERT_EQ(grid->Rows(), 3) << "another unit is a line and a row of its own";

    // The eggs line changed into milk in bags, as an edit does, and shown cheapest first:
    // two rows of milk in bags, the changed one on top.
    QString eggsKey = collection->item(2)->Key();
    collection->Add(milk.get(), 0.5, 1, unit, nullptr, nullptr, QVariant(), 0, 0, false, true,
                    &eggsKey);
    Parameters again;
    again.Add(QStringLiteral("ShoppingList"), QVariant::fromValue<QObject*>(list));
    editor->Refresh(&again);
    editor->SortIngredients(QStringLiteral("Cost"), QStringLiteral("Asc"));
    ASSERT_EQ(grid->Rows(), 3);
    ASSERT_EQ(editor->lines().keyOfRow(1), eggsKey);
    const QString changedCapacity = capacityOf(eggsKey);
    collection->Add(milk.get(), 2, 1, unit);
    EXPECT_EQ(grid->Rows(), 3);
    EXPECT_EQ(capacityOf(eggsKey), changedCapacity) << "the row on top shows its own line still";
    EXPECT_EQ(capacityOf(milkKey), collection->item(milkKey)->Capacity());
    EXPECT_TRUE(capacityOf(milkKey).startsWith(QLatin1Char('4')))
        << capacityOf(milkKey).toStdString();
}

// Escape leaves at once without changes; with changes it asks, Cancel stays with them and No
// leaves without saving.
TEST_F(ShoppingDetailsTest, EscapeAsksAboutChangesBeforeItLeaves)
{
    m_host.show();
    auto stored = storedList(QStringLiteral("Weekend"), {QStringLiteral("Milk")});
    pnlShopping::ShoppingDetails* editor = shownEditor(stored.get());
    QSignalSpy done(editor, &Panels::PanelControl::Done);
    editor->form().txtName->setFocus();
    QTest::keyClick(editor->form().txtName, Qt::Key_Escape);
    EXPECT_EQ(done.count(), 1);
    EXPECT_TRUE(messages.messages().isEmpty());

    QTest::keyClicks(editor->form().txtName, QStringLiteral(" market"));
    messages.setAnswer(Platform::MessageAnswer::Cancel);
    QTest::keyClick(editor->form().txtName, Qt::Key_Escape);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().buttons, Platform::MessageRequest::Buttons::YesNoCancel);
    EXPECT_EQ(messages.messages().first().text,
              QStringLiteral("The shopping list has changed. Do you want to save the changes?"));
    EXPECT_EQ(done.count(), 1);
    EXPECT_EQ(editor->form().txtName->text(), QStringLiteral("Weekend market"));

    messages.setAnswer(Platform::MessageAnswer::No);
    QTest::keyClick(editor->form().txtName, Qt::Key_Escape);
    EXPECT_EQ(done.count(), 2);
    EXPECT_EQ(shoppingList(stored->ID())->Name(), QStringLiteral("Weekend"));
}

// Hidden while the print preview shows the list, the editor keeps it; once another panel is
// active it empties its controls, and the list stays bound.
TEST_F(ShoppingDetailsTest, HiddenTheEditorEmptiesItselfOnceAnUnrelatedPanelIsActive)
{
    QWidget preview;
    preview.setObjectName(QStringLiteral("pnlReports_TemplatePreview"));
    QWidget other;
    other.setObjectName(QStringLiteral("pnlRecipes_RecipeList"));
    m_host.show();
    auto stored = storedList(QStringLiteral("Weekend"), {QStringLiteral("Milk")});
    pnlShopping::ShoppingDetails* editor = shownEditor(stored.get());
    m_host.active = &preview;
    editor->hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !editor->releasePending(); }));
    EXPECT_EQ(editor->form().txtName->text(), QStringLiteral("Weekend"));
    EXPECT_EQ(editor->form().grdIngredients->Rows(), 1);

    m_host.active = &other;
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor->form().txtName->text().isEmpty(); }));
    EXPECT_EQ(editor->form().grdIngredients->Rows(), 0);
    ASSERT_NE(editor->shoppingList(), nullptr);
    EXPECT_EQ(editor->shoppingList()->ID(), stored->ID());
}

// A line stands in front of the Total column below the rows, while the column shows and the
// grid has rows.
TEST_F(ShoppingDetailsTest, ALineStandsInFrontOfTheTotals)
{
    m_host.show();
    auto stored = storedList(QStringLiteral("Weekend"), {QStringLiteral("Milk")});
    pnlShopping::ShoppingDetails* editor = shownEditor(stored.get());
    vbalGrid* grid = editor->form().grdIngredients;
    const int below = grid->viewport()->height() - 5;
    int left = 0, top = 0, width = 0, height = 0;
    ASSERT_TRUE(grid->CellBoundary(1, QStringLiteral("Total"), left, top, width, height));
    EXPECT_EQ(buttonFaceColumns(grid, below), QList<int>{left + 1});
    editor->ShowColumns(QStringLiteral("Ingredients"));
    EXPECT_TRUE(buttonFaceColumns(grid, below).isEmpty());
}

// The custom measures are on unless stored as 0 and kept as they were read. The measure system
// kept is the user's one of the moment, whatever an earlier panel left as "Measurements": a
// change in the recipe list applies without a restart.
TEST_F(ShoppingDetailsTest, StoredMeasureSettingsAreReadAsTheOptionsWriteThem)
{
    struct MeasureCase
    {
        const char* measurements;
        const char* custom;
        int measureSystem;
        const char* keptCustom;
    };
    const MeasureCase cases[] = {
        {"", "", 1, "-1"},      {"abc", " ", 3, "-1"}, {"0", "0", 2, "0"},
        {"2.6", "-1", 1, "-1"}, {"2.5", "1", 3, "-1"}, {"3 metric", "0", 1, "0"},
    };
    m_host.show();
    pnlShopping::ShoppingDetails* editor = shownEditor();
    const QString options = QStringLiteral("Software\\Pantrio\\Pantrio\\4.0\\Options");
    const auto read = [&](const char* name) {
        QString stored;
        Platform::Registry::read(Platform::Registry::CurrentUser, options, QLatin1String(name),
                                 stored);
        return stored;
    };
    for (const MeasureCase& each : cases) {
        Platform::Registry::write(Platform::Registry::CurrentUser, options,
                                  QStringLiteral("Measurements"), QLatin1String(each.measurements));
        Platform::Registry::write(Platform::Registry::CurrentUser, options,
                                  QStringLiteral("CustomMeasures"), QLatin1String(each.custom));
        application().Options()->setMeasureSystem(each.measureSystem);
        editor->show();
        editor->Refresh(nullptr);
        editor->hide();
        EXPECT_EQ(read("Measurements"), QString::number(each.measureSystem)) << each.measurements;
        EXPECT_EQ(read("CustomMeasures"), QLatin1String(each.keptCustom)) << each.custom;
    }
}

// Choosing a line or a recipe hands its nutrients to the nutrition pane.
TEST_F(ShoppingDetailsTest, AChosenLineOrRecipeShowsItsNutrients)
{
    auto stored = storedList(QStringLiteral("Weekend"), {QStringLiteral("Milk")});
    pnlShopping::ShoppingDetails* editor = shownEditor(stored.get());
    QStringList shown;
    QObject::connect(editor, &Panels::PanelControl::Help, editor,
                     [&](const QString& file, qint32 context, QObject* nutrients, const QString&) {
                         if (file == QLatin1String("NutritionInfo"))
                             shown << QString::number(context) +
                                          (nutrients ? QStringLiteral(" nutrients") : QString());
                     });
    vbalGrid* grid = editor->form().grdIngredients;
    grid->setSelectedRow(1);
    Q_EMIT grid->SelectionChange(1, 1);
    EXPECT_EQ(shown, QStringList{QStringLiteral("-1 nutrients")});
    EXPECT_TRUE(editor->form().cmdEdit->Enabled());
}

// A line without a cost shows its cost and total in red; one with a cost shows them in black,
// also when it buys nothing and its total is 0. An ingredient without a reorder unit shows the
// exclamation picture.
TEST_F(ShoppingDetailsTest, ALineWithoutACostShowsItsAmountsInRed)
{
    auto made = shoppingList();
    made->setName(QStringLiteral("Colours"));
    struct CostCase
    {
        const char* name;
        double cost;
        double quantity;
        qint32 colour;
    };
    const CostCase cases[] = {
        {"Costed", 2, 1, 0}, {"Free", 0, 1, 0xFF}, {"Costed but none", 2, 0, 0}};
    for (const CostCase& each : cases) {
        auto what = ingredient(QLatin1String(each.name));
        made->Ingredients()->Add(what.get(), each.cost, each.quantity, unit);
    }
    pnlShopping::ShoppingDetails* editor = shownEditor();
    Parameters opened;
    opened.Add(QStringLiteral("ShoppingList"), QVariant::fromValue<QObject*>(made.get()));
    editor->Refresh(&opened);
    vbalGrid* grid = editor->form().grdIngredients;
    ASSERT_EQ(grid->Rows(), 3);
    for (const CostCase& each : cases) {
        int row = 1;
        while (row <= grid->Rows() &&
               grid->CellText(row, QStringLiteral("Ingredient")).toString() !=
                   QLatin1String(each.name))
            ++row;
        ASSERT_LE(row, grid->Rows()) << each.name;
        EXPECT_EQ(grid->CellForeColor(row, QStringLiteral("Cost")), each.colour) << each.name;
        EXPECT_EQ(grid->CellForeColor(row, QStringLiteral("Total")), each.colour) << each.name;
        // No ingredient has a reorder unit: each shows the mark's picture, not just the mark.
        const auto* icons = dynamic_cast<const vbalImageList*>(grid->ImageList());
        ASSERT_NE(icons, nullptr);
        EXPECT_EQ(grid->CellItemData(row, QStringLiteral("Inventory")), 1) << each.name;
        EXPECT_EQ(grid->CellIcon(row, QStringLiteral("Inventory")),
                  icons->ItemIndex(QStringLiteral("exclamation")) - 1)
            << each.name;
        EXPECT_GE(grid->CellIcon(row, QStringLiteral("Inventory")), 0) << each.name;
    }
}

// Combining merges the lines of one ingredient and unit: the grid fills anew with the combined
// lines, sorted as before, and the list counts as changed.
TEST_F(ShoppingDetailsTest, CombinedLinesFillTheGridAnewSorted)
{
    auto stored =
        storedList(QStringLiteral("Market"),
                   {QStringLiteral("Milk"), QStringLiteral("Eggs"), QStringLiteral("Bread")});
    pnlShopping::ShoppingDetails* editor = shownEditor(stored.get());
    TW3Lib::ShoppingListIngredients* collection = editor->shoppingList()->Ingredients();
    std::unique_ptr<TW3Lib::Ingredient> milk(
        qobject_cast<TW3Lib::Ingredient*>(application().GetItem(
            TW3Lib::twItemType::Ingredient, collection->item(1)->IngredientID())));
    // The eggs line changed into milk, as an edit does: two lines of milk in bags.
    QString eggsKey = collection->item(2)->Key();
    collection->Add(milk.get(), 2, 1, unit, nullptr, nullptr, QVariant(), 0, 0, false, true,
                    &eggsKey);
    ASSERT_EQ(collection->Count(), 3);
    editor->SortIngredients(QStringLiteral("Ingredient"), QStringLiteral("Desc"));
    QStringList status;
    QObject::connect(editor, &Panels::PanelControl::Stat, editor,
                     [&status](const QString& text, qint16) { status << text; });
    editor->resetChanged();
    editor->CombineLines();
    EXPECT_EQ(collection->Count(), 2);
    EXPECT_EQ(shownLines(editor), (QStringList{QStringLiteral("Milk"), QStringLiteral("Bread")}));
    EXPECT_TRUE(editor->changeMarked());
    EXPECT_EQ(status, (QStringList{QStringLiteral("Combining ingredients..."),
                                   QStringLiteral("Ingredients combined.")}));
    const int milkRow = shownLines(editor).indexOf(QStringLiteral("Milk")) + 1;
    EXPECT_TRUE(editor->form()
                    .grdIngredients->CellText(milkRow, QStringLiteral("Capacity"))
                    .toString()
                    .startsWith(QLatin1Char('2')));
}

// The view line names the row view and column set by their menu captions; where it would
// reach beyond the panel's edge it is cut and ends with "...".
TEST_F(ShoppingDetailsTest, TheViewLineIsCutAtThePanelsEdge)
{
    m_host.show();
    pnlShopping::ShoppingDetails* editor = shownEditor();
    kvcmctl1::Hyperlink* view = editor->form().lnkView;
    const QString whole =
        QStringLiteral("Showing All Ingredients, Details (Ingredient, ascending)");
    EXPECT_EQ(view->Text(), whole);
    editor->resize(400, editor->height());
    const QString cut = view->Text();
    ASSERT_TRUE(cut.endsWith(QStringLiteral("..."))) << cut.toStdString();
    EXPECT_TRUE(whole.startsWith(cut.chopped(3)));
    const QPoint left = view->mapTo(editor, QPoint(0, 0));
    EXPECT_LE(left.x() + view->fontMetrics().horizontalAdvance(cut.chopped(3)), editor->width());
    editor->resize(900, editor->height());
    EXPECT_EQ(view->Text(), whole);
}

// The sort and view menus: an order keeps the column, a column keeps the order, a filter keeps
// the columns shown and a set of columns keeps the filter.
TEST_F(ShoppingDetailsTest, SortAndViewMenusChangeOnlyWhatTheirEntryNames)
{
    auto stored =
        storedList(QStringLiteral("Weekend"), {QStringLiteral("Milk"), QStringLiteral("Bread")});
    pnlShopping::ShoppingDetails* editor = shownEditor(stored.get());
    struct Click
    {
        const char* key;
        QStringList view; // sort, order, filter, columns
    };
    const Click clicks[] = {
        {"popShoppingSort_Supplier", {"Supplier", "Asc", "All", "Details"}},
        {"popShoppingSort_Desc", {"Supplier", "Desc", "All", "Details"}},
        {"popShoppingSort_Aisle", {"Aisle", "Desc", "All", "Details"}},
        {"popShoppingView_Perish", {"Aisle", "Desc", "Perish", "Details"}},
        {"popShoppingView_Costs", {"Aisle", "Desc", "Perish", "Costs"}},
        {"popShoppingSort_Asc", {"Aisle", "Asc", "Perish", "Costs"}},
        {"popShoppingView_All", {"Aisle", "Asc", "All", "Costs"}},
    };
    for (const Click& click : clicks) {
        CommandBarButton* button = m_host.menu->Buttons()->Item(QLatin1String(click.key));
        ASSERT_NE(button, nullptr) << click.key;
        editor->ButtonClick(button);
        const auto& lines = editor->lines();
        EXPECT_EQ(QStringList({lines.sortBy(), lines.sortOrder(), lines.filterName(),
                               lines.shownColumns()}),
                  click.view)
            << click.key;
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}
// The shopping wizard's task shows only while the wizard is installed. The wizard works on
// the list as saved first, and the list it reports back as its own is shown as it left it.
TEST_F(ShoppingDetailsTest, TheShoppingWizardWorksOnTheSavedListAndItShowsAfresh)
{
    auto stored = storedList(QStringLiteral("Weekend"), {QStringLiteral("Milk")});
    pnlShopping::ShoppingDetails* plain = shownEditor(stored.get());
    EXPECT_FALSE(PanelTestSupport::itemKeys(plain->form().chrome.expTasks, "barOther")
                     .contains(QStringLiteral("itmShopWizard")));

    const auto installed = StandInWizard::install(QStringLiteral("kvtwwshp.Wizard"));
    const qint32 id = stored->ID();
    QString savedName;
    StandInWizard::onLoad = [&](StandInWizard& wizard) {
        savedName =
            scalar(database(), QStringLiteral("SELECT name FROM shopping WHERE id = ?"), {id})
                .toString();
        execute(QStringLiteral("UPDATE shopping SET name = 'Wizard week' WHERE id = ?"), {id});
        wizard.id = id;
        wizard.canceled = !wizard.application || !wizard.language;
    };
    pnlShopping::ShoppingDetails* editor = shownEditor(stored.get());
    vbalExplorerBarCtl* pane = editor->form().chrome.expTasks;
    ExplorerBarItem* item = pane->Bars()
                                ->Item(QStringLiteral("barOther"))
                                ->Items()
                                ->Item(QStringLiteral("itmShopWizard"));
    ASSERT_NE(item, nullptr);
    editor->form().txtName->setText(QStringLiteral("Long weekend"));
    Q_EMIT pane->ItemClick(item);
    EXPECT_EQ(StandInWizard::runs, 1);
    EXPECT_EQ(savedName, QStringLiteral("Long weekend"));
    EXPECT_EQ(editor->form().txtName->text(), QStringLiteral("Wizard week"));
    EXPECT_FALSE(editor->hasChanged());
}
