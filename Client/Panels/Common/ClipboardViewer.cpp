/*
 * Runs Qt's clipboard signal through WindowProc as a draw message, which emits ClipboardChanged
 * and then counts a pass to the next viewer. Joining makes the same call once directly, so owners
 * should connect first.
 */
#include "ClipboardViewer.h"

#include <QClipboard>
#include <QGuiApplication>

ClipboardViewer::ClipboardViewer(QObject* parent) : QObject(parent) {}

ClipboardViewer::~ClipboardViewer()
{
    StopClipboardChangeNotification();
}

void ClipboardViewer::InitClipboardChangeNotification(qint64 hWndA)
{
    // Without this, a second join would leave two connections and announce each change twice.
    StopClipboardChangeNotification();
    m_watched = hWndA;
    if (hWndA == 0)
        return;
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        m_connection = connect(clipboard, &QClipboard::dataChanged, this,
                               [this] { WindowProc(m_watched, kDrawClipboard, 0, 0); });
    // A viewer joining the chain hears of the current contents first.
    m_inChain = true;
    WindowProc(m_watched, kDrawClipboard, 0, 0);
}

void ClipboardViewer::StopClipboardChangeNotification()
{
    if (m_inChain && m_watched != 0)
        disconnect(m_connection);
    m_inChain = false;
}

qint32 ClipboardViewer::WindowProc(qint64, quint32 iMsg, qint64 wParam, qint64 lParam)
{
    if (iMsg == kDrawClipboard) {
        Q_EMIT ClipboardChanged();
        passOn();
    } else if (iMsg == kChangeClipboardChain) {
        // With m_next 5, a message (5, 9) makes it 9; one naming another window is passed on.
        if (wParam == m_next)
            m_next = lParam;
        else
            passOn();
    }
    return 0;
}

void ClipboardViewer::passOn()
{
    if (m_next != 0)
        ++m_passedOn;
}
