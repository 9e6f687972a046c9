#pragma once

#include <QObject>

// Tells its owner of every change of the clipboard. The system's viewer chain is Qt's
// clipboard signal here; the chain's bookkeeping (the next viewer, the two chain messages)
// stays, so that WindowProc answers the chain messages as a viewer of the chain does.
// On Wayland Qt reports a change only while one of the program's windows has the focus.
class ClipboardViewer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint32 MsgResponse READ MsgResponse WRITE setMsgResponse)

public:
    static constexpr quint32 kDrawClipboard = 776;
    static constexpr quint32 kChangeClipboardChain = 781;

    explicit ClipboardViewer(QObject* parent = nullptr);
    ~ClipboardViewer() override;

    // Joins with the window (none: stays out); the owner hears of the contents once at once.
    Q_INVOKABLE void InitClipboardChangeNotification(qint64 hWndA);
    Q_INVOKABLE void StopClipboardChangeNotification();
    qint32 MsgResponse() const { return m_response; }
    void setMsgResponse(qint32 emrA) { m_response = emrA; }
    Q_INVOKABLE qint32 WindowProc(qint64 hWnd, quint32 iMsg, qint64 wParam, qint64 lParam);

    bool inChain() const { return m_inChain; }
    qint64 watchedWindow() const { return m_watched; }
    qint64 nextViewer() const { return m_next; }
    // The window after this one in the chain, as the join answered it.
    void setNextViewer(qint64 window) { m_next = window; }
    // The messages passed on to the next viewer, for those who watch the chain.
    int passedOn() const { return m_passedOn; }

Q_SIGNALS:
    void ClipboardChanged();

private:
    void passOn();

    QMetaObject::Connection m_connection;
    qint64 m_watched = 0;
    qint64 m_next = 0;
    bool m_inChain = false;
    qint32 m_response = 0;
    int m_passedOn = 0;
};
