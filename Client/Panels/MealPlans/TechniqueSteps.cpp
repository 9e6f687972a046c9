#include "TechniqueSteps.h"

#include "TechniqueEditing.h"

#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <FlatButton.h>
#include <GridSortObject.h>
#include <Helper.h>
#include <LifeGuard.h>
#include <ListCommands.h>
#include <PanelControl.h>
#include <Parameters.h>
#include <Technique.h>
#include <TechniqueItems.h>
#include <basMenu.h>
#include <vbalCommandBar.h>
#include <vbalGrid.h>

#include <QApplication>

using Platform::MessageAnswer;

namespace {

constexpr int kStepWordBreak = 16;
constexpr int kStepOrderFormat = 0x40020;
constexpr int kStepOrderSortType = 800;
constexpr qint32 kStepRemoveQuestion = 9422;
constexpr qint32 kStepRemoveAllQuestion = 9423;
const QString kTechniqueStepForm = QStringLiteral("FormAddTechnique");

// Redraw stays off for the life of the guard.
class StepGridRedrawOff
{
public:
    explicit StepGridRedrawOff(vbalGrid* grid) : m_grid(grid) { m_grid->setRedraw(false); }
    ~StepGridRedrawOff() { m_grid->setRedraw(true); }
    StepGridRedrawOff(const StepGridRedrawOff&) = delete;
    StepGridRedrawOff& operator=(const StepGridRedrawOff&) = delete;

private:
    vbalGrid* m_grid;
};

} // namespace

TechniqueSteps::TechniqueSteps(TechniqueEditing& editing, const Controls& controls)
    : QObject(controls.grid), m_editing(editing), m_controls(controls)
{
    vbalGrid* grid = m_controls.grid;
    connect(grid, &vbalGrid::SelectionChange, this,
            [this](int row, int) { selectionChanged(row); });
    connect(grid, &vbalGrid::DblClick, this, [this](int, int) { EditItem(false, false); });
    connect(grid, &vbalGrid::MouseDown, this,
            [this](int button, int, int x, int y, bool*) { mouseDown(button, x, y); });
    connect(m_controls.add, &kvcmctl1::FlatButton::Click, this, [this] { EditItem(true, false); });
    connect(m_controls.insert, &kvcmctl1::FlatButton::Click, this,
            [this] { EditItem(true, true); });
    connect(m_controls.edit, &kvcmctl1::FlatButton::Click, this,
            [this] { EditItem(false, false); });
    connect(m_controls.moveUp, &kvcmctl1::FlatButton::Click, this, &TechniqueSteps::MoveUp);
    connect(m_controls.moveDown, &kvcmctl1::FlatButton::Click, this, &TechniqueSteps::MoveDown);
    connect(m_controls.remove, &kvcmctl1::FlatButton::Click, this, &TechniqueSteps::RemoveSelected);
    connect(m_controls.removeAll, &kvcmctl1::FlatButton::Click, this, &TechniqueSteps::RemoveAll);
}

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
    vbalGrid* grid = m_controls.grid;
    const StepGridRedrawOff off(grid);
    grid->Clear(true);
    grid->AddColumn(QStringLiteral("Text"), helper ? helper->Translate(9421) : QString());
    grid->AddColumn(QStringLiteral("Order"), QString(), 0, -1, -1, false, false, QString(), true,
                    QString(), false, kStepOrderSortType);
    grid->AddColumn(QStringLiteral("Key"), QString(), 0, -1, -1, false);
    grid->setStretchLastColumnToFit(true);
}

int TechniqueSteps::column(const char* key) const
{
    return m_controls.grid->ColumnIndex(QLatin1String(key));
}

void TechniqueSteps::fill()
{
    vbalGrid* grid = m_controls.grid;
    const StepGridRedrawOff off(grid);
    grid->Clear();
    TW3Lib::Technique* technique = m_editing.technique();
    TW3Lib::TechniqueItems* steps = technique ? technique->Items() : nullptr;
    if (!steps)
        return;
    for (TW3Lib::TechniqueItem* step : *steps) {
        if (step && !step->ToDelete())
            writeRow(grid->AddRow(), *step);
    }
}

void TechniqueSteps::writeRow(int row, TW3Lib::TechniqueItem& step)
{
    vbalGrid* grid = m_controls.grid;
    grid->CellDetails(row, column("Text"), step.Text(), kStepWordBreak);
    grid->setCellItemData(row, column("Order"), step.Order());
    grid->setCellTextAlign(row, column("Order"), kStepOrderFormat);
    grid->setCellText(row, column("Key"), step.Key());
    grid->AutoHeightRow(row, grid->DefaultRowHeight());
}

TW3Lib::TechniqueItem* TechniqueSteps::stepOfRow(int row) const
{
    TW3Lib::Technique* technique = m_editing.technique();
    TW3Lib::TechniqueItems* steps = technique ? technique->Items() : nullptr;
    if (!steps || row <= 0 || row > m_controls.grid->Rows())
        return nullptr;
    return steps->item(m_controls.grid->CellText(row, column("Key")).toString());
}

int TechniqueSteps::orderOf(int row) const
{
    return row > 0 ? m_controls.grid->CellItemData(row, column("Order")) : 0;
}

void TechniqueSteps::declareCommands(Panels::ListCommands& commands)
{
    commands.add(QStringLiteral("popTechniqueText_Add"), [this] { EditItem(true, false); });
    commands.add(QStringLiteral("popTechniqueText_Insert"), [this] { EditItem(true, true); });
    commands.add(QStringLiteral("popTechniqueText_Delete"), [this] { RemoveSelected(); });
}

// ---- Selection and the mouse -----------------------------------------------------------------

void TechniqueSteps::selectionChanged(int row)
{
    m_current = row > 0 ? stepOfRow(row) : nullptr;
    EnableCommands();
}

// A click selects the row under it first, so the step menu acts on that row; below the last
// row the selection stays.
void TechniqueSteps::mouseDown(int button, int x, int y)
{
    vbalGrid* grid = m_controls.grid;
    int row = 0;
    int col = 0;
    grid->CellFromPoint(x, y, row, col);
    if (row <= 0) {
        EnableCommands();
    } else {
        grid->setSelectedRow(row);
        selectionChanged(row);
    }
    if (button == Qt::RightButton)
        Panels::basMenu::ShowPopupAt(grid, m_editing.panel().services().hostMenu(), x, y,
                                     QStringLiteral("popTechniqueText"));
}

// ---- Editing -------------------------------------------------------------------------------

// The step dialog appends a new step itself (with the order Count + 1) or changes the step in
// place; the grid then writes its row at the end, below the selected row, or over it.
void TechniqueSteps::EditItem(bool isNew, bool insert)
{
    TW3Lib::Technique* technique = m_editing.technique();
    if (!technique || (!isNew && !currentStep()))
        return;
    Panels::PanelControl& panel = m_editing.panel();
    Parameters* bag = panel.OwnParameters();
    bag->ClearAndAdd(QStringLiteral("Technique"), QVariant::fromValue<QObject*>(technique));
    if (!isNew)
        bag->Add(QStringLiteral("Text"), QVariant::fromValue<QObject*>(currentStep()));
    const Platform::LifeGuard guard(&panel);
    const bool answered = panel.raiseForm(kTechniqueStepForm, isNew ? 0 : 1);
    if (!guard.alive() || !answered)
        return;
    vbalGrid* grid = m_controls.grid;
    {
        const StepGridRedrawOff off(grid);
        m_current = qobject_cast<TW3Lib::TechniqueItem*>(
            bag->valueOr(QStringLiteral("Text")).value<QObject*>());
        if (m_current) {
            const int selected = grid->SelectedRow();
            int target = selected;
            if (isNew) {
                const bool below =
                    insert && grid->Rows() > 0 && selected > 0 && selected + 1 <= grid->Rows();
                target = below ? grid->AddRow(selected + 1) : grid->AddRow();
            }
            if (target > 0)
                writeRow(target, *m_current);
            if (insert)
                RenumberItems();
            if (target <= 0)
                grid->ClearSelection();
            else
                grid->setSelectedRow(target);
        }
    }
    m_editing.markChanged();
    EnableCommands();
}

void TechniqueSteps::RenumberItems()
{
    vbalGrid* grid = m_controls.grid;
    for (int row = 1; row <= grid->Rows(); ++row) {
        grid->setCellText(row, column("Order"), row);
        grid->setCellItemData(row, column("Order"), row);
        if (TW3Lib::TechniqueItem* step = stepOfRow(row))
            step->setOrder(static_cast<qint16>(row));
    }
}

// By the "Order" cells, the selection staying on its row's step.
void TechniqueSteps::SortItems()
{
    vbalGrid* grid = m_controls.grid;
    {
        const StepGridRedrawOff off(grid);
        const QString selectedKey =
            grid->SelectedRow() > 0 ? grid->CellText(grid->SelectedRow(), column("Key")).toString()
                                    : QString();
        GridSortObject* sort = grid->SortObject();
        sort->Clear();
        sort->setSortColumn(1, column("Order"));
        sort->setSortOrder(1, GridSortObject::SortAscending);
        sort->setSortType(1, kStepOrderSortType);
        grid->Sort();
        for (int row = 1; row <= grid->Rows(); ++row) {
            if (!selectedKey.isEmpty() &&
                grid->CellText(row, column("Key")).toString() == selectedKey)
                grid->setSelectedRow(row);
        }
    }
    for (int row = 1; row <= grid->Rows(); ++row) {
        if (TW3Lib::TechniqueItem* step = stepOfRow(row))
            step->setOrder(static_cast<qint16>(row));
    }
}

void TechniqueSteps::MoveUp()
{
    move(-1);
}

void TechniqueSteps::MoveDown()
{
    move(1);
}

// Renumbered first, so orders left stale by an add or a removal never block a move.
void TechniqueSteps::move(int by)
{
    vbalGrid* grid = m_controls.grid;
    const int selected = grid->SelectedRow();
    if (selected <= 0)
        return;
    RenumberItems();
    const int order = orderOf(selected);
    const int neighbour = order + by;
    if (neighbour >= 1 && neighbour <= grid->Rows()) {
        grid->setCellText(selected, column("Order"), neighbour);
        grid->setCellItemData(selected, column("Order"), neighbour);
        grid->setCellText(neighbour, column("Order"), order);
        grid->setCellItemData(neighbour, column("Order"), order);
        SortItems();
    }
    EnableCommands();
    m_editing.markChanged();
}

void TechniqueSteps::removeRow(int row)
{
    TW3Lib::Technique* technique = m_editing.technique();
    const QString key = m_controls.grid->CellText(row, column("Key")).toString();
    if (technique && technique->Items() && technique->Items()->item(key))
        technique->Items()->Remove(key);
    m_controls.grid->RemoveRow(row);
}

// A "No" changes nothing but the numbering and the order of the rows.
void TechniqueSteps::RemoveSelected()
{
    if (!m_editing.technique())
        return;
    vbalGrid* grid = m_controls.grid;
    Panels::PanelControl& panel = m_editing.panel();
    const Platform::LifeGuard guard(&panel);
    const int selected = grid->SelectionCount();
    if (selected >= 1) {
        const MessageAnswer answer =
            panel.services().ask(kStepRemoveQuestion, Panels::PanelServices::Buttons::YesNo);
        if (!guard.alive())
            return;
        if (answer == MessageAnswer::Yes) {
            const StepGridRedrawOff off(grid);
            for (int row = grid->Rows(); row >= 1; --row) {
                if (grid->CellSelected(row, 1))
                    removeRow(row);
            }
            m_current = nullptr;
            m_editing.markChanged();
        }
    }
    RenumberItems();
    SortItems();
    EnableCommands();
}

void TechniqueSteps::RemoveAll()
{
    vbalGrid* grid = m_controls.grid;
    if (!m_editing.technique() || grid->Rows() == 0)
        return;
    Panels::PanelControl& panel = m_editing.panel();
    const Platform::LifeGuard guard(&panel);
    const MessageAnswer answer =
        panel.services().ask(kStepRemoveAllQuestion, Panels::PanelServices::Buttons::YesNo);
    if (!guard.alive() || answer != MessageAnswer::Yes)
        return;
    {
        const StepGridRedrawOff off(grid);
        for (int row = grid->Rows(); row >= 1; --row)
            removeRow(row);
    }
    m_current = nullptr;
    m_editing.markChanged();
    EnableCommands();
}

void TechniqueSteps::EnableCommands()
{
    vbalGrid* grid = m_controls.grid;
    const int selected = grid->SelectedRow();
    const int rows = grid->Rows();
    m_controls.moveUp->setEnabledProperty(selected > 0 && orderOf(selected) > 1);
    m_controls.moveDown->setEnabledProperty(selected > 0 && orderOf(selected) < rows);
    m_controls.insert->setEnabledProperty(selected > 0);
    m_controls.edit->setEnabledProperty(selected > 0);
    m_controls.remove->setEnabledProperty(grid->SelectionCount() >= 1);
    m_controls.removeAll->setEnabledProperty(rows > 0);
    vbalCommandBar* menu = m_editing.panel().services().hostMenu();
    if (!menu)
        return;
    if (CommandBarButton* button = menu->Buttons()->Item(QStringLiteral("popTechniqueText_Insert")))
        button->setEnabled(m_controls.insert->Enabled());
    if (CommandBarButton* button = menu->Buttons()->Item(QStringLiteral("popTechniqueText_Delete")))
        button->setEnabled(m_controls.remove->Enabled());
}
