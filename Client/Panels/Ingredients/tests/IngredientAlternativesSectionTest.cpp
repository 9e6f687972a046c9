/*
 * Checks how the alternatives section adds, edits, moves, removes and stores alternatives, both
 * quick ones, which name a single ingredient, and mixes with several components. A test sets
 * `m_answer`, calls the section, and the Form handler records the request before replying with
 * that answer. Checks then look at the grid, the buttons and the recorded requests, and where
 * storage matters the ingredient is saved and loaded afresh. Selection is explicit: edits, moves
 * and removals act on the row last passed to `select`.
 */
#include "IngredientAlternativesSection.h"
#include "GridRows.h"
#include "IngredientDetails.h"
#include "IngredientPanelFixture.h"
#include "Parameters.h"

#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <Database.h>
#include <FlatButton.h>
#include <Ingredient.h>
#include <IngredientAlternative.h>
#include <IngredientAlternatives.h>
#include <IngredientMultiple.h>
#include <IngredientMultiples.h>
#include <Namespace.h>
#include <TestSupport.h>
#include <twEnums.h>
#include <vbalCommandBar.h>
#include <vbalGrid.h>

#include <QStringList>

using TW3Lib::Ingredient;

// The alternatives section of the panel on a stored ingredient; the dialogs are stood in for
// by a handler of the panel's Form event that answers with `m_answer` (none: cancelled).
class IngredientAlternativesSectionTest : public IngredientPanelTest
{
protected:
    // The handlers are connected before the ingredient is shown, so that requests made from then
    // on reach them.
    void SetUp() override
    {
        IngredientPanelTest::SetUp();
        // The tests refer to these by index: 0 is Basil, 1 Chervil, 2 Dill and 3 Fennel.
        for (const char* name : {"Basil", "Chervil", "Dill", "Fennel"})
            m_others.push_back(storedIngredient(QLatin1String(name)));
        m_unit = scalar(application().Session()->Database(),
                        QStringLiteral("SELECT MIN(id) FROM units WHERE \"type\" = 1"))
                     .toInt();
        m_ingredient = storedIngredient(QStringLiteral("Parsley"));
        m_panel = makePanel();
        QObject::connect(
            m_panel, &Panels::PanelControl::Form, m_panel,
            [this](const QString& name, Parameters* bag, bool* cancel, QVariant* mode) {
                // Form name and mode in one string. A mode left unset gives nothing after the
                // colon, as in "FormSelectAlternative:", while editing a mix gives
                // "FormAddMultiple:1".
                m_forms << QStringLiteral("%1:%2").arg(name, mode->toString());
                // The copy must come before Clear, because the same bag carries the question in
                // and the answer out.
                m_asked = bag->Clone();
                bag->Clear();
                for (const auto& [key, value] : m_answer)
                    bag->Add(key, value);
                *cancel = m_answer.empty();
            });
        QObject::connect(m_panel, &Panels::PanelControl::Help, m_panel,
                         [this](const QString& file, qint32, QObject* shown, const QString&) {
                             if (file == QLatin1String("NutritionInfo"))
                                 m_helped << shown;
                         });
        show(*m_panel, *m_ingredient);
        // Drops requests made while the ingredient was first shown, so that tests count just those
        // from their own selections.
        m_helped.clear();
    }

    qint32 idOf(int other) const { return m_others[other]->ID(); }

    // Each pair is an ingredient's name and id, and the pairs keep the order of `others`, which
    // decides the order of the new rows.
    void answerQuick(const QList<int>& others)
    {
        m_answer.clear();
        for (int other : others)
            m_answer.emplace_back(m_others[other]->Name(), idOf(other));
    }

    // A mix of two components; `repeat` makes the second the first's ingredient again.
    void answerMultiple(const QString& name, const QString& quantity, bool repeat = false)
    {
        // Components are numbered from 1 up to "Multiples". This gives 2 of Basil and 3 of
        // Chervil, or with `repeat` 2 of Basil and then 3 of Basil.
        m_answer = {{QStringLiteral("Name"), name},
                    {QStringLiteral("Quantity"), quantity},
                    {QStringLiteral("UnitID"), m_unit},
                    {QStringLiteral("Notes"), QStringLiteral("Mix well, then use as much as the "
                                                             "recipe asks of the ingredient.")},
                    {QStringLiteral("Multiples"), 2},
                    {QStringLiteral("IngredientID1"), idOf(0)},
                    {QStringLiteral("Quantity1"), QStringLiteral("2")},
                    {QStringLiteral("UnitID1"), m_unit},
                    {QStringLiteral("IngredientID2"), idOf(repeat ? 0 : 1)},
                    {QStringLiteral("Quantity2"), QStringLiteral("3")},
                    {QStringLiteral("UnitID2"), m_unit}};
    }

    // Moves the grid's selection and then informs the section directly, so both refer to the same
    // row.
    void select(int row)
    {
        grid()->setSelectedRow(row);
        section().selectRow(row);
    }

    vbalGrid* grid() const { return m_panel->form().grdAlternatives; }
    IngredientAlternativesSection& section() { return m_panel->alternativesSection(); }
    const IngredientDetailsForm& form() const { return m_panel->form(); }
    QString cell(int row, const char* column) const
    {
        return grid()->CellText(row, QLatin1String(column)).toString();
    }
    // Read from the top row down, so {2, 3} means that the first row has number 2.
    QList<qint32> orders() const { return GridRows::columnData(grid(), QStringLiteral("Order")); }
    bool popupEnabled(const char* key) const
    {
        return m_host.menu->Buttons()->Item(QLatin1String(key))->isEnabled();
    }

    // Answers Yes to each question, so a removal that asks first goes ahead.
    TestSupport::MessageRecorder m_messages{Platform::MessageAnswer::Yes};
    std::vector<std::unique_ptr<Ingredient>> m_others;
    std::unique_ptr<Ingredient> m_ingredient;
    IngredientDetails* m_panel = nullptr;
    qint32 m_unit = 0;
    // A list of pairs rather than a map, because the order of the answers matters. The handler
    // does not use it up: the same answer is given again until a test changes it.
    std::vector<std::pair<QString, QVariant>> m_answer;
    // The latest request only, and null until the first one.
    std::unique_ptr<Parameters> m_asked;
    QStringList m_forms;
    // Pointers as they came with the Help event; the test does not own them.
    QList<QObject*> m_helped;
};

TEST_F(IngredientAlternativesSectionTest, QuickAlternativesAreAddedOnceEachInTheOrderReturned)
{
    // With no rows in the grid there is nothing to edit, move or remove, and the popup menu has to
    // agree with the buttons.
    for (kvcmctl1::FlatButton* button :
         {form().cmdAlternativeEdit, form().cmdAlternativeMoveUp, form().cmdAlternativeMoveDown,
          form().cmdAlternativeRemove, form().cmdAlternativeRemoveAll})
        EXPECT_FALSE(button->Enabled()) << button->objectName().toStdString();
    EXPECT_FALSE(popupEnabled("popAlternative_Edit"));
    EXPECT_FALSE(popupEnabled("popAlternative_Delete"));

    answerQuick({1});
    // The menu item reaches the section through the panel.
    m_panel->ButtonClick(m_host.menu->Buttons()->Item(QStringLiteral("popAlternativeType_Quick")));
    EXPECT_EQ(m_forms, QStringList{QStringLiteral("FormSelectAlternative:")});
    EXPECT_EQ(m_asked->Item(QStringLiteral("Caller")).Value().toString(),
              QStringLiteral("Ingredient"));
    EXPECT_EQ(m_asked->Item(QStringLiteral("Category")).Value().toInt(), -1);

    // Picked in one pass: the one listed already is passed over, the others follow in order.
    answerQuick({0, 1, 2});
    section().AddQuickAlternatives();
    ASSERT_EQ(grid()->Rows(), 3);
    // Chervil keeps row 1 from the first pass. Of the answer {0, 1, 2} it is skipped, so Basil
    // becomes row 2 and Dill row 3, with no number lost to the skipped one.
    EXPECT_EQ(cell(1, "Ingredient"), QStringLiteral("Chervil"));
    EXPECT_EQ(cell(2, "Ingredient"), QStringLiteral("Basil"));
    EXPECT_EQ(cell(3, "Ingredient"), QStringLiteral("Dill"));
    EXPECT_EQ(grid()->CellItemData(2, QStringLiteral("Ingredient")), idOf(0));
    EXPECT_EQ(orders(), (QList<qint32>{1, 2, 3}));
    EXPECT_EQ(QSet<QString>({cell(1, "Key"), cell(2, "Key"), cell(3, "Key")}).size(), 3);
    EXPECT_TRUE(m_panel->hasChanged());

    // A quick alternative shows its ingredient's nutrition and cannot be edited.
    select(2);
    ASSERT_EQ(m_helped.size(), 1);
    EXPECT_EQ(qobject_cast<Ingredient*>(m_helped.first())->ID(), idOf(0));
    EXPECT_FALSE(form().cmdAlternativeEdit->Enabled());
    EXPECT_TRUE(form().cmdAlternativeMoveUp->Enabled());
    EXPECT_TRUE(popupEnabled("popAlternative_Delete"));

    // Cancelled: nothing changes.
    m_answer.clear();
    section().AddQuickAlternatives();
    EXPECT_EQ(grid()->Rows(), 3);

    // A result of 0 means saved. The check reads a freshly loaded ingredient, so it shows what was
    // stored and not what the panel still holds. Items count from 1, which makes item 2 Basil.
    ASSERT_EQ(m_panel->SaveIngredient(true), 0);
    std::unique_ptr<Ingredient> stored = reload(m_ingredient->ID());
    ASSERT_EQ(stored->Alternatives()->Count(), 3);
    EXPECT_EQ(stored->Alternatives()->item(2)->Ingredient()->Name(), QStringLiteral("Basil"));
}

TEST_F(IngredientAlternativesSectionTest, AMixIsAddedAndEditedWithItsComponents)
{
    answerMultiple(QStringLiteral("Herb mix"), QStringLiteral("1"), true);
    section().EditMultipleAlternative(true);
    ASSERT_EQ(grid()->Rows(), 1);
    EXPECT_EQ(m_forms, QStringList{QStringLiteral("FormAddMultiple:0")});
    EXPECT_EQ(m_asked->Item(QStringLiteral("Fluid")).Value().toInt(), 0);
    // Adding passes no alternative to the dialog; an edit passes the mix itself, as checked
    // further down.
    EXPECT_FALSE(m_asked->contains(QStringLiteral("Alternative")));
    TW3Lib::IngredientAlternative* mix = section().current();
    ASSERT_NE(mix, nullptr);
    // The same ingredient twice is one component with the later values.
    ASSERT_EQ(mix->Multiples()->Count(), 1);
    // The second entry replaces the first: Basil ends with 3, neither the earlier 2 nor the sum of
    // 5.
    EXPECT_EQ(mix->Multiples()->item(1)->Quantity().toString(), QStringLiteral("3"));
    // The cell holds the name, a line break and further text, so the row must grow beyond the
    // default height.
    EXPECT_TRUE(cell(1, "Ingredient").startsWith(QStringLiteral("Herb mix\r\n")));
    // The number is 2 although this is the only row; an order ranks the rows and need not equal
    // the row number.
    EXPECT_EQ(cell(1, "Order"), QStringLiteral("2"));
    EXPECT_GT(grid()->RowHeight(1), grid()->DefaultRowHeight());
    EXPECT_TRUE(form().cmdAlternativeEdit->Enabled());

    // Selecting a mix asks for no nutrition.
    select(1);
    EXPECT_TRUE(m_helped.isEmpty());

    // An edit that renames the mix keeps the new name, its notes and components.
    answerMultiple(QStringLiteral("Green mix"), QStringLiteral("2"));
    section().EditMultipleAlternative(false);
    EXPECT_EQ(m_forms.last(), QStringLiteral("FormAddMultiple:1"));
    EXPECT_EQ(m_asked->Item(QStringLiteral("Alternative")).Value().value<QObject*>(), mix);
    EXPECT_EQ(grid()->Rows(), 1);
    // `mix` was fetched before the edit and shows the new name, so the edit changes the existing
    // object and does not put another in its place.
    EXPECT_EQ(mix->Name(), QStringLiteral("Green mix"));
    // One line break between two lines: both components are there.
    EXPECT_EQ(mix->Multiples()->GetAsText().count(QStringLiteral("\r\n")), 1);
    EXPECT_TRUE(cell(1, "Ingredient").startsWith(QStringLiteral("Green mix\r\n")));
    EXPECT_TRUE(cell(1, "Multiples").contains(QStringLiteral("Chervil")));

    // The same mix again is refused with a message.
    section().EditMultipleAlternative(true);
    // `m_answer` still describes Green mix, so this adds exactly what the list already holds.
    EXPECT_EQ(grid()->Rows(), 1);
    ASSERT_EQ(m_messages.messages().size(), 1);
    EXPECT_EQ(m_messages.messages().first().icon, Platform::MessageRequest::Icon::Information);

    ASSERT_EQ(m_panel->SaveIngredient(true), 0);
    std::unique_ptr<Ingredient> stored = reload(m_ingredient->ID());
    ASSERT_EQ(stored->Alternatives()->Count(), 1);
    TW3Lib::IngredientAlternative* read = stored->Alternatives()->item(1);
    EXPECT_EQ(read->Name(), QStringLiteral("Green mix"));
    EXPECT_EQ(read->Multiples()->Count(), 2);
}

TEST_F(IngredientAlternativesSectionTest, MovesRenumberTheOrderAndRemovalsLeaveGaps)
{
    answerQuick({0, 1, 2});
    section().AddQuickAlternatives();
    // Rows are Basil 1, Chervil 2 and Dill 3. Moving Chervil up swaps it with Basil, and the two
    // also trade numbers, so the column still reads 1, 2, 3.
    select(2);
    section().MoveGridRow(grid(), -1);
    EXPECT_EQ(cell(1, "Ingredient"), QStringLiteral("Chervil"));
    EXPECT_EQ(cell(2, "Ingredient"), QStringLiteral("Basil"));
    EXPECT_EQ(orders(), (QList<qint32>{1, 2, 3}));
    // The selection follows the moved row, and the object's own order changes along with the cell.
    EXPECT_EQ(grid()->SelectedRow(), 1);
    EXPECT_EQ(section().current()->Order(), 1);
    EXPECT_FALSE(form().cmdAlternativeMoveUp->Enabled());

    // Removing the first row leaves the numbers 2 and 3; moving up then only renumbers.
    select(1);
    section().removeSelected();
    // The one message is the question before the removal, and it names the alternative.
    ASSERT_EQ(m_messages.messages().size(), 1);
    EXPECT_TRUE(m_messages.messages().first().text.contains(QStringLiteral("Chervil")));
    EXPECT_EQ(orders(), (QList<qint32>{2, 3}));
    // Nothing is current after a removal, so the next step has to select again.
    EXPECT_EQ(section().current(), nullptr);
    select(1);
    // The button goes by the order, not by the row: Basil is at the top but has number 2, so it
    // can still move up. The move turns 2 and 3 into 1 and 2 and leaves the rows where they are.
    EXPECT_TRUE(form().cmdAlternativeMoveUp->Enabled());
    section().MoveGridRow(grid(), -1);
    EXPECT_EQ(cell(1, "Ingredient"), QStringLiteral("Basil"));
    EXPECT_EQ(orders(), (QList<qint32>{1, 2}));

    // Saved first so that removeAll works on stored alternatives; the second save then has to
    // delete them from the database.
    ASSERT_EQ(m_panel->SaveIngredient(true), 0);
    section().removeAll();
    EXPECT_EQ(grid()->Rows(), 0);
    EXPECT_FALSE(form().cmdAlternativeRemoveAll->Enabled());
    ASSERT_EQ(m_panel->SaveIngredient(true), 0);
    EXPECT_EQ(reload(m_ingredient->ID())->Alternatives()->Count(), 0);
}

// Basil is stored, taken out without a save and picked again. If the removed one still counted as
// listed, the new pick would be passed over as a duplicate.
TEST_F(IngredientAlternativesSectionTest, OneTakenOutBeforeTheSaveCanBePickedAgain)
{
    answerQuick({0, 1});
    section().AddQuickAlternatives();
    ASSERT_EQ(m_panel->SaveIngredient(true), 0);
    // Showing the ingredient again fills the grid from the saved state.
    show(*m_panel, *m_ingredient);
    select(1);
    section().removeSelected();
    ASSERT_EQ(grid()->Rows(), 1);
    answerQuick({0});
    section().AddQuickAlternatives();
    ASSERT_EQ(grid()->Rows(), 2);
    // Picked again, Basil goes to the end instead of back to its old first row.
    EXPECT_EQ(cell(2, "Ingredient"), QStringLiteral("Basil"));
    ASSERT_EQ(m_panel->SaveIngredient(true), 0);
    // Two in storage: the removal and the new pick in one save neither lose Basil nor keep it
    // twice.
    EXPECT_EQ(reload(m_ingredient->ID())->Alternatives()->Count(), 2);
}

TEST_F(IngredientAlternativesSectionTest, TheSectionShowsQuickAndMixedAlternatives)
{
    // Basil and Fennel take rows 1 and 2, so the mix added next is row 3.
    answerQuick({0, 3});
    section().AddQuickAlternatives();
    answerMultiple(QStringLiteral("Herb mix"), QStringLiteral("1"));
    section().EditMultipleAlternative(true);
    ASSERT_EQ(m_panel->SaveIngredient(true), 0);
    // Shown anew after the save, so the taller row and the enabled Edit button must come from
    // loading, not from adding.
    show(*m_panel, *m_ingredient);
    m_panel->ShowSection(QStringLiteral("Alternatives"));
    select(3);
    EXPECT_TRUE(form().cmdAlternativeEdit->Enabled());
    EXPECT_GT(grid()->RowHeight(3), grid()->DefaultRowHeight());
    savePicture(*m_panel, QStringLiteral("ingredient-alternatives-section.png"));
}
