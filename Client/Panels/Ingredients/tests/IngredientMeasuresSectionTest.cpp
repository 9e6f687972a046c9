/*
 * Exercises the custom measures of an ingredient panel: adding, editing, choosing and removing
 * rows while the grid and the ingredient's own collection stay in step. EditCustomMeasure raises
 * the panel's Form event, and the handler connected in SetUp records the request and replies with
 * m_answer, which a test fills beforehand. The tests drive the section's methods directly, or the
 * signals of the grid and buttons. Results are read from the grid, the ingredient and a copy
 * reloaded from the database.
 */
#include "IngredientMeasuresSection.h"
#include "IngredientDetails.h"
#include "IngredientPanelFixture.h"
#include "Parameters.h"

#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <Conversion.h>
#include <Database.h>
#include <FlatButton.h>
#include <Ingredient.h>
#include <IngredientMeasures.h>
#include <Namespace.h>
#include <TestSupport.h>
#include <twEnums.h>
#include <vbalCommandBar.h>
#include <vbalGrid.h>

#include <QStringList>

using TW3Lib::Ingredient;

// The measures section of the panel on a stored ingredient; the custom measure dialog is
// stood in for by a handler of the panel's Form event that answers with `m_answer`.
class IngredientMeasuresSectionTest : public IngredientPanelTest
{
protected:
    void SetUp() override
    {
        IngredientPanelTest::SetUp();
        const QVariantList ids = unitIds();
        for (const QVariant& id : ids)
            m_units << id.toInt();
        m_ingredient = storedIngredient(QStringLiteral("Garlic"));
        m_panel = makePanel();
        QObject::connect(
            m_panel, &Panels::PanelControl::Form, m_panel,
            [this](const QString& name, Parameters* bag, bool* cancel, QVariant* mode) {
                // The mode tells adding from editing: "FormAddCustomMeasure:0" is a new measure,
                // "FormAddCustomMeasure:1" a change to the current one.
                m_modes << QStringLiteral("%1:%2").arg(name).arg(mode->toInt());
                // Cloned before the bag is cleared, because the answer goes back in the same bag
                // and would overwrite what was asked.
                m_asked = bag->Clone();
                // An empty m_answer leaves the bag empty and sets cancel, so clearing m_answer is
                // how a test cancels the dialog.
                bag->Clear();
                for (auto [key, value] : m_answer)
                    bag->Add(key, value);
                *cancel = m_answer.empty();
            });
        show(*m_panel, *m_ingredient);
    }

    QVariantList unitIds()
    {
        QVariantList ids;
        // Takes the three lowest unit ids from the database, so the tests depend on no fixed id
        // and get three different units.
        for (int offset = 0; offset < 3; ++offset)
            ids << scalar(application().Session()->Database(),
                          QStringLiteral("SELECT id FROM units ORDER BY id LIMIT 1 OFFSET ?"),
                          {offset});
        return ids;
    }

    // Sets the reply for the next dialog. It stays in force until it is replaced or cleared, so
    // repeated calls give the same measure again.
    void answer(qint32 unit, const QString& weight, double cost, bool isDefault)
    {
        // The actual unit is the third one throughout, which leaves the first two free as the
        // units that tell measures apart.
        m_answer = {{QStringLiteral("Unit"), QStringLiteral("u")},
                    {QStringLiteral("UnitID"), unit},
                    {QStringLiteral("ActualUnit"), QStringLiteral("a")},
                    {QStringLiteral("ActualUnitID"), m_units[2]},
                    {QStringLiteral("Weight"), weight},
                    {QStringLiteral("Cost"), cost},
                    {QStringLiteral("Default"), isDefault}};
    }

    vbalGrid* grid() const { return m_panel->form().grdMeasures; }
    IngredientMeasuresSection& section() { return m_panel->measuresSection(); }
    QString key(int row) const { return grid()->CellText(row, QStringLiteral("Key")).toString(); }

    // Answers questions with Yes, so a removal that asks first goes ahead; the recorded messages
    // show that it did ask.
    TestSupport::MessageRecorder m_messages{Platform::MessageAnswer::Yes};
    std::unique_ptr<Ingredient> m_ingredient;
    IngredientDetails* m_panel = nullptr;
    QList<qint32> m_units;
    std::vector<std::pair<QString, QVariant>> m_answer;
    std::unique_ptr<Parameters> m_asked;
    QStringList m_modes;
};

TEST_F(IngredientMeasuresSectionTest, MeasuresAddedInOneGoHaveKeysOfTheirOwnAndOneDefault)
{
    const IngredientDetailsForm& form = m_panel->form();
    EXPECT_FALSE(form.cmdMeasureEdit->Enabled());
    EXPECT_FALSE(form.cmdMeasureRemoveAll->Enabled());
    // The host's menu entry has to follow the same enabled state as the panel's edit button.
    CommandBarButton* editItem =
        m_host.menu->Buttons()->Item(QStringLiteral("popCustomMeasure_Edit"));
    ASSERT_NE(editItem, nullptr);
    EXPECT_FALSE(editItem->isEnabled());
    answer(m_units[0], QStringLiteral("250"), 1.5, true);
    section().EditCustomMeasure(true);
    answer(m_units[1], QStringLiteral("2"), 0.5, true);
    section().EditCustomMeasure(true);
    ASSERT_EQ(grid()->Rows(), 2);
    // Neither measure is stored yet, so the keys have to differ without the help of database ids.
    EXPECT_NE(key(1), key(2));
    EXPECT_EQ(m_ingredient->Measures()->Count(), 2);
    // Both measures were added as the default. The later one takes the role over: its cell holds
    // -1 and the earlier one falls back to 0.
    EXPECT_EQ(grid()->CellItemData(1, QStringLiteral("Default")), 0);
    EXPECT_EQ(grid()->CellItemData(2, QStringLiteral("Default")), -1);
    EXPECT_TRUE(grid()
                    ->CellText(1, QStringLiteral("Display"))
                    .toString()
                    .startsWith(QStringLiteral("250 ")));
    EXPECT_EQ(m_asked->Item(QStringLiteral("Fluid")).Value().toInt(), 0);
    EXPECT_EQ(m_modes, (QStringList{QStringLiteral("FormAddCustomMeasure:0"),
                                    QStringLiteral("FormAddCustomMeasure:0")}));
    EXPECT_TRUE(m_panel->hasChanged());

    // The same unit again is refused, and nothing changes.
    section().EditCustomMeasure(true);
    // m_answer still holds the second unit, which row 2 already uses. The refusal shows up as one
    // message.
    ASSERT_EQ(m_messages.messages().size(), 1);
    EXPECT_EQ(grid()->Rows(), 2);

    // Up to here the measures exist in memory alone; the reloaded copy shows that saving the
    // ingredient writes them along.
    m_panel->SaveIngredient(true);
    EXPECT_EQ(reload(m_ingredient->ID())->Measures()->Count(), 2);
    m_panel->ShowSection(QStringLiteral("Measures"));
    savePicture(*m_panel, QStringLiteral("ingredient-measures-section.png"));
}

TEST_F(IngredientMeasuresSectionTest, EditingChangesTheSelectedMeasureAndRemovalAsksFirst)
{
    answer(m_units[0], QStringLiteral("250"), 1.5, false);
    section().EditCustomMeasure(true);
    answer(m_units[1], QStringLiteral("2"), 0.5, false);
    section().EditCustomMeasure(true);
    grid()->setSelectedRow(1);
    // The row is selected in the grid first and then reported to the section, which makes its
    // measure the current one and enables the edit commands.
    section().selectRow(1);
    EXPECT_TRUE(m_panel->form().cmdMeasureEdit->Enabled());
    EXPECT_TRUE(m_host.menu->Buttons()->Item(QStringLiteral("popCustomMeasure_Edit"))->isEnabled());

    answer(m_units[0], QStringLiteral("300"), 2.0, true);
    // The answer keeps the measure's own unit. That is no duplicate, although the same unit in a
    // second measure would be refused.
    section().EditCustomMeasure(false);
    EXPECT_EQ(m_modes.last(), QStringLiteral("FormAddCustomMeasure:1"));
    // The dialog is opened with the values of the measure being edited, not with blanks.
    EXPECT_EQ(m_asked->Item(QStringLiteral("UnitID")).Value().toInt(), m_units[0]);
    EXPECT_DOUBLE_EQ(section().current()->Weight(), 300);
    EXPECT_TRUE(section().current()->IsDefault());
    EXPECT_EQ(grid()->CellItemData(1, QStringLiteral("Default")), -1);

    // Cancelled: nothing changes.
    m_answer.clear();
    section().EditCustomMeasure(false);
    EXPECT_DOUBLE_EQ(section().current()->Weight(), 300);

    section().removeSelected();
    ASSERT_EQ(m_messages.messages().size(), 1);
    EXPECT_EQ(grid()->Rows(), 1);
    // After a removal no measure is current, even though one row is left.
    EXPECT_EQ(section().current(), nullptr);
    section().removeAll();
    EXPECT_EQ(grid()->Rows(), 0);
    EXPECT_FALSE(m_panel->form().cmdMeasureRemoveAll->Enabled());
    m_panel->SaveIngredient(true);
    // The measures had not been stored before this save, so a count of 0 shows that removed ones
    // are not written after all.
    EXPECT_EQ(reload(m_ingredient->ID())->Measures()->Count(), 0);
}

TEST_F(IngredientMeasuresSectionTest, APressedRowBecomesCurrentAndADoubleClickOrRemoveActsOnIt)
{
    answer(m_units[0], QStringLiteral("250"), 1.5, false);
    section().EditCustomMeasure(true);
    answer(m_units[1], QStringLiteral("2"), 0.5, false);
    section().EditCustomMeasure(true);
    m_panel->ShowSection(QStringLiteral("Measures"));
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // The position of the cell comes from the grid itself; if the row were not found, the press
    // below would have no meaningful point.
    ASSERT_TRUE(grid()->CellBoundary(1, QStringLiteral("Unit"), left, top, width, height));

    // A left press on the first row chooses it and leaves the grid its own handling.
    bool doDefault = true;
    // The press lands 2 pixels inside the cell and halfway down its height. The flag goes by
    // pointer so that a receiver could switch off the grid's own handling.
    emit grid()->MouseDown(Qt::LeftButton, 0, left + 2, top + height / 2, &doDefault);
    EXPECT_TRUE(doDefault);
    EXPECT_EQ(grid()->SelectedRow(), 1);
    ASSERT_NE(section().current(), nullptr);
    EXPECT_EQ(section().current()->Unit()->ID(), m_units[0]);
    EXPECT_TRUE(m_panel->form().cmdMeasureEdit->Enabled());

    // A double click edits the row's measure.
    answer(m_units[0], QStringLiteral("300"), 2.0, false);
    // The signal is emitted by hand with row 1; no second selection is made, so the edit works on
    // the row chosen by the press.
    emit grid()->DblClick(1, 1);
    EXPECT_EQ(m_modes.last(), QStringLiteral("FormAddCustomMeasure:1"));
    EXPECT_EQ(m_asked->Item(QStringLiteral("UnitID")).Value().toInt(), m_units[0]);
    EXPECT_DOUBLE_EQ(section().current()->Weight(), 300);

    // Remove asks about the selected row and takes it out of the grid and the ingredient.
    grid()->ClearSelection();
    grid()->setSelectedRow(1);
    // Goes through the button's signal instead of removeSelected, so the wiring between button and
    // section is covered as well.
    emit m_panel->form().cmdMeasureRemove->Click();
    ASSERT_EQ(m_messages.messages().size(), 1);
    EXPECT_EQ(grid()->Rows(), 1);
    EXPECT_EQ(m_ingredient->Measures()->Count(), 1);
    EXPECT_EQ(section().current(), nullptr);
    // One row is left at this point; once it is gone there is nothing to remove and the button is
    // disabled.
    emit m_panel->form().cmdMeasureRemoveAll->Click();
    EXPECT_EQ(grid()->Rows(), 0);
    EXPECT_FALSE(m_panel->form().cmdMeasureRemove->Enabled());
}
