#include "ImportEnums.h"
#include "ImportFixture.h"

#include <QTimer>

namespace {

using ImportLifetimeTest = ImportFixture;

// The readers serve the event loop between recipes. An import deleted there (the user closed
// the wizard, whose child it is) ends the read as cancelled: what was stored stays, nothing
// more is read, and nothing touches the deleted import.
TEST_F(ImportLifetimeTest, AnImportDeletedBetweenRecipesEndsTheRead)
{
    struct Case
    {
        const char* fixture;
        qint32 format;
        const char* firstRecipe;
        const char* secondRecipe;
    };
    const Case cases[] = {
        {"mealmaster/two-recipes.mmf", ImpExp::twImportFileMealMeaster, "Walnut Butter Cookies",
         "Tomato Soup"},
        {"mastercook/two-recipes.mx2", ImpExp::twImportFileMasterCook5x, "Apple Crumble",
         "Pear Tart"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.fixture);
        for (const QString& name : QDir(m_folder.path()).entryList(QDir::Files))
            QFile::remove(m_folder.filePath(name));
        addFile(QString::fromLatin1(test.fixture));
        ImpExp::RecipeImport* import = new ImpExp::RecipeImport();
        import->setApplication(&m_session.application());
        import->setFolder(m_folder.path());
        int items = 0;
        QObject::connect(import, &ImpExp::RecipeImport::WorkItem, [&items, import] {
            if (++items == 1)
                QTimer::singleShot(0, [import] { delete import; });
        });
        QPointer<ImpExp::RecipeImport> alive(import);
        EXPECT_FALSE(import->Import(test.format));
        EXPECT_TRUE(alive.isNull());
        EXPECT_EQ(items, 1);
        // The deleted import took the shared application with it; the fixture's own gives it back.
        m_import->setApplication(&m_session.application());
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM recipes WHERE name = ?"),
                        {QString::fromLatin1(test.firstRecipe)}),
                  1);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM recipes WHERE name = ?"),
                        {QString::fromLatin1(test.secondRecipe)}),
                  0);
    }
}

} // namespace
