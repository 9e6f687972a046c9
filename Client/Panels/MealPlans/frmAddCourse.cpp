/*
 * Adds a notes box to the shared catalogue entry dialog and moves its text to and from the course
 * record through the hooks of the base class.
 */
#include "frmAddCourse.h"

#include <DesignedControls.h>
#include <FlatButton.h>
#include <ReferenceRecord.h>

#include <QLabel>
#include <QPlainTextEdit>

using Panels::DesignedControls::place;

frmAddCourse::frmAddCourse(QWidget* parent)
    : CatalogueEntryDialog(2008, {"Course", 9122, 9123, 9124, 9125, 9729}, parent),
      m_txtNotes(place<QPlainTextEdit>(this, "txtNotes", QRect(112, 76, 235, 97)))
{
    place<QLabel>(this, "lblNotes", QRect(8, 80, 97, 15), 15261);
    m_txtNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control instead of typing a tab into the notes.
    m_txtNotes->setTabChangesFocus(true);
    helpButton()->setGeometry(8, 188, 77, 21);
    okButton()->setGeometry(188, 188, 77, 21);
    cancelButton()->setGeometry(272, 188, 77, 21);
    fixSize(355, 216);
}

void frmAddCourse::showRecord(TW3Lib::ReferenceRecord& record)
{
    m_txtNotes->setPlainText(record.Notes());
}

void frmAddCourse::writeRecord(TW3Lib::ReferenceRecord& record)
{
    // Notes made of blanks alone are stored as empty text.
    record.setNotes(m_txtNotes->toPlainText().trimmed());
}

QWidget* frmAddCourse::editFocus() const
{
    return m_txtNotes;
}
