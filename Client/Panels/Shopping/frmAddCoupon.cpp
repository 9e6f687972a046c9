/*
 * Lets the user give coupon codes to shopping list lines in a grid, with one combo box laid over
 * whichever Coupon cell is being edited. readInputs fills the box with the offered codes and the
 * grid with the lines that have no coupon. A click then runs editCell, a pick goes through
 * couponPicked into the cell, and eventFilter ends the edit when the focus really leaves. The
 * lines themselves stay untouched until storeValues walks the rows and saves the list. Rows and
 * lines are tied by a key kept in a third column.
 */
#include "frmAddCoupon.h"

#include "basShopping.h"

#include <DesignedControls.h>
#include <FlatButton.h>
#include <Ingredient.h>
#include <LibraryContext.h>
#include <Parameters.h>
#include <ShoppingList.h>
#include <ShoppingListIngredient.h>
#include <ShoppingListIngredients.h>
#include <Swallowed.h>
#include <Variant.h>
#include <VbControls.h>
#include <basPanels.h>
#include <twEnums.h>
#include <vbalGrid.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <stdexcept>

using Panels::DesignedControls::place;

namespace {

constexpr qint32 kCouponHelp = 1266;
constexpr qint32 kCouponSaveFailed = 8133;
constexpr qint32 kCouponWorkspace = static_cast<qint32>(0x8000000C);
// Must match the order in which readInputs adds the columns, counted from 1: Item, Coupon, Key.
constexpr int kCouponColumn = 2;
const QString kCouponItemKey = QStringLiteral("Item");
const QString kCouponCodeKey = QStringLiteral("Coupon");
const QString kCouponLineKey = QStringLiteral("Key");

} // namespace

namespace pnlShopping {

frmAddCoupon::frmAddCoupon(QWidget* parent)
    : Panels::DialogFrame(basShopping::Library(), kCouponHelp, parent),
      m_grdList(place<vbalGrid>(this, "grdList", QRect(9, 48, 336, 200))),
      m_cboCoupons(place<QComboBox>(this, "cboCoupons", QRect(0, 0, 128, 21)))
{
    setObjectName(QStringLiteral("frmAddCoupon"));
    // The caption and title line of their own: the shared texts of these places name the
    // line dialogs.
    VbControls::setTag(this, QStringLiteral("48250"));
    auto* title = place<QLabel>(this, "lblTitle", QRect(8, 8, 336, 32), 48251);
    title->setWordWrap(true);
    title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_grdList->setRowMode(true);
    m_grdList->setGridLines(true);
    m_grdList->setVerticalGridLines(false);
    m_grdList->setEditable(true);
    m_grdList->setSingleClickEdit(true);
    // The low byte is red and the high byte blue: in 0xC6F3FF, FF is red 255, F3 is green 243 and
    // C6 is blue 198.
    m_grdList->setHighlightBackColor(0xC6F3FF); // RGB(255, 243, 198)
    m_grdList->setHighlightForeColor(static_cast<qint32>(0x80000008));
    m_grdList->setAlternateRowBackColor(0xFBFBFD); // RGB(253, 251, 251)
    m_grdList->setHeaderFlat(true);
    m_grdList->setHeaderHeight(18);
    m_grdList->setDefaultRowHeight(17);
    m_grdList->setDisableIcons(true);
    m_grdList->setBorderStyle(0);
    m_cboCoupons->hide();
    // The dropped-down list is made before the box is watched: making it sends the box events.
    m_couponList = m_cboCoupons->view();
    m_cboCoupons->installEventFilter(this);
    helpButton()->setGeometry(8, 258, 77, 21);
    okButton()->setGeometry(185, 258, 77, 21);
    cancelButton()->setGeometry(268, 258, 77, 21);
    fixSize(353, 288);
    flattenCombos({m_cboCoupons});
    connect(m_grdList, &vbalGrid::RequestEdit, this,
            [this](int row, int column, int, bool* cancel) { editCell(row, column, cancel); });
    connect(m_grdList, &vbalGrid::CancelEdit, this, &frmAddCoupon::editEnded);
    // A pick by the user sends this signal, but setCurrentIndex in editCell does not, so opening a
    // cell does not write to it.
    connect(m_cboCoupons, &QComboBox::activated, this, &frmAddCoupon::couponPicked);
}

// Either entry may be missing: no codes offer only the empty entry, no list shows no rows.
void frmAddCoupon::readInputs()
{
    m_grdList->setRedraw(false);
    m_grdList->Clear(true);
    m_grdList->AddColumn(kCouponItemKey, services().text(9158), 0, -1, 185);
    m_grdList->AddColumn(kCouponCodeKey, services().text(11202), 0, -1, 130);
    // Carries each line's key at width 0; storeValues finds the line by it.
    m_grdList->AddColumn(kCouponLineKey, QString(), 0, -1, 0, false);
    m_grdList->setRedraw(true);
    ::Parameters* bag = parameters();
    fillCoupons(bag ? Vb::CStr(bag->valueOr(QStringLiteral("Coupons"), QString())) : QString());
    // An entry of another type gives null here, and fillLines and storeValues both treat a null
    // list as having no lines.
    m_list = bag ? qobject_cast<TW3Lib::ShoppingList*>(
                       bag->valueOr(QStringLiteral("ShoppingList")).value<QObject*>())
                 : nullptr;
    fillLines();
}

// The empty entry first, then the codes without the blanks around them, in text order.
void frmAddCoupon::fillCoupons(const QString& codes)
{
    QStringList offered;
    // For "b2, ,A1 " the blank piece is dropped and the others are trimmed, giving A1 and then b2.
    // A code that is given twice is offered twice.
    for (const QString& code : codes.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!code.trimmed().isEmpty())
            offered << code.trimmed();
    std::sort(offered.begin(), offered.end(), [](const QString& left, const QString& right) {
        return QString::compare(left, right, Qt::CaseInsensitive) < 0;
    });
    m_cboCoupons->clear();
    // The empty entry has to stay at index 0, because couponPicked takes that index as the wish to
    // clear the cell.
    m_cboCoupons->addItem(QString());
    m_cboCoupons->addItems(offered);
}

void frmAddCoupon::fillLines()
{
    m_grdList->setRedraw(false);
    // If reading a line fails, the rows added before it stay, and drawing is switched on again
    // after the guarded step.
    Platform::guardLoadStep("list the lines without a coupon", "the grid shows what it has", [&] {
        TW3Lib::ShoppingListIngredients* lines = m_list ? m_list->Ingredients() : nullptr;
        for (int at = 1; lines && at <= lines->Count(); ++at) {
            TW3Lib::ShoppingListIngredient* line = lines->item(at);
            if (!line || !line->Coupon().isEmpty())
                continue;
            const int row = m_grdList->AddRow();
            TW3Lib::Ingredient* what = line->Ingredient();
            // A line without an ingredient still gets its row, with a blank name.
            m_grdList->setCellText(row, kCouponItemKey,
                                   what ? what->property("Name").toString() : QString());
            m_grdList->setCellText(row, kCouponLineKey, line->Key());
        }
    });
    m_grdList->setRedraw(true);
}

// Only the Coupon cells are edited, with the list of codes dropped down over the cell.
void frmAddCoupon::editCell(int row, int column, bool* cancel)
{
    // Setting the cancel flag refuses the edit, which keeps the Item and Key cells as fillLines
    // wrote them.
    if (column != kCouponColumn) {
        *cancel = true;
        return;
    }
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    if (!m_grdList->CellBoundary(row, column, left, top, width, height)) {
        *cancel = true;
        return;
    }
    // The code is found again by its text alone: a code made of digits is no entry's number.
    const QString shown = Vb::CStr(m_grdList->CellText(row, column));
    // A code that is not among the offered ones gives -1 as well, so the box then opens with
    // nothing selected.
    m_cboCoupons->setCurrentIndex(shown.isEmpty() ? -1 : m_cboCoupons->findText(shown));
    // Centres the box on the cell in the dialog's coordinates. With the grid at y 48, a cell top
    // of 20, a cell height of 17 and a box height of 21, this is 48 + 20 - 2 = 66.
    const int comboTop = m_grdList->y() + top + (height - m_cboCoupons->height()) / 2;
    m_cboCoupons->setGeometry(m_grdList->x() + left, comboTop, qMax(0, width - 2),
                              m_cboCoupons->height());
    // The box has to be visible before it can take the focus, and the list is dropped down last so
    // that it opens at the new place.
    m_cboCoupons->show();
    m_cboCoupons->raise();
    m_cboCoupons->setFocus();
    m_cboCoupons->showPopup();
}

void frmAddCoupon::couponPicked(int index)
{
    // The code goes to the row selected in the grid at this moment; editCell does not remember the
    // row it opened.
    const int row = m_grdList->SelectedRow();
    if (row <= 0)
        return;
    // Index 0 empties the cell, and storeValues passes over empty cells, so the line keeps having
    // no coupon.
    m_grdList->setCellText(row, kCouponCodeKey,
                           index > 0 ? m_cboCoupons->itemText(index) : QString());
}

void frmAddCoupon::editEnded()
{
    // While the box has the focus the user is still choosing, so it stays; eventFilter hides it
    // once the focus goes.
    if (!m_cboCoupons->hasFocus())
        m_cboCoupons->hide();
}

bool frmAddCoupon::eventFilter(QObject* watched, QEvent* event)
{
    // Key presses are looked at from every watched object, a loss of focus only from the coupon
    // box.
    const bool key = event->type() == QEvent::KeyPress;
    const bool leaving = watched == m_cboCoupons && event->type() == QEvent::FocusOut;
    if (!key && !leaving)
        return Panels::DialogFrame::eventFilter(watched, event);
    // The list normally has a popup window of its own. The comparisons with this dialog below keep
    // its ordinary controls from being taken for the list.
    QWidget* listWindow = m_couponList ? m_couponList->window() : nullptr;
    // Keys in the dropped-down list choose a code; they are not the window's Enter and Escape.
    auto* widget = qobject_cast<QWidget*>(watched);
    // Returning false lets the key reach the list and skips the base class's handling.
    if (key && widget && listWindow && listWindow != this && widget->window() == listWindow)
        return false;
    // Dropping the list down takes the focus to the list: the edit goes on.
    QWidget* focused = QApplication::focusWidget();
    const bool inOwnList =
        focused && listWindow && listWindow != this && focused->window() == listWindow;
    if (leaving && !inOwnList &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        // The grid is asked to end the edit first, and the box disappears only if the grid has in
        // fact left edit mode.
        m_grdList->EndEdit();
        if (!m_grdList->InEditMode())
            m_cboCoupons->hide();
    }
    return Panels::DialogFrame::eventFilter(watched, event);
}

// Every chosen code goes to its line; the list is saved once when any line changed.
void frmAddCoupon::storeValues()
{
    bool changed = false;
    TW3Lib::ShoppingListIngredients* lines = m_list ? m_list->Ingredients() : nullptr;
    for (int row = 1; lines && row <= m_grdList->Rows(); ++row) {
        const QString code = Vb::CStr(m_grdList->CellText(row, kCouponCodeKey)).trimmed();
        if (code.isEmpty())
            continue;
        // Looked up by the key text and not by the row number, since the grid leaves out lines
        // that had a coupon.
        TW3Lib::ShoppingListIngredient* line =
            lines->item(Vb::CStr(m_grdList->CellText(row, kCouponLineKey)));
        // Throwing here ends the method before Save is reached.
        if (!line)
            throw std::runtime_error("a coupon's line is no longer on the list");
        line->setCoupon(code);
        changed = true;
    }
    // With no code chosen the method ends normally and nothing is saved.
    if (!changed)
        return;
    // The user is told before the throw, which then reports the failure to the caller.
    if (m_list->Save() != TW3Lib::twRecordSuccess) {
        services()
            .titled(windowTitle())
            .tell(kCouponSaveFailed, Platform::MessageRequest::Icon::Warning);
        throw std::runtime_error("the shopping list was not saved");
    }
}

void frmAddCoupon::paintEvent(QPaintEvent* event)
{
    // The base paints first, so the frame around the grid is drawn over its background and not
    // hidden by it.
    Panels::DialogFrame::paintEvent(event);
    QPainter painter(this);
    Panels::basPanels::DrawControlFrame(&painter, kCouponWorkspace, m_grdList, false, 0, 0, 0, 0);
}

} // namespace pnlShopping
