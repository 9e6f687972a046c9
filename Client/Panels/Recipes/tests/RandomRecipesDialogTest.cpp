/*
 * Checks the dialog that asks how many random recipes to draw, from the limits on the count to the
 * ids it hands back. The tests store recipes by SQL, open the dialog on a bag with an unrelated
 * entry, and then look at that bag. OK replaces the entry with the drawn ids and keeps the count
 * in the options, while a cancel leaves the bag alone.
 */
#include "FlatButton.h"
#include "LineDialogFixture.h"
#include "frmFindRandom.h"

#include <Application.h>
#include <Database.h>
#include <Namespace.h>
#include <Options.h>

#include <QLineEdit>

namespace {

const QString kRandomForm = QStringLiteral("FindRandomRecipes");

class RandomRecipesDialog : public LineDialogTest
{
protected:
    // Returns the new ids in the order of storing. Each id is read back as the highest in the
    // table, so it has to be asked for right after its own insert.
    QList<qint32> storeRecipes(int count)
    {
        QList<qint32> ids;
        for (int number = 1; number <= count; ++number) {
            execute(QStringLiteral("INSERT INTO recipes (name, \"type\") VALUES (?, 1)"),
                    {QStringLiteral("Recipe %1").arg(number)});
            ids << scalar(application().Session()->Database(),
                          QStringLiteral("SELECT MAX(id) FROM recipes"))
                       .toInt();
        }
        return ids;
    }
};

} // namespace

TEST(RandomRecipesCount, AcceptsNumbersFromOneToAThousand)
{
    // Both limits are allowed, 0 and 1001 are the nearest whole numbers outside them, and spaces
    // around the number do no harm.
    const struct
    {
        const char* typed;
        bool accepted;
    } cases[] = {{"1", true},     {" 1000 ", true}, {"12.5", true}, {"0", false},
                 {"1001", false}, {"-3", false},    {"", false},    {"ab", false}};
    for (const auto& c : cases)
        EXPECT_EQ(frmFindRandom::isCount(QString::fromLatin1(c.typed)), c.accepted) << c.typed;
}

TEST_F(RandomRecipesDialog, ShowDrawsFromTheRecipesThatExist)
{
    QList<qint32> stored = storeRecipes(6);
    // A deleted recipe and a gap in the ids are never drawn.
    execute(QStringLiteral("UPDATE recipes SET deleted_yn = 1 WHERE id = ?"), {stored.takeFirst()});
    execute(QStringLiteral("DELETE FROM recipes WHERE id = ?"), {stored.takeFirst()});
    // Used only in the failure text below, to show how many recipes there were to draw from.
    const qint64 existing =
        scalar(application().Session()->Database(),
               QStringLiteral("SELECT COUNT(*) FROM recipes WHERE deleted_yn = 0"))
            .toLongLong();
    Parameters bag;
    bag.Add(QStringLiteral("Old"), 1);
    EXPECT_FALSE(show<frmFindRandom>(kRandomForm, bag, 0, [](frmFindRandom* window) {
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Random Recipes"));
        window->countBox()->selectAll();
        QTest::keyClicks(window->countBox(), QStringLiteral("0"));
        EXPECT_FALSE(window->okButton()->Enabled());
        window->countBox()->selectAll();
        QTest::keyClicks(window->countBox(), QStringLiteral("12.5"));
        EXPECT_TRUE(window->okButton()->Enabled());
        savePicture(*window, QStringLiteral("frmFindRandom.png"));
        QTest::keyClick(window->countBox(), Qt::Key_Return);
    }));
    EXPECT_EQ(application().Options()->RandomRecipes(), 12) << "half rounds to even";
    // The Old entry has been replaced. Items are counted from 1, and the ids come as one text
    // joined by a comma and a space.
    ASSERT_EQ(bag.Count(), 1);
    EXPECT_EQ(bag.Item(1).Name(), QStringLiteral("IDs"));
    const QStringList drawn = bag.Item(1).Value().toString().split(QStringLiteral(", "));
    EXPECT_EQ(drawn.size(), 12);
    const QString inList =
        QStringLiteral("SELECT COUNT(*) FROM recipes WHERE deleted_yn = 0 AND id = ?");
    // A count of 0 would mean that the id belongs to a deleted recipe or to none.
    for (const QString& id : drawn)
        EXPECT_EQ(scalar(application().Session()->Database(), inList, {id.toInt()}).toInt(), 1)
            << id.toStdString() << " of " << existing;
}

TEST_F(RandomRecipesDialog, EscapeAndTheCloseBoxCancel)
{
    storeRecipes(2);
    for (const bool closeBox : {false, true}) {
        Parameters bag;
        bag.Add(QStringLiteral("Old"), 1);
        EXPECT_TRUE(show<frmFindRandom>(kRandomForm, bag, 0, [closeBox](frmFindRandom* window) {
            if (closeBox)
                window->close();
            else
                QTest::keyClick(window->countBox(), Qt::Key_Escape);
        }));
        EXPECT_EQ(bag.Count(), 1) << "the bag is kept";
    }
}
