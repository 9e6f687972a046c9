/*
 * Readies a meal plan dialog with a logged-on session's application and the program folder's text
 * and resource files, and gives tests direct SQL access to that session's database.
 */
#include "MealPlanDialogFixture.h"

#include <Application.h>
#include <Database.h>
#include <Namespace.h>

#include <QDir>

void MealPlanDialogTest::SetUp()
{
    ASSERT_TRUE(m_session.logon());
    const QString program = qEnvironmentVariable("PANTRIO_PROGRAM_DIR");
    dialog.setLanguageFile(QDir(program).filePath(QStringLiteral("PantrioUS.dll")));
    dialog.setResourceFile(QDir(program).filePath(QStringLiteral("GUIRes.dll")));
    dialog.setServer(&application());
}

void MealPlanDialogTest::execute(const QString& statement, const QVariantList& parameters)
{
    // A failed assertion leaves only this helper; the calling test runs on.
    ASSERT_TRUE(application().Session()->Database()->ExecuteSQL(statement, parameters))
        << statement.toStdString();
}

qint32 MealPlanDialogTest::idOf(const char* table, const QString& name)
{
    // Table names cannot be bound as parameters, so only the name is; without a match MAX gives
    // NULL, read as 0.
    return scalar(application().Session()->Database(),
                  QStringLiteral("SELECT MAX(id) FROM ") + QLatin1String(table) +
                      QStringLiteral(" WHERE name = ?"),
                  {name})
        .toInt();
}
