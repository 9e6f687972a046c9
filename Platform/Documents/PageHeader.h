#pragma once

#include <QString>

namespace Documents {

// The running header at the top of every printed page.
struct PageHeader
{
    QString text;
    QString fontFamily = QStringLiteral("Arial");
    int pointSize = 8;
};

} // namespace Documents
