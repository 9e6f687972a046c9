/*
 * Shows the lines of one shopping list in a grid, with an entry form for the chosen line, a task
 * pane at the left and menus for sorting, filtering and column sets. createContent builds these
 * parts; Refresh then reads the settings, binds the list it was given or a new one of its own, and
 * leaves no line chosen. m_lines fills, filters and sorts the grid, while m_list, m_line and the
 * box m_chkForm tie grid, form and commands together. arrangeControls computes the layout after a
 * resize and whenever the form is shown or hidden. An event filter on the child controls gives the
 * panel the first look at Esc and Enter.
 */
#include "ShoppingReconcile.h"

#include "PopupKeys.h"
#include "ReconcileForm.h"
#include "ShoppingGridRows.h"
#include "ShoppingLineBooking.h"
#include "basShopping.h"

#include <Application.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <Component.h>
#include <Conversion.h>
#include <DesignedControls.h>
#include <ExplorerBar.h>
#include <ExplorerBarItem.h>
#include <ExplorerBarItems.h>
#include <ExplorerBars.h>
#include <FlatButton.h>
#include <Helper.h>
#include <Hyperlink.h>
#include <LibraryContext.h>
#include <LifeGuard.h>
#include <Neobar.h>
#include <Parameters.h>
#include <Registry.h>
#include <ShoppingList.h>
#include <ShoppingListIngredient.h>
#include <ShoppingListIngredients.h>
#include <Supplier.h>
#include <Swallowed.h>
#include <Variant.h>
#include <VbControls.h>
#include <basMenu.h>
#include <basPanels.h>
#include <twEnums.h>
#include <vbalCommandBar.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>
#include <vbalImageList.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

PANTRIO_COMPONENT("pnlShopping.ShoppingReconcile", pnlShopping::ShoppingReconcile);

using Panels::DesignedControls::place;
using TW3Lib::ShoppingListIngredient;

namespace {

const QString kReconcileName = QStringLiteral("ShoppingReconcile");
const QString kReconcileLibrary = QStringLiteral("pnlShopping");
constexpr qint32 kReconcileHelp = 1103;
constexpr qint32 kReconcileTaskColour = 11886889;
// The value lies above the largest qint32, so the cast is needed to keep its bit pattern as a
// negative number.
constexpr qint32 kReconcileAppWorkspace = static_cast<qint32>(0x8000000C);
constexpr qint32 kReconcileSelectionBack = 0xC6F3FF;
constexpr int kReconcileGridLeft = 164;
constexpr int kReconcileGridTop = 52;
constexpr int kReconcileTotalsHeight = 18;
constexpr int kReconcileFormHeight = 153;
constexpr int kReconcileMenuAbove = 51;
constexpr int kReconcileTotalWidth = 300;

// The panel's own pictures by key, in the order of the row marks.
constexpr ShoppingGridRows::MarkPicture kReconcilePictures[] = {
    {"checkboxhdr", 106},   {"checkboxoff", 108},  {"checkboxon", 107},     {"flag", 16006},
    {"exclamation", 16018}, {"perishable", 16203}, {"exclamationtri", 109}, {"checkoff", 110}};

// The first entry of this list and of the three below is the fallback in loadSettings when nothing
// is stored, so reordering them changes the defaults.
const QStringList kReconcileSorts = {QStringLiteral("Ingredient"), QStringLiteral("Supplier"),
                                     QStringLiteral("Purchased")};
const QStringList kReconcileOrders = {QStringLiteral("Asc"), QStringLiteral("Desc")};
const QStringList kReconcileViews = {QStringLiteral("All"), QStringLiteral("Invalid"),
                                     QStringLiteral("Perish"), QStringLiteral("Cabinet")};
const QStringList kReconcileColumnSets = {QStringLiteral("Details"), QStringLiteral("Ingredients"),
                                          QStringLiteral("Costs"), QStringLiteral("Supplier")};

// The result of the read is not looked at. A value that is not there comes back as an empty
// string, which the callers take as not stored.
QString readReconcileSetting(const QString& key, const QString& name)
{
    QString stored;
    Platform::Registry::read(Platform::Registry::CurrentUser, key, name, stored);
    return stored;
}

// Each step has its own guard, so a failure in one does not keep the later ones from running. Work
// that only makes sense together belongs in a single step.
void reconcileStep(const char* what, const std::function<void()>& step)
{
    Platform::guardLoadStep(what, "each step of showing the reconcile panel goes on", step);
}

} // namespace

namespace pnlShopping {

// C++ initialises members in the order the class declares them, not in the order of this list.
// m_pbxTotals has to be declared before m_lblTotal, which is placed inside it, and the grid, link,
// label and box before m_lines, which receives them.
ShoppingReconcile::ShoppingReconcile(QWidget* parent)
    : PanelControl(basShopping::Library(), parent),
      m_chrome(Panels::DetailsChrome::build(this, 8209, 8028, 555, 595)),
      m_lnkView(place<kvcmctl1::Hyperlink>(this, "lnkView", QRect(163, 36, 300, 17))),
      m_chkForm(place<QCheckBox>(this, "chkForm", QRect(476, 36, 137, 17), 8208)),
      m_grdIngredients(place<vbalGrid>(this, "grdIngredients",
                                       QRect(kReconcileGridLeft, kReconcileGridTop, 560, 400))),
      m_pbxTotals(place<QWidget>(this, "pbxTotals", QRect(kReconcileGridLeft, 452, 560, 18))),
      m_lblTotal(place<QLabel>(m_pbxTotals, "lblTotal", QRect(0, 2, kReconcileTotalWidth, 15))),
      m_recForm(new ReconcileForm(this)),
      m_cmdOK(place<kvcmctl1::FlatButton>(this, "cmdOK", QRect(163, 564, 77, 21), 9217)),
      m_cmdReconcile(
          place<kvcmctl1::FlatButton>(this, "cmdReconcile", QRect(248, 564, 77, 21), 8200)),
      m_lines(m_grdIngredients, m_lnkView, m_lblTotal, m_chkForm,
              {[this](const QString& key) {
                   // The callbacks look up the menu at each call instead of keeping a pointer to
                   // it. Without a menu or button the caption is empty and the entry counts as not
                   // checked.
                   vbalCommandBar* menu = services().hostMenu();
                   CommandBarButton* button = menu ? menu->Buttons()->Item(key) : nullptr;
                   return button ? button->Caption() : QString();
               },
               [this](const QString& key) {
                   vbalCommandBar* menu = services().hostMenu();
                   CommandBarButton* button = menu ? menu->Buttons()->Item(key) : nullptr;
                   return button && button->Checked();
               },
               [this](qint32 id) { return services().text(id); }})
{
    setObjectName(kReconcileName);
    resize(741, 595);
    declareCommands();
    m_recForm->setObjectName(QStringLiteral("recForm"));
    m_recForm->setGeometry(kReconcileGridLeft, 420, 562, kReconcileFormHeight);
    m_recForm->hide();
    QFont bold = m_lblTotal->font();
    bold.setBold(true);
    m_lblTotal->setFont(bold);
    m_lblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    vbalGrid* grid = m_grdIngredients;
    Panels::basPanels::ApplyLineGridLook(grid, 17);
    grid->setRowMode(true);
    grid->setHeaderHeight(18);
    grid->setHeaderButtons(false);
    grid->setDrawFocusRectangle(false);
    grid->setSelectionOutline(true);
    grid->setSelectionOutlineColor(kReconcileAppWorkspace);
    grid->setHighlightBackColor(kReconcileSelectionBack);
    grid->setBorderStyle(0);
    connectControls();
    OwnParameters();
}

ShoppingReconcile::~ShoppingReconcile()
{
    // disposeContent works on members of this class, so the clean-up has to happen before they are
    // destroyed.
    Dispose();
}

QObject* ShoppingReconcile::ActiveObject() const
{
    return m_grdIngredients;
}

std::array<qint32, 3> ShoppingReconcile::defaultScheme() const
{
    return {10265294, 15723503, 5396901};
}

// ---- Construction ----------------------------------------------------------------------------

void ShoppingReconcile::connectControls()
{
    connect(m_cmdOK, &kvcmctl1::FlatButton::Click, this, [this] { emit Done(); });
    connect(m_cmdReconcile, &kvcmctl1::FlatButton::Click, this, [this] {
        keepFocus();
        // The button stands at the panel's lower edge, so the menu opens 51 pixels above its top
        // instead of below it.
        Panels::basMenu::ShowPopupAt(this, services().hostMenu(), m_cmdReconcile->x(),
                                     m_cmdReconcile->y() - kReconcileMenuAbove,
                                     QStringLiteral("popShoppingReconcileType"));
    });
    connect(m_chrome.expTasks, &vbalExplorerBarCtl::ItemClick, this,
            &ShoppingReconcile::taskItemClicked);
    connect(m_chrome.lnkTitle, &kvcmctl1::Hyperlink::Click, this, [this] {
        vbalCommandBar* menu = services().hostMenu();
        // Set at each opening, since the list can change between two clicks. Refresh applies the
        // same condition to the task pane's "itmDelete".
        if (CommandBarButton* remove =
                menu ? menu->Buttons()->Item(QStringLiteral("popShoppingReconcileTitle_Delete"))
                     : nullptr)
            remove->setEnabled(m_list && m_list->ID() > 0);
        showPopupBelow(QStringLiteral("popShoppingReconcileTitle"), m_chrome.lnkTitle);
    });
    connect(m_lnkView, &kvcmctl1::Hyperlink::Click, this,
            [this] { showPopupBelow(QStringLiteral("popShoppingReconcileView"), m_lnkView); });
    // The clicked signal comes from the user's click but not from setChecked. loadSettings and
    // clearShown, which set the box in code, therefore call formToggled themselves.
    connect(m_chkForm, &QCheckBox::clicked, this, &ShoppingReconcile::formToggled);
    connect(m_grdIngredients, &vbalGrid::MouseDown, this,
            [this](int button, int, int x, int y, bool*) { gridPressed(button, x, y); });
    connect(m_grdIngredients, &vbalGrid::SelectionChange, this,
            [this](int row, int) { SelectLine(row); });
    connect(m_grdIngredients, &vbalGrid::DblClick, this,
            [this](int row, int column) { EditLine(row, column); });
    connect(m_grdIngredients, &vbalGrid::HeaderDraw, this, [this](QPainter* painter) {
        // Positions count from 1 here, so 0, which also stands for a missing image list, draws
        // nothing.
        const int position = m_icons ? m_icons->ItemIndex(QStringLiteral("checkboxhdr")) : 0;
        if (painter && position > 0)
            m_icons->DrawImage(position, painter, 3, 0);
    });
    connect(m_grdIngredients, &vbalGrid::AfterDraw, this, &ShoppingReconcile::drawTotalRule);
    connect(m_recForm, &ReconcileForm::LinkClicked, this, &ShoppingReconcile::ShowIngredient);
    connect(m_recForm, &ReconcileForm::OKClicked, this, &ShoppingReconcile::entryConfirmed);
    connect(m_recForm, &ReconcileForm::Reconciled, this, &ShoppingReconcile::entryBooked);
}

// The order counts. The pictures are made before addColumns receives them, the menu file is loaded
// before loadSettings ticks entries in it, and watchKeys comes after the controls it has to find.
void ShoppingReconcile::createContent()
{
    Resource::Helper* helper = library().ensureHelper();
    // buildTaskPane relies on the helper being there, so creation ends here without one.
    if (!helper)
        throw std::runtime_error("the reconcile panel has no resource helper");
    helper->TranslateForm(this);
    makeIcons();
    Redraw();
    buildTaskPane();
    m_lines.addColumns(helper, m_icons);
    const Panels::PanelServices host = services();
    Panels::basMenu::LoadMenuFile(library(), kReconcileName, host.hostMenu(), host.hostIcons(),
                                  false);
    loadSettings();
    watchKeys();
    arrangeControls();
}

void ShoppingReconcile::makeIcons()
{
    // The image list is made once and belongs to the panel as its parent; a later call loads into
    // the same list.
    if (!m_icons)
        m_icons = new vbalImageList(this);
    ShoppingGridRows::loadMarkPictures(*m_icons, library().helper(), kReconcilePictures,
                                       "a mark of the reconcile grid");
}

void ShoppingReconcile::buildTaskPane()
{
    vbalExplorerBarCtl* pane = m_chrome.expTasks;
    Resource::Helper* helper = library().helper();
    const auto add = [helper](ExplorerBar* bar, const char* key, qint32 text) {
        return bar->Items()->Add(QLatin1String(key), helper->Translate(text), -1, QString(),
                                 ExplorerBarItem::Link, kReconcileTaskColour, true);
    };
    // Drawing is off while the bars are rebuilt, and clearing first keeps a second call from
    // doubling them.
    pane->setRedraw(false);
    pane->Bars()->Clear();
    ExplorerBar* common = pane->Bars()->Add(QStringLiteral("barCommon"), helper->Translate(4327));
    add(common, "itmDetails", 8109);
    // Refresh finds this item through its key and that of its bar, so both keys have to match the
    // ones used there.
    add(common, "itmDelete", 8016);
    ExplorerBar* other =
        pane->Bars()->Add(common, QStringLiteral("barOther"), helper->Translate(4328));
    add(other, "itmCabinet", 20014);
    add(other, "itmInventory", 1101);
    add(other, "itmShopList", 47752);
    pane->setRedraw(true);
}

// The panel sees every key before its controls: Esc and Enter belong to the panel, so one key
// press in the entry form confirms at most once and never books on its own.
void ShoppingReconcile::watchKeys()
{
    // The search covers the whole tree below the panel, but only as it stands now. A control made
    // later needs the filter installed separately.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool ShoppingReconcile::eventFilter(QObject* watched, QEvent* event)
{
    // The strip is a plain QWidget whose own paint handler draws nothing, so what is painted here
    // stays when the event goes on to it.
    if (watched == m_pbxTotals && event->type() == QEvent::Paint)
        ShoppingGridRows::paintTotalsStrip(m_pbxTotals);
    // Keys meant for a popup pass by untouched, so that Esc there does not also cancel the entry
    // or close the panel. Returning true keeps the key from the control.
    if (event->type() == QEvent::KeyPress && !PopupKeys::isForPopup(watched) &&
        handleKey(static_cast<QKeyEvent*>(event)->key()))
        return true;
    return PanelControl::eventFilter(watched, event);
}

bool ShoppingReconcile::handleKey(int key)
{
    if (key == Qt::Key_Escape) {
        // Esc works in two stages: while a line is being edited it cancels the entry, and only
        // without an edit does it leave the panel.
        if (m_formEditing)
            m_recForm->RaiseCancel();
        else
            emit Done();
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (m_formEditing && m_recForm->IsOKEnabled())
            m_recForm->RaiseOK(true);
        // Enter counts as handled even when there is nothing to confirm, so it does not reach the
        // focused control.
        return true;
    }
    return false;
}

// The settings are read from the controls and m_lines, so they are saved first. m_line and the
// form let go of the line before the list goes, and m_list is cleared before m_ownList because it
// may point to the list held there.
void ShoppingReconcile::disposeContent()
{
    saveSettings();
    m_line.clear();
    m_recForm->setIngredient(nullptr);
    m_list.clear();
    m_ownList.reset();
}

// ---- Settings ----------------------------------------------------------------------------------

void ShoppingReconcile::loadSettings()
{
    const QString key = settingsKey();
    const QString options = library().optionsKey();
    const QString custom = readReconcileSetting(options, QStringLiteral("CustomMeasures"));
    // With nothing stored, custom measures are on. Otherwise every number but 0 means on, so the
    // "-1" written by saveSettings reads back as true and its "0" as false.
    m_customMeasures = custom.trimmed().isEmpty() || Vb::Val(custom) != 0;
    m_chkForm->setChecked(Vb::Val(readReconcileSetting(key, QStringLiteral("ShowForm"))) != 0);
    const auto orDefault = [&key](const char* name, const QString& fallback) {
        const QString stored = readReconcileSetting(key, QLatin1String(name)).trimmed();
        return stored.isEmpty() ? fallback : stored;
    };
    // The view is set before formToggled, because arrangeControls sizes the columns of the set
    // that m_lines names.
    m_lines.setView(orDefault("SortBy", kReconcileSorts.first()),
                    orDefault("SortOrder", kReconcileOrders.first()),
                    orDefault("Filter", kReconcileViews.first()),
                    orDefault("Show", kReconcileColumnSets.first()));
    // The layout follows the form's box and sizes the columns of the stored set.
    formToggled();
    checkMenu();
    vbalCommandBar* menu = services().hostMenu();
    if (CommandBarButton* booked =
            menu ? menu->Buttons()->Item(QStringLiteral("popShoppingReconcileView_Reconciled"))
                 : nullptr)
        booked->setChecked(true);
}

void ShoppingReconcile::checkMenu()
{
    vbalCommandBar* menu = services().hostMenu();
    if (!menu)
        return;
    const QString sort = QStringLiteral("popShoppingReconcileSort_");
    const QString view = QStringLiteral("popShoppingReconcileView_");
    // Two independent choices share each key prefix: sort column and direction under one, filter
    // and column set under the other. Passing each list of names by itself keeps the choices
    // apart.
    ShoppingGridRows::checkMenuChoice(*menu, sort, kReconcileSorts, m_lines.sortBy());
    ShoppingGridRows::checkMenuChoice(*menu, sort, kReconcileOrders, m_lines.sortOrder());
    ShoppingGridRows::checkMenuChoice(*menu, view, kReconcileViews, m_lines.filterName());
    ShoppingGridRows::checkMenuChoice(*menu, view, kReconcileColumnSets, m_lines.shownColumns());
}

void ShoppingReconcile::saveSettings()
{
    const QString key = settingsKey();
    const QString options = library().optionsKey();
    // Each value has its own guard, so one that cannot be written does not hold back the rest. The
    // measures go under the library's options key, the view of this panel under its own.
    const auto write = [](const QString& at, const char* name, const QString& value) {
        Platform::guardCommand("keeping a reconcile panel setting", "it is not kept", [&] {
            Platform::Registry::write(Platform::Registry::CurrentUser, at, QLatin1String(name),
                                      value);
        });
    };
    write(options, "CustomMeasures", m_customMeasures ? QStringLiteral("-1") : QStringLiteral("0"));
    write(options, "Measurements", QString::number(basShopping::measureSystem()));
    write(key, "ShowForm", m_chkForm->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    write(key, "SortBy", m_lines.sortBy());
    write(key, "SortOrder", m_lines.sortOrder());
    write(key, "Filter", m_lines.filterName());
    write(key, "Show", m_lines.shownColumns());
}

// ---- Showing a list ----------------------------------------------------------------------------

void ShoppingReconcile::Refresh(Parameters* parameters)
{
    const Platform::LifeGuard guard(this);
    if (!guard.yield())
        return;
    reconcileStep("list tool",
                  [this] { emit Tool(kReconcileLibrary + QStringLiteral(".ShoppingList")); });
    // Read before the rows are filled, since bindList applies the filter and sort order that this
    // puts into m_lines.
    reconcileStep("settings", [this] { loadSettings(); });
    TW3Lib::ShoppingList* given = nullptr;
    // The name has to match exactly, including case. Another name, or a value that is not a
    // shopping list, leads to the new list below.
    if (parameters && parameters->Count() > 0 &&
        parameters->Item(1).Name() == QLatin1String("ShoppingList"))
        given = qobject_cast<TW3Lib::ShoppingList*>(parameters->Item(1).Value().value<QObject*>());
    if (given) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        emit Stat(services().text(4306), -1);
        // Only a change to a list with another ID empties the form and unticks its box. The same
        // list given again just gets its rows anew.
        if (m_list && m_list->ID() != given->ID())
            clearShown();
        bindList(given);
        QApplication::restoreOverrideCursor();
        emit Stat(QString(), -1);
    } else {
        // Runs before the reset below, so the form no longer holds a line of the list that
        // m_ownList gives up.
        clearShown();
        m_ownList.reset(qobject_cast<TW3Lib::ShoppingList*>(
            library().application()
                ? library().application()->CreateItem(TW3Lib::twItemType::ShoppingList)
                : nullptr));
        // Null when there is no application or it made no shopping list; lineOfRow and the delete
        // conditions allow for that.
        m_list = m_ownList.get();
        m_chrome.lnkTitle->setText(services().text(8028));
    }
    reconcileStep("total", [this] { m_lines.updateTotal(); });
    reconcileStep("delete item", [this] {
        ExplorerBar* common = m_chrome.expTasks->Bars()->Item(QStringLiteral("barCommon"));
        if (ExplorerBarItem* remove =
                common ? common->Items()->Item(QStringLiteral("itmDelete")) : nullptr)
            remove->setEnabled(m_list && m_list->ID() > 0);
    });
    // No row is chosen after a refresh: the line commands start disabled.
    m_line.clear();
    reconcileStep("commands", [this] { UpdateCommands(); });
    // Comes last, so that what this refresh put into the controls does not count as a change by
    // the user.
    Panels::basPanels::ResetDataChanged(VbControls::controls(this));
}

// Every line anew; a line booked for the list's current occurrence shows booked.
void ShoppingReconcile::bindList(TW3Lib::ShoppingList* list)
{
    // The panel's own list goes once another one is shown. When that same list is passed in it has
    // to stay, or the reset would destroy the list about to be bound.
    if (list != m_ownList.get())
        m_ownList.reset();
    m_list = list;
    m_chrome.lnkTitle->setText(services().text(8201, list->Name()));
    m_grdIngredients->setRedraw(false);
    m_grdIngredients->Clear();
    // A failure while filling ends inside this step, so the redraw switched off above still comes
    // back on below.
    reconcileStep("lines", [&] {
        // One time is taken for the whole run, so that all rows are filled against the same
        // moment.
        const QDateTime now = QDateTime::currentDateTime();
        for (ShoppingListIngredient* line : *list->Ingredients())
            m_lines.fillRow(m_grdIngredients->AddRow(), *line, now,
                            ShoppingLineBooking::isBooked(list, *line));
    });
    // New rows come in the list's own order and unfiltered, so the view held by m_lines is applied
    // again before drawing resumes.
    m_lines.applyView(m_lines.filterName(), false);
    m_lines.sortRows(m_lines.sortBy(), m_lines.sortOrder());
    m_grdIngredients->setRedraw(true);
}

void ShoppingReconcile::clearShown()
{
    m_grdIngredients->Clear();
    m_line.clear();
    m_recForm->setIngredient(nullptr);
    // Unticking in code does not emit clicked, so formToggled is called directly to hide the form
    // and give its height back to the grid.
    m_chkForm->setChecked(false);
    formToggled();
}

// Goes by the key of the row and not by its number, because sorting moves the rows. Null when
// there is no list, the row has no key or the lookup fails, so callers have to check.
ShoppingListIngredient* ShoppingReconcile::lineOfRow(int row) const
{
    const QString key = m_lines.keyOfRow(row);
    if (!m_list || key.isEmpty())
        return nullptr;
    ShoppingListIngredient* line = nullptr;
    Platform::guardLoadStep("the line of a reconcile row", "the row has no line", [&] {
        line = qobject_cast<ShoppingListIngredient*>(m_list->Ingredients()->Item(key));
    });
    return line;
}

// ---- Layout and drawing -----------------------------------------------------------------------

void ShoppingReconcile::formToggled()
{
    const int row = m_grdIngredients->SelectedRow();
    // Rows count from 1, so 0 means none is selected. A ticked box without a chosen line still
    // shows the form, only without filling it here.
    if (m_chkForm->isChecked() && row > 0 && m_line) {
        m_recForm->setIngredient(m_line);
        m_recForm->setPurchaseDate(m_lines.purchasedOf(row));
        m_recForm->ShowFormInfo(true);
        m_formRow = row;
    }
    m_recForm->setVisible(m_chkForm->isChecked());
    arrangeControls();
}

// Works upwards from the lower edge: first the buttons, then the form above them, then the grid in
// the space left and the totals strip under it. Each step reads positions set by the one before,
// so the order has to stay.
void ShoppingReconcile::arrangeControls()
{
    const int w = width();
    const int h = height();
    reconcileStep("task divider", [&] {
        // The divider stands 3 pixels right of the task pane, and the title is stretched to meet
        // it.
        const int divider = m_chrome.expTasks->width() + 3;
        m_chrome.linTask->setGeometry(divider, 0, 1, h);
        m_chrome.neoTitle->resize(divider, m_chrome.neoTitle->height());
    });
    m_chkForm->move(w - m_chkForm->width() - 10, m_chkForm->y());
    const int gridWidth = qMax(100, w - m_grdIngredients->x() - 10);
    m_recForm->resize(gridWidth + 2, kReconcileFormHeight);
    m_pbxTotals->setGeometry(m_grdIngredients->x(), m_pbxTotals->y(), gridWidth,
                             kReconcileTotalsHeight);
    // The label keeps 20 pixels free at its right. A grid 567 wide gives it the full 300 at x 247;
    // at the minimum of 100 it shrinks to 76 at x 4.
    const int labelWidth = qMax(0, qMin(kReconcileTotalWidth, gridWidth - 24));
    m_lblTotal->setGeometry(gridWidth - labelWidth - 20, m_lblTotal->y(), labelWidth,
                            m_lblTotal->height());
    m_chrome.expTasks->setGeometry(0, m_chrome.neoTitle->height(), m_chrome.expTasks->width(),
                                   qMax(0, h - m_chrome.neoTitle->height()));
    m_cmdOK->move(m_cmdOK->x(), h - m_cmdOK->height() - 10);
    m_cmdReconcile->move(m_cmdReconcile->x(), m_cmdOK->y());
    // The form stands above Done and Reconcile, which stay in reach while it shows.
    m_recForm->move(m_recForm->x(), m_cmdOK->y() - kReconcileFormHeight - 6);
    // At 595 high, Done stands at 564 (595 - 21 - 10) and the form at 405 (564 - 153 - 6). From
    // its top at 52 the grid is then 325 high with the form and 484 without it. The box decides,
    // since isVisible would be false for the form while the panel itself is hidden.
    const int bottom = m_chkForm->isChecked() ? m_recForm->y() : m_cmdOK->y();
    const int gridHeight = qMax(40, bottom - m_grdIngredients->y() - kReconcileTotalsHeight - 10);
    m_grdIngredients->resize(gridWidth, gridHeight);
    m_pbxTotals->move(m_grdIngredients->x(), m_grdIngredients->y() + gridHeight);
    // A resize may arrive before createContent has added the columns, when there is nothing to
    // size. It follows the grid's resize so that the new width is already in place.
    if (PanelCreated() || m_grdIngredients->ColumnCount() > 0)
        m_lines.applyColumns(m_lines.shownColumns());
    m_lnkView->resize(qMax(50, m_chkForm->x() - m_lnkView->x()), m_lnkView->height());
}

// The layout comes from the current size and fixed offsets, so running it again for the same size,
// as resizeEvent may, changes nothing.
void ShoppingReconcile::Resize()
{
    PanelControl::Resize();
    arrangeControls();
}

void ShoppingReconcile::resizeEvent(QResizeEvent* event)
{
    PanelControl::resizeEvent(event);
    arrangeControls();
}

// A double rule in front of the totals, while the column shows and there are rows.
void ShoppingReconcile::drawTotalRule(QPainter* painter)
{
    vbalGrid* grid = m_grdIngredients;
    const std::optional<QPoint> corner = basShopping::totalColumnCorner(grid);
    if (!painter || !corner)
        return;
    painter->setPen(grid->translateColour(static_cast<qint32>(0x8000000F)));
    // With the corner at x 400 the two lines stand at 398 and 401 and run down to the grid's lower
    // edge.
    for (int x : {corner->x() - 3 + 1, corner->x() - 3 + 4})
        painter->drawLine(x, corner->y(), x, grid->height());
}

// A frame round the grid and the totals strip.
void ShoppingReconcile::paintEvent(QPaintEvent* event)
{
    PanelControl::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    const QRect grid = m_grdIngredients->geometry();
    // A one-pixel pen draws the right and bottom lines at x + width and y + height. Starting one
    // pixel outside and adding 1 puts all four lines just outside the controls, which would
    // otherwise cover them.
    painter.drawRect(grid.x() - 1, grid.y() - 1, grid.width() + 1,
                     grid.height() + m_pbxTotals->height() + 1);
}

void ShoppingReconcile::showEvent(QShowEvent* event)
{
    PanelControl::showEvent(event);
    const Platform::LifeGuard guard(this);
    if (!guard.yield())
        return;
    emit Help(library().helpFile, kReconcileHelp, nullptr, kReconcileLibrary);
    // Whoever handles Help may close the panel, so the guard is asked again before any member is
    // used.
    if (!guard.alive())
        return;
    // Repeated at each show, so the form gets the measure settings as they are now. These are set
    // before Create, the switches for its buttons after it.
    reconcileStep("entry form", [this] {
        m_recForm->setMeasureSystem(basShopping::measureSystem());
        m_recForm->setCustomFilter(m_customMeasures);
        m_recForm->Create();
        m_recForm->setShowAddEdit(true);
        m_recForm->setShowOKCancel(true);
        m_recForm->ShowFormControls(false);
    });
    // The grid is among the children that watchKeys covers, so Esc and Enter work at once.
    m_grdIngredients->setFocus();
}

void ShoppingReconcile::hideEvent(QHideEvent* event)
{
    PanelControl::hideEvent(event);
    // Before creation the controls hold only their initial state, and saving that would overwrite
    // the stored settings.
    if (PanelCreated())
        saveSettings();
}

} // namespace pnlShopping
