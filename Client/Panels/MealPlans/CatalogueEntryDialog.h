#pragma once

#include "DialogFrame.h"

#include <QPointer>

class QLabel;
class QLineEdit;
class Parameters;
namespace TW3Lib {
class ReferenceRecord;
}

// The texts of one catalogue's entry dialog by text id.
struct CatalogueEntryTexts
{
    const char* entryName; // the bag entry holding the record ("MealType")
    qint32 addCaption = 0; // window caption and heading when adding
    qint32 addHeading = 0;
    qint32 editCaption = 0; // … and when editing
    qint32 editHeading = 0;
    qint32 noNameText = 0; // the name is blank
};

// The frame of the small catalogue entry dialogs (cuisine, meal type, course, preparation):
// a heading, the name, the catalogue's own fields under it and Help, OK and Cancel. The
// dialog never saves: OK writes the trimmed name and the fields into the record handed in
// the bag and answers it as the bag's only entry, under the catalogue's name; the caller
// saves it. Nothing is written while a field cannot be.
class CatalogueEntryDialog : public Panels::DialogFrame
{
    Q_OBJECT

public:
    CatalogueEntryDialog(qint32 helpContextId, const CatalogueEntryTexts& texts,
                         QWidget* parent = nullptr);

    QLineEdit* nameBox() const { return m_txtName; }
    QLabel* headingLabel() const { return m_lblTitle; }

protected:
    // The record the bag hands over; by default the bag's first entry, which must be named as
    // the catalogue. Raising an error ends the dialog unseen, as cancelled.
    virtual TW3Lib::ReferenceRecord* takeRecord(Parameters* bag);
    // Shows the record's own fields (the name is shown by the frame).
    virtual void showRecord(TW3Lib::ReferenceRecord& record) = 0;
    // Whether the fields may be written; a field that says no tells why.
    virtual bool fieldsReady() { return true; }
    // Writes the fields after the name.
    virtual void writeRecord(TW3Lib::ReferenceRecord& record) = 0;
    // The control that takes the focus when an entry is edited.
    virtual QWidget* editFocus() const = 0;
    // Whether OK may be offered besides a name.
    virtual bool fieldsOffered() const { return true; }
    // Shows the name from the record; a caller's text may take its place.
    virtual void showName(TW3Lib::ReferenceRecord& record);

    void readInputs() override;
    bool readyToConfirm() override;
    void storeValues() override;
    void activated() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The design places of the heading and the name row, the label column `labelWidth` wide.
    void placeNameRow(int width, int labelWidth);
    void updateOkButton();
    TW3Lib::ReferenceRecord* record() const;

private:
    CatalogueEntryTexts m_texts;
    QLabel* m_lblTitle;
    QLineEdit* m_txtName;
    QPointer<TW3Lib::ReferenceRecord> m_record;
};
