#pragma once

#include <QString>

// Moving whole registry trees. Errors are raised as KvError; the routine that meets an error
// labels it with its own source ("CCSysRegistry:renameKey", "CCSysRegistry:getErrorMessage")
// unless an inner routine already did, so the innermost label survives.
namespace kvcmnfnc::SysRegistry {

// The system's codes for a registry that cannot be read or written.
constexpr long kCannotRead = 1012;
constexpr long kCannotWrite = 1013;

// Copies the tree `source` to `target` under `root`, values and sub-keys alike, replacing
// whatever the target held. A source key that does not exist copies nothing.
void copyKeyTree(quint32 root, const QString& source, const QString& target);

// The system's text for a registry result code; raises 13807 for 0 and 13808 for a code
// without a text.
QString errorMessage(long code);

} // namespace kvcmnfnc::SysRegistry
