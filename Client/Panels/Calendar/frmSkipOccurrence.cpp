/*
 * Lets the cook choose which occurrences of a repeating item to skip and has the item's Scheduler
 * do it. readInputs takes the Scheduler and the date from the bag, then words and enables the four
 * options to suit them. The position of an option is also its skip type, so chosenSkipType can
 * pass the checked index on unchanged. The skip is carried out in readyToConfirm, where a refusal
 * can still be reported; storeValues merely returns the date.
 */
#include "frmSkipOccurrence.h"

#include "DesignedControls.h"
#include "FlatButton.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "VbControls.h"
#include "basCalendar.h"

#include <Scheduler.h>
#include <Variant.h>
#include <basServer.h>

#include <QButtonGroup>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <stdexcept>

using Panels::DesignedControls::place;

namespace {

constexpr qint32 kSkipHelpContext = 1226;
constexpr int kSkipFirst = 0;
constexpr int kSkipOne = 1;
constexpr int kSkipOverdue = 2;
// Ordered by skip type, one text for each option button. The fourth has no named constant because
// no rule below singles it out.
constexpr qint32 kSkipOptionTexts[] = {17004, 17009, 17005, 17006};

QString skipDateText(const QDate& day)
{
    return QLocale::system().toString(day, QLocale::ShortFormat);
}

} // namespace

namespace pnlCalendar {

frmSkipOccurrence::frmSkipOccurrence(QWidget* parent)
    : Panels::DialogFrame(basCalendar::Library(), kSkipHelpContext, parent),
      m_lblTitle(place<QLabel>(this, "lblTitle", QRect(8, 8, 361, 29), 17003))
{
    VbControls::setTag(this, QStringLiteral("17002"));
    QFont bold = m_lblTitle->font();
    bold.setBold(true);
    m_lblTitle->setFont(bold);
    m_lblTitle->setWordWrap(true);
    auto* group = new QButtonGroup(this);
    // One index serves as object name suffix, group id, text position and skip type, so a new
    // option has to be added in the same place in each.
    for (int index = 0; index < static_cast<int>(m_optAction.size()); ++index) {
        m_optAction[index] = place<QRadioButton>(
            this, QStringLiteral("optAction%1").arg(index).toLatin1().constData(),
            QRect(16, 44 + index * 24, 353, 21));
        group->addButton(m_optAction[index], index);
    }
    QLabel* note = place<QLabel>(this, "lblNote", QRect(8, 144, 361, 29), 17007);
    note->setWordWrap(true);
    helpButton()->setGeometry(8, 184, 77, 21);
    okButton()->setGeometry(208, 184, 77, 21);
    cancelButton()->setGeometry(292, 184, 77, 21);
    fixSize(377, 211);
}

// "Caller" names the kind of item, "Date" the occurrence acted on, "Scheduler" the item's
// recurrence; without any of them the window ends unseen.
void frmSkipOccurrence::readInputs()
{
    ::Parameters* bag = parameters();
    if (!bag || !bag->contains(QStringLiteral("Caller")) || !bag->contains(QStringLiteral("Date")))
        throw std::runtime_error("the skip dialog needs \"Caller\" and \"Date\"");
    // The cast gives null for an absent Scheduler and for an object of another class; both are
    // refused below.
    m_scheduler = qobject_cast<TW3Lib::Scheduler*>(
        bag->valueOr(QStringLiteral("Scheduler")).value<QObject*>());
    m_date = TW3Lib::basServer::toDateTime(bag->valueOr(QStringLiteral("Date"))).date();
    if (!m_scheduler || !m_date.isValid())
        throw std::runtime_error("the skip dialog needs the item's Scheduler and a date");
    const QString caller = Vb::CStr(bag->valueOr(QStringLiteral("Caller")));
    const QDateTime first = TW3Lib::basServer::toDateTime(m_scheduler->FirstOccurrence(false));
    // With no first occurrence the option still needs a date for its text, so the date acted on
    // stands in while the option is disabled.
    const QDate firstOpen = first.isValid() ? first.date() : m_date;
    m_optAction[kSkipFirst]->setEnabled(first.isValid());
    // An occurrence already completed cannot be skipped singly, and the overdue option needs
    // something overdue as of the date. The fourth option is not disabled here.
    m_optAction[kSkipOne]->setEnabled(!m_scheduler->IsCompleted(m_date));
    m_optAction[kSkipOverdue]->setEnabled(m_scheduler->HasOverdue(m_date));
    for (int index = 0; index < static_cast<int>(m_optAction.size()); ++index) {
        // If the first open occurrence is on the 3rd and the date acted on is the 17th, the first
        // option names the 3rd and the other three the 17th.
        const QDate shown = index == kSkipFirst ? firstOpen : m_date;
        m_optAction[index]->setText(
            services().text(kSkipOptionTexts[index], caller, skipDateText(shown)));
    }
    // The first option stays chosen even when it is disabled, as the cook last saw it.
    m_optAction[kSkipFirst]->setChecked(true);
}

// The group lets one button be checked at a time, so the first match is the choice. The fallback
// covers the case of none being checked.
int frmSkipOccurrence::chosenSkipType() const
{
    for (int index = 0; index < static_cast<int>(m_optAction.size()); ++index)
        if (m_optAction[index]->isChecked())
            return index;
    return kSkipFirst;
}

bool frmSkipOccurrence::readyToConfirm()
{
    // m_scheduler is a QPointer and turns null if the Scheduler is deleted while the window is
    // open. That case and a refused skip end in the same message.
    if (m_scheduler && m_scheduler->SkipOccurrence(chosenSkipType(), m_date))
        return true;
    services().titled(windowTitle()).tell(17008, Platform::MessageRequest::Icon::Information);
    return false;
}

void frmSkipOccurrence::storeValues()
{
    ::Parameters* bag = parameters();
    if (!bag)
        throw std::runtime_error("no bag for the answer");
    // Clearing also removes the Scheduler pointer, so the caller does not get it back. The date is
    // returned as a QDateTime at midnight.
    bag->Clear();
    bag->Add(QStringLiteral("Date"), QDateTime(m_date, QTime(0, 0)));
}

} // namespace pnlCalendar
