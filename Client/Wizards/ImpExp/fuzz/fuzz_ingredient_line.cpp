// Fuzz target: the ingredient line parser. The first line of the input names the format, the
// column layouts and the texts that clear a line
// ("mealmaster;1,7,9,2,12,28|41,7,49,2,52,28;MMMMM|-----"); the rest is the ingredients section,
// and the whole input is the recipe text. A format written "learn:mealmaster" parses in learn
// mode, which records what it sees instead of adding lines.
#include "FuzzSession.h"
#include "ImportState.h"
#include "IngredientLineParser.h"
#include "Recipe.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!ImpExpFuzz::ready())
        return 0;
    QString recipeText = ImpExpFuzz::inputText(data, size);
    const qsizetype firstBreak = recipeText.indexOf(QStringLiteral("\r\n"));
    const QString header = recipeText.left(firstBreak);
    const QString section = recipeText.mid(firstBreak + 2);
    std::unique_ptr<TW3Lib::Recipe> recipe(ImpExpFuzz::newRecipe());
    const QString format = header.section(QLatin1Char(';'), 0, 0);
    const QString learn = QStringLiteral("learn:");
    ImpExp::state().LearnMode = format.startsWith(learn);
    ImpExp::state().CurrentFormat = ImpExp::state().LearnMode ? format.mid(learn.size()) : format;
    ImpExp::state().CurrentRecipe = recipe.get();
    ImpExp::IngredientLineParser::parse(section, QStringLiteral("crlf"),
                                        header.section(QLatin1Char(';'), 1, 1),
                                        header.section(QLatin1Char(';'), 2), recipeText);
    ImpExp::state().CurrentRecipe = nullptr;
    ImpExp::state().LearnMode = false;
    return 0;
}
