/*
 * Shows a meal plan's lines in a grid grouped by meal type and course, and writes added and
 * reordered lines back to the plan. prepare() must come first, as it makes the columns.
 * showLines() or addDefaultMealTypes() then fill ungrouped rows with drawing switched off, and
 * regroupItems() groups them and switches drawing on again. IDs, order values and line kinds
 * travel as item data of the cells, while the Key cell ties a row to its line in m_plan. A row
 * without an item is a placeholder, which the adding methods fill instead of adding a row beside
 * it.
 */
#include "MealPlanItemsGrid.h"

#include "LibraryContext.h"
#include "basPanels.h"

#include <Application.h>
#include <Conversion.h>
#include <Course.h>
#include <GridSortObject.h>
#include <Helper.h>
#include <ListRows.h>
#include <MealPlan.h>
#include <MealPlanItem.h>
#include <MealPlanItems.h>
#include <MealType.h>
#include <Swallowed.h>
#include <Variant.h>
#include <twEnums.h>
#include <vbalGrid.h>

#include <QLocale>
#include <QPainter>
#include <memory>

// The file's own helpers (a named namespace keeps them apart in a unity build).
namespace MealPlanItemsGridParts {

// Text drawing flags of the cells: end ellipsis, single line, centred vertically; left or right.
constexpr int kLeftCell = 0x8024;
// The left cell's flags plus the bit 0x2 for right alignment.
constexpr int kRightCell = 0x8026;
// For cells that carry nothing but item data, such as the ID columns.
constexpr int kHiddenCell = 0x40020;
// Stored blue-green-red: colourOf() turns it into red 241, green 243, blue 248.
constexpr qint32 kMealTypeBand = 16315377;
// Red 255, green 243, blue 198 by the same byte order; used for selected lines and selected
// headings alike.
constexpr qint32 kHighlight = 13038591;
// Text ids of the words shown in a row that still waits for a course or an item.
constexpr int kPlaceholderCourseText = 9214;
constexpr int kPlaceholderItemText = 9211;
// The cost at the right of a heading and of a cost cell keeps this distance to the edge.
constexpr int kCostMargin = 10;

// One column as prepare() creates it. A header of 0 gives an empty caption, and a null format
// leaves the values unformatted.
struct ColumnSpec
{
    const char* key;
    qint32 header;
    bool visible;
    int width; // -1: the layout sets it
    int sortType;
    const char* format;
};

// MealType, Course and Item sort by item data, so groups and lines follow their order values and
// not the alphabet. Code elsewhere finds columns by these keys, so a renamed key has to change
// there too.
const ColumnSpec kColumns[] = {
    {"MealType", 9141, true, 0, GridSortObject::SortItemData, nullptr},
    {"Course", 9140, true, 0, GridSortObject::SortItemData, nullptr},
    {"Item", 9158, true, -1, GridSortObject::SortItemData, nullptr},
    {"Type", 30129, true, -1, 0, nullptr},
    {"Servings", 9159, true, -1, 0, nullptr},
    {"Qty", 0, false, -1, 0, nullptr},
    {"UnitID", 0, false, -1, 0, nullptr},
    {"MealTypeID", 0, true, 0, 0, nullptr},
    {"CourseID", 0, true, 0, 0, nullptr},
    {"ItemID", 0, true, 0, 0, nullptr},
    {"Calories", 9278, false, -1, 0, "#,##0"},
    {"Fat", 9279, false, -1, 0, "#,##0"},
    {"Carbs", 9280, false, -1, 0, "#,##0"},
    {"Proteins", 9281, false, -1, 0, "#,##0"},
    {"Cost", 1017, true, -1, 0, "Currency"},
    // The line's key in the plan's lines: every line, header and text lines too, is found by it.
    {"Key", 0, false, -1, 0, nullptr},
};

// The lowest byte is red, the reverse of the usual RGB notation: 0x0000FF is pure red.
QColor colourOf(qint32 bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// Reads the Qt property by name, so one helper serves recipes, ingredients and the other item
// classes. A null record gives 0, the same value a placeholder has.
qint32 idOf(QObject* record)
{
    return record ? record->property("ID").toInt() : 0;
}

QString nameOf(QObject* record)
{
    return record ? record->property("Name").toString() : QString();
}

// The text id of a line kind's name in the "Type" column; 0 for header and text lines.
qint32 typeText(int lineType)
{
    // The 0 of the default case becomes an empty cell, because text() does not translate it.
    switch (lineType) {
    case MealPlanItemsGrid::Ingredient:
        return 1016;
    case MealPlanItemsGrid::Recipe:
        return 4169;
    case MealPlanItemsGrid::Wine:
        return 45003;
    default:
        return 0;
    }
}

} // namespace MealPlanItemsGridParts

using namespace MealPlanItemsGridParts;

// Stores the grid without touching it yet; nothing can be filled before prepare() has added the
// columns.
MealPlanItemsGrid::MealPlanItemsGrid(vbalGrid* grid, Panels::LibraryContext& library)
    : m_grid(grid), m_library(library), m_groupFont(QStringLiteral("Tahoma")),
      m_lineFont(QStringLiteral("MS Sans Serif"))
{
    // The fonts are members because cells are given their address when written, and drawHeading()
    // uses the group font again.
    m_groupFont.setPointSize(8);
    m_groupFont.setBold(true);
    m_lineFont.setPointSizeF(8.25);
}

QString MealPlanItemsGrid::text(qint32 id) const
{
    // An id of 0 or a missing helper gives an empty string, so callers need no check of their own.
    Resource::Helper* helper = m_library.helper();
    return helper && id ? helper->Translate(id) : QString();
}

void MealPlanItemsGrid::prepare()
{
    m_grid->setRedraw(false);
    m_grid->setRowMode(true);
    m_grid->setMultiSelect(false);
    m_grid->setGridLines(true);
    m_grid->setVerticalGridLines(false);
    m_grid->setHeaderFlat(true);
    m_grid->setHeaderHeight(18);
    m_grid->setHeaderButtons(false);
    m_grid->setDefaultRowHeight(17);
    m_grid->setStretchLastColumnToFit(true);
    m_grid->setDisableIcons(true);
    m_grid->setDrawFocusRectangle(false);
    m_grid->setHighlightBackColor(kHighlight);
    m_grid->setHighlightForeColor(qint32(0x80000008));
    m_grid->setSelectionOutline(true);
    m_grid->setSelectionOutlineColor(qint32(0x8000000C));
    m_grid->setGroupRowBackColor(kMealTypeBand);
    m_grid->setBorderStyle(0);
    // The columns are built anew after this. The later fills call Clear() without the argument and
    // count on the columns still being there.
    m_grid->Clear(true);
    // A width of -1 starts at 80 until the layout sets it; a width of 0 is passed on as 0, which
    // keeps the group and ID columns from taking room.
    for (const ColumnSpec& spec : kColumns) {
        m_grid->AddColumn(QLatin1String(spec.key), text(spec.header), 0, -1,
                          spec.width < 0 ? 80 : spec.width, spec.visible, false, QString(), true,
                          spec.format ? QLatin1String(spec.format) : QString(), false,
                          spec.sortType);
    }
    // From here the grid calls Draw() on this object, which therefore has to live as long as the
    // grid paints.
    m_grid->setOwnerDrawImpl(this);
    m_grid->setRedraw(true);
}

// ---- Filling -------------------------------------------------------------------------------

void MealPlanItemsGrid::showLines(TW3Lib::MealPlan& plan)
{
    // Kept as a plain pointer for later lookups by key and for the costs in the headings, so it
    // must be replaced before the plan goes away.
    m_plan = &plan;
    // Not switched on again here: the caller has to follow up with regroupItems(), which ends with
    // drawing enabled.
    m_grid->setRedraw(false);
    m_grid->Clear();
    // Grouping is taken off while rows are added, so the grid holds plain line rows until
    // regroupItems() puts the headings in.
    m_grid->setColumnIsGrouped(QStringLiteral("MealType"), false);
    m_grid->setColumnIsGrouped(QStringLiteral("Course"), false);
    TW3Lib::MealPlanItems* lines = plan.Items();
    // The plan's lines count from 1. A plan without a collection leaves the grid empty.
    for (int index = 1; lines && index <= lines->Count(); ++index) {
        auto* line = qobject_cast<TW3Lib::MealPlanItem*>(lines->Item(index));
        if (!line || line->ToDelete())
            continue; // a missing entry is passed over, a removed one is gone
        // Each line has its own guard, so one that fails halfway keeps its row and the following
        // lines still show.
        Platform::guardLoadStep("meal plan line", "the line shows without some cells",
                                [&] { writeLine(m_grid->AddRow(), *line); });
    }
}

// Fills one row from a plan line. A line without a meal type or course gets an empty name with
// order 0 and ID 0, and so falls into a group of its own.
void MealPlanItemsGrid::writeLine(int row, TW3Lib::MealPlanItem& line)
{
    TW3Lib::MealType* mealType = line.MealType();
    TW3Lib::Course* course = line.Course();
    writeGroupCells(row, mealType ? mealType->Name() : QString(), mealType ? mealType->Order() : 0,
                    course ? course->Name() : QString(), course ? course->Order() : 0);
    m_grid->CellDetails(row, QStringLiteral("MealTypeID"), QVariant(), kHiddenCell, -1, -1, -1,
                        nullptr, 0, -1, mealType ? mealType->ID() : 0);
    m_grid->CellDetails(row, QStringLiteral("CourseID"), QVariant(), kHiddenCell, -1, -1, -1,
                        nullptr, 0, -1, course ? course->ID() : 0);
    m_grid->CellDetails(row, QStringLiteral("ItemID"), QVariant(), kHiddenCell, -1, -1, -1, nullptr,
                        0, -1, line.ItemID());
    // Without the key, lineOf() could not lead from this row back to the plan's line.
    m_grid->setCellText(row, QStringLiteral("Key"), line.Key());
    const int type = line.ItemType();
    // Stays empty for ordinary lines, which then get a null font and the grid's default. It is
    // declared out here because the cell call below takes its address.
    std::optional<QFont> font;
    if (type == Header || type == Text) {
        font = m_lineFont;
        font->setBold(type == Header);
    }
    // The item data of this cell is the line's order value; sorting, courseRows() and moveLine()
    // all work on it.
    m_grid->CellDetails(row, QStringLiteral("Item"), line.Text(), kLeftCell, -1, -1, -1,
                        font ? &*font : nullptr, 0, -1, line.Order());
    m_grid->CellDetails(row, QStringLiteral("Type"), text(typeText(type)), kLeftCell, -1, -1, -1,
                        nullptr, 0, -1, type);
    // Header and text lines end here, without servings, unit or figures, so they add nothing to
    // the total cost.
    if (type == Header || type == Text)
        return;
    // Servings shows the worded amount, while the hidden Qty cell keeps the number behind it.
    m_grid->CellDetails(row, QStringLiteral("Servings"), line.DisplayAs(), kLeftCell);
    m_grid->setCellText(row, QStringLiteral("Qty"), line.Servings());
    TW3Lib::Conversion* unit = line.Unit();
    m_grid->CellDetails(row, QStringLiteral("UnitID"), QVariant(), kHiddenCell, -1, -1, -1, nullptr,
                        0, -1, unit ? unit->ID() : 0);
    writeFigures(row, line);
}

void MealPlanItemsGrid::writeFigures(int row, TW3Lib::MealPlanItem& line)
{
    // Passed as numbers and not as formatted text: the column's format shapes the display, and
    // totalCost() can still add up the values.
    const std::pair<const char*, double> figures[] = {{"Calories", line.Calories()},
                                                      {"Fat", line.Fat()},
                                                      {"Carbs", line.Carbs()},
                                                      {"Proteins", line.Proteins()},
                                                      {"Cost", line.Cost()}};
    for (const auto& [key, value] : figures)
        m_grid->CellDetails(row, QLatin1String(key), value, kRightCell);
}

void MealPlanItemsGrid::writeGroupCells(int row, const QString& mealType, qint32 mealTypeOrder,
                                        const QString& course, qint32 courseOrder)
{
    // The order goes in as item data, which these two columns sort by. With orders 1 and 2, a
    // "Lunch" of order 1 stands above a "Dinner" of order 2.
    m_grid->CellDetails(row, QStringLiteral("MealType"), mealType, kLeftCell, -1, -1, -1,
                        &m_groupFont, 0, -1, mealTypeOrder);
    m_grid->CellDetails(row, QStringLiteral("Course"), course, kLeftCell, -1, -1, -1, &m_groupFont,
                        0, -1, courseOrder);
}

void MealPlanItemsGrid::addDefaultMealTypes()
{
    TW3Lib::Application* application = m_library.application();
    // As in showLines(), drawing stays off until the caller regroups, even when the missing
    // application ends the method early.
    m_grid->setRedraw(false);
    m_grid->Clear();
    m_grid->setColumnIsGrouped(QStringLiteral("MealType"), false);
    m_grid->setColumnIsGrouped(QStringLiteral("Course"), false);
    if (!application)
        return;
    TW3Lib::ListRows rows;
    rows.load(application->MealTypes());
    for (int position = 0; position < rows.count(); ++position) {
        const TW3Lib::ListRow row = rows.row(position);
        // Passing false holds back the regrouping for each meal type; the caller does it once for
        // all of them.
        if (Vb::CBool(row.value(QStringLiteral("Default_yn"))))
            addMealType(Vb::CLng(row.value(QStringLiteral("ID"))), false);
    }
}

// Adds a placeholder row: it names the meal type, but its course and item IDs are 0 and the plan
// gets no line. False when the meal type cannot be loaded. Pass `last` as true with the final one
// of a series, so that the grid is regrouped once.
bool MealPlanItemsGrid::addMealType(qint32 id, bool last)
{
    TW3Lib::Application* application = m_library.application();
    // The loaded record is deleted on return, so the row takes over its name, order and ID and not
    // the object.
    std::unique_ptr<QObject> found(
        application ? application->GetItem(TW3Lib::twItemType::MealType, id) : nullptr);
    auto* mealType = qobject_cast<TW3Lib::MealType*>(found.get());
    if (!mealType)
        return false;
    const int row = m_grid->AddRow();
    writeGroupCells(row, mealType->Name(), mealType->Order(), text(kPlaceholderCourseText), 0);
    m_grid->CellDetails(row, QStringLiteral("Item"), text(kPlaceholderItemText), kLeftCell);
    m_grid->setCellItemData(row, QStringLiteral("MealTypeID"), mealType->ID());
    m_grid->setCellItemData(row, QStringLiteral("CourseID"), 0);
    m_grid->setCellItemData(row, QStringLiteral("ItemID"), 0);
    if (last)
        regroupItems(true);
    return true;
}

// Puts a course under the meal type of the selected row, so a selection is required; without one
// it returns false and changes nothing. Like addMealType(), it touches the grid and not the plan.
bool MealPlanItemsGrid::addCourse(qint32 id, bool last)
{
    TW3Lib::Application* application = m_library.application();
    const RowIds selected = selectedIds();
    if (!application || selected.mealType <= 0)
        return false;
    std::unique_ptr<QObject> foundType(
        application->GetItem(TW3Lib::twItemType::MealType, selected.mealType));
    std::unique_ptr<QObject> foundCourse(application->GetItem(TW3Lib::twItemType::Course, id));
    auto* mealType = qobject_cast<TW3Lib::MealType*>(foundType.get());
    auto* course = qobject_cast<TW3Lib::Course*>(foundCourse.get());
    if (!mealType || !course)
        return false;
    // A group that has a real course gets a line of its own; a placeholder is filled.
    const int row = selected.course > 0 ? m_grid->AddRow() : selected.row;
    // Catches a grid that gave no row before any cell is written.
    if (row <= 0)
        return false;
    writeGroupCells(row, mealType->Name(), mealType->Order(), course->Name(), course->Order());
    m_grid->CellDetails(row, QStringLiteral("Item"), text(kPlaceholderItemText), kLeftCell, -1, -1,
                        -1, nullptr, 0, -1, 0);
    m_grid->setCellItemData(row, QStringLiteral("MealTypeID"), mealType->ID());
    m_grid->setCellItemData(row, QStringLiteral("CourseID"), course->ID());
    // An item ID of 0 marks the row as a placeholder, which the next line added to this course
    // fills.
    m_grid->setCellItemData(row, QStringLiteral("ItemID"), 0);
    if (last)
        regroupItems(true);
    return true;
}

// With false, or with an empty grid, the grouping is left alone; the headings are still set to
// their state and drawing is switched on.
void MealPlanItemsGrid::regroupItems(bool regroup)
{
    m_grid->setRedraw(false);
    if (regroup && m_grid->Rows() > 0) {
        // The order of these calls matters. Both groupings come off, the lines are sorted by Item,
        // and then MealType is grouped before Course, which makes meal types level 1 and courses
        // level 2. rowKind(), rowIds() and drawHeading() rely on these levels.
        m_grid->setColumnIsGrouped(QStringLiteral("MealType"), false);
        m_grid->setColumnIsGrouped(QStringLiteral("Course"), false);
        m_grid->setColumnSortOrder(QStringLiteral("Item"), 1);
        m_grid->setColumnIsGrouped(QStringLiteral("MealType"), true);
        m_grid->setColumnIsGrouped(QStringLiteral("Course"), true);
    }
    for (int row = 1; row <= m_grid->Rows(); ++row) {
        if (m_grid->RowIsGroup(row))
            m_grid->setRowGroupingState(row, 2);
    }
    // Ends the pause in drawing that showLines() and addDefaultMealTypes() began.
    m_grid->setRedraw(true);
}

// ---- Reading rows ----------------------------------------------------------------------------

int MealPlanItemsGrid::rowKind(int row) const
{
    if (row <= 0)
        return NoRow;
    // The last row cannot be a heading, since a heading has lines under it. A number beyond the
    // last row also gives ItemRow, so check rowIds() as well before using the row: in a grid of 5
    // rows, rowKind(9) is ItemRow while rowIds(9) is empty.
    if (row >= m_grid->Rows())
        return ItemRow;
    if (m_grid->RowIsGroup(row))
        return m_grid->RowGroupingLevel(row) == 1 ? MealTypeRow : CourseRow;
    return ItemRow;
}

// The row in the result can differ from the one asked for. With a meal type heading in row 1, its
// course heading in row 2 and the first line in row 3, asking for 1, 2 or 3 gives row 3 each time.
MealPlanItemsGrid::RowIds MealPlanItemsGrid::rowIds(int row) const
{
    RowIds ids;
    if (row <= 0 || row > m_grid->Rows())
        return ids;
    // A heading stands for the first line under it.
    if (m_grid->ColumnIsGrouped(QStringLiteral("MealType")) && row < m_grid->Rows() &&
        m_grid->RowIsGroup(row))
        row += m_grid->RowGroupingLevel(row) == 1 ? 2 : 1;
    // The step down from a heading may have left the grid, so the range is checked a second time.
    if (row > m_grid->Rows())
        return ids;
    ids.row = row;
    ids.mealType = m_grid->CellItemData(row, QStringLiteral("MealTypeID"));
    ids.course = m_grid->CellItemData(row, QStringLiteral("CourseID"));
    ids.item = m_grid->CellItemData(row, QStringLiteral("ItemID"));
    return ids;
}

MealPlanItemsGrid::RowIds MealPlanItemsGrid::selectedIds() const
{
    // With a heading selected these are the IDs of its first line, so adding works from a heading
    // too.
    return rowIds(m_grid->SelectedRow());
}

int MealPlanItemsGrid::countCourseItems(qint32 mealType, qint32 course) const
{
    // Rows with an item ID of 0, such as placeholders, are not counted. The adding methods take
    // this count plus 1 as the order of a new line.
    int count = 0;
    for (int row = 1; row <= m_grid->Rows(); ++row) {
        if (!m_grid->RowIsGroup(row) &&
            m_grid->CellItemData(row, QStringLiteral("MealTypeID")) == mealType &&
            m_grid->CellItemData(row, QStringLiteral("CourseID")) == course &&
            m_grid->CellItemData(row, QStringLiteral("ItemID")) != 0)
            ++count;
    }
    return count;
}

double MealPlanItemsGrid::totalCost() const
{
    double total = 0;
    for (int row = 1; row <= m_grid->Rows(); ++row) {
        // Headings and rows that are not visible are left out of the sum.
        if (!m_grid->RowVisible(row) || m_grid->RowIsGroup(row))
            continue;
        const QVariant cost = m_grid->CellText(row, QStringLiteral("Cost"));
        // Blank or non-numeric cells add nothing: costs of 2.50, blank and 4.00 give 6.50.
        if (Vb::isNumeric(cost))
            total += Vb::CDbl(cost);
    }
    return total;
}

bool MealPlanItemsGrid::usesMealType(qint32 mealType) const
{
    // The -1 accepts whatever course the row has, so a meal type with nothing but its placeholder
    // counts as used.
    return findRow(mealType, -1) > 0;
}

bool MealPlanItemsGrid::usesCourse(qint32 mealType, qint32 course) const
{
    // A placeholder row of the course is enough here as well; no item is needed.
    return findRow(mealType, course) > 0;
}

// The first line row of the meal type (and course, item and kind where given, not -1).
int MealPlanItemsGrid::findRow(qint32 mealType, qint32 course, qint32 item, int type) const
{
    // Headings are passed over, so the result is a row that can be written to.
    for (int row = 1; row <= m_grid->Rows(); ++row) {
        if (m_grid->RowIsGroup(row) ||
            m_grid->CellItemData(row, QStringLiteral("MealTypeID")) != mealType)
            continue;
        // A 0 is a value to be matched, as placeholders have it; a negative number is what
        // switches a criterion off.
        if (course >= 0 && m_grid->CellItemData(row, QStringLiteral("CourseID")) != course)
            continue;
        if (item >= 0 && m_grid->CellItemData(row, QStringLiteral("ItemID")) != item)
            continue;
        if (type >= 0 && m_grid->CellItemData(row, QStringLiteral("Type")) != type)
            continue;
        return row;
    }
    // Rows count from 1, so 0 stands for not found.
    return 0;
}

// ---- Adding a line ----------------------------------------------------------------------------

// The file's own helpers (a named namespace keeps them apart in a unity build).
namespace MealPlanItemsGridParts {

constexpr int kListedNames = 10;
constexpr qint32 kMoreWord = 5022;

// Adds the name to the list of lines already present: one indented name a line, and after ten
// names the word for "more" once.
void noteSkipped(QString& skipped, const QString& name, const QString& more)
{
    // Each entry brings one tab, so splitting at tabs gives one piece more than there are names.
    // Nine names make 10 pieces and a tenth is still added; ten names make 11, and from then on
    // the word for "more" is added, once.
    const QString entry = QStringLiteral("\r\n\t");
    if (skipped.split(QLatin1Char('\t')).size() > kListedNames) {
        if (!skipped.contains(more))
            skipped += entry + more;
    } else if (!skipped.contains(name, Qt::CaseInsensitive)) {
        skipped += entry + name;
    }
}

} // namespace MealPlanItemsGridParts

using namespace MealPlanItemsGridParts;

// The row a new line of the selected course goes to; with no course selected, the first row of
// the requested meal type and course, when the grid shows that course. The row holds a line
// (a row is then added after it) or is the course's placeholder (it is then filled).
MealPlanItemsGrid::RowIds MealPlanItemsGrid::targetOf(qint32 mealTypeId, qint32 courseId) const
{
    RowIds target = selectedIds();
    // A course of 0 means that nothing is selected or that the selected meal type has no course
    // yet. If the requested course is not in the grid either, the course stays 0 and the adding
    // methods refuse.
    if (target.course == 0) {
        const int found = findRow(mealTypeId, courseId);
        if (found > 0)
            target = {found, mealTypeId, courseId, m_grid->CellItemData(found, "ItemID")};
    }
    return target;
}

// Adds a recipe, ingredient or wine to the grid and to the plan, and returns its row. The result
// is 0 when there is no plan, no target course or the item is there already; in the last case its
// name is noted in `skipped`. It does not regroup the grid itself.
int MealPlanItemsGrid::addLine(int lineType, QObject* item, QString& skipped,
                               const QVariant& quantity, qint32 unitId, const QString& displayText,
                               double cost, qint32 mealTypeId, qint32 courseId)
{
    TW3Lib::Application* application = m_library.application();
    const RowIds target = targetOf(mealTypeId, courseId);
    if (!application || !item || !m_plan || target.row <= 0 || target.course <= 0)
        return 0;
    std::unique_ptr<QObject> foundType(
        application->GetItem(TW3Lib::twItemType::MealType, target.mealType));
    std::unique_ptr<QObject> foundCourse(
        application->GetItem(TW3Lib::twItemType::Course, target.course));
    auto* mealType = qobject_cast<TW3Lib::MealType*>(foundType.get());
    auto* course = qobject_cast<TW3Lib::Course*>(foundCourse.get());
    if (!mealType || !course)
        return 0;
    // The kind is compared along with the ID, because IDs of different kinds can be equal: recipe
    // 7 and ingredient 7 may stand in the same course.
    if (findRow(target.mealType, target.course, idOf(item), lineType) > 0) {
        noteSkipped(skipped, nameOf(item), text(kMoreWord));
        return 0;
    }
    // A row that holds a line gets a new row beside it; a placeholder is filled.
    const int row = target.item > 0 ? m_grid->AddRow() : target.row;
    writeGroupCells(row, mealType->Name(), mealType->Order(), course->Name(), course->Order());
    // Counted before the item ID is written to the row, so the new line is not included: three
    // lines present give order 4, and a filled placeholder gives order 1.
    const int order = countCourseItems(target.mealType, target.course) + 1;
    m_grid->CellDetails(row, QStringLiteral("Item"), nameOf(item), kLeftCell, -1, -1, -1, nullptr,
                        0, -1, order);
    m_grid->CellDetails(row, QStringLiteral("Type"), text(typeText(lineType)), kLeftCell, -1, -1,
                        -1, nullptr, 0, -1, lineType);
    m_grid->CellDetails(row, QStringLiteral("Servings"), displayText, kLeftCell);
    m_grid->setCellText(row, QStringLiteral("Qty"), quantity);
    m_grid->CellDetails(row, QStringLiteral("UnitID"), QVariant(), kHiddenCell, -1, -1, -1, nullptr,
                        0, -1, unitId);
    m_grid->CellDetails(row, QStringLiteral("MealTypeID"), QVariant(), kHiddenCell, -1, -1, -1,
                        nullptr, 0, -1, mealType->ID());
    m_grid->CellDetails(row, QStringLiteral("CourseID"), QVariant(), kHiddenCell, -1, -1, -1,
                        nullptr, 0, -1, course->ID());
    m_grid->CellDetails(row, QStringLiteral("ItemID"), QVariant(), kHiddenCell, -1, -1, -1, nullptr,
                        0, -1, idOf(item));
    // The same meal type, course, quantity and order go to the plan, so that it matches the row
    // when it is saved.
    TW3Lib::MealPlanItems* lines = m_plan->Items();
    QString key;
    TW3Lib::MealPlanItem* line =
        lines ? lines->Add(mealType->ID(), course->ID(), lineType, idOf(item), quantity, unitId,
                           displayText, QString(), static_cast<qint16>(order), &key)
              : nullptr;
    if (line) {
        // A line removed earlier in this visit comes back as that line, under its own key.
        m_grid->setCellText(row, QStringLiteral("Key"), key.isEmpty() ? line->Key() : key);
        // A cost of 0 or less means none was given, and the line keeps its own. This must precede
        // writeFigures(), which reads the cost back from the line.
        if (cost > 0)
            line->setCost(cost);
        writeFigures(row, *line);
        m_grid->Refresh();
    }
    return row;
}

// Adds a header or a free text line, which has no item, quantity or unit. Unlike addLine(), it
// makes the plan's line first, so a line the plan refuses leaves no row behind. There is no check
// for duplicates: the same text may occur twice.
int MealPlanItemsGrid::addTextLine(bool header, const QString& lineText, qint32 mealTypeId,
                                   qint32 courseId)
{
    TW3Lib::Application* application = m_library.application();
    const RowIds target = targetOf(mealTypeId, courseId);
    TW3Lib::MealPlanItems* lines = m_plan ? m_plan->Items() : nullptr;
    if (!application || !lines || target.row <= 0 || target.course <= 0)
        return 0;
    std::unique_ptr<QObject> foundType(
        application->GetItem(TW3Lib::twItemType::MealType, target.mealType));
    std::unique_ptr<QObject> foundCourse(
        application->GetItem(TW3Lib::twItemType::Course, target.course));
    auto* mealType = qobject_cast<TW3Lib::MealType*>(foundType.get());
    auto* course = qobject_cast<TW3Lib::Course*>(foundCourse.get());
    if (!mealType || !course)
        return 0;
    const int lineType = header ? Header : Text;
    // The plan line takes the line's place in its course, as every other line does, so that
    // the plan opens again in the order shown.
    const int order = countCourseItems(target.mealType, target.course) + 1;
    QString key;
    TW3Lib::MealPlanItem* line =
        lines->Add(mealType->ID(), course->ID(), lineType, 0, QVariant(), 0, QString(), lineText,
                   static_cast<qint16>(order), &key);
    if (!line)
        return 0;
    // As for items: a target that holds a line gets a new row, a placeholder is overwritten.
    const int row = target.item > 0 ? m_grid->AddRow() : target.row;
    writeGroupCells(row, mealType->Name(), mealType->Order(), course->Name(), course->Order());
    QFont font = m_lineFont;
    font.setBold(header);
    // The text is read back from the plan's line, so the grid shows what the plan holds.
    m_grid->CellDetails(row, QStringLiteral("Item"), line->Text(), kLeftCell, -1, -1, -1, &font, 0,
                        -1, order);
    m_grid->CellDetails(row, QStringLiteral("Type"), QString(), kLeftCell, -1, -1, -1, nullptr, 0,
                        -1, lineType);
    m_grid->CellDetails(row, QStringLiteral("MealTypeID"), QVariant(), kHiddenCell, -1, -1, -1,
                        nullptr, 0, -1, mealType->ID());
    m_grid->CellDetails(row, QStringLiteral("CourseID"), QVariant(), kHiddenCell, -1, -1, -1,
                        nullptr, 0, -1, course->ID());
    m_grid->CellDetails(row, QStringLiteral("ItemID"), QVariant(), kHiddenCell, -1, -1, -1, nullptr,
                        0, -1, line->ItemID());
    // Blanked because such a line has no cost to show.
    m_grid->CellDetails(row, QStringLiteral("Cost"), QString(), kRightCell);
    m_grid->setCellText(row, QStringLiteral("Key"), key.isEmpty() ? line->Key() : key);
    return row;
}

// ---- Lines by key ----------------------------------------------------------------------------

QString MealPlanItemsGrid::keyOf(int row) const
{
    // Headings and row numbers outside the grid have no key. Callers take the empty string as "no
    // line".
    if (row <= 0 || row > m_grid->Rows() || m_grid->RowIsGroup(row))
        return QString();
    return Vb::CStr(m_grid->CellText(row, QStringLiteral("Key")));
}

TW3Lib::MealPlanItem* MealPlanItemsGrid::lineOf(int row) const
{
    const QString key = keyOf(row);
    TW3Lib::MealPlanItems* lines = m_plan ? m_plan->Items() : nullptr;
    // Null for headings, for placeholders, whose key is empty, and while no plan is set; callers
    // have to check.
    return lines && !key.isEmpty() ? lines->item(key) : nullptr;
}

int MealPlanItemsGrid::lineType(int row) const
{
    // 0 for a heading or a row outside the grid, the value typeText() gives no name to.
    if (row <= 0 || row > m_grid->Rows() || m_grid->RowIsGroup(row))
        return 0;
    return m_grid->CellItemData(row, QStringLiteral("Type"));
}

int MealPlanItemsGrid::rowOfKey(const QString& key) const
{
    // An empty key is refused before the search, as it would otherwise match the first
    // placeholder.
    for (int row = 1; !key.isEmpty() && row <= m_grid->Rows(); ++row) {
        if (!m_grid->RowIsGroup(row) && keyOf(row).compare(key, Qt::CaseInsensitive) == 0)
            return row;
    }
    return 0;
}

// The lines of a course in their order (by order value, then by place in the grid).
QList<int> MealPlanItemsGrid::courseRows(qint32 mealType, qint32 course) const
{
    QList<int> rows;
    for (int row = 1; row <= m_grid->Rows(); ++row) {
        if (!m_grid->RowIsGroup(row) &&
            m_grid->CellItemData(row, QStringLiteral("MealTypeID")) == mealType &&
            m_grid->CellItemData(row, QStringLiteral("CourseID")) == course &&
            m_grid->CellItemData(row, QStringLiteral("ItemID")) != 0)
            rows << row;
    }
    // Stable, so lines with equal order values keep their grid order: rows 4, 5 and 6 with orders
    // 2, 1 and 2 come out as 5, 4, 6.
    std::stable_sort(rows.begin(), rows.end(), [this](int left, int right) {
        return m_grid->CellItemData(left, QStringLiteral("Item")) <
               m_grid->CellItemData(right, QStringLiteral("Item"));
    });
    return rows;
}

// Keeps the two copies of the order value together: the item data the grid sorts by and the plan
// line's own. The plan's line is written just when the value differs.
void MealPlanItemsGrid::setOrder(int row, int order)
{
    m_grid->setCellItemData(row, QStringLiteral("Item"), order);
    TW3Lib::MealPlanItem* line = lineOf(row);
    if (line && line->Order() != order)
        line->setOrder(static_cast<qint16>(order));
}

// Numbers the lines of a course 1, 2, 3 and so on, first moving the placed line behind the other
// when both keys are found in it. With rows 3 to 6, placing row 6 after row 3 gives the sequence
// 3, 6, 4, 5, so row 6 gets order 2. The rows themselves stay where they are until the grid is
// sorted again.
void MealPlanItemsGrid::renumberCourse(qint32 mealType, qint32 course, const QString& placedKey,
                                       const QString& afterKey)
{
    QList<int> rows = courseRows(mealType, course);
    const int placed = rowOfKey(placedKey);
    const int after = rowOfKey(afterKey);
    if (placed > 0 && after > 0 && placed != after && rows.contains(placed) &&
        rows.contains(after)) {
        // Removed before the position is looked up, because taking it out can shift the place of
        // the line it follows.
        rows.removeOne(placed);
        rows.insert(rows.indexOf(after) + 1, placed);
    }
    for (int position = 0; position < rows.size(); ++position)
        setOrder(rows.at(position), position + 1);
}

int MealPlanItemsGrid::neighbourLine(int row, int direction) const
{
    // The direction is -1 for the line above and 1 for the line below. At the edge of the grid or
    // next to a heading there is no neighbour, and the result is 0.
    const int other = row + direction;
    if (row <= 0 || row > m_grid->Rows() || m_grid->RowIsGroup(row) || other < 1 ||
        other > m_grid->Rows() || m_grid->RowIsGroup(other))
        return 0;
    // The IDs are compared as well, since no headings separate the courses while the grid is
    // ungrouped. Placeholders, with item 0, do not take part.
    const RowIds ids = rowIds(row);
    const RowIds neighbour = rowIds(other);
    return ids.item != 0 && neighbour.item != 0 && neighbour.mealType == ids.mealType &&
                   neighbour.course == ids.course
               ? other
               : 0;
}

// Swaps a line with its neighbour in the same course and returns the row it now has, or 0 when it
// cannot move. The cells are exchanged in place, so the grid need not be regrouped.
int MealPlanItemsGrid::moveLine(int row, int direction)
{
    const RowIds ids = rowIds(row);
    // rowIds() answers for a heading with the row of its first line, so a differing row means that
    // no line was asked for.
    if (row <= 0 || ids.row != row || ids.item == 0 || m_grid->RowIsGroup(row))
        return 0;
    // Only the neighbouring line of the same course takes the line's place.
    const int other = neighbourLine(row, direction);
    if (other <= 0)
        return 0;
    // The swap leaves the order values with their places, so they have to differ first. Two lines
    // that both have order 0 become 1 and 2; without this the exchange would be lost at the next
    // sort.
    renumberCourse(ids.mealType, ids.course);
    const int itemColumn = m_grid->ColumnIndex(QStringLiteral("Item"));
    // Texts and item data change places in all columns, Key and the hidden IDs included, so each
    // row again describes one whole line.
    for (int column = 1; column <= m_grid->ColumnCount(); ++column) {
        const QVariant text = m_grid->CellText(row, column);
        m_grid->setCellText(row, column, m_grid->CellText(other, column));
        m_grid->setCellText(other, column, text);
        if (column == itemColumn)
            continue; // the order value stays with the place
        const qint32 data = m_grid->CellItemData(row, column);
        m_grid->setCellItemData(row, column, m_grid->CellItemData(other, column));
        m_grid->setCellItemData(other, column, data);
    }
    // The keys have moved by now, so setOrder() finds the line that has arrived in each row and
    // gives it the order of that place. The swap does not carry fonts along, so the bold type of a
    // header line is set anew.
    for (const int changed : {row, other}) {
        setOrder(changed, m_grid->CellItemData(changed, QStringLiteral("Item")));
        QFont font = m_lineFont;
        font.setBold(lineType(changed) == Header);
        m_grid->setCellFont(changed, QStringLiteral("Item"), &font);
    }
    return other;
}

// ---- Drawing ----------------------------------------------------------------------------------

void MealPlanItemsGrid::Draw(const GridCell& cell, QPainter* painter, int drawStage, int left,
                             int top, int right, int bottom, bool& skipDefault)
{
    // Other stages, such as backgrounds, are left to the grid.
    if (drawStage != StageContent)
        return;
    // skipDefault is set after the drawing has succeeded; if it throws, the flag stays as it was
    // and the grid draws the cell.
    Platform::guardCommand("meal plan grid cell", "the grid draws the cell itself", [&] {
        if (m_grid->RowIsGroup(cell.Row)) {
            drawHeading(cell, painter, left, top, right, bottom);
            skipDefault = true;
        } else if (cell.Column == m_grid->ColumnIndex(QStringLiteral("Cost"))) {
            // The grid's own text is the currency text already; it keeps a margin at the right.
            painter->setPen(m_grid->translateColour(cell.Selected ? m_grid->HighlightForeColor()
                                                                  : m_grid->ForeColor()));
            // Ends 10 pixels before the right edge, the same margin the headings use, so that
            // costs line up.
            painter->drawText(QRect(QPoint(left, top), QPoint(right - kCostMargin, bottom - 1)),
                              Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, cell.Text);
            skipDefault = true;
        }
    });
}

// Paints a group heading over the cell: the band, the selection if any, the name at the left and
// the group's cost at the right. Meal types (level 1) get the tinted band and a black line on top,
// courses the plain grid background.
void MealPlanItemsGrid::drawHeading(const GridCell& cell, QPainter* painter, int left, int top,
                                    int right, int bottom)
{
    const int level = m_grid->RowGroupingLevel(cell.Row);
    // Reaches beyond the cell on both sides, so that the left and right edges of the frame fall
    // outside it and the band looks continuous.
    QRect band(QPoint(-1, top - 1), QPoint(right + 20, bottom + 1));
    painter->fillRect(band, level == 1 ? colourOf(kMealTypeBand)
                                       : m_grid->translateColour(m_grid->BackColor()));
    painter->setPen(m_grid->translateColour(qint32(0x8000000F)));
    // Made one pixel smaller, because drawRect() with a one pixel pen paints one pixel further
    // right and down than the rectangle's size.
    painter->drawRect(band.adjusted(0, 0, -1, -1));
    if (level == 1) {
        painter->setPen(Qt::black);
        painter->drawLine(left, top, right, top);
    }
    QRect shown(QPoint(-1, top), QPoint(right + 20, bottom));
    // The right side is pulled back to the cell's edge so the outline is visible there: with right
    // at 400, the band runs to 420 but the selection ends at 400.
    if (cell.Selected) {
        shown.setRight(right);
        painter->fillRect(shown, colourOf(kHighlight));
        shown.setLeft(shown.left() + 1);
        painter->setPen(m_grid->translateColour(m_grid->SelectionOutlineColor()));
        painter->drawRect(shown.adjusted(0, 0, -1, -1));
    }
    painter->save();
    painter->setFont(m_groupFont);
    painter->setPen(m_grid->translateColour(m_grid->ForeColor()));
    shown.setLeft(left);
    painter->drawText(shown, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      QStringLiteral(" ") + cell.Text);
    // The heading has no IDs of its own; rowIds() takes them from the first line under it.
    const RowIds ids = rowIds(cell.Row);
    // The figure comes from the plan's lines and not from the rows, so it follows a change in the
    // plan at the next repaint. Without a plan it shows as a zero amount.
    double cost = 0;
    TW3Lib::MealPlanItems* lines = m_plan ? m_plan->Items() : nullptr;
    if (lines && level == 1)
        cost = lines->CostByMealTypeID(ids.mealType);
    else if (lines && level == 2)
        cost = lines->CostByCourseID(ids.mealType, ids.course);
    shown.setRight(right - kCostMargin);
    painter->drawText(shown, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                      QLocale().toCurrencyString(cost));
    // Gives back the font and pen the painter had before the texts, as the grid goes on using it
    // for other cells.
    painter->restore();
}
