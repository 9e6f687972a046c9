/*
 * Builds a task's recipe entry, which its QObject parent, if given, deletes.
 */
#include "TaskRecipe.h"

namespace TW3Lib {

TaskRecipe::TaskRecipe(QObject* parent) : QObject(parent) {}

} // namespace TW3Lib
