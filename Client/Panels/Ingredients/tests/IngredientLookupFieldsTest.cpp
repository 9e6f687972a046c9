/*
 * Exercises the aisle, location and category fields of an ingredient panel and checks what the
 * text left in them becomes: an existing entry, a new record made through an add dialog, or a
 * refusal. SetUp stores departments and an ingredient, builds the panel, and answers its Form
 * event from a table of handlers keyed by form name. The tests type into a list, then call the
 * matching validate method or move the focus. The outcome is read from the list, the remove
 * buttons, the recorded form names and the database.
 */
#include "IngredientLookupFields.h"
#include "IngredientDetails.h"
#include "IngredientPanelFixture.h"
#include "Parameters.h"

#include <Database.h>
#include <FlatButton.h>
#include <Ingredient.h>
#include <Namespace.h>
#include <TestSupport.h>
#include <twEnums.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <functional>

using TW3Lib::Ingredient;

// The panel's aisle, location and category fields against the shipped databases: the add
// dialogs are stood in for by a handler of the panel's Form event.
class IngredientLookupFieldsTest : public IngredientPanelTest
{
protected:
    using Answer = std::function<bool(Parameters&)>; // false cancels

    // The departments are stored before the panel is made and shown, so the aisle list holds these
    // three entries; the later check for a count of 3 depends on that.
    void SetUp() override
    {
        IngredientPanelTest::SetUp();
        execute(QStringLiteral("INSERT INTO departments (name) VALUES ('Bakery'), ('Beverages'), "
                               "('5')"));
        m_fiveId = idOf("departments", QStringLiteral("5"));
        m_ingredient = storedIngredient(QStringLiteral("Rye flour"));
        m_panel = makePanel();
        // The panel is the context object of the connection, so the handler goes away with the
        // panel and cannot run on a destroyed fixture.
        QObject::connect(m_panel, &Panels::PanelControl::Form, m_panel,
                         [this](const QString& name, Parameters* bag, bool* cancel, QVariant*) {
                             // Noted before the answer is looked up, so a cancelled request is
                             // recorded as well.
                             m_forms << name;
                             // Item counts from 1, and an empty bag is noted as an empty name,
                             // which keeps this list in step with m_forms.
                             m_firstParameters << (bag->Count() ? bag->Item(1).Name() : QString());
                             // A form without an entry gives an empty function, which counts as a
                             // cancel. A test therefore registers just the dialogs it wants
                             // accepted.
                             const Answer answer = m_answers.value(name);
                             *cancel = !answer || !answer(*bag);
                         });
        show(*m_panel, *m_ingredient);
    }

    // What the user leaves in a list before the focus moves on.
    static void type(QComboBox* list, const QString& text)
    {
        // Setting the edit text leaves the current index as it was. Without this reset an entry
        // chosen earlier could pass for the result of the check.
        list->setCurrentIndex(-1);
        list->setEditText(text);
    }

    const IngredientDetailsForm& form() const { return m_panel->form(); }
    IngredientLookupFields& fields() { return m_panel->lookupFields(); }

    TestSupport::MessageRecorder m_messages;
    // The panel refers to this object while it shows it. The base TearDown destroys the panels
    // before the fixture's members go, so the ingredient outlives its panel.
    std::unique_ptr<Ingredient> m_ingredient;
    // Owned by the base fixture's m_panels.
    IngredientDetails* m_panel = nullptr;
    QHash<QString, Answer> m_answers;
    // The requested forms in the order they were raised, cancelled ones included.
    QStringList m_forms;
    QStringList m_firstParameters;
    qint32 m_fiveId = 0;
};

TEST_F(IngredientLookupFieldsTest, TypedTextCompletesToAnEntryAndEnablesItsRemoveButton)
{
    m_host.show();
    QComboBox* aisles = form().cboAisles;
    aisles->setFocus();
    EXPECT_FALSE(form().cmdRemoveAisle->Enabled());
    // Both Bakery and Beverages begin with this letter; the first of them is offered, in the
    // entry's own spelling.
    QTest::keyClicks(aisles, QStringLiteral("b"));
    EXPECT_EQ(aisles->currentText(), QStringLiteral("Bakery"));
    // The typed character replaces the completed rest.
    QTest::keyClicks(aisles, QStringLiteral("e"));
    EXPECT_EQ(aisles->currentText(), QStringLiteral("Beverages"));
    EXPECT_TRUE(form().cmdRemoveAisle->Enabled());

    // Backspace completes nothing: the text shrinks.
    QTest::keyClick(aisles, Qt::Key_Backspace);
    // The first Backspace drops the completed "verages" and leaves "Be"; this one leaves "B". The
    // capital stays from the entry's spelling although a small letter was typed.
    QTest::keyClick(aisles, Qt::Key_Backspace);
    EXPECT_EQ(aisles->currentText(), QStringLiteral("B"));
    QTest::keyClicks(aisles, QStringLiteral("a"));
    EXPECT_EQ(aisles->currentText(), QStringLiteral("Bakery"));
    savePicture(*m_panel, QStringLiteral("ingredient-lookup-fields.png"));
}

TEST_F(IngredientLookupFieldsTest, KnownTextSelectsItsEntryWithoutADialog)
{
    struct Case
    {
        const char* typed;
        QString chosen; // empty: no entry
    };
    // Case is ignored in the match and the entry's spelling replaces the typed one, so "bAKERY"
    // ends as "Bakery". Blank text passes the check too and just leaves the list without an entry.
    const Case cases[] = {{"bAKERY", QStringLiteral("Bakery")},
                          // A name made of digits is a name, not an id.
                          {"5", QStringLiteral("5")},
                          {"   ", QString()},
                          {"", QString()}};
    for (const Case& item : cases) {
        SCOPED_TRACE(item.typed);
        type(form().cboAisles, QLatin1String(item.typed));
        EXPECT_TRUE(fields().validateAisle());
        // With no entry selected the edit text may still hold blanks, so the index decides whether
        // the text counts.
        EXPECT_EQ(form().cboAisles->currentIndex() >= 0 ? form().cboAisles->currentText()
                                                        : QString(),
                  item.chosen);
    }
    EXPECT_TRUE(m_forms.isEmpty());
    // A number no name matches is an id.
    type(form().cboAisles, QString::number(idOf("departments", QStringLiteral("Beverages"))));
    EXPECT_TRUE(fields().validateAisle());
    EXPECT_EQ(form().cboAisles->currentText(), QStringLiteral("Beverages"));
    EXPECT_TRUE(m_forms.isEmpty());
}

TEST_F(IngredientLookupFieldsTest, AnUnknownAisleOrLocationIsCreatedThroughItsDialog)
{
    for (const auto& [formName, bagName] :
         {std::pair{"FormAddAisle", "Aisle"}, std::pair{"FormAddLocation", "Location"}}) {
        // The answer runs after this turn of the loop has ended, so it keeps its own copy of the
        // name.
        const QString recordName = QLatin1String(bagName);
        m_answers[QLatin1String(formName)] = [recordName](Parameters& bag) {
            // The bag carries the record itself as an object pointer, not a copy of its values.
            // Setting the property here changes the record that is saved afterwards.
            QObject* record = bag.Item(recordName).Value().value<QObject*>();
            // The dialog opens with the name typed; the user may change it there.
            EXPECT_EQ(record->property("Name").toString(), QStringLiteral("Cold"));
            record->setProperty("Name", QStringLiteral("Cold store"));
            return true;
        };
    }
    type(form().cboAisles, QStringLiteral("Cold"));
    ASSERT_TRUE(fields().validateAisle());
    const qint32 aisle = idOf("departments", QStringLiteral("Cold store"));
    EXPECT_GT(aisle, 0);
    // The item data of an entry is its record id. The new department must have joined the list and
    // been selected under the name given in the dialog, not the "Cold" that was typed.
    EXPECT_EQ(form().cboAisles->currentData().toInt(), aisle);
    EXPECT_EQ(form().cboAisles->currentText(), QStringLiteral("Cold store"));
    EXPECT_TRUE(form().cmdRemoveAisle->Enabled());

    type(form().cboLocations, QStringLiteral("Cold"));
    ASSERT_TRUE(fields().validateLocation());
    EXPECT_EQ(form().cboLocations->currentData().toInt(),
              idOf("locations", QStringLiteral("Cold store")));
    // One dialog for each field, in the order the fields were checked.
    EXPECT_EQ(m_forms,
              (QStringList{QStringLiteral("FormAddAisle"), QStringLiteral("FormAddLocation")}));
    EXPECT_TRUE(m_messages.messages().isEmpty());
    // The ingredient itself is not saved.
    EXPECT_EQ(reload(m_ingredient->ID())->AisleID(), 0);
}

TEST_F(IngredientLookupFieldsTest, ACancelledOrUnsavableAisleKeepsTheFocusAndAddsNothing)
{
    const qint32 before = scalar(application().Session()->Database(),
                                 QStringLiteral("SELECT COUNT(*) FROM departments"))
                              .toInt();
    type(form().cboAisles, QStringLiteral("Spices"));
    // No answer is registered yet, so the dialog counts as cancelled: the check fails and the
    // typed text stays.
    EXPECT_FALSE(fields().validateAisle());
    EXPECT_EQ(form().cboAisles->currentText(), QStringLiteral("Spices"));
    // A name the record refuses (none) fails its save.
    m_answers[QStringLiteral("FormAddAisle")] = [](Parameters& bag) {
        bag.Item(QStringLiteral("Aisle")).Value().value<QObject*>()->setProperty("Name", QString());
        return true;
    };
    // The text left from the cancelled attempt is checked again without retyping. This time the
    // dialog is accepted and it is the save that fails.
    EXPECT_FALSE(fields().validateAisle());
    // A single message for both attempts: the cancelled dialog raised none, the failed save raised
    // one.
    ASSERT_EQ(m_messages.messages().size(), 1);
    EXPECT_EQ(m_messages.messages().first().icon, Platform::MessageRequest::Icon::Warning);
    EXPECT_EQ(scalar(application().Session()->Database(),
                     QStringLiteral("SELECT COUNT(*) FROM departments"))
                  .toInt(),
              before);
    // Still the three entries from SetUp, so neither attempt left a stray "Spices" in the list.
    EXPECT_EQ(form().cboAisles->count(), 3);
    EXPECT_EQ(m_forms.size(), 2);
}

TEST_F(IngredientLookupFieldsTest, LeavingTheListRunsTheCheck)
{
    m_host.show();
    // Focus changes are delivered to an active window, so the test cannot go on without one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_host));
    form().cboAisles->setFocus();
    QTest::keyClicks(form().cboAisles, QStringLiteral("Spices"));
    // This move triggers the check. The form request is expected as soon as the call returns,
    // while the return of the focus is waited for below.
    form().txtName->setFocus();
    // Cancelled: the focus comes back to the list with the typed text.
    ASSERT_EQ(m_forms, QStringList{QStringLiteral("FormAddAisle")});
    EXPECT_TRUE(QTest::qWaitFor([this] { return form().cboAisles->hasFocus(); }));
    EXPECT_EQ(form().cboAisles->currentText(), QStringLiteral("Spices"));
}

TEST_F(IngredientLookupFieldsTest, AnUnknownCategoryIsNamedInItsDialogAndSavedAsAnIngredientOne)
{
    m_answers[QStringLiteral("FormAddCategory")] = [](Parameters& bag) {
        // The blanks around the typed text are gone by the time the dialog gets it.
        EXPECT_EQ(bag.Item("Category").Value().toString(), QStringLiteral("Sprouted seeds"));
        // Type 2 is the value ingredient categories carry; the stored row is checked for the same
        // number below.
        EXPECT_EQ(bag.Item("Type").Value().toInt(), 2);
        // Here the bag holds a plain name instead of a record. The dialog answers by replacing the
        // value, and the row is stored under the replaced name.
        bag.Item("Category").setValue(QStringLiteral("Seed mixes"));
        return true;
    };
    type(form().cboCategories, QStringLiteral("  Sprouted seeds "));
    ASSERT_TRUE(fields().validateCategory());
    const qint32 made = idOf("categories", QStringLiteral("Seed mixes"));
    EXPECT_EQ(form().cboCategories->currentData().toInt(), made);
    EXPECT_EQ(scalar(application().Session()->Database(),
                     QStringLiteral("SELECT type FROM categories WHERE id = ?"), {made})
                  .toInt(),
              2);
    // The name has to come first in the bag, ahead of the type.
    EXPECT_EQ(m_firstParameters, QStringList{QStringLiteral("Category")});
}

TEST_F(IngredientLookupFieldsTest, FurtherCategoriesComeFromTheSelectionDialog)
{
    form().txtCategories->setText(QStringLiteral("Old"));
    // The box shows names, while the ids behind them travel in this dynamic property as
    // comma-separated text. The two have to change together.
    form().txtCategories->setProperty("categoryIds", QStringLiteral("7"));
    form().cmdSelectCategories->Click(); // cancelled: kept
    EXPECT_EQ(form().txtCategories->text(), QStringLiteral("Old"));

    m_answers[QStringLiteral("FormSelectCategory")] = [](Parameters& bag) {
        // No entry is chosen in the category list, which is passed on as 0.
        EXPECT_EQ(bag.Item("Category").Value().toInt(), 0);
        EXPECT_EQ(bag.Item("Categories").Value().toString(), QStringLiteral("7"));
        EXPECT_EQ(bag.Item("Caller").Value().toInt(), 12);
        // The same bag carries the question and the answer. "Categories" goes in as "7" and comes
        // back as "3,4", so the old parameters are cleared first.
        bag.Clear();
        bag.Add(QStringLiteral("Names"), QStringLiteral("Roots, Greens"));
        bag.Add(QStringLiteral("Categories"), QStringLiteral("3,4"));
        return true;
    };
    form().cmdSelectCategories->Click();
    EXPECT_EQ(form().txtCategories->text(), QStringLiteral("Roots, Greens"));
    EXPECT_EQ(form().txtCategories->property("categoryIds").toString(), QStringLiteral("3,4"));
    EXPECT_TRUE(form().cmdRemoveCategories->Enabled());

    // Removing has to empty the names and the ids; ids left behind would belong to an empty box.
    form().cmdRemoveCategories->Click();
    EXPECT_TRUE(form().txtCategories->text().isEmpty());
    EXPECT_TRUE(form().txtCategories->property("categoryIds").toString().isEmpty());
    EXPECT_FALSE(form().cmdRemoveCategories->Enabled());
}
