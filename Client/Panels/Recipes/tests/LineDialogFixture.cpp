/*
 * Readies the recipe line dialog tests: after the base fixture's setup it stores sample
 * ingredients and preparations, then hands the dialog the session and the paths of its libraries.
 * The bag helpers work on that state, so a bag can be filled only once SetUp has run.
 */
#include "LineDialogFixture.h"

#include "Application.h"
#include "Options.h"
#include "Results.h"

#include <QDir>

void LineDialogTest::SetUp()
{
    RecipePanelTest::SetUp();
    milk = newIngredient(QStringLiteral("whole milk"));
    execute(QStringLiteral("UPDATE ingredients SET fluid_yn = 1, ndb_origin = 3 WHERE id = ?"),
            {milk});
    newIngredient(QStringLiteral("whole wheat flour"));
    warmed = newPreparation(QStringLiteral("warmed"));
    execute(QStringLiteral("UPDATE preparation SET prep_time = 10 WHERE id = ?"), {warmed});
    newPreparation(QStringLiteral("whisked"));
    application().Options()->setDropDown(false);
    const QString program = qEnvironmentVariable("PANTRIO_PROGRAM_DIR");
    dialog.setServer(&application());
    dialog.setLanguageFile(QDir(program).filePath(QStringLiteral("PantrioUS.dll")));
    dialog.setResourceFile(QDir(program).filePath(QStringLiteral("GUIRes.dll")));
}

void LineDialogTest::fillAddBag(Parameters& bag)
{
    bag.Add(QStringLiteral("Ingredients"),
            QVariant::fromValue<QObject*>(application().Ingredients()));
    bag.Add(QStringLiteral("Caller"), QStringLiteral("Recipe"));
    bag.Add(QStringLiteral("MeasureSystem"), 3);
    bag.Add(QStringLiteral("CustomMeasures"), false);
    // The bag carries a bare pointer to the fixture's own parent object, so it must not be used
    // once the test object is gone.
    bag.Add(QStringLiteral("Parent"), QVariant::fromValue<QObject*>(&parent));
}

QStringList LineDialogTest::names(const Parameters& bag)
{
    QStringList found;
    for (const Parameter& entry : bag)
        found << entry.Name();
    return found;
}
