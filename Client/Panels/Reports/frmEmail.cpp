#include "frmEmail.h"

#include "DesignedControls.h"
#include "FlatButton.h"
#include "Parameters.h"
#include "VbControls.h"
#include "basPanels.h"
#include "basReports.h"
#include "frmEmailSetup.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <stdexcept>

using Panels::DesignedControls::place;

namespace {

const QString kMailRecipient = QStringLiteral("SendTo");
const QString kMailSubject = QStringLiteral("Subject");
const QString kMailMessage = QStringLiteral("Message");

} // namespace

namespace pnlReports {

frmEmail::frmEmail(QWidget* parent)
    : Panels::DialogFrame(basReports::Library(), 0, parent),
      m_txtSendTo(place<QLineEdit>(this, "txtSendTo", QRect(104, 52, 269, 21))),
      m_txtSubject(place<QLineEdit>(this, "txtSubject", QRect(104, 80, 269, 21))),
      m_txtMessage(place<QPlainTextEdit>(this, "txtMessage", QRect(104, 108, 269, 121))),
      m_cmdSetup(new kvcmctl1::FlatButton(this))
{
    VbControls::setTag(this, QStringLiteral("16008"));
    auto* title = place<QLabel>(this, "lblTitle", QRect(8, 8, 365, 37), 16009);
    title->setWordWrap(true);
    place<QLabel>(this, "lblName", QRect(8, 56, 89, 13), 7201)->setBuddy(m_txtSendTo);
    place<QLabel>(this, "lblSubject", QRect(8, 84, 89, 13), 7202)->setBuddy(m_txtSubject);
    place<QLabel>(this, "lblNotes", QRect(8, 112, 89, 13), 7203)->setBuddy(m_txtMessage);
    m_txtMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_cmdSetup->setObjectName(QStringLiteral("cmdSetup"));
    VbControls::setTag(m_cmdSetup, QStringLiteral("15045"));
    layOut();
    connect(m_cmdSetup, &kvcmctl1::FlatButton::Click, this, &frmEmail::showSetup);
}

void frmEmail::layOut()
{
    m_cmdSetup->setGeometry(8, 240, 77, 21);
    okButton()->setGeometry(212, 240, 77, 21);
    cancelButton()->setGeometry(296, 240, 77, 21);
    okButton()->setEnabledProperty(false);
    fixSize(381, 268);
}

void frmEmail::readInputs()
{
    if (::Parameters* bag = parameters())
        m_txtSubject->setText(bag->valueOr(kMailSubject).toString());
}

void frmEmail::activated()
{
    m_txtSendTo->setFocus();
}

bool frmEmail::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_txtSendTo && event->type() == QEvent::KeyRelease)
        okButton()->setEnabledProperty(!basReports::TrimSpaces(m_txtSendTo->text()).isEmpty());
    if (event->type() == QEvent::FocusIn)
        Panels::basPanels::SelectText(watched);
    if (watched == m_txtMessage && basReports::IsEnterPress(event) && okButton()->Enabled()) {
        confirm();
        return true;
    }
    return Panels::DialogFrame::eventFilter(watched, event);
}

// The settings window writes the library's answer too; this window's own end sets it last.
void frmEmail::showSetup()
{
    QPointer<frmEmailSetup> setup(new frmEmailSetup(this));
    setup->ShowForm();
    delete setup.data();
}

void frmEmail::storeValues()
{
    ::Parameters* bag = parameters();
    const QString recipient = basReports::TrimSpaces(m_txtSendTo->text());
    if (!bag || recipient.isEmpty())
        throw std::runtime_error("a mail needs a recipient and a bag for it");
    bag->Clear();
    bag->Add(kMailRecipient, recipient);
    bag->Add(kMailSubject, basReports::TrimSpaces(m_txtSubject->text()));
    bag->Add(kMailMessage, basReports::TrimSpaces(m_txtMessage->toPlainText()));
}

} // namespace pnlReports
