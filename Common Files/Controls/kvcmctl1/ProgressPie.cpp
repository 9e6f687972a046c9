#include "ProgressPie.h"

#include "Component.h"

#include <QPainter>
#include <QResizeEvent>
#include <cmath>

PANTRIO_COMPONENT("kvcmctl1.ProgressPie", ProgressPie);

namespace {

constexpr float defaultMin = 1.0f;
constexpr float defaultMax = 100.0f;
constexpr double startAngle = -1.56;
constexpr double radiansPerUnit = 0.125;

// GDI's pie runs counter-clockwise from the radial through one point to the radial through
// another; Qt wants the ellipse's own (parametric) angle, counter-clockwise, in 1/16 degrees.
int qtAngle(QPointF point, QPointF centre, double radiusX, double radiusY)
{
    const double dx = radiusX > 0 ? (point.x() - centre.x()) / radiusX : 0.0;
    const double dy = radiusY > 0 ? (centre.y() - point.y()) / radiusY : 0.0;
    double degrees = std::atan2(dy, dx) * 180.0 / M_PI;
    if (degrees < 0)
        degrees += 360.0;
    return static_cast<int>(std::lround(degrees * 16.0));
}

} // namespace

ProgressPie::ProgressPie(QWidget* parent) : QWidget(parent)
{
    // At run time a control always comes from its stored properties, so it starts with the
    // defaults of a load, not those of a control newly placed in a designer.
    ReadProperties(kvcmctl1::PropertyBag());
}

void ProgressPie::setMin(float value)
{
    m_min = value;
    Q_EMIT propertyChanged(QStringLiteral("Min"));
    computeLayout();
}

void ProgressPie::setMax(float value)
{
    m_max = value;
    Q_EMIT propertyChanged(QStringLiteral("Max"));
    computeLayout();
}

void ProgressPie::setValue(float value)
{
    m_value = value > m_max ? m_min : value;
    draw();
}

void ProgressPie::ReadProperties(const kvcmctl1::PropertyBag& bag)
{
    m_min = bag.ReadProperty(QStringLiteral("Min"), defaultMin).toFloat();
    m_max = bag.ReadProperty(QStringLiteral("Max"), defaultMax).toFloat();
    m_value = m_min;
    computeLayout();
}

void ProgressPie::WriteProperties(kvcmctl1::PropertyBag& bag) const
{
    bag.WriteProperty(QStringLiteral("Min"), m_min, defaultMin);
    bag.WriteProperty(QStringLiteral("Max"), m_max, defaultMax);
}

void ProgressPie::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_image);
}

void ProgressPie::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    computeLayout();
    draw();
}

void ProgressPie::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    computeLayout();
    draw();
}

void ProgressPie::computeLayout()
{
    m_width = width();
    m_height = height();
    m_radiusX = m_width / 2;
    m_radiusY = m_height / 2;
}

void ProgressPie::draw()
{
    if (m_width <= 0 || m_height <= 0)
        return;
    m_image = QPixmap(m_width, m_height);
    m_image.fill(palette().color(QPalette::Base));

    const double angle = double(m_value) * radiansPerUnit;
    const auto pointAt = [this](double radians) {
        return QPointF(std::nearbyint(m_radiusX * std::cos(radians) + m_radiusX),
                       std::nearbyint(m_radiusY * std::sin(radians) + m_radiusY));
    };
    const QPointF start = pointAt(startAngle);
    const QPointF end = pointAt(angle + startAngle);

    // GDI's bounding box leaves out its right and bottom edge.
    const QRectF ellipse(0, 0, m_width - 1, m_height - 1);
    const QPointF centre = ellipse.center();
    const int from = qtAngle(start, centre, ellipse.width() / 2, ellipse.height() / 2);
    const int to = qtAngle(end, centre, ellipse.width() / 2, ellipse.height() / 2);
    int span = to - from;
    if (span <= 0)
        span += 360 * 16; // equal radials make the whole ellipse, as GDI draws it

    QPainter painter(&m_image);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPie(ellipse, from, span);
    painter.end();
    update();
}
