/*
 * Checks the item and tab lists on their own, without a toolbar widget: placing, generated keys,
 * refused additions and the first selection. The lists take a pcMetrics pointer, so metrics is
 * filled by GetMetrics first and declared before the list that uses it. Expected positions are
 * worked out from measured caption widths, so they hold for whichever font the system supplies.
 */
#include "ToolbarTabs.h"

#include "pcMetrics.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

// Measures with the entry's own font, because bold and regular captions differ in width.
int captionWidth(ToolbarEntry& entry)
{
    return QFontMetrics(entry.Font()).horizontalAdvance(entry.Caption());
}

} // namespace

TEST(ToolbarItems, LayOutFromTheLeftAndSelectTheFirstStandardItem)
{
    kvcmctl1::pcMetrics metrics;
    metrics.GetMetrics();
    ToolbarItems items(&metrics);
    ToolbarItem* first = items.Add(QStringLiteral("Recipes"));
    ToolbarItem* second = items.Add(QStringLiteral("Menus"));
    EXPECT_EQ(first->Left(), 12);
    // Left margin 12, then the first caption, then a gap of 24. This is measured before a
    // selection can change a font's weight.
    EXPECT_EQ(second->Left(), 12 + captionWidth(*first) + 24);
    EXPECT_EQ(second->bounds().top(), 29);
    EXPECT_TRUE(first->isSelected());
    EXPECT_FALSE(first->Font().bold()); // selected, but shown in regular weight
    EXPECT_FALSE(second->isSelected());
    EXPECT_EQ(items.SelectedItem(), first);

    second->setSelected(true);
    EXPECT_TRUE(second->Font().bold());
    first->setEnabled(false);
    EXPECT_FALSE(first->isSelected());

    EXPECT_EQ(items.Add(QString())->Key(), QStringLiteral("itm3"));
    // Keys match without regard to case, so this removes the first item, whose generated key is
    // itm1.
    items.Remove(QStringLiteral("ITM1"));
    items.Remove(7);                                        // ignored
    // The generated number is the count plus one: two items are left, so the key would be itm3,
    // and a taken key makes Add return null.
    EXPECT_EQ(items.Add(QStringLiteral("again")), nullptr); // "itm3" is taken
    EXPECT_EQ(items.Count(), 2);
    EXPECT_EQ(items.Item(QStringLiteral("none")), nullptr);

    // Writing Top only stores: the bounds move with the next caption.
    second->setTop(40);
    EXPECT_EQ(second->bounds().top(), 29);
    second->setCaption(second->Caption());
    EXPECT_EQ(second->bounds().top(), 40);
}

TEST(ToolbarItems, ADropDownItemIsWiderAndNeverSelectedFirst)
{
    kvcmctl1::pcMetrics metrics;
    metrics.GetMetrics();
    ToolbarItems items(&metrics);
    ToolbarItem* menu = items.Add(QStringLiteral("More"), itmDropDown);
    EXPECT_FALSE(menu->isSelected());
    EXPECT_EQ(menu->bounds().width(), captionWidth(*menu) + 14);
    ToolbarItems separators(&metrics);
    EXPECT_FALSE(separators.Add(QString(), itmSeparator)->isSelected());
    // The last argument is the position: 1 puts the item in front of "More".
    ToolbarItem* first = items.Add(QStringLiteral("x"), itmStandard, QStringLiteral("first"), 1);
    EXPECT_EQ(items.Item(1), first);
    // Position 5 is refused, as the list holds two items.
    EXPECT_EQ(items.Add(QStringLiteral("y"), itmStandard, QStringLiteral("y"), 5), nullptr);
}

TEST(ToolbarTabs, AreBoldKeyedWithoutCaseAndTakeTheDefaultColour)
{
    kvcmctl1::pcMetrics metrics;
    metrics.GetMetrics();
    ToolbarTabs tabs(&metrics, 0x123456);
    // With no tabs the list reports 0, not the default given to it; the first tab brings the
    // default in.
    EXPECT_EQ(tabs.ForeColor(), 0u);
    ToolbarTab* home = tabs.Add(QStringLiteral("Home"), QStringLiteral("tabHome"));
    ToolbarTab* second = tabs.Add(QStringLiteral("Recipes"));
    EXPECT_EQ(second->Key(), QStringLiteral("tab2"));
    EXPECT_EQ(tabs.Item(QStringLiteral("TABHOME")), home);
    EXPECT_TRUE(home->Font().bold());
    EXPECT_TRUE(home->isSelected());
    EXPECT_FALSE(second->isSelected());
    EXPECT_EQ(home->bounds().top(), 7);
    EXPECT_EQ(second->Left(), 12 + captionWidth(*home) + 24);
    EXPECT_EQ(tabs.ForeColor(), 0x123456u);
    tabs.setForeColor(7);
    EXPECT_EQ(second->ForeColor(), 7u);
    // Differs from tabHome only in case, so it counts as a duplicate.
    EXPECT_EQ(tabs.Add(QStringLiteral("dup"), QStringLiteral("tabhome")), nullptr);
    EXPECT_EQ(tabs.Count(), 2);
}
