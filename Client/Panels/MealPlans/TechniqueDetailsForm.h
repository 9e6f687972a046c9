#pragma once

#include <RecordForm.h>

#include <QList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;
class TypeAheadCombo;
class vbalGrid;
namespace kvcmctl1 {
class FlatButton;
}

// The controls of the technique editor at their design places: the frame, the name above
// both panes, the steps pane (the step grid and its commands) and the general pane (category,
// effort, time, source, web site, template, notes), and Done at the bottom.
struct TechniqueDetailsForm : Panels::RecordForm
{
    explicit TechniqueDetailsForm(QWidget* panel);

    // Every control follows the panel's size.
    void arrange(int width, int height);
    // The text boxes whose whole text is selected when they take the focus.
    QList<QWidget*> selectOnFocus() const;

    QWidget* pbxText;
    vbalGrid* grdText;
    kvcmctl1::FlatButton* cmdTextAdd;
    kvcmctl1::FlatButton* cmdTextInsert;
    kvcmctl1::FlatButton* cmdTextEdit;
    kvcmctl1::FlatButton* cmdTextMoveUp;
    kvcmctl1::FlatButton* cmdTextMoveDown;
    kvcmctl1::FlatButton* cmdTextRemove;
    kvcmctl1::FlatButton* cmdTextRemoveAll;

    QWidget* pbxDetails;
    TypeAheadCombo* cboCategories;
    kvcmctl1::FlatButton* cmdRemoveCategory;
    QComboBox* cboEffort;
    QLabel* lblTime;
    QLineEdit* txtTime;
    QLineEdit* txtSource;
    QLineEdit* txtSite;
    kvcmctl1::FlatButton* cmdSite;
    QLineEdit* txtTemplate;
    kvcmctl1::FlatButton* cmdTemplate;
    QPlainTextEdit* txtNotes;

private:
    void buildSteps(QWidget* panel);
    void buildGeneral(QWidget* panel);
};
