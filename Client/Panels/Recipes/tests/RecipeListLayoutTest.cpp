// The recipe list's frame: where its controls stand at several sizes, its task pane and title
// menu, the commands that follow the selection, and what showing it does.
#include "RecipeListFixture.h"

#include "PanelTestSupport.h"
#include "StandInDuplicatesWizard.h"

#include <Animation.h>
#include <CommandBar.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <CommandBars.h>
#include <Component.h>
#include <FlatButton.h>
#include <Hyperlink.h>
#include <OleColour.h>
#include <QuickFind.h>
#include <ScrollBox.h>
#include <vbalCommandBar.h>

#include <QCheckBox>
#include <QImage>
#include <QMenu>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace {

// Brings up the list in a host of a known size, so that positions can be worked out from the width
// and height.
class RecipeListLayoutTest : public RecipeListTest
{
protected:
    // A list of the samples in a host of the given size, Apple pie chosen.
    RecipeList* shownList(int width, int height)
    {
        // Each call stores the samples anew. A test that calls this twice has to delete the rows
        // in between, or the recipes appear double.
        const QList<qint32> ids = store(kSamples);
        const qint32 apples = newIngredient(QStringLiteral("Apples"));
        execute(QStringLiteral("INSERT INTO recipes_items (recipe_id, counter, \"type\", ing_id, "
                               "qty, qty_dec, unit_id) VALUES (?, 1, 1, ?, '2', 2, 71)"),
                {ids[1], apples});
        // Apple pie gets a step as well as an ingredient line, so its preview has something to
        // show of both kinds.
        execute(QStringLiteral("INSERT INTO recipes_procedures (recipe_id, counter, \"type\", "
                               "\"text\") VALUES (?, 1, 4, 'Peel and slice the apples.')"),
                {ids[1]});
        m_host.resize(width, height);
        // The content is sized before makeList, which gives the new list the content's size as it
        // is at that moment.
        m_host.content->resize(width, height);
        RecipeList* list = makeList();
        m_host.active = list;
        m_host.show();
        // The list's own show() names its view.
        static_cast<QWidget*>(list)->show();
        // The rows must be loaded before one of them can be chosen.
        list->Refresh();
        list->selectId(ids[1]);
        return list;
    }

    static QMenu* menuOf(vbalCommandBar* bar, const char* key)
    {
        // An unknown key gives null here, which the callers test for before they use the menu.
        CommandBar* found = bar->CommandBars()->Item(QLatin1String(key));
        return found ? found->menu() : nullptr;
    }
};

// Reaches controls by their object name. The result is null when no child bears that name, and the
// layout checks use it directly, so a renamed control has to be renamed here too.
QWidget* child(RecipeList& list, const char* name)
{
    return list.findChild<QWidget*>(QLatin1String(name));
}

} // namespace

TEST_F(RecipeListLayoutTest, TheControlsFollowThePanelsSizeWithAndWithoutThePreview)
{
    // The cases cover the preview shown and hidden, and the quick find open once, each at a size
    // of its own.
    const struct
    {
        int width;
        int height;
        bool details;
        bool quickFind;
        const char* picture;
    } sizes[] = {{900, 600, true, false, "RecipeListLayout900x600.png"},
                 {662, 512, false, false, "RecipeListLayout662x512.png"},
                 {1100, 720, true, true, "RecipeListLayout1100x720.png"}};
    for (const auto& size : sizes) {
        RecipeList* list = shownList(size.width, size.height);
        list->ShowDetails(size.details);
        if (size.quickFind)
            list->ShowQuickFind(false);
        ASSERT_EQ(list->size(), QSize(size.width, size.height));
        const QRect grid = list->grid()->geometry();
        const QRect tabs = list->detailsTabs()->geometry();
        const QRect picture = list->previewPicture()->geometry();
        const QRect goTo = list->goToButton()->geometry();
        const QWidget* tasks = child(*list, "expTasks");
        SCOPED_TRACE(size.picture);
        // x plus width is the first pixel column after the grid. In a panel 900 wide it is 891,
        // which leaves 9 to the right edge.
        EXPECT_EQ(grid.x() + grid.width(), size.width - 9);
        // Two pixels more than the grid, one for the frame on each side.
        EXPECT_EQ(list->quickFind()->width(), grid.width() + 2);
        const QRect box = list->detailsBox()->geometry();
        EXPECT_EQ(box.x() + box.width(), grid.x() + grid.width());
        EXPECT_LE(list->viewLine()->x() + list->viewLine()->width(), box.x())
            << "the view line ends before the details box";
        EXPECT_EQ(picture.x(), size.width - picture.width() - 8);
        EXPECT_EQ(tabs.width(), picture.x() - tabs.x() - 5);
        // The lower controls are placed from the bottom up: the button stands 10 above the edge,
        // the picture 10 above the button, and the tabs share the picture's top. At height 600 a
        // button 21 high stands at 569.
        EXPECT_EQ(goTo.y(), size.height - goTo.height() - 10);
        EXPECT_EQ(child(*list, "cmdNew")->y(), goTo.y());
        EXPECT_EQ(child(*list, "cmdDelete")->y(), goTo.y());
        EXPECT_EQ(picture.y(), goTo.y() - picture.height() - 10);
        EXPECT_EQ(tabs.y(), picture.y());
        // QRect::bottom() is the last line inside the rectangle, so 1 leads to the first line
        // below it and 4 is the gap. Without the quick find the grid starts at 52.
        EXPECT_EQ(grid.y(), size.quickFind ? list->quickFind()->geometry().bottom() + 1 + 4 : 52);
        // With the preview the list ends 5 pixels above it, without it 1 pixel above the
        // bottom of the hidden picture.
        EXPECT_EQ(grid.y() + grid.height(),
                  size.details ? tabs.y() - 5 : picture.y() + picture.height() - 1);
        EXPECT_EQ(list->detailsTabs()->isVisible(), size.details);
        EXPECT_EQ(tasks->y(), 38);
        EXPECT_EQ(tasks->height(), size.height - 38);
        EXPECT_EQ(child(*list, "LinTask")->x(), tasks->width());
        EXPECT_EQ(child(*list, "LinTask")->height(), size.height);
        EXPECT_EQ(child(*list, "neoTitle")->width(), tasks->width());
        // The clip is centred over the grid and not over the whole panel, hence the grid's x is
        // added after halving the spare width.
        EXPECT_EQ(list->progress()->x(), (grid.width() - list->progress()->width()) / 2 + grid.x());
        // The view's columns fill the list without a scroll bar.
        EXPECT_FALSE(list->grid()->horizontalScrollBar()->isVisible());
        // A frame one pixel outside the list.
        const QImage shot = list->grab().toImage();
        // The value has its top bit set and is cast to fit a signed number. It is resolved with
        // the list's own palette, so the check follows the colours the list is drawn in.
        const QRgb workspace = OleColour::toColor(qint32(0x8000000C), list->palette()).rgb();
        // One column to the left of the grid and, below, one to the right of it, at a point 30
        // down its side.
        EXPECT_EQ(shot.pixel(grid.x() - 1, grid.y() + 30), workspace);
        EXPECT_EQ(shot.pixel(grid.x() + grid.width(), grid.y() + 30), workspace);
        savePicture(*list, QLatin1String(size.picture));
        // The list goes before the rows it shows, and the lines go before the recipes they belong
        // to. The next pass then stores the samples and the Apples ingredient afresh.
        m_lists.clear();
        execute(QStringLiteral("DELETE FROM recipes_items"));
        execute(QStringLiteral("DELETE FROM recipes_procedures"));
        execute(QStringLiteral("DELETE FROM recipes"));
        execute(QStringLiteral("DELETE FROM ingredients WHERE name = 'Apples'"));
    }
}

TEST_F(RecipeListLayoutTest, ASizeTooSmallForAStepSkipsThatStepOnly)
{
    RecipeList* list = shownList(900, 600);
    list->ShowDetails(true);
    // Taken at full size, since the small size is expected to leave both values as they are.
    const int gridWidth = list->grid()->width();
    const int gridHeight = list->grid()->height();
    // At width 120 the grid would get 120 - 164 - 9 = -53, and at height 60 the controls below it
    // leave no room either. Both steps are skipped, while the button still moves to 60 - 21 - 10 =
    // 29.
    list->resize(120, 60);
    EXPECT_EQ(list->grid()->width(), gridWidth) << "a negative width is passed over";
    EXPECT_EQ(list->grid()->height(), gridHeight) << "a negative height is passed over";
    EXPECT_EQ(list->goToButton()->y(), 60 - 21 - 10) << "the later steps still run";
    EXPECT_EQ(child(*list, "expTasks")->height(), 60 - 38);
    list->resize(900, 600);
    // Back at the old size the width is worked out again, 900 - 164 - 9 = 727, so a skipped step
    // leaves nothing behind.
    EXPECT_EQ(list->grid()->width(), 900 - 164 - 9);
}

TEST_F(RecipeListLayoutTest, TheTaskPaneAndTheTitleLinkOpenTheListsMenus)
{
    RecipeList* list = shownList(900, 600);
    vbalExplorerBarCtl* pane = list->taskPane();
    EXPECT_EQ(pane->LeftMargin(), 6);
    using PanelTestSupport::itemKeys;
    EXPECT_EQ(itemKeys(pane, "barCommon"),
              (QStringList{"itmAdd", "itmCapture", "itmFind", "itmChange"}));
    EXPECT_EQ(itemKeys(pane, "barView"), (QStringList{"itmSystem", "itmSort"}));
    EXPECT_EQ(itemKeys(pane, "barOther"), (QStringList{"itmDuplicates", "itmRandom"}));
    ASSERT_NE(pane->Bars()->Item(QStringLiteral("barWizards")), nullptr);
    EXPECT_TRUE(itemKeys(pane, "barWizards").isEmpty()) << "no optional wizard is installed";
    ExplorerBar* common = pane->Bars()->Item(QStringLiteral("barCommon"));
    EXPECT_TRUE(common->Items()->Item(QStringLiteral("itmAdd"))->IsPopup());

    // The change item and the buttons follow the chosen recipe.
    EXPECT_TRUE(common->Items()->Item(QStringLiteral("itmChange"))->Enabled());
    EXPECT_TRUE(list->goToButton()->isEnabled());
    EXPECT_TRUE(list->deleteButton()->isEnabled());
    CommandBarButtons* buttons = m_host.menu->Buttons();
    // Whether this wizard is present depends on the installation, so the button is compared with
    // the application's answer and not with a fixed value.
    EXPECT_EQ(buttons->Item(QStringLiteral("popRecipeList_Clipboard"))->isEnabled(),
              application().HasWizard(4));
    EXPECT_TRUE(buttons->Item(QStringLiteral("popRecipeList_Cook"))->isEnabled());
    EXPECT_FALSE(buttons->Item(QStringLiteral("popRecipeList_Gallery"))->isEnabled())
        << "the glossary library is not installed";
    // A search that finds nothing leaves no recipe chosen, which must switch off the commands that
    // need one.
    refresh(*list, QStringLiteral("SearchResultsIDs"), QStringLiteral("999999"));
    EXPECT_FALSE(common->Items()->Item(QStringLiteral("itmChange"))->Enabled());
    EXPECT_FALSE(list->goToButton()->isEnabled());
    EXPECT_FALSE(buttons->Item(QStringLiteral("popRecipeList_Rename"))->isEnabled());

    const struct
    {
        const char* item;
        const char* menu;
    } popups[] = {{"itmAdd", "popRecipeListAdd"},
                  {"itmSystem", "popRecipeListMeasure"},
                  {"itmSort", "popRecipeListSort"}};
    for (const auto& popup : popups) {
        // The table does not say which bar holds an item, so both are searched and the first hit
        // is kept.
        ExplorerBarItem* item = nullptr;
        for (const char* bar : {"barCommon", "barView"}) {
            if (ExplorerBar* found = pane->Bars()->Item(QLatin1String(bar)))
                item = item ? item : found->Items()->Item(QLatin1String(popup.item));
        }
        ASSERT_NE(item, nullptr) << popup.item;
        // The signal stands in for a click on the item. The menu is open when the call returns, so
        // its visibility can be checked at once.
        Q_EMIT pane->ItemClick(item);
        QMenu* menu = menuOf(m_host.menu, popup.menu);
        ASSERT_NE(menu, nullptr) << popup.menu;
        EXPECT_TRUE(menu->isVisible()) << popup.menu;
        // Closed again, so that no popup is left over the list when the next one opens.
        menu->hide();
    }

    QTest::mouseClick(static_cast<QWidget*>(list->titleLink()), Qt::LeftButton);
    QMenu* title = menuOf(m_host.menu, "popRecipeListTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->isVisible());
    // A menu's position is given in screen coordinates, so the lower left corner of the link is
    // converted before the two are compared. A difference of 2 pixels in height is allowed.
    const QPoint below = list->mapToGlobal(
        QPoint(list->titleLink()->x(), list->titleLink()->y() + list->titleLink()->height()));
    EXPECT_LE(std::abs(title->pos().y() - below.y()), 2);
    title->hide();
    savePicture(*list, QStringLiteral("RecipeListTasks.png"));
}

TEST_F(RecipeListLayoutTest, ShowingTheListAsksForItsHelpTopicAndFocusesTheList)
{
    store(kSamples);
    RecipeList* list = makeList();
    m_host.active = list;
    // More than one topic may be asked for while the list is shown, so all are collected and the
    // test looks for 1120 among them.
    QList<qint32> contexts;
    QObject::connect(list, &RecipeList::Help, list,
                     [&contexts](const QString&, qint32 context, QObject*, const QString& name) {
                         EXPECT_EQ(name, QStringLiteral("pnlRecipes"));
                         contexts << context;
                     });
    // The list is filled and connected before the host is shown, so a request made during the
    // showing is not missed.
    list->Refresh();
    m_host.show();
    m_host.activateWindow();
    // A widget has the keyboard focus only in the active window, so the focus check further down
    // depends on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_host));
    // The request and the focus may arrive with later events; qWaitFor handles events until the
    // condition holds or its time is up.
    EXPECT_TRUE(QTest::qWaitFor([&] { return contexts.contains(1120); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return list->grid()->hasFocus(); }));
}

TEST_F(RecipeListLayoutTest, AnInstalledWizardIsOfferedAndTheListShowsWhatItLeft)
{
    const QString wizardClass = QStringLiteral("kvtwwddr.Wizard");
    // The class has to be registered before the list is made, so that the task pane can offer the
    // wizard.
    Platform::Component::registerClass(wizardClass, [] { return new StandInDuplicatesWizard; });
    // Gone again for the other tests of this program, whatever happens here.
    const auto uninstall = qScopeGuard([&wizardClass] {
        // The class is replaced by one that creates nothing. The callback is cleared as well,
        // because it holds this fixture, which is gone when the next test runs.
        Platform::Component::registerClass(wizardClass, []() -> QObject* { return nullptr; });
        StandInDuplicatesWizard::deleteRecipe = nullptr;
    });
    // The counter is static and may hold runs from another test.
    StandInDuplicatesWizard::runs = 0;
    // Marks the recipe as deleted directly in the database, without telling the list. The row can
    // disappear only if the list reads its recipes again after the wizard.
    StandInDuplicatesWizard::deleteRecipe = [this] {
        execute(QStringLiteral("UPDATE recipes SET deleted_yn = 1 WHERE name = 'Lentil curry'"));
    };
    RecipeList* list = shownList(900, 600);
    vbalExplorerBarCtl* pane = list->taskPane();
    EXPECT_EQ(PanelTestSupport::itemKeys(pane, "barWizards"), QStringList{"itmDelDupes"});
    ExplorerBarItem* item = pane->Bars()
                                ->Item(QStringLiteral("barWizards"))
                                ->Items()
                                ->Item(QStringLiteral("itmDelDupes"));
    ASSERT_NE(item, nullptr);

    // Has to be set before the click, which runs the wizard to its end.
    StandInDuplicatesWizard::cancelNext = true;
    Q_EMIT pane->ItemClick(item);
    EXPECT_EQ(StandInDuplicatesWizard::runs, 1);
    EXPECT_TRUE(StandInDuplicatesWizard::given);
    EXPECT_TRUE(names(*list).contains(QStringLiteral("Lentil curry")));

    StandInDuplicatesWizard::cancelNext = false;
    Q_EMIT pane->ItemClick(item);
    EXPECT_EQ(StandInDuplicatesWizard::runs, 2);
    EXPECT_FALSE(names(*list).contains(QStringLiteral("Lentil curry")));
    // Four favourites less Lentil curry; the others are untouched.
    EXPECT_EQ(names(*list).size(), 3);
}
