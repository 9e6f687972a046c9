// Two programs saving meal plans on the same days of one database file: one plan a day, and
// every save answered as saved or as a date conflict.
#include "Application.h"
#include "Database.h"
#include "MealPlan.h"
#include "MealPlanItems.h"
#include "Namespace.h"
#include "Recordset.h"
#include "SecondProgram.h"
#include "SessionFixture.h"
#include "SessionTest.h"
#include "twEnums.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <sqlite3.h>
#include <string>

#pragma push_macro("EOF")
#undef EOF

using namespace TW3Lib;

namespace {

constexpr int kRounds = 12;
constexpr int kDaysPerRound = 12;
constexpr char kSharedFile[] = "PANTRIO_SHARED_PLANS";
constexpr char kAnswer[] = "plans:";

QDate dayOf(int round, int day)
{
    return QDate(2031, 1, 1).addDays(round * kDaysPerRound + day);
}

std::unique_ptr<MealPlan> planOn(Application& application, const QString& name, const QDate& date)
{
    std::unique_ptr<MealPlan> plan(
        qobject_cast<MealPlan*>(application.CreateItem(twItemType::MealPlan)));
    plan->setName(name);
    plan->setDatePlanned(QDateTime(date, QTime(0, 0)));
    plan->Items()->Add(1, 1, twMealPlanHeader, 0, QVariant(), 0, QString(), QStringLiteral("Lunch"),
                       0);
    return plan;
}

qint32 savePlanOn(Application& application, const QString& name, const QDate& date)
{
    return planOn(application, name, date)->Save();
}

// The statuses of one program's saves of a round, one a day.
QList<qint32> saveRound(Application& application, const QString& program, int round)
{
    QList<qint32> statuses;
    for (int day = 0; day < kDaysPerRound; ++day) {
        statuses.append(savePlanOn(application,
                                   QStringLiteral("%1 %2-%3").arg(program).arg(round).arg(day),
                                   dayOf(round, day)));
    }
    return statuses;
}

// The other program: this test program run again, told what to do.
class OtherProgram : public SecondProgram
{
public:
    explicit OtherProgram(const QString& file)
        : SecondProgram(kSharedFile, file,
                        QStringLiteral("MealPlanOtherProgram.DISABLED_SavesTheRoundsItIsToldTo"),
                        kAnswer, 120000)
    {
    }
};

class MealPlanTwoProgramsTest : public SessionTest
{
protected:
    // Days holding more than one open plan, read in one statement.
    QStringList crowdedDays()
    {
        std::unique_ptr<KvADO::Recordset> rows(database()->OpenRecordset(QStringLiteral(
            "SELECT date, COUNT(id) AS plans FROM search_mealplans WHERE mealplans.deleted_yn = "
            "FALSE AND calendar.deleted_yn = FALSE AND completed_yn = FALSE GROUP BY date "
            "HAVING COUNT(id) > 1")));
        QStringList days;
        for (; rows && !rows->isEOF(); rows->MoveNext())
            days.append(rows->Fields()->Item(1)->Value().toString());
        return days;
    }
};

TEST_F(MealPlanTwoProgramsTest, PlansSavedOnTheSameDaysByTwoProgramsNeverShareADay)
{
    OtherProgram other(m_fixture.userDatabase());
    ASSERT_EQ(other.answer(), QStringList{QStringLiteral("ready")}) << other.output();
    int savedDays = 0;
    for (int round = 0; round < kRounds; ++round) {
        other.tell(QStringLiteral("round %1").arg(round));
        const QList<qint32> mine = saveRound(application(), QStringLiteral("Mine"), round);
        const QStringList theirs = other.answer();
        ASSERT_EQ(theirs.size(), kDaysPerRound) << "round " << round << other.output();
        for (int day = 0; day < kDaysPerRound; ++day) {
            const QList<qint32> both{mine.at(day), theirs.at(day).toInt()};
            SCOPED_TRACE(dayOf(round, day).toString(Qt::ISODate).toStdString());
            // One program stores the day's plan; the other is told the day is taken, never
            // that the file was locked.
            EXPECT_EQ(both.count(twRecordSuccess), 1) << both[0] << " " << both[1];
            EXPECT_EQ(both.count(twErrMealPlanDateConflict), 1) << both[0] << " " << both[1];
            savedDays += int(both.count(twRecordSuccess));
        }
    }
    EXPECT_EQ(crowdedDays(), QStringList());
    EXPECT_EQ(savedDays, kRounds * kDaysPerRound);
}

// Another program in the middle of a write holds the file past the busy timeout: the save says
// it was not stored (never that the day is taken), and stores the plan once the file is free.
TEST_F(MealPlanTwoProgramsTest, ASaveWhileAnotherProgramWritesIsNotStoredAndWorksLater)
{
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(m_fixture.userDatabase()).constData(), &other),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    auto plan = planOn(application(), QStringLiteral("Waiting"), dayOf(0, 0));
    EXPECT_EQ(plan->Save(), twRecordNotInserted);
    EXPECT_TRUE(database()->Error().contains(QStringLiteral("database is locked")))
        << database()->Error().toStdString();
    EXPECT_EQ(plan->ID(), 0);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // Not stored, the plan is as it was: its one day is the date it has when saved again.
    plan->setDatePlanned(QDateTime(dayOf(0, 1), QTime(0, 0)));
    ASSERT_EQ(plan->Save(), twRecordSuccess);
    EXPECT_EQ(scalar(database(),
                     QStringLiteral("SELECT group_concat(date) FROM calendar WHERE parent_table = "
                                    "'mealplans' AND parent_id = ?"),
                     {plan->ID()})
                  .toString()
                  .left(10),
              dayOf(0, 1).toString(Qt::ISODate));
}

// Run only by the first test above, as the other program.
TEST(MealPlanOtherProgram, DISABLED_SavesTheRoundsItIsToldTo)
{
    const QString file = qEnvironmentVariable(kSharedFile);
    ASSERT_FALSE(file.isEmpty());
    SessionFixture fixture;
    Namespace* session = fixture.application().GetNamespace(file);
    ASSERT_TRUE(session && session->Logon());
    std::cout << kAnswer << "ready" << std::endl;
    for (std::string line; std::getline(std::cin, line) && line != "end";) {
        const int round = QString::fromStdString(line).section(QLatin1Char(' '), 1).toInt();
        QStringList statuses;
        for (qint32 status : saveRound(fixture.application(), QStringLiteral("Theirs"), round))
            statuses.append(QString::number(status));
        std::cout << kAnswer << statuses.join(QLatin1Char(' ')).toStdString() << std::endl;
    }
}

} // namespace

#pragma pop_macro("EOF")
