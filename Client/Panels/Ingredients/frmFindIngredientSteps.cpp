// The ingredient find dialog's way through its steps: the search it builds and runs, the
// ingredients it found, and what it hands back.
#include "frmFindIngredient.h"

#include "LibraryContext.h"
#include "RecordMode.h"
#include "SortedComboBox.h"

#include <Animation.h>
#include <Application.h>
#include <FlatButton.h>
#include <LifeGuard.h>
#include <ListRow.h>
#include <ListRows.h>
#include <Parameters.h>
#include <Query.h>
#include <Results.h>
#include <Search.h>
#include <Swallowed.h>
#include <Variant.h>
#include <twEnums.h>

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <stdexcept>

namespace {

// A found row's value as the results show it: a missing category or location is blank.
QString cellText(const QVariant& value)
{
    return value.isValid() && !Vb::isNull(value) ? Vb::CStr(value) : QString();
}

} // namespace

void frmFindIngredient::clicked(NavButton which)
{
    switch (which) {
    case Help:
        // On the criteria step, the help of the page shown.
        showHelp(m_step == Criteria ? 2395 + m_tabAdvanced->currentIndex() : helpContext());
        break;
    case Cancel:
        reject();
        break;
    case Back:
        if (m_step == Finish && (RecordMode() & Panels::RecordListFind))
            showStep(ResultList);
        else if (m_step >= Searching)
            showStep(kind() == AdvancedSearch ? Criteria : Choice);
        else if (m_step == Criteria)
            showStep(Choice);
        break;
    case Next:
        if (m_step == Choice && kind() != AdvancedSearch) {
            showStep(Searching);
            runSearch();
        } else if (m_step == Criteria) {
            showStep(Searching);
            runSearch();
        } else if (m_step < Finish) {
            showStep(m_step + 1);
            if (m_step == Criteria)
                updateCriteriaSummary();
        }
        break;
    case FinishButton:
        if (m_canFinish)
            finish();
        break;
    }
}

void frmFindIngredient::showStep(int step)
{
    m_canFinish = step == Finish || (step == ResultList && m_grdList->rowCount() > 0);
    showFindStep(step, step == Criteria ? std::optional<QString>(
                                              m_tabAdvanced->tabText(m_tabAdvanced->currentIndex()))
                                        : std::nullopt);
    enableNavigation(step);
    if (step == Criteria)
        m_tabAdvanced->setFocus();
    else if (step == Finish)
        m_txtQuery->setFocus();
}

void frmFindIngredient::enableNavigation(int step)
{
    m_step = step;
    navButton(Back)->setEnabledProperty(step != Choice);
    if (step == Choice)
        kindChosen(kind());
    else if (step == Finish)
        navButton(Next)->setEnabledProperty(false);
    else if (step == Criteria)
        updateCriteriaSummary();
    else
        navButton(Next)->setEnabledProperty(true);
    navButton(FinishButton)->setEnabledProperty(m_canFinish);
}

// Builds the statement (a saved search runs as stored) and runs it; an error says so and
// leaves the dialog on the searching step.
void frmFindIngredient::runSearch()
{
    const Platform::LifeGuard guard(this);
    if (!guard.yield(QEventLoop::ExcludeUserInputEvents))
        return;
    try {
        if (kind() == SavedSearch) {
            if (!m_query)
                throw std::runtime_error("no saved search is chosen");
            m_statement = m_query->Filter();
            m_values = m_query->Parameters();
        } else {
            const Panels::SearchStatement built =
                IngredientFindStatement::build(criteria(), [this](int id) { return text(id); });
            m_statement = built.sql();
            m_values = built.parameters();
        }
    } catch (const std::exception& error) {
        services()
            .titled(windowTitle())
            .tellText(QString::fromUtf8(error.what()), Panels::PanelServices::Icon::Warning);
        return;
    }
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    if (!m_handedBack)
        delete m_search;
    m_handedBack = false;
    m_search = application->NewSearch(TW3Lib::twSearchCustom, m_statement, false);
    if (!m_search)
        return;
    m_search->setParent(this);
    m_search->setParameters(m_values);
    const bool playing = playSearchClip(m_anmFind);
    m_search->StartSearch(true, false);
    if (playing)
        m_anmFind->Stop();
    showFound();
}

// The ids found, the rows listed when the caller asked for them, and the next step.
void frmFindIngredient::showFound()
{
    TW3Lib::ListRows rows;
    rows.load(m_search->Results());
    QStringList ids;
    m_grdList->clearContents();
    m_grdList->setRowCount(0);
    const bool listed = RecordMode() & Panels::RecordListFind;
    m_grdList->setHorizontalHeaderLabels({text(4273), text(4170), text(1201)});
    for (int row = 0; row < rows.count(); ++row) {
        const TW3Lib::ListRow found = rows.row(row);
        if (RecordMode() & Panels::RecordReturnIDs)
            ids << QString::number(Vb::CLng(found.value(QStringLiteral("ID"))));
        if (!listed)
            continue;
        m_grdList->insertRow(row);
        const char* fields[] = {"Name", "Category", "Location"};
        for (int column = 0; column < 3; ++column)
            m_grdList->setItem(
                row, column,
                new QTableWidgetItem(cellText(found.value(QLatin1String(fields[column])))));
    }
    m_foundIds = ids.join(QLatin1Char(','));
    m_pbxFound->setVisible(!m_foundIds.isEmpty());
    m_pbxNotFound->setVisible(m_foundIds.isEmpty());
    showStep(listed ? ResultList : Finish);
}

void frmFindIngredient::finish()
{
    if (m_step == Finish && !m_txtQuery->text().trimmed().isEmpty())
        saveQuery();
    // Rows are listed only when the caller asked for the list.
    const int listed = (RecordMode() & Panels::RecordListFind) ? m_grdList->rowCount() : 0;
    if (handBack(m_search, m_foundIds, listed,
                 [this](int row) { return m_grdList->item(row - 1, 0)->isSelected(); }))
        m_handedBack = true;
    accept();
}

// The search under the typed name: the saved search chosen again, or a new one. The
// statement keeps its bound values, so it runs again as it ran now.
void frmFindIngredient::saveQuery()
{
    std::optional<qint32> savedId;
    if (m_choice.queries->currentIndex() >= 0 && kind() == SavedSearch)
        savedId = m_choice.queries->ItemData(m_choice.queries->currentIndex());
    saveSearch(m_txtQuery->text(), savedId, TW3Lib::twItemType::Ingredient, m_statement, m_values);
}
