/*
 * Takes ingredients through a whole panel life: showing, editing, saving, copying, deleting,
 * hiding and starting a new one. Lookup rows are stored first, then a sample ingredient that
 * points at them, and then a panel is made and given the ingredient through Refresh. Signal spies
 * and a message recorder catch what the panel reports, and reloaded copies show what really
 * reached the database. Several tests check the opposite as well: refused, cancelled or blanked
 * input must leave the stored record as it was.
 */
#include "IngredientDetails.h"
#include "IngredientPanelFixture.h"
#include "Parameters.h"

#include <Database.h>
#include <FlatButton.h>
#include <Hyperlink.h>
#include <Ingredient.h>
#include <IngredientAlternatives.h>
#include <IngredientMeasures.h>
#include <Namespace.h>
#include <twEnums.h>
#include <vbalGrid.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

using TW3Lib::Ingredient;

namespace {

// The lookup rows a sample ingredient points at, made before the cached lists are read.
struct Lookups
{
    qint32 aisle = 0;
    // A second department, for a test that moves the ingredient to another aisle.
    qint32 otherAisle = 0;
    qint32 location = 0;
    qint32 category = 0;
    // A unit already in the database; unlike the other rows it is not inserted here.
    qint32 unit = 0;
};

} // namespace

class IngredientShowSaveTest : public IngredientPanelTest
{
protected:
    // Gives the row inserted last as long as nothing else is stored in between, so it is read
    // straight after each insert.
    qint32 lastId(const char* table)
    {
        return scalar(application().Session()->Database(),
                      QStringLiteral("SELECT MAX(id) FROM ") + QLatin1String(table))
            .toInt();
    }

    Lookups makeLookups()
    {
        Lookups made;
        execute(QStringLiteral("INSERT INTO departments (name) VALUES ('Produce'), ('Dairy')"));
        made.otherAisle = lastId("departments");
        // Both rows come from one statement and get consecutive ids in the order written. If Dairy
        // gets 2, Produce has 1.
        made.aisle = made.otherAisle - 1;
        execute(QStringLiteral("INSERT INTO locations (name) VALUES ('Cellar')"));
        made.location = lastId("locations");
        // Type 2 makes this an ingredient category, the kind the panel's category list offers.
        execute(QStringLiteral("INSERT INTO categories (name, type) VALUES ('Roots', 2)"));
        made.category = lastId("categories");
        made.unit =
            scalar(application().Session()->Database(), QStringLiteral("SELECT MIN(id) FROM units"))
                .toInt();
        return made;
    }

    // An ingredient with every field set, a measure and a quick alternative, stored.
    std::unique_ptr<Ingredient> sampleIngredient(const Lookups& lookups)
    {
        // Stored first, because the alternative added below refers to it by id.
        std::unique_ptr<Ingredient> other = storedIngredient(QStringLiteral("Parsnip"));
        std::unique_ptr<Ingredient> made(
            qobject_cast<Ingredient*>(application().CreateItem(TW3Lib::twItemType::Ingredient)));
        // The ampersand is there for the title check, where it has to appear doubled.
        made->setName(QStringLiteral("Carrots & Peas"));
        made->setPlural(QStringLiteral("Carrots"));
        made->setPurchaseAs(QStringLiteral("Bunch"));
        made->setUPCCode(QStringLiteral("0123"));
        made->setNotes(QStringLiteral("Keep cool."));
        made->setIsFavorite(true);
        made->setIsPerishable(true);
        made->setLife(14);
        made->setIsHealthy(true);
        made->setAllergyType(3);
        made->setAisleID(lookups.aisle);
        made->setLocationID(lookups.location);
        made->setCategoryID(lookups.category);
        // Exchange 3 is the one shown in the vegetable box, with 1.5 chosen so that the decimal
        // separator matters.
        made->setFoodExchanges(3, 1.5);
        made->setGlycemicIndex(35);
        // One unit serves as both the measure's own and its actual unit; the last argument makes
        // the measure the default, which the grid shows as "Yes".
        made->Measures()->Add(lookups.unit, 2, lookups.unit, 1.25, true);
        made->Alternatives()->Add(1, other->ID());
        EXPECT_EQ(made->Save(), TW3Lib::twRecordSuccess);
        // Read back, so the tests begin with what the database holds and not with values left in
        // the object just filled.
        return reload(made->ID());
    }

    // Answers Yes unless a test sets something else, and keeps the messages for checking.
    TestSupport::MessageRecorder m_answers{Platform::MessageAnswer::Yes};
};

TEST_F(IngredientShowSaveTest, AnIngredientShowsEveryFieldFigureMeasureAndAlternative)
{
    // The lookup rows have to exist before the panel is made, because its lists are cached once
    // read.
    const Lookups lookups = makeLookups();
    std::unique_ptr<Ingredient> carrots = sampleIngredient(lookups);
    IngredientDetails* panel = makePanel();
    // Attached after the panel was created, so the count of 1 covers the showing alone.
    QSignalSpy tool(panel, &Panels::PanelControl::Tool);
    show(*panel, *carrots);
    const IngredientDetailsForm& form = panel->form();

    EXPECT_EQ(tool.count(), 1);
    // A title takes a single ampersand as a shortcut marker, so it is doubled there; the name box
    // below holds the plain text.
    EXPECT_EQ(form.lnkTitle->Text(), QStringLiteral("Carrots && Peas"));
    EXPECT_EQ(form.txtName->text(), QStringLiteral("Carrots & Peas"));
    EXPECT_EQ(form.cboAisles->currentData().toInt(), lookups.aisle);
    EXPECT_EQ(form.cboAisles->count(), 2);
    EXPECT_EQ(form.cboLocations->currentData().toInt(), lookups.location);
    EXPECT_EQ(form.cboCategories->currentData().toInt(), lookups.category);
    EXPECT_EQ(form.txtPlural->text(), QStringLiteral("Carrots"));
    EXPECT_EQ(form.txtPurchaseAs->text(), QStringLiteral("Bunch"));
    EXPECT_TRUE(form.chkFavorite->isChecked());
    EXPECT_FALSE(form.chkAlcohol->isChecked());
    EXPECT_TRUE(form.chkPerishable->isChecked());
    EXPECT_EQ(form.txtLife->text(), QStringLiteral("14"));
    EXPECT_TRUE(form.txtLife->isEnabled());
    EXPECT_EQ(form.txtUPC->text(), QStringLiteral("0123"));
    EXPECT_EQ(form.txtNotes->toPlainText(), QStringLiteral("Keep cool."));
    EXPECT_EQ(form.cboAllergy->currentText(), QStringLiteral("Milk"));
    EXPECT_TRUE(form.chkHealthy->isChecked());
    // Numbers are shown in the user's locale. Building the expected text the same way lets the
    // test pass where 1.5 is written "1,5".
    EXPECT_EQ(form.txtFXVeg->text(), QLocale().toString(1.5));
    EXPECT_EQ(form.txtGIndex->text(), QStringLiteral("35"));

    // Not in the pantry, on no list, at no supplier, in no recipe.
    EXPECT_EQ(form.lnkCabinet->Text(), QStringLiteral("No"));
    EXPECT_EQ(form.lblCost->text(), QLocale().toCurrencyString(0.0));
    EXPECT_EQ(form.lblQuantity->text(), QStringLiteral("0"));
    EXPECT_EQ(form.lblSuppliers->text(), QStringLiteral("0"));
    EXPECT_EQ(form.lblRecipes->text(), QStringLiteral("0"));

    ASSERT_EQ(form.grdMeasures->Rows(), 1);
    // Cells carry an id or flag as item data beside the text they show: the unit's id here, and -1
    // for a default further down.
    EXPECT_EQ(form.grdMeasures->CellItemData(1, QStringLiteral("Unit")), lookups.unit);
    EXPECT_EQ(form.grdMeasures->CellText(1, QStringLiteral("Default")).toString(),
              QStringLiteral("Yes"));
    EXPECT_EQ(form.grdMeasures->CellItemData(1, QStringLiteral("Default")), -1);
    EXPECT_FALSE(form.grdMeasures->CellText(1, QStringLiteral("Key")).toString().isEmpty());
    ASSERT_EQ(form.grdAlternatives->Rows(), 1);
    EXPECT_EQ(form.grdAlternatives->CellText(1, QStringLiteral("Ingredient")).toString(),
              QStringLiteral("Parsnip"));
    EXPECT_EQ(form.grdAlternatives->CellText(1, QStringLiteral("Order")).toInt(), 1);

    // Showing is no edit; Escape would leave at once.
    EXPECT_FALSE(panel->hasChanged());
    // A stored ingredient can be exported; the new one in the next test, which has no id yet,
    // cannot.
    EXPECT_TRUE(panel->IsExportable());
    EXPECT_FALSE(panel->IsPrintable());
}

TEST_F(IngredientShowSaveTest, RefreshBindsOnlyAFirstParameterNamedIngredientExactly)
{
    std::unique_ptr<Ingredient> leek = storedIngredient(QStringLiteral("Leek"));
    std::unique_ptr<Ingredient> kale = storedIngredient(QStringLiteral("Kale"));
    IngredientDetails* panel = makePanel();
    show(*panel, *leek);

    Parameters lower;
    lower.Add(QStringLiteral("ingredient"), QVariant::fromValue<QObject*>(kale.get()));
    // The parameter differs from the expected name in its first letter alone. The bag is ignored
    // and the panel stays on the ingredient it had.
    panel->Refresh(&lower);
    EXPECT_EQ(panel->ingredient(), leek.get());

    Parameters second;
    second.Add(QStringLiteral("Ingredient"), QVariant::fromValue<QObject*>(kale.get()));
    second.Add(QStringLiteral("Other"), QVariant::fromValue<QObject*>(leek.get()));
    panel->Refresh(&second);
    // The first parameter decides; the ingredient passed second under another name has no effect.
    EXPECT_EQ(panel->ingredient(), kale.get());
    EXPECT_EQ(panel->form().txtName->text(), QStringLiteral("Kale"));

    // Without a bag: a new ingredient with empty figures.
    panel->Refresh();
    // The panel makes an ingredient of its own here. Its id of 0 marks it as not stored yet.
    ASSERT_NE(panel->ingredient(), nullptr);
    EXPECT_EQ(panel->ingredient()->ID(), 0);
    EXPECT_EQ(panel->form().lnkTitle->Text(), QStringLiteral("New Ingredient"));
    EXPECT_TRUE(panel->form().txtName->text().isEmpty());
    EXPECT_EQ(panel->form().lnkCabinet->Text(), QStringLiteral("No"));
    EXPECT_FALSE(panel->IsExportable());
}

TEST_F(IngredientShowSaveTest, AnEditedIngredientSavedClosedAndReopenedShowsTheSameValues)
{
    const Lookups lookups = makeLookups();
    std::unique_ptr<Ingredient> carrots = sampleIngredient(lookups);
    const qint32 id = carrots->ID();
    IngredientDetails* panel = makePanel();
    show(*panel, *carrots);
    const IngredientDetailsForm& form = panel->form();
    // The blanks around the name are left in on purpose; the reopened panel has to show "Baby
    // carrots" without them.
    form.txtName->setText(QStringLiteral("  Baby carrots "));
    form.txtPlural->setText(QStringLiteral("Baby carrots"));
    form.chkAlcohol->setChecked(true);
    // The leading digits count and the rest is dropped, so "12abc" is stored as 12.
    form.txtLife->setText(QStringLiteral("12abc"));
    form.cboAisles->setCurrentIndex(form.cboAisles->findData(lookups.otherAisle));
    // Clearing the list has to be saved as no location, not skipped as if the field had been left
    // alone.
    form.cboLocations->setCurrentIndex(-1);
    form.cboAllergy->setCurrentIndex(form.cboAllergy->findData(9));
    form.txtFXVeg->clear(); // a blank exchange keeps its value
    form.txtGLoad->setText(QLocale().toString(4.5));
    form.txtNotes->setPlainText(QStringLiteral("Sweet."));
    ASSERT_TRUE(panel->hasChanged());

    // The spies are attached after the ingredient is shown, so they count what the save reports
    // and nothing from before.
    QSignalSpy done(panel, &Panels::PanelControl::Done);
    QSignalSpy info(panel, &Panels::PanelControl::Info);
    QSignalSpy status(panel, &Panels::PanelControl::Stat);
    QTest::mouseClick(form.cmdOK, Qt::LeftButton);
    ASSERT_EQ(done.count(), 1);
    EXPECT_EQ(info.count(), 1);
    // The text of the latest report is compared, since the number of status reports is not fixed
    // by this test.
    EXPECT_EQ(status.last().at(0).toString(), QStringLiteral("The ingredient was saved."));
    EXPECT_FALSE(panel->hasChanged());
    // The first panel lets go before the second opens, so the values seen below come from the
    // stored record.
    panel->Dispose();

    std::unique_ptr<Ingredient> stored = reload(id);
    IngredientDetails* reopened = makePanel();
    show(*reopened, *stored);
    const IngredientDetailsForm& again = reopened->form();
    EXPECT_EQ(again.txtName->text(), QStringLiteral("Baby carrots"));
    EXPECT_EQ(again.txtPlural->text(), QStringLiteral("Baby carrots"));
    EXPECT_TRUE(again.chkAlcohol->isChecked());
    EXPECT_EQ(again.txtLife->text(), QStringLiteral("12"));
    EXPECT_EQ(again.cboAisles->currentData().toInt(), lookups.otherAisle);
    EXPECT_EQ(again.cboLocations->currentIndex(), -1);
    // The category, the measure and the alternative were not touched, and a save must not lose
    // them.
    EXPECT_EQ(again.cboCategories->currentData().toInt(), lookups.category);
    EXPECT_EQ(again.cboAllergy->currentData().toInt(), 9);
    // The box was emptied before the save, yet the exchange still reads 1.5: a blank here means
    // unchanged, not zero.
    EXPECT_EQ(again.txtFXVeg->text(), QLocale().toString(1.5));
    EXPECT_EQ(again.txtGLoad->text(), QLocale().toString(4.5));
    EXPECT_EQ(again.txtNotes->toPlainText(), QStringLiteral("Sweet."));
    EXPECT_EQ(again.grdMeasures->Rows(), 1);
    EXPECT_EQ(again.grdAlternatives->Rows(), 1);
}

TEST_F(IngredientShowSaveTest, RefusedNamesShowTheirMessageAndKeepTheWork)
{
    std::unique_ptr<Ingredient> leek = storedIngredient(QStringLiteral("Leek"));
    IngredientDetails* panel = makePanel();
    show(*panel, *leek);
    const IngredientDetailsForm& form = panel->form();
    QSignalSpy done(panel, &Panels::PanelControl::Done);
    const struct
    {
        const char* name;
        const char* message;
    } refusals[] = {
        {"   ", "Please give the ingredient a name."},
        {"Leek (young)", "Names, plurals and purchase names may not contain parentheses."}};
    for (const auto& refusal : refusals) {
        // The recorder is emptied for each case, so one message means one message for this name.
        m_answers.clear();
        form.txtName->setText(QLatin1String(refusal.name));
        form.txtPlural->setText(QStringLiteral("Leeks"));
        // A result other than 0 reports that nothing was saved.
        EXPECT_NE(panel->SaveIngredient(false), 0) << refusal.name;
        ASSERT_EQ(m_answers.messages().size(), 1) << refusal.name;
        EXPECT_EQ(m_answers.messages().first().text, QLatin1String(refusal.message));
        // The boxes keep exactly what was typed, blanks included, so the user can correct it
        // instead of starting over.
        EXPECT_EQ(form.txtName->text(), QLatin1String(refusal.name));
        EXPECT_EQ(form.txtPlural->text(), QStringLiteral("Leeks"));
        EXPECT_TRUE(panel->hasChanged());
    }
    // Done is raised after a successful save; here it would make the host leave a panel that still
    // holds unsaved work.
    EXPECT_EQ(done.count(), 0);
    EXPECT_EQ(reload(leek->ID())->Name(), QStringLiteral("Leek"));
    // No plural stored: the name stands in.
    EXPECT_EQ(reload(leek->ID())->Plural(), QStringLiteral("Leek"));
}

TEST_F(IngredientShowSaveTest, SaveAsRefusesTheSameNameAndAnUnsavedIngredientAndOpensACopy)
{
    std::unique_ptr<Ingredient> leek = storedIngredient(QStringLiteral("Leek"));
    IngredientDetails* panel = makePanel();
    QString newName;
    bool goTo = false;
    // The handler captures the two variables by reference, so changing them between the calls
    // below changes the next reply.
    QObject::connect(panel, &Panels::PanelControl::Form, panel,
                     [&](const QString& form, Parameters* bag, bool* cancel, QVariant*) {
                         EXPECT_EQ(form, QStringLiteral("FormSaveAsItem"));
                         EXPECT_EQ(bag->Item(1).Name(), QStringLiteral("Name"));
                         // The dialog is asked with "Name" and answers with "SaveAs" and "Goto" in
                         // the same bag, so the question is cleared first.
                         bag->Clear();
                         bag->Add(QStringLiteral("SaveAs"), newName);
                         bag->Add(QStringLiteral("Goto"), goTo);
                         *cancel = false;
                     });
    const QString copyRefused = QStringLiteral("The ingredient has not been saved.");

    // A duplicate of its own name, and an ingredient never saved, are refused.
    show(*panel, *leek);
    newName = QStringLiteral("Leek");
    panel->SaveIngredientAs();
    ASSERT_EQ(m_answers.messages().size(), 1);
    EXPECT_EQ(m_answers.messages().last().text, copyRefused);
    // Refresh without a bag puts a new, unsaved ingredient in the panel.
    panel->Refresh();
    // The name itself is a free one now, so the refusal can come from nothing but the missing
    // stored original.
    newName = QStringLiteral("Wild leek");
    panel->SaveIngredientAs();
    ASSERT_EQ(m_answers.messages().size(), 2);
    EXPECT_EQ(m_answers.messages().last().text, copyRefused);

    // A copy with Goto opens; the original stays as it was.
    show(*panel, *leek);
    goTo = true;
    panel->SaveIngredientAs();
    // Still the two messages from the refusals: a copy that works raises none.
    EXPECT_EQ(m_answers.messages().size(), 2);
    ASSERT_NE(panel->ingredient(), leek.get());
    EXPECT_EQ(panel->form().txtName->text(), QStringLiteral("Wild leek"));
    // The copy is a record of its own with a newer id, not the original under another name.
    EXPECT_GT(panel->ingredient()->ID(), leek->ID());
    EXPECT_EQ(reload(leek->ID())->Name(), QStringLiteral("Leek"));
}

TEST_F(IngredientShowSaveTest, ARefreshStopsTheHideTimerAndNothingBlankIsSavedOverTheRecord)
{
    const Lookups lookups = makeLookups();
    std::unique_ptr<Ingredient> carrots = sampleIngredient(lookups);
    IngredientDetails* panel = makePanel();
    QWidget other;
    other.setObjectName(QStringLiteral("pnlRecipes_RecipeList"));
    QWidget nutrients;
    nutrients.setObjectName(QStringLiteral("pnlIngredients_NutrientList"));
    m_host.show();
    panel->show();
    show(*panel, *carrots);

    // A quick visit elsewhere and back: the refresh stops the tick.
    m_host.active = &other;
    panel->hide();
    // Hiding does not empty the controls at once but leaves a release pending. Without one here,
    // the rest of this step would prove nothing.
    ASSERT_TRUE(panel->releasePending());
    panel->show();
    show(*panel, *carrots);
    // No tick is left to come: what the events still pending do leaves the fields alone.
    EXPECT_FALSE(panel->releasePending());
    // A tick that slipped past the refresh would be delivered here and empty the boxes.
    QCoreApplication::processEvents();
    EXPECT_EQ(panel->form().txtPlural->text(), QStringLiteral("Carrots"));

    // A companion panel keeps the edits.
    m_host.active = &nutrients;
    panel->hide();
    // The release runs its course this time, yet with a companion panel active it leaves the text
    // in place.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !panel->releasePending(); }));
    EXPECT_EQ(panel->form().txtPlural->text(), QStringLiteral("Carrots"));

    // An unrelated panel empties the controls; Done afterwards saves no blanks.
    m_host.active = &other;
    panel->show();
    panel->hide();
    // Waits for the release to blank the controls. The plural serves as the sign because the
    // sample sets it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel->form().txtPlural->text().isEmpty(); }));
    EXPECT_EQ(panel->form().grdMeasures->Rows(), 0);
    // The controls are blank but the ingredient is still bound, and blanking them does not count
    // as an edit.
    EXPECT_EQ(panel->ingredient(), carrots.get());
    EXPECT_FALSE(panel->hasChanged());
    m_host.active = panel;
    panel->show();
    QSignalSpy done(panel, &Panels::PanelControl::Done);
    // Saving now succeeds without taking over the blank controls: the stored record keeps its
    // values, and the controls are filled again afterwards.
    EXPECT_EQ(panel->SaveIngredient(false), 0);
    EXPECT_EQ(done.count(), 1);
    std::unique_ptr<Ingredient> stored = reload(carrots->ID());
    EXPECT_EQ(stored->Name(), QStringLiteral("Carrots & Peas"));
    EXPECT_EQ(stored->Plural(), QStringLiteral("Carrots"));
    EXPECT_EQ(stored->Notes(), QStringLiteral("Keep cool."));
    EXPECT_EQ(stored->AisleID(), lookups.aisle);
    EXPECT_EQ(panel->form().txtPlural->text(), QStringLiteral("Carrots"));
}

TEST_F(IngredientShowSaveTest, DeleteAsksThenShowsANewIngredientOrSaysTheIngredientIsInUse)
{
    std::unique_ptr<Ingredient> leek = storedIngredient(QStringLiteral("Leek"));
    std::unique_ptr<Ingredient> kale = storedIngredient(QStringLiteral("Kale"));
    // A pantry row that refers to Kale makes it an ingredient in use, which is what blocks its
    // deletion.
    execute(QStringLiteral("INSERT INTO cabinet (ing_id) VALUES (?)"), {kale->ID()});
    IngredientDetails* panel = makePanel();
    QSignalSpy info(panel, &Panels::PanelControl::Info);

    show(*panel, *kale);
    panel->DeleteIngredient();
    // Two messages: the question, answered with Yes by the recorder, and then the refusal. The
    // panel stays on Kale.
    ASSERT_EQ(m_answers.messages().size(), 2);
    EXPECT_EQ(m_answers.messages().first().text,
              QStringLiteral("Do you want to delete the ingredient \"Kale\"?"));
    EXPECT_TRUE(m_answers.messages().last().text.contains(QStringLiteral("cannot be deleted")));
    EXPECT_EQ(panel->ingredient(), kale.get());
    EXPECT_EQ(info.count(), 0);

    show(*panel, *leek);
    panel->DeleteIngredient();
    // Raised for the deleted Leek alone, as the count was still 0 after the refused attempt.
    EXPECT_EQ(info.count(), 1);
    // The panel does not stay on the deleted record but moves on to a new one with id 0.
    EXPECT_EQ(panel->ingredient()->ID(), 0);
    EXPECT_EQ(panel->form().lnkTitle->Text(), QStringLiteral("New Ingredient"));
}

TEST_F(IngredientShowSaveTest, PicturesOfASampleIngredientMaximisedAndSmall)
{
    const Lookups lookups = makeLookups();
    std::unique_ptr<Ingredient> carrots = sampleIngredient(lookups);
    IngredientDetails* panel = makePanel();
    m_host.resize(1280, 860);
    // The content area is sized by hand to fill the host, so the panel has the large space before
    // Resize lays it out.
    m_host.content->resize(m_host.size());
    m_host.show();
    panel->show();
    panel->Resize();
    show(*panel, *carrots);
    savePicture(*panel, QStringLiteral("ingredient-details-large.png"));
    panel->ShowSection(QStringLiteral("Measures"));
    savePicture(*panel, QStringLiteral("ingredient-details-measures.png"));
    panel->ShowSection(QStringLiteral("General"));
    panel->resize(560, 470);
    savePicture(*panel, QStringLiteral("ingredient-details-small.png"));
    // The details box follows the panel's width: 560 less 153 and 12 leaves 395.
    EXPECT_EQ(panel->form().pbxDetails->width(), 560 - 153 - 12);
}

TEST_F(IngredientShowSaveTest, NewIngredientAsksOnAChangedPanelAndStaysWhenTheSaveFails)
{
    std::unique_ptr<Ingredient> leek = storedIngredient(QStringLiteral("Leek"));
    IngredientDetails* panel = makePanel();
    show(*panel, *leek);
    // Clearing the name does two jobs: it makes the panel count as changed, and it makes a later
    // save fail.
    panel->form().txtName->clear();

    // Cancel drops the request itself: nothing is saved and the ingredient stays.
    m_answers.setAnswer(Platform::MessageAnswer::Cancel);
    panel->NewIngredient();
    EXPECT_EQ(panel->ingredient(), leek.get());
    // Yes saves first; a refused save stays on the ingredient with the user's text.
    m_answers.setAnswer(Platform::MessageAnswer::Yes);
    panel->NewIngredient();
    EXPECT_EQ(panel->ingredient(), leek.get());
    // The question comes before the refusal, so the reason for the failed save is the last
    // message.
    EXPECT_EQ(m_answers.messages().last().text,
              QStringLiteral("Please give the ingredient a name."));
    EXPECT_TRUE(panel->form().txtName->text().isEmpty());
    m_answers.setAnswer(Platform::MessageAnswer::No);
    // No gives up the edit and goes on to a new ingredient; the stored name is still "Leek" below.
    panel->NewIngredient();
    EXPECT_EQ(panel->ingredient()->ID(), 0);
    EXPECT_EQ(reload(leek->ID())->Name(), QStringLiteral("Leek"));

    // Unchanged, nothing is asked.
    const qsizetype asked = m_answers.messages().size();
    // The panel now holds a new ingredient nobody has touched, so the number of messages must not
    // grow.
    panel->NewIngredient();
    EXPECT_EQ(m_answers.messages().size(), asked);
}
