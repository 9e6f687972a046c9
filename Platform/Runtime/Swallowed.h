#pragma once

#include <exception>
#include <utility>

namespace Platform {

// The two places where an error may be passed over. Everywhere else a caught error is handled,
// told or passed on; an empty catch is not written. Both helpers run their work, and when it
// throws they leave a trace line naming the work, the error and why passing over it is right,
// and return false.

// A step of a command the user gave (a menu item, a button) that may fail without spoiling the
// command: the rest of the command goes on.
template <typename Work> bool guardCommand(const char* what, const char* why, Work&& work);

// A step of filling a window or loading a record whose failure leaves a default in its place.
template <typename Work> bool guardLoadStep(const char* what, const char* why, Work&& work);

// The trace line both helpers leave.
void traceSwallowed(const char* kind, const char* what, const char* why, const char* error);

template <typename Work> bool guardCommand(const char* what, const char* why, Work&& work)
{
    try {
        std::forward<Work>(work)();
        return true;
    } catch (const std::exception& error) {
        traceSwallowed("command", what, why, error.what());
    } catch (...) {
        traceSwallowed("command", what, why, "unknown error");
    }
    return false;
}

template <typename Work> bool guardLoadStep(const char* what, const char* why, Work&& work)
{
    try {
        std::forward<Work>(work)();
        return true;
    } catch (const std::exception& error) {
        traceSwallowed("load step", what, why, error.what());
    } catch (...) {
        traceSwallowed("load step", what, why, "unknown error");
    }
    return false;
}

} // namespace Platform
