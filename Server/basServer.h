#pragma once

#include <QString>
#include <QVariant>
#include <exception>

#include "Quantities.h"

// The business library's private toolbox: null-safe reads of row values, field validation,
// GUID text, sub-folders of item and folder kinds, Jet date literals and the temporary folder.
namespace TW3Lib::basServer {

enum ValidationKind {
    valNotBlank = 0,
    valNotZero = 1,
    valNumeric = 2,
    valPositive = 3,
    valNotNegative = 4,
    valDate = 5,
    valNegative = 6,
    valNoParentheses = 7,
};

QVariant NzVariant(const QVariant& value);
double NzDouble(const QVariant& value);
QString NzString(const QVariant& value);
bool NzBoolean(const QVariant& value);
bool HasNoParentheses(const QVariant& value);

// Applies a rule: on a pass `status` becomes 0, on a failure `errorCode`. A Null value, or
// for valNotZero a text that is no number, raises KvError (94 or 13) to the caller. A text
// that valNotBlank passes but that holds a lone surrogate fails with twErrInvalidCharacter.
bool ValidateField(int kind, const QVariant& value, qint32 errorCode, qint32& status);

// Upper-case 8-4-4-4-12 without braces; empty when no GUID can be made.
QString NewGuidText();
// The same form from the process's seeded generator, for keys of rows held in memory: made
// once per line of a recipe, where the system's source costs far more.
QString NewKeyText();

// "Recipes", "Meal Plans", … for an item kind; "Standard" for any other.
QString TemplateFolderOf(int itemKind);
// "Media/Glasses", "Templates", … for a folder kind; empty for the client folder and others.
QString MediaFolderOf(int folderKind);

// "#03/05/2007#" for 5 March 2007; an empty value when the value is not a date.
QVariant SqlDate(const QVariant& value);
// "#03/05/2007 14:35#" with the time written by `timePattern` (h, n, s; doubled for two
// digits); an empty value when the value is not a date.
QVariant SqlDateTime(const QVariant& value, const QVariant& timePattern);

// A date from a value: QDate/QDateTime as they are, text in the stored, ISO or the user's
// short form. Invalid when the value is no date.
QDateTime toDateTime(const QVariant& value);

// True when at least one normal file matches (wildcards allowed); folders and hidden files
// do not count.
bool FileExists(const QString& pathOrPattern);

// One trace line: level -1 makes an error line ("…: ERROR: TW3Lib.<text> <number> - <description>"
// followed by the session database's last error), any other level a debug line. Lines go to
// the trace object; without one, error lines are shown in a message box. Never raises.
void WriteTrace(qint32 level, const QString& text, qint32 number = 0,
                const QString& description = QString());
// The same for a caught error: a KvError gives its number and description, anything else 5
// and its text.
void WriteTrace(qint32 level, const QString& text, const std::exception& error);

// True when the system reports an audio output; any failure answers false.
bool HasSoundDevice();
// Plays an interface sound (twSoundsEnum) from the sounds folder; a missing file plays nothing.
void PlaySystemSound(int sound);

// The library's temporary folder (private to the user), created when missing, with a
// trailing separator.
QString GetTempFolder();

// Saves the window's client area, scaled to 64 by 72 pixels, as a Windows bitmap. The handle
// is a window id of this program; failures end it quietly.
void CaptureWindowPicture(qint64 windowHandle, const QString& filePath);

} // namespace TW3Lib::basServer
