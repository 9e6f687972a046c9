/*
 * Collects a name and a day for a new list and keeps OK in step with both boxes. readInputs fills
 * the boxes from the bag, a change in either box runs updateOkButton, and storeValues writes the
 * answer back. listNameDayOf is the shared test for a usable day, so the default, the OK button
 * and the answer judge dates alike.
 */
#include "frmShoplistName.h"

#include "basShopping.h"

#include <Application.h>
#include <DateBox.h>
#include <DesignedControls.h>
#include <FlatButton.h>
#include <LibraryContext.h>
#include <Options.h>
#include <Parameters.h>
#include <Swallowed.h>
#include <Variant.h>
#include <VbControls.h>
#include <basPanels.h>
#include <basServer.h>

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <stdexcept>

using Panels::DesignedControls::place;

namespace {

// Limits both typing in the box and the default name taken from the bag.
constexpr int kListNameLength = 50;
constexpr qint32 kListNameCaption = 8134;

// A value the date box can show as a day, or an invalid date.
QDate listNameDayOf(const QVariant& value)
{
    if (Vb::isNull(value) || Vb::isEmpty(value))
        return {};
    const QDateTime moment = TW3Lib::basServer::toDateTime(value);
    return moment.isValid() ? moment.date() : QDate();
}

} // namespace

namespace pnlShopping {

frmShoplistName::frmShoplistName(QWidget* parent)
    : Panels::DialogFrame(basShopping::Library(), 0, parent),
      m_txtName(place<QLineEdit>(this, "txtName", QRect(80, 44, 210, 21))),
      m_dbxDate(place<kvcmctl1::DateBox>(this, "dbxDate", QRect(80, 72, 210, 21)))
{
    setObjectName(QStringLiteral("frmShoplistName"));
    VbControls::setTag(this, QString::number(kListNameCaption));
    // A title line of its own: the shared text of this place is a placeholder ("Message").
    auto* title = place<QLabel>(this, "lblTitle", QRect(8, 8, 282, 28), 48252);
    title->setWordWrap(true);
    title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place<QLabel>(this, "lblName", QRect(8, 47, 70, 15), 11029);
    place<QLabel>(this, "Label1", QRect(8, 75, 70, 15), 9154);
    m_txtName->setMaxLength(kListNameLength);
    // The date is picked from the calendar; the text cannot be typed over.
    m_dbxDate->setLocked(true);
    // Without an application, or when reading the option fails, the dialog still opens and the
    // date box keeps its own first day.
    Platform::guardLoadStep("first day of the week", "the calendar starts on its own day", [&] {
        if (TW3Lib::Application* application = library().application())
            m_dbxDate->setFirstDayOfWeek(application->Options()->CalendarFirstDayofWeek());
    });
    helpButton()->hide();
    okButton()->setGeometry(130, 108, 77, 21);
    cancelButton()->setGeometry(213, 108, 77, 21);
    // Stays off until updateOkButton has seen a name and a day.
    okButton()->setEnabledProperty(false);
    fixSize(298, 140);
    // Lets eventFilter see the name box receive the focus.
    m_txtName->installEventFilter(this);
    connect(m_txtName, &QLineEdit::textChanged, this, &frmShoplistName::updateOkButton);
    connect(m_dbxDate, &kvcmctl1::DateBox::DateChange, this, &frmShoplistName::updateOkButton);
    connect(m_dbxDate, &kvcmctl1::DateBox::InvalidInput, this, &frmShoplistName::tellInvalidDate);
}

// A default that is missing or is no date gives today.
void frmShoplistName::readInputs()
{
    ::Parameters* bag = parameters();
    const QString name =
        bag ? Vb::CStr(bag->valueOr(QStringLiteral("DefaultName"), QString())) : QString();
    // "DefaultDate" counts only when "DefaultName" is there too: a bag with the date alone opens
    // on today.
    const QDate day = bag && bag->contains(QStringLiteral("DefaultName"))
                          ? listNameDayOf(bag->valueOr(QStringLiteral("DefaultDate")))
                          : QDate();
    m_txtName->setText(name.left(kListNameLength));
    m_dbxDate->setValue(QDateTime(day.isValid() ? day : QDate::currentDate(), QTime(0, 0)));
    // Called explicitly because textChanged is not emitted when the text set equals the old one,
    // for example empty on empty.
    updateOkButton();
}

void frmShoplistName::updateOkButton()
{
    // Trimming serves the test only: three spaces keep OK off, while " Party " turns it on and is
    // later answered with its spaces.
    okButton()->setEnabledProperty(!m_txtName->text().trimmed().isEmpty() &&
                                   listNameDayOf(m_dbxDate->Value()).isValid());
}

// Enter with a blank name does nothing; OK is disabled then anyway.
bool frmShoplistName::readyToConfirm()
{
    // Looks at the name only; a missing day is caught by the throw in storeValues.
    return !m_txtName->text().trimmed().isEmpty();
}

void frmShoplistName::storeValues()
{
    ::Parameters* bag = parameters();
    const QDate day = listNameDayOf(m_dbxDate->Value());
    // Both conditions are tested before Clear, so a refusal leaves the caller's defaults in the
    // bag.
    if (!bag || !day.isValid())
        throw std::runtime_error("the new list's name and date have nowhere to go");
    bag->Clear();
    bag->Add(QStringLiteral("Name"), m_txtName->text());
    // The answer is the chosen day at midnight, whatever time the box's value carried.
    bag->Add(QStringLiteral("Date"), QDateTime(day, QTime(0, 0)));
}

void frmShoplistName::tellInvalidDate(const QString& typed)
{
    // The typed text is passed along with text 17103, then follow a blank line and text 17104,
    // under the dialog's own title.
    services()
        .titled(windowTitle())
        .tellText(services().text(17103, typed) + QStringLiteral("\r\n\r\n") +
                      services().text(17104),
                  Platform::MessageRequest::Icon::Information);
}

bool frmShoplistName::eventFilter(QObject* watched, QEvent* event)
{
    // Only acts on the name box gaining focus and does not consume the event, so the box still
    // handles its focus as usual.
    if (watched == m_txtName && event->type() == QEvent::FocusIn)
        Panels::basPanels::SelectText(m_txtName);
    return Panels::DialogFrame::eventFilter(watched, event);
}

} // namespace pnlShopping
