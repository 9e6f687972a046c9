// Adding lines to the plan: favourite recipes, an ingredient, recipes found, wines, header and
// text lines, and the favourites the user sends from the favourites pane. Lines go under the
// selected course; an insert puts them right below the selected line.
#include "MealPlanAdding.h"

#include "ListCommands.h"
#include "MealPlanDetailsForm.h"
#include "MealPlanEditing.h"
#include "MealPlanLines.h"
#include "PanelControl.h"

#include "LibraryContext.h"
#include "Parameters.h"
#include "RecordMode.h"
#include "basPanels.h"

#include <Application.h>
#include <LifeGuard.h>
#include <MealPlan.h>
#include <Swallowed.h>
#include <Variant.h>
#include <twEnums.h>
#include <vbalGrid.h>

#include <QApplication>
#include <QLineEdit>
#include <memory>

using Platform::MessageRequest;

// The file's own helpers (a named namespace keeps them apart in a unity build).
namespace MealPlanAddingParts {

constexpr qint32 kRecipesPresent = 9178;
constexpr qint32 kLinesPresent = 9176;
constexpr qint32 kWinesPresent = 9240;
constexpr qint32 kNoCourseToAddTo = 9215;

// The stat texts of a favourites drop, by the kind of favourite: at its start and its end.
qint32 dropText(int itemType, bool start)
{
    if (itemType == TW3Lib::twIngredient)
        return start ? 8153 : 8154;
    if (itemType == TW3Lib::twRecipe)
        return start ? 8155 : 8156;
    return 9299;
}

} // namespace MealPlanAddingParts

using namespace MealPlanAddingParts;

MealPlanAdding::MealPlanAdding(MealPlanEditing& editing, MealPlanLines& lines)
    : m_editing(editing), m_lines(lines)
{
}

MealPlanAdding::~MealPlanAdding() = default;

Panels::PanelControl& MealPlanAdding::panel() const
{
    return m_editing.panel();
}

const MealPlanDetailsForm& MealPlanAdding::form() const
{
    return m_editing.controls();
}

void MealPlanAdding::declareCommands(Panels::ListCommands& commands)
{
    // Add and Insert offer the same lines; an insert puts them below the selected line.
    for (const bool insert : {false, true}) {
        const QString menu =
            insert ? QStringLiteral("popMealPlanInsert_") : QStringLiteral("popMealPlanAdd_");
        commands.add(menu + QStringLiteral("Favorite"),
                     [this, insert] { AddFavoriteLines(insert); });
        commands.add(menu + QStringLiteral("Ingredient"),
                     [this, insert] { AddIngredientLine(insert); });
        commands.add(menu + QStringLiteral("Other"), [this, insert] { AddRecipeLines(insert); });
        commands.add(menu + QStringLiteral("Wine"), [this, insert] { AddWineLines(insert); });
        commands.add(menu + QStringLiteral("Header"),
                     [this, insert] { AddHeaderTextLine(true, insert); });
        commands.add(menu + QStringLiteral("Text"),
                     [this, insert] { AddHeaderTextLine(false, insert); });
    }
}

// ---- The common course -------------------------------------------------------------------------

// Reads the target from the selection while the grid is still grouped, then ungroups it: rows
// are added ungrouped and the headings rebuilt once at the end.
MealPlanAdding::AddTarget MealPlanAdding::beginAdding(bool insert)
{
    vbalGrid* grid = form().grdItems;
    const MealPlanItemsGrid::RowIds ids = m_editing.items().selectedIds();
    AddTarget target{ids.mealType, ids.course, QString()};
    if (insert)
        target.afterKey = m_editing.items().keyOf(grid->SelectedRow());
    grid->setRedraw(false);
    grid->setColumnIsGrouped(QStringLiteral("MealType"), false);
    grid->setColumnIsGrouped(QStringLiteral("Course"), false);
    // The selection went with the headings: the target is found again by its ids.
    grid->setSelectedRow(0);
    return target;
}

// An inserted line goes right below the line the insert started from (or below the line
// inserted before it), and the course's lines are numbered anew.
void MealPlanAdding::placeAdded(AddTarget& target, int row)
{
    if (row <= 0 || target.afterKey.isEmpty())
        return;
    const QString key = m_editing.items().keyOf(row);
    m_editing.items().renumberCourse(target.mealType, target.course, key, target.afterKey);
    target.afterKey = key;
}

void MealPlanAdding::endAdding()
{
    m_editing.items().regroupItems(true);
    form().grdItems->setRedraw(true);
    m_editing.updateTotalCost();
}

// A recipe or wine line is planned for as many as the plan serves.
void MealPlanAdding::setAddedServings(int row)
{
    const double servings = Vb::roundHalfEven(Vb::Val(form().txtServings->text()));
    m_lines.ChangeServings(3, static_cast<int>(qMax(1.0, servings)), -1, row);
}

QList<QObject*> MealPlanAdding::returnedRecords()
{
    QList<QObject*> records;
    Parameters* bag = panel().OwnParameters();
    for (int index = 1; index <= bag->Count(); ++index) {
        if (QObject* record = bag->Item(index).Value().value<QObject*>())
            records << record;
    }
    return records;
}

void MealPlanAdding::addRecords(int lineType, const QList<QObject*>& records, qint32 messageId,
                                bool insert)
{
    const Panels::basPanels::BusyPointer busy;
    AddTarget target = beginAdding(insert);
    QString skipped;
    // Added for the plan's servings, so that the cost the plan computes is theirs.
    const double servings = qMax(1.0, Vb::roundHalfEven(Vb::Val(form().txtServings->text())));
    for (QObject* record : records) {
        const int row = m_editing.items().addLine(lineType, record, skipped, servings, 0, QString(),
                                                  0, target.mealType, target.course);
        if (row <= 0)
            continue;
        setAddedServings(row);
        placeAdded(target, row);
    }
    m_editing.markChanged();
    endAdding();
    if (!skipped.isEmpty())
        panel().services().tellText(panel().services().text(messageId) + QStringLiteral("\r\n") +
                                        skipped,
                                    MessageRequest::Icon::Information);
}

// ---- The commands ---------------------------------------------------------------------------

void MealPlanAdding::AddFavoriteLines(bool insert)
{
    panel().OwnParameters()->Clear();
    const Platform::LifeGuard guard(&panel());
    const bool answered = panel().raiseForm(QStringLiteral("FormSelectFavorite"));
    if (!guard.yield())
        return;
    if (answered)
        addRecords(MealPlanItemsGrid::Recipe, returnedRecords(), kRecipesPresent, insert);
    m_editing.updateCommands();
}

void MealPlanAdding::AddWineLines(bool insert)
{
    panel().OwnParameters()->Clear();
    const Platform::LifeGuard guard(&panel());
    const bool answered = panel().raiseForm(QStringLiteral("FormSelectWine"));
    if (!guard.yield())
        return;
    if (answered)
        addRecords(MealPlanItemsGrid::Wine, returnedRecords(), kWinesPresent, insert);
    m_editing.updateCommands();
}

// Recipes found with the recipe find dialog; only its one "SearchResultsSubset" is an answer.
void MealPlanAdding::AddRecipeLines(bool insert)
{
    TW3Lib::Application* application = panel().library().application();
    panel().OwnParameters()->Clear();
    const Platform::LifeGuard guard(&panel());
    const bool answered =
        panel().raiseForm(QStringLiteral("FormFindRecipes"), int(Panels::ListFindReturnSubset));
    if (!guard.yield())
        return;
    const QList<qint32> ids = answered && application
                                  ? Panels::basPanels::ChosenSearchIds(panel().OwnParameters())
                                  : QList<qint32>();
    if (!ids.isEmpty()) {
        std::vector<std::unique_ptr<QObject>> recipes;
        QList<QObject*> records;
        for (qint32 id : ids) {
            recipes.emplace_back(application->GetItem(TW3Lib::twItemType::Recipe, id));
            records << recipes.back().get();
        }
        addRecords(MealPlanItemsGrid::Recipe, records, kRecipesPresent, insert);
    }
    m_editing.updateCommands();
}

// One ingredient with the quantity, unit, display text and cost typed in the servings dialog.
void MealPlanAdding::AddIngredientLine(bool insert)
{
    TW3Lib::Application* application = panel().library().application();
    Parameters* bag = panel().OwnParameters();
    bag->Clear();
    bag->Add(QStringLiteral("For"), QStringLiteral("Ingredient"));
    bag->Add(QStringLiteral("Serves"), form().txtServings->text());
    bag->Add(QStringLiteral("Ingredients"),
             QVariant::fromValue<QObject*>(application ? application->Ingredients() : nullptr));
    bag->Add(QStringLiteral("MeasureSystem"), 1);
    bag->Add(QStringLiteral("Caller"), QStringLiteral("MealPlan"));
    const Platform::LifeGuard guard(&panel());
    const bool answered = panel().raiseForm(QStringLiteral("FormServings"), int(Panels::RecordAdd));
    if (!guard.yield() || !answered)
        return;
    bag = panel().OwnParameters();
    if (bag->Count() == 0 || bag->Item(1).Name() != QLatin1String("Ingredient"))
        return;
    // The dialog hands the ingredient it chose over to its caller.
    QObject* chosen = bag->Item(1).Value().value<QObject*>();
    std::unique_ptr<QObject> owned(chosen && !chosen->parent() ? chosen : nullptr);
    const Panels::basPanels::BusyPointer busy;
    AddTarget target = beginAdding(insert);
    QString skipped;
    const int row = m_editing.items().addLine(
        MealPlanItemsGrid::Ingredient, chosen, skipped, bag->valueOr(QStringLiteral("Serves")),
        Vb::CLng(bag->valueOr(QStringLiteral("Unit"), 0)),
        Vb::CStr(bag->valueOr(QStringLiteral("Display"), QString())),
        Vb::CDbl(bag->valueOr(QStringLiteral("Cost"), 0.0)), target.mealType, target.course);
    placeAdded(target, row);
    m_editing.markChanged();
    endAdding();
    if (!skipped.isEmpty())
        panel().services().tellText(panel().services().text(kLinesPresent) +
                                        QStringLiteral("\r\n") + skipped,
                                    MessageRequest::Icon::Information);
    m_editing.updateCommands();
}

// A header line (bold) or a text line with the text typed; such lines are never merged.
void MealPlanAdding::AddHeaderTextLine(bool header, bool insert)
{
    Parameters* bag = panel().OwnParameters();
    bag->Clear();
    bag->Add(QStringLiteral("Header"), header);
    const Platform::LifeGuard guard(&panel());
    const bool answered =
        panel().raiseForm(QStringLiteral("FormHeaderText"), int(Panels::RecordAdd));
    if (!guard.yield() || !answered)
        return;
    const QString text =
        Vb::CStr(panel().OwnParameters()->valueOr(QStringLiteral("Text"), QString()));
    AddTarget target = beginAdding(insert);
    const int row = m_editing.items().addTextLine(header, text, target.mealType, target.course);
    if (row > 0)
        m_editing.markChanged();
    placeAdded(target, row);
    endAdding();
    m_editing.updateCommands();
}

// ---- Favourites from the favourites pane
// ----------------------------------------------------------

void MealPlanAdding::FavoritesAddStarted(int itemType, bool* cancel)
{
    bool cancelled = false;
    m_favoritesMessage.clear();
    emit panel().Stat(panel().services().text(dropText(itemType, true)), -1);
    vbalGrid* grid = form().grdItems;
    if (grid->SelectedRow() > 0) {
        const MealPlanItemsGrid::RowIds ids = m_editing.items().selectedIds();
        m_favoritesTarget = {ids.mealType, ids.course, QString()};
    }
    // Without a course to add to, the user chooses one of those the plan shows.
    if (m_favoritesTarget.mealType == 0 || m_favoritesTarget.course == 0) {
        Parameters* bag = panel().OwnParameters();
        bag->Clear();
        for (int row = 1; row <= grid->Rows(); ++row) {
            const qint32 mealType = grid->CellItemData(row, QStringLiteral("MealTypeID"));
            const qint32 course = grid->CellItemData(row, QStringLiteral("CourseID"));
            if (grid->RowIsGroup(row) || mealType == 0 || course == 0)
                continue;
            const QString pair =
                QString::number(mealType) + QLatin1Char(';') + QString::number(course);
            bag->Add(pair, pair);
        }
        if (bag->Count() == 0) {
            panel().services().tell(kNoCourseToAddTo, MessageRequest::Icon::Information);
            cancelled = true;
        } else {
            const Platform::LifeGuard guard(&panel());
            const bool answered = panel().raiseForm(QStringLiteral("FormMealTypeCourse"));
            if (!guard.yield())
                return;
            cancelled = !answered;
            if (answered) {
                bag = panel().OwnParameters();
                m_favoritesTarget = {Vb::CLng(bag->valueOr(QStringLiteral("MealType"), 0)),
                                     Vb::CLng(bag->valueOr(QStringLiteral("Course"), 0)),
                                     QString()};
                cancelled = m_favoritesTarget.mealType == 0 || m_favoritesTarget.course == 0;
            }
        }
    }
    if (cancel)
        *cancel = cancelled;
    if (cancelled)
        return;
    grid->setRedraw(false);
    grid->setColumnIsGrouped(QStringLiteral("MealType"), false);
    grid->setColumnIsGrouped(QStringLiteral("Course"), false);
    grid->setSelectedRow(0);
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void MealPlanAdding::FavoritesItemAdded(int itemType, qint32 itemId)
{
    TW3Lib::Application* application = panel().library().application();
    if (!application)
        return;
    int lineType = 0;
    int kind = TW3Lib::twItemType::Recipe;
    if (itemType == TW3Lib::twIngredient) {
        lineType = MealPlanItemsGrid::Ingredient;
        kind = TW3Lib::twItemType::Ingredient;
    } else if (itemType == TW3Lib::twRecipe) {
        lineType = MealPlanItemsGrid::Recipe;
    } else if (itemType == TW3Lib::twWine) {
        lineType = MealPlanItemsGrid::Wine;
        kind = TW3Lib::twItemType::Wine;
    } else {
        return;
    }
    std::unique_ptr<QObject> record(application->GetItem(kind, itemId));
    const double servings = qMax(1.0, Vb::roundHalfEven(Vb::Val(form().txtServings->text())));
    const int row = m_editing.items().addLine(lineType, record.get(), m_favoritesMessage, servings,
                                              0, QString(), 0, m_favoritesTarget.mealType,
                                              m_favoritesTarget.course);
    if (row > 0)
        setAddedServings(row);
    m_editing.markChanged();
}

void MealPlanAdding::FavoritesAddEnded(int itemType)
{
    Platform::guardCommand("finish adding favourites", "the grid shows what was added", [&] {
        endAdding();
        emit panel().Stat(panel().services().text(dropText(itemType, false)), -1);
        if (!m_favoritesMessage.isEmpty())
            panel().services().tellText(panel().services().text(kLinesPresent) +
                                            QStringLiteral("\r\n") + m_favoritesMessage,
                                        MessageRequest::Icon::Information);
    });
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    m_editing.updateCommands();
}
