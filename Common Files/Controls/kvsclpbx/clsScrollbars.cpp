/*
 * Turns the scroll and wheel messages of one window into moves of its two QScrollBar objects and
 * into events. Range and page live in a record for each bar, which applyRecord pushes to the
 * widget; the position is kept by the widget alone, so Value is 0 until Create attaches a window.
 * Messages enter through WindowProc, move the bar through scrollBy or setValue, and end in
 * reportChange, which raises an event only when the position differs from the last one reported.
 * Steps, ranges and pages set before Create are handed over by it.
 */
#include "clsScrollbars.h"

#include "ErrorBox.h"
#include "SubclassManager.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>

namespace {

// The messages watched on the window, in the order they are watched and unwatched.
constexpr quint32 kWatchedMessages[] = {
    SubclassManager::WM_HSCROLL,       SubclassManager::WM_VSCROLL,
    SubclassManager::WM_MOUSEWHEEL,    SubclassManager::WM_NCLBUTTONDOWN,
    SubclassManager::WM_NCMBUTTONDOWN, SubclassManager::WM_NCRBUTTONDOWN,
    SubclassManager::WM_NCLBUTTONUP,   SubclassManager::WM_NCRBUTTONUP,
    SubclassManager::WM_MOUSEMOVE,
};

// Scroll codes of the scroll-bar messages.
enum ScrollCode {
    LineUp = 0,
    LineDown = 1,
    PageUp = 2,
    PageDown = 3,
    ThumbPosition = 4,
    ThumbTrack = 5,
    Top = 6,
    Bottom = 7,
    EndScroll = 8
};

constexpr qintptr kHitHorizontalBar = 6;
constexpr qintptr kHitVerticalBar = 7;
constexpr int kWheelDelta = 120;

} // namespace

clsScrollbars::clsScrollbars(QObject* parent) : QObject(parent) {}

clsScrollbars::~clsScrollbars()
{
    // The watches were registered with this object as receiver, so they must end before it does.
    detachMessages();
}

bool clsScrollbars::Visible(int eBar) const
{
    return m_visible[barIndex(eBar)];
}

void clsScrollbars::setVisible(int eBar, bool bState)
{
    m_visible[barIndex(eBar)] = bState;
    showBar(eBar, bState);
}

void clsScrollbars::setOrientation(qint32 EOrientation)
{
    m_orientation = EOrientation;
    showBar(0, EOrientation == 0 || EOrientation == 2);
    showBar(1, EOrientation == 1 || EOrientation == 2);
}

void clsScrollbars::setStyle(qint32 eStyle)
{
    if (eStyle != 0 && !CanBeFlat())
        return;
    m_style = eStyle;
}

qint32 clsScrollbars::SmallChange(int eBar) const
{
    return m_smallChange[barIndex(eBar)];
}

void clsScrollbars::setSmallChange(int eBar, qint32 lSmallChange)
{
    m_smallChange[barIndex(eBar)] = lSmallChange;
    // The bar's own arrows step by the same amount as the line messages.
    if (QScrollBar* scrollBar = bar(eBar))
        scrollBar->setSingleStep(lSmallChange);
}

bool clsScrollbars::Enabled(int eBar) const
{
    return m_enabled[barIndex(eBar)];
}

void clsScrollbars::setEnabled(int eBar, bool bEnabled)
{
    m_enabled[barIndex(eBar)] = bEnabled;
    if (QScrollBar* scrollBar = bar(eBar))
        scrollBar->setEnabled(bEnabled);
}

qint32 clsScrollbars::Min(int eBar) const
{
    return m_records[barIndex(eBar)].minimum;
}

qint32 clsScrollbars::Max(int eBar) const
{
    const Record& record = m_records[barIndex(eBar)];
    return record.maximum - record.page;
}

qint32 clsScrollbars::Value(int eBar) const
{
    const QScrollBar* scrollBar = bar(eBar);
    return scrollBar ? scrollBar->value() : 0;
}

qint32 clsScrollbars::LargeChange(int eBar) const
{
    return m_records[barIndex(eBar)].page;
}

void clsScrollbars::setMin(int eBar, qint32 iMin)
{
    // Max plus the page gives back the stored maximum, so a new lower limit leaves Max as it was.
    const qint32 maximum = Max(eBar) + LargeChange(eBar);
    Record& record = m_records[barIndex(eBar)];
    record.minimum = iMin;
    record.maximum = maximum;
    applyRecord(eBar);
}

void clsScrollbars::setMax(int eBar, qint32 iMax)
{
    Record& record = m_records[barIndex(eBar)];
    record.maximum = iMax + record.page;
    applyRecord(eBar);
    // The bar may have moved the position into the new range.
    reportChange(eBar, false);
}

void clsScrollbars::setValue(int eBar, qint32 iValue)
{
    if (iValue == Value(eBar))
        return;
    if (QScrollBar* scrollBar = bar(eBar))
        scrollBar->setValue(iValue); // limited to the bar's own range
    // Compares the position after the widget has limited it: a request for 500 on a bar that
    // already stands at its last position, 101, raises no event.
    reportChange(eBar, false);
}

void clsScrollbars::setLargeChange(int eBar, qint32 iLargeChange)
{
    // Max keeps its value: the maximum grows or shrinks with the page.
    Record& record = m_records[barIndex(eBar)];
    // With Max 100, going from page 50 to 20 lowers the stored maximum from 150 to 120, and 120 -
    // 20 is still 100.
    record.maximum += iLargeChange - record.page;
    record.page = iLargeChange;
    applyRecord(eBar);
}

void clsScrollbars::Create(QAbstractScrollArea* hWndA)
{
    // Works on the old m_window and clears it, so it has to come before the new window is stored.
    detachMessages();
    m_window = hWndA;
    for (int eBar = 0; eBar < 2; ++eBar) {
        if (QScrollBar* scrollBar = bar(eBar))
            scrollBar->setSingleStep(m_smallChange[eBar]);
        applyRecord(eBar);
    }
    attachMessages();
}

qint32 clsScrollbars::WindowProc(QObject*, quint32 iMsg, qintptr wParam, qintptr)
{
    switch (iMsg) {
    case SubclassManager::WM_NCLBUTTONDOWN:
    case SubclassManager::WM_NCRBUTTONDOWN: {
        qint32 button = iMsg == SubclassManager::WM_NCLBUTTONDOWN ? 1 : 2;
        qint32 eBar = -1;
        if (wParam == kHitHorizontalBar)
            eBar = 0;
        else if (wParam == kHitVerticalBar)
            eBar = 1;
        if (eBar >= 0)
            Q_EMIT ScrollClick(&eBar, &button);
        return 0;
    }
    case SubclassManager::WM_HSCROLL:
    case SubclassManager::WM_VSCROLL:
        scrollBy(iMsg == SubclassManager::WM_HSCROLL ? 0 : 1, int(wParam & 0xFFFF));
        return 0;
    case SubclassManager::WM_MOUSEWHEEL: {
        // Whole notches only; towards the user (a negative distance) scrolls down.
        const qint16 distance = qint16((quint64(wParam) >> 16) & 0xFFFF);
        // Integer division drops a part of a notch: -120 with 3 lines and a small change of 8
        // gives 1 * 3 * 8 = 24, while -60 gives 0. The step is the vertical bar's even if a
        // handler then picks the other bar.
        qint32 amount = (-distance / kWheelDelta) * m_wheelLines * SmallChange(1);
        qint32 eBar = 1;
        // Both values are read back after the event, so a handler can redirect the scroll, change
        // its size or cancel it with 0.
        Q_EMIT MouseWheel(&eBar, &amount);
        if (amount == 0)
            return 0;
        setValue(eBar, Value(eBar) + amount);
        return 1;
    }
    default:
        return 0;
    }
}

QScrollBar* clsScrollbars::bar(int eBar) const
{
    if (!m_window)
        return nullptr;
    return eBar == 0 ? m_window->horizontalScrollBar() : m_window->verticalScrollBar();
}

void clsScrollbars::applyRecord(int eBar)
{
    QScrollBar* scrollBar = bar(eBar);
    if (!scrollBar)
        return;
    // The position reaches the maximum less the page plus one.
    const Record& record = m_records[barIndex(eBar)];
    // A stored maximum of 150 with page 50 gives 150 - 49 = 101, one beyond Max; with page 0
    // nothing is taken off. If the page is larger than the range, the bar keeps the single
    // position at the minimum.
    const qint32 lastPosition = record.maximum - std::max(record.page - 1, 0);
    scrollBar->setRange(record.minimum, std::max(lastPosition, record.minimum));
    scrollBar->setPageStep(record.page);
}

void clsScrollbars::showBar(int eBar, bool visible)
{
    if (!m_window)
        return;
    const Qt::ScrollBarPolicy policy = visible ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (eBar == 0)
        m_window->setHorizontalScrollBarPolicy(policy);
    else
        m_window->setVerticalScrollBarPolicy(policy);
}

void clsScrollbars::reportChange(int eBar, bool scrolling)
{
    const int index = barIndex(eBar);
    if (Value(eBar) == m_lastReported[index])
        return;
    qint32 reported = eBar;
    if (scrolling)
        Q_EMIT Scroll(&reported);
    else
        Q_EMIT Change(&reported);
    // Stored after the event, and read again, because a handler may have moved the bar further;
    // its own setValue then raises a nested event unless it restores the last reported position.
    m_lastReported[index] = Value(eBar);
}

void clsScrollbars::scrollBy(int eBar, int code)
{
    switch (code) {
    case LineUp:
        // Line steps stop at Min and Max here, while page steps rely on the widget's range, which
        // can reach one further.
        setValue(eBar, std::max(Value(eBar) - SmallChange(eBar), Min(eBar)));
        break;
    case LineDown:
        setValue(eBar, std::min(Value(eBar) + SmallChange(eBar), Max(eBar)));
        break;
    case PageUp:
        setValue(eBar, Value(eBar) - LargeChange(eBar));
        break;
    case PageDown:
        setValue(eBar, Value(eBar) + LargeChange(eBar));
        break;
    case ThumbTrack:
        // When the widget already follows the slider, setValue finds nothing to do and the report
        // below raises Scroll; otherwise setValue reports the move itself, as Change.
        if (QScrollBar* scrollBar = bar(eBar))
            setValue(eBar, scrollBar->sliderPosition());
        reportChange(eBar, true);
        return;
    case Top:
        setValue(eBar, Min(eBar));
        break;
    case Bottom:
        setValue(eBar, Max(eBar));
        break;
    case EndScroll:
        break;
    default:
        return;
    }
    // setValue has reported its own moves, so this is for a position the widget reached by itself,
    // as may be found at EndScroll.
    reportChange(eBar, false);
}

void clsScrollbars::attachMessages()
{
    kvsclpbx::trapErrors("clsScrollbars", "pAttachMessages", [&] {
        if (!m_window)
            throw KvError(91, QStringLiteral("kvsclpbx"),
                          QStringLiteral("Object variable or With block variable not set"));
        SubclassManager* service = SubclassManager::instance();
        for (quint32 message : kWatchedMessages)
            service->WatchMessage(this, m_window, message);
        m_wheelLines = QApplication::wheelScrollLines();
        if (m_wheelLines <= 0)
            m_wheelLines = 3;
    });
}

void clsScrollbars::detachMessages()
{
    // A window already destroyed has cleared the QPointer, and then the service is not called.
    if (!m_window)
        return;
    SubclassManager* service = SubclassManager::instance();
    for (quint32 message : kWatchedMessages)
        service->UnwatchMessage(this, m_window, message);
    m_window.clear();
}
