#pragma once

#include <QPoint>
#include <QString>
#include <QVariant>
#include <functional>

namespace Reports {

// What a control needs to draw itself into one printed band: where the band sits on the
// page, which band instance it is, and the value of a data field for the current row.
struct BandContext
{
    QPoint origin;
    int band = 0;
    std::function<QVariant(const QString& dataField)> value;
};

} // namespace Reports
