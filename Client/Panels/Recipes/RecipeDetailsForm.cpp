/*
 * Creates the widgets of the recipe details panel at fixed pixel positions and keeps pointers to
 * them, which the recipe's field table then binds to the record's values. The constructor builds
 * the frame around the sections first, then three form sections, then four list sections that
 * share one layout. Controls of a section are children of its pane, so their coordinates count
 * from the pane's corner, while those of the frame count from the panel's. Small helpers fix the
 * common sizes and behaviour of each kind of control, and the build steps add what differs.
 */
#include "RecipeDetailsForm.h"

#include "DesignedControls.h"
#include "DetailsChrome.h"
#include "PaneScroller.h"
#include "SortedComboBox.h"

#include <FlatButton.h>
#include <Hyperlink.h>
#include <Neobar.h>
#include <ScrollBox.h>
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

namespace {

// The design grid of the form sections: labels at x 3, fields at x 116, rows 28 apart.
constexpr int kLabelX = 3;
constexpr int kFieldX = 116;
// A label ends at 3 + 110 = 113, three pixels short of the field column at 116.
constexpr int kLabelWidth = 110;
// The button column ends at 488 + 77 = 565, the same right edge as a full-width field, 116 + 449.
constexpr int kButtonX = 488;
constexpr int kButtonWidth = 77;
// With rows 28 apart, a control of this height leaves a gap of 7 pixels to the next row.
constexpr int kRowHeight = 21;
constexpr int kShortHeight = 19;
constexpr int kPaneLeft = 160;
constexpr int kPaneTop = 60;
constexpr int kPaneWidth = 573;
// The panes end at y 60 + 500 = 560, so the command buttons at 568 lie just below them. A taller
// pane would run into those buttons.
constexpr int kPaneHeight = 500;
constexpr qint32 kHealthColour = 0x975126; // BGR, as the section titles are coloured

using Panels::DesignedControls::place;

// The row is the top of the field beside the label, not of the label itself. The text goes 4
// pixels lower to sit level with the field: for row 32 it spans 36 to 51 beside a field from 32 to
// 53.
QLabel* label(QWidget* parent, const char* name, int x, int row, qint32 textId, bool bold = false,
              int width = kLabelWidth)
{
    auto* shown = place<QLabel>(parent, name, QRect(x, row + 4, width, 15), textId);
    if (bold) {
        QFont font = shown->font();
        font.setBold(true);
        shown->setFont(font);
    }
    return shown;
}

FlatButton* button(QWidget* parent, const char* name, int x, int top, qint32 textId,
                   int width = kButtonWidth)
{
    return place<FlatButton>(parent, name, QRect(x, top, width, kRowHeight), textId);
}

// A maximum length of 0 sets no limit here, so the box keeps Qt's own default.
QLineEdit* textBox(QWidget* parent, const char* name, int x, int top, int width,
                   int height = kRowHeight, int maxLength = 0)
{
    auto* box = place<QLineEdit>(parent, name, QRect(x, top, width, height));
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    return box;
}

QPlainTextEdit* multiLine(QWidget* parent, const char* name, int x, int top, int width, int height)
{
    auto* box = place<QPlainTextEdit>(parent, name, QRect(x, top, width, height));
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return box;
}

// An editable lookup box whose entries keep their text order.
QComboBox* lookupCombo(QWidget* parent, const char* name, int top, int width)
{
    auto* combo = place<SortedComboBox>(parent, name, QRect(kFieldX, top, width, kRowHeight));
    combo->setSorted(true);
    combo->setEditable(true);
    // Without this, Enter on unknown text would add it as a new entry. Such an entry would carry
    // no id, and the glass field, for one, finds its entry by the id stored as item data.
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

// Not editable, so the value is always one of the entries. The rating's save depends on their
// order, since an index past 0 marks the recipe as tried.
QComboBox* dropDownList(QWidget* parent, const char* name, int x, int top, int width)
{
    return place<QComboBox>(parent, name, QRect(x, top, width, kRowHeight));
}

QCheckBox* checkBox(QWidget* parent, const char* name, int x, int top, int width, qint32 textId)
{
    return place<QCheckBox>(parent, name, QRect(x, top, width, 13 + 4), textId);
}

using Panels::DesignedControls::rule;

QWidget* sectionPane(QWidget* panel, const char* name)
{
    // The section panes all get this same rectangle and lie on top of each other, so visibility
    // decides which one the user sees.
    return Panels::DesignedControls::sectionPane(
        panel, name, QRect(kPaneLeft, kPaneTop, kPaneWidth, kPaneHeight));
}

} // namespace

// The order matches the button column that buildListPane creates, from top to bottom.
QList<FlatButton*> RecipeDetailsForm::ListPane::buttons() const
{
    return {add, insert, edit, moveUp, moveDown, remove, removeAll};
}

RecipeDetailsForm::RecipeDetailsForm(QWidget* panel)
{
    // Qt's default tab order follows the order in which widgets are created, so moving these calls
    // also changes the way the keyboard takes through the panel.
    buildFrame(panel);
    buildGeneral(panel);
    buildExtra(panel);
    buildMeal(panel);
    items = buildListPane(panel, "pbxItems", "grdItems", "");
    procedures = buildListPane(panel, "pbxProcedures", "grdProcedures", "Procedure");
    equipment = buildListPane(panel, "pbxEquipment", "grdEquipment", "Equipment");
    techniques = buildListPane(panel, "pbxTechniques", "grdTechniques", "Technique");
    // Only adding and inserting items or procedures get the arrow; equipment and techniques keep
    // plain buttons. The loop reads pointers out of the list panes, so it has to follow their
    // creation.
    for (FlatButton* dropDown : {items.add, items.insert, procedures.add, procedures.insert})
        dropDown->setArrowDirection(FlatButton::DirectionDown);
    pbxGeneral->show();
}

QList<QWidget*> RecipeDetailsForm::sectionPanes() const
{
    return {pbxGeneral,      pbxExtra,       pbxMeal,        items.pane,
            procedures.pane, equipment.pane, techniques.pane};
}

// Names the combo boxes of all three form sections, fifteen with the five tastes. A combo added to
// a section has to be added here by hand as well.
QList<QComboBox*> RecipeDetailsForm::flatCombos() const
{
    return {cboCategory, cboGlass,    cboSeason,   cboTemperature, cboRating,
            cboCuisine,  cboMealType, cboCourse,   cboWine,        cboEffort,
            cboTaste[0], cboTaste[1], cboTaste[2], cboTaste[3],    cboTaste[4]};
}

// Index 0 to 4 here corresponds to taste 1 to 5 in the recipe, as the field table binds taste n to
// box n - 1.
QList<QComboBox*> RecipeDetailsForm::tasteCombos() const
{
    return {cboTaste.begin(), cboTaste.end()};
}

void RecipeDetailsForm::buildFrame(QWidget* panel)
{
    const auto chrome = Panels::DetailsChrome::build(panel, 4090, 4087, 559, 604);
    neoTitle = chrome.neoTitle;
    lblNeoTitle = chrome.lblNeoTitle;
    expTasks = chrome.expTasks;
    linTask = chrome.linTask;
    lnkTitle = chrome.lnkTitle;
    lblName = place<QLabel>(panel, "Label2_0", QRect(163, 40, 105, 13), 11029);
    // Borrows the font of the chrome's title label, so the chrome must be built and its pointers
    // copied before this.
    lblName->setFont(lblNeoTitle->font());
    txtName = textBox(panel, "txtName", 276, 36, 449);
    cmdOK = button(panel, "cmdOK", 163, 568, 9217);
    cmdCalculate = button(panel, "cmdCalculate", 247, 568, 9237, 153);
}

void RecipeDetailsForm::buildGeneral(QWidget* panel)
{
    pbxGeneral = sectionPane(panel, "pbxGeneral");
    QWidget* pane = pbxGeneral;
    label(pane, "Label3", kLabelX, 4, 2035, true);
    cboCategory = lookupCombo(pane, "cboCategory", 4, 365);
    cmdRemoveCategory = button(pane, "cmdRemoveCategory", kButtonX, 4, 7011);
    label(pane, "Label9", kLabelX, 32, 2036);
    txtCategories = textBox(pane, "txtCategories", kFieldX, 32, 281);
    // The box shows category names, but the save writes the id list held in its Tag property.
    // Typed text would change the names on screen and not the stored categories.
    txtCategories->setReadOnly(true);
    cmdSelectCategories = button(pane, "cmdSelectCategories", 404, 32, 5045);
    cmdRemoveCategories = button(pane, "cmdRemoveCategories", kButtonX, 32, 7011);
    label(pane, "Label4", kLabelX, 60, 7038);
    cboGlass = lookupCombo(pane, "cboGlass", 60, 365);
    cmdRemoveGlass = button(pane, "cmdRemoveGlass", kButtonX, 60, 7011);
    chkFavorite = checkBox(pane, "chkFavorite", kFieldX, 88, 130, 2513);
    chkAlcohol = checkBox(pane, "chkAlcohol", 252, 88, 120, 7039);
    chkExplicit = checkBox(pane, "chkExplicit", 380, 88, 120, 7066);
    label(pane, "Label1", kLabelX, 108, 7041);
    txtAka = textBox(pane, "txtAka", kFieldX, 108, 449, kShortHeight);
    label(pane, "lblNotes", kLabelX, 136, 15261);
    txtNotes = multiLine(pane, "txtNotes", kFieldX, 136, 449, 121);
    lnkPicture = place<kvcmctl1::Hyperlink>(pane, "lnkPicture", QRect(115, 260, 61, 13), 7007);
    sbxPicture = place<ScrollBox>(pane, "sbxPicture", QRect(kFieldX, 276, 221, 189));
    // A child of the picture box that covers it completely. It serves as the hint for an empty box
    // and is hidden once the recipe has a picture.
    lblPicture = place<QLabel>(sbxPicture, "lblPicture", QRect(0, 0, 221, 189), 7117);
    lblPicture->setAlignment(Qt::AlignCenter);
    lblPicture->setWordWrap(true);
    imgGlass = place<QLabel>(pane, "imgGlass", QRect(344, 276, 221, 189));
    imgGlass->setProperty("vbType", QStringLiteral("Image"));
    // The pixmap is stretched to the label's 221 by 189 pixels, without regard to its own
    // proportions.
    imgGlass->setScaledContents(true);
    imgGlass->setFrameShape(QFrame::Box);
    generalScroll = new Panels::PaneScroller(pane);
}

void RecipeDetailsForm::buildExtra(QWidget* panel)
{
    pbxExtra = sectionPane(panel, "pbxExtra");
    QWidget* pane = pbxExtra;
    // Narrower buttons than in the other sections, with the same right edge: 500 + 65 = 565. The
    // fields beside them end at 116 + 377 = 493, which keeps the gap of 7.
    constexpr int buttonX = 500;
    constexpr int buttonWidth = 65;
    label(pane, "lblAuthor", kLabelX, 4, 9221);
    txtAuthor = textBox(pane, "txtAuthor", kFieldX, 4, 449, kRowHeight, 100);
    label(pane, "lblSource", kLabelX, 32, 9222);
    txtSource = textBox(pane, "txtSource", kFieldX, 32, 449, kRowHeight, 100);
    label(pane, "lblWebSite", kLabelX, 60, 15260);
    txtWebsite = textBox(pane, "txtWebsite", kFieldX, 60, 377, kRowHeight, 255);
    // Text id 0 stands for no text from the table; the caption is set directly afterwards.
    cmdSite = button(pane, "cmdSite", buttonX, 60, 0, buttonWidth);
    cmdSite->setCaption(QStringLiteral("Go"));
    cmdSite->setEnabledProperty(false);
    label(pane, "lblTemplate", kLabelX, 88, 9223);
    txtTemplate = textBox(pane, "txtTemplate", kFieldX, 88, 377, kRowHeight, 255);
    txtTemplate->setReadOnly(true);
    // Only the text colour is taken from the disabled state. The box itself stays enabled, so its
    // text can still be selected and copied.
    QPalette grey = txtTemplate->palette();
    grey.setColor(QPalette::Text, grey.color(QPalette::Disabled, QPalette::Text));
    txtTemplate->setPalette(grey);
    cmdTemplate = button(pane, "cmdTemplate", buttonX, 88, 30220, buttonWidth);
    label(pane, "lblServes", kLabelX, 116, 9166);
    txtServes = textBox(pane, "txtServes", kFieldX, 116, 56, kShortHeight);
    lblYield = place<QLabel>(pane, "lblYield", QRect(180, 120, 46, 15));
    txtYield = textBox(pane, "txtYield", 228, 116, 336, kShortHeight);
    // Hidden but still needed: the field table loads the recipe's yield into this box and saves it
    // from there. As it is hidden explicitly, showing the pane does not bring it back.
    txtYield->hide();
    label(pane, "lblRating", kLabelX, 144, 7045);
    cboRating = dropDownList(pane, "cboRating", kFieldX, 144, 157);
    label(pane, "Label8", kLabelX, 171, 7046);
    cboSeason = dropDownList(pane, "cboSeason", kFieldX, 171, 157);
    label(pane, "lblTemperature", kLabelX, 200, 15062);
    cboTemperature = dropDownList(pane, "cboTemperature", kFieldX, 200, 157);
    label(pane, "Label10", kLabelX, 228, 7059);
    txtOccasion = textBox(pane, "txtOccasion", kFieldX, 228, 448, kShortHeight);
    label(pane, "Label11", kLabelX, 256, 15064);
    txtPrice = textBox(pane, "txtPrice", kFieldX, 256, 56, kShortHeight, 50);
    // Starts 8 pixels after the short price box, which ends at 116 + 56 = 172, and is wider than
    // the label column to hold a longer text.
    label(pane, "Label6", 180, 256, 7067, false, 300);
    label(pane, "lblCost", kLabelX, 284, 7061);
    txtCost = textBox(pane, "txtCost", kFieldX, 284, 56, kShortHeight, 50);
    label(pane, "Label7", 180, 284, 7068, false, 300);
    label(pane, "lblComments", kLabelX, 312, 7063);
    txtComments = multiLine(pane, "txtComments", kFieldX, 312, 449, 117);
    chkCalendar = checkBox(pane, "chkCalendar", kFieldX, 436, 449, 7106);
    // As with the yield, the hidden box carries the recipe's calendar flag from load to save.
    chkCalendar->hide();
}

void RecipeDetailsForm::buildMeal(QWidget* panel)
{
    pbxMeal = sectionPane(panel, "pbxMeal");
    QWidget* pane = pbxMeal;
    label(pane, "lblCuisine", kLabelX, 4, 9284);
    cboCuisine = lookupCombo(pane, "cboCuisine", 4, 365);
    cmdRemoveCuisine = button(pane, "cmdRemoveCuisine", kButtonX, 4, 7011);
    label(pane, "lblMealType", kLabelX, 32, 9208);
    cboMealType = lookupCombo(pane, "cboMealType", 32, 365);
    cmdRemoveMealType = button(pane, "cmdRemoveMealType", kButtonX, 32, 7011);
    label(pane, "lblCourse", kLabelX, 60, 9209);
    cboCourse = lookupCombo(pane, "cboCourse", 60, 365);
    cmdRemoveCourse = button(pane, "cmdRemoveCourse", kButtonX, 60, 7011);
    label(pane, "lblWine", kLabelX, 88, 9285);
    // Shorter than the other lookups to make room for the suggest button: the list ends at 397,
    // that button runs from 404 to 481, and the remove button starts at 488.
    cboWine = lookupCombo(pane, "cboWine", 88, 281);
    cmdSuggestWine = button(pane, "cmdSuggestWine", 404, 88, 7009);
    cmdRemoveWine = button(pane, "cmdRemoveWine", kButtonX, 88, 7011);
    label(pane, "lblEffort", kLabelX, 116, 9413);
    cboEffort = dropDownList(pane, "cboEffort", kFieldX, 116, 157);
    label(pane, "lblPrepTime", kLabelX, 144, 9412);
    txtPrepTime = textBox(pane, "txtPrepTime", kFieldX, 144, 77, kShortHeight, 10);
    label(pane, "lblCookTime", kLabelX, 172, 7198);
    txtCookTime = textBox(pane, "txtCookTime", kFieldX, 172, 77, kShortHeight, 10);
    label(pane, "Label5", kLabelX, 200, 7538);
    txtAccompaniments = multiLine(pane, "txtAccompaniments", 117, 200, 449, 69);
    // Replaces the permanent scroll bar that multiLine sets, as this box is only 69 pixels high.
    txtAccompaniments->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Places its controls in pbxMeal, so the pane must already exist.
    buildMealHealth();
}

// The health and taste part of the meal section, under its two coloured titles.
void RecipeDetailsForm::buildMealHealth()
{
    QWidget* pane = pbxMeal;
    // The title at 4 heads the figures on the left and lblHealth at 289 heads the taste lists on
    // the right. Both tuples deduce to the same type, because the names decay to const char*
    // whatever their length; the braced list needs that.
    for (auto [name, x, textId] :
         {std::tuple{"Label13", 4, 7540}, std::tuple{"lblHealth", 289, 7541}}) {
        QLabel* title = label(pane, name, x, 276, textId, true);
        QPalette colours = title->palette();
        // The lowest byte is red, so 0x975126 gives red 0x26 = 38, green 0x51 = 81 and blue 0x97 =
        // 151.
        colours.setColor(QPalette::WindowText,
                         QColor(kHealthColour & 0xff, (kHealthColour >> 8) & 0xff,
                                (kHealthColour >> 16) & 0xff));
        title->setPalette(colours);
    }
    // The titles span y 280 to 295, so both rules at 296 lie directly beneath them.
    line1 = rule(pane, "Line1", QRect(4, 296, 281, 1));
    line2 = rule(pane, "Line2", QRect(289, 296, 281, 1));
    label(pane, "lblPoints", kLabelX, 304, 7199);
    txtPoints = textBox(pane, "txtPoints", kFieldX, 304, 77, kShortHeight, 10);
    label(pane, "lblGIndex", kLabelX, 332, 2909);
    txtGIndex = textBox(pane, "txtGIndex", kFieldX, 332, 77, kShortHeight, 10);
    label(pane, "lblGLoad", kLabelX, 360, 2910);
    txtGLoad = textBox(pane, "txtGLoad", kFieldX, 360, 77, kShortHeight, 10);
    chkHealthy = checkBox(pane, "chkHealthy", kFieldX, 392, 160, 7539);
    const char* tasteLabels[] = {"lblTasteSweet", "lblTasteSalty", "lblTasteSour", "lblTasteBitter",
                                 "lblTasteUmami"};
    // The rows run 304, 332, 360, 388 and 416. The text ids must stay consecutive, 7542 to 7546,
    // in the same order as the label names and as the tastes in the record.
    for (int taste = 0; taste < 5; ++taste) {
        const int row = 304 + 28 * taste;
        label(pane, tasteLabels[taste], 288, row, 7542 + taste);
        // Held in a local so that the pointer passed on stays valid for the whole call.
        const QByteArray name = "cboTaste_" + QByteArray::number(taste);
        cboTaste[taste] = dropDownList(pane, name.constData(), 408, row, 161);
    }
}

RecipeDetailsForm::ListPane RecipeDetailsForm::buildListPane(QWidget* panel, const char* paneName,
                                                             const char* gridName,
                                                             const char* buttonWord)
{
    ListPane list;
    list.pane = sectionPane(panel, paneName);
    // The grid ends at x 474, 14 pixels before the buttons, and at y 5 + 485 = 490, 10 above the
    // pane's lower edge.
    list.grid = place<vbalGrid>(list.pane, gridName, QRect(5, 5, 469, kPaneHeight - 15));
    // The word goes between the prefix and the action, so "Procedure" yields cmdProcedureAdd,
    // cmdProcedureInsert and so on.
    const QByteArray word = QByteArray("cmd") + buttonWord;
    const QList<FlatButton*> made =
        Panels::DesignedControls::commandColumn(list.pane, kButtonX, kButtonWidth, kRowHeight,
                                                {{word + "Add", 11022},
                                                 {word + "Insert", 9202},
                                                 {word + "Edit", 11023},
                                                 {word + "MoveUp", 9161},
                                                 {word + "MoveDown", 9162},
                                                 {word + "Remove", 7011},
                                                 {word + "RemoveAll", 1033}});
    // The buttons are picked by position, so these indices must follow the order of the entries
    // above. An entry put in the middle shifts all those after it.
    list.add = made[0];
    list.insert = made[1];
    list.edit = made[2];
    list.moveUp = made[3];
    list.moveDown = made[4];
    list.remove = made[5];
    list.removeAll = made[6];
    return list;
}
