/*
 * Sits between a scroll area's two bars and the code that moves its content. Movements of a bar,
 * by the user or through the setters, end in report, which raises Scroll or Change when the value
 * differs from the last one reported. An event filter adds wheel turns over the viewport and
 * presses on the bars. Range, page and value live in the Qt bars, so they read as 0 and their
 * setters do nothing until Create attaches a window.
 */
#include "Scrollbars.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

Scrollbars::Scrollbars(QObject* parent) : QObject(parent) {}

Scrollbars::~Scrollbars()
{
    detach();
}

// The window is held by a QPointer, so this also gives null once the window has been destroyed;
// callers test for it.
QScrollBar* Scrollbars::bar(qint32 code) const
{
    if (!m_window)
        return nullptr;
    return code == Horizontal ? m_window->horizontalScrollBar() : m_window->verticalScrollBar();
}

void Scrollbars::detach()
{
    if (!m_window)
        return;
    for (const qint32 code : {qint32(Horizontal), qint32(Vertical)}) {
        bar(code)->removeEventFilter(this);
        // Drops both connections made in Create; otherwise attaching the same window again would
        // report twice.
        disconnect(bar(code), nullptr, this, nullptr);
    }
    m_window->viewport()->removeEventFilter(this);
    m_window = nullptr;
}

// Null just detaches. Only the small steps are carried over to the new window; visibility,
// orientation and enabled state reach it when their setters are called after this.
void Scrollbars::Create(QAbstractScrollArea* window)
{
    detach();
    m_window = window;
    if (!m_window)
        return;
    for (const qint32 code : {qint32(Horizontal), qint32(Vertical)}) {
        QScrollBar* scrollBar = bar(code);
        scrollBar->installEventFilter(this);
        scrollBar->setSingleStep(m_smallChange[index(code)]);
        connect(scrollBar, &QScrollBar::valueChanged, this,
                [this, code, scrollBar] { report(code, scrollBar->isSliderDown()); });
        // Catches the thumb's final place, as the end of a scroll did.
        connect(scrollBar, &QScrollBar::sliderReleased, this,
                [this, code] { report(code, false); });
    }
    m_window->viewport()->installEventFilter(this);
    const int lines = QApplication::wheelScrollLines();
    // A system setting of zero or less would stop the wheel from scrolling, so 3 is used.
    m_wheelLines = lines > 0 ? lines : 3;
}

void Scrollbars::setVisible(qint32 code, bool visible)
{
    m_visible[index(code)] = visible;
    if (!m_window)
        return;
    const Qt::ScrollBarPolicy policy = visible ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (code == Horizontal)
        m_window->setHorizontalScrollBarPolicy(policy);
    else
        m_window->setVerticalScrollBarPolicy(policy);
}

void Scrollbars::setOrientation(qint32 orientation)
{
    m_orientation = orientation;
    if (!m_window)
        return;
    // Any value other than 0, 1 or 2 hides both bars.
    const bool horizontal = orientation == 0 || orientation == 2;
    const bool vertical = orientation == 1 || orientation == 2;
    m_window->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn
                                                      : Qt::ScrollBarAlwaysOff);
    m_window->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void Scrollbars::setSmallChange(qint32 code, qint32 step)
{
    m_smallChange[index(code)] = step;
    if (QScrollBar* scrollBar = bar(code))
        scrollBar->setSingleStep(step);
}

void Scrollbars::setEnabled(qint32 code, bool enabled)
{
    m_enabled[index(code)] = enabled;
    if (QScrollBar* scrollBar = bar(code))
        scrollBar->setEnabled(enabled);
}

qint32 Scrollbars::Min(qint32 code) const
{
    const QScrollBar* scrollBar = bar(code);
    return scrollBar ? scrollBar->minimum() : 0;
}

void Scrollbars::setMin(qint32 code, qint32 value)
{
    if (QScrollBar* scrollBar = bar(code))
        scrollBar->setMinimum(value);
}

qint32 Scrollbars::Max(qint32 code) const
{
    const QScrollBar* scrollBar = bar(code);
    return scrollBar ? scrollBar->maximum() : 0;
}

void Scrollbars::setMax(qint32 code, qint32 value)
{
    QScrollBar* scrollBar = bar(code);
    if (!scrollBar)
        return;
    // Qt pulls the value into the new range: with the value at 80, a maximum of 50 moves it to 50,
    // and that move is reported.
    scrollBar->setMaximum(value);
    report(code, false);
}

qint32 Scrollbars::Value(qint32 code) const
{
    const QScrollBar* scrollBar = bar(code);
    return scrollBar ? scrollBar->value() : 0;
}

void Scrollbars::setValue(qint32 code, qint32 value)
{
    QScrollBar* scrollBar = bar(code);
    if (!scrollBar || scrollBar->value() == value)
        return;
    // The bar clamps: 120 with a maximum of 100 becomes 100. Its valueChanged signal normally
    // reports the move already, and the call below then finds nothing new.
    scrollBar->setValue(value);
    report(code, false);
}

qint32 Scrollbars::LargeChange(qint32 code) const
{
    const QScrollBar* scrollBar = bar(code);
    return scrollBar ? scrollBar->pageStep() : 0;
}

void Scrollbars::setLargeChange(qint32 code, qint32 page)
{
    // Qt's maximum is already the last position, so Max stays as it was.
    if (QScrollBar* scrollBar = bar(code))
        scrollBar->setPageStep(page);
}

// Several paths can report the same move, so the comparison with the last reported value keeps
// repeats silent.
void Scrollbars::report(qint32 code, bool tracking)
{
    const size_t slot = index(code);
    if (Value(code) == m_lastValue[slot])
        return;
    qint32 eBar = code;
    if (tracking)
        Q_EMIT Scroll(eBar);
    else
        Q_EMIT Change(eBar);
    // Read again rather than remembered from above, because a handler may have moved the bar.
    m_lastValue[slot] = Value(code);
}

bool Scrollbars::wheel(int delta)
{
    qint32 eBar = Vertical;
    // Turning up gives a positive delta and must lower the value: 120 with 3 lines and a small
    // step of 10 gives -30. A delta below 120 divides to 0, yet MouseWheel is still raised and its
    // handler may supply an amount.
    qint32 amount = -(delta / 120) * m_wheelLines * m_smallChange[index(Vertical)];
    Q_EMIT MouseWheel(eBar, amount);
    if (amount != 0)
        setValue(eBar, Value(eBar) + amount);
    // Consumes the event, so the scroll area does not scroll a second time by itself.
    return true;
}

bool Scrollbars::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_window)
        return false;
    if (event->type() == QEvent::Wheel && watched == m_window->viewport())
        return wheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
    const bool onBar = watched == bar(Horizontal) || watched == bar(Vertical);
    if (onBar && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        qint32 eBar = watched == bar(Horizontal) ? Horizontal : Vertical;
        qint32 eButton = press->button() == Qt::LeftButton    ? 1
                         : press->button() == Qt::RightButton ? 2
                                                              : 0;
        // Raised before the bar handles the press, since filters run first; returning false then
        // lets the bar act on it. Other buttons raise nothing.
        if (eButton != 0)
            Q_EMIT ScrollClick(eBar, eButton);
    }
    return false;
}
