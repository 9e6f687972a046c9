#pragma once

#include <QObject>
#include <QPointer>
#include <array>

class QAbstractScrollArea;
class QScrollBar;

// Drives the scroll bars of one scrolling window and turns the user's scrolling into values
// and events, so that the window can move its content by a pixel offset. A bar is named by a
// code: 0 the horizontal bar, any other value the vertical one. Max is the highest position
// (the range's end less the page), LargeChange the page. Flat bar styles are kept but the
// bars look as the desktop draws them.
class Scrollbars : public QObject
{
    Q_OBJECT

public:
    enum Bar : qint32 { Horizontal = 0, Vertical = 1 };

    explicit Scrollbars(QObject* parent = nullptr);
    ~Scrollbars() override;

    // Attaches to a window, leaving the one attached before.
    void Create(QAbstractScrollArea* window);

    bool Visible(qint32 bar) const { return m_visible[index(bar)]; }
    void setVisible(qint32 bar, bool visible);
    // 0 the horizontal bar, 1 the vertical bar, 2 both: shows those and hides the other.
    qint32 Orientation() const { return m_orientation; }
    void setOrientation(qint32 orientation);
    qint32 Style() const { return m_style; }
    void setStyle(qint32 style) { m_style = style; }
    qint32 SmallChange(qint32 bar) const { return m_smallChange[index(bar)]; }
    void setSmallChange(qint32 bar, qint32 step);
    bool Enabled(qint32 bar) const { return m_enabled[index(bar)]; }
    void setEnabled(qint32 bar, bool enabled);
    qint32 Min(qint32 bar) const;
    void setMin(qint32 bar, qint32 value);
    qint32 Max(qint32 bar) const;
    void setMax(qint32 bar, qint32 value);
    qint32 Value(qint32 bar) const;
    // The position clamped to the range; a change is reported.
    void setValue(qint32 bar, qint32 value);
    qint32 LargeChange(qint32 bar) const;
    void setLargeChange(qint32 bar, qint32 page);
    bool CanBeFlat() const { return true; }
    qint32 WheelLines() const { return m_wheelLines; }

Q_SIGNALS:
    // eButton: 1 left, 2 right.
    void ScrollClick(qint32& eBar, qint32& eButton);
    // The value changed while the thumb is dragged.
    void Scroll(qint32& eBar);
    // The value changed otherwise.
    void Change(qint32& eBar);
    // The wheel turned: a handler may change lAmount (0 cancels) or eBar.
    void MouseWheel(qint32& eBar, qint32& lAmount);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static size_t index(qint32 bar) { return bar == Horizontal ? 0 : 1; }
    QScrollBar* bar(qint32 code) const;
    void detach();
    void report(qint32 bar, bool tracking);
    bool wheel(int delta);

    QPointer<QAbstractScrollArea> m_window;
    qint32 m_orientation = 2;
    qint32 m_style = 0;
    std::array<qint32, 2> m_smallChange{1, 1};
    std::array<bool, 2> m_enabled{false, false};
    std::array<bool, 2> m_visible{false, false};
    qint32 m_wheelLines = 3;
    std::array<qint32, 2> m_lastValue{0, 0};
};
