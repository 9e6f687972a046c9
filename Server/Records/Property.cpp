/*
 * Holds just the constructor; columns and accessors come from the header.
 */
#include "Property.h"

namespace TW3Lib {

Property::Property(QObject* parent) : AttachedRow(parent) {}

} // namespace TW3Lib
