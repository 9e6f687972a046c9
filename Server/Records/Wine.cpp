#include "Wine.h"

#include "ItemFactory.h"

TW3LIB_ITEM_KIND(TW3Lib::twItemType::Wine, TW3Lib::Wine);

namespace TW3Lib {

Wine::Wine(QObject* parent) : MainRecord(parent) {}

bool Wine::validate()
{
    return validateName(twErrWineNoName);
}

} // namespace TW3Lib
