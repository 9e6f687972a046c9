#pragma once

namespace Panels {
struct DetailsChrome;
}
class DayView;
class Neobar;
class QCheckBox;
class QFrame;
class QLabel;
class QWidget;
class vbalExplorerBarCtl;
class vbalGrid;
class vbalImageList;
namespace kvcmctl1 {
class FlatButton;
class Hyperlink;
} // namespace kvcmctl1

// The controls of the cooking planner at their design places (710 by 599 pixels), each named
// and tagged with its text id, and the layout that follows the panel's size.
class RecipeCookForm
{
public:
    // The panel's own controls beside the chrome the pane kit made.
    RecipeCookForm(QWidget* panel, const Panels::DetailsChrome& chrome);

    // Places the controls for the panel's inner size (the kit places the chrome); the grids
    // show under the day view only while "Show procedures and techniques" is ticked.
    // `withTechniques` gives the techniques grid its share of the width. A step that would go
    // negative is passed over.
    void arrange(int width, int height, bool withTechniques);

    Neobar* neoTitle;
    QLabel* lblNeoTitle;
    vbalExplorerBarCtl* expTasks;
    QFrame* linTask;
    kvcmctl1::Hyperlink* lnkTitle;
    kvcmctl1::Hyperlink* lnkView;
    QCheckBox* chkProcedures;
    DayView* dvwPlan;
    QFrame* linSep1;
    vbalGrid* grdProcedures;
    vbalGrid* grdTechniques;
    kvcmctl1::FlatButton* cmdOK;
    vbalImageList* imgList16;
};
