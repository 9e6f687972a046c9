#pragma once

#include "RecipeDetailsForm.h"

#include <QObject>
#include <QPointer>

class RecipeRequests;
class vbalCommandBar;
class vbalGrid;

namespace TW3Lib {
class Recipe;
class RecipeChildRecord;
class RecordCollectionBase;
} // namespace TW3Lib

// One of the recipe's procedure, equipment and technique lists as a view of its collection:
// a row per line, written only when the recipe announces a line, the current line from the
// selection, and the removal of rows with their lines. Nothing is stored here: the lines go
// to the database when the recipe is saved.
class RecipeLineList : public QObject
{
    Q_OBJECT

public:
    enum Kind { Procedures, Equipment, Techniques };

    RecipeLineList(Kind kind, const RecipeDetailsForm::ListPane& pane, RecipeRequests& requests,
                   QObject* parent = nullptr);

    Kind kind() const { return m_kind; }
    vbalGrid* grid() const { return m_pane.grid; }
    const RecipeDetailsForm::ListPane& pane() const { return m_pane; }
    // The grid's popup menu ("popRecipeDetailsProcedure", …).
    QString menuName() const;

    // Listens to the recipe's row and retrieve events of this list; none lets go.
    void setRecipe(TW3Lib::Recipe* recipe);
    TW3Lib::RecordCollectionBase* collection() const;
    // The line of the row last chosen, or the line just added.
    TW3Lib::RecipeChildRecord* currentLine() const;
    void setCurrentLine(TW3Lib::RecipeChildRecord* line);
    // Set just before a line is added that goes below the selected row.
    void setInsertPending(bool pending) { m_insertPending = pending; }

    // Writes the line's row: a new line at the end or below the selection while an insert is
    // pending; a changed line rewrites its own row (a reused line that has none gets one).
    void WriteRow(bool isNew, TW3Lib::RecipeChildRecord* line);
    void BeginRetrieve();
    void EndRetrieve();
    void SelectionChange(int row);
    void MouseDown(int button, int x, int y);
    // Asks, then removes the selected rows with their lines; true when anything went.
    bool Remove();
    bool RemoveAll();
    // The section's buttons, and the grid menu's entries of the main window's menu (when
    // there is one) that follow them.
    void EnableCommands(vbalCommandBar* menu = nullptr);

    // The shared parts of the ingredient list and these lists.
    // The line behind a row, by the key in its "Order" cell.
    static QObject* lineOfRow(vbalGrid* grid, TW3Lib::RecordCollectionBase* lines, int row);
    // Removes the selected rows, last first, each with its line; renumbers what stays.
    static void RemoveSelectedRows(vbalGrid* grid, TW3Lib::RecordCollectionBase* lines);
    // Removes every line and every row; the columns stay.
    static void RemoveAllRows(vbalGrid* grid, TW3Lib::RecordCollectionBase* lines);
    // The seven buttons of a list section, after the selection and the rows.
    static void EnableSection(const RecipeDetailsForm::ListPane& pane, bool hasCurrentLine);

Q_SIGNALS:
    // The recipe's lines changed through this list.
    void changed();
    void commandsChanged();
    // The grid's popup menu asked for at a point of the grid.
    void menuRequested(int x, int y);
    // A double click on a row while Edit is possible.
    void editRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectGrid();
    int targetRow(bool isNew, const QString& key);
    void writeCells(int row, TW3Lib::RecipeChildRecord& line);
    // The question for the rows about to go: one line, every row, or several.
    qint32 removeQuestion(QVariant& first, QVariant& second);

    Kind m_kind;
    RecipeDetailsForm::ListPane m_pane;
    RecipeRequests& m_requests;
    QPointer<QObject> m_recipe;
    QPointer<QObject> m_currentLine;
    bool m_insertPending = false;
    bool m_rowRedraw = true;
};
