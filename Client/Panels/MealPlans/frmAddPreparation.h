#pragma once

#include "CatalogueEntryDialog.h"

class QLineEdit;
class QPlainTextEdit;

// Names a way of preparing an ingredient, keeps notes and the time it takes in minutes; OK
// hands back the preparation as "Preparation". A caller may offer a name typed elsewhere as
// "Name" for a new preparation.
class frmAddPreparation : public CatalogueEntryDialog
{
    Q_OBJECT

public:
    explicit frmAddPreparation(QWidget* parent = nullptr);

    QPlainTextEdit* notesBox() const { return m_txtNotes; }
    QLineEdit* timeBox() const { return m_txtTime; }
    // The minutes a time text stands for: the number it starts with, rounded half to even;
    // 0 for a blank text or one without a number. False when that lies outside 0 to 32767.
    static bool readMinutes(const QString& text, qint16& minutes);

protected:
    TW3Lib::ReferenceRecord* takeRecord(Parameters* bag) override;
    void showName(TW3Lib::ReferenceRecord& record) override;
    void showRecord(TW3Lib::ReferenceRecord& record) override;
    bool fieldsReady() override;
    void writeRecord(TW3Lib::ReferenceRecord& record) override;
    QWidget* editFocus() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit* m_txtNotes;
    QLineEdit* m_txtTime;
};
