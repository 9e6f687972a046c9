#pragma once

#include "DetailsPanel.h"

#include <QList>
#include <QPointer>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class ExplorerBarItem;
class QComboBox;
class QEvent;
class QLineEdit;
class TypeAheadCombo;
namespace kvcmctl1 {
class FlatButton;
class FlatControl;
class Hyperlink;
} // namespace kvcmctl1
namespace TW3Lib {
class MainRecord;
class ShoppingList;
} // namespace TW3Lib

namespace Panels {

template <class Record> class DetailsFields;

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
    // Lets the record, the Results and the combos' flat look go (on disposal).
    void releaseRecord();
    const RecordEditing& editing() const { return m_editing; }

    // A step of showing a record; one that fails is traced and the next still runs.
    static void showStep(const char* what, const std::function<void()>& step);
    // The record a Refresh names first under the record's name; none for anything else.
    TW3Lib::MainRecord* givenRecord(Parameters* parameters) const;
    // Binds a record handed over; the controls are emptied first when another record was shown.
    void bindGiven(TW3Lib::MainRecord* given);
    // Empties the controls and binds a new record of the kind, the panel's own (none without
    // the application).
    TW3Lib::MainRecord* bindNewRecord();

    // A save of the bound record through its field table: the fields checked and written, the
    // record's Save, `refused` telling a refusal; after a save that stored, the title link
    // shows the saved name and `saved` runs.
    template <class Record> struct FieldSave
    {
        const DetailsFields<Record>* fields = nullptr;
        std::function<void(Record&)> showAgain;
        std::function<void(qint32)> refused;
        kvcmctl1::Hyperlink* title = nullptr;
        std::function<void()> saved;
    };
    template <class Record> qint32 saveFields(bool stay, const FieldSave<Record>& save);
    // The record's name in the field table: shown in `box` and on the title link, written back
    // without surrounding blanks.
    template <class Record>
    void declareNameField(DetailsFields<Record>& fields, QLineEdit* box,
                          kvcmctl1::Hyperlink* title);

    // Saves first (a failed save prints nothing) and hands back the bound record to print with
    // the template of `templateBox`, given it by `useTemplate`; without one the user is asked
    // to choose one (`choose`).
    QObject* printBound(const char* what, QLineEdit* templateBox,
                        const std::function<void()>& choose,
                        const std::function<void(const QString&)>& useTemplate);
    // A shopping list of what the bound record buys, named in "FormCreateShoppingList" (the
    // record's name first): a record never stored tells `notStored`, unsaved changes are saved
    // first when the user says Yes to `saveQuestion`, and a record holding nothing to buy
    // (`buysSomething`) tells `nothingToBuy`. `shown` is always of the editor's kind.
    struct ShoppingListSteps
    {
        qint32 notStored = 0;
        qint32 saveQuestion = 0;
        qint32 nothingToBuy = 0;
        std::function<bool(TW3Lib::MainRecord& shown)> buysSomething;
        std::function<TW3Lib::ShoppingList*(TW3Lib::MainRecord& shown, const QString& name,
                                            const QVariant& date)>
            make;
    };
    void createShoppingList(const ShoppingListSteps& steps);
    // The word processor's template for `box`, offered from the template folder of the kind
    // (read by `readTemplateFolder`, kept by `keepTemplateFolder`); true when one was chosen.
    bool chooseWordTemplate(const char* what, QLineEdit* box);
    void readTemplateFolder();
    void keepTemplateFolder(const char* what);
    // The web site box enables its Go button while it holds an address; Go opens it (only web
    // and mail addresses are opened).
    void connectWebSite(QLineEdit* site, kvcmctl1::FlatButton* go);

    // The category box of the record, listing the categories of `kind`: its remove button is on
    // while one is chosen and empties the box; a name typed that the box does not hold becomes
    // a new category when the focus leaves the box (the event filter's step).
    void attachCategoryBox(TypeAheadCombo* box, kvcmctl1::FlatButton* remove, qint32 kind);
    // Lists the kind's categories with none chosen.
    void fillCategoryBox();
    // The remove button after the record's category was shown.
    void showCategoryRemovable();
    // Text boxes whose whole text is selected when they take the focus.
    void selectTextOnFocus(const QList<QWidget*>& boxes);
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Once shown, after a turn of the event loop: the help pane shows `helpTopic` of
    // `libraryName`, the combos take the flat look where the options say so, and the focus goes
    // to the first control.
    void settleShown(qint32 helpTopic, const QString& libraryName,
                     std::initializer_list<QComboBox*> flatCombos);

    // An item of the task pane and what a click on it runs.
    struct TaskItem
    {
        const char* key;
        std::function<void(ExplorerBarItem&)> run;
    };
    // A click on the task pane: the task sound, then the clicked item's entry of the editor's
    // table.
    void runTaskItem(const char* what, ExplorerBarItem* clicked,
                     std::initializer_list<TaskItem> items);
    // The title menu's New ("<popup>_Add"), Delete and, where the editor offers it, Save As.
    void declareTitleCommands(ListCommands& commands, const QString& popup, bool saveAs = true);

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
    bool validateTypedCategory();
    void showSavedName(kvcmctl1::Hyperlink* title);
    static void showName(QLineEdit* box, kvcmctl1::Hyperlink* title, const QString& name);
    static QString typedName(const QLineEdit* box);

    RecordEditing m_editing;
    QPointer<QObject> m_record;
    std::unique_ptr<TW3Lib::MainRecord> m_ownRecord;
    QPointer<QObject> m_results; // the list's Results
    bool m_resultsTaken = false;
    bool m_validatingCategory = false;
    TypeAheadCombo* m_categoryBox = nullptr;
    kvcmctl1::FlatButton* m_removeCategory = nullptr;
    qint32 m_categoryKind = 0;
    QList<QObject*> m_selectOnFocus;
    QString m_templateFolder;
    std::vector<std::unique_ptr<kvcmctl1::FlatControl>> m_flatCombos;
};

template <class Record> qint32 RecordDetails::saveFields(bool stay, const FieldSave<Record>& save)
{
    const auto bound = [this] { return qobject_cast<Record*>(record()); };
    SaveSteps steps;
    steps.bound = [bound] { return bound() != nullptr; };
    steps.showAgain = [bound, show = save.showAgain] { show(*bound()); };
    steps.check = [fields = save.fields] { return fields->check(); };
    steps.store = [bound, fields = save.fields] {
        fields->write(*bound());
        return bound()->Save();
    };
    steps.refused = save.refused;
    steps.saved = [this, title = save.title, saved = save.saved] {
        showSavedName(title);
        saved();
    };
    steps.notSaved = -100002; // the record's "update failed or error"
    return saveEdits(stay, steps);
}

template <class Record>
void RecordDetails::declareNameField(DetailsFields<Record>& fields, QLineEdit* box,
                                     kvcmctl1::Hyperlink* title)
{
    fields.add(
        box, [box, title](Record& record) { showName(box, title, record.Name()); },
        [box](Record& record) { record.setName(typedName(box)); });
}

} // namespace Panels
