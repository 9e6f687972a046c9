// The recipe editor as the user meets it: opened as File > New > Recipe > Standard Recipe does,
// its Form events routed through the task map to the libraries' Dialog objects as the main
// window routes them, and the lines typed into the real ingredient dialog.
#include "IngredientLinesGrid.h"
#include "Parameters.h"
#include "RecipeDetails.h"
#include "RecipePanelFixture.h"
#include "TypeAheadCombo.h"
#include "frmAddIngredient.h"

#include <Application.h>
#include <Component.h>
#include <ExplorerBar.h>
#include <ExplorerBarItem.h>
#include <ExplorerBarItems.h>
#include <ExplorerBars.h>
#include <FlatButton.h>
#include <Ingredient.h>
#include <IngredientMeasures.h>
#include <ModalDialogs.h>
#include <Nutrient.h>
#include <Nutrients.h>
#include <Options.h>
#include <Recipe.h>
#include <ShippedRows.h>
#include <TestSupport.h>
#include <twEnums.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTextStream>

using namespace TW3Lib;

namespace {

using ShippedRows::Cup;
using ShippedRows::Each;
using ShippedRows::Energy;
using ShippedRows::Gram;

// The task map's targets of the recipe editor's forms ("RecipeDetails.Form…->lib.Dialog.Name").
QHash<QString, QString> endToEndTaskMap()
{
    QHash<QString, QString> targets;
    QFile file(QDir(qEnvironmentVariable("PANTRIO_PROGRAM_DIR")).filePath("panels.ini"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return targets;
    QTextStream lines(&file);
    while (!lines.atEnd()) {
        const QStringList parts = lines.readLine().trimmed().split(QStringLiteral("->"));
        if (parts.size() == 2)
            targets.insert(parts.at(0), parts.at(1));
    }
    return targets;
}

// The main window's way with a panel's Form event: the task map names "library.Dialog.Form";
// the library's Dialog is created by class name, bound and shown; a library that is not
// installed leaves Cancel as it was.
class EndToEndRouter
{
public:
    EndToEndRouter(RecipeDetails& panel, TW3Lib::Application& application)
        : m_map(endToEndTaskMap()), m_application(application)
    {
        QObject::connect(&panel, &Panels::PanelControl::Form, &panel,
                         [this](const QString& form, Parameters* bag, bool* cancel,
                                QVariant* mode) { route(form, bag, cancel, mode); });
    }

    QStringList routed;

private:
    void route(const QString& form, Parameters* bag, bool* cancel, QVariant* mode)
    {
        const QString target = m_map.value(QStringLiteral("RecipeDetails.") + form);
        routed << form + "->" + target;
        const QStringList parts = target.split(QLatin1Char('.'));
        if (parts.size() != 3 || parts.at(1) != QLatin1String("Dialog"))
            return;
        const QString className = parts.at(0) + QStringLiteral(".Dialog");
        if (!Platform::Component::canCreate(className))
            return;
        std::unique_ptr<QObject> dialog(Platform::Component::create(className));
        ASSERT_TRUE(dialog);
        const QString program = qEnvironmentVariable("PANTRIO_PROGRAM_DIR");
        dialog->setProperty("Server", QVariant::fromValue<QObject*>(&m_application));
        dialog->setProperty("LanguageFile", QDir(program).filePath("PantrioUS.dll"));
        dialog->setProperty("ResourceFile", QDir(program).filePath("GUIRes.dll"));
        if (mode && mode->isValid())
            dialog->setProperty("RecordMode", *mode);
        *cancel = Platform::Component::call(dialog.get(), QStringLiteral("Show"),
                                            {parts.at(2), QVariant::fromValue<QObject*>(bag)})
                      .toBool();
    }

    QHash<QString, QString> m_map;
    TW3Lib::Application& m_application;
};

QStringList endToEndLines(vbalGrid* grid)
{
    QStringList lines;
    for (int row = 1; row <= grid->Rows(); ++row)
        lines << grid->CellText(row, QStringLiteral("Display")).toString() + " " +
                     grid->CellText(row, QStringLiteral("Item")).toString();
    return lines;
}

class RecipeEndToEndTest : public RecipePanelTest
{
protected:
    void SetUp() override
    {
        RecipePanelTest::SetUp();
        application().Options()->setMeasureSystem(3); // US measures: cups stay cups
    }

    // An ingredient with its energy per 100 g and one purchase measure.
    qint32 ingredient(const QString& name, double energy, qint32 unit, double grams, double cost)
    {
        std::unique_ptr<Ingredient> made(
            qobject_cast<Ingredient*>(application().CreateItem(twItemType::Ingredient)));
        made->setName(name);
        made->setNutrientOrigin(twOriginCustom);
        made->Nutrients()->Add(Energy, energy);
        made->Measures()->Add(unit, grams, Gram, cost);
        EXPECT_EQ(made->Save(), twRecordSuccess);
        return made->ID();
    }

    RecipeDetails* shownPanel()
    {
        RecipeDetails* panel = makePanel();
        m_host.resize(760, 620);
        m_host.show();
        panel->resize(741, 595);
        panel->show();
        m_host.active = panel;
        m_host.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_host));
        return panel;
    }

    // Adds a line the way the user does: the Add menu's Ingredient entry opens the line
    // dialog, whose ingredient, quantity and unit are typed and confirmed with OK.
    void typeLine(RecipeDetails& panel, const QString& name, const QString& quantity, qint32 unit)
    {
        bool answered = false;
        TestSupport::whenModalShown<frmAddIngredient>([&](frmAddIngredient* window) {
            window->activateWindow();
            if (!QTest::qWaitForWindowActive(window))
                ADD_FAILURE() << "the line dialog did not become active";
            TypeAheadCombo* box = window->ingredientBox();
            box->setFocus();
            QTest::keyClicks(box, name);
            auto* amount = window->unitEntry()->findChild<QLineEdit*>("txtQuantity");
            amount->setFocus(); // leaving the box takes the ingredient
            amount->selectAll();
            QTest::keyClicks(amount, quantity);
            Platform::Component::call(window->unitEntry(), QStringLiteral("FindUnit"), {0, unit});
            answered = true;
            EXPECT_TRUE(window->okButton()->Enabled()) << name.toStdString();
            QTest::mouseClick(window->okButton(), Qt::LeftButton);
        });
        panel.runCommand(QStringLiteral("popRecipeDetailsAdd_Ingredient"));
        EXPECT_TRUE(answered) << name.toStdString();
    }

    // Energy per serving, as the nutrition view of the help pane is handed it.
    static double energyShown(RecipeDetails& panel)
    {
        double shown = -1;
        const auto heard =
            QObject::connect(&panel, &Panels::PanelControl::Help,
                             [&](const QString& file, qint32, QObject* values, const QString&) {
                                 auto* set = qobject_cast<Nutrients*>(values);
                                 Nutrient* energy = set ? set->ItemByNutrient(Energy) : nullptr;
                                 if (file == QLatin1String("NutritionInfo"))
                                     shown = energy ? energy->Value() : 0;
                             });
        panel.runCommand(QStringLiteral("popRecipeDetailsTitle_Nutrition"));
        QObject::disconnect(heard);
        return shown;
    }

    static void showIngredients(RecipeDetails& panel)
    {
        ExplorerBar* common = panel.form().expTasks->Bars()->Item(QStringLiteral("barCommon"));
        panel.showSection(common->Items()->Item(QStringLiteral("itmIngredients")));
    }
};

} // namespace

TEST_F(RecipeEndToEndTest, ATypedRecipeIsSavedClosedAndReopenedWithTheSameLinesNutritionAndCost)
{
    const qint32 milk = ingredient(QStringLiteral("whole milk"), 61, Cup, 244, 0.45);
    execute(QStringLiteral("UPDATE ingredients SET fluid_yn = 1 WHERE id = ?"), {milk});
    ingredient(QStringLiteral("large egg"), 143, Each, 50, 0.30);
    RecipeDetails* panel = shownPanel();
    EndToEndRouter router(*panel, application());
    panel->Refresh(nullptr); // File > New > Recipe > Standard Recipe
    ASSERT_TRUE(panel->recipe());
    EXPECT_EQ(panel->recipe()->ID(), 0);

    QTest::keyClicks(panel->form().txtName, QStringLiteral("Eggnog"));
    QComboBox* category = panel->form().cboCategory;
    ASSERT_GT(category->count(), 0);
    category->setFocus();
    QTest::keyClicks(category, category->itemText(0));
    EXPECT_EQ(category->currentIndex(), 0);
    panel->form().txtServes->setFocus();
    panel->form().txtServes->selectAll();
    QTest::keyClicks(panel->form().txtServes, QStringLiteral("2"));
    showIngredients(*panel);
    typeLine(*panel, QStringLiteral("whole milk"), QStringLiteral("2"), Cup);
    typeLine(*panel, QStringLiteral("large egg"), QStringLiteral("1"), Each);
    const QStringList lines = endToEndLines(panel->form().items.grid);
    // The dialogs renew the library's texts; the grid still has them.
    EXPECT_EQ(panel->form().items.grid->CellText(1, QStringLiteral("Type")).toString(),
              QStringLiteral("Ingredient"));
    EXPECT_EQ(lines, (QStringList{"2 cups whole milk", "1 ea large egg"}));
    EXPECT_TRUE(
        router.routed.contains("FormAddRecipeIngredient->pnlRecipes.Dialog.AddRecipeIngredient"));

    // The nutrition view recalculates for the lines and the servings typed.
    panel->runCommand(QStringLiteral("itmNutrients"));
    const double energy = energyShown(*panel);
    EXPECT_GT(energy, 50 * 1.43 / 2); // both lines count, shared by two servings

    TestSupport::MessageRecorder messages;
    QTest::mouseClick(panel->form().cmdOK, Qt::LeftButton);
    EXPECT_TRUE(messages.messages().isEmpty());
    const qint32 id = panel->recipe() ? panel->recipe()->ID() : 0;
    ASSERT_GT(id, 0);
    // Cost needs a stored recipe; the price prompt after it is switched off.
    panel->settings().setOn(RecipeDetailsSettings::CalcPriceWarning, false);
    panel->settings().setOn(RecipeDetailsSettings::CalcPriceShow, false);
    panel->runCommand(QStringLiteral("popRecipeDetailsMoreTasks_CalcCost"));
    const QString cost = panel->form().txtCost->text();
    EXPECT_EQ(cost, QLocale().toCurrencyString(2 * 0.45 + 0.30));
    QTest::mouseClick(panel->form().cmdOK, Qt::LeftButton);
    EXPECT_TRUE(messages.messages().isEmpty());
    savePicture(*panel, QStringLiteral("RecipeDetails_e2e_before.png"));
    panel->Dispose();
    m_panels.clear();

    std::unique_ptr<Recipe> stored(
        qobject_cast<Recipe*>(application().GetItem(twItemType::Recipe, id)));
    ASSERT_TRUE(stored);
    RecipeDetails* again = shownPanel();
    EndToEndRouter routerAgain(*again, application());
    show(*again, *stored);
    showIngredients(*again);
    EXPECT_EQ(again->form().txtName->text(), QStringLiteral("Eggnog"));
    EXPECT_EQ(again->form().txtServes->text(), QStringLiteral("2"));
    EXPECT_EQ(endToEndLines(again->form().items.grid), lines);
    EXPECT_EQ(again->form().txtCost->text(), cost);
    EXPECT_NEAR(energyShown(*again), energy, 1e-9);
    EXPECT_FALSE(again->hasChanged());
    savePicture(*again, QStringLiteral("RecipeDetails_e2e_after.png"));
}
