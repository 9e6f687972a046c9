/*
 * Fills a one-column grid from a stored search and hands back one id. readInputs rebuilds the
 * column, creates the search and connects its signals before starting it; searchStarted then sizes
 * the grid and listFound writes one row per reported position. The id travels as the item data of
 * the name cell, from which storeValues reads it again. m_lists must therefore stay alive while
 * results are still being reported, and the column key must be the same in the filling and the
 * reading.
 */
#include "frmSelectShoppingList.h"

#include "basShopping.h"

#include <Application.h>
#include <FlatButton.h>
#include <LibraryContext.h>
#include <Parameters.h>
#include <ResultRow.h>
#include <Search.h>
#include <Swallowed.h>
#include <Variant.h>
#include <VbControls.h>
#include <basPanels.h>
#include <twEnums.h>
#include <vbalGrid.h>

#include <QPainter>
#include <stdexcept>

namespace {

constexpr qint32 kSelectListStatement = 40125;
constexpr int kSelectListCellFlags = 262176; // one line, cut at a word with an ellipsis
// The literal does not fit a signed 32-bit value, so the cast is needed to pass it on as the
// qint32 colour.
constexpr qint32 kSelectListWorkspace = static_cast<qint32>(0x8000000C);
const QString kSelectListColumn = QStringLiteral("ShoppingList");

} // namespace

namespace pnlShopping {

frmSelectShoppingList::frmSelectShoppingList(QWidget* parent)
    : Panels::DialogFrame(basShopping::Library(), 0, parent), m_grdList(new vbalGrid(this))
{
    setObjectName(QStringLiteral("frmSelectShoppingList"));
    VbControls::setTag(this, QStringLiteral("5065"));
    m_grdList->setObjectName(QStringLiteral("grdList"));
    m_grdList->setGeometry(9, 9, 264, 284);
    Panels::basPanels::ApplyPickListLook(m_grdList);
    // Several rows can be marked, yet storeValues answers only the row that SelectedRow gives.
    m_grdList->setMultiSelect(true);
    m_grdList->setHighlightBackColor(13038591);
    VbControls::setTag(okButton(), QStringLiteral("5045"));
    helpButton()->hide();
    okButton()->setGeometry(113, 304, 77, 21);
    cancelButton()->setGeometry(196, 304, 77, 21);
    okButton()->setEnabledProperty(false);
    fixSize(282, 334);
    // Rows count from 1, so a row of 0 or less means no current list and turns OK off.
    connect(m_grdList, &vbalGrid::SelectionChange, this,
            [this](int row, int) { okButton()->setEnabledProperty(row > 0); });
    // No row check is made here: a double click without a current row reaches storeValues, which
    // throws.
    connect(m_grdList, &vbalGrid::DblClick, this, &frmSelectShoppingList::confirm);
    connect(m_grdList, &vbalGrid::ColumnWidthChanging, this,
            [](int, int*, bool* cancel) { *cancel = true; });
}

// Defined here because the header only declares TW3Lib::Search, and the unique_ptr needs the
// complete type to delete it.
frmSelectShoppingList::~frmSelectShoppingList() = default;

// Without the business library the grid stays empty and only Cancel helps.
void frmSelectShoppingList::readInputs()
{
    m_grdList->setRedraw(false);
    m_grdList->Clear(true);
    m_grdList->AddColumn(kSelectListColumn, services().text(4165));
    m_grdList->setRedraw(true);
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    // The statement is stored data: the search runs it only when it is one that reads.
    m_lists.reset(application->NewSearch(TW3Lib::twSearchCustom,
                                         services().text(kSelectListStatement), true));
    if (!m_lists)
        return;
    // The handlers must be connected before StartSearch, or early results would be missed. They
    // belong to this search object, so replacing it at the next opening also drops its connections
    // and no row is handled twice.
    connect(m_lists.get(), &TW3Lib::Search::StartSearchEvent, this,
            &frmSelectShoppingList::searchStarted);
    connect(m_lists.get(), &TW3Lib::Search::SearchProgress, this,
            [this](const QVariant&, bool*, qint32 position) { listFound(position); });
    connect(m_lists.get(), &TW3Lib::Search::EndSearch, this,
            [this] { m_grdList->setRedraw(true); });
    m_lists->StartSearch(true, true);
    // Drawing is turned on here as well as at EndSearch, so the grid does not stay frozen if no
    // end is reported.
    m_grdList->setRedraw(true);
}

void frmSelectShoppingList::searchStarted(qint32 rows)
{
    m_grdList->setRedraw(false);
    m_grdList->Clear();
    // The announced number only sizes the grid in advance; a negative one, such as -1, gives 0
    // rows.
    m_grdList->setRows(qMax(0, rows));
}

// A row that cannot be read stays empty; the others still come.
void frmSelectShoppingList::listFound(qint32 position)
{
    Platform::guardLoadStep("show a shopping list", "its row stays empty", [&] {
        const auto row = TW3Lib::ResultRow::at(m_lists ? m_lists->Results() : nullptr, position);
        if (!row)
            return;
        // More results may come than were announced: with 10 rows set, position 11 makes the grid
        // 11 rows long before its cell is written.
        if (position > m_grdList->Rows())
            m_grdList->setRows(position);
        m_grdList->CellDetails(position, kSelectListColumn,
                               Vb::CStr(row.valueOrNull(QStringLiteral("Name"))),
                               kSelectListCellFlags, -1, -1, -1, nullptr, 0, -1,
                               Vb::CLng(row.valueOrNull(QStringLiteral("ID"))));
    });
}

// Only the list of the current row goes back; none clears the bag and ends as cancelled.
void frmSelectShoppingList::storeValues()
{
    ::Parameters* bag = parameters();
    if (!bag)
        throw std::runtime_error("no bag for the chosen list");
    bag->Clear();
    // The bag is already empty at this point, so a throw below leaves no id from an earlier answer
    // in it.
    const int row = m_grdList->SelectedRow();
    if (row <= 0)
        throw std::runtime_error("no shopping list chosen");
    bag->Add(QStringLiteral("ShoppingListID"), m_grdList->CellItemData(row, kSelectListColumn));
}

void frmSelectShoppingList::paintEvent(QPaintEvent* event)
{
    Panels::DialogFrame::paintEvent(event);
    QPainter painter(this);
    Panels::basPanels::DrawControlFrame(&painter, kSelectListWorkspace, m_grdList, false, 0, 0, 0,
                                        0);
}

} // namespace pnlShopping
