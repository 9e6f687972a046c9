#include "frmSelectGlossaryIngredient.h"

#include "Animation.h"
#include "DesignedControls.h"
#include "FlatButton.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "Variant.h"
#include "VbControls.h"
#include "basIngredients.h"
#include "basPanels.h"

#include <Application.h>
#include <Helper.h>
#include <LifeGuard.h>
#include <ResultRow.h>
#include <Results.h>
#include <Search.h>
#include <Swallowed.h>
#include <twEnums.h>

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>

using Panels::DesignedControls::place;

namespace {

constexpr qint32 kGlossaryCaption = 2815;
constexpr qint32 kGlossaryIcon = 48152;
constexpr qint32 kGlossaryHelpContext = 5100; // + the step
constexpr qint32 kSearchWordsQuery = 40712;
constexpr qint32 kWholeGlossaryQuery = 40713;
constexpr qint32 kUncategorisedText = 2587;
constexpr int kWordsLength = 50;
const QString kUncategorisedKey = QStringLiteral("_TEMP");
constexpr int kNodeKeyRole = Qt::UserRole;
constexpr int kNodeTagRole = Qt::UserRole + 1;

// The arrow with the hourglass while the glossary is searched, on every way out.

QVariant glossaryColumn(TW3Lib::Results* results, const QVariant& index, const char* name)
{
    const TW3Lib::ResultRow row = TW3Lib::ResultRow::at(results, index);
    if (!row)
        throw std::runtime_error("no glossary row");
    return row.valueOrNull(QString::fromLatin1(name));
}

} // namespace

frmSelectGlossaryIngredient::frmSelectGlossaryIngredient(QWidget* parent)
    : Panels::WizardFrame(basIngredients::Library(), 3, kDefaultSize, parent)
{
    setObjectName(QStringLiteral("frmSelectGlossaryIngredient"));
    VbControls::setTag(this, QString::number(kGlossaryCaption));
    m_buttons = addSearchButtons();
    m_buttons[Help]->hide();
    m_buttons[Back]->setArrowDirection(kvcmctl1::FlatButton::DirectionLeft);
    m_buttons[Back]->setArrowPosition(kvcmctl1::FlatButton::PositionLeft);
    m_buttons[Next]->setArrowDirection(kvcmctl1::FlatButton::DirectionRight);
    buildCriteriaStep();
    buildSearchingStep();
    buildResultsStep();
    connectControls();

    useOwnHelpFile(QStringLiteral("Wizard_Glosslink_"));
    showIcon(kGlossaryIcon);
}

frmSelectGlossaryIngredient::~frmSelectGlossaryIngredient() = default;

void frmSelectGlossaryIngredient::buildCriteriaStep()
{
    QWidget* step = stepPanel(0);
    m_optSearch = place<QRadioButton>(step, "optFind0", QRect(16, 10, 460, 20), 2803);
    m_optSearch->setChecked(true);
    m_lblIngredients = place<QLabel>(step, "lblIngredients", QRect(34, 38, 92, 20), 2804);
    m_txtIngredient = place<QLineEdit>(step, "txtIngredient", QRect(130, 36, 346, 22));
    m_txtIngredient->setMaxLength(kWordsLength);
    m_lblIngredients->setBuddy(m_txtIngredient);
    m_optBrowse = place<QRadioButton>(step, "optFind1", QRect(16, 80, 460, 20), 2805);
    auto* browseNote = place<QLabel>(step, "Label9", QRect(34, 102, 442, 48), 2816);
    browseNote->setWordWrap(true);
    browseNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void frmSelectGlossaryIngredient::buildSearchingStep()
{
    QWidget* step = stepPanel(1);
    m_lblFind = place<QLabel>(step, "lblFind", QRect(16, 16, 460, 20), 2811);
    m_anmFind = place<Animation>(step, "anmFind", QRect(16, 48, 460, 120));
    m_anmFind->setAlignment(Qt::AlignCenter);
}

void frmSelectGlossaryIngredient::buildResultsStep()
{
    m_tvwGlossary = place<QTreeWidget>(stepPanel(2), "tvwGlossary", QRect(12, 8, 468, 246));
    m_tvwGlossary->setHeaderHidden(true);
    m_tvwGlossary->setColumnCount(1);
    m_tvwGlossary->setSelectionMode(QAbstractItemView::SingleSelection);
}

void frmSelectGlossaryIngredient::connectControls()
{
    for (int which = Help; which <= Finish; ++which)
        connect(m_buttons.at(which), &kvcmctl1::FlatButton::Click, this,
                [this, which] { clicked(Button(which)); });
    connect(m_optSearch, &QRadioButton::clicked, this, [this] { optionChanged(0); });
    connect(m_optBrowse, &QRadioButton::clicked, this, [this] { optionChanged(1); });
    connect(m_txtIngredient, &QLineEdit::textChanged, this,
            &frmSelectGlossaryIngredient::wordsChanged);
    connect(m_tvwGlossary, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { nodeClicked(item); });
    connect(m_tvwGlossary, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { nodeClicked(item); });
    connect(m_tvwGlossary, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        if (item && item == m_tvwGlossary->currentItem() && item->childCount() == 0)
            confirm();
    });
}

// ---- Steps -----------------------------------------------------------------------------------

void frmSelectGlossaryIngredient::showEvent(QShowEvent* event)
{
    Panels::WizardFrame::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    centreAndWatchKeys();
    if (::Parameters* bag = parameters(); bag && bag->contains(QStringLiteral("Criteria"))) {
        m_txtIngredient->setText(Vb::CStr(bag->Item(QStringLiteral("Criteria")).Value()));
        optionChanged(0);
    }
    GoToStep(0);
}

void frmSelectGlossaryIngredient::GoToStep(int step)
{
    m_canFinish =
        step == 2 && m_tvwGlossary->currentItem() && m_tvwGlossary->currentItem()->isSelected();
    m_helpContext = kGlossaryHelpContext + step;
    showStepPanel(step);
    SetStepTexts(step);
    SetWizardButtons(step);
}

void frmSelectGlossaryIngredient::SetStepTexts(int step)
{
    if (step == 0) {
        setTitles(2801, 2817);
    } else if (step == 1) {
        m_lblFind->setText(text(2818));
        return;
    } else {
        setTitles(30046, 2819);
    }
    if (m_buttons[Next]->Enabled())
        m_buttons[Next]->setFocus();
}

void frmSelectGlossaryIngredient::SetWizardButtons(int step)
{
    m_buttons[Back]->setEnabledProperty(step != 0);
    if (step == 1)
        m_buttons[Next]->setEnabledProperty(true);
    else if (step == 2)
        m_buttons[Next]->setEnabledProperty(false);
    m_buttons[Finish]->setEnabledProperty(m_canFinish);
    if (step == 0)
        optionChanged(m_optBrowse->isChecked() ? 1 : 0);
}

void frmSelectGlossaryIngredient::optionChanged(int option)
{
    const bool words = option == 0;
    m_lblIngredients->setEnabled(words);
    m_txtIngredient->setEnabled(words);
    QPalette colours = m_txtIngredient->palette();
    colours.setColor(QPalette::Base, palette().color(words ? QPalette::Base : QPalette::Button));
    m_txtIngredient->setPalette(colours);
    if (words) {
        m_txtIngredient->setFocus();
        wordsChanged();
    } else {
        m_buttons[Next]->setEnabledProperty(true);
        m_buttons[Next]->setFocus();
    }
}

void frmSelectGlossaryIngredient::wordsChanged()
{
    if (currentStep() == 0 && m_optSearch->isChecked())
        m_buttons[Next]->setEnabledProperty(!m_txtIngredient->text().trimmed().isEmpty());
}

void frmSelectGlossaryIngredient::clicked(Button which)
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
            GoToStep(0);
            break;
        case Next:
            GoToStep(1);
            StartGlossarySearch();
            break;
        case Finish:
            confirm();
            break;
        }
    });
}

// ---- The search ------------------------------------------------------------------------------

// The words reach the statement only as its bound value.
void frmSelectGlossaryIngredient::StartGlossarySearch()
{
    TW3Lib::Application* application = library().application();
    Resource::Helper* helper = library().helper();
    if (!application || !helper)
        return;
    const QString words = m_txtIngredient->text().trimmed();
    const bool byWords = m_optSearch->isChecked() && !words.isEmpty();
    const QString query = helper->Translate(byWords ? kSearchWordsQuery : kWholeGlossaryQuery);
    const Platform::LifeGuard guard(this);
    m_gloss.reset(application->NewSearch(TW3Lib::twSearchCustom, query, false));
    if (!m_gloss)
        return;
    if (byWords)
        m_gloss->setParameters({words});
    connect(m_gloss.get(), &TW3Lib::Search::PreSearch, this,
            &frmSelectGlossaryIngredient::preSearch);
    connect(m_gloss.get(), &TW3Lib::Search::SearchProgress, this,
            [this](const QVariant& index, bool* cancel, qint32) { searchProgress(index, cancel); });
    connect(m_gloss.get(), &TW3Lib::Search::EndSearch, this,
            &frmSelectGlossaryIngredient::endSearch);
    const Panels::basPanels::BusyPointer busy(Qt::BusyCursor);
    m_searching = true;
    m_gloss->StartSearch(true, true);
    if (guard.alive())
        m_searching = false;
}

void frmSelectGlossaryIngredient::preSearch()
{
    m_clipPlaying = playSearchClip(m_anmFind);
    m_buttons[Back]->setEnabledProperty(false);
    m_buttons[Next]->setEnabledProperty(false);
    m_tvwGlossary->clear();
    m_nodes.clear();
    m_stopRequested = false;
    // Shows the cleared tree before the search fills it; nothing is touched after.
    (void)Platform::LifeGuard(this).yield();
}

QTreeWidgetItem* frmSelectGlossaryIngredient::addNode(QTreeWidgetItem* parent, const QString& key,
                                                      const QString& text)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tvwGlossary);
    item->setText(0, text);
    item->setData(0, kNodeKeyRole, key);
    m_nodes.insert(key, item);
    return item;
}

// A row without a category of its own goes under the collector node.
QTreeWidgetItem* frmSelectGlossaryIngredient::categoryNode(const QVariant& id, const QVariant& name)
{
    const bool usable = !Vb::isBlank(id) && Vb::CLng(id) != 0 && !Vb::isBlank(name);
    const QString key =
        usable ? QStringLiteral("G") + QString::number(Vb::CLng(id)) : kUncategorisedKey;
    if (QTreeWidgetItem* found = m_nodes.value(key))
        return found;
    QTreeWidgetItem* added =
        addNode(nullptr, key, usable ? Vb::CStr(name) : text(kUncategorisedText));
    QFont bold = added->font(0);
    bold.setBold(true);
    added->setFont(0, bold);
    return added;
}

void frmSelectGlossaryIngredient::searchProgress(const QVariant& index, bool* cancel)
{
    const Platform::LifeGuard guard(this);
    if (!guard.yield())
        return;
    if (m_stopRequested) {
        *cancel = true;
        return;
    }
    try {
        TW3Lib::Results* rows = m_gloss ? m_gloss->Results() : nullptr;
        QTreeWidgetItem* parent = categoryNode(glossaryColumn(rows, index, "Cat_ID"),
                                               glossaryColumn(rows, index, "Cat_Name"));
        const QVariant name = glossaryColumn(rows, index, "ing_name");
        if (Vb::isBlank(name))
            throw std::runtime_error("a glossary entry without a name");
        QTreeWidgetItem* entry =
            addNode(parent, QStringLiteral("I%1").arg(m_nodes.size() + 1), Vb::CStr(name));
        entry->setData(0, kNodeTagRole, glossaryColumn(rows, index, "ID"));
    } catch (const std::exception&) {
        m_stopRequested = true;
    }
    *cancel = m_stopRequested;
}

void frmSelectGlossaryIngredient::endSearch()
{
    if (m_clipPlaying)
        m_anmFind->Stop();
    for (int top = 0; top < m_tvwGlossary->topLevelItemCount(); ++top) {
        QTreeWidgetItem* category = m_tvwGlossary->topLevelItem(top);
        if (category->childCount() > 0)
            category->setText(0, category->text(0) +
                                     QStringLiteral(" (%1)").arg(category->childCount()));
    }
    if (QTreeWidgetItem* first = m_tvwGlossary->topLevelItem(0)) {
        first->setExpanded(true);
        m_tvwGlossary->scrollToItem(first);
    }
    GoToStep(currentStep() + 1);
    if (m_closeRequested)
        QTimer::singleShot(0, this, &QDialog::reject); // the close waited for the search
}

// ---- The tree and the answer -----------------------------------------------------------------

void frmSelectGlossaryIngredient::nodeClicked(QTreeWidgetItem* item)
{
    if (currentStep() != 2)
        return;
    m_canFinish = item && item->childCount() == 0;
    m_buttons[Finish]->setEnabledProperty(m_canFinish);
}

void frmSelectGlossaryIngredient::confirm()
{
    ::Parameters* bag = parameters();
    QTreeWidgetItem* chosen = m_tvwGlossary->currentItem();
    if (bag)
        bag->Clear();
    if (!bag || !chosen || !chosen->isSelected() || currentStep() != 2) {
        reject();
        return;
    }
    bag->Add(QStringLiteral("GlossaryID"), chosen->data(0, kNodeTagRole));
    accept();
}

bool frmSelectGlossaryIngredient::handleKey(QObject* watched, int key)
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
        return watched == m_txtIngredient; // one Enter starts one search
    }
    return false;
}

bool frmSelectGlossaryIngredient::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress &&
        handleKey(watched, static_cast<QKeyEvent*>(event)->key()))
        return true;
    if (event->type() == QEvent::FocusIn && watched == m_txtIngredient) {
        QTimer::singleShot(0, m_txtIngredient, &QLineEdit::selectAll);
    }
    return Panels::WizardFrame::eventFilter(watched, event);
}

// The close box during a search stops it first; the window goes once the search has ended.
void frmSelectGlossaryIngredient::closeEvent(QCloseEvent* event)
{
    if (m_searching && m_buttons[Cancel]->Enabled()) {
        m_stopRequested = true;
        m_closeRequested = true;
        event->ignore();
        return;
    }
    Panels::WizardFrame::closeEvent(event);
}
