/*
 * Extends the shared catalogue dialog with notes and a time, and keeps that time a whole number of
 * minutes. The focus filter holds back text that is no number, fieldsReady reports a number out of
 * range, and writeRecord parses the text once more before it stores anything. takeRecord admits
 * only preparations, which the casts in showRecord and writeRecord rely on. An ID of 0 or less
 * marks a new record: it may take its name from the bag, and showRecord leaves its other fields
 * alone.
 */
#include "frmAddPreparation.h"

#include <DesignedControls.h>
#include <FlatButton.h>
#include <Parameters.h>
#include <Preparation.h>
#include <Variant.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <limits>
#include <stdexcept>

using Panels::DesignedControls::place;
using Platform::MessageRequest;

namespace {

constexpr qint32 kPreparationTimeText = 47702;

} // namespace

frmAddPreparation::frmAddPreparation(QWidget* parent)
    : CatalogueEntryDialog(2023, {"Preparation", 9110, 9111, 9112, 9113, 9734}, parent),
      m_txtNotes(place<QPlainTextEdit>(this, "txtNotes", QRect(112, 76, 235, 97))),
      m_txtTime(place<QLineEdit>(this, "txtTime", QRect(128, 180, 49, 21)))
{
    place<QLabel>(this, "lblNotes", QRect(8, 80, 97, 15), 15261);
    place<QLabel>(this, "lblPrep", QRect(8, 184, 116, 15), 9412);
    place<QLabel>(this, "lblTimePrep", QRect(184, 184, 120, 15), 7564);
    m_txtNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txtNotes->setTabChangesFocus(true);
    m_txtTime->installEventFilter(this);
    helpButton()->setGeometry(8, 228, 77, 21);
    okButton()->setGeometry(188, 228, 77, 21);
    cancelButton()->setGeometry(272, 228, 77, 21);
    fixSize(355, 256);
}

// The range is tested on the rounded double, because a cast of a larger value to qint16 would not
// keep it. So "12.5 min" gives 12 and "13.5" gives 14, "32767.5" rounds to 32768 and is refused,
// and "-0.4" rounds to zero and passes. On false, minutes stays untouched.
bool frmAddPreparation::readMinutes(const QString& text, qint16& minutes)
{
    const double value = Vb::roundHalfEven(Vb::Val(text.trimmed()));
    if (value < 0 || value > std::numeric_limits<qint16>::max())
        return false;
    minutes = static_cast<qint16>(value);
    return true;
}

TW3Lib::ReferenceRecord* frmAddPreparation::takeRecord(Parameters* bag)
{
    TW3Lib::ReferenceRecord* record = CatalogueEntryDialog::takeRecord(bag);
    if (!qobject_cast<TW3Lib::Preparation*>(record))
        throw std::runtime_error("\"Preparation\" holds no preparation");
    return record;
}

// A stored preparation shows its own name; a new one the name its caller offers.
void frmAddPreparation::showName(TW3Lib::ReferenceRecord& record)
{
    Parameters* bag = parameters();
    if (record.ID() <= 0 && bag && bag->contains(QStringLiteral("Name")))
        nameBox()->setText(Vb::CStr(bag->valueOr(QStringLiteral("Name"))));
    else
        CatalogueEntryDialog::showName(record);
}

void frmAddPreparation::showRecord(TW3Lib::ReferenceRecord& record)
{
    if (record.ID() <= 0)
        return;
    m_txtNotes->setPlainText(record.Notes());
    m_txtTime->setText(QString::number(static_cast<TW3Lib::Preparation&>(record).Time()));
}

// The time is checked before anything is written, so a time out of range keeps the record
// as it was.
bool frmAddPreparation::fieldsReady()
{
    qint16 minutes = 0;
    if (readMinutes(m_txtTime->text(), minutes))
        return true;
    services().titled(windowTitle()).tell(kPreparationTimeText, MessageRequest::Icon::Information);
    m_txtTime->setFocus();
    return false;
}

void frmAddPreparation::writeRecord(TW3Lib::ReferenceRecord& record)
{
    // The parse comes before both setters, so a throw leaves notes and time unchanged.
    qint16 minutes = 0;
    if (!readMinutes(m_txtTime->text(), minutes))
        throw std::runtime_error("the preparation time lies outside its range");
    auto& preparation = static_cast<TW3Lib::Preparation&>(record);
    preparation.setNotes(m_txtNotes->toPlainText().trimmed());
    preparation.setTime(minutes);
}

QWidget* frmAddPreparation::editFocus() const
{
    return m_txtNotes;
}

// A time that is no number keeps the focus, unless it goes to Cancel or Help.
bool frmAddPreparation::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_txtTime && event->type() == QEvent::FocusIn)
        m_txtTime->selectAll();
    if (watched == m_txtTime && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool toControl = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                               reason == Qt::MouseFocusReason;
        // Qt has already moved its focus widget when FocusOut arrives, so this is the control
        // receiving the focus. Other reasons, such as switching windows, are let through. The test
        // is stricter than readMinutes: "12 min" reads as 12 there but is held back here, while a
        // blank time may be left.
        QWidget* next = QApplication::focusWidget();
        const QString typed = m_txtTime->text().trimmed();
        if (toControl && next != cancelButton() && next != helpButton() && !typed.isEmpty() &&
            !Vb::isNumeric(typed))
            m_txtTime->setFocus();
    }
    return CatalogueEntryDialog::eventFilter(watched, event);
}
