#pragma once

#include "ListPanel.h"

#include <QStringList>

class Parameters;
namespace kvcmctl1 {
class FlatButton;
}
namespace TW3Lib {
class MainRecord;
}

namespace Panels {

// What a record list opens and asks besides its list declaration.
struct RecordListing
{
    // The name the record goes under in the bag of the editor's task ("Technique"), and that
    // task ("TaskTechniqueChange").
    QString recordName;
    QString editTask;
    // The Go To button's caption and width; New and Delete follow it.
    qint32 goToCaption = 0;
    int goToWidth = 105;
    // Yes or No before a delete; "%1" is the record's name.
    qint32 deleteQuestion = 0;
    // The host menu's entries that are on only while a row is chosen.
    QStringList selectionEntries;
};

// A list of stored records of one kind, each edited in its editor through a task, with Go To,
// New and Delete under the list and no view line. Go To (and a double click) hands the
// editor the chosen record with the list's Results, New the Results alone, so the rows follow
// the editor's saves and deletes. Delete asks first, and after a delete the row of the same
// number is chosen, or the one before when the last went, or none. The row menu's entries
// "<rowMenu>_GoTo", "_Add" and "_Delete" and the title menu's "_QuickFind" are the buttons'
// commands. A list says what it searches (searchRecords), how its columns share the grid
// (columnWidths) and what a failed delete tells (deleteRefused).
class RecordList : public ListPanel
{
    Q_OBJECT

public:
    RecordList(LibraryContext& library, Declaration declaration, RecordListing listing,
               QWidget* parent = nullptr);
    ~RecordList() override;

    Q_INVOKABLE void Resize() override;
    Q_INVOKABLE void ShowQuickFind(bool showHelp = false) override;

    void GoTo();
    void NewRecord();
    void DeleteRecord();
    // The record of the chosen row, nullptr when none.
    TW3Lib::MainRecord* currentRecord() const;
    kvcmctl1::FlatButton* goToButton() const { return m_cmdGoTo; }
    kvcmctl1::FlatButton* newButton() const { return m_cmdNew; }
    kvcmctl1::FlatButton* deleteButton() const { return m_cmdDelete; }

protected:
    // Shows the rows of the statement; no row is chosen after.
    void searchRecords(const QString& statement);
    // The record's Delete, answering its status.
    virtual qint32 removeRecord(TW3Lib::MainRecord& record);
    // What New hands the editor before the list's Results (the kind of record to start).
    virtual void addNewRecordValues(Parameters& bag) { Q_UNUSED(bag); }
    // A delete that answered anything but success; the default tells nothing.
    virtual void deleteRefused(qint32 status) { Q_UNUSED(status); }
    // The columns' widths by key for a grid so wide; none keeps them.
    virtual QList<QPair<QString, int>> columnWidths(int gridWidth) const
    {
        Q_UNUSED(gridWidth);
        return {};
    }
    // The buttons' tops follow the panel's height, the grid ends above them and the columns
    // share its width.
    void layOutList();

    void createContent() override;
    void enableCommands() override;
    void rowActivated(int row) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    const RecordListing& listing() const { return m_listing; }

private:
    void declareCommands();

    RecordListing m_listing;
    kvcmctl1::FlatButton* m_cmdGoTo;
    kvcmctl1::FlatButton* m_cmdNew;
    kvcmctl1::FlatButton* m_cmdDelete;
};

} // namespace Panels
