#include "DebugOptions.h"

#include "Registry.h"
#include "Variant.h"

#include <cmath>

namespace kverrdbg {

DebugOptions::DebugOptions()
    : m_settingsKey(QStringLiteral("Software\\") + QStringLiteral(PANTRIO_COMPANY_NAME) +
                    QStringLiteral("\\kverrdbg"))
{
}

DebugOptions& DebugOptions::instance()
{
    static DebugOptions options;
    return options;
}

qint32 DebugOptions::Cache() const
{
    QString text;
    Platform::Registry::read(Platform::Registry::LocalMachine,
                             m_settingsKey + QStringLiteral("\\Options"), QStringLiteral("Cache"),
                             text);
    if (text.trimmed().isEmpty())
        return 50;
    return static_cast<qint32>(std::round(Vb::Val(text)));
}

void DebugOptions::setCache(qint32 lines)
{
    Platform::Registry::write(Platform::Registry::LocalMachine,
                              m_settingsKey + QStringLiteral("\\Options"), QStringLiteral("Cache"),
                              QString::number(lines));
}

} // namespace kverrdbg
