/*
 * Runs the frame that the pantry's lists share: it narrows the rows, fills the task pane, and
 * keeps buttons, menu and entry strip in step with the selected row. A narrowing or a finished
 * search calls rowsNarrowed, and a change of selection or of the strip's editing state ends in
 * enableCommands, which decides what may be pressed. Derived lists supply the commands and the
 * strip's content through virtual methods. Whether the form shows is held in m_showForm, which
 * follows the tick box and steers both layout and settings.
 */
#include "PantryList.h"

#include "DesignedControls.h"
#include "EntryStrip.h"
#include "LibraryContext.h"
#include "ResultsModel.h"

#include <Animation.h>
#include <Application.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <FlatButton.h>
#include <Hyperlink.h>
#include <ListRow.h>
#include <ListRows.h>
#include <Search.h>
#include <Variant.h>
#include <twEnums.h>
#include <vbalCommandBar.h>

#include <QCheckBox>
#include <QTableView>
#include <cmath>
#include <memory>

using Panels::DesignedControls::place;

// The buttons and the strip must exist before the connections below. The slots are virtual, so a
// click reaches the derived list's own command although it is connected here.
PantryList::PantryList(Panels::LibraryContext& library, Panels::ListPanel::Declaration declaration,
                       Variant variant, QWidget* parent)
    : Panels::ListPanel(library, std::move(declaration), parent), m_variant(std::move(variant))
{
    placeButtons();
    placeStrip();
    connect(m_cmdGoTo, &kvcmctl1::FlatButton::Click, this, &PantryList::GoTo);
    connect(m_cmdNew, &kvcmctl1::FlatButton::Click, this, &PantryList::newEntry);
    connect(m_cmdEdit, &kvcmctl1::FlatButton::Click, this, &PantryList::editEntry);
    connect(m_cmdDelete, &kvcmctl1::FlatButton::Click, this, &PantryList::deleteEntry);
}

PantryList::~PantryList() = default;

std::array<qint32, 3> PantryList::defaultScheme() const
{
    return {0xA5BA9C, 0xE7EFEF, 0x5A864A};
}

// --- Settings ---

void PantryList::loadSettings()
{
    Panels::ListPanel::loadSettings();
    // A stored value outside 1 to 3 falls back to all types: 2 stays Meals, 7 becomes 3. This is
    // read before the box is ticked, because ticking runs showForm, which can save the settings
    // and would otherwise write the default list type over the stored one.
    const int stored = static_cast<int>(
        std::lround(Vb::Val(settings().text(QStringLiteral("ListType")).trimmed())));
    m_listType = stored >= Drinks && stored <= AllTypes ? stored : AllTypes;
    if (m_chkForm)
        m_chkForm->setChecked(settings().text(QStringLiteral("ShowForm")).trimmed() ==
                              QLatin1String("1"));
}

void PantryList::saveSettings()
{
    settings().setText(QStringLiteral("ListType"), QString::number(m_listType));
    settings().setText(QStringLiteral("ShowForm"),
                       m_showForm ? QStringLiteral("1") : QStringLiteral("0"));
    Panels::ListPanel::saveSettings();
}

void PantryList::hideEvent(QHideEvent* event)
{
    Panels::ListPanel::hideEvent(event);
    // A hide that comes before the panel is created leaves the stored settings as they are.
    if (PanelCreated())
        saveSettings();
}

// --- Narrowing ---

// Rows of a type the list type leaves out are hidden; rows of both kinds (3) always show.
QString PantryList::rowFilter() const
{
    // With Drinks (1) only the bit for 2 is missing, so the filter is "ingredient_type <> 2" and
    // rows of type 1 and 3 remain. With AllTypes nothing is added and the filter is empty.
    QStringList hidden;
    for (const int type : {int(Drinks), int(Meals)}) {
        if ((m_listType & type) != type)
            hidden << QStringLiteral("ingredient_type <> ") + QString::number(type);
    }
    return hidden.join(QStringLiteral(" AND "));
}

void PantryList::ApplyListType(int listType)
{
    if (listType < Drinks || listType > AllTypes)
        return;
    // Set before rearrange(), since rowFilter reads it; a value out of range has already returned
    // without changing anything.
    m_listType = listType;
    rearrange();
    rowsNarrowed();
    enableCommands();
    saveSettings();
}

// Rows are found by name, not by id, so two places that share a name have separate tasks but show
// the same rows.
void PantryList::ShowPlace(const QString& name)
{
    // The find numbers the columns from 1.
    findRows(name, model()->columnOf(m_variant.places.column) + 1);
    rowsNarrowed();
    enableCommands();
}

void PantryList::listEnded()
{
    clearSelectedRow();
    // Row -1 drops a strip entry that was begun on a selected row; one begun with no row selected
    // matches -1 and stays open.
    selectionChanged(-1);
    rowsNarrowed();
    // Runs the places query again, so the task pane follows the places now in use.
    refreshTasks();
    searchStopped();
}

// --- Task pane ---

void PantryList::refreshTasks()
{
    if (Panels::ListChrome* frame = chrome())
        frame->setTasks(taskBars());
}

// The places in use first, then the other lists and the list types, then the list's own.
std::vector<Panels::ListTaskBar> PantryList::taskBars()
{
    const auto task = [this](const QString& name) {
        return [this, name] { Q_EMIT Task(name, nullptr); };
    };
    const auto type = [this](int listType) {
        return [this, listType] { ApplyListType(listType); };
    };
    std::vector<Panels::ListTaskBar> bars{
        placesBar(),
        {QStringLiteral("barCommon"),
         4327,
         {{m_variant.siblingKey, m_variant.siblingTitleId, {}, task(m_variant.siblingTask)},
          {QStringLiteral("itmLocations"), 1214, {}, task(QStringLiteral("TaskLocationList"))}}},
        {QStringLiteral("barView"),
         11009,
         {{QStringLiteral("itmIngredients"), 4087, {}, type(AllTypes)},
          {QStringLiteral("itmDrinks"), 4335, {}, type(Drinks)},
          {QStringLiteral("itmMeals"), 4336, {}, type(Meals)}}}};
    // The loop keeps the returned vector alive until it ends, so its bars can be moved out.
    for (Panels::ListTaskBar& bar : ownTaskBars())
        bars.push_back(std::move(bar));
    return bars;
}

// One query for the places in use; a place's item is keyed by its id, so that two places of
// one name both show.
Panels::ListTaskBar PantryList::placesBar()
{
    const Places& places = m_variant.places;
    Panels::ListTaskBar bar{places.bar, places.barTitleId, {}};
    const Panels::ListTask all{places.allKey, places.allTitleId, {}, [this] { ShowPlace({}); }};
    // The "all" task goes in either here, whatever the query finds, or after the query once it has
    // returned at least one row; the two conditions exclude each other.
    if (!places.allOnlyWhenInUse)
        bar.tasks.push_back(all);
    TW3Lib::Application* application = library().application();
    std::unique_ptr<TW3Lib::Search> search(
        application ? application->NewSearch(TW3Lib::twSearchCustom,
                                             services().text(places.statementId), false)
                    : nullptr);
    if (search)
        search->StartSearch(true, false);
    // Without an application or results the bar still goes back, holding at most the "all" task.
    if (!search || !search->Results())
        return bar;
    TW3Lib::ListRows rows;
    rows.load(search->Results());
    if (places.allOnlyWhenInUse && rows.count() > 0)
        bar.tasks.push_back(all);
    // With a limit of 5 and 8 rows, five places are listed and the "more" task follows; with a
    // limit of 0 all 8 are listed and it is left out.
    const int shown =
        places.shownAtMost > 0 ? std::min(rows.count(), places.shownAtMost) : rows.count();
    for (int position = 0; position < shown; ++position) {
        const TW3Lib::ListRow row = rows.row(position);
        const QString name = Vb::CStr(row.value(places.nameField));
        Panels::ListTask task{places.keyPrefix +
                                  QString::number(Vb::CLng(row.value(places.idField))),
                              0,
                              {},
                              [this, name] { ShowPlace(name); }};
        // The title id above is 0 because the text comes from the row, not from the text table.
        task.text = name;
        bar.tasks.push_back(task);
    }
    if (shown < rows.count())
        bar.tasks.push_back({places.moreKey, places.moreTitleId, {}, [this] { ShowPlace({}); }});
    return bar;
}

// --- Selection and commands ---

bool PantryList::rowChosen() const
{
    return grid()->currentIndex().isValid();
}

void PantryList::selectionChanged(int row)
{
    Panels::ListPanel::selectionChanged(row);
    // Another row chosen during an entry drops it, as Cancel does.
    if (m_strip && m_strip->IsEditing() && row != m_stripRow)
        m_strip->close();
    // The derived list learns of the row before the strip and the commands are brought up to date,
    // so both can rely on what it keeps. A strip still editing keeps its content.
    rowSelected(row);
    if (!stripBusy())
        showSelectedInStrip();
    enableCommands();
}

void PantryList::rowActivated(int row)
{
    if (row >= 0)
        editEntry();
}

// With a row selected and an entry under way, Go To stays enabled while New, Edit and Delete are
// off. The menu follows menuStates instead, and keys the host menu lacks are skipped.
void PantryList::enableCommands()
{
    Panels::ListPanel::enableCommands();
    const bool selected = rowChosen();
    // An entry under way in the strip is finished or cancelled before the next one.
    const bool idle = !stripBusy();
    m_cmdGoTo->setEnabledProperty(selected);
    m_cmdNew->setEnabledProperty(idle);
    m_cmdEdit->setEnabledProperty(selected && idle);
    m_cmdDelete->setEnabledProperty(selected && idle);
    vbalCommandBar* menu = services().hostMenu();
    if (!menu)
        return;
    for (const auto& [key, enabled] : menuStates(selected)) {
        if (CommandBarButton* button = menu->Buttons()->Item(QLatin1String(key)))
            button->setEnabled(enabled);
    }
}

// Also false while the strip has not been made yet.
bool PantryList::stripBusy() const
{
    return m_strip && m_strip->IsEditing();
}

void PantryList::beginStripEntry()
{
    // Gives -1 when no row is current, which is how an entry begun without a selection is
    // remembered.
    m_stripRow = grid()->currentIndex().row();
}

// --- Frame ---

void PantryList::placeButtons()
{
    m_cmdGoTo = place<kvcmctl1::FlatButton>(this, "cmdGoTo", QRect(163, 452, 153, 21), 1031);
    m_cmdNew = place<kvcmctl1::FlatButton>(this, "cmdNew", QRect(323, 452, 77, 21), 11022);
    m_cmdEdit = place<kvcmctl1::FlatButton>(this, "cmdEdit", QRect(407, 452, 77, 21), 11023);
    m_cmdDelete = place<kvcmctl1::FlatButton>(this, "cmdDelete", QRect(491, 452, 77, 21), 7011);
    // New stays enabled because it needs no row.
    m_cmdGoTo->setEnabledProperty(false);
    m_cmdEdit->setEnabledProperty(false);
    m_cmdDelete->setEnabledProperty(false);
}

void PantryList::placeStrip()
{
    m_chkForm = place<QCheckBox>(this, "chkForm", QRect(8, 4, 150, 21), m_variant.formCheckTextId);
    m_chkForm->setText(services().text(m_variant.formCheckTextId));
    // The factory must return a strip, as it is used at once without a check. It starts hidden to
    // match m_showForm, which is false until the box is ticked.
    m_strip = m_variant.makeStrip(library(), this);
    m_strip->hide();
    connect(m_chkForm, &QCheckBox::toggled, this, &PantryList::showForm);
    connect(m_strip, &pnlCabinet::EntryStrip::answered, this, &PantryList::stripAnswered);
    connect(m_strip, &pnlCabinet::EntryStrip::goToClicked, this, &PantryList::GoTo);
    // The strip's Add and Edit start afresh over an entry under way.
    connect(m_strip, &pnlCabinet::EntryStrip::newClicked, this, [this] {
        m_strip->close();
        newEntry();
    });
    connect(m_strip, &pnlCabinet::EntryStrip::editClicked, this, [this] {
        m_strip->close();
        editEntry();
    });
    connect(m_strip, &pnlCabinet::EntryStrip::deleteClicked, this, &PantryList::deleteEntry);
    // The layout asks the strip for its preferred height again, and the selected row is shown only
    // once editing has ended, so that it does not replace what is being typed.
    connect(m_strip, &pnlCabinet::EntryStrip::editingChanged, this, [this] {
        layOutList();
        enableCommands();
        if (!m_strip->IsEditing())
            showSelectedInStrip();
    });
    // Widgets made later stack above earlier ones, so the progress display is brought back to the
    // front.
    progress()->raise();
}

// Only records the footer; it gets its place at the next layOutList.
void PantryList::setFooter(QWidget* footer, int footerHeight)
{
    m_footer = footer;
    m_footerHeight = footerHeight;
    progress()->raise();
}

// Unticking the box ends an entry under way without storing it. The choice is kept at once:
// the panel may be let go without being hidden first.
void PantryList::showForm(bool shown)
{
    // Must change before saveSettings, which writes this value.
    m_showForm = shown;
    if (PanelCreated())
        saveSettings();
    if (!shown)
        m_strip->close();
    m_strip->setVisible(shown);
    showSelectedInStrip();
    layOutList();
}

void PantryList::listLaidOut()
{
    layOutList();
}

// The buttons hang from the bottom edge, or the entry strip stands in their place while it
// shows; the footer sits under the list, which fills the room above them. The strip's box
// stands at the top right, level with the title. The columns share the list's width.
void PantryList::layOutList()
{
    // A layout may be asked for before the strip, which is placed last, exists.
    if (!m_cmdNew || !m_strip)
        return;
    const int buttonTop = height() - m_cmdNew->height() - 10;
    for (kvcmctl1::FlatButton* button : {m_cmdGoTo, m_cmdNew, m_cmdEdit, m_cmdDelete}) {
        button->move(button->x(), buttonTop);
        button->setVisible(!m_showForm);
    }
    QTableView* list = grid();
    const QWidget* title = titleLink();
    m_chkForm->resize(m_chkForm->sizeHint().width(), m_chkForm->height());
    m_chkForm->move(width() - m_chkForm->width() - 10,
                    title ? title->y() + (title->height() - m_chkForm->height()) / 2 : 4);
    const int stripHeight = m_strip->preferredHeight();
    const int stripTop = height() - stripHeight - 10;
    const int listBottom = m_showForm ? stripTop : buttonTop;
    // In a panel 480 high with buttons 21 high, buttonTop is 449; a list at y 40 without a footer
    // then gets 449 - 40 - 0 - 10 = 399. If the panel is too low and this turns negative, the list
    // keeps its height.
    const int listHeight = listBottom - list->y() - m_footerHeight - 10;
    if (listHeight >= 0)
        list->resize(list->width(), listHeight);
    if (m_footer)
        m_footer->setGeometry(list->x(), list->y() + list->height(), list->width(), m_footerHeight);
    // One pixel wider than the list on each side: a list at x 10 and 500 wide gives a strip at x 9
    // and 502 wide.
    if (m_showForm)
        m_strip->setGeometry(list->x() - 1, stripTop, list->width() + 2, stripHeight);
    QList<QPair<QString, int>> widths;
    for (const auto& [key, width] : m_variant.widths(list->width()))
        widths.append({key, width});
    setColumnWidths(widths);
    update();
}
