/*
 * Edits one equipment line of a recipe: an entry from the equipment list plus notes. readInputs
 * fills the list, clears the choice and then loads the line being edited. A typed name is settled
 * by validateEquipment, which picks a matching entry or offers to create a record, and OK is
 * enabled only while the box shows an entry of the list.
 */
#include "frmAddResource.h"

#include "Application.h"
#include "FlatButton.h"
#include "LeaveChecks.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "TypeAheadCombo.h"
#include "VbControls.h"
#include "basCombos.h"
#include "twEnums.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {
constexpr int kResourceHelp = 1253;
constexpr int kResourceFormTag = 5055;
constexpr int kResourceHeading = 7351;
constexpr int kResourceAddCaption = 7350;
constexpr int kResourceEditCaption = 7352;
constexpr int kResourceNotSaved = 9332;
} // namespace

frmAddResource::frmAddResource(QWidget* parent)
    : RecipeItemDialog(kResourceHelp, parent), m_equipment(new TypeAheadCombo(this)),
      m_notes(makeNotesBox("txtNotes", twips(1980, 1200, 3255, 1155))),
      m_checks(new Panels::LeaveChecks(this))
{
    VbControls::setTag(this, QString::number(kResourceFormTag));
    QLabel* heading = makeLabel("lblTitle", kResourceHeading, twips(120, 120, 5115, 555));
    heading->setWordWrap(true);
    heading->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    makeLabel("lblResource", 7353, twips(120, 840, 1755, 195));
    makeLabel("lblNotes", 15261, twips(120, 1260, 1755, 195));
    m_equipment->setObjectName(QStringLiteral("cboEquipment"));
    m_equipment->setGeometry(twips(1980, 780, 3255, 315));
    m_notes->setTabChangesFocus(false);
    helpButton()->setGeometry(twips(120, 2520, 1155, 315));
    okButton()->setGeometry(twips(2820, 2520, 1155, 315));
    cancelButton()->setGeometry(twips(4080, 2520, 1155, 315));
    okButton()->setEnabledProperty(false);
    connect(m_equipment, &QComboBox::editTextChanged, this, &frmAddResource::enableOk);
    connect(m_equipment, &QComboBox::currentIndexChanged, this, &frmAddResource::enableOk);
    connect(m_notes, &QPlainTextEdit::textChanged, this, &frmAddResource::enableOk);
    // Going to Cancel or Help skips the equipment check, so a half-typed name does not start the
    // creation of a record when the user only wants to leave.
    m_checks->skipFor(cancelButton());
    m_checks->skipFor(helpButton());
    m_checks->add(m_equipment, [this] { return validateEquipment(); });
    fixSize(5325 / 15, 2925 / 15);
}

void frmAddResource::readInputs()
{
    attachFlatLook(m_equipment);
    if (TW3Lib::Application* application = library().application())
        Panels::basCombos::FillCombo(m_equipment, application->Equipment());
    // A combo box selects its first entry when it is filled. Without this reset a new line would
    // open with equipment nobody chose.
    m_equipment->setCurrentIndex(-1);
    readParent();
    // The heading is the same in both modes and was set in the constructor, hence no label and
    // zeros for its texts.
    applyModeTexts(nullptr, kResourceAddCaption, 0, kResourceEditCaption, 0);
    loadChosenLine(m_equipment, QStringLiteral("EquipmentID"), m_notes);
    enableOk();
}

void frmAddResource::focusFirstControl()
{
    focusChosenLine(m_equipment, m_notes);
}

void frmAddResource::enableOk()
{
    okButton()->setEnabledProperty(m_equipment->shownIndex() >= 0);
}

// Returns whether the box may be left. An empty box passes, since OK stays disabled without a
// choice.
bool frmAddResource::validateEquipment()
{
    const QString typed = trimBlanks(m_equipment->currentText());
    bool passed = true;
    if (!typed.isEmpty() && m_equipment->shownIndex() < 0) {
        // This match ignores case: "whisk " is trimmed to "whisk" and selects an existing "Whisk"
        // instead of creating a second record.
        const int exact = m_equipment->findText(typed, Qt::MatchFixedString);
        if (exact >= 0)
            m_equipment->setCurrentIndex(exact);
        else
            passed = addLookupRecord(
                m_equipment, TW3Lib::twItemType::EquipmentResource,
                QStringLiteral("FormAddEquipment"),
                [this, &typed](::Parameters& request, QObject* equipment) {
                    equipment->setProperty("Name", typed); // the dialog opens on the typed name
                    request.Add(QStringLiteral("Equipment"), QVariant::fromValue(equipment));
                    request.Add(QStringLiteral("Parent"), QVariant::fromValue(parentPanel()));
                },
                kResourceNotSaved);
    }
    enableOk();
    return passed;
}

// Confirming can begin while the equipment box still has the focus and its leave check has not
// run, so the check is made here and its result decides whether to go on.
bool frmAddResource::readyToConfirm()
{
    return m_checks->checkFocused();
}

void frmAddResource::storeValues()
{
    answerChosenLine(m_equipment, QStringLiteral("EquipmentID"), m_notes);
}
