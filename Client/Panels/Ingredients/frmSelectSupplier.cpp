/*
 * Shows the suppliers of one ingredient in a one-column grid and puts the record of the chosen
 * supplier into the dialog's bag. readInputs takes the ingredient from the bag, runs its supplier
 * search and lets the search's signals fill the grid, each row carrying the supplier's id.
 * storeValues reads that id back from the selected row, loads the record and hands it to the bag,
 * which becomes its owner.
 */
#include "frmSelectSupplier.h"

#include "FlatButton.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "Swallowed.h"
#include "Variant.h"
#include "VbControls.h"
#include "basIngredients.h"
#include "basPanels.h"

#include <Application.h>
#include <Helper.h>
#include <Ingredient.h>
#include <ResultRow.h>
#include <Results.h>
#include <Search.h>
#include <twEnums.h>
#include <vbalGrid.h>

#include <QCoreApplication>
#include <QPainter>
#include <stdexcept>

namespace {

constexpr int kSelectSupplierCaption = 7162;
constexpr int kSelectSupplierHeader = 4048;
constexpr int kSelectSupplierOkText = 5045;
constexpr int kSelectSupplierCellFlags = 0x40020; // one line, word ellipsis
constexpr qint32 kSelectSupplierWorkspace = static_cast<qint32>(0x8000000C);
// The key ties three places together: the column is added, its cells are filled and the id is read
// back under it.
const QString kSupplierColumn = QStringLiteral("Supplier");

} // namespace

frmSelectSupplier::frmSelectSupplier(QWidget* parent)
    : Panels::DialogFrame(basIngredients::Library(), 0, parent), m_grid(new vbalGrid(this))
{
    VbControls::setTag(this, QString::number(kSelectSupplierCaption));
    m_grid->setObjectName(QStringLiteral("grdSuppliers"));
    m_grid->setGeometry(4, 4, 237, 285);
    Panels::basPanels::ApplyPickListLook(m_grid);
    VbControls::setTag(okButton(), QString::number(kSelectSupplierOkText));
    okButton()->setGeometry(80, 296, 77, 21);
    cancelButton()->setGeometry(164, 296, 77, 21);
    connect(m_grid, &vbalGrid::DblClick, this, [this](int row, int) {
        // Rows count from 1 here, so a smaller number means that no row was hit.
        if (row < 1)
            return;
        // storeValues asks the grid for its selected row, so the row has to be selected before the
        // confirm.
        m_grid->setSelectedRow(row);
        confirm();
    });
    // 246 by 323 pixels: the grid ends at 4 + 237 = 241 and the buttons at 296 + 21 = 317.
    fixSize(3690 / 15, 4845 / 15);
}

frmSelectSupplier::~frmSelectSupplier() = default;

// The ingredient is the first entry, whatever its name; without one the list stays empty.
void frmSelectSupplier::readInputs()
{
    Resource::Helper* helper = library().helper();
    m_grid->setRedraw(false);
    m_grid->Clear(true);
    m_grid->AddColumn(kSupplierColumn,
                      helper ? helper->Translate(kSelectSupplierHeader) : QString());
    m_grid->setRedraw(true);
    ::Parameters* bag = parameters();
    // A missing bag, an empty bag and a first entry of another type all end as null here and leave
    // by the same return.
    auto* ingredient =
        bag && bag->Count() > 0
            ? qobject_cast<TW3Lib::Ingredient*>(bag->Item(1).Value().value<QObject*>())
            : nullptr;
    if (!ingredient)
        return;
    std::unique_ptr<TW3Lib::Search> search(ingredient->GetDetails(TW3Lib::twItemType::Supplier, 0));
    if (!search)
        return;
    connect(search.get(), &TW3Lib::Search::StartSearchEvent, this, [this](qint32) {
        m_grid->setRedraw(false);
        m_grid->Clear();
    });
    connect(search.get(), &TW3Lib::Search::SearchProgress, this,
            [this](const QVariant& index, bool*, qint32) {
                Platform::guardLoadStep(
                    "add a supplier row",
                    "a row that cannot be read is left out; the rows before it stay", [&] {
                        const auto row = TW3Lib::ResultRow::ofProgress(index);
                        if (!row)
                            return;
                        const int added = m_grid->AddRow();
                        m_grid->CellDetails(added, kSupplierColumn,
                                            Vb::CStr(row.value(QStringLiteral("supplier_name"))),
                                            kSelectSupplierCellFlags, -1, -1, -1, nullptr, 0, -1,
                                            Vb::CLng(row.value(QStringLiteral("supplier_id"))));
                    });
            });
    connect(search.get(), &TW3Lib::Search::EndSearch, this, [this] { m_grid->setRedraw(true); });
    // The search object is destroyed when this method returns, so its rows have to arrive during
    // this call.
    search->StartSearch(true, true);
    // Turns drawing on again even if the search began but never signalled its end.
    m_grid->setRedraw(true);
}

// Select empties the bag first: without a chosen row the caller finds it empty and cancelled.
void frmSelectSupplier::storeValues()
{
    ::Parameters* bag = parameters();
    if (!bag)
        throw std::invalid_argument("no bag");
    bag->Clear();
    const int row = m_grid->SelectedRow();
    if (row < 1)
        throw std::runtime_error("no supplier chosen");
    TW3Lib::Application* application = library().application();
    // The id is the supplier_id that readInputs stored with the cell, so equal supplier names
    // cannot be mixed up.
    const qint32 id = m_grid->CellItemData(row, kSupplierColumn);
    m_supplier.reset(application ? application->GetItem(TW3Lib::twItemType::Supplier, id)
                                 : nullptr);
    if (!m_supplier)
        throw std::runtime_error("the supplier cannot be read");
    // The entry holds a bare pointer that owns nothing. Until the release below m_supplier still
    // owns the record, so an exception from Add does not leak it.
    bag->Add(QStringLiteral("Supplier"), QVariant::fromValue<QObject*>(m_supplier.get()));
    // The record lives on with the bag that hands it over.
    m_supplier.release()->setParent(bag);
}

void frmSelectSupplier::paintEvent(QPaintEvent* event)
{
    // The base paints first, so that the frame around the grid lands on top of its background.
    Panels::DialogFrame::paintEvent(event);
    QPainter painter(this);
    Panels::basPanels::DrawControlFrame(&painter, kSelectSupplierWorkspace, m_grid, false, 0, 0, 0,
                                        0);
}
