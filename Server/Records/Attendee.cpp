#include "Attendee.h"

#include "ItemFactory.h"

TW3LIB_ITEM_KIND(TW3Lib::twItemType::Attendee, TW3Lib::Attendee);

namespace TW3Lib {

Attendee::Attendee(QObject* parent) : ReferenceRecord(parent) {}

bool Attendee::validate()
{
    return validateName(twErrAttendeeNoName);
}

} // namespace TW3Lib
