// Fuzz target: the MasterCook document (".mx2") reader, for recipes and for cuisines.
#include "FuzzSession.h"
#include "ImportState.h"
#include "MasterCookReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!ImpExpFuzz::ready())
        return 0;
    const QString path = ImpExpFuzz::inputFile(QStringLiteral("input.mx2"), data, size);
    // Sub-recipes are known per run, as the import driver keeps them.
    ImpExp::state().ImportedRecipes.clear();
    ImpExp::MasterCookReader::readRecipes(path);
    ImpExp::MasterCookReader::readCuisines(path);
    ImpExpFuzz::keepDatabaseSmall();
    return 0;
}
