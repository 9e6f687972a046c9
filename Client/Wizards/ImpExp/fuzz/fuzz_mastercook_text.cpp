// Fuzz target: the text recipe reader with the MasterCook text (".mxp") layout, in file mode
// and, for a captured text, in text mode.
#include "FuzzSession.h"
#include "TextRecipeReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!ImpExpFuzz::ready())
        return 0;
    const QString format = QStringLiteral("mastercook");
    ImpExp::TextRecipeReader::extract(
        format, ImpExpFuzz::inputFile(QStringLiteral("input.mxp"), data, size), false);
    ImpExp::TextRecipeReader::extract(format, ImpExpFuzz::inputText(data, size), true);
    ImpExpFuzz::keepDatabaseSmall();
    return 0;
}
