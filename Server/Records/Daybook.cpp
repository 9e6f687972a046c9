/*
 * Holds only the constructor; the fixed answers are inline in the header.
 */
#include "Daybook.h"

namespace TW3Lib {

Daybook::Daybook(QObject* parent) : QObject(parent) {}

} // namespace TW3Lib
