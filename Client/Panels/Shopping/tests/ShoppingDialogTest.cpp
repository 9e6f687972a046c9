#include "ShoppingPanelFixture.h"

#include <Component.h>
#include <LibraryContext.h>

// The launcher knows the library's twelve form names, compared exactly, each with its window; a
// name in other letters and an unknown one answer "cancelled" without a word, leave the
// caller's bag as it was, and keep the bag they were given.
TEST_F(ShoppingPanelTest, LauncherAnswersCancelledForNamesWithoutAWindow)
{
    const QStringList names = pnlShopping::Dialog::formNames();
    EXPECT_EQ(names.size(), 12);
    EXPECT_EQ(names.first(), QStringLiteral("Scheduler"));
    EXPECT_EQ(names.last(), QStringLiteral("OptionsShopping"));
    std::unique_ptr<QObject> created(
        Platform::Component::create(QStringLiteral("pnlShopping.Dialog")));
    ASSERT_NE(qobject_cast<pnlShopping::Dialog*>(created.get()), nullptr);
    EXPECT_EQ(pnlShopping::Dialog().VERSION(), QStringLiteral("3.0.1"));
    bag.Add(QStringLiteral("For"), QStringLiteral("kept"));
    for (const char* form : {"scheduler", "NoSuchForm"}) {
        EXPECT_TRUE(dialog.Show(QLatin1String(form), &bag)) << form;
        ASSERT_EQ(bag.Count(), 1);
        EXPECT_EQ(bag.Item(1).Value().toString(), QStringLiteral("kept"));
    }
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(dialog.parameters(), &bag);
}
