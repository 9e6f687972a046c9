/*
 * Lists the priced lines of a shopping list in a grid with check marks and books the ticked ones
 * in one go. readInputs() takes the list from the parameter bag and fillRows() makes a row for
 * each line that qualifies. A row's state lives in the item data of its Checkbox cell: setMark()
 * writes it, markOf() reads it, and the toggling, colouring and booking all go by it. Rows hold no
 * pointer to their line but its key, with which storeValues() finds the line again. Each booking
 * result is shown in its row, and a summary message follows.
 */
#include "frmReconcileQuick.h"

#include "ShoppingLineBooking.h"
#include "basShopping.h"

#include <Aisle.h>
#include <Application.h>
#include <DesignedControls.h>
#include <FlatButton.h>
#include <Helper.h>
#include <Ingredient.h>
#include <LibraryContext.h>
#include <LifeGuard.h>
#include <Parameters.h>
#include <ShoppingList.h>
#include <ShoppingListIngredient.h>
#include <ShoppingListIngredients.h>
#include <Supplier.h>
#include <Swallowed.h>
#include <Variant.h>
#include <VbControls.h>
#include <vbalGrid.h>
#include <vbalImageList.h>

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <stdexcept>

using Panels::DesignedControls::place;

namespace {

constexpr qint32 kQuickReconcileHelp = 1104;
// At fifteen twips to the pixel, 9075 / 15 = 605 and 4560 / 15 = 304.
constexpr int kQuickWidth = 605;  // 9075 twips
constexpr int kQuickHeight = 304; // 4560 twips
constexpr int kQuickTextFlags = 32804;
constexpr int kQuickAmountFlags = 32806;
constexpr int kQuickCheckFlags = 262176;
// Values with the high bit set name a system colour instead of giving an RGB value. They exceed
// the positive range of qint32, hence the casts.
constexpr qint32 kAppWorkspace = static_cast<qint32>(0x8000000C);
constexpr qint32 kButtonText = static_cast<qint32>(0x80000012);
constexpr qint32 kButtonFace = static_cast<qint32>(0x8000000F);
// Red sits in the lowest byte: FF is 255, F3 is 243 and C6 is 198.
constexpr qint32 kSelectionBack = 0xC6F3FF; // RGB(255, 243, 198)
constexpr qint32 kBookedText = 47850;
constexpr qint32 kFailedText = 47851;
constexpr qint32 kNothingBookedText = 47852;

// The check icons by key, in the order of the marks (the header's first).
struct QuickIcon
{
    const char* key;
    qint32 picture;
};
// setMark() uses the mark itself as an index into this table, so the order of entries and the
// values of the marks must change together.
constexpr QuickIcon kQuickIcons[] = {{"checkboxhdr", 106},
                                     {"checkboxoff", 108},
                                     {"checkboxon", 107},
                                     {"checkoff", 110},
                                     {"exclamation", 16018}};

// One grid column: the key by which cells are addressed, the text number of its header, its width
// in pixels and its number format.
struct QuickColumn
{
    const char* key;
    qint32 header; // 0: none
    int width;     // -1: the grid's own
    const char* format;
};
// Both the starting width in the table and the base for the lower limit in fitCapacity().
constexpr int kQuickSupplierWidth = 100;
constexpr int kQuickCellPadding = 12; // the cell's margins either side of its text
// The check column must stay first: gridPressed() reacts to column 1 only, and setMark() styles
// the cells from column 2 on. The code addresses the other columns by key.
constexpr QuickColumn kQuickColumns[] = {
    {"Checkbox", 0, 20, ""},
    {"Ingredient", 1016, 100, ""},
    {"Supplier", 11000, kQuickSupplierWidth, ""},
    {"Aisle", 2601, 82, ""},
    {"Coupon", 11202, 80, ""},
    {"Capacity", 7100, -1, ""},
    {"Cost", 1017, -1, "Currency"},
    {"Total", 1020, -1, "Currency"},
    {"Key", 0, -1, ""},
};

} // namespace

namespace pnlShopping {

frmReconcileQuick::frmReconcileQuick(QWidget* parent)
    : Panels::DialogFrame(basShopping::Library(), kQuickReconcileHelp, parent),
      m_lblTitle(place<QLabel>(this, "lblTitle", QRect(8, 8, 589, 69))),
      m_grid(place<vbalGrid>(this, "grdList", QRect(6, 80, 594, 186))),
      m_icons(new vbalImageList(this))
{
    setObjectName(QStringLiteral("frmReconcileQuick"));
    m_lblTitle->setWordWrap(true);
    m_lblTitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    VbControls::setTag(okButton(), QStringLiteral("8200"));
    helpButton()->setGeometry(8, 276, 77, 21);
    okButton()->setGeometry(440, 276, 77, 21);
    cancelButton()->setGeometry(522, 276, 77, 21);
    fixSize(kQuickWidth, kQuickHeight);
    m_icons->setImageWidth(16);
    m_icons->setImageHeight(16);
    // The handlers below work on whole rows; only a press in the check column changes a mark.
    m_grid->setRowMode(true);
    m_grid->setMultiSelect(true);
    m_grid->setGridLines(true);
    m_grid->setHeaderFlat(true);
    m_grid->setHeaderHeight(18);
    m_grid->setHeaderButtons(false);
    m_grid->setDefaultRowHeight(17);
    m_grid->setStretchLastColumnToFit(true);
    m_grid->setDrawFocusRectangle(false);
    m_grid->setSelectionOutline(true);
    m_grid->setSelectionOutlineColor(kAppWorkspace);
    m_grid->setHighlightBackColor(kSelectionBack);
    m_grid->setHighlightForeColor(static_cast<qint32>(0x80000008));
    m_grid->setBorderStyle(0);
    connect(m_grid, &vbalGrid::MouseDown, this, &frmReconcileQuick::gridPressed);
    connect(m_grid, &vbalGrid::SelectionChange, this,
            [this](int row, int) { followSelection(row); });
    // Refuses the width changes the grid announces, so the columns keep the widths set in code.
    connect(m_grid, &vbalGrid::ColumnWidthChanging, this,
            [](int, int*, bool* cancel) { *cancel = true; });
    connect(m_grid, &vbalGrid::HeaderDraw, this, &frmReconcileQuick::drawHeader);
    connect(m_grid, &vbalGrid::AfterDraw, this, &frmReconcileQuick::drawTotalRule);
    loadIcons();
    addColumns();
    const QString crlf = QStringLiteral("\r\n");
    const QString indent = QStringLiteral("    ");
    m_lblTitle->setText(services().text(8204) + crlf + crlf + services().text(8205) + crlf +
                        indent + services().text(8206) + crlf + indent + services().text(8207));
}

frmReconcileQuick::~frmReconcileQuick() = default;

// A picture that cannot be read leaves its icon empty; the marks work on without it.
void frmReconcileQuick::loadIcons()
{
    // Without a helper or a resource file the image list stays empty, and setMark() then passes -1
    // for the icon.
    Resource::Helper* helper = library().helper();
    if (!helper || library().resourceFile.isEmpty())
        return;
    for (const QuickIcon& icon : kQuickIcons) {
        // Guarded one by one, so a picture that fails does not keep the later ones from loading.
        Platform::guardLoadStep("load a check icon", "the mark shows without its icon", [&] {
            m_icons->AddFromHandle(helper->LoadPictureFromDLL(icon.picture, 1), 1,
                                   QLatin1String(icon.key));
        });
    }
}

// Runs once, from the constructor. Drawing is off while the columns are built, and the image list
// is attached before any row can refer to an icon.
void frmReconcileQuick::addColumns()
{
    m_grid->setRedraw(false);
    m_grid->Clear(true);
    m_grid->setImageList(m_icons);
    for (const QuickColumn& c : kQuickColumns) {
        QString header = c.header ? services().text(c.header) : QString();
        if (QLatin1String(c.key) == QLatin1String("Total"))
            header.prepend(QStringLiteral("  "));
        // The Key column serves the code, not the user: it carries the line's key from fillRows()
        // to storeValues().
        const bool key = QLatin1String(c.key) == QLatin1String("Key");
        m_grid->AddColumn(QLatin1String(c.key), header, 0, -1, c.width, !key,
                          QLatin1String(c.key) == QLatin1String("Checkbox"), QString(), true,
                          QLatin1String(c.format));
    }
    m_grid->setRedraw(true);
}

// "ShoppingList" must come first; anything else ends the show unseen, as cancelled.
void frmReconcileQuick::readInputs()
{
    ::Parameters* bag = parameters();
    // The bag counts from 1, so Item(1) is its first entry; the empty bag is ruled out before it
    // is read.
    if (!bag || bag->Count() == 0 || bag->Item(1).Name() != QLatin1String("ShoppingList"))
        throw std::runtime_error("the quick reconcile needs \"ShoppingList\" first");
    m_list = qobject_cast<TW3Lib::ShoppingList*>(bag->Item(1).Value().value<QObject*>());
    if (!m_list)
        throw std::runtime_error("the quick reconcile was given no shopping list");
    setWindowTitle(services().text(8201, m_list->Name()));
    fillRows();
}

void frmReconcileQuick::fillRows()
{
    m_grid->setRedraw(false);
    // Called without the argument that addColumns() passes, because the columns are built only
    // once and must survive this.
    m_grid->Clear();
    for (TW3Lib::ShoppingListIngredient* line : *m_list->Ingredients()) {
        // Stays false when the check itself fails, so such a line gets no row.
        bool offered = false;
        // Only a priced line whose unit relates to something is booked in one step; the
        // others are left to the full reconcile.
        Platform::guardLoadStep("judge a line for the quick reconcile", "the line is left out",
                                [&] { offered = line->IsValid() && line->Cost() > 0; });
        if (!offered)
            continue;
        // The row exists before its cells are filled, so a failure further down leaves a partly
        // filled row instead of none.
        const int row = m_grid->AddRow();
        Platform::guardLoadStep(
            "show a line to reconcile", "the row's other cells stay empty", [&] {
                TW3Lib::Ingredient* ingredient = line->Ingredient();
                m_grid->CellDetails(row, QStringLiteral("Ingredient"), ingredient->Name(),
                                    kQuickTextFlags);
                m_grid->setCellItemData(row, QStringLiteral("Ingredient"), ingredient->ID());
                TW3Lib::Supplier* supplier = line->Supplier();
                // A missing supplier or one without a positive ID leaves the cell empty; the aisle
                // is treated the same way.
                if (supplier && supplier->ID() > 0) {
                    m_grid->CellDetails(row, QStringLiteral("Supplier"), supplier->Name(),
                                        kQuickTextFlags);
                    m_grid->setCellItemData(row, QStringLiteral("Supplier"), supplier->ID());
                }
                TW3Lib::Aisle* aisle = line->Aisle();
                if (aisle && aisle->ID() > 0) {
                    m_grid->CellDetails(row, QStringLiteral("Aisle"), aisle->Name(),
                                        kQuickTextFlags);
                    m_grid->setCellItemData(row, QStringLiteral("Aisle"), aisle->ID());
                }
                m_grid->CellDetails(row, QStringLiteral("Coupon"), line->Coupon(), kQuickTextFlags);
                m_grid->CellDetails(row, QStringLiteral("Capacity"), line->Capacity(),
                                    kQuickTextFlags);
                m_grid->CellDetails(row, QStringLiteral("Cost"), line->Cost(), kQuickAmountFlags);
                m_grid->CellDetails(row, QStringLiteral("Total"), line->Total(), kQuickAmountFlags);
            });
        // Outside the guarded step on purpose of order: even a row with missing cells gets the key
        // needed to book it and a mark.
        m_grid->setCellText(row, QStringLiteral("Key"), line->Key());
        // A line that counts as booked already starts unticked, so it is booked again only if the
        // user ticks it.
        setMark(row, ShoppingLineBooking::isBooked(m_list, *line) ? Unticked : Ticked);
    }
    // Measures the texts in the rows, so it can only run once they are all filled.
    fitCapacity();
    m_grid->setRedraw(true);
}

// A capacity reads whole ("3 tablespoons"): its column widens to the longest one, taking the
// room from the supplier's column, which keeps at least half of its width.
void frmReconcileQuick::fitCapacity()
{
    const QString capacity = QStringLiteral("Capacity");
    const QString supplier = QStringLiteral("Supplier");
    int needed = 0;
    // Grid rows count from 1. The widest text plus its padding decides; an empty grid leaves the
    // need at 0.
    for (int row = 1; row <= m_grid->Rows(); ++row)
        needed = qMax(needed, m_grid->fontMetrics().horizontalAdvance(
                                  Vb::CStr(m_grid->CellText(row, capacity))) +
                                  kQuickCellPadding);
    // With the supplier column at 100 it can give up 100 - 50 = 50 pixels.
    const int spare = m_grid->ColumnWidth(supplier) - kQuickSupplierWidth / 2;
    // If the text needs 90 and the column has 64, 26 pixels move and the supplier keeps 74. If it
    // needs 200, the lack is 136 but only 50 move, and the text does not fit whole.
    const int taken = qMin(needed - m_grid->ColumnWidth(capacity), spare);
    // Zero or less means that the column is wide enough already or that the supplier has nothing
    // to give.
    if (taken <= 0)
        return;
    // Both columns change by the same amount, so the total width stays as it was.
    m_grid->setColumnWidth(capacity, m_grid->ColumnWidth(capacity) + taken);
    m_grid->setColumnWidth(supplier, m_grid->ColumnWidth(supplier) - taken);
}

// The mark is the cell's item data, not its icon, so a row's state is right even when no icon was
// loaded.
int frmReconcileQuick::markOf(int row) const
{
    return m_grid->CellItemData(row, QStringLiteral("Checkbox"));
}

// A ticked row reads grey and struck through; the others in the button text, plain.
void frmReconcileQuick::setMark(int row, int mark)
{
    // The image list counts from 1 and the cell's icon from 0: position 3 becomes 2. A position of
    // 0 means the key was not found, and -1 shows no icon.
    const int position = m_icons->ItemIndex(QLatin1String(kQuickIcons[mark].key));
    m_grid->CellDetails(row, QStringLiteral("Checkbox"), QVariant(), kQuickCheckFlags,
                        position > 0 ? position - 1 : -1, -1, -1, nullptr, 0, -1, mark);
    // Booked and failed rows keep the look they had. storeValues() marks only ticked rows this
    // way, so they stay grey and struck through.
    if (mark != Ticked && mark != Unticked)
        return;
    // Starts from the grid's font each time, so unticking a row removes the line through its text.
    QFont look = m_grid->font();
    look.setStrikeOut(mark == Ticked);
    const qint32 colour = mark == Ticked ? kAppWorkspace : kButtonText;
    for (int column = 2; column <= m_grid->ColumnCount(); ++column) {
        m_grid->setCellFont(row, column, &look);
        m_grid->setCellForeColor(row, column, colour);
    }
}

void frmReconcileQuick::toggle(int row)
{
    if (row < 1 || row > m_grid->Rows())
        return;
    const int mark = markOf(row);
    if (mark != Ticked && mark != Unticked)
        return; // booked or failed rows stay as they are
    m_grid->setRedraw(false);
    setMark(row, mark == Unticked ? Ticked : Unticked);
    // The highlight colour was chosen for the old mark and has to be set again for the new one.
    followSelection(row);
    m_grid->setRedraw(true);
    // Stops at the first ticked row, which is enough: OK is available as long as one row remains
    // ticked.
    bool anyTicked = false;
    for (int each = 1; each <= m_grid->Rows() && !anyTicked; ++each)
        anyTicked = markOf(each) == Ticked;
    okButton()->setEnabledProperty(anyTicked);
}

// Finds the cell from the mouse position. Row and column start at 0, so a press that hits no cell
// changes nothing, and neither does one in another column.
void frmReconcileQuick::gridPressed(int, int, int x, int y, bool*)
{
    int row = 0;
    int column = 0;
    m_grid->CellFromPoint(x, y, row, column);
    if (row > 0 && column == 1)
        toggle(row);
}

// The grid has a single highlight text colour for all rows. It is set to match the row given here,
// so a ticked row still reads grey while it is selected.
void frmReconcileQuick::followSelection(int row)
{
    if (row > 0 && row <= m_grid->Rows())
        m_grid->setHighlightForeColor(markOf(row) == Ticked ? kAppWorkspace : kButtonText);
}

// Draws the check icon into the header itself, since the check column has no header text. Without
// the icon nothing is drawn.
void frmReconcileQuick::drawHeader(QPainter* painter)
{
    const int position = m_icons->ItemIndex(QStringLiteral("checkboxhdr"));
    if (painter && position > 0)
        m_icons->DrawImage(position, painter, 3, 1);
}

// Draws a vertical line from the corner of the Total column down to the bottom of the grid.
// Without a corner to start from it draws nothing.
void frmReconcileQuick::drawTotalRule(QPainter* painter)
{
    const std::optional<QPoint> corner = basShopping::totalColumnCorner(m_grid);
    if (!painter || !corner)
        return;
    painter->setPen(m_grid->translateColour(kButtonFace));
    painter->drawLine(corner->x() + 1, corner->y(), corner->x() + 1, m_grid->height());
}

void frmReconcileQuick::paintEvent(QPaintEvent* event)
{
    Panels::DialogFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(m_grid->translateColour(kAppWorkspace));
    // The outline lies just outside the grid. The grid covers x 6 to 599 and y 80 to 265; the
    // rectangle starts at (5, 79) and its far edges fall on x 600 and y 266, so the grid does not
    // paint over it.
    painter.drawRect(m_grid->geometry().adjusted(-1, -1, 0, 0));
}

// Every ticked row in grid order, each on its own: a line that fails shows the exclamation
// mark and the next ones are still booked. What was booked is told before the window closes.
void frmReconcileQuick::storeValues()
{
    TW3Lib::Application* application = library().application();
    if (!m_list || !application)
        throw std::runtime_error("the quick reconcile lost its list");
    // Both buttons are off while the rows are booked, so neither can end the window midway.
    okButton()->setEnabledProperty(false);
    cancelButton()->setEnabledProperty(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Platform::LifeGuard guard(this);
    int booked = 0;
    QStringList failed;
    for (int row = 1; row <= m_grid->Rows(); ++row) {
        if (markOf(row) != Ticked)
            continue;
        m_grid->EnsureVisible(row);
        // Stays null when the key finds nothing or the lookup fails. The row then counts as failed
        // and no booking is tried.
        TW3Lib::ShoppingListIngredient* line = nullptr;
        Platform::guardCommand("find a line to reconcile", "the row counts as failed", [&] {
            line = qobject_cast<TW3Lib::ShoppingListIngredient*>(
                m_list->Ingredients()->Item(m_grid->CellText(row, QStringLiteral("Key"))));
        });
        const bool done = line && ShoppingLineBooking::bookAsPlanned(*application, *line);
        // Leaves the loop instead of the method, because the application's wait cursor still has
        // to be restored below.
        if (!guard.alive())
            break;
        // The row is no longer Ticked or Unticked, so toggle() ignores it from now on.
        setMark(row, done ? Booked : Failed);
        if (done)
            ++booked;
        else
            failed << Vb::CStr(m_grid->CellText(row, QStringLiteral("Ingredient")));
    }
    QApplication::restoreOverrideCursor();
    if (!guard.alive())
        return;
    tellWhatWasBooked(booked, failed);
    // The emptied bag hands no values back to the caller.
    if (::Parameters* bag = parameters())
        bag->Clear();
}

// With 3 booked and 1 failed, the message gives the count 3, a blank line and the name of the
// failed ingredient, under the warning icon. With none booked the first part is the "nothing
// booked" text, and failures are still added. The icon depends only on whether something failed.
void frmReconcileQuick::tellWhatWasBooked(int booked, const QStringList& failed)
{
    QString report = booked > 0 ? services().text(kBookedText, QString::number(booked))
                                : services().text(kNothingBookedText);
    if (!failed.isEmpty())
        report += QStringLiteral("\r\n\r\n") +
                  services().text(kFailedText, failed.join(QStringLiteral(", ")));
    services()
        .titled(windowTitle())
        .tellText(report, failed.isEmpty() ? Platform::MessageRequest::Icon::Information
                                           : Platform::MessageRequest::Icon::Warning);
}

} // namespace pnlShopping
