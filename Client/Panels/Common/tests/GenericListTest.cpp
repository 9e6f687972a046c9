/*
 * Checks the help pane's generic list, which shows either a copy of another grid's lines or the
 * unit conversions of one recipe line. The fixture builds both sources: a grid of three rows and a
 * recipe line of 2 cups. Each test hands one of them to show(), which calls ShowGenericList and
 * finds the pane by its object name, then reads the rows back through column(). A selection in the
 * conversion list rewrites the recipe line, while a selection among copied lines leaves it alone.
 */
#include "GenericList.h"
#include "GridRows.h"
#include "SidePaneFixture.h"

#include <Options.h>
#include <RecipeItem.h>
#include <RecipeItems.h>
#include <twEnums.h>
#include <vbalGrid.h>

namespace {

constexpr qint32 kCup = 13;
constexpr qint32 kTablespoon = 11;
constexpr qint32 kUS = 3;

// The help pane's list beside a recipe's grid of lines and a line of 2 cups of milk, for a
// cook who measures in US units.
class ListPane : public SidePaneTest
{
protected:
    void SetUp() override
    {
        SidePaneTest::SetUp();
        showHelpPane();
        application().Options()->setMeasureSystem(kUS);
        const qint32 milk = insert(QStringLiteral("INSERT INTO ingredients (name) VALUES ('Milk')"),
                                   QStringLiteral("ingredients"));
        lines = std::make_unique<TW3Lib::RecipeItems>();
        lines->Init(&application());
        line = lines->Add(TW3Lib::twRecipeIngredient, milk, QStringLiteral("2"), kCup);
        source.AddColumn(QStringLiteral("Type"));
        source.AddColumn(QStringLiteral("Item"));
        source.AddColumn(QStringLiteral("Notes"));
        const std::pair<int, const char*> rows[] = {
            {TW3Lib::twRecipeIngredient, "2 cups milk"}, {3, "For the batter"}, {4, kLongText}};
        // The type is stored as item data, and the text goes into Item for an ingredient but into
        // Notes for the other two types. The pane is expected to bring both together in its own
        // single Item column.
        for (const auto& [type, text] : rows) {
            const int row = source.AddRow();
            source.setCellItemData(row, QStringLiteral("Type"), type);
            source.setCellText(row,
                               type == TW3Lib::twRecipeIngredient ? QStringLiteral("Item")
                                                                  : QStringLiteral("Notes"),
                               QLatin1String(text));
        }
    }

    GenericList* show(QObject* shown)
    {
        help->ShowGenericList(shown);
        return help->findChild<GenericList*>(QStringLiteral("pnlGeneric"));
    }
    static QStringList column(vbalGrid* grid, const char* key)
    {
        return GridRows::columnTexts(grid, QLatin1String(key));
    }

    static constexpr const char* kLongText =
        "Whisk the milk into the flour a little at a time, so that no lumps form, and leave the "
        "batter to rest for half an hour before the first pancake goes into the pan.";
    vbalGrid source;
    std::unique_ptr<TW3Lib::RecipeItems> lines;
    TW3Lib::RecipeItem* line = nullptr;
};

} // namespace

TEST_F(ListPane, copiesTheLinesOfAGridOnceWithTheirOwnTextsAndHeights)
{
    GenericList* pane = show(&source);
    ASSERT_NE(pane, nullptr);
    pane->grid()->resize(240, 400);
    // Shown a second time at a width of 240: the rows have to be replaced, not appended, so three
    // are expected below and not six, and the long text has to wrap at this width.
    show(&source);
    EXPECT_EQ(help->Title(), QStringLiteral("Recipe Lines"));
    EXPECT_EQ(column(pane->grid(), "Item"),
              (QStringList{"2 cups milk", "For the batter", QLatin1String(kLongText)}));
    EXPECT_EQ(pane->grid()->ColumnCount(), 1);
    EXPECT_FALSE(pane->grid()->Header());
    EXPECT_EQ(pane->grid()->RowHeight(1), 17);
    EXPECT_GT(pane->grid()->RowHeight(3), 17) << "a long text wraps";

    // Selecting a copied line changes nothing; nothing empties the list.
    pane->grid()->setSelectedRow(1);
    Q_EMIT pane->grid()->SelectionChange(1, 1);
    EXPECT_EQ(line->Quantity().toString(), QStringLiteral("2"));
    show(nullptr);
    EXPECT_EQ(pane->grid()->Rows(), 0);
    EXPECT_EQ(help->Title(), QStringLiteral("Recipe Lines"));
}

TEST_F(ListPane, listsALinesQuantityInTheUnitsOfTheCooksSystemAndConvertsTheChosenOne)
{
    GenericList* pane = show(line);
    EXPECT_EQ(help->Title(), QStringLiteral("Unit Conversions"));
    vbalGrid* grid = pane->grid();
    EXPECT_TRUE(grid->Header());
    EXPECT_EQ(grid->ColumnCount(), 3);
    const QStringList names = column(grid, "Item");
    // 2 cups: 32 tablespoons, 1 pint (singular), no imperial or metric units.
    const int tablespoons = names.indexOf(QStringLiteral("tablespoons (US)")) + 1;
    // indexOf counts from 0 and grid rows from 1; a missing name gives -1 + 1 = 0 and stops the
    // test here.
    ASSERT_GT(tablespoons, 0) << names.join(QLatin1Char('|')).toStdString();
    // The Unit column holds the converted amount: a US cup is 16 tablespoons, so 2 cups give 32.
    EXPECT_DOUBLE_EQ(grid->CellText(tablespoons, QStringLiteral("Unit")).toDouble(), 32);
    EXPECT_TRUE(names.contains(QStringLiteral("pint (US)")));
    for (const QString& name : names)
        EXPECT_FALSE(name.contains(QLatin1String("imperial")) || name.contains("litre"))
            << name.toStdString();

    grid->setSelectedRow(tablespoons);
    Q_EMIT grid->SelectionChange(tablespoons, 1);
    // The choice is written into the recipe line itself, amount and unit together, so 2 cups
    // become 32 tablespoons.
    EXPECT_DOUBLE_EQ(line->Quantity().toDouble(), 32);
    EXPECT_EQ(line->UnitID(), kTablespoon);

    // Back to a grid: the single column again, without header.
    show(&source);
    EXPECT_EQ(grid->ColumnCount(), 1);
    EXPECT_FALSE(grid->Header());
}
