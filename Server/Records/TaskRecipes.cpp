/*
 * Builds the task's recipe list, owned by the parent if given.
 */
#include "TaskRecipes.h"

namespace TW3Lib {

TaskRecipes::TaskRecipes(QObject* parent) : QObject(parent) {}

} // namespace TW3Lib
