#include "Tooltip.h"
#include "TestSupport.h"
#include "TipWindow.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

class TooltipTest : public ::testing::Test
{
protected:
    TooltipTest()
    {
        host.resize(300, 200);
        edit = new QLineEdit(&host);
        edit->setGeometry(10, 20, 120, 24);
        other = new QLineEdit(&host);
        other->setGeometry(10, 60, 120, 24);
        host.show();
    }

    QWidget host;
    QLineEdit* edit;
    QLineEdit* other;
    TestSupport::MessageRecorder messages;
};

TEST_F(TooltipTest, WithoutWindowMembersDoNothingAndCreateResetsState)
{
    Tooltip tip;
    tip.setTitle(QStringLiteral("Lost"));
    tip.setEnabled(false);
    tip.AddToolOnUserControl(edit, &host, Tooltip::tfTrack, QStringLiteral("text"));
    tip.SetTracking(edit, true);
    EXPECT_EQ(tip.ToolCount(), 0);
    EXPECT_FALSE(tip.Enabled());
    EXPECT_EQ(tip.Title(), QString());
    EXPECT_FALSE(tip.HitTest(edit, 1, 1));
    EXPECT_EQ(tip.tipWindow(), nullptr);

    tip.Create(&host, Tooltip::ttfAlwaysTip | Tooltip::ttfBalloon);
    EXPECT_TRUE(tip.Enabled()); // the stored False was set back
    EXPECT_EQ(tip.Title(), QString());
    EXPECT_EQ(tip.Icon(), Tooltip::itNoIcon);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[1-9]\\d*\\.(0|[1-9]\\d*)\\.(0|[1-9]\\d*)$"))
                    .match(tip.Version())
                    .hasMatch());
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(TooltipTest, TrackingTipShowsTitleTextAndPositionUntilTrackingEnds)
{
    Tooltip tip;
    tip.Create(edit, Tooltip::ttfAlwaysTip | Tooltip::ttfBalloon);
    tip.setTitle(QStringLiteral("Nothing to show"));
    tip.setIcon(Tooltip::itInfoIcon);
    tip.setMaxTipWidth(200);
    tip.AddToolOnUserControl(edit, nullptr, 416, QStringLiteral("The list is empty."));

    tip.SetTrackPosition(edit, 40, 70);
    tip.SetTracking(edit, true);
    TipWindow* window = tip.tipWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->pos(), QPoint(40, 70));
    EXPECT_EQ(window->title(), QStringLiteral("Nothing to show"));
    EXPECT_EQ(window->icon(), Tooltip::itInfoIcon);
    EXPECT_EQ(window->text(), QStringLiteral("The list is empty."));
    EXPECT_LE(window->width(), 200 + 20);

    tip.SetTrackPosition(edit, 50, 90);
    EXPECT_EQ(window->pos(), QPoint(50, 90));
    tip.SetTracking(edit, false);
    EXPECT_FALSE(window->isVisible());

    // A window that was never added: nothing happens.
    tip.SetTrackPosition(other, 5, 5);
    tip.SetTracking(other, true);
    EXPECT_FALSE(window->isVisible());

    // An inactive tooltip shows nothing.
    tip.setEnabled(false);
    tip.SetTracking(edit, true);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(TooltipTest, TwoToolsOnOneWindowFindTheFirstAdded)
{
    Tooltip tip;
    tip.Create(&host, 0);
    tip.AddToolOnUserControl(edit, &host, Tooltip::tfTrack, QStringLiteral("first"));
    tip.AddToolOnUserControl(edit, &host, Tooltip::tfTrack, QStringLiteral("second"));
    EXPECT_EQ(tip.ToolCount(), 2);

    tip.SetTipText(edit, QStringLiteral("changed"));
    tip.SetTracking(edit, true);
    EXPECT_EQ(tip.tipWindow()->text(), QStringLiteral("changed"));

    tip.DeleteTool(edit);
    EXPECT_EQ(tip.ToolCount(), 1);
    EXPECT_FALSE(tip.tipWindow()->isVisible());
    tip.SetTracking(edit, true);
    EXPECT_EQ(tip.tipWindow()->text(), QStringLiteral("second"));
    tip.HideTips();
    EXPECT_FALSE(tip.tipWindow()->isVisible());
}

TEST_F(TooltipTest, HoverToolShowsItsTextAndLeavingHidesIt)
{
    Tooltip tip;
    tip.Create(&host, Tooltip::ttfAlwaysTip);
    tip.AddToolOnForm(edit, 0, QStringLiteral("Type a name"));
    EXPECT_EQ(tip.ToolCount(), 1);

    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(edit, &help);
    ASSERT_TRUE(tip.tipWindow()->isVisible());
    EXPECT_EQ(tip.tipWindow()->text(), QStringLiteral("Type a name"));

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(edit, &leave);
    EXPECT_FALSE(tip.tipWindow()->isVisible());
}

TEST_F(TooltipTest, HitTestAnswersForTheToolAndItsContainer)
{
    Tooltip tip;
    tip.Create(&host, 0);
    tip.AddToolOnForm(edit, 0, QStringLiteral("tip"));
    EXPECT_TRUE(tip.HitTest(edit, 3, 3));
    EXPECT_FALSE(tip.HitTest(edit, 500, 3));
    EXPECT_TRUE(tip.HitTest(&host, 15, 25));
    EXPECT_FALSE(tip.HitTest(&host, 15, 65)); // over the other box, which is no tool
}

TEST_F(TooltipTest, AddToolOnFormWithoutControlShowsTheErrorBox)
{
    Tooltip tip;
    tip.Create(&host, 0);
    tip.AddToolOnForm(nullptr, 0);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().text,
              QStringLiteral("kvxpblns.Tooltip.AddToolOnForm():"
                             "Object variable or With block variable not set"));
    EXPECT_EQ(messages.messages().first().icon, Platform::MessageRequest::Icon::Critical);
    EXPECT_EQ(tip.ToolCount(), 0);
}

} // namespace
