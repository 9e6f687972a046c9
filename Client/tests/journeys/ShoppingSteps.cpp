/*
 * Drives the program's supplier and shopping list editors through their visible controls, so that
 * journeys can build shops and lists and book a reconciliation. Steps that open a dialog first arm
 * a handler with whenWindowShows, then click, and the handler fills the dialog and presses Add.
 * Failures inside a handler are recorded through EXPECT_TRUE, while most steps also return a bool
 * so the caller can stop. Editors stay open between steps: startShop comes before keepShop, and
 * startListWith before addListLine and keepList. Apart from the ingredient and aisle saved through
 * the business library, everything is typed or clicked.
 */
#include "ShoppingSteps.h"

#include "OnScreen.h"
#include "UserInput.h"
#include "basMain.h"

#include <Aisle.h>
#include <Application.h>
#include <Ingredient.h>
#include <Toolbar.h>
#include <twEnums.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

using namespace UserInput;

namespace ShoppingSteps {

namespace {

// Creates an item of the given kind, names it and saves it without any window. `kind` and `Record`
// must agree, because the cast yields null for an object of another class and the result is then
// false. Application must be non-null, which saveIngredientAndShop checks beforehand.
template <class Record> bool saveNamed(qint32 kind, const QString& name)
{
    std::unique_ptr<Record> made(
        qobject_cast<Record*>(basMain::Globals().Application->CreateItem(kind)));
    if (!made)
        return false;
    made->setName(name);
    return made->Save() == TW3Lib::twRecordSuccess;
}

// A new ingredient has no measures of its own: every unit is offered.
void offerEveryUnit(QWidget* dialog)
{
    auto* ownMeasures =
        qobject_cast<QAbstractButton*>(OnScreen::find("Ingredient measures only", dialog).widget);
    // The click toggles the box, so it is made only while the box is ticked; clicking an unticked
    // one would narrow the units again. A dialog without the box is left as it is.
    if (ownMeasures && ownMeasures->isChecked()) {
        EXPECT_TRUE(click("Ingredient measures only", dialog));
    }
}

// Add... on the supplier editor's Ingredients page, the line typed in its dialog; true once
// the line shows in the editor's grid.
bool addShopLine(const ShopLine& line)
{
    // Armed before the click that opens the dialog. The line is captured by value because the
    // handler runs later than this statement.
    whenWindowShows("Add Ingredient to Supplier", [line](QWidget* dialog) {
        EXPECT_TRUE(fill("Ingredient:", line.ingredient));
        key(Qt::Key_Tab); // closes the list of names and takes the one completed
        EXPECT_TRUE(pick("Aisle:", line.aisle));
        EXPECT_TRUE(fill("Quantity:", line.quantity));
        offerEveryUnit(dialog);
        EXPECT_TRUE(pick("Quantity:", line.unit, 1));
        EXPECT_TRUE(fill("Cost:", line.cost));
        EXPECT_TRUE(OnScreen::find("Add", dialog).enabled)
            << OnScreen::describe(dialog).toStdString();
        EXPECT_TRUE(click("Add", dialog));
    });
    if (!click("Add..."))
        return false;
    // Looks in the grid alone, so the same name standing elsewhere on screen does not count as an
    // added line.
    const bool shown = waitForText(line.ingredient, OnScreen::first<vbalGrid>());
    EXPECT_TRUE(shown) << OnScreen::describe().toStdString();
    return shown;
}

// Add... › Ingredient... with the dialog's answer armed; true once the line shows.
bool addThroughMenu(const QString& ingredient)
{
    if (!click("Add...") || !click("Ingredient..."))
        return false;
    const bool shown = waitForText(ingredient, OnScreen::first<vbalGrid>());
    EXPECT_TRUE(shown) << OnScreen::describe().toStdString();
    return shown;
}

} // namespace

bool saveIngredientAndShop(const QString& ingredient)
{
    if (!basMain::Globals().Application)
        return false;
    // The && chain stops at the first failure, so the shop is begun only once ingredient and aisle
    // are stored. This shop has no lines, so startShop returns right after the name is filled in.
    return saveNamed<TW3Lib::Ingredient>(TW3Lib::twItemType::Ingredient, ingredient) &&
           saveNamed<TW3Lib::Aisle>(TW3Lib::twItemType::Aisle, QStringLiteral("Groceries")) &&
           startShop(QStringLiteral("Corner shop")) && keepShop();
}

bool startShop(const QString& name, const QList<ShopLine>& lines)
{
    if (!choose({"File", "New", "Supplier"}) || !waitForText("New Supplier") ||
        !fill("Name:", name))
        return false;
    if (lines.isEmpty())
        return true;
    // The editor opens on the page it was left on; the task names the other page.
    QWidget* tasks = OnScreen::first<vbalExplorerBarCtl>();
    // The page is switched only if the task pane offers Ingredients; when it doesn't, that page is
    // taken to be open already, and the wait for Add... confirms it.
    if (OnScreen::find("Ingredients", tasks).isValid() && !click("Ingredients", tasks))
        return false;
    if (!waitForText("Add..."))
        return false;
    // Stops at the first line that fails, leaving the earlier ones in the open editor.
    for (const ShopLine& line : lines) {
        if (!addShopLine(line))
            return false;
    }
    return true;
}

bool keepShop()
{
    if (!click("Done"))
        return false;
    // The text "Wine Producer" stands for the open editor: once it can't be found on screen, the
    // editor counts as closed.
    const bool closed = waitFor([] { return !OnScreen::find("Wine Producer").isValid(); });
    EXPECT_TRUE(closed) << "Done leaves the supplier editor: "
                        << OnScreen::describe().toStdString();
    return closed;
}

// Leaves Add unpressed, so that addLine can take its picture of the filled dialog first. The
// supplier and aisle picked are the ones saveIngredientAndShop stores, so that step has to come
// before.
void fillLine(QWidget* dialog, const QString& ingredient, const QString& quantity,
              const QString& unit, const QString& cost)
{
    EXPECT_TRUE(fill("Ingredient:", ingredient));
    key(Qt::Key_Tab); // closes the list of names and takes the one completed
    EXPECT_TRUE(pick("Supplier:", "Corner shop"));
    EXPECT_TRUE(pick("Aisle:", "Groceries"));
    EXPECT_TRUE(fill("Quantity:", quantity));
    EXPECT_TRUE(pick("Quantity:", unit, 1));
    EXPECT_TRUE(fill("Cost:", cost));
    EXPECT_TRUE(OnScreen::find("Add", dialog).enabled) << OnScreen::describe(dialog).toStdString();
}

bool addLine(const QString& ingredient, const QString& quantity, const QString& unit,
             const QString& pictureName)
{
    whenWindowShows("Add to Shopping List", [=](QWidget* dialog) {
        fillLine(dialog, ingredient, quantity, unit, QStringLiteral("1.00"));
        if (!pictureName.isEmpty())
            picture(pictureName, dialog);
        EXPECT_TRUE(click("Add", dialog));
    });
    return addThroughMenu(ingredient);
}

void reconcileAndReadReport(QWidget* dialog, const std::shared_ptr<QString>& report,
                            const QString& pictureName)
{
    // The report carries the dialog's title: it is told apart as a message box.
    auto* poll = new QTimer(dialog);
    // `report` is shared, so the text outlives both this call and the timer, which belongs to the
    // dialog. Ticks that find no visible message box do nothing, and the next one looks again 50
    // ms later.
    QObject::connect(poll, &QTimer::timeout, [poll, report, pictureName] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Stopped before OK is clicked, so that no later tick handles the same box again.
        poll->stop();
        *report = OnScreen::describe(box);
        if (!pictureName.isEmpty())
            picture(pictureName, box);
        EXPECT_TRUE(click("OK", box));
    });
    // Started before Reconcile is pressed, since a modal report can hold up that click until it is
    // closed, and only the timer would then reach its OK button.
    poll->start(50);
    EXPECT_TRUE(click("Reconcile", dialog));
}

bool openShoppingLists()
{
    if (!click("Planning", OnScreen::first<Toolbar>()) ||
        !click("Shopping Lists", OnScreen::first<Toolbar>()))
        return false;
    const bool shown = waitForText("Go to Shopping List");
    EXPECT_TRUE(shown) << OnScreen::describe().toStdString();
    return shown;
}

bool startListWith(const QString& name, const QString& ingredient, const QString& quantity,
                   const QString& unit, const QString& cost)
{
    if (!choose({"File", "New", "Shopping List"}) || !waitForText("New Shopping List") ||
        !fill("Shopping list:", name))
        return false;
    return addListLine(ingredient, quantity, unit, cost);
}

bool addListLine(const QString& ingredient, const QString& quantity, const QString& unit,
                 const QString& cost)
{
    // Unlike addLine, this picks neither supplier nor aisle and takes the cost from the caller, so
    // no stored shop is needed.
    whenWindowShows("Add to Shopping List", [=](QWidget* dialog) {
        EXPECT_TRUE(fill("Ingredient:", ingredient));
        key(Qt::Key_Tab); // closes the list of names and takes the one completed
        EXPECT_TRUE(fill("Quantity:", quantity));
        offerEveryUnit(dialog);
        EXPECT_TRUE(pick("Quantity:", unit, 1));
        EXPECT_TRUE(fill("Cost:", cost));
        EXPECT_TRUE(OnScreen::find("Add", dialog).enabled)
            << OnScreen::describe(dialog).toStdString();
        EXPECT_TRUE(click("Add", dialog));
    });
    return addThroughMenu(ingredient);
}

bool keepList()
{
    if (!click("Done"))
        return false;
    // Done is searched for across the screen, so the wait ends only when no window shows it any
    // more.
    const bool closed = waitFor([] { return !OnScreen::find("Done").isValid(); });
    EXPECT_TRUE(closed) << OnScreen::describe().toStdString();
    return closed;
}

} // namespace ShoppingSteps
