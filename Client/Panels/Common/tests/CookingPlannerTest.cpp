/*
 * Checks the cooking planner pane in the help view with real records: an ingredient line, a header
 * line and a technique. SetUp stores the ingredient, preparation and technique first and builds
 * the objects from their ids. Each test then passes objects to show(), which hands them to the
 * help view and returns the pane. The pane keeps its state between calls, so the order of the
 * show() calls within a test matters: a line replaces the ingredient and preparation groups, a
 * technique only its own.
 */
#include "CookingPlanner.h"
#include "SidePaneFixture.h"

#include <RecipeItem.h>
#include <RecipeItems.h>
#include <Technique.h>
#include <twEnums.h>
#include <vbalGrid.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

// The help pane beside the cooking planner: a carrot line with notes and a preparation, a
// header line, and a technique of two steps.
class PlannerPane : public SidePaneTest
{
protected:
    void SetUp() override
    {
        // The base fixture must be set up first, since the help pane and the inserts below rely on
        // it.
        SidePaneTest::SetUp();
        showHelpPane(600);
        carrot = insert(QStringLiteral("INSERT INTO ingredients (name) VALUES ('Carrot')"),
                        QStringLiteral("ingredients"));
        const qint32 preparation =
            insert(QStringLiteral("INSERT INTO preparation (name, notes) VALUES "
                                  "('finely chopped & rinsed', 'Chop, then rinse in cold water.')"),
                   QStringLiteral("preparation"));
        techniqueId = insert(QStringLiteral("INSERT INTO techniques (name) VALUES ('Julienne')"),
                             QStringLiteral("techniques"));
        // The fifth character tells the steps apart: "Cut planks." has a 'p' there and gets
        // counter 1, "Cut thin sticks." has a 't' and gets 2.
        for (const char* step : {"Cut planks.", "Cut thin sticks."})
            execute(QStringLiteral("INSERT INTO techniques_text (technique_id, counter, notes) "
                                   "VALUES (?, ?, ?)"),
                    {techniqueId, step[4] == 'p' ? 1 : 2, QLatin1String(step)});
        lines = std::make_unique<TW3Lib::RecipeItems>();
        lines->Init(&application());
        // The line refers to the carrot and the preparation by id, so both rows must be stored
        // before. Its own notes are set separately and are not those of the preparation.
        line = lines->Add(TW3Lib::twRecipeIngredient, carrot, QStringLiteral("2"), 0, preparation);
        line->setNotes(QStringLiteral("Young ones are sweeter."));
        header = lines->Add(TW3Lib::twRecipeHeader, 0, {}, 0, 0, QStringLiteral("Garnish"));
        // The fixture takes ownership of the object GetItem returns; if it were no Technique, the
        // cast would leave the pointer empty.
        technique.reset(qobject_cast<TW3Lib::Technique*>(
            application().GetItem(TW3Lib::twItemType::Technique, techniqueId)));
    }

    CookingPlanner* show(QObject* item)
    {
        // The pane is looked up by object name after the call and is null if the help view holds
        // none under that name.
        help->ShowCookingPlanner(item);
        return help->findChild<CookingPlanner*>(QStringLiteral("pnlCookPln"));
    }
    static QString title(CookingPlanner* pane, CookingPlanner::GroupIndex index)
    {
        return pane->group(index).title->property("Caption").toString();
    }

    qint32 carrot = 0;
    qint32 techniqueId = 0;
    std::unique_ptr<TW3Lib::RecipeItems> lines;
    // Plain pointers to what lines->Add returned; the fixture does not delete them itself.
    TW3Lib::RecipeItem* line = nullptr;
    TW3Lib::RecipeItem* header = nullptr;
    std::unique_ptr<TW3Lib::Technique> technique;
};

} // namespace

TEST_F(PlannerPane, nothingShowsThreeClosedGroupsWithoutLinks)
{
    CookingPlanner* pane = show(nullptr);
    // The checks below go through the pointer, so a missing pane has to end the test here.
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(help->Title(), QStringLiteral("Cooking Planner"));
    EXPECT_EQ(title(pane, CookingPlanner::IngredientGroup), QStringLiteral("Notes"));
    EXPECT_EQ(title(pane, CookingPlanner::PreparationGroup), QStringLiteral("Preparation"));
    EXPECT_EQ(title(pane, CookingPlanner::TechniqueGroup), QStringLiteral("Technique"));
    for (auto index : {CookingPlanner::IngredientGroup, CookingPlanner::PreparationGroup,
                       CookingPlanner::TechniqueGroup}) {
        // With no object there is nothing to show or open, so the groups are closed and carry
        // their general titles.
        EXPECT_FALSE(pane->group(index).expanded);
        EXPECT_FALSE(pane->group(index).linkOffered);
    }
    // The id is a text, and "0" stands for no ingredient.
    EXPECT_EQ(pane->ingredientId(), QStringLiteral("0"));
}

TEST_F(PlannerPane, aLineShowsItsIngredientNotesAndPreparationAndKeepsTheTechnique)
{
    CookingPlanner* pane = show(technique.get());
    // Two steps give three rows, because the first row holds the technique's name followed by two
    // line breaks; the second step is thus in row 3.
    EXPECT_EQ(pane->steps()->Rows(), 3);
    EXPECT_EQ(pane->steps()->CellText(1, QStringLiteral("Step")).toString(),
              QStringLiteral("Julienne\r\n\r\n"));
    EXPECT_EQ(pane->steps()->CellText(3, QStringLiteral("Step")).toString(),
              QStringLiteral("Cut thin sticks."));

    show(line);
    EXPECT_EQ(title(pane, CookingPlanner::IngredientGroup), QStringLiteral("Carrot"));
    EXPECT_TRUE(pane->group(CookingPlanner::IngredientGroup).linkOffered);
    EXPECT_EQ(pane->notesBox()->toPlainText(), QStringLiteral("Young ones are sweeter."));
    // Stored as "finely chopped & rinsed": the title capitalises each word and doubles the
    // ampersand, since a single one in a caption marks a shortcut letter.
    EXPECT_EQ(title(pane, CookingPlanner::PreparationGroup),
              QStringLiteral("Finely Chopped && Rinsed"));
    EXPECT_TRUE(pane->group(CookingPlanner::PreparationGroup).expanded);
    EXPECT_EQ(pane->preparationBox()->toPlainText(),
              QStringLiteral("Chop, then rinse in cold water."));
    EXPECT_EQ(pane->steps()->Rows(), 3) << "the technique stays";
    pane->grab().save(QCoreApplication::applicationDirPath() + "/help_cooking_planner_pane.png");

    // A header line: no link, the notes box empty, the preparation closed.
    show(header);
    EXPECT_EQ(title(pane, CookingPlanner::IngredientGroup), QStringLiteral("Notes"));
    // The ingredient group stays open for a header although its notes are empty, while the
    // preparation group closes.
    EXPECT_TRUE(pane->group(CookingPlanner::IngredientGroup).expanded);
    EXPECT_FALSE(pane->group(CookingPlanner::IngredientGroup).linkOffered);
    EXPECT_TRUE(pane->notesBox()->toPlainText().isEmpty());
    EXPECT_FALSE(pane->group(CookingPlanner::PreparationGroup).expanded);

    // An object of another class changes nothing.
    QObject other;
    // The three step rows left from the technique show that the pane was not reset.
    show(&other);
    EXPECT_EQ(pane->steps()->Rows(), 3);
}

TEST_F(PlannerPane, theLinksOpenTheIngredientAndTheTechnique)
{
    CookingPlanner* pane = show(line);
    // Showing the technique second leaves the line's ingredient in place, so both links are
    // available at once.
    show(technique.get());
    QStringList raised;
    QStringList names;
    QList<qint32> ids;
    // The handler runs during the click and copies what it needs out of the bag, so the checks can
    // follow after both clicks.
    QObject::connect(help, &HelpView::Task, [&](const QString& task, Parameters* bag) {
        raised << task;
        // Name and number of entries are joined into one text: "Ingredient1" means the bag's first
        // entry is named Ingredient and is the only one.
        names << bag->Item(1).Name() + QString::number(bag->Count());
        ids << bag->Item(1).Value().value<QObject*>()->property("ID").toInt();
    });
    for (auto index : {CookingPlanner::IngredientGroup, CookingPlanner::TechniqueGroup}) {
        QLabel* link = pane->group(index).link;
        // A missing or hidden link ends the test before the click would use it.
        ASSERT_TRUE(link && link->isVisibleTo(pane));
        QTest::mouseClick(link, Qt::LeftButton);
    }
    EXPECT_EQ(raised, (QStringList{"TaskIngredientDetails", "TaskTechniqueChange"}));
    EXPECT_EQ(names, (QStringList{"Ingredient1", "Technique1"}));
    // The first id is that of the carrot itself, not of the recipe line it was reached through.
    EXPECT_EQ(ids, (QList<qint32>{carrot, techniqueId}));
}
