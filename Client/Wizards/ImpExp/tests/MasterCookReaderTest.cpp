#include "ImportFixture.h"
#include "MasterCookReader.h"
#include "twEnums.h"

#include <QSignalSpy>

#include <QRandomGenerator>

namespace {

using MasterCookReaderTest = ImportFixture;

QVariant recipeProperty(TW3Lib::Application& application, const QString& recipe,
                        const char* property)
{
    const qint32 id = ImpExp::ImportDatabase::integerOf(ImpExp::ImportDatabase::scalar(
        QStringLiteral("SELECT id FROM recipes WHERE name = ?"), {recipe}));
    std::unique_ptr<QObject> item(application.GetItem(TW3Lib::twItemType::Recipe, id));
    return item ? item->property(property) : QVariant();
}

TEST_F(MasterCookReaderTest, DocumentRecipesKeepTheirLinesStepsNotesAndSubRecipes)
{
    addFile(QStringLiteral("mastercook/family.mx2"));
    m_import->setDuplicatesAction(ImpExp::twDuplicatesDontImport);
    QSignalSpy items(m_import.get(), &ImpExp::RecipeImport::WorkItem);
    ASSERT_TRUE(m_import->Import(ImpExp::twImportFileMasterCook5x));

    EXPECT_EQ(linesOf(QStringLiteral("Chili")),
              (QStringList{"3||0|=== For the chili ===|", "1|2|18|Ground Beef|",
                           "1|2|125|Kidney Beans|(drained)", "2|3|11|Chili Powder Mix|",
                           "4||0|(optional)|", "1|1|10|Salt|"}));
    EXPECT_EQ(stepsOf(QStringLiteral("Chili")),
              (QStringList{"Brown the beef.", "Simmer everything for an hour.\r\nServe hot."}));
    TW3Lib::Application& application = m_session.application();
    EXPECT_EQ(recipeProperty(application, "Chili", "Serves").toDouble(), 6);
    EXPECT_EQ(recipeProperty(application, "Chili", "Yield").toString(), "2 quarts");
    EXPECT_EQ(recipeProperty(application, "Chili", "PreparationTime").toString(), "1:30");
    EXPECT_EQ(recipeProperty(application, "Chili", "Notes").toString(),
              "A family favourite.\r\n\r\nBetter the next day.");
    EXPECT_EQ(recipeProperty(application, "Chili", "Source").toString(), "Grandmother");
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM cuisine WHERE name = 'Mexican'")), 1);

    // The sub-recipe is saved once, where the first line names it; naming itself makes a text.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM recipes WHERE name = 'Chili Powder Mix'")),
              1);
    EXPECT_EQ(linesOf(QStringLiteral("Chili Powder Mix")),
              (QStringList{"1|2|11|Paprika|", "1|1|11|Cumin|", "4||0|Chili Powder Mix|"}));
    // Servings that are no number leave that recipe out.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM recipes WHERE name = 'Bad Servings'")), 0);
    EXPECT_EQ(items.count(), 2);
}

TEST_F(MasterCookReaderTest, CuisineDocumentsMakeTheirCuisinesOnly)
{
    addFile(QStringLiteral("mastercook/family.mx2"));
    ASSERT_TRUE(m_import->Import(ImpExp::twImportFileMasterCook5xCuisine));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM cuisine WHERE name = 'Mexican'")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM recipes WHERE name = 'Chili'")), 0);
}

TEST_F(MasterCookReaderTest, DamagedDocumentsReadNothingAndEndQuietly)
{
    QByteArray bytes = fixtureBytes("mastercook/family.mx2");
    QRandomGenerator random(77);
    const QString path = m_folder.filePath(QStringLiteral("damaged.mx2"));
    for (int round = 0; round < 60; ++round) {
        QByteArray damaged = bytes;
        if (round % 2 == 0)
            damaged.truncate(random.bounded(damaged.size()));
        else
            for (int flip = 0; flip < 6; ++flip)
                damaged[random.bounded(damaged.size())] = static_cast<char>(random.bounded(256));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damaged);
        file.close();
        const qint32 result = ImpExp::MasterCookReader::readRecipes(path);
        EXPECT_TRUE(result == 0 || result == ImpExp::twReaderCancelled);
    }
}

} // namespace
