/*
 * Collects a custom measure: a unit, how much one of it weighs or holds, its cost and a default
 * flag. readInputs takes "Fluid" from the bag, fills both unit lists from the application's unit
 * list and, when editing, shows the stored values. Changes in the lists and text boxes run
 * updateOkButton, while the event filter switches the cost between a plain and a currency form as
 * the focus comes and goes. The weight is checked by weightLeft, which is registered with
 * LeaveChecks, and storeValues parses the cost before it rewrites the bag.
 */
#include "frmAddCustomMeasure.h"

#include "DesignedControls.h"
#include "FlatButton.h"
#include "LeaveChecks.h"
#include "LibraryContext.h"
#include "LocaleAmounts.h"
#include "Parameters.h"
#include "RecordMode.h"
#include "Variant.h"
#include "VbControls.h"
#include "basCombos.h"
#include "basIngredients.h"

#include <Application.h>
#include <Helper.h>
#include <Options.h>
#include <ResultRow.h>
#include <Results.h>

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <stdexcept>

using Platform::MessageRequest;

using Panels::DesignedControls::place;

namespace {

constexpr qint32 kMeasureHelpContext = 1247;
// Compared with a unit row's "measure" value. fillLists treats every kind except volume as fitting
// a solid, but only mass as able to weigh one.
constexpr qint32 kUnitVolume = 1;
constexpr qint32 kUnitMass = 2;
constexpr int kAmountMaxLength = 15;

} // namespace

frmAddCustomMeasure::frmAddCustomMeasure(QWidget* parent)
    : Panels::DialogFrame(basIngredients::Library(), kMeasureHelpContext, parent),
      m_lblTitle(place<QLabel>(this, "lblTitle", QRect(8, 8, 283, 37), 5051)),
      m_lblName(place<QLabel>(this, "lblName", QRect(8, 56, 97, 13), 12063)),
      m_cboUnits(place<QComboBox>(this, "cboUnits", QRect(112, 52, 181, 21))),
      m_lblWeight(place<QLabel>(this, "lblWeight", QRect(8, 84, 97, 13), 12062)),
      m_txtWeight(place<QLineEdit>(this, "txtWeight", QRect(112, 80, 89, 21))),
      m_cboActual(place<QComboBox>(this, "cboActual", QRect(208, 80, 85, 21))),
      m_lblCost(place<QLabel>(this, "lblCost", QRect(8, 112, 97, 13), 7061)),
      m_txtCost(place<QLineEdit>(this, "txtCost", QRect(112, 108, 89, 21))),
      m_chkDefault(place<QCheckBox>(this, "chkDefault", QRect(112, 140, 177, 17), 2568)),
      m_checks(new Panels::LeaveChecks(this))
{
    VbControls::setTag(this, QStringLiteral("5050"));
    m_lblTitle->setWordWrap(true);
    m_txtWeight->setMaxLength(kAmountMaxLength);
    m_txtCost->setMaxLength(kAmountMaxLength);
    layOut();
    okButton()->setEnabledProperty(false);
    m_txtWeight->installEventFilter(this);
    m_checks->add(m_txtWeight, [this] { return weightLeft(); });
    // Cancel and Help are exempt from the weight check, so a weight that is no number does not
    // hold up a user who wants to leave or read the help.
    m_checks->skipFor(cancelButton());
    m_checks->skipFor(helpButton());
    m_txtCost->installEventFilter(this);
    // QComboBox::activated fires only for a choice by the user, not for an index set in code; that
    // is why readInputs ends with its own call to updateOkButton.
    connect(m_cboUnits, &QComboBox::activated, this, &frmAddCustomMeasure::updateOkButton);
    connect(m_cboActual, &QComboBox::activated, this, &frmAddCustomMeasure::updateOkButton);
    connect(m_txtWeight, &QLineEdit::textChanged, this, &frmAddCustomMeasure::updateOkButton);
    connect(m_txtCost, &QLineEdit::textChanged, this, &frmAddCustomMeasure::updateOkButton);
}

void frmAddCustomMeasure::layOut()
{
    helpButton()->setGeometry(8, 164, 77, 21);
    okButton()->setGeometry(132, 164, 77, 21);
    cancelButton()->setGeometry(216, 164, 77, 21);
    fixSize(299, 192);
}

// A missing "Fluid" (or, when editing, "Unit" or "UnitID") ends the show unseen, as cancelled.
void frmAddCustomMeasure::readInputs()
{
    ::Parameters* bag = parameters();
    if (!bag || !bag->contains(QStringLiteral("Fluid")))
        throw std::runtime_error("the custom measure dialog needs \"Fluid\"");
    // Only the number 1 means a fluid; 0, 2 or another number takes the solid path.
    const bool fluid = Vb::CLng(bag->Item("Fluid").Value()) == 1;
    if (fluid)
        m_lblWeight->setText(services().text(20010));
    const bool editing = RecordMode() == Panels::RecordEdit;
    flattenCombos({m_cboUnits, m_cboActual});
    // Has to run before showEditValues, because it clears both lists and would wipe out the stored
    // unit. When editing, the list of custom units is left empty for that one unit.
    fillLists(fluid, !editing);
    setWindowTitle(services().text(editing ? 2516 : 2514));
    m_lblTitle->setText(services().text(editing ? 2517 : 2515));
    okButton()->setCaption(services().text(editing ? 1037 : 1029));
    if (editing)
        showEditValues(*bag);
    updateOkButton();
}

// One pass over the cached unit list; the list itself is read, never filtered.
void frmAddCustomMeasure::fillLists(bool fluid, bool customUnits)
{
    // Each row is tested for the two lists separately, so it may land in both, in one or in
    // neither.
    TW3Lib::Application* application = library().application();
    TW3Lib::Results* units = application ? application->Conversions() : nullptr;
    if (!units)
        throw std::runtime_error("no unit list");
    const qint32 system = application->Options()->MeasureSystem();
    m_cboActual->clear();
    m_cboUnits->clear();
    for (TW3Lib::ResultRow row = TW3Lib::ResultRow::first(units); row;
         row = TW3Lib::ResultRow::next(units)) {
        const qint32 unitSystem = row.number(QStringLiteral("type"));
        const qint32 kind = row.number(QStringLiteral("measure"));
        const bool volume = kind == kUnitVolume;
        const bool fits = (volume && fluid) || (!volume && !fluid);
        // What one unit of a solid weighs is a mass: a length is no answer to it.
        const bool weighs = fluid ? volume : kind == kUnitMass;
        const QString abbr = Vb::CStr(row.valueOrNull(QStringLiteral("abbr")));
        const qint32 id = row.number(QStringLiteral("id"));
        // The unit must belong to the user's system. For a solid, a row with measure 2 is listed
        // at once, while one with measure 1 is listed only if its include_yn is set.
        if (unitSystem == system && (row.flag(QStringLiteral("include_yn")) || weighs))
            m_cboActual->addItem(abbr, id);
        // One of these three flags is enough to keep a row out of the custom units.
        const bool plain = !row.flag(QStringLiteral("filter_yn")) &&
                           !row.flag(QStringLiteral("include_yn")) &&
                           !row.flag(QStringLiteral("convert_yn"));
        // Rows of system 0 are accepted beside the user's own system, and for them fluid_yn can
        // stand in for a fitting kind. For a fluid, a plain row with type 0 and measure 2 does not
        // fit by kind but is listed if fluid_yn is set; with the user's own type it is not.
        if (customUnits && (unitSystem == system || unitSystem == 0) && plain &&
            (fits || (unitSystem == 0 && row.flag(QStringLiteral("fluid_yn")))))
            m_cboUnits->addItem(abbr, id);
    }
    // Combo boxes select the first entry they receive; clearing that makes the user choose a unit
    // instead of confirming one by accident.
    m_cboActual->setCurrentIndex(-1);
    m_cboUnits->setCurrentIndex(-1);
}

// The unit of a stored measure stays; the other values are each shown when they can be.
void frmAddCustomMeasure::showEditValues(const ::Parameters& bag)
{
    // This is the list's only entry, so storeValues hands the same unit text and id back.
    m_cboUnits->addItem(Vb::CStr(bag.Item(QStringLiteral("Unit")).Value()),
                        Vb::CLng(bag.Item(QStringLiteral("UnitID")).Value()));
    m_cboUnits->setCurrentIndex(0);
    const auto value = [&bag](const char* name) { return bag.valueOr(QLatin1String(name)); };
    if (!Vb::isBlank(value("ActualUnitID")) && Vb::isNumeric(value("ActualUnitID")))
        m_cboActual->setCurrentIndex(
            Panels::basCombos::FindComboItem(m_cboActual, Vb::CLng(value("ActualUnitID"))));
    // Shown without a number test; updateOkButton judges the text afterwards and keeps OK off if
    // it is no number.
    if (!Vb::isBlank(value("Weight")))
        m_txtWeight->setText(Vb::CStr(value("Weight")));
    // The same currency form that costLeft gives a cost typed by the user.
    if (Vb::isNumeric(value("Cost")))
        m_txtCost->setText(LocaleAmounts::currency(Vb::CDbl(value("Cost"))));
    m_chkDefault->setChecked(!Vb::isBlank(value("Default")) && Vb::CBool(value("Default")));
}

// A cost that reads as no number keeps OK off, so OK never fails on it.
void frmAddCustomMeasure::updateOkButton()
{
    const QString cost = m_txtCost->text().trimmed();
    // The actual unit is not part of this test; readyToConfirm asks for it with message 2591.
    okButton()->setEnabledProperty(!cost.isEmpty() && LocaleAmounts::isNumeric(cost) &&
                                   m_cboUnits->currentIndex() >= 0 &&
                                   LocaleAmounts::isNumeric(m_txtWeight->text()));
}

bool frmAddCustomMeasure::readyToConfirm()
{
    // OK can be triggered from the keyboard while the weight box still has the focus, so its check
    // is run here before the boxes are judged.
    if (!m_checks->checkFocused())
        return false;
    qint32 missing = 0;
    if (m_cboUnits->currentIndex() < 0)
        missing = 2589;
    else if (m_txtWeight->text().trimmed().isEmpty())
        missing = 2590;
    else if (m_cboActual->currentIndex() < 0)
        missing = 2591;
    if (missing)
        basIngredients::Services().tell(missing, MessageRequest::Icon::Information);
    return missing == 0;
}

void frmAddCustomMeasure::storeValues()
{
    double cost = 0.0;
    // Parsed before the bag is cleared, so a failure leaves the caller's values in place. The text
    // may be in the currency form written by costLeft, which readNumber has to understand.
    if (!LocaleAmounts::readNumber(m_txtCost->text(), cost))
        throw std::runtime_error("the cost is no number");
    ::Parameters* bag = parameters();
    if (!bag)
        throw std::runtime_error("no bag for the answer");
    bag->Clear();
    bag->Add(QStringLiteral("Unit"), m_cboUnits->currentText());
    bag->Add(QStringLiteral("UnitID"), m_cboUnits->currentData().toInt());
    bag->Add(QStringLiteral("ActualUnit"), m_cboActual->currentText());
    bag->Add(QStringLiteral("ActualUnitID"), m_cboActual->currentData().toInt());
    // The weight goes back as the text typed, while the cost goes back as a number.
    bag->Add(QStringLiteral("Weight"), m_txtWeight->text());
    bag->Add(QStringLiteral("Cost"), cost);
    bag->Add(QStringLiteral("Default"), m_chkDefault->isChecked());
}

void frmAddCustomMeasure::activated()
{
    // The unit of a stored measure is fixed, so editing starts at the weight.
    QWidget* first =
        RecordMode() == Panels::RecordEdit ? static_cast<QWidget*>(m_txtWeight) : m_cboUnits;
    first->setFocus();
}

bool frmAddCustomMeasure::weightLeft()
{
    const QString weight = m_txtWeight->text().trimmed();
    // An empty weight may be left, so the user can move around freely; readyToConfirm is what
    // insists on one, with message 2590.
    if (weight.isEmpty() || LocaleAmounts::isNumeric(weight))
        return true;
    basIngredients::Services().tell(2576, MessageRequest::Icon::Information);
    return false;
}

// Turns the currency form back into a plain number for typing. Text that does not read as a number
// stays untouched, so the user can correct it.
void frmAddCustomMeasure::costEntered()
{
    double value = 0.0;
    if (LocaleAmounts::readNumber(m_txtCost->text(), value))
        m_txtCost->setText(LocaleAmounts::plain(value));
    QTimer::singleShot(0, m_txtCost, &QLineEdit::selectAll); // after the click places the caret
}

void frmAddCustomMeasure::costLeft()
{
    double value = 0.0;
    // Setting the text fires textChanged and so updateOkButton: the currency form must itself pass
    // isNumeric, or leaving the box would turn OK off.
    if (LocaleAmounts::readNumber(m_txtCost->text(), value))
        m_txtCost->setText(LocaleAmounts::currency(value));
}

bool frmAddCustomMeasure::eventFilter(QObject* watched, QEvent* event)
{
    const bool focusIn = event->type() == QEvent::FocusIn;
    if (watched == m_txtCost && focusIn)
        costEntered();
    else if (watched == m_txtCost && event->type() == QEvent::FocusOut)
        costLeft();
    else if (watched == m_txtWeight && focusIn)
        QTimer::singleShot(0, m_txtWeight, &QLineEdit::selectAll);
    // The event is passed on instead of being consumed, because the boxes need their own focus
    // handling to show the caret.
    return Panels::DialogFrame::eventFilter(watched, event);
}
