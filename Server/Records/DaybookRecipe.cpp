/*
 * Only passes the owner to QObject; setters and getters are inline.
 */
#include "DaybookRecipe.h"

namespace TW3Lib {

DaybookRecipe::DaybookRecipe(QObject* parent) : QObject(parent) {}

} // namespace TW3Lib
