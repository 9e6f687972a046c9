/*
 * Edits one technique line of a recipe: a technique from a sorted list plus notes. The list is
 * filled by a search whose signals drive searchStarted and rowFound, one entry for each row
 * reported. readInputs runs that search before it loads the chosen line, because a stored
 * technique can be selected only once its entry is in the list. The search object is a member, as
 * rowFound reads its results while it runs.
 */
#include "frmAddTechnique.h"

#include "Application.h"
#include "FlatButton.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "ResultRow.h"
#include "Results.h"
#include "Search.h"
#include "SortedComboBox.h"
#include "Swallowed.h"
#include "Variant.h"
#include "VbControls.h"
#include "twEnums.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <exception>

namespace {
constexpr int kTechniqueHelp = 1254;
constexpr int kTechniqueFormTag = 5055;
constexpr int kTechniqueHeadingTag = 8120;
constexpr int kTechniqueAddCaption = 7354;
constexpr int kTechniqueAddHeading = 7355;
constexpr int kTechniqueEditCaption = 7356;
constexpr int kTechniqueEditHeading = 7357;
constexpr int kTechniqueWidth = 355;
constexpr int kTechniqueHeight = 195;
constexpr qint32 kTechniqueStatement = 40810;
} // namespace

frmAddTechnique::frmAddTechnique(QWidget* parent)
    : RecipeItemDialog(kTechniqueHelp, parent),
      m_title(makeLabel("lblTitle", kTechniqueHeadingTag, QRect(8, 8, 339, 32))),
      m_techniques(new SortedComboBox(this)),
      m_notes(makeNotesBox("txtNotes", QRect(112, 76, 235, 78)))
{
    VbControls::setTag(this, QString::number(kTechniqueFormTag));
    m_title->setWordWrap(true);
    m_title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    makeLabel("lblTechnique", 7358, QRect(8, 51, 100, 16));
    makeLabel("lblNotes", 15261, QRect(8, 79, 100, 16));
    m_techniques->setObjectName(QStringLiteral("cboTechniques"));
    m_techniques->setSorted(true);
    m_techniques->setGeometry(112, 47, 235, 22);
    m_notes->setTabChangesFocus(false);
    helpButton()->setGeometry(8, 166, 77, 21);
    okButton()->setGeometry(188, 166, 77, 21);
    cancelButton()->setGeometry(270, 166, 77, 21);
    okButton()->setEnabledProperty(false);
    connect(m_techniques, &QComboBox::currentIndexChanged, this, &frmAddTechnique::enableOk);
    connect(m_notes, &QPlainTextEdit::textChanged, this, &frmAddTechnique::enableOk);
    fixSize(kTechniqueWidth, kTechniqueHeight);
}

// Defined here, where Search.h is included, so that the full type of the search is known when it
// is destroyed.
frmAddTechnique::~frmAddTechnique() = default;

void frmAddTechnique::loadTechniques()
{
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    m_search.reset(
        application->NewSearch(TW3Lib::twSearchCustom, services().text(kTechniqueStatement), true));
    if (!m_search)
        return; // the list stays empty and only Cancel is left
    // The signals are connected before StartSearch, or rows reported during that call would be
    // missed.
    connect(m_search.get(), &TW3Lib::Search::StartSearchEvent, this,
            &frmAddTechnique::searchStarted);
    connect(m_search.get(), &TW3Lib::Search::SearchProgress, this, &frmAddTechnique::rowFound);
    // Undoes the stop on repainting made in searchStarted; the list would stay frozen on screen
    // without it.
    connect(m_search.get(), &TW3Lib::Search::EndSearch, this,
            [this] { m_techniques->setUpdatesEnabled(true); });
    m_search->StartSearch(true, true);
}

// Repainting is held back while rows come in, so the list is not redrawn for each entry. Clearing
// it keeps a repeated search from doubling the entries.
void frmAddTechnique::searchStarted(qint32)
{
    m_techniques->setUpdatesEnabled(false);
    m_techniques->clear();
}

void frmAddTechnique::rowFound(const QVariant&, bool*, qint32 progress)
{
    TW3Lib::Results* rows = m_search ? m_search->Results() : nullptr;
    // The progress number serves as the position of the new row in the results. A position without
    // a row is passed over.
    const auto row = TW3Lib::ResultRow::at(rows, progress);
    if (!row)
        return;
    const QSignalBlocker quiet(m_techniques); // the first entry is no choice of the user
    m_techniques->AddItem(Vb::CStr(row.value(QStringLiteral("Name"))),
                          Vb::CLng(row.value(QStringLiteral("ID"))));
    // Adding to an empty combo box selects the new entry, so the choice is taken back while the
    // signals are still blocked.
    m_techniques->setCurrentIndex(-1);
}

void frmAddTechnique::readInputs()
{
    attachFlatLook(m_techniques);
    // A failure while loading is caught here, and the dialog still opens with the entries it has.
    Platform::guardLoadStep("load the techniques", "the entries read so far stay",
                            [&] { loadTechniques(); });
    m_techniques->setCurrentIndex(-1);
    applyModeTexts(m_title, kTechniqueAddCaption, kTechniqueAddHeading, kTechniqueEditCaption,
                   kTechniqueEditHeading);
    loadChosenLine(m_techniques, QStringLiteral("TechniqueID"), m_notes);
    // The list's signals were blocked during loading, so the button is brought up to date once at
    // the end.
    enableOk();
}

void frmAddTechnique::focusFirstControl()
{
    focusChosenLine(m_techniques, m_notes);
}

void frmAddTechnique::enableOk()
{
    // Notes alone do not enable OK; a technique must be selected, which also means storeValues has
    // an entry to answer with.
    okButton()->setEnabledProperty(m_techniques->currentIndex() >= 0);
}

void frmAddTechnique::storeValues()
{
    answerChosenLine(m_techniques, QStringLiteral("TechniqueID"), m_notes);
}
