/*
 * Checks the launcher that opens the meal plan dialogs by name, and two helpers that write dates
 * for SQL and shorten version numbers. The launcher test works on the fixture's dialog, bag and
 * recorded messages; the other two need no fixture.
 */
#include "LibraryContext.h"
#include "MealPlanDialogFixture.h"
#include "Variant.h"
#include "basMealPlans.h"

#include <Component.h>

#include <QDate>
#include <QDateTime>
#include <QLocale>

// The launcher knows the library's nineteen form names, compared exactly; a name whose window
// is not built, an unknown name and one in other letters answer "cancelled" and leave the bag.
TEST_F(MealPlanDialogTest, UnknownNamesAndFormsWithoutAWindowAnswerCancelled)
{
    const QStringList names = pnlMealPlans::Dialog::formNames();
    EXPECT_EQ(names.size(), 19);
    EXPECT_EQ(names.first(), QStringLiteral("AddCuisine"));
    EXPECT_EQ(names.last(), QStringLiteral("SelectMealPlanWizard"));
    // The launcher must also be creatable by its registered component name.
    std::unique_ptr<QObject> created(
        Platform::Component::create(QStringLiteral("pnlMealPlans.Dialog")));
    ASSERT_NE(qobject_cast<pnlMealPlans::Dialog*>(created.get()), nullptr);
    bag.Add(QStringLiteral("For"), QStringLiteral("kept"));
    // One bag serves all three names, so a change made by one would also show in the next.
    for (const char* form : {"findmealplans", "servings", "NoSuchForm"}) {
        EXPECT_TRUE(dialog.Show(QLatin1String(form), &bag)) << form;
        EXPECT_EQ(bag.Count(), 1);
        EXPECT_EQ(bag.Item(1).Value().toString(), QStringLiteral("kept"));
    }
    EXPECT_TRUE(messages.messages().isEmpty()) << "an unknown name says nothing";
    EXPECT_EQ(dialog.parameters(), &bag);
    EXPECT_EQ(pnlMealPlans::Dialog().parameters(), nullptr) << "no bag before the first Show";
}

TEST(MealPlanLibrary, FormatSQLDateWritesJetLiteralsWhateverTheLocale)
{
    const QLocale before;
    // German writes the day first and uses dots, so 7 March shows whether the locale leaks in: the
    // literal must stay month first, without the time.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QDateTime evening(QDate(2024, 3, 7), QTime(18, 30));
    EXPECT_EQ(basMealPlans::FormatSQLDate(evening).toString(), QStringLiteral("#03/07/2024#"));
    EXPECT_EQ(basMealPlans::FormatSQLDate(QStringLiteral("2024-12-31")).toString(),
              QStringLiteral("#12/31/2024#"));
    for (const QVariant& none : {QVariant(QStringLiteral("no date")), QVariant(), Vb::null()})
        EXPECT_TRUE(basMealPlans::FormatSQLDate(none).toString().isEmpty());
    // The default locale is shared by the whole process, so it is put back for later tests.
    QLocale::setDefault(before);
}

TEST(MealPlanLibrary, VersionIsWrittenWithoutLeadingZeros)
{
    EXPECT_EQ(pnlMealPlans::Dialog().VERSION(), QStringLiteral("3.0.0"));
    // Each part is read as a number: "00" becomes 0 and "0001" becomes 1.
    EXPECT_EQ(Panels::plainVersion(QStringLiteral("3.00.0001")), QStringLiteral("3.0.1"));
}
