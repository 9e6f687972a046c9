/*
 * Collects the terms on which a further supplier sells an ingredient: supplier, aisle, quantity,
 * unit and cost. Reading the inputs fills the aisles and the unit entry from the bag, then lists
 * the suppliers that don't carry the ingredient. Choosing a supplier loads its record, while the
 * aisle is kept only as an id. Each change leads to one test that switches the OK button. Storing
 * empties the bag, writes the choices into it and makes it the owner of the supplier record.
 */
#include "frmAddToSupplier.h"

#include "DesignedControls.h"
#include "FlatButton.h"
#include "LibraryContext.h"
#include "LocaleAmounts.h"
#include "Parameters.h"
#include "SearchLists.h"
#include "SortedComboBox.h"
#include "Swallowed.h"
#include "UnitsForm.h"
#include "Variant.h"
#include "VbControls.h"
#include "basCombos.h"
#include "basIngredients.h"

#include <Aisle.h>
#include <Application.h>
#include <FlatControl.h>
#include <Ingredient.h>
#include <Options.h>
#include <Results.h>
#include <Search.h>
#include <twEnums.h>

#include <QLabel>
#include <stdexcept>

using Panels::DesignedControls::place;

namespace {

constexpr qint32 kSupplierHelpContext = 1189;
constexpr qint32 kSupplierCaption = 2565;
constexpr qint32 kSupplierFluidWeight = 20010;
// The first statement gets the ingredient's id, the second the list of supplier ids the first one
// found, and the third no argument.
constexpr qint32 kCarriersStatement = 40707;
constexpr qint32 kOtherSuppliersStatement = 40708;
constexpr qint32 kAllSuppliersStatement = 40709;

} // namespace

// OK starts disabled and waits for updateButtons. The handlers are connected before the lists are
// filled, so changes made while loading reach them as well.
frmAddToSupplier::frmAddToSupplier(QWidget* parent)
    : Panels::DialogFrame(basIngredients::Library(), kSupplierHelpContext, parent),
      m_lblTitle(place<QLabel>(this, "lblTitle", QRect(8, 8, 309, 37), 2566)),
      m_cboSuppliers(place<SortedComboBox>(this, "cboSuppliers", QRect(112, 52, 205, 21))),
      m_cboAisles(place<SortedComboBox>(this, "cboAisles", QRect(112, 80, 205, 21))),
      m_untInfo(place<UnitsForm>(this, "untInfo", QRect(8, 108, 309, 101)))
{
    VbControls::setTag(this, QString::number(kSupplierCaption));
    m_lblTitle->setWordWrap(true);
    place<QLabel>(this, "lblSupplier", QRect(8, 56, 97, 13), 2567);
    place<QLabel>(this, "Label16", QRect(8, 84, 97, 17), 2614);
    m_cboSuppliers->setSorted(true);
    m_cboAisles->setSorted(true);
    VbControls::setTag(okButton(), QStringLiteral("1029"));
    helpButton()->setGeometry(8, 216, 77, 21);
    okButton()->setGeometry(156, 216, 77, 21);
    cancelButton()->setGeometry(240, 216, 77, 21);
    okButton()->setEnabledProperty(false);
    // Gives 324 by 243 pixels; the buttons end at 216 + 21 = 237.
    fixSize(4860 / 15, 3645 / 15);
    connect(m_cboSuppliers, &QComboBox::currentIndexChanged, this,
            &frmAddToSupplier::supplierChosen);
    // Goes straight to updateButtons because no aisle record is needed: storeValues reads the id
    // from the combo.
    connect(m_cboAisles, &QComboBox::currentIndexChanged, this, &frmAddToSupplier::updateButtons);
    connect(m_untInfo, &UnitsForm::SetButtons, this, &frmAddToSupplier::updateButtons);
}

frmAddToSupplier::~frmAddToSupplier() = default;

QComboBox* frmAddToSupplier::supplierList() const
{
    return m_cboSuppliers;
}

QComboBox* frmAddToSupplier::aisleList() const
{
    return m_cboAisles;
}

// The aisles are listed before readIngredientInputs, which selects one of them. The unit entry
// leaves its loading state after its values are set, and the buttons are brought up to date last.
void frmAddToSupplier::readInputs()
{
    TW3Lib::Application* application = library().application();
    ::Parameters* bag = parameters();
    if (!application || !bag)
        throw std::runtime_error("the dialog has no server or no bag");
    flattenCombos({m_cboSuppliers, m_cboAisles});
    basIngredients::PrepareUnitEntry(m_untInfo, application->Options()->MeasureSystem());
    Panels::basCombos::FillCombo(m_cboAisles, application->Aisles());
    m_cboAisles->setCurrentIndex(-1);
    readIngredientInputs();
    // Without these the dialog is not shown and answers cancelled.
    m_untInfo->setCustomFilter(Vb::CBool(bag->Item(QStringLiteral("CustomMeasures")).Value()));
    m_untInfo->setIsLoading(false);
    // Used without a null test because readIngredientInputs has already thrown if the bag holds no
    // ingredient.
    auto* ingredient = qobject_cast<TW3Lib::Ingredient*>(
        bag->Item(QStringLiteral("Ingredient")).Value().value<QObject*>());
    listSuppliers(ingredient->ID());
    updateButtons();
}

// Ingredient and fluid flag are required, and an error with either ends the loading. Each later
// step ignores its errors separately, so a missing cost, for example, still lets the unit and the
// aisle be set.
void frmAddToSupplier::readIngredientInputs()
{
    ::Parameters& bag = *parameters();
    auto* ingredient = qobject_cast<TW3Lib::Ingredient*>(
        bag.Item(QStringLiteral("Ingredient")).Value().value<QObject*>());
    if (!ingredient)
        throw std::runtime_error("the dialog needs an ingredient");
    const bool fluid = Vb::CBool(bag.Item(QStringLiteral("Fluid")).Value());
    // Only a fluid changes the caption; otherwise the unit entry keeps its own.
    if (fluid)
        m_untInfo->setWeightCaption(services().text(kSupplierFluidWeight));
    basIngredients::IgnoringErrors([&] { m_untInfo->FilterActualUnits(fluid); });
    basIngredients::IgnoringErrors([&] { m_untInfo->setIngredient(ingredient); });
    basIngredients::IgnoringErrors(
        [&] { m_untInfo->setQuantity(bag.Item(QStringLiteral("Quantity")).Value()); });
    basIngredients::IgnoringErrors([&] {
        // The number from the bag is turned into currency text of the locale before it goes into
        // the cost box.
        m_untInfo->setCost(
            LocaleAmounts::currency(Vb::CDbl(bag.Item(QStringLiteral("Cost")).Value())));
    });
    // Filters before FindUnit runs, so that the unit is selected in the list as the filter leaves
    // it.
    basIngredients::IgnoringErrors([&] { m_untInfo->FilterUnits(true); });
    basIngredients::IgnoringErrors([&] {
        m_untInfo->FindUnit(UnitsForm::Unit, Vb::CLng(bag.Item(QStringLiteral("UnitID")).Value()));
    });
    basIngredients::IgnoringErrors([&] {
        // An ingredient without an aisle gives 0 and selects nothing, which keeps OK locked until
        // the user picks one.
        const qint32 aisle = ingredient->Aisle() ? ingredient->Aisle()->ID() : 0;
        m_cboAisles->setCurrentIndex(
            aisle > 0 ? Panels::basCombos::FindComboItem(m_cboAisles, aisle) : -1);
    });
}

// The suppliers that do not sell the ingredient yet; all of them when none does.
void frmAddToSupplier::listSuppliers(qint32 ingredientId)
{
    TW3Lib::Application* application = library().application();
    // Emptied first, so that without a result from the carrier search the ids stay empty and every
    // supplier is offered.
    m_existingIds.clear();
    m_existing = SearchLists::Run(application, kCarriersStatement, QString::number(ingredientId));
    if (m_existing) {
        // The search is run here to get at its rows. Their ids are joined with commas, so carriers
        // 3 and 8 give "3,8", and IdList prepares that text for the next statement.
        m_existing->StartSearch(true, false);
        TW3Lib::Results* rows = m_existing->Results();
        m_existingIds =
            SearchLists::IdList(rows ? rows->GetValues(1, QStringLiteral(",")) : QString());
    }
    // An empty id list must not reach the statement that excludes ids, so the one without an
    // argument is used instead.
    m_suppliers = m_existingIds.isEmpty()
                      ? SearchLists::Run(application, kAllSuppliersStatement)
                      : SearchLists::Run(application, kOtherSuppliersStatement, m_existingIds);
    SearchLists::Fill(m_cboSuppliers, m_suppliers.get(), QStringLiteral("Name"),
                      QStringLiteral("ID"));
}

// Only a real row loads a record; index -1, as reported when the list is cleared, is passed over.
void frmAddToSupplier::supplierChosen(int index)
{
    if (index < 0)
        return;
    Platform::guardLoadStep("load the chosen supplier", "the supplier loaded before stays", [&] {
        TW3Lib::Application* application = library().application();
        // The new record is fetched before reset deletes the old one, so an error in GetItem
        // leaves the old one in place. Without an application the record becomes null and OK is
        // locked.
        m_supplier.reset(application ? application->GetItem(TW3Lib::twItemType::Supplier,
                                                            m_cboSuppliers->ItemData(index))
                                     : nullptr);
    });
    updateButtons();
}

// Tests the loaded supplier record and not the combo's index, because the record is what
// storeValues hands over. Unit, aisle, a valid quantity and a cost other than 0 are required too.
void frmAddToSupplier::updateButtons()
{
    okButton()->setEnabledProperty(m_untInfo->UnitID() != 0 && m_cboAisles->currentIndex() >= 0 &&
                                   m_supplier && m_untInfo->IsQuantityValid() &&
                                   m_untInfo->Cost().toDouble() != 0);
}

void frmAddToSupplier::storeValues()
{
    ::Parameters* bag = parameters();
    // Both are checked before the bag is cleared, so a refusal leaves the caller's entries as they
    // were.
    if (!bag || !m_supplier)
        throw std::runtime_error("no supplier chosen");
    bag->Clear();
    // The entry is a plain pointer. The window keeps owning the record while the other entries are
    // added and gives it to the bag as the last step, after which m_supplier is empty.
    bag->Add(QStringLiteral("Supplier"), QVariant::fromValue<QObject*>(m_supplier.get()));
    bag->Add(QStringLiteral("AisleID"), m_cboAisles->ItemData(m_cboAisles->currentIndex()));
    bag->Add(QStringLiteral("CustomMeasures"), m_untInfo->CustomFilter());
    bag->Add(QStringLiteral("Quantity"), m_untInfo->Quantity());
    bag->Add(QStringLiteral("UnitID"), m_untInfo->UnitID());
    bag->Add(QStringLiteral("Cost"), m_untInfo->Cost().toDouble());
    // Weight and actual unit are optional: an error leaves that one entry out and the others still
    // go back.
    basIngredients::IgnoringErrors(
        [&] { bag->Add(QStringLiteral("Weight"), m_untInfo->Weight().toDouble()); });
    basIngredients::IgnoringErrors(
        [&] { bag->Add(QStringLiteral("ActualUnitID"), m_untInfo->ActualUnitID()); });
    // The record lives on with the bag that hands it over.
    m_supplier.release()->setParent(bag);
}

void frmAddToSupplier::activated()
{
    m_cboSuppliers->setFocus();
}
