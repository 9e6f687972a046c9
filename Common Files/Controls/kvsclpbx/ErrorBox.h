#pragma once

#include "KvError.h"

#include <QString>
#include <exception>

namespace kvsclpbx {

// The error box of this library: "kvsclpbx.<Class>.<routine>():<description>" with the critical
// icon, shown through the replaceable message sink.
void showErrorBox(const char* className, const char* routine, const QString& description);

// Runs a routine's body and turns a raised error into the library's error box.
template <typename Body> void trapErrors(const char* className, const char* routine, Body&& body)
{
    try {
        body();
    } catch (const KvError& error) {
        showErrorBox(className, routine, error.description());
    } catch (const std::exception& error) {
        showErrorBox(className, routine, QString::fromLocal8Bit(error.what()));
    }
}

} // namespace kvsclpbx
