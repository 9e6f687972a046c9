#include "Test.h"

#include "ItemFactory.h"

TW3LIB_ITEM_KIND(TW3Lib::twItemType::Test, TW3Lib::Test);

namespace TW3Lib {

Test::Test(QObject* parent) : MainRecord(parent) {}

} // namespace TW3Lib
