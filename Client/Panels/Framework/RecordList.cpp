/*
 * Lists stored records and offers Go To, New and Delete, which buttons and menu keys alike lead to
 * the same three methods. The grid's current row decides what they act on, through
 * `currentRecord`. Go To and New fill the panel's own parameter bag and emit `Task` for the edit
 * panel, handing over the list's Results; Delete works on the record here and then chooses another
 * row. Searching, asking and deleting can end the panel's life, so a guard is checked before any
 * member is touched again.
 */
#include "RecordList.h"

#include "DesignedControls.h"
#include "LibraryContext.h"
#include "ResultsModel.h"

#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <FlatButton.h>
#include <LifeGuard.h>
#include <MainRecord.h>
#include <Parameters.h>
#include <Results.h>
#include <twEnums.h>
#include <vbalCommandBar.h>

#include <QTableView>

namespace Panels {

namespace {

using DesignedControls::place;

// The strip and the grid start under the title: the list has no view line.
constexpr int kRecordListTop = 32;
constexpr int kRecordListButtonGap = 7;
constexpr int kRecordListButtonWidth = 77;

QRect recordListButtonBox(int left, int width)
{
    return QRect(left, 420, width, 21);
}

int recordListNewLeft(const RecordListing& listing)
{
    // With a Go To width of 77, New starts at 163 + 77 + 7 = 247, and Delete follows at 247 + 77 +
    // 7 = 331.
    return 163 + listing.goToWidth + kRecordListButtonGap;
}

} // namespace

// The button boxes read `m_listing`, not the parameter, whose contents have been moved out by
// then; `m_listing` must therefore stay declared before the buttons.
RecordList::RecordList(LibraryContext& library, Declaration declaration, RecordListing listing,
                       QWidget* parent)
    : ListPanel(library, std::move(declaration), parent), m_listing(std::move(listing)),
      m_cmdGoTo(place<kvcmctl1::FlatButton>(
          this, "cmdGoTo", recordListButtonBox(163, m_listing.goToWidth), m_listing.goToCaption)),
      m_cmdNew(place<kvcmctl1::FlatButton>(
          this, "cmdNew", recordListButtonBox(recordListNewLeft(m_listing), kRecordListButtonWidth),
          11026)),
      m_cmdDelete(place<kvcmctl1::FlatButton>(this, "cmdDelete",
                                              recordListButtonBox(recordListNewLeft(m_listing) +
                                                                      kRecordListButtonWidth +
                                                                      kRecordListButtonGap,
                                                                  kRecordListButtonWidth),
                                              11024))
{
    if (chrome())
        chrome()->setListTop(kRecordListTop);
    // No row is chosen yet, and both commands need a record. New needs none and stays on.
    m_cmdGoTo->setEnabledProperty(false);
    m_cmdDelete->setEnabledProperty(false);
    declareCommands();
    connect(m_cmdGoTo, &kvcmctl1::FlatButton::Click, this, &RecordList::GoTo);
    connect(m_cmdNew, &kvcmctl1::FlatButton::Click, this, &RecordList::NewRecord);
    connect(m_cmdDelete, &kvcmctl1::FlatButton::Click, this, &RecordList::DeleteRecord);
}

RecordList::~RecordList()
{
    // Called here because during a base class destructor virtual calls no longer reach this class.
    Dispose();
}

void RecordList::declareCommands()
{
    // A list without a title menu gets no quick find key; the row menu's keys are added in any
    // case.
    if (!declaration().titleMenu.isEmpty())
        commands().add(declaration().titleMenu + QStringLiteral("_QuickFind"),
                       [this] { ShowQuickFind(true); });
    const QString& rows = declaration().rowMenu;
    commands().add(rows + QStringLiteral("_GoTo"), [this] { GoTo(); });
    commands().add(rows + QStringLiteral("_Add"), [this] { NewRecord(); });
    commands().add(rows + QStringLiteral("_Delete"), [this] { DeleteRecord(); });
}

void RecordList::createContent()
{
    ListPanel::createContent();
    layOutList();
}

void RecordList::searchRecords(const QString& statement)
{
    const Platform::LifeGuard guard(this);
    runListSearch(statement);
    if (!guard.alive())
        return;
    // The selection goes first, so that the commands are set by the state after the search and not
    // by the row chosen before it.
    clearSelectedRow();
    enableCommands();
}

TW3Lib::MainRecord* RecordList::currentRecord() const
{
    // Null without a current row, and also when the selected item is no `MainRecord`, so callers
    // need only one check.
    return grid()->currentIndex().isValid() ? qobject_cast<TW3Lib::MainRecord*>(selectedItem())
                                            : nullptr;
}

// --- Commands ---

void RecordList::GoTo()
{
    Parameters* bag = OwnParameters();
    // The bag is emptied even when no record is chosen and no task follows, so nothing from an
    // earlier command stays in it.
    bag->Clear();
    TW3Lib::MainRecord* record = currentRecord();
    if (!record)
        return;
    // The record goes in ahead of Results, since a record editor looks for it as the first entry.
    bag->Add(m_listing.recordName, QVariant::fromValue<QObject*>(record));
    bag->Add(QStringLiteral("Results"), QVariant::fromValue<QObject*>(results()));
    Q_EMIT Task(m_listing.editTask, bag);
}

// Without a record the editor starts a new one, keeping the list's rows for its save.
void RecordList::NewRecord()
{
    Parameters* bag = OwnParameters();
    bag->Clear();
    // Must follow `Clear`, which would wipe these values.
    addNewRecordValues(*bag);
    bag->Add(QStringLiteral("Results"), QVariant::fromValue<QObject*>(results()));
    Q_EMIT Task(m_listing.editTask, bag);
}

// The row leaves through the list's Results once the record is deleted.
void RecordList::DeleteRecord()
{
    TW3Lib::MainRecord* record = currentRecord();
    if (!record)
        return;
    const Platform::LifeGuard guard(this);
    // Read before the delete, as the row may be gone afterwards; it tells `chooseRowAfterDelete`
    // where the deleted record stood.
    const int row = grid()->currentIndex().row();
    const bool confirmed = services().ask(m_listing.deleteQuestion, PanelServices::Buttons::YesNo,
                                          PanelServices::Icon::Question,
                                          record->Name()) == Platform::MessageAnswer::Yes;
    // The panel may have gone or another row been chosen while the question was open. `alive` is
    // tested first because `currentRecord` uses the panel, and the old pointer is only compared,
    // so a record that is no longer current is not deleted.
    if (!guard.alive() || !confirmed || currentRecord() != record)
        return;
    const qint32 status = removeRecord(*record);
    if (!guard.alive())
        return;
    // Any other status leaves the row and the selection as they are; only the refusal is handled.
    if (status != TW3Lib::twRecordSuccess) {
        deleteRefused(status);
        return;
    }
    chooseRowAfterDelete(row);
    enableCommands();
}

// The status returned decides in `DeleteRecord` whether the row is given up.
qint32 RecordList::removeRecord(TW3Lib::MainRecord& record)
{
    return record.Delete();
}

void RecordList::enableCommands()
{
    ListPanel::enableCommands();
    const bool chosen = currentRecord() != nullptr;
    // The buttons are set before the menu is looked up, so they follow the selection even without
    // a host menu.
    m_cmdGoTo->setEnabledProperty(chosen);
    m_cmdDelete->setEnabledProperty(chosen);
    vbalCommandBar* menu = services().hostMenu();
    if (!menu)
        return;
    for (const QString& key : m_listing.selectionEntries) {
        // Keys the menu does not hold are passed over.
        if (CommandBarButton* button = menu->Buttons()->Item(key))
            button->setEnabled(chosen);
    }
}

void RecordList::rowActivated(int row)
{
    // The row number only rules out a negative one; what opens is the grid's current record.
    if (row >= 0)
        GoTo();
}

// --- Layout and events ---

void RecordList::Resize()
{
    ListPanel::Resize();
    layOutList();
}

void RecordList::ShowQuickFind(bool showHelp)
{
    ListPanel::ShowQuickFind(showHelp);
    layOutList();
}

// Works from the bottom up: the buttons stand 10 pixels above the panel's edge and the grid ends
// 10 above them. With a height of 595, buttons 21 high and the grid at 50, that is 564 and a grid
// height of 504. It reads the grid's present top, so it has to run again after whatever moves the
// grid.
void RecordList::layOutList()
{
    const int buttonTop = height() - m_cmdNew->height() - 10;
    for (kvcmctl1::FlatButton* button : {m_cmdGoTo, m_cmdNew, m_cmdDelete})
        button->move(button->x(), buttonTop);
    QTableView* list = grid();
    const int listHeight = buttonTop - list->y() - 10;
    // In a panel too low for the grid the height would be negative; the grid then keeps its former
    // size.
    if (listHeight >= 0)
        list->resize(list->width(), listHeight);
    // Columns wait until the panel is created, and an empty width list leaves them alone.
    if (PanelCreated()) {
        const QList<QPair<QString, int>> widths = columnWidths(list->width());
        if (!widths.isEmpty())
            setColumnWidths(widths);
    }
    update();
}

void RecordList::resizeEvent(QResizeEvent* event)
{
    ListPanel::resizeEvent(event);
    layOutList();
}

void RecordList::showEvent(QShowEvent* event)
{
    // Laid out ahead of the base class, which then handles the show with the grid already sized.
    layOutList();
    ListPanel::showEvent(event);
}

void RecordList::hideEvent(QHideEvent* event)
{
    ListPanel::hideEvent(event);
    // A hide before the panel was created saves nothing.
    if (PanelCreated())
        saveSettings();
}

} // namespace Panels
