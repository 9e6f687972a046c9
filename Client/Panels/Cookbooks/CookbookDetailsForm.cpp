/*
 * Builds the editor's controls on two pages and lays them out. The constructor places every
 * control at a designed position with its text id, and arrange later fits them to the panel's
 * size, so most of the designed widths and heights are only starting values. What the controls do
 * is connected by the editor, which reaches them through the public members.
 */
#include "CookbookDetailsForm.h"

#include <DateBox.h>
#include <DesignedControls.h>
#include <FlatButton.h>
#include <Hyperlink.h>
#include <Neobar.h>
#include <basPanels.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>

using kvcmctl1::FlatButton;
using Panels::DesignedControls::place;

namespace {

// Used for the designed rectangles and again in arrange, so the grid and the view link keep
// starting 8 pixels right of the tree.
constexpr int kTreeWidth = 180;

} // namespace

CookbookDetailsForm::CookbookDetailsForm(QWidget* panel)
    : RecordForm(panel, Design{9500, 9512, "lblName", 9523}.withLeastPage({400, 120}))
{
    buildChapters(panel);
    buildGeneral(panel);
}

void CookbookDetailsForm::buildChapters(QWidget* panel)
{
    pbxChapters = addPage(panel, "pbxChapters", true);
    tvwChapters = place<QTreeWidget>(pbxChapters, "tvwChapters", QRect(0, 0, kTreeWidth, 470));
    tvwChapters->setHeaderHidden(true);
    tvwChapters->setColumnCount(1);
    // Only the edit key starts a rename, so a double click cannot begin one by accident.
    tvwChapters->setEditTriggers(QAbstractItemView::EditKeyPressed);
    lnkView = place<kvcmctl1::Hyperlink>(pbxChapters, "lnkView",
                                         QRect(kTreeWidth + 8, 0, 280, kLineRowHeight));
    grdItems = place<vbalGrid>(pbxChapters, "grdItems", QRect(kTreeWidth + 8, 20, 280, 450));
    Panels::basPanels::ApplyLineGridLook(grdItems, kLineRowHeight);
    // Stacks the item buttons 28 pixels apart from y 20: index 0 sits at 20, index 7 at 20 + 7 *
    // 28 = 216. Their x of 480 lasts until arrange moves them to the right edge.
    const auto button = [this](const char* name, int index, qint32 textId) {
        return place<FlatButton>(pbxChapters, name,
                                 QRect(480, 20 + index * 28, kButtonWidth, kButtonHeight), textId);
    };
    cmdAdd = button("cmdAdd", 0, 11022);
    cmdInsert = button("cmdInsert", 1, 9202);
    cmdEdit = button("cmdEdit", 2, 9239);
    cmdSort = button("cmdSort", 3, 9574);
    cmdMoveUp = button("cmdMoveUp", 4, 9161);
    cmdMoveDown = button("cmdMoveDown", 5, 9162);
    cmdRemove = button("cmdRemove", 6, 7011);
    cmdRemoveAll = button("cmdRemoveAll", 7, 1033);
}

void CookbookDetailsForm::buildGeneral(QWidget* panel)
{
    pbxDetails = addPage(panel, "pbxDetails", false);
    QWidget* pane = pbxDetails;
    chkFavorite = place<QCheckBox>(pane, "chkFavorite", QRect(kFieldLeft, 0, 300, 21), 2513);
    // Makes one caption with its text box on the given row. The row sets the height for both, so
    // they stay level, and the limit caps the length of the text in characters.
    const auto line = [pane](const char* label, const char* name, int row, qint32 textId,
                             int limit) {
        caption(pane, label, row * kFieldRow, textId);
        auto* box = place<QLineEdit>(pane, name, QRect(kFieldLeft, row * kFieldRow, 442, 21));
        box->setMaxLength(limit);
        return box;
    };
    txtPublisher = line("lblPublisher", "txtPublisher", 1, 9507, 100);
    caption(pane, "lblPublished", 2 * kFieldRow, 9508);
    dbxPublished =
        place<kvcmctl1::DateBox>(pane, "dbxPublished", QRect(kFieldLeft, 2 * kFieldRow, 150, 21));
    txtISBN = line("lblISBN", "txtISBN", 3, 9509, 20);
    txtAuthor = line("lblAuthor", "txtAuthor", 4, 9221, 100);
    txtSource = line("lblSource", "txtSource", 5, 9222, 100);
    txtSite = line("lblSite", "txtSite", 6, 15260, 255);
    cmdSite =
        place<FlatButton>(pane, "cmdSite", QRect(470, 6 * kFieldRow, 77, kButtonHeight), 9510);
    // Starts disabled; the editor hands it to connectWebSite together with the site box.
    cmdSite->setEnabledProperty(false);
    txtPicture = line("lblPicture", "txtPicture", 7, 9511, 255);
    // The path comes from the picture dialog and cannot be typed. The template box below works the
    // same way with its own button.
    txtPicture->setReadOnly(true);
    cmdPicture =
        place<FlatButton>(pane, "cmdPicture", QRect(470, 7 * kFieldRow, 77, kButtonHeight), 30220);
    txtTemplate = line("lblTemplate", "txtTemplate", 8, 11081, 255);
    txtTemplate->setReadOnly(true);
    cmdTemplate =
        place<FlatButton>(pane, "cmdTemplate", QRect(470, 8 * kFieldRow, 77, kButtonHeight), 30220);
    caption(pane, "lblRating", 9 * kFieldRow, 7045);
    cboRating = place<QComboBox>(pane, "cboRating", QRect(kFieldLeft, 9 * kFieldRow, 150, 21));
    caption(pane, "lblNotes", 10 * kFieldRow, 15261);
    txtNotes = place<QPlainTextEdit>(pane, "txtNotes", QRect(kFieldLeft, 10 * kFieldRow, 442, 150));
    txtNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

// Leaves out the picture and template boxes, which are read-only, and the notes, where selecting
// everything on entry would let one key press wipe a long text.
QList<QWidget*> CookbookDetailsForm::selectOnFocus() const
{
    return {txtName, txtPublisher, txtISBN, txtAuthor, txtSource, txtSite};
}

// The list arrange uses to keep the buttons on the right edge; a new item button has to be added
// here or it stays at its designed x.
QList<FlatButton*> CookbookDetailsForm::itemButtons() const
{
    return {cmdAdd, cmdInsert, cmdEdit, cmdSort, cmdMoveUp, cmdMoveDown, cmdRemove, cmdRemoveAll};
}

// The sections reach from the name down to Done and across to the right edge; the item
// buttons keep to the right edge, the tree keeps its width and the grid grows between.
void CookbookDetailsForm::arrange(int width, int height)
{
    const QSize pane = arrangeFrame(width, height, {pbxChapters, pbxDetails});
    const int paneWidth = pane.width();
    const int paneHeight = pane.height();

    // Worked out first because the grid's width is what remains between the tree and the buttons.
    const int buttonLeft = paneWidth - kButtonWidth - 10;
    for (FlatButton* button : itemButtons())
        button->move(buttonLeft, button->y());
    // The lower limits here and below keep a very small panel from giving controls a zero or
    // negative size.
    tvwChapters->resize(kTreeWidth, qMax(50, paneHeight - 10));
    const int gridLeft = kTreeWidth + 8;
    // With the buttons at 600 the grid starts at 188 and gets 600 - 8 - 188 = 404 pixels.
    const int gridWidth = qMax(100, buttonLeft - 8 - gridLeft);
    lnkView->setGeometry(gridLeft, 0, gridWidth, lnkView->height());
    // The grid starts 20 lower than the tree, below the view link, and is 20 shorter, so both end
    // level: in a pane 480 high, the tree is 470 high and the grid runs from 20 to 470.
    grdItems->setGeometry(gridLeft, 20, gridWidth, qMax(50, paneHeight - 30));

    // One width serves for all three buttons, as they are all built 77 wide. In a pane 700 wide
    // they move to 700 - 77 - 10 = 613.
    const int rightButtonLeft = paneWidth - cmdSite->width() - 10;
    for (QWidget* atRight : {static_cast<QWidget*>(cmdSite), static_cast<QWidget*>(cmdPicture),
                             static_cast<QWidget*>(cmdTemplate)})
        atRight->move(rightButtonLeft, atRight->y());
    // These boxes share their row with a button and stop 5 pixels before it; the boxes below have
    // the row to themselves and reach to 10 pixels from the edge.
    const int boxWidth = qMax(100, rightButtonLeft - 5 - kFieldLeft);
    for (QWidget* box : {txtSite, txtPicture, txtTemplate})
        box->resize(boxWidth, box->height());
    const int fieldWidth = qMax(100, paneWidth - kFieldLeft - 10);
    for (QWidget* box : {txtPublisher, txtISBN, txtAuthor, txtSource})
        box->resize(fieldWidth, box->height());
    // The notes are the last control on the page and take all the height left under them, less a
    // margin of 5, but at least 50.
    txtNotes->setGeometry(txtNotes->x(), txtNotes->y(), fieldWidth,
                          qMax(50, paneHeight - txtNotes->y() - 5));
}
