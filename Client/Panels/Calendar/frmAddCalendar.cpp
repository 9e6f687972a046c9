/*
 * Lets the user write or edit a calendar note and saves it. readInputs takes the entry from the
 * parameter bag and fills the controls, and updateOkButton follows each change of name or date. On
 * confirming, readyToConfirm checks the input, writes it into the entry and saves; storeValues
 * then puts the same entry back into the bag for the caller.
 */
#include "frmAddCalendar.h"

#include "DesignedControls.h"
#include "FlatButton.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "RecordMode.h"
#include "VbControls.h"
#include "basCalendar.h"

#include <Calendar.h>
#include <DateBox.h>
#include <basServer.h>

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <stdexcept>

using Platform::MessageRequest;

using Panels::DesignedControls::place;

namespace {

constexpr qint32 kNoteHelpContext = 1241;
constexpr int kNoteNameMaxLength = 50;
const QString kNoteAnswer = QStringLiteral("Calendar");

} // namespace

namespace pnlCalendar {

frmAddCalendar::frmAddCalendar(QWidget* parent)
    : Panels::DialogFrame(basCalendar::Library(), kNoteHelpContext, parent),
      m_lblTitle(place<QLabel>(this, "lblTitle", QRect(8, 8, 337, 37))),
      m_txtName(place<QLineEdit>(this, "txtName", QRect(112, 52, 237, 21))),
      m_dbxDate(place<kvcmctl1::DateBox>(this, "dbxDate", QRect(112, 80, 108, 21))),
      m_txtNotes(place<QPlainTextEdit>(this, "txtNotes", QRect(112, 108, 237, 97)))
{
    VbControls::setTag(this, QStringLiteral("17016"));
    place<QLabel>(this, "lblName", QRect(8, 56, 97, 13), 11029);
    place<QLabel>(this, "lblDate", QRect(8, 84, 97, 13), 9154);
    place<QLabel>(this, "lblNotes", QRect(8, 112, 97, 13), 15261);
    m_lblTitle->setWordWrap(true);
    m_txtName->setMaxLength(kNoteNameMaxLength);
    m_txtNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layOut();
    connect(m_txtName, &QLineEdit::textChanged, this, &frmAddCalendar::updateOkButton);
    connect(m_dbxDate, &kvcmctl1::DateBox::DateChange, this, &frmAddCalendar::updateOkButton);
    connect(m_dbxDate, &kvcmctl1::DateBox::InvalidInput, this, &frmAddCalendar::updateOkButton);
    // Lets eventFilter see Return in these fields while OK is disabled.
    m_txtName->installEventFilter(this);
    m_dbxDate->installEventFilter(this);
}

void frmAddCalendar::layOut()
{
    helpButton()->setGeometry(8, 216, 77, 21);
    okButton()->setGeometry(188, 216, 77, 21);
    cancelButton()->setGeometry(272, 216, 77, 21);
    fixSize(355, 243);
}

// The entry comes as "Calendar"; a new one takes the day of "Date".
void frmAddCalendar::readInputs()
{
    const bool editing = RecordMode() == Panels::RecordEdit;
    setWindowTitle(services().text(editing ? 17018 : 17016));
    m_lblTitle->setText(services().text(editing ? 17019 : 17017));
    okButton()->setCaption(services().text(editing ? 1037 : 1029));
    ::Parameters* bag = parameters();
    // A missing bag, a missing value and an object of another type all end as null and are refused
    // below.
    m_entry = bag ? qobject_cast<TW3Lib::Calendar*>(bag->valueOr(kNoteAnswer).value<QObject*>())
                  : nullptr;
    if (!m_entry)
        throw std::runtime_error("the note dialog needs \"Calendar\"");
    // An id of 0 or less means the entry was never saved: there is nothing to show but the
    // proposed day.
    if (m_entry->ID() <= 0) {
        m_dbxDate->setValue(bag->valueOr(QStringLiteral("Date")));
        return;
    }
    showEntry();
}

void frmAddCalendar::showEntry()
{
    m_txtName->setText(m_entry->Name());
    m_dbxDate->setValue(m_entry->EntryDate());
    m_txtNotes->setPlainText(m_entry->Notes());
    // Locked only after the fields are filled.
    if (m_entry->IsCompleted())
        lock();
}

// A completed entry is history: it is shown, not changed.
void frmAddCalendar::lock()
{
    // Read-only fields alone would leave OK enabled for a filled note; updateOkButton checks this
    // flag.
    m_locked = true;
    m_txtName->setReadOnly(true);
    m_dbxDate->setLocked(true);
    m_txtNotes->setReadOnly(true);
    setWindowTitle(services().text(17021));
    m_lblTitle->setText(services().text(17022));
}

// Sets the OK button's first state, for a case where filling the fields raised no change signal.
void frmAddCalendar::activated()
{
    m_txtName->setFocus();
    updateOkButton();
}

bool frmAddCalendar::hasDate() const
{
    return TW3Lib::basServer::toDateTime(m_dbxDate->Value()).isValid();
}

// OK needs an unlocked note, a name that is more than blanks, and a valid date.
void frmAddCalendar::updateOkButton()
{
    okButton()->setEnabledProperty(!m_locked && !m_txtName->text().trimmed().isEmpty() &&
                                   hasDate());
}

// Return with OK disabled still goes to confirm, so the user can be told what is missing. The
// notes field keeps Return for new lines, and a focused button keeps it for itself.
bool frmAddCalendar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !okButton()->Enabled() &&
            !qobject_cast<QPlainTextEdit*>(watched) &&
            !qobject_cast<kvcmctl1::FlatButton*>(watched)) {
            confirm();
            return true;
        }
    }
    return Panels::DialogFrame::eventFilter(watched, event);
}

// Checks the name before the date, so one message appears at a time. True only once the entry is
// saved.
bool frmAddCalendar::readyToConfirm()
{
    const Panels::PanelServices told = services().titled(windowTitle());
    if (m_txtName->text().trimmed().isEmpty()) {
        told.tell(17055, MessageRequest::Icon::Information);
        return false;
    }
    if (!hasDate()) {
        told.tell(17056, MessageRequest::Icon::Information);
        return false;
    }
    if (!m_entry)
        return false;
    // The entry itself is changed before saving; after a failed save it keeps these values.
    m_entry->setName(m_txtName->text().trimmed());
    m_entry->setEntryDate(TW3Lib::basServer::toDateTime(m_dbxDate->Value()));
    m_entry->setNotes(m_txtNotes->toPlainText());
    if (m_entry->Save() == 0)
        return true;
    told.tell(17020, MessageRequest::Icon::Warning);
    return false;
}

void frmAddCalendar::storeValues()
{
    ::Parameters* bag = parameters();
    if (!bag || !m_entry)
        throw std::runtime_error("no entry or no bag for the answer");
    // Drops the inputs such as "Date", leaving the entry as the only answer.
    bag->Clear();
    bag->Add(kNoteAnswer, QVariant::fromValue<QObject*>(m_entry.data()));
}

} // namespace pnlCalendar
