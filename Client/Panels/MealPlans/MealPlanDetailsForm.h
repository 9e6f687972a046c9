#pragma once

#include <QList>

class QObject;

class MonthView;
class Neobar;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;
class TypeAheadCombo;
class vbalExplorerBarCtl;
class vbalGrid;
namespace kvcmctl1 {
class DateBox;
class FlatButton;
class Hyperlink;
} // namespace kvcmctl1

// The controls of the meal plan editor at their design places (the panel is 780 by 552 pixels
// at design time), each named and tagged with its text id. The general and the extra section
// share one place right of the task pane; the calendar strip lies along the bottom.
class MealPlanDetailsForm
{
public:
    explicit MealPlanDetailsForm(QWidget* panel);

    // The combos that take the flat look, in the order they are decorated.
    QList<QComboBox*> flatCombos() const;
    // The boxes whose whole text is selected when they get the focus.
    QList<QLineEdit*> selectOnFocus() const;
    // The controls that hold the plan's values (the date box keeps its own mark).
    QList<QObject*> dataControls() const;
    // The buttons of the general section's command column, top to bottom.
    QList<kvcmctl1::FlatButton*> gridCommands() const;

    // Frame.
    Neobar* neoTitle;
    QLabel* lblNeoTitle;
    vbalExplorerBarCtl* expTasks;
    QFrame* linTask;
    kvcmctl1::Hyperlink* lnkTitle;
    QLabel* lblName;
    QLineEdit* txtName;

    // General section.
    QWidget* pbxGeneral;
    QLabel* lblDate;
    kvcmctl1::DateBox* dbxDate;
    QLabel* lblServings;
    QLineEdit* txtServings;
    vbalGrid* grdItems;
    QWidget* pbxTotals;
    QFrame* linTotals;
    QLabel* lblTotal;
    kvcmctl1::FlatButton* cmdAdd;
    kvcmctl1::FlatButton* cmdInsert;
    kvcmctl1::FlatButton* cmdEdit;
    kvcmctl1::FlatButton* cmdServings;
    kvcmctl1::FlatButton* cmdMoveUp;
    kvcmctl1::FlatButton* cmdMoveDown;
    kvcmctl1::FlatButton* cmdRemove;
    kvcmctl1::FlatButton* cmdRemoveAll;

    // Extra section.
    QWidget* pbxExtra;
    QCheckBox* chkFavorite;
    QCheckBox* chkUpdate;
    QLineEdit* txtDays;
    QCheckBox* chkHealthy;
    TypeAheadCombo* cboCategories;
    kvcmctl1::FlatButton* cmdRemoveCategory;
    QLineEdit* txtCategories;
    kvcmctl1::FlatButton* cmdSelectCategories;
    kvcmctl1::FlatButton* cmdRemoveCategories;
    QComboBox* cboRating;
    QLineEdit* txtAuthor;
    QLineEdit* txtSource;
    QLineEdit* txtWebsite;
    kvcmctl1::FlatButton* cmdSite;
    QLineEdit* txtTemplate;
    kvcmctl1::FlatButton* cmdTemplate;
    QPlainTextEdit* txtNotes;
    QPlainTextEdit* txtTips;

    // Calendar strip.
    QWidget* pbxCalendar;
    MonthView* mvwMonth[3];
    kvcmctl1::Hyperlink* lnkMealDate;
    vbalGrid* grdMeal;

    // Bottom row.
    kvcmctl1::FlatButton* cmdOK;
    kvcmctl1::FlatButton* cmdCalculate;
    QCheckBox* chkCalendar;

private:
    void buildFrame(QWidget* panel);
    void buildGeneral(QWidget* panel);
    void buildExtra(QWidget* panel);
    void buildExtraTexts();
    void buildCalendar(QWidget* panel);
    void buildBottom(QWidget* panel);
};
