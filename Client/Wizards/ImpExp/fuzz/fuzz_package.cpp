// Fuzz target: the package (".sfx") import.
#include "FuzzSession.h"
#include "PackageImport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!ImpExpFuzz::ready())
        return 0;
    ImpExp::PackageImport::importFile(
        ImpExpFuzz::inputFile(QStringLiteral("input.sfx"), data, size));
    // Recipes stored by one input stay in the shared database, so it is trimmed again after each
    // import.
    ImpExpFuzz::keepDatabaseSmall();
    return 0;
}
