/*
 * Checks how menu files become bars and buttons on a command bar control. The fixture writes each
 * text to a temporary file and loads it into a shared control, with an image list of two named
 * pictures. A button line carries a key, an icon, a caption and a style, then optional fields; a
 * line with a key alone builds the bar from buttons read earlier. The image list is handed to the
 * control only when the reading gets to the end of the file, so the tests use MenuImageList to
 * tell a complete reading from one that stopped.
 */
#include "basMenu.h"
#include "Application.h"
#include "CommandBar.h"
#include "CommandBarButton.h"
#include "CommandBarButtons.h"
#include "CommandBars.h"
#include "Helper.h"
#include "LibraryContext.h"
#include "Options.h"
#include "TestPanel.h"
#include "TestSupport.h"
#include "twEnums.h"
#include "vbalCommandBar.h"
#include "vbalImageList.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QPixmap>
#include <gtest/gtest.h>

using namespace Panels;

namespace {

class MenuFile : public testing::Test
{
protected:
    void SetUp() override
    {
        // Numbered captions are translated through the helper, and a reading without one stops at
        // the first such caption.
        library.ensureHelper();
        QPixmap picture(16, 16);
        picture.fill(Qt::red);
        // The order of adding sets the icon indexes the tests expect: "first" is 0 and "save" is
        // 1.
        images.AddPixmap(picture, QStringLiteral("first"));
        images.AddPixmap(picture, QStringLiteral("save"));
    }

    void load(const QByteArray& text, bool skipExisting = false)
    {
        // Library name, underscore and menu name: the file LoadMenuFile looks for when asked for
        // "Menu". Each load overwrites the text of the one before.
        const QString path = folder.file(QStringLiteral("pnlTest_Menu.mnu"));
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text);
        // Closing flushes the text to disk before the loader opens the file by its path.
        file.close();
        basMenu::LoadMenuFromPath(library, path, &control, &images, skipExisting);
    }

    QStringList keysOf(const QString& bar) const
    {
        QStringList keys;
        // A missing bar gives an empty list; buttons count from 1.
        CommandBar* found = control.CommandBars()->Item(bar);
        for (int index = 1; found && index <= found->Buttons()->Count(); ++index)
            keys << found->Buttons()->Item(index)->Key();
        return keys;
    }

    CommandBarButton* button(const char* key) const
    {
        return control.Buttons()->Item(QString::fromLatin1(key));
    }

    TestSupport::TempFolder folder;
    LibraryContext library{QStringLiteral("pnlTest"), QStringLiteral("Test")};
    vbalCommandBar control;
    vbalImageList images;
};

} // namespace

TEST_F(MenuFile, BarsTakeTheirButtonsByLevelInFileOrder)
{
    // A_B is both a button on bar A and the key of a bar of its own, which holds A_B_C. The
    // comment line and the blank lines are passed over.
    load("' the add menu\r\n"
         "\r\n"
         "   \r\n"
         "A_B,-1,Ingredient,0\r\n"
         "A_B_C,save,Header,0\r\n"
         "A_D,first,Text,0\r\n"
         "A\r\n");
    EXPECT_EQ(keysOf(QStringLiteral("A")),
              (QStringList{QStringLiteral("A_B"), QStringLiteral("A_D")}));
    EXPECT_EQ(keysOf(QStringLiteral("A_B")), QStringList{QStringLiteral("A_B_C")});
    ASSERT_NE(button("A_B")->bar(), nullptr);
    EXPECT_EQ(button("A_B")->bar()->Key(), QStringLiteral("A_B"));
    EXPECT_EQ(button("A_B")->IconIndex(), -1);
    EXPECT_EQ(button("A_B_C")->IconIndex(), 1);
    EXPECT_EQ(button("A_D")->IconIndex(), 0);
    EXPECT_EQ(control.MenuImageList(), &images);
    EXPECT_EQ(control.Toolbar()->Key(), QStringLiteral("A_B"));
}

TEST_F(MenuFile, ABarBeforeItsButtonsIsNotBuiltAndCommentsOnlyStillSetTheImages)
{
    // The line "P" comes before any button of P, so no bar is built and there is no toolbar, but
    // P_One is still made.
    load("P\nP_One,-1,One,0\n");
    EXPECT_FALSE(control.CommandBars()->Exists(QStringLiteral("P")));
    EXPECT_NE(button("P_One"), nullptr);
    EXPECT_EQ(control.Toolbar(), nullptr);

    load("Q_One,-1,One,0\nQ\n");
    vbalImageList other;
    // All keys exist already and are skipped, so nothing new is built; the reading still reaches
    // its end and switches the image list.
    basMenu::LoadMenuFromPath(library, folder.file(QStringLiteral("pnlTest_Menu.mnu")), &control,
                              &other, true);
    EXPECT_EQ(control.MenuImageList(), &other);
    EXPECT_EQ(control.Toolbar()->Key(), QStringLiteral("Q"));
}

TEST_F(MenuFile, CaptionsOptionsShortcutsColoursAndAttachments)
{
    // Spaces around a field are ignored: " 4252 " is read as a number and translated, and " show"
    // sets the option. Case does matter, since "Show" leaves the caption off. In a shortcut, the
    // modifiers stand before the "+" and the key after it; modifiers of -1 read back as 0.
    load("X_Id,-1, 4252 ,0\n"
         "X_Word,-1, Delete ,0, show\n"
         "X_Off,-1,Off,0,disabled\n"
         "X_Big,-1,Big,0,Show\n"
         "X_Ctrl,-1,Ctrl,0,,2+0\n"
         "X_Key,-1,Key,0,,-1+65\n"
         "X\n"
         "Y_One,-1,One,0\n"
         "Y\n"
         "Attach,Y,X_Word\n"
         "Color,3,&HFF\n");
    EXPECT_EQ(button("X_Id")->Caption(), library.helper()->Translate(4252));
    EXPECT_EQ(button("X_Word")->Caption(), QStringLiteral("Delete"));
    EXPECT_TRUE(button("X_Word")->ShowCaptionInToolbar());
    EXPECT_FALSE(button("X_Off")->isEnabled());
    EXPECT_FALSE(button("X_Big")->ShowCaptionInToolbar());
    EXPECT_EQ(button("X_Ctrl")->ShortcutModifiers(), 2);
    EXPECT_EQ(button("X_Ctrl")->ShortcutKey(), 0);
    EXPECT_EQ(button("X_Key")->ShortcutModifiers(), 0);
    EXPECT_EQ(button("X_Key")->ShortcutKey(), 65);
    // X_Word began as a button without a bar of its own; the Attach line gives it bar Y.
    EXPECT_EQ(button("X_Word")->bar()->Key(), QStringLiteral("Y"));
    EXPECT_EQ(control.CustomColor(3), QStringLiteral("&HFF"));
    EXPECT_EQ(control.MenuImageList(), &images);
}

TEST_F(MenuFile, ABadLineEndsTheReadingAndKeepsWhatCameBefore)
{
    const char* badLines[] = {
        "Color,3\n",              // a colour without its value
        "Z_Two,-1,Two,0,,5\n",    // a shortcut without "+"
        "Z_Two,-1,Two,wide\n",    // a style that is no number
        "Z_Two,-1\n",             // too few fields
        "Attach,Nowhere,Z_One\n", // a bar that does not exist
    };
    for (const char* bad : badLines) {
        // A new control for each bad line, so that Z_One from an earlier round can't be refused as
        // a duplicate.
        vbalCommandBar fresh;
        const QString path = folder.file(QStringLiteral("bad.mnu"));
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        // The bad line sits between two good ones: Z_One shows that earlier work is kept, Z_Three
        // that nothing after it is read.
        file.write(QByteArray("Z_One,-1,One,0\n") + bad + "Z_Three,-1,Three,0\nZ\n");
        file.close();
        basMenu::LoadMenuFromPath(library, path, &fresh, &images, false);
        EXPECT_TRUE(fresh.Buttons()->Exists(QStringLiteral("Z_One"))) << bad;
        EXPECT_FALSE(fresh.Buttons()->Exists(QStringLiteral("Z_Three"))) << bad;
        EXPECT_EQ(fresh.MenuImageList(), nullptr) << bad;
    }
}

TEST_F(MenuFile, ReloadingSkipsWhatExistsOrStopsAtTheFirstRefusedKey)
{
    const QByteArray text = "M_One,-1,One,0\nM_Two,-1,Two,0\nM\n";
    load(text);
    // With skipExisting set, the known keys are passed over and the counts stay at two.
    load(text, true);
    EXPECT_EQ(control.Buttons()->Count(), 2);
    EXPECT_EQ(keysOf(QStringLiteral("M")).size(), 2);

    vbalImageList other;
    const QString path = folder.file(QStringLiteral("pnlTest_Menu.mnu"));
    // Without skipping, M_One is refused as a duplicate and the reading stops there, so `other` is
    // not set.
    basMenu::LoadMenuFromPath(library, path, &control, &other, false);
    EXPECT_EQ(control.Buttons()->Count(), 2);
    EXPECT_EQ(control.MenuImageList(), &images); // the reading ended before the end
}

TEST_F(MenuFile, WithoutAHelperANumberedCaptionEndsTheReading)
{
    // No ensureHelper call for this library: the plain caption loads, while 4252 needs a
    // translation and stops the reading.
    LibraryContext bare(QStringLiteral("pnlBare"), QStringLiteral("Bare"));
    const QString path = folder.file(QStringLiteral("ids.mnu"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("N_Word,-1,Word,0\nN_Id,-1,4252,0\nN\n");
    file.close();
    basMenu::LoadMenuFromPath(bare, path, &control, &images, false);
    EXPECT_TRUE(control.Buttons()->Exists(QStringLiteral("N_Word")));
    EXPECT_FALSE(control.Buttons()->Exists(QStringLiteral("N_Id")));
}

TEST_F(MenuFile, KeyLevelsAndAPopupAtAPointOfThePanel)
{
    // The level is the number of parts between underscores: none gives 1, two give 3.
    EXPECT_EQ(basMenu::SplitMenuKey(QStringLiteral("popRecipeDetails")), 1);
    EXPECT_EQ(basMenu::SplitMenuKey(QStringLiteral("popRecipeDetailsItem_Convert_Text")), 3);

    load("popTest_One,-1,One,0\npopTest\n");
    QWidget window;
    auto* panel = new TestPanel(library, &window);
    window.show();
    // A key without a bar must be harmless; the next call then opens the real popup.
    basMenu::ShowPopupAt(panel, &control, 5, 5, QStringLiteral("popMissing"));
    basMenu::ShowPopupAt(panel, &control, 5, 5, QStringLiteral("popTest"));
    QMenu* menu = control.CommandBars()->Item(QStringLiteral("popTest"))->menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->pos(), panel->mapToGlobal(QPoint(5, 5)));
    // Hidden here so that the later visibility check proves the second call opened the menu again.
    menu->hide();

    // A plain widget inside the panel (a pane, a grid's viewport) counts in pixels.
    auto* pane = new QWidget(panel);
    pane->setGeometry(20, 30, 100, 100);
    basMenu::ShowPopupAt(pane, &control, 7, 9, QStringLiteral("popTest"));
    ASSERT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->pos(), pane->mapToGlobal(QPoint(7, 9)));
    menu->hide();
}

TEST_F(MenuFile, APanelLoadsItsFileFromTheMenusFolderByItsLibraryName)
{
    // Made before the application, so it is in place when the application is constructed and goes
    // after it.
    TestSupport::TempRegistry registry;
    TW3Lib::Application application;
    library.setApplication(&application);
    application.Options()->setPath(TW3Lib::twPathMenus, folder.path());
    // Used here to write the file; it also fills the fixture's own control, so the checks look at
    // `fresh` instead.
    load("popPanel_Open,-1,Open,0\npopPanel\n");
    vbalCommandBar fresh;
    // No pnlTest_Missing.mnu exists in the folder, so the control stays without bars and images.
    basMenu::LoadMenuFile(library, QStringLiteral("Missing"), &fresh, &images, false);
    EXPECT_EQ(fresh.CommandBars()->Count(), 0);
    EXPECT_EQ(fresh.MenuImageList(), nullptr);
    basMenu::LoadMenuFile(library, QStringLiteral("Menu"), &fresh, &images, false);
    EXPECT_TRUE(fresh.CommandBars()->Exists(QStringLiteral("popPanel")));
}

TEST_F(MenuFile, LargeAndDeepMenusAreReadInLinearTime)
{
    // Thousands of items on one bar, and a chain thousands of levels deep: each built whole,
    // in the time a linear reading takes rather than minutes.
    QByteArray wide;
    const int items = 4000;
    for (int item = 1; item <= items; ++item)
        wide += "W_" + QByteArray::number(item) + ",-1,Item,0\n";
    wide += "W\n";
    QElapsedTimer clock;
    clock.start();
    load(wide);
    EXPECT_EQ(keysOf(QStringLiteral("W")).size(), items);
    EXPECT_EQ(keysOf(QStringLiteral("W")).last(), QStringLiteral("W_4000"));

    QByteArray deep;
    const int levels = 2000;
    QByteArray key = "D";
    for (int level = 1; level <= levels; ++level) {
        // Each level's key extends the one before, so every button belongs on the bar named by the
        // previous key. The last key is 4001 characters long and the whole text about 4 MB.
        key += "_x";
        deep += key + ",-1,Level,0\n";
    }
    deep += "D\n";
    load(deep);
    // Chopping the last "_x" gives the parent's key; that bar must hold the deepest button and
    // nothing else.
    EXPECT_EQ(keysOf(QString::fromLatin1(key.chopped(2))), QStringList{QString::fromLatin1(key)});
    // Milliseconds for both loads and the checks between them, a wide margin meant to catch growth
    // far beyond linear, not small slowdowns.
    EXPECT_LT(clock.elapsed(), 10000);
}
