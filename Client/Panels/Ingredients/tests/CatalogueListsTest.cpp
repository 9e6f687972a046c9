// The catalogue lists (glasses, units, categories, aisles) on the catalogue list kit: what
// they show of the shared lists, how they follow changes made elsewhere, and their commands
// through the library's dialogs.
#include "AisleList.h"
#include "CategoryList.h"
#include "Dialog.h"
#include "GlassList.h"
#include "IngredientPanelFixture.h"
#include "ListPanelRows.h"
#include "PanelTestSupport.h"
#include "Parameters.h"
#include "ResultsModel.h"
#include "UnitList.h"
#include "frmAddAisle.h"
#include "frmAddConversion.h"
#include "frmAddGlass.h"

#include <Application.h>
#include <Category.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <Conversion.h>
#include <Database.h>
#include <ExplorerBarItem.h>
#include <FlatButton.h>
#include <Hyperlink.h>
#include <Namespace.h>
#include <QuickFind.h>
#include <ReferenceRecord.h>
#include <Registry.h>
#include <Results.h>
#include <TestSupport.h>
#include <twEnums.h>
#include <vbalCommandBar.h>
#include <vbalExplorerBarCtl.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

namespace {

// Used twice: the lists are bound to this key, and the units test reads the kept view back from
// beneath it.
const QString kCatalogueAppKey = QStringLiteral("Software\\Pantrio\\Pantrio\\4.0");

// Lists are built through makeList, which also notes each form they ask for, so a test can check
// that a command opened the right dialog or none at all.
class CatalogueListsTest : public IngredientPanelTest
{
protected:
    // The lists go before the base fixture is torn down, because they are bound to its application
    // and sit in its host window. Left to the member's destructor, they would outlive TearDown.
    void TearDown() override
    {
        m_lists.clear();
        IngredientPanelTest::TearDown();
    }

    // A list bound and created as the main window does; its forms reach the library's Dialog
    // as the main window routes them ("FormAddGlass" to "AddGlass").
    template <class List> List* makeList(const char* name)
    {
        // Shown, as the main window's content area is: the list hides and shows with it.
        m_host.show();
        // Binding comes before CreatePanel, and Refresh comes last, when the list is visible. The
        // list also has the host's content as parent, but m_lists owns it; the returned pointer is
        // valid until TearDown.
        auto list = std::make_unique<List>(m_host.content);
        PanelTestSupport::bindAsTheMainWindowDoes(*list, name, &application(), kCatalogueAppKey);
        list->resize(671, 475);
        list->CreatePanel();
        // Dropping the first four characters turns FormAddGlass into AddGlass, the name the
        // library's Dialog expects. Each request gets a Dialog of its own with the mode the list
        // asked for, and the cancel flag goes back to the list through the pointer.
        QObject::connect(
            list.get(), &Panels::PanelControl::Form, list.get(),
            [this](const QString& form, Parameters* bag, bool* cancel, QVariant* mode) {
                m_forms << form;
                pnlIngredients::Dialog dialog;
                dialog.setServer(&application());
                dialog.setRecordMode(mode->toInt());
                *cancel = dialog.Show(form.mid(4), bag);
            });
        list->show();
        list->Refresh(nullptr);
        List* made = list.get();
        m_lists.push_back(std::move(list));
        return made;
    }

    // The names come in model order, so an index in the result is also the row in the list.
    static QStringList names(const Panels::ListPanel& list)
    {
        return ListPanelRows::values(*list.model(), QStringLiteral("Name"));
    }

    // Finds the row by its name, so a check does not depend on where sorting put it.
    static QString cell(const Panels::ListPanel& list, const QString& name, int column)
    {
        return ListPanelRows::shown(*list.model(), QStringLiteral("Name"), name, column);
    }

    // Chooses a row with a real mouse click rather than through the selection model. The row is
    // scrolled into view first, because a click outside the viewport would miss it, and the final
    // checks prove that the list took it as current.
    static void select(Panels::CatalogueList& list, const QString& name)
    {
        const int row = names(list).indexOf(name);
        ASSERT_GE(row, 0) << name.toStdString();
        const QModelIndex index = list.model()->index(row, 0);
        list.grid()->scrollTo(index);
        QTest::mouseClick(list.grid()->viewport(), Qt::LeftButton, {},
                          list.grid()->visualRect(index).center());
        ASSERT_NE(list.currentItem(), nullptr);
        ASSERT_EQ(list.currentItem()->Name(), name);
    }

    // Stands in for a click in the task pane. The item lives on the stack just for the signal,
    // with the key as its identity and an empty text.
    static void clickTask(Panels::ListPanel& list, const char* key)
    {
        ExplorerBarItem item(nullptr, QLatin1String(key), QString());
        emit list.taskPane()->ItemClick(&item);
    }

    // Plural and abbreviation are derived from the name: Smidgen becomes Smidgens and Smi. The
    // record object is freed on return, so callers work with the stored row, by name or by the
    // returned ID.
    qint32 storedUnit(const QString& name, int system, int type = 0)
    {
        std::unique_ptr<TW3Lib::Conversion> unit(qobject_cast<TW3Lib::Conversion*>(
            application().CreateItem(TW3Lib::twItemType::Conversion)));
        unit->setName(name);
        unit->setPlural(name + QLatin1Char('s'));
        unit->setAbbr(name.left(3));
        unit->setMeasureSystemType(system);
        unit->setMeasureType(type);
        EXPECT_EQ(unit->Save(), TW3Lib::twRecordSuccess) << name.toStdString();
        return unit->ID();
    }

    // The type is the kind of category as a number; the tests use 1, shown as Drinks, and 10,
    // shown as Techniques.
    qint32 storedCategory(const QString& name, int type)
    {
        std::unique_ptr<TW3Lib::Category> category(qobject_cast<TW3Lib::Category*>(
            application().CreateItem(TW3Lib::twItemType::Category)));
        category->setName(name);
        category->setCategoryType(type);
        EXPECT_EQ(category->Save(), TW3Lib::twRecordSuccess) << name.toStdString();
        return category->ID();
    }

    // Reads the database directly, so a check does not rest on what a list or a shared collection
    // happens to hold.
    QVariant stored(const QString& statement, const QVariantList& values = {})
    {
        return scalar(application().Session()->Database(), statement, values);
    }

    // Held by their common base, so one vector can own any of the catalogue lists.
    std::vector<std::unique_ptr<Panels::CatalogueList>> m_lists;
    QStringList m_forms;
};

} // namespace

// New opens the glass dialog; the glass typed there is saved by the list, listed in its sorted
// place and chosen. A glass saved elsewhere shows at once; one deleted elsewhere leaves.
TEST_F(CatalogueListsTest, GlassesFollowTheSharedListAndNewSavesTheDialogsGlass)
{
    GlassList* list = makeList<GlassList>("pnlIngredients_GlassList");
    EXPECT_EQ(list->titleLink()->Text(), QStringLiteral("Glasses"));
    EXPECT_FALSE(list->editButton()->Enabled());

    // Set up before the button is clicked, since the click does not return until the dialog has
    // closed.
    whenShownActive<frmAddGlass>([](frmAddGlass* dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("txtName")), "Aaa coupe");
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    QTest::mouseClick(list->newButton(), Qt::LeftButton);
    EXPECT_EQ(m_forms, QStringList{QStringLiteral("FormAddGlass")});
    // The name is picked to sort ahead of the shipped glasses, so row 0 proves the sorted place.
    ASSERT_EQ(names(*list).value(0), QStringLiteral("Aaa coupe"));
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_EQ(list->currentItem()->Name(), QStringLiteral("Aaa coupe"));
    EXPECT_TRUE(list->editButton()->Enabled());

    // This glass never passes through the list or its dialog; it is saved through the application
    // alone. The list has to notice by itself, put it in row 1 after Aaa coupe, and make it
    // current.
    std::unique_ptr<QObject> elsewhere(application().CreateItem(TW3Lib::twItemType::Glass));
    auto* glass = qobject_cast<TW3Lib::ReferenceRecord*>(elsewhere.get());
    ASSERT_NE(glass, nullptr);
    glass->setName(QStringLiteral("Aab flute"));
    ASSERT_EQ(glass->Save(), TW3Lib::twRecordSuccess);
    EXPECT_EQ(names(*list).value(1), QStringLiteral("Aab flute"));
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_EQ(list->currentItem()->Name(), QStringLiteral("Aab flute"));
    // Deleting the current glass from outside leaves no row chosen, unlike the list's own delete
    // command, which moves to a neighbour.
    ASSERT_EQ(glass->Delete(), TW3Lib::twRecordSuccess);
    EXPECT_FALSE(names(*list).contains(QStringLiteral("Aab flute")));
    EXPECT_EQ(list->currentItem(), nullptr);
}

// A system record is refused before the question; an answered question deletes, and the row
// after it is chosen as the frame says.
TEST_F(CatalogueListsTest, DeleteRefusesSystemRecordsAndChoosesTheNextRow)
{
    // The rows are stored before the list is made, so its first load finds them. Aisle one is
    // turned into a system record afterwards.
    for (const char* name : {"Aisle one", "Aisle two", "Aisle three"})
        execute(QStringLiteral("INSERT INTO departments (name, system_yn) VALUES (?, 0)"),
                {QLatin1String(name)});
    execute(QStringLiteral("UPDATE departments SET system_yn = 1 WHERE name = 'Aisle one'"));
    AisleList* list = makeList<AisleList>("pnlIngredients_AisleList");
    // Every question would be answered with Yes, so a system aisle that is still there was
    // protected by the refusal and not by the answer.
    TestSupport::MessageRecorder messages(Platform::MessageAnswer::Yes);

    select(*list, QStringLiteral("Aisle one"));
    QTest::mouseClick(list->deleteButton(), Qt::LeftButton);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().front().text, QStringLiteral("System aisles cannot be deleted."));
    EXPECT_TRUE(names(*list).contains(QStringLiteral("Aisle one")));

    // The recorder collects messages, so it is emptied to let the count of one apply to the second
    // attempt alone.
    messages.clear();
    select(*list, QStringLiteral("Aisle two"));
    // The neighbour's name is taken before the delete, because the row numbers shift afterwards.
    // The row before the deleted one must become current.
    const int row = names(*list).indexOf(QStringLiteral("Aisle two"));
    const QString before = names(*list).value(row - 1);
    QTest::mouseClick(list->deleteButton(), Qt::LeftButton);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().front().text, QStringLiteral("Delete the aisle \"Aisle two\"?"));
    EXPECT_FALSE(names(*list).contains(QStringLiteral("Aisle two")));
    EXPECT_EQ(stored("SELECT COUNT(*) FROM departments WHERE name = 'Aisle two'").toInt(), 0);
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_EQ(list->currentItem()->Name(), before) << "the row before the deleted one";
}

// The aisle list makes the aisle before the dialog; Cancel saves nothing, OK saves that aisle
// with its name and notes trimmed.
TEST_F(CatalogueListsTest, NewAisleIsSavedOnlyWhenTheDialogConfirms)
{
    AisleList* list = makeList<AisleList>("pnlIngredients_AisleList");
    // The count is compared instead of the name, so a blank or half-filled aisle saved by mistake
    // would be noticed too.
    const int before = stored("SELECT COUNT(*) FROM departments").toInt();
    whenShownActive<frmAddAisle>([](frmAddAisle* dialog) {
        QTest::keyClicks(dialog->nameBox(), "Spices");
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QTest::mouseClick(list->newButton(), Qt::LeftButton);
    EXPECT_EQ(stored("SELECT COUNT(*) FROM departments").toInt(), before);
    EXPECT_EQ(list->currentItem(), nullptr);

    whenShownActive<frmAddAisle>([](frmAddAisle* dialog) {
        // Spaces surround both texts on purpose. The query below asks for the exact name Spices,
        // so it finds the row only if the name was trimmed before saving.
        QTest::keyClicks(dialog->nameBox(), "  Spices ");
        dialog->notesBox()->setPlainText(QStringLiteral(" Top shelf "));
        // Return is sent to the name box because in the notes it would start a new line instead of
        // confirming.
        QTest::keyClick(dialog->nameBox(), Qt::Key_Return);
    });
    QTest::mouseClick(list->newButton(), Qt::LeftButton);
    EXPECT_EQ(stored("SELECT notes FROM departments WHERE name = 'Spices'").toString(),
              QStringLiteral("Top shelf"));
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_EQ(list->currentItem()->Name(), QStringLiteral("Spices"));
}

// Nothing kept shows the metric units under a title naming them, with nothing to add; the
// custom view adds a unit through the unit dialog; units of other systems are refused.
TEST_F(CatalogueListsTest, UnitsShowBySystemAndOnlyCustomUnitsChange)
{
    // The custom unit is stored first, so the metric view has something it must leave out.
    storedUnit(QStringLiteral("Smidgen"), UnitList::Custom);
    UnitList* list = makeList<UnitList>("pnlIngredients_UnitList");
    EXPECT_EQ(list->shownSystem(), UnitList::Metric);
    EXPECT_EQ(list->titleLink()->Text(), QStringLiteral("Units - Metric"));
    EXPECT_FALSE(list->newButton()->Enabled());
    ASSERT_GT(list->model()->rowCount(), 0);
    // The loop checks the system in column 2 of each row. The row count is asserted first, since
    // an empty list would pass without checking anything.
    for (int row = 0; row < list->model()->rowCount(); ++row)
        EXPECT_EQ(list->model()->index(row, 2).data().toString(), QStringLiteral("Metric"));
    TestSupport::MessageRecorder messages;
    const QModelIndex first = list->model()->index(0, 0);
    const QPoint onFirst = list->grid()->visualRect(first).center();
    // A single click only selects and a double click tries to edit. One message after both shows
    // that selecting is silent, and the empty form list shows that no dialog was opened.
    QTest::mouseClick(list->grid()->viewport(), Qt::LeftButton, {}, onFirst);
    QTest::mouseDClick(list->grid()->viewport(), Qt::LeftButton, {}, onFirst);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages().front().text.startsWith(QStringLiteral("Only custom units")));
    EXPECT_TRUE(m_forms.isEmpty());

    // Switching to the custom view is what enables the New button, which was disabled under
    // Metric.
    clickTask(*list, "itmCustom");
    EXPECT_TRUE(names(*list).contains(QStringLiteral("Smidgen")));
    for (int row = 0; row < list->model()->rowCount(); ++row)
        EXPECT_EQ(list->model()->index(row, 2).data().toString(), QStringLiteral("Custom"));
    EXPECT_GT(application().Conversions()->Count(), 1) << "the shared list is never narrowed";
    EXPECT_EQ(cell(*list, QStringLiteral("Smidgen"), 1), QStringLiteral("Custom"));
    EXPECT_TRUE(list->newButton()->Enabled());
    whenShownActive<frmAddConversion>([](frmAddConversion* dialog) {
        // The dialog opens with the name box focused, ready for typing.
        EXPECT_EQ(dialog->focusWidget(), dialog->nameBox());
        QTest::keyClicks(dialog->nameBox(), "Tad");
        QTest::keyClicks(dialog->pluralBox(), "Tads");
        QTest::keyClicks(dialog->abbreviationBox(), "td");
        dialog->fluidBox()->setChecked(true);
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    QTest::mouseClick(list->newButton(), Qt::LeftButton);
    EXPECT_TRUE(names(*list).contains(QStringLiteral("Tad")));
    // The columns are joined to check them in one go: Tads, td, 1 for the ticked fluid box, 0 for
    // the type and 0 for the measure give Tadstd100.
    EXPECT_EQ(stored("SELECT plural || abbr || fluid_yn || type || measure FROM units "
                     "WHERE name = 'Tad'")
                  .toString(),
              QStringLiteral("Tadstd100"));

    // Hiding the list is what makes it keep its view, so the registry is read after this call. The
    // custom view is kept as 0.
    list->hide();
    QString kept;
    Platform::Registry::read(Platform::Registry::CurrentUser,
                             kCatalogueAppKey + QStringLiteral("\\Panels\\Ingredients\\UnitList"),
                             QStringLiteral("ListType"), kept);
    EXPECT_EQ(kept, QStringLiteral("0"));
}

// Editing a custom unit keeps its measure type, which the dialog does not show.
TEST_F(CatalogueListsTest, EditingACustomUnitKeepsItsMeasureType)
{
    // The measure type is 1 instead of the default 0, so an edit that reset it would be visible.
    storedUnit(QStringLiteral("Cupful"), UnitList::Custom, 1);
    UnitList* list = makeList<UnitList>("pnlIngredients_UnitList");
    clickTask(*list, "itmCustom");
    select(*list, QStringLiteral("Cupful"));
    whenShownActive<frmAddConversion>([](frmAddConversion* dialog) {
        EXPECT_EQ(dialog->pluralBox()->text(), QStringLiteral("Cupfuls"));
        EXPECT_EQ(dialog->focusWidget(), dialog->pluralBox());
        // Nothing is cleared before typing, so the dialog must open with the plural selected.
        // Otherwise the text would be added to Cupfuls instead of replacing it.
        QTest::keyClicks(dialog->pluralBox(), "Cupsful");
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    QTest::mouseClick(list->editButton(), Qt::LeftButton);
    // Joined with a slash, the new plural and the untouched measure type give Cupsful/1.
    EXPECT_EQ(stored("SELECT plural || '/' || measure FROM units WHERE name = 'Cupful'").toString(),
              QStringLiteral("Cupsful/1"));
}

// A kind chosen in the task pane narrows the list and names itself in the title; "all kinds"
// is kept as such, and a kind the dialog cannot show survives an edit.
TEST_F(CatalogueListsTest, CategoriesShowByKindAndAnEditKeepsAKindTheDialogLacks)
{
    // The two categories are of different kinds, so each view can be checked for what it shows and
    // for what it leaves out.
    storedCategory(QStringLiteral("Sous vide"), 10);
    storedCategory(QStringLiteral("Aaa drinks"), 1);
    CategoryList* list = makeList<CategoryList>("pnlIngredients_CategoryList");
    EXPECT_EQ(list->currentType(), 1) << "nothing kept shows drinks";
    EXPECT_EQ(list->titleLink()->Text(), QStringLiteral("Categories - Drinks"));
    EXPECT_TRUE(names(*list).contains(QStringLiteral("Aaa drinks")));
    EXPECT_FALSE(names(*list).contains(QStringLiteral("Sous vide")));

    clickTask(*list, "itmCategories");
    EXPECT_EQ(list->titleLink()->Text(), QStringLiteral("Categories"));
    EXPECT_EQ(cell(*list, QStringLiteral("Sous vide"), 1), QStringLiteral("Techniques"));
    // Hiding keeps the choice and showing reads it back. All kinds is type 0, which must not be
    // mistaken for nothing kept, since that would bring back type 1, drinks.
    list->hide();
    list->show();
    list->Refresh(nullptr);
    EXPECT_EQ(list->currentType(), 0) << "all kinds stay all kinds";
    EXPECT_TRUE(names(*list).contains(QStringLiteral("Sous vide")));

    // The quick find finds a kind by the name the list shows for it.
    list->ShowQuickFind(true);
    // The stored kind is a number, so the search has to run on the shown text: techn, in lower
    // case and incomplete, must match Techniques.
    kvcmctl1::QuickFind* strip = list->quickFind();
    strip->searchInBox()->setCurrentIndex(strip->searchInBox()->findText(QStringLiteral("Type")));
    strip->lookForBox()->setEditText(QStringLiteral("techn"));
    QTest::keyClick(strip->lookForBox(), Qt::Key_Return);
    // The shipped technique categories are found beside the one made here, and nothing else.
    const QStringList techniqueKinds = names(*list);
    EXPECT_TRUE(techniqueKinds.contains(QStringLiteral("Sous vide")));
    for (const QString& name : techniqueKinds)
        EXPECT_EQ(cell(*list, name, 1), QStringLiteral("Techniques")) << name.toStdString();
    // The search is lifted before the edit, so the full list is back when the row is selected.
    emit strip->Clear();

    select(*list, QStringLiteral("Sous vide"));
    // Waits for any QDialog and finds the name box by its object name, so the test does not need
    // the category dialog's class.
    whenShownActive<QDialog>([](QDialog* dialog) {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("txtName"));
        // Selecting everything first makes the typed name replace the old one.
        name->selectAll();
        QTest::keyClicks(name, "Sous-vide");
        QTest::keyClick(name, Qt::Key_Return);
    });
    QTest::mouseClick(list->editButton(), Qt::LeftButton);
    // The kind must still be 10 under the new name; a dialog that wrote back its own choice would
    // change it.
    EXPECT_EQ(stored("SELECT type FROM categories WHERE name = 'Sous-vide'").toInt(), 10);
}

// The menu files give each list its row and title menus: the row menu's entries follow what
// the list allows, and the title menu's Quick Find narrows the rows by a column.
TEST_F(CatalogueListsTest, TheMenusCommandsFollowTheListAndRun)
{
    storedUnit(QStringLiteral("Thimble"), UnitList::Custom);
    UnitList* list = makeList<UnitList>("pnlIngredients_UnitList");
    CommandBarButtons* buttons = m_host.menu->Buttons();
    // The entries are asserted to exist first, because the checks below use them without testing
    // for null.
    for (const char* key :
         {"popUnit_Add", "popUnit_Edit", "popUnit_Delete", "popUnitListTitle_QuickFind"})
        ASSERT_NE(buttons->Item(QLatin1String(key)), nullptr) << key;
    EXPECT_FALSE(buttons->Item(QStringLiteral("popUnit_Add"))->isEnabled()) << "the metric view";
    clickTask(*list, "itmCustom");
    EXPECT_TRUE(buttons->Item(QStringLiteral("popUnit_Add"))->isEnabled());
    // Add depends on the view alone, while Edit also needs a chosen unit, so it stays disabled
    // here.
    EXPECT_FALSE(buttons->Item(QStringLiteral("popUnit_Edit"))->isEnabled()) << "no unit chosen";

    // The command is handed to the list as a button, which takes the path of a menu choice without
    // opening the menu.
    list->ButtonClick(buttons->Item(QStringLiteral("popUnitListTitle_QuickFind")));
    kvcmctl1::QuickFind* strip = list->quickFind();
    ASSERT_FALSE(strip->isHidden());
    EXPECT_GT(list->grid()->y(), strip->y()) << "the list moves under the strip";
    // Capitals are typed on purpose: the search ignores case and matches part of the name, so THIM
    // finds Thimble alone.
    strip->lookForBox()->setEditText(QStringLiteral("THIM"));
    QTest::keyClick(strip->lookForBox(), Qt::Key_Return);
    EXPECT_EQ(names(*list), QStringList{QStringLiteral("Thimble")});
    emit strip->Clear();
    // More than one row proves that Clear has lifted the search, since the search had left exactly
    // one.
    EXPECT_GT(list->model()->rowCount(), 1);

    select(*list, QStringLiteral("Thimble"));
    // With No as the answer, the question must appear once and the unit must stay.
    TestSupport::MessageRecorder messages(Platform::MessageAnswer::No);
    list->ButtonClick(buttons->Item(QStringLiteral("popUnit_Delete")));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().front().text, QStringLiteral("Delete this unit?"));
    EXPECT_TRUE(names(*list).contains(QStringLiteral("Thimble")));
}

// The unit dialog's answers and refusals.
TEST_F(CatalogueListsTest, TheUnitDialogNeedsAllThreeNamesAndAnswersTheFiveValues)
{
    TestSupport::MessageRecorder messages;
    Parameters bag;
    // An empty name is enough to open the dialog; the other values are its answers.
    bag.Add(QStringLiteral("Name"), QString());
    whenShownActive<frmAddConversion>([&messages](frmAddConversion* dialog) {
        // Each case repairs the field refused before it, so the messages also show the order of
        // the checks: name, plural, abbreviation. The first case leaves all three blank and must
        // still give just the message about the name. Spaces count as blank.
        const struct
        {
            const char* name;
            const char* plural;
            const char* abbreviation;
            const char* told;
        } refused[] = {{"  ", "", "", "Please enter a name for the unit."},
                       {" Knob", " ", "", "Please enter the plural of the unit."},
                       {" Knob", "Knobs", "  ", "Please enter an abbreviation for the unit."}};
        for (const auto& entry : refused) {
            // Without this the count would grow with each case and the assertion of one message
            // would fail on the second.
            messages.clear();
            dialog->nameBox()->setText(QLatin1String(entry.name));
            dialog->pluralBox()->setText(QLatin1String(entry.plural));
            dialog->abbreviationBox()->setText(QLatin1String(entry.abbreviation));
            QTest::keyClick(dialog, Qt::Key_Return);
            ASSERT_EQ(messages.messages().size(), 1) << entry.told;
            EXPECT_EQ(messages.messages().front().text, QLatin1String(entry.told));
            EXPECT_TRUE(dialog->isVisible());
        }
        // The name and plural from the last case are still in their boxes, so a valid abbreviation
        // is all that is missing now.
        dialog->abbreviationBox()->setText(QStringLiteral("kn"));
        dialog->abstractBox()->setChecked(true);
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    pnlIngredients::Dialog dialog;
    dialog.setServer(&application());
    dialog.setRecordMode(0);
    EXPECT_FALSE(dialog.Show(QStringLiteral("AddConversion"), &bag));
    ASSERT_EQ(bag.Count(), 5);
    // The spaces matter for the blank check only: the name is answered as typed, with its leading
    // space. The values are reachable by position, counted from 1, and by name.
    EXPECT_EQ(bag.Item(1).Value().toString(), QStringLiteral(" Knob"));
    EXPECT_EQ(bag.Item(2).Value().toString(), QStringLiteral("Knobs"));
    EXPECT_EQ(bag.Item(4).Name(), QStringLiteral("Fluid"));
    EXPECT_FALSE(bag.Item(4).Value().toBool());
    EXPECT_TRUE(bag.Item(QStringLiteral("Abstract")).Value().toBool());

    // A bag whose first entry is not the name is refused as cancelled, with no window to close,
    // and stays as it was.
    Parameters other;
    other.Add(QStringLiteral("Unit"), 1);
    EXPECT_TRUE(dialog.Show(QStringLiteral("AddConversion"), &other));
    EXPECT_EQ(other.Count(), 1);
}
