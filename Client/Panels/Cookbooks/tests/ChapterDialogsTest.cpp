#include "ChapterNode.h"
#include "CookbookPanelFixture.h"
#include "frmAddChapter.h"
#include "frmMoveCookbookItem.h"

#include <FlatButton.h>

#include <QLineEdit>
#include <QTreeWidget>

namespace {

class ChapterDialogsTest : public CookbookPanelTest
{
protected:
    // The editor's tree: the cookbook, a chapter and its sub-chapter.
    static QVariantList nodes()
    {
        return {ChapterNode{ChapterNodes::kRootKey, QStringLiteral("Soups"), {}, {}}.toVariant(),
                ChapterNode{QStringLiteral("C1"), QStringLiteral("Cold"), ChapterNodes::kRootKey,
                            QStringLiteral("C1")}
                    .toVariant(),
                ChapterNode{QStringLiteral("C2"), QStringLiteral("Fruit"), QStringLiteral("C1"),
                            QStringLiteral("C2")}
                    .toVariant()};
    }
    void ask(const QVariant& chapter, const QString& parent)
    {
        bag.Clear();
        bag.Add(QStringLiteral("Chapter"), chapter);
        bag.Add(QStringLiteral("Parents"), nodes());
        bag.Add(QStringLiteral("Parent"), parent);
    }
};

// An add opens on the root with an empty name; blanks keep OK off, and the name goes back
// trimmed with the chosen node's key.
TEST_F(ChapterDialogsTest, AnAddedChapterGoesBackTrimmedUnderTheChosenNode)
{
    ask(QString(), ChapterNodes::kRootKey);
    const bool cancelled =
        show<pnlCookbooks::frmAddChapter>("AddChapter", 0, [](pnlCookbooks::frmAddChapter* window) {
            EXPECT_EQ(window->windowTitle(), QStringLiteral("Add Chapter"));
            EXPECT_EQ(ChapterNodes::keyOf(window->chapterTree()->currentItem()),
                      ChapterNodes::kRootKey);
            EXPECT_TRUE(window->nameBox()->text().isEmpty());
            window->nameBox()->setText(QStringLiteral("   "));
            EXPECT_FALSE(window->okButton()->Enabled());
            window->nameBox()->setText(QStringLiteral("  Hot soups "));
            window->chapterTree()->setCurrentItem(
                ChapterNodes::find(*window->chapterTree(), QStringLiteral("C2")));
            ASSERT_TRUE(window->okButton()->Enabled());
            window->confirm();
        });
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(bag.valueOr(QStringLiteral("Chapter")).toString(), QStringLiteral("Hot soups"));
    EXPECT_EQ(bag.valueOr(QStringLiteral("Parent")).toString(), QStringLiteral("C2"));
}

// An edit shows the chapter's name under its parent with the edit texts; a bag that does not
// start with "Chapter" ends unseen as cancelled.
TEST_F(ChapterDialogsTest, AnEditShowsTheChapterAndAWrongBagIsRefused)
{
    ask(ChapterNode{QStringLiteral("C2"), QStringLiteral("Fruit"), {}, {}}.toVariant(),
        QStringLiteral("C1"));
    show<pnlCookbooks::frmAddChapter>("AddChapter", 1, [](pnlCookbooks::frmAddChapter* window) {
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Edit Chapter"));
        EXPECT_EQ(window->nameBox()->text(), QStringLiteral("Fruit"));
        EXPECT_EQ(ChapterNodes::keyOf(window->chapterTree()->currentItem()), QStringLiteral("C1"));
        window->cancel();
    });
    bag.Clear();
    bag.Add(QStringLiteral("Parents"), nodes());
    EXPECT_TRUE(dialog.Show(QStringLiteral("AddChapter"), &bag));
    EXPECT_TRUE(dialog.Show(QStringLiteral("NoSuchDialog"), &bag));
}

// The cookbook itself cannot take an item: OK stays off on the root.
TEST_F(ChapterDialogsTest, AnItemMovesOnlyIntoAChapter)
{
    bag.Clear();
    bag.Add(QStringLiteral("Parents"), nodes());
    bag.Add(QStringLiteral("Parent"), ChapterNodes::kRootKey);
    const bool cancelled = show<pnlCookbooks::frmMoveCookbookItem>(
        "MoveCookbookItem", 0, [](pnlCookbooks::frmMoveCookbookItem* window) {
            EXPECT_FALSE(window->okButton()->Enabled());
            window->chapterTree()->setCurrentItem(
                ChapterNodes::find(*window->chapterTree(), QStringLiteral("C1")));
            ASSERT_TRUE(window->okButton()->Enabled());
            window->confirm();
        });
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(bag.valueOr(QStringLiteral("Parent")).toString(), QStringLiteral("C1"));
}

} // namespace
