/*
 * Exercises the panel that shows and edits the nutrient values of an ingredient or a recipe, from
 * opening it with a parameter bag to what is stored when it closes. Edits, linked foods and
 * calculations go into a working set first. For an ingredient the tests then call Done and read
 * the record again from the database, to tell what was written from what was only displayed. Forms
 * the panel asks for are answered by m_answer and message boxes by a replaced MessageSink handler,
 * so no test waits for a user. A panel has to be made with makePanel before the helpers that open
 * it or type into it can be used.
 */
#include "NutrientList.h"
#include "NutrientListGrid.h"
#include "PanelTestHost.h"
#include "PanelTestSupport.h"
#include "Parameters.h"
#include "SessionFixture.h"

#include <Application.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <Conversion.h>
#include <Database.h>
#include <EmptyGrid.h>
#include <Field.h>
#include <Fields.h>
#include <FlatButton.h>
#include <Hyperlink.h>
#include <Ingredient.h>
#include <IngredientMeasures.h>
#include <LibraryState.h>
#include <MessageSink.h>
#include <Namespace.h>
#include <Nutrient.h>
#include <Nutrients.h>
#include <Recipe.h>
#include <Registry.h>
#include <Results.h>
#include <Variant.h>
#include <twEnums.h>
#include <vbalCommandBar.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using TW3Lib::Ingredient;

namespace {

// The food number is kept as text because the leading zero belongs to it. It is compared with
// NutrientNo and passed as the Link of a chosen food.
const QString kButter = QStringLiteral("01001");

// The panel that opened the nutrient panel, as the nutrient panel reaches it: its change mark.
class CallingPanel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsChanged MEMBER changed)

public:
    // MEMBER ties the property IsChanged to this field, so a write by property name is seen here
    // directly. The Q_OBJECT above, in a source file, is why the .moc file is included at the end.
    bool changed = false;
};
// Put into the bag as Previous and expected back, unchanged, as the first argument of the Back
// signal.
const QString kPrevious = QStringLiteral("pnlIngredients_IngredientDetails");
const QString kAppKey = QStringLiteral("Software\\Pantrio\\Pantrio\\4.0");

// The nutrient panel bound the way the main window binds it, on a logged-on copy of the
// shipped databases (the nutrient database among them) with private settings.
class NutrientListTest : public ::testing::Test
{
protected:
    // A failed logon is a fatal failure, so the test body does not run without a session.
    void SetUp() override { ASSERT_TRUE(m_session.logon()); }

    TW3Lib::Application& application() { return m_session.application(); }

    NutrientList* makePanel()
    {
        m_panel = std::make_unique<NutrientList>(m_host.content);
        PanelTestSupport::bindAsTheMainWindowDoes(*m_panel, "pnlIngredients_NutrientList",
                                                  &application(), kAppKey);
        m_panel->CreatePanel();
        m_host.show();
        m_panel->show();
        // Several tests depend on the focus moving between boxes, which needs an active window.
        m_host.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_host));
        // The answer goes back through the cancel pointer, so it has to be written before the
        // signal returns; the direct call between objects of one thread ensures this. With no
        // m_answer set each form counts as cancelled, and its name is recorded either way.
        QObject::connect(m_panel.get(), &Panels::PanelControl::Form, m_panel.get(),
                         [this](const QString& form, Parameters* bag, bool* cancel, QVariant*) {
                             m_forms << form;
                             *cancel = !m_answer || !m_answer(form, *bag);
                         });
        return m_panel.get();
    }

    // A stored ingredient whose values come from the USDA food given (none: no values).
    std::unique_ptr<Ingredient> storedIngredient(const QString& name, const QString& food)
    {
        std::unique_ptr<Ingredient> made(
            qobject_cast<Ingredient*>(application().CreateItem(TW3Lib::twItemType::Ingredient)));
        made->setName(name);
        // The number and the origin are set together. With an empty food neither is touched, and
        // the ingredient starts without values.
        if (!food.isEmpty()) {
            made->setNutrientNo(food);
            made->setNutrientOrigin(TW3Lib::twOriginUSDA);
        }
        EXPECT_EQ(made->Save(), TW3Lib::twRecordSuccess);
        // Returns a newly read object, so a test starts from what the database holds and not from
        // the object that was saved.
        return reload(made->ID());
    }

    // The id of the first nutrient the program knows.
    qint32 firstNutrientId()
    {
        // Items are counted from 1, so this is the first definition, not the second.
        return Vb::CLng(application().Nutrients()->Item(1)->Item(QStringLiteral("id"))->Value());
    }

    // A recipe stored by the statement given, holding 321 of the first nutrient; its id, 0
    // when either row could not be stored.
    qint32 recipeHolding321(const QString& insertRecipe)
    {
        KvADO::Database* database = application().Session()->Database();
        if (!database->ExecuteSQL(insertRecipe))
            return 0;
        // Finds the row just inserted by its id, which relies on a new recipe getting the highest
        // one.
        const qint32 recipeId =
            Vb::CLng(scalar(database, QStringLiteral("SELECT MAX(id) FROM recipes")));
        // 321 serves as a marker: tests look for this very number to see that the recipe's value
        // was loaded or left alone.
        const bool valueStored = database->ExecuteSQL(
            QStringLiteral("INSERT INTO recipes_nutrients (recipe_id, nutrient_id, value) "
                           "VALUES (?, ?, 321)"),
            {recipeId, firstNutrientId()});
        return valueStored ? recipeId : 0;
    }

    std::unique_ptr<Ingredient> reload(qint32 id)
    {
        // Each call gives the caller an object of its own, separate from those the test already
        // holds.
        return std::unique_ptr<Ingredient>(
            qobject_cast<Ingredient*>(application().GetItem(TW3Lib::twItemType::Ingredient, id)));
    }

    // Opens the panel on the ingredient as the ingredient editor does, without the editor.
    void open(Ingredient& ingredient)
    {
        // The bag lasts only for this call. The ingredient goes in as a pointer, so the caller has
        // to keep it alive as long as the panel works on it.
        Parameters bag;
        bag.Add(QStringLiteral("Parent"), QVariant::fromValue<QObject*>(&ingredient));
        bag.Add(QStringLiteral("Previous"), kPrevious);
        bag.Add(QStringLiteral("View"), 0);
        m_panel->Refresh(&bag);
    }

    int firstNutrientRow() const
    {
        vbalGrid* grid = m_panel->form().grdList;
        // Group headings take up rows as well, and rows are counted from 1. With a heading in row
        // 1 and a nutrient in row 2 the result is 2; a grid without nutrient rows gives 0, which
        // tests use as "nothing listed".
        for (int row = 1; row <= grid->Rows(); ++row) {
            if (!grid->RowIsGroup(row))
                return row;
        }
        return 0;
    }

    // Clicks the Value cell of the row and types the entry followed by Enter.
    void typeValue(int row, const QString& entry)
    {
        vbalGrid* grid = m_panel->form().grdList;
        int left = 0, top = 0, width = 0, height = 0;
        // A failed assertion here leaves only this helper, not the calling test, so the checks
        // after the call still run.
        ASSERT_TRUE(grid->CellBoundary(row, QStringLiteral("Value"), left, top, width, height));
        // The click goes to the middle of the cell: a cell with left edge 100 and width 60 is hit
        // at x = 130. It goes to the viewport, whose coordinates the boundary is taken to use.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          QPoint(left + width / 2, top + height / 2));
        QLineEdit* editor = m_panel->form().txtEdit;
        ASSERT_TRUE(editor->isVisible());
        // The editor opens with the current value in it. Selecting it all makes the typed entry
        // replace the value and not extend it.
        editor->selectAll();
        QTest::keyClicks(editor, entry);
        QTest::keyClick(editor, Qt::Key_Return);
    }

    QString stored(const QString& name) const
    {
        // Reads the setting back from the registry under the panel's own key. The text stays empty
        // when the read supplies no value.
        QString value;
        Platform::Registry::read(Platform::Registry::CurrentUser, m_panel->settingsKey(), name,
                                 value);
        return value;
    }

    // The order matters at the end of a test: members are destroyed in reverse, so the panel goes
    // before the host window that is its parent, and both go before the session they work on.
    SessionFixture m_session;
    PanelTestHost m_host;
    std::unique_ptr<NutrientList> m_panel;
    QStringList m_forms;
    // Gets the form's name and its bag, which it may rewrite as the reply. True accepts the form,
    // false cancels it.
    std::function<bool(const QString&, Parameters&)> m_answer;
};

} // namespace

TEST_F(NutrientListTest, ItOpensOnTheIngredientsUsedValuesWithItsNameInTheTitle)
{
    NutrientList* panel = makePanel();
    ASSERT_TRUE(panel->PanelCreated());
    auto butter = storedIngredient(QStringLiteral("Bread & Butter"), kButter);
    // The spy has to exist before open, because Help is sent while the panel opens.
    QSignalSpy help(panel, &Panels::PanelControl::Help);
    open(*butter);
    // An ampersand in the name is doubled in the title, since a single one would be taken as the
    // mark of a shortcut key.
    EXPECT_TRUE(panel->form().lnkTitle->Text().endsWith(QStringLiteral(": Bread && Butter")))
        << panel->form().lnkTitle->Text().toStdString();
    // An ingredient with values opens on those in use. One without any opens on the common
    // nutrients, as the search test checks.
    EXPECT_EQ(panel->grid().shown, NutrientListGrid::ShowUsed);
    EXPECT_GT(firstNutrientRow(), 0);
    // isVisibleTo asks about the button's own state relative to the panel, whatever the window
    // around it does. Calculate belongs to recipes.
    EXPECT_FALSE(panel->form().cmdCalculate->isVisibleTo(panel));
    EXPECT_EQ(panel->form().cboServingUnit->currentText(), QStringLiteral("g."));
    EXPECT_EQ(panel->form().txtServingQuantity->text(), QStringLiteral("100"));
    ASSERT_EQ(help.size(), 1);
    EXPECT_EQ(help.last().at(1).toInt(), 1010);
    EXPECT_EQ(help.last().at(3).toString(), QStringLiteral("pnlIngredients"));
    EXPECT_FALSE(panel->isChanged());
}

// A value typed into the grid is the ingredient's own after Done, and the link to the food
// is dropped.
TEST_F(NutrientListTest, AValueTypedInTheGridIsStoredAsTheIngredientsOwnAtDone)
{
    NutrientList* panel = makePanel();
    auto butter = storedIngredient(QStringLiteral("Butter"), kButter);
    open(*butter);
    const int row = firstNutrientRow();
    ASSERT_GT(row, 0);
    // The nutrient's id is carried as item data of the Name cell. It is read before typing, so the
    // later checks follow the nutrient and not a row number.
    const qint32 id = panel->form().grdList->CellItemData(row, QStringLiteral("Name"));
    typeValue(row, QStringLiteral("42"));
    ASSERT_TRUE(panel->workingSet()->ItemByNutrient(id));
    EXPECT_DOUBLE_EQ(panel->workingSet()->ItemByNutrient(id)->Value(), 42);
    // One typed value is enough to turn the whole set from linked to custom, before anything is
    // stored.
    EXPECT_EQ(panel->linkStatus(), NutrientList::StatusCustom);
    EXPECT_TRUE(panel->isChanged());

    QSignalSpy back(panel, &Panels::PanelControl::Back);
    QTest::mouseClick(panel->form().cmdOK, Qt::LeftButton);
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back.last().at(0).toString(), kPrevious);
    // The ingredient is read again because the object in hand would not prove that Done reached
    // the database.
    auto again = reload(butter->ID());
    EXPECT_EQ(again->NutrientOrigin(), TW3Lib::twOriginCustom);
    EXPECT_TRUE(again->NutrientNo().isEmpty());
    ASSERT_TRUE(again->Nutrients()->ItemByNutrient(id));
    EXPECT_DOUBLE_EQ(again->Nutrients()->ItemByNutrient(id)->Value(), 42);
}

// Entries that are no value change nothing: letters keep the editor open, Escape closes it.
TEST_F(NutrientListTest, AnEntryThatIsNoNumberChangesNothing)
{
    NutrientList* panel = makePanel();
    auto butter = storedIngredient(QStringLiteral("Butter"), kButter);
    open(*butter);
    const int row = firstNutrientRow();
    const qint32 id = panel->form().grdList->CellItemData(row, QStringLiteral("Name"));
    // Taken from the working set, not from the cell, so the comparison is not affected by how the
    // grid formats the number.
    const double before = panel->workingSet()->ItemByNutrient(id)->Value();
    typeValue(row, QStringLiteral("abc"));
    EXPECT_TRUE(panel->form().txtEdit->isVisible());
    // Sent to the editor, where Escape closes only the editor and the panel stays open.
    QTest::keyClick(panel->form().txtEdit, Qt::Key_Escape);
    EXPECT_FALSE(panel->form().txtEdit->isVisible());
    EXPECT_DOUBLE_EQ(panel->workingSet()->ItemByNutrient(id)->Value(), before);
    EXPECT_FALSE(panel->isChanged());
}

// Escape leaves the panel without writing anything.
TEST_F(NutrientListTest, EscapeGoesBackWithoutWriting)
{
    NutrientList* panel = makePanel();
    auto butter = storedIngredient(QStringLiteral("Butter"), kButter);
    open(*butter);
    typeValue(firstNutrientRow(), QStringLiteral("7"));
    QSignalSpy back(panel, &Panels::PanelControl::Back);
    // Sent to a button and not to the value editor, which uses Escape to close itself.
    QTest::keyClick(panel->form().cmdOK, Qt::Key_Escape);
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back.last().at(0).toString(), kPrevious);
    // The 7 had reached only the working set, so the stored ingredient is still linked to its
    // food.
    EXPECT_EQ(reload(butter->ID())->NutrientOrigin(), TW3Lib::twOriginUSDA);
}

// The remove question: cancelled it changes nothing; with its box ticked it is not asked
// again, and that choice is kept.
TEST_F(NutrientListTest, TheRemoveQuestionCanBeSwitchedOff)
{
    NutrientList* panel = makePanel();
    auto butter = storedIngredient(QStringLiteral("Butter"), kButter);
    open(*butter);
    vbalGrid* grid = panel->form().grdList;
    const int row = firstNutrientRow();
    const qint32 id = grid->CellItemData(row, QStringLiteral("Name"));
    grid->setSelectedRow(row);
    panel->DeleteNutrient();
    // m_answer is not set yet, so the form is cancelled. The question was asked, and the value is
    // still there.
    EXPECT_EQ(m_forms, QStringList{QStringLiteral("FormMsgBoxCheck")});
    EXPECT_NE(panel->workingSet()->ItemByNutrient(id)->Value(), 0);

    // The reply travels back in the bag that brought the question: it is emptied and then holds
    // Value 1 for the ticked box.
    m_answer = [](const QString&, Parameters& bag) {
        bag.Clear();
        bag.Add(QStringLiteral("Value"), 1);
        return true;
    };
    panel->DeleteNutrient();
    // Removing sets the value to 0 and keeps the entry in the working set, so it can still be
    // looked up by its id.
    EXPECT_DOUBLE_EQ(panel->workingSet()->ItemByNutrient(id)->Value(), 0);
    EXPECT_EQ(panel->linkStatus(), NutrientList::StatusCustom);

    // The row is looked up again because the removal may have changed what the grid lists. The
    // recorded forms are cleared too, so only a new question would show.
    const int next = firstNutrientRow();
    grid->setSelectedRow(next);
    m_forms.clear();
    panel->DeleteNutrient();
    EXPECT_TRUE(m_forms.isEmpty());
    // The setting is read after Dispose, so the check covers what the panel leaves behind once it
    // is closed.
    panel->Dispose();
    EXPECT_EQ(stored(QStringLiteral("DeleteWarning")), QStringLiteral("0"));
}

// A USDA food chosen through Search fills the values; Done links the ingredient to it.
TEST_F(NutrientListTest, AFoodChosenThroughSearchBecomesTheIngredientsSource)
{
    NutrientList* panel = makePanel();
    auto cream = storedIngredient(QStringLiteral("Cream"), QString());
    open(*cream);
    EXPECT_EQ(firstNutrientRow(), 0);
    EXPECT_EQ(panel->grid().shown, NutrientListGrid::ShowCommon);
    EXPECT_TRUE(panel->form().pnlEmptyGrid->isVisible());
    // Checks the request before answering it: the text typed into the link box has to arrive as
    // Criteria. The reply then names the food, its number and the kind of source.
    m_answer = [](const QString& form, Parameters& bag) {
        EXPECT_EQ(form, QStringLiteral("FormSelectUSDAIngredient"));
        EXPECT_EQ(bag.Item(QStringLiteral("Criteria")).Value().toString(), QStringLiteral("butt"));
        bag.Clear();
        bag.Add(QStringLiteral("Name"), QStringLiteral("Butter, salted"));
        bag.Add(QStringLiteral("Link"), kButter);
        bag.Add(QStringLiteral("Type"), QStringLiteral("USDA"));
        return true;
    };
    QLineEdit* link = panel->form().txtLink;
    // Two letters are too few for a search and four are enough. The test leaves open what three
    // do.
    link->setText(QStringLiteral("bu"));
    EXPECT_FALSE(panel->form().cmdLink->Enabled());
    link->setText(QStringLiteral("butt"));
    EXPECT_TRUE(panel->form().cmdLink->Enabled());
    // Return starts the search like the button does. The form is answered within the key event, so
    // the result can be checked at once.
    QTest::keyClick(link, Qt::Key_Return);
    EXPECT_EQ(link->text(), QStringLiteral("Butter, salted"));
    EXPECT_EQ(panel->linkStatus(), NutrientList::StatusUSDA);
    EXPECT_EQ(panel->grid().shown, NutrientListGrid::ShowUsed);
    EXPECT_GT(firstNutrientRow(), 0);
    // A lower bound and not an exact figure: it shows that the food's values arrived without tying
    // the test to its precise data.
    EXPECT_GT(panel->workingSet()->Calories(), 700);
    EXPECT_FALSE(panel->form().pnlEmptyGrid->isVisible());

    panel->Done();
    auto again = reload(cream->ID());
    EXPECT_EQ(again->NutrientOrigin(), TW3Lib::twOriginUSDA);
    EXPECT_EQ(again->NutrientNo(), kButter);
}

// Without the nutrient database the panel sends the user to the "not installed" page.
TEST_F(NutrientListTest, WithoutTheNutrientDatabaseOnlyTheNoticeIsShown)
{
    NutrientList* panel = makePanel();
    auto butter = storedIngredient(QStringLiteral("Butter"), kButter);
    // Cleared in the shared library state after the ingredient is stored and before the panel
    // opens, so it is the opening that meets the empty path.
    TW3Lib::library().NutrientPath.clear();
    QSignalSpy task(panel, &Panels::PanelControl::Task);
    QSignalSpy help(panel, &Panels::PanelControl::Help);
    open(*butter);
    // The page request takes the place of the normal opening: Help is not sent and Clear All stays
    // off.
    ASSERT_EQ(task.size(), 1);
    EXPECT_EQ(task.last().at(0).toString(), QStringLiteral("TaskIntranet"));
    EXPECT_TRUE(help.isEmpty());
    EXPECT_FALSE(panel->form().cmdClearAll->Enabled());
}

// The places of the design size: the link strip for an ingredient, none for a recipe.
TEST(NutrientListLayout, TheLayoutFollowsTheDesign)
{
    // The form is laid out on a bare widget, without a session or a panel, so only the arithmetic
    // of arrange is under test.
    QWidget panel;
    panel.resize(714, 470);
    NutrientListForm form(&panel);
    // The columns start at 60 pixels, so the 109 expected for Value below can only come from
    // arrange.
    for (const char* key : {"Name", "Unit", "Value", "DV"})
        form.grdList->AddColumn(QLatin1String(key), QString(), 0, -1, 60);
    // The compact view moves everything up by the 58 pixels of the link strip: 90 to 32, 108 to 50
    // and 126 to 68. The grid gains the same 58, from 285 to 343, so its lower edge stays at 126 +
    // 285 = 68 + 343 = 411, where the totals begin.
    const struct
    {
        bool compact;
        int viewTop, headerTop, gridTop, gridHeight;
    } cases[] = {{false, 90, 108, 126, 285}, {true, 32, 50, 68, 343}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.compact ? "compact" : "full");
        form.arrange(714, 470, expected.compact);
        EXPECT_EQ(form.grdList->width(), 543);
        EXPECT_EQ(form.grdList->ColumnWidth(QStringLiteral("Value")), 109);
        EXPECT_EQ(form.cmdOK->y(), 439);
        EXPECT_EQ(form.lnkView->y(), expected.viewTop);
        EXPECT_EQ(form.pbxHeader->y(), expected.headerTop);
        EXPECT_EQ(form.grdList->y(), expected.gridTop);
        EXPECT_EQ(form.grdList->height(), expected.gridHeight);
        EXPECT_EQ(form.pbxTotals->y(), expected.gridTop + expected.gridHeight);
    }
    // The loop ended in the compact layout, so the full one is restored before the link strip is
    // measured.
    form.arrange(714, 470, false);
    EXPECT_EQ(form.cmdLinkRemove->x(), 479);
    EXPECT_EQ(form.cmdLink->x(), 404);
    EXPECT_EQ(form.txtLink->width(), 246);
}

// The daily-value bar of a 200-pixel cell: a 150-pixel track, lengths rounded half to even
// and cut at the track's end.
TEST_F(NutrientListTest, TheDailyValueBarFillsItsShareOfTheTrack)
{
    NutrientList* panel = makePanel();
    auto butter = storedIngredient(QStringLiteral("Butter"), kButter);
    open(*butter);
    vbalGrid* grid = panel->form().grdList;
    int barRow = 0;
    // Looks for the first nutrient row whose group lies between twFactorFat and twFactorSterol,
    // both included. The loop ends as soon as barRow is set, and 0 means that no such row exists.
    for (int row = 1; row <= grid->Rows() && !barRow; ++row) {
        const int factor = grid->CellItemData(row, QStringLiteral("Group"));
        if (!grid->RowIsGroup(row) && factor >= TW3Lib::twFactorFat &&
            factor <= TW3Lib::twFactorSterol)
            barRow = row;
    }
    ASSERT_GT(barRow, 0);
    // The measurement compares pixel colours, so no row is left selected that might be drawn
    // differently.
    grid->ClearSelection();
    // The filled length inside the bar's outline: one pixel less than the bar.
    const auto filled = [&](int percent) {
        GridCell cell;
        // The cell is put together by hand with the wanted percentage as its item data, so a
        // length can be tested without a nutrient that happens to have that value.
        cell.Row = barRow;
        cell.Column = grid->ColumnIndex(QStringLiteral("DV"));
        cell.ItemData = percent;
        cell.TextFormat = 32806;
        QImage picture(200, 17, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        bool skip = false;
        panel->grid().Draw(cell, &painter, 10, 0, 0, 200, 17, skip);
        painter.end();
        // The panel's drawing sets skip to tell the grid that the cell is finished.
        EXPECT_TRUE(skip);
        // Takes the colour at x = 5, inside the outline and half-way down the 17 pixels, and
        // counts to the right until it changes. A bar that fills pixels 5, 6 and 7 gives 3. The
        // limit of 200 keeps the reading inside the picture.
        const QRgb bar = picture.pixel(5, 8);
        int x = 5;
        while (x < 200 && picture.pixel(x, 8) == bar)
            ++x;
        return x - 5;
    };
    // 1 percent of 150 is 1.5, which rounds to 2 and fills 1 inside the outline. 3 percent is 4.5,
    // which rounds to the even 4 and fills 3; rounding halves up would fill 4. 100 percent fills
    // 149, and 250 percent would be 375 but is cut to 150 and fills 149 as well.
    const struct
    {
        int percent;
        int length;
    } cases[] = {{1, 1}, {3, 3}, {100, 149}, {250, 149}};
    for (const auto& expected : cases)
        EXPECT_EQ(filled(expected.percent), expected.length) << expected.percent;
}

// A recipe opens in the compact view; only a standard recipe offers Calculate. Done with a
// new daily value but no typed values leaves the recipe's values to its calculation and
// tells the calling panel that the recipe changed.
TEST_F(NutrientListTest, ARecipesValuesGoBackToTheCallingPanel)
{
    NutrientList* panel = makePanel();
    std::unique_ptr<TW3Lib::Recipe> recipe(
        qobject_cast<TW3Lib::Recipe*>(application().CreateItem(TW3Lib::twItemType::Recipe)));
    ASSERT_TRUE(recipe);
    recipe->setName(QStringLiteral("Pancakes"));
    CallingPanel caller;
    // Opens the panel again on the same recipe with another type, so the two openings differ in
    // nothing else. The recipe is never saved here; the panel gets it as a pointer.
    const auto openRecipe = [&](qint32 type) {
        recipe->setRecipeType(type);
        Parameters bag;
        bag.Add(QStringLiteral("Parent"), QVariant::fromValue<QObject*>(recipe.get()));
        bag.Add(QStringLiteral("ParentCtl"), QVariant::fromValue<QObject*>(&caller));
        bag.Add(QStringLiteral("Previous"), QStringLiteral("pnlRecipes_RecipeDetails"));
        bag.Add(QStringLiteral("View"), 4);
        panel->Refresh(&bag);
    };
    QSignalSpy help(panel, &Panels::PanelControl::Help);
    // Showing the values keeps what the calling panel knows of earlier changes.
    caller.changed = true;
    openRecipe(2);
    EXPECT_TRUE(caller.changed);
    caller.changed = false;
    EXPECT_FALSE(panel->form().cmdCalculate->isVisible());
    // Type 1 is the standard recipe that offers Calculate; type 2 above did not. The hidden
    // pbxNutrients marks the compact view in both.
    openRecipe(1);
    EXPECT_TRUE(panel->form().cmdCalculate->isVisible());
    EXPECT_FALSE(panel->form().pbxNutrients->isVisible());
    ASSERT_FALSE(help.isEmpty());
    // The last signal is taken because each opening may send Help. For a recipe the help comes
    // from pnlRecipes, not from pnlIngredients.
    EXPECT_EQ(help.last().at(3).toString(), QStringLiteral("pnlRecipes"));

    // Set after opening, so that the change to twOriginNone made by Done can be seen.
    recipe->setNutrientOrigin(TW3Lib::twOriginCustom);
    // Setting the daily value it already has must not count as a change; only 2500, a different
    // one, does.
    panel->setDailyValue(panel->DailyValue());
    EXPECT_FALSE(panel->isChanged());
    panel->setDailyValue(2500);
    EXPECT_TRUE(panel->isChanged());
    QSignalSpy back(panel, &Panels::PanelControl::Back);
    panel->Done();
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back.last().at(0).toString(), QStringLiteral("pnlRecipes_RecipeDetails"));
    EXPECT_EQ(recipe->NutrientOrigin(), TW3Lib::twOriginNone);
    EXPECT_TRUE(caller.changed);
}

// A recipe read with its calculated values and only looked at: Done goes back and leaves the
// recipe, its values and the calling panel's change mark as they were.
TEST_F(NutrientListTest, DoneOnAStoredRecipeOnlyLookedAtWritesNothing)
{
    NutrientList* panel = makePanel();
    KvADO::Database* database = application().Session()->Database();
    // Type 1 makes it a standard recipe. The rows are written by SQL, so the recipe object read
    // below has no edits of its own.
    const qint32 recipeId = recipeHolding321(
        QStringLiteral("INSERT INTO recipes (name, \"type\") VALUES ('Waffles', 1)"));
    ASSERT_GT(recipeId, 0);
    std::unique_ptr<TW3Lib::Recipe> recipe(
        qobject_cast<TW3Lib::Recipe*>(application().GetItem(TW3Lib::twItemType::Recipe, recipeId)));
    // The recipe is tested first, so a failed read stops the test before Nutrients is called on a
    // null pointer.
    ASSERT_TRUE(recipe && recipe->Nutrients());
    // The starting point for the check after Done: reading values must not mark them as changed.
    EXPECT_FALSE(recipe->Nutrients()->IsChanged());
    CallingPanel caller;
    Parameters bag;
    bag.Add(QStringLiteral("Parent"), QVariant::fromValue<QObject*>(recipe.get()));
    bag.Add(QStringLiteral("ParentCtl"), QVariant::fromValue<QObject*>(&caller));
    bag.Add(QStringLiteral("Previous"), QStringLiteral("pnlRecipes_RecipeDetails"));
    bag.Add(QStringLiteral("View"), 4);
    panel->Refresh(&bag);
    QSignalSpy back(panel, &Panels::PanelControl::Back);
    panel->Done();
    EXPECT_EQ(back.size(), 1);
    EXPECT_FALSE(caller.changed);
    // Still one value: showing the recipe must not add empty entries for the other nutrients the
    // panel knows.
    ASSERT_EQ(recipe->Nutrients()->Count(), 1);
    EXPECT_FALSE(recipe->Nutrients()->IsChanged());
    // Counts the row with its marker value in the database, which would show a deleted, doubled or
    // recalculated value that the object in memory might hide.
    EXPECT_EQ(Vb::CLng(scalar(database,
                              QStringLiteral("SELECT COUNT(*) FROM recipes_nutrients "
                                             "WHERE recipe_id = ? AND value = 321"),
                              {recipeId})),
              1);
}

// The serving: opening shows the ingredient's own serving without a question; choosing
// another measure of linked values asks first, and No leaves the values as they were; the
// base unit always stands for 100 grams.
TEST_F(NutrientListTest, AnotherServingOfLinkedValuesIsAskedFirst)
{
    constexpr qint32 kCup = 13;
    constexpr qint32 kGram = 71;
    NutrientList* panel = makePanel();
    auto butter = storedIngredient(QStringLiteral("Butter"), kButter);
    // One cup is entered as 227 grams. The serving of two cups is then 454 grams, far enough from
    // the base unit's 100 for the values to differ.
    butter->Measures()->Add(kCup, 227, kGram);
    butter->setServingUnit(qobject_cast<TW3Lib::Conversion*>(
        application().GetItem(TW3Lib::twItemType::Conversion, kCup)));
    butter->setServingQuantity(2);
    ASSERT_EQ(butter->Save(), TW3Lib::twRecordSuccess);
    // The serving is read back from the database, so opening the panel works on stored data.
    auto stored = reload(butter->ID());
    QList<Platform::MessageRequest> asked;
    Platform::MessageAnswer reply = Platform::MessageAnswer::No;
    // The handler is shared by the whole program and refers to locals of this test, so the earlier
    // one is kept and put back at the end.
    const Platform::MessageSink::Handler previous =
        Platform::MessageSink::setHandler([&](const Platform::MessageRequest& request) {
            asked << request;
            return reply;
        });
    open(*stored);
    QComboBox* units = panel->form().cboServingUnit;
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(units->currentData().toInt(), kCup);
    EXPECT_EQ(panel->form().txtServingQuantity->text(), QStringLiteral("2"));

    const int row = firstNutrientRow();
    const qint32 id = panel->form().grdList->CellItemData(row, QStringLiteral("Name"));
    const double perTwoCups = panel->workingSet()->ItemByNutrient(id)->Value();
    // Index 0 is the base unit. Going back to it raises no question, and the quantity jumps from 2
    // to 100.
    units->setCurrentIndex(0);
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(panel->form().txtServingQuantity->text(), QStringLiteral("100"));
    // Choosing the cup again does ask, and the handler answers No. The values therefore stay those
    // for 100 grams and differ from perTwoCups, and the link status falls back to StatusNone.
    units->setCurrentIndex(1);
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(panel->linkStatus(), NutrientList::StatusNone);
    EXPECT_NE(panel->workingSet()->ItemByNutrient(id)->Value(), perTwoCups);
    Platform::MessageSink::setHandler(previous);
}

// The serving quantity box corrects what cannot be a serving when the focus leaves it (with a
// measure chosen: the base unit always shows 100).
TEST_F(NutrientListTest, TheServingQuantityIsCorrectedOnLeaving)
{
    NutrientList* panel = makePanel();
    auto butter = storedIngredient(QStringLiteral("Butter"), QString());
    // Without a measure the unit list would have no entry at index 1 to choose below.
    butter->Measures()->Add(13, 227, 71);
    ASSERT_EQ(butter->Save(), TW3Lib::twRecordSuccess);
    auto stored = reload(butter->ID());
    open(*stored);
    // Answers Yes to whatever the change of unit may ask, so the test goes on to the quantity box.
    const Platform::MessageSink::Handler previous = Platform::MessageSink::setHandler(
        [](const Platform::MessageRequest&) { return Platform::MessageAnswer::Yes; });
    panel->form().cboServingUnit->setCurrentIndex(1);
    QLineEdit* quantity = panel->form().txtServingQuantity;
    // Empty, zero, negative and non-numeric entries become 1, and 150 is cut to 100. A fraction
    // such as 2.5 stays, and so does "12ab", with its letters, as typed.
    const struct
    {
        const char* typed;
        const char* kept;
    } cases[] = {{"", "1"},      {"0", "1"},     {"-3", "1"},     {"abc", "1"},
                 {"150", "100"}, {"2.5", "2.5"}, {"12ab", "12ab"}};
    for (const auto& entry : cases) {
        // The box needs the focus first: the correction runs when the focus leaves it, and setting
        // the text alone does not start it.
        quantity->setFocus();
        quantity->setText(QLatin1String(entry.typed));
        panel->form().txtLink->setFocus();
        EXPECT_EQ(quantity->text(), QLatin1String(entry.kept)) << entry.typed;
    }
    Platform::MessageSink::setHandler(previous);
}

// Clear All asks first; Yes empties the values and leaves every definition to fill in.
TEST_F(NutrientListTest, ClearAllEmptiesTheValuesAfterAsking)
{
    NutrientList* panel = makePanel();
    auto butter = storedIngredient(QStringLiteral("Butter"), kButter);
    open(*butter);
    int questions = 0;
    const Platform::MessageSink::Handler previous =
        Platform::MessageSink::setHandler([&](const Platform::MessageRequest&) {
            ++questions;
            return Platform::MessageAnswer::Yes;
        });
    QTest::mouseClick(panel->form().cmdClearAll, Qt::LeftButton);
    // The question is answered during the click, so the earlier handler can return before the
    // checks, and a failing one cannot leave the local handler in place.
    Platform::MessageSink::setHandler(previous);
    EXPECT_EQ(questions, 1);
    // Emptying does not shorten the working set: it holds one entry for each known nutrient, all
    // of them zero. The grid lists none of them.
    EXPECT_TRUE(panel->workingSet()->IsZero());
    EXPECT_EQ(panel->workingSet()->Count(), application().Nutrients()->Count());
    EXPECT_EQ(panel->linkStatus(), NutrientList::StatusClear);
    EXPECT_EQ(firstNutrientRow(), 0);
    // Done turns the cleared state into an ingredient with neither an origin nor a food number.
    panel->Done();
    auto again = reload(butter->ID());
    EXPECT_EQ(again->NutrientOrigin(), TW3Lib::twOriginNone);
    EXPECT_TRUE(again->NutrientNo().isEmpty());
}

// Unlink from the link menu keeps the values shown; Done stores them as the ingredient's own.
TEST_F(NutrientListTest, UnlinkKeepsTheValuesAsTheIngredientsOwn)
{
    NutrientList* panel = makePanel();
    auto butter = storedIngredient(QStringLiteral("Butter"), kButter);
    open(*butter);
    // Taken before the unlinking as the figure to compare with the stored values.
    const double calories = panel->workingSet()->Calories();
    CommandBarButton* unlink = m_host.menu->Buttons()->Item(QStringLiteral("popNutLink_Unlink"));
    ASSERT_TRUE(unlink);
    // The button is handed straight to the handler, so the menu need not be opened.
    panel->ButtonClick(unlink);
    EXPECT_TRUE(panel->form().txtLink->text().isEmpty());
    // StatusUnlink exists only while the panel is open; Done stores it as the custom origin.
    EXPECT_EQ(panel->linkStatus(), NutrientList::StatusUnlink);
    panel->Done();
    auto again = reload(butter->ID());
    EXPECT_EQ(again->NutrientOrigin(), TW3Lib::twOriginCustom);
    EXPECT_TRUE(again->NutrientNo().isEmpty());
    // The tolerance of half a calorie leaves room for small differences after storing and reading.
    EXPECT_NEAR(again->Nutrients()->Calories(), calories, 0.5);
}

// A recipe chosen after a USDA food replaces it: its values are loaded, Done links the
// ingredient to the recipe.
TEST_F(NutrientListTest, ARecipeChosenAfterAFoodReplacesIt)
{
    NutrientList* panel = makePanel();
    const qint32 recipeId =
        recipeHolding321(QStringLiteral("INSERT INTO recipes (name) VALUES ('Stock')"));
    ASSERT_GT(recipeId, 0);
    const qint32 nutrientId = firstNutrientId();
    auto cream = storedIngredient(QStringLiteral("Cream"), QString());
    open(*cream);
    QString type = QStringLiteral("USDA");
    QString link = kButter;
    // The answer refers to type and link by reference, so changing these two variables between the
    // searches changes what the same function replies.
    m_answer = [&](const QString&, Parameters& bag) {
        bag.Clear();
        bag.Add(QStringLiteral("Name"), QStringLiteral("Chosen"));
        bag.Add(QStringLiteral("Link"), link);
        bag.Add(QStringLiteral("Type"), type);
        return true;
    };
    panel->SearchLink();
    EXPECT_EQ(panel->linkStatus(), NutrientList::StatusUSDA);
    type = QStringLiteral("Recipe");
    link = QString::number(recipeId);
    panel->SearchLink();
    EXPECT_EQ(panel->linkStatus(), NutrientList::StatusRecipe);
    ASSERT_TRUE(panel->workingSet()->ItemByNutrient(nutrientId));
    EXPECT_DOUBLE_EQ(panel->workingSet()->ItemByNutrient(nutrientId)->Value(), 321);
    // Exactly one value may differ from zero, the 321 of the recipe. Values left over from butter
    // would raise the count.
    int withValues = 0;
    for (int i = 1; i <= panel->workingSet()->Count(); ++i)
        withValues += panel->workingSet()->Item(i)->Value() != 0 ? 1 : 0;
    EXPECT_EQ(withValues, 1);
    panel->Done();
    auto again = reload(cream->ID());
    EXPECT_EQ(again->NutrientOrigin(), TW3Lib::twOriginRecipe);
    // For a recipe NutrientNo holds the recipe's id as text, in the place where a food has its
    // number.
    EXPECT_EQ(again->NutrientNo(), QString::number(recipeId));
}

// The value editor walks the nutrient rows: Enter on an unchanged value and Down open the
// next nutrient row (past a heading), Up the one before; nothing is marked changed.
TEST_F(NutrientListTest, TheValueEditorMovesOverTheNutrientRows)
{
    NutrientList* panel = makePanel();
    auto butter = storedIngredient(QStringLiteral("Butter"), kButter);
    open(*butter);
    vbalGrid* grid = panel->form().grdList;
    // Collects the rows without headings. If headings stand in rows 1 and 3, the list begins 2, 4,
    // 5: Enter then goes from 2 to 4, Down to 5 and Up back to 4.
    QList<int> nutrientRows;
    for (int row = 1; row <= grid->Rows(); ++row) {
        if (!grid->RowIsGroup(row))
            nutrientRows << row;
    }
    ASSERT_GE(nutrientRows.size(), 3);
    // The second nutrient row opens a new group: a heading lies between the two.
    ASSERT_TRUE(grid->RowIsGroup(nutrientRows.at(1) - 1));
    const int first = nutrientRows.at(0);
    // Types exactly the text the cell shows, so Enter finds nothing to change and only moves on.
    typeValue(first, Vb::CStr(grid->CellText(first, QStringLiteral("Value"))));
    QLineEdit* editor = panel->form().txtEdit;
    EXPECT_EQ(grid->SelectedRow(), nutrientRows.at(1));
    EXPECT_TRUE(editor->isVisible());
    QTest::keyClick(editor, Qt::Key_Down);
    EXPECT_EQ(grid->SelectedRow(), nutrientRows.at(2));
    EXPECT_TRUE(editor->isVisible());
    QTest::keyClick(editor, Qt::Key_Up);
    EXPECT_EQ(grid->SelectedRow(), nutrientRows.at(1));
    EXPECT_TRUE(editor->isVisible());
    // The walk opened three editors, one of them twice, and none of this may count as an edit.
    EXPECT_FALSE(panel->isChanged());
}

// Calculate over typed values asks first; confirmed with its box ticked, the next Calculate
// goes ahead without asking. Either way the shown values count as the recipe's own.
TEST_F(NutrientListTest, CalculateOverTypedValuesAsksOnceWhenTicked)
{
    NutrientList* panel = makePanel();
    std::unique_ptr<TW3Lib::Recipe> recipe(
        qobject_cast<TW3Lib::Recipe*>(application().CreateItem(TW3Lib::twItemType::Recipe)));
    recipe->setName(QStringLiteral("Porridge"));
    recipe->setRecipeType(1);
    const qint32 nutrientId = firstNutrientId();
    // Together with the custom origin set next, this value makes the recipe one with typed values,
    // which is what Calculate has to ask about.
    recipe->Nutrients()->Add(nutrientId, 5);
    recipe->setNutrientOrigin(TW3Lib::twOriginCustom);
    CallingPanel caller;
    Parameters bag;
    bag.Add(QStringLiteral("Parent"), QVariant::fromValue<QObject*>(recipe.get()));
    bag.Add(QStringLiteral("ParentCtl"), QVariant::fromValue<QObject*>(&caller));
    bag.Add(QStringLiteral("Previous"), QStringLiteral("pnlRecipes_RecipeDetails"));
    bag.Add(QStringLiteral("View"), 4);
    panel->Refresh(&bag);
    // Checks that the form arrives with Value 1, then sends 1 back as the ticked box and accepts
    // the form.
    m_answer = [](const QString& form, Parameters& answer) {
        EXPECT_EQ(form, QStringLiteral("FormMsgBoxCheck"));
        EXPECT_EQ(answer.Item(QStringLiteral("Value")).Value().toInt(), 1);
        answer.Clear();
        answer.Add(QStringLiteral("Value"), 1);
        return true;
    };
    QTest::mouseClick(panel->form().cmdCalculate, Qt::LeftButton);
    EXPECT_EQ(m_forms.size(), 1);
    // The choice is already in the registry here, although the panel is still open.
    EXPECT_EQ(stored(QStringLiteral("NutrientsWarning")), QStringLiteral("0"));
    EXPECT_EQ(panel->linkStatus(), NutrientList::StatusCustom);
    EXPECT_TRUE(panel->isChanged());
    // The first calculation may have replaced the typed value and its origin, so both are put
    // back. Otherwise the second Calculate could stay silent simply because there was nothing to
    // ask about.
    recipe->setNutrientOrigin(TW3Lib::twOriginCustom);
    recipe->Nutrients()->Add(nutrientId, 5);
    QTest::mouseClick(panel->form().cmdCalculate, Qt::LeftButton);
    // Still the one form from the first click.
    EXPECT_EQ(m_forms.size(), 1);
}

#include "NutrientListTest.moc"
