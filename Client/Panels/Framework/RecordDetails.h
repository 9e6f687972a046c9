#pragma once

#include "DetailsPanel.h"

#include <QPointer>
#include <memory>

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
    // Yes or No before a delete, and what a failed delete tells.
    qint32 deleteQuestion = 0;
    qint32 deleteFailed = 0;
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
    void takeResults(Parameters* parameters);
    // Lets the record and the Results go (on disposal).
    void releaseRecord();
    const RecordEditing& editing() const { return m_editing; }

private:
    RecordEditing m_editing;
    QPointer<QObject> m_record;
    std::unique_ptr<TW3Lib::MainRecord> m_ownRecord;
    QPointer<QObject> m_results; // the list's Results
    bool m_resultsTaken = false;
};

} // namespace Panels
