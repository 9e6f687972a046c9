// Two programs changing the stock of one pantry item in one database file: every change
// counts, and a change that would undo the other program's is refused, never lost in silence.
#include "Application.h"
#include "Cabinet.h"
#include "CabinetItem.h"
#include "Database.h"
#include "Namespace.h"
#include "SecondProgram.h"
#include "SessionFixture.h"
#include "SessionTest.h"
#include "twEnums.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>
#include <iostream>
#include <sqlite3.h>
#include <string>

using namespace TW3Lib;

namespace {

constexpr int kAdditions = 100;
constexpr char kSharedPantry[] = "PANTRIO_SHARED_PANTRY";
constexpr char kPantryAnswer[] = "pantry:";

// Adds one gram to the ingredient's item and saves it, `times` times: the saves' statuses.
QList<qint32> addGrams(Application& application, qint32 ingredient, qint32 gram, int times)
{
    auto* cabinet = qobject_cast<Cabinet*>(application.Cabinet());
    QList<qint32> statuses;
    for (int round = 0; round < times; ++round) {
        CabinetItem* item = cabinet ? cabinet->Item(ingredient) : nullptr;
        if (!item)
            return statuses;
        double quantity = 1;
        qint32 unit = gram;
        double cost = 0;
        item->Increase(quantity, unit, 1, gram, cost);
        statuses.append(cabinet->Save(ingredient));
    }
    return statuses;
}

// The other program: this test program run again, told what to do.
class OtherPantryProgram : public SecondProgram
{
public:
    explicit OtherPantryProgram(const QString& file)
        : SecondProgram(kSharedPantry, file,
                        QStringLiteral("PantryOtherProgram.DISABLED_AddsToTheStockWhenTold"),
                        kPantryAnswer, 240000)
    {
    }
};

class PantryTwoProgramsTest : public SessionTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_fixture.logon());
        gram = insert(QStringLiteral("INSERT INTO units (name, abbr, plural, \"type\", convert_yn) "
                                     "VALUES ('gram', 'g', 'grams', 1, 1)"),
                      QStringLiteral("units"));
        flour = insert(QStringLiteral("INSERT INTO ingredients (name) VALUES ('Flour')"),
                       QStringLiteral("ingredients"));
        insert(QStringLiteral("INSERT INTO cabinet (ing_id, qty, qty_dec, unit_id, run_unit_id, "
                              "run_qty, cost) VALUES (%1, '50', 50, %2, %2, 50, 5)")
                   .arg(flour)
                   .arg(gram),
               QStringLiteral("cabinet"));
    }
    qint32 insert(const QString& statement, const QString& table)
    {
        EXPECT_TRUE(database()->ExecuteSQL(statement)) << statement.toStdString();
        return database()->GetMax(table, QStringLiteral("id"));
    }
    // The stored quantity and running quantity of the flour.
    QPair<double, double> storedFlour()
    {
        return {scalar(database(), QStringLiteral("SELECT qty_dec FROM cabinet")).toDouble(),
                scalar(database(), QStringLiteral("SELECT run_qty FROM cabinet")).toDouble()};
    }
    // Another program's statement on the file, through a connection of its own.
    void elsewhere(const char* statement)
    {
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(m_fixture.userDatabase()).constData(), &other),
                  SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(other, statement, nullptr, nullptr, nullptr), SQLITE_OK)
            << statement;
        sqlite3_close(other);
    }
    CabinetItem* flourItem()
    {
        auto* cabinet = qobject_cast<Cabinet*>(application().Cabinet());
        return cabinet ? cabinet->Item(flour) : nullptr;
    }

    qint32 gram = 0;
    qint32 flour = 0;
};

} // namespace

TEST_F(PantryTwoProgramsTest, TwoProgramsAddingToOneItemLoseNoAddition)
{
    ASSERT_TRUE(flourItem());
    OtherPantryProgram other(m_fixture.userDatabase());
    ASSERT_EQ(other.answer(), QStringList{QStringLiteral("ready")}) << other.output();
    other.tell(QStringLiteral("add %1 %2 %3").arg(flour).arg(gram).arg(kAdditions));
    const QList<qint32> mine = addGrams(application(), flour, gram, kAdditions);
    const QStringList theirs = other.answer();
    ASSERT_EQ(theirs.size(), kAdditions) << other.output();
    EXPECT_EQ(mine.count(twRecordSuccess), kAdditions);
    EXPECT_EQ(theirs.count(QString::number(twRecordSuccess)), kAdditions);
    const auto [quantity, running] = storedFlour();
    EXPECT_DOUBLE_EQ(quantity, 50 + 2 * kAdditions);
    EXPECT_DOUBLE_EQ(running, 50 + 2 * kAdditions);
    EXPECT_EQ(scalar(database(), QStringLiteral("SELECT COUNT(*) FROM cabinet_history")).toInt(),
              2 * kAdditions);
}

// What another program stored since the item was read: an addition goes on top of it, an item
// whose stock was not touched keeps it, and a stock set outright over it is refused.
TEST_F(PantryTwoProgramsTest, AStockChangedElsewhereIsAddedToKeptOrRefused)
{
    CabinetItem* item = flourItem();
    ASSERT_TRUE(item);
    auto* cabinet = qobject_cast<Cabinet*>(application().Cabinet());

    elsewhere("UPDATE cabinet SET qty = '70', qty_dec = 70, run_qty = 70, cost = 7");
    double quantity = 5;
    qint32 unit = gram;
    double cost = 0.1;
    ASSERT_EQ(item->Increase(quantity, unit, 1, gram, cost), twErrSuccess);
    EXPECT_DOUBLE_EQ(quantity, 55); // what the item knew
    ASSERT_EQ(cabinet->Save(flour), twRecordSuccess);
    EXPECT_EQ(storedFlour(), (QPair<double, double>{75, 75}));
    EXPECT_DOUBLE_EQ(scalar(database(), QStringLiteral("SELECT cost FROM cabinet")).toDouble(),
                     7.5);
    EXPECT_DOUBLE_EQ(item->ActualQuantity(), 75);

    elsewhere("UPDATE cabinet SET qty = '80', qty_dec = 80, run_qty = 80");
    item->setDateExpires(QDateTime(QDate(2031, 5, 1), QTime(0, 0)));
    ASSERT_EQ(cabinet->Save(flour), twRecordSuccess);
    EXPECT_EQ(storedFlour(), (QPair<double, double>{80, 80}));

    elsewhere("UPDATE cabinet SET qty = '90', qty_dec = 90, run_qty = 90");
    item->setQuantity(10);
    item->setActualQuantity(10);
    EXPECT_EQ(cabinet->Save(flour), twRecordNotUpdated);
    EXPECT_EQ(storedFlour(), (QPair<double, double>{90, 90}));
    // Read again, the same change is stored.
    item->Refresh();
    item->setQuantity(10);
    item->setActualQuantity(10);
    ASSERT_EQ(cabinet->Save(flour), twRecordSuccess);
    EXPECT_EQ(storedFlour(), (QPair<double, double>{10, 10}));
}

// Run only by the first test above, as the other program.
TEST(PantryOtherProgram, DISABLED_AddsToTheStockWhenTold)
{
    const QString file = qEnvironmentVariable(kSharedPantry);
    ASSERT_FALSE(file.isEmpty());
    SessionFixture fixture;
    Namespace* session = fixture.application().GetNamespace(file);
    ASSERT_TRUE(session && session->Logon());
    ASSERT_TRUE(fixture.application().Cabinet());
    std::cout << kPantryAnswer << "ready" << std::endl;
    for (std::string line; std::getline(std::cin, line) && line != "end";) {
        const QStringList words = QString::fromStdString(line).split(QLatin1Char(' '));
        if (words.size() != 4)
            continue;
        QStringList statuses;
        for (qint32 status : addGrams(fixture.application(), words.at(1).toInt(),
                                      words.at(2).toInt(), words.at(3).toInt()))
            statuses.append(QString::number(status));
        std::cout << kPantryAnswer << statuses.join(QLatin1Char(' ')).toStdString() << std::endl;
    }
}
