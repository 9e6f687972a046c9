#pragma once

#include <Application.h>
#include <IGridCellOwnerDraw.h>
#include <Nutrients.h>

#include <QFont>
#include <QObject>
#include <QPointer>
#include <array>
#include <functional>

class NutrientListForm;
namespace TW3Lib {
class Nutrient;
}

// The nutrient list panel's grid: one row per nutrient of the working set under a heading row
// per nutrient group, the name indented by its level and a bar of its share of the daily
// value; the view in force, the in-place value editor, the totals strip and the view link.
// The grid follows the working set's recalculation events.
class NutrientListGrid : public QObject, public IGridCellOwnerDraw
{
    Q_OBJECT

public:
    // The views of the rows.
    enum View { ShowNone = 1, ShowUsed = 2, ShowCommon = 3, ShowAll = 4 };

    // What the grid asks of its panel.
    struct Hooks
    {
        std::function<QString(qint32)> text;
        // A value was typed into a row and stored in the working set.
        std::function<void()> valueCommitted;
        // A double click on a nutrient row.
        std::function<void()> editRequested;
        // The right button over the grid, at that point of the grid.
        std::function<void(int x, int y)> rowMenuRequested;
        // The selected row changed: the row commands follow it.
        std::function<void()> selectionChanged;
    };

    NutrientListGrid(NutrientListForm& form, Hooks hooks, QObject* parent = nullptr);

    // The six columns, the look and the owner drawing; run once when the panel is created.
    void build();
    void setNutrients(TW3Lib::Nutrients* nutrients);
    TW3Lib::Nutrients* nutrients() const { return m_nutrients; }
    void setLinkColour(qint32 colour) { m_linkColour = colour; }
    qint32 linkColour() const { return m_linkColour; }
    void setGroupColours(const std::array<qint32, 10>& colours) { m_groupColours = colours; }

    // The view asked for (kept in the settings) and the one in force.
    int filter = ShowCommon;
    int shown = ShowCommon;
    // False while the panel prepares; filling waits for it.
    bool canFill = true;

    // Rebuilds the rows for the view in force.
    void fill();
    void groupRows(bool regroup);
    void showViewText();
    void showTotals();
    // The first row of that nutrient, 0 when none.
    int findNutrientRow(qint32 nutrientId) const;
    int previousNutrientRow() const;
    int nextNutrientRow() const;
    // The selected nutrient row's order, 0 without one (or on a heading row).
    qint32 selectedOrder() const;
    qint32 selectedNutrientId() const;
    QString selectedName() const;
    QString selectedValue() const;
    static QString groupName(int factor, const std::function<QString(qint32)>& text);

    // The in-place editor.
    void startEdit(int row, int startingKey);
    // Enter, the grid's finish request and the arrow keys; `moveOn` opens the next row.
    void commitEdit(bool moveOn, bool* stayInEditMode = nullptr);
    // The editor's keys, before the panel's own; true when the key was consumed.
    bool editorKey(int key);

    void Draw(const GridCell& cell, QPainter* lhDC, int eDrawStage, int lLeft, int lTop, int lRight,
              int lBottom, bool& bSkipDefault) override;

protected:
    // The editor's keys and its loss of the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectGrid();
    void calculateStarted();
    void calculateProgress(TW3Lib::Nutrient* nutrient);
    void calculateEnded();
    void writeRow(int row, TW3Lib::Nutrient& nutrient);
    void writeFigures(int row, TW3Lib::Nutrient& nutrient);
    bool passes(TW3Lib::Nutrient& nutrient) const;
    void mouseDown(int button, int x, int y);
    void drawHeading(const GridCell& cell, QPainter& painter, int left, int top, int right,
                     int bottom);
    void drawBar(const GridCell& cell, QPainter& painter, int left, int top, int right, int bottom);
    void hideEditor();
    void showEmptyNotice(bool redraw);

    NutrientListForm& m_form;
    Hooks m_hooks;
    QPointer<TW3Lib::Nutrients> m_nutrients;
    QFont m_groupFont;
    qint32 m_linkColour = 16315377;
    std::array<qint32, 10> m_groupColours{};
};
