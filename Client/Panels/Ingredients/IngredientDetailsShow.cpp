// Showing an ingredient: Refresh, the fields, pantry figures, related counts, grids, the
// sections and the tasks that hand the ingredient to the nutrient and glossary panels.
#include "IngredientDetails.h"

#include "IngredientAlternativesSection.h"
#include "IngredientGrids.h"
#include "IngredientMeasuresSection.h"
#include "IngredientTaskPane.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "basCombos.h"
#include "basIngredients.h"
#include "basPanels.h"

#include <Application.h>
#include <Cabinet.h>
#include <CabinetItem.h>
#include <Glossary.h>
#include <Helper.h>
#include <Hyperlink.h>
#include <Ingredient.h>
#include <IngredientAlternative.h>
#include <IngredientAlternatives.h>
#include <IngredientMeasure.h>
#include <IngredientMeasures.h>
#include <LifeGuard.h>
#include <Nutrients.h>
#include <Options.h>
#include <Results.h>
#include <Swallowed.h>
#include <VbControls.h>
#include <twEnums.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>

using TW3Lib::Ingredient;

namespace {

const QString kShowLibrary = QStringLiteral("pnlIngredients");
const QString kShowInstance = QStringLiteral("pnlIngredients_IngredientDetails");
// Ends up in the filter "type = 2" that fillLookupLists passes for the categories, so the combo
// offers only categories of that type.
constexpr qint32 kIngredientCategories = 2;

// A step that fails leaves its controls as they were; the next step still runs.
template <typename Step> void showStep(const char* what, Step&& step)
{
    Platform::guardLoadStep(what, "its controls keep what they showed", std::forward<Step>(step));
}

} // namespace

// ---- Refresh ---------------------------------------------------------------------------------

void IngredientDetails::Refresh(Parameters* parameters)
{
    // A release decided after this point would empty the ingredient about to be shown.
    keepControls();
    // The signal and the section change below run code outside this method. When General is
    // already open, the refresh goes on only if guard.yield() allows it, since every later line
    // touches members.
    const Platform::LifeGuard guard(this);
    showStep("list tool", [this] { emit Tool(kShowLibrary + QStringLiteral(".IngredientList")); });
    if (section() != QLatin1String("General"))
        ShowSection(QStringLiteral("General"));
    else if (!guard.yield())
        return;
    // Without an application m_customMeasures keeps its earlier value.
    showStep("measure option", [this] {
        if (TW3Lib::Application* application = library().application())
            m_customMeasures = application->Options()->CustomMeasures();
    });
    // Clearing has to come before the binding and the fill, or it would wipe the values just
    // shown.
    Panels::basPanels::ClearPanelControls(VbControls::controls(this), true);
    if (!parameters) {
        // ShowIngredient leaves the title alone while the name is empty, so this text stays up for
        // an unnamed new ingredient.
        m_form.lnkTitle->setText(services().text(2562));
        TW3Lib::Application* application = library().application();
        auto* created =
            application
                ? qobject_cast<Ingredient*>(application->CreateItem(TW3Lib::twItemType::Ingredient))
                : nullptr;
        // The page shows no type: a new ingredient is one for the kitchen, not a drink.
        if (created)
            created->setIngredientType(basIngredients::NewIngredientType(application->Edition()));
        // The panel owns an ingredient it created itself. The one passed in by a caller, further
        // down, is bound with false and stays the caller's.
        bind(created, true);
        // A new ingredient shows empty figures and offers every list, also on first use.
        if (m_form.cboAisles->count() == 0 || m_form.cboLocations->count() == 0 ||
            m_form.cboCategories->count() == 0)
            fillLookupLists();
        ShowIngredient();
    } else if (parameters->Count() > 0 &&
               parameters->Item(1).Name() == QLatin1String("Ingredient")) {
        // Parameters count from 1. A value that is no Ingredient casts to null, and bind then
        // leaves the present binding alone.
        bind(qobject_cast<Ingredient*>(parameters->Item(1).Value().value<QObject*>()), false);
        fillLookupLists();
        ShowIngredient();
    }
    // Comes after the fill, so a change noted while the controls were being written does not count
    // as an edit by the user.
    resetChanged();
    m_form.txtName->setFocus();
    showStep("nutrition help", [this] {
        emit Help(QStringLiteral("NutritionInfo"), -1, m_ingredient.data(), kShowLibrary);
    });
}

// Switches the panel to another ingredient and settles who deletes it. With own set, the object
// must be a fresh one that nobody else owns, because m_ownIngredient deletes it later.
void IngredientDetails::bind(Ingredient* ingredient, bool own)
{
    // Null changes nothing: the ingredient bound before stays bound, and an owned one stays alive.
    if (!ingredient)
        return;
    // The old owned ingredient is parked here and deleted only when the method returns, after
    // m_ingredient points to the new one. If the same object is bound again with own false,
    // ownership moves back; without that step it would be deleted while still bound.
    std::unique_ptr<Ingredient> previous = std::move(m_ownIngredient);
    if (own)
        m_ownIngredient.reset(ingredient);
    else if (previous.get() == ingredient)
        m_ownIngredient = std::move(previous);
    m_ingredient = ingredient;
}

// Refills the three combos from the library. Without an application they keep their entries.
void IngredientDetails::fillLookupLists()
{
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    fillLookup(m_form.cboAisles, application->Aisles());
    fillLookup(m_form.cboLocations, application->Locations());
    fillLookup(m_form.cboCategories, application->Categories(),
               QStringLiteral("type = %1").arg(kIngredientCategories));
}

// ---- The fields ------------------------------------------------------------------------------

void IngredientDetails::ShowIngredient()
{
    // Before the first Refresh nothing is bound and the controls stay untouched. The steps below
    // share the reference taken here, so the binding must not change while they run.
    Ingredient* bound = ingredient();
    if (!bound)
        return;
    markReleased(false);
    Ingredient& shown = *bound;
    // Label text takes a single "&" as the mark of a shortcut letter, so it is doubled: "Salt &
    // Pepper" is set as "Salt && Pepper". The replacement works on a copy, which leaves the
    // ingredient's own name as it is.
    showStep("title", [&] {
        if (!shown.Name().isEmpty())
            m_form.lnkTitle->setText(
                QString(shown.Name()).replace(QLatin1Char('&'), QStringLiteral("&&")));
    });
    update();
    showStep("pantry tasks",
             [&] { IngredientTaskPane::ShowCabinetItems(m_form.expTasks, shown.IsInCabinet()); });
    m_fields.fill(shown);
    showStep("links", [&] { showLinks(shown); });
    showStep("pantry figures", [&] { showPantryFigures(shown); });
    showStep("related counts", [&] { showRelatedCounts(shown); });
    showStep("measures", [&] { showMeasures(shown); });
    showStep("alternatives", [&] { showAlternatives(shown); });
}

// The order matters: showing writes the controls, and the reset afterwards drops any change that
// this noted.
void IngredientDetails::showIngredientAgain()
{
    ShowIngredient();
    resetChanged();
}

void IngredientDetails::showLinks(Ingredient& ingredient)
{
    const QString yes = services().text(15070);
    const QString no = services().text(15071);
    m_form.lnkCabinet->setText(ingredient.IsInCabinet() ? yes : no);
    m_form.lnkShopList->setText(ingredient.IsInShoppingList() ? yes : no);
    m_form.lnkSupplier->setText(ingredient.HasSupplier() ? yes : no);
    // A glossary object alone is not enough for "yes": an entry with ID 0 counts as no link, just
    // as ShowGlossary treats it.
    m_form.lnkGlossary->setText(ingredient.Glossary() && ingredient.Glossary()->ID() > 0 ? yes
                                                                                         : no);
}

// The form without an argument serves the helpers, which reach the panel through
// IngredientEditing. It does nothing while no ingredient is bound.
void IngredientDetails::showPantryFigures()
{
    if (Ingredient* bound = ingredient())
        showPantryFigures(*bound);
}

void IngredientDetails::showPantryFigures(Ingredient& ingredient)
{
    const QLocale locale;
    // An ingredient outside the pantry gets explicit zeros, the cost in the currency format of the
    // locale, and needs no lookup.
    if (!ingredient.IsInCabinet()) {
        m_form.lblCost->setText(locale.toCurrencyString(0.0));
        m_form.lblQuantity->setText(QStringLiteral("0"));
        return;
    }
    TW3Lib::Application* application = library().application();
    auto* cabinet = application ? qobject_cast<TW3Lib::Cabinet*>(application->Cabinet()) : nullptr;
    // The pantry entry is found by the ingredient's ID. A missing application or cabinet also ends
    // in a null entry, so past the return below application can be used without another test.
    TW3Lib::CabinetItem* entry = cabinet ? cabinet->Item(ingredient.ID()) : nullptr;
    if (!entry)
        return;
    if (entry->Cost() != 0)
        m_form.lblCost->setText(locale.toCurrencyString(entry->Cost()));
    // The quantity may be shown as a fraction ("1 1/2").
    if (application->ConvertToDecimal(entry->Quantity(), 2) != 0)
        m_form.lblQuantity->setText(entry->Capacity());
}

void IngredientDetails::showRelatedCounts(Ingredient& ingredient)
{
    // Each pair ties a kind of related item to its label; a further count needs only another pair
    // here.
    const std::pair<int, QLabel*> counts[] = {{TW3Lib::twItemType::Supplier, m_form.lblSuppliers},
                                              {TW3Lib::twItemType::ShoppingList, m_form.lblLists},
                                              {TW3Lib::twItemType::Recipe, m_form.lblRecipes}};
    for (const auto& [kind, label] : counts) {
        qint32 count = -1; // asks for the count only
        // GetDetails writes its result into count, so the -1 has to be set anew for each kind. The
        // loop is a single guarded step: if one kind fails, the labels after it keep their text.
        ingredient.GetDetails(kind, &count);
        label->setText(QString::number(count));
    }
}

void IngredientDetails::showMeasures(Ingredient& ingredient)
{
    vbalGrid* grid = m_form.grdMeasures;
    // Drawing stays off while the rows are replaced, so the grid is repainted once and not for
    // each row.
    grid->setRedraw(false);
    grid->Clear();
    TW3Lib::IngredientMeasures* measures = ingredient.Measures();
    // The collection counts from 1. Without a collection the loop ends at once and the grid stays
    // empty.
    for (int i = 1; measures && i <= measures->Count(); ++i) {
        if (auto* measure = qobject_cast<TW3Lib::IngredientMeasure*>(measures->Item(i)))
            IngredientGrids::AddMeasureRow(grid, measure, m_yes, m_no);
    }
    grid->setRedraw(true);
    // Row 0 stands for no row: the section drops its current record, which belonged to the rows
    // just cleared, and sets its commands to match.
    m_measures->selectRow(0);
}

void IngredientDetails::showAlternatives(Ingredient& ingredient)
{
    vbalGrid* grid = m_form.grdAlternatives;
    grid->setRedraw(false);
    grid->Clear();
    TW3Lib::IngredientAlternatives* alternatives = ingredient.Alternatives();
    for (int i = 1; alternatives && i <= alternatives->Count(); ++i) {
        // One taken out since the last save is not shown again.
        auto* alternative = qobject_cast<TW3Lib::IngredientAlternative*>(alternatives->Item(i));
        // A removed alternative stays in the collection with its mark, so grid rows and collection
        // positions can drift apart. With the second of three marked, the third stands in row 2;
        // that is why rows are matched to records by key.
        if (alternative && !alternative->ToDelete())
            IngredientGrids::AddAlternativeRow(grid, alternative);
    }
    grid->setRedraw(true);
    m_alternatives->selectRow(0);
}

// ---- Sections --------------------------------------------------------------------------------

void IngredientDetails::declareSections()
{
    // The section names are keys: Refresh compares section() with "General" and opens it by that
    // name, so a renamed section has to change there too.
    addSection(QStringLiteral("General"), m_form.pbxDetails, 1170, m_form.chkAlcohol);
    addSection(QStringLiteral("Measures"), m_form.pbxMeasures, 1174, m_form.grdMeasures);
    addSection(QStringLiteral("Alternatives"), m_form.pbxAlternatives, 1178,
               m_form.grdAlternatives);
    addSection(QStringLiteral("Extra"), m_form.pbxExtra, 0, nullptr);
    addSection(QStringLiteral("Dieting"), m_form.pbxDiet, 0, nullptr);
}

// Keeps the task pane in step with the section by passing the new section's name on.
void IngredientDetails::sectionChanging(const QString& section)
{
    IngredientTaskPane::ShowSectionItems(m_form.expTasks, library().helper(), section);
}

// ---- Tasks -----------------------------------------------------------------------------------

// The companion panels work with what the user sees.
void IngredientDetails::writeNameAndFluid()
{
    // The caller must have checked that an ingredient is bound; there is no test here. Only the
    // object in memory changes, nothing is saved.
    Ingredient* bound = ingredient();
    bound->setName(m_form.txtName->text().trimmed());
    bound->setIsFluid(m_form.chkFluid->isChecked());
}

void IngredientDetails::OpenNutrientList()
{
    Platform::guardCommand("nutrient list", "the panel stays as it was", [&] {
        if (!ingredient())
            return;
        // Runs before the bag is filled, so the nutrient panel receives the name and fluid setting
        // now on screen, even when they are not saved yet.
        writeNameAndFluid();
        Parameters* bag = OwnParameters();
        // The bag is the panel's own and is used for one task after another; without the clearing,
        // entries of an earlier task would travel along.
        bag->Clear();
        // Parent carries the ingredient and ParentCtl this panel, while Previous names the panel
        // the task was started from.
        bag->Add(QStringLiteral("Parent"), QVariant::fromValue<QObject*>(m_ingredient.data()));
        bag->Add(QStringLiteral("ParentCtl"), QVariant::fromValue<QObject*>(this));
        bag->Add(QStringLiteral("Previous"), kShowInstance);
        bag->Add(QStringLiteral("View"), qint32(0));
        emit Help(QStringLiteral("NutritionInfo"), -1, ingredient()->Nutrients(), kShowLibrary);
        emit Task(QStringLiteral("TaskNutrientList"), bag);
    });
}

void IngredientDetails::ShowGlossary()
{
    Platform::guardCommand("glossary", "the panel stays as it was", [&] {
        if (!ingredient())
            return;
        writeNameAndFluid();
        Parameters* bag = OwnParameters();
        bag->Clear();
        // Only a glossary entry with an ID other than 0 can be opened as details. Otherwise the
        // task falls through to the general glossary page.
        if (ingredient()->Glossary() && ingredient()->Glossary()->ID() != 0) {
            bag->Add(QStringLiteral("Ingredient"), QVariant::fromValue<QObject*>(ingredient()));
            bag->Add(QStringLiteral("ParentCtl"), QVariant::fromValue<QObject*>(this));
            bag->Add(QStringLiteral("Previous"), kShowInstance);
            emit Help(QStringLiteral("NutritionInfo"), -1, ingredient()->Nutrients(), kShowLibrary);
            emit Task(QStringLiteral("TaskGlossaryDetails"), bag);
            // Leaves here so that the entries for the page below are not added to the bag already
            // handed out.
            return;
        }
        // This way carries no ingredient and no panel object, only the page to open and the name
        // of this panel.
        bag->Add(QStringLiteral("Link"), QStringLiteral("panels_glossary.htm"));
        bag->Add(QStringLiteral("Previous"), kShowInstance);
        emit Task(QStringLiteral("TaskIntranet"), bag);
    });
}
