// Adding lines to the plan: favourite recipes, an ingredient, recipes found, wines, header and
// text lines, and the favourites the user sends from the favourites pane. Lines go under the
// selected course; an insert puts them right below the selected line.
#include "MealPlanDetails.h"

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
namespace MealPlanDetailsAddingParts {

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

} // namespace MealPlanDetailsAddingParts

using namespace MealPlanDetailsAddingParts;

// ---- The common course -------------------------------------------------------------------------

// Reads the target from the selection while the grid is still grouped, then ungroups it: rows
// are added ungrouped and the headings rebuilt once at the end.
MealPlanDetails::AddTarget MealPlanDetails::beginAdding(bool insert)
{
    vbalGrid* grid = m_form.grdItems;
    const MealPlanItemsGrid::RowIds ids = m_items.selectedIds();
    AddTarget target{ids.mealType, ids.course, QString()};
    if (insert)
        target.afterKey = m_items.keyOf(grid->SelectedRow());
    grid->setRedraw(false);
    grid->setColumnIsGrouped(QStringLiteral("MealType"), false);
    grid->setColumnIsGrouped(QStringLiteral("Course"), false);
    // The selection went with the headings: the target is found again by its ids.
    grid->setSelectedRow(0);
    return target;
}

// An inserted line goes right below the line the insert started from (or below the line
// inserted before it), and the course's lines are numbered anew.
void MealPlanDetails::placeAdded(AddTarget& target, int row)
{
    if (row <= 0 || target.afterKey.isEmpty())
        return;
    const QString key = m_items.keyOf(row);
    m_items.renumberCourse(target.mealType, target.course, key, target.afterKey);
    target.afterKey = key;
}

void MealPlanDetails::endAdding()
{
    m_items.regroupItems(true);
    m_form.grdItems->setRedraw(true);
    UpdateTotalCost();
}

// A recipe or wine line is planned for as many as the plan serves.
void MealPlanDetails::setAddedServings(int row)
{
    const double servings = Vb::roundHalfEven(Vb::Val(m_form.txtServings->text()));
    ChangeServings(3, static_cast<int>(qMax(1.0, servings)), -1, row);
}

QList<QObject*> MealPlanDetails::returnedRecords()
{
    QList<QObject*> records;
    Parameters* bag = OwnParameters();
    for (int index = 1; index <= bag->Count(); ++index) {
        if (QObject* record = bag->Item(index).Value().value<QObject*>())
            records << record;
    }
    return records;
}

void MealPlanDetails::addRecords(int lineType, const QList<QObject*>& records, qint32 messageId,
                                 bool insert)
{
    const Panels::basPanels::BusyPointer busy;
    AddTarget target = beginAdding(insert);
    QString skipped;
    // Added for the plan's servings, so that the cost the plan computes is theirs.
    const double servings = qMax(1.0, Vb::roundHalfEven(Vb::Val(m_form.txtServings->text())));
    for (QObject* record : records) {
        const int row = m_items.addLine(lineType, record, skipped, servings, 0, QString(), 0,
                                        target.mealType, target.course);
        if (row <= 0)
            continue;
        setAddedServings(row);
        placeAdded(target, row);
    }
    setIsChanged(true);
    endAdding();
    if (!skipped.isEmpty())
        services().tellText(services().text(messageId) + QStringLiteral("\r\n") + skipped,
                            MessageRequest::Icon::Information);
}

// ---- The commands ---------------------------------------------------------------------------

void MealPlanDetails::AddFavoriteLines(bool insert)
{
    OwnParameters()->Clear();
    const Platform::LifeGuard guard(this);
    const bool answered = raiseForm(QStringLiteral("FormSelectFavorite"));
    if (!guard.yield())
        return;
    if (answered)
        addRecords(MealPlanItemsGrid::Recipe, returnedRecords(), kRecipesPresent, insert);
    UpdateCommands();
}

void MealPlanDetails::AddWineLines(bool insert)
{
    OwnParameters()->Clear();
    const Platform::LifeGuard guard(this);
    const bool answered = raiseForm(QStringLiteral("FormSelectWine"));
    if (!guard.yield())
        return;
    if (answered)
        addRecords(MealPlanItemsGrid::Wine, returnedRecords(), kWinesPresent, insert);
    UpdateCommands();
}

// Recipes found with the recipe find dialog; only its one "SearchResultsSubset" is an answer.
void MealPlanDetails::AddRecipeLines(bool insert)
{
    TW3Lib::Application* application = library().application();
    OwnParameters()->Clear();
    const Platform::LifeGuard guard(this);
    const bool answered =
        raiseForm(QStringLiteral("FormFindRecipes"), int(Panels::ListFindReturnSubset));
    if (!guard.yield())
        return;
    const QList<qint32> ids = answered && application
                                  ? Panels::basPanels::ChosenSearchIds(OwnParameters())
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
    UpdateCommands();
}

// One ingredient with the quantity, unit, display text and cost typed in the servings dialog.
void MealPlanDetails::AddIngredientLine(bool insert)
{
    TW3Lib::Application* application = library().application();
    Parameters* bag = OwnParameters();
    bag->Clear();
    bag->Add(QStringLiteral("For"), QStringLiteral("Ingredient"));
    bag->Add(QStringLiteral("Serves"), m_form.txtServings->text());
    bag->Add(QStringLiteral("Ingredients"),
             QVariant::fromValue<QObject*>(application ? application->Ingredients() : nullptr));
    bag->Add(QStringLiteral("MeasureSystem"), 1);
    bag->Add(QStringLiteral("Caller"), QStringLiteral("MealPlan"));
    const Platform::LifeGuard guard(this);
    const bool answered = raiseForm(QStringLiteral("FormServings"), int(Panels::RecordAdd));
    if (!guard.yield() || !answered)
        return;
    bag = OwnParameters();
    if (bag->Count() == 0 || bag->Item(1).Name() != QLatin1String("Ingredient"))
        return;
    // The dialog hands the ingredient it chose over to its caller.
    QObject* chosen = bag->Item(1).Value().value<QObject*>();
    std::unique_ptr<QObject> owned(chosen && !chosen->parent() ? chosen : nullptr);
    const Panels::basPanels::BusyPointer busy;
    AddTarget target = beginAdding(insert);
    QString skipped;
    const int row = m_items.addLine(
        MealPlanItemsGrid::Ingredient, chosen, skipped, bag->valueOr(QStringLiteral("Serves")),
        Vb::CLng(bag->valueOr(QStringLiteral("Unit"), 0)),
        Vb::CStr(bag->valueOr(QStringLiteral("Display"), QString())),
        Vb::CDbl(bag->valueOr(QStringLiteral("Cost"), 0.0)), target.mealType, target.course);
    placeAdded(target, row);
    setIsChanged(true);
    endAdding();
    if (!skipped.isEmpty())
        services().tellText(services().text(kLinesPresent) + QStringLiteral("\r\n") + skipped,
                            MessageRequest::Icon::Information);
    UpdateCommands();
}

// A header line (bold) or a text line with the text typed; such lines are never merged.
void MealPlanDetails::AddHeaderTextLine(bool header, bool insert)
{
    Parameters* bag = OwnParameters();
    bag->Clear();
    bag->Add(QStringLiteral("Header"), header);
    const Platform::LifeGuard guard(this);
    const bool answered = raiseForm(QStringLiteral("FormHeaderText"), int(Panels::RecordAdd));
    if (!guard.yield() || !answered)
        return;
    const QString text = Vb::CStr(OwnParameters()->valueOr(QStringLiteral("Text"), QString()));
    AddTarget target = beginAdding(insert);
    const int row = m_items.addTextLine(header, text, target.mealType, target.course);
    if (row > 0)
        setIsChanged(true);
    placeAdded(target, row);
    endAdding();
    UpdateCommands();
}

// ---- Favourites from the favourites pane
// ----------------------------------------------------------

void MealPlanDetails::FavoritesAddStarted(int itemType, bool* cancel)
{
    bool cancelled = false;
    m_favoritesMessage.clear();
    emit Stat(services().text(dropText(itemType, true)), -1);
    vbalGrid* grid = m_form.grdItems;
    if (grid->SelectedRow() > 0) {
        const MealPlanItemsGrid::RowIds ids = m_items.selectedIds();
        m_favoritesTarget = {ids.mealType, ids.course, QString()};
    }
    // Without a course to add to, the user chooses one of those the plan shows.
    if (m_favoritesTarget.mealType == 0 || m_favoritesTarget.course == 0) {
        Parameters* bag = OwnParameters();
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
            services().tell(kNoCourseToAddTo, MessageRequest::Icon::Information);
            cancelled = true;
        } else {
            const Platform::LifeGuard guard(this);
            const bool answered = raiseForm(QStringLiteral("FormMealTypeCourse"));
            if (!guard.yield())
                return;
            cancelled = !answered;
            if (answered) {
                bag = OwnParameters();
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

void MealPlanDetails::FavoritesItemAdded(int itemType, qint32 itemId)
{
    TW3Lib::Application* application = library().application();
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
    const double servings = qMax(1.0, Vb::roundHalfEven(Vb::Val(m_form.txtServings->text())));
    const int row =
        m_items.addLine(lineType, record.get(), m_favoritesMessage, servings, 0, QString(), 0,
                        m_favoritesTarget.mealType, m_favoritesTarget.course);
    if (row > 0)
        setAddedServings(row);
    setIsChanged(true);
}

void MealPlanDetails::FavoritesAddEnded(int itemType)
{
    Platform::guardCommand("finish adding favourites", "the grid shows what was added", [&] {
        endAdding();
        emit Stat(services().text(dropText(itemType, false)), -1);
        if (!m_favoritesMessage.isEmpty())
            services().tellText(services().text(kLinesPresent) + QStringLiteral("\r\n") +
                                    m_favoritesMessage,
                                MessageRequest::Icon::Information);
    });
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    UpdateCommands();
}
