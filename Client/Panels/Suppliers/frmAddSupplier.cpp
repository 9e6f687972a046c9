/*
 * Edits the name and notes of a supplier object that the caller owns and passes in the bag.
 * readInputs chooses the texts by record mode and copies the two properties into the boxes, and
 * storeValues writes them back on OK. In between, the same test of the trimmed name switches the
 * OK button and lets the dialog confirm. The supplier is reached only through its properties
 * "Name" and "Notes", so nothing here depends on its class.
 */
#include "frmAddSupplier.h"

#include "DesignedControls.h"
#include "FlatButton.h"
#include "Parameters.h"
#include "RecordMode.h"
#include "VbControls.h"
#include "basSuppliers.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <stdexcept>

using Panels::DesignedControls::place;
using Platform::MessageRequest;

namespace {

constexpr int kSupplierNameMaxLength = 50;
constexpr qint32 kNoNameText = 11108;

} // namespace

namespace pnlSuppliers {

frmAddSupplier::frmAddSupplier(QWidget* parent)
    : Panels::DialogFrame(basSuppliers::Library(), 0, parent),
      m_lblTitle(place<QLabel>(this, "lblTitle", QRect(8, 8, 337, 37))),
      m_txtName(place<QLineEdit>(this, "txtName", QRect(112, 52, 237, 21))),
      m_txtNotes(place<QPlainTextEdit>(this, "txtNotes", QRect(112, 80, 237, 97)))
{
    VbControls::setTag(this, QStringLiteral("11085"));
    place<QLabel>(this, "lblName", QRect(8, 56, 97, 13), 11029);
    place<QLabel>(this, "lblNotes", QRect(8, 84, 97, 13), 15261);
    m_lblTitle->setWordWrap(true);
    m_txtName->setMaxLength(kSupplierNameMaxLength);
    // Needed for eventFilter to see the box take the focus.
    m_txtName->installEventFilter(this);
    m_txtNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layOut();
    connect(m_txtName, &QLineEdit::textChanged, this, &frmAddSupplier::updateOkButton);
}

void frmAddSupplier::layOut()
{
    okButton()->setGeometry(188, 188, 77, 21);
    cancelButton()->setGeometry(272, 188, 77, 21);
    fixSize(356, 216);
}

// A first entry that is not "Supplier" ends the show unseen, as cancelled.
void frmAddSupplier::readInputs()
{
    const bool editing = RecordMode() == Panels::RecordEdit;
    if (RecordMode() == Panels::RecordAdd || editing) {
        setWindowTitle(services().text(editing ? 11087 : 11085));
        m_lblTitle->setText(services().text(editing ? 11088 : 11086));
        okButton()->setCaption(services().text(editing ? 1037 : 1029));
    }
    ::Parameters* bag = parameters();
    // The bag counts from 1, and the count is tested before Item(1) is read.
    if (!bag || bag->Count() == 0 || bag->Item(1).Name() != QLatin1String("Supplier"))
        throw std::runtime_error("the supplier dialog needs \"Supplier\" first");
    // A value that is not an object converts to null and is turned away below.
    m_supplier = bag->Item(1).Value().value<QObject*>();
    if (!m_supplier)
        throw std::runtime_error("the supplier dialog was handed no supplier");
    // A name that changes the box's text emits textChanged and so reaches updateOkButton; an empty
    // name changes nothing and emits nothing.
    m_txtName->setText(m_supplier->property("Name").toString());
    m_txtNotes->setPlainText(m_supplier->property("Notes").toString());
}

void frmAddSupplier::activated()
{
    (RecordMode() == Panels::RecordEdit ? static_cast<QWidget*>(m_txtNotes) : m_txtName)
        ->setFocus();
    // Sets the button for an empty name as well, for which readInputs caused no textChanged.
    updateOkButton();
}

// The name box selects its whole text when it takes the focus.
bool frmAddSupplier::eventFilter(QObject* watched, QEvent* event)
{
    // The selection waits for the next turn of the event loop, because a mouse press that brings
    // the focus is handled after FocusIn and would clear a selection made now.
    if (watched == m_txtName && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, m_txtName, &QLineEdit::selectAll);
    // The event is only watched; the base still decides whether it goes on to the box.
    return Panels::DialogFrame::eventFilter(watched, event);
}

void frmAddSupplier::updateOkButton()
{
    okButton()->setEnabledProperty(!m_txtName->text().trimmed().isEmpty());
}

bool frmAddSupplier::readyToConfirm()
{
    // A name of blanks alone, such as "   ", trims to nothing: the user is told and the dialog
    // stays unconfirmed.
    if (!m_txtName->text().trimmed().isEmpty())
        return true;
    services().tell(kNoNameText, MessageRequest::Icon::Information);
    return false;
}

void frmAddSupplier::storeValues()
{
    ::Parameters* bag = parameters();
    // The QPointer turns null if the supplier was destroyed while the dialog was open.
    if (!bag || !m_supplier)
        throw std::runtime_error("no supplier or no bag for the answer");
    // Blanks around the text are dropped, so "Mill " is stored as "Mill". Inner blanks stay.
    m_supplier->setProperty("Name", m_txtName->text().trimmed());
    m_supplier->setProperty("Notes", m_txtNotes->toPlainText().trimmed());
    bag->Clear();
    bag->Add(QStringLiteral("Supplier"), QVariant::fromValue(m_supplier.data()));
}

} // namespace pnlSuppliers
