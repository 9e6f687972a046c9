#include "Task.h"

namespace TW3Lib {

Task::Task(QObject* parent) : QObject(parent) {}

} // namespace TW3Lib
