#pragma once

#include "MessageSink.h"

// The program's message boxes: what the libraries ask the message sink to show, as a modal box
// on the screen.
namespace MessageBoxes {

Platform::MessageAnswer show(const Platform::MessageRequest& request);

} // namespace MessageBoxes
