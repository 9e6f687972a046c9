/*
 * Draws a sunken bar whose highlighted part grows from the left to a width in pixels.
 */
#include "PrintProgressBar.h"

#include <QPainter>

PrintProgressBar::PrintProgressBar(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
}

void PrintProgressBar::fillTo(int width)
{
    // For an inside 200 pixels wide, 250 is kept as 200 and -5 as 0.
    m_filled = qBound(0, width, innerWidth());
    update();
}

void PrintProgressBar::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (m_filled <= 0)
        return;
    const QRect inside = contentsRect();
    QPainter painter(this);
    painter.fillRect(QRect(inside.left(), inside.top(), m_filled, inside.height()),
                     palette().color(QPalette::Highlight));
}
