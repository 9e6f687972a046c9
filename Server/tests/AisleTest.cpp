/*
 * Checks how aisles are saved, listed and deleted against the fixture's session and its database.
 * Test rows are made through the library itself, while states it is not asked to produce here,
 * such as the system flag or a row that uses the aisle, are written with SQL.
 */
#include "Aisle.h"
#include "Application.h"
#include "Database.h"
#include "Results.h"
#include "SessionFixture.h"
#include "SessionTest.h"
#include "twEnums.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

using namespace TW3Lib;

namespace {

class AisleTest : public SessionTest
{
protected:
    // Loads the aisle with the given id, or makes a new unsaved one for 0. The caller owns the
    // object.
    std::unique_ptr<Aisle> aisle(qint32 id = 0)
    {
        return std::unique_ptr<Aisle>(
            qobject_cast<Aisle*>(id > 0 ? application().GetItem(twItemType::Aisle, id)
                                        : application().CreateItem(twItemType::Aisle)));
    }
    // Saves a new aisle and returns its id; the object is gone afterwards, so tests load the row
    // afresh.
    qint32 stored(const QString& name)
    {
        auto made = aisle();
        made->setName(name);
        EXPECT_EQ(made->Save(), 0);
        return made->ID();
    }
};

} // namespace

TEST_F(AisleTest, SaveNeedsANameAndListsTheAisle)
{
    auto blank = aisle();
    // The spy shows that a refused name stops the save before WriteItem is emitted.
    QSignalSpy written(blank.get(), &Aisle::WriteItem);
    blank->setName(QStringLiteral("  "));
    EXPECT_EQ(blank->Save(), twErrAisleNoName);
    EXPECT_EQ(written.count(), 0);

    const qint32 id = stored(QStringLiteral("Frozen"));
    EXPECT_GT(id, 0);
    auto* aisles = qobject_cast<Results*>(application().Aisles());
    ASSERT_TRUE(aisles);
    // The list is keyed by the letter O and the id, so id 12 is found under "O12".
    EXPECT_TRUE(aisles->Item(QStringLiteral("O%1").arg(id)));
}

TEST_F(AisleTest, DeleteIsRefusedForSystemRowsAndWhileIngredientsOrSuppliersUseIt)
{
    const qint32 system = stored(QStringLiteral("Shipped"));
    ASSERT_TRUE(database()->ExecuteSQL(
        QStringLiteral("UPDATE departments SET system_yn = 1 WHERE id = ?"), {system}));
    // Loaded only after the UPDATE, so that the object sees the system flag.
    auto shipped = aisle(system);
    QSignalSpy asked(shipped.get(), &Aisle::BeforeDelete);
    EXPECT_EQ(shipped->Delete(), twRecordIsSystem);
    // The refusal comes before BeforeDelete, so listeners are not asked about a row that cannot
    // go.
    EXPECT_EQ(asked.count(), 0);

    struct Use
    {
        const char* statement;
    };
    const Use uses[] = {
        {"INSERT INTO ingredients (name, department_id) VALUES ('Peas', ?)"},
        {"INSERT INTO suppliers_departments (supp_id, department_id) VALUES (661, ?)"},
        {"INSERT INTO suppliers_ingredients (supp_id, department_id) VALUES (661, ?)"},
    };
    for (const Use& use : uses) {
        // Each statement gets its own aisle, so every refusal is due to that one table alone.
        const qint32 id = stored(QStringLiteral("Used"));
        ASSERT_TRUE(database()->ExecuteSQL(QString::fromLatin1(use.statement), {id}));
        EXPECT_EQ(aisle(id)->Delete(), twRecordInUse) << use.statement;
    }

    // Shopping lines do not hold an aisle back.
    const qint32 lines = stored(QStringLiteral("Lines only"));
    ASSERT_TRUE(database()->ExecuteSQL(
        QStringLiteral("INSERT INTO shopping_ingredients (department_id) VALUES (?)"), {lines}));
    EXPECT_EQ(aisle(lines)->Delete(), 0);
    EXPECT_EQ(
        scalar(database(), QStringLiteral("SELECT COUNT(*) FROM departments WHERE id = ?"), {lines})
            .toInt(),
        0);
    // An aisle that was never saved has no row to delete, which is reported with a code of its
    // own.
    EXPECT_EQ(aisle()->Delete(), twRecordNotDeleted);
}
