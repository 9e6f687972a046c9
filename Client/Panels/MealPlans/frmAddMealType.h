#pragma once

#include "CatalogueEntryDialog.h"

class QCheckBox;
class QPlainTextEdit;

// Names a kind of meal, says whether it is a default and keeps notes on it; OK hands back the
// meal type as "MealType".
class frmAddMealType : public CatalogueEntryDialog
{
    Q_OBJECT

public:
    explicit frmAddMealType(QWidget* parent = nullptr);

    QCheckBox* defaultBox() const { return m_chkDefault; }
    QPlainTextEdit* notesBox() const { return m_txtNotes; }

protected:
    TW3Lib::ReferenceRecord* takeRecord(Parameters* bag) override;
    void showRecord(TW3Lib::ReferenceRecord& record) override;
    void writeRecord(TW3Lib::ReferenceRecord& record) override;
    QWidget* editFocus() const override;

private:
    QCheckBox* m_chkDefault;
    QPlainTextEdit* m_txtNotes;
};
