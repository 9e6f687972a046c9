#pragma once

#include <QString>
#include <memory>

namespace TW3Lib {
class Application;
}

namespace Bench {

// The business library logged on to copies of the shipped databases of a built program folder,
// made in `folder` (which also holds the settings), as a first start of the program would.
// Gives the reason in `error` and nothing when a copy or the log-on fails.
// Points the library at the built program folder and its components unless the environment
// already names others.
void useBuiltProgram(const char* programFolder);

std::unique_ptr<TW3Lib::Application> logOnToShippedCopy(const QString& programFolder,
                                                        const QString& folder, QString& error);

} // namespace Bench
