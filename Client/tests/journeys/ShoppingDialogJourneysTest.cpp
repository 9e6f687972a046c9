#include "JourneyWindow.h"
#include "OnScreen.h"
#include "PlanSteps.h"
#include "ShoppingSteps.h"
#include "UserInput.h"
#include "basMain.h"

#include <Application.h>
#include <Component.h>
#include <Options.h>
#include <Parameters.h>
#include <Toolbar.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QApplication>
#include <QComboBox>
#include <QTableView>
#include <memory>
#include <utility>

using namespace UserInput;

namespace {

// The optional advisors' dialog library, as far as the shopping advisor goes: it answers the
// coupons it found for a list.
class ShoppingAdvisorStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* Server MEMBER m_server)
    Q_PROPERTY(QString LanguageFile MEMBER m_languageFile)
    Q_PROPERTY(QString ResourceFile MEMBER m_resourceFile)
    Q_PROPERTY(QVariant RecordMode MEMBER m_recordMode)

public:
    static inline QString coupons;
    static inline int asked = 0;

    Q_INVOKABLE bool Show(const QString& formName, QObject* parameters)
    {
        auto* bag = qobject_cast<Parameters*>(parameters);
        if (formName != QLatin1String("Advisor") || !bag)
            return true;
        ++asked;
        bag->Add(QStringLiteral("Coupons"), coupons);
        return false;
    }

private:
    QObject* m_server = nullptr;
    QString m_languageFile;
    QString m_resourceFile;
    QVariant m_recordMode;
};

} // namespace

// A cook's ways through the small shopping dialogs: a list made from a meal plan under the name
// and date asked, a recipe put on a list picked from the stored ones, the shopping options that
// a new list starts from, and the coupons the shopping advisor offers for a saved list.
class ShoppingDialogJourneys : public JourneyWindow
{
protected:
    void TearDown() override
    {
        // The advisors are not installed in the program: the stand-in goes with the journey.
        Platform::Component::registerClass(QStringLiteral("pnlAdvisors.Dialog"), {});
        JourneyWindow::TearDown();
    }

    static TW3Lib::Application* kitchen() { return basMain::Globals().Application; }

    static QWidget* taskPane() { return OnScreen::first<vbalExplorerBarCtl>(); }

    static void openShoppingLists()
    {
        ASSERT_TRUE(click("Planning", OnScreen::first<Toolbar>()));
        ASSERT_TRUE(click("Shopping Lists", OnScreen::first<Toolbar>()));
        ASSERT_TRUE(waitForText("Go to Shopping List")) << OnScreen::describe().toStdString();
    }

    // Opens a stored list from the list of shopping lists.
    static void openStoredList(const QString& name, const QString& line)
    {
        openShoppingLists();
        ASSERT_TRUE(listShows(name)) << OnScreen::describe().toStdString();
        doubleClick(OnScreen::find(name, OnScreen::first<QTableView>()));
        ASSERT_TRUE(waitForText(line, OnScreen::first<vbalGrid>()))
            << OnScreen::describe().toStdString();
    }
};

// The month's menu of a planned day makes a shopping list of the plan: the dialog proposes the
// plan's name, the cook names the list, and the list is among the shopping lists with the plan's
// ingredient.
TEST_F(ShoppingDialogJourneys, AMealPlanBecomesAShoppingListUnderTheNameGiven)
{
    ASSERT_TRUE(startProgram());
    const QDate today = QDate::currentDate();
    // Two leeks for dinner, the catalogue's.
    writePlan(QStringLiteral("Leek supper"), QDate(today.year(), today.month(), 12), true, [] {
        click(firstLineSpot(QStringLiteral("Dinner")));
        PlanSteps::addPlanIngredient(QStringLiteral("Leek"), QStringLiteral("2"));
        ASSERT_TRUE(waitForText("Leek", planLines())) << OnScreen::describe().toStdString();
    });
    ASSERT_TRUE(click("Planning", OnScreen::first<Toolbar>()));
    ASSERT_TRUE(click("Meal Plans", OnScreen::first<Toolbar>()));
    ASSERT_TRUE(waitFor([] { return planEntry(12, "Leek supper").isValid(); }))
        << OnScreen::describe().toStdString();
    click(planEntry(12, "Leek supper"), Qt::RightButton);
    auto proposed = std::make_shared<QString>();
    whenWindowShows("Create Shopping List", [proposed](QWidget* dialog) {
        *proposed = OnScreen::find("Leek supper", dialog).text;
        EXPECT_TRUE(fill("Name:", "Leeks for Friday"));
        picture(QStringLiteral("shopping_new_list"), dialog);
        EXPECT_TRUE(click("OK", dialog));
    });
    ASSERT_TRUE(click("Create Shopping List...", QApplication::activePopupWidget()))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(waitFor([proposed] { return !proposed->isEmpty(); }))
        << "the dialog proposes the plan's name";
    EXPECT_EQ(shownMessages(), "");
    openStoredList(QStringLiteral("Leeks for Friday"), QStringLiteral("Leek"));
}

// Work with Recipe › Add to Shopping List... of a stored recipe lists the shopping lists; the
// one chosen gets the recipe, as its Recipes page shows.
TEST_F(ShoppingDialogJourneys, ARecipeGoesOnTheShoppingListPickedForIt)
{
    ASSERT_TRUE(startProgram());
    for (const auto& [list, ingredient] :
         {std::pair{"Weekend market", "Milk"}, std::pair{"Bakery run", "Rye flour"}}) {
        ASSERT_TRUE(ShoppingSteps::startListWith(QLatin1String(list), QLatin1String(ingredient),
                                                 QStringLiteral("2"), QStringLiteral("cups"),
                                                 QStringLiteral("1.00")));
        ASSERT_TRUE(ShoppingSteps::keepList());
    }
    writeRecipe(QStringLiteral("Pancakes"));
    openRecipeList();
    showMyRecipes("Latest Recipes");
    ASSERT_TRUE(waitFor([] { return listRow("Pancakes").isValid(); }))
        << OnScreen::describe().toStdString();
    doubleClick(listRow("Pancakes"));
    ASSERT_TRUE(waitForText("Work with Recipe", taskPane())) << OnScreen::describe().toStdString();
    auto picked = std::make_shared<bool>(false);
    whenWindowShows("Select Shopping List", [picked](QWidget* dialog) {
        EXPECT_TRUE(waitForText("Bakery run", dialog)) << OnScreen::describe(dialog).toStdString();
        EXPECT_FALSE(OnScreen::find("Select...", dialog).enabled) << "nothing is chosen yet";
        EXPECT_TRUE(click("Weekend market", dialog));
        picture(QStringLiteral("shopping_select_list"), dialog);
        *picked = true;
        EXPECT_TRUE(click("Select...", dialog));
    });
    ASSERT_TRUE(click("Work with Recipe", taskPane()));
    ASSERT_TRUE(click("Add to Shopping List...", QApplication::activePopupWidget()))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(waitFor([picked] { return *picked; }));
    ASSERT_TRUE(waitFor([] { return QApplication::activeModalWidget() == nullptr; }));
    EXPECT_EQ(shownMessages(), "");
    openStoredList(QStringLiteral("Weekend market"), QStringLiteral("Milk"));
    ASSERT_TRUE(click("Recipes", taskPane()));
    EXPECT_TRUE(waitForText("Pancakes", OnScreen::first<vbalGrid>()))
        << OnScreen::describe().toStdString();
}

// The options page opens the shopping options; a new list starts from what was chosen there.
TEST_F(ShoppingDialogJourneys, ANewListStartsFromTheShoppingOptions)
{
    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(choose({"Tools", "Options"}));
    ASSERT_TRUE(waitForText("Shopping list options")) << OnScreen::describe().toStdString();
    auto set = std::make_shared<bool>(false);
    whenWindowShows("Shopping List Options", [set](QWidget* dialog) {
        EXPECT_TRUE(click("Make new shopping lists favorites", dialog));
        EXPECT_TRUE(pick("Print layout:", "Ask when printing"));
        picture(QStringLiteral("shopping_options"), dialog);
        *set = true;
        EXPECT_TRUE(click("OK", dialog));
    });
    ASSERT_TRUE(click("Shopping list options"));
    ASSERT_TRUE(waitFor([set] { return *set; }));
    ASSERT_TRUE(waitFor([] { return QApplication::activeModalWidget() == nullptr; }));

    ASSERT_TRUE(choose({"File", "New", "Shopping List"}));
    ASSERT_TRUE(waitForText("New Shopping List")) << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("General Details", taskPane()));
    // The box shows before the list is in it: wait on the value itself.
    const auto layout = [] {
        auto* box =
            qobject_cast<QComboBox*>(OnScreen::fieldBeside(OnScreen::find("Print layout:")));
        return box ? box->currentText() : QString();
    };
    EXPECT_TRUE(waitFor([&] { return layout() == QLatin1String("Ask when printing"); }))
        << layout().toStdString() << OnScreen::describe().toStdString();
    EXPECT_EQ(shownMessages(), "");
}

// With the shopping advisor on, Done saves the list and the advisor's coupons are offered for
// its lines; the code chosen in the Coupon cell stays with the line.
TEST_F(ShoppingDialogJourneys, TheAdvisorsCouponsGoToTheLinesOfASavedList)
{
    ASSERT_TRUE(startProgram());
    // A metric cook: the lines are bought in kilograms and litres.
    chooseMeasureSystem("Metric");
    Platform::Component::registerClass(QStringLiteral("pnlAdvisors.Dialog"),
                                       []() -> QObject* { return new ShoppingAdvisorStandIn(); });
    ShoppingAdvisorStandIn::coupons = QStringLiteral("SPRING10, MILK5");
    ShoppingAdvisorStandIn::asked = 0;
    kitchen()->Options()->setHasAdvisor(0, true);
    ASSERT_TRUE(ShoppingSteps::saveIngredientAndShop(QStringLiteral("Whole milk")));

    ASSERT_TRUE(choose({"File", "New", "Shopping List"}));
    ASSERT_TRUE(waitForText("New Shopping List"));
    ASSERT_TRUE(fill("Shopping list:", "Dairy run"));
    ASSERT_TRUE(ShoppingSteps::addLine(QStringLiteral("Whole milk"), QStringLiteral("2"),
                                       QStringLiteral("litres")));

    auto given = std::make_shared<bool>(false);
    whenWindowShows("Coupons for the Shopping List", [given](QWidget* dialog) {
        auto* grid = OnScreen::first<vbalGrid>(dialog);
        const OnScreen::Spot line = OnScreen::find("Whole milk", grid);
        ASSERT_TRUE(line.isValid()) << OnScreen::describe(dialog).toStdString();
        // The Coupon cell is beside the item's, still empty.
        click(OnScreen::Spot{line.widget, line.point + QPoint(185, 0), QString(), true});
        ASSERT_TRUE(waitFor([] { return QApplication::activePopupWidget() != nullptr; }))
            << OnScreen::describe(dialog).toStdString();
        EXPECT_TRUE(OnScreen::find("SPRING10", QApplication::activePopupWidget()).isValid());
        EXPECT_TRUE(click("MILK5", QApplication::activePopupWidget()));
        ASSERT_TRUE(waitForText("MILK5", grid));
        picture(QStringLiteral("shopping_coupons"), dialog);
        *given = true;
        EXPECT_TRUE(click("OK", dialog));
    });
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitFor([given] { return *given; })) << OnScreen::describe().toStdString();
    ASSERT_TRUE(waitFor([] { return !OnScreen::find("Done").isValid(); }));
    EXPECT_EQ(ShoppingAdvisorStandIn::asked, 1);
    EXPECT_EQ(shownMessages(), "");

    openStoredList(QStringLiteral("Dairy run"), QStringLiteral("Whole milk"));
    EXPECT_TRUE(waitForText("MILK5", OnScreen::first<vbalGrid>()))
        << OnScreen::describe().toStdString();
}

#include "ShoppingDialogJourneysTest.moc"
