#pragma once

#include "KvError.h"

#include <QString>
#include <exception>

namespace kvxpblns {

// The error box of this library: "kvxpblns.<Class>.<member>():<description>" with the critical
// icon, shown through the replaceable message sink.
void showErrorBox(const char* className, const char* member, const QString& description);

// Runs a member body and turns a raised error into the library's error box, as every public
// member here traps its own failures.
template <typename Body> void trapErrors(const char* className, const char* member, Body&& body)
{
    try {
        body();
    } catch (const KvError& error) {
        showErrorBox(className, member, error.description());
    } catch (const std::exception& error) {
        showErrorBox(className, member, QString::fromLocal8Bit(error.what()));
    }
}

// The library's version as "major.minor.revision".
QString libraryVersion();

} // namespace kvxpblns
