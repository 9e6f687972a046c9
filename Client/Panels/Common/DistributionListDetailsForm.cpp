/*
 * Builds the editor's controls at fixed design places and later stretches them to the panel's
 * size. RecordForm makes the shared frame from the measures in distributionListFrame, then two
 * panes are laid on the same spot; the general one starts hidden, so the members show first.
 * Controls inside a pane are placed from the pane's corner, not the panel's. arrange takes the
 * pane size from the frame and derives the other sizes from it.
 */
#include "DistributionListDetailsForm.h"

#include <DesignedControls.h>
#include <FlatButton.h>
#include <Neobar.h>
#include <TypeAheadCombo.h>
#include <basPanels.h>
#include <vbalGrid.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using kvcmctl1::FlatButton;
using Panels::DesignedControls::place;

namespace {

constexpr int kListPaneLeft = 160;
constexpr int kListPaneTop = 60;
constexpr int kListFieldX = 104;
constexpr int kListButtonWidth = 77;
constexpr int kListButtonHeight = 21;
constexpr int kListMemberRowHeight = 17;

// A smaller panel than the other editors: the name higher up, Done at the left under the panes.
Panels::RecordForm::Design distributionListFrame()
{
    Panels::RecordForm::Design design{5500, 5507, "Label7", 11029};
    design.taskPaneHeight = 425;
    design.dividerHeight = 468;
    design.caption = QRect(164, 39, 93, 13);
    design.name = QRect(264, 32, 433, 21);
    design.done = QRect(163, 508, kListButtonWidth, kListButtonHeight);
    design.doneStaysLeft = true;
    design.rightGap = 0;
    design.gapAboveDone = 6;
    return design;
}

} // namespace

DistributionListDetailsForm::DistributionListDetailsForm(QWidget* panel)
    : RecordForm(panel, distributionListFrame())
{
    // nameCaption is made by the base constructor, so it already exists here.
    QFont bold = nameCaption->font();
    bold.setBold(true);
    nameCaption->setFont(bold);
    buildMembers(panel);
    buildGeneral(panel);
}

void DistributionListDetailsForm::buildMembers(QWidget* panel)
{
    pbxMembers = place<QWidget>(panel, "pbxMembers", QRect(kListPaneLeft, kListPaneTop, 537, 373));
    grdMembers = place<vbalGrid>(pbxMembers, "grdMembers", QRect(4, 4, 445, 349));
    Panels::basPanels::ApplyLineGridLook(grdMembers, kListMemberRowHeight);
    // The tops used below are 28 apart: a button height of 21 and a gap of 7, giving 4, 32, 60 and
    // 88.
    const auto button = [this](const char* name, int top, qint32 textId) {
        return place<FlatButton>(pbxMembers, name,
                                 QRect(460, top, kListButtonWidth, kListButtonHeight), textId);
    };
    cmdAdd = button("cmdAdd", 4, 11022);
    cmdEdit = button("cmdEdit", 32, 11023);
    cmdRemove = button("cmdRemove", 60, 7011);
    cmdRemoveAll = button("cmdRemoveAll", 88, 1033);
    // Nothing is chosen yet, so only Add starts enabled; the grid's EnableCommands decides from
    // then on.
    for (FlatButton* off : {cmdEdit, cmdRemove, cmdRemoveAll})
        off->setEnabledProperty(false);
}

void DistributionListDetailsForm::buildGeneral(QWidget* panel)
{
    pbxDetails = place<QWidget>(panel, "pbxDetails", QRect(kListPaneLeft, kListPaneTop, 541, 437));
    pbxDetails->hide();
    QWidget* pane = pbxDetails;
    chkFavorite = place<QCheckBox>(pane, "chkFavorite", QRect(kListFieldX, 0, 141, 17), 2513);
    place<QLabel>(pane, "lblCategory", QRect(4, 28, 93, 13), 2035);
    cboCategories = place<TypeAheadCombo>(pane, "cboCategories", QRect(kListFieldX, 24, 349, 21));
    cmdRemoveCategory = place<FlatButton>(
        pane, "cmdRemoveCategory", QRect(460, 24, kListButtonWidth, kListButtonHeight), 7011);
    cmdRemoveCategory->setEnabledProperty(false);
    place<QLabel>(pane, "lblNotes", QRect(4, 56, 93, 13), 15261);
    txtNotes = place<QPlainTextEdit>(pane, "txtNotes", QRect(kListFieldX, 52, 433, 77));
    txtNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

// The panes reach from the name down to Done and across to the right edge; the member buttons
// and the category's Remove keep to the right edge, the fields grow between.
void DistributionListDetailsForm::arrange(int width, int height)
{
    const QSize pane = arrangeFrame(width, height, {pbxMembers, pbxDetails});
    const int paneWidth = pane.width();
    const int paneHeight = pane.height();

    // A pane 537 wide puts the buttons at 537 - 77 - 10 = 450 and makes the grid 436 wide from 4,
    // which leaves 10 between them. The lower limits keep the grid usable in a very small panel.
    const int buttonLeft = paneWidth - kListButtonWidth - 10;
    for (FlatButton* button : {cmdAdd, cmdEdit, cmdRemove, cmdRemoveAll})
        button->move(buttonLeft, button->y());
    grdMembers->setGeometry(4, 4, qMax(100, buttonLeft - 14), qMax(50, paneHeight - 8));

    // Aligns the right edge of the notes with that of the name. The name is measured in the panel
    // and the notes in the pane, hence the subtraction of the pane's x: at the design places 264 +
    // 433 - 160 - 104 = 433.
    const int notesWidth =
        qMax(100, txtName->x() + txtName->width() - pbxDetails->x() - kListFieldX);
    txtNotes->resize(notesWidth, txtNotes->height());
    // Read after the notes are resized, because Remove ends where they end: 104 + 433 - 77 = 460.
    // The category box then takes the space up to 5 short of it, here 351.
    const int removeLeft = txtNotes->x() + txtNotes->width() - cmdRemoveCategory->width();
    cmdRemoveCategory->move(removeLeft, cmdRemoveCategory->y());
    cboCategories->resize(qMax(60, removeLeft - cboCategories->x() - 5), cboCategories->height());
}
