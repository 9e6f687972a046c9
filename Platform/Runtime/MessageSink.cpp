/*
 * Passes a message to the installed handler, or prints it to stderr and picks the answer from the
 * buttons. The one handler slot is shared by all threads and guarded by a mutex.
 */
#include "MessageSink.h"

#include <QMutex>
#include <cstdio>

namespace Platform {

namespace {

QMutex& handlerMutex()
{
    static QMutex mutex;
    return mutex;
}

// Hold handlerMutex() while using the returned reference.
MessageSink::Handler& currentHandler()
{
    static MessageSink::Handler handler;
    return handler;
}

} // namespace

MessageAnswer MessageSink::defaultAnswer(MessageRequest::Buttons buttons)
{
    switch (buttons) {
    case MessageRequest::Buttons::Ok:
        return MessageAnswer::Ok;
    case MessageRequest::Buttons::OkCancel:
    case MessageRequest::Buttons::YesNoCancel:
        return MessageAnswer::Cancel;
    case MessageRequest::Buttons::YesNo:
        return MessageAnswer::No;
    }
    return MessageAnswer::Cancel;
}

MessageAnswer MessageSink::show(const MessageRequest& request)
{
    Handler handler;
    {
        // Copies the handler and releases the lock before the call, because a handler may block
        // for long or call show or setHandler itself, which would deadlock on this non-recursive
        // mutex.
        QMutexLocker lock(&handlerMutex());
        handler = currentHandler();
    }
    if (handler)
        return handler(request);
    const QByteArray caption = request.caption.toLocal8Bit();
    const QByteArray text = request.text.toLocal8Bit();
    std::fprintf(stderr, "%s%s%s\n", caption.constData(), caption.isEmpty() ? "" : ": ",
                 text.constData());
    return defaultAnswer(request.buttons);
}

void MessageSink::error(const QString& text, const QString& caption)
{
    MessageRequest request;
    request.text = text;
    request.caption = caption;
    request.icon = MessageRequest::Icon::Critical;
    // The answer is dropped, as a box with only OK leaves nothing to decide.
    show(request);
}

MessageSink::Handler MessageSink::setHandler(Handler handler)
{
    QMutexLocker lock(&handlerMutex());
    // Moved out before the slot is overwritten, so the caller can put the previous handler back
    // later.
    Handler previous = std::move(currentHandler());
    currentHandler() = std::move(handler);
    return previous;
}

} // namespace Platform
