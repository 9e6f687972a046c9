/*
 * Asks what to do about the meal plans already on a date and answers with the number of the action
 * and, for delete and merge, the ID of the old plan. readInputs takes the date from the bag, shows
 * it in the title and starts a search, whose signals fill two lists with the same plans, one for
 * each of those actions. chooseAction enables the list that belongs to the chosen button, and
 * storeValues reads the plan from that list alone. The bag serves for both question and answer, so
 * its input is cleared before the answer goes in.
 */
#include "frmDateConflict.h"

#include "DesignedControls.h"
#include "FlatButton.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "Variant.h"
#include "VbControls.h"
#include "basMealPlans.h"

#include <Application.h>
#include <ResultRow.h>
#include <Results.h>
#include <Search.h>
#include <basServer.h>
#include <twEnums.h>

#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <stdexcept>

using Panels::DesignedControls::place;

namespace {

constexpr qint32 kDateConflictHelpContext = 2090;
constexpr int kTitle = 9229;
// These numbers are places in m_optAction as well as values answered as "Action", so the order of
// the buttons must match them.
constexpr int kDeleteAction = 1;
constexpr int kMergeAction = 2;
constexpr qint32 kPlansOnDateStatement = 40803;

// The date as the system's short date; a value that is no date as its plain text.
QString shortDate(const QVariant& value)
{
    const QDateTime stamp = TW3Lib::basServer::toDateTime(value);
    if (!stamp.isValid())
        return Vb::CStr(value);
    return QLocale().toString(stamp.date(), QLocale::ShortFormat);
}

} // namespace

namespace pnlMealPlans {

frmDateConflict::frmDateConflict(QWidget* parent)
    : Panels::DialogFrame(basMealPlans::Library(), kDateConflictHelpContext, parent),
      m_lblTitle(place<QLabel>(this, "lblTitle", QRect(8, 8, 344, 44), kTitle)),
      m_optAction{place<QRadioButton>(this, "optAction0", QRect(16, 58, 330, 18), 9230),
                  place<QRadioButton>(this, "optAction1", QRect(16, 82, 330, 18), 9231),
                  place<QRadioButton>(this, "optAction2", QRect(16, 134, 330, 18), 9232),
                  place<QRadioButton>(this, "optAction3", QRect(16, 186, 330, 18), 9728)},
      m_lblNameDelete(place<QLabel>(this, "lblNameDelete", QRect(36, 108, 80, 13), 9153)),
      m_cboMealPlansDelete(place<QComboBox>(this, "cboMealPlansDelete", QRect(120, 104, 224, 21))),
      m_lblNameMerge(place<QLabel>(this, "lblNameMerge", QRect(36, 160, 80, 13), 9153)),
      m_cboMealPlansMerge(place<QComboBox>(this, "cboMealPlansMerge", QRect(120, 156, 224, 21)))
{
    setObjectName(QStringLiteral("frmDateConflict"));
    VbControls::setTag(this, QStringLiteral("9228"));
    // No close box: the user answers with OK or Cancel.
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    m_lblTitle->setWordWrap(true);
    m_lblTitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // setChecked sends no clicked signal, so chooseAction does not run here and the controls of
    // both lists are disabled by hand below.
    m_optAction.at(0)->setChecked(true);
    for (int action = 0; action < 4; ++action)
        connect(m_optAction.at(action), &QRadioButton::clicked, this,
                [this, action] { chooseAction(action); });
    for (QWidget* control :
         {static_cast<QWidget*>(m_lblNameDelete), static_cast<QWidget*>(m_cboMealPlansDelete),
          static_cast<QWidget*>(m_lblNameMerge), static_cast<QWidget*>(m_cboMealPlansMerge)})
        control->setEnabled(false);
    helpButton()->setGeometry(8, 220, 77, 21);
    okButton()->setGeometry(190, 220, 77, 21);
    cancelButton()->setGeometry(272, 220, 77, 21);
    fixSize(360, 250);
}

frmDateConflict::~frmDateConflict() = default;

// Without "Date" the dialog ends unseen; the caller then finds its bag without "Action".
void frmDateConflict::readInputs()
{
    flattenCombos({m_cboMealPlansDelete, m_cboMealPlansMerge});
    ::Parameters* bag = parameters();
    if (!bag || !bag->contains(QStringLiteral("Date"))) {
        skipShowing();
        return;
    }
    const QVariant date = bag->Item(QStringLiteral("Date")).Value();
    m_lblTitle->setText(services().text(kTitle, shortDate(date)));
    listPlansOn(date);
}

// A value that is no date gives a statement that cannot run: the lists stay empty.
void frmDateConflict::listPlansOn(const QVariant& date)
{
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    const QString statement =
        services().text(kPlansOnDateStatement, Vb::CStr(basMealPlans::FormatSQLDate(date)));
    // planFound reads its rows through m_search, so the search is kept in a member rather than in
    // this method.
    m_search.reset(application->NewSearch(TW3Lib::twSearchCustom, statement, true));
    if (!m_search)
        return;
    // The signals are connected before StartSearch, so that none sent during that call is lost.
    connect(m_search.get(), &TW3Lib::Search::StartSearchEvent, this,
            &frmDateConflict::searchStarted);
    connect(m_search.get(), &TW3Lib::Search::SearchProgress, this,
            [this](const QVariant&, bool*, qint32 position) { planFound(position); });
    connect(m_search.get(), &TW3Lib::Search::EndSearch, this, &frmDateConflict::searchEnded);
    m_search->StartSearch(true, true);
}

void frmDateConflict::searchStarted()
{
    // Both lists are emptied at each start, so a repeated search does not append to the plans of
    // the one before.
    m_cboMealPlansDelete->clear();
    m_cboMealPlansMerge->clear();
}

// Plans keep the order of the statement; a name that occurs twice is listed twice.
void frmDateConflict::planFound(qint32 position)
{
    const auto row = TW3Lib::ResultRow::at(m_search ? m_search->Results() : nullptr, position);
    if (!row)
        return;
    const QString name = Vb::CStr(row.valueOrNull(QStringLiteral("MealName")));
    const qint32 id = Vb::CLng(row.value(QStringLiteral("ID")));
    for (QComboBox* list : {m_cboMealPlansDelete, m_cboMealPlansMerge}) {
        // The ID travels as item data, which is what storeValues hands back, so two plans of the
        // same name stay distinct.
        list->addItem(name, id);
        // A combo box selects the first item added to it by itself; resetting the index keeps a
        // plan from being chosen unnoticed while the search runs.
        list->setCurrentIndex(-1);
    }
}

// A single plan is chosen for both actions at once.
void frmDateConflict::searchEnded()
{
    // With one plan, index 0 is chosen. With none or with three the index is -1, and storeValues
    // then throws for delete and merge unless the user has picked one.
    for (QComboBox* list : {m_cboMealPlansDelete, m_cboMealPlansMerge})
        list->setCurrentIndex(list->count() == 1 ? 0 : -1);
}

void frmDateConflict::chooseAction(int action)
{
    m_action = action;
    m_lblNameDelete->setEnabled(action == kDeleteAction);
    m_cboMealPlansDelete->setEnabled(action == kDeleteAction);
    m_lblNameMerge->setEnabled(action == kMergeAction);
    m_cboMealPlansMerge->setEnabled(action == kMergeAction);
    // The focus moves after the list is enabled, since a disabled widget does not take it.
    if (action == kDeleteAction)
        m_cboMealPlansDelete->setFocus();
    else if (action == kMergeAction)
        m_cboMealPlansMerge->setFocus();
}

// Delete or merge without a chosen plan ends as cancelled, with only "Action" in the bag.
void frmDateConflict::storeValues()
{
    ::Parameters* bag = parameters();
    if (!bag)
        throw std::runtime_error("no bag for the answer");
    // Clearing drops "Date" as well. Actions 0 and 3 then answer only their number; action 1 with
    // a plan of ID 12 answers "Action" 1 and "OldMealPlanID" 12.
    bag->Clear();
    bag->Add(QStringLiteral("Action"), m_action);
    if (m_action != kDeleteAction && m_action != kMergeAction)
        return;
    const QComboBox* list = m_action == kDeleteAction ? m_cboMealPlansDelete : m_cboMealPlansMerge;
    if (list->currentIndex() < 0)
        throw std::runtime_error("no old plan chosen");
    bag->Add(QStringLiteral("OldMealPlanID"), list->currentData().toInt());
}

} // namespace pnlMealPlans
