/*
 * Lists the stored meal plans and hands back the selected ones as objects. readInputs prepares the
 * grid and starts a search, whose progress signal makes planFound add a row for each plan found.
 * Each row keeps its plan's id in the cell's item data, and storeValues uses that id to fetch the
 * plan. The search is a member because planFound reads its results.
 */
#include "frmSelectMealPlan.h"

#include "basCookbooks.h"

#include <Application.h>
#include <DesignedControls.h>
#include <FlatButton.h>
#include <Helper.h>
#include <LibraryContext.h>
#include <Parameters.h>
#include <ResultRow.h>
#include <Search.h>
#include <Variant.h>
#include <VbControls.h>
#include <basPanels.h>
#include <twEnums.h>
#include <vbalGrid.h>
#include <vbalImageList.h>

#include <QLabel>
#include <iterator>
#include <stdexcept>
#include <utility>

using Panels::DesignedControls::place;

namespace {

constexpr qint32 kMealPlansStatement = 40963;
// The grid's icons by their 0-based index: a plan, and a favourite one.
constexpr std::pair<qint32, const char*> kPlanIcons[] = {{16014, "mealplan"}, {16015, "favorite"}};

} // namespace

namespace pnlCookbooks {

frmSelectMealPlan::frmSelectMealPlan(QWidget* parent)
    : Panels::DialogFrame(basCookbooks::Library(), 0, parent),
      m_grid(place<vbalGrid>(this, "grdMealPlans", QRect(8, 28, 324, 280))),
      m_icons(new vbalImageList(this))
{
    m_icons->setImageWidth(16);
    m_icons->setImageHeight(16);
    m_icons->setColourDepth(24);
    setObjectName(QStringLiteral("frmSelectMealPlan"));
    VbControls::setTag(this, QStringLiteral("9553"));
    place<QLabel>(this, "lblTitle", QRect(8, 8, 324, 15), 9554);
    Panels::basPanels::ApplyLineGridLook(m_grid, 17);
    m_grid->setMultiSelect(true);
    VbControls::setTag(okButton(), QStringLiteral("5045"));
    okButton()->setGeometry(172, 318, 77, 21);
    cancelButton()->setGeometry(255, 318, 77, 21);
    // Grid rows count from 1, so a double click reported with row 0 or less confirms nothing.
    connect(m_grid, &vbalGrid::DblClick, this, [this](int row, int) {
        if (row > 0)
            confirm();
    });
    fixSize(340, 348);
}

frmSelectMealPlan::~frmSelectMealPlan() = default;

void frmSelectMealPlan::readInputs()
{
    // The pictures come before the search, since planFound picks each row's icon by how many are
    // loaded.
    loadIcons();
    m_grid->Clear(true);
    m_grid->setImageList(m_icons);
    m_grid->AddColumn(QStringLiteral("MealPlan"), services().text(4345));
    m_grid->setStretchLastColumnToFit(true);
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    m_search.reset(
        application->NewSearch(TW3Lib::twSearchCustom, services().text(kMealPlansStatement), true));
    if (!m_search)
        return;
    // Connected before the start, so that no plan found early is missed.
    connect(m_search.get(), &TW3Lib::Search::SearchProgress, this,
            [this](const QVariant&, bool*, qint32 position) { planFound(position); });
    m_search->StartSearch(true, true);
}

void frmSelectMealPlan::planFound(qint32 position)
{
    const auto row = TW3Lib::ResultRow::at(m_search ? m_search->Results() : nullptr, position);
    if (!row)
        return;
    const int added = m_grid->AddRow();
    m_grid->setCellText(added, QStringLiteral("MealPlan"),
                        Vb::CStr(row.valueOrNull(QStringLiteral("MealName"))));
    m_grid->setCellItemData(added, QStringLiteral("MealPlan"),
                            Vb::CLng(row.valueOrNull(QStringLiteral("id"))));
    // The flag itself is the icon index: false gives 0, the plan picture, and true gives 1, the
    // favourite one.
    const bool favourite = Vb::CBool(row.valueOrNull(QStringLiteral("favorite_yn")));
    // Without the pictures the rows show no icon.
    const int icon = m_icons->ImageCount() == int(std::size(kPlanIcons)) ? int(favourite) : -1;
    m_grid->setCellIcon(added, QStringLiteral("MealPlan"), icon);
}

void frmSelectMealPlan::loadIcons()
{
    // A list that already has pictures is left alone; adding them twice would make the count
    // differ from kPlanIcons and leave the rows without icons.
    Resource::Helper* helper = library().helper();
    if (!helper || m_icons->ImageCount() > 0)
        return;
    for (const auto& [pictureId, key] : kPlanIcons)
        m_icons->AddFromHandle(helper->LoadPictureFromDLL(pictureId, Resource::Helper::resIcon), 1,
                               QLatin1String(key));
}

void frmSelectMealPlan::storeValues()
{
    ::Parameters* bag = parameters();
    TW3Lib::Application* application = library().application();
    if (!bag || !application)
        throw std::runtime_error("no bag for the answer");
    bag->Clear();
    for (int row = 1; row <= m_grid->Rows(); ++row) {
        // The grid's current row counts as chosen even when its cell is not marked as selected.
        if (!m_grid->CellSelected(row, QStringLiteral("MealPlan")) && row != m_grid->SelectedRow())
            continue;
        QObject* plan = application->GetItem(TW3Lib::twItemType::MealPlan,
                                             m_grid->CellItemData(row, QStringLiteral("MealPlan")));
        // A plan that cannot be fetched is passed over, and the others are still handed back.
        if (!plan)
            continue;
        plan->setParent(bag); // the bag keeps what it hands back
        bag->Add(QStringLiteral("Favorite"), QVariant::fromValue(plan));
    }
    // The bag is empty here both when no row was selected and when none of the selected plans
    // could be fetched.
    if (bag->Count() == 0)
        throw std::runtime_error("no meal plan chosen");
}

} // namespace pnlCookbooks
