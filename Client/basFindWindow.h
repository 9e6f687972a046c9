#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;

// Finding a window of this program by patterns over its title and class name, and the
// wildcard matching the patterns use.
namespace basFindWindow {

// Matches counted since the last search that started from the desktop; read it after
// FindWindowLike returns.
extern qint32 FoundWindowCount;

// The whole of `text` against `pattern`, case-sensitive: "?" one character, "*" any run (also
// none), "#" one decimal digit, "[a-cx]" one character of the list, "[!a-cx]" one character
// not in it; any other character matches itself. A list left open or with a range running
// backwards matches nothing.
bool Like(const QString& text, const QString& pattern);

// Searches the windows below `start` (nullptr at the outermost call: the desktop, whose
// children are the program's top-level widgets; the count then starts again from 0). Each
// window's children are searched before the window itself; each level stops at its first
// match, which is counted and returned. Titles (window titles) and class names (the widgets'
// class names) are compared by their first 254 characters. nullptr when this level has no match.
QWidget* FindWindowLike(QWidget* start, const QString& titlePattern, const QString& classPattern);

} // namespace basFindWindow
