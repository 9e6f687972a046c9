/*
 * Tests how basMenu::LoadMenuFromPath turns the lines of a menu file into buttons, bars, colours
 * and shortcuts on a vbalCommandBar. The fixture writes the given lines to a temporary file, loads
 * it into its own control and image list, and reads the result back by key. Lines are handled in
 * order, so what a line does depends on those before it.
 */
#include "CommandBar.h"
#include "CommandBarButton.h"
#include "CommandBarButtons.h"
#include "CommandBars.h"
#include "TestSupport.h"
#include "basMenu.h"
#include "vbalCommandBar.h"
#include "vbalImageList.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

class MainMenuFileTest : public ::testing::Test
{
protected:
    // Each call truncates and reuses the same test.mnu, so only the lines written last can be
    // loaded.
    QString write(const QStringList& lines)
    {
        const QString path = m_folder.file(QStringLiteral("test.mnu"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
        return path;
    }
    void load(const QStringList& lines, bool onlyMissing = false)
    {
        basMenu::LoadMenuFromPath(write(lines), &m_control, &m_images, onlyMissing);
    }
    // Keys in bar order, counted from 1. A bar that was not built gives an empty list.
    QStringList itemsOf(const QString& barKey) const
    {
        QStringList keys;
        CommandBar* bar = m_control.CommandBars()->Item(barKey);
        for (int i = 1; bar && i <= bar->Buttons()->Count(); ++i)
            keys << bar->Buttons()->Item(i)->Key();
        return keys;
    }
    CommandBarButton* button(const QString& key) const { return m_control.Buttons()->Item(key); }

    TestSupport::TempFolder m_folder;
    vbalCommandBar m_control;
    vbalImageList m_images;
};

TEST_F(MainMenuFileTest, BarsTakeTheButtonsOneLevelBelowThemAndHangSubBarsUnderTheirButton)
{
    // The line "A" builds bar A from A_B and A_D, while A_B_C, one level deeper, goes to a bar A_B
    // hung under that button. "Attach,A,P_Q" then hangs bar A under button P_Q. The comment and
    // the blank line are passed over.
    load({"' a comment", "", "A_B,-1,Bee,0", "A_B_C,-1,Sea,0", "A_D,-1,Dee,0", "A",
          "P_Q,-1,Queue,0", "Attach,A,P_Q", "P"});
    EXPECT_EQ(itemsOf("A"), (QStringList{"A_B", "A_D"}));
    EXPECT_EQ(itemsOf("A_B"), (QStringList{"A_B_C"}));
    ASSERT_TRUE(button("A_B")->bar());
    EXPECT_EQ(button("A_B")->bar()->Key(), QStringLiteral("A_B"));
    EXPECT_EQ(button("P_Q")->bar()->Key(), QStringLiteral("A"));
    EXPECT_EQ(button("A_B")->Caption(), QStringLiteral("Bee"));
    EXPECT_EQ(button("A_B")->IconIndex(), -1);
    EXPECT_EQ(m_control.MenuImageList(), &m_images);
    ASSERT_TRUE(m_control.Toolbar());
    EXPECT_EQ(m_control.Toolbar()->Key(), QStringLiteral("P")) << "the last bar read";
}

TEST_F(MainMenuFileTest, ABarLineBeforeItsButtonsBuildsNoBar)
{
    // A bar is built from the buttons read so far; at the line "A" there are none.
    load({"A", "A_B,-1,Bee,0"});
    EXPECT_FALSE(m_control.CommandBars()->Exists("A"));
    EXPECT_TRUE(m_control.Buttons()->Exists("A_B"));
}

TEST_F(MainMenuFileTest, OptionAndShortcutFields)
{
    // The fifth field is the option, the sixth the shortcut as modifiers+key: "2+0" gives
    // modifiers 2 and key 0, "-1+65" gives key 65. An empty option still needs its comma.
    load({"M_Shown,-1,One,0,show", "M_Capital,-1,Two,0,Show", "M_Off,-1,Three,0,disabled",
          "M_Modifiers,-1,Four,0,,2+0", "M_Key,-1,Five,0,,-1+65", "M"});
    EXPECT_TRUE(button("M_Shown")->ShowCaptionInToolbar());
    EXPECT_FALSE(button("M_Capital")->ShowCaptionInToolbar()) << "the option is case-sensitive";
    EXPECT_FALSE(button("M_Off")->isEnabled());
    EXPECT_EQ(button("M_Modifiers")->ShortcutModifiers(), 2);
    EXPECT_EQ(button("M_Modifiers")->ShortcutKey(), 0);
    EXPECT_EQ(button("M_Key")->ShortcutKey(), 65);
}

TEST_F(MainMenuFileTest, ALineThatCannotBeHandledEndsTheReadingKeepingWhatCameBefore)
{
    // The second line of each case is the bad one. M_A before it stays, while M_C and the bar line
    // "M" after it are never reached, so no bar exists.
    const QStringList broken[] = {
        {"M_A,-1,One,0", "M_B,-1,Two,0,,2", "M_C,-1,Three,0", "M"}, // shortcut without "+"
        {"M_A,-1,One,0", "Color,3", "M_C,-1,Three,0", "M"},         // colour without a value
        {"M_A,-1,One,0", "M_B,-1,Two,x", "M_C,-1,Three,0", "M"},    // style not a number
        {"M_A,-1,One,0", "M_A,-1,Again,0", "M_C,-1,Three,0", "M"},  // key already present
        {"M_A,-1,One,0", "Attach,Nowhere,M_A", "M_C,-1,Three,0", "M"},
    };
    for (const QStringList& lines : broken) {
        // A new control for each case: M_A left over from the case before would count as a
        // repeated key and end the reading at the first line.
        vbalCommandBar control;
        vbalImageList images;
        basMenu::LoadMenuFromPath(write(lines), &control, &images, false);
        EXPECT_TRUE(control.Buttons()->Exists("M_A")) << lines.join('|').toStdString();
        EXPECT_FALSE(control.Buttons()->Exists("M_C")) << lines.join('|').toStdString();
        EXPECT_EQ(control.CommandBars()->Count(), 0);
        EXPECT_EQ(control.MenuImageList(), nullptr) << "the image list is set only at the end";
    }
}

TEST_F(MainMenuFileTest, LoadingAgainWithOnlyMissingAddsNothing)
{
    const QStringList lines{"Color,1,&HFF0000", "M_A,-1,One,0", "M"};
    load(lines);
    // Without onlyMissing the second reading would stop at M_A, whose key is already present.
    load(lines, true);
    EXPECT_EQ(m_control.Buttons()->Count(), 1);
    EXPECT_EQ(itemsOf("M"), (QStringList{"M_A"}));
    EXPECT_EQ(m_control.CustomColor(1), QStringLiteral("&HFF0000"));
}

TEST_F(MainMenuFileTest, AMissingFileChangesNothing)
{
    basMenu::LoadMenuFromPath(m_folder.file(QStringLiteral("none.mnu")), &m_control, &m_images,
                              false);
    EXPECT_EQ(m_control.Buttons()->Count(), 0);
    EXPECT_EQ(m_control.MenuImageList(), nullptr);
}

} // namespace
