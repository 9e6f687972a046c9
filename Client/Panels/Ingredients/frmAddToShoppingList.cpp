/*
 * Collects what one shopping list line needs and hands it back in the parameter bag. Reading the
 * inputs fills the lists and proposes a quantity; after that the supplier drives the rest, since
 * choosing one reloads the coupons, loads its record and may set the aisle. The chosen supplier
 * and aisle are held as loaded records beside the combos that show them, and both must be kept in
 * step. Every change ends in one test that switches the OK button. Storing empties the bag, fills
 * it with the choices and passes the loaded records on to it.
 */
#include "frmAddToShoppingList.h"

#include "DesignedControls.h"
#include "FlatButton.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "SearchLists.h"
#include "ShoppingLineChoices.h"
#include "SortedComboBox.h"
#include "UnitsForm.h"
#include "Variant.h"
#include "VbControls.h"
#include "basCombos.h"
#include "basIngredients.h"

#include <Aisle.h>
#include <Application.h>
#include <Conversion.h>
#include <FlatControl.h>
#include <Ingredient.h>
#include <IngredientMeasures.h>
#include <Options.h>
#include <Search.h>
#include <Supplier.h>
#include <SupplierIngredient.h>
#include <SupplierIngredients.h>
#include <Swallowed.h>
#include <twEnums.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <stdexcept>

using Panels::DesignedControls::place;

namespace {

constexpr qint32 kShoppingHelpContext = 1190;
constexpr qint32 kShoppingCaption = 8018;
constexpr qint32 kShoppingTitle = 8019;
constexpr qint32 kShoppingOkText = 1029;
constexpr qint32 kShoppingFluidWeight = 20010;
constexpr qint32 kShoppingWeight = 12062;
constexpr qint32 kReorderNote = 8180;
constexpr qint32 kMeasuresNote = 8181;
constexpr qint32 kNoMeasuresNote = 8182;
constexpr qint32 kEverySupplierStatement = 40551;
// Run with the ingredient's id as its argument, while the coupon statement below gets the
// supplier's id. The other two take none.
constexpr qint32 kCarrierStatement = 40552;
constexpr qint32 kCouponStatement = 40710;
constexpr qint32 kShoppingListStatement = 40771;

} // namespace

// The window owns the controls as their parent. The handlers are connected before readInputs fills
// the lists, so a fill that must not count as a user's choice has to block the signals itself.
frmAddToShoppingList::frmAddToShoppingList(QWidget* parent)
    : Panels::DialogFrame(basIngredients::Library(), kShoppingHelpContext, parent),
      m_lblTitle(place<QLabel>(this, "lblTitle", QRect(8, 8, 305, 37), 11053)),
      m_cboShoppingLists(place<SortedComboBox>(this, "cboShoppingLists", QRect(112, 52, 205, 21))),
      m_chkSuppliers(place<QCheckBox>(this, "chkSuppliers", QRect(112, 80, 205, 17), 8136)),
      m_cboSuppliers(place<SortedComboBox>(this, "cboSuppliers", QRect(112, 104, 205, 21))),
      m_cboAisles(place<SortedComboBox>(this, "cboAisles", QRect(112, 132, 205, 21))),
      m_cboCoupons(place<SortedComboBox>(this, "cboCoupons", QRect(112, 160, 205, 21))),
      m_untInfo(place<UnitsForm>(this, "untInfo", QRect(8, 192, 309, 101))),
      m_chkOverride(place<QCheckBox>(this, "chkOverride", QRect(112, 294, 205, 17), 8144)),
      m_lblNote(place<QLabel>(this, "lblNote", QRect(8, 318, 309, 62)))
{
    VbControls::setTag(this, QStringLiteral("11015"));
    place<QLabel>(this, "lblShoppingList", QRect(8, 56, 97, 13), 8023);
    place<QLabel>(this, "lblSupplier", QRect(8, 108, 97, 17), 2567);
    place<QLabel>(this, "lblAisle", QRect(8, 136, 97, 17), 2613);
    place<QLabel>(this, "lblCoupon", QRect(8, 164, 97, 17), 11222);
    m_lblTitle->setWordWrap(true);
    m_lblNote->setWordWrap(true);
    m_lblNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (SortedComboBox* list : {m_cboShoppingLists, m_cboSuppliers, m_cboAisles, m_cboCoupons})
        list->setSorted(true);
    // A coupon code may be typed freely. NoInsert keeps a typed code out of the list, and
    // storeValues hands back the text, so the code need not match an entry.
    m_cboCoupons->setEditable(true);
    m_cboCoupons->setInsertPolicy(QComboBox::NoInsert);
    helpButton()->setGeometry(8, 388, 77, 21);
    okButton()->setGeometry(156, 388, 77, 21);
    cancelButton()->setGeometry(240, 388, 77, 21);
    // Stays locked until updateButtons finds every required choice made.
    okButton()->setEnabledProperty(false);
    // Gives 324 by 415 pixels; the button row ends at 388 + 21 = 409, just inside.
    fixSize(4860 / 15, 6225 / 15);
    connect(m_cboShoppingLists, &QComboBox::currentIndexChanged, this,
            &frmAddToShoppingList::updateButtons);
    // Connected to clicked, which Qt emits for the user's click but not for setChecked, so ticking
    // the box from code refills nothing.
    connect(m_chkSuppliers, &QCheckBox::clicked, this, &frmAddToShoppingList::carriersToggled);
    connect(m_cboSuppliers, &QComboBox::currentIndexChanged, this,
            &frmAddToShoppingList::supplierChosen);
    connect(m_cboAisles, &QComboBox::currentIndexChanged, this, &frmAddToShoppingList::aisleChosen);
    connect(m_untInfo, &UnitsForm::SetButtons, this, &frmAddToShoppingList::updateButtons);
}

// Defaulted here because the header only forward-declares TW3Lib::Search, and the unique_ptr
// members need the complete type to delete it.
frmAddToShoppingList::~frmAddToShoppingList() = default;

// This and the next three getters are defined here because turning a SortedComboBox pointer into a
// QComboBox pointer needs the full class, which the header only declares.
QComboBox* frmAddToShoppingList::shoppingLists() const
{
    return m_cboShoppingLists;
}

QComboBox* frmAddToShoppingList::supplierList() const
{
    return m_cboSuppliers;
}

QComboBox* frmAddToShoppingList::aisleList() const
{
    return m_cboAisles;
}

QComboBox* frmAddToShoppingList::couponList() const
{
    return m_cboCoupons;
}

// The order matters: the ingredient must be known before listSuppliers and proposeQuantity use it,
// the aisles must be listed before the caller's aisle is looked up, and the unit entry leaves its
// loading state only when its values are in.
void frmAddToShoppingList::readInputs()
{
    setWindowTitle(services().text(kShoppingCaption));
    m_lblTitle->setText(services().text(kShoppingTitle));
    okButton()->setCaption(services().text(kShoppingOkText));
    TW3Lib::Application* application = library().application();
    ::Parameters* bag = parameters();
    if (!application || !bag)
        throw std::runtime_error("the dialog has no server or no bag");
    flattenCombos({m_cboShoppingLists, m_cboSuppliers, m_cboCoupons, m_cboAisles});
    // Without the measure system, the ingredient or the override flag the dialog is not
    // shown and answers cancelled.
    basIngredients::PrepareUnitEntry(m_untInfo,
                                     Vb::CLng(bag->Item(QStringLiteral("MeasureSystem")).Value()));
    // Borrowed from the bag, not owned. The bag is cleared in storeValues, which therefore does
    // without the ingredient.
    m_ingredient = qobject_cast<TW3Lib::Ingredient*>(
        bag->Item(QStringLiteral("Ingredient")).Value().value<QObject*>());
    if (!m_ingredient)
        throw std::runtime_error("the dialog needs an ingredient");
    {
        // Keeps aisleChosen from loading a record for a row that only the filling made current.
        // The reset to -1 happens under the same block.
        const QSignalBlocker quiet(m_cboAisles);
        Panels::basCombos::FillCombo(m_cboAisles, application->Aisles());
        m_cboAisles->setCurrentIndex(-1);
    }
    listSuppliers();
    m_lists = SearchLists::Run(application, kShoppingListStatement);
    SearchLists::Fill(m_cboShoppingLists, m_lists.get(), QStringLiteral("Name"),
                      QStringLiteral("ID"));
    // Done with signals on, so that aisleChosen also loads the record into m_aisle. A missing
    // entry counts as -1 and, like 0, selects nothing; with 7 the row of aisle 7 is sought. An
    // error here is ignored, and the user can still pick the aisle.
    basIngredients::IgnoringErrors([&] {
        const QVariant aisle = bag->valueOr(QStringLiteral("AisleID"), -1);
        m_cboAisles->setCurrentIndex(
            Vb::CLng(aisle) > 0 ? Panels::basCombos::FindComboItem(m_cboAisles, aisle) : -1);
    });
    m_chkOverride->setChecked(Vb::CBool(bag->Item(QStringLiteral("OverrideInventory")).Value()));
    m_untInfo->setIngredient(m_ingredient);
    // The ingredient's kind decides both the caption of the weight and the actual units offered,
    // so the two always follow the same flag.
    const bool fluid = m_ingredient->IsFluid();
    m_untInfo->setWeightCaption(services().text(fluid ? kShoppingFluidWeight : kShoppingWeight));
    m_untInfo->FilterActualUnits(fluid);
    proposeQuantity();
    // The caller's remembered choice of the custom-measure filter, once the unit is in.
    basIngredients::IgnoringErrors([&] {
        const QVariant remembered = bag->valueOr(QStringLiteral("CustomMeasures"));
        if (remembered.isValid())
            m_untInfo->setCustomFilter(Vb::CBool(remembered));
    });
    m_untInfo->setIsLoading(false);
    // Called directly so that the buttons match the loaded values even if no signal reported them.
    updateButtons();
}

// The reorder quantity when the ingredient has one, with a note on where it comes from.
void frmAddToShoppingList::proposeQuantity()
{
    TW3Lib::Conversion* reorderUnit = m_ingredient->ReorderUnit();
    // A reorder unit with an id below 1 counts as none. With a valid one, quantity and unit are
    // both set and the function ends, so the notes on measures further down apply only when
    // nothing was proposed.
    if (reorderUnit && reorderUnit->ID() >= 1) {
        m_untInfo->setQuantity(m_ingredient->ReorderQuantity());
        m_untInfo->setUnitID(reorderUnit->ID());
        m_lblNote->setText(services().text(kReorderNote));
        return;
    }
    // No measures object and an empty one are treated alike. Quantity and unit are left as they
    // are on this path.
    TW3Lib::IngredientMeasures* measures = m_ingredient->Measures();
    m_lblNote->setText(
        services().text(measures && measures->Count() > 0 ? kMeasuresNote : kNoMeasuresNote));
}

// Every supplier, or with the box ticked those that sell the ingredient (a new ingredient has
// none, so all stay listed).
void frmAddToShoppingList::listSuppliers()
{
    TW3Lib::Application* application = library().application();
    // A new ingredient has id 0, which switches the carrier search off even with the box ticked.
    const qint32 ingredientId = m_ingredient ? m_ingredient->ID() : 0;
    const bool carriers = m_chkSuppliers->isChecked() && ingredientId != 0;
    m_suppliers =
        carriers ? SearchLists::Run(application, kCarrierStatement, QString::number(ingredientId))
                 : SearchLists::Run(application, kEverySupplierStatement);
    // The two statements name their columns differently, so the same flag that chose the statement
    // must choose the name and id columns.
    SearchLists::Fill(m_cboSuppliers, m_suppliers.get(),
                      carriers ? QStringLiteral("supplier_name") : QStringLiteral("Name"),
                      carriers ? QStringLiteral("supplier_id") : QStringLiteral("ID"));
}

void frmAddToShoppingList::carriersToggled()
{
    Platform::guardCommand("carriersToggled", "the command ends where it failed", [&] {
        Panels::ShoppingLineChoices::refillKeepingChoice(m_cboSuppliers,
                                                         [this] { listSuppliers(); });
        // The refill chose nothing by itself, so the choice is made known here.
        supplierChosen();
    });
}

// Brings everything that hangs on the supplier up to date: first the coupons, then the record,
// then the aisle. It is also called by carriersToggled, so it reads the choice from the combo
// instead of taking an index.
void frmAddToShoppingList::supplierChosen()
{
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    const qint32 supplierId = Panels::ShoppingLineChoices::chosenId(m_cboSuppliers);
    Panels::ShoppingLineChoices::refillKeepingText(m_cboCoupons, [&] {
        // A failing coupon search is ignored on its own, so the supplier record and the aisle are
        // still loaded below.
        basIngredients::IgnoringErrors([&] {
            m_coupons =
                SearchLists::Run(application, kCouponStatement, QString::number(supplierId));
            SearchLists::Fill(m_cboCoupons, m_coupons.get(), QStringLiteral("Code"),
                              QStringLiteral("ID"));
        });
    });
    // With no supplier chosen the old record must go, because storeValues would otherwise hand
    // over a supplier that is no longer selected. An empty m_supplier also locks OK.
    if (supplierId <= 0)
        m_supplier.reset();
    basIngredients::IgnoringErrors([&] {
        if (supplierId <= 0)
            return;
        m_supplier.reset(application->GetItem(TW3Lib::twItemType::Supplier, supplierId));
        TW3Lib::SupplierIngredient* line =
            m_ingredient
                ? Panels::ShoppingLineChoices::supplierLine(m_supplier.get(), m_ingredient->ID())
                : nullptr;
        if (!line)
            return; // a supplier that does not sell it leaves the aisle as it was
        const qint32 aisleId = line->AisleID();
        // The record is loaded here because the blocked signals keep aisleChosen from doing it. If
        // the supplier's line names aisle 12, m_aisle gets record 12 and the combo seeks the row
        // with id 12.
        m_aisle.reset(application->GetItem(TW3Lib::twItemType::Aisle, aisleId));
        const QSignalBlocker quiet(m_cboAisles);
        m_cboAisles->setCurrentIndex(
            aisleId > 0 ? Panels::basCombos::FindComboItem(m_cboAisles, aisleId) : -1);
    });
    updateButtons();
}

// With index -1 the record loaded before stays in m_aisle, but updateButtons tests the combo's
// index and keeps OK locked until an aisle is chosen again.
void frmAddToShoppingList::aisleChosen(int index)
{
    if (index >= 0) {
        basIngredients::IgnoringErrors([&] {
            TW3Lib::Application* application = library().application();
            m_aisle.reset(application ? application->GetItem(TW3Lib::twItemType::Aisle,
                                                             m_cboAisles->ItemData(index))
                                      : nullptr);
        });
    }
    updateButtons();
}

// OK needs a unit, a valid quantity, a list, a supplier with its record loaded, an aisle and a
// cost other than 0. The coupon is not asked for and so stays optional.
void frmAddToShoppingList::updateButtons()
{
    okButton()->setEnabledProperty(
        m_untInfo->UnitID() != 0 && m_untInfo->IsQuantityValid() &&
        m_cboShoppingLists->currentIndex() >= 0 && m_cboSuppliers->currentIndex() >= 0 &&
        m_supplier && m_cboAisles->currentIndex() >= 0 && m_untInfo->Cost().toDouble() != 0);
    // The override needs an actual unit and a weight above 0. Disabling the box leaves its tick in
    // place, so whoever reads it must test both states.
    m_chkOverride->setEnabled(m_untInfo->ActualUnitID() > 0 && m_untInfo->Weight().toDouble() > 0);
}

// The quantity as typed and the unit's abbreviation for exactly one, its plural otherwise.
QString frmAddToShoppingList::capacity() const
{
    return Panels::ShoppingLineChoices::capacity(library().application(), m_untInfo->UnitID(),
                                                 m_untInfo->Quantity());
}

void frmAddToShoppingList::storeValues()
{
    ::Parameters* bag = parameters();
    TW3Lib::Application* application = library().application();
    const int list = m_cboShoppingLists->currentIndex();
    if (!bag || !application || list < 0)
        throw std::runtime_error("no shopping list chosen");
    // The list record and the capacity text are fetched before the bag is cleared, so an error in
    // either leaves the caller's entries untouched.
    std::unique_ptr<QObject> shoppingList(
        application->GetItem(TW3Lib::twItemType::ShoppingList, m_cboShoppingLists->ItemData(list)));
    const QString lineCapacity = capacity();
    bag->Clear();
    bag->Add(QStringLiteral("CustomMeasures"), m_untInfo->CustomFilter());
    // A ticked but disabled box counts as not ticked.
    bag->Add(QStringLiteral("OverrideInventory"),
             m_chkOverride->isEnabled() && m_chkOverride->isChecked());
    // The bag entries hold plain pointers. The records still belong to the unique_ptrs at this
    // point and change owner in the loop at the end.
    bag->Add(QStringLiteral("ShoppingList"), QVariant::fromValue<QObject*>(shoppingList.get()));
    bag->Add(QStringLiteral("Supplier"), QVariant::fromValue<QObject*>(m_supplier.get()));
    bag->Add(QStringLiteral("Aisle"), QVariant::fromValue<QObject*>(m_aisle.get()));
    // The code itself goes back, not the id of the list entry, since a typed code has none.
    bag->Add(QStringLiteral("Coupon"), m_cboCoupons->currentText());
    bag->Add(QStringLiteral("Quantity"), m_untInfo->Quantity());
    bag->Add(QStringLiteral("UnitID"), m_untInfo->UnitID());
    bag->Add(QStringLiteral("Cost"), m_untInfo->Cost().toDouble());
    bag->Add(QStringLiteral("Capacity"), lineCapacity);
    // Weight and actual unit are extras: if reading one fails, its entry is missing from the bag
    // and the rest is still handed back.
    basIngredients::IgnoringErrors(
        [&] { bag->Add(QStringLiteral("Weight"), m_untInfo->Weight().toDouble()); });
    basIngredients::IgnoringErrors(
        [&] { bag->Add(QStringLiteral("ActualUnitID"), m_untInfo->ActualUnitID()); });
    // The records live on with the bag that hands them over.
    for (std::unique_ptr<QObject>* record : {&shoppingList, &m_supplier, &m_aisle}) {
        // The test is needed because setParent can't be called on a null record. After the release
        // the window holds no supplier or aisle, so the next updateButtons would lock OK until a
        // supplier is loaded again.
        if (*record)
            record->release()->setParent(bag);
    }
}

void frmAddToShoppingList::activated()
{
    m_cboShoppingLists->setFocus();
}
