/*
 * Checks the help pane's ingredient gallery, which shows a thumbnail for each recipe line whose
 * ingredient has a glossary picture. The fixture writes pictures into a copy of the glossary file,
 * points the registry at that copy, and builds a recipe whose ingredients refer to the entries by
 * ID. A test passes the recipe in a Parameters bag to show() and reads the pane's grid and
 * thumbnails. Menu commands go through press(), which hands the real menu button to HelpView, and
 * come back as Task and Help signals.
 */
#include "IngredientGallery.h"
#include "Dialog.h"
#include "GridRows.h"
#include "HelpView.h"
#include "LibraryPanelFixture.h"

#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <Database.h>
#include <PaneSelector.h>
#include <Recipe.h>
#include <RecipeItems.h>
#include <Registry.h>
#include <twEnums.h>
#include <vbalCommandBar.h>
#include <vbalGrid.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>

namespace {

// A picture of one flat colour, so that any pixel of the finished thumbnail can be checked against
// it.
QByteArray png(int width, int height, QColor colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// A recipe of five ingredient lines and a header: carrot, leek and onion have glossary
// pictures (the leek's 400 by 200), salt has a glossary entry without one, pepper none at all;
// the carrot comes twice.
class GalleryPane : public LibraryPanelTest<pnlCommon::Dialog>
{
protected:
    GalleryPane() : LibraryPanelTest(QSize(260, 500)) {}

    // The glossary is a reference file of its own: the entries go into a copy of it.
    void writeGlossary(const QList<QByteArray>& pictures)
    {
        const QString copy = QDir(m_session.dataFolder()).filePath(QStringLiteral("GlossUS.abz"));
        ASSERT_TRUE(QFile::copy(TestSupport::pristineFile(QStringLiteral("GlossUS.abz")), copy));
        // QFile::copy carries the permissions over, so a copy of a read-only file could not be
        // written to without this.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        KvADO::Database glossary;
        glossary.setServerDB(copy);
        ASSERT_TRUE(glossary.OpenDatabase());
        for (int entry = 0; entry < pictures.size(); ++entry)
            ASSERT_TRUE(glossary.ExecuteSQL(
                QStringLiteral("INSERT INTO glossary_ingredients (id, ing_desc, picture) "
                               "VALUES (?, 'entry', ?)"),
                {entry + 1,
                 pictures.at(entry).isEmpty() ? QVariant() : QVariant(pictures.at(entry))}));
        // Closed before the path is registered, so the application finds a finished file when it
        // reads the paths again.
        glossary.CloseDatabase();
        Platform::Registry::write(Platform::Registry::LocalMachine,
                                  QStringLiteral("Software\\Pantrio\\Pantrio\\4.0\\Database"),
                                  QStringLiteral("GLS_PATH"), copy);
        application().setEdition(4); // reads the paths again
    }

    void SetUp() override
    {
        // The order has to match the foods further down, which take glossary IDs 1 to 4 in turn:
        // carrot, salt (empty), leek, onion.
        const QList<QByteArray> pictures{png(64, 64, Qt::darkYellow), QByteArray(),
                                         png(400, 200, Qt::darkGreen), png(32, 48, Qt::gray)};
        writeGlossary(pictures);
        LibraryPanelTest::SetUp();
        help = new HelpView(m_host.content);
        m_panels.emplace_back(help);
        PanelTestSupport::bindAsTheMainWindowDoes(*help, "pnlHelp", &application(),
                                                  QStringLiteral("Software\\Pantrio\\Test"));
        help->resize(260, 700);
        m_host.show();
        help->show();
        // CreateItem's result is cast to a recipe and owned by the fixture from here on; the bag
        // in request holds a plain pointer to it, so the recipe has to stay alive while the
        // gallery uses it.
        recipe.reset(
            qobject_cast<TW3Lib::Recipe*>(application().CreateItem(TW3Lib::twItemType::Recipe)));
        recipe->setName(QStringLiteral("Soup"));
        TW3Lib::RecipeItems* lines = recipe->Items();
        lines->Add(TW3Lib::twRecipeHeader, 0, {}, 0, 0, QStringLiteral("Vegetables"));
        int entry = 0;
        for (const char* food : {"Carrot", "Salt", "Leek", "Onion"})
            ids[QLatin1String(food)] =
                insert(QStringLiteral("INSERT INTO ingredients (name, glossary_id) VALUES (?, ?)"),
                       QStringLiteral("ingredients"), {QLatin1String(food), ++entry});
        ids[QStringLiteral("Pepper")] =
            insert(QStringLiteral("INSERT INTO ingredients (name) VALUES ('Pepper')"),
                   QStringLiteral("ingredients"));
        for (const char* name : {"Carrot", "Salt", "Pepper", "Leek", "Carrot", "Onion"})
            lines->Add(TW3Lib::twRecipeIngredient, ids[QLatin1String(name)], QStringLiteral("1"));
        // Added as a QObject pointer. The gallery takes the recipe from this entry, and another
        // test puts a string here to show what happens when it is no recipe.
        request.Add(QStringLiteral("Recipe"), QVariant::fromValue<QObject*>(recipe.get()));
        request.Add(QStringLiteral("Previous"), QStringLiteral("pnlRecipes_RecipeDetails"));
    }

    IngredientGallery* show(Parameters* bag)
    {
        help->ShowIngredientGallery(bag);
        return help->findChild<IngredientGallery*>(QStringLiteral("pnlIngredientGallery"));
    }
    static QStringList names(IngredientGallery* pane)
    {
        return GridRows::columnTexts(pane->grid(), QStringLiteral("Ingredient"));
    }
    // Looks the button up in the host's menu, so a key that the menu lacks fails here instead of
    // passing as a command without effect.
    void press(const char* key)
    {
        CommandBarButton* button = m_host.menu->Buttons()->Item(QLatin1String(key));
        ASSERT_NE(button, nullptr) << key;
        help->ButtonClick(button);
    }

    HelpView* help = nullptr;
    std::unique_ptr<TW3Lib::Recipe> recipe;
    QHash<QString, qint32> ids;
    Parameters request;
};

} // namespace

TEST_F(GalleryPane, showsARowPerIngredientLineWithAPictureInTheRecipesOrder)
{
    IngredientGallery* pane = show(&request);
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(help->Title(), QStringLiteral("Ingredient Gallery"));
    // Salt and pepper drop out for want of a picture, and the second carrot keeps its own row: six
    // ingredient lines leave four rows, and the header line leaves none.
    EXPECT_EQ(names(pane), (QStringList{"Carrot", "Leek", "Carrot", "Onion"}));
    EXPECT_EQ(pane->property("Items").toInt(), 4);
    EXPECT_FALSE(pane->emptyNotice()->isVisibleTo(pane));
    // Redrawing has to be on again once the rows are filled in.
    EXPECT_TRUE(pane->grid()->Redraw());
    // Every thumbnail is a square, the leek's stretched rather than cut.
    for (int index = 1; index < pane->thumbnails().size(); ++index)
        EXPECT_EQ(pane->thumbnails().at(index).size(), QSize(128, 128));
    // The list is indexed by grid row, so 2 is the leek; the loop above starts at 1 for the same
    // reason.
    const QImage leek = pane->thumbnails().at(2);
    EXPECT_EQ(leek.pixelColor(0, 0), QColor(Qt::darkGreen));
    // Opposite corners are both green only if the 400 by 200 picture fills the square. Scaled in
    // proportion it would be 128 by 64 and leave bands above and below.
    EXPECT_EQ(leek.pixelColor(127, 127), QColor(Qt::darkGreen));
    pane->grab().save(QCoreApplication::applicationDirPath() + "/help_gallery_pane.png");
}

TEST_F(GalleryPane, withoutPicturesOrWithoutARecipeTheGalleryIsEmpty)
{
    Parameters notARecipe;
    notARecipe.Add(QStringLiteral("Recipe"), QStringLiteral("Soup"));
    notARecipe.Add(QStringLiteral("Previous"), QString());
    IngredientGallery* pane = show(&notARecipe);
    // A string in place of the recipe counts as no recipe: the pane still opens under its title,
    // with no items.
    EXPECT_EQ(pane->property("Items").toInt(), 0);
    EXPECT_EQ(help->Title(), QStringLiteral("Ingredient Gallery"));

    TW3Lib::RecipeItems* lines = recipe->Items();
    // Runs from the last line to the first, because removing a line moves the later ones down and
    // a forward loop would skip some.
    for (int index = lines->Count(); index >= 1; --index)
        lines->Remove(index);
    lines->Add(TW3Lib::twRecipeIngredient, ids[QStringLiteral("Salt")], QStringLiteral("1"));
    // The result is not needed, since the view keeps the pane it made before. Salt has a glossary
    // entry but no picture, so the notice takes the place of the selector.
    show(&request);
    EXPECT_EQ(pane->property("Items").toInt(), 0);
    EXPECT_TRUE(pane->emptyNotice()->isVisibleTo(pane));
    EXPECT_FALSE(pane->selector()->isVisibleTo(pane));
}

TEST_F(GalleryPane, theMenuGoesToTheIngredientOrToItsGlossaryEntry)
{
    IngredientGallery* pane = show(&request);
    QStringList raised;
    QList<QStringList> bags;
    // The names are copied while the signal is being handled, so the checks do not depend on how
    // long the bag lives afterwards.
    QObject::connect(help, &HelpView::Task, [&](const QString& task, Parameters* bag) {
        raised << task;
        QStringList names;
        for (int i = 1; i <= bag->Count(); ++i)
            names << bag->Item(i).Name();
        bags << names;
    });
    QSignalSpy helps(help, &HelpView::Help);

    // Without a chosen row nothing is raised.
    press("popIngredientGallery_GotoIngredient");
    EXPECT_TRUE(raised.isEmpty());

    pane->grid()->setSelectedRow(2); // the leek
    press("popIngredientGallery_GotoIngredient");
    press("popIngredientGallery_GotoGlossary");
    EXPECT_EQ(raised, (QStringList{"TaskIngredientDetails", "TaskGlossaryDetails"}));
    EXPECT_EQ(bags.at(0), QStringList{"Ingredient"});
    // The glossary task carries two more entries than the ingredient task, ParentCtl and Previous.
    EXPECT_EQ(bags.at(1), (QStringList{"Ingredient", "ParentCtl", "Previous"}));
    // The two commands together raise Help once, and the help file named is NutritionInfo.
    ASSERT_EQ(helps.count(), 1);
    EXPECT_EQ(helps.at(0).at(0).toString(), QStringLiteral("NutritionInfo"));
}
