#pragma once

class EmptyGrid;
class Neobar;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QWidget;
class vbalExplorerBarCtl;
class vbalGrid;
namespace kvcmctl1 {
class FlatButton;
class Hyperlink;
} // namespace kvcmctl1

// The controls of the nutrient list panel at their design places (714 by 470 pixels), each
// named and tagged with its text id, and the layout that follows the panel's size.
class NutrientListForm
{
public:
    explicit NutrientListForm(QWidget* panel);

    // Places the controls for the panel's inner size; the compact layout (a recipe's or a meal
    // plan's values) hides the link and serving strip. A statement that cannot apply (a
    // negative width on a very small panel) is passed over.
    void arrange(int width, int height, bool compact);

    Neobar* neoTitle;
    QLabel* lblNeoTitle;
    vbalExplorerBarCtl* expTasks;
    QFrame* linTask;
    kvcmctl1::Hyperlink* lnkTitle;

    // The link and serving strip.
    QWidget* pbxNutrients;
    QLabel* lblLink;
    QLineEdit* txtLink;
    kvcmctl1::FlatButton* cmdLink;
    kvcmctl1::FlatButton* cmdLinkRemove;
    QLabel* lblServing;
    QLineEdit* txtServingQuantity;
    QComboBox* cboServingUnit;

    kvcmctl1::Hyperlink* lnkView;
    QWidget* pbxHeader;
    QLabel* lblHeader[4];
    QFrame* linHeader;
    vbalGrid* grdList;
    EmptyGrid* pnlEmptyGrid;
    QLineEdit* txtEdit;
    QWidget* pbxTotals;
    QLabel* lblTotal[4];
    QFrame* linTotals;

    kvcmctl1::FlatButton* cmdOK;
    kvcmctl1::FlatButton* cmdCalculate;
    kvcmctl1::FlatButton* cmdClearAll;
};
