#include "PickerWizard.h"

#include "Animation.h"
#include "DesignedControls.h"
#include "FlatButton.h"
#include "LibraryContext.h"
#include "PopupKeys.h"
#include "VbControls.h"
#include "basPanels.h"

#include <Application.h>
#include <Helper.h>
#include <LifeGuard.h>
#include <ResultRow.h>
#include <Search.h>
#include <Swallowed.h>
#include <twEnums.h>

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QTreeWidget>
#include <stdexcept>

namespace Panels {

using DesignedControls::place;

PickerWizard::PickerWizard(LibraryContext& library, QSize size, qint32 caption, qint32 helpContext,
                           QWidget* parent)
    : WizardFrame(library, 3, size, parent), m_firstHelpContext(helpContext)
{
    VbControls::setTag(this, QString::number(caption));
    m_buttons = addSearchButtons();
    m_buttons[Back]->setArrowDirection(kvcmctl1::FlatButton::DirectionLeft);
    m_buttons[Back]->setArrowPosition(kvcmctl1::FlatButton::PositionLeft);
    m_buttons[Next]->setArrowDirection(kvcmctl1::FlatButton::DirectionRight);
}

PickerWizard::~PickerWizard() = default;

void PickerWizard::buildSearchSteps(qint32 searchingText, int width, const char* treeName,
                                    const QRect& treeArea)
{
    QWidget* searchingStep = stepPanel(1);
    m_lblFind = place<QLabel>(searchingStep, "lblFind", QRect(16, 16, width, 20), searchingText);
    m_anmFind = place<Animation>(searchingStep, "anmFind", QRect(16, 48, width, 120));
    m_anmFind->setAlignment(Qt::AlignCenter);

    m_tree = place<QTreeWidget>(stepPanel(2), treeName, treeArea);
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setSortingEnabled(false); // groups and rows stay in the order they came
    connectControls();
}

void PickerWizard::connectControls()
{
    for (int which = Help; which <= Finish; ++which)
        connect(m_buttons.at(which), &kvcmctl1::FlatButton::Click, this,
                [this, which] { clicked(Button(which)); });
    connect(m_tree, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { nodeClicked(item); });
    connect(m_tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { nodeClicked(item); });
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        if (item && item == m_tree->currentItem() && item->childCount() == 0)
            clicked(Finish);
    });
}

// ---- Steps -----------------------------------------------------------------------------------

void PickerWizard::showEvent(QShowEvent* event)
{
    WizardFrame::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    centreAndWatchKeys();
    readCriteria();
    showStep(0);
}

void PickerWizard::showStep(int step)
{
    m_canFinish = step == 2 && chosenNode();
    m_helpContext = m_firstHelpContext + step;
    showStepPanel(step);
    showStepTexts(step);
    setNavigationButtons(step);
}

void PickerWizard::showStepTexts(int step)
{
    if (step == 1) {
        m_lblFind->setText(text(searchingText()));
        return;
    }
    const auto [title, description] = stepTitles(step);
    setTitles(title, description);
    if (m_buttons[Next]->Enabled())
        m_buttons[Next]->setFocus();
}

void PickerWizard::setNavigationButtons(int step)
{
    m_buttons[Back]->setEnabledProperty(step != 0);
    if (step == 1)
        m_buttons[Next]->setEnabledProperty(true);
    else if (step == 2)
        m_buttons[Next]->setEnabledProperty(false);
    m_buttons[Finish]->setEnabledProperty(m_canFinish);
    if (step == 0)
        refreshCriteria();
}

void PickerWizard::clicked(Button which)
{
    Platform::guardCommand("clicked", "the command ends where it failed", [&] {
        switch (which) {
        case Help:
            showHelp(m_helpContext);
            break;
        case Cancel:
            if (currentStep() == 1)
                m_stopRequested = true; // the search stops at its next row and shows its finds
            else
                reject();
            break;
        case Back:
            showStep(0);
            break;
        case Next:
            showStep(1);
            runSearch();
            break;
        case Finish:
            finish();
            break;
        }
    });
}

// ---- The search ------------------------------------------------------------------------------

// The words reach the statement only as its bound value, exactly as the window gives them.
void PickerWizard::runSearch()
{
    TW3Lib::Application* application = library().application();
    Resource::Helper* helper = library().helper();
    if (!application || !helper)
        return;
    const SearchRequest request = searchRequest();
    m_search.reset(
        application->NewSearch(TW3Lib::twSearchCustom, helper->Translate(request.queryId), false));
    if (!m_search)
        return;
    if (!request.words.isEmpty())
        m_search->setParameters({request.words});
    connect(m_search.get(), &TW3Lib::Search::PreSearch, this, &PickerWizard::preSearch);
    connect(m_search.get(), &TW3Lib::Search::SearchProgress, this,
            [this](const QVariant& index, bool* cancel, qint32) { searchProgress(index, cancel); });
    connect(m_search.get(), &TW3Lib::Search::EndSearch, this, &PickerWizard::endSearch);
    const Platform::LifeGuard guard(this);
    const basPanels::BusyPointer busy(Qt::BusyCursor);
    m_searching = true;
    m_search->StartSearch(true, true);
    if (guard.alive())
        m_searching = false;
}

void PickerWizard::preSearch()
{
    m_clipPlaying = playSearchClip(m_anmFind);
    m_buttons[Back]->setEnabledProperty(false);
    m_buttons[Next]->setEnabledProperty(false);
    m_tree->clear();
    m_nodes.clear();
    m_stopRequested = false;
    // Shows the emptied tree before the search fills it; nothing is touched after.
    (void)Platform::LifeGuard(this).yield();
}

void PickerWizard::searchProgress(const QVariant& index, bool* cancel)
{
    // Cancel and Help are served here, once per row.
    const Platform::LifeGuard guard(this);
    if (!guard.yield())
        return;
    if (!m_stopRequested) {
        try {
            const TW3Lib::ResultRow row =
                TW3Lib::ResultRow::at(m_search ? m_search->Results() : nullptr, index);
            if (!row)
                throw std::runtime_error("no row at that place");
            addRow(row);
        } catch (const std::exception&) {
            m_stopRequested = true; // the nodes added so far stay
        }
    }
    *cancel = m_stopRequested;
}

QTreeWidgetItem* PickerWizard::groupNode(const QString& key, const QString& text)
{
    if (QTreeWidgetItem* found = m_nodes.value(key))
        return found;
    QTreeWidgetItem* group = addNode(nullptr, key, text);
    QFont bold = group->font(0);
    bold.setBold(true);
    group->setFont(0, bold);
    return group;
}

QTreeWidgetItem* PickerWizard::addNode(QTreeWidgetItem* parent, const QString& key,
                                       const QString& text)
{
    if (m_nodes.contains(key))
        throw std::runtime_error("a node of that key is in the tree already");
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
    item->setText(0, text);
    m_nodes.insert(key, item);
    return item;
}

// Each group shows how many rows it holds; the first one opens.
void PickerWizard::endSearch()
{
    if (m_clipPlaying)
        m_anmFind->Stop();
    m_clipPlaying = false;
    for (int top = 0; top < m_tree->topLevelItemCount(); ++top) {
        QTreeWidgetItem* group = m_tree->topLevelItem(top);
        if (group->childCount() > 0)
            group->setText(0, group->text(0) + QStringLiteral(" (%1)").arg(group->childCount()));
    }
    if (QTreeWidgetItem* first = m_tree->topLevelItem(0)) {
        first->setExpanded(true);
        m_tree->scrollToItem(first);
    }
    showStep(currentStep() + 1);
    if (m_closeRequested)
        QTimer::singleShot(0, this, &QDialog::reject); // the close waited for the search
}

// ---- The tree and the keys -------------------------------------------------------------------

QTreeWidgetItem* PickerWizard::chosenNode() const
{
    QTreeWidgetItem* current = m_tree->currentItem();
    return current && current->isSelected() ? current : nullptr;
}

void PickerWizard::nodeClicked(QTreeWidgetItem* item)
{
    if (currentStep() != 2)
        return;
    m_canFinish = item && item->childCount() == 0;
    m_buttons[Finish]->setEnabledProperty(m_canFinish);
}

bool PickerWizard::handleKey(QObject* watched, int key)
{
    if (key == Qt::Key_Escape) {
        if (m_buttons[Cancel]->Enabled())
            clicked(Cancel);
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (m_buttons[Next]->Enabled()) {
            clicked(Next);
            return true;
        }
        return isSearchBox(watched); // one Enter starts one search
    }
    return false;
}

bool PickerWizard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && !PopupKeys::isForPopup(watched) &&
        handleKey(watched, static_cast<QKeyEvent*>(event)->key()))
        return true;
    return WizardFrame::eventFilter(watched, event);
}

// The close box during a search stops it first; the window goes once the search has ended.
void PickerWizard::closeEvent(QCloseEvent* event)
{
    if (m_searching && m_buttons[Cancel]->Enabled()) {
        m_stopRequested = true;
        m_closeRequested = true;
        event->ignore();
        return;
    }
    WizardFrame::closeEvent(event);
}

} // namespace Panels
