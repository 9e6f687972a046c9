#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string>

namespace KvADO {
class Database;
}
namespace TW3Lib {
class Application;
}

namespace Bench {

class RawDatabase;

// The business library logged on to a copy of a fixture, with settings hives of its own, as
// the program logs on at start-up, and the raw side on the same file with the same settings.
// Needs the Qt application made before it; one per process.
class LibrarySession
{
public:
    // `copy` names the fixture's copy when another process of the benchmark holds the usual one.
    explicit LibrarySession(int recipeCount, const QString& copy = QString());
    ~LibrarySession();

    // The recipe count on a benchmark's command line; 100,000 without one.
    static int recipeCount(int argc, char** argv);

    TW3Lib::Application& application() const { return *m_application; }
    KvADO::Database& database() const;
    RawDatabase& raw() const { return *m_raw; }
    const QString& file() const { return m_file; }
    // The recipe count as the table shows it ("100,000").
    const std::string& size() const { return m_size; }

private:
    QTemporaryDir m_settings;
    QString m_file;
    std::string m_size;
    std::unique_ptr<TW3Lib::Application> m_application;
    std::unique_ptr<RawDatabase> m_raw;
};

} // namespace Bench
