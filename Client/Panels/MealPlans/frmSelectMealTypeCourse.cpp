/*
 * Offers the meal types or courses that the caller's grid does not yet hold, and hands back the
 * ids of the rows selected. readInputs decides from "Caller" which of the two is meant, and
 * fillGrid goes through the application's list, leaving out each id that isUsed finds in the
 * caller's grid. The id travels as item data of the cell, from fillGrid to storeValues. The
 * caller's grid is just read, never changed.
 */
#include "frmSelectMealTypeCourse.h"

#include "DesignedControls.h"
#include "FlatButton.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "Variant.h"
#include "VbControls.h"
#include "basMealPlans.h"
#include "basPanels.h"
#include "vbalGrid.h"

#include <Application.h>
#include <ResultRow.h>
#include <Results.h>

#include <QLabel>
#include <QPainter>
#include <stdexcept>

using Panels::DesignedControls::place;

namespace {

constexpr int kCellFlags = 0x40020; // one line, cut at a word with an ellipsis
constexpr qint32 kWorkspaceColour = static_cast<qint32>(0x8000000C);
const QString kItemColumn = QStringLiteral("Item");

// Caption, note and column header of what is offered.
struct OfferTexts
{
    int caption;
    int note;
    int header;
};
constexpr OfferTexts kMealTypeTexts{9260, 9261, 9141};
constexpr OfferTexts kCourseTexts{9262, 9263, 9140};

} // namespace

namespace pnlMealPlans {

frmSelectMealTypeCourse::frmSelectMealTypeCourse(QWidget* parent)
    : Panels::DialogFrame(basMealPlans::Library(), 0, parent), m_grid(new vbalGrid(this)),
      m_lblNote(place<QLabel>(this, "lblNote", QRect(8, 300, 230, 30), 5043))
{
    setObjectName(QStringLiteral("frmSelectMealTypeCourse"));
    VbControls::setTag(this, QStringLiteral("5044"));
    m_grid->setObjectName(QStringLiteral("grdList"));
    m_grid->setGeometry(9, 9, 228, 284);
    Panels::basPanels::ApplyPickListLook(m_grid);
    // Several rows may be chosen; storeValues adds an "Item" entry for each.
    m_grid->setMultiSelect(true);
    m_lblNote->setWordWrap(true);
    VbControls::setTag(okButton(), QStringLiteral("5045"));
    okButton()->setGeometry(78, 336, 77, 21);
    cancelButton()->setGeometry(161, 336, 77, 21);
    connect(m_grid, &vbalGrid::DblClick, this, &frmSelectMealTypeCourse::confirm);
    fixSize(246, 367);
}

// Without "Caller" or "Grid" the dialog ends unseen; the caller finds its bag unchanged.
void frmSelectMealTypeCourse::readInputs()
{
    ::Parameters* bag = parameters();
    // The cast gives null when the entry holds something other than a grid, which the check below
    // treats like a missing one.
    auto* used =
        bag ? qobject_cast<vbalGrid*>(bag->valueOr(QStringLiteral("grid")).value<QObject*>())
            : nullptr;
    if (!bag || !bag->contains(QStringLiteral("Caller")) || !used) {
        skipShowing();
        return;
    }
    // A "Caller" other than "MealType" means courses.
    const bool mealTypes =
        Vb::CStr(bag->Item(QStringLiteral("Caller")).Value()) == QLatin1String("MealType");
    const OfferTexts& texts = mealTypes ? kMealTypeTexts : kCourseTexts;
    setWindowTitle(services().text(texts.caption));
    m_lblNote->setText(services().text(texts.note));
    // Repainting is off while the rows are added; both ways out below must turn it on again.
    m_grid->setRedraw(false);
    m_grid->Clear(true);
    m_grid->AddColumn(kItemColumn, services().text(texts.header));
    try {
        fillGrid(mealTypes, *used);
    } catch (const std::exception&) {
        m_grid->setRedraw(true);
        skipShowing(); // a grid without the column the dialog needs
        return;
    }
    m_grid->setRedraw(true);
}

void frmSelectMealTypeCourse::fillGrid(bool mealTypes, vbalGrid& used)
{
    TW3Lib::Application* application = library().application();
    // No application and no list both end as null here, and the throw below makes readInputs skip
    // the dialog.
    TW3Lib::Results* records =
        application ? (mealTypes ? application->MealTypes() : application->Courses()) : nullptr;
    if (!records)
        throw std::runtime_error("no list to offer");
    const QString column = mealTypes ? QStringLiteral("MealTypeID") : QStringLiteral("CourseID");
    for (auto row = TW3Lib::ResultRow::first(records); row;
         row = TW3Lib::ResultRow::next(records)) {
        const qint32 id = Vb::CLng(row.value(QStringLiteral("ID")));
        // If the caller's grid holds ids 3 and 7 and the records are 3, 5, 7 and 9, the rows
        // offered are 5 and 9.
        if (isUsed(used, column, id))
            continue;
        const int added = m_grid->AddRow();
        // The last argument stores the id with the cell, since the text alone does not identify
        // the record.
        m_grid->CellDetails(added, kItemColumn, Vb::CStr(row.value(QStringLiteral("Name"))),
                            kCellFlags, -1, -1, -1, nullptr, 0, -1, id);
    }
}

bool frmSelectMealTypeCourse::isUsed(vbalGrid& used, const QString& column, qint32 id)
{
    // Grid rows count from 1. The whole grid is searched for each record, and an empty grid uses
    // none.
    for (int row = 1; row <= used.Rows(); ++row) {
        if (used.CellItemData(row, column) == id)
            return true;
    }
    return false;
}

// Nothing selected clears the bag and ends as cancelled.
void frmSelectMealTypeCourse::storeValues()
{
    ::Parameters* bag = parameters();
    if (!bag)
        throw std::runtime_error("no bag for the answer");
    // Also removes "Caller" and the grid entry, so the count below covers selected rows alone.
    bag->Clear();
    for (int row = 1; row <= m_grid->Rows(); ++row) {
        // Column 1 is the "Item" column, the one fillGrid put the id in.
        if (m_grid->CellSelected(row, 1))
            bag->Add(QStringLiteral("Item"), m_grid->CellItemData(row, 1));
    }
    if (bag->Count() == 0)
        throw std::runtime_error("nothing selected");
}

void frmSelectMealTypeCourse::paintEvent(QPaintEvent* event)
{
    // The base paints first; the frame drawn afterwards would otherwise be covered by the
    // background.
    Panels::DialogFrame::paintEvent(event);
    QPainter painter(this);
    // The frame belongs to the dialog's surface, not the grid's, so it is drawn here with the grid
    // passed along.
    Panels::basPanels::DrawControlFrame(&painter, kWorkspaceColour, m_grid, false, 0, 0, 0, 0);
}

} // namespace pnlMealPlans
