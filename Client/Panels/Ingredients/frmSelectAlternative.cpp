/*
 * Offers ingredients in two grids laid over each other, one with the whole catalogue and one with
 * the rows of a single category, and lets the check box decide which is visible. Opening the
 * dialog fills both grids in one walk over the shared list, so ticking the box only swaps them.
 * The parameter bag works both ways: the category is read from it while filling, and it is then
 * cleared and refilled with the answer. That order matters, since the category is gone once the
 * answer is stored. Missing data and an empty selection are reported by exceptions.
 */
#include "frmSelectAlternative.h"

#include "DesignedControls.h"
#include "FlatButton.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "Variant.h"
#include "VbControls.h"
#include "basIngredients.h"
#include "basPanels.h"

#include <Application.h>
#include <Helper.h>
#include <ResultRow.h>
#include <Results.h>
#include <vbalGrid.h>

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <stdexcept>

namespace {

constexpr qint32 kAlternativeCaption = 2538;
constexpr qint32 kAlternativeHeader = 1016;
constexpr qint32 kAlternativeSelect = 5045;
constexpr int kAlternativeRowHeight = 17;
// One line, vertically centred, ellipsis at the end.
constexpr int kAlternativeCellFlags = 0x8024;
// The value is above the largest positive qint32, so the cast is needed to keep its bits in a
// signed number.
constexpr qint32 kAlternativeWorkspace = static_cast<qint32>(0x8000000C);
// Both column names are lookup keys as well: headers, cells and selections are addressed by them,
// so they must match what makeList adds.
const QString kNameColumn = QStringLiteral("Ingredient");
const QString kCategoryColumn = QStringLiteral("Category");

} // namespace

frmSelectAlternative::frmSelectAlternative(QWidget* parent)
    : Panels::DialogFrame(basIngredients::Library(), 0, parent),
      m_chkCategory(Panels::DesignedControls::place<QCheckBox>(this, "chkCategory",
                                                               QRect(4, 4, 237, 17), 2539)),
      m_grdIngredients(makeList("grdIngredients")), m_grdFilter(makeList("grdFilter"))
{
    setObjectName(QStringLiteral("frmSelectAlternative"));
    VbControls::setTag(this, QString::number(kAlternativeCaption));
    // Hidden before the first show, so the dialog opens with the full list and shownList agrees
    // with the unticked box.
    m_grdFilter->hide();
    auto* hint =
        Panels::DesignedControls::place<QLabel>(this, "Label1", QRect(4, 316, 236, 36), 2544);
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    VbControls::setTag(okButton(), QString::number(kAlternativeSelect));
    okButton()->setGeometry(80, 356, 77, 21);
    cancelButton()->setGeometry(164, 356, 77, 21);
    connect(m_chkCategory, &QCheckBox::toggled, this, &frmSelectAlternative::categoryToggled);
    // Only the full list answers a double click.
    connect(m_grdIngredients, &vbalGrid::DblClick, this, &frmSelectAlternative::confirm);
    // Refuses every attempt to drag a column to another width.
    connect(m_grdIngredients, &vbalGrid::ColumnWidthChanging, this,
            [](int, int*, bool* cancel) { *cancel = true; });
    // The divisions give 246 by 382. The lists and the buttons end at 241 across and the buttons
    // at 377 down, which leaves 5 at both edges.
    fixSize(3690 / 15, 5730 / 15);
}

// Both lists come from here with the same place, look and columns, so swapping them does not move
// anything and the same row code fills either.
vbalGrid* frmSelectAlternative::makeList(const char* name)
{
    auto* grid = Panels::DesignedControls::place<vbalGrid>(this, name, QRect(4, 24, 237, 285));
    Panels::basPanels::ApplyLineGridLook(grid, kAlternativeRowHeight);
    grid->setDisableIcons(true);
    grid->setHeaderButtons(false);
    grid->setBorderStyle(0);
    grid->AddColumn(kNameColumn, QString(), 0, -1, -1, true);
    grid->AddColumn(kCategoryColumn, QString(), 0, -1, -1, false);
    return grid;
}

vbalGrid* frmSelectAlternative::shownList() const
{
    // Asks whether the list would be visible once the dialog is. A plain visibility test would be
    // false for both lists while the dialog itself is hidden.
    return m_grdFilter->isVisibleTo(this) ? m_grdFilter : m_grdIngredients;
}

void frmSelectAlternative::categoryToggled(bool sameCategory)
{
    m_grdFilter->setVisible(sameCategory);
    // Derived from the other list's state, so exactly one of the two is on show.
    m_grdIngredients->setVisible(!m_grdFilter->isVisibleTo(this));
}

// A failure while filling ends the show unseen, as cancelled.
void frmSelectAlternative::readInputs()
{
    // Without a helper the headers stay empty, but the lists are still filled.
    if (Resource::Helper* helper = library().helper()) {
        for (vbalGrid* grid : {m_grdIngredients, m_grdFilter})
            grid->setColumnHeader(kNameColumn, helper->Translate(kAlternativeHeader));
    }
    fillLists();
}

// The shared list is only walked, never narrowed.
void frmSelectAlternative::fillLists()
{
    TW3Lib::Application* application = library().application();
    TW3Lib::Results* ingredients = application ? application->Ingredients() : nullptr;
    if (!ingredients)
        throw std::runtime_error("no ingredient list");
    ::Parameters* bag = parameters();
    const QVariant category = bag ? bag->valueOr(QStringLiteral("Category")) : QVariant();
    // When the category is blank or not a number, the category list stays empty and the full list
    // is unaffected.
    const bool filtered = !Vb::isBlank(category) && Vb::isNumeric(category);
    for (vbalGrid* grid : {m_grdIngredients, m_grdFilter}) {
        // Drawing is held back while rows are added and switched on again for both grids at the
        // end.
        grid->setRedraw(false);
        grid->Clear();
    }
    for (TW3Lib::ResultRow row = TW3Lib::ResultRow::first(ingredients); row;
         row = TW3Lib::ResultRow::next(ingredients)) {
        const QString name = Vb::CStr(row.valueOrNull(QStringLiteral("Name")));
        const qint32 id = Vb::CLng(row.valueOrNull(QStringLiteral("ID")));
        const qint32 categoryId = row.number(QStringLiteral("Category_ID"));
        QList<vbalGrid*> lists{m_grdIngredients};
        // Compared as floating-point numbers, so the category is not rounded: 12 matches rows of
        // category 12, while 12.5 matches none.
        if (filtered && Vb::CDbl(category) == categoryId)
            lists << m_grdFilter;
        for (vbalGrid* grid : lists) {
            const int added = grid->AddRow();
            // The ingredient's id travels as the item data of the name cell, where storeValues
            // picks it up.
            grid->CellDetails(added, kNameColumn, name, kAlternativeCellFlags, -1, -1, -1, nullptr,
                              0, -1, id);
            grid->CellDetails(added, kCategoryColumn, QVariant(), -1, -1, -1, -1, nullptr, 0, -1,
                              categoryId);
        }
    }
    for (vbalGrid* grid : {m_grdIngredients, m_grdFilter})
        grid->setRedraw(true);
}

// Only the list on show counts; nothing selected there ends the dialog as cancelled.
void frmSelectAlternative::storeValues()
{
    ::Parameters* bag = parameters();
    if (!bag)
        throw std::runtime_error("no bag for the answer");
    // Removes the inputs too, so the bag ends up holding the answer alone, and is empty when
    // nothing is selected.
    bag->Clear();
    vbalGrid* grid = shownList();
    // Grid rows count from 1, so the last row is Rows() itself.
    for (int row = 1; row <= grid->Rows(); ++row) {
        if (grid->CellSelected(row, kNameColumn))
            bag->Add(Vb::CStr(grid->CellText(row, kNameColumn)),
                     grid->CellItemData(row, kNameColumn));
    }
    if (bag->Count() == 0)
        throw std::runtime_error("nothing selected");
}

// The frame is drawn after the base has painted, so it stays on top, and around whichever list is
// on show.
void frmSelectAlternative::paintEvent(QPaintEvent* event)
{
    Panels::DialogFrame::paintEvent(event);
    QPainter painter(this);
    Panels::basPanels::DrawControlFrame(&painter, kAlternativeWorkspace, shownList(), false, 0, 0,
                                        0, 0);
}
