#include "ImportFixture.h"
#include "ImportText.h"
#include "IngredientLineParser.h"
#include "Recipe.h"
#include "TextRecipeReader.h"
#include "twEnums.h"

#include <QRandomGenerator>

namespace {

using ReaderFuzzTest = ImportFixture;

// Random bytes, cut and damaged fixtures: every reader returns, whatever it is given.
TEST_F(ReaderFuzzTest, ReadersReturnOnDamagedAndRandomInput)
{
    QRandomGenerator random(1719);
    const QList<QByteArray> fixtures{
        fixtureBytes("mealmaster/two-recipes.mmf"),      fixtureBytes("mealmaster/two-column.mmf"),
        fixtureBytes("mealmaster/sections-unix.txt"),    fixtureBytes("mastercook/cake.mxp"),
        fixtureBytes("accuchef/two-recipes.acu"),        fixtureBytes("mealmaster/blank-gap.mmf"),
        fixtureBytes("nowyourecooking/two-recipes.nyc"), fixtureBytes("brindlecef/omelette.cef")};
    const QStringList formats{QStringLiteral("mealmaster"), QStringLiteral("mastercook"),
                              QStringLiteral("accuchef"), QStringLiteral("nowyourecooking"),
                              QStringLiteral("brindlecef")};
    for (int round = 0; round < 240; ++round) {
        QByteArray bytes = fixtures.at(round % fixtures.size());
        switch (round % 3) {
        case 0:
            bytes.truncate(random.bounded(bytes.size() + 1));
            break;
        case 1:
            for (int flip = 0; flip < 8; ++flip)
                bytes[random.bounded(bytes.size())] = static_cast<char>(random.bounded(256));
            break;
        default:
            bytes.resize(random.bounded(600));
            for (char& byte : bytes)
                byte = static_cast<char>(random.bounded(256));
        }
        const QString text = ImpExp::ImportText::decode(bytes);
        for (const QString& format : formats)
            ImpExp::TextRecipeReader::extract(format, text, true);
        ImpExp::TextRecipeReader::detectFormat(text);
    }
    SUCCEED();
}

TEST_F(ReaderFuzzTest, TheLineParserSurvivesBrokenLayoutsAndLines)
{
    std::unique_ptr<TW3Lib::Recipe> recipe(qobject_cast<TW3Lib::Recipe*>(
        m_session.application().CreateItem(TW3Lib::twItemType::Recipe)));
    ImpExp::state().CurrentRecipe = recipe.get();
    QRandomGenerator random(2024);
    const QStringList layouts{
        QStringLiteral("1,nonnum,,space,,100"), QStringLiteral("0,3,1,2,3,4"),
        QStringLiteral("5,-3,1,2,3,4"),         QStringLiteral("1,7"),
        QStringLiteral("1,x,9,2,12,28"),        QStringLiteral("1,7,9,2,12,28|41,7,49,2,52,28")};
    const QString alphabet = QStringLiteral("0123456789/.- ,;()*abcXYZ\r\n-");
    for (int round = 0; round < 300; ++round) {
        QString text;
        const int length = random.bounded(120);
        for (int position = 0; position < length; ++position)
            text += alphabet.at(random.bounded(alphabet.size()));
        QString recipeText = text + QStringLiteral("\r\n* note\r\n\r\n");
        ImpExp::IngredientLineParser::parse(text, QStringLiteral("crlf"),
                                            layouts.at(round % layouts.size()), QString(),
                                            recipeText);
    }
    SUCCEED();
}

// The fuzz targets start from the fixtures: the package one must be a package that imports.
TEST_F(ReaderFuzzTest, ThePackageSeedImportsItsRecipeWithItsLookups)
{
    addFile(QStringLiteral("package/porridge.sfx"));
    ASSERT_TRUE(m_import->Import(ImpExp::twImportFileSFX));
    EXPECT_EQ(
        linesOf(QStringLiteral("Oat Porridge")),
        (QStringList{QStringLiteral("1|1|%1|Oat Flakes|")
                         .arg(count(QStringLiteral("SELECT id FROM units WHERE name = 'scoop'"))),
                     "4||0|Add salt to taste|"}));
    EXPECT_EQ(recipeValue(QStringLiteral("Oat Porridge"), QStringLiteral("category_id")),
              count(QStringLiteral("SELECT id FROM categories WHERE name = 'Fuzzed Dishes'")));
}

} // namespace
