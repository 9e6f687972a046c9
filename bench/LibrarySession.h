#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace KvADO {
class Database;
}
namespace TW3Lib {
class Application;
}

namespace Bench {

// The business library logged on to a copy of a fixture, with settings hives of its own, as
// the program logs on at start-up. Needs the Qt application made before it; one per process.
class LibrarySession
{
public:
    explicit LibrarySession(int recipeCount);
    ~LibrarySession();

    TW3Lib::Application& application() const { return *m_application; }
    KvADO::Database& database() const;
    const QString& file() const { return m_file; }

private:
    QTemporaryDir m_settings;
    QString m_file;
    std::unique_ptr<TW3Lib::Application> m_application;
};

} // namespace Bench
