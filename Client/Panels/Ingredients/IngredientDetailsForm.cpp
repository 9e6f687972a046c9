/*
 * Builds the widgets of the ingredient details panel and keeps pointers to those that other code
 * works with. The constructor runs one builder per section, and each builder goes through the
 * small helpers below, which turn a grid position into a rectangle and pass it on to
 * DesignedControls. Captions that nothing else needs are created without being kept in a field.
 * The coordinates are those of the design size; IngredientDetailsLayout::Apply later moves and
 * stretches many of the same widgets, reading some of these starting positions and widths as it
 * goes.
 */
#include "IngredientDetailsForm.h"

#include "DetailsChrome.h"

#include "DesignedControls.h"
#include "TypeAheadCombo.h"

#include <FlatButton.h>
#include <Hyperlink.h>
#include <Neobar.h>
#include <VbControls.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using kvcmctl1::FlatButton;
using kvcmctl1::Hyperlink;

namespace {

// The design grid of the sections: captions at x 3, fields at x 116, rows 28 apart.
constexpr int kCaptionX = 3;
// A caption ends at 3 + 110 = 113, which leaves three pixels before the field.
constexpr int kFieldX = 116;
constexpr int kCaptionWidth = 110;
// The command column ends at 488 + 77 = 565, the same right edge as a 449 wide field that starts
// at 116.
constexpr int kCommandX = 488;
constexpr int kCommandWidth = 77;
// The commands beside a grid take their longest caption ("Move Down", "Remove All").
constexpr int kGridCommandWidth = 90;
constexpr int kFieldHeight = 21;
// At the design size the boxes reach 160 + 573 = 733 across and 60 + 500 = 560 down, so they end
// just above the Done button at 568.
constexpr int kBoxLeft = 160;
constexpr int kBoxTop = 60;
constexpr int kBoxWidth = 573;
constexpr int kBoxHeight = 500;
constexpr int kNameMaxLength = 100;
// Four digits keep a shelf life inside the record's 16-bit number.
constexpr int kLifeMaxLength = 4;
constexpr qint32 kTotalsText = 2597;
// Pantry captions are wider than the others: they end at 3 + 130 = 133, seven pixels before their
// values.
constexpr int kPantryCaptionWidth = 130;
constexpr int kPantryValueX = 140;

using Panels::DesignedControls::place;

// The row is the top of the field beside it. The text is set 4 lower so that its 15 pixels sit
// about midway in the field's 21: for row 32 the field spans 32 to 53 and the caption 36 to 51.
QLabel* caption(QWidget* parent, const char* name, int x, int row, qint32 textId,
                int width = kCaptionWidth)
{
    return place<QLabel>(parent, name, QRect(x, row + 4, width, 15), textId);
}

// Changes only the weight: the font is copied from the finished label and set back, so its family
// and size stay as they were.
QLabel* boldCaption(QWidget* parent, const char* name, int x, int row, qint32 textId,
                    int width = kCaptionWidth)
{
    QLabel* shown = caption(parent, name, x, row, textId, width);
    QFont font = shown->font();
    font.setBold(true);
    shown->setFont(font);
    return shown;
}

FlatButton* command(QWidget* parent, const char* name, int x, int top, qint32 textId,
                    int width = kCommandWidth)
{
    return place<FlatButton>(parent, name, QRect(x, top, width, kFieldHeight), textId);
}

// A maxLength of 0 means no limit of its own, so the box keeps Qt's default one.
QLineEdit* field(QWidget* parent, const char* name, int x, int top, int width, int maxLength = 0)
{
    auto* box = place<QLineEdit>(parent, name, QRect(x, top, width, kFieldHeight));
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    return box;
}

// The list ends at 116 + 365 = 481, seven pixels before the command on the same row.
QComboBox* lookupList(QWidget* parent, const char* name, int top)
{
    // Completes from its own entries: the panel fills it before anything is typed.
    return place<TypeAheadCombo>(parent, name, QRect(kFieldX, top, 365, kFieldHeight));
}

QCheckBox* tick(QWidget* parent, const char* name, int x, int top, qint32 textId, int width = 140)
{
    return place<QCheckBox>(parent, name, QRect(x, top, width, 17), textId);
}

// Unlike a caption, a link gets no offset of 4, so callers pass the exact top. Text id 0 is for
// links that are given no caption here.
Hyperlink* link(QWidget* parent, const char* name, int x, int top, qint32 textId = 0)
{
    return place<Hyperlink>(parent, name, QRect(x, top, 100, 17), textId);
}

// Takes the row like caption() and applies the same offset of 4, so a value lines up with its
// caption when both get the same number.
QLabel* value(QWidget* parent, const char* name, int x, int top, int width = 100)
{
    return place<QLabel>(parent, name, QRect(x, top + 4, width, 15));
}

QFrame* separator(QWidget* parent, const char* name, const QRect& geometry)
{
    return Panels::DesignedControls::rule(parent, name, geometry);
}

QWidget* sectionBox(QWidget* panel, const char* name)
{
    return Panels::DesignedControls::sectionPane(panel, name,
                                                 QRect(kBoxLeft, kBoxTop, kBoxWidth, kBoxHeight));
}

// The command column beside a grid; only Add works before a row is chosen.
QList<FlatButton*> gridCommands(QWidget* box, const QList<std::pair<QByteArray, qint32>>& specs)
{
    // The wider buttons grow to the left: they start at 488 + 77 - 90 = 475 and still end at 565.
    // The builders pick the buttons out of the returned list by position, in the order of the
    // specs.
    return Panels::DesignedControls::commandColumn(
        box, kCommandX + kCommandWidth - kGridCommandWidth, kGridCommandWidth, kFieldHeight, specs);
}

} // namespace

// Qt stacks sibling widgets and sets their default Tab order by creation, so moving these calls,
// or lines within a builder, can change both. The pointer fields have no initial values and may be
// read only once their builder has run.
IngredientDetailsForm::IngredientDetailsForm(QWidget* panel)
{
    buildFrame(panel);
    buildGeneral(panel);
    buildMeasures(panel);
    buildAlternatives(panel);
    buildDiet(panel);
    buildExtra(panel);
    pbxDetails->show();
}

QList<QWidget*> IngredientDetailsForm::sectionBoxes() const
{
    return {pbxDetails, pbxMeasures, pbxAlternatives, pbxDiet, pbxExtra};
}

QList<QComboBox*> IngredientDetailsForm::flatCombos() const
{
    return {cboAisles, cboCategories, cboLocations, cboAllergy};
}

QList<QLineEdit*> IngredientDetailsForm::selectOnFocus() const
{
    return {txtName,  txtPurchaseAs, txtUPC,    txtLife,  txtCategories, txtFXStarch, txtFXMeat,
            txtFXVeg, txtFXFruit,    txtFXMilk, txtFXFat, txtFXCarbs,    txtGIndex,   txtGLoad};
}

// The order is a contract: declareDietFields() turns position into the exchange's kind, so index 0
// is kind 1 and index 6 is kind 7. Reordering the list would save figures under the wrong
// exchange.
QList<QLineEdit*> IngredientDetailsForm::exchangeBoxes() const
{
    return {txtFXStarch, txtFXMeat, txtFXVeg, txtFXFruit, txtFXMilk, txtFXFat, txtFXCarbs};
}

// The chrome has to come first, because the name label borrows the title's font. The name box ends
// at 276 + 449 = 725, and the button at 568 + 21 = 589, inside the panel's 595.
void IngredientDetailsForm::buildFrame(QWidget* panel)
{
    const auto chrome = Panels::DetailsChrome::build(panel, 4087, 4087, 555, 595);
    neoTitle = chrome.neoTitle;
    lblNeoTitle = chrome.lblNeoTitle;
    expTasks = chrome.expTasks;
    linTask = chrome.linTask;
    lnkTitle = chrome.lnkTitle;
    lblName = place<QLabel>(panel, "Label15", QRect(163, 40, 105, 13), 11029);
    lblName->setFont(chrome.lblNeoTitle->font()); // bold, as the title bar's
    txtName = field(panel, "txtName", 276, 36, 449, kNameMaxLength);
    cmdOK = command(panel, "cmdOK", 163, 568, 9217);
}

// Rows start at 4 and step by 28 down to 172; the tick boxes below are placed by hand. pbxDetails
// has to be set before buildPantryAndTotals() runs, since that method adds to the same box.
void IngredientDetailsForm::buildGeneral(QWidget* panel)
{
    pbxDetails = sectionBox(panel, "pbxDetails");
    QWidget* box = pbxDetails;
    caption(box, "lblAisle", kCaptionX, 4, 2614);
    cboAisles = lookupList(box, "cboAisles", 4);
    cmdRemoveAisle = command(box, "cmdRemoveAisle", kCommandX, 4, 7011);
    caption(box, "lblLocation", kCaptionX, 32, 2571);
    cboLocations = lookupList(box, "cboLocations", 32);
    cmdRemoveLocation = command(box, "cmdRemoveLocation", kCommandX, 32, 7011);
    caption(box, "lblCategory", kCaptionX, 60, 2035);
    cboCategories = lookupList(box, "cboCategories", 60);
    cmdRemoveCategory = command(box, "cmdRemoveCategory", kCommandX, 60, 7011);
    caption(box, "lblCategories", kCaptionX, 88, 2036);
    txtCategories = field(box, "txtCategories", kFieldX, 88, 281);
    // The text is only a display of names. What is saved is the id list in the box's "categoryIds"
    // property, so typed text would never reach the record.
    txtCategories->setReadOnly(true);
    cmdSelectCategories = command(box, "cmdSelectCategories", 404, 88, 5045);
    cmdRemoveCategories = command(box, "cmdRemoveCategories", kCommandX, 88, 7011);
    cmdRemoveCategories->setEnabledProperty(false);
    caption(box, "lblPlural", kCaptionX, 116, 12059);
    txtPlural = field(box, "txtPlural", kFieldX, 116, 449);
    caption(box, "lblPurchaseAs", kCaptionX, 144, 2545);
    txtPurchaseAs = field(box, "txtPurchaseAs", kFieldX, 144, 449);
    caption(box, "lblUPC", kCaptionX, 172, 2574);
    txtUPC = field(box, "txtUPC", kFieldX, 172, 449);
    chkAlcohol = tick(box, "chkAlcohol", kFieldX, 204, 2508);
    chkFluid = tick(box, "chkFluid", 260, 204, 2551);
    chkFavorite = tick(box, "chkFavorite", 404, 204, 2513);
    chkPerishable = tick(box, "chkPerishable", kFieldX, 230, 2569);
    // Row 226 plus the caption's offset puts the text at 230, level with the perishable tick box
    // it belongs to.
    lblLife = caption(box, "lblLife", 260, 226, 2570);
    txtLife = field(box, "txtLife", 380, 228, 60, kLifeMaxLength);
    // A shelf life applies only to perishable ingredients, so both start disabled. Showing a
    // record sets the box's state again from IsPerishable().
    lblLife->setEnabled(false);
    txtLife->setEnabled(false);
    buildPantryAndTotals();
}

// Fills the lower half of the general box in two columns: pantry facts from the left edge, totals
// from x 290.
void IngredientDetailsForm::buildPantryAndTotals()
{
    QWidget* box = pbxDetails;
    boldCaption(box, "lblCabinetTitle", 4, 262, 2521);
    line1 = separator(box, "Line1", QRect(4, 284, 276, 1));
    lblTotals = boldCaption(box, "lblTotals", 290, 262, kTotalsText);
    line2 = separator(box, "Line2", QRect(290, 284, 278, 1));
    const std::pair<const char*, qint32> pantryCaptions[] = {
        {"lblInCabinet", 20007}, {"lblInShopList", 20008},  {"lblHasSupplier", 20009},
        {"lblGlossary", 2820},   {"lblCostCaption", 15065}, {"lblQuantityCaption", 1019}};
    // The rows run 292, 316, 340, 364, 388 and 412, with the text 4 lower. The array order must
    // match the links and values placed below.
    for (int row = 0; row < 6; ++row)
        caption(box, pantryCaptions[row].first, kCaptionX, 292 + 24 * row,
                pantryCaptions[row].second, kPantryCaptionWidth);
    // Links take the text's top, not the row: 292 + 4 = 296 for the first and 364 + 4 = 368 for
    // the fourth. The two values after them get the plain rows 388 and 412, because value() adds
    // the 4 itself.
    lnkCabinet = link(box, "lnkCabinet", kPantryValueX, 296);
    lnkShopList = link(box, "lnkShopList", kPantryValueX, 320);
    lnkSupplier = link(box, "lnkSupplier", kPantryValueX, 344);
    lnkGlossary = link(box, "lnkGlossary", kPantryValueX, 368);
    lblCost = value(box, "lblCost", kPantryValueX, 388, 130);
    lblQuantity = value(box, "lblQuantity", kPantryValueX, 412, 130);
    lblCost->setText(QStringLiteral("n/a"));
    lblQuantity->setText(QStringLiteral("n/a"));
    // These names do not run in order: label3, label9 and label4 caption the suppliers, lists and
    // recipes counts. Each row reads caption 290 to 410, count 420 to 450, link 460 to 560.
    label3 = caption(box, "Label3", 290, 292, 20011, 120);
    label9 = caption(box, "Label9", 290, 316, 20013, 120);
    label4 = caption(box, "Label4", 290, 340, 20012, 120);
    lblSuppliers = value(box, "lblSuppliers", 420, 292, 30);
    lblLists = value(box, "lblLists", 420, 316, 30);
    lblRecipes = value(box, "lblRecipes", 420, 340, 30);
    lnkSuppliers = link(box, "lnkSuppliers", 460, 296, 11225);
    lnkLists = link(box, "lnkLists", 460, 320, 8030);
    lnkRecipes = link(box, "lnkRecipes", 460, 344, 7157);
}

// The grid is 488 - 15 - (90 - 77) = 460 wide, so it ends at 465, ten pixels before the commands
// at 475. Its height of 493 from y 5 stops two pixels above the bottom of the box.
void IngredientDetailsForm::buildMeasures(QWidget* panel)
{
    pbxMeasures = sectionBox(panel, "pbxMeasures");
    grdMeasures = place<vbalGrid>(
        pbxMeasures, "grdMeasures",
        QRect(5, 5, kCommandX - 15 - (kGridCommandWidth - kCommandWidth), kBoxHeight - 7));
    const QList<FlatButton*> buttons = gridCommands(pbxMeasures, {{"cmdMeasureAdd", 11022},
                                                                  {"cmdMeasureEdit", 11023},
                                                                  {"cmdMeasureRemove", 7011},
                                                                  {"cmdMeasureRemoveAll", 1033}});
    cmdMeasureAdd = buttons[0];
    cmdMeasureEdit = buttons[1];
    cmdMeasureRemove = buttons[2];
    cmdMeasureRemoveAll = buttons[3];
}

// Uses the same grid rectangle as the measures section; the layout relies on this likeness and
// copies the measures grid's size and command position here.
void IngredientDetailsForm::buildAlternatives(QWidget* panel)
{
    pbxAlternatives = sectionBox(panel, "pbxAlternatives");
    grdAlternatives = place<vbalGrid>(
        pbxAlternatives, "grdAlternatives",
        QRect(5, 5, kCommandX - 15 - (kGridCommandWidth - kCommandWidth), kBoxHeight - 7));
    const QList<FlatButton*> buttons =
        gridCommands(pbxAlternatives, {{"cmdAlternativeAdd", 11022},
                                       {"cmdAlternativeEdit", 11023},
                                       {"cmdAlternativeMoveUp", 9161},
                                       {"cmdAlternativeMoveDown", 9162},
                                       {"cmdAlternativeRemove", 7011},
                                       {"cmdAlternativeRemoveAll", 1033}});
    // The indexes follow the specs above, so a command inserted there shifts every assignment
    // after it.
    cmdAlternativeAdd = buttons[0];
    cmdAlternativeAdd->setArrowDirection(FlatButton::DirectionDown); // it opens the kinds' menu
    cmdAlternativeEdit = buttons[1];
    cmdAlternativeMoveUp = buttons[2];
    cmdAlternativeMoveDown = buttons[3];
    cmdAlternativeRemove = buttons[4];
    cmdAlternativeRemoveAll = buttons[5];
}

// Captions end at 3 + 170 = 173, before the boxes at 180. The last exchange row is 34 + 28 * 6 =
// 202 and its box ends at 223, nine pixels above the second line.
void IngredientDetailsForm::buildDiet(QWidget* panel)
{
    pbxDiet = sectionBox(panel, "pbxDiet");
    QWidget* box = pbxDiet;
    boldCaption(box, "lblExchanges", 4, 4, 2911, 200);
    line3 = separator(box, "Line3", QRect(4, 26, 564, 1));
    const std::pair<const char*, const char*> exchanges[] = {
        {"lblFXStarch", "txtFXStarch"}, {"lblFXMeat", "txtFXMeat"}, {"lblFXVeg", "txtFXVeg"},
        {"lblFXFruit", "txtFXFruit"},   {"lblFXMilk", "txtFXMilk"}, {"lblFXFat", "txtFXFat"},
        {"lblFXCarbs", "txtFXCarbs"}};
    QList<QLineEdit*> boxes;
    // One row number drives the position, the names and the text id, which runs from 2901 to 2907.
    // The array, the ids and the assignments after the loop must therefore keep the same order.
    for (int row = 0; row < 7; ++row) {
        caption(box, exchanges[row].first, kCaptionX, 34 + 28 * row, 2901 + row, 170);
        boxes.append(field(box, exchanges[row].second, 180, 34 + 28 * row, 77, 10));
    }
    txtFXStarch = boxes[0];
    txtFXMeat = boxes[1];
    txtFXVeg = boxes[2];
    txtFXFruit = boxes[3];
    txtFXMilk = boxes[4];
    txtFXFat = boxes[5];
    txtFXCarbs = boxes[6];
    line4 = separator(box, "Line4", QRect(4, 232, 564, 1));
    caption(box, "lblGIndex", kCaptionX, 240, 2909, 170);
    txtGIndex = field(box, "txtGIndex", 180, 240, 77, 10);
    caption(box, "lblGLoad", kCaptionX, 268, 2910, 170);
    txtGLoad = field(box, "txtGLoad", 180, 268, 77, 10);
}

void IngredientDetailsForm::buildExtra(QWidget* panel)
{
    pbxExtra = sectionBox(panel, "pbxExtra");
    QWidget* box = pbxExtra;
    caption(box, "lblNotes", kCaptionX, 4, 15261);
    txtNotes = place<QPlainTextEdit>(box, "txtNotes", QRect(kFieldX, 4, 449, 300));
    caption(box, "lblAllergy", kCaptionX, 316, 2937);
    // Held in a local of the derived type because cboAllergy is a plain QComboBox pointer, which
    // has no setSorted(). With sorting on, an entry's position says nothing about its allergy
    // number, so the fields find entries by item data.
    auto* allergy = place<SortedComboBox>(box, "cboAllergy", QRect(kFieldX, 316, 250, 21));
    allergy->setSorted(true);
    cboAllergy = allergy;
    chkHealthy = tick(box, "chkHealthy", kFieldX, 348, 7539, 250);
}
