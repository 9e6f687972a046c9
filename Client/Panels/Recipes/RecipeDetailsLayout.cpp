/*
 * Fits the controls of the recipe details panel to a given width and height. Apply is the way in
 * and runs the steps in a fixed order, because the controls themselves carry the results: a later
 * step reads the position or size an earlier one has set. The frame and the heights come first,
 * then the fields of each section, and last the grid columns, which depend on the finished grid
 * widths. A size or position that would be negative is dropped, so in a very small panel a control
 * keeps its previous place.
 */
#include "RecipeDetailsLayout.h"

#include "PaneScroller.h"
#include "RecipeDetailsForm.h"

#include <FlatButton.h>
#include <Neobar.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <cmath>

namespace RecipeDetailsLayout {

namespace {

constexpr int kEdgeMargin = 10;
constexpr int kFieldGap = 5;
constexpr int kGridGap = 10;
// These 57 pixels are taken off the ingredient grid's width before GridColumnWidths shares out the
// rest.
constexpr int kIconColumns = 3 * 19;

// Each setter leaves the control as it is when the new size would be negative.
void setWidth(QWidget* control, int width)
{
    if (control && width >= 0)
        control->resize(width, control->height());
}

void setHeight(QWidget* control, int height)
{
    if (control && height >= 0)
        control->resize(control->width(), height);
}

void setLeft(QWidget* control, int left)
{
    if (control && left >= 0)
        control->move(left, control->y());
}

void setTop(QWidget* control, int top)
{
    if (control && top >= 0)
        control->move(control->x(), top);
}

// A field that reaches the right edge of its pane.
void stretchToEdge(QWidget* control, int paneWidth)
{
    // In a pane 500 wide, a field at x 120 becomes 500 - 120 - 10 = 370 wide.
    setWidth(control, paneWidth - control->x() - kEdgeMargin);
}

// A vertical line from the top of the panel down to `bottom`.
void placeTaskLine(QFrame* line, int x, int bottom)
{
    if (x >= 0 && bottom >= 0)
        line->setGeometry(x, 0, line->width(), bottom);
}

void layoutFrame(RecipeDetailsForm& form, int width)
{
    // Only the x position is new here. The line keeps its height until layoutHeights runs it down
    // the whole panel.
    placeTaskLine(form.linTask, form.expTasks->width(), form.linTask->height());
    setWidth(form.neoTitle, form.expTasks->width());
    stretchToEdge(form.txtName, width);
    // Every pane is measured from the general pane's left edge, so the panes are expected to share
    // it.
    for (QWidget* pane : form.sectionPanes())
        setWidth(pane, width - form.pbxGeneral->x());
}

// The fields stretch to the scroll bar while the section scrolls.
void layoutGeneral(RecipeDetailsForm& form)
{
    const int paneWidth = form.generalScroll->roomWidth();
    setLeft(form.cmdRemoveCategory, paneWidth - form.cmdRemoveCategory->width() - kEdgeMargin);
    // Read back from the button, not computed, because setLeft may have refused a negative
    // position. With a room of 500 and a button 20 wide it is 470, and a category box at x 100
    // becomes 470 - 100 - 5 = 365 wide.
    const int buttonLeft = form.cmdRemoveCategory->x();
    setWidth(form.cboCategory, buttonLeft - form.cboCategory->x() - kFieldGap);
    setLeft(form.cmdRemoveCategories, buttonLeft);
    // Worked from right to left: this button's place depends on the remove button, and the text
    // field's width below on this button.
    setLeft(form.cmdSelectCategories, buttonLeft - form.cmdSelectCategories->width() - kFieldGap);
    setWidth(form.txtCategories,
             form.cmdSelectCategories->x() - form.txtCategories->x() - kFieldGap);
    setLeft(form.cmdRemoveGlass, buttonLeft);
    setWidth(form.cboGlass, form.cboCategory->width());
    stretchToEdge(form.txtAka, paneWidth);
    setWidth(form.txtNotes, form.txtAka->width());
    setWidth(form.txtOccasion, form.txtAka->width());
}

void layoutExtra(RecipeDetailsForm& form)
{
    const int paneWidth = form.pbxExtra->width();
    stretchToEdge(form.txtAuthor, paneWidth);
    setWidth(form.txtSource, form.txtAuthor->width());
    setLeft(form.cmdSite, paneWidth - form.cmdSite->width() - kEdgeMargin);
    setWidth(form.txtWebsite, form.cmdSite->x() - form.txtWebsite->x() - kFieldGap);
    setLeft(form.cmdTemplate, form.cmdSite->x());
    setWidth(form.txtTemplate, form.txtWebsite->width());
    setWidth(form.txtComments, form.txtAuthor->width());
}

void layoutMeal(RecipeDetailsForm& form)
{
    // The meal fields copy the general section's button position and box widths, so layoutGeneral
    // must have run. When scrolling narrows that section, these fields narrow with it.
    const int buttonLeft = form.cmdRemoveCategory->x();
    setLeft(form.cmdRemoveCuisine, buttonLeft);
    setWidth(form.cboCuisine, form.cboCategory->width());
    for (kvcmctl1::FlatButton* remove :
         {form.cmdRemoveMealType, form.cmdRemoveCourse, form.cmdRemoveWine})
        setLeft(remove, form.cmdRemoveCuisine->x());
    for (QComboBox* combo : {form.cboMealType, form.cboCourse, form.cboWine})
        setWidth(combo, form.cboCuisine->width());
    stretchToEdge(form.txtYield, form.pbxGeneral->width());
    setWidth(form.txtAccompaniments, form.txtNotes->width());
    setWidth(form.line2, form.pbxMeal->width() - kFieldGap - form.line2->x());
    stretchToEdge(form.cboTaste[0], form.pbxMeal->width());
    for (int taste = 1; taste < 5; ++taste)
        setWidth(form.cboTaste[taste], form.cboTaste[0]->width());
}

void layoutListPane(const RecipeDetailsForm::ListPane& list)
{
    // The add button is set against the right edge and the others line up under its x. In a pane
    // 500 wide with an add button of 80, that is 410, and a grid at x 10 gets 410 - 10 - 10 = 390.
    const int paneWidth = list.pane->width();
    setLeft(list.add, paneWidth - list.add->width() - kEdgeMargin);
    for (kvcmctl1::FlatButton* command : list.buttons())
        setLeft(command, list.add->x());
    setWidth(list.grid, list.add->x() - list.grid->x() - kGridGap);
}

void layoutHeights(RecipeDetailsForm& form, int height)
{
    // The OK button is placed first because the panes end where it begins. At height 600 a button
    // 25 high goes to 565, and a general pane at y 60 becomes 505 high.
    setTop(form.cmdOK, height - form.cmdOK->height() - kEdgeMargin);
    setTop(form.cmdCalculate, form.cmdOK->y());
    placeTaskLine(form.linTask, form.linTask->x(), height);
    form.expTasks->move(form.expTasks->x(), form.neoTitle->height());
    setHeight(form.expTasks, height - form.neoTitle->height());
    setHeight(form.pbxGeneral, form.cmdOK->y() - form.pbxGeneral->y());
    for (QWidget* pane : form.sectionPanes())
        setHeight(pane, form.pbxGeneral->height());
    // Needs the pane height set just above. The other three grids copy the result and do not look
    // at their own y.
    setHeight(form.items.grid, form.items.pane->height() - form.items.grid->y() - kEdgeMargin);
    for (vbalGrid* grid : {form.techniques.grid, form.equipment.grid, form.procedures.grid})
        setHeight(grid, form.items.grid->height());
}

void setColumnWidths(vbalGrid* grid, const QList<std::pair<const char*, int>>& widths)
{
    if (grid->ColumnCount() == 0)
        return; // the columns come with CreatePanel
    // The former state is put back at the end, so a grid whose redraw was already off stays off.
    const bool redraw = grid->Redraw();
    grid->setRedraw(false);
    for (const auto& [key, width] : widths)
        if (width >= 0)
            grid->setColumnWidth(QString::fromLatin1(key), width);
    // A narrow window: "2 tablespoons" takes room the other columns do not need.
    grid->FitColumnsToText();
    grid->setRedraw(redraw);
    grid->Refresh(); // the scroll bars follow the new widths
}

void layoutColumns(RecipeDetailsForm& form)
{
    const ColumnWidths widths =
        GridColumnWidths(form.items.grid->width(), form.equipment.grid->width());
    setColumnWidths(form.items.grid, {{"Type", widths.type},
                                      {"Display", widths.display},
                                      {"Item", widths.item},
                                      {"Prep", widths.prep}});
    setColumnWidths(form.equipment.grid, {{"Equipment", widths.equipment}});
}

} // namespace

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(double value)
{
    return static_cast<int>(std::nearbyint(value)); // the default rounding mode is to even
}

// At 420 the ingredient grid has (420 - 57) / 6 = 60.5, rounded to a share of 60, so its columns
// get 60, 60, 120 and 60. That hands out five of the six shares. An equipment grid of 357 gives 5
// * 51 = 255. Below 57 the share can turn negative, and setColumnWidths skips such widths.
ColumnWidths GridColumnWidths(int itemsWidth, int equipmentWidth)
{
    const int share = RoundHalfEven((itemsWidth - kIconColumns) / 6.0);
    return {share, share, 2 * share, share, 5 * RoundHalfEven(equipmentWidth / 7.0)};
}

void Apply(RecipeDetailsForm& form, int width, int height)
{
    layoutFrame(form, width);
    // Heights first: whether the general section scrolls decides its fields' room.
    layoutHeights(form, height);
    layoutGeneral(form);
    layoutExtra(form);
    layoutMeal(form);
    for (const RecipeDetailsForm::ListPane* list :
         {&form.items, &form.techniques, &form.equipment, &form.procedures})
        layoutListPane(*list);
    layoutColumns(form);
    // Comes last, when the section's fields have their final sizes.
    form.generalScroll->update();
}

} // namespace RecipeDetailsLayout
