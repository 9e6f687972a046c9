// The quantity, weight and cost boxes of UnitsForm: what the host's members write and read,
// how typed text is checked and formatted, and the total.
#include "UnitsForm.h"

#include "Application.h"
#include "Conversion.h"
#include "Helper.h"
#include "LibraryContext.h"
#include "LocaleAmounts.h"
#include "MessageSink.h"
#include "Quantities.h"
#include "Swallowed.h"
#include "Variant.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>
#include <exception>

namespace {

constexpr int kWeightNotNumber = 2576;
constexpr int kUnroundedPlaces = 6; // a small amount ("1/1000") is not rounded to nothing

// An empty text passes too, as the loop finds nothing to refuse, so callers rule it out first.
// With "./," allowed, "1/2" passes while "1 1/2" fails on its space.
bool onlyCharacters(const QString& text, const QString& allowed)
{
    for (const QChar character : text) {
        if (!character.isDigit() && !allowed.contains(character))
            return false;
    }
    return true;
}

QString valueText(const QVariant& value)
{
    return Vb::isBlank(value) ? QString() : Vb::CStr(value);
}

} // namespace

// The second argument is the number of places kept. Both the total and the choice between singular
// and plural unit names rest on this value.
double UnitsForm::quantityValue() const
{
    return TW3Lib::basServer::ParseQuantity(m_txtQuantity->text(), 2);
}

// A text that is not a plain number passes only when it is a readable, positive fraction:
// "/", "1/0" and ".." are made of the accepted characters but are no quantity.
bool UnitsForm::IsQuantityValid() const
{
    const QString text = m_txtQuantity->text().trimmed();
    if (text.isEmpty())
        return false;
    // With KitchenQuantities the application's reader decides alone, so the character test below
    // does not apply and a text with a space such as "1 1/2" can pass.
    if (m_kitchenQuantities)
        return TW3Lib::basServer::ParseQuantity(text, kUnroundedPlaces) > 0;
    double value = 0.0;
    // A plain number is settled here: "0" and "-1" are refused without reaching the fraction
    // check. "1/2" is no plain number, consists of accepted characters and reads as 0.5, so it
    // passes below.
    if (LocaleAmounts::readNumber(text, value))
        return value > 0;
    return onlyCharacters(text, QStringLiteral("./,")) && quantityValue() > 0;
}

bool UnitsForm::IsCostValid() const
{
    const QString text = m_txtCost->text().trimmed();
    if (text.isEmpty())
        return false;
    double value = 0.0;
    if (LocaleAmounts::readNumber(text, value))
        return value > 0;
    // A text of digits and separators that readNumber cannot read still passes. The total stays
    // empty for it, because totalText needs a readable number.
    return onlyCharacters(text, QStringLiteral(",."));
}

// Takes the cost as a text because the two faces keep it in different places: the cost box for
// input, the cost label for information. A cost of 2.50 with the quantity "1/2" gives 1.25 in
// currency form.
QString UnitsForm::totalText(const QString& costText) const
{
    double cost = 0.0;
    if (!LocaleAmounts::readNumber(costText, cost))
        return QString();
    return LocaleAmounts::currency(cost * quantityValue());
}

void UnitsForm::updateTotal()
{
    // Both boxes must hold something, or the total is emptied rather than worked out from a
    // missing amount. Only the input face's total is written; setQuantity and setCost write the
    // information label themselves.
    const bool both =
        !m_txtQuantity->text().trimmed().isEmpty() && !m_txtCost->text().trimmed().isEmpty();
    m_txtTotal->setText(both ? totalText(m_txtCost->text()) : QString());
}

// The host gets the text as typed, so "1/2" arrives as that text and not as 0.5.
QVariant UnitsForm::Quantity() const
{
    return m_txtQuantity->text();
}

void UnitsForm::setQuantity(const QVariant& value)
{
    m_txtQuantity->setText(valueText(value));
    const auto showAmounts = [&] {
        updateTotal();
        // isVisibleTo asks whether the label would show if the form did, so the information face
        // is also filled while the form itself is still hidden.
        if (!m_lblInfoQuantity->isVisibleTo(this))
            return;
        if (m_cboUnits->currentIndex() < 0) {
            m_lblInfoQuantity->clear();
            m_lblInfoTotal->clear();
            return;
        }
        const std::unique_ptr<TW3Lib::Conversion> unit = readConversion(UnitID());
        const QString text = valueText(value);
        // Only a value equal to 1 takes the abbreviation; 2, for example, takes the plural name.
        const bool one = Vb::isNumeric(value) && Vb::CDbl(value) == 1.0;
        if (unit)
            m_lblInfoQuantity->setText(text + QLatin1Char(' ') +
                                       (one ? unit->Abbr() : unit->Plural()));
        m_lblInfoTotal->setText(totalText(m_lblInfoCost->text()));
    };
    Platform::guardLoadStep("show the quantity and total",
                            "the information labels keep their last text", showAmounts);
}

// Empty, unreadable and zero weights share one answer, a 16-bit 0, while other weights come back
// as a double. A host that looks at the variant's type meets both.
QVariant UnitsForm::Weight() const
{
    double weight = 0.0;
    if (!LocaleAmounts::readNumber(m_txtWeight->text(), weight) || weight == 0.0)
        return QVariant::fromValue<qint16>(0);
    return weight;
}

void UnitsForm::setWeight(const QVariant& value)
{
    m_txtWeight->setText(valueText(value));
    if (!m_lblInfoWeight->isVisibleTo(this))
        return;
    // The label takes the actual unit selected at this moment, so on the information face the
    // actual unit has to be chosen before the weight is set.
    const QString text = valueText(value);
    m_lblInfoWeight->setText(text.isEmpty() ? QString()
                                            : text + QLatin1Char(' ') + m_cboActual->currentText());
}

QVariant UnitsForm::Cost() const
{
    double cost = 0.0;
    if (!LocaleAmounts::readNumber(m_txtCost->text(), cost))
        return QVariant::fromValue<qint16>(0);
    return cost;
}

void UnitsForm::setCost(const QVariant& value)
{
    const QString text = valueText(value);
    double cost = 0.0;
    // A readable cost is shown in currency form; another text stays in the box as it was given.
    if (!text.isEmpty() && LocaleAmounts::readNumber(text, cost))
        m_txtCost->setText(LocaleAmounts::currency(cost));
    else
        m_txtCost->setText(text);
    updateTotal();
    if (m_lblInfoCost->isVisibleTo(this)) {
        // The label gets the value's own text, not the currency form. setQuantity later reads this
        // label back to work out the total, so it has to stay readable as a number.
        m_lblInfoCost->setText(text);
        m_lblInfoTotal->setText(totalText(text));
    }
}

// The units are listed anew for the quantity (singular or plural); the chosen one stays chosen,
// with its weight and cost, also while the quantity is being typed again.
void UnitsForm::onQuantityChanged()
{
    const auto refresh = [&] {
        // The choice is remembered first, because refilling the list leaves it without a
        // selection. It is also passed on as the kept unit, so that the filter cannot drop it.
        const qint32 chosen = UnitID();
        fillUnitList(true, m_chkCustom->isChecked(), chosen);
        if (chosen > 0) {
            // Without the blocker, selecting the unit again would run onUnitSelected, which
            // empties the weight of a convertible unit or takes weight and cost from the
            // ingredient's measure over what the user typed.
            const QSignalBlocker sameUnit(m_cboUnits);
            FindUnit(Unit, chosen);
        }
        updateTotal();
        if (m_ingredient)
            fillOrEmptyActualList();
    };
    Platform::guardLoadStep("refresh the units after a quantity change",
                            "the unit lists keep their last filter; the change is still told",
                            refresh);
    if (m_eventsEnabled) {
        Q_EMIT SetButtons();
        Q_EMIT QuantityChanged();
    }
}

void UnitsForm::onWeightChanged()
{
    // This comes before the events test so that the actual list also follows a weight written
    // while events are paused, as happens when a unit is picked.
    if (m_ingredient)
        fillOrEmptyActualList();
    if (!m_eventsEnabled)
        return;
    Q_EMIT SetButtons();
    const QPointer<UnitsForm> self(this);
    if (checkWeight() && self)
        Q_EMIT WeightChanged();
}

// A weight that is not a number is refused with a message, and the box is emptied.
bool UnitsForm::checkWeight()
{
    const QString text = m_txtWeight->text().trimmed();
    if (text.isEmpty() || LocaleAmounts::isNumeric(text))
        return true;
    // Showing the message takes the focus from the weight box, and focusLeft then calls this check
    // again. The flag keeps that second call from showing a second message.
    if (m_refusingWeight)
        return false; // the message about this text is up
    m_refusingWeight = true;
    Resource::Helper* helper = library().helper();
    Platform::MessageRequest message;
    message.text = helper ? helper->Translate(kWeightNotNumber) : QString();
    message.icon = Platform::MessageRequest::Icon::Information;
    // The form may be destroyed while the message is up, so self is tested before the next member
    // is touched.
    const QPointer<UnitsForm> self(this);
    Platform::MessageSink::show(message);
    if (!self)
        return false;
    // The flag is dropped before the box is emptied; the change this causes passes the check,
    // because an empty text is accepted.
    m_refusingWeight = false;
    m_txtWeight->setFocus();
    m_txtWeight->clear();
    return false;
}

// A cost that is no number only empties the total and asks the host to look at its buttons.
void UnitsForm::onCostChanged()
{
    // The total is brought up to date before the events test, so it also follows a cost set while
    // events are paused.
    updateTotal();
    if (!m_eventsEnabled)
        return;
    Q_EMIT SetButtons();
    if (LocaleAmounts::isNumeric(m_txtCost->text()))
        Q_EMIT CostChanged();
}

// The counterpart of costFocusIn: the cost stands in currency form while the box is not being
// edited and as a plain number while it is. A text that cannot be read stays unchanged in both
// directions.
void UnitsForm::formatCost()
{
    double cost = 0.0;
    if (LocaleAmounts::readNumber(m_txtCost->text(), cost))
        m_txtCost->setText(LocaleAmounts::currency(cost));
}

void UnitsForm::costFocusIn()
{
    double cost = 0.0;
    if (LocaleAmounts::readNumber(m_txtCost->text(), cost))
        m_txtCost->setText(LocaleAmounts::plain(cost));
    // Selecting is queued because a mouse click that brings the focus places the cursor
    // afterwards, which would undo a selection made right now.
    QMetaObject::invokeMethod(m_txtCost, "selectAll", Qt::QueuedConnection);
}

bool UnitsForm::leaveAllowed(QLineEdit* box) const
{
    if (box == m_txtQuantity && m_kitchenQuantities)
        return true; // the host checks it
    const QString text = box->text().trimmed();
    // A numeric text may be left whatever its value, so "0" does not hold the focus even though
    // IsQuantityValid answers false for it.
    if (text.isEmpty() || LocaleAmounts::isNumeric(text))
        return true;
    return box == m_txtQuantity ? IsQuantityValid() : IsCostValid();
}

// The box is also the timer's context object, so the delayed call is dropped if the box is
// destroyed first.
void UnitsForm::refuseLeaving(QLineEdit* box)
{
    QApplication::beep();
    // The focus is already moving: it comes back once the move is done.
    QTimer::singleShot(0, box, [box] { box->setFocus(); });
}

void UnitsForm::focusLeft(QObject* box)
{
    if (box == m_txtWeight) {
        // The weight box is not held by refuseLeaving; checkWeight shows its own message, brings
        // the focus back and empties the box.
        checkWeight();
    } else if (box == m_txtQuantity || box == m_txtCost) {
        auto* textBox = static_cast<QLineEdit*>(box);
        if (!leaveAllowed(textBox))
            refuseLeaving(textBox);
        else if (box == m_txtCost)
            formatCost();
    }
}

void UnitsForm::keyReleased(QObject* box, QKeyEvent* event)
{
    // The weight is handled at each key release, the other two boxes only for Delete. Quantity and
    // cost share one handler because the total depends on both.
    if (box == m_txtWeight)
        onWeightChanged();
    else if ((box == m_txtQuantity || box == m_txtCost) && event->key() == Qt::Key_Delete)
        onCostChanged();
}
