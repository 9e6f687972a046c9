/*
 * Fits the panel's controls to a given width and height. Apply sizes the frame and the general box
 * first, then lays out that box's contents, and the other four sections copy its size. No layout
 * state is kept: each step reads the current geometry of the widgets, often just set by the step
 * before, so the order of the calls is part of the calculation. Positions that are never set here,
 * such as the left edge of the section boxes, stay as the form built them.
 */
#include "IngredientDetailsLayout.h"

#include "IngredientDetailsForm.h"

#include <FlatButton.h>
#include <Hyperlink.h>
#include <Neobar.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <cmath>

namespace IngredientDetailsLayout {

namespace {

// Multiplies the gap between the task pane and the section box; Apply takes the result off the
// box's width.
constexpr double kMarginFactor = 1.66;

// Each setter refuses what the control cannot take (a negative size) and keeps its value.
void setWidth(QWidget* widget, int width)
{
    if (width >= 0)
        widget->resize(width, widget->height());
}

void setHeight(QWidget* widget, int height)
{
    if (height >= 0)
        widget->resize(widget->width(), height);
}

void setLeft(QWidget* widget, int left)
{
    // Needs no check like the size setters, since a widget may be moved to a negative position.
    widget->move(left, widget->y());
}

void setTop(QWidget* widget, int top)
{
    widget->move(widget->x(), top);
}

// A horizontal line from x1 to x2 (inclusive of x1).
void setLineEnds(QFrame* line, int x1, int x2)
{
    // When the ends cross, the line keeps its old start as well as its old length.
    if (x2 >= x1)
        line->setGeometry(x1, line->y(), x2 - x1, line->height());
}

// Copies the size only; the widget stays where it is.
void sizeLike(QWidget* widget, const QWidget* model)
{
    widget->resize(model->size());
}

void setColumnWidths(vbalGrid* grid, const QList<std::pair<const char*, int>>& widths)
{
    // Redrawing is off while the widths change, so the grid does not repaint for each column.
    grid->setRedraw(false);
    for (const auto& [key, width] : widths) {
        if (width >= 0)
            grid->setColumnWidth(QLatin1String(key), width);
    }
    grid->Refresh();
    grid->setRedraw(true);
}

// Works from the right edge inwards. For a box 573 wide, line1 runs from 4 to 4 + 284 - 5 = 283
// and line2 from 293 to 568. The Remove buttons go to 573 - 77 - 5 = 491, the lookup lists become
// 491 - 116 - 9 = 366 wide, the select button moves to 409 and the categories box gets 409 - 116 -
// 5 = 288.
void layOutGeneral(IngredientDetailsForm& form)
{
    QWidget* box = form.pbxDetails;
    const int boxWidth = box->width();
    const int line1Right = form.line1->x() + (boxWidth - form.line1->x()) / 2 - 5;
    setLineEnds(form.line1, form.line1->x(), line1Right);
    setLineEnds(form.line2, line1Right + 10, boxWidth - 5);
    const int removeLeft = boxWidth - form.cmdRemoveAisle->width() - 5;
    for (QWidget* remove :
         {static_cast<QWidget*>(form.cmdRemoveAisle), static_cast<QWidget*>(form.cmdRemoveLocation),
          static_cast<QWidget*>(form.cmdRemoveCategory),
          static_cast<QWidget*>(form.cmdRemoveCategories)})
        setLeft(remove, removeLeft);
    for (QComboBox* combo : {form.cboAisles, form.cboLocations, form.cboCategories})
        setWidth(combo, removeLeft - form.cboAisles->x() - 9);
    setLeft(form.cmdSelectCategories, removeLeft - form.cmdSelectCategories->width() - 5);
    setWidth(form.txtCategories, form.cmdSelectCategories->x() - form.txtCategories->x() - 5);
    const int textRight = removeLeft + form.cmdRemoveAisle->width();
    for (QLineEdit* text : {form.txtPlural, form.txtPurchaseAs, form.txtUPC})
        setWidth(text, textRight - form.txtPlural->x());
    // The totals column starts where the second line starts.
    const int totalsLeft = form.line2->x();
    for (QLabel* label : {form.lblTotals, form.label3, form.label9, form.label4})
        setLeft(label, totalsLeft);
    // Each column starts ten pixels after the one before: with the totals at 293, counts go to 293
    // + 120 + 10 = 423 and links to 423 + 30 + 10 = 463.
    const int countsLeft = form.label3->x() + form.label3->width() + 10;
    for (QLabel* count : {form.lblSuppliers, form.lblLists, form.lblRecipes})
        setLeft(count, countsLeft);
    const int linksLeft = countsLeft + form.lblSuppliers->width() + 10;
    for (kvcmctl1::Hyperlink* related : {form.lnkSuppliers, form.lnkLists, form.lnkRecipes})
        setLeft(related, linksLeft);
}

// For a box 573 wide the commands go to 478 and the grid becomes 463 wide. A fifth is 92.6,
// rounded to 93, so the columns get 186, 93 and 93, and about a fifth of the grid is left over.
void layOutMeasures(IngredientDetailsForm& form)
{
    sizeLike(form.pbxMeasures, form.pbxDetails);
    const int commandLeft = form.pbxMeasures->width() - form.cmdMeasureAdd->width() - 5;
    for (kvcmctl1::FlatButton* command :
         {form.cmdMeasureAdd, form.cmdMeasureEdit, form.cmdMeasureRemove, form.cmdMeasureRemoveAll})
        setLeft(command, commandLeft);
    setWidth(form.grdMeasures, commandLeft - form.grdMeasures->x() - 10);
    setHeight(form.grdMeasures, form.pbxMeasures->height() - form.grdMeasures->y() - 2);
    const int w = roundEven(form.grdMeasures->width() / 5.0);
    setColumnWidths(form.grdMeasures, {{"Unit", 2 * w}, {"Display", w}, {"Cost", w}});
}

// Must follow layOutMeasures(), whose command position and grid size it copies. A grid 463 wide
// gives w = 116 and columns of 116 and 174.
void layOutAlternatives(IngredientDetailsForm& form)
{
    sizeLike(form.pbxAlternatives, form.pbxDetails);
    for (kvcmctl1::FlatButton* command :
         {form.cmdAlternativeAdd, form.cmdAlternativeEdit, form.cmdAlternativeMoveUp,
          form.cmdAlternativeMoveDown, form.cmdAlternativeRemove, form.cmdAlternativeRemoveAll})
        setLeft(command, form.cmdMeasureAdd->x());
    sizeLike(form.grdAlternatives, form.grdMeasures);
    const int w = roundEven(form.grdAlternatives->width() / 4.0);
    setColumnWidths(form.grdAlternatives, {{"Ingredient", w}, {"Multiples", roundEven(w * 1.5)}});
}

} // namespace

// A tie goes to the even neighbour: 172.5 gives 172 and 175.5 gives 176.
int roundEven(double value)
{
    return static_cast<int>(std::nearbyint(value)); // the default rounding mode: half to even
}

void Apply(IngredientDetailsForm& form, int width, int height)
{
    const int taskRight = form.expTasks->width();
    form.linTask->move(taskRight, 0);
    setWidth(form.neoTitle, taskRight);
    // The box's left edge stays put, so the space left at its right is this margin less the gap.
    // With a task pane 150 wide and the box at 160, the margin is 16.6, rounded to 17; a panel of
    // 741 gives a box 574 wide, ending 7 pixels from the edge.
    const int rightMargin = roundEven((form.pbxDetails->x() - taskRight) * kMarginFactor);
    setWidth(form.pbxDetails, width - form.expTasks->width() - rightMargin);
    setHeight(form.linTask, height);
    setTop(form.expTasks, form.neoTitle->height());
    setHeight(form.expTasks, height - form.neoTitle->height());
    // The button is placed before the box because the box's height is measured up to it. For a
    // height of 595 it goes to 564, and the box becomes 564 - 60 - 10 = 494 high.
    setTop(form.cmdOK, height - form.cmdOK->height() - 10);
    setHeight(form.pbxDetails, form.cmdOK->y() - form.pbxDetails->y() - 10);
    setWidth(form.txtName, width - form.txtName->x() - 10);
    layOutGeneral(form);
    layOutMeasures(form);
    layOutAlternatives(form);
    sizeLike(form.pbxExtra, form.pbxDetails);
    setWidth(form.txtNotes, form.txtName->width());
    sizeLike(form.pbxDiet, form.pbxDetails);
    setLineEnds(form.line3, form.line3->x(), form.pbxDiet->width() - form.line3->x() - 5);
    // Takes line3's actual width, so both lines stay equal even when line3 refused its new ends.
    form.line4->setGeometry(form.line4->x(), form.line4->y(), form.line3->width(),
                            form.line4->height());
}

} // namespace IngredientDetailsLayout
