// The editor's lines: editing a line or a heading, quantities, moving and removing lines, and
// how the item grid answers clicks and keys. Every line is reached through its key in the
// plan's lines, which its row keeps, so header and text lines are reached as the others.
#include "MealPlanLines.h"

#include "ListCommands.h"
#include "MealPlanDetailsForm.h"
#include "MealPlanEditing.h"
#include "PanelControl.h"

#include "LibraryContext.h"
#include "Parameters.h"
#include "RecordMode.h"
#include "basMenu.h"
#include "basPanels.h"

#include <Application.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <Conversion.h>
#include <FlatButton.h>
#include <LifeGuard.h>
#include <MealPlan.h>
#include <MealPlanItem.h>
#include <MealPlanItems.h>
#include <Swallowed.h>
#include <Variant.h>
#include <twEnums.h>
#include <vbalCommandBar.h>
#include <vbalGrid.h>

#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <memory>

using Platform::MessageAnswer;
using Platform::MessageRequest;

// The file's own helpers (a named namespace keeps them apart in a unity build).
namespace MealPlanLinesParts {

// The first two are the formats editServings writes a changed line's cells with: the servings text
// takes the left one and the cost the right one. The hidden one goes with the unit's id.
constexpr int kLineLeftCell = 0x8024;
constexpr int kLineRightCell = 0x8026;
constexpr int kLineHiddenCell = 0x40020;
constexpr int kDeleteKey = 46;
constexpr int kEnterKey = 13;
constexpr int kRightButton = 2;
constexpr qint32 kButtonFace = qint32(0x8000000F);
constexpr qint32 kAppWorkspace = qint32(0x8000000C);
// ChangeLineServings takes the first text for a quantity of exactly 1 and the second for any
// other, so 0.5 reads as a plural too.
constexpr qint32 kOneServing = 9212;
constexpr qint32 kServings = 9213;
constexpr qint32 kRemoveQuestion = 9180;
constexpr qint32 kRemoveAllQuestion = 9181;

// The number at the start of a quantity text, with "." as its decimal point; 0 for none.
double leadingQuantity(const QString& text)
{
    // Digits with an optional fraction, or a bare fraction, after any leading spaces: "2.5 cups"
    // gives 2.5 and ".5" gives 0.5. A sign is not accepted, so "-3" finds no number and gives 0.
    // The pattern is built once, on the first call.
    static const QRegularExpression number(QStringLiteral("^\\s*(\\d+(\\.\\d*)?|\\.\\d+)"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(1).toDouble() : 0;
}

// The name serves twice in editServings: it is the dialog's "For" value, and also the key under
// which the name of the thing edited is passed. Headings are decided first because they come with
// line type 0.
QString forKind(int kind, int lineType)
{
    if (kind == MealPlanItemsGrid::MealTypeRow)
        return QStringLiteral("MealType");
    if (kind == MealPlanItemsGrid::CourseRow)
        return QStringLiteral("Course");
    switch (lineType) {
    case MealPlanItemsGrid::Ingredient:
        return QStringLiteral("Ingredient");
    case MealPlanItemsGrid::Recipe:
        return QStringLiteral("Recipe");
    case MealPlanItemsGrid::Wine:
        return QStringLiteral("Wine");
    default:
        return QString(); // the dialog closes as cancelled
    }
}

} // namespace MealPlanLinesParts

using namespace MealPlanLinesParts;

// ---- Controls ---------------------------------------------------------------------------------

MealPlanLines::MealPlanLines(MealPlanEditing& editing) : m_editing(editing)
{
    using kvcmctl1::FlatButton;
    // The connections carry this object as their context, so Qt drops them when it is destroyed
    // and no handler runs on a dead object.
    vbalGrid* grid = form().grdItems;
    connect(form().cmdEdit, &FlatButton::Click, this, [this] { Edit(); });
    connect(form().cmdMoveUp, &FlatButton::Click, this, [this] { MoveLine(-1); });
    connect(form().cmdMoveDown, &FlatButton::Click, this, [this] { MoveLine(1); });
    connect(form().cmdRemove, &FlatButton::Click, this, [this] { RemoveLines(-1); });
    connect(grid, &vbalGrid::SelectionChange, this, [this](int row, int) { SelectLine(row); });
    // A double click goes by the state of the Edit button, as the Enter key does in gridKeyDown,
    // so a line that cannot be edited by the button cannot be edited this way either.
    connect(grid, &vbalGrid::DblClick, this, [this] {
        if (form().cmdEdit->Enabled())
            Edit();
    });
    connect(grid, &vbalGrid::KeyDown, this,
            [this](int* keyCode, int, bool*) { gridKeyDown(keyCode); });
    connect(grid, &vbalGrid::MouseDown, this,
            [this](int button, int, int x, int y, bool*) { pointAtRow(button, x, y); });
    // Headings stay open.
    connect(grid, &vbalGrid::GroupStateChange, this, [](int, int newState, bool* cancel) {
        // State 0 is the only one refused; a heading may still be opened.
        if (newState == 0 && cancel)
            *cancel = true;
    });
    // Painting runs inside the guard so that a failure here costs the marks and not the drawing of
    // the grid.
    connect(grid, &vbalGrid::AfterDraw, this, [this](QPainter* painter) {
        Platform::guardCommand("meal plan grid marks", "the grid shows without them",
                               [&] { paintGridMarks(painter); });
    });
    // The column is fitted here, and the flag is cleared so that the grid does not follow with its
    // own answer to the double click.
    connect(grid, &vbalGrid::ColumnDividerDblClick, this, [grid](int column, bool* doDefault) {
        grid->AutoWidthColumn(column);
        if (doDefault)
            *doDefault = false;
    });
}

MealPlanLines::~MealPlanLines() = default;

void MealPlanLines::declareCommands(Panels::ListCommands& commands)
{
    commands.add(QStringLiteral("popMealPlanItem_Edit"), [this] { Edit(); });
    commands.add(QStringLiteral("popMealPlanServings_Other"), [this] { Edit(); });
    // Scope -1 goes by the kind of the selected row. On a line this adds 1 to that line; on a meal
    // type or course heading it adds 1 to each quantity line under it.
    commands.add(QStringLiteral("popMealPlanServings_Increase"),
                 [this] { ChangeServings(-1, 1, 0, 0); });
    commands.add(QStringLiteral("popMealPlanServings_Decrease"),
                 [this] { ChangeServings(-1, -1, 0, 0); });
    commands.add(QStringLiteral("popMealPlanItem_Remove"), [this] { RemoveLines(-1); });
    // Scope 1 is given outright, so the whole meal type goes even when the selected row is a
    // single line in it.
    commands.add(QStringLiteral("popMealPlanRemoveAll_MealType"), [this] { RemoveLines(1); });
    commands.add(QStringLiteral("popMealPlanRemoveAll_MealPlan"), [this] { RemoveLines(-2); });
}

Panels::PanelControl& MealPlanLines::panel() const
{
    return m_editing.panel();
}

const MealPlanDetailsForm& MealPlanLines::form() const
{
    return m_editing.controls();
}

// ---- Editing ----------------------------------------------------------------------------------

void MealPlanLines::Edit()
{
    const int row = form().grdItems->SelectedRow();
    // No selected row, or no plan loaded: there is nothing to edit.
    if (row < 1 || !m_editing.plan())
        return;
    const int kind = m_editing.items().rowKind(row);
    // Only item rows are asked for a line type. A heading passes 0 and so takes the way of
    // editServings, which tells headings apart by their kind.
    const int lineType = kind == MealPlanItemsGrid::ItemRow ? m_editing.items().lineType(row) : 0;
    if (lineType == MealPlanItemsGrid::Header || lineType == MealPlanItemsGrid::Text)
        editText(row, lineType);
    else
        editServings(row, kind, lineType);
}

void MealPlanLines::editText(int row, int lineType)
{
    vbalGrid* grid = form().grdItems;
    // The key is taken before the dialog opens, because the row's number may no longer be right
    // when it closes.
    const QString key = m_editing.items().keyOf(row);
    // The panel's own parameters carry values both ways: they are filled before the form is raised
    // and hold its answer afterwards. Clearing them first keeps entries of an earlier form out.
    Parameters* bag = panel().OwnParameters();
    bag->Clear();
    bag->Add(QStringLiteral("Text"), Vb::CStr(grid->CellText(row, QStringLiteral("Item"))));
    bag->Add(QStringLiteral("Header"), lineType == MealPlanItemsGrid::Header);
    // The dialog runs the event loop, during which the panel can be closed and destroyed. The
    // guard has to exist before the form is raised.
    const Platform::LifeGuard guard(&panel());
    const bool answered =
        panel().raiseForm(QStringLiteral("FormHeaderText"), int(Panels::RecordEdit));
    // This test comes before anything of the panel or of this object is touched again. A cancelled
    // dialog also ends here and leaves the line as it was.
    if (!guard.yield() || !answered)
        return;
    const QString text =
        Vb::CStr(panel().OwnParameters()->valueOr(QStringLiteral("Text"), QString()));
    // The dialog served the event loop: the row is found again by its line's key.
    const int shown = m_editing.items().rowOfKey(key);
    // The cell and the plan's line are two separate stores of the same text, so both are written.
    if (shown > 0)
        grid->setCellText(shown, QStringLiteral("Item"), text);
    if (TW3Lib::MealPlanItem* line = m_editing.items().lineOf(shown)) {
        line->setText(text);
        line->setIsChanged(true); // the text alone does not mark the line
    }
    m_editing.markChanged();
}

void MealPlanLines::editServings(int row, int kind, int lineType)
{
    vbalGrid* grid = form().grdItems;
    // As in editText, the key outlives the dialog where the row number may not.
    const QString key = m_editing.items().keyOf(row);
    const QString what = forKind(kind, lineType);
    // Reads from the row as it stood before the dialog. It must not be used after raiseForm; from
    // there on the row is the one found by key.
    const auto cell = [grid, row](const char* column) {
        return grid->CellText(row, QLatin1String(column));
    };
    const QVariant cost = cell("Cost");
    Parameters* bag = panel().OwnParameters();
    bag->Clear();
    bag->Add(QStringLiteral("For"), what);
    bag->Add(QStringLiteral("Serves"), Vb::CStr(cell("Qty")));
    bag->Add(QStringLiteral("Unit"), grid->CellItemData(row, QStringLiteral("UnitID")));
    bag->Add(QStringLiteral("Display"), Vb::CStr(cell("Servings")));
    // An empty or non-numeric cost cell is passed as 0, so the conversion to a number cannot fail.
    bag->Add(QStringLiteral("Cost"), Vb::isNumeric(cost) ? Vb::CDbl(cost) : 0.0);
    bag->Add(QStringLiteral("Caller"), QStringLiteral("MealPlan"));
    bag->Add(QStringLiteral("MeasureSystem"), 1);
    // The name goes in under the key that "For" holds. A heading takes it from its own column and
    // a line from the item column: a recipe line gives For = "Recipe" and Recipe = the item's
    // text. Only an ingredient also passes its id.
    if (what == QLatin1String("MealType") || what == QLatin1String("Course")) {
        bag->Add(what, Vb::CStr(cell(what == QLatin1String("MealType") ? "MealType" : "Course")));
    } else if (what == QLatin1String("Ingredient")) {
        bag->Add(QStringLiteral("Ingredient"), Vb::CStr(cell("Item")));
        bag->Add(QStringLiteral("IngredientID"), grid->CellItemData(row, QStringLiteral("ItemID")));
    } else if (!what.isEmpty()) {
        bag->Add(what, Vb::CStr(cell("Item")));
    }
    const Platform::LifeGuard guard(&panel());
    const bool answered =
        panel().raiseForm(QStringLiteral("FormServings"), int(Panels::RecordEdit));
    if (!guard.yield() || !answered)
        return;
    bag = panel().OwnParameters();
    // An ingredient the dialog chose is the caller's to let go.
    std::unique_ptr<QObject> chosen;
    // Only an object without a parent is taken over, since Qt deletes a child with its parent and
    // a second owner would delete it twice. Once taken, it is released on every way out of this
    // method.
    if (bag->contains(QStringLiteral("Ingredient"))) {
        QObject* ingredient = bag->Item(QStringLiteral("Ingredient")).Value().value<QObject*>();
        if (ingredient && !ingredient->parent())
            chosen.reset(ingredient);
    }
    const QString serves = Vb::CStr(bag->valueOr(QStringLiteral("Serves"), QString()));
    // A heading has no quantity of its own: the number typed is set on the lines under it, through
    // scope 1 or 2 and mode -1. It is rounded to a whole number, halves to the even one, so "2.5"
    // sets 2 and "3.5" sets 4. Text without a number gives 0, which ChangeLineServings turns into
    // 1.
    if (kind == MealPlanItemsGrid::MealTypeRow || kind == MealPlanItemsGrid::CourseRow) {
        const int amount = static_cast<int>(Vb::roundHalfEven(leadingQuantity(serves)));
        ChangeServings(kind == MealPlanItemsGrid::MealTypeRow ? 1 : 2, amount, -1, 0);
        return;
    }
    const int shown = m_editing.items().rowOfKey(key);
    // The line went away while the dialog was open, so its answer has nowhere to go.
    if (shown <= 0)
        return;
    const double newCost = Vb::CDbl(bag->valueOr(QStringLiteral("Cost"), 0.0));
    const qint32 unit = Vb::CLng(bag->valueOr(QStringLiteral("Unit"), 0));
    const QString display = Vb::CStr(bag->valueOr(QStringLiteral("Display"), QString()));
    grid->CellDetails(shown, QStringLiteral("Servings"), display, kLineLeftCell);
    grid->setCellText(shown, QStringLiteral("Qty"), serves);
    // The unit's id travels as the cell's item data, the last argument; that is where this method
    // and ChangeLineServings read it. The cell's text is handed back unchanged.
    grid->CellDetails(shown, QStringLiteral("UnitID"), grid->CellText(shown, "UnitID"),
                      kLineHiddenCell, -1, -1, -1, nullptr, 0, -1, unit);
    grid->CellDetails(shown, QStringLiteral("Cost"), newCost, kLineRightCell);
    // The grid's cells are only the display; the plan's line has to receive the same four values
    // or they would be lost with the grid.
    if (TW3Lib::MealPlanItem* line = m_editing.items().lineOf(shown)) {
        line->setServings(serves);
        line->setUnitID(unit);
        line->setDisplayAs(display);
        line->setCost(newCost); // the cost typed in the dialog stands
    }
    // The total is worked out again because the cost may have changed here. ChangeServings needs
    // no such step, as it leaves costs alone.
    m_editing.updateTotalCost();
    m_editing.items().regroupItems(true);
    m_editing.markChanged();
}

void MealPlanLines::ChangeServings(int scope, int amount, int mode, int row)
{
    vbalGrid* grid = form().grdItems;
    // Row 0 stands for the selected row, and only then does this method switch the redraw off and
    // on. A caller that names a row keeps control of the redraw itself.
    const int at = row == 0 ? grid->SelectedRow() : row;
    if (row == 0)
        grid->setRedraw(false);
    // The row kinds have the same numbers as the scopes, so the kind can be used directly: 1 a
    // meal type, 2 a course, 3 a line.
    if (scope == -1)
        scope = m_editing.items().rowKind(at);
    const MealPlanItemsGrid::RowIds ids = m_editing.items().rowIds(at);
    if (at > 0) {
        if (scope == 3) {
            ChangeLineServings(ids.row, amount, mode);
        } else if (scope == 1 || scope == 2 || scope == -2) {
            for (int each = grid->Rows(); each >= 1; --each) {
                // Heading rows stand among the others but hold no line.
                if (grid->RowIsGroup(each))
                    continue;
                const bool sameType = grid->CellItemData(each, "MealTypeID") == ids.mealType;
                const bool sameCourse = grid->CellItemData(each, "CourseID") == ids.course;
                // A course is matched only within its meal type, since the same course can appear
                // under several. With scope 2 on meal type 1 and course 3, a row of (1, 3)
                // changes, while (1, 4) and (2, 3) stay.
                if (scope == -2 || (sameType && (scope == 1 || sameCourse)))
                    ChangeLineServings(each, amount, mode);
            }
        }
        m_editing.markChanged();
    }
    if (row == 0)
        grid->setRedraw(true);
}

void MealPlanLines::ChangeLineServings(int row, double amount, int mode)
{
    vbalGrid* grid = form().grdItems;
    // Rows outside the grid and headings are refused here, so callers may pass a row without
    // checking it.
    if (row <= 0 || row > grid->Rows() || grid->RowIsGroup(row))
        return;
    const int lineType = m_editing.items().lineType(row);
    // Header and text lines have no quantity.
    if (lineType == MealPlanItemsGrid::Header || lineType == MealPlanItemsGrid::Text)
        return;
    // The old quantity comes from the Qty cell and not from the servings text, which is written
    // for display.
    const double old = leadingQuantity(Vb::CStr(grid->CellText(row, QStringLiteral("Qty"))));
    double quantity = mode == -1 ? amount : old + amount;
    // A line never ends at exactly 0: decreasing a quantity of 1 gives 1 - 1 = 0, which becomes 1
    // again, and so does setting 0.
    if (quantity == 0)
        quantity = 1;
    QString word;
    const qint32 unitId = grid->CellItemData(row, QStringLiteral("UnitID"));
    TW3Lib::Application* application = panel().library().application();
    // Without a unit the quantity counts servings, and the word comes from the panel's texts. With
    // one, the unit's own abbreviation or plural is used.
    if (unitId < 1) {
        word = panel().services().text(quantity == 1 ? kOneServing : kServings);
    } else if (application) {
        // The object that GetItem returns is owned here and deleted at the end of this block; the
        // word is copied out of it before that.
        std::unique_ptr<QObject> found(
            application->GetItem(TW3Lib::twItemType::Conversion, unitId));
        // The cast gives null for a missing unit as well as for an object of another type, and the
        // word then stays empty.
        if (auto* unit = qobject_cast<TW3Lib::Conversion*>(found.get()))
            word = quantity == 1 ? unit->Abbr() : unit->Plural();
    }
    // The number is written in the default locale, so 2.5 can show as "2,5". The Qty cell gets the
    // number itself.
    const QString display = QLocale().toString(quantity) + QLatin1Char(' ') + word;
    grid->setCellText(row, QStringLiteral("Qty"), quantity);
    grid->setCellText(row, QStringLiteral("Servings"), display);
    grid->Refresh();
    // Costs stay as they are; an empty course row has no line.
    if (TW3Lib::MealPlanItem* line = m_editing.items().lineOf(row)) {
        line->setServings(quantity);
        line->setDisplayAs(display);
        m_editing.markChanged();
    }
}

// ---- Moving and removing ------------------------------------------------------------------------

void MealPlanLines::MoveLine(int direction)
{
    vbalGrid* grid = form().grdItems;
    const int row = grid->SelectedRow();
    if (row <= 0)
        return;
    // Redraw is held off so that the steps of the move do not flicker.
    grid->setRedraw(false);
    // Stays 0 if the move fails inside the guard, so a failed move and a refused one leave by the
    // same return below.
    int moved = 0;
    Platform::guardCommand("move a meal plan line", "the lines stay where they were",
                           [&] { moved = m_editing.items().moveLine(row, direction); });
    // Switched on again before the return, or the grid would stay frozen when nothing moved.
    grid->setRedraw(true);
    if (moved <= 0)
        return;
    // The selection follows the line, so that pressing the button again moves the same line
    // further.
    grid->setSelectedRow(moved);
    m_editing.updateCommands();
    m_editing.markChanged();
}

void MealPlanLines::RemoveLines(int scope)
{
    const Platform::LifeGuard guard(&panel());
    if (!guard.yield())
        return;
    vbalGrid* grid = form().grdItems;
    const int selected = grid->SelectedRow();
    // As in ChangeServings, the row's kind is used as the scope.
    if (scope == -1)
        scope = m_editing.items().rowKind(selected);
    const MealPlanItemsGrid::RowIds ids = m_editing.items().rowIds(selected);
    // Removing everything needs no selected row. The other scopes need one, since it says which
    // meal type, course or line is meant.
    if ((ids.row > 0 && scope > 0) || scope == -2) {
        // The question names what will go: the meal type, the course or the item shown in the
        // selected row.
        const char* column = scope == 1 ? "MealType" : scope == 2 ? "Course" : "Item";
        const QString name = ids.row > 0 ? Vb::CStr(grid->CellText(ids.row, column)) : QString();
        const MessageAnswer answer =
            scope == -2 ? panel().services().ask(kRemoveAllQuestion, MessageRequest::Buttons::YesNo,
                                                 MessageRequest::Icon::Question)
                        : panel().services().askText(panel().services().text(kRemoveQuestion, name),
                                                     MessageRequest::Buttons::YesNo,
                                                     MessageRequest::Icon::Question);
        // The question waits for the user, and the panel can be gone by the time it is answered.
        if (!guard.alive())
            return;
        if (answer == MessageAnswer::Yes) {
            grid->setRedraw(false);
            Platform::guardCommand("remove meal plan lines", "what was removed stays removed", [&] {
                removeRows(scope, ids, m_editing.items().keyOf(ids.row));
            });
            // These steps run also when the removal broke off halfway: the total and the headings
            // then follow from the lines that are left.
            m_editing.updateTotalCost();
            m_editing.items().regroupItems(true);
            m_editing.markChanged();
        }
    }
    // Reached after a "No" as well, where the redraw was never switched off and this changes
    // nothing.
    grid->setRedraw(true);
    m_editing.updateCommands();
}

// Removes the rows and the plan's lines of the scope; a meal type or course left without rows
// keeps an empty row, so that it stays in view.
void MealPlanLines::removeRows(int scope, const MealPlanItemsGrid::RowIds& ids, const QString& key)
{
    vbalGrid* grid = form().grdItems;
    // Without a plan the rows are still removed and the steps on the plan's lines are passed over.
    TW3Lib::MealPlanItems* lines = m_editing.plan() ? m_editing.plan()->Items() : nullptr;
    // Headings are rebuilt afterwards: the rows are worked on ungrouped.
    grid->setColumnIsGrouped(QStringLiteral("MealType"), false);
    grid->setColumnIsGrouped(QStringLiteral("Course"), false);
    // Counts down because removing a row moves the later ones up: going upwards, removing row 2
    // would bring row 3 into its place and the loop would step over it.
    const auto removeWhere = [grid](auto matches) {
        for (int row = grid->Rows(); row >= 1; --row) {
            if (matches(row))
                grid->RemoveRow(row);
        }
    };
    const auto ofType = [grid, &ids](int row) {
        return grid->CellItemData(row, QStringLiteral("MealTypeID")) == ids.mealType;
    };
    const auto ofCourse = [grid, &ids, ofType](int row) {
        return ofType(row) && grid->CellItemData(row, QStringLiteral("CourseID")) == ids.course;
    };
    if (scope == -2) {
        removeWhere([](int) { return true; });
        // Counts down for the same reason as the rows, here by position in the plan.
        for (int position = lines ? lines->Count() : 0; position >= 1; --position)
            lines->Remove(position);
        return;
    }
    if (scope == 1) {
        removeWhere(ofType);
        if (lines)
            lines->RemoveByMealTypeID(ids.mealType);
        // The meal type itself was to go, so no empty row is put back for it. Only scopes 2 and 3
        // reach the steps at the end.
        return;
    }
    if (scope == 2) {
        removeWhere(ofCourse);
        if (lines)
            lines->RemoveByCourseID(ids.mealType, ids.course);
    } else if (scope == 3) {
        // Found by key, because taking the headings away has changed the row numbers the caller
        // saw.
        const int row = m_editing.items().rowOfKey(key);
        if (row <= 0)
            return; // a placeholder holds no line
        grid->RemoveRow(row);
        if (lines && !key.isEmpty())
            lines->Remove(key);
    }
    // This comes before the course step, which needs at least one row of the meal type to select.
    if (!m_editing.items().usesMealType(ids.mealType))
        m_editing.items().addMealType(ids.mealType, false);
    // Only for a single line: with scope 2 the course was meant to disappear, so it gets no empty
    // row.
    if (scope == 3 && !m_editing.items().usesCourse(ids.mealType, ids.course)) {
        // The empty course row belongs to the removed line's meal type.
        for (int row = 1; row <= grid->Rows(); ++row) {
            if (ofType(row)) {
                // addCourse is told only the course; the selected row supplies the meal type.
                grid->setSelectedRow(row);
                break;
            }
        }
        m_editing.items().addCourse(ids.course, false);
    }
}

// ---- The grid's clicks, keys and marks ----------------------------------------------------------

void MealPlanLines::SelectLine(int row)
{
    m_editing.updateCommands();
    // The former record is deleted here, so a pointer from selectedLineRecord is good only until
    // the next selection. Rows that load no record leave it null.
    m_selectedLineRecord.reset();
    TW3Lib::Application* application = panel().library().application();
    const int lineType = m_editing.items().rowKind(row) == MealPlanItemsGrid::ItemRow && row > 0
                             ? m_editing.items().lineType(row)
                             : 0;
    // The row is checked against the grid's range before its data is read; without a valid row the
    // id is 0 and no record is loaded.
    const qint32 itemId = row > 0 && row <= form().grdItems->Rows()
                              ? form().grdItems->CellItemData(row, "ItemID")
                              : 0;
    if (application && itemId > 0) {
        if (lineType == MealPlanItemsGrid::Ingredient)
            m_selectedLineRecord.reset(
                application->GetItem(TW3Lib::twItemType::Ingredient, itemId));
        else if (lineType == MealPlanItemsGrid::Recipe)
            m_selectedLineRecord.reset(application->GetItem(TW3Lib::twItemType::Recipe, itemId));
        else if (lineType == MealPlanItemsGrid::Wine)
            m_selectedLineRecord.reset(application->GetItem(TW3Lib::twItemType::Wine, itemId));
    }
    vbalCommandBar* menu = panel().services().hostMenu();
    CommandBarButton* details =
        menu ? menu->Buttons()->Item(QStringLiteral("popMealPlanItem_Details")) : nullptr;
    CommandBarButton* ingredients =
        menu ? menu->Buttons()->Item(QStringLiteral("popMealPlanItem_Ingredients")) : nullptr;
    if (details && !m_selectedLineRecord)
        details->setEnabled(false); // no record to go to
    if (!m_selectedLineRecord)
        return;
    // The nutrients are read as a property by name, so any kind of record can offer them. One that
    // has none gives null, and no nutrition help is raised.
    if (QObject* nutrients = m_selectedLineRecord->property("Nutrients").value<QObject*>())
        emit panel().Help(QStringLiteral("NutritionInfo"), -1, nutrients,
                          QStringLiteral("pnlMealPlans"));
    // An ingredient gets its own caption for the details entry, and the ingredients entry is
    // hidden for it; recipes and wines show it.
    const bool ingredient = lineType == MealPlanItemsGrid::Ingredient;
    if (details)
        details->setCaption(panel().services().text(ingredient ? 1031 : 5035));
    if (ingredients)
        ingredients->setVisible(!ingredient);
}

void MealPlanLines::gridKeyDown(int* keyCode)
{
    if (!keyCode || form().grdItems->SelectedRow() <= 0)
        return;
    // The key is marked as used up before the command runs, because the command opens a question
    // or dialog and the pointer should not be touched after that. Both keys count only while their
    // button is enabled.
    if (*keyCode == kDeleteKey && form().cmdRemove->Enabled()) {
        *keyCode = 0;
        RemoveLines(-1);
    } else if (*keyCode == kEnterKey && form().cmdEdit->Enabled()) {
        *keyCode = 0;
        Edit();
    }
}

void MealPlanLines::pointAtRow(int button, int x, int y)
{
    vbalGrid* grid = form().grdItems;
    const int scale = grid->ScaleMode();
    int row = 0;
    int column = 0;
    // The point arrives in the grid's scale and is turned into pixels first. Outside the rows the
    // row stays 0 and the selection is kept.
    grid->CellFromPoint(qRound(grid->ScaleX(x, scale, vbalGrid::Pixels)),
                        qRound(grid->ScaleY(y, scale, vbalGrid::Pixels)), row, column);
    if (row > 0) {
        if (grid->SelectedRow() != row)
            grid->setSelectedRow(row);
        // Called directly so that a click on the row already selected also loads its record and
        // sets the menu entries.
        SelectLine(row);
    }
    if (button != kRightButton)
        return;
    // By now the row under the pointer is selected, so the popup's commands act on the row that
    // was clicked.
    m_editing.updateCommands();
    Panels::basMenu::ShowPopupAt(grid, panel().services().hostMenu(), x, y,
                                 QStringLiteral("popMealPlanItem"));
}

// The header's corner, and two lines that mark where the cost column begins.
void MealPlanLines::paintGridMarks(QPainter* painter)
{
    vbalGrid* grid = form().grdItems;
    if (!painter)
        return;
    // The corner takes no room from the first header that shows a text.
    int corner = 40;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // The corner is 40 pixels wide at most: an item column starting at 24 narrows it to 24, one
    // starting at 120 leaves it at 40. A column without width is not counted.
    if (grid->Rows() > 0 &&
        grid->CellBoundary(1, QStringLiteral("Item"), left, top, width, height) && width > 0)
        corner = qMin(corner, left);
    // The left edge can be 0 or less, as when the grid is scrolled sideways; then there is no
    // corner to paint.
    if (corner > 0) {
        painter->fillRect(0, 0, corner, 16, grid->translateColour(kButtonFace));
        painter->fillRect(0, 16, corner, 1, grid->translateColour(kAppWorkspace));
        painter->fillRect(0, 17, corner, 1, Qt::white);
    }
    if (grid->Rows() == 0)
        return;
    // The boundary has to be asked of a row that exists: with two rows, row 2 is used instead of
    // row 3.
    const int markRow = qMin(3, grid->Rows());
    if (!grid->CellBoundary(markRow, QStringLiteral("Cost"), left, top, width, height))
        return;
    painter->setPen(grid->translateColour(kButtonFace));
    // With the cost column starting at 300, the lines stand at 298 and 301, over the grid's whole
    // height.
    for (const int x : {left - 2, left + 1})
        painter->drawLine(x, 0, x, grid->height());
}
