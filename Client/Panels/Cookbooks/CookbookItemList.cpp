/*
 * Shows the items of one cookbook chapter as grid rows and carries edits back to the chapter's
 * collection. The chapter given to fill() is the shared state: a row finds its item through its
 * Key cell, and without a chapter the lookups yield none. Adding, removing, moving and sorting all
 * end by renumbering the rows and telling the editor through markChanged(). The view only hides
 * rows, so hidden items keep their place and number. Signals from the grid and the menu commands
 * lead into the same methods. addColumns() has to run before rows are written, because cells are
 * addressed by column key.
 */
#include "CookbookItemList.h"

#include "ChapterNode.h"
#include "CookbookEditing.h"

#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <Cookbook.h>
#include <CookbookChapter.h>
#include <CookbookChapters.h>
#include <CookbookItem.h>
#include <CookbookItems.h>
#include <Helper.h>
#include <Hyperlink.h>
#include <LifeGuard.h>
#include <ListCommands.h>
#include <PanelControl.h>
#include <Parameters.h>
#include <RecordMode.h>
#include <Swallowed.h>
#include <Variant.h>
#include <basMenu.h>
#include <vbalCommandBar.h>
#include <vbalGrid.h>
#include <vbalImageList.h>

#include <QFont>
#include <QTreeWidget>
#include <algorithm>

using Platform::MessageAnswer;
using Platform::MessageRequest;
using TW3Lib::CookbookItem;

namespace {

constexpr int kTitleSortType = 102;
constexpr int kSkippedNamesShown = 10;
constexpr qint32 kMoreSkippedText = 5022;

// The kind's name in the Item column, and the view link's caption of the views.
qint32 kindText(int kind)
{
    // Headers and text lines fall through to 0, which writeRow() turns into an empty cell instead
    // of looking up a text.
    switch (kind) {
    case TW3Lib::twCookbookRecipe:
        return 4046;
    case TW3Lib::twCookbookMealPlan:
        return 4345;
    case TW3Lib::twCookbookWine:
        return 2927;
    default:
        return 0;
    }
}

// The key of the kind's picture in the main window's image list.
QString iconKey(int kind)
{
    switch (kind) {
    case TW3Lib::twCookbookRecipe:
        return QStringLiteral("standarditem");
    case TW3Lib::twCookbookMealPlan:
        return QStringLiteral("mealplan");
    case TW3Lib::twCookbookWine:
        return QStringLiteral("cookbookitem");
    case TW3Lib::twCookbookHeader:
        return QStringLiteral("header");
    default:
        return QStringLiteral("text");
    }
}

qint32 viewText(int view)
{
    switch (view) {
    case CookbookItemList::Recipes:
        return 9551;
    case CookbookItemList::MealPlans:
        return 9325;
    case CookbookItemList::Wines:
        return 45000;
    default:
        return 9582;
    }
}

// declareCommands() builds the same keys from "popCookbookView_" and a name, so the two spellings
// must agree. With a mismatch the command would still switch the view, but ApplyItemView() would
// not find the entry to check.
QString viewEntry(int view)
{
    switch (view) {
    case CookbookItemList::Recipes:
        return QStringLiteral("popCookbookView_Recipe");
    case CookbookItemList::MealPlans:
        return QStringLiteral("popCookbookView_MealPlan");
    case CookbookItemList::Wines:
        return QStringLiteral("popCookbookView_Wine");
    default:
        return QStringLiteral("popCookbookView_Item");
    }
}

// The question before removing: the chosen items, or all of a kind.
qint32 removeQuestion(bool all, int kind)
{
    // The kind plays no part when only chosen items go, so callers may pass -1 for it.
    if (!all)
        return 9559;
    switch (kind) {
    case TW3Lib::twCookbookRecipe:
        return 9561;
    case TW3Lib::twCookbookMealPlan:
        return 9581;
    case TW3Lib::twCookbookWine:
        return 9550;
    default:
        return 9562;
    }
}

} // namespace

// The grid becomes the QObject parent and so deletes this list with itself. The editing reference
// is kept for the whole lifetime, so the editor must outlive the list.
CookbookItemList::CookbookItemList(CookbookEditing& editing, vbalGrid* grid,
                                   kvcmctl1::Hyperlink* viewLink)
    : QObject(grid), m_editing(editing), m_grid(grid), m_viewLink(viewLink)
{
    m_grid->setMultiSelect(true);
    connect(m_grid, &vbalGrid::SelectionChange, this, [this](int, int) { selectionChanged(); });
    connect(m_grid, &vbalGrid::DblClick, this, [this](int, int) { OpenItem(); });
    connect(m_grid, &vbalGrid::MouseDown, this,
            [this](int button, int, int x, int y, bool*) { mouseDown(button, x, y); });
    // The point 0, height is the link's lower left corner, so the menu opens right beneath the
    // link. The menu is fetched at the click, not when the list is built.
    connect(m_viewLink, &kvcmctl1::Hyperlink::Click, this, [this] {
        Panels::basMenu::ShowPopupAt(m_viewLink, m_editing.panel().services().hostMenu(), 0,
                                     m_viewLink->height(), QStringLiteral("popCookbookView"));
    });
}

void CookbookItemList::addColumns(Resource::Helper* helper)
{
    // Without a helper the columns are still created, only with empty captions, so the lookups by
    // key keep working.
    const auto text = [helper](qint32 id) { return helper ? helper->Translate(id) : QString(); };
    m_grid->setRedraw(false);
    m_grid->Clear(true);
    m_grid->AddColumn(QStringLiteral("Item"), text(30129), 0, -1, 90, true, false, QString(), true,
                      QString(), false, kTitleSortType);
    m_grid->AddColumn(QStringLiteral("Title"), text(9158), 0, -1, -1, true, false, QString(), true,
                      QString(), false, kTitleSortType);
    // The hidden columns from here on are the row's memory: Type drives the view filter, Key leads
    // back to the item, and Order repeats the item's number.
    m_grid->AddColumn(QStringLiteral("Chapter"), QString(), 0, -1, -1, false);
    m_grid->AddColumn(QStringLiteral("Order"), QString(), 0, -1, -1, false);
    m_grid->AddColumn(QStringLiteral("Type"), QString(), 0, -1, -1, false);
    m_grid->AddColumn(QStringLiteral("Key"), QString(), 0, -1, -1, false);
    m_grid->setStretchLastColumnToFit(true);
    m_grid->setRedraw(true);
    ApplyItemView(m_view);
}

int CookbookItemList::column(const char* key) const
{
    // Columns are found by key on each call, so the order in which addColumns() creates them can
    // change without touching the other methods.
    return m_grid->ColumnIndex(QLatin1String(key));
}

void CookbookItemList::clear()
{
    // The chapter is dropped before the rows go, so a selection event raised while the grid
    // empties finds no current item.
    m_chapter = nullptr;
    m_grid->Clear();
}

void CookbookItemList::fill(TW3Lib::CookbookChapter* chapter)
{
    // Set before any row is written, because writeRow() copies this chapter's key into the row.
    m_chapter = chapter;
    m_grid->setRedraw(false);
    m_grid->Clear();
    TW3Lib::CookbookItems* items = chapter ? chapter->Items() : nullptr;
    if (items) {
        for (CookbookItem* item : *items) {
            // Items marked for deletion stay in the collection but get no row, so the row number
            // need not match the item's position there. That is why rows are resolved by key.
            if (item && !item->ToDelete())
                writeRow(m_grid->AddRow(), *item);
        }
    }
    m_grid->setRedraw(true);
    // The view outlives a change of chapter: with Recipes chosen, the new chapter's other rows are
    // hidden at once.
    ApplyItemView(m_view);
}

// Fills every cell of an existing row from the item, so it serves new rows as well as rows whose
// item is swapped in MoveGridRow(). It neither adds a row nor changes the item.
void CookbookItemList::writeRow(int row, CookbookItem& item)
{
    const Panels::PanelServices services = m_editing.panel().services();
    const int kind = item.ItemType();
    const qint32 kindName = kindText(kind);
    m_grid->setCellText(row, column("Item"), kindName ? services.text(kindName) : QString());
    // The grid counts its icons from 0, the image list from 1; a missing picture shows none.
    vbalImageList* icons = services.hostIcons();
    // The image list is attached with the first row written and then left alone.
    if (icons && !m_grid->ImageList())
        m_grid->setImageList(icons);
    m_grid->setCellIcon(row, column("Item"), icons ? icons->ItemIndex(iconKey(kind)) - 1 : -1);
    m_grid->setCellText(row, column("Title"), item.Text());
    QFont bold = m_grid->font();
    bold.setBold(true);
    // A null font takes the bold away again, which matters when a row that held a header receives
    // another item.
    m_grid->setCellFont(row, column("Title"), kind == TW3Lib::twCookbookHeader ? &bold : nullptr);
    m_grid->setCellText(row, column("Chapter"), m_chapter ? m_chapter->Key() : QString());
    m_grid->setCellItemData(row, column("Order"), item.Order());
    m_grid->setCellItemData(row, column("Type"), kind);
    m_grid->setCellText(row, column("Key"), item.Key());
}

CookbookItem* CookbookItemList::itemOfRow(int row) const
{
    TW3Lib::CookbookItems* items = m_chapter ? m_chapter->Items() : nullptr;
    // Grid rows count from 1, and a selected row of 0 or less means none. Rows outside 1 to Rows()
    // give no item, so callers can pass SelectedRow() unchecked.
    if (!items || row <= 0 || row > m_grid->Rows())
        return nullptr;
    return items->item(m_grid->CellText(row, column("Key")).toString());
}

CookbookItem* CookbookItemList::currentItem() const
{
    return itemOfRow(m_grid->SelectedRow());
}

bool CookbookItemList::rowShown(int row) const
{
    // The view values are compared directly with the item type in the Type cell, so the enum must
    // keep the same numbers. Headers (3) and texts (4) match none of the narrower views and show
    // only under AllItems.
    return m_view == AllItems || m_grid->CellItemData(row, column("Type")) == m_view;
}

int CookbookItemList::visibleRows(int kind) const
{
    int count = 0;
    for (int row = 1; row <= m_grid->Rows(); ++row) {
        // The kind narrows what the view already shows. In the Recipes view, asking for Wines
        // gives 0 even if the chapter holds wines.
        if (rowShown(row) &&
            (kind == AllItems || m_grid->CellItemData(row, column("Type")) == kind))
            ++count;
    }
    return count;
}

void CookbookItemList::ApplyItemView(int kind)
{
    // Stored first, because rowShown() reads it in the loop below.
    m_view = kind;
    const Panels::PanelServices services = m_editing.panel().services();
    for (int row = 1; row <= m_grid->Rows(); ++row)
        m_grid->setRowVisible(row, rowShown(row));
    m_viewLink->setText(services.text(9148) + QLatin1Char(' ') + services.text(viewText(kind)));
    if (vbalCommandBar* menu = services.hostMenu()) {
        // The four entries act as one choice: the matching one is checked and the others are
        // cleared. An entry absent from the menu is passed over.
        for (int view : {int(AllItems), int(Recipes), int(MealPlans), int(Wines)}) {
            if (CommandBarButton* entry = menu->Buttons()->Item(viewEntry(view)))
                entry->setChecked(view == kind);
        }
    }
}

// Rows and items are numbered 1 to n from the top.
void CookbookItemList::renumber()
{
    // Hidden rows are counted too, so the numbers follow the whole chapter and not the view. After
    // row 2 of 4 is removed, the rows left with 1, 3, 4 become 1, 2, 3.
    for (int row = 1; row <= m_grid->Rows(); ++row) {
        m_grid->setCellItemData(row, column("Order"), row);
        if (CookbookItem* item = itemOfRow(row))
            item->setOrder(static_cast<qint16>(row));
    }
}

void CookbookItemList::selectRow(int row)
{
    // Clearing first leaves one row selected at most. A row outside the grid leaves nothing
    // selected.
    m_grid->ClearSelection();
    if (row > 0 && row <= m_grid->Rows()) {
        m_grid->setSelectedRow(row);
        m_grid->EnsureVisible(row);
    }
}

void CookbookItemList::MoveGridRow(int direction)
{
    const int from = m_grid->SelectedRow();
    if (from <= 0)
        return;
    int to = from + direction;
    // Steps over rows the view hides. With recipes in rows 1 and 3 and a wine in row 2, moving row
    // 3 up in the Recipes view skips 2 and stops at 1; the two recipes trade places and the wine
    // stays in row 2.
    while (to >= 1 && to <= m_grid->Rows() && !rowShown(to))
        to += direction;
    if (to < 1 || to > m_grid->Rows())
        return;
    // Both items are looked up before either row is written, because writeRow() overwrites the Key
    // cell that itemOfRow() reads.
    CookbookItem* moving = itemOfRow(from);
    CookbookItem* other = itemOfRow(to);
    if (!moving || !other)
        return;
    writeRow(from, *other);
    writeRow(to, *moving);
    renumber();
    selectRow(to);
    m_editing.markChanged();
    m_editing.EnableCommands();
}

void CookbookItemList::SortItems(int order)
{
    if (m_grid->Rows() < 2)
        return;
    QList<CookbookItem*> items;
    // The items are collected while the rows still exist, since their keys live in the cells that
    // Clear() empties. Hidden rows are included, so the whole chapter is sorted whatever the view.
    for (int row = 1; row <= m_grid->Rows(); ++row) {
        if (CookbookItem* item = itemOfRow(row))
            items << item;
    }
    // Titles are compared without regard to case, and equal titles keep their present order in
    // both directions. Any order other than 2 sorts ascending.
    std::stable_sort(items.begin(), items.end(), [order](CookbookItem* a, CookbookItem* b) {
        const int compared = a->Text().compare(b->Text(), Qt::CaseInsensitive);
        return order == 2 ? compared > 0 : compared < 0;
    });
    m_grid->setRedraw(false);
    m_grid->Clear();
    for (CookbookItem* item : items)
        writeRow(m_grid->AddRow(), *item);
    // The sort itself touches only the local list and the rows; this call is what writes the new
    // order into the items.
    renumber();
    m_grid->setRedraw(true);
    ApplyItemView(m_view);
    m_editing.markChanged();
}

// With `all` the kind picks the rows, otherwise the selection does. Nothing is changed until the
// question is answered with Yes.
void CookbookItemList::RemoveItems(bool all, int kind)
{
    TW3Lib::CookbookItems* items = m_chapter ? m_chapter->Items() : nullptr;
    if (!items || m_grid->Rows() == 0)
        return;
    if (!all && m_grid->SelectionCount() == 0)
        return;
    const Panels::PanelServices services = m_editing.panel().services();
    if (services.ask(removeQuestion(all, kind), MessageRequest::Buttons::YesNo) !=
        MessageAnswer::Yes)
        return;
    // Runs from the bottom up, so removing a row does not shift the ones still to be visited.
    for (int row = m_grid->Rows(); row >= 1; --row) {
        // Even "all" stops at what the view shows: with kind AllItems in the Recipes view, only
        // the recipes go and the hidden rows stay.
        const bool chosen =
            all ? rowShown(row) &&
                      (kind == AllItems || m_grid->CellItemData(row, column("Type")) == kind)
                : m_grid->CellSelected(row, column("Title")) || row == m_grid->SelectedRow();
        if (!chosen)
            continue;
        // The key has to be read before the row is removed, as it is stored in that row.
        items->Remove(m_grid->CellText(row, column("Key")).toString());
        m_grid->RemoveRow(row);
    }
    renumber();
    m_editing.markChanged();
    m_editing.EnableCommands();
}

// A batch lands below the chosen row, each line at the selected row + 1, so it comes in
// reverse order; then every row is numbered again.
void CookbookItemList::AddItems(int kind, const QList<qint32>& ids, bool insert, qint32 presentText)
{
    TW3Lib::CookbookItems* items = m_chapter ? m_chapter->Items() : nullptr;
    if (!items)
        return;
    QStringList skipped;
    int added = 0;
    const int selected = m_grid->SelectedRow();
    for (qint32 id : ids) {
        // Exists() gives a position above 0 for an item already held. One that is marked for
        // deletion does not count as present, so the same id can be added again.
        if (const int present = items->Exists(kind, id);
            present > 0 && !items->item(present)->ToDelete()) {
            skipped << items->item(present)->Text();
            continue;
        }
        CookbookItem* item = items->Add(kind, QString(), id);
        if (!item)
            continue;
        // The selected row is read once before the loop. With row 2 of 5 chosen, ids 7, 8, 9 end
        // up as 9, 8, 7 in rows 3 to 5. If the last row is chosen, the first line is appended; the
        // grid has then grown, so the following lines go in at selected + 1 as well.
        const int row = insert && selected > 0 && selected < m_grid->Rows()
                            ? m_grid->AddRow(selected + 1)
                            : m_grid->AddRow();
        writeRow(row, *item);
        ++added;
    }
    // A batch in which every id was skipped leaves the cookbook unchanged and unmarked; only the
    // message below appears.
    if (added > 0) {
        renumber();
        ApplyItemView(m_view);
        m_editing.markChanged();
    }
    if (!skipped.isEmpty()) {
        const Panels::PanelServices services = m_editing.panel().services();
        QString message = services.text(presentText);
        // With 12 skipped items the message lists the first 10 names and closes with one further
        // line.
        for (int index = 0; index < skipped.size() && index < kSkippedNamesShown; ++index)
            message += QStringLiteral("\r\n\t") + skipped.at(index);
        if (skipped.size() > kSkippedNamesShown)
            message += QStringLiteral("\r\n") + services.text(kMoreSkippedText);
        services.tellText(message, MessageRequest::Icon::Information);
    }
    m_editing.EnableCommands();
}

void CookbookItemList::AddTextLine(int kind, const QString& text, bool insert)
{
    TW3Lib::CookbookItems* items = m_chapter ? m_chapter->Items() : nullptr;
    if (!items || text.isEmpty())
        return;
    CookbookItem* item = items->Add(kind, text);
    if (!item)
        return;
    const int selected = m_grid->SelectedRow();
    // Below the last row there is nothing to push down, so that case appends like a plain add and
    // gives the same place.
    const int row = insert && selected > 0 && selected < m_grid->Rows()
                        ? m_grid->AddRow(selected + 1)
                        : m_grid->AddRow();
    writeRow(row, *item);
    renumber();
    ApplyItemView(m_view);
    selectRow(row);
    m_editing.markChanged();
    m_editing.EnableCommands();
}

void CookbookItemList::OpenItem()
{
    CookbookItem* item = currentItem();
    if (!item)
        return;
    const int kind = item->ItemType();
    // Headers and texts are edited in place through the dialog; the other kinds need a record
    // behind the item and are handed to a task.
    if (kind == TW3Lib::twCookbookHeader || kind == TW3Lib::twCookbookText) {
        editText();
        return;
    }
    QObject* record = item->Item();
    if (!record)
        return;
    Panels::PanelControl& panel = m_editing.panel();
    Parameters* bag = panel.OwnParameters();
    QString task;
    QString name;
    if (kind == TW3Lib::twCookbookRecipe) {
        // The recipe's type picks its editor: 3 the scan task, 2 the simple one, and any other
        // value, including 0 for a missing property, the full one.
        const int recipeType = record->property("RecipeType").toInt();
        task = recipeType == 3   ? QStringLiteral("TaskRecipeScanChange")
               : recipeType == 2 ? QStringLiteral("TaskRecipeSimpleChange")
                                 : QStringLiteral("TaskRecipeChange");
        name = QStringLiteral("Recipe");
    } else if (kind == TW3Lib::twCookbookMealPlan) {
        task = QStringLiteral("TaskMealPlanChange");
        name = QStringLiteral("MealPlan");
    } else {
        task = QStringLiteral("TaskWineChange");
        name = QStringLiteral("Wine");
    }
    bag->ClearAndAdd(name, QVariant::fromValue(record));
    emit panel.Task(task, bag);
}

void CookbookItemList::editText()
{
    CookbookItem* item = currentItem();
    if (!item)
        return;
    Panels::PanelControl& panel = m_editing.panel();
    Parameters* bag = panel.OwnParameters();
    bag->ClearAndAdd(QStringLiteral("Text"), item->Text());
    bag->Add(QStringLiteral("Header"), item->ItemType() == TW3Lib::twCookbookHeader);
    const QPointer<CookbookItem> edited(item);
    // The dialog can outlast the panel or the item, so both are watched. The guard is tested first
    // afterwards, because the bag and the grid may be used only while the panel lives.
    const Platform::LifeGuard guard(&panel);
    const bool answered = panel.raiseForm(QStringLiteral("FormHeaderText"), Panels::RecordEdit);
    if (!guard.alive() || !answered || !edited)
        return;
    const QString text = Vb::CStr(bag->valueOr(QStringLiteral("Text")));
    // An emptied text counts as no change, so the line keeps its old title.
    if (text.isEmpty())
        return;
    edited->setText(text);
    m_grid->setCellText(m_grid->SelectedRow(), column("Title"), text);
    m_editing.markChanged();
}

// Added to the target chapter first, then taken from this one; the row leaves the grid.
void CookbookItemList::MoveItemToChapter()
{
    CookbookItem* item = currentItem();
    TW3Lib::Cookbook* book = m_editing.cookbook();
    if (!item || !book || !m_chapter)
        return;
    Panels::PanelControl& panel = m_editing.panel();
    Parameters* bag = panel.OwnParameters();
    // The tree is found by its object name under the grid's parent. If the name or the nesting
    // changes, the command returns without doing anything.
    auto* tree = m_grid->parentWidget()->findChild<QTreeWidget*>(QStringLiteral("tvwChapters"));
    if (!tree)
        return;
    bag->Clear();
    bag->Add(QStringLiteral("Parents"), ChapterNodes::collect(*tree));
    bag->Add(QStringLiteral("Parent"), m_chapter->Key());
    const QPointer<CookbookItem> moving(item);
    const Platform::LifeGuard guard(&panel);
    const bool answered = panel.raiseForm(QStringLiteral("FormMoveCookbookItem"));
    if (!guard.alive() || !answered || !moving || !m_chapter)
        return;
    QTreeWidgetItem* node = ChapterNodes::find(*tree, Vb::CStr(bag->valueOr("Parent")));
    // The node's tag names the chapter if it has one; otherwise the node's own key is used.
    const QString tag = ChapterNodes::tagOf(node);
    TW3Lib::CookbookChapters* chapters = book->Chapters();
    TW3Lib::CookbookChapter* target =
        chapters ? chapters->item(tag.isEmpty() ? ChapterNodes::keyOf(node) : tag) : nullptr;
    if (!target || target == m_chapter || !target->Items())
        return;
    const bool edible = moving->IsEdible();
    // Items with a record are added by kind and id with an empty text, the others with their text.
    // If the add fails, the method returns before removing anything, so the item stays in its
    // chapter.
    if (!target->Items()->Add(moving->ItemType(), edible ? QString() : moving->Text(),
                              moving->ItemID()))
        return;
    const int row = m_grid->SelectedRow();
    m_chapter->Items()->Remove(moving->Key());
    m_grid->RemoveRow(row);
    renumber();
    m_editing.markChanged();
    m_editing.EnableCommands();
}

// The help pane shows the nutrients of the chosen recipe, meal plan or wine; none for a text.
void CookbookItemList::selectionChanged()
{
    m_editing.EnableCommands();
    CookbookItem* item = currentItem();
    // A record without a Nutrients property yields null, and the signal still goes out with it.
    QObject* record = item && item->IsEdible() ? item->Item() : nullptr;
    QObject* nutrients = record ? record->property("Nutrients").value<QObject*>() : nullptr;
    emit m_editing.panel().Help(QStringLiteral("NutritionInfo"), -1, nutrients,
                                QStringLiteral("pnlCookbooks"));
}

void CookbookItemList::mouseDown(int button, int x, int y)
{
    int row = 0;
    int col = 0;
    m_grid->CellFromPoint(x, y, row, col);
    if (button != Qt::RightButton)
        return;
    // A right click on a row that is already selected keeps a multiple selection, so the menu can
    // act on all of it. Another row is selected alone first, and a click outside the rows leaves
    // the selection as it is.
    if (row > 0 && !m_grid->CellSelected(row, column("Title")))
        selectRow(row);
    // Runs before the menu opens, so its entries match the selection just made.
    m_editing.EnableCommands();
    Panels::basMenu::ShowPopupAt(m_grid, m_editing.panel().services().hostMenu(), x, y,
                                 QStringLiteral("popCookbookItem"));
}

// The handlers capture this list, so the commands must not be run after it is gone.
void CookbookItemList::declareCommands(Panels::ListCommands& commands)
{
    commands.add(QStringLiteral("popCookbookItem_Details"), [this] { OpenItem(); });
    commands.add(QStringLiteral("popCookbookItem_Edit"), [this] { MoveItemToChapter(); });
    commands.add(QStringLiteral("popCookbookItem_Remove"), [this] { RemoveItems(false, -1); });
    commands.add(QStringLiteral("popCookbookRemove_Item"), [this] { RemoveItems(false, -1); });
    const QList<QPair<QString, int>> kinds{{QStringLiteral("Item"), int(AllItems)},
                                           {QStringLiteral("Recipe"), int(Recipes)},
                                           {QStringLiteral("MealPlan"), int(MealPlans)},
                                           {QStringLiteral("Wine"), int(Wines)}};
    // Each name gives two commands, one removing that kind and one showing it. The kind is copied
    // into each lambda, as the loop variable does not last until the command runs.
    for (const auto& [name, kind] : kinds) {
        commands.add(QStringLiteral("popCookbookRemoveAll_") + name,
                     [this, kind = kind] { RemoveItems(true, kind); });
        commands.add(QStringLiteral("popCookbookView_") + name,
                     [this, kind = kind] { ApplyItemView(kind); });
    }
    commands.add(QStringLiteral("popCookbookItemSort_Asc"), [this] { SortItems(1); });
    commands.add(QStringLiteral("popCookbookItemSort_Desc"), [this] { SortItems(2); });
    commands.add(QStringLiteral("popCookbookView_Asc"), [this] { SortItems(1); });
    commands.add(QStringLiteral("popCookbookView_Desc"), [this] { SortItems(2); });
}
