/*
 * Adds a default check box and a notes field to the shared catalogue dialog and carries both
 * between the window and a meal type. takeRecord lets only a meal type through, and the unchecked
 * casts in showRecord and writeRecord rest on that test.
 */
#include "frmAddMealType.h"

#include <DesignedControls.h>
#include <FlatButton.h>
#include <MealType.h>

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <stdexcept>

using Panels::DesignedControls::place;

frmAddMealType::frmAddMealType(QWidget* parent)
    : CatalogueEntryDialog(2018, {"MealType", 9131, 9132, 9133, 9134, 9733}, parent),
      m_chkDefault(place<QCheckBox>(this, "chkDefault", QRect(112, 76, 235, 17), 9142)),
      m_txtNotes(place<QPlainTextEdit>(this, "txtNotes", QRect(112, 100, 235, 97)))
{
    place<QLabel>(this, "lblNotes", QRect(8, 104, 97, 15), 15261);
    m_txtNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txtNotes->setTabChangesFocus(true);
    helpButton()->setGeometry(8, 208, 77, 21);
    okButton()->setGeometry(188, 208, 77, 21);
    cancelButton()->setGeometry(272, 208, 77, 21);
    fixSize(355, 236);
}

TW3Lib::ReferenceRecord* frmAddMealType::takeRecord(Parameters* bag)
{
    TW3Lib::ReferenceRecord* record = CatalogueEntryDialog::takeRecord(bag);
    // The cast also gives null for a null record, so an empty answer from the base class ends here
    // too.
    if (!qobject_cast<TW3Lib::MealType*>(record))
        throw std::runtime_error("\"MealType\" holds no meal type");
    return record;
}

void frmAddMealType::showRecord(TW3Lib::ReferenceRecord& record)
{
    m_txtNotes->setPlainText(record.Notes());
    m_chkDefault->setChecked(static_cast<TW3Lib::MealType&>(record).IsDefault());
}

void frmAddMealType::writeRecord(TW3Lib::ReferenceRecord& record)
{
    auto& mealType = static_cast<TW3Lib::MealType&>(record);
    mealType.setIsDefault(m_chkDefault->isChecked());
    // Trimming turns notes of nothing but blanks into empty text.
    mealType.setNotes(m_txtNotes->toPlainText().trimmed());
}

QWidget* frmAddMealType::editFocus() const
{
    return m_txtNotes;
}
