/*
 * Adds or edits one shopping line: an ingredient with its supplier, aisle, coupon, unit and
 * quantity. readInputs fills the lists and then opens in one of the two modes, taking its values
 * from the parameter bag. After that, choices pass down a chain: the ingredient sets aisle,
 * suppliers and units, and the supplier sets coupons and aisle. The supplier and aisle records in
 * use are held in m_supplier and m_aisle, apart from what the lists show. storeValues replaces the
 * bag's content with the answer and gives those two records to the bag.
 */
#include "frmAddIngredient.h"

#include "basShopping.h"

#include <Aisle.h>
#include <Application.h>
#include <Conversion.h>
#include <DesignedControls.h>
#include <DialogBag.h>
#include <FlatButton.h>
#include <Helper.h>
#include <Ingredient.h>
#include <IngredientMeasure.h>
#include <IngredientMeasures.h>
#include <LibraryContext.h>
#include <Options.h>
#include <Parameters.h>
#include <ResultRow.h>
#include <Results.h>
#include <Search.h>
#include <ShoppingLineChoices.h>
#include <SortedComboBox.h>
#include <Supplier.h>
#include <SupplierIngredient.h>
#include <SupplierIngredients.h>
#include <Swallowed.h>
#include <TypeAheadCombo.h>
#include <UnitsForm.h>
#include <Variant.h>
#include <VbControls.h>
#include <twEnums.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <stdexcept>

using Panels::DesignedControls::place;

namespace {

constexpr qint32 kShopItemHelp = 1263;
constexpr qint32 kShopItemCaption = 11015;
constexpr Panels::IngredientLineDialog::Captions kShopItemAdding{8018, 8019, 1029};
constexpr Panels::IngredientLineDialog::Captions kShopItemEditing{11052, 8020, 1037};
constexpr qint32 kShopItemReorderNote = 8180;
constexpr qint32 kShopItemMeasuresNote = 8181;
constexpr qint32 kShopItemNoMeasuresNote = 8182;
// These three ids name search statements, not labels: statementWithId has them translated with an
// id filled in, and runListSearch runs the result.
constexpr qint32 kShopItemCoupons = 40550;
constexpr qint32 kShopItemAllSuppliers = 40551;
constexpr qint32 kShopItemCarriers = 40552;

} // namespace

namespace pnlShopping {

frmAddIngredient::frmAddIngredient(QWidget* parent)
    : Panels::IngredientLineDialog(basShopping::Library(), kShopItemHelp, basShopping::kRecordEdit,
                                   parent)
{
    auto* title = place<QLabel>(this, "lblTitle", QRect(8, 8, 309, 48), 11053);
    auto* ingredients = place<TypeAheadCombo>(this, "cboIngredients", QRect(112, 62, 205, 21));
    m_chkSuppliers = place<QCheckBox>(this, "chkSuppliers", QRect(112, 90, 205, 17), 8136);
    m_cboSuppliers = place<SortedComboBox>(this, "cboSuppliers", QRect(112, 114, 205, 21));
    auto* aisles = place<SortedComboBox>(this, "cboAisles", QRect(112, 142, 205, 21));
    m_cboCoupons = place<SortedComboBox>(this, "cboCoupons", QRect(112, 170, 205, 21));
    auto* units = place<UnitsForm>(this, "untInfo", QRect(8, 202, 309, 101));
    m_chkOverride = place<QCheckBox>(this, "chkOverride", QRect(112, 304, 205, 17), 8144);
    m_lblNote = place<QLabel>(this, "lblNote", QRect(8, 328, 309, 62));
    // The base class gets the controls it shares with this dialog, so they must have been placed
    // before; its callback leads into followChosenIngredient.
    attach(title, ingredients, aisles, units,
           [this](bool changed) { followChosenIngredient(changed); });
    setObjectName(QStringLiteral("frmAddIngredient"));
    VbControls::setTag(this, QString::number(kShopItemCaption));
    place<QLabel>(this, "lblIngredient", QRect(8, 66, 97, 13), 1040);
    place<QLabel>(this, "lblSupplier", QRect(8, 118, 97, 17), 2567);
    place<QLabel>(this, "lblAisle", QRect(8, 146, 97, 17), 2613);
    place<QLabel>(this, "lblCoupon", QRect(8, 174, 97, 17), 11222);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    m_lblNote->setWordWrap(true);
    m_lblNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (SortedComboBox* list : {m_cboSuppliers, m_cboCoupons})
        list->setSorted(true);
    // A coupon that is not on the list can be typed in, and NoInsert keeps Enter from adding the
    // typed text to the entries.
    m_cboCoupons->setEditable(true);
    m_cboCoupons->setInsertPolicy(QComboBox::NoInsert);
    helpButton()->setGeometry(8, 398, 77, 21);
    okButton()->setGeometry(156, 398, 77, 21);
    cancelButton()->setGeometry(240, 398, 77, 21);
    fixSize(324, 425);
    // The clicked signal comes from the user's click and not from setChecked, so ticking the box
    // in code does not start a search.
    connect(m_chkSuppliers, &QCheckBox::clicked, this, [this] {
        Platform::guardCommand("chkSuppliers", "the list keeps what it shows",
                               [this] { listSuppliers(); });
    });
    // Selecting an entry in code does not send activated. Code that does so and wants the
    // follow-up has to call supplierChosen or aisleChosen itself, as restoreEditedLine does.
    connect(m_cboSuppliers, &QComboBox::activated, this, &frmAddIngredient::supplierChosen);
    connect(aisles, &QComboBox::activated, this, &frmAddIngredient::aisleChosen);
}

frmAddIngredient::~frmAddIngredient() = default;

// ---- Opening ---------------------------------------------------------------------------------

void frmAddIngredient::readInputs()
{
    ::Parameters* bag = parameters();
    if (!bag || !library().application())
        throw std::runtime_error("the line dialog has no server or no bag");
    attachFlatLooks({m_cboSuppliers, m_cboCoupons, aisleList()});
    prepareUnitEntry();
    // The aisles and suppliers are listed before the mode is opened, because restoring an edited
    // line looks up its ids in the filled lists.
    fillAisles();
    runSupplierSearch();
    // A bag that does not start with what the mode edits ends the show unseen, as cancelled.
    if (editing())
        openEditing();
    else
        openAdding();
    m_chkOverride->setChecked(Vb::CBool(bag->valueOr(QStringLiteral("OverrideInventory"), false)));
    // The caller's remembered filter; for an edited line only when its unit is one of the
    // ingredient's own measures.
    TW3Lib::Ingredient* edited = chosenIngredient();
    if (edited)
        unitEntry()->setIngredient(edited);
    Platform::guardLoadStep("the custom measures choice", "the unit entry keeps its own", [&] {
        const QVariant remembered = bag->valueOr(QStringLiteral("CustomMeasures"));
        // A missing entry leaves the filter alone. With no ingredient chosen yet the remembered
        // value is applied as it is.
        if (remembered.isValid() && (!edited || edited->HasCustomMeasure(unitEntry()->UnitID())))
            unitEntry()->setCustomFilter(Vb::CBool(remembered));
    });
    // Loading ends only after the opening values are in, and the buttons are judged last from the
    // finished state.
    unitEntry()->setIsLoading(false);
    updateButtons();
}

void frmAddIngredient::openAdding()
{
    // A missing entry and one of another type both end as null, and the throw then stops the
    // opening.
    m_ingredients = qobject_cast<TW3Lib::Results*>(
        Panels::DialogBag::openingEntry(parameters(), "Ingredients"));
    if (!m_ingredients)
        throw std::runtime_error("the line dialog adds from no list of ingredients");
    showCaptions(kShopItemAdding);
}

void frmAddIngredient::openEditing()
{
    auto* edited = qobject_cast<TW3Lib::Ingredient*>(
        Panels::DialogBag::openingEntry(parameters(), "Ingredient"));
    if (!edited)
        throw std::runtime_error("the line dialog edits no ingredient");
    openEdited(edited->IsFluid());
    showCaptions(kShopItemEditing);
    // Comes after the ingredient is opened, since the supplier step inside it asks for the chosen
    // ingredient to find the aisle.
    restoreEditedLine();
}

// Each value of the line on its own: one that is missing or cannot be read is not restored.
void frmAddIngredient::restoreEditedLine()
{
    ::Parameters& bag = *parameters();
    // The supplier has to be restored before the aisle: supplierChosen may select the supplier's
    // own aisle, and the line's stored aisle must then replace it. If the supplier has aisle 7 and
    // the line was saved with 3, the list goes to 7 and ends at 3.
    Panels::DialogBag::fillStep(bag, "SupplierID", Panels::DialogBag::NullValue::Skipped,
                                [this](const QVariant& id) {
                                    // The entries carry record ids as their data. A supplier no
                                    // longer listed leaves the box unselected and skips the
                                    // follow-up.
                                    const int found = m_cboSuppliers->findData(Vb::CLng(id));
                                    if (found < 0)
                                        return;
                                    m_cboSuppliers->setCurrentIndex(found);
                                    supplierChosen();
                                });
    Panels::DialogBag::fillStep(bag, "AisleID", Panels::DialogBag::NullValue::Skipped,
                                [this](const QVariant& id) {
                                    const int found = aisleList()->findData(Vb::CLng(id));
                                    if (found < 0)
                                        return;
                                    aisleList()->setCurrentIndex(found);
                                    aisleChosen();
                                });
    // Set as text and not by lookup, so a coupon that the supplier's list lacks is restored too.
    Panels::DialogBag::fillStep(
        bag, "Coupon", Panels::DialogBag::NullValue::Skipped,
        [this](const QVariant& coupon) { m_cboCoupons->setEditText(Vb::CStr(coupon)); });
    restoreAmount();
}

// ---- The ingredient --------------------------------------------------------------------------

// What follows every leave of the ingredient box, for the ingredient chosen now: its aisle,
// the suppliers that sell it, its units and what to buy of it.
void frmAddIngredient::followChosenIngredient(bool changed)
{
    TW3Lib::Ingredient* ingredient = chosenIngredient();
    // What the user chose for this ingredient (its aisle, its amount) stays when the box is
    // only left again.
    if (ingredient && changed) {
        Platform::guardLoadStep("the ingredient's aisle", "the aisle stays as it was", [&] {
            // An ingredient without an aisle counts as id 0, and any id below 1 clears the list's
            // selection.
            TW3Lib::Aisle* aisle = ingredient->Aisle();
            const qint32 aisleId = aisle ? aisle->ID() : 0;
            if (aisleId < 1) {
                const QSignalBlocker quiet(aisleList());
                aisleList()->setCurrentIndex(-1);
                return;
            }
            selectAisle(aisleId);
        });
    }
    // Only the ticked box ties the supplier list to the ingredient; the full list need not be read
    // again. This runs after the aisle step, so the aisle of a supplier that sells the ingredient
    // wins over the ingredient's own.
    if (m_chkSuppliers->isChecked()) {
        Platform::guardLoadStep("the ingredient's suppliers", "the supplier list stays",
                                [this] { listSuppliers(); });
    }
    showIngredientUnits(ingredient);
    if (ingredient && changed) {
        Platform::guardLoadStep("the reorder quantity", "the amount stays as it was",
                                [&] { proposeQuantity(ingredient); });
    }
    Platform::guardLoadStep("the custom measures", "the unit list stays", [&] {
        // An ingredient without measures of its own is bought in any unit.
        TW3Lib::IngredientMeasures* measures = ingredient ? ingredient->Measures() : nullptr;
        // Switches the custom filter off before ClickCustom below is called, so that call works
        // with the corrected setting.
        if (ingredient && (!measures || measures->Count() == 0))
            unitEntry()->setCustomFilter(false);
        unitEntry()->ClickCustom();
    });
    // Left until the filter has been dealt with. It does not compete with proposeQuantity, because
    // offerOwnUnit gives up as soon as there is a reorder unit.
    if (ingredient && changed) {
        Platform::guardLoadStep("the ingredient's own unit", "the unit stays as it was",
                                [&] { offerOwnUnit(ingredient); });
    }
    updateButtons();
}

// Without a reorder unit, the unit first offered is the ingredient's own: its default
// measure's, else the each of what is counted (apples by the each, not the teaspoon), else
// its first measure's.
void frmAddIngredient::offerOwnUnit(TW3Lib::Ingredient* ingredient)
{
    constexpr qint32 kEachUnit = 124;
    TW3Lib::Conversion* reorderUnit = ingredient->ReorderUnit();
    TW3Lib::IngredientMeasures* measures = ingredient->Measures();
    // A reorder unit has already been set by proposeQuantity and must not be replaced; without
    // measures there is nothing to offer.
    if ((reorderUnit && reorderUnit->ID() > 0) || !measures || measures->Count() == 0)
        return;
    TW3Lib::IngredientMeasure* own = measures->Default();
    // With the measures cup and each and no default, the each is offered even though cup comes
    // first. With only cup and slice, the choice falls to item 1, the cup.
    if (!own)
        own = measures->ItemByUnitID(kEachUnit);
    unitEntry()->setUnitID((own ? own : measures->item(1))->UnitID());
}

void frmAddIngredient::proposeQuantity(TW3Lib::Ingredient* ingredient)
{
    TW3Lib::Conversion* reorderUnit = ingredient->ReorderUnit();
    // Quantity and unit are proposed together or not at all. Without a reorder unit the amount
    // stays as it is and only the note changes.
    if (reorderUnit && reorderUnit->ID() > 0) {
        unitEntry()->setQuantity(ingredient->ReorderQuantity());
        unitEntry()->setUnitID(reorderUnit->ID());
        m_lblNote->setText(services().text(kShopItemReorderNote));
        return;
    }
    TW3Lib::IngredientMeasures* measures = ingredient->Measures();
    // The note depends on whether the ingredient has measures of its own; a null collection counts
    // as none.
    m_lblNote->setText(services().text(
        measures && measures->Count() > 0 ? kShopItemMeasuresNote : kShopItemNoMeasuresNote));
}

// ---- Suppliers, coupons and aisles -----------------------------------------------------------

QString frmAddIngredient::statementWithId(qint32 textId, qint32 id) const
{
    // Without a helper the statement is empty, which runListSearch answers with null before it
    // touches the list.
    Resource::Helper* helper = library().helper();
    if (!helper)
        return QString();
    // Only a whole number goes into the statement; the search runs it only when it is one
    // statement that reads.
    return helper->Translate(textId, nullptr, QString(), false, QString::number(id));
}

std::unique_ptr<TW3Lib::Search> frmAddIngredient::runListSearch(const QString& statement,
                                                                SortedComboBox* list,
                                                                const QString& textColumn,
                                                                const QString& idColumn)
{
    TW3Lib::Application* application = library().application();
    // These early returns leave the old entries in place, because the list is cleared only when a
    // search starts.
    if (!application || statement.isEmpty())
        return nullptr;
    std::unique_ptr<TW3Lib::Search> search(
        application->NewSearch(TW3Lib::twSearchCustom, statement, false));
    if (!search)
        return nullptr;
    // Holds back the list's signals until the method returns, so neither the refill nor the
    // cleared selection below looks like a change to listeners.
    const QSignalBlocker quiet(list);
    // Receiver of the connections below. It is destroyed on return and takes them with it, which
    // matters because the returned search lives on while the row handler refers to arguments of
    // this call.
    QObject context;
    connect(search.get(), &TW3Lib::Search::StartSearchEvent, &context, [list](qint32) {
        list->setUpdatesEnabled(false);
        list->clear();
    });
    TW3Lib::Search* running = search.get();
    connect(search.get(), &TW3Lib::Search::SearchProgress, &context,
            [&, list, running](const QVariant& index, bool* cancel, qint32) {
                // The handler runs once per progress signal and takes the row at the reported
                // index. If the third of five rows cannot be read, the two before it stay listed
                // and the search is asked to stop.
                const auto row = TW3Lib::ResultRow::at(running->Results(), index);
                bool read = static_cast<bool>(row);
                if (read) {
                    try {
                        // Both values are converted before the entry is added, so a row with an
                        // unreadable id leaves no half-made entry.
                        list->AddItem(Vb::CStr(row.value(textColumn)),
                                      Vb::CLng(row.value(idColumn)));
                    } catch (const std::exception&) {
                        read = false;
                    }
                }
                if (!read && cancel)
                    *cancel = true; // a row that cannot be read ends the list there
            });
    connect(search.get(), &TW3Lib::Search::EndSearch, &context,
            [list] { list->setUpdatesEnabled(true); });
    search->StartSearch(true, true);
    // Repeated here so that the list is drawn again even if the end signal did not come.
    list->setUpdatesEnabled(true);
    // The search leaves nothing selected; putting back an earlier choice or text is up to the
    // caller, as in listSuppliers and supplierChosen.
    list->setCurrentIndex(-1);
    return search;
}

void frmAddIngredient::runSupplierSearch()
{
    const int shown = ingredientBox()->shownIndex();
    // The narrower list needs both the ticked box and a shown ingredient entry to take the id
    // from; otherwise all suppliers are listed.
    const bool carriers = shown >= 0 && m_chkSuppliers->isChecked();
    if (carriers) {
        // The two statements name their result columns differently, so each search is given its
        // own pair.
        m_suppliers = runListSearch(
            statementWithId(kShopItemCarriers, ingredientBox()->ItemData(shown)), m_cboSuppliers,
            QStringLiteral("Supplier_Name"), QStringLiteral("Supplier_ID"));
    } else {
        m_suppliers = runListSearch(statementWithId(kShopItemAllSuppliers, 0), m_cboSuppliers,
                                    QStringLiteral("Name"), QStringLiteral("ID"));
    }
}

void frmAddIngredient::listSuppliers()
{
    // Refilling can lose the chosen supplier, for example when the new ingredient is not sold by
    // it. The follow-up is therefore run each time to bring coupons and aisle in line with what is
    // selected now.
    Panels::ShoppingLineChoices::refillKeepingChoice(m_cboSuppliers,
                                                     [this] { runSupplierSearch(); });
    supplierChosen();
}

// The coupons of the supplier, the coupon text kept; the supplier's aisle for the ingredient
// when it sells it. Each step goes on past a failure of the one before.
void frmAddIngredient::supplierChosen()
{
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    const qint32 supplierId = Panels::ShoppingLineChoices::chosenId(m_cboSuppliers);
    // Coupons are read even without a supplier, using the id that stands for no choice, and the
    // text in the box is kept across the refill.
    Panels::ShoppingLineChoices::refillKeepingText(m_cboCoupons, [&] {
        Platform::guardLoadStep("the supplier's coupons", "the coupon list stays", [&] {
            m_coupons = runListSearch(statementWithId(kShopItemCoupons, supplierId), m_cboCoupons,
                                      QStringLiteral("Code"), QStringLiteral("ID"));
        });
    });
    // Dropped outside the guarded step, so storeValues does not hand over a supplier that is no
    // longer chosen.
    if (supplierId <= 0)
        m_supplier.reset();
    Platform::guardLoadStep("the supplier's aisle", "the aisle stays as it was", [&] {
        if (supplierId <= 0)
            return;
        m_supplier.reset(application->GetItem(TW3Lib::twItemType::Supplier, supplierId));
        // The search for the ingredient among the supplier's lines needs both of them; without an
        // ingredient there is no line and the aisle is kept.
        TW3Lib::SupplierIngredient* line =
            chosenIngredient() ? Panels::ShoppingLineChoices::supplierLine(m_supplier.get(),
                                                                           chosenIngredient()->ID())
                               : nullptr;
        if (line) {
            // The supplier's aisle replaces the one shown: with aisle 3 selected and a line in
            // aisle 7, the list moves to 7. An aisle id of 0 on that line clears the choice.
            selectAisle(line->AisleID());
        } else if (auto* aisle = qobject_cast<TW3Lib::Aisle*>(m_aisle.get())) {
            // selectAisle takes the id by value, so it can replace the very record the id was read
            // from.
            selectAisle(aisle->ID()); // a supplier that does not sell it keeps the aisle
        }
    });
    updateButtons();
}

// The aisle of that id chosen and selected; for an id the list lacks (0 among them) the list
// has no selection.
void frmAddIngredient::selectAisle(qint32 aisleId)
{
    TW3Lib::Application* application = library().application();
    // The record is replaced before the list is moved. An id of 0 or less drops the record as
    // well, so no aisle is handed over.
    m_aisle.reset(aisleId > 0 && application
                      ? application->GetItem(TW3Lib::twItemType::Aisle, aisleId)
                      : nullptr);
    const QSignalBlocker quiet(aisleList());
    aisleList()->setCurrentIndex(aisleId > 0 ? aisleList()->findData(aisleId) : -1);
}

void frmAddIngredient::aisleChosen()
{
    const int chosen = aisleList()->currentIndex();
    // Only the record is fetched here, since the list already shows the entry; with nothing
    // selected the held aisle is not changed.
    if (chosen >= 0) {
        Platform::guardLoadStep("the chosen aisle", "the aisle stays as it was", [&] {
            TW3Lib::Application* application = library().application();
            if (application)
                m_aisle.reset(
                    application->GetItem(TW3Lib::twItemType::Aisle, aisleList()->ItemData(chosen)));
        });
    }
    updateButtons();
}

// A line needs an ingredient, a unit and a quantity; the shop, the aisle and the cost are
// optional: a cook who has entered no shop and no price still buys things.
void frmAddIngredient::updateButtons()
{
    // All three must hold together: with a unit and an ingredient but a quantity that is not
    // valid, OK stays off. The methods that change a choice call this at their end for that
    // reason.
    okButton()->setEnabledProperty(unitEntry()->UnitID() != 0 &&
                                   ingredientBox()->shownIndex() >= 0 &&
                                   unitEntry()->IsQuantityValid());
    // Overriding needs a unit id above 0 and a weight above 0. Disabling the box does not remove
    // its tick, so storeValues checks both states.
    m_chkOverride->setEnabled(unitEntry()->ActualUnitID() > 0 &&
                              unitEntry()->Weight().toDouble() > 0);
}

// ---- The answer ------------------------------------------------------------------------------

// The quantity as typed and the unit's abbreviation for exactly one, its plural otherwise.
QString frmAddIngredient::capacity() const
{
    return Panels::ShoppingLineChoices::capacity(library().application(), unitEntry()->UnitID(),
                                                 unitEntry()->Quantity());
}

// Without a selected ingredient entry the dialog ends cancelled; the answer is built whole
// before the bag is emptied, so a failure leaves the caller's values.
void frmAddIngredient::storeValues()
{
    ::Parameters* bag = parameters();
    if (!bag || ingredientBox()->shownIndex() < 0)
        throw std::runtime_error("no ingredient entry selected");
    // When an entry is shown but there is no ingredient object, the method leaves here and the bag
    // keeps the caller's values.
    if (!chosenIngredient())
        return;
    const QString lineCapacity = capacity();
    // The three records go in as pointers, not copies. Without a chosen supplier or aisle the
    // entry is still present and holds a null pointer.
    const std::vector<std::pair<QString, QVariant>> answer = {
        {QStringLiteral("Ingredient"), QVariant::fromValue<QObject*>(chosenIngredient())},
        {QStringLiteral("CustomMeasures"), unitEntry()->CustomFilter()},
        {QStringLiteral("OverrideInventory"),
         m_chkOverride->isEnabled() && m_chkOverride->isChecked()},
        {QStringLiteral("Supplier"), QVariant::fromValue<QObject*>(m_supplier.get())},
        {QStringLiteral("Aisle"), QVariant::fromValue<QObject*>(m_aisle.get())},
        {QStringLiteral("Coupon"), m_cboCoupons->currentText()},
        {QStringLiteral("Quantity"), unitEntry()->Quantity()},
        {QStringLiteral("UnitID"), unitEntry()->UnitID()},
        {QStringLiteral("Cost"), unitEntry()->Cost().toDouble()},
        {QStringLiteral("Capacity"), lineCapacity},
    };
    // Nothing of the old content may remain beside the answer, and from here on the caller's
    // values are gone, so whatever reads them has to come before.
    bag->Clear();
    for (const auto& [name, value] : answer)
        bag->Add(name, value);
    // Called once the bag holds all the answer's entries.
    handOverAnswer(bag);
    // The supplier and aisle read here go with the bag too.
    for (std::unique_ptr<QObject>* record : {&m_supplier, &m_aisle}) {
        // The bag now points to these records, so they must outlive the dialog. release stops the
        // dialog from deleting them, and as children of the bag they are deleted together with it.
        if (*record)
            record->release()->setParent(bag);
    }
}

} // namespace pnlShopping
