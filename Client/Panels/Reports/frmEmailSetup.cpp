#include "frmEmailSetup.h"

#include "DesignedControls.h"
#include "FlatButton.h"
#include "LibraryContext.h"
#include "VbControls.h"
#include "basPanels.h"
#include "basReports.h"

#include <Application.h>
#include <Options.h>
#include <Swallowed.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <stdexcept>

using Panels::DesignedControls::place;

namespace {

constexpr qint32 kMailSetupHelpContext = 1231;
constexpr int kMailTextMaxLength = 100;
constexpr int kMailFrameWidth = 345;
const QString kMailClientType = QStringLiteral("1");
const QString kMailServerType = QStringLiteral("2");
const QString kMailShowHidden = QStringLiteral("0");
const QString kMailShowShown = QStringLiteral("1");
constexpr qint32 kSendIndividual = 0;
constexpr qint32 kSendGrouped = 1;

// A frame of the window: its caption bold, in the highlight colour.
QGroupBox* mailFrame(QWidget* parent, const char* name, const QRect& geometry, qint32 textId)
{
    auto* frame = place<QGroupBox>(parent, name, geometry, textId);
    QFont bold = frame->font();
    bold.setBold(true);
    frame->setFont(bold);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Highlight));
    frame->setPalette(palette);
    return frame;
}

// A control inside a bold frame keeps the window's plain font and colours.
template <class Widget>
Widget* plain(QWidget* parent, const char* name, const QRect& geometry, qint32 textId)
{
    auto* widget = place<Widget>(parent, name, geometry, textId);
    QFont font = widget->font();
    font.setBold(false);
    widget->setFont(font);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::WindowText));
    widget->setPalette(palette);
    return widget;
}

TW3Lib::Options* mailOptions()
{
    TW3Lib::Application* application = basReports::Library().application();
    TW3Lib::Options* options = application ? application->Options() : nullptr;
    if (!options)
        throw std::runtime_error("the mail settings cannot be reached");
    return options;
}

} // namespace

namespace pnlReports {

frmEmailSetup::frmEmailSetup(QWidget* parent)
    : Panels::DialogFrame(basReports::Library(), kMailSetupHelpContext, parent)
{
    VbControls::setTag(this, QStringLiteral("16000"));
    buildMailTypeFrame();
    buildSendStyleFrame();
    layOut();
    for (QRadioButton* option : {m_optMailClient, m_optMailServer})
        connect(option, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                mailTypeChosen();
        });
}

QWidget* frmEmailSetup::buildMailTypeFrame()
{
    QGroupBox* frame = mailFrame(this, "fraEmail", QRect(8, 8, kMailFrameWidth, 205), 16000);
    auto* title = plain<QLabel>(frame, "lblTitle", QRect(12, 20, 321, 28), 16001);
    title->setWordWrap(true);
    m_optMailClient = plain<QRadioButton>(frame, "optMailType0", QRect(12, 52, 321, 17), 16002);
    m_chkShow = plain<QCheckBox>(frame, "chkShow", QRect(32, 72, 301, 17), 16003);
    m_optMailServer = plain<QRadioButton>(frame, "optMailType1", QRect(12, 96, 321, 17), 16004);
    QFont bold = m_optMailClient->font();
    bold.setBold(true);
    m_optMailClient->setFont(bold);
    m_optMailServer->setFont(bold);
    m_optMailClient->setChecked(true);
    const struct
    {
        const char* label;
        const char* box;
        qint32 textId;
        QLineEdit** edit;
    } rows[] = {{"lblFromName", "txtFromName", 16005, &m_txtFromName},
                {"lblFromEmail", "txtFromEmail", 16006, &m_txtFromEmail},
                {"lblSMTPServer", "txtSMTPServer", 16007, &m_txtSMTPServer}};
    int top = 116;
    for (const auto& row : rows) {
        auto* label = plain<QLabel>(frame, row.label, QRect(32, top + 4, 105, 13), row.textId);
        label->setEnabled(false);
        m_serverLabels << label;
        *row.edit = plain<QLineEdit>(frame, row.box, QRect(140, top, 193, 21), 0);
        (*row.edit)->setMaxLength(kMailTextMaxLength);
        label->setBuddy(*row.edit);
        top += 28;
    }
    return frame;
}

QWidget* frmEmailSetup::buildSendStyleFrame()
{
    QGroupBox* frame = mailFrame(this, "Frame1", QRect(8, 221, kMailFrameWidth, 80), 14082);
    auto* explanation = plain<QLabel>(frame, "Label3", QRect(12, 20, 321, 28), 14083);
    explanation->setWordWrap(true);
    m_optIndividual = plain<QRadioButton>(frame, "optEmail0", QRect(12, 52, 150, 17), 14084);
    m_optGrouped = plain<QRadioButton>(frame, "optEmail1", QRect(170, 52, 150, 17), 14085);
    m_sendStyles = new QButtonGroup(this);
    m_sendStyles->addButton(m_optIndividual, kSendIndividual);
    m_sendStyles->addButton(m_optGrouped, kSendGrouped);
    m_optIndividual->setChecked(true);
    return frame;
}

void frmEmailSetup::layOut()
{
    helpButton()->setGeometry(8, 311, 77, 21);
    okButton()->setGeometry(192, 311, 77, 21);
    cancelButton()->setGeometry(276, 311, 77, 21);
    okButton()->setEnabledProperty(false);
    fixSize(361, 340);
}

void frmEmailSetup::readInputs()
{
    Platform::guardLoadStep("read the mail settings",
                            "the settings not read yet keep their first state",
                            [this] { loadSettings(); });
}

// Step by step: a setting that cannot be read leaves it and the ones after it as designed.
void frmEmailSetup::loadSettings()
{
    TW3Lib::Options* options = mailOptions();
    if (options->MailType() == kMailClientType)
        m_optMailClient->setChecked(true);
    else
        m_optMailServer->setChecked(true);
    mailTypeChosen();
    m_chkShow->setChecked(options->MailShowDialog() != kMailShowHidden);
    m_txtFromName->setText(options->MailFromName());
    m_txtFromEmail->setText(options->MailFromEmail());
    m_txtSMTPServer->setText(options->MailSMTPServer());
    const qint32 style = options->MailSendStyle();
    if (style == kSendIndividual || style == kSendGrouped) {
        m_sendStyles->button(style)->setChecked(true);
    } else {
        // Neither style is chosen; OK then stores the grouped one.
        m_sendStyles->setExclusive(false);
        m_optIndividual->setChecked(false);
        m_optGrouped->setChecked(false);
        m_sendStyles->setExclusive(true);
    }
    enableOk();
}

void frmEmailSetup::mailTypeChosen()
{
    const bool server = m_optMailServer->isChecked();
    m_chkShow->setEnabled(!server);
    for (QLabel* label : m_serverLabels)
        label->setEnabled(server);
    for (QLineEdit* box : {m_txtFromName, m_txtFromEmail, m_txtSMTPServer})
        box->setEnabled(server);
    enableOk();
}

void frmEmailSetup::enableOk()
{
    const bool complete = !m_txtFromName->text().trimmed().isEmpty() &&
                          !m_txtFromEmail->text().trimmed().isEmpty() &&
                          !m_txtSMTPServer->text().trimmed().isEmpty();
    okButton()->setEnabledProperty(!m_optMailServer->isChecked() || complete);
}

bool frmEmailSetup::isServerBox(QObject* watched) const
{
    return watched == m_txtFromName || watched == m_txtFromEmail || watched == m_txtSMTPServer;
}

bool frmEmailSetup::eventFilter(QObject* watched, QEvent* event)
{
    if (isServerBox(watched)) {
        if (event->type() == QEvent::KeyRelease)
            enableOk();
        else if (event->type() == QEvent::FocusIn)
            Panels::basPanels::SelectText(watched);
    }
    return Panels::DialogFrame::eventFilter(watched, event);
}

// All six are written whatever the mail type, in this order; a failure on the way keeps what
// was written before it and ends the window as cancelled.
void frmEmailSetup::storeValues()
{
    TW3Lib::Options* options = mailOptions();
    options->setMailType(m_optMailClient->isChecked() ? kMailClientType : kMailServerType);
    options->setMailShowDialog(m_chkShow->isChecked() ? kMailShowShown : kMailShowHidden);
    options->setMailFromName(m_txtFromName->text().trimmed());
    options->setMailFromEmail(m_txtFromEmail->text().trimmed());
    options->setMailSMTPServer(m_txtSMTPServer->text().trimmed());
    options->setMailSendStyle(m_optIndividual->isChecked() ? kSendIndividual : kSendGrouped);
}

void frmEmailSetup::closeEvent(QCloseEvent* event)
{
    const bool answer = library().dialogCancelled;
    Panels::DialogFrame::closeEvent(event);
    if (event->isAccepted())
        library().dialogCancelled = answer;
}

} // namespace pnlReports
