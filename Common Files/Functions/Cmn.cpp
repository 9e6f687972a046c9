#include "Cmn.h"

#include "Component.h"

PANTRIO_COMPONENT("kvcmnfnc.Cmn", kvcmnfnc::Cmn);

namespace kvcmnfnc {

// The registry is reached through Platform::Registry, which keeps no state per object.
Cmn::Cmn(QObject* parent) : QObject(parent) {}

Cmn::~Cmn() = default;

QVariant Cmn::version() const
{
    return QStringLiteral(PANTRIO_LIBRARY_VERSION);
}

} // namespace kvcmnfnc
