#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <cstddef>
#include <unordered_map>

// Small text routines the import engine shares. Imported texts are trimmed of spaces only:
// tabs and line breaks stay, as the layouts count on them.
namespace ImpExp::ImportText {

// Doubled line breaks and doubled spaces collapsed until none remain.
QString clean(const QString& text);
// Spaces removed at both ends; tabs and line breaks stay.
QString trimSpaces(const QString& text);
QStringView trimSpaces(QStringView text);
// A text folded for comparing without regard to case, character by character as Qt's
// case-insensitive comparisons and searches fold it: folded texts compare and contain each
// other exactly when the texts do so without case.
QString folded(const QString& text);
// The first letter of every word upper case, the others lower case.
QString properCase(const QString& text);

// An ingredient's name holds no brackets: takes every bracketed part out of the name (and,
// after a bracket left open, the rest of it), drops a lone closing bracket, and gives what the
// brackets said, each in its brackets, for the line's notes.
QStringList takeBrackets(QString& name);
// The leading number of a text, 0 when it has none.
double number(const QString& text);
// The quantity a text starts with, a fraction included ("1 1/2 cups" 1.5, "1/2 cup" 0.5,
// "2.000000 cups" 2), 0 when it starts with none; `length` gets how many characters it took,
// leading spaces included (0 for none).
double leadingQuantity(QStringView text, qsizetype* length = nullptr);
// The longest line a file's text keeps: a longer one is cut there, so that no line of a
// hostile file makes the layouts' patterns run over megabytes.
constexpr qsizetype MaxLineLength = 64 * 1024;
// A file's bytes as text: Windows-1252, or UTF-8 or UTF-16 after a byte order mark. Tabs
// become spaces, as the layouts count columns in spaces, every line ends with CR LF and no
// spaces, control characters other than tabs and line breaks are dropped, and a line longer
// than MaxLineLength is cut there; `cutLines` counts those lines.
QString decode(const QByteArray& bytes, qsizetype* cutLines = nullptr);
// A decoded text's lines as `decode` leaves a file's.
QString lines(const QString& text, qsizetype* cutLines = nullptr);
// A file's bytes as text, Windows-1252 or UTF-8 or UTF-16 after a byte order mark, without
// control characters other than tabs and line breaks; nothing else changed.
QString decodeBytes(const QByteArray& bytes);

// Whether a line ends in two dashes before any trailing blanks, as every framed heading
// ("-----FILLING-----") does; false rules a line out before a pattern is tried on it.
bool endsInDashes(QStringView line);

// A heading framed by dashes between groups of lines ("MMMMM-----FILLING-----",
// "-----FILLING-----").
bool isFramedHeading(QStringView line);
// The words such a heading frames ("FILLING"); null for any other line.
QString framedHeadingText(QStringView line);

// A line that goes on with the name of the line before it ("-and stirred"); a dash alone and a
// text framed by dashes ("-John Doe-") are lines of their own. The text is trimmed.
bool continuesLineBefore(QStringView text);

// A hash of a text for the lookups made for every line read (FNV-1a over its characters):
// cheaper than the general one for the short names a recipe file repeats.
struct TextHash
{
    std::size_t operator()(const QString& text) const noexcept
    {
        std::size_t hash = 14695981039346656037ull;
        for (const QChar c : text) {
            hash ^= c.unicode();
            hash *= 1099511628211ull;
        }
        return hash;
    }
};

// Values by text, looked up with TextHash.
template <typename Value> using TextMap = std::unordered_map<QString, Value, TextHash>;

} // namespace ImpExp::ImportText
