#pragma once

#include <QString>

// Copying and moving files and folders as the shell does it.
namespace kvcmnfnc::FileOperations {

// What to do when a name is taken at the destination (combinable).
enum Confirmations {
    RenameOnCollision = 8, // keep both: "Copy of <name>"
    NoConfirmation = 16,   // replace files that are there
};

// Copies one file. The destination is replaced only with `overwrite`, and then through a
// temporary file beside it, so a failed copy never leaves half a file.
bool copyFile(const QString& source, const QString& destination, bool overwrite);

// Copies (or moves) a folder or file with everything in it. Into an existing folder it goes
// as a child of the same name; to a free name it goes under that name. Without
// NoConfirmation, files already at the destination are kept as they are; nothing goes into
// the source itself. False when anything was left undone.
bool transfer(const QString& source, const QString& destination, int confirmations, bool move);

} // namespace kvcmnfnc::FileOperations
