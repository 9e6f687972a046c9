/*
 * Runs the dialog for one ingredient line, from the values in the caller's bag to the answer put
 * back into the same bag. The constructor places the controls and passes them to the base through
 * attach, and readInputs fills them before it opens the line for adding or editing. A newly chosen
 * ingredient then moves the aisle and the units along, and updateButtons decides again whether OK
 * is on. storeValues collects the answer from the controls, empties the bag and fills it anew, so
 * the opening values can be read only until then.
 */
#include "frmAddIngredient.h"

#include "basSuppliers.h"

#include <Aisle.h>
#include <DesignedControls.h>
#include <DialogBag.h>
#include <FlatButton.h>
#include <Ingredient.h>
#include <LibraryContext.h>
#include <Parameters.h>
#include <RecordMode.h>
#include <Results.h>
#include <SortedComboBox.h>
#include <Swallowed.h>
#include <TypeAheadCombo.h>
#include <UnitsForm.h>
#include <Variant.h>
#include <VbControls.h>

#include <QLabel>
#include <QSignalBlocker>
#include <map>
#include <stdexcept>

using Panels::DesignedControls::place;

namespace {

constexpr qint32 kLineHelp = 1267;

// The captions by caller, adding and changing; the design's own (those of a shopping line)
// for any other caller.
const std::map<QString, std::pair<Panels::IngredientLineDialog::Captions,
                                  Panels::IngredientLineDialog::Captions>>&
callersCaptions()
{
    // Built on the first call and kept from then on. In each pair the first triple is for adding
    // and the second for changing: "Supplier" gives 11115, 11116, 1029 when adding and 11052,
    // 11054, 1037 when changing.
    static const std::map<QString, std::pair<Panels::IngredientLineDialog::Captions,
                                             Panels::IngredientLineDialog::Captions>>
        captions{{QStringLiteral("Supplier"), {{11115, 11116, 1029}, {11052, 11054, 1037}}},
                 {QStringLiteral("ShoppingList"), {{8018, 8019, 1029}, {11052, 8020, 1037}}}};
    return captions;
}

} // namespace

namespace pnlSuppliers {

frmAddIngredient::frmAddIngredient(QWidget* parent)
    : Panels::IngredientLineDialog(basSuppliers::Library(), kLineHelp, Panels::RecordEdit, parent)
{
    auto* title = place<QLabel>(this, "lblTitle", QRect(8, 8, 305, 37), 11053);
    auto* ingredients = place<TypeAheadCombo>(this, "cboIngredients", QRect(112, 52, 205, 21));
    auto* aisles = place<SortedComboBox>(this, "cboAisles", QRect(112, 80, 205, 21));
    auto* units = place<UnitsForm>(this, "untInfo", QRect(8, 108, 309, 101));
    // The four controls have to exist before they are attached. The callback ignores its flag, so
    // the aisle and units are followed the same way whatever the base reports.
    attach(title, ingredients, aisles, units, [this](bool) { followChosenIngredient(); });
    setObjectName(QStringLiteral("frmAddIngredient"));
    VbControls::setTag(this, QStringLiteral("11015"));
    place<QLabel>(this, "lblIngredient", QRect(8, 56, 97, 13), 1040);
    place<QLabel>(this, "Label16", QRect(8, 84, 97, 17), 2614);
    helpButton()->setGeometry(8, 216, 77, 21);
    okButton()->setGeometry(156, 216, 77, 21);
    cancelButton()->setGeometry(240, 216, 77, 21);
    // The size is the design's measure divided by 15: 4860 / 15 = 324 wide and 3645 / 15 = 243
    // high, which leaves room below the buttons that end at 237.
    fixSize(4860 / 15, 3645 / 15);
    // QComboBox emits activated only when the user picks an item. Code that sets the aisle itself
    // has to see to the buttons, as followChosenIngredient and readInputs do with their closing
    // updateButtons.
    connect(aisles, &QComboBox::activated, this, &frmAddIngredient::updateButtons);
}

// ---- Opening ---------------------------------------------------------------------------------

void frmAddIngredient::readInputs()
{
    ::Parameters* bag = parameters();
    if (!bag || !library().application())
        throw std::runtime_error("the article dialog has no server or no bag");
    attachFlatLooks({aisleList()});
    prepareUnitEntry();
    // The aisles must be listed before the line is opened, because openEditing finds the line's
    // aisle by looking up its id in this list.
    fillAisles();
    // A bag that does not start with what the mode edits ends the show unseen, as cancelled.
    if (RecordMode() == Panels::RecordEdit)
        openEditing();
    else if (RecordMode() == Panels::RecordAdd)
        openAdding();
    Platform::guardLoadStep("the custom measures choice", "the unit entry keeps its own", [&] {
        const QVariant remembered = bag->valueOr(QStringLiteral("CustomMeasures"));
        if (remembered.isValid())
            unitEntry()->setCustomFilter(Vb::CBool(remembered));
    });
    // Loading ends only after the line's values and the measures choice are in place; the OK
    // button is then worked out from the filled controls.
    unitEntry()->setIsLoading(false);
    updateButtons();
}

// The lookup is exact, so "supplier" in small letters misses the "Supplier" entry. The fallback
// has one triple for both modes and does not look at editing.
void frmAddIngredient::showCallersCaptions(bool editing)
{
    const QString caller = Vb::CStr(parameters()->valueOr(QStringLiteral("Caller"), QString()));
    const auto found = callersCaptions().find(caller);
    if (found == callersCaptions().end())
        showCaptions({11015, 11053, 1029});
    else
        showCaptions(editing ? found->second.second : found->second.first);
}

void frmAddIngredient::openAdding()
{
    // The cast gives null for a missing entry and for an object of another type alike, so both end
    // the opening here.
    if (!qobject_cast<TW3Lib::Results*>(
            Panels::DialogBag::openingEntry(parameters(), "Ingredients")))
        throw std::runtime_error("the article dialog adds from no list of ingredients");
    showCallersCaptions(false);
}

void frmAddIngredient::openEditing()
{
    // A bag without "Fluid" counts as not fluid. The ingredient opened here goes to the unit entry
    // first, then the aisle is set, and the amount is restored last.
    TW3Lib::Ingredient* edited =
        openEdited(Vb::CBool(parameters()->valueOr(QStringLiteral("Fluid"), false)));
    showCallersCaptions(true);
    unitEntry()->setIngredient(edited);
    Panels::DialogBag::fillStep(*parameters(), "AisleID", Panels::DialogBag::NullValue::Skipped,
                                [this](const QVariant& id) {
                                    // The blocker keeps the box from signalling a choice the user
                                    // did not make. An id that is not in the list makes findData
                                    // return -1, which leaves no aisle chosen, and updateButtons
                                    // then keeps OK off.
                                    const QSignalBlocker quiet(aisleList());
                                    aisleList()->setCurrentIndex(
                                        aisleList()->findData(Vb::CLng(id)));
                                });
    restoreAmount();
}

// ---- The ingredient --------------------------------------------------------------------------

void frmAddIngredient::followChosenIngredient()
{
    TW3Lib::Ingredient* ingredient = chosenIngredient();
    if (ingredient) {
        Platform::guardLoadStep("the ingredient's aisle", "the aisle stays as it was", [&] {
            TW3Lib::Aisle* aisle = ingredient->Aisle();
            // Only an aisle with an id above 0 replaces the one shown; otherwise the user's
            // present choice stays.
            if (aisle && aisle->ID() > 0) {
                const QSignalBlocker quiet(aisleList());
                aisleList()->setCurrentIndex(aisleList()->findData(aisle->ID()));
            }
        });
    }
    // This runs without an ingredient too, so the units do not stay those of the previous one. The
    // buttons come last because they depend on the unit and quantity that these steps may change.
    showIngredientUnits(ingredient);
    Platform::guardLoadStep("the custom measures", "the unit list stays",
                            [this] { unitEntry()->ClickCustom(); });
    updateButtons();
}

// A line needs an ingredient the dialog holds, an aisle, a unit, a valid quantity and a cost
// other than 0.
void frmAddIngredient::updateButtons()
{
    // The shown index and the held ingredient are both asked for because storeValues throws when
    // either is missing. With a cost of 0 OK stays off, even if everything else is filled in.
    okButton()->setEnabledProperty(
        unitEntry()->Cost().toDouble() != 0 && unitEntry()->UnitID() != 0 &&
        ingredientBox()->shownIndex() >= 0 && chosenIngredient() &&
        aisleList()->currentIndex() >= 0 && unitEntry()->IsQuantityValid());
}

// ---- The answer ------------------------------------------------------------------------------

// Without an ingredient the dialog ends cancelled: the caller never reads a name as a record.
// The answer is built whole before the bag is emptied, so a failure leaves the caller's values.
void frmAddIngredient::storeValues()
{
    ::Parameters* bag = parameters();
    if (!bag || ingredientBox()->shownIndex() < 0 || !chosenIngredient())
        throw std::runtime_error("no ingredient chosen");
    // The ingredient travels as a QObject pointer, so a reader has to cast it back to its own
    // type. The aisle is given by the id kept as item data, not by the name shown.
    const std::vector<std::pair<QString, QVariant>> answer = {
        {QStringLiteral("Ingredient"), QVariant::fromValue<QObject*>(chosenIngredient())},
        {QStringLiteral("CustomMeasures"), unitEntry()->CustomFilter()},
        {QStringLiteral("AisleID"), aisleList()->ItemData(aisleList()->currentIndex())},
        {QStringLiteral("Quantity"), unitEntry()->Quantity()},
        {QStringLiteral("UnitID"), unitEntry()->UnitID()},
        {QStringLiteral("Cost"), unitEntry()->Cost().toDouble()},
    };
    bag->Clear();
    // The entries go in in the order of the list above, which makes "Ingredient" the first one in
    // the bag.
    for (const auto& [name, value] : answer)
        bag->Add(name, value);
    handOverAnswer(bag);
}

} // namespace pnlSuppliers
