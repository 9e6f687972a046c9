/*
 * Shows four radio buttons whose position, 0 to 3, is the value of the letter case. m_chosen
 * follows the checked button through the toggled signal, readInputs checks the one in the options,
 * and storeValues writes m_chosen back to the options and into the parameter bag.
 */
#include "frmCase.h"

#include "FlatButton.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "VbControls.h"

#include <Application.h>
#include <Options.h>

#include <QRadioButton>
#include <stdexcept>

namespace {

constexpr int kCaseCaption = 7412;
constexpr int kCaseFirstOptionText = 7413;
// The layout in pixels (the design's twips divided by 15).
constexpr QSize kCaseWindow(229, 124);
constexpr QSize kCaseOption(213, 17);
constexpr int kCaseOptionStep = 20;
constexpr QRect kCaseOkButton(62, 96, 77, 21);
constexpr QRect kCaseCancelButton(145, 96, 77, 21);

} // namespace

frmCase::frmCase(QWidget* parent) : CommonDialogFrame(0, parent)
{
    VbControls::setTag(this, QString::number(kCaseCaption));
    // The index gives the text and the place: option 3 has text 7416 and starts at 8 + 20 * 3 =
    // 68.
    for (int index = 0; index < 4; ++index) {
        auto* option = new QRadioButton(this);
        option->setObjectName(QStringLiteral("optCase%1").arg(index));
        VbControls::setTag(option, QString::number(kCaseFirstOptionText + index));
        option->setGeometry(QRect(QPoint(8, 8 + kCaseOptionStep * index), kCaseOption));
        connect(option, &QRadioButton::toggled, this, [this, index](bool on) {
            // A change toggles two buttons, one off and one on; only the one going on counts.
            if (on)
                m_chosen = static_cast<qint16>(index);
        });
        m_options[index] = option;
    }
    // Checked after connecting, so there is a choice from the start.
    m_options[0]->setChecked(true);
    okButton()->setGeometry(kCaseOkButton);
    cancelButton()->setGeometry(kCaseCancelButton);
    fixSize(kCaseWindow.width(), kCaseWindow.height());
}

void frmCase::readInputs()
{
    TW3Lib::Application* application = library().application();
    if (!application)
        throw std::runtime_error("no application");
    const qint32 current = application->Options()->CaptureCaseType();
    // The setting indexes an array, so a value outside 0 to 3 is passed over and option 0 stays
    // checked.
    if (current >= 0 && current < 4)
        m_options[current]->setChecked(true);
}

void frmCase::storeValues()
{
    TW3Lib::Application* application = library().application();
    ::Parameters* bag = parameters();
    if (!application || !bag)
        throw std::runtime_error("nowhere to store the case");
    application->Options()->setCaptureCaseType(m_chosen);
    bag->Clear();
    bag->Add(QStringLiteral("Case"), QVariant::fromValue(m_chosen));
}
