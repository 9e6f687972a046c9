/*
 * Constructs the group entry, handing its lifetime to the Qt parent.
 */
#include "UserGroup.h"

namespace TW3Lib {

UserGroup::UserGroup(QObject* parent) : QObject(parent) {}

} // namespace TW3Lib
