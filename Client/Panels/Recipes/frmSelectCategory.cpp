/*
 * Offers the categories that fit the calling panel in a grid and answers with the selected rows as
 * ids and names. readInputs takes the caller, the main category and the earlier choice from the
 * bag, fillGrid adds the rows that typesOffered allows, and the grid is sorted afterwards. A row
 * carries its category's id as item data, which lets storeValues collect ids and names together in
 * the sorted order.
 */
#include "frmSelectCategory.h"

#include "Application.h"
#include "FlatButton.h"
#include "GridSortObject.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "ResultRow.h"
#include "Results.h"
#include "Variant.h"
#include "VbControls.h"
#include "basPanels.h"
#include "vbalGrid.h"

#include <QLabel>
#include <QPainter>
#include <stdexcept>

namespace {

constexpr int kCategoryCaption = 2033;
constexpr int kCategoryColumnHeader = 4170;
constexpr int kCategorySelectText = 5045;
constexpr int kCategoryCellFlags = 0x40020;
constexpr int kCategorySortKind = 102;
constexpr qint32 kCategoryWorkspace = static_cast<qint32>(0x8000000C);
const QString kCategoryColumn = QStringLiteral("Category");
} // namespace

frmSelectCategory::frmSelectCategory(QWidget* parent)
    : RecipeItemDialog(0, parent), m_grid(new vbalGrid(this))
{
    VbControls::setTag(this, QString::number(kCategoryCaption));
    m_grid->setObjectName(QStringLiteral("grdList"));
    m_grid->setGeometry(9, 9, 228, 284);
    Panels::basPanels::ApplyPickListLook(m_grid);
    m_grid->setMultiSelect(true);
    QLabel* note = makeLabel("Label1", 2034, QRect(8, 300, 230, 30));
    note->setWordWrap(true);
    VbControls::setTag(okButton(), QString::number(kCategorySelectText));
    okButton()->setGeometry(78, 336, 77, 21);
    cancelButton()->setGeometry(161, 336, 77, 21);
    // A double click confirms with whatever rows are selected then; the row it hit is not looked
    // at.
    connect(m_grid, &vbalGrid::DblClick, this, &frmSelectCategory::confirm);
    fixSize(3690 / 15, 5505 / 15);
}

// An unknown caller gets an empty list. fillGrid then skips every row, so the grid stays empty and
// OK can only end as a cancel.
QList<qint32> frmSelectCategory::typesOffered(qint32 caller)
{
    switch (caller) {
    case 14: // recipe: drinks and meals
        return {1, 11};
    case 61: // meal plan
        return {8};
    case 2: // sales menu
        return {12};
    case 12: // ingredient
        return {2};
    default:
        return {};
    }
}

void frmSelectCategory::readInputs()
{
    ::Parameters* bag = parameters();
    if (!bag)
        throw std::invalid_argument("no bag");
    // "Caller" has no fallback, unlike the two category entries. It is read before the grid is
    // touched, so a failure here leaves the grid and its redrawing as they were.
    const qint32 caller = Vb::CLng(bag->Item(QStringLiteral("Caller")).Value());
    const QString chosen = Vb::CStr(bag->valueOr(QStringLiteral("Categories"), QString()));
    m_grid->setRedraw(false);
    m_grid->Clear(true);
    m_grid->AddColumn(kCategoryColumn, services().text(kCategoryColumnHeader), 0, -1, -1, true,
                      false, QString(), true, QString(), false, kCategorySortKind);
    // The split is at the bare comma and trims nothing: "4, 7" gives "4" and " 7", and the second
    // matches no id.
    fillGrid(caller, bag->valueOr(QStringLiteral("Category"), 0),
             chosen.isEmpty() ? QStringList() : chosen.split(QLatin1Char(',')));
    // The rows arrive in the order of Categories(), so sorting has to follow the fill. Redrawing
    // comes back on only after it, which spares the user the unsorted list.
    GridSortObject* sort = m_grid->SortObject();
    sort->Clear();
    sort->setCount(1);
    sort->setSortColumn(1, 1);
    sort->setSortOrder(1, 1);
    sort->setSortType(1, kCategorySortKind);
    m_grid->Sort();
    m_grid->setRedraw(true);
}

void frmSelectCategory::fillGrid(qint32 caller, const QVariant& mainCategory,
                                 const QStringList& chosen)
{
    TW3Lib::Application* application = library().application();
    TW3Lib::Results* categories = application ? application->Categories() : nullptr;
    if (!categories)
        throw std::runtime_error("no categories");
    const QList<qint32> types = typesOffered(caller);
    // Without a "Category" entry this is 0. A qint32 id converts to double exactly, so the
    // comparison below is reliable.
    const double main = Vb::CDbl(mainCategory);
    for (auto row = TW3Lib::ResultRow::first(categories); row;
         row = TW3Lib::ResultRow::next(categories)) {
        if (!types.contains(Vb::CLng(row.value(QStringLiteral("Type")))))
            continue;
        const qint32 id = Vb::CLng(row.value(QStringLiteral("ID")));
        if (id == main)
            continue;
        const int added = m_grid->AddRow();
        m_grid->CellDetails(added, kCategoryColumn, Vb::CStr(row.value(QStringLiteral("Name"))),
                            kCategoryCellFlags, -1, -1, -1, nullptr, 0, -1, id);
        // Only rows that passed both checks can be selected, so an id of another type, or that of
        // the main category, drops out of the answer even if "Categories" named it.
        if (chosen.contains(QString::number(id)))
            m_grid->setCellSelected(added, kCategoryColumn, true);
    }
}

// Nothing selected leaves empty answers and ends as cancelled, so the caller keeps its own.
void frmSelectCategory::storeValues()
{
    ::Parameters* bag = parameters();
    if (!bag)
        throw std::invalid_argument("no bag");
    QStringList ids;
    QStringList names;
    // Grid rows count from 1. One pass fills both lists, so the nth id belongs to the nth name.
    for (int row = 1; row <= m_grid->Rows(); ++row) {
        if (!m_grid->CellSelected(row, kCategoryColumn))
            continue;
        ids << QString::number(m_grid->CellItemData(row, kCategoryColumn));
        names << m_grid->CellText(row, kCategoryColumn).toString();
    }
    bag->Clear();
    // Ids 5 and 9 become "5,9", the form that readInputs can split again; the names get a blank
    // after the comma for reading.
    bag->Add(QStringLiteral("Categories"), ids.join(QLatin1Char(',')));
    bag->Add(QStringLiteral("Names"), names.join(QStringLiteral(", ")));
    if (ids.isEmpty())
        throw std::runtime_error("nothing selected");
}

void frmSelectCategory::paintEvent(QPaintEvent* event)
{
    RecipeItemDialog::paintEvent(event);
    // Painted after the base class, so that its painting cannot cover the frame around the grid.
    QPainter painter(this);
    Panels::basPanels::DrawControlFrame(&painter, kCategoryWorkspace, m_grid, false, 0, 0, 0, 0);
}
