/*
 * Only passes the owner to QObject, which then deletes the list.
 */
#include "DaybookRecipes.h"

namespace TW3Lib {

DaybookRecipes::DaybookRecipes(QObject* parent) : QObject(parent) {}

} // namespace TW3Lib
