#include "JourneyWindow.h"
#include "OnScreen.h"
#include "UserInput.h"

#include <DayGroup.h>
#include <DayGroups.h>
#include <DayItem.h>
#include <DayItems.h>
#include <DayView.h>
#include <frmMainMenu.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QAbstractButton>
#include <QLocale>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace UserInput;

namespace {

// The clock times a block covers, as its place beside the hour ruler shows them: the view
// draws each hour 44 pixels high below its header, from the half hour at or before the start.
struct Span
{
    QTime from;
    QTime to;
};

DayView* shownPlan()
{
    return OnScreen::first<DayView>();
}

DayItem* blockOf(DayView* view, const QString& caption)
{
    for (DayGroup* group : *view->Groups())
        for (DayItem* item : group->Items()->NewEnum())
            if (item->Caption() == caption && item->Rect().height() > 0)
                return item;
    return nullptr;
}

QTime clockAt(DayView* view, int y)
{
    const int minutes = (y - view->GetHeaderHeight()) * 60 / DayView::kHourHeight;
    // To the nearest quarter hour: a block's frame takes a pixel or two.
    const int rounded = (minutes + 7) / 15 * 15;
    return QTime(0, 0).addSecs(rounded * 60);
}

Span spanOf(DayView* view, const QString& caption)
{
    DayItem* block = blockOf(view, caption);
    if (!block)
        return {};
    const WinRect box = block->Rect();
    return {clockAt(view, box.top), clockAt(view, box.bottom)};
}

// The title over the plan's first column, which names its recipe.
QString columnCaption()
{
    DayView* view = shownPlan();
    return view && view->Groups()->Count() > 0 ? view->Groups()->Item(1)->Caption() : QString();
}

// Where a person right-clicks a block.
OnScreen::Spot blockSpot(DayView* view, const QString& caption)
{
    DayItem* block = blockOf(view, caption);
    if (!block)
        return {};
    const WinRect box = block->Rect();
    const int scroll =
        view->verticalScrollBar()->isVisible() ? view->verticalScrollBar()->value() : 0;
    return {view->viewport(),
            QPoint((box.left + box.right) / 2, (box.top + box.bottom) / 2 - scroll), caption, true};
}

std::string shows(DayView* view, const QString& caption)
{
    const Span span = spanOf(view, caption);
    return (caption + QStringLiteral(" from ") + span.from.toString(QStringLiteral("HH:mm")) +
            QStringLiteral(" to ") + span.to.toString(QStringLiteral("HH:mm")))
        .toStdString();
}

} // namespace

// A cook plans a recipe against the clock: its timed line counts back from the moment the dish
// is to be ready, follows a new ready time, is moved to a fixed hour and retimed, and every
// change reaches the recipe.
class CookingPlannerJourneys : public JourneyWindow
{
protected:
    static vbalExplorerBarCtl* tasks() { return OnScreen::first<vbalExplorerBarCtl>(); }

    // The recipe editor's Add... › Ingredient..., the line given 20 minutes of work and 10
    // to be ready on the dialog's Calendar page, and the notes given on its Notes page.
    static void addTimedIngredient(const QString& name, const QString& quantity,
                                   const QString& notes = QString())
    {
        whenWindowShows("Add Ingredient", [=](QWidget* dialog) {
            EXPECT_TRUE(fill("Ingredient:", name));
            auto* typed = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            if (typed && typed->hasSelectedText())
                key(Qt::Key_Backspace);
            key(Qt::Key_Tab);
            EXPECT_TRUE(fill("Quantity:", quantity));
            EXPECT_TRUE(pick("Quantity:", "grams", 1));
            EXPECT_TRUE(click("Calendar", dialog));
            EXPECT_TRUE(fill("Preparation time:", "20"));
            EXPECT_TRUE(fill("Ready in:", "10"));
            auto* shown = qobject_cast<QAbstractButton*>(
                OnScreen::find("Show in the cooking planner", dialog).widget);
            EXPECT_NE(shown, nullptr);
            if (shown && !shown->isChecked())
                click(OnScreen::find("Show in the cooking planner", dialog));
            picture(QStringLiteral("planner_line_calendar"), dialog);
            if (!notes.isEmpty()) {
                EXPECT_TRUE(click("Notes", dialog));
                OnScreen::Spot box;
                box.widget = dialog->findChild<QPlainTextEdit*>(QStringLiteral("txtNotes"));
                box.point = QPoint(10, 10);
                EXPECT_NE(box.widget, nullptr);
                click(box);
                type(notes);
            }
            EXPECT_TRUE(click("Add", dialog));
        });
        ASSERT_TRUE(click("Add..."));
        ASSERT_TRUE(click("Ingredient..."));
    }

    // A right click on the block and a command of its menu.
    static void blockCommand(const QString& caption, const QString& command)
    {
        DayView* view = shownPlan();
        ASSERT_NE(view, nullptr);
        const OnScreen::Spot spot = blockSpot(view, caption);
        ASSERT_TRUE(spot.isValid()) << OnScreen::describe().toStdString();
        click(spot);
        click(spot, Qt::RightButton);
        ASSERT_TRUE(click(command)) << OnScreen::describe().toStdString();
    }

    // A right click on the empty column at an hour, and a path through the menu it opens.
    static void columnCommand(int hour, const QStringList& path)
    {
        DayView* view = shownPlan();
        ASSERT_NE(view, nullptr);
        const int scroll =
            view->verticalScrollBar()->isVisible() ? view->verticalScrollBar()->value() : 0;
        const OnScreen::Spot spot{
            view->viewport(),
            QPoint(view->viewport()->width() / 2,
                   view->GetHeaderHeight() + hour * DayView::kHourHeight + 10 - scroll),
            QString(), true};
        click(spot);
        click(spot, Qt::RightButton);
        for (const QString& step : path)
            ASSERT_TRUE(click(step)) << step.toStdString() << OnScreen::describe().toStdString();
    }

    // The planner's Add › Text...: a line of that text with minutes of work and to be ready,
    // then the store question answered by the button given.
    static void addTimedText(const QString& text, const QString& work, const QString& ready,
                             const QString& answerButton)
    {
        whenWindowShows("Text", [=](QWidget* dialog) {
            EXPECT_TRUE(fill("Text:", text));
            EXPECT_TRUE(click("Calendar", dialog));
            EXPECT_TRUE(fill("Preparation time:", work));
            EXPECT_TRUE(fill("Ready in:", ready));
            whenWindowShows("Cooking Planner", [answerButton](QWidget* question) {
                EXPECT_TRUE(click(answerButton, question));
            });
            EXPECT_TRUE(click("Add", dialog));
        });
        columnCommand(15, {QStringLiteral("Add"), QStringLiteral("Text...")});
    }

    // The recipe list's Cook for a stored recipe.
    static void cookFromList(const QString& name)
    {
        openRecipeList();
        showMyRecipes("Latest Recipes");
        ASSERT_TRUE(waitFor([name] { return listRow(name).isValid(); }))
            << OnScreen::describe().toStdString();
        click(listRow(name));
        click(listRow(name), Qt::RightButton);
        ASSERT_TRUE(click("Cook")) << OnScreen::describe().toStdString();
        ASSERT_TRUE(waitFor([name] { return columnCaption() == name; }))
            << OnScreen::describe().toStdString();
    }

    static void waitForSpan(const QString& caption, QTime from, QTime to)
    {
        EXPECT_TRUE(waitFor([&] {
            const Span span = spanOf(shownPlan(), caption);
            return span.from == from && span.to == to;
        })) << shows(shownPlan(), caption);
    }
};

TEST_F(CookingPlannerJourneys, ALineCountsBackFromTheReadyTimeAndKeepsItsNewTiming)
{
    ASSERT_TRUE(startProgram());
    startRecipe(QStringLiteral("Planner omelette"), QStringLiteral("Breakfast"));
    ASSERT_TRUE(click("Ingredients", tasks()));
    addTimedIngredient(QStringLiteral("egg"), QStringLiteral("100"));
    ASSERT_TRUE(waitFor([] {
        auto* lines = OnScreen::first<vbalGrid>();
        return lines && lines->Rows() > 0;
    })) << OnScreen::describe().toStdString();

    // Cook This Recipe stores the recipe and plans it for today, ready at 12:30.
    ASSERT_TRUE(click("Cook This Recipe", tasks()));
    ASSERT_TRUE(waitFor([] { return shownPlan() && blockOf(shownPlan(), "Egg"); }))
        << OnScreen::describe().toStdString();
    EXPECT_EQ(storedRecipes(QStringLiteral("Planner omelette")), 1);
    const QDateTime noonTarget(QDate::currentDate(), QTime(12, 30));
    EXPECT_TRUE(OnScreen::find(QStringLiteral("Showing ") +
                               QLocale::system().toString(noonTarget, QLocale::ShortFormat))
                    .isValid())
        << OnScreen::describe().toStdString();
    EXPECT_EQ(columnCaption(), QStringLiteral("Planner omelette"));
    // 20 minutes of work and 10 to be ready end at the target.
    waitForSpan(QStringLiteral("Egg"), QTime(12, 0), QTime(12, 30));
    picture(QStringLiteral("cooking_planner"));

    // Ready at 19:00 instead: the line now ends then.
    whenWindowShows("Ready At", [](QWidget* dialog) {
        EXPECT_TRUE(fill("Time:", "19:00"));
        picture(QStringLiteral("cooking_planner_ready_at"), dialog);
        EXPECT_TRUE(click("OK", dialog));
    });
    const OnScreen::Spot viewLink = OnScreen::findOn(
        QStringLiteral("Showing ") + QLocale::system().toString(noonTarget, QLocale::ShortFormat),
        "kvcmctl1::Hyperlink");
    ASSERT_TRUE(viewLink.isValid()) << OnScreen::describe().toStdString();
    click(viewLink);
    ASSERT_TRUE(click("Ready At...")) << OnScreen::describe().toStdString();
    const QDateTime eveningTarget(QDate::currentDate(), QTime(19, 0));
    ASSERT_TRUE(waitForText(QStringLiteral("Showing ") +
                            QLocale::system().toString(eveningTarget, QLocale::ShortFormat)))
        << OnScreen::describe().toStdString();
    waitForSpan(QStringLiteral("Egg"), QTime(18, 30), QTime(19, 0));

    // Moved to 18:00 from the list: asked once whether to store it, the box left ticked.
    whenWindowShows(QString(), [](QWidget* dialog) {
        EXPECT_TRUE(pick("Start at:", "18:00"));
        picture(QStringLiteral("cooking_planner_move"), dialog);
        whenWindowShows("Cooking Planner", [](QWidget* question) {
            picture(QStringLiteral("cooking_planner_store_question"), question);
            EXPECT_TRUE(click("OK", question));
        });
        EXPECT_TRUE(click("OK", dialog));
    });
    blockCommand(QStringLiteral("Egg"), QStringLiteral("Move..."));
    waitForSpan(QStringLiteral("Egg"), QTime(18, 0), QTime(18, 30));

    // Ready in 40 minutes instead of 10: the fixed start stays, the block grows to an hour,
    // stored without another question.
    whenWindowShows(QString(), [](QWidget* dialog) {
        EXPECT_TRUE(fill("Ready in:", "40"));
        key(Qt::Key_Tab);
        picture(QStringLiteral("cooking_planner_item"), dialog);
        EXPECT_TRUE(click("OK", dialog));
    });
    blockCommand(QStringLiteral("Egg"), QStringLiteral("Timing..."));
    waitForSpan(QStringLiteral("Egg"), QTime(18, 0), QTime(19, 0));

    // The recipe list's Cook command plans the stored recipe afresh, ready at 12:30 again:
    // the line keeps its fixed start and its hour.
    openRecipeList();
    showMyRecipes("Latest Recipes");
    ASSERT_TRUE(waitFor([] { return listRow(QStringLiteral("Planner omelette")).isValid(); }))
        << OnScreen::describe().toStdString();
    click(listRow(QStringLiteral("Planner omelette")));
    click(listRow(QStringLiteral("Planner omelette")), Qt::RightButton);
    ASSERT_TRUE(click("Cook")) << OnScreen::describe().toStdString();
    ASSERT_TRUE(waitForText(QStringLiteral("Showing ") +
                            QLocale::system().toString(noonTarget, QLocale::ShortFormat)))
        << OnScreen::describe().toStdString();
    waitForSpan(QStringLiteral("Egg"), QTime(18, 0), QTime(19, 0));
}

TEST_F(CookingPlannerJourneys, LinesAddedOnThePlanAreStoredOnlyWhenTheCookSaysSo)
{
    ASSERT_TRUE(startProgram());
    writeRecipe(QStringLiteral("Planner stew"));
    cookFromList(QStringLiteral("Planner stew"));
    EXPECT_EQ(blockOf(shownPlan(), QStringLiteral("Egg")), nullptr) << "an untimed line";

    // Declined: the line is on the plan, not in the recipe; taken off, it is gone.
    addTimedText(QStringLiteral("Heat the pan"), QStringLiteral("5"), QStringLiteral("10"),
                 QStringLiteral("Cancel"));
    waitForSpan(QStringLiteral("Heat the pan"), QTime(12, 0), QTime(12, 30));
    picture(QStringLiteral("cooking_planner_added_line"));
    blockCommand(QStringLiteral("Heat the pan"), QStringLiteral("Take Off the Plan"));
    EXPECT_TRUE(waitFor([] { return !blockOf(shownPlan(), QStringLiteral("Heat the pan")); }));

    // Stored: planned again from the list, the line is there.
    addTimedText(QStringLiteral("Warm the plates"), QStringLiteral("10"), QStringLiteral("10"),
                 QStringLiteral("OK"));
    waitForSpan(QStringLiteral("Warm the plates"), QTime(12, 0), QTime(12, 30));
    cookFromList(QStringLiteral("Planner stew"));
    waitForSpan(QStringLiteral("Warm the plates"), QTime(12, 0), QTime(12, 30));
    EXPECT_EQ(blockOf(shownPlan(), QStringLiteral("Heat the pan")), nullptr);

    // Deleted from the recipe after the question: planned again, it stays away.
    whenWindowShows("Cooking Planner", [](QWidget* question) {
        picture(QStringLiteral("cooking_planner_delete_question"), question);
        EXPECT_TRUE(click("OK", question));
    });
    blockCommand(QStringLiteral("Warm the plates"), QStringLiteral("Delete from the Recipe"));
    EXPECT_TRUE(waitFor([] { return !blockOf(shownPlan(), QStringLiteral("Warm the plates")); }));
    cookFromList(QStringLiteral("Planner stew"));
    EXPECT_EQ(blockOf(shownPlan(), QStringLiteral("Warm the plates")), nullptr);
}

// A favourite recipe joins the plan from the task pane's Add a Recipe › Favorite Recipe...: a
// column of its own whose timed line starts at the hour of the ready time.
TEST_F(CookingPlannerJourneys, AFavouriteRecipeJoinsThePlanAtTheHourOfTheReadyTime)
{
    ASSERT_TRUE(startProgram());
    startRecipe(QStringLiteral("Planner crumble"), QStringLiteral("Breakfast"));
    ASSERT_TRUE(click("Favorite"));
    ASSERT_TRUE(click("Ingredients", tasks()));
    addTimedIngredient(QStringLiteral("egg"), QStringLiteral("100"));
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitFor([] { return storedRecipes(QStringLiteral("Planner crumble")) == 1; }));
    writeRecipe(QStringLiteral("Planner stew"));
    cookFromList(QStringLiteral("Planner stew"));

    whenWindowShows(QString(), [](QWidget* picker) {
        auto* grid = qobject_cast<vbalGrid*>(OnScreen::first<vbalGrid>(picker));
        ASSERT_NE(grid, nullptr);
        click(OnScreen::find("Planner crumble", grid));
        picture(QStringLiteral("cooking_planner_favourites"), picker);
        EXPECT_TRUE(click("Select...", picker));
    });
    ASSERT_TRUE(click("Add a Recipe", tasks())) << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("Favorite Recipe...")) << OnScreen::describe().toStdString();
    ASSERT_TRUE(waitFor([] { return shownPlan()->Groups()->Count() == 2; }))
        << OnScreen::describe().toStdString();
    EXPECT_EQ(shownPlan()->Groups()->Item(2)->Caption(), QStringLiteral("Planner crumble"));
    // Ready at 12:30: the favourite starts at 12:00 and takes its 20 and 10 minutes.
    const QTime start(QTime(12, 30).hour(), 0);
    waitForSpan(QStringLiteral("Egg"), start, start.addSecs((20 + 10) * 60));
    picture(QStringLiteral("cooking_planner_with_favourite"));
}

// A block clicked on the plan shows its line in the help pane, under the planner's title: the
// ingredient with the line's notes and the way to the ingredient's details.
TEST_F(CookingPlannerJourneys, AClickedBlockShowsItsLineInTheHelpPane)
{
    ASSERT_TRUE(startProgram());
    startRecipe(QStringLiteral("Planner omelette"), QStringLiteral("Breakfast"));
    ASSERT_TRUE(click("Ingredients", tasks()));
    addTimedIngredient(QStringLiteral("egg"), QStringLiteral("100"), QStringLiteral("Beaten"));
    ASSERT_TRUE(waitFor([] {
        auto* lines = OnScreen::first<vbalGrid>();
        return lines && lines->Rows() > 0;
    })) << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("Cook This Recipe", tasks()));
    ASSERT_TRUE(waitFor([] { return shownPlan() && blockOf(shownPlan(), "Egg"); }))
        << OnScreen::describe().toStdString();

    click(blockSpot(shownPlan(), QStringLiteral("Egg")));
    const auto notesShown = [this] {
        auto* notes = helpPane()->findChild<QPlainTextEdit*>(QStringLiteral("txtNotes"));
        return notes && notes->isVisible() ? notes->toPlainText() : QString();
    };
    ASSERT_TRUE(waitFor([&] { return notesShown() == QLatin1String("Beaten"); }))
        << OnScreen::describe(helpPane()).toStdString();
    EXPECT_TRUE(OnScreen::find("Egg", helpPane()).isValid())
        << OnScreen::describe(helpPane()).toStdString();
    EXPECT_TRUE(OnScreen::find("Ingredient Details", helpPane()).isValid())
        << OnScreen::describe(helpPane()).toStdString();
    EXPECT_TRUE(OnScreen::find("Cooking Planner", helpPane()).isValid())
        << "the pane's title: " << OnScreen::describe(helpPane()).toStdString();
    picture(QStringLiteral("help_cooking_planner"), helpPane());
    picture(QStringLiteral("cooking_planner_with_help"));
}
