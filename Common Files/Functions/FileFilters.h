#pragma once

#include <QString>
#include <QStringList>

namespace kvcmnfnc::FileFilters {

// A file filter in the operating system's form (a description, NUL, patterns separated by
// ";", NUL, and so on) as the name filters of a file dialog: "Databases (*.box *.xob)".
// Pairs without patterns are left out; an empty filter gives no name filter.
QStringList toNameFilters(const QString& windowsFilter);

} // namespace kvcmnfnc::FileFilters
