/*
 * Gives its base class the name "DataControl" and the parent.
 */
#include "DataControl.h"

namespace Reports {

DataControl::DataControl(QObject* parent) : ReportControl("DataControl", parent) {}

} // namespace Reports
