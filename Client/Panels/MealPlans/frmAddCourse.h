#pragma once

#include "CatalogueEntryDialog.h"

class QPlainTextEdit;

// Names a course of a meal and keeps notes on it; OK hands back the course as "Course".
class frmAddCourse : public CatalogueEntryDialog
{
    Q_OBJECT

public:
    explicit frmAddCourse(QWidget* parent = nullptr);

    QPlainTextEdit* notesBox() const { return m_txtNotes; }

protected:
    void showRecord(TW3Lib::ReferenceRecord& record) override;
    void writeRecord(TW3Lib::ReferenceRecord& record) override;
    QWidget* editFocus() const override;

private:
    QPlainTextEdit* m_txtNotes;
};
