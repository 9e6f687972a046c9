#pragma once

#include <QString>

class QUrl;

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
// picture, sound or video type whose content is of the type its name claims. Anything else
// is refused: a file with AccessDenied. The verbs are "open" (also an
// empty verb), "explore" for folders and "print" for documents (handed to "lp").
int open(const QString& target, const QString& verb = QString());

// True for the files that open as documents (by content and name).
bool isDocument(const QString& file);

// Opens an http, https or mailto address; a mail address keeps only its recipients, subject
// and body. Anything else is refused with NoAssociation.
int openAddress(const QUrl& address);

} // namespace kvcmnfnc::ShellOpen
