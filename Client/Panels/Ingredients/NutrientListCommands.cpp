// The nutrient list panel's commands: the value commands of the menus, the serving, the daily
// value, Calculate and Clear All, and the link of the values to a USDA food or a recipe.
#include "LibraryContext.h"
#include "NutrientList.h"
#include "NutrientListGrid.h"
#include "Parameters.h"
#include "RecordMode.h"
#include "basMenu.h"

#include <Application.h>
#include <CommandBarButton.h>
#include <Component.h>
#include <Conversion.h>
#include <FlatButton.h>
#include <Hyperlink.h>
#include <Ingredient.h>
#include <IngredientMeasure.h>
#include <IngredientMeasures.h>
#include <KeyedActions.h>
#include <LifeGuard.h>
#include <Nutrient.h>
#include <Nutrients.h>
#include <Registry.h>
#include <Results.h>
#include <Search.h>
#include <Swallowed.h>
#include <Variant.h>
#include <twEnums.h>
#include <vbalGrid.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

using Platform::MessageAnswer;
using Platform::MessageRequest;
using TW3Lib::Nutrient;

namespace {

constexpr int kQuestionIcon = 32514;
// Unit ids that the serving box carries as item data. servingUnitChosen compares the chosen entry
// with them and passes one on to Servings when no measure supplies its own unit.
constexpr qint32 kMillilitre = 52;
constexpr qint32 kGram = 71;
constexpr qint32 kServing = 118;
constexpr int kCustomSearch = 0;
// The registry value under the panel's settings key that keeps Calculate's question on or off.
// Calculate writes "-1" for on and "0" for off.
const QString kNutrientsWarning = QStringLiteral("NutrientsWarning");
const QString kValueColumn = QStringLiteral("Value");
const QString kNameColumn = QStringLiteral("Name");
const QString kLevelColumn = QStringLiteral("Level");

// The dialogs answer through the same bag that carried their input, so a name such as "Value" is
// the preset before raiseForm and the answer after it.
QVariant bagValue(Parameters* bag, const char* name)
{
    return bag->Item(QString::fromLatin1(name)).Value();
}

// A row of a list and its fields are reached by member name: panels hold no recordset rows.
QObject* rowAt(TW3Lib::Results* rows, const QVariant& index)
{
    return rows ? Platform::Component::call(rows, QStringLiteral("Item"), {index}).value<QObject*>()
                : nullptr;
}

// A missing row or field gives an invalid QVariant rather than a zero or an empty text. The food
// search tests isValid() for this reason before it takes an id.
QVariant fieldOf(QObject* row, const QString& name)
{
    QObject* field =
        row ? Platform::Component::call(row, QStringLiteral("Item"), {name}).value<QObject*>()
            : nullptr;
    return field ? Platform::Component::property(field, QStringLiteral("Value")) : QVariant();
}

} // namespace

// ---- Menu commands ---------------------------------------------------------------------------

void NutrientList::ButtonClick(CommandBarButton* button)
{
    if (!button)
        return;
    Platform::guardCommand("nutrient list menu command", "the panel stays as it was", [&] {
        if (TW3Lib::Application* application = library().application())
            application->PlaySound(TW3Lib::twSoundClickMenu);
        // Builds the action of one view entry. Choosing the view that is already shown does
        // nothing, so the grid is not filled again for it.
        const auto view = [this](int asked) {
            return [this, asked] {
                if (m_grid->shown != asked)
                    setFilter(asked);
            };
        };
        Panels::runKeyed(button->Key(),
                         {
                             {"popNutrients_ChangeDV", [this] { ChangeDailyValue(); }},
                             {"popNutrients_Used", view(NutrientListGrid::ShowUsed)},
                             {"popNutrients_Common", view(NutrientListGrid::ShowCommon)},
                             {"popNutrients_All", view(NutrientListGrid::ShowAll)},
                             {"popNutLink_Unlink", [this] { UnlinkSource(); }},
                             {"popNutLink_Clear", [this] { ClearSource(); }},
                             {"popNutrientsItem_Edit", [this] { EditNutrient(); }},
                             {"popNutrientsItem_Add", [this] { AddNutrient(); }},
                             {"popNutrientsItem_Delete", [this] { DeleteNutrient(); }},
                         });
    });
}

// The coordinates arrive relative to the grid, so the grid's own position is added to place the
// menu within the panel: a click at (5, 20) in a grid at (10, 40) opens it at (15, 60).
void NutrientList::showRowMenu(int x, int y)
{
    keepFocusInside();
    if (vbalCommandBar* menu = services().hostMenu())
        Panels::basMenu::ShowPopupAt(this, menu, m_form.grdList->x() + x, m_form.grdList->y() + y,
                                     QStringLiteral("popNutrientsItem"));
}

void NutrientList::showViewMenu()
{
    keepFocusInside();
    if (vbalCommandBar* menu = services().hostMenu())
        Panels::basMenu::ShowPopupAt(this, menu, m_form.lnkView->x(),
                                     m_form.lnkView->y() + m_form.lnkView->height(),
                                     QStringLiteral("popNutrients"));
}

void NutrientList::showLinkMenu()
{
    keepFocusInside();
    const QWidget* button = m_form.cmdLinkRemove;
    // The button's position is relative to pbxNutrients, so both offsets are added, and the
    // button's height puts the menu directly beneath it.
    if (vbalCommandBar* menu = services().hostMenu())
        Panels::basMenu::ShowPopupAt(this, menu, m_form.pbxNutrients->x() + button->x(),
                                     m_form.pbxNutrients->y() + button->y() + button->height(),
                                     QStringLiteral("popNutLink"));
}

// The host hands a chosen command to the panel that holds the focus.
void NutrientList::keepFocusInside()
{
    // isAncestorOf is false for the panel itself and when nothing holds the focus, so in those
    // cases too the grid takes the focus. A focus on one of the panel's inner controls stays where
    // it is.
    if (!isAncestorOf(QApplication::focusWidget()))
        m_form.grdList->setFocus();
}

// ---- Single values ---------------------------------------------------------------------------

void NutrientList::AddNutrient()
{
    Parameters* bag = OwnParameters();
    bag->Clear();
    // The dialog gets the working copy itself, not the owner's values. The bag carries only a
    // pointer; m_tempNuts keeps the ownership.
    bag->Add(QStringLiteral("Nutrients"), QVariant::fromValue<QObject*>(m_tempNuts.get()));
    bag->Add(QStringLiteral("Value"), 0);
    // The panel can be destroyed while the dialog is open. The guard must be asked before any
    // member is touched after raiseForm; the other commands that open a dialog follow the same
    // order.
    const Platform::LifeGuard guard(this);
    const bool answered = raiseForm(QStringLiteral("FormAddNutrient"), Panels::RecordAdd);
    if (!guard.alive())
        return;
    if (answered) {
        Platform::guardCommand("add a nutrient value", "the values stay as they were", [&] {
            Nutrient* nutrient = m_tempNuts->ItemByNutrient(Vb::CLng(bagValue(bag, "NutrientID")));
            if (!nutrient)
                return;
            // The answer goes as text through the nutrient's own GetValueFromPercent and not
            // straight into setValue, so the nutrient decides what amount the entry means.
            // EditNutrient does the same.
            nutrient->setValue(nutrient->GetValueFromPercent(Vb::CStr(bagValue(bag, "Value"))));
            m_tempNuts->Recalculate(true);
            setChanged(true);
            // A nutrient outside the default set moves the panel to the used ones, unless the used
            // or all nutrients are shown already. Added in the common view it switches the filter;
            // added in the full view it only refills the grid.
            if (!nutrient->IsDefault() && m_grid->shown != NutrientListGrid::ShowUsed &&
                m_grid->shown != NutrientListGrid::ShowAll)
                setFilter(NutrientListGrid::ShowUsed);
            else
                m_grid->fill();
            // A value entered by hand no longer stands for the linked food or recipe. This status
            // is what Done goes by when it treats the owner's source.
            m_linkStatus = StatusCustom;
        });
    }
    enableItemCommands();
}

void NutrientList::EditNutrient()
{
    vbalGrid* grid = m_form.grdList;
    const int row = grid->SelectedRow();
    // Only a real nutrient row can be edited: row 0 or below means no selection, and group rows
    // and rows with level 0 are passed over. DeleteNutrient applies the same test the other way
    // round.
    if (row > 0 && !grid->RowIsGroup(row) && grid->CellItemData(row, kLevelColumn) > 0) {
        // The nutrient's id is the item data of the name column. It is read before the dialog
        // opens, so the edit goes to this nutrient whatever happens to the grid or its selection
        // meanwhile.
        const qint32 id = grid->CellItemData(row, kNameColumn);
        Parameters* bag = OwnParameters();
        bag->Clear();
        bag->Add(QStringLiteral("Nutrient"), Vb::CStr(grid->CellText(row, kNameColumn)));
        bag->Add(QStringLiteral("Value"), Vb::Val(Vb::CStr(grid->CellText(row, kValueColumn))));
        const Platform::LifeGuard guard(this);
        const bool answered = raiseForm(QStringLiteral("FormAddNutrient"), Panels::RecordEdit);
        if (!guard.alive())
            return;
        if (answered) {
            Platform::guardCommand("edit a nutrient value", "the values stay as they were", [&] {
                Nutrient* nutrient = m_tempNuts->ItemByNutrient(id);
                if (!nutrient)
                    return;
                nutrient->setValue(nutrient->GetValueFromPercent(Vb::CStr(bagValue(bag, "Value"))));
                m_tempNuts->Recalculate(true);
                setChanged(true);
                m_grid->fill();
                m_linkStatus = StatusCustom;
            });
        }
    }
    enableItemCommands();
}

void NutrientList::DeleteNutrient()
{
    vbalGrid* grid = m_form.grdList;
    const int row = grid->SelectedRow();
    if (row <= 0 || grid->RowIsGroup(row) || grid->CellItemData(row, kLevelColumn) == 0)
        return;
    const qint32 id = grid->CellItemData(row, kNameColumn);
    // The question can be switched off by its own box, which starts unticked. With the question
    // off the value is deleted at once; a refused question leaves both the value and the box
    // setting untouched.
    if (m_deleteWarning) {
        Parameters* bag = OwnParameters();
        bag->Clear();
        bag->Add(QStringLiteral("Caption"), text(7271));
        bag->Add(QStringLiteral("Title"), text(2685));
        bag->Add(QStringLiteral("Return"), text(2686));
        bag->Add(QStringLiteral("Value"), 0);
        bag->Add(QStringLiteral("Icon"), kQuestionIcon);
        const Platform::LifeGuard guard(this);
        const bool answered = raiseForm(QStringLiteral("FormMsgBoxCheck"));
        if (!guard.alive())
            return;
        if (!answered) {
            enableItemCommands();
            return;
        }
        // A ticked box stops the question.
        Platform::guardCommand("read the delete question's box", "the question stays on",
                               [&] { m_deleteWarning = Vb::CLng(bagValue(bag, "Value")) == 0; });
    }
    // Deleting means setting the value to 0. The nutrient itself stays in the working copy, so it
    // can still be found by its id and given a value again.
    if (Nutrient* nutrient = m_tempNuts->ItemByNutrient(id)) {
        nutrient->setValue(0);
        m_tempNuts->Recalculate(true);
        setChanged(true);
        m_grid->fill();
        m_linkStatus = StatusCustom;
    }
    enableItemCommands();
}

// Only marks the panel as changed and the source as custom; it neither stores a value nor
// recalculates or refills the grid.
void NutrientList::valueTyped()
{
    m_linkStatus = StatusCustom;
    setChanged(true);
}

// ---- Daily value -----------------------------------------------------------------------------

double NutrientList::DailyValue() const
{
    return m_tempNuts->DailyValue();
}

void NutrientList::setDailyValue(double value)
{
    // showServing passes the owner's daily value through here each time. Without this test,
    // showing an owner whose basis equals the working copy's would already mark the panel as
    // changed.
    if (m_tempNuts->DailyValue() == value)
        return;
    // The order matters: reset on the old basis, set the new one, then recalculate with it. Reset
    // gets false here, while clearing the values or loading a new source passes true.
    m_tempNuts->Reset(false);
    m_tempNuts->setDailyValue(value);
    m_tempNuts->Recalculate(false);
    m_grid->showViewText();
    setChanged(true);
}

void NutrientList::ChangeDailyValue()
{
    Parameters* bag = OwnParameters();
    bag->Clear();
    bag->Add(QStringLiteral("DV"), m_tempNuts->DailyValue());
    const Platform::LifeGuard guard(this);
    const bool answered = raiseForm(QStringLiteral("FormChangeDV"));
    if (!guard.alive() || !answered)
        return;
    // Takes the same three steps as setDailyValue but skips its comparison, so an accepted dialog
    // counts as a change even with the same number. It also refills the grid, which setDailyValue
    // leaves to its caller.
    m_tempNuts->Reset(false);
    m_tempNuts->setDailyValue(Vb::Val(Vb::CStr(bagValue(bag, "DV"))));
    m_tempNuts->Recalculate(false);
    m_grid->fill();
    m_grid->showViewText();
    setChanged(true);
}

// ---- Calculate and Clear All -----------------------------------------------------------------

void NutrientList::Calculate()
{
    if (!m_parent)
        return;
    const QString key = settingsKey();
    QString stored;
    Platform::Registry::read(Platform::Registry::CurrentUser, key, kNutrientsWarning, stored);
    // A missing or blank setting counts as on, so the first use asks. A stored "-1" also asks, and
    // "0" does not.
    bool warning = stored.trimmed().isEmpty() || Vb::Val(stored) != 0;
    TW3Lib::Nutrients* values = ownerNutrients();
    bool recalculate = true;
    // The question protects values entered by hand, so it needs all of these: a custom origin,
    // owner values that are not all zero, and the warning still on. If one fails, recalculate
    // stays true and the calculation runs unasked. The test looks at the owner, not at the working
    // copy.
    if (Vb::CLng(Platform::Component::property(m_parent, "NutrientOrigin")) ==
            TW3Lib::twOriginCustom &&
        values && !values->IsZero() && warning) {
        Parameters* bag = OwnParameters();
        bag->Clear();
        bag->Add(QStringLiteral("Caption"), text(7271));
        bag->Add(QStringLiteral("Title"), text(7272));
        bag->Add(QStringLiteral("Return"), text(7273));
        bag->Add(QStringLiteral("Value"), 1);
        bag->Add(QStringLiteral("Icon"), kQuestionIcon);
        const Platform::LifeGuard guard(this);
        recalculate = raiseForm(QStringLiteral("FormMsgBoxCheck"));
        if (!guard.alive())
            return;
        // The box is read and stored only after a yes; a refusal leaves the setting as it was. A
        // nonzero Value turns the warning off: 1 gives false and writes "0", while 0 gives true
        // and writes "-1".
        if (recalculate) {
            Platform::guardCommand("read the calculation question's box", "the warning stays",
                                   [&] { warning = Vb::CLng(bagValue(bag, "Value")) == 0; });
            Platform::Registry::write(Platform::Registry::CurrentUser, key, kNutrientsWarning,
                                      warning ? QStringLiteral("-1") : QStringLiteral("0"));
        }
    }
    if (recalculate && values) {
        // The owner's values are silent while the origin and the values change. The calculation
        // runs through guardCommand, so that the silence is lifted again afterwards even if it
        // fails.
        values->setIsSilent(true);
        Platform::Component::setProperty(m_parent, "NutrientOrigin", TW3Lib::twOriginNone);
        Platform::guardCommand("calculate the owner's nutrients", "the values stay as they were",
                               [&] { Platform::Component::call(m_parent, "CalculateNutrients"); });
        values->setIsSilent(false);
    }
    // Refresh gets the panel's present owner, owner control and calling panel back, so that it
    // starts over with the same owner. This happens after a refusal as well. The members are put
    // into the bag before Refresh can replace them.
    Parameters* bag = OwnParameters();
    bag->Clear();
    bag->Add(QStringLiteral("Parent"), QVariant::fromValue<QObject*>(m_parent.data()));
    bag->Add(QStringLiteral("ParentCtl"), QVariant::fromValue<QObject*>(m_parentCtl.data()));
    bag->Add(QStringLiteral("Previous"), m_previous);
    bag->Add(QStringLiteral("View"), 4);
    Refresh(bag);
    // The mark and the status are set after Refresh, so they describe the panel as it stands once
    // the owner's values are shown anew.
    setChanged(true);
    m_linkStatus = StatusCustom;
}

void NutrientList::ClearAll()
{
    // With nothing but zeros there is nothing to clear, so neither the question nor the changed
    // mark follows.
    if (m_tempNuts->IsZero())
        return;
    QApplication::beep();
    const QString question = text(2673) + QStringLiteral("\r\n\r\n") + text(2674);
    const Platform::LifeGuard guard(this);
    const MessageAnswer answer = services().askText(question, MessageRequest::Buttons::YesNo,
                                                    MessageRequest::Icon::Question);
    if (!guard.alive() || answer != MessageAnswer::Yes)
        return;
    resetNutrients();
    setChanged(true);
    m_linkStatus = StatusClear;
}

void NutrientList::resetNutrients()
{
    if (m_itemNuts) {
        m_itemNuts->setIsSilent(true);
        m_itemNuts->RemoveAll();
        m_itemNuts->setIsSilent(false);
    }
    // Reset and recalculation run silently as one step. loadAllNutrients then completes the set
    // and chooses the common view, so ClearAll and ClearSource need no fill of their own.
    m_tempNuts->setIsSilent(true);
    m_tempNuts->Reset(true);
    m_tempNuts->Recalculate(false);
    m_tempNuts->setIsSilent(false);
    loadAllNutrients(NutrientListGrid::ShowCommon);
}

void NutrientList::loadAllNutrients(int filter)
{
    TW3Lib::Application* application = library().application();
    m_nutrientDefs = application ? application->Nutrients() : nullptr;
    // Equal counts are taken to mean that the working copy already has an entry for each defined
    // nutrient. With 30 entries against 120 definitions the loop runs over all 120; with 120
    // against 120 it is skipped and only the filter is set. The list counts from 1.
    if (m_nutrientDefs && m_tempNuts->Count() != m_nutrientDefs->Count()) {
        for (int i = 1; i <= m_nutrientDefs->Count(); ++i) {
            QObject* definition = rowAt(m_nutrientDefs, i);
            // The definitions list names a nutrient by "id", not by the "Nutrient_ID" of the
            // value rows a copy reads: such a row is added by its id.
            if (definition && !m_tempNuts->Copy(definition))
                m_tempNuts->Add(Vb::CLng(fieldOf(definition, QStringLiteral("id"))), 0);
        }
        m_tempNuts->Recalculate(true);
    }
    setFilter(filter);
}

// ---- Serving -----------------------------------------------------------------------------------

void NutrientList::showServing()
{
    QComboBox* units = m_form.cboServingUnit;
    // While this is set, servingUnitChosen skips its question about unlinking, because the
    // selections below come from the panel and not from the user.
    m_servingBusy = true;
    TW3Lib::Ingredient* ingredient = ingredientOwner();
    if (ingredient) {
        // The present unit is noted before the list is emptied, so that it can be chosen again
        // when the ingredient has no serving of its own. 0 stands for none.
        const qint32 noted = units->currentIndex() >= 0 ? units->currentData().toInt() : 0;
        {
            // Adding the first entry to an empty combo box makes it current and signals a change.
            // The blocker hides this, and the final -1 makes the later choice a real change that
            // does signal.
            const QSignalBlocker quiet(units);
            units->clear();
            if (ingredient->IsFluid())
                units->addItem(QStringLiteral("ml."), kMillilitre);
            else
                units->addItem(QStringLiteral("g."), kGram);
            // The measures follow the gram or millilitre entry, so index 0 is always the base unit
            // and higher indexes are measures. servingUnitChosen relies on this order. Measures
            // without a unit are left out.
            TW3Lib::IngredientMeasures* measures = ingredient->Measures();
            for (int i = 1; measures && i <= measures->Count(); ++i) {
                auto* measure = qobject_cast<TW3Lib::IngredientMeasure*>(measures->Item(i));
                if (measure && measure->Unit())
                    units->addItem(measure->Unit()->Name(), measure->Unit()->ID());
            }
            units->setCurrentIndex(-1);
        }
        TW3Lib::Conversion* serving = ingredient->ServingUnit();
        if (serving && serving->ID() > 0) {
            // The quantity is set before the unit, so that whoever handles the unit's change reads
            // the right quantity. If the serving's unit is not in the list, findData gives -1 and
            // the box stays without a choice.
            m_form.txtServingQuantity->setText(Vb::CStr(ingredient->ServingQuantity()));
            units->setCurrentIndex(units->findData(serving->ID()));
        } else if (noted != 0 && units->findData(noted) >= 0) {
            units->setCurrentIndex(units->findData(noted));
        } else {
            // With neither a saved serving nor a noted unit, the panel starts at 100 of the base
            // unit, such as 100 g for a solid ingredient. The noted unit above keeps the quantity
            // already in the box.
            m_form.txtServingQuantity->setText(QStringLiteral("100"));
            units->setCurrentIndex(0);
        }
        setDailyValue(ingredient->DailyValue());
    } else {
        {
            const QSignalBlocker quiet(units);
            units->clear();
            units->addItem(QStringLiteral("servings"), kServing);
            units->setCurrentIndex(-1);
        }
        units->setCurrentIndex(0);
        if (TW3Lib::Nutrients* values = ownerNutrients())
            setDailyValue(values->DailyValue());
    }
    m_servingBusy = false;
    TW3Lib::Nutrients* values = ownerNutrients();
    m_form.txtLink->setText(values ? values->USDAIngredient() : QString());
}

void NutrientList::servingUnitChosen()
{
    Platform::guardCommand("serving unit", "the values stay as they were", [this] {
        QComboBox* units = m_form.cboServingUnit;
        const int chosen = units->currentIndex();
        // Without a chosen unit or a positive quantity there is nothing to scale to, so the
        // working copy keeps its values.
        if (chosen < 0 || Vb::Val(m_form.txtServingQuantity->text()) <= 0)
            return;
        // Showing the owner's own serving is no change of it: nothing to ask.
        if (!m_servingBusy && m_linkStatus != StatusUnlink && chosen > 0) {
            // Asked only for a measure, never for the base unit at index 0. After a yes,
            // UnlinkSource sets StatusUnlink, so further choices and quantities do not ask again
            // until the status changes.
            const Platform::LifeGuard guard(this);
            const MessageAnswer answer = services().ask(2559, MessageRequest::Buttons::YesNo,
                                                        MessageRequest::Icon::Question);
            if (!guard.alive() || answer != MessageAnswer::Yes)
                return;
            UnlinkSource();
        }
        TW3Lib::Ingredient* ingredient = ingredientOwner();
        const bool fluid = ingredient && ingredient->IsFluid();
        qint32 unit = units->itemData(chosen).toInt();
        double weight = 0;
        if (chosen > 0) {
            if (ingredient) {
                TW3Lib::IngredientMeasure* measure =
                    ingredient->Measures() ? ingredient->Measures()->ItemByUnitID(unit) : nullptr;
                if (!measure)
                    return;
                // A measure is handed on by its weight and the unit that weight is given in, not
                // by its own unit id. A measure without such a unit passes 0, and one that is no
                // longer found leaves the values alone.
                weight = measure->Weight();
                unit = measure->ActualUnit() ? measure->ActualUnit()->ID() : 0;
            } else {
                unit = kServing;
                weight = 1;
            }
        } else {
            if (unit == kMillilitre || unit == kGram) {
                // The blocker keeps this text change from signalling, which could lead through
                // servingQuantityChanged back into this method before it has finished.
                const QSignalBlocker quiet(m_form.txtServingQuantity);
                m_form.txtServingQuantity->setText(QStringLiteral("100"));
            }
            unit = fluid ? kMillilitre : kGram;
        }
        // The base unit passes weight 0: for a solid ingredient at index 0 the call gets "100", 0,
        // kGram and false. For a measure, the weight and unit come from the ingredient's list.
        m_tempNuts->Servings(m_form.txtServingQuantity->text(), weight, unit, fluid);
    });
}

void NutrientList::servingQuantityChanged()
{
    const double quantity = Vb::Val(m_form.txtServingQuantity->text());
    // Half-typed or excessive entries are ignored while typing: an empty box, 0 or 250 scales
    // nothing. servingQuantityLeft brings them into range.
    if (quantity > 0 && quantity <= 100)
        servingUnitChosen();
}

// Forces the quantity into the accepted range: an empty box or "0" becomes "1", "250" becomes
// "100" and "50" stays. The signals are left on, so the corrected text counts as a change like a
// typed one.
void NutrientList::servingQuantityLeft()
{
    QLineEdit* box = m_form.txtServingQuantity;
    const QString typed = box->text().trimmed();
    const double quantity = Vb::Val(typed);
    if (typed.isEmpty() || quantity <= 0)
        box->setText(QStringLiteral("1"));
    else if (quantity > 100)
        box->setText(QStringLiteral("100"));
}

// ---- Link source -------------------------------------------------------------------------------

void NutrientList::SearchLink()
{
    Parameters* bag = OwnParameters();
    bag->Clear();
    bag->Add(QStringLiteral("Criteria"), m_form.txtLink->text());
    bag->Add(QStringLiteral("Caller"), QStringLiteral("Ingredient"));
    const Platform::LifeGuard guard(this);
    const bool answered = raiseForm(QStringLiteral("FormSelectUSDAIngredient"));
    if (!guard.yield() || !answered || !bag)
        return;
    Platform::guardCommand("link the nutrient values", "the values stay as they were", [&] {
        m_form.txtLink->setText(Vb::CStr(bagValue(bag, "Name")));
        const QString type = Vb::CStr(bagValue(bag, "Type"));
        const QString link = Vb::CStr(bagValue(bag, "Link"));
        // Filling is off only for the switch to the empty view. It must be on again before the
        // search starts, because the end of the search sets the filter that shows the loaded
        // values.
        m_grid->canFill = false;
        setFilter(NutrientListGrid::ShowNone);
        m_grid->canFill = true;
        if (type == QLatin1String("USDA")) {
            m_linkStatus = StatusUSDA;
            startLinkSearch(LinkUSDA, link);
        } else if (type == QLatin1String("Recipe")) {
            m_linkStatus = StatusRecipe;
            startLinkSearch(LinkRecipe, link);
        }
        setChanged(true);
    });
}

// The source's key reaches the statements as a bound value.
void NutrientList::startLinkSearch(LinkType kind, const QString& key)
{
    m_linkKey = key;
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    releaseSearches();
    // A USDA link takes two searches: the first turns the key into a food id, and linkFoodFound
    // then loads that food's values. A recipe link loads its values directly with one search.
    if (kind == LinkUSDA) {
        m_ingredients = application->NewSearch(kCustomSearch, text(40700), false);
        if (!m_ingredients)
            return;
        // As a child of the panel the search is deleted with it at the latest.
        m_ingredients->setParent(this);
        m_ingredients->setParameters({key});
        // The signals are connected before StartSearch so that no row is missed. If several rows
        // carry an id, the last one stays in m_linkFood.
        connect(m_ingredients, &TW3Lib::Search::SearchProgress, this,
                [this](const QVariant& index, bool*, qint32) {
                    const QVariant id =
                        fieldOf(rowAt(m_ingredients->Results(), index), QStringLiteral("ID"));
                    if (id.isValid())
                        m_linkFood = Vb::CStr(id);
                });
        connect(m_ingredients, &TW3Lib::Search::EndSearch, this, &NutrientList::linkFoodFound);
        m_ingredients->StartSearch(true, true);
        return;
    }
    m_usda = application->NewSearch(kCustomSearch, text(40701), false);
    if (!m_usda)
        return;
    m_usda->setParent(this);
    // The recipe's key is bound as a number, the food's key above as text.
    m_usda->setParameters({qint32(Vb::CLng(key))});
    loadLinkValues(m_usda);
}

void NutrientList::linkFoodFound()
{
    // A food search that found nothing loads no values.
    if (m_linkFood.isEmpty())
        return;
    TW3Lib::Application* application = library().application();
    // Second step of the USDA link. It uses m_usda, as the recipe link does, and leaves
    // m_ingredients alone, whose end signal is still being handled here.
    m_usda = application ? application->NewSearch(kCustomSearch, text(40702), false) : nullptr;
    if (!m_usda)
        return;
    m_usda->setParent(this);
    m_usda->setParameters({m_linkFood});
    loadLinkValues(m_usda);
}

void NutrientList::loadLinkValues(TW3Lib::Search* search)
{
    // The working copy is emptied only when the search reports its start, so a search that is
    // never created leaves the old values standing. Each row is then copied in as it arrives, and
    // the totals and the view follow once at the end.
    connect(search, &TW3Lib::Search::StartSearchEvent, this,
            [this](qint32) { m_tempNuts->Reset(true); });
    connect(search, &TW3Lib::Search::SearchProgress, this,
            [this, search](const QVariant& index, bool*, qint32) {
                if (QObject* row = rowAt(search->Results(), index))
                    m_tempNuts->Copy(row);
            });
    connect(search, &TW3Lib::Search::EndSearch, this, [this] {
        m_tempNuts->Recalculate(false);
        setFilter(NutrientListGrid::ShowUsed);
    });
    search->StartSearch(true, true);
}

// Cuts only the link: the values and the serving stay as they are. ClearSource also empties the
// values and the serving boxes, while ClearAll empties the values but keeps the link text.
void NutrientList::UnlinkSource()
{
    m_form.txtLink->clear();
    m_linkStatus = StatusUnlink;
    setChanged(true);
}

void NutrientList::ClearSource()
{
    m_form.txtLink->clear();
    resetNutrients();
    {
        // Emptying the two serving boxes must not signal, or the change could be taken for a new
        // serving chosen by the user.
        const QSignalBlocker quiet(m_form.txtServingQuantity);
        m_form.txtServingQuantity->clear();
    }
    {
        const QSignalBlocker quiet(m_form.cboServingUnit);
        m_form.cboServingUnit->setCurrentIndex(-1);
    }
    // Set after resetNutrients, so that clearing is the last word on the source when Done reads
    // it.
    m_linkStatus = StatusClear;
    setChanged(true);
}
