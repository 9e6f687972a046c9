/*
 * Runs a dialog of two tab pages, one with two price limits and one with the find panel sections.
 * The constructor builds both pages hidden; readInputs hands them to the tabs and fills them from
 * the options, and storeValues writes both back. In between, eventFilter switches a price box
 * between a plain number and a currency text as the focus comes and goes. Storing reads the boxes
 * with the same number reader, so it does not matter which of the two forms a box holds.
 */
#include "frmOptionsWines.h"

#include "FindPanelsPage.h"
#include "FlatButton.h"
#include "Helper.h"
#include "LibraryContext.h"
#include "LocaleAmounts.h"
#include "Options.h"
#include "SettingsControls.h"
#include "TabControl.h"
#include "VbControls.h"
#include "basPanels.h"
#include "basSettings.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

const QLatin1String kWinesSource("frmOptionsWines");
constexpr int kWinesCaption = 14039;
struct WinesPage
{
    int textId;
    int helpContext;
};
// The order must match the tabs added in readInputs and the focus targets in pageSelected, since
// the selected position indexes this table and those targets alike.
constexpr WinesPage kWinesPages[] = {{4027, 2033}, {45220, 2375}};
constexpr int kWinesWidth = 536;
constexpr int kWinesHeight = 364;
// What a band's limit falls back to when its box holds no positive amount.
constexpr double kBandFallbacks[frmOptionsWines::kBands] = {9.99, 19.99};

} // namespace

frmOptionsWines::frmOptionsWines(QWidget* parent)
    : CommonDialogFrame(kWinesPages[0].helpContext, parent), m_tabs(new TabControl(this)),
      m_panels(new FindPanelsPage(FindPanelsPage::Kind::Wines, this))
{
    VbControls::setTag(this, QString::number(kWinesCaption));
    m_tabs->setObjectName(QStringLiteral("tabWines"));
    // The tabs end at 322, which leaves 42 pixels below them for the frame's buttons.
    m_tabs->setGeometry(8, 8, kWinesWidth - 16, kWinesHeight - 50);
    m_optionsPage = makeOptionsPage();
    m_optionsPage->hide();
    m_panels->hide();
    connect(m_tabs, &TabControl::TabSelected, this, &frmOptionsWines::pageSelected);
    SettingsControls::placeFrameButtons(*this, kWinesWidth, kWinesHeight);
    fixSize(kWinesWidth, kWinesHeight);
}

QWidget* frmOptionsWines::makeOptionsPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("pbxOptions"));
    SettingsControls::makeText(page, "lblTitle", 14041, QRect(8, 8, 340, 32));
    SettingsControls::make<QLabel>(page, "lblCheap", 14042, QRect(8, 48, 200, 21));
    SettingsControls::make<QLabel>(page, "lblModerate", 14043, QRect(8, 76, 200, 21));
    m_price[0] = SettingsControls::make<QLineEdit>(page, "txtCheap", 0, QRect(212, 48, 90, 21));
    m_price[1] = SettingsControls::make<QLineEdit>(page, "txtModerate", 0, QRect(212, 76, 90, 21));
    // Without the filter the boxes would keep their currency text while being edited.
    for (QLineEdit* box : m_price)
        box->installEventFilter(this);
    return page;
}

// The text is changed before the box itself handles the focus event. The event always goes on to
// the base class, so the box still gets its normal focus handling unless the base filters it.
bool frmOptionsWines::eventFilter(QObject* watched, QEvent* event)
{
    for (QLineEdit* box : m_price) {
        if (watched != box)
            continue;
        if (event->type() == QEvent::FocusIn)
            showPlain(box);
        else if (event->type() == QEvent::FocusOut)
            showMoney(box);
    }
    return CommonDialogFrame::eventFilter(watched, event);
}

// The user edits the number without currency symbol or grouping.
void frmOptionsWines::showPlain(QLineEdit* box)
{
    double amount = 0;
    if (LocaleAmounts::readNumber(box->text(), amount))
        box->setText(LocaleAmounts::plain(amount));
    // Selecting comes last because setText clears a selection; it also happens when the text was
    // no number and stayed.
    Panels::basPanels::SelectText(box);
}

// Any text that is no number stays as typed.
void frmOptionsWines::showMoney(QLineEdit* box)
{
    double amount = 0;
    if (LocaleAmounts::readNumber(box->text(), amount))
        box->setText(LocaleAmounts::currency(amount));
}

void frmOptionsWines::pageSelected()
{
    // A negative position means there is no page to switch to, and it must not reach the arrays
    // below.
    const int index = SettingsControls::selectedPosition(*m_tabs);
    if (index < 0)
        return;
    setHelpContextId(kWinesPages[index].helpContext);
    // In the order of the pages: the cheap limit for the options, the panel list for the panels.
    QWidget* firstControls[] = {m_price[0], m_panels->panelList()};
    firstControls[index]->setFocus();
}

void frmOptionsWines::readInputs()
{
    TW3Lib::Options& options = basSettings::ProgramOptions(library(), kWinesSource);
    SettingsControls::addTabs(*m_tabs, library().helper(),
                              {{"itmOptions", kWinesPages[0].textId, m_optionsPage},
                               {"itmPanels", kWinesPages[1].textId, m_panels}});
    for (int band = 0; band < kBands; ++band)
        m_price[band]->setText(LocaleAmounts::currency(options.WinePriceUpTo(band)));
    m_panels->fill(library(), options);
}

void frmOptionsWines::storeValues()
{
    TW3Lib::Options& options = basSettings::ProgramOptions(library(), kWinesSource);
    // Each band by itself: a cheap limit above the moderate one is stored as entered.
    for (int band = 0; band < kBands; ++band) {
        double amount = 0;
        // An empty box, "abc", 0 or -5 all count as not positive: the cheap band then stores 9.99
        // and the moderate one 19.99.
        const bool positive =
            LocaleAmounts::readNumber(m_price[band]->text(), amount) && amount > 0;
        options.setWinePriceUpTo(band, positive ? amount : kBandFallbacks[band]);
    }
    m_panels->store(options);
}
