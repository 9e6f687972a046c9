#include "MealPlanDetailsForm.h"

#include "DesignedControls.h"
#include "DetailsChrome.h"
#include "SortedComboBox.h"
#include "TypeAheadCombo.h"

#include <DateBox.h>
#include <FlatButton.h>
#include <Hyperlink.h>
#include <MonthView.h>
#include <vbalGrid.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using kvcmctl1::FlatButton;
using kvcmctl1::Hyperlink;
using Panels::DesignedControls::place;

// The file's own helpers (a named namespace keeps them apart in a unity build).
namespace MealPlanDetailsFormParts {

constexpr int kFormHeight = 552;
constexpr int kCaptionX = 3;
constexpr int kFieldX = 112;
constexpr int kFieldHeight = 21;
constexpr int kFieldWidth = 400;
constexpr int kCommandWidth = 77;
constexpr int kRowCommandWidth = 65;
constexpr int kSectionLeft = 160;
constexpr int kSectionTop = 64;
constexpr int kSectionWidth = 612;
constexpr int kSectionHeight = 300;
constexpr int kCalendarColour = 15726583;      // the strip's background
constexpr int kCalendarTitleColour = 15724519; // the month views' title bar
constexpr int kTodayColour = 12640511;
constexpr int kTotalsColour = 0xC0C0C0;

QLabel* caption(QWidget* parent, const char* name, int row, qint32 textId, bool bold = false)
{
    auto* label = place<QLabel>(parent, name, QRect(kCaptionX, row + 4, 105, 15), textId);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

QLineEdit* field(QWidget* parent, const char* name, const QRect& geometry, int maxLength = 0)
{
    auto* box = place<QLineEdit>(parent, name, geometry);
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    return box;
}

FlatButton* command(QWidget* parent, const char* name, const QRect& geometry, qint32 textId,
                    bool enabled = true)
{
    auto* button = place<FlatButton>(parent, name, geometry, textId);
    button->setEnabledProperty(enabled);
    return button;
}

QCheckBox* tick(QWidget* parent, const char* name, int x, int top, qint32 textId, int width = 300)
{
    return place<QCheckBox>(parent, name, QRect(x, top, width, 17), textId);
}

QRect fieldRow(int top, int width = kFieldWidth)
{
    return QRect(kFieldX, top, width, kFieldHeight);
}

// A month view of the strip as the design sets it: title, letters for the weekdays, Tahoma
// days centred on one line, no border and no week numbers.
MonthView* monthView(QWidget* strip, const char* name, int x)
{
    auto* view = place<MonthView>(strip, name, QRect(x, 3, 153, 129));
    view->setDrawBorder(false);
    // The month's name carries the arrows that page the strip; the weeks go unnumbered.
    view->setShowTitle(true);
    view->setShowWeeks(false);
    view->setBackColor(kCalendarColour);
    view->setDisabledColor(kCalendarColour);
    view->setDayBackColor(kCalendarColour);
    view->setTitleBackColor(kCalendarTitleColour);
    view->setWeekdayStyle(MonthView::StyleLetter);
    view->setDayAlign(37);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSizeF(8.25);
    view->setTitleFont(tahoma);
    view->setWeekdayFont(tahoma);
    view->setWeekFont(tahoma);
    view->setDayFont(tahoma);
    return view;
}

} // namespace MealPlanDetailsFormParts

using namespace MealPlanDetailsFormParts;

MealPlanDetailsForm::MealPlanDetailsForm(QWidget* panel)
{
    buildFrame(panel);
    buildGeneral(panel);
    buildExtra(panel);
    buildCalendar(panel);
    buildBottom(panel);
    pbxGeneral->show();
}

QList<QComboBox*> MealPlanDetailsForm::flatCombos() const
{
    return {cboCategories, cboRating};
}

QList<QLineEdit*> MealPlanDetailsForm::selectOnFocus() const
{
    return {txtName, txtServings, txtDays, txtAuthor, txtSource, txtWebsite, txtCategories};
}

QList<QObject*> MealPlanDetailsForm::dataControls() const
{
    return {txtName,     txtServings, txtDays,       txtAuthor,     txtSource,
            txtWebsite,  txtTemplate, txtCategories, txtNotes,      txtTips,
            chkFavorite, chkUpdate,   chkHealthy,    cboCategories, cboRating};
}

QList<FlatButton*> MealPlanDetailsForm::gridCommands() const
{
    return {cmdAdd,    cmdInsert,   cmdEdit,   cmdServings,
            cmdMoveUp, cmdMoveDown, cmdRemove, cmdRemoveAll};
}

void MealPlanDetailsForm::buildFrame(QWidget* panel)
{
    const auto chrome =
        Panels::DetailsChrome::build(panel, 4346, 4346, kFormHeight - 38, kFormHeight);
    neoTitle = chrome.neoTitle;
    lblNeoTitle = chrome.lblNeoTitle;
    expTasks = chrome.expTasks;
    linTask = chrome.linTask;
    lnkTitle = chrome.lnkTitle;
    lblName = place<QLabel>(panel, "lblName", QRect(163, 40, 105, 15), 9153);
    lblName->setFont(chrome.lblNeoTitle->font()); // bold, as the title bar's
    txtName = field(panel, "txtName", QRect(272, 36, 498, kFieldHeight), 100);
}

void MealPlanDetailsForm::buildGeneral(QWidget* panel)
{
    pbxGeneral = Panels::DesignedControls::sectionPane(
        panel, "pbxGeneral", QRect(kSectionLeft, kSectionTop, kSectionWidth, kSectionHeight));
    QWidget* box = pbxGeneral;
    lblDate = caption(box, "lblDate", 0, 9154, true);
    dbxDate = place<kvcmctl1::DateBox>(box, "dbxDate", QRect(kFieldX, 0, 200, kFieldHeight));
    lblServings = place<QLabel>(box, "lblServings", QRect(420, 4, 90, 15), 9166);
    lblServings->setFont(lblDate->font());
    txtServings = field(box, "txtServings", QRect(525, 0, kCommandWidth, kFieldHeight), 4);
    grdItems = place<vbalGrid>(box, "grdItems", QRect(3, 29, 505, 240));
    pbxTotals = place<QWidget>(box, "pbxTotals", QRect(3, 269, 505, 20));
    pbxTotals->setAutoFillBackground(true);
    QPalette grey = pbxTotals->palette();
    grey.setColor(QPalette::Window, QColor(QRgb(kTotalsColour)));
    pbxTotals->setPalette(grey);
    linTotals = Panels::DesignedControls::rule(pbxTotals, "linTotals", QRect(0, 0, 505, 1));
    lblTotal = place<QLabel>(pbxTotals, "lblTotal", QRect(245, 3, 250, 15));
    lblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(8.25);
    arial.setBold(true);
    lblTotal->setFont(arial);
    const std::pair<const char*, qint32> commands[] = {
        {"cmdAdd", 11022},   {"cmdInsert", 9202},   {"cmdEdit", 11023},  {"cmdServings", 9172},
        {"cmdMoveUp", 9161}, {"cmdMoveDown", 9162}, {"cmdRemove", 7011}, {"cmdRemoveAll", 1033}};
    const int tops[] = {28, 56, 83, 111, 139, 168, 195, 223};
    QList<FlatButton*> column;
    for (int i = 0; i < 8; ++i)
        column << command(box, commands[i].first, QRect(525, tops[i], kCommandWidth, kFieldHeight),
                          commands[i].second);
    cmdAdd = column[0];
    cmdInsert = column[1];
    cmdEdit = column[2];
    cmdServings = column[3];
    cmdMoveUp = column[4];
    cmdMoveDown = column[5];
    cmdRemove = column[6];
    cmdRemoveAll = column[7];
    for (FlatButton* menu : {cmdAdd, cmdInsert, cmdServings, cmdRemoveAll})
        menu->setArrowDirection(FlatButton::DirectionDown); // each opens a menu
    cmdInsert->setEnabledProperty(false);
}

void MealPlanDetailsForm::buildExtra(QWidget* panel)
{
    pbxExtra = Panels::DesignedControls::sectionPane(
        panel, "pbxExtra", QRect(kSectionLeft, kSectionTop, kSectionWidth, kSectionHeight));
    QWidget* box = pbxExtra;
    chkFavorite = tick(box, "chkFavorite", kFieldX, 0, 2513);
    chkUpdate = tick(box, "chkUpdate", kFieldX, 26, 9242);
    txtDays = field(box, "txtDays", QRect(432, 24, 40, kFieldHeight), 3);
    chkHealthy = tick(box, "chkHealthy", kFieldX, 52, 7539);
    caption(box, "lblCategory", 76, 2035);
    auto* categories = place<TypeAheadCombo>(box, "cboCategories", fieldRow(76, 330));
    cboCategories = categories;
    cmdRemoveCategory = command(box, "cmdRemoveCategory",
                                QRect(447, 76, kRowCommandWidth, kFieldHeight), 7011, false);
    caption(box, "Label9", 104, 2036);
    txtCategories = field(box, "txtCategories", fieldRow(104, 260));
    txtCategories->setReadOnly(true);
    cmdSelectCategories =
        command(box, "cmdSelectCategories", QRect(377, 104, kRowCommandWidth, kFieldHeight), 5045);
    cmdRemoveCategories = command(box, "cmdRemoveCategories",
                                  QRect(447, 104, kRowCommandWidth, kFieldHeight), 7011, false);
    caption(box, "lblRating", 132, 7045);
    auto* rating = place<SortedComboBox>(box, "cboRating", fieldRow(132, 150));
    cboRating = rating;
    buildExtraTexts();
}

void MealPlanDetailsForm::buildExtraTexts()
{
    QWidget* box = pbxExtra;
    caption(box, "lblAuthor", 160, 9221);
    txtAuthor = field(box, "txtAuthor", fieldRow(160), 100);
    caption(box, "lblSource", 188, 9222);
    txtSource = field(box, "txtSource", fieldRow(188), 100);
    caption(box, "lblWebSite", 216, 15260);
    txtWebsite = field(box, "txtWebsite", fieldRow(216, 330), 255);
    cmdSite = command(box, "cmdSite", QRect(447, 216, kRowCommandWidth, kFieldHeight), 0, false);
    cmdSite->setCaption(QStringLiteral("Go"));
    caption(box, "lblTemplate", 244, 9223);
    txtTemplate = field(box, "txtTemplate", fieldRow(244, 330), 255);
    txtTemplate->setReadOnly(true);
    cmdTemplate =
        command(box, "cmdTemplate", QRect(447, 244, kRowCommandWidth, kFieldHeight), 30220);
    caption(box, "lblNotes", 272, 15261);
    txtNotes = place<QPlainTextEdit>(box, "txtNotes", QRect(kFieldX, 272, kFieldWidth, 77));
    caption(box, "lblTips", 356, 9224);
    txtTips = place<QPlainTextEdit>(box, "txtTips", QRect(kFieldX, 356, kFieldWidth, 77));
}

void MealPlanDetailsForm::buildCalendar(QWidget* panel)
{
    pbxCalendar = place<QWidget>(panel, "pbxCalendar", QRect(163, 400, 607, 141));
    pbxCalendar->setAutoFillBackground(true);
    QPalette colours = pbxCalendar->palette();
    colours.setColor(QPalette::Window, QColor(kCalendarColour & 0xFF, (kCalendarColour >> 8) & 0xFF,
                                              (kCalendarColour >> 16) & 0xFF));
    pbxCalendar->setPalette(colours);
    mvwMonth[0] = monthView(pbxCalendar, "mvwMonth_0", 0);
    mvwMonth[1] = monthView(pbxCalendar, "mvwMonth_1", 149);
    mvwMonth[2] = monthView(pbxCalendar, "mvwMonth_2", 298);
    mvwMonth[2]->hide();
    for (MonthView* view : mvwMonth)
        view->setProperty("TodayColor", kTodayColour);
    lnkMealDate = place<Hyperlink>(pbxCalendar, "lnkMealDate", QRect(461, -2, 136, 25));
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPointSizeF(15.75);
    lnkMealDate->setFontProperty(verdana);
    grdMeal = place<vbalGrid>(pbxCalendar, "grdMeal", QRect(461, 27, 136, 105));
    grdMeal->setHeader(false);
    grdMeal->setStretchLastColumnToFit(true);
    grdMeal->setMultiSelect(true);
    pbxCalendar->hide();
}

void MealPlanDetailsForm::buildBottom(QWidget* panel)
{
    cmdOK = command(panel, "cmdOK", QRect(163, 521, 77, kFieldHeight), 9217);
    cmdCalculate = command(panel, "cmdCalculate", QRect(247, 521, 150, kFieldHeight), 9237);
    chkCalendar = tick(panel, "chkCalendar", 650, 526, 9195, 120);
}
