/*
 * Scrolls a pane by moving its direct children against the tops recorded at construction. The
 * bar's value is the one scroll state: the wheel, the bar itself and a focus change all alter it,
 * and its valueChanged signal runs scrollTo, which moves the controls. The owner calls update
 * after a resize to set the bar's range and visibility.
 */
#include "PaneScroller.h"

#include <QApplication>
#include <QEvent>
#include <QScrollBar>
#include <QWidget>

namespace Panels {

namespace {

// Room kept below the lowest control and around one scrolled into sight.
constexpr int kMargin = 5;

} // namespace

PaneScroller::PaneScroller(QWidget* pane)
    : QObject(pane), m_pane(pane), m_bar(new QScrollBar(Qt::Vertical, pane))
{
    m_bar->setObjectName(pane->objectName() + QStringLiteral("_scroll"));
    m_bar->hide();
    for (QWidget* control : pane->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // The bar is already a child of the pane here; recorded with the others, it would scroll
        // away itself.
        if (control == m_bar)
            continue;
        m_designTops.append({control, control->y()});
        // QRect's bottom is the last row inside, hence the + 1: a control at y 100 with height 20
        // has bottom 119, giving a content height of 125.
        m_contentHeight = qMax(m_contentHeight, control->geometry().bottom() + 1 + kMargin);
    }
    connect(m_bar, &QScrollBar::valueChanged, this, &PaneScroller::scrollTo);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { showFocused(now); });
    pane->installEventFilter(this);
}

// A control reached by the keyboard comes into sight.
void PaneScroller::showFocused(QWidget* focused)
{
    if (!m_pane || !focused || !m_bar->isVisible() || !m_pane->isAncestorOf(focused))
        return;
    for (const auto& [control, top] : m_designTops) {
        if (!control || (control != focused && !control->isAncestorOf(focused)))
            continue;
        // Worked out in design coordinates, like the bar's value. With a pane 300 high at value 0,
        // a control from 380 to 400 sets the value to 400 + 5 - 300 = 105.
        const int bottom = top + control->height();
        if (top - kMargin < m_bar->value())
            m_bar->setValue(top - kMargin);
        else if (bottom + kMargin > m_bar->value() + m_pane->height())
            m_bar->setValue(bottom + kMargin - m_pane->height());
        return;
    }
}

bool PaneScroller::needsBar() const
{
    return m_pane && m_pane->height() < m_contentHeight;
}

int PaneScroller::roomWidth() const
{
    if (!m_pane)
        return 0;
    return m_pane->width() - (needsBar() ? m_bar->sizeHint().width() : 0);
}

void PaneScroller::update()
{
    if (!m_pane)
        return;
    if (!needsBar()) {
        // Done before hiding, since the value change is what moves the controls back to their
        // design tops.
        m_bar->setValue(0);
        m_bar->hide();
        return;
    }
    const int width = m_bar->sizeHint().width();
    m_bar->setGeometry(m_pane->width() - width, 0, width, m_pane->height());
    // Content 500 high in a pane of 300 gives 0 to 200, so the last step brings the content's end
    // to the pane's lower edge.
    m_bar->setRange(0, m_contentHeight - m_pane->height());
    m_bar->setPageStep(m_pane->height());
    m_bar->setSingleStep(20);
    m_bar->show();
    m_bar->raise();
}

void PaneScroller::scrollTo(int offset)
{
    for (const auto& [control, top] : m_designTops) {
        // Counted from the design top, not the present place, so repeated scrolling adds up no
        // drift.
        if (control)
            control->move(control->x(), top - offset);
    }
}

// The wheel over any control that leaves it unused scrolls the pane.
bool PaneScroller::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pane && event->type() == QEvent::Wheel && m_bar->isVisible()) {
        QApplication::sendEvent(m_bar, event);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Panels
