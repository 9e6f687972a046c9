/*
 * Asks for the name and notes of an aisle, new or existing. The aisle comes from the parameter
 * bag, or is created when the bag is empty; its fields are edited in the dialog and written back
 * only on confirmation, when the aisle becomes the bag's sole entry. Until then an aisle created
 * here belongs to the dialog.
 */
#include "frmAddAisle.h"

#include "DesignedControls.h"
#include "FlatButton.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "RecordMode.h"
#include "VbControls.h"
#include "basIngredients.h"

#include <Application.h>
#include <twEnums.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <stdexcept>

using Platform::MessageRequest;

using Panels::DesignedControls::place;

namespace {

constexpr qint32 kAisleHelpContext = 1032;
constexpr int kAisleNameMaxLength = 50;

} // namespace

frmAddAisle::frmAddAisle(QWidget* parent)
    : Panels::DialogFrame(basIngredients::Library(), kAisleHelpContext, parent),
      m_lblTitle(place<QLabel>(this, "lblTitle", QRect(8, 8, 337, 37))),
      m_txtName(place<QLineEdit>(this, "txtName", QRect(112, 52, 237, 21))),
      m_txtNotes(place<QPlainTextEdit>(this, "txtNotes", QRect(112, 80, 237, 97)))
{
    VbControls::setTag(this, QStringLiteral("2603"));
    place<QLabel>(this, "lblName", QRect(8, 56, 97, 13), 11029);
    place<QLabel>(this, "lblNotes", QRect(8, 84, 97, 13), 11040);
    m_lblTitle->setWordWrap(true);
    m_txtName->setMaxLength(kAisleNameMaxLength);
    m_txtNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layOut();
    connect(m_txtName, &QLineEdit::textChanged, this, &frmAddAisle::updateOkButton);
}

void frmAddAisle::layOut()
{
    helpButton()->setGeometry(8, 188, 77, 21);
    okButton()->setGeometry(188, 188, 77, 21);
    cancelButton()->setGeometry(272, 188, 77, 21);
    fixSize(355, 215);
}

// A first entry that is not "Aisle" ends the show unseen, as cancelled. The aisle shows its
// name and notes: a new one (no id yet) comes with the name the user typed, or none.
void frmAddAisle::readInputs()
{
    const bool editing = RecordMode() == Panels::RecordEdit;
    setWindowTitle(services().text(editing ? 2605 : 2603));
    m_lblTitle->setText(services().text(editing ? 2606 : 2604));
    okButton()->setCaption(services().text(editing ? 1037 : 1029));
    ::Parameters* bag = parameters();
    // Without any entry the dialog starts on a fresh aisle with empty fields. If none can be
    // created, the failure shows up later, in storeValues.
    if (!bag || bag->Count() == 0) {
        m_aisle = newAisle();
        return;
    }
    if (bag->Item(1).Name() != QLatin1String("Aisle"))
        throw std::runtime_error("the aisle dialog needs \"Aisle\" first");
    // An entry that holds no object gives null here, and the fields then stay empty.
    m_aisle = bag->Item(1).Value().value<QObject*>();
    if (m_aisle) {
        m_txtName->setText(m_aisle->property("Name").toString());
        m_txtNotes->setPlainText(m_aisle->property("Notes").toString());
    }
}

QObject* frmAddAisle::newAisle()
{
    TW3Lib::Application* application = library().application();
    QObject* aisle = application ? application->CreateItem(TW3Lib::twItemType::Aisle) : nullptr;
    // As a child of the dialog, the new aisle is destroyed with it if the user cancels;
    // storeValues lets go of it on confirmation.
    if (aisle)
        aisle->setParent(this);
    return aisle;
}

void frmAddAisle::activated()
{
    (RecordMode() == Panels::RecordEdit ? static_cast<QWidget*>(m_txtNotes) : m_txtName)
        ->setFocus();
    // An empty name raises no textChanged when the dialog opens, so the button's first state has
    // to be set here.
    updateOkButton();
}

void frmAddAisle::updateOkButton()
{
    // A name of spaces alone counts as empty, matching the trimmed name that storeValues writes.
    okButton()->setEnabledProperty(!m_txtName->text().trimmed().isEmpty());
}

bool frmAddAisle::readyToConfirm()
{
    // Applies the button's rule once more, this time telling the user why the dialog stays open.
    if (!m_txtName->text().trimmed().isEmpty())
        return true;
    basIngredients::Services().tell(2615, MessageRequest::Icon::Information);
    return false;
}

void frmAddAisle::storeValues()
{
    ::Parameters* bag = parameters();
    // Checked before anything is written, so a failure leaves both the aisle and the bag
    // unchanged.
    if (!bag || !m_aisle)
        throw std::runtime_error("no aisle or no bag for the answer");
    m_aisle->setProperty("Name", m_txtName->text().trimmed());
    m_aisle->setProperty("Notes", m_txtNotes->toPlainText().trimmed());
    // Only an aisle made by newAisle has the dialog as its parent. It is released so that it
    // outlives the dialog, and whoever reads the bag must then look after it; an aisle passed in
    // keeps its own parent.
    if (m_aisle->parent() == this)
        m_aisle->setParent(nullptr);
    bag->Clear();
    bag->Add(QStringLiteral("Aisle"), QVariant::fromValue(m_aisle.data()));
}
