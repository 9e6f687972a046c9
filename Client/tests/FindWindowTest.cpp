/*
 * Tests the wildcard matcher Like, the window search FindWindowLike with its global counter
 * FoundWindowCount, and the layered-window helpers in basTransparent. The search takes a window to
 * start below (null for the desktop), a title pattern and a class pattern, and both its result and
 * the counter are checked after a call. The counter outlives a search, so the order of searches
 * within a test matters.
 */
#include "basFindWindow.h"
#include "basTransparent.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

using basFindWindow::FindWindowLike;
using basFindWindow::FoundWindowCount;
using basFindWindow::Like;

TEST(FindWindowTest, LikeMatchesTheWholeTextCaseSensitively)
{
    struct Case
    {
        const char* text;
        const char* pattern;
        bool matches;
    };
    // Like must cover the whole text, so "Update" alone fails against "Update Utility". "[]"
    // matches no character at all, which is why "a[]b" fits "ab". An unclosed "[a" and a reversed
    // range "[c-a]" match nothing, while a "]" without an opening bracket is an ordinary
    // character.
    const Case cases[] = {
        {"Update Utility", "Update Utility", true},
        {"Update Utility", "update utility", false},
        {"Update Utility", "Update", false},
        {"", "*", true},
        {"anything at all", "*", true},
        {"", "?", false},
        {"abc", "a?c", true},
        {"ac", "a?c", false},
        {"abc", "a*", true},
        {"abcxbc", "*b?", true},
        {"ab", "a*b*", true},
        {"a1", "a#", true},
        {"ax", "a#", false},
        {"b", "[a-c]", true},
        {"d", "[a-c]", false},
        {"d", "[!a-c]", true},
        {"b", "[!a-c]", false},
        {"x", "[axz]", true},
        {"-", "[a-]", true},
        {"*", "[*]", true},
        {"ab", "[a-c]b", true},
        {"ab", "a[]b", true},
        {"a", "[a", false},
        {"a", "[c-a]", false},
        {"room 12", "room ##", true},
        {"a]", "a]", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Like(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern)), c.matches)
            << c.text << " like " << c.pattern;
}

class FindWindowFixture : public ::testing::Test
{
protected:
    // A top-level window that lives until the end of the test.
    QWidget* addWindow(const QString& title)
    {
        m_windows.push_back(std::make_unique<QWidget>());
        m_windows.back()->setWindowTitle(title);
        return m_windows.back().get();
    }
    // Destroyed with the fixture, so no window of one test is found or counted by the next.
    std::vector<std::unique_ptr<QWidget>> m_windows;
};

TEST_F(FindWindowFixture, FindsATopLevelWindowAndCountsFromZeroAtTheDesktop)
{
    // A stale value: the search from the desktop has to reset it to 0 even though it finds
    // nothing.
    FoundWindowCount = 7;
    EXPECT_EQ(FindWindowLike(nullptr, QStringLiteral("Update Utility"), QStringLiteral("*")),
              nullptr);
    EXPECT_EQ(FoundWindowCount, 0);

    QWidget* utility = addWindow(QStringLiteral("Update Utility"));
    EXPECT_EQ(FindWindowLike(nullptr, QStringLiteral("Update Utility"), QStringLiteral("*")),
              utility);
    EXPECT_GE(FoundWindowCount, 1);
    // The third argument is matched against the Qt class name, so the same title is found as a
    // QWidget but not as a QLabel.
    EXPECT_EQ(FindWindowLike(nullptr, QStringLiteral("Update Utility"), QStringLiteral("QWidget")),
              utility);
    EXPECT_EQ(FindWindowLike(nullptr, QStringLiteral("Update Utility"), QStringLiteral("QLabel")),
              nullptr);
    EXPECT_EQ(FindWindowLike(nullptr, QStringLiteral("UPDATE UTILITY"), QStringLiteral("*")),
              nullptr);
}

TEST_F(FindWindowFixture, ANestedMatchIsCountedButNotReturnedFromTheDesktop)
{
    QWidget* outer = addWindow(QStringLiteral("Pantrio"));
    auto* inner = new QLabel(outer);
    inner->setWindowTitle(QStringLiteral("Update Utility"));

    EXPECT_EQ(FindWindowLike(nullptr, QStringLiteral("Update Utility"), QStringLiteral("*")),
              nullptr);
    // The label inside the outer window raised the count to 1 although the result was null.
    EXPECT_EQ(FoundWindowCount, 1);

    // A search below a given window does not start the count again.
    EXPECT_EQ(FindWindowLike(outer, QStringLiteral("Update Utility"), QStringLiteral("QLabel")),
              inner);
    EXPECT_EQ(FoundWindowCount, 2);
}

TEST_F(FindWindowFixture, TitlesAreComparedByTheirFirst254Characters)
{
    // The title has 257 characters, 254 "a" and three "b". The pattern of 254 "a" matches without
    // a wildcard because the rest is cut off; adding "b*" asks for a 255th character and fails.
    const QString kept(254, QLatin1Char('a'));
    QWidget* window = addWindow(kept + QStringLiteral("bbb"));
    EXPECT_EQ(FindWindowLike(nullptr, kept, QStringLiteral("*")), window);
    EXPECT_EQ(FindWindowLike(nullptr, kept + QStringLiteral("b*"), QStringLiteral("*")), nullptr);
}

TEST(TransparentTest, OnlyATopLevelWindowIsMadeLayered)
{
    QWidget window;
    auto* child = new QWidget(&window);
    basTransparent::MakeLayered(&window);
    basTransparent::MakeLayered(child);
    basTransparent::MakeLayered(nullptr);
    EXPECT_TRUE(basTransparent::IsLayered(&window));
    EXPECT_FALSE(basTransparent::IsLayered(child));
}
