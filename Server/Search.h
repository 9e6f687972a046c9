#pragma once

#include <QObject>

namespace TW3Lib {

// Placeholder until the class lands.
class Search : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
};

} // namespace TW3Lib
