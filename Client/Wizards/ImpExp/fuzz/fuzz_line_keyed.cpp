// Fuzz target: the line-keyed recipe reader, through the text reader in file mode (which cuts
// the recipes) and alone on the whole input.
#include "FuzzSession.h"
#include "ImportState.h"
#include "LineKeyedReader.h"
#include "Recipe.h"
#include "TextRecipeReader.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!ImpExpFuzz::ready())
        return 0;
    const QString format = QStringLiteral("accuchef");
    ImpExp::TextRecipeReader::extract(
        format, ImpExpFuzz::inputFile(QStringLiteral("input.acu"), data, size), false);
    std::unique_ptr<TW3Lib::Recipe> recipe(ImpExpFuzz::newRecipe());
    ImpExp::state().CurrentFormat = format;
    ImpExp::state().CurrentRecipe = recipe.get();
    ImpExp::LineKeyedReader::parseRecipe(ImpExpFuzz::inputText(data, size));
    ImpExp::state().CurrentRecipe = nullptr;
    ImpExpFuzz::keepDatabaseSmall();
    return 0;
}
