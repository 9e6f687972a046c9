/*
 * Pins down how little user records and their relatives do. A user is read from its row and can be
 * renamed in memory, but saving, copying and deleting report success without touching the table.
 * Groups, tasks and day books go further: their setters keep nothing, their collections stay empty
 * and the application hands out no stored item for them.
 */
#include "User.h"
#include "Application.h"
#include "Database.h"
#include "Daybook.h"
#include "DaybookRecipes.h"
#include "Group.h"
#include "SessionFixture.h"
#include "SessionTest.h"
#include "Task.h"
#include "TaskRecipes.h"
#include "UserGroups.h"
#include "twEnums.h"

#include <QDate>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

using namespace TW3Lib;

namespace {

class UserTest : public SessionTest
{
protected:
    // An id above 0 asks for a stored user, 0 for a new one; the caller owns the result.
    std::unique_ptr<User> user(qint32 id = 0)
    {
        return std::unique_ptr<User>(
            qobject_cast<User*>(id > 0 ? application().GetItem(twItemType::User, id)
                                       : application().CreateItem(twItemType::User)));
    }
    int users() { return scalar(database(), QStringLiteral("SELECT COUNT(*) FROM users")).toInt(); }
};

} // namespace

TEST_F(UserTest, AUserReadsItsRowAndNeverWritesIt)
{
    // The row is inserted by SQL because Save does not write users.
    ASSERT_TRUE(database()->ExecuteSQL(QStringLiteral("INSERT INTO users (name) VALUES ('Ann')")));
    const qint32 ann = database()->GetMax(QStringLiteral("users"), QStringLiteral("id"));
    // Taken after the insert, so it includes Ann; the same number is expected at the end, after
    // the saves, the copy and the delete.
    const int before = users();

    auto stored = user(ann);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->ID(), ann);
    EXPECT_EQ(stored->Name(), QStringLiteral("Ann"));
    EXPECT_EQ(stored->Class(), twUser);
    QSignalSpy changes(stored.get(), &User::PropertyChange);
    stored->setName(QStringLiteral("Anna"));
    // Renaming reports one change, and the object shows the new name although the row keeps the
    // old one.
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.first().first().toString(), QStringLiteral("Name"));
    EXPECT_EQ(stored->Name(), QStringLiteral("Anna"));
    // These three calls report success but leave the table alone: the row is still there
    // afterwards with the name Ann.
    EXPECT_EQ(stored->Save(), twRecordSuccess);
    EXPECT_EQ(stored->SaveAs(QStringLiteral("Copy")), twRecordSuccess);
    EXPECT_EQ(stored->Delete(), twRecordSuccess);
    EXPECT_EQ(
        scalar(database(), QStringLiteral("SELECT name FROM users WHERE id = ?"), {ann}).toString(),
        QStringLiteral("Ann"));
    EXPECT_FALSE(stored->IsDeleted());
    EXPECT_FALSE(stored->DateDeleted().isValid());
    EXPECT_EQ(stored->Groups(), nullptr);
    EXPECT_EQ(stored->Category(), nullptr);

    auto fresh = user();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->ID(), 0);
    EXPECT_EQ(fresh->Name(), QString());
    EXPECT_EQ(fresh->Save(), twRecordSuccess);
    // Ann has the highest id, so 1000 above it there is no row. The result is an empty user with
    // id 0 and not null.
    auto missing = user(ann + 1000);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->ID(), 0);
    EXPECT_EQ(users(), before);
}

TEST_F(UserTest, GroupsTasksAndDayBooksAreDeclaredOnlyAndKeepNothing)
{
    // Unlike users, these kinds give null even for a positive id.
    for (int kind : {twItemType::Group, twItemType::Task, twItemType::Daybook})
        EXPECT_EQ(application().GetItem(kind, 1), nullptr) << kind;

    // Made directly, since GetItem gives none of them.
    Group group;
    group.setName(QStringLiteral("Kitchen"));
    EXPECT_EQ(group.Name(), QString());
    EXPECT_EQ(group.Save(), twRecordSuccess);
    EXPECT_EQ(group.Class(), twGroup);
    Task task;
    task.setStatus(twTaskCompleted);
    task.setNotes(QStringLiteral("Order flour"));
    // The status set above is dropped, and the getter still gives the starting value.
    EXPECT_EQ(task.Status(), twTaskNotStarted);
    EXPECT_EQ(task.Notes(), QString());
    EXPECT_EQ(task.Recipes(), nullptr);
    EXPECT_EQ(task.Class(), twTask);
    Daybook daybook;
    daybook.setDaybookDate(QDate(2024, 5, 1));
    EXPECT_FALSE(daybook.DaybookDate().isValid());
    EXPECT_EQ(daybook.Class(), twDaybook);

    DaybookRecipes dayRecipes;
    UserGroups userGroups;
    TaskRecipes taskRecipes;
    EXPECT_EQ(dayRecipes.Add(1, 2.5, 3), nullptr);
    EXPECT_EQ(userGroups.Add(1), nullptr);
    EXPECT_EQ(taskRecipes.Add(1), nullptr);
    // Counts are not negative, so a sum of 0 means that each collection stayed empty after its
    // Add.
    EXPECT_EQ(dayRecipes.Count() + userGroups.Count() + taskRecipes.Count(), 0);
    EXPECT_EQ(dayRecipes.Class(), twDaybookRecipes);
    EXPECT_EQ(userGroups.Class(), twUserGroups);
    EXPECT_EQ(taskRecipes.Class(), twTaskRecipes);
}
