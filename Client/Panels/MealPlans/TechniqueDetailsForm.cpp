/*
 * Creates the technique editor's controls at fixed design positions and later fits them to the
 * panel's size. The constructor builds the steps pane and then the general pane, and after that
 * arrange may run as often as the size changes, because it works out each position from the
 * current pane and not from the last layout. Controls are mostly moved sideways only, so their
 * rows stay where the build methods put them.
 */
#include "TechniqueDetailsForm.h"

#include <DesignedControls.h>
#include <FlatButton.h>
#include <Neobar.h>
#include <TypeAheadCombo.h>
#include <basPanels.h>
#include <vbalGrid.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using kvcmctl1::FlatButton;
using Panels::DesignedControls::place;

TechniqueDetailsForm::TechniqueDetailsForm(QWidget* panel)
    : RecordForm(panel, {9400, 9414, "Label7", 11029})
{
    buildSteps(panel);
    buildGeneral(panel);
}

// The steps page is added with true and the general page with false, in keeping with the editor
// opening on its steps.
void TechniqueDetailsForm::buildSteps(QWidget* panel)
{
    pbxText = addPage(panel, "pbxText", true);
    grdText = place<vbalGrid>(pbxText, "grdText", QRect(0, 0, 470, 470));
    Panels::basPanels::ApplyLineGridLook(grdText, kLineRowHeight);
    const auto button = [this](const char* name, int index, qint32 textId) {
        // Buttons stand 28 pixels apart by index: index 0 is at y 0, index 3 at 84 and index 6 at
        // 168. The x of 480 holds only until arrange moves the column.
        return place<FlatButton>(pbxText, name, QRect(480, index * 28, kButtonWidth, kButtonHeight),
                                 textId);
    };
    cmdTextAdd = button("cmdTextAdd", 0, 11022);
    cmdTextInsert = button("cmdTextInsert", 1, 9202);
    cmdTextEdit = button("cmdTextEdit", 2, 11023);
    cmdTextMoveUp = button("cmdTextMoveUp", 3, 9161);
    cmdTextMoveDown = button("cmdTextMoveDown", 4, 9162);
    cmdTextRemove = button("cmdTextRemove", 5, 7011);
    cmdTextRemoveAll = button("cmdTextRemoveAll", 6, 1033);
    // Add alone starts enabled, since the other commands need a step to work on; the steps helper
    // sets them again in its EnableCommands.
    for (FlatButton* off : {cmdTextInsert, cmdTextEdit, cmdTextMoveUp, cmdTextMoveDown,
                            cmdTextRemove, cmdTextRemoveAll})
        off->setEnabledProperty(false);
}

// Rows are multiples of kFieldRow, from the category at 0 to the notes at 5, so inserting a row
// means renumbering those below it.
void TechniqueDetailsForm::buildGeneral(QWidget* panel)
{
    pbxDetails = addPage(panel, "pbxDetails", false);
    QWidget* pane = pbxDetails;
    const CategoryRow category = addCategoryRow(pane, 0);
    cboCategories = category.box;
    cmdRemoveCategory = category.remove;
    caption(pane, "lblEffort", kFieldRow, 9413);
    cboEffort = place<QComboBox>(pane, "cboEffort", QRect(kFieldLeft, kFieldRow, 150, 21));
    lblTime = place<QLabel>(pane, "lblTime", QRect(300, kFieldRow + 4, 165, 15), 9412);
    lblTime->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtTime = place<QLineEdit>(pane, "txtTime", QRect(470, kFieldRow, 77, 21));
    // Ten characters are more than a valid time needs; the field check on saving, not this limit,
    // keeps the value within 16 bits.
    txtTime->setMaxLength(10);
    caption(pane, "lblSource", 2 * kFieldRow, 9222);
    txtSource = place<QLineEdit>(pane, "txtSource", QRect(kFieldLeft, 2 * kFieldRow, 442, 21));
    txtSource->setMaxLength(100);
    caption(pane, "lblSite", 3 * kFieldRow, 15260);
    txtSite = place<QLineEdit>(pane, "txtSite", QRect(kFieldLeft, 3 * kFieldRow, 360, 21));
    txtSite->setMaxLength(255);
    cmdSite =
        place<FlatButton>(pane, "cmdSite", QRect(470, 3 * kFieldRow, 77, kButtonHeight), 9510);
    cmdSite->setEnabledProperty(false);
    caption(pane, "lblTemplate", 4 * kFieldRow, 11081);
    txtTemplate = place<QLineEdit>(pane, "txtTemplate", QRect(kFieldLeft, 4 * kFieldRow, 360, 21));
    // Nobody can type here, but code can still set the text, so the path comes from the record or
    // the template dialog.
    txtTemplate->setReadOnly(true);
    txtTemplate->setMaxLength(255);
    cmdTemplate =
        place<FlatButton>(pane, "cmdTemplate", QRect(470, 4 * kFieldRow, 77, kButtonHeight), 30220);
    caption(pane, "lblNotes", 5 * kFieldRow, 15261);
    txtNotes = place<QPlainTextEdit>(pane, "txtNotes", QRect(kFieldLeft, 5 * kFieldRow, 442, 300));
    txtNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

// The notes are left out, so entering them keeps the cursor and does not select the whole text.
QList<QWidget*> TechniqueDetailsForm::selectOnFocus() const
{
    return {txtName, txtSource, txtSite, txtTemplate, txtTime};
}

// The panes reach from the name down to Done and across to the right edge; the step buttons
// and the general pane's buttons keep to the right edge, the fields grow between.
void TechniqueDetailsForm::arrange(int width, int height)
{
    const QSize pane = arrangeFrame(width, height, {pbxText, pbxDetails});
    const int paneWidth = pane.width();
    const int paneHeight = pane.height();

    // The button column keeps 10 pixels from the right edge and the grid ends 10 pixels before it.
    // The lower bounds of 100 and 50 keep the grid from vanishing: a pane 400 high gives a grid of
    // 390, one 40 high still gives 50.
    const int buttonLeft = paneWidth - kButtonWidth - 10;
    for (FlatButton* button : {cmdTextAdd, cmdTextInsert, cmdTextEdit, cmdTextMoveUp,
                               cmdTextMoveDown, cmdTextRemove, cmdTextRemoveAll})
        button->move(buttonLeft, button->y());
    grdText->setGeometry(0, 0, qMax(100, buttonLeft - 10), qMax(50, paneHeight - 10));

    // The remove button's width sets one left edge for the whole right column, so the web site and
    // template buttons and the time box line up under it.
    const int rightButtonLeft = paneWidth - cmdRemoveCategory->width() - 10;
    cmdRemoveCategory->move(rightButtonLeft, cmdRemoveCategory->y());
    for (QWidget* atRight : {static_cast<QWidget*>(cmdSite), static_cast<QWidget*>(cmdTemplate),
                             static_cast<QWidget*>(txtTime)})
        atRight->move(rightButtonLeft, atRight->y());
    // The time's caption stands before its box; the effort list gives way to it when the
    // pane is narrow, so the two never overlap.
    const int timeCaptionWidth = lblTime->fontMetrics().horizontalAdvance(lblTime->text()) + 4;
    // The caption is as wide as its text plus 4 pixels and ends 5 pixels before the time box, so a
    // longer translation grows to the left.
    const int timeCaptionLeft = txtTime->x() - 5 - timeCaptionWidth;
    lblTime->setGeometry(timeCaptionLeft, lblTime->y(), timeCaptionWidth, lblTime->height());
    // The width is the room up to 6 pixels before the caption, held between 60 and 150. A caption
    // starting 126 pixels right of the list's left edge leaves 120; one starting 300 pixels away
    // still gives 150.
    cboEffort->resize(qBound(60, timeCaptionLeft - 6 - cboEffort->x(), 150), cboEffort->height());
    // The boxes with a button at their right share one width, which ends the category box 5 pixels
    // before the button column.
    const int comboWidth = qMax(100, rightButtonLeft - 5 - cboCategories->x());
    for (QWidget* box : {static_cast<QWidget*>(cboCategories), static_cast<QWidget*>(txtSite),
                         static_cast<QWidget*>(txtTemplate)})
        box->resize(comboWidth, box->height());
    // Source and notes have no button beside them and run to 10 pixels from the right edge; the
    // notes also take the height left below their top, at least 50.
    const int fieldWidth = qMax(100, paneWidth - kFieldLeft - 10);
    txtSource->resize(fieldWidth, txtSource->height());
    txtNotes->setGeometry(txtNotes->x(), txtNotes->y(), fieldWidth,
                          qMax(50, paneHeight - txtNotes->y() - 5));
}
