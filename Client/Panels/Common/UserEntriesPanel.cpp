/*
 * Shows an item's collection of named values in a two-column grid, where the user can add, edit,
 * open and remove them. Refresh takes owner, item, previous panel and caller from a parameter bag,
 * and LoadEntries then builds the grid. Grid row n belongs to m_rows[n - 1], so grid and list have
 * to change together; positions in the collection can differ and are looked up by positionOf.
 * Selections run through selectionChanged, which sets m_current and the commands' state. Edits go
 * straight into the entry objects, after which the owner is marked as changed. The declaration
 * supplies the texts, the fields and the access to the collection.
 */
#include "UserEntriesPanel.h"

#include "LibraryContext.h"
#include "basCommon.h"
#include "basMenu.h"
#include "basPanels.h"

#include <Application.h>
#include <ChildRecord.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <Component.h>
#include <ExplorerBar.h>
#include <ExplorerBarItem.h>
#include <ExplorerBarItems.h>
#include <ExplorerBars.h>
#include <FlatButton.h>
#include <Hyperlink.h>
#include <LifeGuard.h>
#include <Neobar.h>
#include <Options.h>
#include <ShellOpen.h>
#include <twEnums.h>
#include <vbalCommandBar.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QUrl>

namespace {

constexpr int kEntryFormat = 32804;    // one line, centred, end ellipsis
constexpr int kNewValueFormat = 49188; // the same, with a path ellipsis
constexpr int kNameHeader = 4273;
constexpr int kValueHeader = 7311;
constexpr int kNoName = 4047;
constexpr int kOpenFileQuestion = 47903;
constexpr int kNotOpenedText = 46698;
constexpr int kRefusedText = 46660;
constexpr int kDesignHeight = 477;
const QString kNameColumn = QStringLiteral("Name");
const QString kValueColumn = QStringLiteral("Value");

// The text id is kept on the button as its "tag" property and turned into a caption in
// createContent.
struct ButtonPlace
{
    const char* name;
    int textId;
    int top;
};

// The buttons right of the grid, top to bottom; Done sits under the grid.
constexpr ButtonPlace kButtons[] = {{"cmdNew", 11026, 32},       {"cmdView", 4348, 60},
                                    {"cmdEdit", 11023, 88},      {"cmdRemove", 7011, 116},
                                    {"cmdRemoveAll", 1033, 144}, {"cmdOK", 9217, 448}};

Panels::PanePanel::Declaration paneOf(const UserEntriesPanel::Declaration& declaration)
{
    return {nullptr,
            declaration.titleText,
            declaration.titleText,
            0,
            0,
            kDesignHeight - 40,
            kDesignHeight,
            10,
            declaration.helpContext,
            "pnlCommon",
            "none"};
}

} // namespace

// The base class is built before the members, so paneOf reads the declaration while it is still
// whole; only then is it moved into m_declaration.
UserEntriesPanel::UserEntriesPanel(Declaration declaration, QWidget* parent)
    : PanePanel(basCommon::Library(), paneOf(declaration), parent),
      m_declaration(std::move(declaration))
{
    buildControls();
}

// Disposing happens here because a virtual call made from a base class destructor would no longer
// reach this class's overrides.
UserEntriesPanel::~UserEntriesPanel()
{
    Dispose();
}

void UserEntriesPanel::buildControls()
{
    setAutoFillBackground(true);
    m_grid = new vbalGrid(this);
    m_grid->setObjectName(QStringLiteral("grdList"));
    m_grid->setGeometry(164, 32, 421, 409);
    m_grid->setRowMode(true);
    m_grid->setVerticalGridLines(false);
    m_grid->setHighlightBackColor(0xC6F3FF); // RGB(255, 243, 198)
    m_grid->setHighlightForeColor(0x80000008);
    // The same byte order as the highlight colour, with red lowest: red 241, green 243, blue 248.
    m_grid->setAlternateRowBackColor(0xF8F3F1);
    m_grid->setHeaderFlat(true);
    m_grid->setHeaderHeight(18);
    m_grid->setHeaderButtons(false);
    m_grid->setBorderStyle(0);
    m_grid->setDefaultRowHeight(17);
    m_grid->setDrawFocusRectangle(false);
    m_grid->setStretchLastColumnToFit(true);
    // Mouse events reach the viewport and not the grid itself, so the filter has to sit there for
    // gridPressed to be called.
    m_grid->viewport()->installEventFilter(this);
    // Only the name column opens the form on a double click; a left press on the value column
    // already opens the cell editor.
    connect(m_grid, &vbalGrid::DblClick, this, [this](int, int column) {
        if (column == 1 && button("cmdEdit")->Enabled())
            Edit();
    });
    m_txtEdit = new QLineEdit(this);
    m_txtEdit->setObjectName(QStringLiteral("txtEdit"));
    m_txtEdit->hide();
    m_txtEdit->installEventFilter(this);
    for (const ButtonPlace& place : kButtons) {
        // A kind of entry that cannot be opened gets no View button, so button("cmdView") may
        // return null and has to be tested.
        if (!m_declaration.opens && QLatin1String(place.name) == QLatin1String("cmdView"))
            continue;
        auto* made = new kvcmctl1::FlatButton(this);
        made->setObjectName(QLatin1String(place.name));
        made->setProperty("tag", place.textId);
        made->setGeometry(592, place.top, 77, 21);
        m_buttons << made;
    }
    const std::pair<const char*, void (UserEntriesPanel::*)()> actions[] = {
        {"cmdNew", &UserEntriesPanel::New},
        {"cmdView", &UserEntriesPanel::Open},
        {"cmdEdit", &UserEntriesPanel::Edit},
        {"cmdRemove", &UserEntriesPanel::Remove},
        {"cmdRemoveAll", &UserEntriesPanel::RemoveAll},
        {"cmdOK", &UserEntriesPanel::DoneClicked}};
    // The null test covers the View button, which may have been left out above.
    for (const auto& [name, action] : actions)
        if (kvcmctl1::FlatButton* made = button(name))
            connect(made, &kvcmctl1::FlatButton::Click, this, action);
    // The loop above placed Done in the button column like the others; it belongs at the lower
    // left of the grid.
    button("cmdOK")->move(163, 448);
    addTask(QStringLiteral("itmBack"), [this] { DoneClicked(); });
    const std::pair<const char*, void (UserEntriesPanel::*)()> commandsOfMenu[] = {
        {"_View", &UserEntriesPanel::Open},
        {"_Edit", &UserEntriesPanel::Edit},
        {"_Add", &UserEntriesPanel::New},
        {"_Delete", &UserEntriesPanel::Remove}};
    // Menu items are named by the declaration's prefix plus a suffix, and EnableCommands finds
    // them by the same names. The member pointer is captured as a copy under its own name, because
    // before C++20 a structured binding cannot be captured directly.
    for (const auto& [suffix, command] : commandsOfMenu)
        commands().add(m_declaration.menuPrefix + QLatin1String(suffix),
                       [this, command = command] { (this->*command)(); });
}

// Null if no button of that name was made.
kvcmctl1::FlatButton* UserEntriesPanel::button(const char* name) const
{
    for (kvcmctl1::FlatButton* each : m_buttons)
        if (each->objectName() == QLatin1String(name))
            return each;
    return nullptr;
}

void UserEntriesPanel::createContent()
{
    for (kvcmctl1::FlatButton* each : m_buttons)
        each->setCaption(services().text(each->property("tag").toInt()));
    chrome().lblNeoTitle->setText(services().text(m_declaration.titleText));
    chrome().lnkTitle->setText(services().text(m_declaration.titleText));
    Redraw();
    buildTaskPane();
    m_grid->setRedraw(false);
    m_grid->Clear(true);
    // The order of the columns counts: selection, mouse handling and cell editor refer to Name as
    // column 1 and to Value as column 2.
    m_grid->AddColumn(kNameColumn, services().text(kNameHeader));
    m_grid->AddColumn(kValueColumn, services().text(kValueHeader));
    m_grid->setRedraw(true);
    Panels::basMenu::LoadMenuFile(library(), m_declaration.menuName, services().hostMenu(),
                                  services().hostIcons(), true);
    // Comes after the menu is loaded, because it also sets the state of the menu's items.
    EnableCommands();
}

void UserEntriesPanel::buildTaskPane()
{
    vbalExplorerBarCtl* pane = chrome().expTasks;
    pane->setRedraw(false);
    pane->Bars()->Clear();
    ExplorerBar* bar = pane->Bars()->Add(QStringLiteral("barCommon"), services().text(4327));
    bar->setIsSpecial(false);
    bar->setState(ExplorerBar::Expanded);
    // The key has to match the one given to addTask in buildControls, which ties the link to
    // DoneClicked.
    bar->Items()->Add(QStringLiteral("itmBack"), services().text(7315), -1, QString(),
                      ExplorerBarItem::Link, 11886889, true);
    pane->setRedraw(true);
}

// Only references are dropped; no entry is deleted here.
void UserEntriesPanel::disposeContent()
{
    m_rows.clear();
    m_current.clear();
    m_item.clear();
    m_owner.clear();
}

void UserEntriesPanel::Refresh(Parameters* parameters)
{
    // If yield answers false, the call ends before any member is used.
    const Platform::LifeGuard guard(this);
    if (!guard.yield())
        return;
    ::Parameters* bag = parameters ? parameters : OwnParameters();
    // The property holds a plain pointer to a bag that came from outside and does not own it.
    if (parameters && parameters != OwnParameters())
        setProperty("keptBag", QVariant::fromValue<QObject*>(parameters));
    // A value missing from the bag leaves the one from an earlier Refresh in place; the same holds
    // for the item, the previous panel and the caller below.
    if (QObject* owner = bag->valueOr(QStringLiteral("Parent")).value<QObject*>())
        m_owner = owner;
    // An object is accepted as the item only if the declaration finds a collection in it.
    if (QObject* item = bag->valueOr(QStringLiteral("Object")).value<QObject*>();
        item && m_declaration.collection(item))
        m_item = item;
    const QVariant previous = bag->valueOr(QStringLiteral("Previous"));
    if (previous.isValid() && !previous.toString().isEmpty())
        m_previous = previous.toString();
    const QVariant caller = bag->valueOr(QStringLiteral("Caller"));
    if (caller.isValid())
        m_caller = caller.toInt();
    chrome().lnkTitle->setText(title());
    // Runs after the item and the caller are set: the first gives the collection, the second goes
    // into the choice of offered names.
    LoadEntries();
    arrangeForSize();
}

QString UserEntriesPanel::title() const
{
    // A name of blanks only counts as none, and the title then shows the text for an unnamed item
    // followed by "...".
    const QString name = m_item ? m_item->property("Name").toString().trimmed() : QString();
    return services().text(m_declaration.titleWithName,
                           name.isEmpty() ? services().text(kNoName) + QStringLiteral("...")
                                          : name);
}

QObject* UserEntriesPanel::collection() const
{
    return m_item ? m_declaration.collection(m_item) : nullptr;
}

void UserEntriesPanel::LoadEntries()
{
    // An editor left open would stand over a row that is about to disappear.
    closeEditor();
    m_grid->setRedraw(false);
    m_grid->setRows(0);
    m_rows.clear();
    QObject* entries = collection();
    const int count = entries ? entries->property("Count").toInt() : 0;
    // The collection counts from 1. An item that cannot be fetched leaves entry null and is passed
    // over by the cast below.
    for (int position = 1; position <= count; ++position) {
        QObject* entry = nullptr;
        QMetaObject::invokeMethod(entries, "Item", Q_RETURN_ARG(QObject*, entry),
                                  Q_ARG(QVariant, position));
        auto* row = qobject_cast<TW3Lib::ChildRecord*>(entry);
        // Entries marked for deletion stay in the collection but get no row. If the first of three
        // is marked, grid row 1 is collection position 2, so a row number must not be used as a
        // position.
        if (row && !row->ToDelete())
            addRow(entry, kEntryFormat);
    }
    // The names the options offer for this kind come as rows of their own, once each.
    TW3Lib::Application* application = library().application();
    if (entries && application) {
        // The offered names come as one text separated by semicolons; empty parts are skipped.
        const QStringList offered =
            m_declaration.offeredNames(*application->Options(), m_caller).split(QLatin1Char(';'));
        for (const QString& name : offered) {
            if (name.isEmpty())
                continue;
            // Compares with the rows already in the grid, including those added by earlier rounds,
            // so a name offered twice gets one row. The comparison is case-sensitive.
            bool shown = false;
            for (int row = 1; row <= m_grid->Rows() && !shown; ++row)
                shown = m_grid->CellText(row, kNameColumn).toString() == name;
            if (shown)
                continue;
            // One value per declared field, the name first and the rest empty: with three fields
            // the list is the name and two empty texts.
            QStringList values{name};
            while (values.size() < m_declaration.fields.size())
                values << QString();
            // The entry goes into the collection, not just into the grid. The owner is not marked
            // as changed for it, so merely showing the panel does not count as an edit.
            if (QObject* entry = m_declaration.add(entries, values))
                addRow(entry, kEntryFormat);
        }
    }
    m_grid->setRedraw(true);
    m_grid->ClearSelection();
    // Row 0 means no selection: it clears m_current and sets the commands, among them Remove All,
    // which depends on the new row count.
    selectionChanged(0, 0);
}

// Adds to the grid and to m_rows in one go, which keeps their numbering in step. The format
// argument concerns the value cell only.
void UserEntriesPanel::addRow(QObject* entry, int valueFormat)
{
    const int row = m_grid->AddRow();
    m_grid->CellDetails(row, kNameColumn, entry->property("Name").toString(), kEntryFormat);
    m_grid->CellDetails(row, kValueColumn, valueText(entry), valueFormat);
    m_rows.append(entry);
}

QString UserEntriesPanel::valueText(QObject* entry) const
{
    return entry ? entry->property("Value").toString() : QString();
}

void UserEntriesPanel::setValue(QObject* entry, const QString& value)
{
    if (entry)
        entry->setProperty("Value", value);
}

// Searches by object identity and returns a position counted from 1, or 0 if the entry is not in
// the collection.
int UserEntriesPanel::positionOf(QObject* entry) const
{
    QObject* entries = collection();
    const int count = entries ? entries->property("Count").toInt() : 0;
    for (int position = 1; position <= count; ++position) {
        QObject* each = nullptr;
        QMetaObject::invokeMethod(entries, "Item", Q_RETURN_ARG(QObject*, each),
                                  Q_ARG(QVariant, position));
        if (each == entry)
            return position;
    }
    return 0;
}

void UserEntriesPanel::EnableCommands()
{
    // Needs both a selected row and a live entry, since either can be missing without the other.
    const bool chosen = m_grid->SelectedRow() > 0 && m_current;
    const bool opens = chosen && !valueText(m_current).isEmpty();
    if (kvcmctl1::FlatButton* view = button("cmdView"))
        view->setEnabledProperty(opens);
    button("cmdEdit")->setEnabledProperty(chosen);
    button("cmdRemove")->setEnabledProperty(chosen);
    button("cmdRemoveAll")->setEnabledProperty(m_grid->Rows() >= 1);
    if (vbalCommandBar* menu = services().hostMenu()) {
        // The Add item is not in this list because adding does not depend on a selection.
        const std::pair<const char*, bool> items[] = {
            {"_View", opens}, {"_Edit", chosen}, {"_Delete", chosen}};
        for (const auto& [suffix, enabled] : items)
            if (CommandBarButton* item =
                    menu->Buttons()->Item(m_declaration.menuPrefix + QLatin1String(suffix)))
                item->setEnabled(enabled);
    }
}

void UserEntriesPanel::selectionChanged(int row, int column)
{
    // A row outside the list, 0 included, leaves no current entry. This is set before the editor
    // opens and before the commands are judged by it.
    m_current = row > 0 && row <= m_rows.size() ? m_rows.at(row - 1) : nullptr;
    if (row > 0 && column == 2)
        ShowCellEditor(row);
    EnableCommands();
}

void UserEntriesPanel::gridPressed(QMouseEvent* event)
{
    int row = 0, column = 0;
    m_grid->CellFromPoint(event->position().toPoint().x(), event->position().toPoint().y(), row,
                          column);
    // A press outside the rows keeps the present selection.
    if (row <= 0) {
        EnableCommands();
    } else {
        // The filter swallows the press, so the grid does not select by itself and the row has to
        // be selected here.
        m_grid->ClearSelection();
        m_grid->setSelectedRow(row);
        // Only a left press in the value column is passed on as column 2, which opens the editor.
        // A right press there counts as column 1, so the popup menu appears without an editor.
        selectionChanged(row, column == 2 && event->button() == Qt::LeftButton ? 2 : 1);
    }
    if (event->button() == Qt::RightButton)
        Panels::basMenu::ShowPopupAt(m_grid, services().hostMenu(), event->position().x(),
                                     event->position().y(), m_declaration.menuPrefix);
}

void UserEntriesPanel::ShowCellEditor(int row)
{
    int left = 0, top = 0, cellWidth = 0, cellHeight = 0;
    // A cell without a boundary gets no editor.
    if (!m_grid->CellBoundary(row, 2, left, top, cellWidth, cellHeight))
        return;
    m_txtEdit->setText(m_grid->CellText(row, kValueColumn).toString());
    // The cell's position is relative to the viewport, while the editor is a child of the panel,
    // so it has to be converted.
    const QPoint origin = m_grid->viewport()->mapTo(this, QPoint(left, top));
    // Centres the editor on the cell: with a row 17 high and an editor 21 high, (17 - 21) / 2 puts
    // it 2 pixels above the cell's top.
    m_txtEdit->setGeometry(origin.x(), origin.y() + (cellHeight - m_txtEdit->height()) / 2,
                           cellWidth - 2, m_txtEdit->height());
    m_txtEdit->show();
    m_txtEdit->raise();
    m_txtEdit->setFocus();
    m_txtEdit->selectAll();
}

// Discards the text without storing it. Hiding a focused editor makes it lose the focus, which
// leads back here through eventFilter; a second pass changes nothing.
void UserEntriesPanel::closeEditor()
{
    m_txtEdit->clear();
    m_txtEdit->hide();
}

// An empty value leaves the stored one; Enter moves on to the next row (the first after the
// last), Up and Down store without that move.
void UserEntriesPanel::CommitEdit(int row, const QString& value, bool move)
{
    if (value.isEmpty() || row <= 0 || row > m_rows.size()) {
        closeEditor();
        return;
    }
    // Grid, entry and owner are updated together, as the grid does not read the entry again by
    // itself.
    m_grid->setCellText(row, kValueColumn, value);
    setValue(m_rows.at(row - 1), value);
    markOwnerChanged();
    if (!move)
        return;
    // With a single row there is nowhere to move, so Enter closes the editor and returns to the
    // grid.
    if (m_grid->Rows() < 2) {
        closeEditor();
        m_grid->setFocus();
        return;
    }
    // With three rows, Enter in row 2 leads to row 3 and Enter in row 3 back to row 1.
    const int next = row >= m_grid->Rows() ? 1 : row + 1;
    m_grid->setSelectedRow(next);
    selectionChanged(next, 2);
}

bool UserEntriesPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid->viewport() && event->type() == QEvent::MouseButtonPress) {
        gridPressed(static_cast<QMouseEvent*>(event));
        // Returning true keeps the press from the grid, whose own handling would follow the
        // selection already made.
        return true;
    }
    // The event is not swallowed here; it goes on so that the text box finishes its own loss of
    // focus.
    if (watched == m_txtEdit && event->type() == QEvent::FocusOut) {
        closeEditor(); // leaving the editor discards what it holds
    } else if (watched == m_txtEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The editor stands over the selected row, so that row receives the text.
        const int row = m_grid->SelectedRow();
        const QString text = m_txtEdit->text().trimmed();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            CommitEdit(row, text, true);
            return true;
        }
        if (key == Qt::Key_Escape) {
            // Moving the focus is enough to cancel, as the resulting FocusOut discards the text.
            // Returning true also stops Escape from reaching keyPressEvent, where it would leave
            // the whole panel.
            m_grid->setFocus();
            return true;
        }
        const int step = key == Qt::Key_Up ? -1 : key == Qt::Key_Down ? 1 : 0;
        if (step != 0) {
            // Up in the first row and Down in the last store nothing and keep the editor open.
            // Elsewhere an empty text makes CommitEdit close the editor, and selectionChanged
            // opens it again on the new row.
            if (row + step >= 1 && row + step <= m_grid->Rows()) {
                CommitEdit(row, text, false);
                m_grid->setSelectedRow(row + step);
                selectionChanged(row + step, 2);
            }
            return true;
        }
    }
    return PanelControl::eventFilter(watched, event);
}

void UserEntriesPanel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        DoneClicked();
    else
        PanePanel::keyPressEvent(event);
}

void UserEntriesPanel::markOwnerChanged()
{
    // Tested first because setProperty with an undeclared name would quietly create a dynamic
    // property on the owner.
    if (m_owner && m_owner->metaObject()->indexOfProperty("IsChanged") >= 0)
        m_owner->setProperty("IsChanged", true);
}

void UserEntriesPanel::New()
{
    QObject* entries = collection();
    // The panel may be destroyed while the form is open, so the guard is asked before any member
    // is used again.
    const Platform::LifeGuard guard(this);
    if (entries && raiseForm(m_declaration.formName, 0) && guard.alive()) {
        // The form hands its result back through the panel's own parameters, one value per
        // declared field.
        QStringList values;
        for (const QString& field : m_declaration.fields)
            values << OwnParameters()->valueOr(field).toString().trimmed();
        if (QObject* entry = m_declaration.add(entries, values)) {
            m_current = entry;
            // The row of an entry the collection already had is written again.
            const int shown = m_rows.indexOf(entry) + 1;
            // indexOf gives -1 for an entry without a row, so 0 here means new and any other
            // number is its grid row.
            if (shown > 0) {
                m_grid->setCellText(shown, kValueColumn, valueText(entry));
            } else {
                m_grid->setRedraw(false);
                addRow(entry, kNewValueFormat);
                m_grid->setRedraw(true);
            }
            m_grid->ClearSelection();
            m_grid->setSelectedRow(m_rows.indexOf(entry) + 1);
            markOwnerChanged();
        }
    }
    if (guard.alive())
        EnableCommands();
}

void UserEntriesPanel::Edit()
{
    const int row = m_grid->SelectedRow();
    if (row <= 0 || !m_current)
        return;
    ::Parameters* bag = OwnParameters();
    // The bag carries the entry's present values to the form and, once it is confirmed, the edited
    // ones back.
    bag->Clear();
    for (const QString& field : m_declaration.fields)
        bag->Add(field, m_current->property(field.toLatin1().constData()));
    const Platform::LifeGuard guard(this);
    // Held separately because m_current can change while the form is open; the pointer turns null
    // if the entry is destroyed meanwhile.
    const QPointer<QObject> entry = m_current;
    if (raiseForm(m_declaration.formName, 1) && guard.alive() && entry) {
        for (const QString& field : m_declaration.fields)
            entry->setProperty(field.toLatin1().constData(),
                               OwnParameters()->valueOr(field).toString().trimmed());
        m_grid->setCellText(row, kNameColumn, entry->property("Name").toString());
        m_grid->setCellText(row, kValueColumn, valueText(entry));
        markOwnerChanged();
    }
    if (guard.alive())
        EnableCommands();
}

void UserEntriesPanel::Remove()
{
    const int row = m_grid->SelectedRow();
    if (!m_current || row <= 0 || row > m_rows.size())
        return;
    QObject* entries = collection();
    // Looked up by identity, since entries marked for deletion have no row and shift the
    // collection's positions against the grid's.
    const int position = positionOf(m_rows.at(row - 1));
    if (entries && position > 0)
        QMetaObject::invokeMethod(entries, "Remove", Q_ARG(QVariant, position));
    // The list loses its element along with the grid row; otherwise later rows would point to the
    // wrong entries.
    m_rows.remove(row - 1);
    m_grid->RemoveRow(row);
    // The row that took the removed one's place, else the one before it.
    const int rows = m_grid->Rows();
    const int next = rows == 0 ? 0 : rows == row ? row : row - 1;
    m_grid->ClearSelection();
    if (next > 0)
        m_grid->setSelectedRow(next);
    // Column 0 makes the new row current without opening the cell editor.
    selectionChanged(next, 0);
    markOwnerChanged();
}

void UserEntriesPanel::RemoveAll()
{
    QObject* entries = collection();
    m_grid->setRedraw(false);
    // Runs from the last row to the first, so the numbers of the rows still to come stay valid.
    // m_rows is read by index throughout and cleared only afterwards. Entries without a row are
    // not touched.
    for (int row = m_grid->Rows(); row >= 1; --row) {
        const int position = positionOf(m_rows.at(row - 1));
        if (entries && position > 0)
            QMetaObject::invokeMethod(entries, "Remove", Q_ARG(QVariant, position));
        m_grid->RemoveRow(row);
    }
    m_rows.clear();
    m_grid->setRedraw(true);
    m_current.clear();
    markOwnerChanged();
    EnableCommands();
}

// Addresses open in the desktop's programs; a file only after the cook agreed, and never one
// that would run.
void UserEntriesPanel::Open()
{
    // An entry without a LinkType property reads as 0 and is not opened either.
    if (m_grid->SelectedRow() <= 0 || !m_current || m_current->property("LinkType").toInt() == 0)
        return;
    const QString value = valueText(m_current);
    const QUrl address(value);
    const QString scheme = address.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
        scheme == QLatin1String("mailto")) {
        tellIfNotOpened(kvcmnfnc::ShellOpen::openAddress(address), value);
        return;
    }
    // Takes both a file address and a bare path. A path such as "C:/a.pdf" parses with the scheme
    // "c", which matches none of the addresses above, so it arrives here and is used as it stands.
    const QString file = address.isLocalFile() ? address.toLocalFile() : value;
    // A missing file or a folder ends the call without a message.
    if (!QFileInfo(file).isFile())
        return;
    using Buttons = Panels::PanelServices::Buttons;
    // The question waits for the user, and the panel may be gone by the time it is answered.
    const Platform::LifeGuard guard(this);
    if (services().ask(kOpenFileQuestion, Buttons::YesNo, Panels::PanelServices::Icon::Question,
                       QFileInfo(file).fileName()) == Platform::MessageAnswer::Yes &&
        guard.alive())
        tellIfNotOpened(kvcmnfnc::ShellOpen::open(file), value);
}

// Nothing that opened would leave the cook waiting for a window that never comes; a file
// refused because it could run is said as such.
void UserEntriesPanel::tellIfNotOpened(int shellAnswer, const QString& value)
{
    // The Windows shell reports success with values above 32; those up to 32 are errors.
    constexpr int kLowestSuccess = 33;
    if (shellAnswer >= kLowestSuccess)
        return;
    const int text =
        shellAnswer == kvcmnfnc::ShellOpen::AccessDenied ? kRefusedText : kNotOpenedText;
    services().tellText(services().text(text).replace(QStringLiteral("%1"), value),
                        Panels::PanelServices::Icon::Warning);
}

void UserEntriesPanel::DoneClicked()
{
    Q_EMIT Back(m_previous);
}

// The buttons keep to the right edge and Done to the bottom; the grid takes the room between.
void UserEntriesPanel::arrangeContent(const QRect&)
{
    // 77 is the button width and 10 the margin: a panel 679 wide gives 592, the place where the
    // buttons were made.
    const int buttonLeft = width() - 77 - 10;
    for (kvcmctl1::FlatButton* each : m_buttons)
        if (each->objectName() != QLatin1String("cmdOK"))
            each->move(buttonLeft, each->y());
    kvcmctl1::FlatButton* done = button("cmdOK");
    done->move(done->x(), height() - done->height() - 10);
    // Keeps a margin of 10 towards the buttons and towards Done; qMax prevents negative sizes in a
    // very small panel.
    m_grid->setGeometry(m_grid->x(), m_grid->y(), qMax(0, buttonLeft - m_grid->x() - 10),
                        qMax(0, done->y() - m_grid->y() - 10));
    m_grid->setRedraw(false);
    // There are no columns until createContent has run. The name column takes a third of the
    // width, 139 of 418 for example, and the last column stretches over the rest.
    if (m_grid->ColumnCount() > 0)
        m_grid->setColumnWidth(1, qRound(m_grid->width() / 3.0));
    m_grid->setRedraw(true);
}

void UserEntriesPanel::showEvent(QShowEvent* event)
{
    PanePanel::showEvent(event);
    m_grid->setFocus();
}

void UserEntriesPanel::paintEvent(QPaintEvent* event)
{
    PanelControl::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    // drawRect reaches one pixel beyond the rectangle's width and height, so this adjustment puts
    // the frame just outside the grid on all four sides: a grid from x 164 to 584 gets its lines
    // at 163 and 585.
    painter.drawRect(m_grid->geometry().adjusted(-1, -1, 0, 0));
}
