#pragma once

#include "ISubclass.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

class QAbstractScrollArea;
class QComboBox;
class QScrollBar;

// Shows chosen messages of a window to clients (ISubclass), the way window subclassing did.
// One shared service per program: every instance reaches the same watches. Qt events of the
// watched widget are translated to the message numbers the clients know:
//   0x0007/0x0008 focus in/out, 0x000F paint, 0x0111 a combo box list dropped down (wParam
//   high word 7) or closed (8) with the combo as lParam, 0x0113 timer, 0x0114/0x0115 a
//   horizontal/vertical scroll-bar action (wParam: low word the scroll code, high word the
//   position), 0x0200 mouse move, 0x020A wheel (wParam high word: the delta), 0x00A1/0x00A4/
//   0x00A7 left/right/middle press and 0x00A2/0x00A5 left/right release on a scroll bar,
//   0x0308 the clipboard changed, and 0x0400 and above the messages posted with postMessage.
// Mouse positions go in lParam as the low (x) and high (y) 16 bits.
class SubclassManager : public QObject
{
    Q_OBJECT

public:
    enum Message : quint32 {
        WM_SETFOCUS = 0x0007,
        WM_KILLFOCUS = 0x0008,
        WM_PAINT = 0x000F,
        WM_COMMAND = 0x0111,
        WM_TIMER = 0x0113,
        WM_HSCROLL = 0x0114,
        WM_VSCROLL = 0x0115,
        WM_MOUSEMOVE = 0x0200,
        WM_MOUSEWHEEL = 0x020A,
        WM_NCLBUTTONDOWN = 0x00A1,
        WM_NCLBUTTONUP = 0x00A2,
        WM_NCRBUTTONDOWN = 0x00A4,
        WM_NCRBUTTONUP = 0x00A5,
        WM_NCMBUTTONDOWN = 0x00A7,
        WM_DRAWCLIPBOARD = 0x0308,
        WM_USER = 0x0400,
    };

    explicit SubclassManager(QObject* parent = nullptr);
    ~SubclassManager() override;

    // The shared service, made on first use.
    static SubclassManager* instance();

    // From now on each `message` that `hWnd` receives is shown to `client`. False for a
    // missing client or window, or a watch that exists already.
    bool WatchMessage(ISubclass* client, QObject* hWnd, quint32 message);
    bool UnwatchMessage(ISubclass* client, QObject* hWnd, quint32 message);
    bool HookMessage(ISubclass* client, QObject* hWnd, quint32 message)
    {
        return WatchMessage(client, hWnd, message);
    }
    bool UnhookMessage(ISubclass* client, QObject* hWnd, quint32 message)
    {
        return UnwatchMessage(client, hWnd, message);
    }

    // The message being dispatched, 0 between messages.
    quint32 MessageInProgress() const;

    // Posts a private message (WM_USER and above) to a window; it arrives through the event
    // loop and reaches the clients watching it.
    static void postMessage(QObject* hWnd, quint32 message, qintptr wParam = 0, qintptr lParam = 0);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Translated
    {
        quint32 message = 0;
        qintptr wParam = 0;
        qintptr lParam = 0;
    };

    class Shared;
    static Shared& shared();

    bool dispatch(QObject* window, QObject* receiver, QEvent* event, const Translated& message);
    qint32 deliver(QObject* window, const Translated& message, bool secondPass, bool* consumed,
                   bool* post);
    QList<Translated> translate(QObject* source, QObject* window, QEvent* event) const;
    void follow(QObject* window, quint32 message);
    void followScrollBar(QObject* window, QScrollBar* bar, quint32 message);
    void followCombo(QObject* window, QComboBox* combo);
    void forget(QObject* window);
};
