/*
 * Shows the steps of the edited technique as grid rows and carries changes made there back to the
 * technique object. Each row keeps the key of its step, and removeRow reads that key back to find
 * the step in the collection. The selected row sets m_current, which an edit hands to the step
 * dialog. Adding, editing or removing a step marks the editor as changed and then sets the buttons
 * anew. The technique is fetched from the editor at each use and may be null, so the commands test
 * for it first.
 */
#include "TechniqueSteps.h"

#include "TechniqueEditing.h"

#include <FlatButton.h>
#include <Helper.h>
#include <LifeGuard.h>
#include <ListCommands.h>
#include <PanelControl.h>
#include <Parameters.h>
#include <Technique.h>
#include <TechniqueItems.h>
#include <vbalGrid.h>

using Platform::MessageAnswer;

namespace {

constexpr int kStepWordBreak = 16;
constexpr qint32 kStepRemoveQuestion = 9422;
constexpr qint32 kStepRemoveAllQuestion = 9423;
const QString kTechniqueStepForm = QStringLiteral("FormAddTechnique");

} // namespace

TechniqueSteps::TechniqueSteps(TechniqueEditing& editing, const Controls& controls)
    : OrderedLinesGrid(controls, editing.panel(), QStringLiteral("popTechniqueText")),
      m_editing(editing)
{
}

// Null without a chosen step, and also once the step object has been destroyed, because a QPointer
// clears itself.
TW3Lib::TechniqueItem* TechniqueSteps::currentStep() const
{
    return m_current.data();
}

void TechniqueSteps::clearCurrent()
{
    m_current = nullptr;
}

void TechniqueSteps::addColumns(Resource::Helper* helper)
{
    const RedrawOff off(grid());
    grid()->Clear(true);
    grid()->AddColumn(QStringLiteral("Text"), helper ? helper->Translate(9421) : QString());
    addOrderColumn();
    addKeyColumn();
    grid()->setStretchLastColumnToFit(true);
}

void TechniqueSteps::fill()
{
    TW3Lib::Technique* technique = m_editing.technique();
    fillRows(technique ? technique->Items() : nullptr,
             [this](int row, TW3Lib::TechniqueItem& step) { writeRow(row, step); });
}

void TechniqueSteps::writeRow(int row, TW3Lib::TechniqueItem& step)
{
    grid()->CellDetails(row, column("Text"), step.Text(), kStepWordBreak);
    writeOrder(row, step.Order());
    // The key is what ties the row to its step; without it removeRow could take the row away but
    // not the step.
    writeKey(row, step.Key());
    // Fitted last, since the wrapped text already in the cell decides the height.
    grid()->AutoHeightRow(row, grid()->DefaultRowHeight());
}

TW3Lib::TechniqueItem* TechniqueSteps::stepOfRow(int row) const
{
    TW3Lib::Technique* technique = m_editing.technique();
    return lineOfRow(technique ? technique->Items() : nullptr, row);
}

// Gives the step the number its grid row has received, so that the technique holds the same order
// the grid shows.
void TechniqueSteps::lineNumbered(int row, int order)
{
    if (TW3Lib::TechniqueItem* step = stepOfRow(row))
        step->setOrder(static_cast<qint16>(order));
}

void TechniqueSteps::declareCommands(Panels::ListCommands& commands)
{
    commands.add(QStringLiteral("popTechniqueText_Add"), [this] { EditItem(true, false); });
    commands.add(QStringLiteral("popTechniqueText_Insert"), [this] { EditItem(true, true); });
    commands.add(QStringLiteral("popTechniqueText_Delete"), [this] { RemoveSelected(); });
}

void TechniqueSteps::lineSelected(int row)
{
    // A row of 0 or below means no selection; the step is then null and EditItem refuses to edit.
    m_current = row > 0 ? stepOfRow(row) : nullptr;
    EnableCommands();
}

// ---- Editing -------------------------------------------------------------------------------

// The step dialog appends a new step itself (with the order Count + 1) or changes the step in
// place; the grid then writes its row at the end, below the selected row, or over it.
void TechniqueSteps::EditItem(bool isNew, bool insert)
{
    TW3Lib::Technique* technique = m_editing.technique();
    // Adding needs only a technique, editing a current step as well.
    if (!technique || (!isNew && !currentStep()))
        return;
    Panels::PanelControl& panel = m_editing.panel();
    Parameters* bag = panel.OwnParameters();
    // Clearing first matters for a new step: a "Text" left from an earlier call would be read
    // below as the dialog's answer.
    bag->ClearAndAdd(QStringLiteral("Technique"), QVariant::fromValue<QObject*>(technique));
    if (!isNew)
        bag->Add(QStringLiteral("Text"), QVariant::fromValue<QObject*>(currentStep()));
    // The panel can be destroyed while the dialog is open, so the guard is asked before any member
    // is used again.
    const Platform::LifeGuard guard(&panel);
    const bool answered = panel.raiseForm(kTechniqueStepForm, isNew ? 0 : 1);
    if (!guard.alive() || !answered)
        return;
    vbalGrid* grid = this->grid();
    {
        const RedrawOff off(grid);
        // The dialog's step comes back under "Text"; if there is none, the grid rows stay as they
        // are.
        m_current = qobject_cast<TW3Lib::TechniqueItem*>(
            bag->valueOr(QStringLiteral("Text")).value<QObject*>());
        if (m_current) {
            const int selected = grid->SelectedRow();
            int target = selected;
            if (isNew) {
                // With 5 rows and row 3 selected, the new row becomes row 4. With row 5 selected,
                // 6 is past the end and the row is appended, which is the same place.
                const bool below =
                    insert && grid->Rows() > 0 && selected > 0 && selected + 1 <= grid->Rows();
                target = below ? grid->AddRow(selected + 1) : grid->AddRow();
            }
            if (target > 0)
                writeRow(target, *m_current);
            // An inserted step carries the order of a last one: put below row 3 of 5, it arrives
            // with order 6 but stands in row 4.
            if (insert)
                renumber();
            if (target <= 0)
                grid->ClearSelection();
            else
                grid->setSelectedRow(target);
        }
    }
    m_editing.markChanged();
    EnableCommands();
}

void TechniqueSteps::linesChanged()
{
    m_editing.markChanged();
}

void TechniqueSteps::removeRow(int row)
{
    TW3Lib::Technique* technique = m_editing.technique();
    // The key has to be read before the row goes. A row whose step is no longer in the collection
    // is removed from the grid alone.
    const QString key = keyOfRow(row);
    if (technique && technique->Items() && technique->Items()->item(key))
        technique->Items()->Remove(key);
    grid()->RemoveRow(row);
}

// A "No" changes nothing but the numbering and the order of the rows.
void TechniqueSteps::RemoveSelected()
{
    if (!m_editing.technique())
        return;
    vbalGrid* grid = this->grid();
    Panels::PanelControl& panel = m_editing.panel();
    const Platform::LifeGuard guard(&panel);
    const int selected = grid->SelectionCount();
    if (selected >= 1) {
        const MessageAnswer answer =
            panel.services().ask(kStepRemoveQuestion, Panels::PanelServices::Buttons::YesNo);
        if (!guard.alive())
            return;
        if (answer == MessageAnswer::Yes) {
            const RedrawOff off(grid);
            // Runs from the bottom up because a removal moves the rows below it. With rows 2 and 3
            // selected, removing 2 first would turn 3 into 2, and the loop would pass it by.
            for (int row = grid->Rows(); row >= 1; --row) {
                if (grid->CellSelected(row, 1))
                    removeRow(row);
            }
            m_current = nullptr;
            m_editing.markChanged();
        }
    }
    // Removing step 2 of 4 leaves the orders 1, 3 and 4, so the rows are numbered before they are
    // sorted.
    renumber();
    sortByOrder();
    EnableCommands();
}

void TechniqueSteps::RemoveAll()
{
    vbalGrid* grid = this->grid();
    // The question stands last in the test, so a missing technique or an empty grid ends the call
    // without asking.
    if (!m_editing.technique() || grid->Rows() == 0 || !confirmed(kStepRemoveAllQuestion))
        return;
    {
        const RedrawOff off(grid);
        for (int row = grid->Rows(); row >= 1; --row)
            removeRow(row);
    }
    m_current = nullptr;
    m_editing.markChanged();
    EnableCommands();
}

void TechniqueSteps::EnableCommands()
{
    vbalGrid* grid = this->grid();
    const int selected = grid->SelectedRow();
    const int rows = grid->Rows();
    // Relies on orders running from 1 to the row count: of 4 steps, order 1 can only move down and
    // order 4 only up.
    controls().moveUp->setEnabledProperty(selected > 0 && orderOf(selected) > 1);
    controls().moveDown->setEnabledProperty(selected > 0 && orderOf(selected) < rows);
    controls().insert->setEnabledProperty(selected > 0);
    controls().edit->setEnabledProperty(selected > 0);
    controls().remove->setEnabledProperty(grid->SelectionCount() >= 1);
    controls().removeAll->setEnabledProperty(rows > 0);
    // The menu entries copy the state of the buttons, so the buttons must be set first.
    enableMenuEntry("popTechniqueText_Insert", controls().insert->Enabled());
    enableMenuEntry("popTechniqueText_Delete", controls().remove->Enabled());
}
