#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

// The caret-delimited files of the USDA standard reference (FOOD_DES, ABBREV, WEIGHT), as the
// build tools read them.
namespace UsdaFiles {

// Writes "source: message" to the error stream.
void report(const QString& source, const QString& message);

// One line of a data file: fields split at "^", text fields between "~".
QStringList fieldsOf(const QByteArray& line);

// Calls `row` with the fields of every line that is not blank; false when the file cannot be
// read, a line has fewer than `fieldCount` fields, or `row` answers false.
bool readLines(const QString& path, int fieldCount,
               const std::function<bool(const QStringList&)>& row);

} // namespace UsdaFiles
