/*
 * Shows and stores the calendar settings on two tab pages, one for the first weekday and one for
 * the entry colours. The constructor builds both pages, readInputs fills them from the
 * application's Options, and storeValues writes them back. Until then a picked colour lives just
 * in m_colours, with the swatch frames as its display. The swatch index ties together the label,
 * frame, button, colour and entry kind of a row, and kSwatchKinds fixes that order for reading and
 * writing alike.
 */
#include "frmOptionsCalendar.h"

#include "DesignedControls.h"
#include "FlatButton.h"
#include "LibraryContext.h"
#include "TabControl.h"
#include "TabControlTab.h"
#include "TabControlTabs.h"
#include "VbControls.h"
#include "basCalendar.h"

#include <Application.h>
#include <Dialogs.h>
#include <Options.h>
#include <twEnums.h>

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <stdexcept>

using Panels::DesignedControls::place;

namespace {

constexpr qint32 kDayPageHelp = 2443;
constexpr qint32 kColourPageHelp = 2444;
constexpr int kDefaultScheme = 0;
constexpr int kCustomScheme = 1;

// Each swatch's entry kind and label, in the order of the page.
struct SwatchKind
{
    int itemType;
    qint32 label;
};
// Reading and writing both look up the entry kind here, so rows can be reordered without mixing up
// stored colours. The length has to match kSwatchCount: with too few rows the rest would silently
// be zero.
constexpr SwatchKind kSwatchKinds[pnlCalendar::frmOptionsCalendar::kSwatchCount] = {
    {TW3Lib::twItemType::ShoppingList, 4092}, {TW3Lib::twItemType::Ingredient, 4087},
    {TW3Lib::twItemType::Recipe, 4090},       {TW3Lib::twItemType::MealPlan, 4346},
    {TW3Lib::twItemType::Calendar, 9251},     {TW3Lib::twItemType::None, 30227}};

// The weekdays from Monday, each with its number counted from Sunday (1).
constexpr int kWeekdaySetting[] = {2, 3, 4, 5, 6, 7, 1};

// An OLE colour keeps red in the lowest byte, the reverse of the usual RGB order. 0x00FF8000 gives
// red 0x00, green 0x80 and blue 0xFF. The top byte is ignored.
QColor colourOf(qint32 ole)
{
    return QColor(ole & 0xFF, (ole >> 8) & 0xFF, (ole >> 16) & 0xFF);
}

// Gives the live settings object, not a copy, so the setters in storeValues act on the
// application's own options. It throws when there is no application or it has no options.
TW3Lib::Options& calendarOptionsOf(Panels::LibraryContext& library)
{
    TW3Lib::Application* application = library.application();
    if (!application || !application->Options())
        throw std::runtime_error("the calendar options have no settings to read");
    return *application->Options();
}

} // namespace

namespace pnlCalendar {

frmOptionsCalendar::frmOptionsCalendar(QWidget* parent)
    : Panels::DialogFrame(basCalendar::Library(), kDayPageHelp, parent),
      m_tabCalendar(place<TabControl>(this, "tabCalendar", QRect(8, 8, 377, 257)))
{
    VbControls::setTag(this, QStringLiteral("17100"));
    // Both pages have to exist before the tabs are added, and buildDayPage also sets
    // m_cboFirstDayOfWeek, which the tab handler below uses.
    QWidget* days = buildDayPage();
    QWidget* colours = buildColourPage();
    m_tabCalendar->Tabs()->Add(QStringLiteral("itmOptions"), QString(), -1, days);
    m_tabCalendar->Tabs()->Add(QStringLiteral("itmColors"), QString(), -1, colours);
    // Connected after both tabs are added, so adding them cannot move the focus or change the help
    // page. Any tab other than the colour one, and a null tab too, counts as the day page.
    connect(m_tabCalendar, &TabControl::TabSelected, this, [this](TabControlTab* tab) {
        if (tab && tab->Key() == QLatin1String("itmColors")) {
            setHelpContextId(kColourPageHelp);
            return;
        }
        setHelpContextId(kDayPageHelp);
        m_cboFirstDayOfWeek->setFocus();
    });
    helpButton()->setGeometry(8, 274, 77, 21);
    okButton()->setGeometry(224, 274, 77, 21);
    cancelButton()->setGeometry(308, 274, 77, 21);
    fixSize(393, 302);
    flattenCombos({m_cboFirstDayOfWeek});
}

QWidget* frmOptionsCalendar::buildDayPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("pbxCalendar"));
    QLabel* heading = place<QLabel>(page, "lblCalendar", QRect(8, 8, 340, 17), 17101);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    place<QLabel>(page, "lblFirstDay", QRect(16, 38, 150, 17), 17102);
    m_cboFirstDayOfWeek = place<QComboBox>(page, "cboFirstDayOfWeek", QRect(172, 35, 160, 21));
    return page;
}

QWidget* frmOptionsCalendar::buildColourPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("pbxColors"));
    auto* schemes = new QButtonGroup(page);
    m_optScheme[kDefaultScheme] =
        place<QRadioButton>(page, "optScheme0", QRect(8, 8, 300, 19), 14003);
    m_optScheme[kCustomScheme] =
        place<QRadioButton>(page, "optScheme1", QRect(8, 30, 300, 19), 14004);
    // The button ids are the scheme numbers, and the group makes the two choices exclude each
    // other.
    schemes->addButton(m_optScheme[kDefaultScheme], kDefaultScheme);
    schemes->addButton(m_optScheme[kCustomScheme], kCustomScheme);
    m_optScheme[kDefaultScheme]->setChecked(true);
    // Watching the custom button is enough: the two exclude each other, so it toggles on a change
    // in either direction.
    connect(m_optScheme[kCustomScheme], &QRadioButton::toggled, this,
            &frmOptionsCalendar::enableColours);
    for (int index = 0; index < kSwatchCount; ++index) {
        // Rows are 27 pixels apart, from 58 for the first swatch to 58 + 5 * 27 = 193 for the
        // last.
        const int top = 58 + index * 27;
        m_lblColor[index] =
            place<QLabel>(page, QStringLiteral("lblColor%1").arg(index).toLatin1().constData(),
                          QRect(24, top + 3, 170, 17), kSwatchKinds[index].label);
        m_txtColor[index] =
            place<QFrame>(page, QStringLiteral("txtColor%1").arg(index).toLatin1().constData(),
                          QRect(200, top, 60, 21));
        m_txtColor[index]->setFrameShape(QFrame::Box);
        // Without this the frame would not paint the palette's Window colour, which is how
        // setSwatch shows a colour.
        m_txtColor[index]->setAutoFillBackground(true);
        m_cmdColor[index] = place<kvcmctl1::FlatButton>(
            page, QStringLiteral("cmdColor%1").arg(index).toLatin1().constData(),
            QRect(268, top, 77, 21), 5045);
        // The index is captured by value, since the loop variable is gone by the time of a click.
        connect(m_cmdColor[index], &kvcmctl1::FlatButton::Click, this,
                [this, index] { chooseColour(index); });
    }
    // Has to follow the loop, because enableColours touches the widgets of all six rows.
    enableColours(false);
    return page;
}

void frmOptionsCalendar::readInputs()
{
    TW3Lib::Options& options = calendarOptionsOf(library());
    setWindowTitle(services().text(17100));
    m_tabCalendar->Tabs()->Item(QStringLiteral("itmOptions"))->setCaption(services().text(17000));
    m_tabCalendar->Tabs()->Item(QStringLiteral("itmColors"))->setCaption(services().text(14002));
    // Emptied first, so that reading the inputs again does not double the weekdays.
    m_cboFirstDayOfWeek->clear();
    const QLocale locale = QLocale::system();
    // The text is the locale's day name and the item data the stored number: weekday 1 is shown as
    // Monday with data 2, weekday 7 as Sunday with data 1.
    for (int weekday = 1; weekday <= 7; ++weekday)
        m_cboFirstDayOfWeek->addItem(locale.dayName(weekday, QLocale::LongFormat),
                                     kWeekdaySetting[weekday - 1]);
    // findData gives -1 for a stored number outside 1 to 7. No day is then selected, which
    // readyToConfirm checks for.
    m_cboFirstDayOfWeek->setCurrentIndex(
        m_cboFirstDayOfWeek->findData(static_cast<int>(options.CalendarFirstDayofWeek())));
    // Any stored type other than the custom one is shown as the standard scheme.
    const bool custom = options.CalendarSchemeType() == kCustomScheme;
    m_optScheme[custom ? kCustomScheme : kDefaultScheme]->setChecked(true);
    // Called directly because toggled fires just on a change: the default button is already
    // checked after construction, so a standard scheme would send no signal.
    enableColours(custom);
    for (int index = 0; index < kSwatchCount; ++index)
        setSwatch(index, options.CalendarSchemeColor(kSwatchKinds[index].itemType));
}

// Keeps the OLE value beside the painted colour, so an untouched swatch is written back exactly as
// it was read, including the top byte that colourOf drops.
void frmOptionsCalendar::setSwatch(int index, qint32 colour)
{
    m_colours[index] = colour;
    QPalette palette = m_txtColor[index]->palette();
    palette.setColor(QPalette::Window, colourOf(colour));
    m_txtColor[index]->setPalette(palette);
}

void frmOptionsCalendar::enableColours(bool custom)
{
    for (int index = 0; index < kSwatchCount; ++index) {
        m_lblColor[index]->setEnabled(custom);
        m_txtColor[index]->setEnabled(custom);
        m_cmdColor[index]->setEnabledProperty(custom);
    }
}

void frmOptionsCalendar::chooseColour(int index)
{
    kvcmnfnc::Dialogs chooser;
    // The chooser answers -1 when no colour was picked, and the swatch then keeps its colour. A
    // picked one reaches the options just when storeValues runs.
    const int chosen = chooser.ShowColor(QVariant::fromValue<QObject*>(this));
    if (chosen != -1)
        setSwatch(index, chosen);
}

// Without a first day (a stored value outside the week) nothing is written, as cancelled.
bool frmOptionsCalendar::readyToConfirm()
{
    if (m_cboFirstDayOfWeek->currentIndex() >= 0)
        return true;
    // Ends the window with the cancelled result; the false below then refuses the confirmation.
    reject();
    return false;
}

// Every colour is written, also for the standard scheme: they become the starting colours of
// a custom scheme chosen later.
void frmOptionsCalendar::storeValues()
{
    TW3Lib::Options& options = calendarOptionsOf(library());
    // Takes the item data, not the row number: row 0 is Monday but is stored as 2.
    options.setCalendarFirstDayofWeek(
        static_cast<qint16>(m_cboFirstDayOfWeek->currentData().toInt()));
    options.setCalendarSchemeType(m_optScheme[kDefaultScheme]->isChecked() ? kDefaultScheme
                                                                           : kCustomScheme);
    for (int index = 0; index < kSwatchCount; ++index)
        options.setCalendarSchemeColor(kSwatchKinds[index].itemType, m_colours[index]);
}

void frmOptionsCalendar::activated()
{
    // Override cursors are stacked, so one restore would merely uncover the next one. The loop
    // runs until none is left and the normal pointer shows.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

} // namespace pnlCalendar
