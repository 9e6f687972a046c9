#include "JourneyWindow.h"
#include "OnScreen.h"
#include "ShoppingSteps.h"
#include "UserInput.h"
#include "basMain.h"

#include <Aisle.h>
#include <Application.h>
#include <Ingredient.h>
#include <twEnums.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QTableView>
#include <memory>

using namespace UserInput;

// A cook's ways through the supplier editor: a shop that is also a winery written from the
// File menu, bought at on a shopping list, and found again from the list's line with what was
// written about it.
class SupplierEditorJourneys : public JourneyWindow
{
protected:
    static QWidget* taskPane() { return OnScreen::first<vbalExplorerBarCtl>(); }

    // The shipped database holds no ingredients and no aisles: the oats and the aisle
    // "Groceries" are saved into the program's copy through its business library.
    static void saveOatsAndAisle()
    {
        TW3Lib::Application* application = basMain::Globals().Application;
        ASSERT_NE(application, nullptr);
        std::unique_ptr<TW3Lib::Ingredient> oats(qobject_cast<TW3Lib::Ingredient*>(
            application->CreateItem(TW3Lib::twItemType::Ingredient)));
        oats->setName(QStringLiteral("Pinhead oats"));
        ASSERT_EQ(oats->Save(), TW3Lib::twRecordSuccess);
        std::unique_ptr<TW3Lib::Aisle> aisle(
            qobject_cast<TW3Lib::Aisle*>(application->CreateItem(TW3Lib::twItemType::Aisle)));
        aisle->setName(QStringLiteral("Groceries"));
        ASSERT_EQ(aisle->Save(), TW3Lib::twRecordSuccess);
    }

    // File › New › Supplier: the shop's name, its town on the general details and when its
    // winery was founded on the wine producer's page, kept with Done.
    static void writeShop(const QString& name, const QString& town, const QString& founded)
    {
        ASSERT_TRUE(choose({"File", "New", "Supplier"}));
        ASSERT_TRUE(waitForText("New Supplier")) << OnScreen::describe().toStdString();
        ASSERT_TRUE(fill("Name:", name));
        ASSERT_TRUE(click("General Details", taskPane()));
        ASSERT_TRUE(fill("City:", town));
        ASSERT_TRUE(click("Distributor"));
        picture(QStringLiteral("supplier_details_general"));
        ASSERT_TRUE(click("Wine Producer", taskPane()));
        ASSERT_TRUE(fill("Established:", founded));
        ASSERT_TRUE(fill("Winemakers:", "J. Vine"));
        ASSERT_TRUE(click("Gives tours"));
        picture(QStringLiteral("supplier_details_wine_producer"));
        ASSERT_TRUE(click("Done"));
        ASSERT_TRUE(waitFor([] { return !OnScreen::find("Wine Producer").isValid(); }))
            << "Done leaves the editor";
    }
};

// The shop written in the editor is offered where a line is bought, and the line opens it
// again with its town and the year its winery was founded.
TEST_F(SupplierEditorJourneys, AShopWrittenInTheEditorIsBoughtAtAndOpensAgain)
{
    ASSERT_TRUE(startProgram());
    // A metric cook: the oats are bought in kilograms.
    chooseMeasureSystem("Metric");
    saveOatsAndAisle();
    writeShop("Corner shop", "Tarn", "1998");

    ASSERT_TRUE(choose({"File", "New", "Shopping List"}));
    ASSERT_TRUE(waitForText("New Shopping List"));
    ASSERT_TRUE(fill("Shopping list:", "Saturday"));
    ASSERT_TRUE(ShoppingSteps::addLine(QStringLiteral("Pinhead oats"), QStringLiteral("1"),
                                       QStringLiteral("kg")));
    ASSERT_TRUE(rightClick("Pinhead oats", OnScreen::first<vbalGrid>()));
    // The list is kept on the way to its line's shop.
    const auto kept = answer("Yes");
    ASSERT_TRUE(click("Supplier Details"));
    ASSERT_TRUE(waitForText("Wine Producer")) << OnScreen::describe().toStdString();
    EXPECT_TRUE(OnScreen::find("Corner shop").isValid());
    // The editor left on the wine producer's page opens again on the general details.
    EXPECT_EQ(fieldText("City:"), QStringLiteral("Tarn"));
    ASSERT_TRUE(click("Wine Producer", taskPane()));
    EXPECT_EQ(fieldText("Established:"), QStringLiteral("1998"));
    EXPECT_EQ(fieldText("Winemakers:"), QStringLiteral("J. Vine"));
    picture(QStringLiteral("supplier_details_from_shopping_line"));
    EXPECT_FALSE(kept->isEmpty()) << "the shopping list was offered for saving";
}

// Done on a stored supplier whose name was taken away says so and keeps the work: going to
// the distributors afterwards still asks about the unsaved changes, and Cancel keeps the
// editor with what was typed.
TEST_F(SupplierEditorJourneys, ASupplierRefusedForItsNameKeepsItsChanges)
{
    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(choose({"File", "New", "Supplier"}));
    ASSERT_TRUE(waitForText("New Supplier")) << OnScreen::describe().toStdString();
    ASSERT_TRUE(fill("Name:", "Corner shop"));
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitFor([] { return !OnScreen::find("Name:").isValid(); }));
    click(OnScreen::find("Wine", part("tlbMain")));
    const QList<OnScreen::Spot> items = OnScreen::findAll("Suppliers", part("tlbMain"));
    ASSERT_FALSE(items.isEmpty());
    click(items.last());
    ASSERT_TRUE(waitForText("Corner shop", OnScreen::first<QTableView>()))
        << OnScreen::describe().toStdString();
    doubleClick(OnScreen::find("Corner shop", OnScreen::first<QTableView>()));
    ASSERT_TRUE(waitFor([] { return fieldText("Name:") == QLatin1String("Corner shop"); }))
        << OnScreen::describe().toStdString();

    ASSERT_TRUE(fill("Name:", "Corner shop"));
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_Backspace);
    ASSERT_EQ(fieldText("Name:"), QString());
    const auto refusal = answer("OK");
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitFor([refusal] { return !refusal->isEmpty(); }))
        << OnScreen::describe().toStdString();
    EXPECT_TRUE(refusal->contains(QStringLiteral("needs a name"))) << refusal->toStdString();
    EXPECT_TRUE(OnScreen::find("Name:").isValid()) << "the editor stays";

    const auto question = answer("Cancel");
    ASSERT_TRUE(click("Distributors", taskPane())) << OnScreen::describe().toStdString();
    EXPECT_TRUE(waitFor([question] { return !question->isEmpty(); }))
        << "leaving asks about the changes";
    EXPECT_TRUE(OnScreen::find("Name:").isValid()) << "Cancel keeps the editor";
    picture(QStringLiteral("supplier_refused_kept"));
}
