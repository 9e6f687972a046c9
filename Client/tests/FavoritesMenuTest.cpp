/*
 * Checks how the main window fills its favourites submenus and its help clip menu. The favourites
 * tests change rows in the open database, call GetTop10Items for a kind and compare the buttons
 * that the bar then holds. The clip test writes a clip list and its description files first and
 * starts the window afterwards, because the menu is read as the start left it. In both menus a
 * placeholder button stays in the bar, and its visibility tells whether there was anything to
 * list.
 */
#include "Application.h"
#include "CommandBar.h"
#include "CommandBarButton.h"
#include "CommandBarButtons.h"
#include "CommandBars.h"
#include "Database.h"
#include "MainMenu.h"
#include "Namespace.h"
#include "StartedWindow.h"
#include "basMain.h"
#include "frmMainMenu.h"
#include "twEnums.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <tuple>

namespace {

// Creates missing folders and replaces an existing file. A failed assertion leaves just this
// helper, so the calling test records the failure and carries on.
void writeFile(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

} // namespace

// Adds SQL on the window's own session and a way to read a bar's buttons by key. The tests call
// start() themselves, since the clip test has to prepare files before it.
class FavoritesMenuTest : public StartedWindow
{
protected:
    void execute(const QString& sql)
    {
        KvADO::Database* database = basMain::Globals().Application->Session()->Database();
        // ASSERT_TRUE returns from execute alone; the test goes on with the failure and its SQL
        // text recorded.
        ASSERT_TRUE(database->ExecuteSQL(sql)) << qPrintable(sql);
    }
    CommandBar* bar(const QString& key) const
    {
        return m_window->mainMenu()->CommandBars()->Item(key);
    }
    // The keys of the buttons a bar holds, in order.
    QStringList keys(const QString& barKey) const
    {
        QStringList list;
        CommandBar* shown = bar(barKey);
        // A missing bar gives a list with one telling entry, so a comparison fails with a readable
        // text instead of going through a null pointer.
        if (!shown)
            return {QStringLiteral("no bar ") + barKey};
        CommandBarButtons* buttons = shown->Buttons();
        // The collection counts from 1. An empty place is listed as "none", so the entries after
        // it keep their positions.
        for (int i = 1; i <= buttons->Count(); ++i) {
            const CommandBarButton* item = buttons->Item(i);
            list << (item ? item->Key() : QStringLiteral("none"));
        }
        return list;
    }
    QString videoFolder() const
    {
        // Lies below the program folder that the started window uses. The clip test empties and
        // refills it.
        return programFolder() + QStringLiteral("/Media/AVIHelp/EN_US/");
    }
};

// Rebuilds the submenu for 0, 1, 10, 11 and again 0 favourites. For 11 the bar holds 13 keys: the
// placeholder, ten favourites, a separator and "More...". The second 0 checks that the old buttons
// go and the placeholder shows again.
TEST_F(FavoritesMenuTest, TheRecipesSubmenuListsTheFirstTenFavouritesByName)
{
    ASSERT_TRUE(start());
    const QString recipes = QStringLiteral("mnuFavorites_Recipes");
    for (int favourites : {0, 1, 10, 11, 0}) {
        // Rows of earlier rounds stay in the table, so their marks are removed first. The count in
        // each name, as in "Fav 11-03", keeps the rounds apart.
        execute(QStringLiteral("UPDATE recipes SET favorite_yn = FALSE"));
        // Added in reverse name order; a deleted favourite is never listed.
        for (int i = favourites; i >= 1; --i)
            execute(QStringLiteral("INSERT INTO recipes (name, favorite_yn, deleted_yn) VALUES "
                                   "('Fav %1-%2', TRUE, FALSE)")
                        .arg(favourites)
                        .arg(i, 2, 10, QLatin1Char('0')));
        // This name sorts before the others, so if the deleted row were listed it would take the
        // first place.
        execute(QStringLiteral("INSERT INTO recipes (name, favorite_yn, deleted_yn) VALUES "
                               "('Fav 00 gone', TRUE, TRUE)"));
        m_window->GetTop10Items(TW3Lib::twRecipe);

        const QStringList listed = keys(recipes);
        ASSERT_FALSE(listed.isEmpty());
        EXPECT_EQ(listed.first(), recipes + QStringLiteral("_0")) << "the placeholder stays";
        EXPECT_EQ(button(recipes + QStringLiteral("_0"))->isVisible(), favourites == 0);
        const int shown = qMin(favourites, 10);
        const bool more = favourites > 10;
        // With 10 favourites this is 1 + 10 + 0 = 11 and with 11 it is 1 + 10 + 2 = 13, so the
        // extra pair appears just above the limit.
        ASSERT_EQ(listed.size(), 1 + shown + (more ? 2 : 0)) << favourites;
        for (int i = 1; i <= shown; ++i) {
            // Index 0 is the placeholder, so favourite i stands at index i. The two-digit numbers
            // make name order equal to number order, with 02 before 10.
            CommandBarButton* favourite = button(listed.at(i));
            EXPECT_EQ(favourite->Caption(),
                      QStringLiteral("Fav %1-%2").arg(favourites).arg(i, 2, 10, QLatin1Char('0')));
            // The test does not know the number a new row gets, so it checks that the key and
            // ItemData agree on it.
            EXPECT_EQ(favourite->Key(),
                      recipes + QLatin1Char('_') + QString::number(favourite->ItemData()));
            EXPECT_EQ(favourite->Tag(), QStringLiteral("14"));
        }
        if (more) {
            // Index 11 comes straight after the placeholder and the ten favourites.
            EXPECT_EQ(listed.at(11), recipes + QStringLiteral("_Sep1"));
            EXPECT_EQ(button(listed.at(11))->Style(), CommandBarButton::Separator);
            EXPECT_EQ(listed.at(12), recipes + QStringLiteral("_More"));
            EXPECT_EQ(button(listed.at(12))->Caption(), QStringLiteral("More..."));
        }
    }
}

// Renames a favourite between two builds of its submenu, then builds the other kinds, and ends
// with a closed database to see what a failed search leaves behind.
TEST_F(FavoritesMenuTest, AFavouriteKeepsItsCaptionForTheRunAndEveryKindRebuilds)
{
    ASSERT_TRUE(start());
    execute(QStringLiteral("UPDATE recipes SET favorite_yn = FALSE"));
    execute(QStringLiteral("INSERT INTO recipes (name, favorite_yn, deleted_yn) VALUES "
                           "('Old name', TRUE, FALSE)"));
    execute(QStringLiteral("INSERT INTO cookbooks (name, favorite_yn, deleted_yn) VALUES "
                           "('Fav book', TRUE, FALSE)"));
    // One supplier is marked, one is not and one is marked but deleted, so a search that ignored
    // either column would list too many.
    execute(QStringLiteral("INSERT INTO suppliers (name, favorite_yn, deleted_yn) VALUES "
                           "('Fav shop', TRUE, FALSE), ('Other shop', FALSE, FALSE), "
                           "('Gone shop', TRUE, TRUE)"));
    m_window->GetTop10Items(TW3Lib::twRecipe);
    execute(QStringLiteral("UPDATE recipes SET name = 'New name' WHERE name = 'Old name'"));
    // Builds the bar again after the rename; the caption from the first build has to survive it.
    m_window->GetTop10Items(TW3Lib::twRecipe);
    const QStringList recipes = keys(QStringLiteral("mnuFavorites_Recipes"));
    ASSERT_EQ(recipes.size(), 2);
    EXPECT_EQ(button(recipes.at(1))->Caption(), QStringLiteral("Old name"));

    m_window->GetTop10Items(TW3Lib::twCookbook);
    const QStringList cookbooks = keys(QStringLiteral("mnuFavorites_Cookbooks"));
    ASSERT_EQ(cookbooks.size(), 2);
    EXPECT_EQ(button(cookbooks.at(1))->Caption(), QStringLiteral("Fav book"));
    EXPECT_EQ(button(cookbooks.at(1))->Tag(), QStringLiteral("65"));

    m_window->GetTop10Items(TW3Lib::twSupplier);
    const QStringList suppliers = keys(QStringLiteral("mnuFavorites_Suppliers"));
    ASSERT_EQ(suppliers.size(), 2);
    EXPECT_EQ(button(suppliers.at(1))->Caption(), QStringLiteral("Fav shop"));
    EXPECT_EQ(button(suppliers.at(1))->Tag(), QStringLiteral("21"));

    // Shopping lists and meal plans list their favourites as the others do.
    execute(QStringLiteral("INSERT INTO shopping (name, favorite_yn, deleted_yn) VALUES "
                           "('Fav list', TRUE, FALSE), ('Other list', FALSE, FALSE), "
                           "('Gone list', TRUE, TRUE)"));
    execute(QStringLiteral("INSERT INTO mealplans (name, favorite_yn, deleted_yn) VALUES "
                           "('Fav plan', TRUE, FALSE), ('Other plan', FALSE, FALSE), "
                           "('Gone plan', TRUE, TRUE)"));
    // The favourite's caption in each row is the one name out of three that may be listed.
    const std::tuple<int, const char*, const char*> marked[] = {
        {TW3Lib::twShoppingList, "mnuFavorites_ShopLists", "Fav list"},
        {TW3Lib::twMealPlan, "mnuFavorites_MealPlans", "Fav plan"},
    };
    for (const auto& [kind, barKey, name] : marked) {
        m_window->GetTop10Items(kind);
        const QStringList listed = keys(QLatin1String(barKey));
        ASSERT_EQ(listed.size(), 2) << barKey;
        EXPECT_EQ(button(listed.at(1))->Caption(), QLatin1String(name));
        // The tag is the number of the kind, written as text.
        EXPECT_EQ(button(listed.at(1))->Tag(), QString::number(kind));
    }

    // The kinds without a favourite mark keep their placeholder, shown.
    const std::pair<int, const char*> unmarked[] = {
        {TW3Lib::twBarMenu, "mnuFavorites_Menus"},
        {TW3Lib::twWine, "mnuFavorites_Wines"},
        {TW3Lib::twOutlet, "mnuFavorites_Outlets"},
    };
    for (const auto& [kind, barKey] : unmarked) {
        // Hidden beforehand, so that finding it visible afterwards proves that the call showed it.
        button(QLatin1String(barKey) + QStringLiteral("_0"))->setVisible(false);
        m_window->GetTop10Items(kind);
        EXPECT_EQ(keys(QLatin1String(barKey)), QStringList{QLatin1String(barKey) + "_0"});
        EXPECT_TRUE(button(QLatin1String(barKey) + QStringLiteral("_0"))->isVisible()) << barKey;
    }

    // Any other kind changes nothing.
    m_window->GetTop10Items(TW3Lib::twIngredient);
    // Compared with the keys from before, since an unlisted kind must not touch the bars of the
    // others.
    EXPECT_EQ(keys(QStringLiteral("mnuFavorites_Recipes")), recipes);

    // A search that cannot run empties the bar and leaves its placeholder as it was.
    basMain::Globals().Application->Session()->Database()->CloseDatabase();
    // The placeholder is hidden at this point because a favourite was listed. It stays hidden,
    // unlike after a search that ran and found nothing.
    m_window->GetTop10Items(TW3Lib::twRecipe);
    EXPECT_EQ(keys(QStringLiteral("mnuFavorites_Recipes")),
              QStringList{QStringLiteral("mnuFavorites_Recipes_0")});
    EXPECT_FALSE(button(QStringLiteral("mnuFavorites_Recipes_0"))->isVisible());
}

// Starts the window anew for each clip folder and compares the clip buttons, the placeholder and
// the order of the keys.
TEST_F(FavoritesMenuTest, TheClipMenuFollowsTheRulesOfTheClipList)
{
    struct Case
    {
        const char* name;
        const char* videos; // nullptr: no clip list at all
        // The clips that get an .xml file; a clip in the list without one is not offered.
        QStringList described;
        QStringList clips; // "caption|tag" of the clip buttons, in order
        bool more;
    };
    QStringList twelve;
    QString twelveLines;
    QStringList tenClips;
    for (int i = 1; i <= 12; ++i) {
        twelve << QStringLiteral("clip%1").arg(i);
        twelveLines += QStringLiteral("clip%1=Clip %1\n").arg(i);
        // Twelve clips are written but ten are expected as buttons, with "More..." standing for
        // the rest.
        if (i <= 10)
            tenClips << QStringLiteral("Clip %1|clip%1").arg(i);
    }
    // The case below keeps a bare pointer into this array, so the array needs a name and has to
    // outlive the loop; a temporary would leave the pointer dangling.
    const QByteArray twelveText = twelveLines.toUtf8();
    // In "file rules" the section lines, the line starting with an apostrophe and the line without
    // "=" give no button. "second=Second=ignored" gives the caption "Second", which ends at the
    // next "=", and "undescribed" is dropped for want of its .xml file.
    const Case cases[] = {
        {"file rules",
         "[Recipes]\n'intro=Not a clip\nno separator here\nfirst=First clip\n"
         "[Wine]\nsecond=Second=ignored\nundescribed=No description\n",
         {"first", "second"},
         {"First clip|first", "Second|second"},
         false},
        {"twelve", twelveText.constData(), twelve, tenClips, true},
        {"nothing counts", "lonely=Lonely\n", {}, {}, false},
        {"no clip list", nullptr, {"first"}, {}, false},
    };
    for (const Case& c : cases) {
        // Removes what the previous case wrote; its .xml files would otherwise describe clips that
        // this case leaves undescribed.
        QDir(videoFolder()).removeRecursively();
        QDir().mkpath(videoFolder());
        // A null pointer means that no videos.ini is written, which is a different case from a
        // list in which nothing counts.
        if (c.videos)
            writeFile(videoFolder() + QStringLiteral("videos.ini"), QString::fromUtf8(c.videos));
        for (const QString& clip : c.described)
            writeFile(videoFolder() + clip + QStringLiteral(".xml"), QStringLiteral("<clip/>"));
        // The clip menu is filled in the course of the start, so the files have to be in place
        // before this call.
        ASSERT_TRUE(start()) << c.name;

        QStringList clips;
        // Looks one past the ten allowed, so that an eleventh clip button would be noticed.
        // Numbers without a button are skipped.
        for (int i = 1; i <= 11; ++i)
            if (CommandBarButton* clip = button(QStringLiteral("mnuHelpVideos_Video_%1").arg(i)))
                clips << clip->Caption() + QLatin1Char('|') + clip->Tag();
        EXPECT_EQ(clips, c.clips) << c.name;
        EXPECT_EQ(button(QStringLiteral("mnuHelpVideos_None"))->isVisible(), c.clips.isEmpty())
            << c.name;
        // The expected order is the placeholder, the clips numbered from 1, then the separator and
        // "More..." where the list is longer.
        QStringList expectedKeys{QStringLiteral("mnuHelpVideos_None")};
        for (int i = 1; i <= c.clips.size(); ++i)
            expectedKeys << QStringLiteral("mnuHelpVideos_Video_%1").arg(i);
        if (c.more)
            expectedKeys << QStringLiteral("mnuHelpVideos_Sep1")
                         << QStringLiteral("mnuHelpVideos_More");
        EXPECT_EQ(keys(QStringLiteral("mnuHelpVideos")), expectedKeys) << c.name;
        // Ends this window, so that the next case starts one that reads the new files.
        stop();
    }
}
