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
constexpr qint32 kIngredientCategories = 2;

// A step that fails leaves its controls as they were; the next step still runs.
template <typename Step> void stepIgnoringErrors(Step&& step)
{
    try {
        step();
    } catch (const std::exception&) {
    }
}

void selectItemData(QComboBox* combo, qint32 id)
{
    combo->setCurrentIndex(id > 0 ? combo->findData(id) : -1);
}

QString numberText(double value)
{
    return QLocale().toString(value, 'g', QLocale::FloatingPointShortest);
}

struct SectionView
{
    const char* name;
    qint32 helpContext; // 0: no help topic
};

constexpr SectionView kSections[] = {
    {"General", 1170}, {"Measures", 1174}, {"Alternatives", 1178}, {"Extra", 0}, {"Dieting", 0}};

} // namespace

// ---- Refresh ---------------------------------------------------------------------------------

void IngredientDetails::Refresh(Parameters* parameters)
{
    // A hide tick after this point would empty the ingredient about to be shown.
    stopHideTimer();
    m_controlsCleared = false;
    const Platform::LifeGuard guard(this);
    stepIgnoringErrors([this] { emit Tool(kShowLibrary + QStringLiteral(".IngredientList")); });
    if (m_section != QLatin1String("General"))
        ShowSection(QStringLiteral("General"));
    else if (!guard.yield())
        return;
    stepIgnoringErrors([this] {
        if (TW3Lib::Application* application = library().application())
            m_customMeasures = application->Options()->CustomMeasures();
    });
    Panels::basPanels::ClearPanelControls(VbControls::controls(this), true);
    if (!parameters) {
        m_form.lnkTitle->setText(text(2562));
        TW3Lib::Application* application = library().application();
        bind(application ? qobject_cast<Ingredient*>(
                               application->CreateItem(TW3Lib::twItemType::Ingredient))
                         : nullptr,
             true);
        // A new ingredient shows empty figures and offers every list, also on first use.
        if (m_form.cboAisles->count() == 0 || m_form.cboLocations->count() == 0 ||
            m_form.cboCategories->count() == 0)
            fillLookupLists();
        ShowIngredient();
    } else if (parameters->Count() > 0 &&
               parameters->Item(1).Name() == QLatin1String("Ingredient")) {
        bind(qobject_cast<Ingredient*>(parameters->Item(1).Value().value<QObject*>()), false);
        fillLookupLists();
        ShowIngredient();
    }
    resetChanged();
    m_form.txtName->setFocus();
    stepIgnoringErrors([this] {
        emit Help(QStringLiteral("NutritionInfo"), -1, m_ingredient.data(), kShowLibrary);
    });
}

void IngredientDetails::bind(Ingredient* ingredient, bool own)
{
    if (!ingredient)
        return;
    std::unique_ptr<Ingredient> previous = std::move(m_ownIngredient);
    if (own)
        m_ownIngredient.reset(ingredient);
    else if (previous.get() == ingredient)
        m_ownIngredient = std::move(previous);
    m_ingredient = ingredient;
}

void IngredientDetails::fillLookupLists()
{
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    Panels::basCombos::FillCombo(m_form.cboAisles, application->Aisles());
    Panels::basCombos::FillCombo(m_form.cboLocations, application->Locations());
    TW3Lib::Results* categories = application->Categories();
    if (!categories)
        return;
    categories->setFilter(QStringLiteral("type = %1").arg(kIngredientCategories));
    Panels::basCombos::FillCombo(m_form.cboCategories, categories);
    // The list is shared: no other reader may see it narrowed.
    categories->setFilter(QString());
}

// ---- The fields ------------------------------------------------------------------------------

void IngredientDetails::ShowIngredient()
{
    const QString yes = text(15070);
    const QString no = text(15071);
    Ingredient* bound = ingredient();
    if (!bound)
        return;
    m_controlsCleared = false;
    Ingredient& shown = *bound;
    stepIgnoringErrors([&] {
        if (!shown.Name().isEmpty())
            m_form.lnkTitle->setText(
                QString(shown.Name()).replace(QLatin1Char('&'), QStringLiteral("&&")));
    });
    update();
    stepIgnoringErrors(
        [&] { IngredientTaskPane::ShowCabinetItems(m_form.expTasks, shown.IsInCabinet()); });
    stepIgnoringErrors([&] { showFields(shown); });
    stepIgnoringErrors([&] {
        m_form.lnkCabinet->setText(shown.IsInCabinet() ? yes : no);
        m_form.lnkShopList->setText(shown.IsInShoppingList() ? yes : no);
        m_form.lnkSupplier->setText(shown.HasSupplier() ? yes : no);
        m_form.lnkGlossary->setText(shown.Glossary() && shown.Glossary()->ID() > 0 ? yes : no);
    });
    stepIgnoringErrors([&] { showPantryFigures(shown); });
    stepIgnoringErrors([&] { showRelatedCounts(shown); });
    stepIgnoringErrors([&] { showDietValues(shown); });
    stepIgnoringErrors([&] { showMeasures(shown); });
    stepIgnoringErrors([&] { showAlternatives(shown); });
}

void IngredientDetails::showFields(Ingredient& ingredient)
{
    m_form.txtName->setText(ingredient.Name());
    m_form.chkAlcohol->setChecked(ingredient.IsAlcoholic());
    m_form.chkFluid->setChecked(ingredient.IsFluid());
    m_form.chkFavorite->setChecked(ingredient.IsFavorite());
    selectItemData(m_form.cboAisles, ingredient.AisleID());
    selectItemData(m_form.cboLocations, ingredient.LocationID());
    selectItemData(m_form.cboCategories, ingredient.CategoryID());
    m_form.txtCategories->setText(ingredient.GetCategoryNames());
    // The id list the save writes back; the tag itself holds the caption's text id.
    m_form.txtCategories->setProperty("categoryIds", ingredient.Categories());
    m_form.txtPlural->setText(ingredient.Plural());
    m_form.txtPurchaseAs->setText(ingredient.PurchaseAs());
    m_form.chkPerishable->setChecked(ingredient.IsPerishable());
    m_form.txtLife->setText(QString::number(ingredient.Life()));
    m_form.txtLife->setEnabled(ingredient.IsPerishable());
    m_form.txtUPC->setText(ingredient.UPCCode());
    m_form.txtNotes->setPlainText(ingredient.Notes());
    selectItemData(m_form.cboAllergy, ingredient.AllergyType());
    if (ingredient.AllergyType() == 0)
        m_form.cboAllergy->setCurrentIndex(m_form.cboAllergy->findData(0));
    m_form.chkHealthy->setChecked(ingredient.IsHealthy());
}

void IngredientDetails::showPantryFigures(Ingredient& ingredient)
{
    const QLocale locale;
    if (!ingredient.IsInCabinet()) {
        m_form.lblCost->setText(locale.toCurrencyString(0.0));
        m_form.lblQuantity->setText(QStringLiteral("0"));
        return;
    }
    TW3Lib::Application* application = library().application();
    auto* cabinet = application ? qobject_cast<TW3Lib::Cabinet*>(application->Cabinet()) : nullptr;
    TW3Lib::CabinetItem* entry = cabinet ? cabinet->Item(ingredient.ID()) : nullptr;
    if (!entry)
        return;
    if (entry->Cost() != 0)
        m_form.lblCost->setText(locale.toCurrencyString(entry->Cost()));
    if (entry->Quantity().toDouble() != 0)
        m_form.lblQuantity->setText(entry->Capacity());
}

void IngredientDetails::showRelatedCounts(Ingredient& ingredient)
{
    const std::pair<int, QLabel*> counts[] = {{TW3Lib::twItemType::Supplier, m_form.lblSuppliers},
                                              {TW3Lib::twItemType::ShoppingList, m_form.lblLists},
                                              {TW3Lib::twItemType::Recipe, m_form.lblRecipes}};
    for (const auto& [kind, label] : counts) {
        qint32 count = -1; // asks for the count only
        ingredient.GetDetails(kind, &count);
        label->setText(QString::number(count));
    }
}

void IngredientDetails::showDietValues(Ingredient& ingredient)
{
    const QList<QLineEdit*> exchanges = m_form.exchangeBoxes();
    for (int kind = 1; kind <= exchanges.size(); ++kind)
        exchanges[kind - 1]->setText(numberText(ingredient.FoodExchanges(kind)));
    m_form.txtGIndex->setText(numberText(ingredient.GlycemicIndex()));
    m_form.txtGLoad->setText(numberText(ingredient.GlycemicLoad()));
}

void IngredientDetails::showMeasures(Ingredient& ingredient)
{
    vbalGrid* grid = m_form.grdMeasures;
    grid->setRedraw(false);
    grid->Clear();
    TW3Lib::IngredientMeasures* measures = ingredient.Measures();
    for (int i = 1; measures && i <= measures->Count(); ++i) {
        if (auto* measure = qobject_cast<TW3Lib::IngredientMeasure*>(measures->Item(i)))
            IngredientGrids::AddMeasureRow(grid, measure, m_yes, m_no);
    }
    grid->setRedraw(true);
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
        if (alternative && !alternative->ToDelete())
            IngredientGrids::AddAlternativeRow(grid, alternative);
    }
    grid->setRedraw(true);
    m_alternatives->selectRow(0);
}

// ---- Sections --------------------------------------------------------------------------------

void IngredientDetails::ShowSection(const QString& section)
{
    const SectionView* view = nullptr;
    for (const SectionView& candidate : kSections) {
        if (section == QLatin1String(candidate.name))
            view = &candidate;
    }
    if (!view)
        return;
    if (view->helpContext)
        stepIgnoringErrors([this, view] {
            emit Help(library().helpFile, view->helpContext, nullptr, kShowLibrary);
        });
    IngredientTaskPane::ShowSectionItems(m_form.expTasks, library().helper(), section);
    QWidget* shown = m_form.pbxDetails;
    if (section == QLatin1String("Measures"))
        shown = m_form.pbxMeasures;
    else if (section == QLatin1String("Alternatives"))
        shown = m_form.pbxAlternatives;
    else if (section == QLatin1String("Extra"))
        shown = m_form.pbxExtra;
    else if (section == QLatin1String("Dieting"))
        shown = m_form.pbxDiet;
    for (QWidget* box : m_form.sectionBoxes())
        box->setVisible(box == shown);
    m_section = section;
    if (section == QLatin1String("General"))
        m_form.chkAlcohol->setFocus();
    else if (section == QLatin1String("Measures"))
        m_form.grdMeasures->setFocus();
    else if (section == QLatin1String("Alternatives"))
        m_form.grdAlternatives->setFocus();
}

// ---- Tasks -----------------------------------------------------------------------------------

// The companion panels work with what the user sees.
void IngredientDetails::writeNameAndFluid()
{
    Ingredient* bound = ingredient();
    bound->setName(m_form.txtName->text().trimmed());
    bound->setIsFluid(m_form.chkFluid->isChecked());
}

void IngredientDetails::OpenNutrientList()
{
    try {
        if (!ingredient())
            return;
        writeNameAndFluid();
        Parameters* bag = OwnParameters();
        bag->Clear();
        bag->Add(QStringLiteral("Parent"), QVariant::fromValue<QObject*>(m_ingredient.data()));
        bag->Add(QStringLiteral("ParentCtl"), QVariant::fromValue<QObject*>(this));
        bag->Add(QStringLiteral("Previous"), kShowInstance);
        bag->Add(QStringLiteral("View"), qint32(0));
        emit Help(QStringLiteral("NutritionInfo"), -1, ingredient()->Nutrients(), kShowLibrary);
        emit Task(QStringLiteral("TaskNutrientList"), bag);
    } catch (const std::exception&) {
    }
}

void IngredientDetails::ShowGlossary()
{
    try {
        if (!ingredient())
            return;
        writeNameAndFluid();
        Parameters* bag = OwnParameters();
        bag->Clear();
        if (ingredient()->Glossary() && ingredient()->Glossary()->ID() != 0) {
            bag->Add(QStringLiteral("Ingredient"), QVariant::fromValue<QObject*>(ingredient()));
            bag->Add(QStringLiteral("ParentCtl"), QVariant::fromValue<QObject*>(this));
            bag->Add(QStringLiteral("Previous"), kShowInstance);
            emit Help(QStringLiteral("NutritionInfo"), -1, ingredient()->Nutrients(), kShowLibrary);
            emit Task(QStringLiteral("TaskGlossaryDetails"), bag);
            return;
        }
        bag->Add(QStringLiteral("Link"), QStringLiteral("panels_glossary.htm"));
        bag->Add(QStringLiteral("Previous"), kShowInstance);
        emit Task(QStringLiteral("TaskIntranet"), bag);
    } catch (const std::exception&) {
    }
}
