#include "CommandBarButton.h"
#include "MainMenu.h"
#include "StartedWindow.h"
#include "frmMainMenu.h"
#include "vbalImageList.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <cstdio>

// The main window's menus, started with the shipped task map whose icon lines fill the image
// list that the menu file's image keys name.
class MenuIconsTest : public StartedWindow
{
protected:
    void SetUp() override
    {
        StartedWindow::SetUp();
        ASSERT_TRUE(QFile::copy(builtProgramFolder() + QStringLiteral("/panels.ini"),
                                programFolder() + QStringLiteral("/panels.ini")));
    }

    // Opens a menu of the menu bar with a click on its title, as the user does.
    QMenu* openMenu(const char* titleKey) const
    {
        QMenuBar* bar = m_window->mainMenu()->menuBar();
        CommandBarButton* title = button(QLatin1String(titleKey));
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
        QMenu* menu = title->menu();
        return QTest::qWaitFor([menu] { return menu->isVisible(); }) ? menu : nullptr;
    }

    // The pixels of an item's icon column, the square at its left within the menu's frame,
    // that differ from the column's first pixel: none where the item shows no icon.
    static int iconPixels(const QImage& picture, const QRect& item)
    {
        const QRect column(item.left() + 2, item.top() + 2, item.height() - 2, item.height() - 4);
        const QRgb background = picture.pixel(column.topLeft());
        int differing = 0;
        for (int y = column.top(); y <= column.bottom(); ++y)
            for (int x = column.left(); x <= column.right(); ++x)
                differing += picture.pixel(x, y) != background ? 1 : 0;
        return differing;
    }
};

TEST_F(MenuIconsTest, TheFileAndEditMenusShowAnIconBesideTheCommonCommandsOnly)
{
    ASSERT_TRUE(start());
    const struct
    {
        const char* title;
        const char* picture;
        QStringList withIcon;
        QStringList without;
    } menus[] = {{"mnuMain_File",
                  "MenuFile.png",
                  {"mnuFile_New", "mnuFile_Open", "mnuFile_SaveAs", "mnuFile_Preview",
                   "mnuFile_PrintTo", "mnuFile_Exit"},
                  {"mnuFile_Backup", "mnuFile_Import", "mnuFile_PageSetup", "mnuFile_SendTo"}},
                 {"mnuMain_Edit",
                  "MenuEdit.png",
                  {"mnuEdit_Cut", "mnuEdit_Copy", "mnuEdit_Paste"},
                  {"mnuEdit_Undo"}}};
    for (const auto& shown : menus) {
        QMenu* menu = openMenu(shown.title);
        ASSERT_TRUE(menu) << shown.title;
        const QImage picture = menu->grab().toImage();
        const QString path =
            QCoreApplication::applicationDirPath() + QLatin1Char('/') + shown.picture;
        EXPECT_TRUE(picture.save(path, "PNG"));
        std::printf("menu picture: %s\n", qPrintable(path));
        for (const QString& key : shown.withIcon)
            EXPECT_GT(iconPixels(picture, menu->actionGeometry(button(key))), 40)
                << key.toStdString();
        for (const QString& key : shown.without)
            EXPECT_EQ(iconPixels(picture, menu->actionGeometry(button(key))), 0)
                << key.toStdString();
        menu->hide();
    }
}

TEST_F(MenuIconsTest, TheOtherMenusCommonCommandsTakeTheirIconsFromTheImageList)
{
    ASSERT_TRUE(start());
    vbalImageList* images = m_window->imageList16();
    const struct
    {
        const char* button;
        const char* image;
    } items[] = {{"mnuFilePrintTo_Printer", "print"},
                 {"mnuTools_Find", "find"},
                 {"mnuTools_Options", "options"},
                 {"mnuHelp_Contents", "help"}};
    for (const auto& item : items) {
        const int position = images->ItemIndex(QLatin1String(item.image));
        ASSERT_GT(position, 0) << item.image;
        EXPECT_EQ(button(QLatin1String(item.button))->IconIndex(), position - 1) << item.button;
        EXPECT_FALSE(button(QLatin1String(item.button))->icon().isNull()) << item.button;
    }
    // Delete has no item in the main window's menus; its icon waits in the list for the
    // panels' menus.
    EXPECT_GT(images->ItemIndex(QStringLiteral("delete")), 0);
    EXPECT_TRUE(button(QStringLiteral("mnuTools_Advisors"))->icon().isNull());
}
