#pragma once

#include <QString>

namespace kverrdbg {

// The error-reporting library's own settings, read from the machine hive on every call.
class DebugOptions
{
public:
    static DebugOptions& instance();

    // How many lines a trace keeps in memory: the value "Cache" of the settings key's
    // "\Options"; 50 when it is empty, the leading number of the text otherwise.
    qint32 Cache() const;
    void setCache(qint32 lines);

    QString settingsKey() const { return m_settingsKey; }

private:
    DebugOptions();
    QString m_settingsKey;
};

} // namespace kverrdbg
