// The toolbar's tabs as a person clicks them, with the program's own home page panel.
#include "History.h"
#include "Neobar.h"
#include "NeobarItem.h"
#include "NeobarItems.h"
#include "SeparateRun.h"
#include "StartedWindow.h"
#include "Toolbar.h"
#include "ToolbarItem.h"
#include "ToolbarItems.h"
#include "ToolbarTab.h"
#include "ToolbarTabs.h"
#include "frmMainMenu.h"

#include <QCoreApplication>
#include <QCursor>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTextBrowser>
#include <cstdio>

namespace {

const QString kNotFoundPage = QStringLiteral("_itemnotfound.htm");
const QString kHomePage = QStringLiteral("taskbased_home_pt.htm");

// Whether the toolbar picture shows anything but its background within `area`: the
// background's columns are all alike, so its last column is plain background.
bool showsSomethingIn(const QImage& picture, const QRect& area)
{
    const int plain = picture.width() - 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (picture.pixel(x, y) != picture.pixel(plain, y))
                return true;
    return false;
}

} // namespace

class ToolbarTabsTest : public StartedWindow
{
protected:
    // The toolbar reads the pointer itself, so it is put where the click lands.
    void click(const ToolbarEntry* entry)
    {
        Toolbar* toolbar = m_window->toolbar();
        const QPoint point = entry->bounds().center();
        QCursor::setPos(toolbar->mapToGlobal(point));
        QTest::mouseClick(toolbar, Qt::LeftButton, {}, point);
    }
    void clickBack()
    {
        Neobar* bar = m_window->navigationBar();
        NeobarItem* back = bar->Items().Item(QStringLiteral("itmBack"));
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->itemArea(*back).center());
    }
    QString shownText() const
    {
        auto* panel = qobject_cast<QWidget*>(m_window->ActivePanel());
        auto* page = panel ? panel->findChild<QTextBrowser*>() : nullptr;
        return page ? page->toPlainText() : QString();
    }
    // The tab's items whose captions the toolbar does not show.
    QStringList itemsNotShown(ToolbarTab* tab) const
    {
        const QImage picture = m_window->toolbar()->grab().toImage();
        QStringList missing;
        for (ToolbarItem* item : tab->Items())
            if (!showsSomethingIn(picture, item->bounds()))
                missing << item->Key();
        return missing;
    }
};

TEST(ToolbarTabs, ShowTheirItemsAndMissingPanelsTheNotInstalledPage)
{
    EXPECT_TRUE(SeparateRun::test(QStringLiteral(
        "ToolbarTabsTest.DISABLED_ShowTheirItemsAndMissingPanelsTheNotInstalledPage")));
}

// Run only by the test above: the common panel library it loads replaces for good the stand-ins
// that the other tests of this program register for its panels.
TEST_F(ToolbarTabsTest, DISABLED_ShowTheirItemsAndMissingPanelsTheNotInstalledPage)
{
    ASSERT_NO_FATAL_FAILURE(loadCommonPanels());
    frmMainMenu* window = start();
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    Toolbar* toolbar = window->toolbar();
    ToolbarTabs& tabs = toolbar->Tabs();

    // Each tab opens its first item, whose library is not installed, and Back returns home;
    // the recipe tab's first item, the recipe list, and the planning tab's, the meal plan list,
    // are installed and show their panels.
    const char* const keys[] = {"tabWine", "tabTools", "tabPlanning", "tabRecipes", "tabHome"};
    QImage rows(toolbar->width(), toolbar->height() * int(std::size(keys)),
                QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&rows);
    int row = 0;
    for (const char* key : keys) {
        ToolbarTab* tab = tabs.Item(key);
        ASSERT_TRUE(tab) << key;
        click(tab);
        ASSERT_EQ(toolbar->SelectedTab(), tab) << key;
        EXPECT_TRUE(itemsNotShown(tab).isEmpty())
            << key << ": " << qPrintable(itemsNotShown(tab).join(QLatin1Char(' ')));
        painter.drawImage(0, toolbar->height() * row++, toolbar->grab().toImage());
        if (tab->Key() == QLatin1String("tabHome"))
            continue;
        if (tab->Key() == QLatin1String("tabRecipes")) {
            QObject* panel = window->ActivePanel();
            EXPECT_TRUE(panel && panel->inherits("RecipeList")) << key;
            continue;
        }
        if (tab->Key() == QLatin1String("tabPlanning")) {
            QObject* panel = window->ActivePanel();
            EXPECT_TRUE(panel && panel->inherits("MealPlanList")) << key;
            continue;
        }
        if (tab->Key() == QLatin1String("tabTools")) {
            QObject* panel = window->ActivePanel();
            EXPECT_TRUE(panel && panel->inherits("ReportList")) << key;
            continue;
        }
        EXPECT_EQ(shownLink(), kNotFoundPage) << key;
        EXPECT_TRUE(shownText().contains(QLatin1String("not installed"))) << key;
        clickBack();
        EXPECT_EQ(shownLink(), kHomePage) << key;
    }
    painter.end();
    const QString path =
        QCoreApplication::applicationDirPath() + QStringLiteral("/frmMainMenu_toolbarTabs.png");
    ASSERT_TRUE(rows.save(path, "PNG"));
    std::printf("toolbar rows of every tab: %s\n", qPrintable(path));

    // An item further along the row: its own page, and the row stays.
    ToolbarTab* planning = tabs.Item("tabPlanning");
    click(planning);
    const int entries = window->history()->Count();
    click(planning->Items().Item("pnlCalendar.CalendarList"));
    EXPECT_EQ(window->history()->Count(), entries + 1);
    EXPECT_NE(shownLink(), kNotFoundPage);
    EXPECT_EQ(toolbar->SelectedTab(), planning);
    EXPECT_TRUE(itemsNotShown(planning).isEmpty());
}
