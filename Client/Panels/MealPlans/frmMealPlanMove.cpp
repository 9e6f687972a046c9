/*
 * Asks for a new date for one day of a plan and has the plan move that day. readInputs shows the
 * day from the bag in a box the user cannot edit; the other box starts empty, and its changes run
 * updateOkButton. runOperation and targetDate then read the dates back from the boxes, not from
 * the bag.
 */
#include "frmMealPlanMove.h"

#include "DesignedControls.h"
#include "FlatButton.h"
#include "Parameters.h"
#include "VbControls.h"

#include <DateBox.h>
#include <MealPlan.h>
#include <basServer.h>

#include <QLabel>

using Panels::DesignedControls::place;

namespace {

constexpr qint32 kMoveHelpContext = 2093;

QDate dayOf(const QVariant& value)
{
    return TW3Lib::basServer::toDateTime(value).date();
}

} // namespace

namespace pnlMealPlans {

frmMealPlanMove::frmMealPlanMove(QWidget* parent)
    : MealPlanDateDialog(kMoveHelpContext, parent),
      m_lblTitle(place<QLabel>(this, "lblTitle", QRect(8, 8, 304, 44), 9269)),
      m_lblDate(place<QLabel>(this, "lblDate", QRect(8, 64, 100, 13), 9270)),
      m_dbxFrom(place<kvcmctl1::DateBox>(this, "dbxFrom", QRect(112, 60, 200, 21))),
      m_lblTo(place<QLabel>(this, "Label1", QRect(8, 92, 100, 13), 9271)),
      m_dbxTo(place<kvcmctl1::DateBox>(this, "dbxTo", QRect(112, 88, 200, 21)))
{
    setObjectName(QStringLiteral("frmMealPlanMove"));
    VbControls::setTag(this, QStringLiteral("9267"));
    m_lblTitle->setWordWrap(true);
    m_lblTitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_dbxFrom->setLocked(true);
    m_dbxFrom->setEnabledProperty(false);
    setUpDateBox(m_dbxFrom);
    setUpDateBox(m_dbxTo);
    // Both calendars begin their weeks on the same day.
    m_dbxTo->setFirstDayOfWeek(m_dbxFrom->FirstDayOfWeek());
    connect(m_dbxTo, &kvcmctl1::DateBox::DateChange, this, &frmMealPlanMove::updateOkButton);
    helpButton()->setGeometry(8, 124, 77, 21);
    okButton()->setGeometry(152, 124, 77, 21);
    cancelButton()->setGeometry(235, 124, 77, 21);
    okButton()->setEnabledProperty(false);
    fixSize(320, 154);
}

// Without a plan or its day the dialog ends unseen and the bag stays as it was.
void frmMealPlanMove::readInputs()
{
    ::Parameters* bag = parameters();
    // The order matters: the bag is checked before it is read, and takePlan runs last, so no plan
    // is taken when the day is missing or invalid.
    if (!bag || !bag->contains(QStringLiteral("From")) ||
        !dayOf(bag->Item(QStringLiteral("From")).Value()).isValid() || !takePlan()) {
        skipShowing();
        return;
    }
    m_dbxFrom->setValue(dayOf(bag->Item(QStringLiteral("From")).Value()));
    m_dbxTo->setValue(QString());
    // Sets the button even if emptying the box emitted no change.
    updateOkButton();
}

void frmMealPlanMove::updateOkButton()
{
    const QDate to = dayOf(m_dbxTo->Value());
    // Whole days are compared: with 5 March as the current day, 5 March at 14:00 is no new date,
    // while 6 March turns OK on.
    okButton()->setEnabledProperty(to.isValid() && to != dayOf(m_dbxFrom->Value()));
}

qint32 frmMealPlanMove::runOperation()
{
    return plan()->MoveTo(dayOf(m_dbxFrom->Value()), dayOf(m_dbxTo->Value()));
}

QVariant frmMealPlanMove::targetDate() const
{
    // The value as the box holds it, not cut to its day as in runOperation.
    return m_dbxTo->Value();
}

} // namespace pnlMealPlans
