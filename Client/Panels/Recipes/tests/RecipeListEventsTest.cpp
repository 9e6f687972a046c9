// The recipe list while its searches run and while recipes are saved and deleted elsewhere.
#include "RecipeListFixture.h"
#include "RecipeListPreview.h"

#include <Animation.h>
#include <EmptyGrid.h>
#include <FlatButton.h>
#include <Ingredient.h>
#include <MessageSink.h>
#include <Recipe.h>
#include <RecipeDetailsForm.h>
#include <RecipeItem.h>
#include <RecipeItems.h>
#include <Results.h>
#include <twEnums.h>

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

namespace {

// What a person sees of the list while its search runs.
struct SearchView
{
    // Each default differs from what the search test expects: the flags are the opposite, and -1
    // can be no row count. A look that never took place therefore fails the checks instead of
    // passing them.
    bool seen = false;
    int rows = -1;
    int previewLines = -1;
    bool clipShown = false;
    bool clipPlaying = false;
    bool busy = false;
    bool emptyNotice = true;
    bool goTo = true;
};

// Adds a look into the middle of a running search, and a check that its visible signs are gone
// afterwards.
class RecipeListEventsTest : public RecipeListTest
{
protected:
    // Looks at the list once its search has started, while the search works.
    static void lookWhileSearching(RecipeList& list, SearchView& view)
    {
        // The connection fires once, so a later search in the same test does not overwrite the
        // view. Both list and view are captured by reference and must outlive the search.
        QObject::connect(
            &list, &RecipeList::Tool, &list,
            [&list, &view] {
                // The zero timer puts the look off until events are next handled, after the Tool
                // signal's receivers have returned. It lands inside the search only because the
                // search lets events through while it works.
                QTimer::singleShot(0, &list, [&list, &view] {
                    view.seen = true;
                    view.rows = list.model()->rowCount();
                    view.previewLines = list.previewIngredients()->rowCount();
                    // isHidden reads the widget's own state, while isVisible, used for the notice
                    // below, also needs its parents on screen. That is why the test shows the host
                    // first.
                    view.clipShown = !list.progress()->isHidden();
                    view.clipPlaying = list.progress()->isPlaying();
                    view.busy = QGuiApplication::overrideCursor() != nullptr;
                    view.emptyNotice = list.emptyNotice()->isVisible();
                    view.goTo = list.goToButton()->isEnabled();
                    savePicture(list, QStringLiteral("RecipeListSearching.png"));
                });
            },
            Qt::SingleShotConnection);
    }

    static bool searchDone(RecipeList& list)
    {
        // The override cursor belongs to the whole application, so one left behind would outlast
        // the list that set it.
        return list.progress()->isHidden() && !list.progress()->isPlaying() &&
               QGuiApplication::overrideCursor() == nullptr;
    }
};

} // namespace

TEST_F(RecipeListEventsTest, ASearchShowsItsClipOverAnEmptiedListUntilItEnds)
{
    const QList<qint32> ids = store(kSamples);
    // The ids follow the order of kSamples, so ids[1] is Apple pie.
    addApples(ids[1]);
    RecipeList* list = activeListWithPreview();
    m_host.show();
    list->Refresh();
    ASSERT_TRUE(list->selectId(ids[1]));
    // The preview holds a line before the search; otherwise the zero seen during it would prove
    // nothing.
    ASSERT_EQ(list->previewIngredients()->rowCount(), 1);

    SearchView during;
    // The look has to be arranged before refresh, which returns only when the search is over.
    lookWhileSearching(*list, during);
    refresh(*list, QStringLiteral("Filter"), QStringLiteral("Favorites"));
    ASSERT_TRUE(during.seen);
    EXPECT_EQ(during.rows, 0);
    EXPECT_EQ(during.previewLines, 0);
    EXPECT_TRUE(during.clipShown);
    EXPECT_TRUE(during.clipPlaying);
    EXPECT_TRUE(during.busy);
    EXPECT_FALSE(during.emptyNotice) << "not known to be empty yet";
    EXPECT_FALSE(during.goTo);
    // Four of the five samples are favourites; Green salad is the one left out.
    EXPECT_EQ(list->model()->rowCount(), 4);
    EXPECT_TRUE(searchDone(*list));
    // Apple pie is among the results again, but its preview is not brought back.
    EXPECT_EQ(list->previewIngredients()->rowCount(), 0);

    // A search that finds nothing: an empty list with its notice, and the clip gone.
    refresh(*list, QStringLiteral("SearchResultsIDs"), QStringLiteral("999999"));
    EXPECT_EQ(list->model()->rowCount(), 0);
    EXPECT_TRUE(searchDone(*list));
    EXPECT_TRUE(list->emptyNotice()->isVisible());
    EXPECT_FALSE(list->emptyNotice()->text().isEmpty());
}

TEST_F(RecipeListEventsTest, ASavedSearchListsWhatItFindsInTheListsOrderOrLeavesTheListEmpty)
{
    const QList<qint32> ids = store(kSamples);
    addApples(ids[0]);
    // The first query sorts by name downwards and would give Lentil soup before Lentil curry. The
    // list is expected to show curry first, so its own sort decides and not the query's.
    execute(QStringLiteral("INSERT INTO queries (name, \"sql\", itemtype) VALUES "
                           "('Lentils', 'SELECT id FROM recipes WHERE name LIKE ''Lentil%'' "
                           "ORDER BY name DESC', 3), ('Nothing', 'SELECT id FROM recipes "
                           "WHERE 1 = 0', 3)"));
    std::unique_ptr<KvADO::Recordset> saved(application().Session()->Database()->OpenRecordset(
        QStringLiteral("SELECT id FROM queries WHERE name IN ('Lentils', 'Nothing') ORDER BY name"),
        {}));
    // Sorted by name, Lentils comes before Nothing, so the first record is its id and the next one
    // the other. Fields are counted from 1.
    const qint32 lentils = saved->Fields()->Item(1)->Value().toInt();
    saved->MoveNext();
    const qint32 nothing = saved->Fields()->Item(1)->Value().toInt();
    RecipeList* list = activeListWithPreview();
    list->Refresh();
    ASSERT_TRUE(list->selectId(ids[0]));
    ASSERT_EQ(list->previewIngredients()->rowCount(), 1);

    list->SetFilter(QString::number(lentils), QStringLiteral("Lentils"), false);
    EXPECT_EQ(names(*list), (QStringList{"Lentil curry", "Lentil soup"})) << "by the list's sort";
    // Lentil soup was chosen and is found again, yet its preview line is gone after the search.
    EXPECT_EQ(list->previewIngredients()->rowCount(), 0);
    EXPECT_TRUE(searchDone(*list));

    list->SetFilter(QString::number(nothing), QStringLiteral("Nothing"), false);
    EXPECT_TRUE(names(*list).isEmpty());
    EXPECT_TRUE(searchDone(*list));
}

// The recipe window edits the very recipe the list previews: the list shows its new state
// from memory, and the list never lets go of it while the window is still in its call.
TEST_F(RecipeListEventsTest, TheListFollowsARecipeRenamedAndDeletedInTheRecipeWindow)
{
    const QList<qint32> ids = store(kSamples);
    const qint32 pie = ids[1];
    addApples(pie);
    RecipeList* list = activeListWithPreview();
    list->Refresh();
    RecipeDetails* window = nullptr;
    // The handler plays the main window's part and opens the recipe window during GoTo. An ASSERT
    // in here leaves just the lambda, so the test checks the window pointer again after the call.
    QObject::connect(list, &RecipeList::Task, list, [&](const QString& task, Parameters* bag) {
        ASSERT_EQ(task, QStringLiteral("TaskRecipeChange"));
        window = makePanel();
        window->Refresh(bag);
    });
    ASSERT_TRUE(list->selectId(pie));
    TW3Lib::Recipe* previewed = list->selectedRecipe();
    list->GoTo();
    ASSERT_NE(window, nullptr);
    // List and window share one recipe object. The pointer checks further down rely on this: the
    // same address after saving means that the list did not load the recipe anew.
    ASSERT_EQ(window->recipe(), previewed);

    window->form().txtName->setText(QStringLiteral("Apple tart"));
    window->form().cboCategory->setCurrentIndex(0);
    ASSERT_EQ(window->saveRecipe(true), TW3Lib::twRecordSuccess);
    EXPECT_TRUE(names(*list).contains(QStringLiteral("Apple tart")));
    EXPECT_FALSE(names(*list).contains(QStringLiteral("Apple pie")));
    EXPECT_EQ(list->selectedId(), pie);
    EXPECT_EQ(list->selectedRecipe(), previewed) << "shown from memory, not read again";
    EXPECT_EQ(list->previewIngredients()->rowCount(), 1);
    EXPECT_EQ(window->recipe(), previewed);

    // Deleting asks a question, which this handler answers with Yes. The handler is global, so the
    // previous one is put back right after the call; an early exit between the two would leave
    // this one in place for later tests.
    Platform::MessageSink::Handler previous = Platform::MessageSink::setHandler(
        [](const Platform::MessageRequest&) { return Platform::MessageAnswer::Yes; });
    window->deleteRecipe();
    Platform::MessageSink::setHandler(previous);
    EXPECT_FALSE(names(*list).contains(QStringLiteral("Apple tart")));
    // Four favourites less the deleted one.
    EXPECT_EQ(names(*list).size(), 3);
    EXPECT_EQ(list->previewIngredients()->rowCount(), 0);
    EXPECT_EQ(list->selectedRecipe(), nullptr);
    EXPECT_FALSE(list->goToButton()->isEnabled());
    // An object released with deleteLater goes only when this event is delivered. Sending it here
    // makes the release happen within the test, where a pointer still in use would show.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SUCCEED() << "the deleted recipe went once the window's call had returned";
}

TEST_F(RecipeListEventsTest, RecipesSavedElsewhereJoinTheListAndEmptyThePreview)
{
    const QList<qint32> ids = store(kSamples);
    addApples(ids[0]);
    addApples(ids[3], QStringLiteral("Red lentils"));
    RecipeList* list = activeListWithPreview();
    list->Refresh();
    ASSERT_TRUE(list->selectId(ids[0]));
    ASSERT_EQ(list->previewIngredients()->rowCount(), 1);

    // A change of another recipe rewrites its row; the preview panes empty.
    std::unique_ptr<TW3Lib::Recipe> other(
        qobject_cast<TW3Lib::Recipe*>(application().GetItem(TW3Lib::twItemType::Recipe, ids[3])));
    // The separate recipe object is joined to the list's results before Save. This is how its
    // change reaches the list, as no Refresh is called.
    other->setResults(list->results());
    other->setName(QStringLiteral("Red lentil curry"));
    ASSERT_EQ(other->Save(), TW3Lib::twRecordSuccess);
    EXPECT_TRUE(names(*list).contains(QStringLiteral("Red lentil curry")));
    // The choice stays on Lentil soup even though its preview has been emptied.
    EXPECT_EQ(list->selectedId(), ids[0]);
    EXPECT_EQ(list->previewIngredients()->rowCount(), 0);

    // A new recipe: one more row, chosen, previewed for the help pane, with empty panes. The
    // list shows the favourites, so it is one; a recipe that is none stays out of it.
    std::unique_ptr<TW3Lib::Recipe> plain(
        qobject_cast<TW3Lib::Recipe*>(application().CreateItem(TW3Lib::twItemType::Recipe)));
    plain->setName(QStringLiteral("Plain toast"));
    plain->setCategoryID(125);
    plain->setResults(list->results());
    ASSERT_EQ(plain->Save(), TW3Lib::twRecordSuccess);
    EXPECT_EQ(names(*list).count(QStringLiteral("Plain toast")), 0);
    std::unique_ptr<TW3Lib::Recipe> added(
        qobject_cast<TW3Lib::Recipe*>(application().CreateItem(TW3Lib::twItemType::Recipe)));
    added->setName(QStringLiteral("Carrot cake"));
    added->setCategoryID(125);
    added->setIsFavorite(true);
    added->setResults(list->results());
    ASSERT_EQ(added->Save(), TW3Lib::twRecordSuccess);
    // The four favourites and Carrot cake make five; Plain toast is saved with the same results
    // but is no favourite.
    EXPECT_EQ(names(*list).size(), 5);
    EXPECT_EQ(names(*list).count(QStringLiteral("Carrot cake")), 1);
    // Here the choice does move, from Lentil soup to the new recipe, whose id is read after Save.
    EXPECT_EQ(list->selectedId(), added->ID());
    ASSERT_NE(list->selectedRecipe(), nullptr);
    EXPECT_EQ(list->selectedRecipe()->ID(), added->ID());
    EXPECT_EQ(list->previewIngredients()->rowCount(), 0);
    EXPECT_TRUE(list->previewNotes()->toPlainText().isEmpty());
    EXPECT_TRUE(list->goToButton()->isEnabled());
}

TEST_F(RecipeListEventsTest, TheChosenPreviewLineShowsItsIngredientsChanges)
{
    const QList<qint32> ids = store(kSamples);
    addApples(ids[1]);
    RecipeList* list = activeListWithPreview();
    list->Refresh();
    ASSERT_TRUE(list->selectId(ids[1]));
    QTableWidget* lines = list->previewIngredients();
    ASSERT_EQ(lines->rowCount(), 1);
    // Without a chosen line a change shows nowhere.
    auto* line = qobject_cast<TW3Lib::RecipeItem*>(
        list->selectedRecipe()->Items()->Item(list->preview().lineKey(0)));
    ASSERT_NE(line, nullptr);
    // This is the ingredient object behind the previewed line. The renames below are never saved,
    // so the preview can learn of them only from the object itself.
    auto* apples = qobject_cast<TW3Lib::Ingredient*>(line->Item());
    ASSERT_NE(apples, nullptr);
    apples->setName(QStringLiteral("Cooking apples"));
    EXPECT_EQ(lines->item(0, RecipeListPreview::Ingredient)->text(), QStringLiteral("Apples"));

    // The line must be chosen before the second rename, as the first one has just passed without
    // reaching the cell.
    lines->setCurrentCell(0, RecipeListPreview::Ingredient);
    apples->setName(QStringLiteral("Green apples"));
    EXPECT_EQ(lines->item(0, RecipeListPreview::Ingredient)->text(),
              QStringLiteral("Green apples"));
}
