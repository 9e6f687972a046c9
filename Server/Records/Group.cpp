/*
 * Holds just the constructor; the fixed answers are given inline.
 */
#include "Group.h"

namespace TW3Lib {

Group::Group(QObject* parent) : QObject(parent) {}

} // namespace TW3Lib
