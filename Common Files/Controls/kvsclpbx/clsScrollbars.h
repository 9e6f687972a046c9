#pragma once

#include "ISubclass.h"

#include <QObject>
#include <QPointer>
#include <array>

class QAbstractScrollArea;
class QScrollBar;

// The two scroll bars of one window (bar 0 horizontal, bar 1 vertical) with the property
// interface of the window scroll bars: Max is the range's maximum less the page, LargeChange is
// the page, and the position reaches from Min to Max + 1. The window's scroll and wheel
// messages, watched through the subclassing service, become Value changes and events.
class clsScrollbars : public QObject, public ISubclass
{
    Q_OBJECT

public:
    explicit clsScrollbars(QObject* parent = nullptr);
    ~clsScrollbars() override;

    bool Visible(int eBar) const;
    void setVisible(int eBar, bool bState);
    qint32 Orientation() const { return m_orientation; }
    void setOrientation(qint32 EOrientation);
    qint32 Style() const { return m_style; }
    // Only the regular style exists here: another style is ignored, as without flat bars.
    void setStyle(qint32 eStyle);
    qint32 SmallChange(int eBar) const;
    void setSmallChange(int eBar, qint32 lSmallChange);
    bool Enabled(int eBar) const;
    void setEnabled(int eBar, bool bEnabled);
    qint32 Min(int eBar) const;
    qint32 Max(int eBar) const;
    qint32 Value(int eBar) const;
    qint32 LargeChange(int eBar) const;
    void setMin(int eBar, qint32 iMin);
    void setMax(int eBar, qint32 iMax);
    void setValue(int eBar, qint32 iValue);
    void setLargeChange(int eBar, qint32 iLargeChange);
    // The flat scroll bar interface does not exist here.
    bool CanBeFlat() const { return false; }

    // Attaches to a window's own scroll bars, detaching from any window before.
    void Create(QAbstractScrollArea* hWndA);

    qint32 MsgResponse() override { return PreProcess; }
    qint32 WindowProc(QObject* hWnd, quint32 iMsg, qintptr wParam, qintptr lParam) override;

Q_SIGNALS:
    void ScrollClick(qint32* eBar, qint32* eButton);
    void Scroll(qint32* eBar);
    void Change(qint32* eBar);
    void MouseWheel(qint32* eBar, qint32* lAmount);

private:
    // The window's scroll-bar record: the range and the page.
    struct Record
    {
        qint32 minimum = 0;
        qint32 maximum = 0;
        qint32 page = 0;
    };

    QScrollBar* bar(int eBar) const;
    void applyRecord(int eBar);
    void showBar(int eBar, bool visible);
    void reportChange(int eBar, bool scrolling);
    void scrollBy(int eBar, int code);
    void attachMessages();
    void detachMessages();
    static int barIndex(int eBar) { return eBar == 0 ? 0 : 1; }

    QPointer<QAbstractScrollArea> m_window;
    qint32 m_orientation = 2;
    qint32 m_style = 0;
    std::array<qint32, 2> m_smallChange{1, 1};
    std::array<bool, 2> m_enabled{false, false};
    std::array<bool, 2> m_visible{false, false};
    std::array<Record, 2> m_records{};
    std::array<qint32, 2> m_lastReported{0, 0};
    qint32 m_wheelLines = 3;
};
