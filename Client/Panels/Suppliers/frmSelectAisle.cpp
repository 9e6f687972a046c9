/*
 * Lists the application's aisles in a grid and returns the selected ones through the caller's bag.
 * readInputs stores each aisle's id with its cell, and storeValues reads the id back from there,
 * so no second lookup by name is needed. A double click and the Select button both lead to
 * storeValues. Grid rows and columns count from 1.
 */
#include "frmSelectAisle.h"

#include "DesignedControls.h"
#include "FlatButton.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "Variant.h"
#include "VbControls.h"
#include "basPanels.h"
#include "basSuppliers.h"

#include <Application.h>
#include <Helper.h>
#include <ResultRow.h>
#include <Results.h>
#include <vbalGrid.h>

#include <QLabel>
#include <QPainter>
#include <stdexcept>

using Panels::DesignedControls::place;

namespace {

constexpr int kSelectAisleCaption = 11077;
constexpr int kAisleHeader = 2601;
constexpr int kSelectText = 5045;
constexpr int kAisleCellFlags = 0x8024; // one line, centred vertically, end ellipsis
constexpr qint32 kAisleFrameColour = static_cast<qint32>(0x8000000C);
const QString kAisleColumn = QStringLiteral("Aisle");

} // namespace

namespace pnlSuppliers {

frmSelectAisle::frmSelectAisle(QWidget* parent)
    : Panels::DialogFrame(basSuppliers::Library(), 0, parent), m_grid(new vbalGrid(this))
{
    VbControls::setTag(this, QString::number(kSelectAisleCaption));
    m_grid->setObjectName(QStringLiteral("grdAisles"));
    m_grid->setGeometry(4, 8, 237, 301);
    Panels::basPanels::ApplyPickListLook(m_grid);
    m_grid->setMultiSelect(true);
    auto* label = place<QLabel>(this, "Label1", QRect(4, 316, 236, 36), 11078);
    label->setWordWrap(true);
    VbControls::setTag(okButton(), QString::number(kSelectText));
    okButton()->setGeometry(80, 356, 77, 21);
    cancelButton()->setGeometry(164, 356, 77, 21);
    // A double click confirms the whole selection, not just the row clicked, because storeValues
    // goes through all selected rows.
    connect(m_grid, &vbalGrid::DblClick, this, [this](int, int) { confirm(); });
    // The one column always fills the list.
    connect(m_grid, &vbalGrid::ColumnWidthChanging, this,
            [](int, int*, bool* cancel) { *cancel = true; });
    // The size in pixels is 3690 / 15 = 246 by 5760 / 15 = 384.
    fixSize(3690 / 15, 5760 / 15);
}

frmSelectAisle::~frmSelectAisle() = default;

void frmSelectAisle::readInputs()
{
    Resource::Helper* helper = library().helper();
    // Drawing is off while the rows are replaced and has to be turned on again after the last one.
    m_grid->setRedraw(false);
    m_grid->Clear(true);
    m_grid->AddColumn(kAisleColumn, helper ? helper->Translate(kAisleHeader) : QString());
    TW3Lib::Application* application = library().application();
    TW3Lib::Results* aisles = application ? application->Aisles() : nullptr;
    for (auto row = TW3Lib::ResultRow::first(aisles); row; row = TW3Lib::ResultRow::next(aisles)) {
        const int added = m_grid->AddRow();
        // The id goes in as the cell's item data, where storeValues finds it. Two aisles of the
        // same name thus stay distinct.
        m_grid->CellDetails(added, kAisleColumn, Vb::CStr(row.value(QStringLiteral("Name"))),
                            kAisleCellFlags, -1, -1, -1, nullptr, 0, -1,
                            Vb::CLng(row.value(QStringLiteral("ID"))));
    }
    m_grid->setRedraw(true);
}

// Select empties the bag first: without a chosen row the caller finds it empty and cancelled.
void frmSelectAisle::storeValues()
{
    ::Parameters* bag = parameters();
    if (!bag)
        throw std::invalid_argument("no bag");
    bag->Clear();
    if (m_grid->SelectionCount() == 0)
        throw std::runtime_error("no aisle chosen");
    // Going through the rows from the top gives the bag the order of the list, whatever order the
    // user selected them in.
    for (int row = 1; row <= m_grid->Rows(); ++row) {
        if (!m_grid->CellSelected(row, 1))
            continue;
        // With two selected rows "Dairy", ids 3 and 9, the first goes in as "Dairy" with 3 and the
        // second without a name with 9, so a caller that needs every aisle has to go through the
        // entries by position.
        const QString name = m_grid->CellText(row, 1).toString();
        const qint32 id = m_grid->CellItemData(row, 1);
        // A name the bag holds already goes in without one.
        bag->Add(bag->contains(name) ? QString() : name, id);
    }
}

// The base paints first, so that the frame around the grid is drawn on top of it.
void frmSelectAisle::paintEvent(QPaintEvent* event)
{
    Panels::DialogFrame::paintEvent(event);
    QPainter painter(this);
    Panels::basPanels::DrawControlFrame(&painter, kAisleFrameColour, m_grid, false, 0, 0, 0, 0);
}

} // namespace pnlSuppliers
