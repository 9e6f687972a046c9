#include "User.h"

#include "ItemFactory.h"

TW3LIB_ITEM_KIND(TW3Lib::twItemType::User, TW3Lib::User);

namespace TW3Lib {

User::User(QObject* parent) : MainRecord(parent) {}

} // namespace TW3Lib
