/*
 * Runs a find window through its steps: choosing a saved, simple or advanced search, entering
 * criteria, searching, then the result list or the finish page. buildSearch() turns the choice
 * into a statement with bound values, and runSearch() starts a Search whose signals deliver the
 * rows and lead to the last step. Events are handled while rows arrive, so m_searching and
 * m_stopRequested turn Cancel, Escape and closing into a request to stop, and code that yields
 * checks a LifeGuard. finish() saves a named search and hands the result to the caller, after
 * which m_handedBack keeps this window from deleting it.
 */
#include "CriteriaFindDialog.h"

#include "Animation.h"
#include "Application.h"
#include "DateBox.h"
#include "DesignedControls.h"
#include "FlatButton.h"
#include "FlatControl.h"
#include "Helper.h"
#include "KvError.h"
#include "LeaveChecks.h"
#include "LibraryContext.h"
#include "LifeGuard.h"
#include "MessageSink.h"
#include "Options.h"
#include "PanelServices.h"
#include "PopupKeys.h"
#include "Query.h"
#include "RecordMode.h"
#include "ResultRow.h"
#include "Results.h"
#include "Search.h"
#include "SearchStatement.h"
#include "SortedComboBox.h"
#include "Swallowed.h"
#include "TabControl.h"
#include "TabControlTab.h"
#include "TypeAheadCombo.h"
#include "UpDown.h"
#include "Variant.h"
#include "basCombos.h"
#include "basPanels.h"
#include "vbalGrid.h"
#include "vbalImageList.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QDateTime>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <algorithm>
#include <stdexcept>

namespace Panels {

namespace {

// "Choose … first": OK on a list to choose from with no row chosen.
constexpr int kChooseFoundRows = 47268;
// The text under this id is the statement that lists the saved searches; loadSavedQueries() fills
// in the item type and the ordering.
constexpr qint32 kSavedQueriesStatement = 40811;

// Empty cells of a found row read as nothing.
qint32 criteriaFindWholeOf(const QVariant& value)
{
    // The test comes before the conversion, so a null or missing cell counts as 0 and CLng() sees
    // real values only.
    return Vb::isNull(value) || !value.isValid() ? 0 : Vb::CLng(value);
}

QString criteriaFindTextOf(const QVariant& value)
{
    return Vb::isNull(value) || !value.isValid() ? QString() : Vb::CStr(value);
}

} // namespace

CriteriaFindDialog::CriteriaFindDialog(LibraryContext& library, int captionId,
                                       const StepTable& steps, int queryType, QWidget* parent)
    : FindDialogFrame(library, captionId, steps, parent), m_checks(new LeaveChecks(this)),
      m_queryType(queryType)
{
    titleLabel()->setFont(boldFont(titleLabel()));
    // Help and Cancel at the left, the way through the steps at the right.
    setNavButtons({addButton("cmdNav0", 4078, 0), addButton("cmdNav1", 5005, 1),
                   addButton("cmdNav2", 30012, -3), addButton("cmdNav3", 30013, -2),
                   addButton("cmdNav4", 30014, -1)});
    setCancelButton(navButton(Cancel));
    // Help and Cancel must work even while the focused box holds something its check would refuse;
    // clicked() makes the same exception.
    m_checks->skipFor(navButton(Help));
    m_checks->skipFor(navButton(Cancel));
}

CriteriaFindDialog::~CriteriaFindDialog() = default;

QString CriteriaFindDialog::statement() const
{
    // The text buildSearch() last put there, with the typed values kept apart in m_values.
    return m_txtSearch->toPlainText();
}

void CriteriaFindDialog::setSimpleSearchFields(const QList<int>& byField, const QList<int>& all)
{
    // The position in byField counts: the field list's data value 2 stands for its first entry, 3
    // for the second. `all` is used for data value 1.
    m_fieldTemplates = byField;
    m_allFields = all;
}

bool CriteriaFindDialog::advancedChosen() const
{
    // The options are 0 for a saved search, 1 for the simple and 2 for the advanced one.
    return m_choice.options[2]->isChecked();
}

void CriteriaFindDialog::groupOptions(std::initializer_list<QRadioButton*> options)
{
    // A button group is exclusive by default, so one option goes off when another is chosen, even
    // if they have different parents.
    auto* group = new QButtonGroup(this);
    for (QRadioButton* option : options)
        group->addButton(option);
}

void CriteriaFindDialog::connectSteps()
{
    // The controls must have been made before this runs: the options are used directly, and
    // connect() makes no connection from a null sender.
    groupOptions({m_choice.options[0], m_choice.options[1], m_choice.options[2]});
    for (int which = Help; which <= FinishButton; ++which)
        connect(navButton(static_cast<NavButton>(which)), &kvcmctl1::FlatButton::Click, this,
                [this, which] { clicked(NavButton(which)); });
    // `clicked` comes from the user alone; a setChecked() in code does not send it, which is why
    // enableStepButtons() calls findChosen() itself.
    for (int option = 0; option < 3; ++option)
        connect(m_choice.options[option], &QRadioButton::clicked, this,
                [this, option] { findChosen(option); });
    // Each change of the text or the field can make the simple search complete or incomplete, so
    // Next is worked out again.
    connect(m_choice.text, &QLineEdit::textChanged, this, [this] { findChosen(1); });
    connect(m_choice.fields, &QComboBox::activated, this, [this] { findChosen(1); });
    connect(m_choice.queries, &QComboBox::activated, this, &CriteriaFindDialog::queryChosen);
    connect(m_choice.deleteQuery, &kvcmctl1::FlatButton::Click, this,
            &CriteriaFindDialog::deleteQuery);
    connect(m_tabAdvanced, &TabControl::TabSelected, this, &CriteriaFindDialog::tabChosen);
    // Refusing each change keeps the columns at their designed widths, which the icons drawn at
    // fixed places in the header rely on.
    connect(m_grdList, &vbalGrid::ColumnWidthChanging, this,
            [](int, int*, bool* cancel) { *cancel = true; });
    // The two columns without a caption show what their icons stand for.
    connect(m_grdList, &vbalGrid::HeaderDraw, this, [this](QPainter* painter) {
        m_imgList16->DrawImage(m_imgList16->ItemIndex(QStringLiteral("hdr_flag")), painter, 1, 1);
        m_imgList16->DrawImage(m_imgList16->ItemIndex(QStringLiteral("hdr_exclamation")), painter,
                               23, 1);
    });
}

void CriteriaFindDialog::clicked(NavButton which)
{
    Platform::guardCommand(
        "a button of the find window", "the handler ends without a message", [&] {
            // The other buttons first check the focused box; when the check fails the click does
            // nothing and the step stays.
            if (which != Help && which != Cancel && !m_checks->checkFocused())
                return;
            switch (which) {
            case Help:
                showHelp(helpContext());
                break;
            case Cancel:
                if (m_searching)
                    m_stopRequested = true; // the search stops at its next row; the window stays
                else
                    reject();
                break;
            case Back:
                // The result list exists in list mode only, so Finish goes back to it there. From
                // the result list, or from Finish without one, the way leads to where the search
                // was set up: the criteria if advanced, else the choice.
                if (currentStep() == Finish && (RecordMode() & RecordListFind))
                    showStep(ResultList);
                else if (currentStep() == Criteria)
                    showStep(Choice);
                else
                    showStep(advancedChosen() ? Criteria : Choice);
                break;
            case Next:
                if (currentStep() == Choice && advancedChosen()) {
                    showStep(Criteria);
                    showCriteriaSummary();
                } else {
                    // A saved or simple search has no criteria to enter, so it goes from the
                    // choice straight to the search.
                    const int step = currentStep() == Choice ? Searching : currentStep() + 1;
                    // A Cancel from here on stops the search, also one pressed while the page of
                    // the searching step is painted.
                    if (step == Searching) {
                        m_stopRequested = false;
                        m_searching = true;
                    }
                    showStep(step);
                    if (step == Searching) {
                        const Platform::LifeGuard guard(this);
                        // Returns after the rows have been delivered, with events handled in
                        // between. The window may be gone by then, so m_searching is reset only
                        // when the guard says it lives.
                        buildSearch();
                        if (guard.alive())
                            m_searching = false;
                    }
                }
                break;
            case FinishButton:
                finish();
                break;
            }
        });
}

// The criteria step names the page shown in the caption and offers its help.
void CriteriaFindDialog::showStep(int step)
{
    // Set before enableStepButtons() reads it at the end: OK needs at least one row on the result
    // list, is on at Finish and off on other steps.
    m_canFinish = step == ResultList ? m_grdList->Rows() > 0 : step == Finish;
    std::optional<QString> section;
    if (step == Criteria) {
        if (TabControlTab* tab = m_tabAdvanced->SelectedTab()) {
            // A tab caption marks its access key with an ampersand; "&Name" is shown as "Name".
            section = tab->Caption().remove(QLatin1Char('&'));
            if (tab->Page())
                setHelpContext(tab->Page()->property("helpContext").toInt());
        }
    }
    // The step is shown before the buttons are set, because findChosen() returns at once unless
    // currentStep() is already Choice.
    showFindStep(step, section);
    focusStep(step);
    enableStepButtons(step);
}

void CriteriaFindDialog::focusStep(int step)
{
    // On the choice step this is only a first focus; findChosen() then moves it to the control of
    // the checked option.
    if (step == Choice && navButton(Next)->Enabled())
        navButton(Next)->setFocus();
    else if (step == Criteria)
        m_tabAdvanced->setFocus();
    else if (step == ResultList)
        navButton(Next)->setFocus();
    else if (step == Finish)
        m_txtQuery->setFocus();
}

void CriteriaFindDialog::enableStepButtons(int step)
{
    // No step follows Finish. The comparison with Criteria below relies on the order of the step
    // values, where Choice comes before it.
    if (step == Finish) {
        navButton(Next)->setEnabledProperty(false);
        navButton(Back)->setEnabledProperty(true);
    } else if (step >= Criteria) {
        navButton(Back)->setEnabledProperty(true);
        navButton(Next)->setEnabledProperty(true);
    } else {
        navButton(Back)->setEnabledProperty(false);
        // On the choice step Next depends on the checked option and its input, which findChosen()
        // judges.
        findChosen(m_choice.options[0]->isChecked() ? 0 : m_choice.options[1]->isChecked() ? 1 : 2);
    }
    navButton(FinishButton)->setEnabledProperty(m_canFinish);
}
void CriteriaFindDialog::findChosen(int option)
{
    // Its signals also fire when the controls are changed in code during other steps, where Next
    // must be left alone.
    if (currentStep() != Choice)
        return;
    // A disabled box also takes the button colour as its background, so it looks switched off.
    const auto colour = [this](QWidget* box, bool enabled) {
        QPalette colours = box->palette();
        colours.setColor(QPalette::Base,
                         palette().color(enabled ? QPalette::Base : QPalette::Button));
        box->setPalette(colours);
        box->setEnabled(enabled);
    };
    m_choice.queryLabel->setEnabled(option == 0);
    colour(m_choice.queries, option == 0);
    m_choice.deleteQuery->setEnabledProperty(option == 0 && m_choice.queries->currentIndex() >= 0);
    m_choice.textLabel->setEnabled(option == 1);
    colour(m_choice.text, option == 1);
    m_choice.fieldLabel->setEnabled(option == 1);
    colour(m_choice.fields, option == 1);
    if (option == 0) {
        m_choice.queries->setFocus();
        // A row alone is not enough: the saved search behind it must have been loaded, or
        // buildSearch() would have nothing to run.
        navButton(Next)->setEnabledProperty(m_choice.queries->currentIndex() >= 0 && m_query);
    } else if (option == 1) {
        // finish() saves under whatever name this box holds, so a saved search's name must not
        // remain when another kind is chosen.
        m_txtQuery->clear();
        // This runs after each typed character too, when the box already has the focus.
        if (!m_choice.text->hasFocus())
            m_choice.text->setFocus();
        navButton(Next)->setEnabledProperty(!m_choice.text->text().isEmpty() &&
                                            m_choice.fields->currentIndex() >= 0);
    } else {
        m_txtQuery->clear();
        navButton(Next)->setEnabledProperty(true);
        navButton(Next)->setFocus();
    }
}

void CriteriaFindDialog::queryChosen()
{
    // Dropped first, so that after a failed load no earlier search stays in force under the new
    // row.
    m_query.reset();
    TW3Lib::Application* application = library().application();
    const int chosen = m_choice.queries->currentIndex();
    if (chosen < 0 || !application) {
        m_txtQuery->clear();
        navButton(Next)->setEnabledProperty(false);
    } else {
        m_query.reset(qobject_cast<TW3Lib::Query*>(
            application->GetItem(TW3Lib::twItemType::Query, m_choice.queries->ItemData(chosen))));
        if (m_query)
            m_txtQuery->setText(m_query->Name());
        // loadSavedQueries() also calls this, possibly outside the choice step, and then Next
        // belongs to another step or option.
        if (currentStep() == Choice && m_choice.options[0]->isChecked())
            navButton(Next)->setEnabledProperty(m_query != nullptr);
    }
    m_choice.deleteQuery->setEnabledProperty(chosen >= 0 && m_choice.options[0]->isChecked());
}

void CriteriaFindDialog::deleteQuery()
{
    if (!m_query)
        return;
    // A system search is refused before the question is asked.
    if (m_query->IsSystem()) {
        services().titled(windowTitle()).tellText(text(3105), PanelServices::Icon::Information);
        return;
    }
    const QString question = services().text(3093, m_query->Name());
    const Platform::LifeGuard guard(this);
    const Platform::MessageAnswer answer =
        services()
            .titled(windowTitle())
            .askText(question, PanelServices::Buttons::YesNo, PanelServices::Icon::Question);
    // Events run while the question is open, so both the window and the chosen search are looked
    // at again before the delete.
    if (!guard.alive() || answer != Platform::MessageAnswer::Yes || !m_query)
        return;
    // Zero means deleted; with another status the search stays in the list and the user is told.
    if (m_query->Delete() != 0) {
        services().titled(windowTitle()).tellText(text(3094), PanelServices::Icon::Warning);
        return;
    }
    m_choice.queries->removeItem(m_choice.queries->currentIndex());
    // Removing the current row lets the combo box choose a neighbour. Setting -1 leaves nothing
    // chosen, and queryChosen() then drops the deleted search, clears its name and turns Next off.
    m_choice.queries->setCurrentIndex(-1);
    queryChosen();
    m_choice.queries->setFocus();
    m_choice.deleteQuery->setEnabledProperty(false);
}

void CriteriaFindDialog::tabChosen(TabControlTab* tab)
{
    // The tab control can report a selection while another step is shown, whose caption and help
    // must not be overwritten.
    if (!tab || !tab->Page() || currentStep() != Criteria)
        return;
    setHelpContext(tab->Page()->property("helpContext").toInt());
    showCaption(tab->Caption().remove(QLatin1Char('&')));
}

// The statement of the chosen search: a saved one as it was stored, else the conditions of
// the simple or advanced search with everything typed bound as values. A failure stops the
// search and says why.
void CriteriaFindDialog::buildSearch()
{
    const Platform::LifeGuard guard(this);
    // Pending events are handled first, which lets the page of the searching step be painted; if
    // the window does not survive that, nothing more is done.
    if (!guard.yield())
        return;
    try {
        QString built;
        QVariantList values;
        if (m_choice.options[0]->isChecked()) {
            if (!m_query)
                throw std::runtime_error("no saved search is chosen");
            built = m_query->Filter();
            values = m_query->Parameters();
            // An exception thrown here ends in the catch below, before the stored statement is
            // run.
            checkSavedStatement(built);
        } else {
            std::unique_ptr<SearchStatement> conditions = newStatement();
            if (m_choice.options[1]->isChecked()) {
                // The value 1 searches all fields; from 2 on it counts the templates, so 3 takes
                // m_fieldTemplates[1]. A value past the end, such as 4 with two templates, adds no
                // condition.
                const int field = chosenData(m_choice.fields);
                const QVariantList typed{m_choice.text->text()};
                if (field == 1)
                    conditions->addAnyOf(m_allFields, typed);
                else if (field >= 2 && field - 2 < m_fieldTemplates.size())
                    conditions->addCondition(m_fieldTemplates.at(field - 2), typed);
            } else {
                addCriteria(*conditions);
            }
            built = conditions->sql();
            values = conditions->parameters();
        }
        // Text and values are kept together because saveQuery() stores them as a pair; the
        // statement alone would lack what its conditions are bound to.
        m_txtSearch->setPlainText(built);
        m_values = values;
        runSearch(built, values);
    } catch (const std::exception& failure) {
        if (!guard.alive())
            return;
        // Set before the message, whose window handles events: rows that still arrive are then
        // ignored by addFoundRow().
        m_stopRequested = true;
        const auto* error = dynamic_cast<const KvError*>(&failure);
        services()
            .titled(windowTitle())
            .tellText(error ? error->description() : QString::fromLocal8Bit(failure.what()),
                      PanelServices::Icon::Warning);
    }
}

// Accepts any saved statement.
void CriteriaFindDialog::checkSavedStatement(const QString&) const {}

void CriteriaFindDialog::runSearch(const QString& built, const QVariantList& values)
{
    if (m_search) {
        // Cut off first, so a late signal of the old search cannot add rows to the new one;
        // deleteLater() leaves it alive until control is back in the event loop.
        m_search->disconnect(this);
        m_search->deleteLater();
    }
    TW3Lib::Application* application = library().application();
    TW3Lib::Search* search =
        application ? application->NewSearch(TW3Lib::twSearchCustom, built, true) : nullptr;
    m_search = search;
    if (!search)
        return;
    // As its child the search is deleted with the window at the latest, unless it is given another
    // parent.
    search->setParent(this);
    search->setParameters(values);
    // The signals are connected before the start, since the first of them comes as the search
    // begins.
    connect(search, &TW3Lib::Search::PreSearch, this, &CriteriaFindDialog::searchStarted);
    connect(search, &TW3Lib::Search::SearchProgress, this,
            [this](const QVariant& index, bool* cancel, qint32) { rowFound(index, cancel); });
    connect(search, &TW3Lib::Search::EndSearch, this, &CriteriaFindDialog::searchEnded);
    search->StartSearch(true, true);
}

void CriteriaFindDialog::searchStarted()
{
    // Remembered because the clip may not have started; searchEnded() stops it only when it plays.
    m_clipPlaying = playSearchClip(m_anmFind);
    navButton(Back)->setEnabledProperty(false);
    navButton(Next)->setEnabledProperty(false);
    if (RecordMode() & RecordListFind) {
        // Drawing stays off while the rows come in and is turned on again in searchEnded().
        m_grdList->setRedraw(false);
        m_grdList->Clear();
    }
    m_foundIds.clear();
    m_foundRows = 0;
    // Lets the cleared page be painted. The answer is not needed, as nothing of the window is used
    // afterwards.
    const Platform::LifeGuard guard(this);
    (void)guard.yield();
}

void CriteriaFindDialog::rowFound(const QVariant& index, bool* cancel)
{
    const Platform::LifeGuard guard(this);
    // Handling events for each row is what lets a click on Cancel or an Escape be noticed during
    // the search.
    if (!guard.yield())
        return;
    Platform::guardLoadStep("add a found row",
                            "a row that cannot be read is left out; the next rows still come",
                            [&] { addFoundRow(index); });
    // Read after the yield, so a stop asked for just now ends the search with this row.
    if (cancel)
        *cancel = m_stopRequested;
}

void CriteriaFindDialog::addFoundRow(const QVariant& index)
{
    // Once a stop is asked for, further rows are neither counted nor listed.
    if (m_stopRequested || !m_search)
        return;
    const auto row = TW3Lib::ResultRow::at(m_search->Results(), index);
    if (!row)
        return;
    ++m_foundRows;
    if (RecordMode() & RecordListFind) {
        const int line = m_grdList->AddRow();
        if (criteriaFindWholeOf(row.value(QStringLiteral("flag"))) > 0)
            m_grdList->setCellIcon(line, 1, 0);
        // Column 1 carries the row's index in the results and column 3 the record's ID, so a line
        // can be traced back to both.
        m_grdList->setCellItemData(line, 1, index.toInt());
        if (criteriaFindWholeOf(row.value(QStringLiteral("alcohol_yn"))) != 0)
            m_grdList->setCellIcon(line, 2, 2);
        m_grdList->setCellText(line, 3, criteriaFindTextOf(row.value(QStringLiteral("Name"))));
        m_grdList->setCellItemData(line, 3, Vb::CLng(row.value(QStringLiteral("ID"))));
        m_grdList->setCellText(line, 4, criteriaFindTextOf(row.value(QStringLiteral("Category"))));
        m_grdList->setCellText(line, 5, criteriaFindTextOf(row.value(QStringLiteral("Glass"))));
    }
    // Each ID brings its own comma; searchEnded() takes off the last one, so "12,7," becomes
    // "12,7".
    if (RecordMode() & RecordReturnIDs)
        m_foundIds += Vb::CStr(row.value(QStringLiteral("ID"))) + QLatin1Char(',');
}

void CriteriaFindDialog::searchEnded()
{
    if (m_clipPlaying)
        m_anmFind->Stop();
    navButton(Back)->setEnabledProperty(true);
    if (!m_foundIds.isEmpty())
        m_foundIds.chop(1);
    // Asked after the list is complete; the two pictures exclude each other.
    const bool found = anythingFound();
    m_pbxFound->setVisible(found);
    m_pbxNotFound->setVisible(!found);
    showFoundCount(m_foundRows);
    if (RecordMode() & RecordListFind) {
        // One row found is the one the user wants: it is chosen, so OK takes it.
        if (m_grdList->Rows() == 1)
            m_grdList->setSelectedRow(1);
        // The list is drawn again only with its rows and choice in place, before its step is
        // shown.
        m_grdList->setRedraw(true);
        showStep(ResultList);
    } else {
        showStep(Finish);
    }
}

// The list shows what was found in list mode; the ids tell it otherwise.
bool CriteriaFindDialog::anythingFound() const
{
    return (RecordMode() & RecordListFind) ? m_grdList->Rows() > 0 : !m_foundIds.isEmpty();
}

// Shows no count.
void CriteriaFindDialog::showFoundCount(int) {}

// A list to choose from with nothing chosen would hand back nothing: the window says so and
// stays.
bool CriteriaFindDialog::nothingChosen() const
{
    const int mode = RecordMode();
    // Both flags are needed: a list that is only shown, or a result handed back whole, requires no
    // choice.
    if (!(mode & RecordListFind) || !(mode & RecordReturnSubset) || currentStep() != ResultList)
        return false;
    // The grid counts its rows from 1.
    for (int row = 1; row <= m_grdList->Rows(); ++row) {
        if (m_grdList->CellSelected(row, 1))
            return false;
    }
    // With no rows there is nothing to choose, so an empty list does not hold the window.
    return m_grdList->Rows() > 0;
}

void CriteriaFindDialog::finish()
{
    if (nothingChosen()) {
        services()
            .titled(windowTitle())
            .tellText(text(kChooseFoundRows), PanelServices::Icon::Information);
        return;
    }
    // A name counts on the finish page only, and one of blanks alone saves nothing.
    if (currentStep() == Finish && !m_txtQuery->text().trimmed().isEmpty())
        saveQuery();
    // The function tells for a row number whether that row is chosen, so handBack() needs no
    // access to the grid. When it returns true the search is the caller's.
    if (handBack(m_search.data(), m_foundIds, m_grdList->Rows(),
                 [this](int row) { return m_grdList->CellSelected(row, 1); }))
        m_handedBack = true;
    accept();
}

void CriteriaFindDialog::saveQuery()
{
    std::optional<qint32> savedId;
    // The ID is passed only when a saved search was the one run; a simple or advanced search goes
    // without, even if a row is still current in the list.
    if (m_choice.queries->currentIndex() >= 0 && m_choice.options[0]->isChecked())
        savedId = m_choice.queries->ItemData(m_choice.queries->currentIndex());
    saveSearch(m_txtQuery->text(), savedId, m_queryType, m_txtSearch->toPlainText(), m_values);
}

void CriteriaFindDialog::loadSavedQueries(int itemType, const QString& ordering)
{
    listSavedQueries(m_choice.queries, services().text(kSavedQueriesStatement, itemType, ordering));
    // Chooses the last entry; an empty list gives 0 - 1 = -1, which means no choice.
    m_choice.queries->setCurrentIndex(m_choice.queries->count() - 1);
    // Called by hand, because `activated` comes from the user's choice and not from
    // setCurrentIndex().
    queryChosen();
}

void CriteriaFindDialog::releaseSearch()
{
    m_flat.clear();
    m_query.reset();
    // A search handed back belongs to the caller's bag now.
    if (m_search && !m_handedBack)
        delete m_search.data();
}

void CriteriaFindDialog::showEvent(QShowEvent* event)
{
    FindDialogFrame::showEvent(event);
    // Later shows, such as after a restore, must not throw the user back to the first step.
    if (m_shown)
        return;
    m_shown = true;
    centreAndWatchKeys();
    // The first activation: the saved searches when there are any, else the simple search.
    if (m_choice.queries->count() == 0) {
        m_choice.text->clear();
        m_choice.options[1]->setChecked(true);
    } else {
        m_choice.options[0]->setChecked(true);
    }
    // Comes after the option is checked, since it sets Next and the focus from the checked one.
    showStep(Choice);
}

void CriteriaFindDialog::closeEvent(QCloseEvent* event)
{
    if (m_searching) {
        // The window never goes while its search is still delivering rows.
        m_stopRequested = true;
        // The close is refused, not delayed: once the search has stopped the user has to close
        // again.
        event->ignore();
        return;
    }
    FindDialogFrame::closeEvent(event);
}

bool CriteriaFindDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The event is not consumed here, so the box still takes the focus in the usual way.
    if (event->type() == QEvent::FocusIn) {
        for (QLineEdit* box : m_selectedOnEntry) {
            if (watched == box)
                basPanels::SelectText(box);
        }
    }
    // Escape in an open popup is left to the popup. Otherwise the key is consumed here, so it
    // cannot close the window while a search runs.
    if (event->type() == QEvent::KeyPress && !PopupKeys::isForPopup(watched) &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        if (m_searching)
            m_stopRequested = true;
        else
            escapeClosing();
        return true;
    }
    // The type is tested before isEnter(), which casts to a key event without checking. During a
    // search Enter presses no button.
    if (event->type() == QEvent::KeyPress && !m_searching && isEnter(event) &&
        pressDefaultButton(watched))
        return true;
    return FindDialogFrame::eventFilter(watched, event);
}

bool CriteriaFindDialog::isEnter(const QEvent* event)
{
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Enter acts as Next, or as OK where no step follows; a focused button and a box of lines
// keep the key.
bool CriteriaFindDialog::pressDefaultButton(QObject* watched)
{
    if (qobject_cast<kvcmctl1::FlatButton*>(watched) || qobject_cast<QPlainTextEdit*>(watched) ||
        qobject_cast<QTextEdit*>(watched))
        return false;
    // Next is tried first: on the result list Enter therefore goes on, while at Finish, where Next
    // is off, it presses OK.
    for (NavButton which : {Next, FinishButton}) {
        kvcmctl1::FlatButton* button = navButton(which);
        if (button && button->Enabled() && button->isVisible()) {
            button->Click();
            return true;
        }
    }
    return false;
}

void CriteriaFindDialog::escapeClosing()
{
    reject();
}

void CriteriaFindDialog::selectOnEntry(std::initializer_list<QLineEdit*> boxes)
{
    // Replaces the earlier set, so one call has to name all the boxes. The filter must also be
    // watching them for this to work.
    m_selectedOnEntry = boxes;
}

void CriteriaFindDialog::done(int result)
{
    // Accepting and rejecting both end here, so the choices are kept after a Cancel too. They are
    // stored before the base class finishes the window, and a failure in storing does not hold up
    // the close.
    Platform::guardCommand("keep the matching choices", "the window still closes",
                           [&] { storeMatching(); });
    FindDialogFrame::done(result);
}

} // namespace Panels
