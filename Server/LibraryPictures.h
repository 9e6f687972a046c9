#pragma once

#include <QString>
#include <QVariant>
#include <functional>

namespace TW3Lib {

class File;

// Hands each picture of a library file to `visit` as its id and display name, ordered by
// name: every picture when browsing, else those whose keywords contain the text. The walk
// stops when `visit` returns false; a row that cannot be read raises. False when stopped so.
bool forEachPicture(TW3Lib::File* file, bool browsing, const QString& keywords,
                    const std::function<bool(qint32 id, const QVariant& name)>& visit);

} // namespace TW3Lib
