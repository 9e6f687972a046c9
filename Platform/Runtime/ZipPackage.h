#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace Platform {

// A zip archive of the named parts, built whole in memory so that a file is written in one
// step; empty when it cannot be built.
QByteArray zipPackage(const QList<QPair<QString, QByteArray>>& parts);

} // namespace Platform
