#pragma once

#include "PropertyBag.h"

#include <QPixmap>
#include <QWidget>

// A value shown as the outline of a pie wedge that starts near twelve o'clock; the angle is
// Value × 0.125 radians. A Value above Max wraps to Min; there is no lower bound.
class ProgressPie : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(float Min READ Min WRITE setMin)
    Q_PROPERTY(float Max READ Max WRITE setMax)
    Q_PROPERTY(float Value READ Value WRITE setValue)

public:
    explicit ProgressPie(QWidget* parent = nullptr);

    float Min() const { return m_min; }
    // Min and Max only store and report the change; nothing is drawn.
    void setMin(float value);
    float Max() const { return m_max; }
    void setMax(float value);
    float Value() const { return m_value; }
    void setValue(float value);

    // The host's property store: "Min" and "Max", each left out when it equals its default.
    void ReadProperties(const kvcmctl1::PropertyBag& bag);
    void WriteProperties(kvcmctl1::PropertyBag& bag) const;

Q_SIGNALS:
    void propertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void computeLayout();
    void draw();

    float m_min = 1.0f;
    float m_max = 100.0f;
    float m_value = 1.0f;
    int m_width = 0;
    int m_height = 0;
    int m_radiusX = 0;
    int m_radiusY = 0;
    // What the window shows when repainted; only a drawing pass changes it.
    QPixmap m_image;
};
