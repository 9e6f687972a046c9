/*
 * Keeps the grid of one list section, procedures, equipment or techniques, in step with the
 * matching collection of the bound recipe. The recipe's signals drive the rows: the start of a
 * retrieval empties the grid, added or changed lines are written as they are reported, and the end
 * turns drawing on again. The text of the "Order" column holds a line's key and is the way back
 * from a row to its line, for rewriting, selecting and removing. The selection decides the current
 * line, and with it which buttons and menu entries are enabled. The static functions take the grid
 * and lines as arguments and use no state of the list.
 */
#include "RecipeLineList.h"

#include "RecipeGrids.h"
#include "RecipeRequests.h"
#include "basPanels.h"

#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <Equipment.h>
#include <FlatButton.h>
#include <Location.h>
#include <Recipe.h>
#include <RecipeProcedure.h>
#include <RecipeProcedures.h>
#include <RecipeResource.h>
#include <RecipeResources.h>
#include <RecipeTechnique.h>
#include <RecipeTechniques.h>
#include <Swallowed.h>
#include <Technique.h>
#include <twEnums.h>
#include <vbalCommandBar.h>
#include <vbalGrid.h>

#include <QEvent>
#include <QPainter>
#include <exception>

using TW3Lib::RecipeChildRecord;
using TW3Lib::RecordCollectionBase;

namespace {

constexpr int kListWordBreak = 0x10;
constexpr int kListSingleLine = 0x40020;
constexpr int kListNoIcon = -1;
const QString kListOrderColumn = QStringLiteral("Order");
const QString kListNotesColumn = QStringLiteral("Notes");
constexpr qint32 kListApplicationWorkspace = qint32(0x8000000C);

// Question texts of a list: one line, several rows, every row.
struct ListQuestions
{
    qint32 one;
    qint32 several;
    qint32 all;
};

// Techniques leaves the switch and takes the return below it, so a value comes back on all paths.
// The other switches over the kind are built the same way.
ListQuestions questionsOf(RecipeLineList::Kind kind)
{
    switch (kind) {
    case RecipeLineList::Procedures:
        return {7190, 7191, 7192};
    case RecipeLineList::Equipment:
        return {7359, 7362, 7363};
    case RecipeLineList::Techniques:
        break;
    }
    return {7364, 7365, 7366};
}

// By name, so that a collection's own Remove runs (the ingredient lines drop the recipe's
// flattened ingredients with it).
void removeLine(RecordCollectionBase* lines, const QVariant& index)
{
    // The lookup by name finds Remove only if it is a slot or Q_INVOKABLE that takes a QVariant.
    // The index may be a line's key or its position; both are used below.
    QMetaObject::invokeMethod(lines, "Remove", Q_ARG(QVariant, index));
}

bool rowSelected(vbalGrid* grid, int row)
{
    // The cell in column 1 stands for the whole row.
    return grid->CellSelected(row, 1);
}

} // namespace

RecipeLineList::RecipeLineList(Kind kind, const RecipeDetailsForm::ListPane& pane,
                               RecipeRequests& requests, QObject* parent)
    : QObject(parent), m_kind(kind), m_pane(pane), m_requests(requests)
{
    // Two filters are needed because the events arrive at different widgets: the pane's paint
    // event for the frame, the grid viewport's resize event for the row heights.
    connectGrid();
    pane.pane->installEventFilter(this);
    pane.grid->viewport()->installEventFilter(this);
}

// A frame one pixel outside the grid, drawn on the section's pane.
bool RecipeLineList::eventFilter(QObject* watched, QEvent* event)
{
    // Qt allows painting on a widget only during its paint event, so the frame is drawn from here.
    // The event then goes on to the pane, as the base filter does not consume it.
    if (watched == m_pane.pane && event->type() == QEvent::Paint) {
        QPainter painter(m_pane.pane);
        Panels::basPanels::DrawControlFrame(&painter, kListApplicationWorkspace, grid(), false, 0,
                                            0, 0, 0);
    }
    // A hidden section's grid learns its width when it is first shown: the wrapped texts are
    // measured again for it.
    if (watched == grid()->viewport() && event->type() == QEvent::Resize) {
        vbalGrid* listGrid = grid();
        for (int row = 1; row <= listGrid->Rows(); ++row)
            RecipeGrids::SizeGridRow(listGrid, row);
    }
    return QObject::eventFilter(watched, event);
}

void RecipeLineList::connectGrid()
{
    vbalGrid* listGrid = grid();
    connect(listGrid, &vbalGrid::SelectionChange, this,
            [this](int row, int) { SelectionChange(row); });
    connect(listGrid, &vbalGrid::MouseDown, this,
            [this](int button, int, int x, int y, bool*) { MouseDown(button, x, y); });
    connect(listGrid, &vbalGrid::DblClick, this, [this](int row, int) {
        // A double click edits under the same condition as the Edit button, so it relies on
        // EnableSection having set that button for the present selection.
        if (row > 0 && m_pane.edit->Enabled())
            emit editRequested();
    });
    connect(listGrid, &vbalGrid::ColumnDividerDblClick, this,
            [this](int column, bool*) { grid()->AutoWidthColumn(column); });
}

QString RecipeLineList::menuName() const
{
    switch (m_kind) {
    case Procedures:
        return QStringLiteral("popRecipeDetailsProcedure");
    case Equipment:
        return QStringLiteral("popRecipeDetailsResource");
    case Techniques:
        break;
    }
    return QStringLiteral("popRecipeDetailsTechnique");
}

void RecipeLineList::setRecipe(TW3Lib::Recipe* recipe)
{
    // The former recipe must be disconnected first, or its later signals would still write rows
    // into this grid. The rows themselves stay until the next retrieval starts; a null recipe just
    // unbinds the list.
    if (m_recipe)
        disconnect(m_recipe, nullptr, this, nullptr);
    m_recipe = recipe;
    m_currentLine = nullptr;
    if (!recipe)
        return;
    const auto write = [this](bool isNew, RecipeChildRecord* line) { WriteRow(isNew, line); };
    switch (m_kind) {
    case Procedures:
        connect(recipe, &TW3Lib::Recipe::ProcedureAdded, this, write);
        break;
    case Equipment:
        connect(recipe, &TW3Lib::Recipe::ResourceAdded, this, write);
        break;
    case Techniques:
        connect(recipe, &TW3Lib::Recipe::TechniqueAdded, this, write);
        break;
    }
    // The recipe announces retrievals of all its lists through the same two signals. Without the
    // comparison with the own kind, loading the techniques would also empty the procedure grid.
    const qint32 ownKind = m_kind == Procedures  ? TW3Lib::twRecipeProcedures
                           : m_kind == Equipment ? TW3Lib::twRecipeResources
                                                 : TW3Lib::twRecipeTechniques;
    connect(recipe, &TW3Lib::Recipe::RetrieveStarted, this, [this, ownKind](qint32 kind) {
        if (kind == ownKind)
            BeginRetrieve();
    });
    connect(recipe, &TW3Lib::Recipe::RetrieveEnded, this, [this, ownKind](qint32 kind) {
        if (kind == ownKind)
            EndRetrieve();
    });
}

RecordCollectionBase* RecipeLineList::collection() const
{
    auto* recipe = static_cast<TW3Lib::Recipe*>(m_recipe.data());
    if (!recipe)
        return nullptr;
    switch (m_kind) {
    case Procedures:
        return recipe->Procedures();
    case Equipment:
        return recipe->Resources();
    case Techniques:
        break;
    }
    return recipe->Techniques();
}

RecipeChildRecord* RecipeLineList::currentLine() const
{
    return static_cast<RecipeChildRecord*>(m_currentLine.data());
}

void RecipeLineList::setCurrentLine(RecipeChildRecord* line)
{
    // Unlike a selection in the grid, this sends no commandsChanged, so the buttons keep their
    // state until they are refreshed separately.
    m_currentLine = line;
}

// ---- Rows from the recipe's events -------------------------------------------------------

void RecipeLineList::BeginRetrieve()
{
    grid()->setRedraw(false);
    grid()->Clear();
    // While this is false WriteRow leaves redrawing alone; otherwise the first row written would
    // switch it on again in the middle of the load.
    m_rowRedraw = false;
}

void RecipeLineList::EndRetrieve()
{
    grid()->setRedraw(true);
    m_rowRedraw = true;
}

void RecipeLineList::WriteRow(bool isNew, RecipeChildRecord* line)
{
    if (!line)
        return;
    vbalGrid* listGrid = grid();
    // Remembered before the guarded step, so that switching redraw off and on again stays paired
    // within one call.
    const bool redrawByRow = m_rowRedraw;
    Platform::guardLoadStep("rewrite a line's row", "the row keeps the cells written so far", [&] {
        if (redrawByRow)
            listGrid->setRedraw(false);
        const int row = targetRow(isNew, line->Key());
        writeCells(row, *line);
        RecipeGrids::SizeGridRow(listGrid, row);
        // A row put in the middle moves those below it: inserted after row 2 of 5 it becomes row
        // 3, and the old rows 3 to 5 become 4 to 6, so the lines are numbered again. The flag is
        // cleared because it holds for one line.
        if (m_insertPending) {
            RecipeGrids::RenumberItems(collection(), listGrid);
            m_insertPending = false;
        }
        // A new line becomes the sole selected row; rewriting a changed line leaves the selection
        // as it was.
        if (isNew) {
            listGrid->ClearSelection();
            listGrid->setSelectedRow(row);
        }
    });
    // This stands outside the guarded step, so it does not depend on the step having reached its
    // last line.
    if (redrawByRow)
        listGrid->setRedraw(true);
}

// A changed line rewrites its own row. A line used again after it was removed (equipment or a
// technique listed once more) has no row any longer: it is appended, so that no other row is
// overwritten with it.
int RecipeLineList::targetRow(bool isNew, const QString& key)
{
    vbalGrid* listGrid = grid();
    if (!isNew) {
        for (int row = 1; row <= listGrid->Rows(); ++row) {
            // The comparison works because writeCells puts the line's key into this column as
            // text.
            if (listGrid->CellText(row, kListOrderColumn).toString() == key)
                return row;
        }
        return listGrid->AddRow();
    }
    if (!m_insertPending || listGrid->Rows() == 0)
        return listGrid->AddRow();
    // With 5 rows and row 2 selected this gives 3, the place of the new row. With row 5 selected
    // it gives 6, past the end, so the row is appended instead.
    const int below = listGrid->SelectedRow() + 1;
    return below > listGrid->Rows() ? listGrid->AddRow() : listGrid->AddRow(below);
}

void RecipeLineList::writeCells(int row, RecipeChildRecord& line)
{
    vbalGrid* listGrid = grid();
    // The cell carries two values: the key as text, for finding the line, and the order number as
    // item data, which EnableSection reads for the move buttons.
    listGrid->CellDetails(row, kListOrderColumn, line.Key(), kListSingleLine, kListNoIcon, -1, -1,
                          nullptr, 0, -1, line.Order());
    if (auto* step = qobject_cast<TW3Lib::RecipeProcedure*>(&line)) {
        // A copy of the grid's font, so that bold stays with this row. Bold is set both ways,
        // which lets a header turned back into a plain step lose it when rewritten.
        QFont stepFont = listGrid->font();
        stepFont.setBold(step->ItemType() == TW3Lib::twRecipeHeader);
        listGrid->CellDetails(row, kListNotesColumn, step->Text(), kListWordBreak, kListNoIcon, -1,
                              -1, &stepFont);
        // The type has no text to show; it travels with the row as item data.
        listGrid->CellDetails(row, QStringLiteral("Type"), QString(), kListSingleLine, kListNoIcon,
                              -1, -1, nullptr, 0, -1, step->ItemType());
    } else if (auto* resource = qobject_cast<TW3Lib::RecipeResource*>(&line)) {
        // A line may have no equipment record. Its row is still written, with an empty name and 0
        // as the ID, and a location shows only when its ID is above 0.
        TW3Lib::Equipment* equipment = resource->Resource();
        TW3Lib::Location* location = equipment ? equipment->Location() : nullptr;
        listGrid->CellDetails(row, QStringLiteral("Equipment"),
                              equipment ? equipment->Name() : QString(), kListSingleLine,
                              kListNoIcon, -1, -1, nullptr, 0, -1, equipment ? equipment->ID() : 0);
        listGrid->CellDetails(row, QStringLiteral("Location"),
                              location && location->ID() > 0 ? location->Name() : QString(),
                              kListSingleLine);
        listGrid->CellDetails(row, kListNotesColumn, resource->Notes(), kListWordBreak);
    } else if (auto* technique = qobject_cast<TW3Lib::RecipeTechnique*>(&line)) {
        TW3Lib::Technique* record = technique->Technique();
        listGrid->CellDetails(row, QStringLiteral("Technique"), record ? record->Name() : QString(),
                              kListSingleLine, kListNoIcon, -1, -1, nullptr, 0, -1,
                              record ? record->ID() : 0);
        listGrid->CellDetails(row, kListNotesColumn, technique->Notes(), kListWordBreak);
    }
}

// ---- Selection ---------------------------------------------------------------------------

void RecipeLineList::SelectionChange(int row)
{
    // Row 0 means no selection, which is how Remove and RemoveAll drop the current line. A failed
    // lookup ends the same way, and commandsChanged is still sent so that the buttons follow.
    try {
        m_currentLine = row > 0 ? lineOfRow(grid(), collection(), row) : nullptr;
    } catch (const std::exception&) {
        m_currentLine = nullptr;
    }
    emit commandsChanged();
}

void RecipeLineList::MouseDown(int button, int x, int y)
{
    Platform::guardCommand("MouseDown", "the command ends where it failed", [&] {
        int row = 0;
        int column = 0;
        grid()->CellFromPoint(x, y, row, column);
        // The row under the pointer is selected before the menu is requested, so the menu's
        // commands apply to that row. A click beside the rows keeps the selection and just
        // refreshes the commands.
        if (row > 0) {
            grid()->ClearSelection();
            grid()->setSelectedRow(row);
            SelectionChange(row);
        } else {
            emit commandsChanged();
        }
        // The button is tested as a bit, so a value of 3 asks for the menu just as 2 does.
        if (button & 2)
            emit menuRequested(x, y);
    });
}

QObject* RecipeLineList::lineOfRow(vbalGrid* grid, RecordCollectionBase* lines, int row)
{
    // Rows count from 1; a row outside the grid or a missing collection gives null instead of a
    // lookup with a wrong key.
    if (!lines || row < 1 || row > grid->Rows())
        return nullptr;
    return lines->Item(grid->CellText(row, kListOrderColumn));
}

// ---- Removing ----------------------------------------------------------------------------

qint32 RecipeLineList::removeQuestion(QVariant& first, QVariant& second)
{
    const ListQuestions questions = questionsOf(m_kind);
    vbalGrid* listGrid = grid();
    RecipeChildRecord* line = currentLine();
    // The question for one line can name it: equipment fills first with a wording chosen by
    // IsResource and second with its name, a technique fills first with its name, and a procedure
    // leaves both empty.
    if (listGrid->SelectionCount() == 1 && line) {
        if (auto* resource = qobject_cast<TW3Lib::RecipeResource*>(line)) {
            TW3Lib::Equipment* equipment = resource->Resource();
            first = m_requests.text(equipment && equipment->IsResource() ? 7361 : 7360);
            second = equipment ? equipment->Name() : QString();
        } else if (auto* technique = qobject_cast<TW3Lib::RecipeTechnique*>(line)) {
            first = technique->Technique() ? technique->Technique()->Name() : QString();
        }
        return questions.one;
    }
    // With 4 rows, 4 selected ask the question for all and 3 the one for several. A single
    // selected row without a current line also ends up here.
    return listGrid->SelectionCount() == listGrid->Rows() ? questions.all : questions.several;
}

bool RecipeLineList::Remove()
{
    try {
        QVariant first;
        QVariant second;
        // Nothing is changed before the answer. False stands for a refusal as well as for an
        // exception, and in both cases changed is not sent.
        if (!m_requests.confirm(removeQuestion(first, second), first, second))
            return false;
        RemoveSelectedRows(grid(), collection());
    } catch (const std::exception&) {
        return false;
    }
    // The current line may be among those just removed, so it is dropped before changed tells the
    // listeners.
    SelectionChange(0);
    emit changed();
    return true;
}

bool RecipeLineList::RemoveAll()
{
    try {
        if (!m_requests.confirm(questionsOf(m_kind).all))
            return false;
        RemoveAllRows(grid(), collection());
    } catch (const std::exception&) {
        return false;
    }
    SelectionChange(0);
    emit changed();
    return true;
}

void RecipeLineList::RemoveSelectedRows(vbalGrid* grid, RecordCollectionBase* lines)
{
    grid->setRedraw(false);
    // Runs from the bottom up because removing a row moves the later ones up: with rows 2 and 3
    // selected, removing 2 first would turn 3 into 2, and the loop would pass it by.
    for (int row = grid->Rows(); row >= 1; --row) {
        if (!rowSelected(grid, row))
            continue;
        // The line goes before its row, since the key is read from the row's cell.
        if (lines)
            removeLine(lines, grid->CellText(row, kListOrderColumn));
        grid->RemoveRow(row);
    }
    RecipeGrids::RenumberItems(lines, grid);
    grid->setRedraw(true);
}

void RecipeLineList::RemoveAllRows(vbalGrid* grid, RecordCollectionBase* lines)
{
    // Goes through the collection by position rather than through the rows, so lines without a row
    // are removed too. Counting down keeps the remaining positions valid after a removal.
    for (int position = lines ? lines->Count() : 0; position >= 1; --position)
        removeLine(lines, position);
    grid->setRedraw(false);
    grid->Clear();
    grid->setRedraw(true);
}

// ---- Commands ----------------------------------------------------------------------------

void RecipeLineList::EnableCommands(vbalCommandBar* menu)
{
    // The buttons must be set first, because the menu entries below copy their state from them.
    EnableSection(m_pane, currentLine() != nullptr);
    if (!menu)
        return;
    const auto follow = [menu, this](const char* entry, kvcmctl1::FlatButton* button) {
        // For the procedure list and "Insert" the key is "popRecipeDetailsProcedure_Insert". An
        // entry the menu does not have is passed over.
        const QString key = menuName() + QLatin1Char('_') + QLatin1String(entry);
        if (CommandBarButton* item = menu->Buttons()->Item(key))
            item->setEnabled(button->Enabled());
    };
    follow("Insert", m_pane.insert);
    follow("Edit", m_pane.edit);
    follow("Remove", m_pane.remove);
    if (m_kind == Techniques)
        follow("Details", m_pane.edit);
}

void RecipeLineList::EnableSection(const RecipeDetailsForm::ListPane& pane, bool hasCurrentLine)
{
    vbalGrid* grid = pane.grid;
    const int rows = grid->Rows();
    const int selected = grid->SelectedRow();
    // The move buttons go by the order number kept in the cell, not the row's position. With 4
    // rows, order 1 can only move down and order 4 only up; without a selection both are off.
    const int order = selected > 0 ? grid->CellItemData(selected, kListOrderColumn) : 0;
    const bool canEdit = selected > 0 && hasCurrentLine;
    pane.add->setEnabledProperty(true);
    pane.edit->setEnabledProperty(canEdit);
    pane.insert->setEnabledProperty(canEdit && rows > 0);
    pane.moveUp->setEnabledProperty(selected > 0 && order > 1);
    pane.moveDown->setEnabledProperty(selected > 0 && order < rows);
    // Removing needs just a selection, whereas editing and inserting also need a current line.
    pane.remove->setEnabledProperty(grid->SelectionCount() > 0);
    pane.removeAll->setEnabledProperty(rows > 0);
}
