#include "frmFax.h"

#include "DesignedControls.h"
#include "FlatButton.h"
#include "Parameters.h"
#include "VbControls.h"
#include "basPanels.h"
#include "basReports.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <stdexcept>

using Panels::DesignedControls::place;

namespace {

const QString kFaxNumber = QStringLiteral("SendTo");
const QString kFaxNote = QStringLiteral("Subject");

} // namespace

namespace pnlReports {

frmFax::frmFax(QWidget* parent)
    : Panels::DialogFrame(basReports::Library(), 0, parent),
      m_txtNumber(place<QLineEdit>(this, "txtNumber", QRect(104, 52, 237, 21))),
      m_txtSubject(place<QPlainTextEdit>(this, "txtSubject", QRect(104, 80, 237, 97)))
{
    VbControls::setTag(this, QStringLiteral("15042"));
    auto* title = place<QLabel>(this, "lblTitle", QRect(8, 8, 337, 37), 15043);
    title->setWordWrap(true);
    place<QLabel>(this, "lblName", QRect(8, 56, 89, 13), 15044)->setBuddy(m_txtNumber);
    place<QLabel>(this, "lblNotes", QRect(8, 84, 89, 13), 7202)->setBuddy(m_txtSubject);
    m_txtSubject->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layOut();
}

void frmFax::layOut()
{
    okButton()->setGeometry(180, 188, 77, 21);
    cancelButton()->setGeometry(264, 188, 77, 21);
    okButton()->setEnabledProperty(false);
    fixSize(349, 216);
}

void frmFax::readInputs()
{
    if (::Parameters* bag = parameters())
        m_txtSubject->setPlainText(bag->valueOr(kFaxNote).toString());
}

void frmFax::activated()
{
    m_txtNumber->setFocus();
}

bool frmFax::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_txtNumber && event->type() == QEvent::KeyRelease)
        okButton()->setEnabledProperty(!basReports::TrimSpaces(m_txtNumber->text()).isEmpty());
    if (event->type() == QEvent::FocusIn)
        Panels::basPanels::SelectText(watched);
    if (watched == m_txtSubject && basReports::IsEnterPress(event) && okButton()->Enabled()) {
        confirm();
        return true;
    }
    return Panels::DialogFrame::eventFilter(watched, event);
}

void frmFax::storeValues()
{
    ::Parameters* bag = parameters();
    if (!bag || basReports::TrimSpaces(m_txtNumber->text()).isEmpty())
        throw std::runtime_error("a fax needs a number and a bag for it");
    bag->Clear();
    bag->Add(kFaxNumber, m_txtNumber->text());
    bag->Add(kFaxNote, m_txtSubject->toPlainText());
}

} // namespace pnlReports
