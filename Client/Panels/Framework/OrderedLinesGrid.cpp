/*
 * Keeps a grid of a record's lines in step with their order and turns mouse and button events into
 * the subclass's commands. Rows count from 1, and 0 means no row. A line is known by the key in
 * its row, since row numbers change with every sort. A move renumbers all rows, swaps two numbers,
 * sorts by them and then tells the subclass each line's new place. The subclass is also told of
 * the change as a whole, so it can mark its record.
 */
#include "OrderedLinesGrid.h"

#include "PanelControl.h"
#include "basMenu.h"

#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <FlatButton.h>
#include <GridSortObject.h>
#include <LifeGuard.h>
#include <vbalCommandBar.h>
#include <vbalGrid.h>

namespace Panels {

namespace {

constexpr int kLineOrderFormat = 0x40020;
// Used both when the "Order" column is added and when it is sorted, so the two agree.
constexpr int kLineOrderSortType = 800;

// The number of a row in both the cell's text and its sort data.
void numberRow(vbalGrid* grid, int row, int orderColumn, int order)
{
    grid->setCellText(row, orderColumn, order);
    grid->setCellItemData(row, orderColumn, order);
}

} // namespace

OrderedLinesGrid::RedrawOff::RedrawOff(vbalGrid* grid) : m_grid(grid)
{
    m_grid->setRedraw(false);
}

OrderedLinesGrid::RedrawOff::~RedrawOff()
{
    // Turns drawing on outright instead of restoring the earlier state: with two of these nested,
    // drawing resumes when the inner one ends.
    m_grid->setRedraw(true);
}

OrderedLinesGrid::OrderedLinesGrid(const Controls& controls, PanelControl& panel,
                                   const QString& popup)
    : QObject(controls.grid), m_controls(controls), m_grid(controls.grid), m_panel(panel),
      m_popup(popup)
{
    // The grid is also this object's parent, so both go together. The handlers call pure virtual
    // methods, so no signal may arrive before the subclass is fully built.
    connect(m_grid, &vbalGrid::SelectionChange, this, [this](int row, int) { lineSelected(row); });
    connect(m_grid, &vbalGrid::DblClick, this, [this](int, int) { editSelectedLine(); });
    connect(m_grid, &vbalGrid::MouseDown, this,
            [this](int button, int, int x, int y, bool*) { mouseDown(button, x, y); });
    connectButtons();
}

void OrderedLinesGrid::connectButtons()
{
    const auto onClick = [this](kvcmctl1::FlatButton* button, auto run) {
        // A button the panel does not have is null and is skipped, which is how a grid goes
        // without insert or moves.
        if (button)
            connect(button, &kvcmctl1::FlatButton::Click, this, run);
    };
    onClick(m_controls.add, [this] { addLine(); });
    onClick(m_controls.insert, [this] { insertLine(); });
    onClick(m_controls.edit, [this] { editSelectedLine(); });
    onClick(m_controls.moveUp, [this] { moveLine(-1); });
    onClick(m_controls.moveDown, [this] { moveLine(1); });
    onClick(m_controls.remove, [this] { removeSelectedLines(); });
    onClick(m_controls.removeAll, [this] { removeAllLines(); });
}

void OrderedLinesGrid::moveLine(int by)
{
    // True whenever a row is selected, so a move up from the first row also reports a change
    // although no line moved.
    if (!moveSelected(by))
        return;
    EnableCommands();
    linesChanged();
}

void OrderedLinesGrid::lineNumbered(int, int) {}

int OrderedLinesGrid::column(const char* key) const
{
    return m_grid->ColumnIndex(QLatin1String(key));
}

void OrderedLinesGrid::addKeyColumn()
{
    m_grid->AddColumn(QStringLiteral("Key"), QString(), 0, -1, -1, false);
}

void OrderedLinesGrid::addOrderColumn()
{
    m_grid->AddColumn(QStringLiteral("Order"), QString(), 0, -1, -1, false, false, QString(), true,
                      QString(), false, kLineOrderSortType);
}

QString OrderedLinesGrid::keyOfRow(int row) const
{
    return m_grid->CellText(row, column("Key")).toString();
}

void OrderedLinesGrid::writeKey(int row, const QString& key)
{
    m_grid->setCellText(row, column("Key"), key);
}

int OrderedLinesGrid::rowCount() const
{
    return m_grid->Rows();
}

int OrderedLinesGrid::rowOfKey(const QString& key) const
{
    return rowWhere("Key", key);
}

int OrderedLinesGrid::rowWhere(const char* key, const QString& text) const
{
    const int at = column(key);
    for (int row = 1; row <= m_grid->Rows(); ++row) {
        if (m_grid->CellText(row, at).toString() == text)
            return row;
    }
    return 0;
}

void OrderedLinesGrid::clearRows()
{
    m_grid->Clear();
}

int OrderedLinesGrid::addRow()
{
    return m_grid->AddRow();
}

int OrderedLinesGrid::orderOf(int row) const
{
    // Read from the item data, not from the cell's text, which writeOrder() leaves alone.
    return row > 0 ? m_grid->CellItemData(row, column("Order")) : 0;
}

void OrderedLinesGrid::writeOrder(int row, int order)
{
    m_grid->setCellItemData(row, column("Order"), order);
    m_grid->setCellTextAlign(row, column("Order"), kLineOrderFormat);
}

void OrderedLinesGrid::renumber()
{
    const int orderColumn = column("Order");
    for (int row = 1; row <= m_grid->Rows(); ++row) {
        numberRow(m_grid, row, orderColumn, row);
        lineNumbered(row, row);
    }
}

void OrderedLinesGrid::sortByOrder()
{
    {
        // The block limits how long drawing is off: it is on again before the subclass is called
        // below.
        const RedrawOff off(m_grid);
        // The key is noted before the sort because the selected row number may belong to another
        // line afterwards. A row without a key does not get its selection back.
        const QString selectedKey =
            m_grid->SelectedRow() > 0 ? keyOfRow(m_grid->SelectedRow()) : QString();
        GridSortObject* sort = m_grid->SortObject();
        sort->Clear();
        sort->setSortColumn(1, column("Order"));
        sort->setSortOrder(1, GridSortObject::SortAscending);
        sort->setSortType(1, kLineOrderSortType);
        m_grid->Sort();
        for (int row = 1; row <= m_grid->Rows(); ++row) {
            if (!selectedKey.isEmpty() && keyOfRow(row) == selectedKey)
                m_grid->setSelectedRow(row);
        }
    }
    // Lines are handed their row position, not the number in the cell; the two agree when the
    // numbers run from 1 to n without gaps, as renumber() leaves them.
    for (int row = 1; row <= m_grid->Rows(); ++row)
        lineNumbered(row, row);
}

bool OrderedLinesGrid::moveSelected(int by)
{
    const int selected = m_grid->SelectedRow();
    if (selected <= 0)
        return false;
    // From here on the order of the selected row equals its row number, so `neighbour` is both a
    // number and a row.
    renumber();
    const int order = orderOf(selected);
    const int neighbour = order + by;
    // In a grid of 5 rows, moving row 3 by -1 gives row 3 the number 2 and row 2 the number 3, and
    // the sort then puts the selected line second. Row 1 moved by -1 would get 0, so nothing is
    // swapped.
    if (neighbour >= 1 && neighbour <= m_grid->Rows()) {
        const int orderColumn = column("Order");
        numberRow(m_grid, selected, orderColumn, neighbour);
        numberRow(m_grid, neighbour, orderColumn, order);
        sortByOrder();
    }
    return true;
}

bool OrderedLinesGrid::confirmed(qint32 question) const
{
    // The panel may be closed while the question is open, so the guard is set up before asking.
    // After a false answer the caller should leave without touching the panel, as it may be gone.
    const Platform::LifeGuard guard(&m_panel);
    const Platform::MessageAnswer answer =
        m_panel.services().ask(question, PanelServices::Buttons::YesNo);
    return guard.alive() && answer == Platform::MessageAnswer::Yes;
}

void OrderedLinesGrid::enableMenuEntry(const char* key, bool enabled) const
{
    vbalCommandBar* menu = m_panel.services().hostMenu();
    if (!menu)
        return;
    if (CommandBarButton* button = menu->Buttons()->Item(QLatin1String(key)))
        button->setEnabled(enabled);
}

// Below the last row the selection stays.
void OrderedLinesGrid::mouseDown(int button, int x, int y)
{
    int row = 0;
    int col = 0;
    // Fills `row` and `col` by reference; a `row` still at 0 or below means the point is on no
    // line.
    m_grid->CellFromPoint(x, y, row, col);
    if (row <= 0) {
        EnableCommands();
    } else {
        // The subclass is called directly, not only through SelectionChange, so it also hears of a
        // click on the row already selected.
        m_grid->setSelectedRow(row);
        lineSelected(row);
    }
    // Comes last, so that the popup opens after the subclass has reacted to the line under the
    // mouse.
    if (button == Qt::RightButton)
        basMenu::ShowPopupAt(m_grid, m_panel.services().hostMenu(), x, y, m_popup);
}

} // namespace Panels
