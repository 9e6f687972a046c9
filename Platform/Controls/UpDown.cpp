#include "UpDown.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

UpDown::UpDown(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QLineEdit* UpDown::Buddy() const
{
    return qobject_cast<QLineEdit*>(m_buddy.data());
}

void UpDown::setBuddy(QLineEdit* box)
{
    if (m_buddy)
        m_buddy->removeEventFilter(this);
    m_buddy = box;
    if (!box)
        return;
    box->installEventFilter(this);
    setEnabled(box->isEnabled());
    m_value = Value();
}

void UpDown::setMin(int min)
{
    m_min = min;
    m_value = bounded(m_value);
}

void UpDown::setMax(int max)
{
    m_max = max;
    m_value = bounded(m_value);
}

void UpDown::setIncrement(int step)
{
    if (step >= 1)
        m_increment = step;
}

int UpDown::Value() const
{
    const QLineEdit* box = Buddy();
    if (!box)
        return m_value;
    bool isNumber = false;
    const int shown = box->text().trimmed().toInt(&isNumber);
    return isNumber ? bounded(shown) : m_value;
}

void UpDown::setValue(int value)
{
    m_value = bounded(value);
    if (QLineEdit* box = Buddy())
        box->setText(QString::number(m_value));
}

void UpDown::step(int amount)
{
    if (!isEnabled())
        return;
    const qint64 next = static_cast<qint64>(Value()) + amount;
    setValue(static_cast<int>(std::clamp<qint64>(next, m_min, std::max(m_min, m_max))));
}

int UpDown::bounded(int value) const
{
    return std::clamp(value, m_min, std::max(m_min, m_max));
}

QSize UpDown::sizeHint() const
{
    return {17, 21};
}

bool UpDown::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_buddy && event->type() == QEvent::EnabledChange)
        setEnabled(m_buddy->isEnabled());
    return QWidget::eventFilter(watched, event);
}

QRect UpDown::arrowRect(Arrow arrow) const
{
    const int half = height() / 2;
    return arrow == Arrow::Up ? QRect(0, 0, width(), half)
                              : QRect(0, half, width(), height() - half);
}

void UpDown::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawArrow(painter, Arrow::Up);
    drawArrow(painter, Arrow::Down);
}

void UpDown::drawArrow(QPainter& painter, Arrow arrow) const
{
    QStyleOption option;
    option.initFrom(this);
    option.rect = arrowRect(arrow);
    option.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
    option.state |= m_pressed == arrow ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &option, &painter, this);
    option.rect.adjust(2, 1, -2, -1);
    style()->drawPrimitive(arrow == Arrow::Up ? QStyle::PE_IndicatorSpinUp
                                              : QStyle::PE_IndicatorSpinDown,
                           &option, &painter, this);
}

void UpDown::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed =
        arrowRect(Arrow::Up).contains(event->position().toPoint()) ? Arrow::Up : Arrow::Down;
    m_pressed == Arrow::Up ? stepUp() : stepDown();
    update();
}

void UpDown::mouseReleaseEvent(QMouseEvent*)
{
    m_pressed = Arrow::None;
    update();
}
