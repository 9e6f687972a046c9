#pragma once

#include <QObject>

namespace TW3Lib {

// Placeholder until the class lands.
class Libraries : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
};

} // namespace TW3Lib
