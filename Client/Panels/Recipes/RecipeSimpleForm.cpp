/*
 * Builds the controls of the simple and the scanned recipe panel at fixed design places and lays
 * them out again for a given panel size. The constructor puts the fields straight on the panel,
 * or, with a picture, on a details page that shares its rectangle with a picture page. Both
 * variants use the same field code, shifted by the page's place. The arranging starts from the
 * controls' current places and sizes, so it needs a finished form, and the order of its steps
 * matters.
 */
#include "RecipeSimpleForm.h"

#include "DesignedControls.h"
#include "SortedComboBox.h"

#include <FlatButton.h>
#include <Hyperlink.h>
#include <Neobar.h>
#include <ScrollBox.h>
#include <vbalExplorerBarCtl.h>

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using kvcmctl1::FlatButton;
using Panels::DesignedControls::place;

namespace {

constexpr int kSimpleButtonWidth = 77;
constexpr int kSimpleRowHeight = 21;
// The details page lies where the simple panel's fields begin.
constexpr int kPageLeft = 159;
constexpr int kPageTop = 60;

// The text keeps to the top left, so a caption taller than one line, such as the one for the
// notes, starts level with its box.
QLabel* caption(QWidget* parent, const char* name, const QRect& place_, qint32 textId,
                bool bold = false)
{
    auto* shown = place<QLabel>(parent, name, place_, textId);
    shown->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (bold) {
        QFont font = shown->font();
        font.setBold(true);
        shown->setFont(font);
    }
    return shown;
}

FlatButton* button(QWidget* parent, const char* name, int x, int y, qint32 textId)
{
    return place<FlatButton>(parent, name, QRect(x, y, kSimpleButtonWidth, kSimpleRowHeight),
                             textId);
}

// The user can type to find an entry, but NoInsert keeps typed text from becoming a new entry of
// the list.
QComboBox* lookupCombo(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* combo = place<SortedComboBox>(parent, name, geometry);
    combo->setSorted(true);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

// Tab moves on to the next control instead of putting a tab character into the text.
QPlainTextEdit* multiLine(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* box = place<QPlainTextEdit>(parent, name, geometry);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setTabChangesFocus(true);
    return box;
}

// Sets a width only when it stays positive.
void setWidth(QWidget* widget, int width)
{
    if (width > 0)
        widget->resize(width, widget->height());
}

// A negative place is ignored and the control stays where it was; unlike a width, 0 is accepted.
void setLeft(QWidget* widget, int left)
{
    if (left >= 0)
        widget->move(left, widget->y());
}

} // namespace

RecipeSimpleForm::RecipeSimpleForm(QWidget* panel, bool withPicture)
    : chrome(Panels::DetailsChrome::build(panel, 4090, 4087, 559, 604)),
      lblName(caption(panel, "Label2_1", QRect(163, 40, 105, 13), 11029, true)),
      txtName(place<QLineEdit>(panel, "txtName", QRect(276, 36, 429, kSimpleRowHeight))),
      cmdOK(button(panel, "cmdOK", 163, 568, 9217))
{
    txtName->setDragEnabled(true);
    if (withPicture) {
        buildPicturePage(panel);
        pbxDetails = place<QWidget>(panel, "pbxDetails", QRect(kPageLeft, kPageTop, 553, 489));
        buildFields(pbxDetails, true);
        // Both pages cover the same rectangle, so the picture page is raised to be the one seen
        // first.
        pbxGeneral->raise();
    } else {
        buildFields(panel, false);
    }
}

void RecipeSimpleForm::buildPicturePage(QWidget* panel)
{
    pbxGeneral = place<QWidget>(panel, "pbxGeneral", QRect(kPageLeft, kPageTop, 553, 489));
    // Without a background of its own the page would let the details page beneath it show through.
    pbxGeneral->setAutoFillBackground(true);
    lnkPicture = place<kvcmctl1::Hyperlink>(pbxGeneral, "lnkPicture", QRect(4, 4, 61, 13), 7007);
    sbxPicture = place<ScrollBox>(pbxGeneral, "sbxPicture", QRect(4, 20, 541, 465));
    lblPicture = place<QLabel>(sbxPicture, "lblPicture", QRect(4, 208, 535, 13), 7117);
    lblPicture->setAlignment(Qt::AlignCenter);
    // Clicks on the text pass through the label to the scroll box under it.
    lblPicture->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The design places are the simple panel's; on the scanned panel's page they move up and left
// by the page's place, and the notes and comments are shorter.
void RecipeSimpleForm::buildFields(QWidget* parent, bool onPage)
{
    // On the page, the category box designed at 276, 64 lands at 276 - 159 = 117 and 64 - 60 = 4.
    // The button helper takes a plain x and y, so its calls add dx and dy themselves instead of
    // using `at`.
    const int dx = onPage ? -kPageLeft : 0;
    const int dy = onPage ? -kPageTop : 0;
    const auto at = [dx, dy](int x, int y, int w, int h) { return QRect(x + dx, y + dy, w, h); };
    caption(parent, "Label3", at(163, 68, 104, 13), 2035, true);
    cboCategory = lookupCombo(parent, "cboCategory", at(276, 64, 345, kSimpleRowHeight));
    cmdRemoveCategory = button(parent, "cmdRemoveCategory", 628 + dx, 64 + dy, 7011);
    caption(parent, "Label1", at(163, 96, 104, 13), 2036);
    txtCategories = place<QLineEdit>(parent, "txtCategories", at(276, 92, 261, kSimpleRowHeight));
    txtCategories->setReadOnly(true);
    txtCategories->setDragEnabled(true);
    cmdSelectCategories = button(parent, "cmdSelectCategories", 544 + dx, 92 + dy, 5045);
    cmdRemoveCategories = button(parent, "cmdRemoveCategories", 628 + dx, 92 + dy, 7011);
    caption(parent, "Label4", at(163, 124, 104, 13), 7038);
    cboGlass = lookupCombo(parent, "cboGlass", at(276, 120, 345, kSimpleRowHeight));
    cmdRemoveGlass = button(parent, "cmdRemoveGlass", 628 + dx, 120 + dy, 7011);
    chkFavorite = place<QCheckBox>(parent, "chkFavorite", at(276, 146, 121, 17), 2513);
    chkAlcohol = place<QCheckBox>(parent, "chkAlcohol", at(420, 146, 113, 17), 7039);
    caption(parent, "Label2_0", at(163, 172, 93, 13), 11081);
    txtTemplate = place<QLineEdit>(parent, "txtTemplate", at(276, 168, 345, kSimpleRowHeight));
    txtTemplate->setReadOnly(true);
    txtTemplate->setMaxLength(255);
    // The box borrows the disabled text colour but stays enabled, so it looks locked while its
    // text can still be selected and copied.
    QPalette grey = txtTemplate->palette();
    grey.setColor(QPalette::Text, grey.color(QPalette::Disabled, QPalette::Text));
    txtTemplate->setPalette(grey);
    cmdTemplate = button(parent, "cmdTemplate", 628 + dx, 168 + dy, 30220);
    for (FlatButton* off : {cmdRemoveCategory, cmdRemoveCategories, cmdRemoveGlass})
        off->setEnabledProperty(false);
    // These places are already relative to the page and must not be shifted again.
    if (onPage) {
        lblNotes = caption(parent, "lblNotes", QRect(4, 140, 105, 29), 15261);
        txtNotes = multiLine(parent, "txtNotes", QRect(117, 136, 429, 101));
        lblComments = caption(parent, "lblComments", QRect(4, 248, 99, 33), 7063);
        txtComments = multiLine(parent, "txtComments", QRect(117, 244, 429, 101));
    } else {
        lblNotes = caption(parent, "lblNotes", QRect(163, 200, 105, 49), 7024);
        txtNotes = multiLine(parent, "txtNotes", QRect(276, 196, 429, 257));
        lblComments = caption(parent, "lblComments", QRect(163, 464, 99, 93), 7063);
        txtComments = multiLine(parent, "txtComments", QRect(276, 460, 429, 101));
    }
}

QList<QComboBox*> RecipeSimpleForm::lookupCombos() const
{
    return {cboCategory, cboGlass};
}

// Goes from the edges inwards: the buttons at the right are placed first, then the boxes are
// stretched up to them. Moving a box before its button would use the button's old place.
void RecipeSimpleForm::arrange(int width, int height)
{
    const int divider = chrome.expTasks->width() + 3;
    chrome.linTask->setGeometry(divider, 0, 1, qMax(1, height));
    chrome.neoTitle->resize(divider, chrome.neoTitle->height());
    setWidth(txtName, width - txtName->x() - 10);
    // The fields' right edge: the panel's on the simple panel, the page's on the scanned one.
    int fieldsWidth = width;
    // Only the scanned panel has this page, so the pointer also tells the two layouts apart here.
    if (pbxGeneral) {
        setWidth(pbxGeneral, width - pbxGeneral->x());
        setWidth(sbxPicture, pbxGeneral->width() - sbxPicture->x() - 10);
        setWidth(lblPicture, sbxPicture->width() - 2 * lblPicture->x());
        setWidth(pbxDetails, pbxGeneral->width());
        fieldsWidth = pbxDetails->width();
    }
    // With a fields' width of 715, the button goes to 715 - 77 - 10 = 628 and the category box
    // becomes 628 - 276 - 5 = 347 wide.
    setLeft(cmdRemoveCategory, fieldsWidth - cmdRemoveCategory->width() - 10);
    setWidth(cboCategory, cmdRemoveCategory->x() - cboCategory->x() - 5);
    setLeft(cmdRemoveCategories, cmdRemoveCategory->x());
    setLeft(cmdSelectCategories, cmdRemoveCategories->x() - cmdSelectCategories->width() - 5);
    setWidth(txtCategories, cmdSelectCategories->x() - txtCategories->x() - 5);
    setLeft(cmdRemoveGlass, cmdRemoveCategory->x());
    setWidth(cboGlass, cboCategory->width());
    setLeft(cmdTemplate, cmdRemoveCategory->x());
    setWidth(txtTemplate, cboCategory->width());
    // The name box lies on the panel, not on the page, so its width fits the notes only on the
    // simple panel.
    const int notesWidth = pbxGeneral ? fieldsWidth - txtNotes->x() - 10 : txtName->width();
    setWidth(txtNotes, notesWidth);
    setWidth(txtComments, notesWidth);
    chrome.expTasks->setGeometry(0, chrome.neoTitle->height(), chrome.expTasks->width(),
                                 qMax(0, height - chrome.neoTitle->height()));
    // Must come before the heights below, which are measured up to this button. At a height of 604
    // it lands at 604 - 21 - 10 = 573.
    if (height - cmdOK->height() - 10 >= 0)
        cmdOK->move(cmdOK->x(), height - cmdOK->height() - 10);
    if (pbxGeneral) {
        // The pages end where the button begins: 573 - 60 = 513 high for a panel height of 604.
        const int pageHeight = cmdOK->y() - pbxGeneral->y();
        if (pageHeight > 0) {
            pbxGeneral->resize(pbxGeneral->width(), pageHeight);
            pbxDetails->resize(pbxDetails->width(), pageHeight);
        }
        if (pbxGeneral->height() - sbxPicture->y() - 10 > 0)
            sbxPicture->resize(sbxPicture->width(), pbxGeneral->height() - sbxPicture->y() - 10);
        // Centred in the scroll box, so the box needs its new height first.
        lblPicture->move(lblPicture->x(), (sbxPicture->height() - lblPicture->height()) / 2);
        return;
    }
    // A panel too short for the designed notes shares what is left between the two boxes, so
    // the comments never run under the Done button.
    constexpr int kBoxGap = 7;
    constexpr int kLeastCommentsHeight = 60;
    // The room from the top of the notes to 10 above the button. At a panel height of 400 the
    // button is at 369, which leaves 369 - 10 - 196 = 163.
    const int left = cmdOK->y() - 10 - txtNotes->y();
    if (txtComments->y() + kLeastCommentsHeight > cmdOK->y() - 10 && left > 2 * kBoxGap) {
        // Two thirds go to the notes: (163 - 7) * 2 / 3 = 104. The comments then start at 196 +
        // 104 + 7 = 307, and the step below makes them 369 - 307 - 10 = 52 high.
        const int notesHeight = (left - kBoxGap) * 2 / 3;
        txtNotes->resize(txtNotes->width(), notesHeight);
        txtComments->move(txtComments->x(), txtNotes->y() + notesHeight + kBoxGap);
        if (lblComments)
            lblComments->move(lblComments->x(), txtComments->y() + 4);
    }
    // On a panel tall enough, the notes keep their height and the comments alone take up the
    // change.
    const int commentsHeight = cmdOK->y() - txtComments->y() - 10;
    if (commentsHeight > 0)
        txtComments->resize(txtComments->width(), commentsHeight);
}
