#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

// The "ANSI" code page of digests and ciphers: Windows-1252, one byte per character. Its five
// unassigned bytes stand for the control characters of the same number, as Windows maps them.
namespace kvcmnfnc::Ansi {

// The byte of a character, or -1 when the code page lacks it.
int code(QChar character);
// The character of a byte (0 to 255).
QChar character(int code);
// One byte per character; a character the code page lacks becomes "?".
QByteArray fromUnicode(const QString& text);

} // namespace kvcmnfnc::Ansi
