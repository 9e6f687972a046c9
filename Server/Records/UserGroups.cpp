/*
 * Constructs the groups object, passing the parent to QObject.
 */
#include "UserGroups.h"

namespace TW3Lib {

UserGroups::UserGroups(QObject* parent) : QObject(parent) {}

} // namespace TW3Lib
