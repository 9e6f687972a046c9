/*
 * Tests the add-ingredient dialog from the outside: each test fills the bag, opens the window in
 * add mode (0) or edit mode (1), acts on its controls and then checks the bag. SetUp stores the
 * reference records that the lists offer and keeps the ids the tests need. show runs the given
 * action on the open window and returns true when the dialog was cancelled, so EXPECT_FALSE around
 * it means that OK was accepted. The action has to close the window itself, by OK, Cancel, Escape
 * or the close box.
 */
#include "Dialog.h"
#include "FlatButton.h"
#include "IngredientDialogFixture.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "frmAddIngredient.h"

#include <Application.h>
#include <Category.h>
#include <Helper.h>
#include <MessageSink.h>
#include <ReferenceRecord.h>
#include <Results.h>
#include <TestSupport.h>
#include <twEnums.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

using pnlIngredients::frmAddIngredient;

namespace {

// The add-ingredient dialog through the library's Dialog, with two aisles, two storage
// locations, two ingredient categories and a drink category of the user's own.
class AddIngredientDialog : public IngredientDialogTest
{
protected:
    void SetUp() override
    {
        // The base goes first because stored works through the fixture's application.
        IngredientDialogTest::SetUp();
        dairy = stored(TW3Lib::twItemType::Aisle, QStringLiteral("Dairy"));
        stored(TW3Lib::twItemType::Aisle, QStringLiteral("Bakery"));
        fridge = stored(TW3Lib::twItemType::Location, QStringLiteral("Fridge"));
        cellar = stored(TW3Lib::twItemType::Location, QStringLiteral("Cellar"));
        // Type 2 marks an ingredient category and type 1 a drink category. "Cocktails" is stored
        // so that a list which fails to filter shows one entry too many.
        vegetables = stored(TW3Lib::twItemType::Category, QStringLiteral("Vegetables"), 2);
        stored(TW3Lib::twItemType::Category, QStringLiteral("Baking"), 2);
        stored(TW3Lib::twItemType::Category, QStringLiteral("Cocktails"), 1);
    }

    // Creates and saves one reference record and returns its id. A kind that gives no such record
    // is reported as a failure and returns 0, and the test runs on.
    qint32 stored(int kind, const QString& name, qint32 categoryType = 0)
    {
        std::unique_ptr<QObject> made(application().CreateItem(kind));
        auto* record = qobject_cast<TW3Lib::ReferenceRecord*>(made.get());
        if (!record) {
            ADD_FAILURE() << "no record of kind " << kind;
            return 0;
        }
        record->setName(name);
        // Only categories have a type; for aisles and locations the cast gives null and
        // categoryType is ignored.
        if (auto* category = qobject_cast<TW3Lib::Category*>(record))
            category->setCategoryType(categoryType);
        EXPECT_EQ(record->Save(), TW3Lib::twRecordSuccess) << name.toStdString();
        // Read after the save, so that the id belongs to the stored record.
        return record->ID();
    }

    bool show(int mode, const std::function<void(frmAddIngredient*)>& act)
    {
        // The mode has to be set before the window opens, as it decides on titles, the OK caption
        // and the first focus.
        dialog.setRecordMode(mode);
        return IngredientDialogTest::show<frmAddIngredient>("AddIngredient", act);
    }

    // The bag the ingredient list hands over for Edit.
    void fillEditBag(const QVariant& type, const QVariant& alcohol, const QVariant& favorite,
                     const QVariant& aisle, const QVariant& location, const QVariant& category)
    {
        // Emptied first, so that a test can fill the bag again for each round without doubling
        // entries.
        bag.Clear();
        bag.Add(QStringLiteral("Ingredient"), QStringLiteral("Leeks"));
        bag.Add(QStringLiteral("Type"), type);
        bag.Add(QStringLiteral("Alcohol"), alcohol);
        bag.Add(QStringLiteral("Favorite"), favorite);
        bag.Add(QStringLiteral("Aisle"), aisle);
        bag.Add(QStringLiteral("Location"), location);
        bag.Add(QStringLiteral("Category"), category);
    }

    QStringList names() const
    {
        // Keeps the order of the bag, so a comparison with answerNames checks the order as well as
        // the names.
        QStringList found;
        for (const Parameter& entry : bag)
            found << entry.Name();
        return found;
    }

    // toInt turns a value that is no number into 0, which cannot pass for the -1 that stands for
    // no choice.
    qint32 answer(const char* name) { return bag.Item(name).Value().toInt(); }

    static QString text(frmAddIngredient* window, qint32 id)
    {
        // Looks the text up by id in the window's own library, so the tests do not depend on the
        // wording.
        return window->library().helper()->Translate(id);
    }

    static QStringList entries(const QComboBox* list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    }

    static void choose(QComboBox* list, const QString& entry)
    {
        const int index = list->findText(entry);
        // ASSERT leaves only this helper, not the test that called it; the list then keeps its
        // earlier choice and the later checks fail too.
        ASSERT_GE(index, 0) << entry.toStdString();
        list->setCurrentIndex(index);
    }

    // The same seven names in the same order as fillEditBag adds them, so one list serves for an
    // answer and for an untouched bag.
    const QStringList answerNames{"Ingredient", "Type",     "Alcohol", "Favorite",
                                  "Aisle",      "Location", "Category"};
    qint32 dairy = 0;
    qint32 fridge = 0;
    qint32 cellar = 0;
    qint32 vegetables = 0;
};

} // namespace

TEST_F(AddIngredientDialog, ANewIngredientNeedsANameAndComesBackWithoutPlaces)
{
    bag.Add(QStringLiteral("Ingredient"), QString());
    EXPECT_FALSE(show(0, [this](frmAddIngredient* window) {
        EXPECT_EQ(window->windowTitle(), text(window, 2500));
        EXPECT_EQ(window->titleLabel()->text(), text(window, 2501));
        EXPECT_EQ(window->okButton()->Caption(), text(window, 1029));
        EXPECT_TRUE(window->nameBox()->hasFocus());
        EXPECT_EQ(entries(window->typeList()),
                  (QStringList{text(window, 4335), text(window, 4336), text(window, 2575)}));
        // Drinks and meals, chosen on activation: a new ingredient is no drink unless told.
        EXPECT_EQ(window->typeList()->currentData().toInt(), 3);
        EXPECT_EQ(entries(window->placeList(frmAddIngredient::Aisle)),
                  (QStringList{"Bakery", "Dairy"}));
        EXPECT_EQ(entries(window->placeList(frmAddIngredient::Location)),
                  (QStringList{"Cellar", "Fridge"}));
        // Ingredient categories only; the shared list is whole again for everyone else.
        EXPECT_EQ(entries(window->placeList(frmAddIngredient::Category)),
                  (QStringList{"Baking", "Vegetables"}));
        EXPECT_EQ(application().Categories()->Filter(), QStringLiteral("0"));
        for (auto place :
             {frmAddIngredient::Aisle, frmAddIngredient::Location, frmAddIngredient::Category}) {
            // Index -1 means that nothing is chosen, and then there is nothing for the remove
            // button to clear.
            EXPECT_EQ(window->placeList(place)->currentIndex(), -1) << place;
            EXPECT_FALSE(window->removeButton(place)->Enabled()) << place;
        }

        EXPECT_FALSE(window->okButton()->Enabled());
        // Three blanks are no name, so OK stays disabled. They remain in the box and become the
        // start of the name typed below.
        QTest::keyClicks(window->nameBox(), QStringLiteral("   "));
        EXPECT_FALSE(window->okButton()->Enabled());
        QTest::keyClick(window->nameBox(), Qt::Key_Return); // nothing while OK is off
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(messages.messages().isEmpty());
        QTest::keyClicks(window->nameBox(), QStringLiteral("Leeks "));
        EXPECT_TRUE(window->okButton()->Enabled());
        savePicture(*window, QStringLiteral("frmAddIngredient.png"));
        QTest::keyClick(window->nameBox(), Qt::Key_Return);
    }));
    EXPECT_EQ(names(), answerNames);
    // The three blanks typed first and the one after "Leeks" come back: the name is checked for
    // content but not trimmed.
    EXPECT_EQ(bag.Item("Ingredient").Value().toString(), QStringLiteral("   Leeks "));
    // The type of the value is checked as well, because toInt would also accept the text "3".
    EXPECT_EQ(bag.Item("Type").Value().typeId(), QMetaType::Int);
    EXPECT_EQ(answer("Type"), 3);
    for (const char* mark : {"Alcohol", "Favorite"}) {
        EXPECT_EQ(bag.Item(mark).Value().typeId(), QMetaType::Bool) << mark;
        EXPECT_FALSE(bag.Item(mark).Value().toBool()) << mark;
    }
    for (const char* place : {"Aisle", "Location", "Category"})
        EXPECT_EQ(answer(place), -1) << place;
}

TEST_F(AddIngredientDialog, EditingShowsTheIngredientAndRemoveClearsAChoice)
{
    // Type 3, alcohol ticked, no favorite, an aisle, no location and a category: one list without
    // a choice between two with one.
    fillEditBag(3, 1, 0, dairy, 0, vegetables);
    EXPECT_FALSE(show(1, [this](frmAddIngredient* window) {
        EXPECT_EQ(window->windowTitle(), text(window, 2502));
        EXPECT_EQ(window->titleLabel()->text(), text(window, 2503));
        EXPECT_EQ(window->okButton()->Caption(), text(window, 1037));
        EXPECT_TRUE(window->okButton()->Enabled());
        EXPECT_TRUE(window->alcoholBox()->hasFocus());
        EXPECT_EQ(window->nameBox()->text(), QStringLiteral("Leeks"));
        // Type 3 is the third entry of the list, so its index is 2.
        EXPECT_EQ(window->typeList()->currentIndex(), 2);
        EXPECT_TRUE(window->alcoholBox()->isChecked());
        EXPECT_FALSE(window->favoriteBox()->isChecked());
        QComboBox* aisles = window->placeList(frmAddIngredient::Aisle);
        QComboBox* locations = window->placeList(frmAddIngredient::Location);
        EXPECT_EQ(aisles->currentText(), QStringLiteral("Dairy"));
        EXPECT_TRUE(window->removeButton(frmAddIngredient::Aisle)->Enabled());
        EXPECT_EQ(locations->currentIndex(), -1); // 0: no location
        EXPECT_FALSE(window->removeButton(frmAddIngredient::Location)->Enabled());
        EXPECT_EQ(window->placeList(frmAddIngredient::Category)->currentText(),
                  QStringLiteral("Vegetables"));

        // One list gains a choice and another loses its own, which shows that each remove button
        // follows its own list.
        choose(locations, QStringLiteral("Cellar"));
        EXPECT_TRUE(window->removeButton(frmAddIngredient::Location)->Enabled());
        QTest::mouseClick(window->removeButton(frmAddIngredient::Aisle), Qt::LeftButton);
        EXPECT_EQ(aisles->currentIndex(), -1);
        EXPECT_FALSE(window->removeButton(frmAddIngredient::Aisle)->Enabled());
        QCheckBox* favorite = window->favoriteBox();
        // A check box can be wider than its content and ignores clicks beyond it, so the click
        // goes near the left edge instead of the middle.
        QTest::mouseClick(favorite, Qt::LeftButton, {}, QPoint(8, favorite->height() / 2));
        QTest::mouseClick(window->okButton(), Qt::LeftButton);
    }));
    EXPECT_EQ(names(), answerNames);
    EXPECT_EQ(bag.Item("Ingredient").Value().toString(), QStringLiteral("Leeks"));
    EXPECT_EQ(answer("Type"), 3);
    EXPECT_TRUE(bag.Item("Alcohol").Value().toBool());
    EXPECT_TRUE(bag.Item("Favorite").Value().toBool());
    // No choice comes back as -1, although the bag may bring 0 for it, as it did here for the
    // location.
    EXPECT_EQ(answer("Aisle"), -1);
    EXPECT_EQ(answer("Location"), cellar);
    EXPECT_EQ(answer("Category"), vegetables);
}

// Values that cannot be read or matched leave their controls as loaded; the window still opens.
TEST_F(AddIngredientDialog, EditValuesThatDoNotFitLeaveTheirControlsEmpty)
{
    // Each row has one kind of misfit per column: a type outside the list or no number, a tick
    // other than 0 or 1, and a place that is 0, unknown or an invalid variant.
    const struct
    {
        QVariant type, tick, place;
    } cases[] = {{0, 2, 0}, {7, QStringLiteral("yes"), 999999}, {QStringLiteral("both"), -1, {}}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.type.toString().toStdString());
        // The tick value goes to both check boxes and the place value to all three lists.
        fillEditBag(row.type, row.tick, row.tick, row.place, row.place, row.place);
        EXPECT_FALSE(show(1, [](frmAddIngredient* window) {
            // None until activation chose drinks and meals.
            EXPECT_EQ(window->typeList()->currentIndex(), 2);
            EXPECT_FALSE(window->alcoholBox()->isChecked());
            EXPECT_FALSE(window->favoriteBox()->isChecked());
            EXPECT_EQ(window->placeList(frmAddIngredient::Aisle)->currentIndex(), -1);
            EXPECT_FALSE(window->removeButton(frmAddIngredient::Aisle)->Enabled());
            // OK is accepted all the same, so unreadable input ends as the default type and no
            // places.
            window->okButton()->Click();
        }));
        EXPECT_EQ(answer("Type"), 3);
        for (const char* place : {"Aisle", "Location", "Category"})
            EXPECT_EQ(answer(place), -1) << place;
    }
}

TEST_F(AddIngredientDialog, TheNameIsKeptAsGivenAndTypingStopsAtFiftyCharacters)
{
    bag.Add(QStringLiteral("Ingredient"), QStringLiteral("Basil"));
    EXPECT_TRUE(show(0, [](frmAddIngredient* window) {
        EXPECT_EQ(window->nameBox()->text(), QStringLiteral("Basil"));
        EXPECT_TRUE(window->okButton()->Enabled());
        // With the old name selected the first key replaces it, so the 50 characters counted below
        // are all typed ones.
        window->nameBox()->selectAll();
        QTest::keyClicks(window->nameBox(), QString(60, QLatin1Char('x')));
        EXPECT_EQ(window->nameBox()->text(), QString(50, QLatin1Char('x')));
        QTest::keyClick(window, Qt::Key_Escape);
    }));

    // A stored name beyond the limit is neither cut on showing nor on OK.
    const QString longName = QString(70, QLatin1Char('y'));
    // Type 2 without ticks or places; only the name matters in this part.
    fillEditBag(2, 0, 0, 0, 0, 0);
    bag.Item("Ingredient").setValue(longName);
    EXPECT_FALSE(show(1, [](frmAddIngredient* window) { window->okButton()->Click(); }));
    EXPECT_EQ(bag.Item("Ingredient").Value().toString(), longName);

    // Editing a record without a name: OK says so and the window stays.
    fillEditBag(2, 0, 0, 0, 0, 0);
    // Replaces the "Leeks" that fillEditBag has just put in.
    bag.Item("Ingredient").setValue(QString());
    EXPECT_TRUE(show(1, [this](frmAddIngredient* window) {
        // In edit mode OK is enabled even with an empty name, unlike in add mode, so the check has
        // to happen on the click.
        ASSERT_TRUE(window->okButton()->Enabled());
        window->okButton()->Click();
        // Stops the action before first() is called on an empty list.
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages().first().text, text(window, 2560));
        EXPECT_EQ(messages.messages().first().icon, Platform::MessageRequest::Icon::Information);
        EXPECT_TRUE(window->isVisible());
        // The refused OK left the window open; Cancel closes it and makes show return true.
        window->cancelButton()->Click();
    }));
}

// Cancel, Escape, the close box and a failure while the answer is built all answer cancelled
// and hand the caller's bag back as it was.
TEST_F(AddIngredientDialog, EveryWayOutButOkAnswersCancelledWithTheBagUntouched)
{
    const std::function<void(frmAddIngredient*)> ways[] = {
        [](frmAddIngredient* window) { window->cancelButton()->Click(); },
        [](frmAddIngredient* window) { QTest::keyClick(window->nameBox(), Qt::Key_Escape); },
        [](frmAddIngredient* window) { window->close(); },
        [](frmAddIngredient* window) {
            // Without a chosen type the answer cannot be built, so this OK ends like a cancel.
            window->typeList()->setCurrentIndex(-1);
            window->okButton()->Click();
        },
    };
    int way = 0;
    for (const auto& leave : ways) {
        // Names the failing way by its index, 0 to 3, since the four share the same checks.
        SCOPED_TRACE(way++);
        fillEditBag(2, 1, 1, dairy, fridge, vegetables);
        EXPECT_TRUE(show(1, [&leave](frmAddIngredient* window) {
            // A changed name makes an early write visible: the bag would then hold "Changed"
            // instead of "Leeks".
            window->nameBox()->setText(QStringLiteral("Changed"));
            leave(window);
        }));
        EXPECT_EQ(bag.Item("Ingredient").Value().toString(), QStringLiteral("Leeks"));
        EXPECT_EQ(names(), answerNames);
    }

    // Without a bag there is nowhere to answer.
    dialog.setRecordMode(0);
    // The action is set up before Show, which returns only after the window has closed.
    whenShownActive<frmAddIngredient>([](frmAddIngredient* window) {
        window->nameBox()->setText(QStringLiteral("Leeks"));
        window->okButton()->Click();
    });
    // True although OK was clicked: without a bag the answer counts as cancelled.
    EXPECT_TRUE(dialog.Show(QStringLiteral("AddIngredient")));
}
