// The reconcile panel's commands, its reactions to the grid and the entry form, and the
// bookings.
#include "ReconcileForm.h"
#include "ShoppingLineBooking.h"
#include "ShoppingReconcile.h"
#include "basShopping.h"

#include <Application.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <Conversion.h>
#include <ExplorerBarItem.h>
#include <FlatButton.h>
#include <Hyperlink.h>
#include <Ingredient.h>
#include <KeyedActions.h>
#include <LibraryContext.h>
#include <LifeGuard.h>
#include <Parameters.h>
#include <ShoppingList.h>
#include <ShoppingListIngredient.h>
#include <Supplier.h>
#include <Swallowed.h>
#include <Variant.h>
#include <basMenu.h>
#include <twEnums.h>
#include <vbalCommandBar.h>
#include <vbalGrid.h>

#include <QApplication>
#include <QCheckBox>

using TW3Lib::ShoppingListIngredient;
using Lines = ShoppingReconcileLines;

namespace {

constexpr qint32 kReconcileWorkspaceColour = static_cast<qint32>(0x8000000C);
constexpr qint32 kReconcileTextColour = static_cast<qint32>(0x80000012);
constexpr qint32 kReconcileRedColour = 0xFF;
// One-based position of the "Checkbox" column in the line table: Flag 1, Inventory 2, Perish 3,
// Checkbox 4. A column inserted before it must move this number too, or presses would stop ticking
// rows.
constexpr int kReconcileTickColumn = 4;
constexpr qint32 kReconcileRowFailedText = 8215;
constexpr qint32 kReconcileBookAgainText = 47970;

// The hourglass while a booking runs, restored however it ends.
struct ReconcileBusyCursor
{
    // Qt keeps override cursors on a stack, so each push here needs exactly one pop; copying is
    // deleted because a copy would pop a second time.
    ReconcileBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~ReconcileBusyCursor() { QApplication::restoreOverrideCursor(); }
    ReconcileBusyCursor(const ReconcileBusyCursor&) = delete;
    ReconcileBusyCursor& operator=(const ReconcileBusyCursor&) = delete;
};

} // namespace

namespace pnlShopping {

void ShoppingReconcile::taskItemClicked(ExplorerBarItem* item)
{
    if (!item)
        return;
    Platform::guardCommand("reconcile task", "the panel stays as it was", [&] {
        if (TW3Lib::Application* application = library().application())
            application->PlaySound(TW3Lib::twSoundClickTask);
        Panels::runKeyed(
            item->Key(),
            {
                {"itmDetails", [this] { OpenList(); }},
                {"itmDelete", [this] { DeleteList(); }},
                {"itmCabinet", [this] { emit Task(QStringLiteral("TaskCabinetList"), nullptr); }},
                {"itmInventory",
                 [this] { emit Task(QStringLiteral("TaskInventoryList"), nullptr); }},
                {"itmShopList", [this] { emit Task(QStringLiteral("TaskShoppingList"), nullptr); }},
            });
    });
}

void ShoppingReconcile::showPopupBelow(const QString& menu, QWidget* below)
{
    keepFocus();
    Platform::guardCommand("reconcile menu", "the menu does not show", [&] {
        // The menu opens at the lower left corner of the widget, in its parent's coordinates: at y
        // 40 with a height of 20 it opens at 60.
        Panels::basMenu::ShowPopupAt(this, services().hostMenu(), below->x(),
                                     below->y() + below->height(), menu);
    });
}

// The main window hands a chosen menu entry to the panel that holds the focus; a button or a
// link that takes no focus leaves it where a dialog put it back, so the grid takes it.
void ShoppingReconcile::keepFocus()
{
    if (!isAncestorOf(QApplication::focusWidget()))
        m_grdIngredients->setFocus();
}

void ShoppingReconcile::ButtonClick(CommandBarButton* button)
{
    if (!button)
        return;
    Platform::guardCommand("reconcile menu command", "the panel stays as it was", [&] {
        if (TW3Lib::Application* application = library().application())
            application->PlaySound(TW3Lib::twSoundClickMenu);
        m_commands.run(*button);
        checkMenu();
    });
}

// Ties menu keys to actions. The actions read the selected row when they run, so they act on the
// row chosen at that time and not on the one selected at declaration.
void ShoppingReconcile::declareCommands()
{
    const QString menu = QStringLiteral("popShoppingReconcile");
    m_commands.add(menu + QStringLiteral("Title_List"),
                   [this] { emit Task(QStringLiteral("TaskShoppingList"), nullptr); });
    m_commands.add(menu + QStringLiteral("Title_Add"),
                   [this] { emit Task(QStringLiteral("TaskShoppingListChange"), nullptr); });
    m_commands.add(menu + QStringLiteral("Title_Delete"), [this] { DeleteList(); });
    m_commands.add(menu + QStringLiteral("Ingredient_Edit"), [this] {
        EditLine(m_grdIngredients->SelectedRow(), m_grdIngredients->SelectedCol());
    });
    // Two menu entries share this action. It refilters, so a row just booked leaves the view
    // unless booked rows are shown.
    const auto reconcileChosen = [this] { ReconcileLine(m_grdIngredients->SelectedRow(), true); };
    m_commands.add(menu + QStringLiteral("Ingredient_Reconcile"), reconcileChosen);
    m_commands.add(menu + QStringLiteral("Type_Ingredient"), reconcileChosen);
    m_commands.add(menu + QStringLiteral("Type_List"), [this] { ReconcileTicked(); });
    m_commands.add(menu + QStringLiteral("Ingredient_Details"), [this] { ShowIngredient(); });
    m_commands.add(menu + QStringLiteral("Ingredient_Supplier"),
                   [this] { ShowSupplier(QStringLiteral("TaskSupplierChange")); });
    m_commands.add(menu + QStringLiteral("Ingredient_Coupons"),
                   [this] { ShowSupplier(QStringLiteral("TaskCouponList")); });
    declareSortCommands(menu + QStringLiteral("Sort_"));
    declareViewCommands(menu + QStringLiteral("View_"));
}

// "…Sort_Asc" and "…Sort_Desc" keep the column; "…Sort_<column>" keeps the order.
void ShoppingReconcile::declareSortCommands(const QString& sort)
{
    for (const char* order : {"Asc", "Desc"}) {
        const QString text = QLatin1String(order);
        m_commands.add(sort + text, [this, text] { m_lines.sortRows(m_lines.sortBy(), text); });
    }
    // What follows the prefix is the column key: "popShoppingReconcileSort_Cost" sorts by "Cost"
    // in the order last used.
    m_commands.addPrefix(sort, [this, sort](CommandBarButton& button) {
        m_lines.sortRows(button.Key().mid(sort.size()), m_lines.sortOrder());
    });
}

// The filters show their rows again; any other entry of the view menu names a column set.
void ShoppingReconcile::declareViewCommands(const QString& view)
{
    // The filter name is passed back unchanged; applyView reads the entry's check state itself and
    // shows or hides the booked rows by it.
    m_commands.add(view + QStringLiteral("Reconciled"),
                   [this] { m_lines.applyView(m_lines.filterName(), true); });
    for (const char* filter : {"All", "Invalid", "Perish", "Cabinet"}) {
        const QString name = QLatin1String(filter);
        m_commands.add(view + name, [this, name] { m_lines.applyView(name, true); });
    }
    m_commands.addPrefix(view, [this, view](CommandBarButton& button) {
        m_lines.applyColumns(button.Key().mid(view.size()));
    });
}

void ShoppingReconcile::OpenList()
{
    // Cleared before the check, so that a call without a list leaves no earlier parameter in the
    // shared bag.
    OwnParameters()->Clear();
    if (!m_list)
        return;
    OwnParameters()->Add(QStringLiteral("ShoppingList"),
                         QVariant::fromValue<QObject*>(m_list.data()));
    emit Task(QStringLiteral("TaskShoppingListChange"), OwnParameters());
}

void ShoppingReconcile::DeleteList()
{
    // The question can run an event loop in which the panel is destroyed, so the guard is asked
    // before members are touched, here and again after Delete.
    const Platform::LifeGuard guard(this);
    if (services().ask(8129, Panels::PanelServices::Buttons::YesNo) !=
            Platform::MessageAnswer::Yes ||
        !guard.yield())
        return;
    // Without a list the status stays 0 and the panel moves on as it does after a deletion; any
    // other status brings a warning and the panel stays on the list.
    const qint32 status = m_list ? m_list->Delete() : 0;
    if (!guard.alive())
        return;
    if (status != 0) {
        services().tell(8130, Panels::PanelServices::Icon::Warning);
        return;
    }
    emit Task(QStringLiteral("TaskShoppingListChange"), nullptr);
}

void ShoppingReconcile::ShowIngredient()
{
    OwnParameters()->Clear();
    if (m_grdIngredients->SelectedRow() <= 0 || !m_line || !m_line->Ingredient())
        return;
    OwnParameters()->Add(QStringLiteral("Ingredient"),
                         QVariant::fromValue<QObject*>(m_line->Ingredient()));
    emit Task(QStringLiteral("TaskIngredientDetails"), OwnParameters());
}

void ShoppingReconcile::ShowSupplier(const QString& task)
{
    OwnParameters()->Clear();
    if (!m_line)
        return;
    TW3Lib::Supplier* supplier = m_line->Supplier();
    // A supplier object with an ID of 0 or less counts as none, the same limit that UpdateCommands
    // uses to enable the two supplier entries of the menu.
    if (m_grdIngredients->SelectedRow() <= 0 || !supplier || supplier->ID() <= 0)
        return;
    OwnParameters()->Add(QStringLiteral("Supplier"), QVariant::fromValue<QObject*>(supplier));
    emit Task(task, OwnParameters());
}

// ---- The grid
// ------------------------------------------------------------------------------------

// A press on the tick cell ticks or unticks the row; booked and unbookable rows keep theirs.
void ShoppingReconcile::gridPressed(int button, int x, int y)
{
    int row = 0;
    int column = 0;
    m_grdIngredients->CellFromPoint(x, y, row, column);
    m_grdIngredients->setRedraw(false);
    if (row > 0) {
        const int mark = m_lines.markOf(row);
        if (column == kReconcileTickColumn && (mark == Lines::Ticked || mark == Lines::Unticked))
            m_lines.setMark(row, mark == Lines::Ticked ? Lines::Unticked : Lines::Ticked);
        m_grdIngredients->setSelectedRow(row);
    }
    // Both the mark and the selected row are set before this call, which picks the highlight
    // colour from the mark and has UpdateCommands read the selected row. Unticking a ticked row
    // thus switches the highlight from the workspace colour to the text colour.
    SelectLine(row);
    m_grdIngredients->setRedraw(true);
    if (button == 2) {
        keepFocus();
        Panels::basMenu::ShowPopupAt(m_grdIngredients, services().hostMenu(), x, y,
                                     QStringLiteral("popShoppingReconcileIngredient"));
    }
}

// Makes the row's line the current one for the menu commands and the entry form. Row 0 clears it,
// and the highlight colour then stays as it was.
void ShoppingReconcile::SelectLine(int row)
{
    m_line = row > 0 ? lineOfRow(row) : nullptr;
    if (m_line) {
        const int mark = m_lines.markOf(row);
        if (mark == Lines::Unticked)
            m_grdIngredients->setHighlightForeColor(kReconcileTextColour);
        else if (mark == Lines::Ticked || mark == Lines::Booked)
            m_grdIngredients->setHighlightForeColor(kReconcileWorkspaceColour);
        else if (mark == Lines::Unbookable)
            m_grdIngredients->setHighlightForeColor(kReconcileRedColour);
        // The form is reloaded unless this very row is being edited in it: with row 3 in editing,
        // selecting row 3 again keeps what was typed, while row 5 loads its own line. m_formRow is
        // stored only afterwards, as the test needs the previous row.
        if (m_chkForm->isChecked() && (!m_formEditing || m_formRow != row)) {
            m_recForm->setIngredient(m_line);
            m_recForm->setPurchaseDate(m_lines.purchasedOf(row));
            m_recForm->ShowFormInfo(true);
        }
        if (m_chkForm->isChecked())
            m_formRow = row;
    }
    UpdateCommands();
}

// Edits a line in the entry form or in the advanced dialog. The form path returns at once and its
// outcome arrives in entryConfirmed or entryBooked; the dialog path waits for the answer and
// writes the row here.
void ShoppingReconcile::EditLine(int row, int column)
{
    if (column == kReconcileTickColumn || row <= 0)
        return;
    if (!m_line)
        SelectLine(row);
    // Held weakly because the line can go away while the question below is open; a null after it
    // ends the edit.
    QPointer<ShoppingListIngredient> line = m_line;
    if (!line)
        return;
    // Both ways of editing can book; a line booked already is booked again only on request.
    if (m_lines.markOf(row) == Lines::Booked) {
        const Platform::LifeGuard asking(this);
        const bool again =
            services().ask(kReconcileBookAgainText, Panels::PanelServices::Buttons::YesNo) ==
            Platform::MessageAnswer::Yes;
        if (!asking.alive() || !again || !line)
            return;
    }
    if (m_chkForm->isChecked()) {
        m_recForm->ShowFormControls(true);
        m_recForm->setIngredient(line);
        m_formEditing = true;
        return;
    }
    // The bag carries values both ways: the custom measures and the purchase date go in here and
    // are read back under the same names after the dialog, together with "Reconciled", which
    // counts as false when absent.
    Parameters* bag = OwnParameters();
    bag->ClearAndAdd(QStringLiteral("Ingredient"), QVariant::fromValue<QObject*>(line));
    bag->Add(QStringLiteral("MeasureSystem"), basShopping::measureSystem());
    bag->Add(QStringLiteral("CustomMeasures"), m_customMeasures);
    bag->Add(QStringLiteral("PurchaseDate"), m_lines.purchasedOf(row));
    const Platform::LifeGuard guard(this);
    const bool answered = raiseForm(QStringLiteral("FormAdvancedReconcile"));
    if (!guard.alive())
        return;
    m_grdIngredients->setFocus();
    if (!answered || !m_list)
        return;
    bag = OwnParameters();
    m_customMeasures = Vb::CBool(bag->valueOr(QStringLiteral("CustomMeasures"), m_customMeasures));
    const QDateTime purchased = bag->valueOr(QStringLiteral("PurchaseDate")).toDateTime();
    const bool reconciled = Vb::CBool(bag->valueOr(QStringLiteral("Reconciled"), false));
    m_grdIngredients->setRedraw(false);
    // The row is rewritten even without a booking, so that it shows the line's present state; an
    // absent or invalid date becomes the current time.
    m_lines.fillRow(row, *line, purchased.isValid() ? purchased : QDateTime::currentDateTime(),
                    reconciled || ShoppingLineBooking::isBooked(m_list, *line));
    // Passing false leaves redraw off until the row and the view are both done. The total follows,
    // as it adds up only the rows in view.
    if (reconciled)
        m_lines.applyView(m_lines.filterName(), false);
    m_grdIngredients->setRedraw(true);
    m_lines.updateTotal();
    UpdateCommands();
}

// ---- Booking
// -------------------------------------------------------------------------------------

// Books the row's line as the list plans it; a booked row is never booked again from here.
qint32 ShoppingReconcile::ReconcileLine(int row, bool refilter)
{
    if (row <= 0 || row > m_grdIngredients->Rows())
        return 0;
    const int mark = m_lines.markOf(row);
    if (mark == Lines::Booked)
        return 0;
    // Starts as a failure, so a missing line, an unbookable row or a quantity of 0 or less reports
    // not booked; only the result of Reconcile can replace it.
    qint32 status = TW3Lib::twErrShoppingNotReconciled;
    {
        // The block ends before the message below, so the hourglass is gone when the user has to
        // answer.
        const ReconcileBusyCursor busy;
        ShoppingListIngredient* line = lineOfRow(row);
        TW3Lib::Application* application = library().application();
        if (line && application && mark != Lines::Unbookable) {
            Platform::guardCommand("book a reconcile row", "the row counts as not booked", [&] {
                const double quantity = ShoppingLineBooking::quantityOf(*application, *line);
                if (quantity > 0)
                    status =
                        line->Reconcile(quantity, line->Unit()->ID(), line->Cost(), line->Weight(),
                                        line->ActualUnit()->ID(), m_lines.purchasedOf(row));
            });
        }
    }
    // A failed row keeps its mark, so it can be tried again.
    if (status != 0) {
        const Platform::LifeGuard guard(this);
        services().tell(kReconcileRowFailedText, Panels::PanelServices::Icon::Warning);
        if (!guard.alive())
            return status;
    } else {
        m_lines.setMark(row, Lines::Booked);
        // ReconcileTicked passes false and refilters once after its loop, instead of once per row.
        if (refilter)
            m_lines.applyView(m_lines.filterName(), true);
    }
    UpdateCommands();
    return status;
}

// Books the ticked rows from top to bottom and stops at the first failure; earlier bookings stand.
// With rows 2, 4 and 5 ticked and 4 failing, row 2 is booked and 5 stays ticked. Rows hidden by
// the current view are included if they are ticked.
void ShoppingReconcile::ReconcileTicked()
{
    const Platform::LifeGuard guard(this);
    emit Stat(services().text(8221), -1);
    m_grdIngredients->setRedraw(false);
    qint32 status = 0;
    const int rows = m_grdIngredients->Rows();
    for (int row = 1; row <= rows && status == 0; ++row) {
        if (m_lines.markOf(row) == Lines::Ticked)
            status = ReconcileLine(row, false);
        if (!guard.alive())
            return;
    }
    m_lines.applyView(m_lines.filterName(), false);
    m_grdIngredients->setRedraw(true);
    if (status == 0)
        emit Stat(services().text(8222), -1);
    UpdateCommands();
}

void ShoppingReconcile::UpdateCommands()
{
    const int row = m_grdIngredients->SelectedRow();
    const int mark = row > 0 ? m_lines.markOf(row) : 0;
    const qint32 supplier = row > 0 ? m_lines.supplierOfRow(row) : 0;
    const bool line = m_line != nullptr;
    // This button follows any ticked row in the grid, while the menu entries for a line follow the
    // selected one. It is set first because the method ends early without a host menu.
    m_cmdReconcile->setEnabledProperty(m_lines.hasTicked());
    vbalCommandBar* menu = services().hostMenu();
    if (!menu)
        return;
    const auto enable = [menu](const char* key, bool on) {
        if (CommandBarButton* button = menu->Buttons()->Item(QLatin1String(key)))
            button->setEnabled(on);
    };
    enable("popShoppingReconcileIngredient_Edit", line);
    enable("popShoppingReconcileIngredient_Reconcile",
           line && (mark == Lines::Unticked || mark == Lines::Ticked));
    enable("popShoppingReconcileIngredient_Details", line);
    enable("popShoppingReconcileIngredient_Supplier", supplier > 0);
    enable("popShoppingReconcileIngredient_Coupons", supplier > 0);
    // Stricter than the "Ingredient_Reconcile" entry, although both run the same booking: this one
    // needs a ticked row, the other also takes an unticked one.
    enable("popShoppingReconcileType_Ingredient", line && mark == Lines::Ticked);
    enable("popShoppingReconcileType_List", true);
}

// ---- The entry form
// ------------------------------------------------------------------------------

void ShoppingReconcile::entryConfirmed()
{
    const int row = m_grdIngredients->SelectedRow();
    if (!m_line || !m_list || row <= 0)
        return;
    m_customMeasures = m_recForm->CustomFilter();
    m_grdIngredients->setRedraw(false);
    const QDateTime purchased = m_recForm->PurchaseDate().toDateTime();
    // fillRow sets the mark anew, so a bookable row that had been unticked comes back ticked
    // unless it is booked.
    m_lines.fillRow(row, *m_line, purchased.isValid() ? purchased : QDateTime::currentDateTime(),
                    ShoppingLineBooking::isBooked(m_list, *m_line));
    m_grdIngredients->setRedraw(true);
    m_recForm->ShowFormInfo(true);
    m_lines.updateTotal();
    UpdateCommands();
}

void ShoppingReconcile::entryBooked(qint32 result)
{
    const int row = m_grdIngredients->SelectedRow();
    if (row <= 0 || result != 0 || !m_line)
        return;
    m_customMeasures = m_recForm->CustomFilter();
    m_grdIngredients->setRedraw(false);
    const QDateTime purchased = m_recForm->PurchaseDate().toDateTime();
    m_lines.fillRow(row, *m_line, purchased.isValid() ? purchased : QDateTime::currentDateTime(),
                    true);
    // fillRow marks an invalid line unbookable even when told it is booked; this call makes Booked
    // win after a booking that went through.
    m_lines.setMark(row, Lines::Booked);
    // The view comes before the total: a booked row that drops out of view must no longer count in
    // it.
    m_lines.applyView(m_lines.filterName(), false);
    m_grdIngredients->setRedraw(true);
    m_recForm->ShowFormInfo(true);
    m_lines.updateTotal();
    UpdateCommands();
}

} // namespace pnlShopping
