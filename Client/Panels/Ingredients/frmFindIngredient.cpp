#include "frmFindIngredient.h"

#include "DesignedControls.h"
#include "LibraryContext.h"
#include "RecordMode.h"
#include "SortedComboBox.h"
#include "basCombos.h"
#include "basIngredients.h"

#include <Animation.h>
#include <Application.h>
#include <FlatButton.h>
#include <Helper.h>
#include <LifeGuard.h>
#include <ListRow.h>
#include <ListRows.h>
#include <Options.h>
#include <Parameters.h>
#include <Query.h>
#include <Results.h>
#include <Search.h>
#include <Swallowed.h>
#include <Variant.h>
#include <twEnums.h>

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

namespace {

using Panels::FindDialogFrame;
using Panels::DesignedControls::place;

constexpr int kProductCodeLength = 30;
constexpr int kQueriesStatement = 40715;

constexpr int kFindCaption = 3250;
constexpr int kLabelWidth = 150;
constexpr FindDialogFrame::StepTable kSteps{{{3085, 3086, 2402},
                                             {3079, 3087, 2394},
                                             {3089, 3251, 2401},
                                             {3091, 3092, 2401},
                                             {3043, 3041, 2400}}};

// The three-way choice of the alcohol, fluid and perishable lists: yes, no, either.
void fillThreeWay(SortedComboBox* box, const Panels::PanelServices& services)
{
    box->clear();
    for (int choice = 1; choice <= 3; ++choice)
        box->AddItem(services.text(3043 + choice), choice);
    box->setCurrentIndex(-1);
}

int chosenData(const SortedComboBox* box)
{
    return box->currentIndex() >= 0 ? box->ItemData(box->currentIndex()) : 0;
}

QString chosenText(const SortedComboBox* box)
{
    return box->currentIndex() >= 0 ? box->currentText() : QString();
}

} // namespace

frmFindIngredient::frmFindIngredient(QWidget* parent)
    : FindDialogFrame(basIngredients::Library(), kFindCaption, kSteps, parent)
{
    setObjectName(QStringLiteral("frmFindIngredient"));
    setNavButtons(addSearchButtons());
    buildChoiceStep();
    buildCriteriaStep();
    buildSearchingStep();
    buildResultStep();
    buildFinishStep();
    connectControls();
}

frmFindIngredient::~frmFindIngredient()
{
    if (!m_handedBack)
        delete m_search;
}

void frmFindIngredient::buildChoiceStep()
{
    m_choice = FindDialogFrame::buildChoiceStep();
}

void frmFindIngredient::buildCriteriaStep()
{
    QWidget* step = stepPanel(Criteria);
    m_tabAdvanced = place<QTabWidget>(step, "tabAdvanced", QRect(8, 4, 476, 226));
    m_tabAdvanced->addTab(buildIngredientPage(), QString());
    m_tabAdvanced->addTab(buildExtraPage(), QString());
    m_tabAdvanced->addTab(buildNutrientsPage(), QString());
    m_tabAdvanced->addTab(buildModifiedPage(), QString());
    m_tabAdvanced->addTab(buildOptionsPage(), QString());
    m_lblCriteria = place<QLabel>(step, "lblCriteria", QRect(8, 236, 476, 20));
}

QWidget* frmFindIngredient::buildIngredientPage()
{
    QWidget* page = findPage(m_tabAdvanced, "pbxIngredient");
    findLabel(page, "lblName", 1040, 8, kLabelWidth);
    m_txtName = place<QLineEdit>(page, "txtName", QRect(160, 8, 300, 22));
    m_txtName->setMaxLength(kTextLength);
    findLabel(page, "lblCategory", 3013, 38, kLabelWidth);
    m_cboCategory = findList(page, "cboCategory", QRect(160, 38, 300, 22), true);
    findLabel(page, "lblLocation", 1213, 68, kLabelWidth);
    m_cboLocation = findList(page, "cboLocation", QRect(160, 68, 300, 22), true);
    findLabel(page, "lblAlcohol", 3023, 98, kLabelWidth);
    m_cboAlcohol = findList(page, "cboAlcohol", QRect(160, 98, 150, 22), false);
    findLabel(page, "lblFluid", 3253, 128, kLabelWidth);
    m_cboFluid = findList(page, "cboFluid", QRect(160, 128, 150, 22), false);
    findLabel(page, "lblPerishable", 3254, 158, kLabelWidth);
    m_cboPerishable = findList(page, "cboPerishable", QRect(160, 158, 150, 22), false);
    return page;
}

QWidget* frmFindIngredient::buildExtraPage()
{
    QWidget* page = findPage(m_tabAdvanced, "pbxExtra");
    findLabel(page, "lblAisle", 2613, 8, kLabelWidth);
    m_cboAisle = findList(page, "cboAisle", QRect(160, 8, 300, 22), true);
    findLabel(page, "lblAllergy", 2937, 38, kLabelWidth);
    m_cboAllergy = findList(page, "cboAllergy", QRect(160, 38, 300, 22), true);
    findLabel(page, "lblUPC", 2574, 68, kLabelWidth);
    m_txtUPC = place<QLineEdit>(page, "txtUPC", QRect(160, 68, 200, 22));
    m_txtUPC->setMaxLength(kProductCodeLength);
    return page;
}

QWidget* frmFindIngredient::buildOptionsPage()
{
    QWidget* page = findPage(m_tabAdvanced, "pbxOptions");
    m_optWhole = place<QRadioButton>(page, "optWhole", QRect(8, 8, 440, 20), 3034);
    m_optPattern = place<QRadioButton>(page, "optPattern", QRect(8, 34, 440, 20), 3035);
    // The pattern's place is a choice of its own, beside the whole-or-pattern choice.
    auto* where = new QWidget(page);
    where->setGeometry(28, 58, 420, 80);
    const char* names[] = {"optPattern_Start", "optPattern_Any", "optPattern_End"};
    for (int at = 0; at < 3; ++at)
        m_optPatternAt[at] =
            place<QRadioButton>(where, names[at], QRect(0, at * 24, 420, 20), 3036 + at);
    m_optWhole->setChecked(true);
    m_optPatternAt[1]->setChecked(true);
    return page;
}

void frmFindIngredient::buildSearchingStep()
{
    QWidget* step = stepPanel(Searching);
    place<QLabel>(step, "lblFind", QRect(16, 16, 440, 20), 3058);
    m_anmFind = place<Animation>(step, "anmFind", QRect(170, 60, 149, 61));
}

void frmFindIngredient::buildResultStep()
{
    QWidget* step = stepPanel(ResultList);
    m_grdList = place<QTableWidget>(step, "grdList", QRect(8, 4, 476, 220));
    m_grdList->setColumnCount(3);
    m_grdList->verticalHeader()->hide();
    m_grdList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grdList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_grdList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grdList->horizontalHeader()->setStretchLastSection(true);
    place<QLabel>(step, "Label3", QRect(8, 230, 476, 20), 5043);
}

void frmFindIngredient::buildFinishStep()
{
    QWidget* step = stepPanel(Finish);
    m_pbxFound = place<QWidget>(step, "pbxFound", QRect(0, 0, 492, 200));
    auto* finishText = place<QLabel>(m_pbxFound, "lblFinish", QRect(16, 16, 460, 48), 3042);
    finishText->setWordWrap(true);
    m_txtQuery = place<QLineEdit>(m_pbxFound, "txtQuery", QRect(16, 72, 300, 22));
    m_txtQuery->setMaxLength(kTextLength);
    finishText->setBuddy(m_txtQuery);
    m_pbxNotFound = place<QWidget>(step, "pbxNotFound", QRect(0, 0, 492, 200));
    auto* notFound = place<QLabel>(m_pbxNotFound, "Label4", QRect(16, 16, 460, 48), 3098);
    notFound->setWordWrap(true);
    m_pbxNotFound->hide();
}

void frmFindIngredient::connectControls()
{
    for (int option = 0; option < 3; ++option)
        connect(m_choice.options[option], &QRadioButton::toggled, this, [this, option](bool on) {
            if (on)
                kindChosen(static_cast<Kind>(option));
        });
    connect(m_choice.queries, &QComboBox::currentIndexChanged, this,
            &frmFindIngredient::queryChosen);
    connect(m_choice.deleteQuery, &kvcmctl1::FlatButton::Click, this,
            &frmFindIngredient::deleteQuery);
    connect(m_choice.text, &QLineEdit::textChanged, this, &frmFindIngredient::simpleChanged);
    connect(m_choice.fields, &QComboBox::currentIndexChanged, this,
            &frmFindIngredient::simpleChanged);
    for (QLineEdit* box : {m_txtName, m_txtUPC})
        connect(box, &QLineEdit::textChanged, this, &frmFindIngredient::updateCriteriaSummary);
    for (SortedComboBox* box : {m_cboCategory, m_cboLocation, m_cboAlcohol, m_cboFluid,
                                m_cboPerishable, m_cboAisle, m_cboAllergy})
        connect(box, &QComboBox::currentIndexChanged, this,
                &frmFindIngredient::updateCriteriaSummary);
    connect(m_cboNutrients, &QComboBox::currentIndexChanged, this,
            &frmFindIngredient::followNutrientInput);
    connect(m_txtValue, &QLineEdit::textChanged, this, &frmFindIngredient::followNutrientInput);
    connect(m_cmdNutrientAdd, &kvcmctl1::FlatButton::Click, this,
            &frmFindIngredient::addNutrientRow);
    connect(m_cmdNutrientRemove, &kvcmctl1::FlatButton::Click, this,
            [this] { removeNutrientRows(false); });
    connect(m_cmdNutrientRemoveAll, &kvcmctl1::FlatButton::Click, this,
            [this] { removeNutrientRows(true); });
    connect(m_grdNutrients, &QTableWidget::itemSelectionChanged, this,
            &frmFindIngredient::followNutrientRows);
    connect(m_chkPercentage, &QCheckBox::toggled, this, &frmFindIngredient::updateCriteriaSummary);
    connect(m_optPattern, &QRadioButton::toggled, this, [this](bool pattern) {
        for (QRadioButton* at : m_optPatternAt)
            at->setEnabled(pattern);
    });
    for (QRadioButton* option :
         {m_optWhole, m_optPattern, m_optPatternAt[0], m_optPatternAt[1], m_optPatternAt[2]})
        connect(option, &QRadioButton::clicked, this, [this] {
            m_matchingChosen = true;
            updateCriteriaSummary();
        });
    for (int which = Help; which <= FinishButton; ++which)
        connect(navButton(static_cast<NavButton>(which)), &kvcmctl1::FlatButton::Click, this,
                [this, which] { clicked(static_cast<NavButton>(which)); });
}

// --- Opening and closing ---

void frmFindIngredient::readInputs()
{
    Platform::guardLoadStep("prepare the ingredient find window",
                            "the window opens with what was prepared", [&] {
                                showIcon(48154);
                                setWindowTitle(text(kFindCaption));
                                fillLists();
                                loadQueries();
                                loadNutrients();
                                restoreMatching();
                            });
    m_tabAdvanced->setTabText(0, text(1016).remove(QLatin1Char('&')));
    m_tabAdvanced->setTabText(1, text(3095).remove(QLatin1Char('&')));
    m_tabAdvanced->setTabText(2, text(2814).remove(QLatin1Char('&')));
    m_tabAdvanced->setTabText(3, text(4275).remove(QLatin1Char('&')));
    m_tabAdvanced->setTabText(4, text(4076).remove(QLatin1Char('&')));
    showChosenPages();
    updateCriteriaSummary();
    for (int step = Choice; step <= Finish; ++step)
        stepPanel(step)->hide();
}

void frmFindIngredient::fillLists()
{
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    const Panels::PanelServices texts = services();
    // The shared category list is narrowed only while it fills.
    TW3Lib::Results* categories = application->Categories();
    if (categories) {
        categories->setFilter(QStringLiteral("type = 2"));
        Panels::basCombos::FillCombo(m_cboCategory, categories);
        categories->setFilter(QString());
    }
    Panels::basCombos::FillCombo(m_cboLocation, application->Locations());
    Panels::basCombos::FillCombo(m_cboAisle, application->Aisles());
    // Nothing is chosen until the user chooses.
    for (SortedComboBox* box : {m_cboCategory, m_cboLocation, m_cboAisle})
        box->setCurrentIndex(-1);
    for (SortedComboBox* box : {m_cboAlcohol, m_cboFluid, m_cboPerishable})
        fillThreeWay(box, texts);
    basIngredients::FillAllergyCombo(m_cboAllergy);
    // "None" is no allergy to look for.
    const int none = Panels::basCombos::FindComboItem(m_cboAllergy, 0, true);
    if (none >= 0)
        m_cboAllergy->removeItem(none);
    m_cboAllergy->setCurrentIndex(-1);
    m_cboModify->AddItem(texts.text(3052), 1);
    m_cboModify->AddItem(texts.text(3053), 2);
    m_cboModify->setCurrentIndex(1);
    const int comparisons[] = {2680, 2681, 2682, 2683, 2691, 2692};
    for (int code = 0; code < 6; ++code)
        m_cboValues->AddItem(texts.text(comparisons[code]), code + 1);
    m_cboValues->setCurrentIndex(0);
    m_cboNutrientsOperators->AddItem(texts.text(3024), 1);
    m_cboNutrientsOperators->AddItem(texts.text(3025), 2);
    m_cboNutrientsOperators->setCurrentIndex(1);
    const int fields[] = {3081, 1016, 2601, 1201, 2000, 3257, 3258, 11040};
    for (int field = 0; field < 8; ++field)
        m_choice.fields->AddItem(texts.text(fields[field]), field + 1);
    // "All fields" is chosen, so a word typed is enough for Next.
    m_choice.fields->setCurrentIndex(0);
}

void frmFindIngredient::loadQueries()
{
    listSavedQueries(
        m_choice.queries,
        services().text(kQueriesStatement, QString::number(TW3Lib::twItemType::Ingredient)));
    // The first saved search is offered at once; the list may be empty.
    if (m_choice.queries->count() > 0)
        m_choice.queries->setCurrentIndex(0);
}

// A page shows only while its section is on in the settings (all are, unless switched off).
void frmFindIngredient::showChosenPages()
{
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    const int sections[] = {1, 2, 3, 6, 7};
    for (int page = 0; page < 5; ++page)
        m_tabAdvanced->setTabVisible(page,
                                     application->Options()->FindIngredientsPanel(sections[page]));
}

void frmFindIngredient::restoreMatching()
{
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    TW3Lib::Options* options = application->Options();
    (options->FindStyle() == 1 ? m_optPattern : m_optWhole)->setChecked(true);
    const int pattern = options->FindPattern();
    // Stored: any 0, start 1, end 2.
    m_optPatternAt[pattern == 1 ? 0 : pattern == 2 ? 2 : 1]->setChecked(true);
    for (QRadioButton* at : m_optPatternAt)
        at->setEnabled(m_optPattern->isChecked());
}

void frmFindIngredient::storeMatching()
{
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    TW3Lib::Options* options = application->Options();
    options->setFindStyle(m_optPattern->isChecked() ? 1 : 0);
    options->setFindPattern(m_optPatternAt[0]->isChecked()   ? 1
                            : m_optPatternAt[2]->isChecked() ? 2
                                                             : 0);
}

void frmFindIngredient::showEvent(QShowEvent* event)
{
    Panels::WizardFrame::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    centreAndWatchKeys();
    // The saved searches when there are any, else the simple search.
    m_choice.options[m_choice.queries->count() == 0 ? SimpleSearch : SavedSearch]->setChecked(true);
    showStep(Choice);
}

// Closing by any way keeps the matching choices for the next opening.
void frmFindIngredient::done(int result)
{
    Platform::guardCommand("keep the matching choices", "the window still closes",
                           [&] { storeMatching(); });
    Panels::WizardFrame::done(result);
}

// --- The choice ---

frmFindIngredient::Kind frmFindIngredient::kind() const
{
    for (int option = 0; option < 3; ++option) {
        if (m_choice.options[option]->isChecked())
            return static_cast<Kind>(option);
    }
    return AdvancedSearch;
}

void frmFindIngredient::kindChosen(Kind chosen)
{
    m_choice.queries->setEnabled(chosen == SavedSearch);
    m_choice.deleteQuery->setEnabledProperty(chosen == SavedSearch &&
                                             m_choice.queries->currentIndex() >= 0);
    m_choice.text->setEnabled(chosen == SimpleSearch);
    m_choice.fields->setEnabled(chosen == SimpleSearch);
    if (chosen != SavedSearch)
        m_txtQuery->clear();
    if (m_step != Choice)
        return;
    if (chosen == SavedSearch)
        navButton(Next)->setEnabledProperty(m_query != nullptr &&
                                            m_choice.queries->currentIndex() >= 0);
    else if (chosen == SimpleSearch)
        simpleChanged();
    else
        navButton(Next)->setEnabledProperty(true);
}

void frmFindIngredient::queryChosen()
{
    m_query.reset();
    m_txtQuery->clear();
    const int chosen = m_choice.queries->currentIndex();
    TW3Lib::Application* application = library().application();
    if (chosen >= 0 && application) {
        m_query.reset(qobject_cast<TW3Lib::Query*>(
            application->GetItem(TW3Lib::twItemType::Query, m_choice.queries->ItemData(chosen))));
        if (m_query)
            m_txtQuery->setText(m_query->Name());
    }
    m_choice.deleteQuery->setEnabledProperty(chosen >= 0 && kind() == SavedSearch);
    if (m_step == Choice && kind() == SavedSearch)
        navButton(Next)->setEnabledProperty(m_query != nullptr);
}

void frmFindIngredient::deleteQuery()
{
    if (!m_query)
        return;
    const Panels::PanelServices said = services().titled(windowTitle());
    if (m_query->IsSystem()) {
        said.tell(3105);
        return;
    }
    const Platform::LifeGuard guard(this);
    const bool confirmed =
        said.ask(3093, Panels::PanelServices::Buttons::YesNo, Panels::PanelServices::Icon::Question,
                 m_query->Name()) == Platform::MessageAnswer::Yes;
    if (!guard.alive() || !confirmed || !m_query)
        return;
    if (m_query->Delete() != TW3Lib::twRecordSuccess) {
        said.tell(3094, Panels::PanelServices::Icon::Warning);
        return;
    }
    m_choice.queries->removeItem(m_choice.queries->currentIndex());
    m_choice.queries->setCurrentIndex(-1);
    m_choice.queries->setFocus();
}

void frmFindIngredient::simpleChanged()
{
    if (m_step == Choice && kind() == SimpleSearch)
        navButton(Next)->setEnabledProperty(!m_choice.text->text().isEmpty() &&
                                            m_choice.fields->currentIndex() >= 0);
}

// --- The criteria ---

IngredientFindStatement::Criteria frmFindIngredient::criteria() const
{
    IngredientFindStatement::Criteria chosen;
    if (kind() == SimpleSearch) {
        chosen.simpleField = chosenData(m_choice.fields);
        chosen.simpleText = m_choice.text->text();
        return chosen;
    }
    chosen.name = m_txtName->text();
    chosen.category = chosenText(m_cboCategory);
    chosen.location = chosenText(m_cboLocation);
    chosen.aisle = chosenText(m_cboAisle);
    chosen.alcohol = chosenData(m_cboAlcohol);
    chosen.fluid = chosenData(m_cboFluid);
    chosen.perishable = chosenData(m_cboPerishable);
    chosen.allergy = chosenData(m_cboAllergy);
    chosen.productCode = m_txtUPC->text();
    chosen.percentage = m_chkPercentage->isChecked();
    addDateCriteria(chosen);
    for (int row = 0; row < m_grdNutrients->rowCount(); ++row)
        chosen.nutrients.append({m_grdNutrients->item(row, 0)->data(Qt::UserRole).toInt(),
                                 m_grdNutrients->item(row, 1)->data(Qt::UserRole).toInt(),
                                 QLocale().toDouble(m_grdNutrients->item(row, 2)->text()),
                                 m_grdNutrients->item(row, 3)->text()});
    using IngredientFindStatement::Match;
    if (m_optPattern->isChecked())
        chosen.match = m_optPatternAt[0]->isChecked()   ? Match::Start
                       : m_optPatternAt[2]->isChecked() ? Match::End
                                                        : Match::Anywhere;
    return chosen;
}

QString frmFindIngredient::criteriaSummary() const
{
    return m_lblCriteria->text();
}

// The pages that hold a criterion, by their captions; Next only with at least one.
void frmFindIngredient::updateCriteriaSummary()
{
    const bool ingredient = !m_txtName->text().isEmpty() || m_cboCategory->currentIndex() >= 0 ||
                            m_cboLocation->currentIndex() >= 0 ||
                            m_cboAlcohol->currentIndex() >= 0 || m_cboFluid->currentIndex() >= 0 ||
                            m_cboPerishable->currentIndex() >= 0;
    const bool extra = !m_txtUPC->text().trimmed().isEmpty() || m_cboAllergy->currentIndex() >= 0 ||
                       m_cboAisle->currentIndex() >= 0;
    QStringList pages;
    if (ingredient)
        pages << text(1016);
    if (extra)
        pages << text(3095);
    if (m_grdNutrients->rowCount() > 0)
        pages << text(2814);
    if (m_optFiles->isChecked())
        pages << text(4275);
    if (m_matchingChosen)
        pages << text(4076);
    QString summary = text(3082) + QLatin1Char(' ');
    if (pages.isEmpty())
        summary += text(3083);
    else
        summary += QLatin1Char(' ') + pages.join(QStringLiteral(", "));
    m_lblCriteria->setText(summary.remove(QLatin1Char('&')));
    if (m_step == Criteria)
        navButton(Next)->setEnabledProperty(!pages.isEmpty());
}
