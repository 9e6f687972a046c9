/*
 * Shows the find panel settings of meal plans on a single tab. The page does the real work:
 * readInputs has it fill itself from the application's options, and storeValues has it write them
 * back. Both fetch the options through mealOptionsOf, which throws when there are none, so neither
 * goes on without settings.
 */
#include "frmOptionsMealPlans.h"

#include "Application.h"
#include "FindPanelsPage.h"
#include "FlatButton.h"
#include "LibraryContext.h"
#include "Options.h"
#include "TabControl.h"
#include "TabControlTabs.h"
#include "VbControls.h"
#include "basMealPlans.h"

#include <QGuiApplication>
#include <QListWidget>
#include <stdexcept>

namespace {

constexpr qint32 kMealOptionsHelp = 2311;
constexpr int kMealOptionsCaption = 9710;
constexpr int kMealOptionsWidth = 536;
constexpr int kMealOptionsHeight = 364;

// Returns a reference so that callers need no null check of their own.
TW3Lib::Options& mealOptionsOf(Panels::LibraryContext& library)
{
    TW3Lib::Application* application = library.application();
    if (!application || !application->Options())
        throw std::runtime_error("the meal plan find options have no settings to read");
    return *application->Options();
}

} // namespace

namespace pnlMealPlans {

frmOptionsMealPlans::frmOptionsMealPlans(QWidget* parent)
    : Panels::DialogFrame(basMealPlans::Library(), kMealOptionsHelp, parent),
      m_tabs(new TabControl(this)),
      m_panels(new FindPanelsPage(FindPanelsPage::Kind::MealPlans, this))
{
    setObjectName(QStringLiteral("frmOptionsMealPlans"));
    VbControls::setTag(this, QString::number(kMealOptionsCaption));
    m_tabs->setObjectName(QStringLiteral("tabMealPlans"));
    m_tabs->setGeometry(8, 8, kMealOptionsWidth - 16, kMealOptionsHeight - 50);
    // Hidden until readInputs hands it to the tab control; otherwise it could show as a loose
    // child of the dialog.
    m_panels->hide();
    const int buttonTop = kMealOptionsHeight - 33;
    helpButton()->setGeometry(8, buttonTop, 77, 23);
    // The buttons are placed from the right edge: Cancel starts at 536 - 85 = 451 and ends at 528,
    // 8 short of the edge.
    okButton()->setGeometry(kMealOptionsWidth - 168, buttonTop, 77, 23);
    cancelButton()->setGeometry(kMealOptionsWidth - 85, buttonTop, 77, 23);
    connect(m_tabs, &TabControl::TabSelected, this, [this] {
        setHelpContextId(kMealOptionsHelp);
        m_panels->panelList()->setFocus();
    });
    fixSize(kMealOptionsWidth, kMealOptionsHeight);
}

// A setting that cannot be read ends the show unseen, as cancelled.
void frmOptionsMealPlans::readInputs()
{
    // Fetched first, so a failure leaves the tabs untouched.
    TW3Lib::Options& options = mealOptionsOf(library());
    setWindowTitle(services().text(kMealOptionsCaption));
    // Emptied first so that filling again does not add a second tab.
    m_tabs->Tabs()->Clear();
    m_tabs->Tabs()->Add(QStringLiteral("itmPanels"), services().text(kMealOptionsCaption), -1,
                        m_panels);
    m_panels->fill(library(), options);
}

// In order; one that fails ends the dialog as cancelled, the ones before it kept.
void frmOptionsMealPlans::storeValues()
{
    m_panels->store(mealOptionsOf(library()));
}

// The pointer of the screen goes back to the arrow once the window is up.
void frmOptionsMealPlans::activated()
{
    // Override cursors form a stack and each restore takes off one, so this repeats until none is
    // left.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

} // namespace pnlMealPlans
