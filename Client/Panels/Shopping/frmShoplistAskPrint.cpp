/*
 * Builds a dialog with three exclusive layouts and a box for storing the suppliers, and answers
 * with the choice. The index of an option is used throughout: it selects the row of the design
 * table, the button in m_optType, the value kept in m_selected and the "PrintingType" answered.
 * User clicks go through choose, which also switches the box on or off; code that checks a button
 * itself has to call choose too.
 */
#include "frmShoplistAskPrint.h"

#include "basShopping.h"

#include <DesignedControls.h>
#include <FlatButton.h>
#include <Parameters.h>
#include <VbControls.h>

#include <QCheckBox>
#include <QLabel>
#include <QPalette>
#include <QRadioButton>
#include <stdexcept>

using Panels::DesignedControls::place;

namespace {

constexpr qint32 kAskPrintHelp = 1265;
constexpr int kAskPrintWidth = 505;

struct AskPrintOption
{
    int top;
    qint32 caption;
    qint32 explanation;
};
// The order is part of the answer: the index of an entry becomes "PrintingType", so moving entries
// changes what the caller receives.
constexpr AskPrintOption kAskPrintOptions[] = {
    {76, 8138, 8225}, {140, 8139, 8227}, {204, 8140, 8226}};

} // namespace

namespace pnlShopping {

frmShoplistAskPrint::frmShoplistAskPrint(QWidget* parent)
    : Panels::DialogFrame(basShopping::Library(), kAskPrintHelp, parent),
      m_chkSave(place<QCheckBox>(this, "chkSave", QRect(34, 268, 457, 29), 8228))
{
    setObjectName(QStringLiteral("frmShoplistAskPrint"));
    VbControls::setTag(this, QStringLiteral("8223"));
    auto* band = place<QWidget>(this, "pbxTop", QRect(0, 0, kAskPrintWidth, 64));
    QPalette window = band->palette();
    window.setColor(QPalette::Window, palette().color(QPalette::Window).lighter(108));
    band->setPalette(window);
    band->setAutoFillBackground(true);
    // The labels are children of the dialog and not of the band, so the band has to lie behind
    // them or it would cover the title.
    band->lower();
    // Row 63 is the last pixel row of the 64 high band, so the line closes it off at the bottom.
    Panels::DesignedControls::rule(this, "linTop", QRect(0, 63, kAskPrintWidth, 1));
    auto* title = place<QLabel>(this, "lblTitle", QRect(9, 8, 440, 15), 8223);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    auto* description = place<QLabel>(this, "lblTitleDesc", QRect(24, 24, 440, 34), 8224);
    description->setWordWrap(true);
    const char* optionNames[] = {"optType0", "optType1", "optType2"};
    const char* explanationNames[] = {"Label2", "Label3", "Label9"};
    for (int type = 0; type < 3; ++type) {
        const AskPrintOption& shown = kAskPrintOptions[type];
        m_optType[type] = place<QRadioButton>(this, optionNames[type],
                                              QRect(12, shown.top, 480, 19), shown.caption);
        m_optType[type]->setFont(bold);
        // The text starts 20 below its button: for the first option the button takes 76 to 94 and
        // the text 96 to 131, which leaves a gap before the next option at 140.
        auto* explanation = place<QLabel>(this, explanationNames[type],
                                          QRect(30, shown.top + 20, 460, 36), shown.explanation);
        explanation->setWordWrap(true);
        explanation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The clicked signal comes from the user and not from setChecked. The type is captured by
        // value because the loop variable is gone when the click arrives.
        connect(m_optType[type], &QRadioButton::clicked, this, [this, type] { choose(type); });
    }
    Panels::DesignedControls::rule(this, "linNav", QRect(0, 310, kAskPrintWidth, 1));
    helpButton()->setGeometry(8, 318, 77, 21);
    okButton()->setGeometry(340, 318, 77, 21);
    cancelButton()->setGeometry(420, 318, 77, 21);
    fixSize(kAskPrintWidth, 348);
    // Matches the initial m_selected of 0, so button, box and member agree before readInputs has
    // run.
    m_optType[0]->setChecked(true);
    m_chkSave->setEnabled(false);
}

// Whatever layout the caller's bag names, the list's own layout is offered first.
void frmShoplistAskPrint::readInputs()
{
    // Called directly because setChecked below emits no clicked signal; without it m_selected
    // could keep the type of an earlier choice.
    choose(0);
    m_optType[0]->setChecked(true);
}

// The box keeps its tick while the list's own layout, which stores nothing, is chosen.
void frmShoplistAskPrint::choose(int type)
{
    m_selected = type;
    m_chkSave->setEnabled(type != 0);
}

void frmShoplistAskPrint::storeValues()
{
    ::Parameters* bag = parameters();
    // Checked before the bag is touched, as there is nowhere to put the answer without one.
    if (!bag)
        throw std::runtime_error("the print choice has no bag to answer in");
    bag->Clear();
    bag->Add(QStringLiteral("PrintingType"), static_cast<qint32>(m_selected));
    // The tick is answered as it stands. After ticking under type 1 and going back to type 0,
    // "Save" is still true, so it has to be read together with "PrintingType".
    bag->Add(QStringLiteral("Save"), m_chkSave->isChecked());
}

} // namespace pnlShopping
