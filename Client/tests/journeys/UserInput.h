#pragma once

#include "OnScreen.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// A person's hands: clicks, double clicks, keys and typing, handed to the window under the
// point as the windowing system hands them over, so that the program's own routing (popups,
// focus, shortcuts, modal windows) decides where they go. Every step that cannot be taken fails
// the running test with what was on screen.
namespace UserInput {

void click(const OnScreen::Spot& spot, Qt::MouseButton button = Qt::LeftButton);
// Press, release, press and release in quick succession: the system makes the second press a
// double click.
void doubleClick(const OnScreen::Spot& spot);
void hover(const OnScreen::Spot& spot);
// The pointer carried from one spot to another a few pixels at a time, as a hand moves the
// mouse: every widget on the way sees it enter and leave. `eachStep` looks at the screen after
// every step.
void moveAlong(const OnScreen::Spot& from, const OnScreen::Spot& to,
               const std::function<void()>& eachStep = {});
// The left button pressed at the spot, the pointer moved by `offset` in small steps, and
// released there, as a hand drags a bar.
void drag(const OnScreen::Spot& spot, const QPoint& offset);

// Clicks the text shown (inside `within` when given); false when it is not on screen or is
// disabled.
bool click(const QString& text, QWidget* within = nullptr);
bool doubleClick(const QString& text, QWidget* within = nullptr);
bool rightClick(const QString& text, QWidget* within = nullptr);
// Opens the menu bar's menus along a path and clicks its last item ("File", "New", "Recipe",
// "Standard Recipe").
bool choose(const QStringList& path);
// Clicks into the field a label names and types the text after what it holds (or over it,
// with `replace`).
bool fill(const QString& label, const QString& text, bool replace = true);
// Opens the list of the field a label names (the `which`th beside it) and clicks an entry.
bool pick(const QString& label, const QString& entry, int which = 0);

// The window's close box, as the windowing system reports a click on it.
void closeBox(QWidget* window);

// Keys to the window that has the focus.
void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void type(const QString& text);

// Serves events until the condition holds; false after `milliseconds`.
bool waitFor(const std::function<bool()>& condition, int milliseconds = 5000);
// True once the text shows (in `within` when given).
bool waitForText(const QString& text, QWidget* within = nullptr, int milliseconds = 5000);

// Acts in the next window whose title is `title` (without a title: the next modal window, not
// the one in front when it is armed) as soon as it shows, from the event loop it runs; arm it
// before the click that opens the window. A window that stays open after the action, or that
// never shows, is closed after a while and fails the test.
// Stops the waits for windows that never showed and names what each waited for.
QStringList forgetArmedWaits();
void whenWindowShows(const QString& title, std::function<void(QWidget* window)> action);

// Answers the next message box by the button of that text; gives the box's text (empty until
// it showed). The modal window in front when it is armed is not that box, nor is any other
// kind of window that shows on the way to it.
std::shared_ptr<QString> answer(const QString& button);

// Answers the next save dialog titled `title` by typing `path` (a name in the folder it shows,
// or a whole path) into its "File name:" and pressing Enter; `then` runs first, from the dialog's
// own handler (to arm what comes after it).
void saveAs(const QString& title, const QString& path, std::function<void()> then = {});

// Saves a picture of the window in front (or of `window`) beside the test program, and says
// where.
QString picture(const QString& name, QWidget* window = nullptr);

} // namespace UserInput
