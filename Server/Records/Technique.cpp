#include "Technique.h"

#include "ItemFactory.h"

TW3LIB_ITEM_KIND(TW3Lib::twItemType::Technique, TW3Lib::Technique);

namespace TW3Lib {

Technique::Technique(QObject* parent) : MainRecord(parent) {}

bool Technique::validate()
{
    return validateName(twErrTechniqueNoName);
}

} // namespace TW3Lib
