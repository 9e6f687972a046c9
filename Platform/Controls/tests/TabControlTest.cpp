#include "TabControl.h"
#include "TabControlTab.h"
#include "TabControlTabs.h"

#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A form with a tab control and three picture boxes of its own as the pages.
struct TabFixture
{
    TabFixture()
    {
        form.resize(400, 300);
        tabs = new TabControl(&form);
        tabs->setGeometry(10, 20, 300, 200);
        for (QWidget*& page : pages)
            page = new QWidget(&form);
        tabs->setShowFocusRect(false);
        tabs->setShowBorder(false);
        tabs->Tabs()->Clear();
        selected = new QSignalSpy(tabs, &TabControl::TabSelected);
        ingredient = tabs->Tabs()->Add(QStringLiteral("Ingredient"), QStringLiteral("Ingredient"),
                                       0, pages[0]);
        notes = tabs->Tabs()->Add(QStringLiteral("Notes"), QStringLiteral("Notes"), 1, pages[1]);
        calendar =
            tabs->Tabs()->Add(QStringLiteral("Calendar"), QStringLiteral("Calendar"), 2, pages[2]);
        form.show();
    }
    ~TabFixture() { delete selected; }

    QWidget form;
    TabControl* tabs;
    QWidget* pages[3];
    QSignalSpy* selected;
    TabControlTab* ingredient;
    TabControlTab* notes;
    TabControlTab* calendar;
};

} // namespace

TEST(TabControl, TheFirstTabShowsItsPageOverThePageArea)
{
    TabFixture fixture;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fixture.form));
    EXPECT_EQ(fixture.tabs->SelectedTab(), fixture.ingredient);
    EXPECT_TRUE(fixture.ingredient->Selected());
    EXPECT_TRUE(fixture.pages[0]->isVisible());
    EXPECT_FALSE(fixture.pages[1]->isVisible());
    EXPECT_FALSE(fixture.pages[2]->isVisible());
    // Adding tabs is no choice of the user: no event.
    EXPECT_EQ(fixture.selected->size(), 0);
    // The page covers the control's page area, in the form's coordinates.
    const QRect area = fixture.tabs->pageRect().translated(fixture.tabs->pos());
    EXPECT_EQ(fixture.pages[0]->geometry(), area);
    EXPECT_GT(area.top(), fixture.tabs->y());
}

TEST(TabControl, ClickingATabSelectsItAndShowsItsPage)
{
    TabFixture fixture;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fixture.form));
    QTabBar* bar = fixture.tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    ASSERT_EQ(fixture.selected->size(), 1);
    EXPECT_EQ((*fixture.selected)[0][0].value<TabControlTab*>(), fixture.calendar);
    EXPECT_TRUE(fixture.pages[2]->isVisible());
    EXPECT_FALSE(fixture.pages[0]->isVisible());

    fixture.tabs->setSelectedTab(QStringLiteral("notes"));
    EXPECT_EQ(fixture.tabs->SelectedTab(), fixture.notes);
    EXPECT_EQ(fixture.selected->size(), 2);
    fixture.tabs->setSelectedTab(QStringLiteral("missing"));
    fixture.tabs->setSelectedTab(static_cast<TabControlTab*>(nullptr));
    EXPECT_EQ(fixture.tabs->SelectedTab(), fixture.notes);
}

TEST(TabControl, TabsByKeyRemovalAndTheTabStripSwitch)
{
    TabFixture fixture;
    TabControlTabs* tabs = fixture.tabs->Tabs();
    EXPECT_EQ(tabs->Count(), 3);
    EXPECT_EQ(tabs->Item(QStringLiteral("CALENDAR")), fixture.calendar);
    EXPECT_EQ(tabs->Item(4), nullptr);
    EXPECT_EQ(tabs->Item(QStringLiteral("missing")), nullptr);
    EXPECT_EQ(tabs->Add(QStringLiteral("notes"), QStringLiteral("again")), nullptr);
    fixture.notes->setCaption(QStringLiteral("Remarks"));
    EXPECT_EQ(fixture.tabs->tabBar()->tabText(1), QStringLiteral("Remarks"));

    fixture.tabs->setSelectedTab(fixture.calendar);
    fixture.selected->clear();
    EXPECT_TRUE(tabs->Remove(QStringLiteral("Calendar")));
    EXPECT_FALSE(tabs->Remove(QStringLiteral("Calendar")));
    EXPECT_FALSE(fixture.pages[2]->isVisible());
    EXPECT_EQ(tabs->Count(), 2);
    EXPECT_EQ(fixture.selected->size(), 0);

    // Without the tab strip the page takes the whole control.
    fixture.tabs->setShowTabs(false);
    EXPECT_EQ(fixture.tabs->pageRect(), fixture.tabs->rect());
    EXPECT_EQ(fixture.tabs->SelectedTab()->Page()->geometry(), fixture.tabs->geometry());

    tabs->Clear();
    EXPECT_EQ(tabs->Count(), 0);
    EXPECT_EQ(fixture.tabs->SelectedTab(), nullptr);
    for (QWidget* page : fixture.pages)
        EXPECT_FALSE(page->isVisible());
}
