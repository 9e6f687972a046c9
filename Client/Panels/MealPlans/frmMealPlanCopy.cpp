/*
 * Asks for a name and a date and has the plan copy itself there. readInputs takes the plan and
 * empties both boxes; from then on an edit of either box runs updateOkButton, which holds OK off
 * until both are usable. runOperation and targetDate read the boxes afresh, so the widgets are the
 * one place where the answer is kept.
 */
#include "frmMealPlanCopy.h"

#include "DesignedControls.h"
#include "FlatButton.h"
#include "Parameters.h"
#include "VbControls.h"

#include <DateBox.h>
#include <MealPlan.h>
#include <basServer.h>

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

using Panels::DesignedControls::place;

namespace {

constexpr qint32 kCopyHelpContext = 2092;
constexpr int kCopyNameLength = 100;

// Cuts a box value to its day; an invalid day counts as no date given.
QDate copyDayOf(const QVariant& value)
{
    return TW3Lib::basServer::toDateTime(value).date();
}

} // namespace

namespace pnlMealPlans {

frmMealPlanCopy::frmMealPlanCopy(QWidget* parent)
    : MealPlanDateDialog(kCopyHelpContext, parent),
      m_lblTitle(place<QLabel>(this, "lblTitle", QRect(8, 8, 304, 44), 9268)),
      m_lblName(place<QLabel>(this, "lblName", QRect(8, 64, 100, 13), 9153)),
      m_txtName(place<QLineEdit>(this, "txtName", QRect(112, 60, 200, 21))),
      m_lblDate(place<QLabel>(this, "lblDate", QRect(8, 92, 100, 13), 9154)),
      m_dbxDate(place<kvcmctl1::DateBox>(this, "dbxDate", QRect(112, 88, 200, 21)))
{
    setObjectName(QStringLiteral("frmMealPlanCopy"));
    VbControls::setTag(this, QStringLiteral("9266"));
    m_lblTitle->setWordWrap(true);
    m_lblTitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_txtName->setMaxLength(kCopyNameLength);
    m_txtName->setDragEnabled(true);
    m_txtName->installEventFilter(this);
    setUpDateBox(m_dbxDate);
    connect(m_txtName, &QLineEdit::textChanged, this, &frmMealPlanCopy::updateOkButton);
    connect(m_dbxDate, &kvcmctl1::DateBox::DateChange, this, &frmMealPlanCopy::updateOkButton);
    helpButton()->setGeometry(8, 124, 77, 21);
    okButton()->setGeometry(152, 124, 77, 21);
    cancelButton()->setGeometry(235, 124, 77, 21);
    okButton()->setEnabledProperty(false);
    fixSize(320, 154);
}

// Without a plan the dialog ends unseen and the bag stays as it was.
void frmMealPlanCopy::readInputs()
{
    if (!takePlan()) {
        skipShowing();
        return;
    }
    m_txtName->clear();
    m_dbxDate->setValue(QString());
    // Called by hand because clearing a box that is already empty emits no change signal.
    updateOkButton();
}

void frmMealPlanCopy::updateOkButton()
{
    // A name of three spaces trims to nothing and keeps OK off; " Week 1 " passes, and CopyTo gets
    // it with its spaces.
    okButton()->setEnabledProperty(!m_txtName->text().trimmed().isEmpty() &&
                                   copyDayOf(m_dbxDate->Value()).isValid());
}

// The copy is kept by the database alone: the object handed out is dropped.
qint32 frmMealPlanCopy::runOperation()
{
    // Starts as null so that the delete below does nothing when CopyTo hands out no object.
    TW3Lib::MealPlan* made = nullptr;
    const qint32 status = plan()->CopyTo(m_txtName->text(), copyDayOf(m_dbxDate->Value()), &made);
    delete made;
    return status;
}

QVariant frmMealPlanCopy::targetDate() const
{
    return m_dbxDate->Value();
}

bool frmMealPlanCopy::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_txtName && event->type() == QEvent::FocusIn) {
        // Selecting at once would be undone by the box's own handling of the focus and of the
        // mouse press that caused it, so it waits for the next turn of the event loop. With the
        // box as context, the call is dropped if the box is gone by then.
        QTimer::singleShot(0, m_txtName, [box = m_txtName] { box->selectAll(); });
    }
    return MealPlanDateDialog::eventFilter(watched, event);
}

} // namespace pnlMealPlans
