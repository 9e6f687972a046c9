#pragma once

#include <QObject>

class QTimer;

// The message-loop timer the libraries use: a positive Interval raises ThatTime every Interval
// milliseconds on the creating thread; 0 stops it. It is created stopped.
class Ticker : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint32 Interval READ Interval WRITE setInterval)

public:
    explicit Ticker(QObject* parent = nullptr);

    qint32 Interval() const { return m_interval; }
    void setInterval(qint32 milliseconds);

Q_SIGNALS:
    void ThatTime();

private:
    QTimer* m_timer;
    qint32 m_interval = 0;
};

// The name the calendar views create the same timer by.
using IntervalTimer = Ticker;
