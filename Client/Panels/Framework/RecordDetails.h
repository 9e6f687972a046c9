#pragma once

#include "DetailsPanel.h"

#include <QPointer>
#include <functional>
#include <initializer_list>
#include <memory>

class QEvent;
class TypeAheadCombo;
namespace kvcmctl1 {
class FlatButton;
}
namespace TW3Lib {
class MainRecord;
}

namespace Panels {

// What a record editor edits and the texts of its commands.
struct RecordEditing
{
    // The record's item type (Application.GetItem) and the name it goes under in the bag of
    // a Refresh ("Technique").
    qint32 itemType = 0;
    QString recordName;
    // Yes, No or Cancel about unsaved changes before a new record (0: the leave question).
    qint32 newQuestion = 0;
    // Yes or No before a delete, and what a failed delete tells; a record still in use tells
    // `deleteInUse` instead when the editor has a text of its own for it.
    qint32 deleteQuestion = 0;
    qint32 deleteFailed = 0;
    qint32 deleteInUse = 0;
    // Yes, No or Cancel about unsaved changes before a copy is saved, and what a failed copy
    // tells.
    qint32 saveAsQuestion = 0;
    qint32 saveAsFailed = 0;
};

// A details panel that edits one stored record of a kind, opened from a list: the bound record
// (one the panel made is the panel's own), the list's Results handed over with the first
// record shown (they go to every record bound later, so that saves and deletes reach the
// list), the contract's ActiveObject, IsExportable, IsPrintable and IsSendable, and the
// commands New, Delete and Save As.
class RecordDetails : public DetailsPanel
{
    Q_OBJECT
    Q_PROPERTY(QObject* ActiveObject READ ActiveObject)
    Q_PROPERTY(bool IsExportable READ IsExportable)
    Q_PROPERTY(bool IsPrintable READ IsPrintable)
    Q_PROPERTY(bool IsSendable READ IsSendable)

public:
    RecordDetails(LibraryContext& library, RecordEditing editing, QWidget* parent = nullptr);
    ~RecordDetails() override;

    QObject* ActiveObject() const;
    // A stored record.
    bool IsExportable() const;
    // A record, with the word processor installed.
    bool IsPrintable() const;
    bool IsSendable() const { return IsPrintable(); }

    TW3Lib::MainRecord* record() const;
    QObject* listResults() const { return m_results.data(); }

    // A stored record, one a delete can reach.
    bool isStored() const;

    // Offers unsaved changes for saving (the leave question) and starts a new record.
    void NewRecord();
    // Asks, deletes the record and starts a new one; a record never saved, or a cancelled or
    // failed delete, stays shown.
    void DeleteRecord();
    // Saves changes first when the user says so, asks the copy's name ("FormSaveAsItem") and
    // stores the copy; with "Goto" the panel shows the copy.
    void SaveRecordAs();

protected:
    // Shows a record the panel made with the list's Results; the panel keeps it while it
    // shows it.
    void showOwnRecord(std::unique_ptr<TW3Lib::MainRecord> made);
    // Binds the record shown; `own` makes it the panel's.
    void bind(TW3Lib::MainRecord* shown, bool own);
    // The bound record changes (before the new one is bound).
    virtual void recordChanging(TW3Lib::MainRecord* shown) { Q_UNUSED(shown); }
    // Save As made the copy and stores it next: the editor's own step before (the meal plan's
    // date conflict, which the copy's own date is not).
    virtual void copyPreparing(TW3Lib::MainRecord& copy) { Q_UNUSED(copy); }
    void takeResults(Parameters* parameters);
    // For a panel that takes the list's Results itself: the latest handed over.
    void setListResults(QObject* results) { m_results = results; }
    // Lets the record and the Results go (on disposal).
    void releaseRecord();
    const RecordEditing& editing() const { return m_editing; }

    // An item of a title menu ("Delete" for "<popup>_Delete") and whether it is on.
    struct TitleMenuItem
    {
        const char* key;
        bool enabled;
    };
    // The editor's title menu: the host menu's popup under the title link, each of the
    // editor's items on or off as its table says.
    void popUpTitleMenu(const QString& popup, const QWidget* title,
                        std::initializer_list<TitleMenuItem> items);

    // A name typed in the category box that it does not hold becomes a new category of that
    // kind through the category dialog ("FormAddCategory"); the box chooses it and `remove`
    // (the box's remove button) is on. False when the dialog was cancelled, the save failed
    // (the user is told) or the panel went.
    bool addTypedCategory(TypeAheadCombo* box, const QString& typed, qint32 kind,
                          kvcmctl1::FlatButton* remove);
    // For the event filter: when the focus leaves the category box for another control,
    // `validate` runs, the category dialog's own focus changes running it no second time, and
    // a false brings the focus back to the box. True when the panel went meanwhile.
    bool categoryBoxLeft(QEvent* event, QWidget* box, const std::function<bool()>& validate);

private:
    RecordEditing m_editing;
    QPointer<QObject> m_record;
    std::unique_ptr<TW3Lib::MainRecord> m_ownRecord;
    QPointer<QObject> m_results; // the list's Results
    bool m_resultsTaken = false;
    bool m_validatingCategory = false;
};

} // namespace Panels
