#pragma once

#include "ReportControl.h"

namespace Reports {

// A rectangle, ellipse or rounded rectangle, outlined in ForeColor and filled with BackColor.
class ReportShape : public ReportControl
{
    Q_OBJECT
    Q_PROPERTY(int Shape MEMBER m_shape)
    Q_PROPERTY(int LineWeight MEMBER m_lineWeight)

public:
    enum ShapeType { Rectangle = 0, Ellipse = 1, RoundRectangle = 2 };
    Q_ENUM(ShapeType)

    explicit ReportShape(QObject* parent = nullptr);

    void setShape(ShapeType shape) { m_shape = shape; }
    void setLineWeight(int twips) { m_lineWeight = twips; }
    QList<PageItem> itemsFor(const BandContext& context) const override;

private:
    int m_shape = Rectangle;
    int m_lineWeight = 15;
};

} // namespace Reports
