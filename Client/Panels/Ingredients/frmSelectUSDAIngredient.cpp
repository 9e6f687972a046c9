#include "frmSelectUSDAIngredient.h"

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

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <stdexcept>

using Panels::DesignedControls::place;

namespace {

constexpr QSize kUsdaWindowSize{505, 354};
constexpr qint32 kUsdaCaption = 2800;
constexpr qint32 kUsdaHeaderIcon = 48152;
constexpr qint32 kUsdaHelpContext = 5000; // + the step
constexpr int kUsdaSearchTextLength = 50;
constexpr int kUsdaTagRole = Qt::UserRole;

// The queries by option: with a search text (bound, never pasted) and without one.
constexpr qint32 kUsdaFoodsMatching = 40703;
constexpr qint32 kUsdaAllFoods = 40704;
constexpr qint32 kUsdaRecipesMatching = 40705;
constexpr qint32 kUsdaAllRecipes = 40706;

// Texts of the option step, the searching step and the results step. The option captions and
// the first step's title are this window's own: the ids they share with the glossary wizard
// carry its wording.
constexpr qint32 kUsdaOptionsTitle = 47250;
constexpr qint32 kUsdaOptionsDescription = 2802;
constexpr qint32 kUsdaSearchingFoods = 47253;
constexpr qint32 kUsdaSearchingRecipes = 3058;
constexpr qint32 kUsdaResultsTitle = 30046;
constexpr qint32 kUsdaFoodsFound = 2810;
constexpr qint32 kUsdaRecipesFound = 2812;

// The columns of a row, in the order the tag of its item node keeps them after the group.
const char* const kUsdaTagColumns[] = {"Group_Name", "Name",       "ID",
                                       "Fat_Factor", "Pro_Factor", "CHO_Factor"};

QString usdaColumnText(const TW3Lib::ResultRow& row, const char* column)
{
    const QVariant value = row.value(QString::fromLatin1(column));
    return Vb::isNull(value) ? QString() : Vb::CStr(value);
}

} // namespace

frmSelectUSDAIngredient::frmSelectUSDAIngredient(QWidget* parent)
    : Panels::WizardFrame(basIngredients::Library(), 3, kUsdaWindowSize, parent)
{
    setObjectName(QStringLiteral("frmSelectUSDAIngredient"));
    VbControls::setTag(this, QString::number(kUsdaCaption));
    m_buttons = addSearchButtons();
    m_buttons[Back]->setArrowDirection(kvcmctl1::FlatButton::DirectionLeft);
    m_buttons[Back]->setArrowPosition(kvcmctl1::FlatButton::PositionLeft);
    m_buttons[Next]->setArrowDirection(kvcmctl1::FlatButton::DirectionRight);
    buildOptionsStep();
    buildSearchingStep();
    buildResultsStep();
    connectControls();

    useOwnHelpFile(QStringLiteral("Wizard_Zavazadiz_"));
    showIcon(kUsdaHeaderIcon);
}

frmSelectUSDAIngredient::~frmSelectUSDAIngredient() = default;

void frmSelectUSDAIngredient::buildOptionsStep()
{
    QWidget* step = stepPanel(0);
    const auto option = [&](const char* name, int top, qint32 textId) {
        auto* button = place<QRadioButton>(step, name, QRect(16, top, 470, 20), textId);
        QFont bold = button->font();
        bold.setBold(true);
        button->setFont(bold);
        return button;
    };
    const auto note = [&](const char* name, int top, qint32 textId) {
        auto* label = place<QLabel>(step, name, QRect(34, top, 452, 28), textId);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    };
    m_optFind[SearchIngredients] = option("optFind0", 6, 47251);
    m_optFind[SearchIngredients]->setChecked(true);
    m_lblIngredients = place<QLabel>(step, "lblIngredients", QRect(34, 32, 92, 20), 2804);
    m_txtIngredients = place<QLineEdit>(step, "txtIngredients", QRect(130, 30, 356, 22));
    m_optFind[BrowseIngredients] = option("optFind1", 60, 47252);
    note("Label9", 82, 2806);
    m_optFind[SearchRecipes] = option("optFind2", 120, 2807);
    m_lblRecipes = place<QLabel>(step, "lblRecipes", QRect(34, 146, 92, 20), 2804);
    m_txtRecipes = place<QLineEdit>(step, "txtRecipes", QRect(130, 144, 356, 22));
    m_optFind[BrowseRecipes] = option("optFind3", 176, 2808);
    note("Label1", 198, 2809);
    for (QLineEdit* box : {m_txtIngredients, m_txtRecipes}) {
        box->setMaxLength(kUsdaSearchTextLength);
        box->setAcceptDrops(true);
    }
    m_lblIngredients->setBuddy(m_txtIngredients);
    m_lblRecipes->setBuddy(m_txtRecipes);
    m_lblRecipes->setEnabled(false);
    m_txtRecipes->setEnabled(false);
}

void frmSelectUSDAIngredient::buildSearchingStep()
{
    QWidget* step = stepPanel(1);
    m_lblFind = place<QLabel>(step, "lblFind", QRect(16, 16, 470, 20), kUsdaSearchingFoods);
    m_anmFind = place<Animation>(step, "anmFind", QRect(16, 48, 470, 120));
    m_anmFind->setAlignment(Qt::AlignCenter);
}

void frmSelectUSDAIngredient::buildResultsStep()
{
    m_tvwUSDA = place<QTreeWidget>(stepPanel(2), "tvwUSDA", QRect(12, 8, 481, 228));
    m_tvwUSDA->setHeaderHidden(true);
    m_tvwUSDA->setColumnCount(1);
    m_tvwUSDA->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tvwUSDA->setSortingEnabled(false); // groups and items stay in the order they came
}

void frmSelectUSDAIngredient::connectControls()
{
    for (int which = Help; which <= Finish; ++which)
        connect(m_buttons.at(which), &kvcmctl1::FlatButton::Click, this,
                [this, which] { clicked(Button(which)); });
    for (int which = SearchIngredients; which <= BrowseRecipes; ++which)
        connect(m_optFind.at(which), &QRadioButton::clicked, this,
                [this, which] { optionChosen(which); });
    connect(m_txtIngredients, &QLineEdit::textChanged, this,
            [this] { searchTextChanged(m_txtIngredients); });
    connect(m_txtRecipes, &QLineEdit::textChanged, this,
            [this] { searchTextChanged(m_txtRecipes); });
    connect(m_tvwUSDA, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { nodeClicked(item); });
    connect(m_tvwUSDA, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { nodeClicked(item); });
    connect(m_tvwUSDA, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        if (item && item == m_tvwUSDA->currentItem() && item->childCount() == 0)
            clicked(Finish);
    });
}

QString frmSelectUSDAIngredient::tagOf(const QTreeWidgetItem* node)
{
    return node ? node->data(0, kUsdaTagRole).toString() : QString();
}

// ---- Steps -----------------------------------------------------------------------------------

void frmSelectUSDAIngredient::showEvent(QShowEvent* event)
{
    Panels::WizardFrame::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    centreAndWatchKeys();
    Platform::guardLoadStep("read the criteria of the USDA search",
                            "the search boxes stay as they are", [this] { readCriteria(); });
    ShowStep(0);
}

void frmSelectUSDAIngredient::readCriteria()
{
    ::Parameters* bag = parameters();
    if (!bag || !bag->contains(QStringLiteral("Criteria")))
        return;
    const QString criteria = Vb::CStr(bag->Item(QStringLiteral("Criteria")).Value());
    const bool recipe =
        Vb::CStr(bag->valueOr(QStringLiteral("Caller"), QString())) == QLatin1String("Recipe");
    (recipe ? m_txtRecipes : m_txtIngredients)->setText(criteria);
    m_optFind[recipe ? SearchRecipes : SearchIngredients]->setChecked(true);
}

void frmSelectUSDAIngredient::ShowStep(int step)
{
    m_canFinish = step == 2 && m_tvwUSDA->currentItem() && m_tvwUSDA->currentItem()->isSelected();
    m_helpContext = kUsdaHelpContext + step;
    showStepPanel(step);
    SetStepTexts(step);
    SetNavButtons(step);
}

void frmSelectUSDAIngredient::SetStepTexts(int step)
{
    if (step == 0) {
        setTitles(kUsdaOptionsTitle, kUsdaOptionsDescription);
    } else if (step == 1) {
        m_lblFind->setText(text(findsIngredients() ? kUsdaSearchingFoods : kUsdaSearchingRecipes));
        return;
    } else {
        setTitles(kUsdaResultsTitle, findsIngredients() ? kUsdaFoodsFound : kUsdaRecipesFound);
    }
    if (m_buttons[Next]->Enabled())
        m_buttons[Next]->setFocus();
}

void frmSelectUSDAIngredient::SetNavButtons(int step)
{
    m_buttons[Back]->setEnabledProperty(step != 0);
    if (step == 1)
        m_buttons[Next]->setEnabledProperty(true);
    else if (step == 2)
        m_buttons[Next]->setEnabledProperty(false);
    m_buttons[Finish]->setEnabledProperty(m_canFinish);
    if (step == 0)
        optionChosen(chosenOption());
}

int frmSelectUSDAIngredient::chosenOption() const
{
    for (int which = SearchIngredients; which <= BrowseRecipes; ++which) {
        if (m_optFind.at(which)->isChecked())
            return which;
    }
    return SearchIngredients;
}

bool frmSelectUSDAIngredient::findsIngredients() const
{
    const int option = chosenOption();
    return option == SearchIngredients || option == BrowseIngredients;
}

// Only the chosen search's box takes text; a box that takes none shows the button face.
void frmSelectUSDAIngredient::optionChosen(int option)
{
    const auto enableBox = [this](QLabel* label, QLineEdit* box, bool enabled) {
        label->setEnabled(enabled);
        box->setEnabled(enabled);
        QPalette colours = box->palette();
        colours.setColor(QPalette::Base,
                         palette().color(enabled ? QPalette::Base : QPalette::Button));
        box->setPalette(colours);
    };
    enableBox(m_lblIngredients, m_txtIngredients, option == SearchIngredients);
    enableBox(m_lblRecipes, m_txtRecipes, option == SearchRecipes);
    if (option == SearchIngredients || option == SearchRecipes) {
        QLineEdit* box = option == SearchIngredients ? m_txtIngredients : m_txtRecipes;
        box->setFocus();
        m_buttons[Next]->setEnabledProperty(!box->text().trimmed().isEmpty());
    } else {
        m_buttons[Next]->setEnabledProperty(true);
        m_buttons[Next]->setFocus();
    }
}

void frmSelectUSDAIngredient::searchTextChanged(QLineEdit* box)
{
    if (currentStep() == 0 && box->isEnabled())
        m_buttons[Next]->setEnabledProperty(!box->text().trimmed().isEmpty());
}

void frmSelectUSDAIngredient::clicked(Button which)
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
            ShowStep(0);
            break;
        case Next:
            ShowStep(1);
            RunSearch();
            break;
        case Finish:
            finish();
            break;
        }
    });
}

// ---- The search ------------------------------------------------------------------------------

// The search text reaches the statement only as its bound value, exactly as typed.
void frmSelectUSDAIngredient::RunSearch()
{
    TW3Lib::Application* application = library().application();
    Resource::Helper* helper = library().helper();
    if (!application || !helper)
        return;
    const int option = chosenOption();
    QString searchText;
    if (option == SearchIngredients)
        searchText = m_txtIngredients->text();
    else if (option == SearchRecipes)
        searchText = m_txtRecipes->text();
    const bool ingredients = findsIngredients();
    const qint32 query = searchText.isEmpty()
                             ? (ingredients ? kUsdaAllFoods : kUsdaAllRecipes)
                             : (ingredients ? kUsdaFoodsMatching : kUsdaRecipesMatching);
    m_usda.reset(application->NewSearch(TW3Lib::twSearchCustom, helper->Translate(query), false));
    if (!m_usda)
        return;
    if (!searchText.isEmpty())
        m_usda->setParameters({searchText});
    connect(m_usda.get(), &TW3Lib::Search::PreSearch, this, &frmSelectUSDAIngredient::startSearch);
    connect(m_usda.get(), &TW3Lib::Search::SearchProgress, this,
            [this](const QVariant& index, bool* cancel, qint32) { searchProgress(index, cancel); });
    connect(m_usda.get(), &TW3Lib::Search::EndSearch, this, &frmSelectUSDAIngredient::endSearch);
    const Platform::LifeGuard guard(this);
    const Panels::basPanels::BusyPointer busy(Qt::BusyCursor);
    m_searching = true;
    m_usda->StartSearch(true, true);
    if (guard.alive())
        m_searching = false;
}

void frmSelectUSDAIngredient::startSearch()
{
    m_clipPlaying = playSearchClip(m_anmFind);
    m_buttons[Back]->setEnabledProperty(false);
    m_buttons[Next]->setEnabledProperty(false);
    m_tvwUSDA->clear();
    m_nodes.clear();
    m_stopRequested = false;
    // Shows the emptied tree before the search fills it; nothing is touched after.
    (void)Platform::LifeGuard(this).yield();
}

void frmSelectUSDAIngredient::searchProgress(const QVariant& index, bool* cancel)
{
    // Cancel and Help are served here, once per row.
    const Platform::LifeGuard guard(this);
    if (!guard.yield())
        return;
    if (!m_stopRequested) {
        try {
            addRow(index);
        } catch (const std::exception&) {
            m_stopRequested = true; // the nodes added so far stay
        }
    }
    *cancel = m_stopRequested;
}

// The row's group node (added on its first row) and its item node under it.
void frmSelectUSDAIngredient::addRow(const QVariant& index)
{
    const TW3Lib::ResultRow row =
        TW3Lib::ResultRow::at(m_usda ? m_usda->Results() : nullptr, index);
    if (!row)
        throw std::runtime_error("no row at that place");
    const QString groupKey = QStringLiteral("G") + usdaColumnText(row, "Group_ID");
    QTreeWidgetItem* group = m_nodes.value(groupKey);
    if (!group) {
        group = addNode(nullptr, groupKey, usdaColumnText(row, "Group_Name"));
        QFont bold = group->font(0);
        bold.setBold(true);
        group->setFont(0, bold);
    }
    QStringList tag;
    for (const char* column : kUsdaTagColumns)
        tag << usdaColumnText(row, column);
    QTreeWidgetItem* item = addNode(group, QStringLiteral("I") + usdaColumnText(row, "ID"),
                                    usdaColumnText(row, "Name"));
    item->setData(0, kUsdaTagRole, tag.join(QLatin1Char('|')));
}

// A key given twice fails, as a second node of one key cannot be added.
QTreeWidgetItem* frmSelectUSDAIngredient::addNode(QTreeWidgetItem* parent, const QString& key,
                                                  const QString& text)
{
    if (m_nodes.contains(key))
        throw std::runtime_error("a node of that key is in the tree already");
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tvwUSDA);
    item->setText(0, text);
    m_nodes.insert(key, item);
    return item;
}

void frmSelectUSDAIngredient::endSearch()
{
    if (m_clipPlaying)
        m_anmFind->Stop();
    m_clipPlaying = false;
    for (int top = 0; top < m_tvwUSDA->topLevelItemCount(); ++top) {
        QTreeWidgetItem* group = m_tvwUSDA->topLevelItem(top);
        if (group->childCount() > 0)
            group->setText(0, group->text(0) + QStringLiteral(" (%1)").arg(group->childCount()));
    }
    if (QTreeWidgetItem* first = m_tvwUSDA->topLevelItem(0)) {
        first->setExpanded(true);
        m_tvwUSDA->scrollToItem(first);
    }
    ShowStep(currentStep() + 1);
    if (m_closeRequested)
        QTimer::singleShot(0, this, &QDialog::reject); // the close waited for the search
}

// ---- The tree and the answer -----------------------------------------------------------------

void frmSelectUSDAIngredient::nodeClicked(QTreeWidgetItem* item)
{
    if (currentStep() != 2)
        return;
    m_canFinish = item && item->childCount() == 0;
    m_buttons[Finish]->setEnabledProperty(m_canFinish);
}

// A group node carries no values: the bag is emptied and the window stays open.
void frmSelectUSDAIngredient::finish()
{
    ::Parameters* bag = parameters();
    if (!bag)
        return;
    bag->Clear();
    QTreeWidgetItem* chosen = m_tvwUSDA->currentItem();
    if (!chosen || !chosen->isSelected()) {
        reject();
        return;
    }
    const QStringList fields = tagOf(chosen).split(QLatin1Char('|'));
    if (fields.size() != 6)
        return;
    bag->Add(QStringLiteral("Name"), fields.at(1));
    bag->Add(QStringLiteral("Link"), fields.at(2));
    bag->Add(QStringLiteral("FF"), fields.at(3));
    bag->Add(QStringLiteral("PF"), fields.at(4));
    bag->Add(QStringLiteral("CF"), fields.at(5));
    bag->Add(QStringLiteral("Type"),
             findsIngredients() ? QStringLiteral("USDA") : QStringLiteral("Recipe"));
    accept();
}

bool frmSelectUSDAIngredient::handleKey(QObject* watched, int key)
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
        // Enter in a search box is swallowed.
        return watched == m_txtIngredients || watched == m_txtRecipes;
    }
    return false;
}

bool frmSelectUSDAIngredient::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress &&
        handleKey(watched, static_cast<QKeyEvent*>(event)->key()))
        return true;
    return Panels::WizardFrame::eventFilter(watched, event);
}

// The close box during a search stops it first; the window goes once the search has ended.
void frmSelectUSDAIngredient::closeEvent(QCloseEvent* event)
{
    if (m_searching && m_buttons[Cancel]->Enabled()) {
        m_stopRequested = true;
        m_closeRequested = true;
        event->ignore();
        return;
    }
    Panels::WizardFrame::closeEvent(event);
}
