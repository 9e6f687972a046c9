#pragma once

#include <IGridCellOwnerDraw.h>

#include <MealPlan.h>
#include <QFont>

#include <QList>
#include <QPointer>
#include <QString>

class vbalGrid;
namespace Panels {
class LibraryContext;
}
namespace TW3Lib {
class MealPlan;
class MealPlanItem;
} // namespace TW3Lib

// The item grid of the meal plan editor: the plan's lines grouped under one heading per meal
// type and, inside it, one per course. A meal type without a course shows a placeholder line
// (course id 0, item id 0); the first course added to it fills that line. Heading rows are the
// grid's own grouping of the "MealType" and "Course" columns, whose cells carry the meal
// type's and the course's order as item data, so the headings follow those orders.
//
// Lines are known by the item data of their "MealTypeID", "CourseID", "ItemID" and "Type"
// cells. The heading rows are drawn as one band with the cost of their lines at the right.
class MealPlanItemsGrid : public IGridCellOwnerDraw
{
public:
    // Kinds of row.
    enum RowKind { NoRow = 0, MealTypeRow = 1, CourseRow = 2, ItemRow = 3 };
    // Kinds of line (twMealPlanItemType).
    enum LineType { Ingredient = 1, Recipe = 2, Header = 3, Text = 4, Wine = 5 };

    struct RowIds
    {
        int row = 0; // the row read: the first line under a selected heading
        qint32 mealType = 0;
        qint32 course = 0;
        qint32 item = 0;
    };

    MealPlanItemsGrid(vbalGrid* grid, Panels::LibraryContext& library);

    vbalGrid* grid() const { return m_grid; }
    void setPlan(TW3Lib::MealPlan* plan) { m_plan = plan; }

    // The look and the fifteen columns; the panel draws the headings and the cost cells.
    void prepare();
    // Empties the grid and shows every line of the plan, ungrouped.
    void showLines(TW3Lib::MealPlan& plan);
    // Empties the grid and adds every default meal type with its placeholder (a new plan).
    void addDefaultMealTypes();
    // One meal type with its placeholder line; false when the id names no meal type.
    bool addMealType(qint32 id, bool last);
    // One course under the selected meal type: fills the placeholder, else adds a line.
    bool addCourse(qint32 id, bool last);
    // With `regroup` and lines, groups by meal type then course; every group expanded.
    void regroupItems(bool regroup);

    int rowKind(int row) const;
    RowIds rowIds(int row) const;
    RowIds selectedIds() const;
    int countCourseItems(qint32 mealType, qint32 course) const;
    // The sum of the visible lines' costs.
    double totalCost() const;
    // A row that carries the meal type, or that meal type and course, exists.
    bool usesMealType(qint32 mealType) const;
    bool usesCourse(qint32 mealType, qint32 course) const;

    // Adds a recipe, ingredient or wine line to the grid and to the plan under the selected
    // meal type and course (or the given ones when the selection names no course). A line the
    // course holds already is not added: its name joins `skipped`. The line's row, or 0.
    int addLine(int lineType, QObject* item, QString& skipped, const QVariant& quantity,
                qint32 unitId, const QString& displayText, double cost, qint32 mealTypeId,
                qint32 courseId);

    // A header (or text) line under the selected course, or the given one when the selection
    // names no course; header and text lines are never taken for one another. The row, or 0.
    int addTextLine(bool header, const QString& lineText, qint32 mealTypeId, qint32 courseId);

    // Every line row carries its line's key in the plan's lines ("Key" column).
    QString keyOf(int row) const;
    TW3Lib::MealPlanItem* lineOf(int row) const;
    int rowOfKey(const QString& key) const;
    // The line kind of a line row; 0 for headings and placeholders.
    int lineType(int row) const;
    // Numbers the course's lines 1..n in their order, in the grid and in the plan; the line
    // under `placedKey` first moves to just below the line under `afterKey`.
    void renumberCourse(qint32 mealType, qint32 course, const QString& placedKey = QString(),
                        const QString& afterKey = QString());
    // Swaps the line with the neighbouring line of its course above (-1) or below (1); each
    // place keeps its order value. The row the line went to, or 0 when there is no such line.
    int moveLine(int row, int direction);
    // The line row next to the line above (-1) or below (1) when it is a line of the same
    // course; 0 otherwise.
    int neighbourLine(int row, int direction) const;

    void Draw(const GridCell& cell, QPainter* painter, int drawStage, int left, int top, int right,
              int bottom, bool& skipDefault) override;

private:
    QString text(qint32 id) const;
    void writeGroupCells(int row, const QString& mealType, qint32 mealTypeOrder,
                         const QString& course, qint32 courseOrder);
    void writeLine(int row, TW3Lib::MealPlanItem& line);
    void writeFigures(int row, TW3Lib::MealPlanItem& line);
    RowIds targetOf(qint32 mealTypeId, qint32 courseId) const;
    QList<int> courseRows(qint32 mealType, qint32 course) const;
    void setOrder(int row, int order);
    int findRow(qint32 mealType, qint32 course, qint32 item = -1, int type = -1) const;
    void drawHeading(const GridCell& cell, QPainter* painter, int left, int top, int right,
                     int bottom);

    vbalGrid* m_grid;
    Panels::LibraryContext& m_library;
    QPointer<TW3Lib::MealPlan> m_plan;
    QFont m_groupFont;
    QFont m_lineFont;
};
