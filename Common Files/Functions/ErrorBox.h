#pragma once

#include <QString>

namespace kvcmnfnc {

// The library's error box: a failure's description alone, with an OK button and no caption
// of its own, shown through the message sink.
void showErrorBox(const QString& description);

} // namespace kvcmnfnc
