/*
 * Drives a list panel over one of the application's shared lists, with New, Edit and Delete
 * reachable from buttons, the row menu and a double click. A command asks through the subclass's
 * hooks, then saves or deletes the record itself, and enableCommands() afterwards brings buttons
 * and menu entries back in line with the chosen row. Since a dialog or message can outlive the
 * panel or change the choice, commands hold a LifeGuard and look again before going on. The layout
 * hangs the buttons from the bottom edge and gives the grid the space above them.
 */
#include "CatalogueList.h"

#include "DesignedControls.h"
#include "LibraryContext.h"
#include "ListChrome.h"
#include "ResultsModel.h"

#include <Application.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <FlatButton.h>
#include <LifeGuard.h>
#include <QuickFind.h>
#include <ReferenceRecord.h>
#include <Results.h>
#include <Search.h>
#include <twEnums.h>
#include <vbalCommandBar.h>

#include <QHideEvent>
#include <QTableView>

namespace Panels {

namespace {

using DesignedControls::place;

// The strip and the grid of a catalogue list start under the title: it has no view line.
constexpr int kCatalogueListTop = 32;

} // namespace

CatalogueList::CatalogueList(LibraryContext& library, Declaration declaration, Catalogue catalogue,
                             QWidget* parent)
    : ListPanel(library, std::move(declaration), parent), m_catalogue(std::move(catalogue)),
      m_cmdNew(place<kvcmctl1::FlatButton>(this, "cmdNew", QRect(163, 420, 77, 21), 11026)),
      m_cmdEdit(place<kvcmctl1::FlatButton>(this, "cmdEdit", QRect(247, 420, 77, 21), 11023)),
      m_cmdDelete(place<kvcmctl1::FlatButton>(this, "cmdDelete", QRect(331, 420, 77, 21), 11024))
{
    if (chrome())
        chrome()->setListTop(kCatalogueListTop);
    // No row is chosen yet, so Edit and Delete start off; enableCommands() turns them on once
    // currentItem() finds a record.
    m_cmdEdit->setEnabledProperty(false);
    m_cmdDelete->setEnabledProperty(false);
    declareCommands();
    connect(m_cmdNew, &kvcmctl1::FlatButton::Click, this, &CatalogueList::NewItem);
    connect(m_cmdEdit, &kvcmctl1::FlatButton::Click, this, &CatalogueList::EditItem);
    connect(m_cmdDelete, &kvcmctl1::FlatButton::Click, this, &CatalogueList::DeleteItem);
}

CatalogueList::~CatalogueList()
{
    // Called here and not left to the base destructor: virtual calls made during Dispose() still
    // reach this class's overrides.
    Dispose();
}

void CatalogueList::declareCommands()
{
    // These keys have to stay the same as those in enableCommands(), which finds the menu entries
    // by them: a row menu "X" gives "X_Add", "X_Edit" and "X_Delete".
    const QString& rows = declaration().rowMenu;
    commands().add(rows + QStringLiteral("_Add"), [this] { NewItem(); });
    commands().add(rows + QStringLiteral("_Edit"), [this] { EditItem(); });
    commands().add(rows + QStringLiteral("_Delete"), [this] { DeleteItem(); });
    if (!declaration().titleMenu.isEmpty())
        commands().add(declaration().titleMenu + QStringLiteral("_QuickFind"),
                       [this] { ShowQuickFind(true); });
}

void CatalogueList::createContent()
{
    ListPanel::createContent();
    layOutList();
}

void CatalogueList::Refresh(Parameters* parameters)
{
    Q_EMIT Tool(m_catalogue.toolName);
    loadSettings();
    // A list that already has rows keeps them and its chosen row, because FillList() clears the
    // choice.
    if (model()->rowCount() == 0 || forceRefresh(parameters))
        FillList();
}

void CatalogueList::FillList()
{
    TW3Lib::Application* application = library().application();
    // Without an application or a sharedList function the pointer stays null, and showList() is
    // still called with it.
    TW3Lib::Results* shared =
        application && m_catalogue.sharedList ? m_catalogue.sharedList(*application) : nullptr;
    showList(shared);
    listRefilled();
    clearSelectedRow();
    // Comes last because the states depend on currentItem(), which clearSelectedRow() has just
    // changed.
    enableCommands();
}

void CatalogueList::PrintTo(QObject** printObject)
{
    if (printObject)
        *printObject = results() ? results()->Parent() : nullptr;
}

TW3Lib::ReferenceRecord* CatalogueList::currentItem() const
{
    // The grid's current index is tested first, so without a current cell the answer is nullptr
    // whatever selectedItem() holds.
    return grid()->currentIndex().isValid() ? qobject_cast<TW3Lib::ReferenceRecord*>(selectedItem())
                                            : nullptr;
}

// --- Commands ---

bool CatalogueList::mayChange(TW3Lib::ReferenceRecord& item)
{
    Q_UNUSED(item);
    return true;
}

void CatalogueList::NewItem()
{
    // mayAdd() and askNew() may show windows, and the panel can be destroyed while they are open;
    // no member is touched after them until the guard has been asked.
    const Platform::LifeGuard guard(this);
    if (!mayAdd()) {
        if (guard.alive())
            enableCommands();
        return;
    }
    // The unique_ptr owns the new record, so it is released on each way out, also when the panel
    // has gone meanwhile.
    std::unique_ptr<TW3Lib::ReferenceRecord> made = askNew();
    if (!guard.alive())
        return;
    // The saved record reaches the list through the shared list, which chooses its row.
    if (made && !save(*made) && guard.alive())
        clearSelectedRow();
    if (guard.alive())
        enableCommands();
}

void CatalogueList::EditItem()
{
    const Platform::LifeGuard guard(this);
    TW3Lib::ReferenceRecord* item = currentItem();
    // The order of this chain matters: after each hook that may ask the person, the panel must
    // still live and the same record must still be chosen. The body runs only when the save itself
    // failed; a refusal, a cancelled dialog or a changed choice stops earlier and leaves the
    // record unsaved.
    if (item && mayChange(*item) && guard.alive() && currentItem() == item && askChange(*item) &&
        guard.alive() && currentItem() == item && !save(*item) && guard.alive())
        // The record read anew, so that the next Edit shows what is stored, not what failed.
        loadItem(item->ID());
    if (guard.alive())
        enableCommands();
}

std::unique_ptr<TW3Lib::ReferenceRecord> CatalogueList::takeAnswer(const QString& name)
{
    Parameters* bag = OwnParameters();
    auto* record =
        bag ? qobject_cast<TW3Lib::ReferenceRecord*>(bag->valueOr(name).value<QObject*>())
            : nullptr;
    // A parent means another object will delete the record, so taking it here would free it twice.
    // The bag is then left as it was.
    if (!record || record->parent())
        return nullptr;
    bag->Clear();
    return std::unique_ptr<TW3Lib::ReferenceRecord>(record);
}

bool CatalogueList::save(TW3Lib::ReferenceRecord& item)
{
    if (item.Save() == TW3Lib::twRecordSuccess)
        return true;
    services().tell(m_catalogue.messages.saveFailed, PanelServices::Icon::Warning);
    return false;
}

// A system record is refused before the question; after it, the delete's status tells.
void CatalogueList::DeleteItem()
{
    const Platform::LifeGuard guard(this);
    TW3Lib::ReferenceRecord* item = currentItem();
    if (!item) {
        enableCommands();
        return;
    }
    const CatalogueMessages& messages = m_catalogue.messages;
    if (item->IsSystem()) {
        services().tell(messages.systemRecord);
    } else if (mayChange(*item) && guard.alive() && currentItem() == item &&
               services().ask(messages.deleteQuestion, PanelServices::Buttons::YesNo,
                              PanelServices::Icon::Question,
                              item->Name()) == Platform::MessageAnswer::Yes &&
               guard.alive() && currentItem() == item) {
        // Taken before the delete, since the deleted record's row leaves the list and
        // chooseRowAfterDelete() needs the old position.
        const int row = grid()->currentIndex().row();
        // From here on the item pointer is not used again; the messages depend on the status
        // alone.
        const qint32 status = item->Delete();
        if (!guard.alive())
            return;
        if (status == TW3Lib::twRecordIsSystem)
            services().tell(messages.systemRecord);
        else if (status == TW3Lib::twRecordInUse)
            services().tell(messages.inUse);
        else if (status != TW3Lib::twRecordSuccess)
            services().tell(messages.deleteFailed);
        if (!guard.alive())
            return;
        chooseRowAfterDelete(row);
    }
    if (guard.alive())
        enableCommands();
}

void CatalogueList::enableCommands()
{
    ListPanel::enableCommands();
    // The offer covers all three commands: when addOffered() says no, Edit and Delete are off even
    // with a row chosen.
    const bool offered = addOffered();
    const bool chosen = offered && currentItem() != nullptr;
    m_cmdNew->setEnabledProperty(offered);
    m_cmdEdit->setEnabledProperty(chosen);
    m_cmdDelete->setEnabledProperty(chosen);
    vbalCommandBar* menu = services().hostMenu();
    if (!menu)
        return;
    const QString& rows = declaration().rowMenu;
    const std::pair<QString, bool> states[] = {{rows + QStringLiteral("_Add"), offered},
                                               {rows + QStringLiteral("_Edit"), chosen},
                                               {rows + QStringLiteral("_Delete"), chosen}};
    for (const auto& [key, enabled] : states) {
        // A menu without this entry gives no button and is passed over.
        if (CommandBarButton* button = menu->Buttons()->Item(key))
            button->setEnabled(enabled);
    }
}

void CatalogueList::rowActivated(int row)
{
    if (row < 0)
        return;
    // The button's state decides, so a double click follows the same rule as Edit.
    if (m_cmdEdit->isEnabled())
        EditItem();
    else
        editRefused();
}

// --- Layout and events ---

void CatalogueList::Resize()
{
    ListPanel::Resize();
    layOutList();
}

void CatalogueList::ShowQuickFind(bool showHelp)
{
    // The base call comes first because layOutList() reads the grid's top, which has to be final
    // by then.
    ListPanel::ShowQuickFind(showHelp);
    layOutList();
}

void CatalogueList::layOutList()
{
    // With a height of 451 and buttons 21 high, their top is 451 - 21 - 10 = 420; a grid starting
    // at 32 then gets 420 - 32 - 10 = 378.
    const int buttonTop = height() - m_cmdNew->height() - 10;
    for (kvcmctl1::FlatButton* button : {m_cmdNew, m_cmdEdit, m_cmdDelete})
        button->move(button->x(), buttonTop);
    QTableView* list = grid();
    const int listHeight = buttonTop - list->y() - 10;
    // In a very low panel the height would be negative (60 high: 29 - 32 - 10 = -13); the grid
    // then keeps its size.
    if (listHeight >= 0)
        list->resize(list->width(), listHeight);
    update();
}

void CatalogueList::resizeEvent(QResizeEvent* event)
{
    ListPanel::resizeEvent(event);
    layOutList();
}

void CatalogueList::showEvent(QShowEvent* event)
{
    layOutList();
    ListPanel::showEvent(event);
}

void CatalogueList::hideEvent(QHideEvent* event)
{
    ListPanel::hideEvent(event);
    // A hide can arrive before the panel has been created, when there are no settings of its own
    // to store.
    if (PanelCreated())
        saveSettings();
}

} // namespace Panels
