#include "EventFunction.h"

#include "ItemFactory.h"

TW3LIB_ITEM_KIND(TW3Lib::twItemType::EventFunction, TW3Lib::EventFunction);

namespace TW3Lib {

EventFunction::EventFunction(QObject* parent) : MainRecord(parent) {}

bool EventFunction::validate()
{
    return validateName(twErrEventNoName);
}

} // namespace TW3Lib
