#include "MealPlanDetailsLayout.h"

#include "MealPlanDetailsForm.h"

#include <FlatButton.h>
#include <Hyperlink.h>
#include <MonthView.h>
#include <Neobar.h>
#include <Variant.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace MealPlanDetailsLayout {

namespace {

constexpr int kGap = 10;

void setLeft(QWidget* widget, int left)
{
    widget->move(left, widget->y());
}

void setTop(QWidget* widget, int top)
{
    widget->move(widget->x(), top);
}

void setWidth(QWidget* widget, int width)
{
    widget->resize(qMax(width, 0), widget->height());
}

void setHeight(QWidget* widget, int height)
{
    widget->resize(widget->width(), qMax(height, 0));
}

int right(const QWidget* widget)
{
    return widget->x() + widget->width();
}

// The month views shown for the width; the last one shown anchors the day list.
QWidget* arrangeMonths(MealPlanDetailsForm& form, int width)
{
    const int shown = shownMonths(width);
    for (int month = 0; month < 3; ++month)
        form.mvwMonth[month]->setVisible(month < shown);
    // One month pages both ways; of more, the first goes back and the last goes on.
    form.mvwMonth[0]->setArrows(shown == 1 ? kvcalctl::ArrowBoth : kvcalctl::ArrowLeft);
    if (shown > 1)
        form.mvwMonth[shown - 1]->setArrows(kvcalctl::ArrowRight);
    for (int month = 1; month < shown - 1; ++month)
        form.mvwMonth[month]->setArrows(kvcalctl::ArrowNone);
    return form.mvwMonth[shown - 1];
}

void arrangeGeneral(MealPlanDetailsForm& form, int width)
{
    setWidth(form.txtName, width - form.txtName->x() - kGap);
    setWidth(form.pbxGeneral, width - form.pbxGeneral->x());
    const int commandLeft = form.pbxGeneral->width() - form.cmdAdd->width() - kGap;
    for (kvcmctl1::FlatButton* button : form.gridCommands())
        setLeft(button, commandLeft);
    setWidth(form.grdItems, commandLeft - form.grdItems->x() - kGap);
    setWidth(form.pbxTotals, form.grdItems->width());
    setWidth(form.linTotals, form.pbxTotals->width());
    setLeft(form.lblTotal, form.pbxTotals->width() - form.lblTotal->width() - kGap);
    setLeft(form.txtServings, commandLeft);
    setLeft(form.lblServings, form.txtServings->x() - form.lblServings->width() - kGap);
    setWidth(form.dbxDate, form.lblServings->x() - form.dbxDate->x() - 20);
}

void arrangeColumns(vbalGrid* grid)
{
    if (grid->ColumnCount() < 15)
        return;
    grid->setRedraw(false);
    const int unit = static_cast<int>(Vb::roundHalfEven(grid->width() / 6.0));
    grid->setColumnWidth(QStringLiteral("Item"), qMax(3 * unit - 48, 0));
    grid->setColumnWidth(QStringLiteral("Type"), unit);
    grid->setColumnWidth(QStringLiteral("Servings"), unit);
    grid->setRedraw(true);
}

void arrangeBottom(MealPlanDetailsForm& form, int height)
{
    const bool calendar = form.chkCalendar->isChecked();
    setTop(form.pbxCalendar, height - form.pbxCalendar->height() - kGap);
    const int okTop = calendar ? form.pbxCalendar->y() - form.cmdOK->height() - kGap
                               : height - form.cmdOK->height() - kGap;
    setTop(form.cmdOK, okTop);
    setTop(form.cmdCalculate, okTop);
    setTop(form.chkCalendar, okTop + 5);
    setHeight(form.linTask, height);
    setTop(form.expTasks, form.neoTitle->height());
    setHeight(form.expTasks, height - form.neoTitle->height());
    setHeight(form.pbxGeneral, okTop - form.pbxGeneral->y() - 9);
    setHeight(form.grdItems,
              form.pbxGeneral->height() - form.grdItems->y() - form.pbxTotals->height() - kGap);
    setTop(form.pbxTotals, form.grdItems->y() + form.grdItems->height());
}

void arrangeExtra(MealPlanDetailsForm& form, int width)
{
    setWidth(form.pbxExtra, width - form.pbxExtra->x());
    setHeight(form.pbxExtra, form.cmdOK->y() - form.pbxExtra->y());
    for (QWidget* box :
         {static_cast<QWidget*>(form.txtAuthor), static_cast<QWidget*>(form.txtSource),
          static_cast<QWidget*>(form.txtNotes), static_cast<QWidget*>(form.txtTips)})
        setWidth(box, form.txtName->width());
    setHeight(form.txtTips,
              qMin(form.pbxExtra->height() - form.txtTips->y() - kGap, form.txtNotes->height()));
    const int commandLeft = right(form.txtAuthor) - form.cmdTemplate->width();
    setLeft(form.cmdTemplate, commandLeft);
    setWidth(form.txtTemplate, commandLeft - form.txtTemplate->x() - kGap);
    setLeft(form.cmdSite, commandLeft);
    setLeft(form.cmdRemoveCategory, commandLeft);
    setWidth(form.txtWebsite, form.txtTemplate->width());
    setWidth(form.cboCategories, form.txtTemplate->width());
    setLeft(form.cmdRemoveCategories, commandLeft);
    setLeft(form.cmdSelectCategories, commandLeft - form.cmdSelectCategories->width() - 5);
    setWidth(form.txtCategories, form.cmdSelectCategories->x() - form.txtCategories->x() - 5);
}

} // namespace

int shownMonths(int width)
{
    return width <= 700 ? 1 : (width <= 800 ? 2 : 3);
}

void Apply(MealPlanDetailsForm& form, int width, int height)
{
    form.pbxCalendar->setVisible(form.chkCalendar->isChecked());
    QWidget* anchor = arrangeMonths(form, width);
    setLeft(form.linTask, form.expTasks->width());
    setWidth(form.neoTitle, form.expTasks->width());
    arrangeGeneral(form, width);
    setLeft(form.chkCalendar, width - form.chkCalendar->width() - kGap);
    setWidth(form.pbxCalendar, width - form.pbxCalendar->x() - kGap);
    setLeft(form.grdMeal, right(anchor) + kGap);
    setWidth(form.grdMeal, form.pbxCalendar->width() - form.grdMeal->x() - kGap);
    form.lnkMealDate->setGeometry(form.grdMeal->x(), form.lnkMealDate->y(), form.grdMeal->width(),
                                  form.lnkMealDate->height());
    arrangeColumns(form.grdItems);
    arrangeBottom(form, height);
    arrangeExtra(form, width);
}

} // namespace MealPlanDetailsLayout
