/*
 * Edits the ingredient options on three tab pages: the general options, the nutrient colours and
 * the find panels. The constructor builds the pages and leaves them hidden; readInputs hands them
 * to the tab control and fills them from the program options. Until OK the widgets themselves hold
 * the pending values, with each colour kept in its swatch, and storeValues copies them back.
 * Arrays indexed by nutrient group tie labels, swatches and buttons together, and hasColorRow
 * tells which entries exist.
 */
#include "frmOptionsIngredients.h"

#include "FindPanelsPage.h"
#include "FlatButton.h"
#include "Helper.h"
#include "LibraryContext.h"
#include "LocaleAmounts.h"
#include "Options.h"
#include "SettingsControls.h"
#include "TabControl.h"
#include "Variant.h"
#include "VbControls.h"
#include "basPanels.h"
#include "basSettings.h"

#include <QCheckBox>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <exception>
#include <stdexcept>

namespace {

const QLatin1String kIngredientsSource("frmOptionsIngredients");
constexpr int kIngredientsCaption = 14024;
constexpr int kIngredientsWidth = 536;
constexpr int kIngredientsHeight = 364;
constexpr const char* kDefaultDailyValue = "2000";
// The limit itself is allowed: 9999 stays, 10000 is replaced.
constexpr double kHighestDailyValue = 9999;

struct IngredientsPage
{
    int textId;
    int helpContext;
};
// The index is the tab position. readInputs adds the tabs in this order, and pageSelected uses the
// same index here and for its focus controls, so a change of order has to be made in all three
// places.
constexpr IngredientsPage kIngredientsPages[] = {{7271, 2390}, {14002, 2391}, {3250, 2392}};

// Where each nutrient group's colour row stands: its heading, label text and place.
struct NutrientRow
{
    int group; // twFactorType
    int heading;
    int textId;
    int left;
    int top;
};
// The groups listed are exactly those for which hasColorRow is true. The loops over the groups
// rely on that: a group without a row here would leave null pointers that they then use.
constexpr NutrientRow kNutrientRows[] = {
    {1, 0, 2661, 8, 52},   {6, 0, 2662, 8, 78},   {4, 1, 2663, 8, 148},   {5, 1, 2664, 8, 174},
    {0, 2, 2665, 216, 52}, {2, 2, 2666, 216, 78}, {3, 2, 2667, 216, 104}, {9, 3, 2668, 216, 174}};
constexpr int kHeadingTexts[] = {2669, 2670, 2671, 2672};
// Each heading is 18 high and ends 4 above its first row: the one at 30 ends at 48 and its row
// starts at 52.
constexpr QPoint kHeadingPlaces[] = {{8, 30}, {8, 126}, {216, 30}, {216, 152}};

} // namespace

frmOptionsIngredients::frmOptionsIngredients(QWidget* parent)
    : CommonDialogFrame(kIngredientsPages[0].helpContext, parent), m_tabs(new TabControl(this)),
      m_panels(new FindPanelsPage(FindPanelsPage::Kind::Ingredients, this))
{
    VbControls::setTag(this, QString::number(kIngredientsCaption));
    m_tabs->setObjectName(QStringLiteral("tabIngredients"));
    m_tabs->setGeometry(8, 8, kIngredientsWidth - 16, kIngredientsHeight - 50);
    m_optionsPage = makeOptionsPage();
    m_nutrientsPage = makeNutrientsPage();
    // Child widgets appear together with their parent unless they are hidden explicitly, so
    // without this all three pages would show on top of each other. The cast gives the braced list
    // a single element type.
    for (QWidget* page : {m_optionsPage, m_nutrientsPage, static_cast<QWidget*>(m_panels)})
        page->hide();
    connect(m_tabs, &TabControl::TabSelected, this, &frmOptionsIngredients::pageSelected);
    SettingsControls::placeFrameButtons(*this, kIngredientsWidth, kIngredientsHeight);
    fixSize(kIngredientsWidth, kIngredientsHeight);
}

QWidget* frmOptionsIngredients::makeOptionsPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("pbxOptions"));
    SettingsControls::makeText(page, "lblTitle", 14070, QRect(8, 8, 380, 32));
    SettingsControls::make<QLabel>(page, "lblDV", 2659, QRect(8, 48, 180, 21));
    m_dailyValue = SettingsControls::make<QLineEdit>(page, "txtDV", 0, QRect(192, 48, 70, 21));
    m_perishable = SettingsControls::make<QCheckBox>(page, "chkPerishableCalendar", 14087,
                                                     QRect(8, 80, 380, 20));
    m_dailyValue->installEventFilter(this);
    return page;
}

QWidget* frmOptionsIngredients::makeNutrientsPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("pbxNutrients"));
    m_scheme[0] =
        SettingsControls::make<QRadioButton>(page, "optScheme_0", 14003, QRect(8, 6, 180, 20));
    m_scheme[1] =
        SettingsControls::make<QRadioButton>(page, "optScheme_1", 14004, QRect(216, 6, 180, 20));
    // Checked before the toggled signal is connected, because the colour rows that the handler
    // works on do not exist yet.
    m_scheme[0]->setChecked(true);
    for (int i = 0; i < 4; ++i) {
        m_heading[i] = SettingsControls::make<QLabel>(page, QStringLiteral("lblCustom_%1").arg(i),
                                                      kHeadingTexts[i],
                                                      QRect(kHeadingPlaces[i], QSize(180, 18)));
        QFont bold = m_heading[i]->font();
        bold.setBold(true);
        m_heading[i]->setFont(bold);
        // The heading's line under it, in the workspace colour.
        m_heading[i]->setStyleSheet(
            QStringLiteral("QLabel { border-bottom: 1px solid palette(mid); }"));
    }
    for (const NutrientRow& row : kNutrientRows)
        addColorRow(page, row.group, row.textId, row.left, row.top);
    // Connected only once all rows are made. Switching the scheme toggles both buttons and so runs
    // the handler twice, which does no harm as it just reads the present state.
    for (QRadioButton* option : m_scheme)
        connect(option, &QRadioButton::toggled, this, &frmOptionsIngredients::applySchemeEnabling);
    applySchemeEnabling();
    return page;
}

void frmOptionsIngredients::addColorRow(QWidget* page, int group, int textId, int left, int top)
{
    // The arrays are filled by group number and not by row position, so the entries for groups 7
    // and 8 stay null. A row starting at 8 has its swatch at 106 and its button from 134 to 208,
    // clear of the second column at 216.
    const QString index = QString::number(group);
    m_colorLabel[group] = SettingsControls::make<QLabel>(page, QStringLiteral("lblColor_") + index,
                                                         textId, QRect(left + 2, top + 2, 94, 18));
    m_swatch[group] = SettingsControls::makeSwatch(page, QStringLiteral("txtColor_") + index,
                                                   QRect(left + 98, top, 24, 21));
    auto* button = SettingsControls::make<kvcmctl1::FlatButton>(
        page, QStringLiteral("cmdColor_") + index, 5045, QRect(left + 126, top, 74, 21));
    connect(button, &kvcmctl1::FlatButton::Click, this, [this, group] { chooseColor(group); });
    m_colorButton[group] = button;
}

// The swatch is the only place the dialog keeps the colour. The group must have a row, as there is
// no test for a null swatch here.
qint32 frmOptionsIngredients::swatchColor(int group) const
{
    return SettingsControls::swatchColor(m_swatch[group]);
}

void frmOptionsIngredients::setSwatchColor(int group, qint32 color)
{
    SettingsControls::setSwatchColor(m_swatch[group], color);
}

void frmOptionsIngredients::chooseColor(int group)
{
    // Only the swatch is handed over; the options get the colour in storeValues.
    SettingsControls::chooseSwatchColor(this, m_swatch[group]);
}

void frmOptionsIngredients::applySchemeEnabling()
{
    const bool custom = m_scheme[1]->isChecked();
    for (QLabel* heading : m_heading)
        heading->setEnabled(custom);
    for (int group = 0; group < kGroups; ++group) {
        if (!hasColorRow(group))
            continue;
        m_colorLabel[group]->setEnabled(custom);
        m_swatch[group]->setEnabled(custom);
        m_colorButton[group]->setEnabled(custom);
    }
}

void frmOptionsIngredients::pageSelected()
{
    const int index = SettingsControls::selectedPosition(*m_tabs);
    // Without a selected tab there is no valid index for the arrays of three below.
    if (index < 0)
        return;
    setHelpContextId(kIngredientsPages[index].helpContext);
    QWidget* firstControls[] = {m_dailyValue, m_scheme[0], m_panels->panelList()};
    // Moving the focus also drives eventFilter: entering the daily value box selects its text, and
    // leaving it checks the value.
    firstControls[index]->setFocus();
}

bool frmOptionsIngredients::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_dailyValue && event->type() == QEvent::FocusIn)
        Panels::basPanels::SelectText(m_dailyValue);
    else if (watched == m_dailyValue && event->type() == QEvent::FocusOut)
        checkDailyValue();
    // Both focus events still go on to the base class, so the box handles them as usual. A box
    // also loses the focus when its window is deactivated, so the check runs then as well.
    return CommonDialogFrame::eventFilter(watched, event);
}

// Anything but a number above 0 and at most 9999 gives the usual daily value back.
void frmOptionsIngredients::checkDailyValue()
{
    const QString text = m_dailyValue->text();
    const double value = Vb::Val(text);
    // "abc", "0" and "12000" all become 2000, while an accepted text stays exactly as it was
    // typed.
    if (!LocaleAmounts::isNumeric(text) || value <= 0 || value > kHighestDailyValue)
        m_dailyValue->setText(QString::fromLatin1(kDefaultDailyValue));
}

void frmOptionsIngredients::readInputs()
{
    TW3Lib::Options& options = basSettings::ProgramOptions(library(), kIngredientsSource);
    SettingsControls::addTabs(*m_tabs, library().helper(),
                              {{"itmOptions", kIngredientsPages[0].textId, m_optionsPage},
                               {"itmNutrients", kIngredientsPages[1].textId, m_nutrientsPage},
                               {"itmPanels", kIngredientsPages[2].textId, m_panels}});
    m_dailyValue->setText(LocaleAmounts::plain(options.DailyValue()));
    // A scheme type the dialog does not know leaves the standard colours chosen.
    m_scheme[options.NutrientSchemeType() == TW3Lib::twSchemeCustom ? 1 : 0]->setChecked(true);
    for (int group = 0; group < kGroups; ++group) {
        if (hasColorRow(group))
            setSwatchColor(group, options.NutrientSchemeColor(group));
    }
    m_perishable->setChecked(options.PerishableCalendar());
    // toggled is emitted only when a button really changes, so the enabling is set here for the
    // case where the stored scheme was already the checked one.
    applySchemeEnabling();
    m_panels->fill(library(), options);
}

void frmOptionsIngredients::storeValues()
{
    TW3Lib::Options& options = basSettings::ProgramOptions(library(), kIngredientsSource);
    double dailyValue = 0;
    // Read before the first setter, so a text that is no number ends the call with no option
    // changed.
    if (!LocaleAmounts::readNumber(m_dailyValue->text(), dailyValue))
        throw std::invalid_argument("the daily value is no number");
    options.setDailyValue(dailyValue);
    // A scheme type the dialog does not know was shown as the standard one, so OK stores it as
    // twSchemeDefault.
    options.setNutrientSchemeType(m_scheme[0]->isChecked() ? TW3Lib::twSchemeDefault
                                                           : TW3Lib::twSchemeCustom);
    // Every colour is written, whichever scheme is chosen.
    for (int group = 0; group < kGroups; ++group) {
        // The same test as when reading: groups 7 and 8 have no swatch, and their stored colours
        // are left alone.
        if (hasColorRow(group))
            options.setNutrientSchemeColor(group, swatchColor(group));
    }
    options.setPerishableCalendar(m_perishable->isChecked());
    m_panels->store(options);
}
