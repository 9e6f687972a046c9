// The editor's commands: their enabled states, the add menu's meal types and courses, adding
// lines, printing and the small commands of the fields.
#include "MealPlanDetails.h"

#include "LibraryContext.h"
#include "Parameters.h"
#include "RecordMode.h"
#include "TemplateChooser.h"
#include "TypeAheadCombo.h"
#include "basPanels.h"

#include <Application.h>
#include <Category.h>
#include <CommandBar.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <CommandBars.h>
#include <ExplorerBar.h>
#include <ExplorerBarItem.h>
#include <ExplorerBarItems.h>
#include <ExplorerBars.h>
#include <FlatButton.h>
#include <LifeGuard.h>
#include <ListRows.h>
#include <MealPlan.h>
#include <Results.h>
#include <Search.h>
#include <Swallowed.h>
#include <Variant.h>
#include <VbControls.h>
#include <twEnums.h>
#include <vbalCommandBar.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <memory>

using Platform::MessageAnswer;
using Platform::MessageRequest;
using TW3Lib::MealPlan;

// The file's own helpers (a named namespace keeps them apart in a unity build).
namespace MealPlanDetailsCommandParts {

// Caps the visible entries of each add submenu; UpdateAddMenu hides the unused entries beyond it,
// and its "More" entry still leads to the rest.
constexpr int kShownGroupEntries = 20;
// "This meal type has no course yet…": why the add commands wait.
constexpr int kCourseNeededHint = 47269;

// Accepts null, so callers can pass the result of a key lookup straight in: a button the host menu
// does not have is passed over.
void enableButton(CommandBarButton* button, bool enabled)
{
    if (button)
        button->setEnabled(enabled);
}

void showButton(CommandBarButton* button, bool visible)
{
    if (button)
        button->setVisible(visible);
}

} // namespace MealPlanDetailsCommandParts

using namespace MealPlanDetailsCommandParts;

// ---- Command states ---------------------------------------------------------------------------

void MealPlanDetails::UpdateCommands()
{
    // A plan without a positive id has nothing stored to delete, so the task stays off for it and
    // when there is no plan.
    if (ExplorerBar* common = m_form.expTasks->Bars()->Item(QStringLiteral("barCommon"))) {
        if (ExplorerBarItem* remove = common->Items()->Item(QStringLiteral("itmDelete")))
            remove->setEnabled(plan() && plan()->ID() > 0);
    }
    // Everything below follows from the one selected row: its kind (meal type heading, course
    // heading or line) and the ids it belongs to. This has to run again after each change of lines
    // or selection, or the buttons describe the earlier state.
    const int selected = m_form.grdItems->SelectedRow();
    const int kind = m_items.rowKind(selected);
    const MealPlanItemsGrid::RowIds ids = m_items.rowIds(selected);
    // Stays 0 for headings and for no selection, so that textLine below is false for them and they
    // take the menu's else branch.
    const int type = kind == MealPlanItemsGrid::ItemRow && ids.row > 0
                         ? m_form.grdItems->CellItemData(ids.row, QStringLiteral("Type"))
                         : 0;
    const bool line = kind == MealPlanItemsGrid::ItemRow && ids.item > 0;
    // Each kind of row is judged by the id of its own level: a meal type heading needs a meal type
    // id, a course heading a course id, a line an item id. A row of no known kind is not
    // removable.
    bool removable = false;
    if (kind == MealPlanItemsGrid::MealTypeRow)
        removable = ids.mealType > 0;
    else if (kind == MealPlanItemsGrid::CourseRow)
        removable = ids.course > 0;
    else if (kind == MealPlanItemsGrid::ItemRow)
        removable = ids.item > 0;
    const bool textLine = type == MealPlanItemsGrid::Header || type == MealPlanItemsGrid::Text;
    m_form.cmdRemove->setEnabledProperty(removable);
    m_form.cmdEdit->setEnabledProperty(line);
    m_form.cmdInsert->setEnabledProperty(line);
    m_form.cmdRemoveAll->setEnabledProperty(m_form.grdItems->Rows() > 1);
    // A move swaps with the neighbouring line of the course, whatever gaps the order has.
    m_form.cmdMoveUp->setEnabledProperty(line && m_items.neighbourLine(ids.row, -1) > 0);
    m_form.cmdMoveDown->setEnabledProperty(line && m_items.neighbourLine(ids.row, 1) > 0);
    // Tests the item id and not `line`, so a course heading row that carries an item id enables it
    // too, while edit and insert need a real line. Header and text lines have no servings.
    m_form.cmdServings->setEnabledProperty(ids.item > 0 && !textLine);
    // The panel's own buttons are set by now, so they are right even when there is no host menu.
    // The helpers called further down rely on this check.
    vbalCommandBar* menu = services().hostMenu();
    if (!menu)
        return;
    CommandBarButtons* buttons = menu->Buttons();
    const auto button = [buttons](const char* key) { return buttons->Item(QLatin1String(key)); };
    // A header or text line has no record behind it to show, so the details entry and its
    // separator go and editing the text remains.
    if (textLine) {
        showButton(button("popMealPlanItem_Details"), false);
        showButton(button("popMealPlanItem_Sep1"), false);
        enableButton(button("popMealPlanItem_Edit"), line);
        showButton(button("popMealPlanItem_Edit"), line);
        showButton(button("popMealPlanItem_Ingredients"), false);
    } else {
        enableButton(button("popMealPlanItem_Details"), line);
        showButton(button("popMealPlanItem_Details"), kind == MealPlanItemsGrid::ItemRow);
        enableButton(button("popMealPlanItem_Ingredients"), ids.item > 0 && type == 2);
        // Offered on a course heading only, and only when that row also carries an item id.
        enableButton(button("popMealPlanItem_SuggestWine"),
                     kind == MealPlanItemsGrid::CourseRow && ids.item > 0);
        showButton(button("popMealPlanItem_Sep1"), kind == MealPlanItemsGrid::ItemRow);
        enableButton(button("popMealPlanItem_Edit"), line);
        showButton(button("popMealPlanItem_Edit"), kind == MealPlanItemsGrid::ItemRow);
        enableButton(button("popMealPlanItem_Remove"), removable);
    }
    enableButton(button("popMealPlanItem_Insert"), line);
    enableButton(button("popMealPlanItem_Servings"), ids.item > 0 && !textLine);
    // Both menus use the same entry names after their prefix, for instance "popMealPlanAdd_Wine"
    // and "popMealPlanInsert_Wine", so one pass keeps them in step.
    for (const char* prefix : {"popMealPlanAdd_", "popMealPlanInsert_"}) {
        const QString start = QLatin1String(prefix);
        // A line is stored under a course, so without a course id none of these can be used.
        for (const char* entry : {"Ingredient", "Favorite", "Other", "Wine", "Header", "Text"})
            enableButton(buttons->Item(start + QLatin1String(entry)), ids.course > 0);
        // On a meal type heading the record entries disappear together with their separators.
        // Header and Text are not in the lists below: they are only disabled there.
        const bool ingredient = kind != MealPlanItemsGrid::MealTypeRow;
        showButton(buttons->Item(start + QStringLiteral("Ingredient")), ingredient);
        for (const char* entry : {"Favorite", "Other", "Wine", "Sep4", "Sep1", "Sep3"})
            showButton(buttons->Item(start + QLatin1String(entry)), ingredient);
    }
    enableButton(button("popMealPlanAdd_Course"), ids.mealType > 0);
    hintCourseNeeded(ids);
    updateRemoveAllCaption(ids);
    UpdateAddMenu(QStringLiteral("Course"));
    UpdateAddMenu(QStringLiteral("MealType"));
}

// Tells the user why the add entries are disabled when a meal type is selected that has no course.
// UpdateCommands runs often, so the status text is sent only when the need changes: once when it
// arises, and once as an empty text when it ends. Otherwise each update would overwrite whatever
// else the status shows.
void MealPlanDetails::hintCourseNeeded(const MealPlanItemsGrid::RowIds& ids)
{
    const bool needed = ids.mealType > 0 && ids.course <= 0;
    if (needed == m_courseHintShown)
        return;
    m_courseHintShown = needed;
    emit Stat(needed ? services().text(kCourseNeededHint) : QString(), -1);
}

// Puts the selected meal type's name in the caption, so the user sees what would be emptied. It
// uses the host menu without testing it, so it may be called only after the caller has found one,
// as UpdateCommands does.
void MealPlanDetails::updateRemoveAllCaption(const MealPlanItemsGrid::RowIds& ids)
{
    CommandBarButton* mealType =
        services().hostMenu()->Buttons()->Item(QStringLiteral("popMealPlanRemoveAll_MealType"));
    if (!mealType)
        return;
    // With no meal type selected there is no name to fill in, so a general caption is used and the
    // entry is disabled.
    if (ids.mealType < 1) {
        mealType->setCaption(services().text(9200));
        mealType->setEnabled(false);
    } else {
        mealType->setCaption(services().text(
            9193, Vb::CStr(m_form.grdItems->CellText(ids.row, QStringLiteral("MealType")))));
        mealType->setEnabled(true);
    }
}

// The add menu offers the meal types (or the courses of the selected meal type) the grid does
// not use yet, at most twenty; with none, its placeholder says so.
void MealPlanDetails::UpdateAddMenu(const QString& kind)
{
    vbalCommandBar* menu = services().hostMenu();
    TW3Lib::Application* application = library().application();
    if (!menu || !application)
        return;
    // Any kind other than "MealType" is treated as courses. The text also forms the keys below, so
    // it must match the menu's spelling exactly.
    const bool mealTypes = kind == QLatin1String("MealType");
    const MealPlanItemsGrid::RowIds ids = m_items.selectedIds();
    const QString barKey = QStringLiteral("popMealPlanAdd_") + kind;
    CommandBarButton* placeholder = menu->Buttons()->Item(barKey + QStringLiteral("_0"));
    TW3Lib::Results* list = mealTypes ? application->MealTypes() : application->Courses();
    // First answer, from the application's list alone; the loop can still bring the placeholder
    // back when the list has entries but all of them are in use.
    showButton(placeholder, !list || list->Count() == 0);
    enableButton(placeholder, false);
    CommandBar* bar = menu->CommandBars()->Item(barKey);
    int shown = 0;
    for (int position = 1; bar && position <= bar->Buttons()->Count(); ++position) {
        CommandBarButton* entry = bar->Buttons()->Item(position);
        // The tag marks the entries that stand for a meal type or course; other buttons of the bar
        // keep their state.
        if (!entry || entry->Tag() != kind)
            continue;
        // A meal type counts as used anywhere in the grid, a course only within the selected meal
        // type, so the same course can be offered again under another one.
        const bool used = mealTypes ? m_items.usesMealType(entry->ItemData())
                                    : m_items.usesCourse(ids.mealType, entry->ItemData());
        // Used entries do not count towards the cap, and `shown` goes on counting past it. With 23
        // unused entries the first 20 are visible, the last 3 are hidden and `shown` ends at 23.
        const bool visible = !used && shown < kShownGroupEntries;
        if (!used)
            ++shown;
        entry->setVisible(visible);
    }
    // Also reached when the bar itself was not found, since the loop then never runs.
    if (shown == 0 && placeholder) {
        placeholder->setVisible(true);
        placeholder->setEnabled(false);
        placeholder->setCaption(services().text(9210));
    }
    // Gives keys such as "popMealTypes_Sep1" and "popCourses_More". Both entries go when nothing
    // is left to add.
    const QString prefix = QStringLiteral("pop") + kind + QStringLiteral("s_");
    showButton(menu->Buttons()->Item(prefix + QStringLiteral("Sep1")), shown > 0);
    showButton(menu->Buttons()->Item(prefix + QStringLiteral("More")), shown > 0);
}

// ---- Meal types and courses ---------------------------------------------------------------------

void MealPlanDetails::addGroup(bool mealType, qint32 id, bool last)
{
    // `last` marks the end of a batch and is handed on to the grid as well.
    const bool added = mealType ? m_items.addMealType(id, last) : m_items.addCourse(id, last);
    if (!added)
        return;
    setIsChanged(true);
    // Refreshing the menus walks all their entries, so a batch does it once, after its last group.
    if (last)
        UpdateCommands();
}

// Adds several groups at once from a dialog, which gets the grid to read and answers with one id
// per parameter. An empty answer changes nothing.
void MealPlanDetails::SelectMoreGroups(bool mealTypes)
{
    Parameters* bag = OwnParameters();
    bag->Clear();
    bag->Add(QStringLiteral("Caller"),
             mealTypes ? QStringLiteral("MealType") : QStringLiteral("Course"));
    bag->Add(QStringLiteral("Grid"), QVariant::fromValue<QObject*>(m_form.grdItems));
    const Platform::LifeGuard guard(this);
    const bool answered = raiseForm(QStringLiteral("FormSelectMealTypeCourse"));
    // The panel may be gone once the dialog closes, so no member is touched before the guard has
    // answered.
    if (!guard.yield() || !answered)
        return;
    bag = OwnParameters();
    const int count = bag->Count();
    // With three ids, only the third call passes true for `last`.
    for (int index = 1; index <= count; ++index)
        addGroup(mealTypes, Vb::CLng(bag->Item(index).Value()), index == count);
}

// ---- Printing ----------------------------------------------------------------------------------

QObject* MealPlanDetails::PrintTo(const QVariant&)
{
    const Platform::LifeGuard guard(this);
    // Both the question and the template chooser wait for the user, so the guard is asked after
    // each of them before the form is read again.
    if (m_form.txtTemplate->text().trimmed().isEmpty()) {
        if (services().ask(7289, MessageRequest::Buttons::YesNo, MessageRequest::Icon::Question) !=
                MessageAnswer::Yes ||
            !guard.alive())
            return nullptr;
        chooseTemplate();
        if (!guard.alive())
            return nullptr;
    }
    const Panels::basPanels::BusyPointer busy;
    // Read again because the chooser may have filled the field, or may have been cancelled and
    // left it empty.
    const QString chosen = m_form.txtTemplate->text().trimmed();
    if (chosen.isEmpty()) {
        services().tell(7105, MessageRequest::Icon::Information);
        return nullptr;
    }
    // The print reads the stored plan: a plan that could not be stored is not printed.
    if (SavePlan(true, false) != 0 || !guard.alive() || !plan())
        return nullptr;
    // Set after the save, on the plan the panel holds by then. The listener to Info and the caller
    // both get a plan that already names its template.
    plan()->setTemplate(chosen);
    emit Info(Panels::twPrinted);
    return plan();
}

// ---- Commands of the fields ---------------------------------------------------------------------

void MealPlanDetails::chooseTemplate()
{
    Platform::guardCommand("choose a meal plan template", "the template stays as it was", [&] {
        const Panels::TemplateChooser chooser{services().text(11082),
                                              QStringLiteral("Templates (*.htm *.html *.dot)"),
                                              QStringLiteral("*.htm;*.html;*.dot")};
        // The choice lands in the template field itself, which is where PrintTo looks for it
        // afterwards.
        chooser.choose(this, m_form.txtTemplate, m_templateFolder);
    });
}

void MealPlanDetails::selectCategories()
{
    Parameters* bag = OwnParameters();
    bag->Clear();
    const int chosen = m_form.cboCategories->currentIndex();
    // Without a current entry the dialog still gets a "Category" parameter, with 0 for none.
    if (chosen >= 0)
        bag->Add(QStringLiteral("Category"), m_form.cboCategories->itemData(chosen).toInt());
    else
        bag->Add(QStringLiteral("Category"), static_cast<qint16>(0));
    // The field shows the category names while its tag keeps the matching "Categories" value. The
    // dialog works on the tag, so the two must be replaced together, as done below.
    bag->Add(QStringLiteral("Categories"), VbControls::tag(m_form.txtCategories));
    bag->Add(QStringLiteral("Caller"), static_cast<qint32>(TW3Lib::twMealPlan));
    const Platform::LifeGuard guard(this);
    const bool answered = raiseForm(QStringLiteral("FormSelectCategory"));
    if (!guard.yield() || !answered)
        return;
    bag = OwnParameters();
    m_form.txtCategories->setText(Vb::CStr(bag->valueOr(QStringLiteral("Names"), QString())));
    VbControls::setTag(m_form.txtCategories,
                       Vb::CStr(bag->valueOr(QStringLiteral("Categories"), QString())));
}

// Leaving the category box with a name it does not list offers to add that meal plan category;
// a cancelled or failed addition keeps the focus in the box with the name typed.
void MealPlanDetails::validateCategory()
{
    TypeAheadCombo* box = m_form.cboCategories;
    const QString typed = box->currentText().trimmed();
    // Opening the dialog takes the focus from the box, which can bring control back here; the flag
    // stops a second dialog from opening over the first.
    if (m_validatingCategory || typed.isEmpty())
        return;
    // MatchFixedString ignores case, so typing "soups" selects a listed "Soups" and adds no second
    // category.
    const int listed = box->findText(typed, Qt::MatchFixedString);
    if (listed >= 0) {
        box->setCurrentIndex(listed);
        return;
    }
    m_validatingCategory = true;
    const Platform::LifeGuard guard(this);
    Parameters* bag = OwnParameters();
    bag->Clear();
    bag->Add(QStringLiteral("Category"), typed);
    bag->Add(QStringLiteral("Type"), 8);
    const bool answered = raiseForm(QStringLiteral("FormAddCategory"), 0);
    // If the panel is gone the flag went with it, so it is reset only after this test.
    if (!guard.yield())
        return;
    m_validatingCategory = false;
    TW3Lib::Application* application = library().application();
    if (!answered || !application) {
        box->setFocus();
        return;
    }
    bag = OwnParameters();
    // Owned here and released on return; the box is given only the name and the id.
    std::unique_ptr<TW3Lib::Category> category(
        qobject_cast<TW3Lib::Category*>(application->CreateItem(TW3Lib::twItemType::Category)));
    if (!category)
        return;
    // The dialog may have corrected the name; what was typed is used only if no name comes back.
    category->setName(Vb::CStr(bag->valueOr(QStringLiteral("Category"), typed)));
    category->setCategoryType(
        static_cast<qint32>(Vb::Val(Vb::CStr(bag->valueOr(QStringLiteral("Type"), 8)))));
    // Zero means stored. The id is read only after that, for the entry added to the box.
    if (category->Save() != 0) {
        services().tell(2014, MessageRequest::Icon::Warning);
        box->setFocus();
        return;
    }
    box->addAndSelect(category->Name(), category->ID());
}

// The one-pixel frame round the grid and its totals strip.
void MealPlanDetails::drawGridFrame()
{
    QPainter painter(m_form.pbxGeneral);
    const vbalGrid* grid = m_form.grdItems;
    // The two heights are added, so a grid 300 high with a strip of 24 gets a frame of 324. This
    // fits only while the strip sits directly under the grid.
    Panels::basPanels::DrawControlFrame(&painter, qint64(0x8000000C), nullptr, false, grid->x(),
                                        grid->y(), grid->width(),
                                        grid->height() + m_form.pbxTotals->height());
}

void MealPlanDetails::calculateNutrients()
{
    if (!plan())
        return;
    Platform::guardCommand("calculate the meal plan's nutrients", "the values stay as they were",
                           [&] {
                               plan()->setNutrientOrigin(0);
                               // The servings come from the field as typed, and must be set before
                               // the calculation so that it does not use the plan's earlier
                               // number.
                               plan()->setServings(servingsTyped());
                               plan()->CalculateNutrients(1, 0, 0, 0, 0);
                           });
}
