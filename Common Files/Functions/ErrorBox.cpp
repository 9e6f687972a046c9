/*
 * Puts the description into a message request, otherwise left at its defaults, and shows it.
 */
#include "ErrorBox.h"

#include "MessageSink.h"

namespace kvcmnfnc {

void showErrorBox(const QString& description)
{
    Platform::MessageRequest request;
    request.text = description;
    Platform::MessageSink::show(request);
}

} // namespace kvcmnfnc
