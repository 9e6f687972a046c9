/*
 * Carries one record from the bag into the controls and back again. `readInputs` takes the record
 * and fills the name and the subclass's fields, `updateOkButton` follows the typing, and
 * `readyToConfirm` and `storeValues` check the input and write it back. `readInputs` has to come
 * before `storeValues`, since it alone sets `m_record`.
 */
#include "CatalogueEntryDialog.h"

#include "basMealPlans.h"

#include <DesignedControls.h>
#include <FlatButton.h>
#include <LibraryContext.h>
#include <Parameters.h>
#include <RecordMode.h>
#include <ReferenceRecord.h>

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <stdexcept>

using Panels::DesignedControls::place;
using Platform::MessageRequest;

namespace {

constexpr int kCatalogueEntryNameMaxLength = 50;

} // namespace

CatalogueEntryDialog::CatalogueEntryDialog(qint32 helpContextId, const CatalogueEntryTexts& texts,
                                           QWidget* parent)
    : Panels::DialogFrame(basMealPlans::Library(), helpContextId, parent), m_texts(texts),
      m_lblTitle(place<QLabel>(this, "lblTitle", QRect(8, 8, 339, 33))),
      m_txtName(place<QLineEdit>(this, "txtName", QRect(112, 48, 235, 21)))
{
    place<QLabel>(this, "lblName", QRect(8, 52, 97, 15), 11029);
    m_lblTitle->setWordWrap(true);
    m_txtName->setMaxLength(kCatalogueEntryNameMaxLength);
    m_txtName->setDragEnabled(true);
    // Without the filter `eventFilter` would not see the name box gain the focus.
    m_txtName->installEventFilter(this);
    connect(m_txtName, &QLineEdit::textChanged, this, &CatalogueEntryDialog::updateOkButton);
}

// With a width of 355 and a label of 97 this gives the constructor's layout: the heading is 339
// wide, and the name box starts at 112 and is 235 wide, leaving 8 at the right edge.
void CatalogueEntryDialog::placeNameRow(int width, int labelWidth)
{
    m_lblTitle->setGeometry(8, 8, width - 16, 33);
    if (QWidget* label = findChild<QWidget*>(QStringLiteral("lblName")))
        label->setGeometry(8, 52, labelWidth, 15);
    m_txtName->setGeometry(labelWidth + 15, 48, width - labelWidth - 23, 21);
}

TW3Lib::ReferenceRecord* CatalogueEntryDialog::record() const
{
    return m_record;
}

TW3Lib::ReferenceRecord* CatalogueEntryDialog::takeRecord(Parameters* bag)
{
    const QString name = QLatin1String(m_texts.entryName);
    // The count is tested before the first entry is touched; entries are numbered from 1. A value
    // that is no ReferenceRecord passes this check but comes out of the cast as null, which
    // `readInputs` turns into an error.
    if (!bag || bag->Count() == 0 || bag->Item(1).Name() != name)
        throw std::runtime_error("the entry dialog needs its record first in the bag");
    return qobject_cast<TW3Lib::ReferenceRecord*>(bag->Item(1).Value().value<QObject*>());
}

// Captions follow the mode: another mode than adding or editing sets none.
void CatalogueEntryDialog::readInputs()
{
    const int mode = RecordMode();
    if (mode == Panels::RecordAdd || mode == Panels::RecordEdit) {
        const bool editing = mode == Panels::RecordEdit;
        setWindowTitle(services().text(editing ? m_texts.editCaption : m_texts.addCaption));
        m_lblTitle->setText(services().text(editing ? m_texts.editHeading : m_texts.addHeading));
        okButton()->setCaption(services().text(editing ? 1037 : 1029));
    }
    m_record = takeRecord(parameters());
    if (!m_record)
        throw std::runtime_error("the bag holds no record for the entry dialog");
    // Setting a name that is not blank fires textChanged and so `updateOkButton`, which means
    // `fieldsOffered` can be called before `showRecord` has run.
    showName(*m_record);
    showRecord(*m_record);
}

void CatalogueEntryDialog::showName(TW3Lib::ReferenceRecord& record)
{
    m_txtName->setText(record.Name());
}

void CatalogueEntryDialog::activated()
{
    const int mode = RecordMode();
    if (mode == Panels::RecordAdd)
        m_txtName->setFocus();
    else if (mode == Panels::RecordEdit)
        editFocus()->setFocus();
    // An empty name set into the empty box fires no textChanged, so OK has to be worked out here
    // as well.
    updateOkButton();
}

void CatalogueEntryDialog::updateOkButton()
{
    okButton()->setEnabledProperty(!m_txtName->text().trimmed().isEmpty() && fieldsOffered());
}

bool CatalogueEntryDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && watched == m_txtName)
        m_txtName->selectAll();
    // The event is passed on, so the box still handles the focus itself.
    return DialogFrame::eventFilter(watched, event);
}

bool CatalogueEntryDialog::readyToConfirm()
{
    if (m_txtName->text().trimmed().isEmpty()) {
        services()
            .titled(windowTitle())
            .tell(m_texts.noNameText, MessageRequest::Icon::Information);
        return false;
    }
    return fieldsReady();
}

void CatalogueEntryDialog::storeValues()
{
    Parameters* bag = parameters();
    // `m_record` is a QPointer and turns null if the record was destroyed while the dialog was
    // open.
    if (!bag || !m_record)
        throw std::runtime_error("no record or no bag for the answer");
    m_record->setName(m_txtName->text().trimmed());
    writeRecord(*m_record);
    // While the dialog is the parent, its destructor would delete the record that the caller is
    // about to receive.
    if (m_record->parent() == this)
        m_record->setParent(nullptr); // a record the dialog made goes to the caller
    bag->ClearAndAdd(QLatin1String(m_texts.entryName),
                     QVariant::fromValue<QObject*>(m_record.data()));
}
