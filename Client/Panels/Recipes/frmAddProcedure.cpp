/*
 * Lets the user write or change one step of a recipe's procedure and hands the text back through
 * the caller's bag. The constructor ties each text change to enableOk, and readInputs then sets
 * the texts for the mode and loads the given step. Both enableOk and storeValues trim the text in
 * the same way, so the button and the answer agree on what counts as empty.
 */
#include "frmAddProcedure.h"

#include "FlatButton.h"
#include "Parameters.h"
#include "Variant.h"
#include "VbControls.h"
#include "basPanels.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <stdexcept>

namespace {
constexpr int kProcedureHelp = 1252;
constexpr int kProcedureFormTag = 5055;
constexpr int kProcedureHeadingTag = 8120;
constexpr int kProcedureStepLabel = 7189;
constexpr int kProcedureAddCaption = 7185;
constexpr int kProcedureAddHeading = 7186;
constexpr int kProcedureEditCaption = 7187;
constexpr int kProcedureEditHeading = 7188;
} // namespace

frmAddProcedure::frmAddProcedure(QWidget* parent)
    : RecipeItemDialog(kProcedureHelp, parent),
      m_title(makeLabel("lblTitle", kProcedureHeadingTag, twips(120, 120, 6675, 555))),
      m_text(makeNotesBox("txtName", twips(1680, 780, 5115, 1155)))
{
    VbControls::setTag(this, QString::number(kProcedureFormTag));
    m_title->setWordWrap(true);
    m_title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    makeLabel("lblName", kProcedureStepLabel,
              twips(120, 780, 1515, 195)); // wider than designed: the text is ours
    // The Tab key types a tab into the step here instead of moving to the next control.
    m_text->setTabChangesFocus(false);
    helpButton()->setGeometry(twips(120, 2100, 1155, 315));
    okButton()->setGeometry(twips(4380, 2100, 1155, 315));
    cancelButton()->setGeometry(twips(5640, 2100, 1155, 315));
    okButton()->setEnabledProperty(false);
    connect(m_text, &QPlainTextEdit::textChanged, this, &frmAddProcedure::enableOk);
    // Twips at 15 to the pixel: the window becomes 459 by 167 pixels.
    fixSize(6885 / 15, 2505 / 15);
}

void frmAddProcedure::readInputs()
{
    applyModeTexts(m_title, kProcedureAddCaption, kProcedureAddHeading, kProcedureEditCaption,
                   kProcedureEditHeading);
    if (::Parameters* bag = parameters()) {
        const QVariant given = bag->valueOr(QStringLiteral("Text"));
        if (!Vb::isNull(given))
            m_text->setPlainText(Vb::CStr(given));
    }
    // Sets the button even when the bag gave no text and no change signal came.
    enableOk();
}

void frmAddProcedure::enableOk()
{
    okButton()->setEnabledProperty(!trimBlanks(m_text->toPlainText()).isEmpty());
}

void frmAddProcedure::focusFirstControl()
{
    m_text->setFocus();
    Panels::basPanels::SelectText(m_text);
}

void frmAddProcedure::storeValues()
{
    const QString step = trimBlanks(m_text->toPlainText());
    ::Parameters* bag = parameters();
    if (step.isEmpty() || !bag)
        throw std::runtime_error("no step text"); // ends as cancelled, the bag untouched
    // The text is already copied and checked, so the caller's entries are dropped only once there
    // is an answer to replace them.
    bag->Clear();
    bag->Add(QStringLiteral("Text"), step);
}
