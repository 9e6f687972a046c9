// Loading a recipe into the recipe details panel: Refresh and the filling of every section.
#include "RecipeDetails.h"

#include "IngredientLinesGrid.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "RecipeDetailsSteps.h"
#include "RecipeLineEditor.h"
#include "basCombos.h"
#include "basPanels.h"
#include "basRecipes.h"

#include <Application.h>
#include <ExplorerBar.h>
#include <ExplorerBarItems.h>
#include <ExplorerBars.h>
#include <Helper.h>
#include <LifeGuard.h>
#include <Recipe.h>
#include <RecipeItems.h>
#include <RecipeProcedures.h>
#include <RecipeResources.h>
#include <RecipeTechniques.h>
#include <Results.h>
#include <ScrollBox.h>
#include <Search.h>
#include <Variant.h>
#include <VbControls.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <Hyperlink.h>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using RecipeDetailsSteps::ignoringErrors;
using RecipeDetailsSteps::panelLibrary;
using TW3Lib::Recipe;

namespace {

constexpr qint32 kNewRecipeTitle = 7102;
constexpr qint32 kNewRecipeYield = 9213;
constexpr qint32 kWineStatement = 40815;

} // namespace

void RecipeDetails::Refresh(Parameters* parameters)
{
    // A release decided after this point would empty the recipe about to be shown.
    keepControls();
    try {
        emit Tool(panelLibrary() + QStringLiteral(".RecipeList"));
        const Platform::LifeGuard guard(this);
        if (m_form.pbxGeneral->isHidden()) {
            ExplorerBar* common = m_form.expTasks->Bars()->Item(QStringLiteral("barCommon"));
            showSection(common ? common->Items()->Item(QStringLiteral("itmDetails")) : nullptr);
        } else if (!guard.yield()) {
            return;
        }
        if (!guard.alive())
            return;
        // The settings were read when the panel was built and are written as they change, so
        // a refresh reads nothing again (a reload would undo "don't ask again" answers).
        fillLookups();
        startWineSearch();
    } catch (const std::exception&) {
        return;
    }

    Recipe* given = nullptr;
    bool force = false;
    if (parameters) {
        // An empty bag has no first parameter: that error reaches the caller.
        Parameter& first = parameters->Item(1);
        ignoringErrors(
            [&] { force = Vb::CBool(parameters->valueOr(QStringLiteral("Force"), false)); });
        if (first.Name() == QLatin1String("Recipe"))
            given = qobject_cast<Recipe*>(first.Value().value<QObject*>());
    }
    bool keepChanged = false;
    if (given) {
        loadGivenRecipe(given, force);
        // A recipe made elsewhere and not saved yet counts as changed.
        if (given->ID() == 0) {
            if (given->Name().isEmpty())
                m_form.lnkTitle->setText(services().text(kNewRecipeTitle));
            keepChanged = true;
        }
    } else if (parameters) {
        startNewRecipe();
    } else {
        try {
            startNewRecipe();
        } catch (const std::exception&) {
            return;
        }
    }
    ignoringErrors([&] { keepResults(parameters); });
    enableCommands();
    ignoringErrors([this] { m_form.txtName->setFocus(); });
    if (!keepChanged)
        resetChanged();
    m_lines->setRowRedraw(true);
    emit Help(QStringLiteral("NutritionInfo"), -1, recipe(), panelLibrary());
    emit Stat(QString(), -1);
}

void RecipeDetails::fillLookups()
{
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    basRecipes::FillRecipeCategories(m_form.cboCategory);
    fillLookup(m_form.cboGlass, application->Glasses());
    fillLookup(m_form.cboCuisine, application->Cuisines());
    fillLookup(m_form.cboMealType, application->MealTypes());
    fillLookup(m_form.cboCourse, application->Courses());
}

// A new search over the wines that are not deleted; its events fill the wine box before
// StartSearch returns.
void RecipeDetails::startWineSearch()
{
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    m_wines.reset(
        application->NewSearch(TW3Lib::twSearchCustom, services().text(kWineStatement), true));
    if (!m_wines)
        return;
    TW3Lib::Search* wines = m_wines.get();
    QComboBox* box = m_form.cboWine;
    connect(wines, &TW3Lib::Search::StartSearchEvent, box, [box](qint32) {
        box->setUpdatesEnabled(false);
        box->clear();
    });
    connect(wines, &TW3Lib::Search::SearchProgress, box,
            [box, wines](const QVariant& index, bool*, qint32) {
                ignoringErrors([&] {
                    TW3Lib::Results* rows = wines->Results();
                    const QString name =
                        Vb::CStr(Panels::basCombos::RowValue(rows, index, QStringLiteral("Name")));
                    const qint32 id =
                        Vb::CLng(Panels::basCombos::RowValue(rows, index, QStringLiteral("ID")));
                    RecipeDetailsSteps::addEntry(box, name, id);
                });
            });
    connect(wines, &TW3Lib::Search::EndSearch, box, [box] { box->setUpdatesEnabled(true); });
    wines->StartSearch(true, true);
    box->setUpdatesEnabled(true);
}

void RecipeDetails::loadGivenRecipe(Recipe* given, bool force)
{
    Recipe* bound = recipe();
    if (bound &&
        (bound != given || given->Name() != bound->Name() || given->ID() != bound->ID() || force))
        clearControls();
    bindRecipe(given);
    m_storedName = given->ID() > 0 ? given->Name() : QString();
    showRecipe(*given);
}

// Every field is a step of its own; then the lines of the grids that are empty.
void RecipeDetails::showRecipe(Recipe& recipe)
{
    markReleased(false);
    m_fields.fill(recipe);
    fillLineGrids(recipe);
    // The row selected after the load is the current line, as a click on it would make it.
    ignoringErrors([this] {
        vbalGrid* grid = m_form.items.grid;
        if (!m_lines->currentLine() && grid->Rows() > 0 && grid->SelectedRow() > 0)
            m_lines->SelectionChange(grid->SelectedRow(), 1);
    });
}

void RecipeDetails::startNewRecipe()
{
    clearControls();
    TW3Lib::Application* application = library().application();
    if (!application)
        throw std::runtime_error("the panel has no server");
    std::unique_ptr<Recipe> made(
        qobject_cast<Recipe*>(application->CreateItem(TW3Lib::twItemType::Recipe)));
    if (!made)
        throw std::runtime_error("no recipe could be made");
    made->setRecipeType(TW3Lib::twRecipeStandard);
    bindRecipe(made.get());
    m_ownRecipe = std::move(made);
    m_storedName.clear();
    m_form.lnkTitle->setText(services().text(kNewRecipeTitle));
    m_form.lblPicture->setVisible(true);
    m_form.chkCalendar->setChecked(true);
    m_form.txtYield->setText(services().text(kNewRecipeYield));
}

void RecipeDetails::clearControls()
{
    Panels::basPanels::ClearPanelControls(VbControls::controls(this), true);
    m_form.txtCategories->setProperty("Tag", QString());
}

// Each empty grid is filled from its collection; a grid with rows keeps them.
void RecipeDetails::fillLineGrids(Recipe& recipe)
{
    ignoringErrors([&] {
        if (m_form.items.grid->Rows() == 0 && recipe.Items() && recipe.Items()->Count() > 0)
            recipe.Items()->Refresh();
    });
    ignoringErrors([&] {
        if (m_form.procedures.grid->Rows() == 0 && recipe.Procedures() &&
            recipe.Procedures()->Count() > 0)
            recipe.Procedures()->Refresh();
    });
    ignoringErrors([&] {
        if (m_form.equipment.grid->Rows() == 0 && recipe.Resources() &&
            recipe.Resources()->Count() > 0)
            recipe.Resources()->Refresh();
    });
    ignoringErrors([&] {
        if (m_form.techniques.grid->Rows() == 0 && recipe.Techniques() &&
            recipe.Techniques()->Count() > 0)
            recipe.Techniques()->Refresh();
    });
}

// The first result set handed over stays for the panel's life, and every recipe bound gets it,
// so that a save or delete updates that list.
void RecipeDetails::keepResults(Parameters* parameters)
{
    Recipe* bound = recipe();
    if (!m_results && parameters && parameters->contains(QStringLiteral("Results")))
        m_results = qobject_cast<TW3Lib::Results*>(
            parameters->Item(QStringLiteral("Results")).Value().value<QObject*>());
    if (bound)
        bound->setResults(m_results);
}

TW3Lib::Results* RecipeDetails::keptResults() const
{
    return m_results;
}

Recipe* RecipeDetails::recipe() const
{
    return static_cast<Recipe*>(m_recipe.data());
}

QObject* RecipeDetails::ActiveObject() const
{
    return m_recipe.data();
}

void RecipeDetails::bindRecipe(Recipe* recipe)
{
    if (m_recipe == recipe)
        return;
    if (m_recipe)
        disconnect(m_recipe, nullptr, this, nullptr);
    if (m_ownRecipe && m_ownRecipe.get() != recipe)
        m_ownRecipe.reset();
    m_recipe = recipe;
    m_lines->setRecipe(recipe);
    // The rows are views of the lines of the recipe that was bound.
    for (vbalGrid* grid :
         {m_form.items.grid, m_form.procedures.grid, m_form.equipment.grid, m_form.techniques.grid})
        grid->Clear();
    if (recipe)
        connectRecipe(recipe);
    // The procedure, equipment and technique lists follow the recipe themselves.
    m_lineEditor->bindRecipe(recipe);
}

void RecipeDetails::connectRecipe(Recipe* recipe)
{
    connect(recipe, &Recipe::ItemAdded, this,
            [this](bool isNew, TW3Lib::RecipeItem* line) { m_lines->WriteLine(isNew, line); });
    connect(recipe, &Recipe::RetrieveStarted, this, &RecipeDetails::retrieveStarted);
    connect(recipe, &Recipe::RetrieveEnded, this, &RecipeDetails::retrieveEnded);
    connect(recipe, &Recipe::PropertyChange, this, &RecipeDetails::propertyChanged);
    connect(recipe, &Recipe::CalculateStarted, this, &RecipeDetails::calculateStarted);
    connect(recipe, &Recipe::CalculateEnded, this, &RecipeDetails::calculateEnded);
}
