/*
 * Copies a recipe fixture, points the environment at a private settings folder, writes the library
 * paths the logon needs, logs on, then opens a raw SQLite side on the same copy. The constructor
 * does all of this in a fixed order, and the accessors only hand out what it made.
 */
#include "LibrarySession.h"

#include "Application.h"
#include "Database.h"
#include "Fixtures.h"
#include "LibraryState.h"
#include "Namespace.h"
#include "PairedRun.h"
#include "RawDatabase.h"
#include "Registry.h"

namespace Bench {

LibrarySession::LibrarySession(int recipeCount, const QString& copy)
    : m_file(Fixtures::copyOf(Fixtures::recipes(recipeCount),
                              copy.isEmpty() ? QStringLiteral("library-%1.box").arg(recipeCount)
                                             : copy)),
      m_size(Fixtures::grouped(recipeCount).toStdString())
{
    // The build's program folder, unless the caller named another.
    if (qEnvironmentVariableIsEmpty("PANTRIO_PROGRAM_DIR"))
        qputenv("PANTRIO_PROGRAM_DIR", PANTRIO_BUILD_PROGRAM_DIR);
    if (qEnvironmentVariableIsEmpty("PANTRIO_COMPONENTS"))
        qputenv("PANTRIO_COMPONENTS", PANTRIO_BUILD_PROGRAM_DIR "/components.ini");
    // Set even when the caller has a value, unlike the two variables above, and before the
    // application exists, so that the settings written below stay in this session's temporary
    // folder.
    qputenv("PANTRIO_REGISTRY", m_settings.filePath(QStringLiteral("registry")).toLocal8Bit());

    m_application = std::make_unique<TW3Lib::Application>();
    m_application->setTitle(QStringLiteral("Pantrio"));
    m_application->setVersion(QStringLiteral("4.0"));
    const QString key = QStringLiteral("Software\\") + TW3Lib::companyName() +
                        QStringLiteral("\\Pantrio\\4.0\\Database");
    const QString folder = Fixtures::folder() + QLatin1Char('/');
    Platform::Registry::write(Platform::Registry::LocalMachine, key, QStringLiteral("STD_PATH"),
                              folder + QStringLiteral("Standard.abz"));
    Platform::Registry::write(Platform::Registry::LocalMachine, key, QStringLiteral("CMN_PATH"),
                              folder + QStringLiteral("Common.abz"));
    m_application->setEdition(4);
    TW3Lib::Namespace* session = m_application->GetNamespace(m_file);
    if (!session || !session->Logon())
        fail("the business library cannot log on to " + m_file.toStdString());
    // Made last, because it is given the handle of the layer's connection, reached through the
    // application's session.
    m_raw = std::make_unique<RawDatabase>(m_file, database().Connection()->handle());
}

// Defined here, where Application and RawDatabase are complete types, as unique_ptr needs to
// delete them. Members go in reverse order: raw side, application, then the settings folder.
LibrarySession::~LibrarySession() = default;

int LibrarySession::recipeCount(int argc, char** argv)
{
    // Text that is not a number gives 0, not the default.
    return argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
}

KvADO::Database& LibrarySession::database() const
{
    return *m_application->Session()->Database();
}

} // namespace Bench
