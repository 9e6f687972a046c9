/*
 * Gives a grid section its shared behaviour: choosing a row, opening the popup and removing rows.
 * Clicks, selection changes and removals all pass through selectRow, which sets m_current and then
 * lets the section update its commands. Rows lead to records through the key column and not by
 * position. Both ways of removing ask first and end in removeRows, which changes the collection
 * and the grid together and marks the panel as changed. Questions, popups and section callbacks
 * can end with the section gone, so a LifeGuard is checked before members are used again.
 */
#include "IngredientGridSection.h"

#include "IngredientDetailsForm.h"
#include "IngredientEditing.h"
#include "PanelControl.h"
#include "Parameters.h"
#include "basIngredients.h"
#include "basMenu.h"

#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <FlatButton.h>
#include <LifeGuard.h>
#include <RecordCollection.h>
#include <Swallowed.h>
#include <vbalCommandBar.h>
#include <vbalGrid.h>

#include <QCheckBox>

using Platform::MessageAnswer;
using Platform::MessageRequest;

// The panel is the QObject parent and deletes the section with itself. The lambdas read the copy
// in m_layout, because the layout argument need not outlive the constructor.
IngredientGridSection::IngredientGridSection(IngredientEditing& editing,
                                             const IngredientDetailsForm& form,
                                             const Layout& layout)
    : QObject(&editing.panel()), m_editing(editing), m_panel(editing.panel()), m_form(form),
      m_layout(layout)
{
    connect(layout.remove, &kvcmctl1::FlatButton::Click, this,
            &IngredientGridSection::removeSelected);
    connect(layout.removeAll, &kvcmctl1::FlatButton::Click, this,
            &IngredientGridSection::removeAll);
    connect(layout.grid, &vbalGrid::SelectionChange, this,
            [this](int row, int) { selectRow(row); });
    connect(layout.grid, &vbalGrid::MouseDown, this,
            [this](int button, int, int x, int y, bool* doDefault) {
                if (gridPressed(button, x, y) && doDefault)
                    *doDefault = false; // the popup has chosen the row
            });
    connect(layout.grid, &vbalGrid::DblClick, this, [this](int row, int) {
        // The Edit button's state also decides whether a double click may edit; row 0 or less is
        // no data row.
        if (row >= 1 && m_layout.edit->Enabled())
            editSelected();
    });
}

// Reads the fluid setting from the check box, so a tick not yet saved already counts. The QPointer
// lets the caller notice when the bag is destroyed while a dialog is open.
QPointer<Parameters> IngredientGridSection::dialogBag(bool fluid) const
{
    QPointer<Parameters> bag = m_panel.OwnParameters();
    bag->Clear();
    bag->Add(QStringLiteral("Caller"), QStringLiteral("Ingredient"));
    if (fluid)
        bag->Add(QStringLiteral("Fluid"), m_form.chkFluid->isChecked() ? 1 : 0);
    return bag;
}

QObject* IngredientGridSection::recordOfRow(int row) const
{
    TW3Lib::RecordCollectionBase* list = collection();
    if (row < 1 || !list)
        return nullptr;
    return list->Item(m_layout.grid->CellText(row, m_layout.keyColumn));
}

void IngredientGridSection::selectRow(int row)
{
    try {
        // Set before currentChanged, so that a section's override finds the new record in
        // m_current. The guard then stops the method if the override led to the section's end.
        m_current = recordOfRow(row);
        const Platform::LifeGuard guard(this);
        currentChanged();
        if (!guard.alive())
            return;
    } catch (const std::exception&) {
        // A failed lookup leaves no current record, and the commands are still brought up to date
        // below.
        m_current.clear();
    }
    enableCommands();
}

QList<int> IngredientGridSection::selectedRows() const
{
    QList<int> rows;
    vbalGrid* grid = m_layout.grid;
    // Rows are collected in ascending order, which removeRows relies on when it walks the list
    // backwards.
    for (int row = 1; row <= grid->Rows(); ++row) {
        if (grid->CellSelected(row, m_layout.selectionColumn))
            rows.append(row);
    }
    return rows;
}

void IngredientGridSection::enablePopupItems(const QList<std::pair<const char*, bool>>& items)
{
    vbalCommandBar* menu = m_panel.services().hostMenu();
    CommandBarButtons* buttons = menu ? menu->Buttons() : nullptr;
    if (!buttons)
        return;
    for (const auto& [key, on] : items) {
        // Each button has its own guard, so one missing key does not keep the others from being
        // set.
        Platform::guardLoadStep(
            "enable a toolbar button", "a button that cannot be reached keeps its state", [&] {
                if (CommandBarButton* button = buttons->Item(QLatin1String(key)))
                    button->setEnabled(on);
            });
    }
}

// A press on a row makes it the current one; a right press then opens the popup there, also
// below the last row. True when the popup was shown.
bool IngredientGridSection::gridPressed(int button, int x, int y)
{
    vbalGrid* grid = m_layout.grid;
    int row = 0;
    int column = 0;
    grid->CellFromPoint(x, y, row, column);
    const Platform::LifeGuard guard(this);
    if (row >= 1) {
        // selectRow is called directly afterwards, so the current record does not depend on the
        // grid raising SelectionChange.
        grid->setSelectedRow(row);
        selectRow(row);
    } else {
        // A press outside the rows keeps the current record but refreshes the commands, since the
        // popup may open there too.
        enableCommands();
    }
    // A section that is gone yields a null menu, so the one test below covers both cases.
    vbalCommandBar* menu = guard.alive() ? m_panel.services().hostMenu() : nullptr;
    if (!(button & Qt::RightButton) || !menu)
        return false;
    Panels::basMenu::ShowPopupAt(grid, menu, x, y, m_layout.popup);
    // The command chosen in the popup may have ended the section; false then makes the caller
    // leave doDefault alone.
    return guard.alive();
}

void IngredientGridSection::removeSelected()
{
    Platform::guardCommand("removeSelected", "the command ends where it failed", [&] {
        const QList<int> rows = selectedRows();
        // Taken before the question is asked, because the panel can close while the question is
        // open.
        const Platform::LifeGuard guard(this);
        if (rows.isEmpty() || !confirmRemoval(rows) || !guard.alive())
            return;
        removeRows(rows);
    });
}

void IngredientGridSection::removeAll()
{
    Platform::guardCommand("removeAll", "the command ends where it failed", [&] {
        const Platform::LifeGuard guard(this);
        if (basIngredients::Services().ask(m_layout.removeAllQuestion,
                                           MessageRequest::Buttons::YesNo,
                                           MessageRequest::Icon::Question) != MessageAnswer::Yes ||
            !guard.alive())
            return;
        QList<int> rows;
        for (int row = 1; row <= m_layout.grid->Rows(); ++row)
            rows.append(row);
        removeRows(rows);
    });
}

// From the last row up, so the row numbers still to come stay valid.
void IngredientGridSection::removeRows(const QList<int>& rows)
{
    vbalGrid* grid = m_layout.grid;
    TW3Lib::RecordCollectionBase* list = collection();
    grid->setRedraw(false);
    for (auto row = rows.crbegin(); row != rows.crend(); ++row) {
        // The key must be read before RemoveRow, which takes the cell away. For rows 2 and 4, row
        // 4 goes first and 2 still names the same record.
        if (list)
            list->Remove(grid->CellText(*row, m_layout.keyColumn));
        grid->RemoveRow(*row);
    }
    grid->setRedraw(true);
    // The current record may be among those removed, so none is current afterwards.
    selectRow(0);
    m_editing.markChanged();
}
