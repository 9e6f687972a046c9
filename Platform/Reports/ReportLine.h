#pragma once

#include "ReportControl.h"

namespace Reports {

// A straight line from (X1, Y1) to (X2, Y2), in twips within the section.
class ReportLine : public ReportControl
{
    Q_OBJECT
    Q_PROPERTY(int X1 MEMBER m_x1)
    Q_PROPERTY(int Y1 MEMBER m_y1)
    Q_PROPERTY(int X2 MEMBER m_x2)
    Q_PROPERTY(int Y2 MEMBER m_y2)
    Q_PROPERTY(int LineWeight MEMBER m_lineWeight)

public:
    explicit ReportLine(QObject* parent = nullptr);

    void setEnds(const QPoint& from, const QPoint& to);
    void setLineWeight(int twips) { m_lineWeight = twips; }
    QList<PageItem> itemsFor(const BandContext& context) const override;

private:
    int m_x1 = 0;
    int m_y1 = 0;
    int m_x2 = 0;
    int m_y2 = 0;
    int m_lineWeight = 15;
};

} // namespace Reports
