/*
 * Collects the texts and flags of a unit of measure on a single page. readInputs sets the captions
 * and then fills the boxes from the bag; storeValues empties that bag and writes the answer under
 * the same names, with "Name" first as readInputs demands. Nothing here turns OK off while the
 * user types, so readyToConfirm is where empty texts are caught.
 */
#include "frmAddConversion.h"

#include "DesignedControls.h"
#include "FlatButton.h"
#include "Parameters.h"
#include "RecordMode.h"
#include "basIngredients.h"

#include <Swallowed.h>
#include <Variant.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <stdexcept>

using Panels::DesignedControls::place;
using Platform::MessageRequest;

namespace {

constexpr qint32 kUnitHelpContext = 1052;
// QLineEdit applies this limit to text set by code too, so a longer value from the bag shows only
// its first 15 characters.
constexpr int kUnitTextMaxLength = 15;

} // namespace

frmAddConversion::frmAddConversion(QWidget* parent)
    : Panels::DialogFrame(basIngredients::Library(), kUnitHelpContext, parent),
      m_lblTitle(place<QLabel>(this, "lblTitle", QRect(8, 8, 281, 37))),
      m_txtName(place<QLineEdit>(this, "txtName", QRect(112, 52, 181, 21))),
      m_txtPlural(place<QLineEdit>(this, "txtPlural", QRect(112, 80, 181, 21))),
      m_txtAbbr(place<QLineEdit>(this, "txtAbbr", QRect(112, 108, 181, 21))),
      m_chkFluid(place<QCheckBox>(this, "chkFluid", QRect(112, 140, 177, 17), 12067)),
      m_chkAbstract(place<QCheckBox>(this, "chkAbstract", QRect(112, 164, 177, 17), 12068))
{
    place<QLabel>(this, "lblName", QRect(8, 56, 97, 13), 11029);
    place<QLabel>(this, "lblPlural", QRect(8, 84, 97, 13), 12059);
    place<QLabel>(this, "lblAbbr", QRect(8, 112, 97, 13), 12060);
    m_lblTitle->setWordWrap(true);
    for (QLineEdit* box : {m_txtName, m_txtPlural, m_txtAbbr})
        box->setMaxLength(kUnitTextMaxLength);
    layOut();
}

void frmAddConversion::layOut()
{
    helpButton()->setGeometry(8, 188, 77, 21);
    okButton()->setGeometry(132, 188, 77, 21);
    cancelButton()->setGeometry(216, 188, 77, 21);
    fixSize(299, 215);
}

// In a mode other than add or edit, the window title, the heading and the OK caption stay as they
// are.
void frmAddConversion::showCaptions()
{
    const int mode = RecordMode();
    if (mode != Panels::RecordAdd && mode != Panels::RecordEdit)
        return;
    const bool editing = mode == Panels::RecordEdit;
    setWindowTitle(services().text(editing ? 12049 : 12047));
    m_lblTitle->setText(services().text(editing ? 12050 : 12048));
    okButton()->setCaption(services().text(editing ? 1037 : 1029));
}

// A first entry that is not "Name" ends the show unseen, as cancelled; an entry missing after
// it leaves its box as it is.
void frmAddConversion::readInputs()
{
    // Comes before the bag is looked at, so a show with an empty bag still gets its captions.
    showCaptions();
    ::Parameters* bag = parameters();
    if (!bag || bag->Count() == 0)
        return;
    if (bag->Item(1).Name() != QLatin1String("Name"))
        throw std::runtime_error("the unit dialog needs \"Name\" first");
    m_txtName->setText(Vb::CStr(bag->Item(1).Value()));
    const std::pair<const char*, QLineEdit*> texts[] = {{"Plural", m_txtPlural},
                                                        {"Abbr", m_txtAbbr}};
    for (const auto& [name, box] : texts) {
        if (bag->contains(QString::fromLatin1(name)))
            box->setText(Vb::CStr(bag->Item(QString::fromLatin1(name)).Value()));
    }
    const std::pair<const char*, QCheckBox*> flags[] = {{"Fluid", m_chkFluid},
                                                        {"Abstract", m_chkAbstract}};
    // Each flag is read in a guarded step of its own, so a bad "Fluid" does not keep "Abstract"
    // from being read. A missing flag reads as false through the default given to valueOr.
    for (const auto& [name, box] : flags)
        Platform::guardLoadStep(
            "read a flag of the unit dialog", "a value that is no Boolean leaves the box clear",
            [&] { box->setChecked(Vb::CBool(bag->valueOr(QLatin1String(name), false))); });
}

void frmAddConversion::activated()
{
    // Editing starts at the plural and adding at the name; selecting the whole text lets the first
    // key typed replace it.
    QLineEdit* first = RecordMode() == Panels::RecordEdit ? m_txtPlural : m_txtName;
    first->setFocus();
    first->selectAll();
}

// Checks the boxes from top to bottom and stops at the first one that is empty or holds only
// spaces. With a name but neither plural nor abbreviation, the user sees message 12077 and not
// 12078.
bool frmAddConversion::readyToConfirm()
{
    const std::pair<QLineEdit*, qint32> required[] = {
        {m_txtName, 12076}, {m_txtPlural, 12077}, {m_txtAbbr, 12078}};
    for (const auto& [box, message] : required) {
        if (box->text().trimmed().isEmpty()) {
            // The window title passed on is the one showCaptions chose, so it differs between
            // adding and editing.
            services().titled(windowTitle()).tell(message, MessageRequest::Icon::Information);
            return false;
        }
    }
    return true;
}

void frmAddConversion::storeValues()
{
    ::Parameters* bag = parameters();
    // Tested before anything is written, since the answer has nowhere else to go.
    if (!bag)
        throw std::runtime_error("no bag for the answer");
    bag->Clear();
    // The texts go back as typed: readyToConfirm trims only for its test, so outer spaces are
    // still there for the caller.
    bag->Add(QStringLiteral("Name"), m_txtName->text());
    bag->Add(QStringLiteral("Plural"), m_txtPlural->text());
    bag->Add(QStringLiteral("Abbr"), m_txtAbbr->text());
    bag->Add(QStringLiteral("Fluid"), m_chkFluid->isChecked());
    bag->Add(QStringLiteral("Abstract"), m_chkAbstract->isChecked());
}
