#pragma once

#include <QCursor>

namespace kvcmctl1 {

// The library's pointing-hand pointer, resource "HAND": 32 x 32 with the hot spot at the
// fingertip (5, 0). The system's pointing hand stands in should the resource be missing.
QCursor HandCursor();

} // namespace kvcmctl1
