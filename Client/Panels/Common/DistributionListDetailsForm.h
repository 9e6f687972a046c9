#pragma once

#include <RecordForm.h>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;
class TypeAheadCombo;
class vbalGrid;
namespace kvcmctl1 {
class FlatButton;
}

// The controls of the distribution list editor at their design places: the frame, the name
// above both panes, the members pane (the grid and its commands) and the general pane
// (favourite, category, notes), and Done at the bottom.
struct DistributionListDetailsForm : Panels::RecordForm
{
    explicit DistributionListDetailsForm(QWidget* panel);

    // Every control follows the panel's size.
    void arrange(int width, int height);

    QWidget* pbxMembers;
    vbalGrid* grdMembers;
    kvcmctl1::FlatButton* cmdAdd;
    kvcmctl1::FlatButton* cmdEdit;
    kvcmctl1::FlatButton* cmdRemove;
    kvcmctl1::FlatButton* cmdRemoveAll;

    QWidget* pbxDetails;
    QCheckBox* chkFavorite;
    TypeAheadCombo* cboCategories;
    kvcmctl1::FlatButton* cmdRemoveCategory;
    QPlainTextEdit* txtNotes;

private:
    void buildMembers(QWidget* panel);
    void buildGeneral(QWidget* panel);
};
