#include "UserInput.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

namespace UserInput {

namespace {

constexpr int kWindowWait = 10000;

struct Target
{
    QWindow* window = nullptr;
    QPoint position;
};

void activate(QWidget* window)
{
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window, 1000))
        ADD_FAILURE() << "the window \"" << window->windowTitle().toStdString()
                      << "\" does not become active";
}

// The pointer moves there first, as a hand moves the mouse: controls that ask where the pointer
// is (rather than where an event happened) see it there too.
Target targetOf(const OnScreen::Spot& spot)
{
    if (!spot.isValid()) {
        ADD_FAILURE() << "a click on nothing: the text \"" << spot.text.toStdString()
                      << "\" is not on screen";
        return {};
    }
    QCursor::setPos(spot.global());
    QWidget* top = spot.widget->window();
    // A click into a window makes it the active one, as the window manager does.
    if (QApplication::activeWindow() != top && top->windowType() != Qt::Popup)
        activate(top);
    return {top->windowHandle(), top->mapFromGlobal(spot.global())};
}

bool usable(const OnScreen::Spot& spot, const QString& text)
{
    if (!spot.isValid()) {
        ADD_FAILURE() << "\"" << text.toStdString() << "\" is not on screen; shown:\n"
                      << OnScreen::describe().toStdString();
        return false;
    }
    if (!spot.enabled) {
        ADD_FAILURE() << "\"" << text.toStdString() << "\" is disabled";
        return false;
    }
    return true;
}

// The window keys go to. When a dialog closed and nothing took its place, the window manager
// gives the activation back to the window in front.
QWindow* keyWindow()
{
    if (QWindow* window = QGuiApplication::focusWindow())
        return window;
    QWidget* front = QApplication::activeModalWidget();
    if (!front)
        front = OnScreen::windows().value(0);
    if (!front)
        return nullptr;
    activate(front);
    return QGuiApplication::focusWindow();
}

} // namespace

void hover(const OnScreen::Spot& spot)
{
    const Target target = targetOf(spot);
    if (target.window)
        QTest::mouseMove(target.window, target.position);
}

void moveAlong(const OnScreen::Spot& from, const OnScreen::Spot& to,
               const std::function<void()>& eachStep)
{
    const Target start = targetOf(from);
    if (!start.window || !to.isValid())
        return;
    QWidget* top = from.widget->window();
    const QPoint begin = from.global();
    const QPoint offset = to.global() - begin;
    constexpr int kPixelsAStep = 4;
    const int steps = qMax(1, offset.manhattanLength() / kPixelsAStep);
    for (int step = 0; step <= steps; ++step) {
        const QPoint at = begin + offset * step / steps;
        QCursor::setPos(at);
        QTest::mouseMove(start.window, top->mapFromGlobal(at));
        if (eachStep)
            eachStep();
    }
}

void drag(const OnScreen::Spot& spot, const QPoint& offset)
{
    const Target target = targetOf(spot);
    if (!target.window)
        return;
    QTest::mouseMove(target.window, target.position);
    QTest::mousePress(target.window, Qt::LeftButton, Qt::NoModifier, target.position);
    constexpr int kSteps = 8;
    for (int step = 1; step <= kSteps; ++step)
        QTest::mouseMove(target.window, target.position + offset * step / kSteps);
    QTest::mouseRelease(target.window, Qt::LeftButton, Qt::NoModifier, target.position + offset);
}

void click(const OnScreen::Spot& spot, Qt::MouseButton button)
{
    const Target target = targetOf(spot);
    if (!target.window)
        return;
    // The hand travels to the point: a menu takes an item only after the pointer moved over it.
    QTest::mouseMove(target.window, target.position + QPoint(3, 2));
    QTest::mouseMove(target.window, target.position);
    QTest::mouseClick(target.window, button, Qt::NoModifier, target.position);
}

void doubleClick(const OnScreen::Spot& spot)
{
    const Target target = targetOf(spot);
    if (!target.window)
        return;
    QTest::mouseMove(target.window, target.position);
    // The window overload sends press, release, press and release with one time stamp, from
    // which the system makes the second press a double click, as it does for a person.
    QTest::mouseDClick(target.window, Qt::LeftButton, Qt::NoModifier, target.position);
}

namespace {

// Finds the text and acts on it when a person could.
bool onText(const QString& text, QWidget* within,
            const std::function<void(const OnScreen::Spot&)>& act)
{
    const OnScreen::Spot spot = OnScreen::find(text, within);
    if (!usable(spot, text))
        return false;
    act(spot);
    return true;
}

} // namespace

bool click(const QString& text, QWidget* within)
{
    return onText(text, within, [](const OnScreen::Spot& spot) { click(spot); });
}

bool doubleClick(const QString& text, QWidget* within)
{
    return onText(text, within, [](const OnScreen::Spot& spot) { doubleClick(spot); });
}

bool rightClick(const QString& text, QWidget* within)
{
    return onText(text, within, [](const OnScreen::Spot& spot) { click(spot, Qt::RightButton); });
}

bool choose(const QStringList& path)
{
    for (qsizetype step = 0; step < path.size(); ++step) {
        if (!waitForText(path.at(step))) {
            ADD_FAILURE() << "menu item \"" << path.at(step).toStdString()
                          << "\" does not show; shown:\n"
                          << OnScreen::describe().toStdString();
            return false;
        }
        if (!click(path.at(step)))
            return false;
    }
    return true;
}

bool fill(const QString& label, const QString& text, bool replace)
{
    const OnScreen::Spot named = OnScreen::find(label);
    if (!usable(named, label))
        return false;
    QWidget* field = OnScreen::fieldBeside(named);
    if (!field) {
        ADD_FAILURE() << "no field beside \"" << label.toStdString() << "\"";
        return false;
    }
    click(OnScreen::Spot{field, field->rect().center(), label, true});
    // What the field holds is selected and typed over, as a person does: the old text gives way
    // to the first letter typed.
    if (replace) {
        key(Qt::Key_End);
        key(Qt::Key_Home, Qt::ShiftModifier);
    }
    type(text);
    return true;
}

bool pick(const QString& label, const QString& entry, int which)
{
    const OnScreen::Spot named = OnScreen::find(label);
    if (!usable(named, label))
        return false;
    auto* combo = qobject_cast<QComboBox*>(OnScreen::fieldBeside(named, which));
    if (!combo) {
        ADD_FAILURE() << "no list beside \"" << label.toStdString() << "\"";
        return false;
    }
    // The arrow at the box's right end opens its list.
    click(OnScreen::Spot{combo, QPoint(combo->width() - 6, combo->height() / 2), label, true});
    if (!waitFor([] { return QApplication::activePopupWidget() != nullptr; })) {
        ADD_FAILURE() << "the list of \"" << label.toStdString() << "\" does not open";
        return false;
    }
    return click(entry, QApplication::activePopupWidget());
}

void closeBox(QWidget* window)
{
    QWindow* handle = window ? window->windowHandle() : nullptr;
    if (!handle) {
        ADD_FAILURE() << "no window to close";
        return;
    }
    QCloseEvent close;
    QCoreApplication::sendEvent(handle, &close);
}

void key(int key, Qt::KeyboardModifiers modifiers)
{
    QWindow* window = keyWindow();
    if (!window) {
        ADD_FAILURE() << "no window has the focus";
        return;
    }
    QTest::keyClick(window, static_cast<Qt::Key>(key), modifiers);
}

void type(const QString& text)
{
    for (const QChar character : text) {
        QWindow* window = keyWindow();
        if (!window) {
            ADD_FAILURE() << "no window has the focus";
            return;
        }
        QTest::keyClick(window, character.toLatin1());
    }
}

bool waitFor(const std::function<bool()>& condition, int milliseconds)
{
    return QTest::qWaitFor(condition, milliseconds);
}

bool waitForText(const QString& text, QWidget* within, int milliseconds)
{
    return waitFor([&] { return OnScreen::find(text, within).isValid(); }, milliseconds);
}

namespace {

// The waits armed for a window and not yet met; a journey that ends leaves none behind for the
// next one, whose windows they would answer.
QList<QPointer<QTimer>>& armedWaits()
{
    static QList<QPointer<QTimer>> waits;
    return waits;
}

// whenWindowShows, passing over `passed` (a modal window already in front) when it waits for
// the next modal window, and over modal windows `accepts` refuses.
void actWhenShows(const QString& title, QPointer<QWidget> passed,
                  std::function<void(QWidget* window)> action,
                  std::function<bool(QWidget* window)> accepts = {})
{
    auto* timer = new QTimer;
    timer->setObjectName(title.isEmpty() ? QStringLiteral("the next modal window") : title);
    armedWaits().append(timer);
    auto waited = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, waited, title, passed, action, accepts] {
        *waited += timer->interval();
        for (QWidget* top : QApplication::topLevelWidgets()) {
            const bool wanted = title.isEmpty() ? top == QApplication::activeModalWidget() &&
                                                      top != passed && (!accepts || accepts(top))
                                                : top->windowTitle() == title;
            if (!top->isVisible() || !wanted)
                continue;
            timer->stop();
            timer->deleteLater();
            // A person acts once the window is on the screen and drawn.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(top)) << title.toStdString();
            QCoreApplication::processEvents();
            action(top);
            // A window the action left open would hold the journey for ever.
            QTimer::singleShot(kWindowWait, [open = QPointer<QWidget>(top), title] {
                if (!open || !open->isVisible())
                    return;
                ADD_FAILURE() << "the window \"" << title.toStdString() << "\" stayed open";
                if (auto* dialog = qobject_cast<QDialog*>(open.data()))
                    dialog->reject();
                else
                    open->close();
            });
            return;
        }
        if (*waited < kWindowWait)
            return;
        timer->stop();
        timer->deleteLater();
        ADD_FAILURE() << "the window \"" << title.toStdString() << "\" never showed; shown:\n"
                      << OnScreen::describe().toStdString();
        if (auto* stuck = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            stuck->reject();
    });
    timer->start(20);
}

} // namespace

QStringList forgetArmedWaits()
{
    QStringList waiting;
    for (const QPointer<QTimer>& timer : armedWaits()) {
        if (!timer || !timer->isActive())
            continue;
        waiting << timer->objectName();
        timer->stop();
        timer->deleteLater();
    }
    armedWaits().clear();
    return waiting;
}

void whenWindowShows(const QString& title, std::function<void(QWidget* window)> action)
{
    // Armed from a dialog's own handler, the next modal window is the one that dialog opens.
    actWhenShows(title, title.isEmpty() ? QApplication::activeModalWidget() : nullptr,
                 std::move(action));
}

std::shared_ptr<QString> answer(const QString& button)
{
    auto shown = std::make_shared<QString>();
    // Armed from a dialog's own handler, the box it waits for is the next one, not that dialog.
    // Only a message box: a dialog that opens on the way to it (a file to save to) is not it.
    actWhenShows(
        QString(), QApplication::activeModalWidget(),
        [shown, button](QWidget* window) {
            if (auto* box = qobject_cast<QMessageBox*>(window))
                *shown = box->text();
            EXPECT_TRUE(click(button, window)) << button.toStdString();
        },
        [](QWidget* window) { return qobject_cast<QMessageBox*>(window) != nullptr; });
    return shown;
}

void saveAs(const QString& title, const QString& path, std::function<void()> then)
{
    // The next modal window of that title: one armed from such a dialog waits for the next.
    actWhenShows(
        QString(), QApplication::activeModalWidget(),
        [path, then](QWidget* dialog) {
            if (then)
                then();
            EXPECT_TRUE(fill(QStringLiteral("File name:"), path))
                << OnScreen::describe(dialog).toStdString();
            key(Qt::Key_Return);
        },
        [title](QWidget* window) { return window->windowTitle() == title; });
}

QString picture(const QString& name, QWidget* window)
{
    QWidget* shown = window ? window : OnScreen::windows().value(0);
    if (!shown)
        return QString();
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/journey_") +
                         name + QStringLiteral(".png");
    EXPECT_TRUE(shown->grab().save(path, "PNG")) << path.toStdString();
    std::printf("%s: %s\n", qPrintable(name), qPrintable(path));
    return path;
}

} // namespace UserInput
