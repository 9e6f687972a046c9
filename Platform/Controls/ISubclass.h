#pragma once

#include <QtGlobal>

class QObject;

// A client of SubclassManager: it is shown the watched messages of a window. MsgResponse
// tells, for the message being dispatched, how the window's own handling takes part:
// 0 the client alone answers (the window never sees the message), 1 the client first and
// then the window, 2 the window first and then the client.
class ISubclass
{
public:
    enum Response : qint32 { Consume = 0, PreProcess = 1, PostProcess = 2 };

    virtual ~ISubclass() = default;

    virtual qint32 MsgResponse() = 0;
    virtual void setMsgResponse(qint32 response) { Q_UNUSED(response); }
    virtual qint32 WindowProc(QObject* hWnd, quint32 iMsg, qintptr wParam, qintptr lParam) = 0;
};
