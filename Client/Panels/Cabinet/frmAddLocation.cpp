/*
 * Edits the name and notes of one storage location and returns the object itself in the bag.
 * readInputs takes the caller's location or creates one through newLocation, and the fields work
 * on copies of its texts. The object is changed only in storeValues, so cancelling leaves the
 * caller's location as it was. The parent of the object records who made it: one created here
 * belongs to the window until it is handed back.
 */
#include "frmAddLocation.h"

#include "DesignedControls.h"
#include "FlatButton.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "RecordMode.h"
#include "VbControls.h"
#include "basCabinet.h"

#include <Application.h>
#include <twEnums.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <stdexcept>

using Platform::MessageRequest;

using Panels::DesignedControls::place;

namespace {

constexpr qint32 kLocationHelpContext = 1027;
constexpr int kLocationNameMaxLength = 50;
// The same key is required on the way in and used on the way out.
const QString kLocationAnswer = QStringLiteral("Location");

} // namespace

namespace pnlCabinet {

frmAddLocation::frmAddLocation(QWidget* parent)
    : Panels::DialogFrame(basCabinet::Library(), kLocationHelpContext, parent),
      m_lblTitle(place<QLabel>(this, "lblTitle", QRect(8, 8, 337, 37))),
      m_txtName(place<QLineEdit>(this, "txtName", QRect(112, 52, 237, 21))),
      m_txtNotes(place<QPlainTextEdit>(this, "txtNotes", QRect(112, 80, 237, 97)))
{
    VbControls::setTag(this, QStringLiteral("1203"));
    place<QLabel>(this, "lblName", QRect(8, 56, 97, 13), 11029);
    place<QLabel>(this, "lblNotes", QRect(8, 84, 97, 13), 11040);
    m_lblTitle->setWordWrap(true);
    m_txtName->setMaxLength(kLocationNameMaxLength);
    m_txtNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layOut();
    // textChanged also reports text set from code, so OK follows the name readInputs fills in.
    connect(m_txtName, &QLineEdit::textChanged, this, &frmAddLocation::updateOkButton);
}

void frmAddLocation::layOut()
{
    helpButton()->setGeometry(8, 188, 77, 21);
    okButton()->setGeometry(188, 188, 77, 21);
    cancelButton()->setGeometry(272, 188, 77, 21);
    fixSize(355, 215);
}

// A first entry that is not "Location" ends the show unseen, as cancelled. Without a bag, or
// with an empty one, the window makes the location it hands back.
void frmAddLocation::readInputs()
{
    const bool editing = RecordMode() == Panels::RecordEdit;
    setWindowTitle(services().text(editing ? 1205 : 1203));
    m_lblTitle->setText(services().text(editing ? 1206 : 1204));
    okButton()->setCaption(services().text(editing ? 1037 : 1029));
    ::Parameters* bag = parameters();
    if (!bag || bag->Count() == 0) {
        m_location = newLocation();
        return;
    }
    if (bag->Item(1).Name() != kLocationAnswer)
        throw std::runtime_error("the location dialog needs \"Location\" first");
    // A first entry without an object is treated like an empty bag and gets a new location, whose
    // own name and notes are then shown.
    m_location = bag->Item(1).Value().value<QObject*>();
    if (!m_location)
        m_location = newLocation();
    m_txtName->setText(m_location->property("Name").toString());
    m_txtNotes->setPlainText(m_location->property("Notes").toString());
}

QObject* frmAddLocation::newLocation()
{
    TW3Lib::Application* application = library().application();
    QObject* location =
        application ? application->CreateItem(TW3Lib::twItemType::Location) : nullptr;
    if (!location)
        throw std::runtime_error("no location could be made");
    // With the window as parent, a location that is never confirmed is deleted along with it.
    location->setParent(this);
    return location;
}

void frmAddLocation::activated()
{
    m_txtName->setFocus();
    updateOkButton();
}

void frmAddLocation::updateOkButton()
{
    // A name of spaces alone counts as empty.
    okButton()->setEnabledProperty(!m_txtName->text().trimmed().isEmpty());
}

// Repeats the button's test and, unlike the button, tells the user why the window stays open.
bool frmAddLocation::readyToConfirm()
{
    if (!m_txtName->text().trimmed().isEmpty())
        return true;
    services().titled(windowTitle()).tell(1215, MessageRequest::Icon::Information);
    return false;
}

void frmAddLocation::storeValues()
{
    ::Parameters* bag = parameters();
    if (!bag || !m_location)
        throw std::runtime_error("no location or no bag for the answer");
    m_location->setProperty("Name", m_txtName->text().trimmed());
    m_location->setProperty("Notes", m_txtNotes->toPlainText().trimmed());
    // A location made here must leave the window before the window is destroyed, or the answer
    // would be deleted with it; the caller takes it over without a parent. One that came in the
    // bag keeps its parent.
    if (m_location->parent() == this)
        m_location->setParent(nullptr);
    bag->Clear();
    bag->Add(kLocationAnswer, QVariant::fromValue(m_location.data()));
}

} // namespace pnlCabinet
