#include "GridRows.h"
#include "MealPlanDetails.h"
#include "MealPlanLines.h"
#include "PanelTestHost.h"
#include "PanelTestSupport.h"
#include "Parameters.h"
#include "SessionFixture.h"

#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <Database.h>
#include <DateBox.h>
#include <FlatButton.h>
#include <Ingredient.h>
#include <MealPlan.h>
#include <MealPlanItem.h>
#include <MealPlanItems.h>
#include <Namespace.h>
#include <Recipe.h>
#include <TestSupport.h>
#include <twEnums.h>
#include <vbalCommandBar.h>
#include <vbalGrid.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using TW3Lib::MealPlan;

namespace {

const QString kLinesAppKey = QStringLiteral("Software\\Pantrio\\Pantrio\\4.0");
using LinesAnswer = std::function<bool(Parameters& bag)>;

} // namespace

// The meal plan editor's lines on a copy of the shipped databases: dinner (the default meal)
// and lunch, two courses, an ingredient and two recipes; the test answers the dialogs.
class MealPlanLinesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_session.logon());
        // The shipped lunch, dinner and main course; a new plan here opens with dinner alone.
        insert("UPDATE meal_types SET default_yn = 0 WHERE name <> 'Dinner'");
        m_lunch = idOfName("meal_types", "Lunch");
        m_dinner = idOfName("meal_types", "Dinner");
        m_starter = insert("INSERT INTO courses (name, counter) VALUES ('Starter', 1)");
        m_main = idOfName("courses", "Main Course");
        m_soup = insert("INSERT INTO recipes (name, \"type\", serves) VALUES ('Soup', 1, 1)");
        m_toast = insert("INSERT INTO recipes (name, \"type\", serves) VALUES ('Toast', 1, 1)");
        m_leek.reset(qobject_cast<TW3Lib::Ingredient*>(
            application().CreateItem(TW3Lib::twItemType::Ingredient)));
        m_leek->setName(QStringLiteral("Leek"));
        ASSERT_EQ(m_leek->Save(), TW3Lib::twRecordSuccess);
    }

    void TearDown() override { m_panel.reset(); }

    TW3Lib::Application& application() { return m_session.application(); }

    qint32 insert(const char* statement)
    {
        KvADO::Database* database = application().Session()->Database();
        EXPECT_TRUE(database->ExecuteSQL(QLatin1String(statement))) << statement;
        return scalar(database, QStringLiteral("SELECT last_insert_rowid()")).toInt();
    }

    // The last message shown, none when none was (a failed check, not a crash of the run).
    QString lastMessage()
    {
        const auto shown = m_messages.messages();
        return shown.isEmpty() ? QString() : shown.last().text;
    }

    qint32 idOfName(const char* table, const char* name)
    {
        const qint32 id =
            scalar(application().Session()->Database(),
                   QStringLiteral("SELECT id FROM %1 WHERE name = ?").arg(QLatin1String(table)),
                   {QLatin1String(name)})
                .toInt();
        EXPECT_GT(id, 0) << name;
        return id;
    }

    MealPlanDetails& panel()
    {
        if (!m_panel) {
            m_panel = std::make_unique<MealPlanDetails>(m_host.content);
            PanelTestSupport::bindAsTheMainWindowDoes(*m_panel, "pnlMealPlans_MealPlanDetails",
                                                      &application(), kLinesAppKey);
            m_panel->CreatePanel();
            QObject::connect(m_panel.get(), &Panels::PanelControl::Form, m_panel.get(),
                             [this](const QString& form, Parameters* bag, bool* cancel, QVariant*) {
                                 m_forms << form;
                                 const auto answer = m_answers.constFind(form);
                                 *cancel = answer == m_answers.cend() || !bag || !(*answer)(*bag);
                             });
        }
        return *m_panel;
    }

    vbalGrid* grid() { return panel().form().grdItems; }

    void click(const QString& key)
    {
        CommandBarButton* button = m_host.menu->Buttons()->Item(key);
        ASSERT_NE(button, nullptr) << key.toStdString();
        panel().ButtonClick(button);
    }

    int rowOf(const char* column, const QString& text)
    {
        return GridRows::rowOf(grid(), QLatin1String(column), text);
    }

    void select(const char* column, const QString& text)
    {
        const int row = rowOf(column, text);
        ASSERT_GT(row, 0) << text.toStdString();
        grid()->setSelectedRow(row);
        panel().lines().SelectLine(row); // as a click on the row does
    }

    // Headings and lines as they read: "# meal type", "## course", "line".
    QStringList outline()
    {
        QStringList shown;
        for (int row = 1; row <= grid()->Rows(); ++row) {
            if (grid()->RowIsGroup(row)) {
                const int level = grid()->RowGroupingLevel(row);
                shown << QString(level, QLatin1Char('#')) + QLatin1Char(' ') +
                             grid()->CellText(row, level == 1 ? "MealType" : "Course").toString();
            } else {
                shown << grid()->CellText(row, "Item").toString();
            }
        }
        return shown;
    }

    // The plan's lines that are not removed, by course order: "text@order".
    QStringList planLines(MealPlan& plan)
    {
        QList<TW3Lib::MealPlanItem*> lines;
        for (TW3Lib::MealPlanItem* line : *plan.Items())
            if (!line->ToDelete())
                lines << line;
        std::stable_sort(lines.begin(), lines.end(),
                         [](auto* left, auto* right) { return left->Order() < right->Order(); });
        QStringList shown;
        for (TW3Lib::MealPlanItem* line : lines)
            shown << line->Text() + QLatin1Char('@') + QString::number(line->Order());
        return shown;
    }

    void answerText(const QString& text)
    {
        m_answers[QStringLiteral("FormHeaderText")] = [text](Parameters& bag) {
            bag.Clear();
            bag.Add(QStringLiteral("Text"), text);
            return true;
        };
    }

    void answerRecipes(QList<qint32> ids)
    {
        m_answers[QStringLiteral("FormSelectFavorite")] = [this, ids](Parameters& bag) {
            bag.Clear();
            for (const qint32 id : ids) {
                m_recipes.emplace_back(application().GetItem(TW3Lib::twItemType::Recipe, id));
                bag.Add(QStringLiteral("Favorite"),
                        QVariant::fromValue<QObject*>(m_recipes.back().get()));
            }
            return true;
        };
    }

    // A new plan "Sunday" on dinner's main course: Soup, a header, Toast, a text line.
    void dinnerWithFourLines()
    {
        panel().Refresh();
        panel().form().txtName->setText(QStringLiteral("Sunday"));
        panel().form().dbxDate->setValue(QDate(2027, 5, 2));
        select("MealType", QStringLiteral("Dinner"));
        click(QStringLiteral("popCourses_") + QString::number(m_main));
        select("Course", QStringLiteral("Main Course"));
        answerRecipes({m_soup});
        click(QStringLiteral("popMealPlanAdd_Favorite"));
        select("Item", QStringLiteral("Soup"));
        answerText(QStringLiteral("Hot things"));
        click(QStringLiteral("popMealPlanAdd_Header"));
        select("Item", QStringLiteral("Soup"));
        answerRecipes({m_toast});
        click(QStringLiteral("popMealPlanAdd_Favorite"));
        select("Item", QStringLiteral("Soup"));
        answerText(QStringLiteral("Serve at seven"));
        click(QStringLiteral("popMealPlanAdd_Text"));
        ASSERT_EQ(outline(), QStringList({"# Dinner", "## Main Course", "Soup", "Hot things",
                                          "Toast", "Serve at seven"}));
    }

    SessionFixture m_session;
    PanelTestHost m_host;
    TestSupport::MessageRecorder m_messages{Platform::MessageAnswer::Yes};
    std::unique_ptr<MealPlanDetails> m_panel;
    std::unique_ptr<TW3Lib::Ingredient> m_leek;
    std::vector<std::unique_ptr<QObject>> m_recipes;
    QHash<QString, LinesAnswer> m_answers;
    QStringList m_forms;
    qint32 m_lunch = 0;
    qint32 m_dinner = 0;
    qint32 m_starter = 0;
    qint32 m_main = 0;
    qint32 m_soup = 0;
    qint32 m_toast = 0;
};

// Header and text lines are lines like the others: edited, moved and removed through their
// keys, and the plan stores them as the grid shows them.
TEST_F(MealPlanLinesTest, HeaderAndTextLinesAreEditedMovedAndRemovedAndStoredAsShown)
{
    dinnerWithFourLines();
    const int header = rowOf("Item", QStringLiteral("Hot things"));
    EXPECT_TRUE(grid()->CellFont(header, "Item").bold());
    EXPECT_FALSE(grid()->CellFont(rowOf("Item", QStringLiteral("Serve at seven")), "Item").bold());
    // Edit the header's text.
    select("Item", QStringLiteral("Hot things"));
    EXPECT_TRUE(panel().form().cmdEdit->Enabled());
    answerText(QStringLiteral("Warm things"));
    panel().lines().Edit();
    EXPECT_EQ(m_forms.last(), QStringLiteral("FormHeaderText"));
    // Move the text line up twice: above Toast, then above the header.
    select("Item", QStringLiteral("Serve at seven"));
    panel().lines().MoveLine(-1);
    panel().lines().MoveLine(-1);
    EXPECT_EQ(grid()->CellText(grid()->SelectedRow(), "Item").toString(),
              QStringLiteral("Serve at seven"));
    EXPECT_TRUE(grid()->CellFont(rowOf("Item", QStringLiteral("Warm things")), "Item").bold());
    EXPECT_FALSE(grid()->CellFont(rowOf("Item", QStringLiteral("Serve at seven")), "Item").bold());
    // Remove the header.
    select("Item", QStringLiteral("Warm things"));
    panel().lines().RemoveLines(-1);
    EXPECT_EQ(lastMessage(), QStringLiteral("Remove \"Warm things\" from the meal plan?"));
    const QStringList shown{"# Dinner", "## Main Course", "Soup", "Serve at seven", "Toast"};
    EXPECT_EQ(outline(), shown);
    // Removals leave gaps in the order.
    EXPECT_EQ(planLines(*panel().plan()), QStringList({"Soup@1", "Serve at seven@2", "Toast@4"}));
    ASSERT_EQ(panel().SavePlan(true, false), 0);
    // Opened again, the plan shows the same lines in the same order; the header stays gone.
    std::unique_ptr<MealPlan> stored(qobject_cast<MealPlan*>(
        application().GetItem(TW3Lib::twItemType::MealPlan, panel().plan()->ID())));
    m_panel.reset();
    Parameters bag;
    bag.Add(QStringLiteral("MealPlan"), QVariant::fromValue<QObject*>(stored.get()));
    panel().Refresh(&bag);
    EXPECT_EQ(outline(), shown);
    // Moving again after the reload reaches the stored lines.
    select("Item", QStringLiteral("Toast"));
    panel().lines().MoveLine(-1);
    EXPECT_EQ(planLines(*stored), QStringList({"Soup@1", "Toast@2", "Serve at seven@3"}));
}

// An insert puts its line right below the selected one; an add goes to the end of the course.
TEST_F(MealPlanLinesTest, AnInsertGoesBelowTheSelectedLineAndTheCourseIsNumberedAgain)
{
    dinnerWithFourLines();
    select("Item", QStringLiteral("Soup"));
    answerText(QStringLiteral("Then"));
    click(QStringLiteral("popMealPlanInsert_Text"));
    EXPECT_EQ(outline(), QStringList({"# Dinner", "## Main Course", "Soup", "Then", "Hot things",
                                      "Toast", "Serve at seven"}));
    EXPECT_EQ(planLines(*panel().plan()),
              QStringList({"Soup@1", "Then@2", "Hot things@3", "Toast@4", "Serve at seven@5"}));
    for (int order = 1; order <= 5; ++order)
        EXPECT_EQ(grid()->CellItemData(order + 2, "Item"), order);
}

// A move only ever swaps two lines of one course, also when removals left gaps in the order.
TEST_F(MealPlanLinesTest, AMoveStaysInsideItsCourseAndTheFirstAndLastLinesStay)
{
    dinnerWithFourLines();
    select("Item", QStringLiteral("Hot things"));
    panel().lines().RemoveLines(-1); // Soup 1, Toast 3, Serve at seven 4
    select("Item", QStringLiteral("Soup"));
    EXPECT_FALSE(panel().form().cmdMoveUp->Enabled());
    panel().lines().MoveLine(-1);
    select("Item", QStringLiteral("Serve at seven"));
    EXPECT_FALSE(panel().form().cmdMoveDown->Enabled());
    EXPECT_TRUE(panel().form().cmdMoveUp->Enabled()); // across the gap the removal left
    panel().lines().MoveLine(1);
    EXPECT_EQ(outline(),
              QStringList({"# Dinner", "## Main Course", "Soup", "Toast", "Serve at seven"}));
    EXPECT_EQ(planLines(*panel().plan()), QStringList({"Soup@1", "Toast@3", "Serve at seven@4"}));
    // A move numbers the course's lines anew before it swaps.
    select("Item", QStringLiteral("Serve at seven"));
    panel().lines().MoveLine(-1);
    EXPECT_EQ(outline(),
              QStringList({"# Dinner", "## Main Course", "Soup", "Serve at seven", "Toast"}));
    EXPECT_EQ(planLines(*panel().plan()), QStringList({"Soup@1", "Serve at seven@2", "Toast@3"}));
}

// Quantities: a recipe is planned for the plan's servings; Increase, Decrease and a course's
// edit change the lines of their scope only, never header or text lines.
TEST_F(MealPlanLinesTest, ServingsChangeTheLinesOfTheirScopeAndZeroBecomesOne)
{
    dinnerWithFourLines();
    const auto servings = [this](const char* item) {
        return grid()->CellText(rowOf("Item", QLatin1String(item)), "Servings").toString();
    };
    EXPECT_EQ(servings("Soup"), QStringLiteral("1 Serving"));
    select("Item", QStringLiteral("Soup"));
    click(QStringLiteral("popMealPlanServings_Increase"));
    EXPECT_EQ(servings("Soup"), QStringLiteral("2 servings"));
    click(QStringLiteral("popMealPlanServings_Decrease"));
    click(QStringLiteral("popMealPlanServings_Decrease"));
    EXPECT_EQ(servings("Soup"), QStringLiteral("1 Serving")); // 0 becomes 1
    // The course heading through the servings dialog: 2.5 rounds to 2 for every line.
    m_answers[QStringLiteral("FormServings")] = [](Parameters& bag) {
        EXPECT_EQ(bag.Item(1).Value().toString(), QStringLiteral("Course"));
        EXPECT_EQ(bag.valueOr(QStringLiteral("Course")).toString(), QStringLiteral("Main Course"));
        bag.Clear();
        bag.Add(QStringLiteral("Ingredient"), QVariant::fromValue<QObject*>(nullptr));
        bag.Add(QStringLiteral("Serves"), QStringLiteral("2.5"));
        return true;
    };
    select("Course", QStringLiteral("Main Course"));
    ASSERT_TRUE(grid()->RowIsGroup(grid()->SelectedRow()));
    click(QStringLiteral("popMealPlanServings_Other"));
    EXPECT_EQ(servings("Soup"), QStringLiteral("2 servings"));
    EXPECT_EQ(servings("Toast"), QStringLiteral("2 servings"));
    EXPECT_EQ(servings("Hot things"), QString());
    for (TW3Lib::MealPlanItem* line : *panel().plan()->Items()) {
        if (line->ItemType() == TW3Lib::twMealPlanRecipe) {
            EXPECT_EQ(line->DisplayAs(), QStringLiteral("2 servings"));
        }
    }
}

// An ingredient keeps what the servings dialog gave it; editing it later writes the line in
// place, the dialog's cost standing.
TEST_F(MealPlanLinesTest, AnIngredientIsAddedAndEditedWithTheDialogsQuantityAndCost)
{
    dinnerWithFourLines();
    select("Item", QStringLiteral("Toast"));
    m_answers[QStringLiteral("FormServings")] = [this](Parameters& bag) {
        EXPECT_EQ(bag.valueOr(QStringLiteral("Serves")).toString(), QStringLiteral("1"));
        bag.Clear();
        // The dialog hands over an ingredient of its own.
        bag.Add(QStringLiteral("Ingredient"), QVariant::fromValue<QObject*>(application().GetItem(
                                                  TW3Lib::twItemType::Ingredient, m_leek->ID())));
        bag.Add(QStringLiteral("Serves"), QStringLiteral("3"));
        bag.Add(QStringLiteral("Display"), QStringLiteral("3 leeks"));
        bag.Add(QStringLiteral("Cost"), 1.5);
        bag.Add(QStringLiteral("Unit"), 0);
        return true;
    };
    click(QStringLiteral("popMealPlanInsert_Ingredient"));
    const int row = rowOf("Item", QStringLiteral("Leek"));
    ASSERT_GT(row, 0);
    EXPECT_EQ(outline().at(5), QStringLiteral("Leek")); // below Toast
    EXPECT_EQ(grid()->CellText(row, "Servings").toString(), QStringLiteral("3 leeks"));
    EXPECT_DOUBLE_EQ(grid()->CellText(row, "Cost").toDouble(), 1.5);
    select("Item", QStringLiteral("Leek"));
    m_answers[QStringLiteral("FormServings")] = [this](Parameters& bag) {
        EXPECT_EQ(bag.Item(1).Value().toString(), QStringLiteral("Ingredient"));
        EXPECT_EQ(bag.valueOr(QStringLiteral("Display")).toString(), QStringLiteral("3 leeks"));
        EXPECT_EQ(bag.valueOr(QStringLiteral("IngredientID")).toInt(), m_leek->ID());
        bag.Clear();
        // The dialog hands over an ingredient of its own.
        bag.Add(QStringLiteral("Ingredient"), QVariant::fromValue<QObject*>(application().GetItem(
                                                  TW3Lib::twItemType::Ingredient, m_leek->ID())));
        bag.Add(QStringLiteral("Serves"), QStringLiteral("4"));
        bag.Add(QStringLiteral("Display"), QStringLiteral("4 leeks"));
        bag.Add(QStringLiteral("Cost"), 2.0);
        bag.Add(QStringLiteral("Unit"), 0);
        return true;
    };
    panel().lines().Edit();
    const int edited = rowOf("Item", QStringLiteral("Leek"));
    EXPECT_EQ(grid()->CellText(edited, "Servings").toString(), QStringLiteral("4 leeks"));
    int leeks = 0;
    for (TW3Lib::MealPlanItem* line : *panel().plan()->Items()) {
        if (line->ItemType() != TW3Lib::twMealPlanIngredient)
            continue;
        ++leeks;
        EXPECT_EQ(line->DisplayAs(), QStringLiteral("4 leeks"));
        EXPECT_DOUBLE_EQ(line->Cost(), 2.0);
    }
    EXPECT_EQ(leeks, 1);
}

// Removing the last line of a course keeps the course in view; a meal type's heading removes
// all of it; "No" changes nothing.
TEST_F(MealPlanLinesTest, RemovalsKeepEmptyCoursesInViewAndNoChangesNothing)
{
    dinnerWithFourLines();
    m_messages.setAnswer(Platform::MessageAnswer::No);
    select("Course", QStringLiteral("Main Course"));
    panel().lines().RemoveLines(-1);
    EXPECT_EQ(outline().size(), 6);
    m_messages.setAnswer(Platform::MessageAnswer::Yes);
    panel().lines().RemoveLines(-1);
    EXPECT_EQ(outline(), QStringList({"# Dinner", "## (no course)", "(empty)"}));
    EXPECT_EQ(planLines(*panel().plan()), QStringList());
    // The last line of a course leaves the course's empty row.
    select("MealType", QStringLiteral("Dinner"));
    click(QStringLiteral("popCourses_") + QString::number(m_starter));
    select("Course", QStringLiteral("Starter"));
    answerRecipes({m_soup});
    click(QStringLiteral("popMealPlanAdd_Favorite"));
    select("Item", QStringLiteral("Soup"));
    panel().lines().RemoveLines(-1);
    EXPECT_EQ(outline(), QStringList({"# Dinner", "## Starter", "(empty)"}));
    // The whole plan, with nothing selected.
    grid()->setSelectedRow(0);
    click(QStringLiteral("popMealPlanRemoveAll_MealPlan"));
    EXPECT_EQ(lastMessage(), QStringLiteral("Remove every line of the meal plan?"));
    EXPECT_EQ(grid()->Rows(), 0);
}

// The grid's keys and clicks: Delete removes and Enter edits the selected line, a right click
// selects before the line menu opens, headings do not collapse, and the selected line's
// record is the one behind it (none for a header).
TEST_F(MealPlanLinesTest, TheGridsKeysAndClicksActOnTheLineUnderThem)
{
    dinnerWithFourLines();
    grid()->show();
    // The nutrition view hears of the selected line's record, never of a header's.
    QList<QObject*> nutrition;
    QObject::connect(&panel(), &Panels::PanelControl::Help, &panel(),
                     [&nutrition](const QString& file, qint32, QObject* values, const QString&) {
                         if (file == QLatin1String("NutritionInfo"))
                             nutrition << values;
                     });
    select("Item", QStringLiteral("Hot things"));
    EXPECT_TRUE(nutrition.isEmpty());
    EXPECT_EQ(panel().lines().selectedLineRecord(), nullptr);
    EXPECT_FALSE(
        m_host.menu->Buttons()->Item(QStringLiteral("popMealPlanItem_Details"))->isEnabled());
    answerText(QStringLiteral("Warm things"));
    QTest::keyClick(grid(), Qt::Key_Return);
    EXPECT_GT(rowOf("Item", QStringLiteral("Warm things")), 0);
    select("Item", QStringLiteral("Toast"));
    auto* recipe = qobject_cast<TW3Lib::Recipe*>(panel().lines().selectedLineRecord());
    ASSERT_NE(recipe, nullptr);
    EXPECT_EQ(recipe->ID(), m_toast);
    ASSERT_EQ(nutrition.size(), 1);
    EXPECT_EQ(nutrition.first(), recipe->property("Nutrients").value<QObject*>());
    EXPECT_NE(nutrition.first(), nullptr);
    QTest::keyClick(grid(), Qt::Key_Delete);
    EXPECT_EQ(rowOf("Item", QStringLiteral("Toast")), 0);
    // A right click on Soup selects it.
    const int soup = rowOf("Item", QStringLiteral("Soup"));
    int left = 0, top = 0, width = 0, height = 0;
    ASSERT_TRUE(grid()->CellBoundary(soup, "Item", left, top, width, height));
    QTimer::singleShot(0, [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    QTest::mouseClick(grid()->viewport(), Qt::RightButton, {}, QPoint(left + 5, top + 5));
    EXPECT_EQ(grid()->SelectedRow(), soup);
    bool cancel = false;
    emit grid()->GroupStateChange(1, 0, &cancel);
    EXPECT_TRUE(cancel);
}

// Favourites sent from the favourites pane: without a course selected the user picks one of
// those the grid shows; a favourite the course holds already is named afterwards.
TEST_F(MealPlanLinesTest, AFavouritesDropAsksForTheCourseOnceAndNamesWhatWasThere)
{
    dinnerWithFourLines();
    grid()->setSelectedRow(0);
    m_answers[QStringLiteral("FormMealTypeCourse")] = [this](Parameters& bag) {
        const QString pair = QString::number(m_dinner) + QLatin1Char(';') + QString::number(m_main);
        EXPECT_EQ(bag.Item(1).Name(), pair);
        EXPECT_EQ(bag.Item(1).Value().toString(), pair);
        bag.Clear();
        bag.Add(QStringLiteral("MealType"), m_dinner);
        bag.Add(QStringLiteral("Course"), m_main);
        return true;
    };
    bool cancel = true;
    panel().FavoritesAddStarted(TW3Lib::twRecipe, &cancel);
    ASSERT_FALSE(cancel);
    panel().FavoritesItemAdded(TW3Lib::twRecipe, m_soup);
    panel().FavoritesItemAdded(TW3Lib::twIngredient, m_leek->ID());
    panel().FavoritesAddEnded(TW3Lib::twRecipe);
    EXPECT_EQ(m_forms.count(QStringLiteral("FormMealTypeCourse")), 1);
    EXPECT_EQ(outline().mid(2),
              QStringList({"Soup", "Hot things", "Toast", "Serve at seven", "Leek"}));
    EXPECT_EQ(lastMessage(), QStringLiteral("These are in the course already:\r\n\r\n\tSoup"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // A plan without any course to add to says so and cancels the drop.
    m_panel.reset();
    panel().Refresh();
    cancel = false;
    panel().FavoritesAddStarted(TW3Lib::twRecipe, &cancel);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(lastMessage(),
              QStringLiteral("Please add a meal type and a course to the meal plan first."));
}

// With no course selected a line goes to the requested course when the grid shows it (its
// empty row is filled, else a row is added), and nowhere when it does not.
TEST_F(MealPlanLinesTest, WithoutASelectedCourseALineGoesOnlyToARequestedCourseTheGridShows)
{
    panel().Refresh();
    select("MealType", QStringLiteral("Dinner"));
    click(QStringLiteral("popCourses_") + QString::number(m_main));
    std::unique_ptr<QObject> soup(application().GetItem(TW3Lib::twItemType::Recipe, m_soup));
    std::unique_ptr<QObject> toast(application().GetItem(TW3Lib::twItemType::Recipe, m_toast));
    const struct
    {
        QObject* record;
        qint32 course;
        bool added;
        QStringList shown;
    } cases[] = {
        {soup.get(), m_starter, false, {"# Dinner", "## Main Course", "(empty)"}},
        {soup.get(), m_main, true, {"# Dinner", "## Main Course", "Soup"}},
        {toast.get(), m_main, true, {"# Dinner", "## Main Course", "Soup", "Toast"}},
    };
    for (const auto& each : cases) {
        grid()->setSelectedRow(0);
        grid()->setColumnIsGrouped(QStringLiteral("MealType"), false);
        grid()->setColumnIsGrouped(QStringLiteral("Course"), false);
        QString skipped;
        const int row = panel().items().addLine(2, each.record, skipped, 1, 0, QString(), 0,
                                                m_dinner, each.course);
        EXPECT_EQ(row > 0, each.added);
        panel().items().regroupItems(true);
        EXPECT_EQ(outline(), each.shown);
    }
}
