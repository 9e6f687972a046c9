#pragma once

#include <QString>
#include <functional>

namespace Platform {

// Message boxes that libraries show (error boxes, questions) go through this one replaceable
// sink: the program installs a real message box, tests install a recorder, and without either
// the text goes to the error stream and the default answer is taken, so nothing headless can
// hang on a dialog.
struct MessageRequest
{
    enum class Icon { None, Information, Warning, Critical, Question };
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };

    QString text;
    QString caption;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    bool beep = false;
};

enum class MessageAnswer { Ok, Cancel, Yes, No };

class MessageSink
{
public:
    using Handler = std::function<MessageAnswer(const MessageRequest&)>;

    static MessageAnswer show(const MessageRequest& request);
    // Shorthand for the plain error box with an OK button.
    static void error(const QString& text, const QString& caption = QString());

    // Installs a handler and returns the one it replaces; an empty handler restores the
    // error-stream default.
    static Handler setHandler(Handler handler);

    // The answer used without a handler: the safe choice (Cancel, No or OK).
    static MessageAnswer defaultAnswer(MessageRequest::Buttons buttons);
};

} // namespace Platform
