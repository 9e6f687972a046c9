/*
 * Builds the widgets of the supplier editor at fixed design positions and later stretches them to
 * the panel's size. The constructor builds the four pages one after another; each builder adds its
 * page first and then places widgets on it by row number, so the rows of a page share one spacing.
 * arrange() then moves and widens what the builders placed, reading back their y positions,
 * heights and some widths, so it can only run on a finished form. No signals are connected and no
 * supplier data is read here: the pointers are left for other code to use.
 */
#include "SupplierDetailsForm.h"

#include <DesignedControls.h>
#include <FlatButton.h>
#include <Neobar.h>
#include <TypeAheadCombo.h>
#include <basPanels.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using kvcmctl1::FlatButton;
using Panels::DesignedControls::place;

namespace {

using Frame = Panels::RecordForm;

// The caption of the field on row `row` of a page.
QLabel* rowCaption(QWidget* parent, const char* name, int row, qint32 textId)
{
    // The caption's y is the row number times kFieldRow, the same product field() uses for its
    // box, so caption and box stay level when the spacing changes.
    return Frame::caption(parent, name, row * Frame::kFieldRow, textId);
}

// Places a caption and its text box as a pair on one row. The width of 442 is only the design
// width; arrange() replaces it for the boxes it handles.
QLineEdit* field(QWidget* pane, const char* label, const char* name, int row, qint32 textId,
                 int limit)
{
    rowCaption(pane, label, row, textId);
    auto* box =
        place<QLineEdit>(pane, name, QRect(Frame::kFieldLeft, row * Frame::kFieldRow, 442, 21));
    // A limit of 0 means no limit of its own: the box then keeps Qt's default length. Passing 0 on
    // to setMaxLength would leave a box that takes no text.
    if (limit > 0)
        box->setMaxLength(limit);
    return box;
}

// Stacks the buttons beside a grid 28 pixels apart: index 0 sits at y 0, index 3 at y 84. The x of
// 480 holds until arrange() moves the button to the right edge.
FlatButton* pageButton(QWidget* pane, const char* name, int index, qint32 textId)
{
    return place<FlatButton>(
        pane, name, QRect(480, index * 28, Frame::kButtonWidth, Frame::kButtonHeight), textId);
}

} // namespace

SupplierDetailsForm::SupplierDetailsForm(QWidget* panel)
    : RecordForm(panel, Design{4094, 11021, "Label7", 11029}.withLeastPage({400, 120}))
{
    // The pointers have no initial values in the class, so a widget added to the form must be
    // assigned in one of these builders before arrange() or selectOnFocus() reads it.
    buildIngredients(panel);
    buildAisles(panel);
    buildVintner(panel);
    buildGeneral(panel);
}

void SupplierDetailsForm::buildIngredients(QWidget* panel)
{
    pbxIngredients = addPage(panel, "pbxIngredients", true);
    grdIngredients = place<vbalGrid>(pbxIngredients, "grdIngredients", QRect(0, 0, 470, 470));
    Panels::basPanels::ApplyLineGridLook(grdIngredients, kLineRowHeight);
    cmdAdd = pageButton(pbxIngredients, "cmdAdd", 0, 11022);
    cmdEdit = pageButton(pbxIngredients, "cmdEdit", 1, 11023);
    cmdRemove = pageButton(pbxIngredients, "cmdRemove", 2, 7011);
    cmdRemoveAll = pageButton(pbxIngredients, "cmdRemoveAll", 3, 1033);
    // These three work on lines that exist already, so they start disabled while cmdAdd stays
    // usable on an empty grid.
    for (FlatButton* off : {cmdEdit, cmdRemove, cmdRemoveAll})
        off->setEnabledProperty(false);
}

void SupplierDetailsForm::buildAisles(QWidget* panel)
{
    pbxAisles = addPage(panel, "pbxAisles", false);
    grdAisles = place<vbalGrid>(pbxAisles, "grdAisles", QRect(0, 0, 470, 470));
    Panels::basPanels::ApplyLineGridLook(grdAisles, kLineRowHeight);
    // Several aisles can be marked at once; SupplierLines::RemoveAisles collects the marked rows
    // through CellSelected.
    grdAisles->setMultiSelect(true);
    cmdAisleAdd = pageButton(pbxAisles, "cmdAisleAdd", 0, 11022);
    cmdAisleInsert = pageButton(pbxAisles, "cmdAisleInsert", 1, 9202);
    cmdAisleMoveUp = pageButton(pbxAisles, "cmdAisleMoveUp", 2, 9161);
    cmdAisleMoveDown = pageButton(pbxAisles, "cmdAisleMoveDown", 3, 9162);
    cmdAisleRemove = pageButton(pbxAisles, "cmdAisleRemove", 4, 7011);
    cmdAisleRemoveAll = pageButton(pbxAisles, "cmdAisleRemoveAll", 5, 1033);
}

void SupplierDetailsForm::buildVintner(QWidget* panel)
{
    pbxVintner = addPage(panel, "pbxVintner", false);
    QWidget* pane = pbxVintner;
    chkTours = place<QCheckBox>(pane, "chkTours", QRect(kFieldLeft, 0, 200, 21), 11093);
    chkFees = place<QCheckBox>(pane, "chkFees", QRect(kFieldLeft + 210, 0, 220, 21), 11094);
    txtHours = field(pane, "lblHours", "txtHours", 1, 11092, 100);
    txtOwners = field(pane, "lblOwners", "txtOwners", 2, 11095, 100);
    txtWinemakers = field(pane, "lblWinemakers", "txtWinemakers", 3, 11096, 0);
    txtDirections = field(pane, "lblDirections", "txtDirections", 4, 11097, 0);
    txtFeatures = field(pane, "lblFeatures", "txtFeatures", 5, 11098, 0);
    txtEvents = field(pane, "lblEvents", "txtEvents", 6, 11099, 0);
    txtDistribution = field(pane, "lblDistribution", "txtDistribution", 7, 11104, 0);
    txtYear = field(pane, "lblYear", "txtYear", 8, 11100, 4);
    txtCases = field(pane, "lblCases", "txtCases", 9, 11101, 6);
    txtAcres = field(pane, "lblAcres", "txtAcres", 10, 11102, 6);
    txtEmployees = field(pane, "lblEmployees", "txtEmployees", 11, 11103, 4);
    // The four number boxes are cut to 100 pixels here and are left out of arrange(), so they keep
    // that width at any panel size.
    for (QLineEdit* number : {txtYear, txtCases, txtAcres, txtEmployees})
        number->resize(100, number->height());
}

void SupplierDetailsForm::buildGeneral(QWidget* panel)
{
    pbxDetails = addPage(panel, "pbxDetails", false);
    QWidget* pane = pbxDetails;
    chkDistributor = place<QCheckBox>(pane, "chkDistributor", QRect(kFieldLeft, 0, 140, 21), 11027);
    chkManufacturer =
        place<QCheckBox>(pane, "chkManufacturer", QRect(kFieldLeft + 145, 0, 140, 21), 11028);
    chkFavorite = place<QCheckBox>(pane, "chkFavorite", QRect(kFieldLeft + 290, 0, 140, 21), 2513);
    // The category takes row 1, below the check boxes on row 0, which is why the address fields
    // start at row 2.
    const CategoryRow category = addCategoryRow(pane, kFieldRow);
    cboCategories = category.box;
    cmdRemoveCategory = category.remove;
    txtAddress1 = field(pane, "lblAddress1", "txtAddress1", 2, 11030, 100);
    txtAddress2 = field(pane, "lblAddress2", "txtAddress2", 3, 11031, 100);
    txtAddress3 = field(pane, "lblAddress3", "txtAddress3", 4, 11032, 100);
    // The post code shares row 4 with txtAddress3. field() gave that box the full 442, and
    // arrange() shortens it to end before this label.
    lblPostCode = place<QLabel>(pane, "lblPostCode", QRect(330, 4 * kFieldRow + 4, 70, 15), 11033);
    lblPostCode->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtPostCode = place<QLineEdit>(pane, "txtPostCode", QRect(407, 4 * kFieldRow, 140, 21));
    txtPostCode->setMaxLength(20);
    txtCountry = field(pane, "lblCountry", "txtCountry", 5, 11034, 50);
    txtContact = field(pane, "lblContact", "txtContact", 6, 11035, 100);
    txtTel = field(pane, "lblTel", "txtTel", 7, 11036, 100);
    txtFax = field(pane, "lblFax", "txtFax", 8, 11037, 50);
    txtEmail = field(pane, "lblEmail", "txtEmail", 9, 11038, 50);
    txtSite = field(pane, "lblSite", "txtSite", 10, 11039, 255);
    cmdSite = place<FlatButton>(pane, "cmdSite", QRect(470, 10 * kFieldRow, 77, kButtonHeight));
    cmdSite->setCaption(QStringLiteral("Go"));
    cmdSite->setEnabledProperty(false);
    txtTemplate = field(pane, "lblTemplate", "txtTemplate", 11, 11081, 255);
    txtTemplate->setReadOnly(true);
    cmdTemplate = place<FlatButton>(pane, "cmdTemplate",
                                    QRect(470, 11 * kFieldRow, 77, kButtonHeight), 30220);
    // The notes need a box of several lines, which field() can't make, so caption and box are
    // placed separately on row 12.
    rowCaption(pane, "lblNotes", 12, 15261);
    txtNotes = place<QPlainTextEdit>(pane, "txtNotes", QRect(kFieldLeft, 12 * kFieldRow, 442, 100));
    txtNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

// txtTemplate is left out, being read-only, and so is txtNotes, which is no QLineEdit.
QList<QWidget*> SupplierDetailsForm::selectOnFocus() const
{
    return {txtName,    txtAddress1,   txtAddress2,   txtAddress3, txtPostCode, txtCountry,
            txtContact, txtTel,        txtFax,        txtEmail,    txtSite,     txtHours,
            txtOwners,  txtWinemakers, txtDirections, txtFeatures, txtEvents,   txtDistribution,
            txtYear,    txtCases,      txtAcres,      txtEmployees};
}

// The pages reach from the name down to Done and across to the right edge; the buttons keep
// to the right edge, the fields grow between.
void SupplierDetailsForm::arrange(int width, int height)
{
    // Has to come first: the frame lays out the stacked pages and returns their size, from which
    // everything below is worked out.
    const QSize page =
        arrangeFrame(width, height, {pbxIngredients, pbxAisles, pbxVintner, pbxDetails});
    const int pageWidth = page.width();
    const int pageHeight = page.height();

    const int buttonLeft = pageWidth - kButtonWidth - 10;
    for (FlatButton* button :
         {cmdAdd, cmdEdit, cmdRemove, cmdRemoveAll, cmdAisleAdd, cmdAisleInsert, cmdAisleMoveUp,
          cmdAisleMoveDown, cmdAisleRemove, cmdAisleRemoveAll})
        button->move(buttonLeft, button->y());
    // The grid ends 10 pixels before the buttons. The lower bounds of 100 and 50 keep its size
    // positive when the panel is very small.
    for (vbalGrid* grid : {grdIngredients, grdAisles})
        grid->setGeometry(0, 0, qMax(100, buttonLeft - 10), qMax(50, pageHeight - 10));

    const int fieldWidth = qMax(150, pageWidth - kFieldLeft - 10);
    for (QWidget* box :
         {txtAddress1, txtAddress2, txtCountry, txtContact, txtTel, txtFax, txtEmail, txtHours,
          txtOwners, txtWinemakers, txtDirections, txtFeatures, txtEvents, txtDistribution})
        box->resize(fieldWidth, box->height());
    // The post code row is laid out from the right: box, then label, then what is left for
    // txtAddress3. Each step reads the position set just before, so the order matters. With a
    // field width of 442, a box of 140 and a label of 70, the label starts 220 before the right
    // edge and txtAddress3 gets 442 - 220 - 20 = 202.
    const int right = kFieldLeft + fieldWidth;
    txtPostCode->move(right - txtPostCode->width(), txtPostCode->y());
    lblPostCode->move(txtPostCode->x() - 10 - lblPostCode->width(), lblPostCode->y());
    txtAddress3->resize(qMax(60, lblPostCode->x() - kFieldLeft - 20), txtAddress3->height());
    const int rightButtonLeft = right - cmdSite->width();
    for (FlatButton* atRight : {cmdSite, cmdTemplate, cmdRemoveCategory})
        atRight->move(rightButtonLeft, atRight->y());
    // What remains of the row beside the button, less a gap of 5: with a field width of 442 and a
    // button of 77 that is 360.
    const int boxWidth = qMax(80, rightButtonLeft - 5 - kFieldLeft);
    // The casts give the braced list one element type; the combo box and the line edits would
    // otherwise not fit in one list.
    for (QWidget* box : {static_cast<QWidget*>(txtSite), static_cast<QWidget*>(txtTemplate),
                         static_cast<QWidget*>(cboCategories)})
        box->resize(boxWidth, box->height());
    // The notes take the rest of the page's height down to 5 pixels above its bottom, but at least
    // 50.
    txtNotes->setGeometry(txtNotes->x(), txtNotes->y(), fieldWidth,
                          qMax(50, pageHeight - txtNotes->y() - 5));
}
