#pragma once

#include "ListPanel.h"

namespace kvcmctl1 {
class FlatButton;
}
namespace TW3Lib {
class Application;
class ReferenceRecord;
class Results;
} // namespace TW3Lib

namespace Panels {

// The messages of a catalogue list's commands by text id; 0 where a list has none.
struct CatalogueMessages
{
    qint32 deleteQuestion = 0; // Yes or No; "%1" is the record's name
    qint32 systemRecord = 0;   // a system record is never deleted
    qint32 inUse = 0;          // the delete found the record in use
    qint32 deleteFailed = 0;
    qint32 saveFailed = 0; // the save after the dialog
};

// What a catalogue list shows besides its list declaration: the application's shared list it
// shows, the name its Tool event carries and its messages.
struct Catalogue
{
    TW3Lib::Results* (*sharedList)(TW3Lib::Application& application) = nullptr;
    QString toolName;
    CatalogueMessages messages;
};

// A list of one of the application's shared lists (glasses, units, categories, aisles) with
// New, Edit and Delete under it. The rows follow the shared list's changes, wherever they are
// made: a record saved elsewhere is added in its sorted place and chosen, one deleted leaves.
// The row menu's entries "<rowMenu>_Add", "_Edit" and "_Delete" and the title menu's
// "_QuickFind" are the buttons' commands. A list says how its dialog is asked (askNew,
// askChange); the list saves what the dialog answered.
class CatalogueList : public ListPanel
{
    Q_OBJECT
    Q_PROPERTY(bool IsExportable READ IsExportable)
    Q_PROPERTY(bool IsPrintable READ IsPrintable)
    Q_PROPERTY(bool IsSendable READ IsSendable)
    Q_PROPERTY(int ReportExportType READ ReportExportType)

public:
    CatalogueList(LibraryContext& library, Declaration declaration, Catalogue catalogue,
                  QWidget* parent = nullptr);
    ~CatalogueList() override;

    bool IsExportable() const { return false; }
    bool IsPrintable() const { return results() != nullptr; }
    bool IsSendable() const { return IsPrintable(); }
    int ReportExportType() const { return 1; }
    // The search that made the shared list.
    Q_INVOKABLE void PrintTo(QObject** printObject);
    // Fills the list when it has no rows or "ForceRefresh" is true; otherwise it stays.
    Q_INVOKABLE void Refresh(Parameters* parameters = nullptr) override;
    Q_INVOKABLE void Resize() override;
    Q_INVOKABLE void ShowQuickFind(bool showHelp = false) override;

    void NewItem();
    void EditItem();
    void DeleteItem();
    // Shows the shared list anew; no row is chosen after.
    void FillList();

    // The record of the chosen row, nullptr when none.
    TW3Lib::ReferenceRecord* currentItem() const;
    kvcmctl1::FlatButton* newButton() const { return m_cmdNew; }
    kvcmctl1::FlatButton* editButton() const { return m_cmdEdit; }
    kvcmctl1::FlatButton* deleteButton() const { return m_cmdDelete; }

protected:
    // Asks the list's dialog for a new record: the record to save, nullptr when cancelled.
    virtual std::unique_ptr<TW3Lib::ReferenceRecord> askNew() = 0;
    // Asks the list's dialog to change the chosen record; true when it was changed.
    virtual bool askChange(TW3Lib::ReferenceRecord& item) = 0;
    // Whether New, or a change or delete of the chosen record, is allowed; a list that says
    // no tells why.
    virtual bool mayAdd() { return true; }
    virtual bool mayChange(TW3Lib::ReferenceRecord& item);
    // Whether the buttons may offer New, and Edit and Delete of a chosen row.
    virtual bool addOffered() const { return true; }
    // After every fill, before no row is chosen.
    virtual void listRefilled() {}
    // The record a dialog made and answered under that name in the panel's bag; the list owns
    // it from now on. nullptr when the answer holds none, or one that another owner keeps.
    std::unique_ptr<TW3Lib::ReferenceRecord> takeAnswer(const QString& name);
    // A double click on a row whose Edit is off.
    virtual void editRefused() {}

    void createContent() override;
    void enableCommands() override;
    void rowActivated(int row) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The buttons under the list: their tops follow the panel's height.
    virtual void layOutList();
    const Catalogue& catalogue() const { return m_catalogue; }

private:
    void declareCommands();
    // Saves a record the dialog answered; tells the list's message when it failed.
    bool save(TW3Lib::ReferenceRecord& item);

    Catalogue m_catalogue;
    kvcmctl1::FlatButton* m_cmdNew;
    kvcmctl1::FlatButton* m_cmdEdit;
    kvcmctl1::FlatButton* m_cmdDelete;
};

} // namespace Panels
