/*
 * Runs the alternatives grid of the ingredient form. An alternative is either quick, meaning one
 * other ingredient, or multiple, meaning a named mix of several. Adding and editing follow one
 * path: fill a parameter bag, raise a form through the panel, check that everything still exists,
 * store the answer in the ingredient's collection, update the grid, then mark the ingredient
 * changed and enable the commands. m_current holds the record being worked on, while the grid rows
 * lead back to their records through alternativeOfRow(). Grid rows, columns and bag entries count
 * from 1.
 */
#include "IngredientAlternativesSection.h"

#include "IngredientDetailsForm.h"
#include "IngredientEditing.h"
#include "IngredientGrids.h"
#include "LibraryContext.h"
#include "ListCommands.h"
#include "PanelControl.h"
#include "Parameters.h"
#include "RecordMode.h"
#include "basIngredients.h"
#include "basMenu.h"

#include <FlatButton.h>
#include <Ingredient.h>
#include <IngredientAlternative.h>
#include <IngredientAlternatives.h>
#include <IngredientMultiples.h>
#include <LifeGuard.h>
#include <Swallowed.h>
#include <Variant.h>
#include <twEnums.h>
#include <vbalCommandBar.h>
#include <vbalGrid.h>

#include <QCheckBox>
#include <QComboBox>

using Platform::MessageAnswer;
using Platform::MessageRequest;
using TW3Lib::IngredientAlternative;

namespace {

// This column carries two values: its text is the kind of alternative and its item data the order
// number. Code that reads one must not be switched to the other.
const QString kAlternativeOrder = QStringLiteral("Order");
// A mix with the same name, quantity and unit is listed already.
constexpr qint32 kCombinationTaken = 46300;
constexpr qint32 kRemoveAllAlternatives = 2540;

QVariant answered(const Parameters& bag, const QString& name)
{
    return bag.Item(name).Value();
}

} // namespace

// Hands the base class the grid, its key column, the row menu and the edit and remove buttons.
// Remove and Remove All are not connected in this constructor; the buttons for adding, editing and
// moving are.
IngredientAlternativesSection::IngredientAlternativesSection(IngredientEditing& editing,
                                                             const IngredientDetailsForm& form)
    : IngredientGridSection(editing, form,
                            {form.grdAlternatives, QStringLiteral("Key"),
                             QStringLiteral("Ingredient"), QStringLiteral("popAlternative"),
                             kRemoveAllAlternatives, form.cmdAlternativeEdit,
                             form.cmdAlternativeRemove, form.cmdAlternativeRemoveAll})
{
    connect(form.cmdAlternativeAdd, &kvcmctl1::FlatButton::Click, this,
            &IngredientAlternativesSection::showTypeMenu);
    connect(form.cmdAlternativeEdit, &kvcmctl1::FlatButton::Click, this, [this] {
        // A selected row below 1 means there is none, and the click is then ignored.
        if (m_form.grdAlternatives->SelectedRow() >= 1)
            EditMultipleAlternative(false);
    });
    connect(form.cmdAlternativeMoveUp, &kvcmctl1::FlatButton::Click, this,
            [this] { MoveGridRow(m_form.grdAlternatives, -1); });
    connect(form.cmdAlternativeMoveDown, &kvcmctl1::FlatButton::Click, this,
            [this] { MoveGridRow(m_form.grdAlternatives, 1); });
}

void IngredientAlternativesSection::editSelected()
{
    // Needs no check of its own: EditMultipleAlternative() returns when no row is selected or the
    // row is a quick alternative.
    EditMultipleAlternative(false);
}

IngredientAlternative* IngredientAlternativesSection::current() const
{
    // Yields null when nothing is current or the current record is of another class, so callers
    // test the result.
    return qobject_cast<IngredientAlternative*>(m_current.data());
}

TW3Lib::IngredientAlternatives* IngredientAlternativesSection::alternatives() const
{
    TW3Lib::Ingredient* ingredient = m_editing.ingredient();
    // Null while no ingredient is being edited. The commands test this first, and again after a
    // dialog, because the ingredient may have changed in between.
    return ingredient ? ingredient->Alternatives() : nullptr;
}

TW3Lib::RecordCollectionBase* IngredientAlternativesSection::collection() const
{
    return alternatives();
}

IngredientAlternative* IngredientAlternativesSection::alternativeOfRow(int row) const
{
    return qobject_cast<IngredientAlternative*>(recordOfRow(row));
}

void IngredientAlternativesSection::raiseHelp(QObject* ingredient)
{
    emit m_panel.Help(QStringLiteral("NutritionInfo"), -1, ingredient,
                      QStringLiteral("pnlIngredients"));
}

void IngredientAlternativesSection::currentChanged()
{
    IngredientAlternative* alternative = current();
    // Only a quick alternative stands for a single ingredient that help can be shown for; a mix
    // leaves the help as it is.
    if (alternative && alternative->AlternativeType() == TW3Lib::twAlternativeQuick)
        raiseHelp(alternative->Ingredient());
}

// Move Up and Move Down follow the stored order numbers, which removals leave with gaps.
void IngredientAlternativesSection::enableCommands()
{
    vbalGrid* grid = m_form.grdAlternatives;
    const int row = grid->SelectedRow();
    // All three start as false, so without a selected row neither editing nor moving is offered.
    bool edit = false;
    bool up = false;
    bool down = false;
    if (row >= 1) {
        Platform::guardLoadStep("read an alternative's kind", "an unreadable kind is not editable",
                                [&] {
                                    // The kind is kept as text and has to convert to a number. If
                                    // that fails, edit stays false and the remaining buttons are
                                    // still set.
                                    edit = Vb::CLng(grid->CellText(row, kAlternativeOrder)) ==
                                           TW3Lib::twAlternativeMultiple;
                                });
        const qint32 order = grid->CellItemData(row, kAlternativeOrder);
        // With three rows numbered 1, 2 and 3, the first can only move down, the second both ways
        // and the third only up.
        up = order > 1;
        down = order < grid->Rows();
    }
    m_form.cmdAlternativeEdit->setEnabledProperty(edit);
    m_form.cmdAlternativeMoveUp->setEnabledProperty(up);
    m_form.cmdAlternativeMoveDown->setEnabledProperty(down);
    // Asks for all selected rows, since several can be removed at once, whereas editing and moving
    // work on the one selected row.
    m_form.cmdAlternativeRemove->setEnabledProperty(!selectedRows().isEmpty());
    m_form.cmdAlternativeRemoveAll->setEnabledProperty(grid->Rows() > 0);
    // The menu items copy the state of the buttons, so the buttons must be set before this.
    enablePopupItems({{"popAlternative_Edit", m_form.cmdAlternativeEdit->Enabled()},
                      {"popAlternative_Delete", m_form.cmdAlternativeRemove->Enabled()}});
}

void IngredientAlternativesSection::showTypeMenu()
{
    vbalCommandBar* menu = m_panel.services().hostMenu();
    if (!menu)
        return;
    const QWidget* pane = m_form.pbxAlternatives;
    const QWidget* button = m_form.cmdAlternativeAdd;
    // The button's position is relative to its pane, so the two are added, and the button's height
    // puts the menu just below it. A pane at 10,20 with a button at 5,30 of height 21 opens the
    // menu at 15,71.
    Panels::basMenu::ShowPopupAt(&m_panel, menu, pane->x() + button->x(),
                                 pane->y() + button->y() + button->height(),
                                 QStringLiteral("popAlternativeType"));
}

void IngredientAlternativesSection::declareCommands(Panels::ListCommands& commands)
{
    // The menu items call the same methods as the buttons, so both routes go through the same
    // checks.
    commands.add(QStringLiteral("popAlternativeType_Quick"), [this] { AddQuickAlternatives(); });
    commands.add(QStringLiteral("popAlternativeType_Combo"),
                 [this] { EditMultipleAlternative(true); });
    commands.add(QStringLiteral("popAlternative_Edit"), [this] {
        if (m_form.grdAlternatives->SelectedRow() >= 1)
            EditMultipleAlternative(false);
    });
    commands.add(QStringLiteral("popAlternative_Delete"), [this] { removeSelected(); });
}

// ---- Quick alternatives ----------------------------------------------------------------------

void IngredientAlternativesSection::AddQuickAlternatives()
{
    Platform::guardCommand("AddQuickAlternatives", "the command ends where it failed", [&] {
        if (!alternatives())
            return;
        // The form raised below can stay open while this section or the bag is destroyed; the
        // guard and the QPointer make that visible afterwards.
        const Platform::LifeGuard guard(this);
        QPointer<Parameters> bag = dialogBag(false);
        const QComboBox* categories = m_form.cboCategories;
        // -1 tells the dialog that no category is chosen, since an empty combo choice has no data
        // to send.
        bag->Add(QStringLiteral("Category"),
                 categories->currentIndex() >= 0 ? categories->currentData().toInt() : -1);
        bool cancel = false;
        QVariant mode;
        // The answer comes back through a pointer to a local variable, so the receiver must finish
        // the dialog before emit returns.
        emit m_panel.Form(QStringLiteral("FormSelectAlternative"), bag, &cancel, &mode);
        // The life check has to come first: alternatives() reads members of this object, which may
        // no longer exist.
        if (!guard.alive() || !bag || cancel || !alternatives())
            return;
        vbalGrid* grid = m_form.grdAlternatives;
        grid->setRedraw(false);
        // This inner guard keeps a failed addition from skipping the lines below, which would
        // leave the grid frozen and the change unmarked.
        Platform::guardCommand("add the chosen alternatives",
                               "what was added before the failure stays", [&] {
                                   for (int i = 1; i <= bag->Count(); ++i) {
                                       // Only ingredient ids come back; anything else is not the
                                       // dialog's answer.
                                       const QVariant value = bag->Item(i).Value();
                                       if (Vb::isNumeric(value) && Vb::CLng(value) > 0)
                                           addQuick(Vb::CLng(value));
                                   }
                               });
        grid->setRedraw(true);
        m_editing.markChanged();
        enableCommands();
    });
}

// An ingredient listed already is passed over, unless it was taken out since the last save:
// then it comes back at the end.
bool IngredientAlternativesSection::addQuick(qint32 ingredientId)
{
    TW3Lib::IngredientAlternatives* list = alternatives();
    // Returns the position in the collection, counted from 1, or 0 when the ingredient is not
    // listed.
    const qint32 listed = list->ExistsQuick(ingredientId);
    // An entry marked for deletion is still in the collection, so being found is not enough to
    // count as listed. Such an entry is left as it is and a new one is added.
    if (listed != 0 && !list->item(listed)->ToDelete())
        return false;
    QString key = list->nextKey(QStringLiteral("A"));
    // Count() + 1 gives the last place: after three entries the new one gets order 4. Name,
    // quantity and unit stay empty because only a mix uses them.
    IngredientAlternative* added = list->Add(TW3Lib::twAlternativeQuick, ingredientId,
                                             list->Count() + 1, QString(), QVariant(), 0, &key);
    if (!added)
        return false;
    // Made current before its row is added, so code reacting to the grid already finds the new
    // record.
    m_current = added;
    IngredientGrids::AddAlternativeRow(m_form.grdAlternatives, added);
    return true;
}

// ---- Multiple-ingredient alternatives --------------------------------------------------------

void IngredientAlternativesSection::EditMultipleAlternative(bool isNew)
{
    Platform::guardCommand("EditMultipleAlternative", "the command ends where it failed", [&] {
        if (!alternatives())
            return;
        // The selected row is the one edited, whatever was added since it was chosen.
        if (!isNew)
            m_current = alternativeOfRow(m_form.grdAlternatives->SelectedRow());
        IngredientAlternative* edited = current();
        // Quick alternatives have nothing this dialog could edit, so they are turned away here
        // whichever command led to this point.
        if (!isNew && (!edited || edited->AlternativeType() != TW3Lib::twAlternativeMultiple))
            return;
        const Platform::LifeGuard guard(this);
        QPointer<Parameters> bag = dialogBag(true);
        // An edit passes the record itself so that the dialog can show its values; a new mix sends
        // no such entry.
        if (!isNew)
            bag->Add(QStringLiteral("Alternative"), QVariant::fromValue<QObject*>(edited));
        bool cancel = false;
        QVariant mode = int(isNew ? Panels::RecordAdd : Panels::RecordEdit);
        emit m_panel.Form(QStringLiteral("FormAddMultiple"), bag, &cancel, &mode);
        if (!guard.alive() || !bag || cancel || !alternatives())
            return;
        // Compares pointers only and does not look into the edited record, which may have been
        // deleted in the meantime.
        if (!isNew && current() != edited)
            return; // the row went while the dialog was open
        // Null means the mix was refused or could not be stored; the grid and the changed mark
        // then stay as they are.
        IngredientAlternative* stored = storeMultiple(*bag, isNew);
        if (!stored)
            return;
        // For a new mix this replaces the record current before, and the buttons are set last so
        // that they reflect the finished row.
        m_current = stored;
        showMultiple(stored, isNew);
        m_editing.markChanged();
        enableCommands();
    });
}

IngredientAlternative* IngredientAlternativesSection::sameCombination(const Parameters& bag) const
{
    // As the collection's own ExistsCombo compares them, leaving out what was taken out.
    const QString name = Vb::CStr(answered(bag, QStringLiteral("Name")));
    // Quantities are compared as text, so two of them match only when they convert to the same
    // string. Notes and the ingredients of the mix play no part in the comparison.
    const QString quantity = Vb::CStr(answered(bag, QStringLiteral("Quantity")));
    const qint32 unit = Vb::CLng(answered(bag, QStringLiteral("UnitID")));
    // The collection is used without a check; callers must have made sure that alternatives() is
    // not null.
    for (IngredientAlternative* alternative : *alternatives()) {
        if (!alternative->ToDelete() && alternative->Name() == name &&
            Vb::CStr(alternative->Quantity()) == quantity && alternative->UnitID() == unit)
            return alternative;
    }
    return nullptr;
}

// A new mix that is listed already, or an edit that would make the mix the same as another
// one, is refused with a message; an edit keeps its changed name, quantity and unit.
IngredientAlternative* IngredientAlternativesSection::storeMultiple(Parameters& bag, bool isNew)
{
    const QString name = Vb::CStr(answered(bag, QStringLiteral("Name")));
    const QVariant quantity = answered(bag, QStringLiteral("Quantity"));
    const qint32 unit = Vb::CLng(answered(bag, QStringLiteral("UnitID")));
    IngredientAlternative* same = sameCombination(bag);
    IngredientAlternative* alternative = isNew ? nullptr : current();
    // An edit that leaves name, quantity and unit alone finds itself, and that is allowed. Only a
    // match with a different record is a clash, and a new mix has no record yet, so any match
    // refuses it.
    if (same && same != alternative) {
        basIngredients::Services().tell(kCombinationTaken, MessageRequest::Icon::Information);
        return nullptr;
    }
    TW3Lib::IngredientAlternatives* list = alternatives();
    if (isNew) {
        QString key = list->nextKey(QStringLiteral("A"));
        alternative = list->Add(TW3Lib::twAlternativeMultiple, 0, list->Count() + 1, name, quantity,
                                unit, &key);
    } else if (!same) {
        // Reached only when no record matches. If the edited mix matches itself, these three
        // values are equal already and need no writing.
        alternative->setName(name);
        alternative->setQuantity(quantity);
        alternative->setUnitID(unit);
    }
    if (!alternative)
        return nullptr;
    // Stored for new and edited mixes alike, even when only the notes or the ingredients changed.
    alternative->setNotes(Vb::CStr(answered(bag, QStringLiteral("Notes"))));
    TW3Lib::IngredientMultiples* multiples = alternative->Multiples();
    if (!multiples)
        return nullptr;
    // The ingredients are replaced as a whole: emptied here, then filled from the dialog's answer,
    // so those taken out in the dialog need no separate handling.
    multiples->Clear();
    const qint32 count = Vb::CLng(answered(bag, QStringLiteral("Multiples")));
    // The ingredients arrive as numbered entries. With "Multiples" at 2 the loop reads
    // IngredientID1, Quantity1 and UnitID1, then the same three ending in 2; a count of 0 leaves
    // the mix without ingredients.
    for (qint32 i = 1; i <= count; ++i) {
        const QString number = QString::number(i);
        QString key;
        multiples->Add(Vb::CLng(answered(bag, QStringLiteral("IngredientID") + number)),
                       answered(bag, QStringLiteral("Quantity") + number),
                       Vb::CLng(answered(bag, QStringLiteral("UnitID") + number)), &key);
    }
    return alternative;
}

void IngredientAlternativesSection::showMultiple(IngredientAlternative* alternative, bool added)
{
    vbalGrid* grid = m_form.grdAlternatives;
    grid->setRedraw(false);
    // A new mix gets a fresh row. An edited one goes back to the selected row, the same place its
    // record was taken from.
    const int row = added ? grid->AddRow() : grid->SelectedRow();
    if (row >= 1)
        IngredientGrids::WriteAlternativeRow(grid, row, alternative, added);
    // Selected only after it has been written, so whatever reacts to the selection finds a
    // complete row.
    if (added && row >= 1)
        grid->setSelectedRow(row);
    grid->setRedraw(true);
}

// ---- Order -----------------------------------------------------------------------------------

// The contents change places, the row's own colours stay; a target outside the grid moves
// nothing, but the order is numbered anew all the same.
void IngredientAlternativesSection::MoveGridRow(vbalGrid* grid, int step)
{
    // The step is -1 for up and 1 for down, so row 2 moving up has row 1 as its target.
    const int row = grid->SelectedRow();
    const int target = row + step;
    if (row <= 0)
        return;
    // Moving row 1 up gives target 0, and moving the last row down gives one more than Rows();
    // both lie outside.
    const bool inside = target >= 1 && target <= grid->Rows();
    grid->setRedraw(false);
    Platform::guardCommand(
        "swap two alternatives' rows", "the order is renumbered from the rows as they stand", [&] {
            // The test of "inside" in the loop condition makes the loop run zero times for a
            // target outside the grid.
            for (int column = 1; inside && column <= grid->ColumnCount(); ++column) {
                // The row's own values are put aside before the target's overwrite them. The key
                // column is exchanged too, so each row still leads to its own record after the
                // move.
                const QVariant text = grid->CellText(row, column);
                const qint32 itemData = grid->CellItemData(row, column);
                const int icon = grid->CellIcon(row, column);
                const QFont font = grid->CellFont(row, column);
                const int format = grid->CellTextAlign(row, column);
                grid->setCellText(row, column, grid->CellText(target, column));
                grid->setCellItemData(row, column, grid->CellItemData(target, column));
                grid->setCellIcon(row, column, grid->CellIcon(target, column));
                // Kept in a local variable because the setter takes the address of a font.
                const QFont targetFont = grid->CellFont(target, column);
                grid->setCellFont(row, column, &targetFont);
                grid->setCellTextAlign(row, column, grid->CellTextAlign(target, column));
                grid->setCellText(target, column, text);
                grid->setCellItemData(target, column, itemData);
                grid->setCellIcon(target, column, icon);
                grid->setCellFont(target, column, &font);
                grid->setCellTextAlign(target, column, format);
            }
            if (inside) {
                // Heights belong to the rows and did not move with the cells, so both rows are
                // measured again for their new contents.
                IngredientGrids::FitAlternativeRowHeight(grid, row);
                IngredientGrids::FitAlternativeRowHeight(grid, target);
            }
        });
    if (grid == m_form.grdAlternatives) {
        // Writes the row number both to the grid and to the record, which keeps the two in step
        // and closes gaps. With A, B, C and C moved up, the rows read A, C, B and are numbered 1,
        // 2, 3.
        for (int i = 1; i <= grid->Rows(); ++i) {
            grid->setCellItemData(i, kAlternativeOrder, i);
            if (IngredientAlternative* alternative = alternativeOfRow(i))
                alternative->setOrder(i);
        }
    }
    // The selection follows the moved alternative, so pressing the button again moves the same one
    // further.
    if (inside)
        grid->setSelectedRow(target);
    grid->setRedraw(true);
    m_editing.markChanged();
    // Has to come after the renumbering, since it decides on Move Up and Move Down from the order
    // numbers.
    enableCommands();
}

// ---- Removal ---------------------------------------------------------------------------------

bool IngredientAlternativesSection::confirmRemoval(const QList<int>& rows)
{
    // Only a single row is looked up; for several rows the pointer stays null and the question
    // names no alternative.
    IngredientAlternative* alternative =
        rows.size() == 1 ? alternativeOfRow(rows.first()) : nullptr;
    QVariant name;
    qint32 question = 2541;
    // The single row is tested first, so removing the only row of the grid asks about it by name
    // and not about removing all. Two rows out of five get the general question 2541, five out of
    // five the one for all.
    if (alternative) {
        question = 2519;
        name = alternative->Name();
    } else if (rows.size() == m_form.grdAlternatives->Rows()) {
        question = kRemoveAllAlternatives;
    }
    // Any answer other than Yes, such as closing the message, counts as a refusal.
    return basIngredients::Services().ask(question, MessageRequest::Buttons::YesNo,
                                          MessageRequest::Icon::Question,
                                          name) == MessageAnswer::Yes;
}
