#include "ShoppingPanelFixture.h"

#include <Component.h>
#include <LibraryContext.h>

// The launcher knows the library's twelve form names, compared exactly; a name in other
// letters, an unknown one and one whose window is not built answer "cancelled", leave the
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
    for (const char* form : {"scheduler", "NoSuchForm", "OptionsShopping"}) {
        EXPECT_TRUE(dialog.Show(QLatin1String(form), &bag)) << form;
        ASSERT_EQ(bag.Count(), 1);
        EXPECT_EQ(bag.Item(1).Value().toString(), QStringLiteral("kept"));
    }
    EXPECT_EQ(messages.messages().size(), 1) << "only the known name without a window says so";
    EXPECT_EQ(dialog.parameters(), &bag);
}
