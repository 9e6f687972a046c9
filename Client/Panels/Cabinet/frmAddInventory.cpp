/*
 * Collects the minimum and reorder levels of one ingredient and returns them in the parameter bag.
 * readInputs either leaves the fields empty for adding or fills them from the bag for a change.
 * The unit lists depend on both the ingredient and the typed quantity, so a change of either goes
 * through fillUnitLists and then updateButtons. The state of OK is the one test of completeness:
 * readyToConfirm relies on it before storeValues writes the answer.
 */
#include "frmAddInventory.h"

#include "DesignedControls.h"
#include "FlatButton.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "RecordMode.h"
#include "SortedComboBox.h"
#include "StripRows.h"
#include "TypeAheadCombo.h"
#include "Variant.h"
#include "basCabinet.h"
#include "basCombos.h"

#include <Application.h>
#include <Conversion.h>
#include <Ingredient.h>
#include <IngredientMeasure.h>
#include <IngredientMeasures.h>
#include <twEnums.h>

#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>
#include <stdexcept>

using Panels::DesignedControls::place;

namespace {

constexpr qint32 kInventoryHelpContext = 1063;
constexpr int kLevelMaxLength = 10;
// The designed width of a quantity box, kept in the strip. In the dialog 116 + 61 and a gap of 7
// put the unit list at 184.
constexpr int kLevelBoxWidth = 61;
// The ingredient and the levels need no more room than this along the strip.
constexpr int kWidestLevelRow = 320;

} // namespace

namespace pnlCabinet {

// Builds the controls at their dialog positions; layOutAlong may move them later, but the
// connections made here serve both layouts.
frmAddInventory::frmAddInventory(QWidget* parent)
    : Panels::DialogFrame(basCabinet::Library(), kInventoryHelpContext, parent),
      m_lblTitle(place<QLabel>(this, "lblTitle", QRect(8, 8, 309, 37))),
      m_cboIngredients(place<TypeAheadCombo>(this, "cboIngredients", QRect(116, 52, 201, 21))),
      m_txtMinimum(place<QLineEdit>(this, "txtMinimum", QRect(116, 80, 61, 21))),
      m_cboMinimum(place<SortedComboBox>(this, "cboMinimum", QRect(184, 80, 133, 21))),
      m_txtReorder(place<QLineEdit>(this, "txtReorder", QRect(116, 108, 61, 21))),
      m_cboReorder(place<SortedComboBox>(this, "cboReorder", QRect(184, 108, 133, 21)))
{
    place<QLabel>(this, "lblIngredient", QRect(8, 56, 104, 13), 1040);
    place<QLabel>(this, "lblMinimum", QRect(8, 84, 104, 13), 1107);
    place<QLabel>(this, "lblReorder", QRect(8, 112, 104, 13), 1106);
    m_lblTitle->setWordWrap(true);
    m_lblTitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QLineEdit* level : {m_txtMinimum, m_txtReorder})
        level->setMaxLength(kLevelMaxLength);
    // The server is looked up each time the list is asked for, so it need not exist while the
    // window is built.
    m_cboIngredients->setListSource([this]() -> TW3Lib::Results* {
        TW3Lib::Application* application = library().application();
        return application ? application->Ingredients() : nullptr;
    });
    helpButton()->setGeometry(8, 144, 77, 21);
    okButton()->setGeometry(156, 144, 77, 21);
    cancelButton()->setGeometry(240, 144, 77, 21);
    okButton()->setEnabledProperty(false);
    fixSize(324, 171);
    connect(m_cboIngredients, &TypeAheadCombo::textTyped, this,
            &frmAddInventory::followTypedIngredient);
    connect(m_cboIngredients, &QComboBox::activated, this, &frmAddInventory::followTypedIngredient);
    // The text decides between singular and plural unit names, so each edit refills the lists.
    // fillUnits silences them while it works, which is why updateButtons is called here as well.
    // textEdited comes only from typing; readInputs sets the texts from code and has to fill the
    // lists itself.
    for (QLineEdit* level : {m_txtMinimum, m_txtReorder})
        connect(level, &QLineEdit::textEdited, this, [this] {
            fillUnitLists();
            updateButtons();
        });
    for (SortedComboBox* units : {m_cboMinimum, m_cboReorder})
        connect(units, &QComboBox::currentIndexChanged, this, &frmAddInventory::updateButtons);
}

// Defined here, where Ingredient is a complete type, as the unique_ptr member needs for deleting
// it.
frmAddInventory::~frmAddInventory() = default;

int frmAddInventory::fieldsRightAlong(const QSize& room)
{
    // A narrow room ends the fields one edge before its right side; a wide one stops them 320 past
    // their left edge instead of stretching them.
    return std::min(room.width() - StripRows::kEdge, StripRows::kFieldLeft + kWidestLevelRow);
}

void frmAddInventory::layOutAlong(const QSize& room)
{
    m_lblTitle->hide();
    helpButton()->hide();
    const int right = fieldsRightAlong(room);
    // Captions are found by the object names given in the constructor; their rows must match those
    // of the fields placed below.
    const std::pair<const char*, int> captions[] = {
        {"lblIngredient", 0}, {"lblMinimum", 1}, {"lblReorder", 2}};
    for (const auto& [name, row] : captions)
        if (auto* label = findChild<QLabel*>(QLatin1String(name)))
            label->setGeometry(StripRows::caption(row));
    m_cboIngredients->setGeometry(StripRows::field(0, right));
    const std::pair<QLineEdit*, SortedComboBox*> levels[] = {{m_txtMinimum, m_cboMinimum},
                                                             {m_txtReorder, m_cboReorder}};
    int row = 1;
    for (const auto& [quantity, units] : levels) {
        const QRect field = StripRows::field(row++, right);
        quantity->setGeometry(field.x(), field.y(), kLevelBoxWidth, field.height());
        // The list takes what the quantity box leaves: a field 200 wide becomes a box of 61, a gap
        // of 7 and a list of 132.
        units->setGeometry(field.adjusted(kLevelBoxWidth + 7, 0, 0, 0));
    }
    okButton()->setGeometry(StripRows::okButton(room));
    cancelButton()->setGeometry(StripRows::cancelButton(room));
    setFixedSize(room);
}

// Changing needs the ingredient first, shown as the box's one entry and fixed.
void frmAddInventory::readInputs()
{
    // Only RecordEdit counts as changing; every other mode opens for adding.
    const bool editing = RecordMode() == Panels::RecordEdit;
    m_adding = !editing;
    setWindowTitle(services().text(editing ? 1110 : 1108));
    m_lblTitle->setText(services().text(editing ? 1111 : 1109));
    okButton()->setCaption(services().text(editing ? 1037 : 1029));
    ::Parameters* bag = parameters();
    // Adding takes no values from the bag here, though storeValues still needs one for the answer.
    if (!editing)
        return;
    if (!bag || bag->Count() == 0)
        throw std::runtime_error("the inventory dialog needs the ingredient first");
    // Taken by position, counted from 1, and still the caller's: m_ownIngredient stays empty, so
    // storeValues leaves its owner alone.
    m_ingredient = qobject_cast<TW3Lib::Ingredient*>(bag->Item(1).Value().value<QObject*>());
    if (!m_ingredient)
        throw std::runtime_error("the inventory dialog needs the ingredient first");
    m_cboIngredients->showOnly(m_ingredient->PurchaseAs(), m_ingredient->ID());
    m_cboIngredients->setEnabled(false);
    // A missing or Null level shows as an empty box, which keeps OK off until it is filled.
    const auto text = [bag](const char* name) {
        const QVariant value = bag->valueOr(QLatin1String(name));
        return Vb::isNull(value) || !value.isValid() ? QString() : Vb::CStr(value);
    };
    m_txtMinimum->setText(text("MinimumQty"));
    m_txtReorder->setText(text("ReorderQty"));
    // Follows the quantities, which decide the unit names, and precedes the selection below, which
    // needs filled lists.
    fillUnitLists();
    // A unit missing from the bag is looked up as 0, an ID that fillUnits never lists.
    for (const auto& [units, name] :
         {std::pair{m_cboMinimum, "MinimumUnitID"}, std::pair{m_cboReorder, "ReorderUnitID"}})
        units->setCurrentIndex(
            Panels::basCombos::FindComboItem(units, bag->valueOr(QLatin1String(name), 0)));
    updateButtons();
}

// Starts in the first field open to the user, as the ingredient box is disabled for a change.
void frmAddInventory::activated()
{
    (m_adding ? static_cast<QWidget*>(m_cboIngredients) : m_txtMinimum)->setFocus();
    updateButtons();
}

void frmAddInventory::followTypedIngredient()
{
    // Text that matches no entry gives the ID 0 and so clears the choice. While the ID stays the
    // same, the ingredient is not read again.
    const int shown = m_cboIngredients->shownIndex();
    const qint32 id = shown >= 0 ? m_cboIngredients->ItemData(shown) : 0;
    if (!(m_ingredient && m_ingredient->ID() == id)) {
        TW3Lib::Application* application = library().application();
        // Deletes the ingredient read before, so m_ingredient is set anew before the unit lists
        // are refilled from it.
        m_ownIngredient.reset(id > 0 && application
                                  ? qobject_cast<TW3Lib::Ingredient*>(
                                        application->GetItem(TW3Lib::twItemType::Ingredient, id))
                                  : nullptr);
        m_ingredient = m_ownIngredient.get();
        fillUnitLists();
    }
    updateButtons();
}

void frmAddInventory::fillUnitLists()
{
    fillUnits(m_cboMinimum, m_txtMinimum);
    fillUnits(m_cboReorder, m_txtReorder);
}

void frmAddInventory::fillUnits(SortedComboBox* units, const QLineEdit* quantity)
{
    // Remembered by unit ID, not by position, because the list is about to be emptied and may come
    // back in another order or for another ingredient.
    const QVariant chosen = units->currentIndex() >= 0 ? units->currentData() : QVariant();
    // Clearing and refilling would otherwise call updateButtons on a half-filled list. Callers
    // therefore run updateButtons themselves afterwards.
    const QSignalBlocker quiet(units);
    units->setUpdatesEnabled(false);
    units->clear();
    // Both 1 and 1.0 give the abbreviation, while 0.5, 2 or an empty box gives the plural.
    const bool single = Vb::Val(quantity->text()) == 1;
    if (TW3Lib::IngredientMeasures* measures = m_ingredient ? m_ingredient->Measures() : nullptr) {
        for (TW3Lib::IngredientMeasure* measure : *measures) {
            // Measures without a unit, or whose unit has no positive ID, are left out. With no
            // ingredient the list stays empty.
            TW3Lib::Conversion* unit = measure ? measure->Unit() : nullptr;
            if (unit && unit->ID() > 0)
                units->AddItem(single ? unit->Abbr() : unit->Plural(), unit->ID());
        }
    }
    units->setCurrentIndex(chosen.isValid() ? Panels::basCombos::FindComboItem(units, chosen) : -1);
    units->setUpdatesEnabled(true);
}

// Both levels above 0 with a unit each, for a chosen ingredient.
void frmAddInventory::updateButtons()
{
    // An empty or zero level fails the test, and so does a unit that went missing when the
    // ingredient changed.
    okButton()->setEnabledProperty(
        m_ingredient && Vb::Val(m_txtMinimum->text()) > 0 && Vb::Val(m_txtReorder->text()) > 0 &&
        m_cboMinimum->currentIndex() >= 0 && m_cboReorder->currentIndex() >= 0);
}

bool frmAddInventory::readyToConfirm()
{
    // Whatever changes a field must have called updateButtons by now, or this answers from an old
    // state.
    return okButton()->isEnabled();
}

void frmAddInventory::storeValues()
{
    ::Parameters* bag = parameters();
    if (!bag || !m_ingredient)
        throw std::runtime_error("no ingredient or no bag for the answer");
    // The bag now turns from input to answer; the ingredient goes in first, where readInputs looks
    // for it on a change.
    bag->Clear();
    // An ingredient this window read goes to the caller as the bag's child.
    if (m_ownIngredient && m_ownIngredient.get() == m_ingredient)
        m_ownIngredient.release()->setParent(bag);
    bag->Add(QStringLiteral("Ingredient"), QVariant::fromValue<QObject*>(m_ingredient.data()));
    bag->Add(QStringLiteral("MinimumQty"), m_txtMinimum->text());
    // The list carries the unit ID as its data, and OK needs a selection in both lists, so there
    // is a unit to read.
    bag->Add(QStringLiteral("MinimumUnitID"), m_cboMinimum->currentData().toInt());
    bag->Add(QStringLiteral("ReorderQty"), m_txtReorder->text());
    bag->Add(QStringLiteral("ReorderUnitID"), m_cboReorder->currentData().toInt());
}

} // namespace pnlCabinet
