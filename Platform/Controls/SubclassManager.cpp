#include "SubclassManager.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSet>
#include <QTimerEvent>
#include <QWheelEvent>

namespace {

// A message posted with postMessage: its event type is QEvent::User plus the message's offset
// from WM_USER, so that a plain event of that type posted by a control arrives as well.
class PostedMessage : public QEvent
{
public:
    PostedMessage(quint32 message, qintptr wParam, qintptr lParam)
        : QEvent(QEvent::Type(QEvent::User + int(message - SubclassManager::WM_USER))),
          wParam(wParam), lParam(lParam)
    {
    }
    qintptr wParam;
    qintptr lParam;
};

qintptr packPoint(QPoint point)
{
    return qintptr((quint32(quint16(qint16(point.y()))) << 16) | quint16(qint16(point.x())));
}

qintptr mouseKeys(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    qintptr keys = 0;
    if (buttons & Qt::LeftButton)
        keys |= 0x1;
    if (buttons & Qt::RightButton)
        keys |= 0x2;
    if (modifiers & Qt::ShiftModifier)
        keys |= 0x4;
    if (modifiers & Qt::ControlModifier)
        keys |= 0x8;
    if (buttons & Qt::MiddleButton)
        keys |= 0x10;
    return keys;
}

// Slider actions in the numbering of the scroll-bar messages.
int scrollCode(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        return 0; // line up
    case QAbstractSlider::SliderSingleStepAdd:
        return 1; // line down
    case QAbstractSlider::SliderPageStepSub:
        return 2; // page up
    case QAbstractSlider::SliderPageStepAdd:
        return 3; // page down
    case QAbstractSlider::SliderMove:
        return 5; // thumb track
    case QAbstractSlider::SliderToMinimum:
        return 6; // top
    case QAbstractSlider::SliderToMaximum:
        return 7; // bottom
    default:
        return -1;
    }
}

constexpr int EndScroll = 8;

} // namespace

class SubclassManager::Shared
{
public:
    struct Watch
    {
        ISubclass* client;
        quint32 message;
    };
    QHash<QObject*, QList<Watch>> watches;
    // Every object whose events are filtered, with the watched window it stands for.
    QHash<QObject*, QObject*> routes;
    QHash<QObject*, QComboBox*> comboPopups;
    QSet<QObject*> followedBars;
    bool clipboardFollowed = false;
    quint32 inProgress = 0;
};

SubclassManager::Shared& SubclassManager::shared()
{
    static Shared state;
    return state;
}

SubclassManager::SubclassManager(QObject* parent) : QObject(parent) {}

SubclassManager::~SubclassManager() = default;

SubclassManager* SubclassManager::instance()
{
    static QPointer<SubclassManager> service;
    if (service.isNull())
        service = new SubclassManager(qApp);
    return service;
}

bool SubclassManager::WatchMessage(ISubclass* client, QObject* hWnd, quint32 message)
{
    if (client == nullptr || hWnd == nullptr)
        return false;
    auto& list = shared().watches[hWnd];
    for (const auto& watch : list) {
        if (watch.client == client && watch.message == message)
            return false;
    }
    list.append({client, message});
    follow(hWnd, message);
    return true;
}

bool SubclassManager::UnwatchMessage(ISubclass* client, QObject* hWnd, quint32 message)
{
    auto found = shared().watches.find(hWnd);
    if (found == shared().watches.end())
        return false;
    for (int i = 0; i < found->size(); ++i) {
        if (found->at(i).client == client && found->at(i).message == message) {
            found->removeAt(i);
            return true;
        }
    }
    return false;
}

quint32 SubclassManager::MessageInProgress() const
{
    return shared().inProgress;
}

void SubclassManager::postMessage(QObject* hWnd, quint32 message, qintptr wParam, qintptr lParam)
{
    if (hWnd == nullptr || message < WM_USER ||
        message - WM_USER > quint32(QEvent::MaxUser - QEvent::User))
        return;
    QCoreApplication::postEvent(hWnd, new PostedMessage(message, wParam, lParam));
}

void SubclassManager::follow(QObject* window, quint32 message)
{
    SubclassManager* filter = instance();
    auto route = [&](QObject* source) {
        if (shared().routes.contains(source))
            return;
        shared().routes.insert(source, window);
        source->installEventFilter(filter);
        connect(source, &QObject::destroyed, filter, [source]() {
            shared().routes.remove(source);
            shared().comboPopups.remove(source);
            shared().followedBars.remove(source);
        });
    };
    if (!shared().routes.contains(window)) {
        route(window);
        connect(window, &QObject::destroyed, filter, [window]() { instance()->forget(window); });
    }
    if (auto* area = qobject_cast<QAbstractScrollArea*>(window))
        route(area->viewport());

    QList<QScrollBar*> bars;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(window))
        bars = {area->horizontalScrollBar(), area->verticalScrollBar()};
    else
        bars = window->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly);
    switch (message) {
    case WM_HSCROLL:
    case WM_VSCROLL:
        for (QScrollBar* bar : bars)
            followScrollBar(window, bar, message);
        break;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCMBUTTONDOWN:
        for (QScrollBar* bar : bars)
            route(bar);
        break;
    case WM_COMMAND: {
        QList<QComboBox*> combos = window->findChildren<QComboBox*>();
        if (auto* combo = qobject_cast<QComboBox*>(window))
            combos.prepend(combo);
        for (QComboBox* combo : combos) {
            QObject* popup = combo->view()->window();
            shared().comboPopups.insert(popup, combo);
            route(popup);
        }
        break;
    }
    case WM_DRAWCLIPBOARD:
        if (!shared().clipboardFollowed) {
            shared().clipboardFollowed = true;
            connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, filter, [filter]() {
                const QList<QObject*> windows = shared().watches.keys();
                for (QObject* watched : windows) {
                    bool consumed = false;
                    bool post = false;
                    filter->deliver(watched, {WM_DRAWCLIPBOARD, 0, 0}, false, &consumed, &post);
                }
            });
        }
        break;
    default:
        break;
    }
}

void SubclassManager::followScrollBar(QObject* window, QScrollBar* bar, quint32 message)
{
    if (bar == nullptr ||
        bar->orientation() != (message == WM_HSCROLL ? Qt::Horizontal : Qt::Vertical))
        return;
    if (shared().followedBars.contains(bar))
        return;
    shared().followedBars.insert(bar);
    SubclassManager* filter = instance();
    auto report = [filter, window, message, bar](int code) {
        bool consumed = false;
        bool post = false;
        const qintptr wParam =
            qintptr((quint32(quint16(bar->sliderPosition())) << 16) | quint16(code));
        filter->deliver(window, {message, wParam, 0}, false, &consumed, &post);
    };
    connect(bar, &QAbstractSlider::actionTriggered, filter, [report](int action) {
        const int code = scrollCode(action);
        if (code >= 0)
            report(code);
    });
    connect(bar, &QAbstractSlider::sliderReleased, filter, [report]() { report(EndScroll); });
}

void SubclassManager::forget(QObject* window)
{
    shared().watches.remove(window);
    for (auto it = shared().routes.begin(); it != shared().routes.end();) {
        if (it.value() == window) {
            it.key()->removeEventFilter(this);
            shared().comboPopups.remove(it.key());
            it = shared().routes.erase(it);
        } else {
            ++it;
        }
    }
}

bool SubclassManager::eventFilter(QObject* watched, QEvent* event)
{
    QObject* window = shared().routes.value(watched);
    if (window == nullptr || !shared().watches.contains(window))
        return false;
    for (const Translated& message : translate(watched, window, event)) {
        if (dispatch(window, watched, event, message))
            return true;
    }
    return false;
}

QList<SubclassManager::Translated> SubclassManager::translate(QObject* source, QObject* window,
                                                              QEvent* event) const
{
    const bool onWindow = source == window;
    const auto* area = qobject_cast<QAbstractScrollArea*>(window);
    const bool onSurface = onWindow || (area != nullptr && source == area->viewport());
    const bool onBar = qobject_cast<QScrollBar*>(source) != nullptr && !onWindow;
    auto* combo = shared().comboPopups.value(source);

    switch (event->type()) {
    case QEvent::Paint:
        return onSurface ? QList<Translated>{{WM_PAINT, 0, 0}} : QList<Translated>{};
    case QEvent::FocusIn:
        return onWindow ? QList<Translated>{{WM_SETFOCUS, 0, 0}} : QList<Translated>{};
    case QEvent::FocusOut:
        return onWindow ? QList<Translated>{{WM_KILLFOCUS, 0, 0}} : QList<Translated>{};
    case QEvent::Timer:
        return onWindow
                   ? QList<Translated>{{WM_TIMER, static_cast<QTimerEvent*>(event)->timerId(), 0}}
                   : QList<Translated>{};
    case QEvent::MouseMove: {
        if (!onSurface)
            return {};
        const auto* mouse = static_cast<QMouseEvent*>(event);
        QPoint point = mouse->position().toPoint();
        auto* from = qobject_cast<QWidget*>(source);
        auto* to = qobject_cast<QWidget*>(window);
        if (from != nullptr && to != nullptr && from != to)
            point = from->mapTo(to, point);
        return {{WM_MOUSEMOVE, mouseKeys(mouse->buttons(), mouse->modifiers()), packPoint(point)}};
    }
    case QEvent::Wheel: {
        if (!onSurface)
            return {};
        const auto* wheel = static_cast<QWheelEvent*>(event);
        const qintptr wParam = qintptr((quint32(quint16(qint16(wheel->angleDelta().y()))) << 16) |
                                       quint16(mouseKeys(wheel->buttons(), wheel->modifiers())));
        return {{WM_MOUSEWHEEL, wParam, packPoint(wheel->globalPosition().toPoint())}};
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        if (!onBar)
            return {};
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const bool press = event->type() == QEvent::MouseButtonPress;
        quint32 message = 0;
        if (mouse->button() == Qt::LeftButton)
            message = press ? WM_NCLBUTTONDOWN : WM_NCLBUTTONUP;
        else if (mouse->button() == Qt::RightButton)
            message = press ? WM_NCRBUTTONDOWN : WM_NCRBUTTONUP;
        else if (mouse->button() == Qt::MiddleButton && press)
            message = WM_NCMBUTTONDOWN;
        if (message == 0)
            return {};
        const auto* bar = static_cast<QScrollBar*>(source);
        const qintptr hitTest = bar->orientation() == Qt::Horizontal ? 6 : 7;
        return {{message, hitTest, packPoint(mouse->globalPosition().toPoint())}};
    }
    case QEvent::Show:
    case QEvent::Hide:
        if (combo == nullptr)
            return {};
        return {{WM_COMMAND, qintptr(quint32(event->type() == QEvent::Show ? 7 : 8) << 16),
                 reinterpret_cast<qintptr>(combo)}};
    default:
        break;
    }
    if (onWindow && event->type() >= QEvent::User && event->type() <= QEvent::MaxUser) {
        const quint32 message = WM_USER + quint32(event->type() - QEvent::User);
        if (const auto* posted = dynamic_cast<PostedMessage*>(event))
            return {{message, posted->wParam, posted->lParam}};
        return {{message, 0, 0}};
    }
    return {};
}

bool SubclassManager::dispatch(QObject* window, QObject* receiver, QEvent* event,
                               const Translated& message)
{
    bool consumed = false;
    bool post = false;
    deliver(window, message, false, &consumed, &post);
    if (consumed)
        return true;
    if (!post)
        return false;
    // Clients that answer after the window: let the receiver handle the event now, then
    // show them the message, and keep the event from being handled twice.
    receiver->event(event);
    deliver(window, message, true, &consumed, &post);
    return true;
}

qint32 SubclassManager::deliver(QObject* window, const Translated& message, bool secondPass,
                                bool* consumed, bool* post)
{
    const quint32 number = message.message;
    const QList<Shared::Watch> watches = shared().watches.value(window);
    const quint32 previous = shared().inProgress;
    qint32 result = 0;
    for (const auto& watch : watches) {
        if (watch.message != number)
            continue;
        // A client may end another client's watch from inside its own handler.
        bool stillWatched = false;
        for (const auto& current : shared().watches.value(window))
            stillWatched =
                stillWatched || (current.client == watch.client && current.message == number);
        if (!stillWatched)
            continue;
        shared().inProgress = number;
        const qint32 response = watch.client->MsgResponse();
        const bool runsNow =
            secondPass ? response == ISubclass::PostProcess : response != ISubclass::PostProcess;
        if (response == ISubclass::PostProcess && !secondPass)
            *post = true;
        if (runsNow)
            result = watch.client->WindowProc(window, number, message.wParam, message.lParam);
        shared().inProgress = previous;
        if (!secondPass && response == ISubclass::Consume) {
            *consumed = true;
            break;
        }
    }
    return result;
}
