#pragma once

#include <QString>

namespace kvcmnfnc::ShellOpen {

// The shell's answers: above 32 is success.
enum Result {
    Opened = 42,
    FileNotFound = 2,
    AccessDenied = 5,
    NoAssociation = 31,
};

// Opens what a path or address names, as the desktop does, without ever running anything:
// an http, https or mailto address; an existing folder; or an existing file of a document,
// picture, sound or video type. Anything else is refused. The verbs are "open" (also an
// empty verb), "explore" for folders and "print" for documents (handed to "lp").
int open(const QString& target, const QString& verb = QString());

// True for the file types that open as documents (by content and name).
bool isDocument(const QString& file);

} // namespace kvcmnfnc::ShellOpen
