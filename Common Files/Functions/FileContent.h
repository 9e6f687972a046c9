#pragma once

#include <QString>

// What a file's leading bytes show it to be, before the desktop is handed the file: the
// desktop picks a program by name or by content, and a file from data may lie about either.
namespace kvcmnfnc::FileContent {

// True when the file may go to the desktop: it can run nothing (no executable bit, no ELF
// program, no "#!" script, no desktop launcher) and its content is of the type its name
// claims, one of the pictures, documents, texts, sounds and videos a desktop shows.
bool isShownDocument(const QString& file);

} // namespace kvcmnfnc::FileContent
