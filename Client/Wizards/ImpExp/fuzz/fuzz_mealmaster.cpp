// Fuzz target: the text recipe reader with the Meal-Master layouts (and the text formats that
// have none), in file mode, and the format detection of a captured text.
#include "FuzzSession.h"
#include "TextRecipeReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!ImpExpFuzz::ready())
        return 0;
    const QString path = ImpExpFuzz::inputFile(QStringLiteral("input.mmf"), data, size);
    for (const char* format :
         {"mealmaster", "brindlecef", "microkitchen", "nowyourecooking", "bigoven"})
        ImpExp::TextRecipeReader::extract(QString::fromLatin1(format), path, false);
    ImpExp::TextRecipeReader::detectFormat(ImpExpFuzz::inputText(data, size));
    ImpExpFuzz::keepDatabaseSmall();
    return 0;
}
