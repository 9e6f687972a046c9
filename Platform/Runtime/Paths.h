#pragma once

#include <QString>

namespace Platform {

// Where things live on this machine. Paths use "/" inside; toInternal() accepts "\" too.
namespace Paths {

// The program folder: PANTRIO_PROGRAM_DIR when set (tests), else the running program's folder.
QString programFolder();
// The data folder beside the programs.
QString dataFolder();
// The folder of the shared library that holds `symbol`.
QString libraryFolder(const void* symbol);
// A private folder for this user's temporary files (mode 0700, owned by the user, never a
// link); created on first use. Ends without a separator.
QString privateTempFolder();
// A folder for logs and other state this user's programs write; created on first use.
QString stateFolder();

// "C:\a\b" and "a\b" become "C:/a/b" and "a/b".
QString toInternal(const QString& path);
// A file name made from an item name: separators, NUL and leading dots removed.
QString safeFileName(const QString& name);

} // namespace Paths
} // namespace Platform
