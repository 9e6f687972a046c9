#pragma once

#include "MealPlanItemsGrid.h"

#include <QObject>
#include <memory>

class MealPlanDetailsForm;
class MealPlanEditing;
class QPainter;
namespace Panels {
class ListCommands;
class PanelControl;
} // namespace Panels

// The plan's lines in the item grid: editing a line or a heading, quantities, moving and
// removing lines, and how the grid answers clicks and keys. Every line is reached through its
// key in the plan's lines, which its row keeps, so header and text lines are reached as the
// others.
class MealPlanLines : public QObject
{
    Q_OBJECT

public:
    explicit MealPlanLines(MealPlanEditing& editing);
    ~MealPlanLines() override;

    // The commands of the item, servings and remove-all menus.
    void declareCommands(Panels::ListCommands& commands);

    // The selected line through its dialog: header and text lines their text, the others (and
    // meal type and course headings) their quantity.
    void Edit();
    // Scope -1 by the row's kind, 1 its meal type, 2 its course, 3 its line, -2 every row;
    // mode -1 sets the quantity to `amount`, 0 adds it. Row 0 is the selected row.
    void ChangeServings(int scope, int amount, int mode, int row);
    void ChangeLineServings(int row, double amount, int mode);
    void MoveLine(int direction);
    // Scope as ChangeServings; asks first.
    void RemoveLines(int scope);
    void SelectLine(int row);
    // The record of the selected ingredient, recipe or wine line; none for other rows.
    QObject* selectedLineRecord() const { return m_selectedLineRecord.get(); }

private:
    Panels::PanelControl& panel() const;
    const MealPlanDetailsForm& form() const;
    void editText(int row, int lineType);
    void editServings(int row, int kind, int lineType);
    void removeRows(int scope, const MealPlanItemsGrid::RowIds& ids, const QString& key);
    void pointAtRow(int button, int x, int y);
    void paintGridMarks(QPainter* painter);
    void gridKeyDown(int* keyCode);

    MealPlanEditing& m_editing;
    std::unique_ptr<QObject> m_selectedLineRecord;
};
