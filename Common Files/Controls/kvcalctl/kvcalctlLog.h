#pragma once

#include "KvError.h"

#include <QString>
#include <exception>
#include <utility>

// The library's own routines: its log file and the text helpers of the time-zone readers.
namespace kvcalctl {

// The library's log "kvcalctl.log". The library's folder is read-only once installed, so it
// lives in the user's state folder beside the other logs.
QString logFilePath();

// Appends one line: "dd/mm/yyyy hh:nn:ss - <thread id>: ERROR: place: text" (level -1;
// -2 gives ": WARN : ", any other level ": DEBUG: "). The file is opened and closed for the one
// line; a line that cannot be written is lost without a word.
void WriteLogEntry(qint32 level, const QString& place, const QString& text);

// The error convention of the views and groups: level -1, "Class.Member()", "number - text".
void logError(const QString& place, const KvError& error);
void logError(const QString& place, const std::exception& error);

// Runs a member's work under that convention: an error is logged with the place
// "className.member" and the member goes on with its default.
template <typename Work> void trapped(const char* className, const char* member, Work&& work)
{
    const auto place = [&] {
        return QLatin1String(className) + QLatin1Char('.') + QLatin1String(member);
    };
    try {
        std::forward<Work>(work)();
    } catch (const KvError& error) {
        logError(place(), error);
    } catch (const std::exception& error) {
        logError(place(), error);
    }
}

// The text up to its first NUL character; the whole text when it holds none.
QString TrimAtNul(const QString& text);

} // namespace kvcalctl
