/*
 * Lays out a fixed-size form for an address, a name and a suspended tick, and moves these three
 * values between the controls and the dialog's parameter bag. readInputs sets the texts for adding
 * or editing and, when editing, fills the controls; storeValues empties the same bag and writes
 * the answers into it. Both the state of the OK button and the answer of readyToConfirm come from
 * entriesPass, so the button and the final test cannot disagree.
 */
#include "frmAddMember.h"

#include "FlatButton.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "VbControls.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <stdexcept>

namespace {

constexpr int kMemberHelp = 1306;
constexpr int kShortestEmail = 3;

} // namespace

frmAddMember::frmAddMember(QWidget* parent) : CommonDialogFrame(kMemberHelp, parent)
{
    VbControls::setTag(this, QStringLiteral("5055"));
    m_lblTitle = new QLabel(this);
    m_lblTitle->setObjectName(QStringLiteral("lblTitle"));
    VbControls::setTag(m_lblTitle, QStringLiteral("8120"));
    m_lblTitle->setGeometry(8, 8, 325, 37);
    m_lblTitle->setWordWrap(true);
    auto* emailLabel = new QLabel(this);
    emailLabel->setObjectName(QStringLiteral("Label1"));
    VbControls::setTag(emailLabel, QStringLiteral("11038"));
    emailLabel->setGeometry(8, 56, 61, 13);
    m_txtEmail = new QLineEdit(this);
    m_txtEmail->setObjectName(QStringLiteral("txtEmail"));
    m_txtEmail->setMaxLength(100);
    m_txtEmail->setGeometry(76, 52, 257, 21);
    auto* nameLabel = new QLabel(this);
    nameLabel->setObjectName(QStringLiteral("lblName"));
    VbControls::setTag(nameLabel, QStringLiteral("11029"));
    nameLabel->setGeometry(8, 84, 61, 13);
    m_txtName = new QLineEdit(this);
    m_txtName->setObjectName(QStringLiteral("txtName"));
    m_txtName->setMaxLength(255);
    m_txtName->setGeometry(76, 80, 257, 21);
    m_chkSuspend = new QCheckBox(this);
    m_chkSuspend->setObjectName(QStringLiteral("chkSuspend"));
    VbControls::setTag(m_chkSuspend, QStringLiteral("5523"));
    m_chkSuspend->setGeometry(76, 108, 257, 17);
    helpButton()->setGeometry(8, 132, 77, 21);
    okButton()->setGeometry(172, 132, 77, 21);
    cancelButton()->setGeometry(256, 132, 77, 21);
    fixSize(340, 160);
    // Either box can make the pair valid or invalid, so both lead to the same test. A setText in
    // readInputs that changes a box passes through here too.
    connect(m_txtEmail, &QLineEdit::textChanged, this, &frmAddMember::validateEntries);
    connect(m_txtName, &QLineEdit::textChanged, this, &frmAddMember::validateEntries);
}

void frmAddMember::readInputs()
{
    ::Parameters* bag = parameters();
    if (!bag)
        throw std::runtime_error("no bag");
    // Mode 1 edits and mode 0 adds; with another mode the title, heading and OK caption are not
    // set here and no box is filled.
    const bool editing = RecordMode() == 1;
    if (RecordMode() == 0 || editing) {
        setWindowTitle(services().text(editing ? 5521 : 5519));
        m_lblTitle->setText(services().text(editing ? 5522 : 5520));
        okButton()->setCaption(services().text(editing ? 1037 : 1029));
    }
    if (editing) {
        // All three entries are checked before the first box is filled, so a missing one throws
        // without leaving the boxes half filled.
        for (const char* name : {"Email", "Name", "Suspend"})
            if (!bag->contains(QLatin1String(name)))
                throw std::runtime_error("an entry of the member is missing");
        m_txtEmail->setText(bag->valueOr(QStringLiteral("Email")).toString());
        m_txtName->setText(bag->valueOr(QStringLiteral("Name")).toString());
        m_chkSuspend->setChecked(bag->valueOr(QStringLiteral("Suspend")).toBool());
    }
    validateEntries();
}

// The address counts its spaces for the "@" and the length, as typed.
bool frmAddMember::entriesPass() const
{
    // "a@" has two characters and fails the length test; "a@b" has three and passes.
    const QString email = m_txtEmail->text();
    return !email.trimmed().isEmpty() && !m_txtName->text().trimmed().isEmpty() &&
           email.contains(QLatin1Char('@')) && email.size() >= kShortestEmail;
}

void frmAddMember::validateEntries()
{
    okButton()->setEnabledProperty(entriesPass());
}

bool frmAddMember::readyToConfirm()
{
    return entriesPass();
}

void frmAddMember::storeValues()
{
    ::Parameters* bag = parameters();
    if (!bag)
        throw std::runtime_error("no bag");
    // The bag also carried the input, so it is emptied first and then holds just these three
    // entries.
    bag->Clear();
    bag->Add(QStringLiteral("Email"), m_txtEmail->text().trimmed());
    bag->Add(QStringLiteral("Name"), m_txtName->text().trimmed());
    bag->Add(QStringLiteral("Suspend"), m_chkSuspend->isChecked());
}
