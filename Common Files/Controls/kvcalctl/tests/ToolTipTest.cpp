/*
 * Checks a tool tip object that keeps a list of tools with their flags and texts. Create has to
 * come first: until then every setter is ignored and the getters keep their empty answers. Tools
 * are identified by their widget, so calls for a widget that was not added change nothing.
 */
#include "ToolTip.h"

#include <QWidget>
#include <gtest/gtest.h>

TEST(ToolTip, IsSilentUntilCreated)
{
    QWidget owner;
    QWidget tool(&owner);
    ToolTip tips;
    tips.AddToolOnForm(&tool, 0, QStringLiteral("Tip"));
    tips.setTitle(QStringLiteral("Title"));
    tips.setIcon(1);
    tips.setEnabled(true);
    tips.SetTipText(&tool, QStringLiteral("Other"));
    tips.SetTracking(&tool, true);
    tips.SetTrackPosition(&tool, 10, 20);
    tips.HideTips();
    tips.DeleteTool(&tool);
    EXPECT_EQ(tips.ToolCount(), 0);
    EXPECT_FALSE(tips.Enabled());
    EXPECT_EQ(tips.Title(), "");
    EXPECT_EQ(tips.Icon(), 0);
}

TEST(ToolTip, RegistersToolsWithTheirFlagsAndTexts)
{
    QWidget owner;
    QWidget plain(&owner);
    QWidget tracked(&owner);
    QWidget stranger(&owner);
    ToolTip tips;
    tips.setEnabled(false);
    tips.Create(&owner, 0x1);
    // Create switches the tips on, whatever was set before it.
    EXPECT_TRUE(tips.Enabled());
    tips.AddToolOnForm(&plain, 0, QString());
    tips.AddToolOnUserControl(&tracked, &owner, ToolTip::Track, QStringLiteral("Follow"));
    EXPECT_EQ(tips.ToolCount(), 2);
    // Both tools carry 0x1; the plain one adds 0x10 where the tracked one has 0x20.
    EXPECT_EQ(tips.toolFlags(&plain), 0x11);
    EXPECT_EQ(tips.toolFlags(&tracked), 0x21);
    EXPECT_EQ(tips.toolText(&plain), "");
    tips.SetTipText(&plain, QStringLiteral("Now"));
    tips.SetTipText(&stranger, QStringLiteral("Never"));
    EXPECT_EQ(tips.toolText(&plain), "Now");
    EXPECT_EQ(tips.toolFlags(&stranger), 0);
    tips.DeleteTool(&stranger);
    EXPECT_EQ(tips.ToolCount(), 2);

    tips.setTitle(QStringLiteral("Soup"));
    tips.setIcon(1);
    tips.setTitle(QStringLiteral("Stew"));
    // A new title keeps the icon already chosen.
    EXPECT_EQ(tips.Icon(), 1);
    EXPECT_EQ(tips.shownText(&plain), "<b>Stew</b><br>Now");
    tips.DeleteTool(&plain);
    EXPECT_EQ(tips.ToolCount(), 1);
    // A new window starts without tools.
    tips.Create(&owner, 0);
    EXPECT_EQ(tips.ToolCount(), 0);
    EXPECT_EQ(tips.Title(), "");
}

TEST(ToolTip, MakeLongPacksTwoLowWords)
{
    EXPECT_EQ(ToolTip::MakeLong(10, 20), 0x0014000A);
    // Each argument is cut to 16 bits, so the sign of -1 does not spill into the high word.
    EXPECT_EQ(ToolTip::MakeLong(-1, 0), 0x0000FFFF);
}
