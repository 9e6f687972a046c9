#pragma once

#include <functional>

#include <QObject>
#include <QPointer>

class QPainter;
class vbalGrid;
class vbalImageList;

namespace Resource {
class Helper;
}

namespace TW3Lib {
class Recipe;
class RecipeItem;
} // namespace TW3Lib

// The ingredient section's grid as a view of the bound recipe's lines: one row per line, in
// the order of the collection, written only when the recipe announces a line (ItemAdded).
// It tracks the current line from the selection and reports what the panel acts on.
//
// Icons of the grid's image list: 0 "exclamation" (no supplier), 1 "flag" (not in the
// pantry), 2 "zavazadiz" (nutrients left out: no source, or an amount that cannot be weighed);
// each mark's tip says why it is there.
class IngredientLinesGrid : public QObject
{
    Q_OBJECT

public:
    enum Icon { IconExclamation = 0, IconFlag = 1, IconNutrientLink = 2 };

    IngredientLinesGrid(vbalGrid* grid, QObject* parent = nullptr);

    vbalGrid* grid() const { return m_grid; }
    // The library's current Helper: a dialog shown meanwhile replaces it.
    void setHelperSource(std::function<Resource::Helper*()> source);
    // The main window's image list, whose "_hdr" icons stand over the icon columns.
    void setHeaderIcons(vbalImageList* icons);
    void setRecipe(TW3Lib::Recipe* recipe);
    TW3Lib::Recipe* recipe() const;

    // Writes the line's row: a new line is appended, or placed below the selected row while
    // an insert is pending; a changed line rewrites the selected row.
    void WriteLine(bool isNew, TW3Lib::RecipeItem* line);

    // Set by the line commands just before they add a line to be placed below the selection.
    bool insertPending() const { return m_insertPending; }
    void setInsertPending(bool pending) { m_insertPending = pending; }
    // True outside a retrieval of the lines: each written row then redraws on its own.
    bool rowRedraw() const { return m_rowRedraw; }
    void setRowRedraw(bool on) { m_rowRedraw = on; }
    // Empties the rows and stops redrawing while the recipe announces all its lines again.
    void BeginRetrieve();
    void EndRetrieve();

    // Why the line's nutrients are left out of the recipe's, empty when they count.
    QString nutrientWarningText(TW3Lib::RecipeItem& line) const;

    TW3Lib::RecipeItem* currentLine() const;
    void setCurrentLine(TW3Lib::RecipeItem* line);

    // The grid's events, as the panel connects them.
    void SelectionChange(int row, int column);
    void MouseDown(int button, int shift, int x, int y);
    void DrawHeader(QPainter* painter) const;

Q_SIGNALS:
    // A row was written: the panel's work has changed.
    void rowWritten();
    // The current line changed (none when no row is selected); an edible line's nutrients go
    // to the help pane.
    void currentLineChanged(TW3Lib::RecipeItem* line);
    // The line menu asked for at a point of the grid.
    void menuRequested(int x, int y);
    // The commands follow the selection.
    void commandsChanged();
    // A double click on a line.
    void lineActivated(int row);

private:
    int targetRow(bool isNew);
    void writeCells(int row, TW3Lib::RecipeItem& line);
    void writeIcons(int row, TW3Lib::RecipeItem& line, bool edible);
    void writeMark(int row, const QString& column, int icon, const QString& tip);
    QString translated(qint32 textId) const;
    void writeAmount(int row, TW3Lib::RecipeItem& line, bool edible, const QFont& font);
    static QString shownAmount(TW3Lib::RecipeItem& line);
    QString typeText(int itemType) const;
    QString preparationText(TW3Lib::RecipeItem& line) const;

    vbalGrid* m_grid;
    Resource::Helper* helper() const;
    vbalImageList* headerIcons() const;

    // Guarded: each of them may go while the grid lives.
    std::function<Resource::Helper*()> m_helperSource;
    QPointer<QObject> m_headerIcons;
    QPointer<QObject> m_recipe;
    QPointer<QObject> m_currentLine;
    bool m_insertPending = false;
    bool m_rowRedraw = true;
};
