/*
 * Forwards the timeouts of a child QTimer; setting a positive interval restarts the countdown,
 * zero or less stops it.
 */
#include "Ticker.h"

#include <QTimer>

Ticker::Ticker(QObject* parent) : QObject(parent), m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &Ticker::ThatTime);
}

void Ticker::setInterval(qint32 milliseconds)
{
    m_interval = milliseconds > 0 ? milliseconds : 0;
    if (m_interval == 0) {
        m_timer->stop();
        return;
    }
    m_timer->start(m_interval);
}
